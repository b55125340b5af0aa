// Stand-in for the verification of a connection until it is built: it allocates the record's result
// array and marks every selected side of every load case as not verified.
#include "nchw.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "nchw_results.h"
#include "program_state.h"

namespace {

void mark_not_verified(Anschluss_Side_Result &s) {
    double *values[] = {&s.u_sigma_b, &s.u_sigma_b2, &s.u_sigma_c, &s.u_sigma_c2, &s.u_sigma_v, &s.u_sigma_v2,
                        &s.u_m,       &s.u_v,        &s.u_v2,      &s.u_wp,       &s.u_pl,      &s.u_ep,
                        &s.u_cf,      &s.u_bw,       &s.u_sb,      &s.u_ss,       &s.u_max};
    for (double *v : values) *v = -1.0;
}

} // namespace

int Nchw_Calculate_And_Report(Anschluss_Record *r, FILE *) {
    if (!r) return 1;
    Anschluss_Validity_Warning = 0;
    Nchw_Alloc_Result_Array(r);
    r->input_error = 1;
    r->u_max_all = -1.0;
    for (int i = 0; i < r->loads.count; ++i) {
        Anschluss_Case_Result &c = r->results[i];
        for (int k = 0; k < 2; ++k)
            if (Anschluss_Side_In_Use(&r->geometry, k)) mark_not_verified(c.side[k]);
        c.case_u_max = -1.0;
    }
    return 1;
}
