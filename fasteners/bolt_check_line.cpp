// The verification line of one check of a bolted or pin connection and the rules it applies to
// U_max and the result flags.
#include "bolt_check_steps.h"

#include "olist_para.h"
#include "rec_version.h"

namespace boltchk {

bool raise_u_max(Bolted_Connection_Record *r, double U)
{
    if (r->U_max > -0.1 && U > r->U_max) {
        r->U_max = U;
        return true;
    }
    return false;
}

bool verify(Bolted_Connection_Record *r, FILE *list, const Line_Texts &t, bool error, double E, double R,
            double scale, bool halved, bool exempt)
{
    if (error) {
        if (list) OList_Printf(list, t.error, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        r->U_max = -1.0;
        return false;
    }
    if (R < 0.001) {
        if (list) OList_Printf(list, t.zero, Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
        // A force without a resistance is not verified: the connection cannot count as proven.
        if (E > 0.001 && !exempt) {
            r->result_flags |= BOLTCONN_FAILED | BOLTCONN_NOT_DETERMINABLE;
            r->U_max = -1.0;
        }
        return false;
    }
    const double U = Rec_Snap_Utilisation(E / R);
    if (list) {
        const char *sign_e = OList_Compare_Sign(static_cast<float>(E), static_cast<float>(R));
        const char *sign_u = OList_Compare_Sign(static_cast<float>(U), 1.0f);
        if (t.half_slot)
            OList_Printf(list, t.utilisation, Rec_Line_Prefix, halved ? "/2" : "", E * scale, sign_e, R * scale, U,
                         sign_u);
        else
            OList_Printf(list, t.utilisation, Rec_Line_Prefix, E * scale, sign_e, R * scale, U, sign_u);
        OList_Printf(list, "  %s\n", Rec_Verdict_Utilisation(U));
    }
    return raise_u_max(r, U);
}

} // namespace boltchk
