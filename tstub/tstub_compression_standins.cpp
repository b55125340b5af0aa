// Stand-in of the resistance check of the T-stub in compression until it is built: it never
// passes; it marks the record as not verified (error bit, F_c,Rd and U_max -1).
#include "tstub_compression.h"

int TStub_Check_Compression(TStub_Compression_Record *r, FILE *, int, int) {
    if (!r) return 1;
    r->error_flags |= 2;
    r->f_c_rd = -1.0;
    r->c_max = 0.0;
    r->u_max = -1.0;
    return 1;
}
