// The plate model of the partial-internal-forces method for a member section: two flanges and a
// web, a tube, a round or a rectangle from the rolled profile's catalogue dimensions or from a
// parametric section's dimensions, with the plastic-to-elastic moment ratios of the model.
#include "plastic_methods.h"

#include "dwqb.h"
#include "profil.h"
#include "steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The plate values by meaning; stored in the model's order.
struct Plates {
    // Everything starts at 0, so a plate that a section type does not set keeps zero width and
    // thickness. The suffixes o, u and w stand for top flange, bottom flange and web; z grows
    // downwards, which makes z_o negative for a top flange.
    int kind = 0;
    double y_o = 0, z_o = 0, b_o = 0, t_o = 0;
    double y_u = 0, z_u = 0, b_u = 0, t_u = 0;
    double y_w = 0, z_w = 0, h_w = 0, t_w = 0;
};

// Writes the order that Tsv_Check reads back, so both must change together. The web centre goes in
// twice, as the reference point in v[0] and v[1] and as the web's own position in v[4] and v[5].
void store(const Plates &p, int redistribution, Tsv_Plate_Model *model) {
    float *v = model->v;
    auto f = [](double x) { return static_cast<float>(x); };
    v[0] = f(p.y_w), v[1] = f(p.z_w);
    v[2] = f(p.y_o), v[3] = f(p.z_o);
    v[4] = f(p.y_w), v[5] = f(p.z_w);
    v[6] = f(p.y_u), v[7] = f(p.z_u);
    v[8] = f(p.b_o), v[9] = f(p.t_o);
    v[10] = f(p.h_w), v[11] = f(p.t_w);
    v[12] = f(p.b_u), v[13] = f(p.t_u);
    // The kind takes the low four bits and must stay below 16; the redistribution option takes the
    // next 20. Redistribution 3 therefore adds 0x30 to the kind.
    model->kind_word = static_cast<uint32_t>(p.kind) | (static_cast<uint32_t>(redistribution) & 0xFFFFF) << 4 |
                       TSV_PREPARED;
}

// Two equal flanges at -+(h - t_f)/2 with a web of the given height, thickness and centre.
Plates two_flanges(double h, double b, double t_f, double t_w, double h_w, double y_w, double z_w) {
    // The web height is a separate argument because callers differ: some run the web to the flange
    // centres, others only between the flanges. With h = 30 and t_f = 1.5 the flanges lie at
    // -14.25 and 14.25.
    Plates p;
    p.kind = TSV_KIND_I;
    p.z_o = -(h - t_f) / 2, p.z_u = (h - t_f) / 2;
    p.b_o = p.b_u = b, p.t_o = p.t_u = t_f;
    p.t_w = t_w, p.h_w = h_w, p.y_w = y_w, p.z_w = z_w;
    return p;
}

bool turned_name(const char *name) { return name[0] == '-'; }

int rolled_class(const Section_Build_Head *head, const char *name) {
    (void)head;
    // The class is looked up from the name after its first four characters. A shorter name gives
    // class 0, which rolled_admitted refuses.
    return std::strlen(name) >= 4 ? Profil_Class_Of_Name(name + 4) : 0;
}

// Whether the options admit a rolled profile of this class.
bool rolled_admitted(int cls, bool turned, bool extended) {
    // Orientation matters for two classes and only with the extended option: class 2 is then
    // refused when turned, class 3 when upright. Class 4 needs the extended option, classes 5 and
    // 6 exclude it.
    switch (cls) {
    case 1: case 7: case 11: case 12: return true;
    case 2: return !(turned && extended);
    case 3: return !(!turned && extended);
    case 4: return extended;
    case 5: case 6: return !extended;
    default: return false;
    }
}

bool parametric_admitted(int code, bool extended) {
    // These codes number the parametric shapes and differ from the rolled classes: code 8 is
    // admitted here with the extended option, rolled class 8 is not.
    switch (code) {
    case 1: case 3: case 6: case 7: case 11: case 12: case 13: return true;
    case 4: case 8: case 9: case 10: case 14: return extended;
    case 2: case 5: return !extended;
    default: return false;
    }
}

bool rolled_plates(int cls, const float *c, bool turned, int options, Plates &p) {
    double h = c[0], b = c[1], t_w = c[2], t_f = c[3];
    const bool extended = options & 1;
    switch (cls) {
    case 1:
        if (turned && extended) {
            p.kind = TSV_KIND_FLANGE_WEB;
            p.t_u = t_w, p.b_u = h - t_f;
            p.t_w = 2 * t_f, p.h_w = b;
            return true;
        }
        if (options & 2) {
            const double a = c[4], w_y = c[16], w_z = c[21], r = c[25];
            if (a > 0 && w_y > 0 && r >= 0 && w_z > 0) {
                // The inner half of each flange's thickness, over the width t_w + 2r, is counted
                // with the web. Its total area is t_f (t_w + 2r) and its lever arm h/2 - 0.75 t_f,
                // which gives the last term of w_w.
                const double a_f = 2 * b * t_f - t_f * (t_w + 2 * r);
                const double a_w = a - a_f;
                const double w_w = w_y - b * t_f * (h - t_f) + (h - 1.5 * t_f) * t_f * (t_w + 2 * r) / 2;
                // Both parts must keep positive area and modulus, since the next lines divide by
                // them. Otherwise the plain dimensions below are used.
                if (a_w > 0 && a_w < a && w_w > 0 && w_w < w_y) {
                    p.kind = TSV_KIND_I;
                    // Rectangles that keep area and plastic modulus. For the web a_w = 20 and w_w
                    // = 150 give a height of 30 and a thickness of 0.667: the area is 20 again and
                    // t h²/4 is 150. The flanges reproduce a_f and w_z the same way, and z_u gives
                    // them the rest of w_y.
                    p.h_w = 4 * w_w / a_w, p.t_w = a_w * a_w / (4 * w_w);
                    p.b_o = p.b_u = 4 * w_z / a_f, p.t_o = p.t_u = a_f * a_f / (8 * w_z);
                    p.z_u = (w_y - w_w) / a_f, p.z_o = -p.z_u;
                    return true;
                }
            }
        }
        // The web runs to the flange centres here, so its height is h - t_f and not the clear h -
        // 2 t_f of the other two-flange shapes.
        p = two_flanges(h, b, t_f, t_w, h - t_f, 0, 0);
        return true;
    case 2:
        p.kind = TSV_KIND_FLANGE_WEB;
        // Coordinates start at mid-height. With h = 10 and t_f = 1 the flange centre is at -4.5
        // and the web, 9 high and centred at 0.5, spans -4 to 5.
        p.z_o = (t_f - h) / 2, p.b_o = b, p.t_o = t_f;
        p.t_w = t_w, p.h_w = h - t_f, p.z_w = t_f / 2;
        return true;
    case 3:
        // Upright with the extended option is refused earlier by rolled_admitted, so the else
        // branch serves the turned section: the two flanges become one double web and the old web
        // a plate at its lower edge.
        if (!extended) {
            p = two_flanges(h, b, t_f, t_w, h - 2 * t_f, (b - t_w) / 2, 0);
        } else {
            p.kind = TSV_KIND_FLANGE_WEB;
            p.t_u = t_w, p.b_u = h - 2 * t_f, p.z_u = (b - t_w) / 2;
            p.t_w = 2 * t_f, p.h_w = b;
        }
        return true;
    case 4:
        // The model merges the two side walls into one web of double thickness. Turning swaps the
        // side lengths together with their wall thicknesses, so the swap must come before the
        // plates are made.
        if (turned) std::swap(h, b), std::swap(t_w, t_f);
        p = two_flanges(h, b, t_f, 2 * t_w, h - 2 * t_f, 0, 0);
        return true;
    case 5:
        p.kind = TSV_KIND_FLANGE_WEB;
        p.z_u = (h - t_f) / 2, p.b_u = b, p.t_u = t_f;
        p.t_w = t_w, p.h_w = h - t_f, p.y_w = (b - t_w) / 2, p.z_w = -t_f / 2;
        return true;
    case 6:
        p = two_flanges(h, (b + t_w) / 2, t_f, t_w, h - 2 * t_f, 0, 0);
        p.y_o = (b - t_w / 2) / 2, p.y_u = -(b - t_w / 2) / 2;
        return true;
    case 7:
        p.kind = TSV_KIND_TUBE, p.h_w = h, p.t_w = t_w;
        return true;
    case 11:
        p.kind = TSV_KIND_RECTANGLE;
        p.h_w = turned ? b : h, p.t_w = turned ? h : b;
        return true;
    case 12:
        // A solid round is described like a tube whose wall equals the radius: h = 10 gives 5.
        p.kind = TSV_KIND_ROUND, p.h_w = h, p.t_w = h / 2;
        return true;
    default:
        return false;
    }
}

// Works from the numbered dimensions alone and knows no turned state. An unknown code returns
// false and leaves the plates unset.
bool parametric_plates(int code, const float *d1, Plates &p) {
    // d[1] .. d[8] as the dimensions are numbered
    auto d = [d1](int i) { return static_cast<double>(d1[i - 1]); };
    switch (code) {
    case 1:
    case 4:
        p = two_flanges(d(1), d(2), d(4), code == 4 ? 2 * d(3) : d(3), d(1) - 2 * d(4), 0, 0);
        return true;
    case 2:
        p.kind = TSV_KIND_FLANGE_WEB;
        p.z_o = (d(4) - d(1)) / 2, p.b_o = d(2), p.t_o = d(4);
        p.t_w = d(3), p.h_w = d(1) - d(4), p.z_w = d(4) / 2;
        return true;
    case 3:
        p = two_flanges(d(1), d(2), d(4), d(3), d(1) - 2 * d(4), (d(2) - d(3)) / 2, 0);
        return true;
    case 5:
        p.kind = TSV_KIND_FLANGE_WEB;
        p.z_u = (d(1) - d(4)) / 2, p.b_u = d(2), p.t_u = d(4);
        p.t_w = d(3), p.h_w = d(1) - d(4), p.y_w = (d(2) - d(3)) / 2, p.z_w = -d(4) / 2;
        return true;
    case 6:
        p = two_flanges(d(1), (2 * d(2) - d(4)) / 2, d(4), d(3), d(1) - 2 * d(4), 0, 0);
        p.y_o = (2 * d(2) - d(4)) / 4, p.y_u = -(2 * d(2) - d(4)) / 4;
        return true;
    case 7:
        p.kind = TSV_KIND_TUBE, p.h_w = d(1), p.t_w = d(3);
        return true;
    case 8:
    case 9:
        // d(8) is the total height, d(6) the top and d(2) the bottom thickness. With 20, 1 and 2
        // the flanges lie at -9.5 and 9 and the web, 17 high and centred at -0.5, fills the space
        // from -9 to 8. Code 9 doubles the bottom width.
        p.kind = TSV_KIND_I;
        p.z_o = (d(6) - d(8)) / 2, p.b_o = d(5), p.t_o = d(6);
        p.z_u = (d(8) - d(2)) / 2, p.b_u = code == 9 ? 2 * d(1) : d(1), p.t_u = d(2);
        p.t_w = d(7), p.h_w = d(8) - d(2) - d(6), p.z_w = (d(6) - d(2)) / 2;
        return true;
    case 10:
        p.kind = TSV_KIND_I;
        p.z_o = (d(6) - d(8)) / 2, p.b_o = d(5), p.t_o = d(6);
        // The lower plate's centre lies d(4) above the bottom edge, so the web is not cut off
        // there but runs down to the edge: its height subtracts only the top flange.
        p.z_u = d(8) / 2 - d(4), p.b_u = d(5) - (2 * d(3) + d(7) / 2), p.t_u = d(2);
        p.t_w = d(7), p.h_w = d(8) - d(6), p.z_w = d(6) / 2;
        return true;
    case 11:
        p.kind = TSV_KIND_RECTANGLE, p.h_w = d(1), p.t_w = d(2);
        return true;
    case 12:
        // The wall is half the difference of the two diameters: 10 and 6 give 2, and an inner
        // diameter of 0 gives the radius.
        p.kind = TSV_KIND_ROUND, p.h_w = d(1), p.t_w = (d(1) - d(3)) / 2;
        return true;
    case 13:
        p.kind = TSV_KIND_I;
        p.z_o = (d(2) - d(1)) / 2, p.b_o = d(5), p.t_o = d(2);
        p.z_u = (d(1) - d(3)) / 2, p.b_u = d(6), p.t_u = d(3);
        p.t_w = d(4), p.h_w = d(1) - d(3) - d(2), p.z_w = (d(2) - d(3)) / 2;
        return true;
    case 14:
        p.kind = TSV_KIND_FLANGE_WEB;
        // The plate lies at mid-height between two side plates, which merge into one web of
        // thickness 2 d(4).
        p.b_u = d(1) - 2 * d(4), p.t_u = d(3);
        p.t_w = 2 * d(4), p.h_w = d(2);
        return true;
    default:
        return false;
    }
}

// The plastic-to-elastic ratio of the model under a moment that reaches the yield strength at
// the extreme fibre: 1/U of the method; 0 when the method gives no positive utilisation.
double shape_factor(const Tsv_Plate_Model *model, double f, int moment, double w_el) {
    // Only the one moment is set, to f times the elastic modulus. A utilisation of 0.8 then means
    // that the plastic moment is 1.25 times the elastic one. Tsv_Check takes its geometry from the
    // engine's state, so the section must be the current one.
    double forces[TSV_FORCE_COUNT] = {};
    forces[moment] = f * w_el;
    const double material[2] = {f, f};
    Tsv_Result r;
    if (!Tsv_Check(forces, material, model, &r)) return 0;
    return (r.flags & TSV_COMPUTED) && r.u > 0 ? 1 / r.u : 0.0;
}

}  // namespace

// Returns 3 with a filled model or 2 for a refusal. The model is cleared before the section is
// examined, so a refused section leaves it all zero and without TSV_PREPARED. A return of 3 does
// not promise the two moment ratios: they stay 0 when the section build does not succeed.
int Tsv_Check_I_Section(int redistribution, const Section_Build_Head *head, const Section_Values *values,
                        const char *name, int options, Tsv_Plate_Model *model) {
    if (!model) return 2;
    std::memset(model, 0, sizeof *model);
    if (!values || !name || !head) return 2;
    if (head->profile_class == 99) return 2;
    Plates p;
    const bool extended = options & 1;
    // A positive record number means a rolled profile, whose dimensions come from the registry;
    // otherwise the values' own dimensions are used.
    if (head->record > 0) {
        const int cls = rolled_class(head, name);
        if (cls > 12 || !rolled_admitted(cls, turned_name(name), extended)) return 2;
        float c[PROFIL_VALUE_COUNT] = {};
        char code[8] = "";
        // The name must lead to the same record as the head, so that dimensions of one profile are
        // not combined with the record of another. The lookup also fills c.
        if (std::strlen(name) < 4 || Profil_Registry_Find(name + 4, c, code) != head->record) return 2;
        if (!rolled_plates(cls, c, turned_name(name), options, p)) return 2;
    } else {
        const int kind = head->profile_class;
        if (!parametric_admitted(kind, extended) || !parametric_plates(kind, values->d, p)) return 2;
    }
    store(p, redistribution, model);

    // Must follow store, because the ratios are computed from the stored model, and must precede
    // the reads of r. It makes this section the engine's current one as a side effect; a result
    // below 1 counts as success.
    if (Section_Build_Model(nullptr, head, name, values, 0, nullptr, nullptr) < 1) {
        const double *r = DWQB_State_Data.result;
        // The strength is converted from N/mm² to kN/cm², so 235 becomes 23.5.
        const double f = 0.1 * Grade_Yield_Strength(0x10000 + (head->material & 0xFFFF), 10 * r[48]);
        // Of the two moduli the smaller belongs to the fibre that yields first; the magnitudes are
        // compared because the values may carry a sign.
        model->v[14] = static_cast<float>(
            shape_factor(model, f, TSV_MY, std::min(std::fabs(r[16]), std::fabs(r[17]))));
        model->v[15] = static_cast<float>(
            shape_factor(model, f, TSV_MZ, std::min(std::fabs(r[18]), std::fabs(r[19]))));
    }
    return 3;
}

int Tsv_Check_I_Section_Plain(int redistribution, const Section_Build_Head *head, const Section_Values *values,
                              const char *name, Tsv_Plate_Model *model) {
    return Tsv_Check_I_Section(redistribution, head, values, name, 0, model);
}

// Judges only class, orientation and option and does not look up the profile, so
// Tsv_Check_I_Section can still refuse a section accepted here. Any nonzero value of extended
// counts, whereas the options there use bit 1.
int Tsv_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name, int extended) {
    if (!head || !values || !name || head->profile_class == 99) return 0;
    if (head->record > 0) return rolled_admitted(rolled_class(head, name), turned_name(name), extended) ? 1 : 0;
    return parametric_admitted(head->profile_class, extended) ? 1 : 0;
}

int Tsv_Is_Basic_Section(const Section_Build_Head *head, const Section_Values *values, const char *name) {
    if (!head || !values || !name || head->profile_class == 99) return 0;
    const int code = head->record > 0 ? rolled_class(head, name) : head->profile_class;
    // The list joins what rolled_admitted and parametric_admitted accept without the extended
    // option, and serves both numberings.
    switch (code) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 11: case 12: case 13: return 1;
    default: return 0;
    }
}
