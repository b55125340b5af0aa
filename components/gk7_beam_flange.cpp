// Basic component 7, beam flange and web in compression: reset, defaults, the geometry check that
// takes the beam from its profile (section modulus by class, the web of a beam above 600 mm with
// a fifth of its thickness), F_c,fb,Rd = M_c,Rd / (h - t_f) with the yield strength reduced for
// shear and the flange welds, copy, file form (version 6) and input echo.
#include "gk7_beam_flange.h"

#include "annex_set.h"
#include "gk_frame.h"
#include "gk_weld_strength.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "qclass.h"
#include "rec_version.h"
#include "safety.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char *const kDot = Rec_Times_Sign;
// Gk7_Write stamps this number and Gk7_Read has one block per version up to it. A new field needs
// the next number, a write at the end of the form and a matching version test in the reader,
// because older files simply stop earlier.
enum { GK7_VERSION = 6 };

// The plastic moduli of the section engine are wanted while the beam is taken from its profile.
struct Plastic_Moduli_On {
    // The switch belongs to the section engine, not to one profile, so it has to be off again on
    // every way out of the block. The destructor sets 0 instead of restoring the earlier setting,
    // so nested guards would all end with the inner one.
    Plastic_Moduli_On() { QClass_Set_Plastic_Moduli(1); }
    ~Plastic_Moduli_On() { QClass_Set_Plastic_Moduli(0); }
    Plastic_Moduli_On(const Plastic_Moduli_On &) = delete;
    Plastic_Moduli_On &operator=(const Plastic_Moduli_On &) = delete;
};

// The section work of one profile: the section as built (height, flanges, shear area, steel), the
// section whose moduli count (a beam higher than 600 mm counts its web with 0.2 t_w for them, under
// every annex: EN 1993-1-8 6.2.6.7(1) leaves no national choice) and the section as the record keeps
// it afterwards.
struct Built_Section {
    Profile_Record given;     // the profile as the record held it
    int header_option;        // the annex option active when it was built
    Profile_Record built;     // after the first build
    bool reduced;             // the web was reduced for the moduli
    Profile_Record moduli;    // the build whose moduli count
    Profile_Record kept;      // the final build without plastic moduli
};

// Builds the profile up to three times: as given, with the thinned web if the beam is too deep,
// and once more with the plastic moduli switched off. Each stage is copied out before the next
// build changes p, because Profile_Build works in place.
Built_Section build_section(const Profile_Record &given, int header_option) {
    Built_Section b{};
    b.given = given;
    b.header_option = header_option;
    Profile_Record p = given;
    {
        Plastic_Moduli_On plastic;
        Profile_Build(&p, nullptr, 0, "");
        b.built = p;
        const double own_t_w = p.t_w;
        // The height comes from the first build, so the test cannot move ahead of it. A web
        // without thickness is left alone, as there is nothing to reduce.
        b.reduced = Gk7_Web_Limited(p.h) && own_t_w > 0.001;
        if (b.reduced) {
            // A web of 15 mm counts as 3 mm here. The section must be built again, otherwise the
            // moduli would still belong to the full web.
            p.t_w = 0.2 * own_t_w;
            Profile_Build(&p, nullptr, 0, "");
        }
        b.moduli = p;
        // The full thickness is put back before the last build, so the kept profile never carries
        // the thinned web. Without this, a later check would start from 3 mm and reduce it again
        // to 0.6 mm.
        p.t_w = own_t_w;
    }
    // This build stands outside the block on purpose: the guard has been destroyed by now and the
    // plastic moduli are off.
    Profile_Build(&p, nullptr, 0, "");
    b.kept = p;
    return b;
}

// Compares the numbers exactly, without tolerance, since a wrong "equal" would reuse a foreign
// section while a wrong "different" only costs another build. The name is compared over its whole
// buffer, bytes after the terminator included. A field added to the material that influences a
// build has to be added here as well.
bool same_material(const Material_Record &a, const Material_Record &b) {
    return a.grade == b.grade && std::memcmp(a.name, b.name, sizeof a.name) == 0 && a.own_values == b.own_values &&
           a.fy1 == b.fy1 && a.fu1 == b.fu1 && a.fy2 == b.fy2 && a.fu2 == b.fu2 && a.fy3 == b.fy3 &&
           a.fu3 == b.fu3 && a.E == b.E && a.beta_w == b.beta_w && a.buckling_b == b.buckling_b &&
           a.equivalent == b.equivalent && a.mat_class == b.mat_class && a.fy == b.fy && a.fu == b.fu &&
           a.G == b.G && a.nu == b.nu && a.alpha_T == b.alpha_T;
}

// Every field equal, the values a build writes included: a section is reused only for exactly the
// profile it was built from.
bool same_profile(const Profile_Record &a, const Profile_Record &b) {
    // Pointers to members let one loop compare all the listed numbers. A profile field missing
    // from this table or from the flags below would not be noticed, and the cache could hand out a
    // section built from another profile.
    const double Profile_Record::*values[] = {
        &Profile_Record::h,      &Profile_Record::t_w,       &Profile_Record::b_o,       &Profile_Record::t_o,
        &Profile_Record::b_u,    &Profile_Record::t_u,       &Profile_Record::overhang_top,
        &Profile_Record::overhang_bottom,                    &Profile_Record::r_top,     &Profile_Record::r_bottom,
        &Profile_Record::r2_top, &Profile_Record::r2_bottom, &Profile_Record::a_top,     &Profile_Record::a_bottom,
        &Profile_Record::d_w,    &Profile_Record::cf_top,    &Profile_Record::cf_bottom, &Profile_Record::A_vy,
        &Profile_Record::A_vz,   &Profile_Record::A,         &Profile_Record::U,         &Profile_Record::y_s,
        &Profile_Record::z_s,    &Profile_Record::y_M,       &Profile_Record::z_M,       &Profile_Record::I_y,
        &Profile_Record::I_z,    &Profile_Record::I_yz,      &Profile_Record::I_T,       &Profile_Record::I_w,
        &Profile_Record::alpha,  &Profile_Record::W_pl_y,    &Profile_Record::W_pl_z};
    for (auto v : values)
        if (!(a.*v == b.*v)) return false;
    const int Profile_Record::*flags[] = {&Profile_Record::origin,       &Profile_Record::type,
                                          &Profile_Record::rolled,       &Profile_Record::full_pen_top,
                                          &Profile_Record::full_pen_bottom, &Profile_Record::hot_finished,
                                          &Profile_Record::symmetric,    &Profile_Record::manager_present};
    for (auto f : flags)
        if (a.*f != b.*f) return false;
    return std::memcmp(a.name, b.name, sizeof a.name) == 0 && same_material(a.mat, b.mat);
}

// The sections built while a cache scope is open (one calculation run: every load case of both
// sides takes the same beam, the upper flange the same beam turned over).
struct Section_Cache {
    // Number of open scopes. At zero section_of neither searches nor fills the list.
    int scopes = 0;
    std::vector<Built_Section> sections;
};
Section_Cache &section_cache() {
    static Section_Cache cache;
    return cache;
}

// Returns a reference either to own, which the caller provides as storage, or to an element of the
// cache. A cached reference holds only until the next call that adds or clears entries, or until
// the outermost scope closes, so the caller has to take its values at once.
const Built_Section &section_of(const Profile_Record &given, Built_Section &own) {
    const int option = Nad_Get_Header_Option();
    Section_Cache &cache = section_cache();
    if (cache.scopes <= 0) return own = build_section(given, option);
    for (const Built_Section &b : cache.sections)
        if (b.header_option == option && same_profile(b.given, given)) return b;
    // A run meets only a few sections; an unexpected variety starts the list afresh.
    if (cache.sections.size() >= 16) cache.sections.clear();
    cache.sections.push_back(build_section(given, option));
    return cache.sections.back();
}

// The beam values from the profile: height, mean flange thickness, lower flange width, shear area,
// steel and the section modulus by class; the profile keeps its own t_w.
void take_profile(Gk7_Record *r, FILE *list, int with_modulus) {
    // Storage for the case without an open cache scope. It must live as long as b, which may refer
    // to it.
    Built_Section own;
    const Built_Section &b = section_of(r->profile, own);
    // Dimensions, shear area and steel come from the first build with its full web. Only the
    // section modulus further down uses the build with the thinned web.
    const Profile_Record &p = b.built;
    r->h = p.h;
    // With flanges of 14 mm and 10 mm the record gets 12 mm. This mean also sets the lever arm h -
    // t_f in flange_resistance.
    r->t_f = (p.t_o + p.t_u) / 2;
    r->b_f = p.b_u;
    r->A_v = p.A_vz;
    Mat_Copy(&p.mat, &r->material);
    if (b.reduced && list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "Höhe des Trägers h╬\\b╬r = %.1lf mm > 600 mm"_cp, r->h);
        OList_Printf(list, "  ê  Annahme: t'╬\\w,v╬r = 0.2%st╬\\w,v╬r = %.2lf mm (für W╬\\el╬r, W╬\\pl╬r)\n"_cp,
                     kDot, b.moduli.t_w);
    }
    const Profile_Record &m = b.moduli;
    const bool lines = list && with_modulus;
    // Classes below 1 also land here and get the plastic modulus, but without a text line.
    // Gk7_Defaults relies on this, as it calls in before setting the class, while
    // Gk7_Check_Geometry refuses such a class afterwards.
    if (r->section_class <= 2) {
        r->W = m.W_pl_y;
        if (lines && r->section_class >= 1)
            OList_Printf(list, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n"_cp, Rec_Line_Prefix,
                         r->W * 0.001);
    } else {
        // The fibre farther from the centroid gives the smaller modulus. With h = 300 mm, z_s =
        // 120 mm and I_y = 90,000,000 mm4, z is 180 mm and W becomes 500,000 mm3, printed as 500
        // cm3. Class 4 uses the same elastic value.
        const double z = std::max(m.z_s, m.h - m.z_s);
        // A section without height yields W = 0 instead of a division by zero, and the geometry
        // check then reports the missing modulus.
        r->W = z > 0 ? m.I_y / z : 0;
        if (lines && r->section_class == 3)
            OList_Printf(list, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n"_cp, Rec_Line_Prefix,
                         r->W * 0.001);
        else if (lines && r->section_class == 4)
            OList_Printf(list, "%seffektives Widerstandsmoment W╬\\eff,min╬r = W╬\\el,min╬r = %.2lf cm·\n"_cp,
                         Rec_Line_Prefix, r->W * 0.001);
    }
    r->profile = b.kept;
}

// A finding of the geometry check into the list and, when asked for, a message box.
int finding(FILE *list, int flags, const char *text) {
    if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
    if (flags && !Rec_Quiet_Mode) PrintMessage("%s!", text);
    return 1;
}

// The line stating that V_Ed stays within half the plastic shear resistance.
void no_influence_line(FILE *list, double V_Ed, double V_pl_Rd) {
    OList_Printf(list, "V╬\\Ed╬r = %.1lf kN ¾ 0.5%sV╬\\pl,Rd╬r = %.1lf kN  ê  kein Einfluss der Querkraft"_cp,
                 V_Ed * 0.001, kDot, 0.5 * V_pl_Rd * 0.001);
}

// Step 2: the yield strength reduced for shear; false when nothing of it remains.
bool shear_interaction(Gk7_Record *r, FILE *list, int level, double fy, double *fy_red) {
    const double V = std::fabs(r->V_Ed);
    // Without shear or without a partial factor there is nothing to reduce. V_pl_Rd then stays at
    // the zero set by Gk7_Compute, which tells that no shear was considered.
    if (!(V > 0.001 && r->gamma_M0 > 0.001)) return true;
    const double V_pl = r->A_v * fy / std::sqrt(3.0) / r->gamma_M0;
    const double f = V / (0.5 * V_pl);
    double rho = 0;
    // With V_pl = 400 kN and V_Ed = 300 kN, f is 300/200 = 1.5 and rho is 0.25, so 235 N/mm² drops
    // to 176.25 N/mm². At V_Ed = 400 kN, f is 2, rho is 1 and nothing remains. The margin of 0.001
    // keeps rounding at exactly half from counting as an excess.
    if (f > 1.001) {
        rho = (f - 1) * (f - 1);
        *fy_red = (1 - rho) * fy;
    }
    // Stored before the verdict, so the record shows the plastic shear resistance even when the
    // beam fails in shear.
    r->V_pl_Rd = V_pl;
    // Beyond f = 2 the reduced strength turns negative. Such a value must not reach
    // flange_resistance, so the caller stops on false.
    const bool left = *fy_red >= 0.001;
    if (!list || level < 1) return left;

    const char *title = "Beanspruchung durch Biegung mit Querkraft";
    // V_Ed at or above V_pl,Rd leaves no yield strength for the moment: the beam fails in shear,
    // which the line says with its utilisation rather than with a yield strength below zero
    auto reduced_line = [&](bool mark) {
        if (mark) {
            OList_Printf(list,
                         "V╬\\Ed╬r = %.1lf kN ‗ V╬\\pl,Rd╬r = %.1lf kN  ê  Querkrafttragfähigkeit überschritten: "
                         "V╬\\Ed╬r/V╬\\pl,Rd╬r = %.3lf > 1 %s╬r"_cp,
                         V * 0.001, V_pl * 0.001, V / V_pl, Rec_Verdict_Red_Marks_At(V / V_pl));
            return;
        }
        OList_Printf(list, "f╬\\y,red╬r = (1-╦)%sf╬\\y╬r = %.1lf N/mm²"_cp, kDot, *fy_red);
    };
    // Above level 1 each step gets its own line under a heading; level 1 below puts the same
    // statement behind the title. Both branches return or fall through to the same verdict.
    if (level > 1) {
        OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, title);
        OList_Indent in(list, true);
        OList_Printf(list,
                     "%sV╬\\pl,Rd╬r = A╬\\v╬r%s(f╬\\y╬r/3╬/1/2╬r) / └╬\\M0╬r = %.1lf kN,  A╬\\v╬r = %.2lf cm²\n"_cp,
                     Rec_Line_Prefix, kDot, V_pl * 0.001, r->A_v * 0.01);
        if (f > 1.001) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "V╬\\Ed╬r > %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  ê  Streckgrenze abmindern !\n"_cp, 0.5, kDot,
                         0.5 * V_pl * 0.001);
            OList_Printf(list, "%sf = V╬\\Ed╬r/(%.1lf%sV╬\\pl,Rd╬r) = %.3lf %s 1  mit  V╬\\Ed╬r = %.1lf kN"_cp,
                         Rec_Line_Prefix, 0.5, kDot, f, colweb::compare_sign(f, 1), V * 0.001);
            OList_Printf(list, " ê  ╦ = (f-1)² = %.3lf"_cp, rho);
            OList_Printf(list, "\n");
            OList_Printf(list, "%s", Rec_Line_Prefix);
            reduced_line(!left);
            if (left) OList_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, fy);
            OList_Printf(list, "\n");
        } else {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            no_influence_line(list, V, V_pl);
            OList_Printf(list, "%s", " auf die Biegetragfähigkeit !"_cp);
            OList_Printf(list, "\n");
        }
        return left;
    }
    OList_Printf(list, "%s%s:  ", Rec_Line_Prefix, title);
    if (f <= 1.001) {
        no_influence_line(list, V, V_pl);
        OList_Printf(list, "\n");
    } else {
        OList_Printf(list, "V╬\\Ed╬r > %.1lf%sV╬\\pl,Rd╬r = %.1lf kN  ê  Streckgrenze abmindern !\n"_cp, 0.5, kDot,
                     0.5 * V_pl * 0.001);
        reduced_line(!left);
        if (left) OList_Printf(list, "  mit  ╦ = %.3lf"_cp, rho);
        OList_Printf(list, "\n");
    }
    return left;
}

// Step 3: M_c,Rd by class and F_c,fb,Rd = M_c,Rd / (h - t_f) with its text.
void flange_resistance(Gk7_Record *r, FILE *list, int level, double fy, double fy_red) {
    const int c = r->section_class;
    double M = 0;
    // A class outside 1 to 4 or a missing partial factor leaves M at zero, so the resistance ends
    // as zero as well.
    if (c >= 1 && c <= 4 && r->gamma_M0 >= 0.001) M = r->W * fy_red / r->gamma_M0;
    // a lever arm h - t_f of zero gives no resistance, never an unlimited one
    r->F_c_fb_Rd = M / (r->h - r->t_f);
    // Catches both M / 0, which is infinite, and 0 / 0, which is NaN.
    if (!std::isfinite(r->F_c_fb_Rd)) r->F_c_fb_Rd = 0;
    if (!list) return;

    // The formula names the reduced yield strength only if shear really lowered it, so the printed
    // symbol matches the value used for M.
    const char *red = fy_red < fy - 0.001 ? ",red" : "";
    // Prints nothing for a class outside 1 to 4, where M is zero and no formula applies.
    auto class_line = [&] {
        if (c == 1 || c == 2)
            OList_Printf(list,
                         "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\pl,Rd╬r = (W╬\\pl╬r%sf╬\\y%s╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
                         Rec_Line_Prefix, kDot, red, M * 1e-6);
        else if (c == 3)
            OList_Printf(
                list, "%sTragfähigkeit M╬\\c,Rd╬r = M╬\\el,Rd╬r = (W╬\\el,min╬r%sf╬\\y%s╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
                Rec_Line_Prefix, kDot, red, M * 1e-6);
        else if (c == 4)
            OList_Printf(list, "%sTragfähigkeit M╬\\c,Rd╬r = (W╬\\eff,min╬r%sf╬\\y%s╬r) / └╬\\M0╬r = %.2lf kNm"_cp,
                         Rec_Line_Prefix, kDot, red, M * 1e-6);
        else
            return;
        if (c <= 2)
            OList_Printf(list, ",  W╬\\pl╬r = %.2lf cm·"_cp, r->W * 0.001);
        else if (c == 3)
            OList_Printf(list, ",  W╬\\el,min╬r = %.2lf cm·"_cp, r->W * 0.001);
        else
            OList_Printf(list, ",  W╬\\eff,min╬r = %.2lf cm·"_cp, r->W * 0.001);
        OList_Printf(list, "\n");
    };
    auto F_line = [&] {
        OList_Printf(list, "%sF╬\\c,f,Rd╬r = M╬\\c,Rd╬r / (h - t╬\\f╬r) = %.2lf kN"_cp, Rec_Line_Prefix,
                     r->F_c_fb_Rd * 0.001);
    };
    const char *title = "Tragfähigkeit eines Flanschs und Stegs mit Druck"_cp;
    if (level > 1) {
        OList_Printf(list, "%s╬HBeanspruchung für Querschnittsklasse %d\n"_cp, Rec_Line_Prefix, c);
        {
            OList_Indent in(list, true);
            class_line();
        }
        OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, title);
        OList_Indent in(list, true);
        F_line();
        OList_Printf(list, ",  (h - t╬\\f╬r) = %.1lf mm"_cp, r->h - r->t_f);
        OList_Printf(list, "\n");
    } else if (level == 1) {
        class_line();
        OList_Printf(list, "%s%s\n"_cp, Rec_Line_Prefix, title);
        OList_Indent in(list, true);
        F_line();
        OList_Printf(list, "\n");
    } else {
        // Below level 1 the moment resistance is left out and only the flange force is written.
        OList_Printf(list, "%s%s:\n"_cp, Rec_Line_Prefix, title);
        F_line();
        OList_Printf(list, "\n");
    }
}

// Step 4: the welds of the compression flange; the share passing through contact does not load
// them, so the weld resistance is divided by 1 - s_c (no weld limit when all passes by contact).
// A weld resistance within 0.01 N of the flange's leaves the flange governing.
void flange_welds(Gk7_Record *r, FILE *list, int level) {
    if (!(r->welds && r->a_f > 0.1 && r->gamma_M2 > 0.001)) return;
    const double s_c = r->s_c;
    // Nearly full contact leaves the welds without load. Leaving here also keeps the division by 1
    // - s_c away from zero.
    if (s_c >= 0.999) return;
    const Gk_Weld_Strength s = Gk_Weld_Throat_Strength(&r->material, r->t_f, r->a_f, r->weld_method, r->gamma_M2,
                                                       level == 1 ? list : nullptr, level == 1 ? 1 : 0);
    double F_w = s.f * r->b_f * r->a_f;
    // With 60 % passing through contact the welds see 40 % of the force, so a weld resistance of
    // 300 kN allows a flange force of 300 / 0.4 = 750 kN.
    if (s_c > 0.001) F_w /= 1 - s_c;
    const double F_fb = r->F_c_fb_Rd;
    if (std::fabs(F_w - F_fb) < 0.01) {
        if (!list) return;
        // Setting both equal makes the text show one number twice and the comparison below come
        // out as not governing, the same result as the early return without a list.
        F_w = F_fb;
    }
    const bool governs = F_w < F_fb;
    if (list) {
        const char *title = "Tragfähigkeit der Schweißnähte"_cp;
        if (level > 1)
            OList_Printf(list, "%s╬H%s\n"_cp, Rec_Line_Prefix, title);
        else if (level == 1)
            OList_Printf(list, "%s%s\n"_cp, Rec_Line_Prefix, title);
        else
            OList_Printf(list, "%s%s:\n"_cp, Rec_Line_Prefix, title);
        OList_Indent in(list, level >= 1);
        OList_Printf(list, "%sDrucktragfähigkeit:  F╬\\c,f,w,Rd╬r"_cp, Rec_Line_Prefix);
        if (level >= 1) {
            Gk_Print_Weld_Formula(list, s.kind, "b╬\\f╬r"_cp);
            if (s_c > 0.001) OList_Printf(list, "/%.2lf", 1 - s_c);
        }
        OList_Printf(list, " = %.2lf kN", F_w * 0.001);
        if (!governs) OList_Printf(list, "  (‗ %.2lf kN, nicht maßgebend)"_cp, F_fb * 0.001);
        if (level > 1) {
            // The throat and the contact share go onto a line of their own when the preceding text
            // is already long: after the remark that the weld does not govern, or when a share has
            // to be printed.
            OList_Printf(list, "%s", !governs || s_c > 0.01 ? "\n  mit" : ",");
            OList_Printf(list, "  a = %.1lf mm", r->a_f);
            if (s_c > 0.01) OList_Printf(list, ",  %.0lf%% Spannungsabtrag über Druckkontakt"_cp, s_c * 100);
        }
        OList_Printf(list, "\n");
        if (governs) {
            OList_Printf(list, "%sGesamttragfähigkeit des Flanschs:  F╬\\c,f,Rd╬r = F╬\\c,f,w,Rd╬r = %.2lf kN"_cp,
                         Rec_Line_Prefix, F_w * 0.001);
            if (level >= 1) OList_Printf(list, " %s", Rec_Verdict_Purple_Marks());
            OList_Printf(list, "\n");
        }
    }
    // Kept outside the output block so that the result does not depend on a list being present.
    // The flag is only raised here and not cleared in this module.
    if (governs) {
        r->F_c_fb_Rd = F_w;
        Rec_Weld_Governs_Flag = 1;
    }
}

}  // namespace

// Clears just the two results and keeps the input. The record is handed back, or null for null, so
// the call can be used inside an expression.
Gk7_Record *Gk7_Clear_Results(Gk7_Record *r) {
    if (!r) return nullptr;
    r->F_c_fb_Rd = 0;
    r->V_pl_Rd = 0;
    return r;
}

bool Gk7_Web_Limited(double h) {
    constexpr double kDepth = 600.0, kTolerance = 0.001;  // mm
    return h > kDepth + kTolerance;
}

// Sets the whole record, but to a state that Gk7_Check_Geometry refuses: class, height and partial
// factor are zero. Gk7_Defaults fills a usable beam on top, and Gk7_Copy uses this as its starting
// point.
void Gk7_Reset(Gk7_Record *r) {
    if (!r) return;
    r->standardised = 1;
    r->gamma_M0 = 0;
    r->section_class = 0;
    r->V_Ed = r->h = r->t_f = r->W = r->A_v = 0;
    Mat_Clear(&r->material);
    r->from_profile = 0;
    Profile_Clear(&r->profile);
    r->profile.origin = PROFILE_ORIGIN_LIBRARY;
    r->welds = 0;
    r->weld_method = 1;
    r->a_f = r->gamma_M2 = r->b_f = r->alpha_f = r->s_c = 0;
    r->F_c_fb_Rd = r->V_pl_Rd = 0;
}

void Gk7_Take_Annex_Factors(Gk7_Record *r) {
    if (!r) return;
    // The two arrays run in parallel: the factor named at one index is meant for the address at
    // the same index, so both have to be extended together and the count with them.
    const int which[2] = {SAFETY_M0, SAFETY_M2};
    double *const out[2] = {&r->gamma_M0, &r->gamma_M2};
    Gk_Take_Annex_Factors(r->standardised, 2, which, out);
}

// The order matters. The reset sets standardised to 1 before the annex factors are taken, and the
// preset profile must be in place before take_profile reads it. That call also replaces the steel
// from Mat_Init with the steel of the profile.
void Gk7_Defaults(Gk7_Record *r) {
    if (!r) return;
    Gk7_Reset(r);
    Gk7_Take_Annex_Factors(r);
    Mat_Init(&r->material);
    r->from_profile = 1;
    Profile_Preset_HE280A(&r->profile);
    take_profile(r, nullptr, 0);
    Mat_Check_Plausibility(&r->material, r->t_f, nullptr, 0, "Flansch: ");
    // Set after take_profile, which ran with class 0 and so already stored the plastic modulus
    // that belongs to class 1.
    r->section_class = 1;
    r->alpha_f = 0;
    r->V_Ed = 0;
}

// Goes through all tests instead of stopping at the first finding, so the user sees every missing
// value in one run. No record counts as no error here, whereas Gk7_Compute returns 1 for it.
int Gk7_Check_Geometry(Gk7_Record *r, FILE *list, int with_modulus, int flags) {
    if (!r) return 0;
    // Comes first because it overwrites h, t_f, A_v, W and the steel, the very values tested
    // below. Entries typed by hand survive only with from_profile = 0.
    if (r->from_profile) take_profile(r, list, with_modulus);
    int failed = 0;
    if (r->h < 0.01 || r->t_f < 0.01) failed = finding(list, flags, "Träger: Höhe oder Flanschdicke fehlt"_cp);
    if (r->gamma_M0 < 0.01) failed = finding(list, flags, "Materialsicherheitsbeiwert └╬\\M0╬r fehlt"_cp);
    if (r->section_class < 1 || r->section_class > 4) {
        char text[64];
        std::snprintf(text, sizeof text, "Querschnittsklasse %d nicht zulässig"_cp, r->section_class);
        failed = finding(list, flags, text);
    }
    if (r->W < 0.01) failed = finding(list, flags, "Widerstandsmoment W nicht ermittelbar");
    // Shear without a shear area would make V_pl zero and the ratio in shear_interaction infinite,
    // so it is refused here.
    if (std::fabs(r->V_Ed) > 0.001 && r->A_v < 0.01)
        failed = finding(list, flags, "Querkraft ohne Schubfläche A╬\\v╬r"_cp);
    // Quiet mode is folded into the flag for the material check, while finding tests it by itself.
    const int box = flags && !Rec_Quiet_Mode ? flags : 0;
    if (Mat_Check_Plausibility(&r->material, r->t_f, list, box, "Flansch: ")) failed = 1;
    r->alpha_f = 0;
    return failed;
}

// Runs shear, flange and welds in this order, each step using the previous result. It reads W, A_v
// and the steel as they stand, so with a profile Gk7_Check_Geometry must have filled them before.
int Gk7_Compute(Gk7_Record *r, FILE *list, int level) {
    if (!r) return 1;
    r->F_c_fb_Rd = 0;
    r->V_pl_Rd = 0;
    const double fy = r->material.fy;
    double fy_red = fy;
    // The beam fails in shear alone: F_c_fb_Rd stays zero, V_pl_Rd is kept, and the two later
    // steps are not run.
    if (!shear_interaction(r, list, level, fy, &fy_red)) return 1;
    flange_resistance(r, list, level, fy, fy_red);
    flange_welds(r, list, level);
    return Gk_Resistance_Verdict(list, r->F_c_fb_Rd);
}

// The target is reset first and then takes the input field by field. The results are not carried
// over and stay zero until the next computation. With a null source the target remains in its
// reset state.
void Gk7_Copy(const Gk7_Record *s, Gk7_Record *t) {
    if (!t) return;
    Gk7_Reset(t);
    if (!s || s == t) return;
    t->standardised = s->standardised;
    t->gamma_M0 = s->gamma_M0;
    t->section_class = s->section_class;
    t->V_Ed = s->V_Ed;
    t->h = s->h;
    t->t_f = s->t_f;
    t->W = s->W;
    t->A_v = s->A_v;
    Mat_Copy(&s->material, &t->material);
    t->from_profile = s->from_profile;
    Profile_Copy(&s->profile, &t->profile);
    t->welds = s->welds;
    t->weld_method = s->weld_method;
    t->a_f = s->a_f;
    t->gamma_M2 = s->gamma_M2;
    t->b_f = s->b_f;
    t->alpha_f = s->alpha_f;
    t->s_c = s->s_c;
}

// The order of the fields is the file form itself and must stay in step with Gk7_Read. The results
// are not written.
int Gk7_Write(FILE *f, Gk7_Record *r) {
    if (!f || !r) return 1;
    if (Gk_Write_Version(f, GK7_VERSION)) return 1;
    if (Gk_Put(f, " %d\n", r->section_class)) return 1;
    if (Gk_Put(f, " %lf %lf %lf %lf %lf %lf %lf\n", r->V_Ed, r->gamma_M0, r->W, r->alpha_f, r->h, r->t_f, r->A_v))
        return 1;
    if (Mat_Write(f, &r->material)) return 1;
    if (Gk_Put(f, " %d", r->standardised) || Gk_Put(f, " %d\n", r->from_profile)) return 1;
    if (Profile_Write(f, &r->profile)) return 1;
    if (Gk_Put(f, " %d %lf %lf %lf", r->welds, r->a_f, r->gamma_M2, r->b_f)) return 1;
    if (Gk_Put(f, " %lf", r->s_c) || Gk_Put(f, "\n")) return 1;
    // Three integers and one number close the form of version 6. They carry no data, but the
    // reader expects them.
    return Gk_Put(f, " %d %d %d %lf\n", 0, 0, 0, 0.0);
}

// Reads only the blocks the file's version contains and leaves later fields as the caller set
// them, so the record should be reset or filled with defaults beforehand. On a failure the fields
// read so far stay changed.
int Gk7_Read(FILE *f, Gk7_Record *r) {
    if (!f || !r) return 1;
    int v = 0;
    if (Gk_Read_Version(f, GK7_VERSION, &v)) return 1;
    if (v <= 0) return 0;
    if (std::fscanf(f, "%d", &r->section_class) != 1) return 1;
    double *const values[7] = {&r->V_Ed, &r->gamma_M0, &r->W, &r->alpha_f, &r->h, &r->t_f, &r->A_v};
    if (!Gk_Get_Doubles(f, 7, values)) return 1;
    if (Mat_Read(f, &r->material)) return 1;
    if (v >= 2 && std::fscanf(f, "%d", &r->standardised) != 1) return 1;
    if (v >= 3 && (std::fscanf(f, "%d", &r->from_profile) != 1 || Profile_Read(f, &r->profile))) return 1;
    if (v >= 4 && std::fscanf(f, " %d %lf %lf %lf", &r->welds, &r->a_f, &r->gamma_M2, &r->b_f) != 4) return 1;
    if (v >= 5 && std::fscanf(f, " %lf", &r->s_c) != 1) return 1;
    if (v >= 6) {
        // No field receives these values; they take up the closing placeholders so that the file
        // position is right for whatever follows.
        int *const ints[3] = {nullptr, nullptr, nullptr};
        double *const reserved[1] = {nullptr};
        if (!Gk_Get_Ints(f, 3, ints) || !Gk_Get_Doubles(f, 1, reserved)) return 1;
    }
    return 0;
}

int Gk7_Print(const Gk7_Record *r, FILE *list, int flags) {
    if (!r || !list) return 0;
    OList_Printf(list, "%sTräger / Stütze:\n"_cp, Rec_Line_Prefix);
    OList_Indent in(list, true);
    if (r->from_profile) {
        // The echo works on a copy, so the constant record keeps its contents whatever the print
        // call does with its argument.
        Profile_Record p = r->profile;
        Profile_Print(&p, list, 1, flags, 1);
    } else {
        OList_Printf(list, "%sProfilhöhe h = %.1lf mm,  "_cp, Rec_Line_Prefix, r->h);
        OList_Printf(list, "Flanschdicke t╬\\f╬r = %.1lf mm,  "_cp, r->t_f);
        if (r->welds) OList_Printf(list, "-breite b╬\\f╬r = %.1lf mm,  "_cp, r->b_f);
        Mat_Print_Parameters(&r->material, list, 0, flags, "");
    }
    OList_Printf(list, "%sQuerschnittsklasse %d"_cp, Rec_Line_Prefix, r->section_class);
    if (r->section_class >= 1 && r->section_class <= 4)
        OList_Printf(list, " ╬S(%s)╬r"_cp, Gk_Class_Text(r->section_class));
    OList_Printf(list, "\n");
    // The modulus is echoed only for hand input. With a profile, take_profile already writes it
    // during the geometry check when with_modulus is set.
    if (!r->from_profile) {
        if (r->section_class < 3)
            OList_Printf(list, "%splastisches Widerstandsmoment W╬\\pl╬r = %.3lf cm·\n"_cp, Rec_Line_Prefix,
                         r->W * 0.001);
        else if (r->section_class == 3)
            OList_Printf(list, "%selastisches Widerstandsmoment W╬\\el,min╬r = %.3lf cm·\n"_cp, Rec_Line_Prefix,
                         r->W * 0.001);
        else
            OList_Printf(list, "%seffektives Widerstandsmoment W╬\\eff╬r = %.3lf cm·\n"_cp, Rec_Line_Prefix,
                         r->W * 0.001);
    }
    if (std::fabs(r->V_Ed) > 0.001) {
        OList_Printf(list, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed╬r = %.2lf kN"_cp, Rec_Line_Prefix,
                     r->V_Ed * 0.001);
        if (!r->from_profile) OList_Printf(list, ",  Schubfläche A╬\\v╬r = %.1lf mm²"_cp, r->A_v);
        OList_Printf(list, "\n");
    }
    if (r->welds) {
        OList_Printf(list, "%sSchweißnähte:  "_cp, Rec_Line_Prefix);
        // A throat that reaches the flange thickness is shown as full penetration: with t_f = 13
        // mm, 5 mm is printed as a fillet weld and 13 mm as welded through.
        if (r->t_f - 0.001 > r->a_f)
            OList_Printf(list, "Kehlnahtdicke a╬\\f╬r = %.1lf mm"_cp, r->a_f);
        else
            OList_Printf(list, "%s", "durchgeschweißt"_cp);
        if (std::fabs(r->alpha_f) > 0.01) OList_Printf(list, ",  Flanschneigung ║╬\\f╬r = %.1lf°"_cp, r->alpha_f);
        if (r->s_c > 0.001) OList_Printf(list, ",  %.0lf%% Spannungsabtrag über Druckkontakt"_cp, r->s_c * 100);
        OList_Printf(list, "\n");
    }
    OList_Printf(list, "%sMaterialsicherheitsbeiwert%s:  └╬\\M0╬r = %.2lf"_cp, Rec_Line_Prefix, r->welds ? "e" : "",
                 r->gamma_M0);
    if (r->welds) OList_Printf(list, ",  └╬\\M2╬r = %.2lf"_cp, r->gamma_M2);
    return OList_Printf(list, "%s\n", r->standardised ? "  (genormt)" : "  (benutzerdefiniert)");
}

Gk7_Section_Cache_Scope::Gk7_Section_Cache_Scope() { ++section_cache().scopes; }

Gk7_Section_Cache_Scope::~Gk7_Section_Cache_Scope() {
    Section_Cache &cache = section_cache();
    // An inner scope only lowers the count, so the sections stay available to the outer run. The
    // outermost one empties the list, and later checks build anew.
    if (--cache.scopes <= 0) {
        cache.scopes = 0;
        cache.sections.clear();
    }
}
