// Single formulas of a pin connection (EN 1993-1-8 Table 3.10): the allowed contact stress, the
// contact stress between pin and hole, the bearing resistance at the serviceability limit state,
// the bending moment and shear force of the pin, and the force of one shear plane.
#include "bolt_connection.h"

#include <algorithm>
#include <cmath>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

const char *separator(int level) { return level >= 2 ? ": " : ""; }
const char *suffix(int sls) { return sls ? ",ser" : ""; }

// Also covers a null record, so the callers may read r freely after this test.
bool is_pin(const Bolted_Connection_Record *r) { return r && r->fastener.kind == BOLT_KIND_PIN; }

const Plate_Record &plate_of(const Bolted_Connection_Record *r, int plate)
{
    // Any number other than 2 selects plate 1; the choice of the result fields below follows the
    // same rule.
    return plate == 2 ? r->plate2 : r->plate1;
}

// The smaller yield strength of eye bar and pin.
double fy_min(const Bolted_Connection_Record *r, int plate)
{
    return std::min(plate_of(r, plate).mat.fy, r->fastener.mat.fy);
}

// Writes the value even when it is negative and returns 1 in that case, so callers can pass the
// result on directly as their error code.
int store(double *field, double value)
{
    *field = value;
    return value < -0.001 ? 1 : 0;
}

} // namespace

// Returns 0 without touching the record if the fastener is not a pin, and 1 if the safety factors
// are missing. With fy of 235 and 355 N/mm² and gamma = 1.0 the limit is 2.5 * 235 = 587.5 N/mm².
int BoltChk_Pin_Bearing_Stress_Limit(Bolted_Connection_Record *r, FILE *list, int level, int plate)
{
    if (!is_pin(r)) return 0;
    if (!r->safety) return 1;
    const double fy = fy_min(r, plate);
    const double f_h = 2.5 * fy / r->safety->gamma[SAFETY_M6_SER];
    if (list && level > 0) {
        OList_Printf(list, "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²"_cp,
                     Rec_Line_Prefix, separator(level), Rec_Times_Sign, f_h);
        if (level >= 2) OList_Printf(list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, fy);
        OList_Printf(list, "\n");
    }
    return store(plate == 2 ? &r->f_h_Rd2 : &r->f_h_Rd1, f_h);
}

int BoltChk_Pin_Contact_Stress(Bolted_Connection_Record *r, FILE *list, int level, int plate)
{
    if (!is_pin(r)) return 0;
    const Plate_Record &p = plate_of(r, plate);
    // With two shear planes plate 2 stands on both sides of plate 1, so each side takes half the
    // force, while plate 1 takes all of it.
    const bool half = plate == 2 && r->shear_planes == 2;
    const double F = half ? r->F_v_Ed_ser / 2.0 : r->F_v_Ed_ser;
    const double d = r->fastener.pin_d, d0 = r->fastener.d0, t = p.t;
    double *target = plate == 2 ? &r->sigma_h_Ed2 : &r->sigma_h_Ed1;
    const double dd_t = d * d * t;
    // With E = 210000, F = 100000 N, d0 - d = 1, d = 50 and t = 20, q is 420000 and the stress
    // 0.591 * 648.1 = 383 N/mm². A diameter or thickness of zero gives -1 instead of a division by
    // zero.
    const double q = dd_t > 0.001 ? p.mat.E * F * (d0 - d) / dd_t : -1.0;
    // A hole smaller than the pin makes q negative under a positive force. The stored -1 marks the
    // stress as invalid, and store() then returns 1.
    if (dd_t <= 0.001 || q <= -0.001) return store(target, -1.0);
    // Values of q within the margin around zero count as no stress, which also keeps a slightly
    // negative q out of the square root.
    const double sigma = q < 0.001 ? 0.0 : 0.591 * std::sqrt(q);
    if (list && level > 0) {
        const char *x = Rec_Times_Sign;
        OList_Printf(list,
                     "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = %.1lf N/mm²"_cp,
                     Rec_Line_Prefix, separator(level), x, x, x, x, sigma);
        if (level >= 2 && half) OList_Printf(list, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"_cp);
        OList_Printf(list, "\n");
    }
    return store(target, sigma);
}

int BoltChk_Pin_Bearing_Sls(Bolted_Connection_Record *r, FILE *list, int level, int plate)
{
    if (!is_pin(r)) return 0;
    if (!r->safety) return 1;
    const double fy = fy_min(r, plate), d = r->fastener.pin_d, t = plate_of(r, plate).t;
    // For fy = 235, d = 50, t = 20 and gamma = 1.0 this gives 141000 N, printed as 141.00 kN.
    const double F = 0.6 * fy * d * t / r->safety->gamma[SAFETY_M6_SER];
    if (list && level > 0) {
        const char *x = Rec_Times_Sign;
        OList_Printf(list,
                     "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = %.2lf kN"_cp,
                     Rec_Line_Prefix, separator(level), x, x, x, F * 0.001);
        if (level >= 2) OList_Printf(list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, fy, t);
        OList_Printf(list, "\n");
    }
    return store(plate == 2 ? &r->F_b_Rd_ser2 : &r->F_b_Rd_ser1, F);
}

// Either output pointer may be null, and the line then leaves out that part. The record is not
// changed; for anything but a pin the outputs are set to zero and the return is 0.
int BoltChk_Pin_Moment(const Bolted_Connection_Record *r, int /*arrangement*/, int sls, double *moment, double *shear,
                       FILE *list, int level)
{
    if (!is_pin(r)) {
        if (moment) *moment = 0.0;
        if (shear) *shear = 0.0;
        return 0;
    }
    const double F = sls ? r->F_v_Ed_ser : r->F_v_Ed;
    const double t1 = r->plate1.t, t2 = r->plate2.t;
    // The lever arm in mm: t1 = 20, dt = 2 and t2 = 10 give (20 + 8 + 20) / 8 = 6 mm.
    const double Q = (t1 + 4.0 * r->dt + 2.0 * t2) / 8.0;
    // A negative lever arm (a negative clearance from a file) gives no moment; the caller reports it.
    const bool broken = Q < 0.0;
    // N times mm times 0.001 is Nm, so 100000 N at 6 mm give 600 Nm; the printing scales once more
    // to 0.60 kNm.
    const double M = broken ? 0.0 : F * Q * 0.001;
    if (moment) *moment = M;
    // The shear force does not depend on the lever arm, so it is delivered and printed even when
    // the moment is invalid and 1 is returned.
    if (shear) *shear = F;
    if (list && level > 0) {
        const char *sep = separator(level), *sx = suffix(sls), *x = Rec_Times_Sign;
        const bool with_moment = moment && !broken;
        if (with_moment) {
            OList_Printf(list, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm"_cp,
                         Rec_Line_Prefix, sep, sx, sx, x, x, x, M * 0.001);
            if (shear) OList_Printf(list, ", ");
        } else if (shear) {
            // Normally the moment text brings the line prefix; without it the shear force opens
            // the line and needs the prefix itself.
            OList_Printf(list, "%s", Rec_Line_Prefix);
        }
        if (shear) OList_Printf(list, "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN"_cp, sep, sx, sx, F * 0.001);
        if (with_moment && level >= 2)
            OList_Printf(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm"_cp, t1, t2, r->dt);
        if (with_moment || shear) OList_Printf(list, "\n");
    }
    return broken ? 1 : 0;
}

// Returns half of the force in N, from the serviceability or the ultimate loads. Only a null
// record is caught, with 0; the kind of fastener is not tested, unlike in the other pin formulas.
double BoltChk_Pin_Shear_Share(const Bolted_Connection_Record *r, int sls, FILE *list, int level)
{
    if (!r) return 0.0;
    const double F = 0.5 * (sls ? r->F_v_Ed_ser : r->F_v_Ed);
    if (list && level > 0)
        OList_Printf(list, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n"_cp, Rec_Line_Prefix,
                     separator(level), suffix(sls), 0.5, Rec_Times_Sign, suffix(sls), F * 0.001);
    return F;
}
