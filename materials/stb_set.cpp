// The concrete library's material set: allocation and copies, the normalisation of its code
// switches, classes and densities, the filling of concrete and steel items from the class tables
// and rules, and the one saved calculation state of the program.
#include "stb_set.h"

#include "annex_blocks_ec012.h"
#include "annex_set.h"
#include "mem_track.h"
#include "normref.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Turns a set of class numbers and code switches into concrete and steel items with strengths,
// strains and moduli. Stb_Alloc_Set gives the set its arrays; Stb_Apply_Classes then normalises
// switches and classes, fills the items and derives yield strains and the strain ratio, each step
// reading the one before. The service state calls come in pairs: enter saves the first concrete
// item, the steels and the factors in one shared state and changes the set, leave writes them back
// and runs the class fill again. A second enter before the leave overwrites the saved values.
const char kFree[] = " frei";

// Cuts the text to 23 characters, so name needs room for 24 bytes with the terminator.
void set_name(char *name, const char *text) {
    std::size_t n = strnlen(text, 23);
    std::memcpy(name, text, n);
    name[n] = '\0';
}

bool newer(const Stb_Material_Set *s) { return s->code_flag != 0; }
bool ec2(const Stb_Material_Set *s) { return s->en1992 || s->en1992_bridges; }

// Brings the class into the range its code knows and makes density and lightweight flag agree.
// Class 30, the own values, is kept under the newer codes; numbers above it fall back to a default
// class.
void normalise_concrete(Stb_Material_Set *s, Stb_Concrete_Item *c) {
    if (c->cls < 0) c->cls = 0;
    if (!newer(s)) {
        c->lightweight = 0, c->rho = 2200, c->alpha = 1;
        if (c->cls > 4) c->cls = 1;  // B25
    } else if (s->onorm) {
        c->alpha = 1, c->lightweight = 0, c->rho = 2200;
        if (c->cls > 30) c->cls = 22;
        else if (c->cls >= 14 && c->cls <= 19) c->cls = 29;
    } else if (c->cls > 30) {
        c->cls = 7, c->lightweight = 0, c->rho = 2200;  // C20/25
    } else {
        // Density and flag are settled together: 1800 makes the concrete lightweight, 500 does too
        // and is raised to 800. With 2100 the flag decides: if set, the density drops to 2000,
        // otherwise it becomes normal concrete with 2200.
        if (c->rho > 2200 || s->earlier_edition || s->en1992_bridges) c->lightweight = 0, c->rho = 2200;
        else if (c->rho < 800) c->lightweight = 1, c->rho = 800;
        else if (c->lightweight) c->rho = std::min(c->rho, 2000.0);
        else if (c->rho < 2001) c->lightweight = 1;
        else c->lightweight = 0, c->rho = 2200;
    }
    // Only an unset alpha is filled, so an entered one survives. This has to follow the density
    // step, because the lightweight flag chooses between alpha_lcc and alpha_cc.
    if (newer(s) && !s->onorm && c->alpha < 0.001) {
        const Nad_EC2_Block *b = s->ec2_block;
        if (s->en1992 && b) c->alpha = c->lightweight ? b->alpha_lcc : b->alpha_cc;
        else if (s->en1992_bridges && b) c->alpha = b->bridge_alpha_cc;
        else c->alpha = 0.85;
    }
    if (c->n < 1) c->n = 1;
}

void normalise_steel(Stb_Material_Set *s, Stb_Rebar_Item *r) {
    if (r->cls < 0) r->cls = 0;
    if (!newer(s)) {
        if (r->cls > 2) r->cls = 2;
        return;
    }
    if (s->onorm) {
        if (r->cls > 13) r->cls = 12;
        else if (r->cls == 6) r->cls = 11;
    } else if (r->cls > 13) {
        r->cls = 3;  // B500A
    }
    // This changes the whole set, not just the item: the new gamma_s holds for each steel and
    // replaces the one Stb_Normalise_Set has just filled in. A steel_mode above 1 keeps its own
    // factor.
    if (r->cls == 5 && s->steel_mode <= 1) s->steel_mode = 2, s->gamma_s = 2.0;  // ComBAR GFK
}

void fill_old_concrete(Stb_Material_Set *s, Stb_Concrete_Item *c) {
    if (c->cls <= 4) {
        set_name(c->name, Stb_Concrete_Class_Name(c->cls));
        c->f_ck = Stb_Class_Strength(0, c->cls);
        c->lightweight = 0;
        c->f_cd = Stb_Old_Design_Strength(c->cls);
        c->eps_c = -2.0, c->eps_cu = -3.5, c->n = 2.0, c->rho = 2200, c->eta_1 = 1.0;
        c->e = Stb_Old_Modulus(c->cls);
        c->f_cm = Stb_Mean_Strength(0, c->f_ck, 2200);
        // Mean and characteristic tensile strength are the same here: a f_ck of 27 would give 0.25
        // * 9 = 2.25 for both.
        c->f_ctm = c->f_ctk = 0.25 * std::pow(c->f_ck, 2.0 / 3);
        return;
    }
    set_name(c->name, kFree);
    c->eta_1 = 1, c->lightweight = 0;
    if (c->e < 0.001) c->e = Stb_Mean_Modulus(0, c->cls, c->f_ck, c->rho, nullptr);
    if (c->f_ctm < 0.001) c->f_ctm = Stb_Tensile_Strength(0, c->cls, c->f_ck, c->rho, 0);
    if (c->f_cm < 0.001) c->f_cm = Stb_Mean_Strength(0, c->f_ck, c->rho);
    if (c->n < 0.001) c->n = Stb_Parabola_Exponent(0, c->cls, c->f_ck);
    if (c->f_cd < 0.001 && s->gamma_c != 0) c->f_cd = c->alpha * c->f_ck / s->gamma_c;
    c->f_ctk = 0.7 * c->f_ctm;
}

// Classes up to 29 are computed afresh at every call, so edits to their strengths are lost. Own
// values are kept, and only those near zero are computed.
void fill_newer_concrete(Stb_Material_Set *s, int code, Stb_Concrete_Item *c) {
    double gc = s->gamma_c != 0 ? s->gamma_c : 1.0;
    if (c->cls <= 4) {
        set_name(c->name, Stb_Concrete_Class_Name(c->cls));
        c->f_ck = Stb_Class_Strength(1, c->cls);
        c->lightweight = 0;
        c->f_cd = c->alpha * c->f_ck / gc;
        c->eps_c = -2.0, c->eps_cu = -3.5, c->n = 2.0, c->rho = 2200, c->eta_1 = 1;
        c->e = Stb_Old_Modulus(c->cls);
        // The surcharge of 8 starts at a strength of 12: 20 becomes 28, while 10 stays 10.
        c->f_cm = c->f_ck >= 12 ? c->f_ck + 8 : c->f_ck;
        c->f_ctm = Stb_Tensile_Strength(code, c->cls, c->f_ck, 2200, 0);
        c->f_ctk = 0.7 * c->f_ctm;
    } else {
        if (s->onorm || s->earlier_edition) c->lightweight = 0;
        // Lightweight concrete loses tensile strength with its density: 1600 gives 0.4 + 0.6 *
        // 1600 / 2200 = 0.836.
        c->eta_1 = c->lightweight ? 0.4 + 0.6 * c->rho / 2200 : 1.0;
        if (c->cls <= 29) {
            set_name(c->name, Stb_Concrete_Class_Name(c->cls));
            c->f_ck = Stb_Class_Strength(1, c->cls);
            c->f_cd = c->alpha * c->f_ck / gc;
            c->eps_c = Stb_Parabola_Strains(code, c->cls, c->f_ck, c->rho, &c->eps_cu);
            c->n = Stb_Parabola_Exponent(code, c->cls, c->f_ck);
            c->e = Stb_Mean_Modulus(code, c->cls, c->f_ck, c->rho, nullptr);
            c->f_cm = Stb_Mean_Strength(code, c->f_ck, c->rho);
            c->f_ctm = Stb_Tensile_Strength(code, c->cls, c->f_ck, c->rho, 0);
        } else {  // own values
            // Below 0.001 means not given. The strains eps_c and eps_cu are not derived in this
            // branch, so they have to be supplied with the own values.
            set_name(c->name, kFree);
            if (c->e < 0.001) c->e = Stb_Mean_Modulus(code, c->cls, c->f_ck, c->rho, nullptr);
            if (c->f_ctm < 0.001) c->f_ctm = Stb_Tensile_Strength(code, c->cls, c->f_ck, c->rho, 0);
            if (c->f_cm < 0.001) c->f_cm = Stb_Mean_Strength(code, c->f_ck, c->rho);
            if (c->n < 0.001) c->n = Stb_Parabola_Exponent(code, c->cls, c->f_ck);
            if (c->f_cd < 0.001) c->f_cd = c->alpha * c->f_ck / gc;
        }
        c->f_ctk = 0.7 * c->f_ctm;
    }
    c->law_mode = 0;
}

// Classes 0 to 2 have no hardening, so tensile and yield strength are equal; 3 to 12 come from the
// tables, and 13 carries own values. Strains are in per mille, hence the factor 1000 in their
// formulas.
void fill_steel(Stb_Material_Set *s, Stb_Rebar_Item *r) {
    double gs = s->gamma_s != 0 ? s->gamma_s : 1.0;
    if (r->cls <= 2) {
        set_name(r->name, Stb_Rebar_Class_Name(r->cls, 0));
        r->f_yk = r->f_y = r->f_tk = Stb_Rebar_Yield(r->cls);
        r->f_yd = r->f_td = r->f_yk / gs;
        r->e_s = 210000, r->eps_uk = 5;
        return;
    }
    if (r->cls <= 12) {
        set_name(r->name, Stb_Rebar_Class_Name(r->cls, 0));
        r->f_yk = r->f_y = Stb_Rebar_Yield(r->cls);
        r->f_yd = r->f_yk / gs;
        r->e_s = Stb_Rebar_Modulus(r->cls);
        switch (r->cls) {
        case 11:
        case 12: r->f_tk = Stb_Rebar_Tensile(r->cls, r->f_yk, &r->eps_uk); break;
        // The ultimate strain is the one at which f_yd is reached, so the line has no yield
        // plateau. It needs f_yd and e_s, which are therefore set before the switch.
        case 5: r->f_tk = r->f_yk, r->eps_uk = 1000 * r->f_yd / r->e_s; break;
        case 6: r->f_tk = r->f_yk, r->eps_uk = 25; break;
        // the design values of class A, also for the ductility class B steels: on the safe side
        default: r->f_tk = 1.05 * r->f_yk, r->eps_uk = 25; break;
        }
        r->f_td = r->f_tk / gs;
        return;
    }
    set_name(r->name, kFree);
    if (r->e_s < 0.001) r->e_s = 200000;
    // For own values f_y leads: f_yk is filled from it or cut down to it, and the design strength
    // is derived from f_y, not from f_yk.
    if (r->f_yk < 0.001 || r->f_yk > r->f_y) r->f_yk = r->f_y;
    if (r->f_tk < 0.001) r->f_tk = r->f_y;
    if (r->eps_uk < r->eps_yd) r->eps_uk = r->eps_yd;
    r->f_yd = r->f_y / gs;
    r->f_td = r->f_tk / gs;
}

} // namespace

// The EN 1992 switches are asked first and win over onorm if both are set. A null set counts as
// the old code.
int Stb_Set_Code(const Stb_Material_Set *set) {
    if (!set || set->code_flag == 0) return STB_DIN1045_OLD;
    if (ec2(set)) return STB_EN1992;
    return set->onorm ? STB_ONORM : STB_DIN1045_1;
}

// Resets the values but keeps the counts, both arrays and the annex block, which the set owns. The
// content of the annex block is left as it is.
void Stb_Clear_Set(Stb_Material_Set *set) {
    if (!set) return;
    int nc = set->concrete_count, nr = set->rebar_count;
    Stb_Concrete_Item *ci = set->concrete_items;
    Stb_Rebar_Item *ri = set->rebar_items;
    Nad_EC2_Block *b = set->ec2_block;
    *set = Stb_Material_Set{};
    set->concrete_count = nc, set->rebar_count = nr;
    set->concrete_items = ci, set->rebar_items = ri, set->ec2_block = b;
    for (int i = 0; ci && i < nc; ++i) ci[i] = Stb_Concrete_Item{};
    for (int i = 0; ri && i < nr; ++i) ri[i] = Stb_Rebar_Item{};
}

// Meant for a set that owns nothing yet: the pointers are overwritten without being freed.
void Stb_Init_Set(Stb_Material_Set *set) {
    if (set) *set = Stb_Material_Set{};
}

// The pointers are nulled afterwards, so a second call does nothing. The counts stay, which is why
// the loops over the items test the pointer as well.
void Stb_Free_Set(Stb_Material_Set *set) {
    if (!set) return;
    if (set->concrete_items) Mem_Free(__FILE__, __LINE__, "stb concrete", set->concrete_items);
    if (set->rebar_items) Mem_Free(__FILE__, __LINE__, "stb rebar", set->rebar_items);
    if (set->ec2_block) Mem_Free(__FILE__, __LINE__, "stb ec2", set->ec2_block);
    set->concrete_items = nullptr, set->rebar_items = nullptr, set->ec2_block = nullptr;
}

// Frees what the set holds first, so the set must have gone through Stb_Init_Set or an earlier
// allocation. After a failure the blocks already obtained remain in the set for Stb_Free_Set.
int Stb_Alloc_Set(Stb_Material_Set *set, int concrete_count, int rebar_count) {
    if (!set) return 1;
    Stb_Free_Set(set);
    set->concrete_count = std::max(0, concrete_count);
    set->rebar_count = std::max(0, rebar_count);
    if (set->concrete_count &&
        !(set->concrete_items = static_cast<Stb_Concrete_Item *>(
              Mem_Calloc(__FILE__, __LINE__, "stb concrete", set->concrete_count, sizeof(Stb_Concrete_Item)))))
        return 1;
    if (set->rebar_count &&
        !(set->rebar_items = static_cast<Stb_Rebar_Item *>(
              Mem_Calloc(__FILE__, __LINE__, "stb rebar", set->rebar_count, sizeof(Stb_Rebar_Item)))))
        return 1;
    if (!(set->ec2_block = static_cast<Nad_EC2_Block *>(Mem_Calloc(__FILE__, __LINE__, "stb ec2", 1, sizeof(Nad_EC2_Block)))))
        return 1;
    Nad_EC2_Standard_Defaults(1, set->ec2_block);
    Stb_Clear_Set(set);
    return 0;
}

void Stb_Copy_Set(const Stb_Material_Set *source, Stb_Material_Set *target) {
    if (!source || !target || source == target) return;
    if (Stb_Alloc_Set(target, source->concrete_count, source->rebar_count) != 0) return;
    // The target's own pointers are kept aside, because the assignment of the whole struct
    // overwrites them with those of the source. Without this both sets would own the same arrays
    // and free them twice.
    Stb_Concrete_Item *ci = target->concrete_items;
    Stb_Rebar_Item *ri = target->rebar_items;
    Nad_EC2_Block *b = target->ec2_block;
    *target = *source;
    target->concrete_items = ci, target->rebar_items = ri, target->ec2_block = b;
    for (int i = 0; i < source->concrete_count && source->concrete_items; ++i) ci[i] = source->concrete_items[i];
    for (int i = 0; i < source->rebar_count && source->rebar_items; ++i) ri[i] = source->rebar_items[i];
    if (source->ec2_block) *b = *source->ec2_block;  // a plain value record
}

void Stb_Copy_Rebar_Item(const Stb_Rebar_Item *source, Stb_Rebar_Item *target) {
    if (source && target) *target = *source;
}

int Stb_Normalise_Set(Stb_Material_Set *set) {
    if (!set) return 0;
    if (set->code_flag) {
        if (set->earlier_edition) NormRef_Set_Concrete_Edition(0);
        // A negative flag becomes the old code here, so newer() gives its final answer only after
        // this step.
        if (set->code_flag < 0) set->code_flag = 0;
        else if (set->code_flag > 1) set->code_flag = 1;
    }
    if (newer(set)) {
        const Nad_EC2_Block *b = ec2(set) ? set->ec2_block : nullptr;
        // Unset factors are filled before the item loops, since a steel class may still replace
        // gamma_s there.
        if (set->gamma_c < 0.001) set->gamma_c = b ? b->gamma_c_sls : 1.0;
        if (set->gamma_s < 0.001) set->gamma_s = b ? b->gamma_s_sls : 1.0;
    } else {
        // The old code works with factors of 1, because its concrete design strengths come
        // directly from a table.
        set->en1992_bridges = set->en1992 = set->onorm = set->earlier_edition = 0;
        set->gamma_c = set->gamma_s = 1;
    }
    for (int i = 0; set->concrete_items && i < set->concrete_count; ++i)
        normalise_concrete(set, &set->concrete_items[i]);
    for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) normalise_steel(set, &set->rebar_items[i]);
    return 0;
}

// Returns 1 if the yield strain of a steel had to be cut to its ultimate strain, else 0. With
// fetch_annex 0 the set keeps the annex values it already holds.
int Stb_Apply_Classes(Stb_Material_Set *set, int fetch_annex) {
    if (!set) return 0;
    if (set->ec2_block) {
        // The code flag is tested too, since the switches of an old-code set are cleared only by
        // the normalisation below.
        if (ec2(set) && set->code_flag != 0) {
            if (fetch_annex) *set->ec2_block = *Nad_Get_EC2_Block();
        } else {
            Nad_EC2_Standard_Defaults(1, set->ec2_block);
        }
    }
    Stb_Normalise_Set(set);
    int code = Stb_Set_Code(set), result = 0;
    for (int i = 0; set->concrete_items && i < set->concrete_count; ++i) {
        if (newer(set)) fill_newer_concrete(set, code, &set->concrete_items[i]);
        else fill_old_concrete(set, &set->concrete_items[i]);
    }
    for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) fill_steel(set, &set->rebar_items[i]);

    const Stb_Concrete_Item *c0 = set->concrete_count > 0 && set->concrete_items ? &set->concrete_items[0] : nullptr;
    for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) {
        Stb_Rebar_Item *r = &set->rebar_items[i];
        if (newer(set)) {
            // An unset ratio gives the elastic yield strain: 1000 * 435 / 200000 = 2.175. A given
            // ratio fixes the strain through the first concrete item: 0.5 with eps_cu = -3.5 gives
            // (1 - 2) * -3.5 = 3.5.
            if (set->strain_ratio < 0.001) r->eps_yd = r->e_s != 0 ? 1000 * r->f_yd / r->e_s : 0;
            else if (set->strain_ratio > 0.999) r->eps_yd = 0;
            else r->eps_yd = (1 - 1 / set->strain_ratio) * (c0 ? c0->eps_cu : 0);
            if (r->eps_yd > r->eps_uk) {
                // Differences up to 0.001 are taken as rounding and cut without being reported.
                if (r->eps_yd - r->eps_uk > 0.001) result = 1;
                r->eps_yd = r->eps_uk;
            }
        } else {
            r->eps_yd = 3.0;
        }
        r->strain = 0;
    }
    const Stb_Rebar_Item *r0 = set->rebar_count > 0 && set->rebar_items ? &set->rebar_items[0] : nullptr;
    if (!newer(set)) {
        set->strain_ratio = 0;
    } else if (c0 && r0 && (set->strain_ratio < 0.001 || r0->eps_yd == r0->eps_uk)) {
        double d = c0->eps_cu - r0->eps_yd;
        set->strain_ratio = d != 0 ? c0->eps_cu / d : 1.0;
        if (set->strain_ratio > 0.999) set->strain_ratio = 1.0;
    }
    if (newer(set) && set->reduced_factors && set->gamma_c > 1.01) {
        double g = set->steel_mode ? 1.1 : 1.3;
        for (int i = 0; set->concrete_items && i < set->concrete_count; ++i) {
            Stb_Concrete_Item *c = &set->concrete_items[i];
            // Strengths are scaled so that a design strength derived from f_ck stays the same:
            // with gamma_c = 1.5 and g = 1.3, a f_ck of 30 becomes 26, and 26 / 1.3 equals 30 /
            // 1.5.
            double f = g / set->gamma_c;
            c->f_ck *= f, c->f_ctm *= f, c->f_cm *= f, c->e *= f;
            Stb_Nonlinear_Strains(code, c->cls, c->f_ck, c->rho, &c->eps_c, &c->eps_cu);
            c->f_cd = c->alpha * c->f_ck / g;
        }
        for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) {
            Stb_Rebar_Item *r = &set->rebar_items[i];
            double f = set->gamma_s != 0 ? g / set->gamma_s : 1.0;
            r->f_y *= f, r->f_tk *= f;
            r->f_yd = r->f_y / g, r->f_td = r->f_tk / g;
        }
        // The factors change last, because both loops still divide by the old ones.
        set->gamma_c = set->gamma_s = g;
    }
    return result;
}

// A null selector addresses the first concrete item, the value 1 the steel at index. For concrete,
// b is the strength including alpha: 30 and 25.5 give alpha 0.85. The zeroed strengths make the
// next class fill compute them. The class is not touched, so it must already be the own-values
// class, or the fill overwrites the input.
const int *Stb_Set_Own_Values(Stb_Material_Set *set, const int *selector, int index, double a, double b,
                              double x1, double x2, double x3, double x4, double x5) {
    if (!set) return selector;
    if (!selector) {
        if (set->concrete_count < 1 || !set->concrete_items) return selector;
        Stb_Concrete_Item *c = &set->concrete_items[0];
        c->f_ck = a, c->alpha = a != 0 ? b / a : 0, c->eps_c = x1, c->eps_cu = x2, c->n = x3, c->e = x4;
        c->f_ctm = x5, c->f_cd = 0, c->f_cm = 0;
    } else if (*selector == 1 && index >= 0 && index < set->rebar_count && set->rebar_items) {
        Stb_Rebar_Item *r = &set->rebar_items[index];
        r->f_yk = r->f_y = a, r->f_tk = b, r->eps_uk = x2, r->e_s = x3, r->strain = 0, r->f_yd = r->f_td = 0;
    }
    return selector;
}

double Stb_Ratio_Limit(const Stb_Material_Set *set, double value) {
    if (!set || set->code_flag == 0 || set->concrete_count < 1 || !set->concrete_items) return value;
    const Stb_Concrete_Item *c = &set->concrete_items[0];
    double limit;
    if (set->en1992_bridges) limit = c->f_ck >= 54.9 ? 0.23 : c->lightweight ? 0.23 : 0.30;
    else limit = c->f_ck >= 54.9 ? 0.35 : c->lightweight ? 0.35 : 0.45;
    return value < 0.001 || value > limit ? limit : value;
}

// ---- calculation state ----

namespace {

// The design strengths are not saved, since fill_steel derives them again.
struct Saved_Steel {
    int cls;
    double f_y, f_yk, f_tk, eps_yd, eps_uk, e_s, strain;
};

struct Saved_State {
    bool saved = false;
    int cls = 0, law_mode = 0;
    double f_ck = 0, alpha = 0, eps_c = 0, eps_cu = 0, n = 0, e = 0, rho = 0, f_ctm = 0, f_cm = 0;
    double gamma_c = 0, gamma_s = 0;
    std::vector<Saved_Steel> steel;  // sized for the set's steel count at every enter
};

// It does not remember which set it came from; leave writes into the set it is given.
Saved_State g_state;

} // namespace

int Stb_Enter_Service_State(Stb_Material_Set *set, double gamma_c, double gamma_s, int factor_mode) {
    if (!set || set->concrete_count < 1 || !set->concrete_items) return 0;
    // The memory is obtained before the first change, so a failure leaves the set as it was.
    try {
        g_state.steel.assign(static_cast<std::size_t>(std::max(0, set->rebar_count)), Saved_Steel{});
    } catch (...) {
        return 0;
    }
    Stb_Concrete_Item *c = &set->concrete_items[0];
    g_state.saved = true;
    g_state.cls = c->cls, g_state.law_mode = c->law_mode, g_state.f_ck = c->f_ck, g_state.alpha = c->alpha;
    g_state.eps_c = c->eps_c, g_state.eps_cu = c->eps_cu, g_state.n = c->n, g_state.e = c->e, g_state.rho = c->rho;
    g_state.f_ctm = c->f_ctm, g_state.f_cm = c->f_cm, g_state.gamma_c = set->gamma_c, g_state.gamma_s = set->gamma_s;
    for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) {
        const Stb_Rebar_Item &r = set->rebar_items[i];
        g_state.steel[i] = {r.cls, r.f_y, r.f_yk, r.f_tk, r.eps_yd, r.eps_uk, r.e_s, r.strain};
    }

    double gc = gamma_c, gs = gamma_s;
    // Mode 1 ignores the factors passed in and takes the serviceability ones of the annex, or 1.
    if (factor_mode == 1) {
        const Nad_EC2_Block *b = ec2(set) ? set->ec2_block : nullptr;
        gc = b ? b->gamma_c_sls : 1.0;
        gs = b ? b->gamma_s_sls : 1.0;
        c->alpha = 1;
    }
    if (gc == 0) gc = 1;
    if (gs == 0) gs = 1;
    // Law mode 4 leaves the items' strengths and strains alone; only the factors, and alpha in
    // factor mode 1, change.
    if (set->law_mode != 4) {
        for (int i = 0; set->rebar_items && i < set->rebar_count; ++i) {
            Stb_Rebar_Item *r = &set->rebar_items[i];
            r->f_yd = r->f_y / gs;
            // Replaces the cautious 1.05 and 25 of fill_steel: a yield strength of 500 gives 540.
            if (r->cls == 4) r->eps_uk = 50, r->f_tk = 1.08 * r->f_y;  // B500B
            r->f_td = r->f_tk / gs;
            r->eps_yd = r->e_s != 0 ? 1000 * r->f_yd / r->e_s : 0;
        }
        int code = Stb_Set_Code(set);
        double f_ctm = c->f_ctm / gc;
        if (set->law_mode == 2 || set->law_mode == 3) {
            c->f_cd = c->alpha * c->f_ck / gc;
            double e1 = 0;
            const Stb_Rebar_Item *r0 = set->rebar_count > 0 && set->rebar_items ? &set->rebar_items[0] : nullptr;
            // Mode 3 takes the concrete modulus from the steel: 200000 / (15 * 1) = 13333.
            if (set->law_mode == 3 && set->ratio_n > 0.001 && r0) e1 = r0->e_s / (set->ratio_n * gc);
            else if (set->law_mode == 2 && c->e > 0.001) e1 = c->e / gc;
            if (e1 > 0) {
                // Compression is negative, so max stops the strain at eps_cu: 20 / 13333 gives
                // -1.5, but -4 would become -3.5.
                c->eps_c = std::max(-1000 * c->f_cd / e1, c->eps_cu);
            } else {
                Stb_Bilinear_Strains(code, c->cls, c->f_ck, c->rho, &c->eps_c, &c->eps_cu);
                e1 = c->eps_c != 0 ? -1000 * c->f_cd / c->eps_c : 0;
            }
            // The class becomes own values only now, because the strain functions above need the
            // original number.
            c->e = e1, c->f_ctm = f_ctm, c->cls = STB_CONCRETE_OWN, c->law_mode = 0, c->n = 1;
        } else if (set->law_mode == 1) {
            // The nonlinear law starts from the mean strength and leaves alpha out.
            c->f_cd = c->f_cm / gc;
            c->e /= gc;
            c->f_ctm = f_ctm;
            if (c->cls >= 0 && c->cls < STB_CONCRETE_OWN) {
                Stb_Nonlinear_Strains(code, c->cls, c->f_ck, c->rho, &c->eps_c, &c->eps_cu);
                c->n = Stb_Plasticity_Number(code, c->f_cm / gc, c->e, c->eps_c);
            }
            c->cls = STB_CONCRETE_OWN, c->law_mode = 1;
        } else {
            c->f_cd = c->alpha * c->f_ck / gc;
            c->e /= gc;
            c->f_ctm = f_ctm, c->cls = STB_CONCRETE_OWN, c->law_mode = 0;
        }
        // Creep stretches the finished law at equal stress: phi = 2 turns -2 into -6 and divides
        // the modulus by 3.
        if (c->phi > 0.001) {
            c->eps_c *= 1 + c->phi, c->eps_cu *= 1 + c->phi;
            c->e /= 1 + c->phi;
        }
        c->shrinkage_used = c->shrinkage < -0.001 ? -c->shrinkage : 0;
    }
    set->gamma_c = gc, set->gamma_s = gs;
    return 1;
}

int Stb_Leave_Service_State(Stb_Material_Set *set) {
    if (!set || !g_state.saved) return 0;
    if (set->concrete_count > 0 && set->concrete_items) {
        Stb_Concrete_Item *c = &set->concrete_items[0];
        c->cls = g_state.cls, c->law_mode = g_state.law_mode, c->f_ck = g_state.f_ck, c->alpha = g_state.alpha;
        c->eps_c = g_state.eps_c, c->eps_cu = g_state.eps_cu, c->n = g_state.n, c->e = g_state.e;
        c->rho = g_state.rho, c->f_ctm = g_state.f_ctm, c->f_cm = g_state.f_cm;
    }
    set->gamma_c = g_state.gamma_c, set->gamma_s = g_state.gamma_s;
    // Guards against a steel count that has changed since the enter.
    int n = std::min(set->rebar_count, static_cast<int>(g_state.steel.size()));
    for (int i = 0; set->rebar_items && i < n; ++i) {
        Stb_Rebar_Item *r = &set->rebar_items[i];
        const Saved_Steel &s = g_state.steel[i];
        r->cls = s.cls, r->f_y = s.f_y, r->f_yk = s.f_yk, r->f_tk = s.f_tk, r->eps_yd = s.eps_yd;
        r->eps_uk = s.eps_uk, r->e_s = s.e_s, r->strain = s.strain;
    }
    // Runs after the restore, as it reads the classes and factors. The 0 keeps the annex values
    // the set already holds.
    Stb_Apply_Classes(set, 0);
    g_state.steel.clear();
    g_state.steel.shrink_to_fit();
    // A further leave without a new enter now returns 0 and changes nothing.
    g_state.saved = false;
    return 1;
}
