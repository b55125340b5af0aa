// Report writers of the check input: code and material texts, the section description with its
// geometry and values, the interaction values, the plate model of the plastic methods, the method
// and elastic headings and the buckling lengths, written to the writers' own stream.
#include "xs_check_report.h"

#include "aluminium_grades.h"
#include "dwqb.h"
#include "plat_cp850.h"
#include "xs_interaction.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {

// Writes the German text blocks that describe a section, its material and the chosen check method.
// A caller installs a hook that turns an id into data pointers and sets a stream; the writers then
// fetch the data, let XsCheck_Select_Checks decide which paragraphs apply, and print through one
// helper. Section values are read from the global DWQB state, so a section has to be built before
// they are printed. Hook, stream and that state are shared globals, which means that two reports
// cannot be written at the same time. Most results are the character count of the last write, and
// 0 when no data or stream is there.
XsCheck_Report_Hook g_hook = nullptr;
FILE *g_stream = nullptr;
double g_blocks[7 + 8 + 8];
const char *const kIndent = "  ";
constexpr double kDegrees = 180 / 3.14159265358979323846;

// Takes the result number counted from 1, so R(1) is result[0]. The values belong to whichever
// section was built last; build first, then read.
double R(int n) { return DWQB_State_Data.result[n - 1]; }

// One formatted write to the writers' stream; its result.
int say(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Without a stream the text is dropped and 0 returned, so the writers need no check of their own
// and still run their section builds.
int say(const char *fmt, ...) {
    if (!g_stream) return 0;
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vfprintf(g_stream, fmt, ap);
    va_end(ap);
    return n;
}

int kind_of(const XsCheck_Code_Word *code) { return code ? code->word[0] & 0xFFFF : 0; }

// A null code prints as EN 1993 here, whereas kind_of gives 0 for it, the kind that prints as DIN
// 18800 when a code is present.
const char *code_text(const XsCheck_Code_Word *code) {
    if (!code) return " (EN 1993)";
    switch (kind_of(code)) {
    case 0: return " (DIN 18800)";
    case 1: return (code->word[0] & XSCHECK_CODE_2025) ? " (EN 1993:2025)" : " (EN 1993)";
    case 2: return " (EN 1999)";
    // The question marks are escaped because two of them followed by a closing parenthesis form a
    // trigraph, which a compiler that honours trigraphs turns into a bracket.
    default: return " (\?\?\?\?\?)";
    }
}

const char *material_name(const XsCheck_Code_Word *code) { return kind_of(code) == 2 ? "Aluminium" : "Stahl"; }

struct Section_Data {
    const Section_Head *head;
    const Section_Check_Values *values;
    const char *name;
};

// Head and values are required, the name is optional and becomes an empty string, so callers may
// read its first character without a test. The pointers are those the hook delivered; nothing is
// copied, so they must stay valid while the writer runs.
bool section_data(int id, Section_Data *d) {
    const void *a = nullptr, *b = nullptr, *c = nullptr;
    if (!XsCheck_Report_Data(id, &a, &b, &c) || !a || !b) return false;
    d->head = static_cast<const Section_Head *>(a);
    d->values = static_cast<const Section_Check_Values *>(b);
    d->name = c ? static_cast<const char *>(c) : "";
    return true;
}

const char *type_name(int code) {
    static const char *const names[15] = {"?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt",
                                          "L-Querschnitt", "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten",
                                          "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen", "Rundstahl",
                                          "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
    return code >= 0 && code <= 14 ? names[code] : "?????";
}

// The number of a parametric type in the plane and the spatial numbering of the report.
int plane_number(int code) {
    // Changes the printed number and nothing else: type_name and geometry still receive the raw
    // code. Code 13 thus prints as type 3 but with the name and dimensions of code 13.
    switch (code) {
    case 4: return 2;
    case 7: return 8;
    case 8: return 6;
    case 9: return 4;
    case 10: return 5;
    case 11: return 9;
    case 12: return 10;
    case 13: return 3;
    case 14: return 7;
    default: return code;
    }
}

// Rotates 11, 12 and 13 among themselves and leaves the other codes alone, so no two codes share a
// spatial number.
int spatial_number(int code) {
    switch (code) {
    case 11: return 12;
    case 12: return 13;
    case 13: return 11;
    default: return code;
    }
}

// Prints the dimensions, in cm, in the layout that belongs to the type code. The index order is
// not the print order: for the first group d holds h, b, s, t, but the line reads h, s, b, t. A
// position can change its meaning between types, so the branches cannot be merged by label.
void geometry(int code, const float *d) {
    if ((code >= 1 && code <= 6) || code == 14) {
        say("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
    } else if (code == 7) {
        // d[0] is the outer diameter and d[2] the wall: 20 and 1 print as radii 10.0 and 9.0.
        const double ra = d[0] / 2;
        say("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm"_cp, ra, ra - d[2]);
    } else if (code == 8) {
        // The overhang is printed as half of d[6], so a stored 6 appears as 3.0 cm; the two
        // branches below do the same for the top overhang.
        say("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm"_cp, d[0], d[2], d[1], d[6] / 2,
            d[3]);
    } else if (code == 9) {
        say("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[0], d[2], d[1], d[6] / 2, d[3], kIndent, d[4], d[7], d[5]);
    } else if (code == 10) {
        say("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[0], d[2], d[1], d[6] / 2, d[3], kIndent, d[7], d[5]);
    } else if (code == 11) {
        say("h = %.1f cm,  b = %.1f cm", d[0], d[1]);
    } else if (code == 12) {
        say("d = %.1f cm", d[0]);
    } else if (code == 13) {
        // Here d[1] is printed as the top flange thickness, while the first group prints it as the
        // width b; the flange widths come from d[4] and d[5].
        say("h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm"_cp,
            d[0], d[2], d[4], d[1], d[5], d[3]);
    } else {
        say("?????");
    }
    say("\n");
}

// The name of a catalogue profile: behind its four leading characters, trimmed, at most 35.
void profile_name(const char *name, char *out) {
    const char *p = XsCheck_Profile_Name(name);
    while (*p == ' ') ++p;
    size_t n = std::strlen(p);
    // Cut before the trailing blanks are trimmed, so a cut that falls behind a blank leaves none
    // at the end. The caller's buffer needs 36 bytes with the terminator; both callers give 40.
    if (n > 35) n = 35;
    while (n > 0 && p[n - 1] == ' ') --n;
    std::memcpy(out, p, n);
    out[n] = 0;
}

// The case decides what each position of p means: p[1] is a length in case 1 but an area in case
// 2. Values are stored in metres and scaled to cm, cm2 or cm3, so 0.00538 m2 prints as 53.8. No
// newline is written, because the caller appends the yield stress to the same line; an unknown
// case prints nothing.
void interaction_values(int icase, const float *p) {
    switch (icase) {
    case 1:
        say("A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r"_cp, p[0] * 1e4, p[1] * 100.0,
            p[2] * 100.0, p[3] * 1e6);
        break;
    case 2:
        say("A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp, p[0] * 1e4,
            p[1] * 1e4, p[2] * 1e4, p[3] * 100.0);
        break;
    case 3:
        say("A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp, p[0] * 1e4, p[1] * 1e4, p[2] * 100.0);
        break;
    case 4:
        say("A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm"_cp, p[0] * 1e4, p[1] * 1e4, p[2] * 100.0);
        break;
    case 5: say("d╬\\M╬r = %.1f cm,  t = %.1f cm"_cp, p[0] * 100.0, p[1] * 100.0); break;
    default: break;
    }
}

// Describes the plate model that the low four bits of kind_word select. For the two- and
// three-plate shapes a part without positive width and thickness is left out. Sizes are in cm, and
// the rotation angle from the DWQB state is turned from radians into degrees.
void plate_geometry(const Section_Check_Values *v, int spatial) {
    const float *p = v->plate.v;
    const int shape = static_cast<int>(v->plate.kind_word & 0xF);
    if (shape == 2 || shape == 3) {
        say(" %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n"_cp,
            kIndent, shape, "║"_cp, R(14) * kDegrees);
        if (p[8] > 0 && p[9] > 0)
            say(" %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n"_cp, kIndent, p[8], p[9],
                p[2], p[3]);
        if (p[10] > 0 && p[11] > 0) say(" %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n"_cp, kIndent, p[10], p[11]);
        if (p[12] > 0 && p[13] > 0)
            say(" %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n"_cp, kIndent, p[12],
                p[13], p[6], p[7]);
    } else if (shape == 14) {
        // outer diameter in the web's height, the wall in its thickness (half the diameter when solid)
        const double d = p[10], di = std::max(p[10] - 2.0 * p[11], 0.0);
        // The limit is relative to the diameter, so rounding in the stored floats does not turn a
        // solid bar into a ring. d = 10 with wall 5 gives an inner diameter of 0 and prints as
        // solid; wall 1 gives 8 and prints as a ring.
        if (di < 1e-5 * d)
            say(" %sRundstahl-Querschnitt:  d = %.2f cm\n", kIndent, d);
        else
            say(" %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n"_cp, kIndent, d, di);
    } else if (shape == 15) {
        say(" %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", kIndent, p[10], p[11]);
    } else if (shape == 1) {
        say(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", kIndent, p[10], p[11]);
    }
    if (spatial)
        say(" %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"_cp, kIndent, "║"_cp, "y", p[14],
            "║"_cp, "z", p[15]);
    else
        say(" %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n"_cp, kIndent, "║"_cp, p[14]);
}

// The plastic limit forces of the plate model at the design yield strength f (kN/cm2), each the
// force that alone brings the partial-internal-forces method to a utilisation of 1: shear and St.
// Venant torsion by the method's shear rule, the normal force and the plastic moment. Forces in
// kN, moments in kNm.
void plastic_limit_forces(const Tsv_Plate_Model &model, double f) {
    const float *p = model.v;
    const int shape = static_cast<int>(model.kind_word & 0xF);
    // Shear strength by the von Mises criterion. Lengths are in cm and f in kN/cm2, so moments
    // come out in kNcm and the factor 0.01 in the prints turns them into kNm.
    const double tau_r = f / std::sqrt(3.0), pi = 3.14159265358979323846;
    const double h_w = p[10], t_w = p[11];
    if (shape == TSV_KIND_TUBE || shape == TSV_KIND_ROUND) {
        if (!(h_w > 0 && t_w > 0)) return;
        const double r_a = h_w / 2, r_i = std::max(r_a - t_w, 0.0);
        // The factor pi is left out of both and added in the print where it belongs. For diameter
        // 20, wall 1 and f = 23.5: a = 100 - 81 = 19 and c = 1000 - 729 = 271, which gives N =
        // 1402.7 kN, V = 515.6 kN and M = 84.91 kNm.
        const double a = r_a * r_a - r_i * r_i, c = r_a * r_a * r_a - r_i * r_i * r_i;
        say(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n"_cp, kIndent,
            2 * a * tau_r, pi * c * tau_r / 1.5 * 0.01, pi * f * a, 4.0 / 3.0 * f * c * 0.01);
    } else if (shape == TSV_KIND_RECTANGLE) {
        if (!(h_w > 0 && t_w > 0)) return;
        // Torsion depends on the long and short side, whichever way the rectangle stands, while
        // the two bending moments keep height and width apart.
        const double a = h_w * t_w, l = std::max(h_w, t_w), s = std::min(h_w, t_w);
        say(" %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n"_cp,
            kIndent, a * tau_r, s * s * (2 * l - s) * tau_r / 4 * 0.01, f * a, f * t_w * h_w * h_w / 4 * 0.01,
            f * h_w * t_w * t_w / 4 * 0.01);
    } else if (shape == TSV_KIND_FLANGE_WEB || shape == TSV_KIND_I) {
        // the three plates: top flange, web, bottom flange (width, thickness, y of the centre)
        struct Plate {
            double b, t, y;
            bool has_size() const { return b > 0 && t > 0; }
        };
        const Plate plates[3] = {{p[8], p[9], p[2]}, {h_w, t_w, p[4]}, {p[12], p[13], p[6]}};
        double torsion = 0;
        // The total has to be known before the first plate is printed, because each line shows the
        // plate's share of it. Flanges of 10 x 1 and a web of 20 x 0.6 give 3.33, 3.33 and 1.44,
        // so shares of 0.41, 0.41 and 0.18.
        for (const Plate &q : plates)
            if (q.has_size()) torsion += q.b * q.t * q.t * q.t / 3;
        say(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"_cp, kIndent);
        for (int i = 0; i < 3; ++i) {
            const Plate &q = plates[i];
            // Skipping keeps the index, so a section without a top flange still prints its web and
            // bottom flange under their own labels.
            if (!q.has_size()) continue;
            const double a = q.b * q.t, n_pl = f * a;
            const double v_pl = a * tau_r, m_xp = (2 * q.b - q.t) * q.t * q.t * tau_r / 4 * 0.01;
            const double share = torsion > 0 ? q.b * q.t * q.t * q.t / 3 / torsion : 0;
            // Plastic moment of the plate bent in its own plane, f * t * b * b / 4, written with
            // the normal force already at hand.
            const double m_pl = q.b * n_pl / 4 * 0.01;
            // Measured in half plate widths from p[0]: an offset of 5 on a flange 10 wide gives
            // 1.00, which puts the reference at the flange's edge. Computed for the web too, but
            // not printed there.
            const double kappa = 2 * (q.y - p[0]) / q.b;  // the flange centre's offset from the web
            if (i == 0)
                say(" %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n"_cp,
                    kIndent, v_pl, m_xp, n_pl, m_pl, share, "k", kappa);
            else if (i == 1)
                say(" %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  I╬\\T,s╬r/I╬\\T╬r = %.2f\n"_cp,
                    kIndent, v_pl, m_xp, n_pl, m_pl, share);
            else
                say(" %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n"_cp,
                    kIndent, v_pl, m_xp, n_pl, m_pl, share, "k", kappa);
        }
    }
}

// The stress symbols of the selected elastic checks behind ",  Ausnutzung aus ".
void elastic_symbols(uint32_t mode) {
    // Leaves the line as it is when no bit of the mask is set, so the lead-in text does not appear
    // without a reason.
    if (!(mode & 0x31C)) return;
    say(",  Ausnutzung aus ");
    // Stays empty until a symbol has been written; the comma operator keeps its update inside the
    // same condition. Shear and comparison stress alone therefore print without a leading comma.
    const char *sep = "";
    if (mode & XSCHECK_NORMAL) say("%s%s", sep, "╠"_cp), sep = ", ";
    if (mode & XSCHECK_SHEAR) say("%s%s", sep, "Í"_cp), sep = ", ";
    if (mode & XSCHECK_COMPARISON) say("%s%s╬\\v╬r"_cp, sep, "╠"_cp);
}

// Picks the partial factor to print: 1.0 without a standard, the third entry for standard number
// 214 if it is positive, otherwise the first. That first entry is returned untested, which is why
// XsCheck_Report_Method checks for a positive factor before it divides.
double gamma_of(const XsCheck_Standard *s) {
    if (!s) return 1.0;
    if (s->number == 214 && s->gamma[2] > 0) return s->gamma[2];
    return s->gamma[0];
}

// Prints the reduced strength but does not hand it back; a caller that goes on calculating has to
// apply k itself. A strength of 235 with k = 0.6 prints 141.00.
void fire_line(double t_fi, double f_y, double k) {
    say(" %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
        kIndent, t_fi, f_y, k, f_y * k);
}

}  // namespace

// Returns the previous hook so that a caller can put it back afterwards.
XsCheck_Report_Hook XsCheck_Report_Set_Hook(XsCheck_Report_Hook hook) {
    XsCheck_Report_Hook old = g_hook;
    g_hook = hook;
    return old;
}

// Without a hook the three pointers stay untouched, so callers set them to null beforehand.
int XsCheck_Report_Data(int id, const void **a, const void **b, const void **c) {
    return g_hook ? g_hook(id, a, b, c) : 0;
}

// Removes the hook, after which lookups by id find nothing. The writer stream is not reset here
// and stays as it was set.
void XsCheck_Report_Reset(void) {
    g_hook = nullptr;
    std::memset(g_blocks, 0, sizeof g_blocks);
}

// The stream is borrowed: it is not closed here and must stay open while it is set. Null silences
// the writers.
FILE *XsCheck_Report_Set_Writer_Stream(FILE *stream) {
    FILE *old = g_stream;
    g_stream = stream;
    return old;
}

int XsCheck_Report_Material_Line(const XsCheck_Code_Word *code, int id) {
    const void *a = nullptr, *b = nullptr, *c = nullptr;
    if (!XsCheck_Report_Data(id, &a, &b, &c) || !a) return 0;
    // For this writer the hook must deliver a material record in the first pointer, not a section
    // head, so the id has to name a material. Its thickness is in cm; the text and the strength
    // lookup take mm.
    const auto *m = static_cast<const XsCheck_Report_Material *>(a);
    say(" %sMaterial", kIndent);
    say("%s", code_text(code));
    return say(":  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, material_name(code),
               XsCheck_Grade_Name_Of_Code(code, m->grade), m->t * 10,
               XsCheck_Yield_Strength_Of_Code(code, m->grade, m->t * 10));
}

// Writes the section's designation, geometry and values. Null head or values give 0. A failed
// build returns its error code before anything is written; otherwise the result is the count of
// the last write, so a nonzero result alone does not tell success.
int XsCheck_Report_Section(const XsCheck_Code_Word *code, const Section_Head *head, const Section_Check_Values *v,
                           const char *name, int spatial) {
    if (!head || !v) return 0;
    if (!name) name = "";
    const int type = head->type_code;
    // The build comes first because the lines below read its results through R. A negative type
    // has no geometry to build and takes its values, stored in metres, from v.
    if (type >= 0) {
        const XsCheck_Build_Result b = XsCheck_Build_Section(head, name, v, spatial, nullptr, nullptr);
        if (!b.built()) return b.error;
    }
    say(" %s", kIndent);
    if (type < 0)
        return say("Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n"_cp,
                   v->area * 1e4, v->w_minus * 1e6, v->w_plus * 1e6);
    if (type == 99) {
        char n[40];
        profile_name(name, n);
        say("Benutzerdefinierter Querschnitt aus QV-SECT: %s\n", n);
    } else if (XsCheck_Catalogue_Count(head) > 0 || type == 0) {
        char n[40];
        profile_name(name, n);
        const bool turned = name[0] == '-';
        say("Profil %s", n);
        if (!spatial)
            say(", Biegung um die %s-Achse", turned ? "z" : "y");
        else if (turned)
            say("%s", " (90° gedreht)"_cp);
        const int r = say("\n");
        // Type 0 ends with the profile name; no line of section values follows.
        if (type == 0) return r;
    } else {
        if (spatial)
            say("Querschnitts-Typ S%d", spatial_number(type));
        else
            say("Querschnitts-Typ %d", plane_number(type));
        say(":  %s\n %sQuerschnittsgeometrie:  ", type_name(type), kIndent);
        geometry(type, v->dims.d);
    }
    say(" %sQuerschnittswerte:  ", kIndent);
    if (!spatial) return say("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"_cp, R(1), R(10));
    say("A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n"_cp, R(1), R(10),
        R(11), R(12));
    // The angle is in radians, so the principal axes are reported from about 0.06 degrees on;
    // below that they would repeat the values just printed.
    if (std::fabs(R(14)) > 0.001)
        say(" %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n"_cp,
            kIndent, "┴"_cp, R(15), "Ë"_cp, R(16), "║"_cp, R(14) * kDegrees);
    return say(" %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n"_cp, kIndent, R(9),
               R(30));
}

// Writes the whole input paragraph: material, section, then the values of the interaction or the
// plate model if the selected checks use them. It returns 0 before any text if the data are
// missing or the section cannot be built.
int XsCheck_Report_Input(const XsCheck_Code_Word *code, int id, int spatial) {
    Section_Data d;
    if (!section_data(id, &d)) return 0;
    const uint32_t mode = XsCheck_Select_Checks(code, d.head, d.name, d.values, spatial);
    // Needed before the material line, since the largest thickness comes from the build and the
    // yield strength depends on it. XsCheck_Report_Section builds again for its own use.
    if (d.head->type_code >= 0 && !XsCheck_Build_Section(d.head, d.name, d.values, spatial, nullptr, nullptr).built())
        return 0;
    const double t_max = d.head->type_code >= 0 ? 10 * R(49) : 0;
    const double f_y = XsCheck_Yield_Strength_Of_Code(code, d.head->grade, t_max);
    say(" %sMaterial", kIndent);
    say("%s", code_text(code));
    say(":  %s %s,  t╬\\max╬r = %.0f mm"_cp, material_name(code), XsCheck_Grade_Name_Of_Code(code, d.head->grade), t_max);
    // In the fire case the material line ends here and the strength gets a line of its own with
    // its reduction; otherwise the strength completes the material line.
    if (mode & XSCHECK_FIRE) {
        say("\n");
        fire_line(d.values->fire_temperature, f_y, d.values->k_y_theta);
    } else {
        say(",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, f_y);
    }
    int r = XsCheck_Report_Section(code, d.head, d.values, d.name, spatial);
    if (mode & XSCHECK_INTERACTION) {
        say(" %sInteraktionsbedingung %d:", kIndent, d.head->interaction_case);
        say("%s", XsCheck_Interaction_Title(d.head->interaction_case));
        say("\n %sInteraktionswerte:  ", kIndent);
        interaction_values(d.head->interaction_case, d.values->interaction);
        // Closes the line that interaction_values left open. The stress is stored in kN/m2, so
        // 235000 prints as 235.0 MN/m2.
        r = say(",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"_cp, "╗"_cp, d.values->interaction[4] * 0.001);
    }
    if (mode & XSCHECK_TSV) plate_geometry(d.values, spatial);
    return r;
}

// Writes the heading of the one method that applies, then the slenderness and buckling lines. The
// tests run from interaction over PLO and TSV_EX to TSV, with the elastic check as the remainder,
// so the first match wins. If the code word switches off both the section and the buckling part,
// the result is 0.
int XsCheck_Report_Method(int id, const XsCheck_Standard *standard, int spatial) {
    Section_Data d;
    if (!section_data(id, &d)) return 0;
    const XsCheck_Code_Word code = XsCheck_Code_Words_Of_Standard(standard);
    const int kind = kind_of(&code);
    const uint32_t mode = XsCheck_Select_Checks(&code, d.head, d.name, d.values, spatial);
    const double gamma = gamma_of(standard);
    // This function does not itself call XsCheck_Build_Section, so the thickness relies on the
    // DWQB state holding this section at this point.
    const double t_max = d.head->type_code >= 0 ? 10 * R(49) : 0;
    double f_y = XsCheck_Yield_Strength_Of_Code(&code, d.head->grade, t_max);
    if (mode & XSCHECK_FIRE) {
        fire_line(d.values->fire_temperature, f_y, d.values->k_y_theta);
        // Reduced after printing, so that the design values below already contain the fire
        // reduction.
        f_y *= d.values->k_y_theta;
    }
    const double f_yd = gamma > 0 ? f_y / gamma : 0;
    const bool ed2025 = (code.word[0] & XSCHECK_CODE_2025) != 0;
    int r = 0;
    if (!(code.word[0] & XSCHECK_CODE_NO_SECTION)) {
        const float *p = d.values->plate.v;
        if (mode & XSCHECK_INTERACTION) {
            if (kind == 0 || kind > 2)
                say(" %sPlastischer Nachweis (El. 757):  Interaktion %d", kIndent, d.head->interaction_case);
            else if (ed2025)
                say(" %sPlastischer Nachweis (EN 1993-1-1:2025 8.2.1(6)):  Interaktion %d", kIndent,
                    d.head->interaction_case);
            else
                say(" %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", kIndent, d.head->interaction_case);
            r = say(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"_cp, "└"_cp, gamma, "╗"_cp, f_yd);
        } else if (mode & (XSCHECK_PLO | XSCHECK_TSV_EX | XSCHECK_TSV)) {
            if (mode & XSCHECK_PLO) {
                say(" %sPlastischer Querschnittsnachweis: Dehnungsiteration", kIndent);
                // For this method the plate block has another meaning: this bit switches the
                // iteration off and p[2] is its tolerance, whereas the plate model uses the low
                // bits as the shape and p[2] as a coordinate.
                if (d.values->plate.kind_word & 0x2)
                    say(", ohne Iteration der Schubausnutzung");
                else
                    say(", Iteration der Schubausnutzung (tol = %.3g)", p[2]);
            } else if (mode & XSCHECK_TSV_EX) {
                say(" %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren"_cp, kIndent);
            } else {
                say(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren"_cp, kIndent);
                // Bits 4 to 23 of the word, above the shape, hold the redistribution setting; zero
                // means none.
                say("%s", ((d.values->plate.kind_word >> 4) & 0xFFFFF) == 0 ? " ohne Umlagerung" : " mit Umlagerung");
            }
            say(":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"_cp, kIndent, "└"_cp,
                gamma, f_yd, "Í"_cp, f_yd / std::sqrt(3.0));
            if (!(mode & XSCHECK_NO_EL755)) {
                say(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", kIndent);
                // 0.8 is 1 / 1.25, so the factor starts at 1 without a jump at the limit. A shape
                // factor of 1.14 gives 1.000, one of 1.5 gives 1.200.
                const double fy_ = p[14] > 1.25 ? 0.8 * p[14] : 1.0, fz_ = p[15] > 1.25 ? 0.8 * p[15] : 1.0;
                r = say("  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"_cp, "║"_cp, "y", fy_, "║"_cp, "z", fz_);
            } else if (kind == 0) {
                r = say(" %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", kIndent);
            } else {
                r = say(" %s Keine Begrenzung der Grenzbiegemomente.\n", kIndent);
            }
            if (mode & XSCHECK_TSV_EX) {
                // the lines of the section on which the extended method works
                TsvEx_Report_Lines(g_stream, kIndent);
            } else if (mode & XSCHECK_TSV) {
                // From MN/m2 to kN/cm2, the unit the limit forces expect: 235 becomes 23.5.
                plastic_limit_forces(d.values->plate, f_yd * 0.1);
            }
        } else {
            // Both EN 1993 formats take the same arguments in the same order; keep them alike when
            // changing one.
            if (kind == 1)
                say(ed2025 ? " %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f"_cp
                           : " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp,
                    kIndent, "└"_cp, gamma);
            else if (kind == 2)
                say(" %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f"_cp, kIndent, "└"_cp, gamma,
                    XsCheck_Get_Aluminium_C());
            else
                say(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, kIndent, "└"_cp, gamma);
            elastic_symbols(mode);
            if (mode & 0xE0) {
                say("\n %sÖrtlich begrenzte Plastizierung nach "_cp, kIndent);
                const char *sep = "";
                if (mode & XSCHECK_EL747) say("%sEl. 747", sep), sep = ", ";
                if (mode & XSCHECK_EL749) say("%sEl. 749", sep), sep = ", ";
                if (mode & XSCHECK_EL750) say("%sEl. 750", sep);
            }
            // Ends the elastic heading, whether or not the line on local plastification was added.
            r = say("\n");
        }
        r = say(" %s%sGrenzwerte grenz (%s)\n", kIndent, (mode & XSCHECK_SLENDERNESS) ? "" : "keine ",
                XsCheck_Labels(kind).slenderness);
    }
    if (!(code.word[0] & XSCHECK_CODE_NO_BUCKLING)) {
        const double beta[2] = {d.values->beta_y, d.values->beta_z};
        const double length[2] = {d.values->length_y, d.values->length_z};
        for (int axis = 0; axis < 2; ++axis) {
            // Index 0 goes with the first buckling bit and the y values, index 1 with the second
            // bit and the z values; an axis whose check is not selected is left out.
            if (!(mode & (axis == 0 ? XSCHECK_BUCKLING_1 : XSCHECK_BUCKLING_2))) continue;
            if (spatial)
                say(" %sKnicken um die %s-Achse", kIndent, axis == 0 ? "┴"_cp : "Ë"_cp);
            else
                say(axis == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", kIndent);
            // Lengths are stored in m and printed in cm: beta 0.7 and 4 m give 0.70 * 400 cm = 280
            // cm.
            r = say(":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n"_cp, "╗"_cp, beta[axis], 100 * length[axis],
                    100 * beta[axis] * length[axis]);
        }
    }
    return r;
}

// Writes just the elastic heading. It takes the stress checks straight from the option word
// instead of asking XsCheck_Select_Checks, so it names the elastic checks even where a plastic
// method would be selected.
int XsCheck_Report_Elastic_Head(int id, const XsCheck_Standard *standard) {
    Section_Data d;
    if (!section_data(id, &d)) return 0;
    const XsCheck_Code_Word code = XsCheck_Code_Words_Of_Standard(standard);
    const int kind = kind_of(&code);
    const double gamma = gamma_of(standard);
    if (kind == 1)
        say((code.word[0] & XSCHECK_CODE_2025) ? " %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f"_cp
                                               : " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp,
            kIndent, "└"_cp, gamma);
    else
        say(" %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, kIndent, "└"_cp, gamma);
    const uint32_t word = XsCheck_Option_Word(d.values, XSCHECK_OPTION_ELASTIC);
    // The upper half of the word holds the options for EN 1993, the lower half those for the other
    // codes. With 0x00050007, EN 1993 gets 5, normal and comparison stress, while the others get
    // 7, all three.
    const uint32_t elastic = kind == 1 ? word >> 16 : word & 0xFFFF;
    uint32_t mode = 0;
    if (elastic & 1) mode |= XSCHECK_NORMAL;
    if (elastic & 2) mode |= XSCHECK_SHEAR;
    if (elastic & 4) mode |= XSCHECK_COMPARISON;
    elastic_symbols(mode);
    return say("\n");
}
