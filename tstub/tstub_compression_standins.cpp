// Stand-in of the resistance check of the T-stub in compression until it is built: it never
// passes; it marks the record as not verified (error bit, F_c,Rd and U_max -1) and, with a list
// and the summary switch, closes with the negative verdict.
#include "tstub_compression.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

int TStub_Check_Compression(TStub_Compression_Record *r, FILE *list, int, int) {
    if (!r) return 1;
    r->error_flags |= 2;
    r->f_c_rd = -1.0;
    r->c_max = 0.0;
    r->u_max = -1.0;
    if (list && r->summary) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬B%s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Not_Ensured());
    }
    return 1;
}
