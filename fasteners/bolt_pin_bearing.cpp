// Steps of the pin connection check for each eye bar: the geometric requirements of the eye bars
// (option A: thickness and hole given, option B: geometry given) and the bearing of eye bar and
// pin at both limit states with the contact stress of a replaceable pin.
#include <cmath>
#include <string>

#include "bolt_check_steps.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace boltchk {

namespace {

// Checks the two eye bars of a pin joint in two passes, pin_geometry for hole and edge dimensions
// and pin_bearing for the bearing forces and contact stress. Both passes skip a plate whose
// unchecked option bit is set and take plate 1 before plate 2. The geometry pass gathers its
// outcome in one shared Requirement, the bearing pass in a returned bool, and each ends in its own
// bit of result_flags. Resistances travel through the record: a routine is called for a plate,
// then the field of that plate is read. Without a list the evaluation still runs and nothing is
// printed here.
const Line_Texts kBearing{"%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
                          "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%sF╬\\b,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
const Line_Texts kBearingSls{"%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp,
                             "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                             "%sF╬\\b,Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, false};
// These values are stresses in N/mm², so the matching verify call passes the factor 1.0, where the
// force texts above go with 0.001 for N to kN.
const Line_Texts kContact{"%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n"_cp,
                          "%sf╬\\h,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
                          "%s╠╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ê  U = %.3lf  %s  1"_cp, false};

// --- Geometry ------------------------------------------------------------------------------------

// One requirement: not met when the value falls short of its limit by more than 0.01 mm.
struct Requirement {
    FILE *list;
    // Set by a failing line and not reset by later ones, so one object can collect the outcome of
    // both eye bars.
    bool failed = false;

    // The format must take prefix, value, sign, limit and verdict in this order. maximum selects
    // whether the limit is an upper or a lower one; ge_sign only picks the sign helper and has no
    // influence on pass or fail.
    void line(const char *format, double value, double limit, bool maximum, bool ge_sign = false)
    {
        const bool met = maximum ? value <= limit : value >= limit;
        // Rounding noise must not reject a plate: for a lower limit of 20 mm a value of 19.995
        // still gets the positive verdict, while 19.98 gets the negative one and sets failed.
        const bool tolerated = met || std::fabs(value - limit) < 0.01;
        const bool fails = maximum ? value > limit + 0.01 : value < limit - 0.01;
        if (fails) failed = true;
        if (!list) return;
        const float v = static_cast<float>(value), l = static_cast<float>(limit);
        OList_Printf(list, format, Rec_Line_Prefix, value, ge_sign ? OList_Compare_Sign_Ge(v, l) : OList_Compare_Sign(v, l),
                     limit, tolerated ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());
    }
};

// Derives the smallest edge distances from force, thickness and hole. With F = 100000 N, a partial
// factor of 1.0, fy = 235 and t = 10, x is 50000/2350 = 21.3 mm; a hole of 30 mm adds 20 mm along
// the force (a_min = 41.3) and 10 mm across it (c_min = 31.3). fy and t must be nonzero.
void option_a(const Bolted_Connection_Record *r, int bar, FILE *list, int level, Requirement &req)
{
    const Plate_Record &p = bar == 2 ? r->plate2 : r->plate1;
    // Eye bar 2 is checked with half the force, here and in option_b, so its limits differ from
    // those of eye bar 1 even for equal plates.
    const double F = bar == 2 ? 0.5 * r->F_v_Ed : r->F_v_Ed;
    const double d0 = r->fastener.d0, t = p.t;
    const double x = r->safety->gamma[SAFETY_M0] * 0.5 * F / (p.mat.fy * t);
    const double third = 0.3333333333333333 * d0;
    const double a_min = third + (x + third), c_min = x + third;
    const char *dot = Rec_Times_Sign;
    if (list && level >= 2) {
        if (bar == 2)
            OList_Printf(list, "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                         Rec_Line_Prefix, t, d0, F * 0.001);
        else
            OList_Printf(list, "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r = %.2lf kN\n"_cp,
                         Rec_Line_Prefix, t, d0, F * 0.001);
    }
    if (list && level >= 1)
        OList_Printf(list,
                     "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, dot, dot, dot, dot, a_min);
    // Requirement::line passes a fixed set of arguments with no place for the times sign, so the
    // sign is spliced into the format itself. It therefore must not contain a percent character.
    std::string a_line = "%sa = e╬\\1╬r-0.5"_cp;
    a_line += dot;
    a_line += "d╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n"_cp;
    // The limit applies to the clear distance from the hole edge, not from the pin axis: e1 = 60
    // with d0 = 30 gives 45 mm to compare with a_min.
    req.line(a_line.c_str(), r->e1 - 0.5 * d0, a_min, false);
    if (list && level >= 1)
        OList_Printf(list,
                     "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, dot, dot, dot, c_min);
    std::string c_line = "%sc = e╬\\2╬r-0.5"_cp;
    c_line += dot;
    c_line += "d╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n"_cp;
    req.line(c_line.c_str(), r->e2 - 0.5 * d0, c_min, false);
}

void option_b(const Bolted_Connection_Record *r, int bar, bool distances, FILE *list, int level, Requirement &req)
{
    const Plate_Record &p = bar == 2 ? r->plate2 : r->plate1;
    const double F = bar == 2 ? 0.5 * r->F_v_Ed : r->F_v_Ed;
    const double d0 = r->fastener.d0, t = p.t;
    // With F = 100000 N, a partial factor of 1.0 and fy = 235 the root is 20.6 and t_min = 14.4
    // mm. Eye bar 2 enters with half the force, which lowers the result to 10.2 mm.
    const double t_min = 0.7 * std::sqrt(r->safety->gamma[SAFETY_M0] * F / p.mat.fy);
    // Eye bar 2 counts with twice its thickness, as the printed formula 2.5 · 2 · t shows: t = 15
    // allows a hole of 37.5 mm in eye bar 1 and 75 mm in eye bar 2.
    const double d0_max = bar == 2 ? 5.0 * t : 2.5 * t;
    const char *dot = Rec_Times_Sign;
    const bool detail = list && level >= 1;
    if (list && level >= 2)
        OList_Printf(list,
                     bar == 2 ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n"_cp
                              : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"_cp,
                     Rec_Line_Prefix, F * 0.001);
    if (detail)
        OList_Printf(list, "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, dot, dot, t_min);
    req.line("%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n"_cp, t, t_min, false);
    if (detail) {
        if (bar == 2)
            OList_Printf(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n"_cp, Rec_Line_Prefix,
                         dot, dot, d0_max);
        else
            OList_Printf(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n"_cp, Rec_Line_Prefix, dot,
                         d0_max);
    }
    req.line("%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n"_cp, d0, d0_max, true, true);
    // Leaving here skips the distance tests as well as their lines. No failure is lost, because
    // they depend on e1, e2 and d0 alone and eye bar 1 has already put them into the same
    // Requirement.
    if (!distances) {
        if (list) OList_Printf(list, "%sKontrolle der Abstände s. Augenstab 1\n"_cp, Rec_Line_Prefix);
        return;
    }
    // For d0 = 30 the limits are e1 48, c 22.5, e1-e2 9 and e2 37.5 mm. The limits for c and e2
    // express the same condition, since 37.5 - 30/2 = 22.5, so changing one factor requires
    // changing the other.
    const double e1_min = 1.6 * d0, c_min = 0.75 * d0, diff_min = 0.3 * d0, e2_min = 1.25 * d0;
    if (detail) {
        OList_Printf(list, "%sMinimale Abstände:\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, "_cp, Rec_Line_Prefix, dot, e1_min);
        // The branches differ in line layout only; the entry for e2 after them ends the line in
        // both cases.
        if (bar == 2) {
            OList_Printf(list, "min c = 0.75%sd╬\\0╬r = %.1lf mm, "_cp, dot, c_min);
            OList_Printf(list, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "_cp, Rec_Line_Prefix, dot, diff_min);
        } else {
            OList_Printf(list, "min c = 0.75%sd╬\\0╬r = %.1lf mm\n"_cp, dot, c_min);
            OList_Printf(list, "%smin (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "_cp, Rec_Line_Prefix, dot, diff_min);
        }
        OList_Printf(list, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n"_cp, dot, dot, e2_min);
    }
    req.line("%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n"_cp, r->e1, e1_min, false);
    req.line("%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm  %s\n"_cp, r->e2 - d0 / 2.0, c_min, false);
    req.line("%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n"_cp, r->e1 - r->e2, diff_min,
             false);
    req.line("%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n"_cp, r->e2, e2_min, false);
}

void eye_bar_geometry(const Bolted_Connection_Record *r, int bar, bool both, FILE *list, int level,
                       Requirement &req)
{
    if (list) {
        if (bar == 1 && (level >= 2 || both)) OList_Printf(list, "%s╬_Augenstab 1\n"_cp, Rec_Line_Prefix);
        if (bar == 2 && level >= 2) OList_Printf(list, "%s╬_Augenstab 2╬r\n"_cp, Rec_Line_Prefix);
        // At level 1 the option heading that names the halved force is not printed, so the plate
        // heading carries that remark instead.
        if (bar == 2 && level < 2 && both)
            OList_Printf(list, "%s╬_Augenstab 2╬r%s\n"_cp, Rec_Line_Prefix, level == 1 ? "  ╬S(mit F╬\\Ed╬r╬S/2)"_cp : "");
    }
    const OList_Indent in(list, level > 1);
    // pin_geometry selects the option: 1 is A, 2 is B. Any other value tests nothing and leaves
    // req as it was.
    if (r->pin_geometry == 1) option_a(r, bar, list, level, req);
    // The distances are the same for both eye bars: eye bar 2 shows them only when eye bar 1 is out.
    if (r->pin_geometry == 2) option_b(r, bar, bar == 1 || !both, list, level, req);
}

} // namespace

void pin_geometry(Bolted_Connection_Record *r, FILE *list, int level)
{
    const bool bar1 = !(r->options & BOLTCONN_PLATE1_UNCHECKED), bar2 = !(r->options & BOLTCONN_PLATE2_UNCHECKED);
    const bool both = bar1 && bar2;
    if (list) OList_Printf(list, "%s%sGeometrische Anforderungen\n", Rec_Line_Prefix, level >= 2 ? "╬H"_cp : "");
    const OList_Indent in(list, level > 1);
    // One object serves both plates, so a single unmet requirement on either of them sets the
    // geometry flag below.
    Requirement req{list};
    if (bar1) eye_bar_geometry(r, 1, both, list, level, req);
    // Eye bar 2 has to come second, because under option B its output refers back to the distances
    // listed for eye bar 1.
    if (bar2) eye_bar_geometry(r, 2, both, list, level, req);
    if (req.failed) r->result_flags |= BOLTCONN_FLAGS_GEOMETRY;
}

// --- Bearing -------------------------------------------------------------------------------------

namespace {

// Bearing of one eye bar and the pin; returns true when one of its routines reported an error.
bool eye_bar_bearing(Pin_Run &run, int bar, bool both)
{
    Bolted_Connection_Record *r = run.r;
    FILE *list = run.list;
    const int level = run.level;
    const char *sep = level >= 2 ? ": " : "";
    bool error = false;
    if (list && (level >= 2 || both))
        OList_Printf(list, bar == 2 ? "%s╬_Augenstab 2 und Bolzen╬r\n"_cp : "%s╬_Augenstab 1 und Bolzen\n"_cp,
                     Rec_Line_Prefix);
    const OList_Indent in(list, level > 1);

    // Ultimate limit state.
    double F;
    // The second argument of BoltChk_Pin_Shear_Share selects the limit state, 0 here and 1 in the
    // serviceability part. Eye bar 1 takes the full force of the record without a call.
    if (bar == 2) {
        F = BoltChk_Pin_Shear_Share(r, 0, list, level);
    } else {
        F = r->F_v_Ed;
        if (list && level >= 1)
            OList_Printf(list, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, sep, F * 0.001);
    }
    // Without loads the resistance itself is the result, so it is computed whatever F is. With
    // loads a force of up to 0.001 N skips the calculation, and the resistance field is not
    // refreshed here.
    if (F > 0.001 || !run.loads()) {
        const int e = BoltChk_Bearing_Resistance(r, list, level, bar);
        // Must follow the resistance call, which reports through the record; its return value is
        // only the error code.
        const double R = bar == 2 ? r->F_b_Rd2 : r->F_b_Rd1;
        if (run.loads())
            run.verify(kBearing, e != 0, F, R, 0.001);
        else if (run.short_lines())
            OList_Printf(list, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, R * 0.001);
        error = error || e != 0;
    } else if (run.short_lines()) {
        if (bar == 2)
            OList_Printf(list, "%sF╬\\b,Ed╬r = 0\n"_cp, Rec_Line_Prefix);
        else
            OList_Printf(list, "%sScherkraft%s F╬\\b,Ed╬r = 0\n"_cp, Rec_Line_Prefix, "");
    }

    if (r->fastener.replaceable_pin) {
        // Serviceability: bearing, contact stress and its limit.
        double F_ser;
        if (bar == 2) {
            F_ser = BoltChk_Pin_Shear_Share(r, 1, list, level);
        } else {
            F_ser = r->F_v_Ed_ser;
            if (list && level >= 1)
                OList_Printf(list, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, sep,
                             F_ser * 0.001);
        }
        // Decided on the serviceability force alone, so this part can run although the ultimate
        // force was zero, and the other way round.
        if (F_ser > 0.001 || !run.loads()) {
            const int e = BoltChk_Pin_Bearing_Sls(r, list, level, bar);
            const double R = bar == 2 ? r->F_b_Rd_ser2 : r->F_b_Rd_ser1;
            if (run.loads())
                run.verify(kBearingSls, e != 0, F_ser, R, 0.001);
            else if (run.short_lines())
                OList_Printf(list, "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, R * 0.001);
            error = error || e != 0;
        } else if (run.short_lines()) {
            if (bar == 2)
                OList_Printf(list, "%sF╬\\b,Ed,ser╬r = 0\n"_cp, Rec_Line_Prefix);
            else
                OList_Printf(list, "%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n"_cp, Rec_Line_Prefix, "");
        }
        bool contact_error = false;
        // The contact stress needs a force, hence the test for loads first. A nonzero return means
        // the stress could not be determined.
        if (run.loads() && BoltChk_Pin_Contact_Stress(r, list, level, bar)) {
            if (list)
                OList_Printf(list, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            // The value -1 marks the connection as not verified, the same marker
            // BoltChk_Check_Fasteners sets when the partial factors are missing.
            r->U_max = -1.0;
            contact_error = true;
            error = true;
        }
        // Computed even after a failed contact stress and without loads, because the limit has its
        // own lines in the list. Its error code feeds the returned flag, while the comparison
        // below judges failure by the sign of f_h.
        const int e = BoltChk_Pin_Bearing_Stress_Limit(r, list, level, bar);
        const double f_h = bar == 2 ? r->f_h_Rd2 : r->f_h_Rd1;
        const double sigma = bar == 2 ? r->sigma_h_Ed2 : r->sigma_h_Ed1;
        error = error || e != 0;
        if (run.loads()) {
            // A failed contact stress leaves only the error and zero lines of the limit.
            if (!(contact_error && f_h >= 0.001)) run.verify(kContact, f_h < -0.001, sigma, f_h, 1.0);
        } else if (run.short_lines()) {
            OList_Printf(list, "%sf╬\\h,Rd╬r = %.2lf N/mm²\n"_cp, Rec_Line_Prefix, f_h);
        }
    }
    return error;
}

} // namespace

void pin_bearing(Pin_Run &run)
{
    Bolted_Connection_Record *r = run.r;
    FILE *list = run.list;
    const int level = run.level;
    const bool bar1 = !(r->options & BOLTCONN_PLATE1_UNCHECKED), bar2 = !(r->options & BOLTCONN_PLATE2_UNCHECKED);
    if (list && level >= 1)
        OList_Printf(list, "%s%sLochleibung%s\n", Rec_Line_Prefix, level >= 2 ? "╬H"_cp : "", level >= 2 ? "" : ":");
    const OList_Indent in(list, level > 1);
    bool error = false;
    // Two separate statements, so an error at eye bar 1 does not keep eye bar 2 from being checked
    // and listed.
    if (bar1 && eye_bar_bearing(run, 1, bar1 && bar2)) error = true;
    if (bar2 && eye_bar_bearing(run, 2, bar1 && bar2)) error = true;
    // The flag stands for routines that reported an error. What run.verify finds for the
    // utilisation does not enter this bool.
    if (error) r->result_flags |= BOLTCONN_FLAGS_BEARING;
}

} // namespace boltchk
