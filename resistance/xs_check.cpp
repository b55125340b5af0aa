// The cross-section and member check: report head, sections given by their values, the section
// build and the elastic stresses over its line model, one plastic method by the mode word with the
// fall-back to elastic checks, the stress checks, plate slenderness and flexural buckling.
#include "xs_check.h"

#include "aluminium_grades.h"
#include "dwqb.h"
#include "io_text.h"
#include "plat_cp850.h"
#include "profil.h"
#include "steel_grades.h"
#include "xs_buckling.h"
#include "xs_check_select.h"
#include "xs_interaction.h"
#include "xs_plate_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Result of over() for a stress that meets no resistance; finite, so the later maxima and the
// printed lines still work.
constexpr double kNoCapacity = 1000.0;
// A method that fails clears its own bit here, and governing() reads what is left to decide
// whether the elastic stress governs.
constexpr uint32_t kPlasticBits = XSCHECK_INTERACTION | XSCHECK_TSV | XSCHECK_PLO | XSCHECK_TSV_EX;

// One-based access to the engine's result array. The values belong to the section built last, so
// it is read only after XsCheck_Build_Section() has succeeded.
double R(int n) { return DWQB_State_Data.result[n - 1]; }

// Ratio of stress to limit without dividing by zero: over(120, 235) = 0.511, over(120, 0) = 1000
// and over(0, 0) = 0.
double over(double a, double b) {
    if (b > 0) return a / b;
    return a > 0 ? kNoCapacity : 0.0;
}

// What one check is given: the code word, the eight forces, the section, the partial factors, the
// member flags, the reading and where the section build writes. The code word may be null.
struct Check_Input {
    const XsCheck_Code_Word *code;
    double f[8];  // N, V_y, V_z, T_t, M_y, M_z, T_w, B (kN, kNm, kNm2)
    const Section_Head *head;
    const char *name;
    const Section_Check_Values *values;
    double gamma_m0, gamma_m1;
    int member_flags, spatial;
    FILE *source, *messages;
};

// What one check gives back: the flags word and the ten output values (the record, when there is
// one, is filled as the check runs).
struct Check_Result {
    uint32_t flags;
    XsCheck_Outputs o;
};

// One run of the check: its input, the code's settings, the mode word as the checks change it,
// the flags so far and what each step hands on to the next. run() calls the steps in their order.
struct Check {
    const XsCheck_Code_Word *code;
    int kind;  // 0 DIN 18800 (and unknown kinds), 1 EN 1993, 2 EN 1999
    bool aluminium;
    XsCheck_Label_Set labels;
    // Bits ORed into the mode when a plastic method drops out; make_check() picks them by code
    // kind.
    uint32_t fallback;
    // Mapped id, set in run() once head is known to be non-null. Aluminium lookups use head->grade
    // instead.
    int grade;  // for the grade library
    double f[8];  // N, V_y, V_z, T_t, M_y, M_z, T_w, B (kN, kNm, kNm2)
    const Section_Head *head;
    const char *name;
    const Section_Check_Values *values;
    int spatial;
    int member_flags;
    double gamma_m0, gamma_m1;
    FILE *source, *messages;
    // Steps talk to each other through mode: a bit cleared or set by one changes what the later
    // ones do and print. finish() stores its last state as mode_out.
    uint32_t mode = 0, flags = 0;
    // May be null; the calculation runs the same without a report.
    FILE *out;
    const char *ind;
    XsCheck_Result_Record *rec;
    XsCheck_Outputs o{};
    // the catalogue value count and the profile class of the name
    int catalogue = 0, profile_class = 0;
    // the forces of the line model (kN, kNcm) and its elastic stresses (MN/m2)
    double fe[8] = {};
    double s_max = 0, s_min = 0, s_abs = 0, t_abs = 0, sv_max = 0;
    int demand = 0;  // the class demand: 0, 1, 2 when class 3, 2, 1 is needed
    // material (MN/m2); 1/A per m2
    double f_y_plain = 0, f_y = 0, E = 0, eps_factor = 1.0, f_yd = 0, inv_a = 0;
    // the reciprocal moduli of element 750
    double fac_y = 0, fac_z = 0, fac_w = 0;
    // the plastic method: its forces and whether its line lists are kept
    double fp[8] = {};
    bool keep = false, plastic_ok = false;
    // Stays 0 unless a plastic method succeeds, so elastic_checks() can put it into its maximum
    // without a test.
    double u_plastic = 0;
    // the elastic checks
    bool elastic_ran = false;
    double u_el = 0;

    Check_Result run();
    Check_Result finish();
    void elastic_stresses();
    void material();
    void moduli_750();
    void plastic_method();
    void succeed(double u);
    void interaction();
    void limit_state();
    void extended_partial_forces();
    void partial_forces();
    void elastic_checks();
    double comparison_limit(double tau_rd, double *u_v);
    void elastic_line(double u_s, double u_t, double tau_rd, double u_v, double sv_rd) const;
    void governing();
    void plate_slenderness();
    void flexural_buckling();
};

void report_head(const Check &c) {
    if (!c.out) return;
    const double *f = c.f;
    if (c.code && (c.code->word[1] & 0xFFFF))
        Io_Printf_If_Open(c.out, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, c.ind, "└"_cp, c.gamma_m0);
    // A planar check prints three forces only, but elastic_stresses() still passes all eight to
    // the line model.
    if (!c.spatial) {
        Io_Printf_If_Open(c.out, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, c.ind, f[0],
                          c.labels.shear, f[2], f[4]);
        return;
    }
    // T is the sum of both torsion parts, f[3] + f[6]; the next line splits it when warping
    // torsion or a bimoment is present.
    Io_Printf_If_Open(c.out,
                      "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"_cp,
                      c.ind, f[0], c.labels.shear, f[1], c.labels.shear, f[2], c.ind, f[3] + f[6], f[4], f[5]);
    if (f[6] != 0 || f[7] != 0)
        Io_Printf_If_Open(c.out, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"_cp, c.ind,
                          c.labels.torsion_t, f[3], c.labels.torsion_w, f[6], c.labels.bimoment, f[7]);
}

// The thickness matters for steel only; the aluminium lookup takes the section's own grade number.
double yield_strength(const Check &c, double t_mm) {
    return c.aluminium ? Grade_Al_Proof_Strength(c.head->grade) : Grade_Yield_Strength(c.grade, t_mm);
}

// Sections given by their values: normal stresses at the two edges from A and the moduli.
void values_only(Check &c) {
    const Section_Check_Values *v = c.values;
    const double N = c.f[0], M = c.f[4];
    // A zero area or modulus drops its share of the stress. The factor 0.001 below turns kN/m2
    // into MN/m2: 500 kN on 0.005 m2 gives 100.
    const double sn = v->area != 0 ? N / v->area : 0;
    const double minus = v->w_minus != 0 ? M / std::fabs(v->w_minus) : 0;
    const double plus = v->w_plus != 0 ? M / std::fabs(v->w_plus) : 0;
    c.o.sigma_o = (sn - minus) * 0.001;
    c.o.sigma_u = (sn + plus) * 0.001;
    c.flags = XSCHECK_F_NORMAL;
    // Without elastic bits the result is just the two edge stresses, flagged XSCHECK_F_NORMAL.
    // Otherwise the flag word is replaced at the end by XSCHECK_F_VALUES_ONLY.
    if (!(c.mode & XSCHECK_ELASTIC_MASK)) return;
    // There are no plates to measure, so the strength is requested for thickness 0.
    double f_y = yield_strength(c, 0);
    if (c.mode & XSCHECK_FIRE) f_y *= v->k_y_theta;
    const double f_yd = c.gamma_m0 > 0 ? f_y / c.gamma_m0 : 0;
    c.o.sigma_gov = std::max(std::fabs(c.o.sigma_o), std::fabs(c.o.sigma_u));
    c.o.u = over(c.o.sigma_gov, f_yd);
    Io_Printf_If_Open(c.out, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r"_cp, c.ind,
                      "╠"_cp, c.o.sigma_o, "╠"_cp, c.o.sigma_u);
    Io_Printf_If_Open(c.out, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp, "╠"_cp, "╠"_cp, c.o.sigma_gov, f_yd, c.o.u);
    c.flags = XSCHECK_F_VALUES_ONLY;
}

void store_point(XsCheck_Stress_Point &p, int index) {
    const Section_Line_Model &m = Section_Line_Model_Data;
    // An index outside the model leaves the point as it was, which is zero after the memset in
    // run(). The second bound protects the fixed-size point array.
    if (index < 0 || index >= m.point_count || index >= SECTION_MAX_POINTS) return;
    const Section_Line_Point &q = m.point[index];
    // Coordinates are stored relative to the point R(2), R(3), not in the line model's own origin.
    p = XsCheck_Stress_Point{q.y - R(2), q.z - R(3), q.sigma, q.tau, q.sigma_v};
}

int larger_abs_point(const Section_Line_Extremes &e) {
    // On equal magnitudes the point of the greatest value wins.
    return std::fabs(e.greatest) >= std::fabs(e.least) ? e.greatest_point : e.least_point;
}

void report_interaction_error(const Check &c, int e, const double *err) {
    if (!c.out) return;
    // The error number selects which ratio is printed; err[0] is the value reached and err[1] the
    // bound it broke.
    Io_Printf_If_Open(c.out, "%s╬bFehler╬r in Interaktion:  "_cp, c.ind);
    switch (e) {
    case 1: Io_Printf_If_Open(c.out, "N / N╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    case 2: Io_Printf_If_Open(c.out, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, c.labels.shear, c.labels.shear, err[0], err[1]); break;
    case 3: Io_Printf_If_Open(c.out, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    case 4: Io_Printf_If_Open(c.out, "M / M╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    default: Io_Printf_If_Open(c.out, "unbekannter Fehler !!!"); break;
    }
    Io_Printf_If_Open(c.out, "\n");
}

// The first reason of a partial-internal-forces result that lacks a stage bit; false when all are set.
bool report_tsv_reason(const Check &c, uint32_t flags) {
    // The low four bits of the kind word give the shape. Shapes 1, 14 and 15 are told of bending
    // moments in general, the others of flange moments.
    const int shape = static_cast<int>(c.values->plate.kind_word & 0xF);
    const char *text = nullptr;
    // The stages are tested in a fixed order and the first missing one is named, so a result
    // lacking both shear and moment reports shear.
    if (!(flags & TSV_COMPUTED))
        text = "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_SHEAR_PASSED))
        text = "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_FLANGE_PASSED))
        text = (shape == 1 || shape == 14 || shape == 15)
                   ? "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp
                   : "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_NORMAL_PASSED))
        text = "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_MOMENT_PASSED))
        text = "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp;
    if (!text) return false;
    Io_Printf_If_Open(c.out, text, c.ind);
    return true;
}

void fall_back(Check &c, uint32_t bit) {
    // Clears the failed method and element 750 and switches on the fall-back bits before
    // elastic_checks() reads the mode. interaction() does the same by itself because it replaces
    // the flag word instead of adding to it.
    c.mode = (c.mode & ~(bit | XSCHECK_EL750)) | c.fallback;
    c.flags |= XSCHECK_F_PLASTIC_FAILED;
}

void diagnose(double u) {
    // Goes to the console rather than the report and leaves the result untouched.
    if (u > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
}

Check make_check(const Check_Input &in, XsCheck_Result_Record *rec) {
    Check c{};
    c.code = in.code;
    // Only the low half of the word names the code: 0x10001 gives kind 1. A null code word and
    // unlisted kinds end as kind 0.
    const int raw_kind = in.code ? in.code->word[0] & 0xFFFF : 0;
    c.kind = raw_kind == 1 || raw_kind == 2 ? raw_kind : 0;
    c.aluminium = c.kind == 2;
    c.labels = XsCheck_Labels(c.kind);
    c.fallback = c.kind == 1 ? 0x10u : 0x3FCu;
    std::memcpy(c.f, in.f, sizeof c.f);
    // A null name becomes an empty string because flexural_buckling() reads name[0]. Head and
    // values are taken as they come and tested in run().
    c.head = in.head, c.name = in.name ? in.name : "", c.values = in.values;
    c.spatial = in.spatial, c.member_flags = in.member_flags;
    c.gamma_m0 = in.gamma_m0, c.gamma_m1 = in.gamma_m1;
    c.source = in.source, c.messages = in.messages;
    c.out = XsCheck_Report_Stream();
    c.ind = XsCheck_Indent();
    c.rec = rec;
    return c;
}

// The flags and outputs; the record takes the mode, the flags and the utilisations.
Check_Result Check::finish() {
    // Each exit of run() passes through here, so the record is completed for a section that could
    // not be built as well.
    if (rec) {
        rec->mode_out = static_cast<int32_t>(mode);
        rec->flags = static_cast<int32_t>(flags);
        rec->u = o.u;
        rec->u_b = o.u_b;
        // Parts that did not run count as 0, since run() cleared the record and o starts at zero.
        rec->u_max = std::max({o.u_b, o.u, rec->u_ct_max});
    }
    return Check_Result{flags, o};
}

// The order of the steps matters. Stresses and material come first because the plastic methods
// compare sv_max with f_yd. The plastic method precedes the elastic checks because its failure
// switches them on and its utilisation enters their maximum. Plate slenderness follows both, as
// either can raise the class demand. Early exits skip all of this but still return through
// finish().
Check_Result Check::run() {
    if (rec) {
        std::memset(rec, 0, sizeof *rec);
        // The class stays -1 unless plate_slenderness() runs.
        rec->cls = -1;
        if (code) rec->code = *code;
    }
    // Done ahead of the early exits, so line lists from an earlier call are not taken for results
    // of this one.
    if (XsCheck_Get_Keep_Plastic_Results()) XsCheck_Clear_Kept_Plastic_Results();
    if (!head || !values) {
        flags = XSCHECK_F_NOT_BUILT;
        return finish();
    }
    grade = XsCheck_Grade_Id_Of_Kind(kind, head->grade);

    mode = XsCheck_Select_Checks(code, head, name, values, spatial);
    // Taken before the steps start changing the mode; comparing it with mode_out shows a fall-back
    // or a waived check.
    if (rec) rec->mode_in = static_cast<int32_t>(mode);
    report_head(*this);

    catalogue = XsCheck_Catalogue_Count(head);
    profile_class = catalogue > 0 ? Profil_Class_Of_Name(XsCheck_Profile_Name(name)) : 0;

    // A negative type code marks a section given by its values alone.
    if (head->type_code < 0) {
        values_only(*this);
        // A section without line model is not built in the engine: its buckling would rest on the
        // section built last, so it is not buckled and the report says so.
        if (mode & XSCHECK_BUCKLING_ANY)
            Io_Printf_If_Open(out, "%sKnicken:  kein Linienmodell des Querschnitts, Nachweis nicht möglich !!!\n"_cp,
                              ind);
        return finish();
    }

    // Fills the engine results and the line model that all steps below read; after a failure those
    // would not describe this section.
    if (!XsCheck_Build_Section(head, name, values, spatial, source, messages).built()) {
        flags = XSCHECK_F_NOT_BUILT;
        return finish();
    }
    elastic_stresses();
    material();
    moduli_750();
    plastic_method();
    elastic_checks();
    governing();
    plate_slenderness();
    flexural_buckling();
    return finish();
}

// Elastic stresses over the line model (kN, kNcm, kNcm2 in; kN/cm2 out).
void Check::elastic_stresses() {
    const double N = f[0], V_y = f[1], V_z = f[2], T_t = f[3], M_y = f[4], M_z = f[5], T_w = f[6], B = f[7];
    // Moments go from kNm to kNcm with 100 and the bimoment from kNm2 to kNcm2 with 1e4.
    const double forces[8] = {N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 1e4 * B};
    std::memcpy(fe, forces, sizeof fe);
    Section_Line_Model_Stresses(fe);
    const Section_Line_Model &lm = Section_Line_Model_Data;
    // The line model answers in kN/cm2; the factor 10 gives MN/m2, so 23.5 becomes 235.
    s_max = 10 * lm.sigma.greatest, s_min = 10 * lm.sigma.least, s_abs = 10 * lm.sigma.largest_abs;
    t_abs = 10 * lm.tau.largest_abs, sv_max = 10 * lm.sigma_v.greatest;
    if (rec) {
        // Fixed slots: least, greatest and largest absolute normal stress, the same three for
        // shear, then the greatest comparison stress.
        store_point(rec->points[0], lm.sigma.least_point);
        store_point(rec->points[1], lm.sigma.greatest_point);
        store_point(rec->points[2], larger_abs_point(lm.sigma));
        store_point(rec->points[3], lm.tau.least_point);
        store_point(rec->points[4], lm.tau.greatest_point);
        store_point(rec->points[5], larger_abs_point(lm.tau));
        store_point(rec->points[6], lm.sigma_v.greatest_point);
    }
    Io_Printf_If_Open(out, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"_cp,
                      ind, "╠"_cp, s_max, "╠"_cp, s_min);
    Io_Printf_If_Open(out, "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
                      ind, "╠"_cp, s_abs, "Í"_cp, t_abs, "╠"_cp, sv_max);
    // In a planar check the sign of M_y decides which edge holds which extreme. With M_y = 50,
    // s_max = 120 and s_min = -100, sigma_o is -100 and sigma_u is 120. A spatial check always
    // puts the greatest value in sigma_o.
    if (!spatial && (s_max - s_min) * M_y > 0)
        o.sigma_o = s_min, o.sigma_u = s_max;
    else
        o.sigma_o = s_max, o.sigma_u = s_min;
    o.tau = t_abs;
    o.sigma_v = sv_max;
    // Starting value only; interaction() sets the demand anew from its outcome.
    demand = (mode & XSCHECK_INTERACTION) ? 1 : 0;
    // An assignment, so this step must come before any that add flags.
    flags = XSCHECK_F_STRESSES;
}

// Material: strength for the thickest plate, the moduli, the fire case.
void Check::material() {
    const double t_max_mm = 10 * R(49);
    // f_y_plain stays without the fire reduction because plate_slenderness() needs it so; there
    // the fire case enters through eps_factor.
    f_y_plain = yield_strength(*this, t_max_mm);
    double G = 0;
    E = aluminium ? Grade_Al_Elastic_Moduli(head->grade, &G) : Grade_Elastic_Moduli(grade, &G);
    f_y = f_y_plain;
    if (mode & XSCHECK_FIRE) f_y *= values->k_y_theta, eps_factor = 0.85;
    f_yd = gamma_m0 > 0 ? f_y / gamma_m0 : 0;
    // From cm2 to 1/m2: 50 cm2 gives 200.
    inv_a = R(1) > 0 ? 1e4 / R(1) : 0;
}

// Moduli of the simplified stress sum of element 750.
void Check::moduli_750() {
    if (!(mode & XSCHECK_EL750)) return;
    auto factor = [&](double w_pl, double w1, double w2) {
        // For EN 1993 the plastic modulus counts in full, otherwise at most 1.25 times the smaller
        // elastic one. With 600 and 450 cm3 that is 600 against 562.5, giving factors of 1666.7
        // and 1777.8 per m3.
        const double w = kind == 1 ? w_pl : std::min(w_pl, 1.25 * std::min(std::fabs(w1), std::fabs(w2)));
        // A modulus that is not positive yields a factor that is not positive, which the spatial
        // test below rejects, and nothing is divided by zero.
        return w > 0 ? 1e6 / w : 1e6 * w;
    };
    if (catalogue > 0) {
        fac_y = factor(R(35), R(17), R(18));
        // Element 750 is kept for profile class 1 only, and in a spatial check only when all three
        // factors are positive. Otherwise its bit goes and elastic_checks() uses the line-model
        // stresses alone.
        bool kept = profile_class == 1;
        if (spatial) {
            fac_z = factor(R(36), R(19), R(20));
            fac_w = R(30) != 0 ? 1e8 * std::min(std::fabs(R(37)), std::fabs(R(38))) / R(30) : 0;
            kept = kept && fac_y > 0 && fac_z > 0 && fac_w > 0;
        }
        if (!kept) mode &= ~XSCHECK_EL750;
    } else {
        mode &= ~XSCHECK_EL750;
    }
}

// Plastic methods: at most one.
void Check::plastic_method() {
    // The plastic methods get their own copy, because the transformation here and the moment
    // increase in partial_forces() alter it.
    std::memcpy(fp, fe, sizeof fp);
    const Section_Line_Model &lm = Section_Line_Model_Data;
    if (lm.mode != 1) Section_Transform_Forces(fp, lm.alpha, lm.mode);
    keep = XsCheck_Get_Keep_Plastic_Results() != 0;
    // The first bit found decides, in this order, even when several are set.
    if (mode & XSCHECK_INTERACTION)
        interaction();
    else if (mode & XSCHECK_PLO)
        limit_state();
    else if (mode & XSCHECK_TSV_EX)
        extended_partial_forces();
    else if (mode & XSCHECK_TSV)
        partial_forces();
}

// A plastic method that succeeded with utilisation u, and the class it demands.
void Check::succeed(double u) {
    plastic_ok = true;
    u_plastic = u;
    flags |= XSCHECK_F_PLASTIC;
    // Near full use the section must keep its plastic resistance: class 2, or class 1 when bit 4
    // of the member flags is set. Below that, class 2 is still needed once the elastic comparison
    // stress passes yield. With f_yd = 235 and u = 0.8, sv_max = 240 exceeds 235.2 and demands
    // class 2, while 230 leaves the demand unchanged.
    if (u > 0.999)
        demand = std::max(demand, (member_flags & 4) ? 2 : 1);
    else if (sv_max > 1.001 * f_yd)
        demand = std::max(demand, 1);
}

// The plastic N/M/V interaction of I sections.
void Check::interaction() {
    double p[XSCHECK_INTERACTION_VALUES];
    // Copied because p[4] is divided by the partial factor next and the caller's values must stay
    // as given.
    for (int i = 0; i < XSCHECK_INTERACTION_VALUES; ++i) p[i] = values->interaction[i];
    p[4] = gamma_m0 > 0 ? p[4] / gamma_m0 : 0;
    double m_gr = 0, u = 0, err[2] = {0, 0};
    int exceeded = 0;
    // Takes the original forces in kN and kNm, not the transformed set in fp.
    const int e = XsCheck_Interaction_I(code, f[0], f[4], f[2], p, head->interaction_case, &m_gr, &exceeded, &u, err);
    if (e == 0) {
        plastic_ok = true;
        u_plastic = u;
        o.m_gr = m_gr;
        // The demand is already 1 from elastic_stresses(). High use keeps it or raises it to 2;
        // lower use drops it to 0 unless the comparison stress passes yield.
        if (u > 0.999) {
            if (member_flags & 4) demand = 2;
        } else {
            demand = sv_max > 1.001 * f_yd ? 1 : 0;
        }
        flags = XSCHECK_F_INTERACTION;
        // With these at zero the element 750 sum in elastic_checks() consists of N and M_y alone.
        fac_z = fac_w = 0;
        Io_Printf_If_Open(out, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, ind,
                          m_gr, "ê"_cp, "╠"_cp, u);
    } else {
        mode = (mode & ~(XSCHECK_INTERACTION | XSCHECK_EL750)) | fallback;
        flags = XSCHECK_F_INTERACTION_FAILED;
        // The plastic class is no longer required once the check turns elastic.
        demand = 0;
        report_interaction_error(*this, e, err);
    }
}

// The plastic limit state by strain iteration.
void Check::limit_state() {
    const float *pv = values->plate.v;
    const Plo_Geometry geo{static_cast<int32_t>(values->plate.kind_word), 0, R(14), R(2), R(3), R(23), R(24),
                           pv[2], 100.0, 0.0};
    // Strengths and modulus are scaled to kN/cm2 to match the forces in kN and kNcm.
    const double material[7] = {0.1 * f_y, 0.1 * f_yd, 0.1 * E, pv[3], pv[4], 0.0, pv[5]};
    Plo_Line_List *lines = nullptr;
    Plo_Result res{};
    // The line list is requested only when a report or the kept results will use it; otherwise the
    // method gets a null pointer.
    const int rc = Plo_Limit_State(fp, material, &geo, &res, (out || keep) ? &lines : nullptr);
    // Recorded before the return code is tested, so a failed run leaves its values in the record
    // too.
    if (rec) rec->plo = res;
    if (!rc) {
        Io_Printf_If_Open(out, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp, ind);
        fall_back(*this, XSCHECK_PLO);
    } else {
        diagnose(res.u);
        if (out) Plo_Report(out, ind, fp, &res, lines);
        if (res.flags & PLO_LIMIT_STATE) {
            // From kNcm back to kNm.
            o.m_gr = std::fabs(res.m_y) * 0.01;
            succeed(res.u);
        }
    }
    // The list has one owner at the end: it is handed to the kept results, or freed here after the
    // report has used it.
    if (keep)
        XsCheck_Keep_Plastic_Result(0, lines);
    else if (lines)
        Plo_Lines_Free(lines);
}

// The partial-internal-forces method over the section's lines.
void Check::extended_partial_forces() {
    const TsvEx_Geometry geo{static_cast<int32_t>(values->plate.kind_word), 0, R(14), R(2), R(3), R(23), R(24),
                             100.0};
    const double params[2] = {0.1 * f_y, 0.1 * f_yd};
    TsvEx_Line_List *lines = nullptr;
    TsvEx_Result res{};
    // Same handling as in limit_state(): a zero return falls back to the elastic checks, and the
    // line list is asked for only when someone will read it.
    const int rc = TsvEx_Run(fp, params, &geo, &res, (out || keep) ? &lines : nullptr);
    if (rec) rec->tsv_ex = res;
    if (!rc) {
        Io_Printf_If_Open(out, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp, ind);
        fall_back(*this, XSCHECK_TSV_EX);
    } else {
        diagnose(res.v[TSVEX_U_PL]);
        if (out) TsvEx_Report(out, ind, fp, &res, lines);
        // The method counts as successful only with this bit, and only then do M_gr and the
        // utilisation reach the outputs.
        if (res.flags & TSVEX_VALID) {
            o.m_gr = std::fabs(res.v[TSVEX_M_GR]) * 0.01;
            succeed(res.v[TSVEX_U_PL]);
        }
    }
    // Kept under number 1, whereas limit_state() uses 0.
    if (keep)
        XsCheck_Keep_Plastic_Result(1, lines);
    else if (lines)
        TsvEx_Lines_Free(lines);
}

// The partial-internal-forces method, with the moments raised for element 755.
void Check::partial_forces() {
    if (!(mode & XSCHECK_NO_EL755)) {
        const double ay = values->plate.v[14], az = values->plate.v[15];
        // The increase starts without a jump: at 1.25 the factor 0.8 * ay is exactly 1, at 1.5 it
        // is 1.2. It touches fp only, so elastic stresses and report keep the given moments. The
        // bimoment shares the factor of M_z.
        if (ay > 1.25) fp[4] *= 0.8 * ay;
        if (az > 1.25) fp[5] *= 0.8 * az, fp[7] *= 0.8 * az;
    }
    const double material[2] = {0.1 * f_y, 0.1 * f_yd};
    Tsv_Result res{};
    const int rc = Tsv_Check(fp, material, &values->plate, &res);
    if (rec) rec->tsv = res;
    if (!rc) {
        Io_Printf_If_Open(out, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp, ind);
        fall_back(*this, XSCHECK_TSV);
        return;
    }
    diagnose(res.u);
    if (out) Tsv_Report(out, ind, &res);
    if (res.flags & TSV_FINAL) {
        // The limit moment is taken for the direction in which the raised M_y acts.
        o.m_gr = std::fabs(fp[4] >= 0 ? res.ms_max : res.ms_min) * 0.01;
        succeed(res.u);
        // A final result can still lack a stage bit; the reason is then printed although the
        // method counts as successful.
        if (out) report_tsv_reason(*this, res.flags);
    } else {
        // The general error line appears only when no missing stage explains the failure.
        if (out && !report_tsv_reason(*this, res.flags))
            Io_Printf_If_Open(out, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp, ind);
        Io_Printf_If_Open(out, "%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp, ind);
        fall_back(*this, XSCHECK_TSV);
    }
}

// Elastic checks: normal, shear and comparison stress, element 750's simplified sum in place of
// the first two when it helps.
void Check::elastic_checks() {
    // Leaving here keeps elastic_ran false, and governing() then uses the plastic utilisation.
    if (!(mode & XSCHECK_ELASTIC_MASK)) return;
    const double N = f[0], M_y = f[4], M_z = f[5], B = f[7];
    elastic_ran = true;
    double u_s = (mode & XSCHECK_NORMAL) ? over(s_abs, f_yd) : 0;
    bool el750 = false;
    double u_s750 = 0, u_v750 = 0;
    if ((mode & XSCHECK_EL750) && (mode & XSCHECK_NORMAL)) {
        // Adds the magnitudes of all shares, whatever their signs or places. N = 500 kN at 200 per
        // m2 gives 100 MN/m2, M_y = 50 kNm at 1666.7 per m3 adds 83.3, so s = 183.3.
        double s = (std::fabs(N * inv_a) + std::fabs(M_y * fac_y) + (spatial ? std::fabs(M_z * fac_z) : 0)) * 0.001;
        if (B != 0) s += std::fabs(B * fac_w) * 0.001;
        const double sv = std::sqrt(s * s + 3 * t_abs * t_abs);
        u_s750 = over(s, f_yd), u_v750 = over(sv, f_yd);
        // Cleared until the simplified sum proves useful, so elastic_line() mentions element 750
        // only when it was applied.
        mode &= ~XSCHECK_EL750;
        el750 = true;
    }
    const double tau_rd = f_yd / std::sqrt(3.0);
    const double u_t = (mode & XSCHECK_SHEAR) ? over(t_abs, tau_rd) : 0;
    double u_v = 0;
    // Must run before the comparison below, which needs u_v; it also settles the bits of elements
    // 747 and 749.
    double sv_rd = (mode & XSCHECK_COMPARISON) ? comparison_limit(tau_rd, &u_v) : 0;
    double u_s_out = u_s, u_v_out = u_v;
    // The simplified sum replaces the normal results only if one of them is over 1 and the sum
    // lowers it. Both utilisations are then exchanged together.
    if (el750 && ((u_s > 1 && u_s750 < u_s) || (u_v > 1 && u_v750 < u_v))) {
        // u_v750 was formed with f_yd, so the printed and recorded limit has to match it.
        sv_rd = f_yd;
        // The sum rests on plastic moduli, so at least class 2 is needed.
        if (demand == 0) demand = 1;
        mode &= ~XSCHECK_EL747;
        mode |= XSCHECK_EL750;
        u_s_out = u_s750, u_v_out = u_v750;
    }
    // Includes the plastic utilisation, so additional elastic checks cannot hide a higher plastic
    // one.
    u_el = std::max({u_s_out, u_v_out, u_t, u_plastic});
    flags |= XSCHECK_F_ELASTIC;
    if (rec) {
        // The record holds stresses in kN/cm2, hence 0.1.
        rec->f_yd = 0.1 * f_yd, rec->tau_rd = 0.1 * tau_rd, rec->sigma_v_rd = 0.1 * sv_rd;
        rec->u_sigma = u_s_out, rec->u_tau = u_t, rec->u_v = u_v_out, rec->u_el = u_el;
    }
    elastic_line(u_s_out, u_t, tau_rd, u_v_out, sv_rd);
}

// The comparison stress: its limit sigma_v,R,d (f_y,d, 1.1 f_y,d by element 749; times sqrt(C)
// for aluminium) and *u_v; element 747 waives the check (u_v stays 0).
double Check::comparison_limit(double tau_rd, double *u_v) {
    const double N = f[0], M_y = f[4], M_z = f[5];
    double sv_rd = f_yd;
    // It is enough that either the normal or the shear stress stays within half its limit. The bit
    // of element 747 stays set, so elastic_line() prints the note in place of a ratio.
    if ((mode & XSCHECK_EL747) && (s_abs <= 0.5 * f_yd || t_abs <= 0.5 * tau_rd)) {
        mode &= ~XSCHECK_EL749;
        return sv_rd;
    }
    if (mode & XSCHECK_EL749) {
        // Removed first and set again only when the stresses prove low enough, so the remaining
        // bit says that the higher limit was used.
        mode &= ~XSCHECK_EL749;
        bool low;
        if (!spatial) {
            low = s_abs <= 0.8 * f_yd;
        } else {
            // The spatial case rebuilds the edge stresses from the elastic moduli and tests each
            // bending direction separately with N. In these units 1000 * M / w gives MN/m2: 50 kNm
            // over 450 cm3 is 111.1. With f_yd = 235 each value must stay within 188.
            const double sn = 0.001 * N * inv_a;
            const double w[4] = {R(17), R(18), R(19), R(20)};
            low = true;
            if (w[0] != 0 && w[1] != 0 && w[2] != 0 && w[3] != 0) {
                for (int i = 0; i < 2; ++i) {
                    low = low && std::fabs(sn + 1000 * M_y / w[i]) <= 0.8 * f_yd;
                    low = low && std::fabs(sn - 1000 * M_z / w[2 + i]) <= 0.8 * f_yd;
                }
            }
        }
        if (low) {
            mode |= XSCHECK_EL749;
            // For f_yd = 235 the limit rises to 258.5.
            sv_rd = 1.1 * f_yd;
        }
    }
    if (aluminium) sv_rd *= std::sqrt(XsCheck_Get_Aluminium_C());
    *u_v = over(sv_max, sv_rd);
    // The check was carried out, so the waiver must not be printed.
    mode &= ~XSCHECK_EL747;
    return sv_rd;
}

// The line of the elastic checks.
void Check::elastic_line(double u_s, double u_t, double tau_rd, double u_v, double sv_rd) const {
    if (!out) return;
    const char *sep = "";
    Io_Printf_If_Open(out, "%s", ind);
    if (mode & XSCHECK_NORMAL) {
        // The stress is recovered as utilisation times limit, so the line shows the simplified
        // stress when element 750 replaced the original one.
        Io_Printf_If_Open(out, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, u_s * f_yd, f_yd, u_s);
        sep = ",  ";
    }
    if (mode & XSCHECK_SHEAR) {
        Io_Printf_If_Open(out, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "Í"_cp, "Í"_cp, u_t * tau_rd, tau_rd, u_t);
        sep = ",  ";
    }
    if (mode & XSCHECK_COMPARISON) {
        if (mode & XSCHECK_EL747) {
            Io_Printf_If_Open(out, "  (El. 747)");
        } else {
            Io_Printf_If_Open(out, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, u_v * sv_rd, sv_rd,
                              u_v);
        }
        // These notes rely on bits that comparison_limit() and elastic_checks() leave set only for
        // rules that took effect.
        if (mode & XSCHECK_EL749) Io_Printf_If_Open(out, "  (El. 749)");
        if (mode & XSCHECK_EL750) Io_Printf_If_Open(out, "  (El. 750)");
    }
    Io_Printf_If_Open(out, "\n");
}

// Governing stress and the cross-section utilisation.
void Check::governing() {
    // No plastic bit is left either because none was chosen or because the method fell back. The
    // governing stress then follows from the utilisation: 0.8 at f_yd = 235 gives 188.
    if (!(mode & kPlasticBits)) {
        o.sigma_gov = u_el * f_yd;
        flags |= XSCHECK_F_GOVERNING;
    }
    // The elastic value comes first because it already contains the plastic one.
    o.u = elastic_ran ? u_el : (plastic_ok ? u_plastic : 0);
}

// Plate slenderness for the class the result demands.
void Check::plate_slenderness() {
    if (!(mode & XSCHECK_SLENDERNESS)) return;
    int ct_mode = (mode & XSCHECK_FIRE) ? 5 : 1;
    if (aluminium) {
        if (catalogue <= 0) ct_mode |= 0x2000;
        if (Grade_Al_Is_Buckling_Class_B(head->grade)) ct_mode |= 0x1000;
    }
    // Gets the strength without fire reduction; the fire case is carried by ct_mode and
    // eps_factor.
    const XsCheck_Plate_Ratio_Input in{code ? code->word[0] : 0, ct_mode, f_y_plain, E, f_yd, eps_factor, nullptr};
    XsCheck_Plate_Ratio_Result r{};
    XsCheck_Plate_Ratios(&in, &r);
    // The results are ordered by class from index 0, so demand 0, 1 and 2 read index 2, 1 and 0,
    // that is class 3, 2 and 1. The record's cls holds this index, one less than the printed
    // class.
    const int k = 2 - demand;
    o.u_ct_internal = r.internal[k];
    o.u_ct_outstand = r.outstand[k];
    flags |= XSCHECK_F_SLENDERNESS;
    if (rec) {
        rec->cls = 2 - demand;
        rec->u_ct_internal = r.internal[k];
        rec->u_ct_outstand = r.outstand[k];
        rec->u_ct_max = std::max(r.internal[k], r.outstand[k]);
    }
    const char *lab = labels.slenderness;
    if (kind != 0) {
        const char *table = aluminium ? "EN 1999-1-1, Tab. 6.2"
                            : (code && (code->word[0] & XSCHECK_CODE_2025)) ? "EN 1993-1-1:2025, Tab. 7.3"
                                                                             : "EN 1993-1-1, Tab. 5.2";
        Io_Printf_If_Open(out, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                          ind, lab, table, 3 - demand, "¥"_cp, r.eps[k], lab, r.internal[k], lab, r.outstand[k]);
    } else {
        const char *table = demand == 0 ? "12-14" : demand == 1 ? "15" : "18";
        Io_Printf_If_Open(out, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                          ind, lab, table, "¥"_cp, r.eps[k], lab, r.internal[k], lab, r.outstand[k]);
    }
}

// Flexural buckling.
void Check::flexural_buckling() {
    // Tests the final mode, and the bits returned below are added to the flags.
    if (!(mode & XSCHECK_BUCKLING_ANY)) return;
    XsCheck_Buckling_Input b{};
    b.mode = mode;
    b.N = f[0];
    b.code_kind = kind;
    // Each grade library wants its own number: the section's for aluminium, the mapped id for
    // steel.
    b.grade = aluminium ? head->grade : grade;
    b.gamma_m1 = gamma_m1;
    b.spatial = spatial;
    b.catalogue_count = catalogue;
    b.type_code = head->type_code;
    // A leading minus in the name marks a profile turned on its side.
    b.turned = name[0] == '-';
    b.profile_class = profile_class;
    b.beta_y = values->beta_y, b.beta_z = values->beta_z;
    b.length_y = values->length_y, b.length_z = values->length_z;
    b.k_y_theta = values->k_y_theta, b.k_e_theta = values->k_e_theta;
    // Reads the engine's last section, which is this one because run() built it before coming
    // here.
    XsCheck_Buckling_Engine_Values(&b);
    flags |= XsCheck_Buckling(&b, &o.u_b);
}

// All public functions below end here; each call works on a fresh Check object.
Check_Result check(const Check_Input &in, XsCheck_Result_Record *rec) { return make_check(in, rec).run(); }

}  // namespace

uint32_t XsCheck_Check(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t, double M_y,
                       double M_z, double T_w, double B, const Section_Head *head, const char *name,
                       const Section_Check_Values *values, double gamma_m0, double *sigma_o, double *sigma_u,
                       double *tau, double *sigma_v, double *sigma_gov, double *M_gr, double *U_ct_internal,
                       double *U_ct_outstand, double *U, double gamma_m1, double *U_b, int member_flags, int spatial,
                       FILE *source, FILE *messages, XsCheck_Result_Record *rec) {
    const Check_Input in{code,  {N, V_y, V_z, T_t, M_y, M_z, T_w, B}, head, name, values, gamma_m0, gamma_m1,
                         member_flags, spatial, source, messages};
    const Check_Result r = check(in, rec);
    // Both arrays must list the ten values in the same order. Any output pointer may be null, and
    // its value is then dropped.
    double *outs[10] = {sigma_o, sigma_u, tau, sigma_v, sigma_gov, M_gr, U_ct_internal, U_ct_outstand, U, U_b};
    const double vals[10] = {r.o.sigma_o, r.o.sigma_u, r.o.tau, r.o.sigma_v, r.o.sigma_gov,
                             r.o.m_gr, r.o.u_ct_internal, r.o.u_ct_outstand, r.o.u, r.o.u_b};
    for (int i = 0; i < 10; ++i)
        if (outs[i]) *outs[i] = vals[i];
    return r.flags;
}

uint32_t XsCheck_Check_Member(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t,
                              double M_y, double M_z, double T_w, double B, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              double *sigma_o, double *sigma_u, double *tau, double *sigma_v, double *sigma_gov,
                              double *M_gr, double *U_ct_internal, double *U_ct_outstand, double *U,
                              int member_flags, int spatial, FILE *source, FILE *messages,
                              XsCheck_Result_Record *record) {
    // The single partial factor serves as both gamma_m0 and gamma_m1. The buckling utilisation
    // ends in this local, so callers find it only in the record.
    double u_b = 0;
    return XsCheck_Check(code, N, V_y, V_z, T_t, M_y, M_z, T_w, B, head, name, values, gamma_m, sigma_o, sigma_u, tau,
                         sigma_v, sigma_gov, M_gr, U_ct_internal, U_ct_outstand, U, gamma_m, &u_b, member_flags,
                         spatial, source, messages, record);
}

uint32_t XsCheck_Check_Forces(const XsCheck_Code_Word *code, const double *f, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              XsCheck_Outputs *out, int member_flags, int spatial, FILE *source, FILE *messages) {
    static const double zero[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // A null force array means eight zero forces, and the check still runs.
    if (!f) f = zero;
    const Check_Input in{code,  {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}, head, name, values, gamma_m, gamma_m,
                         member_flags, spatial, source, messages};
    // Without a record, the stress points and the values of the plastic methods are not passed
    // back.
    const Check_Result r = check(in, nullptr);
    if (out) *out = r.o;
    return r.flags;
}

uint32_t XsCheck_Check_No_Warping_Torsion(const XsCheck_Code_Word *code, double N, double V_y, double V_z,
                                          double T_t, double M_y, double M_z, double B, const Section_Head *head,
                                          const char *name, const Section_Check_Values *values, double gamma_m,
                                          XsCheck_Outputs *out, int member_flags, int spatial, FILE *source,
                                          FILE *messages) {
    // Only the warping torsion moment is set to zero; the bimoment B is still passed on.
    const double f[8] = {N, V_y, V_z, T_t, M_y, M_z, 0, B};
    return XsCheck_Check_Forces(code, f, head, name, values, gamma_m, out, member_flags, spatial, source, messages);
}
