// The frame of the component modules above the shared base: the row-to-stiffener distance of
// components 4 and 5, the bolted connection and the fastener and plate echo of the bolt components.
#include "gk_frame.h"

#include "olist_para.h"

double Gk_Row_Stiffener_Distance(int i, int n, const double *y, const double *o, int k, const double *L) {
    if (!y || !o || !L || i < 0 || i >= n) return 0;
    const double yi = y[i];
    int j = 0;
    while (j < k && !(L[j] > yi)) ++j;
    // a row at or beyond the last level has no element above it: the spare entry is not read
    if (j >= k) return 0;
    if (yi + 0.001 > L[j]) return 0;
    double e = 0;
    if (j > 0 && o[j - 1] > 0.001) {
        e = yi - (L[j - 1] + o[j - 1]);
        if (e < 0 || (i > 0 && e > yi - y[i - 1])) e = 0;
    }
    double g = 0;
    if (o[j] > 0.001) {
        g = L[j] - yi - o[j];
        if (g < 0 || (i < n - 1 && g > y[i + 1] - yi)) g = 0;
    }
    if (e > 0.001 && g > 0.001) return e < g ? e : g;
    if (e > 0.001) return e;
    return g;
}

void Gk_Bolt_Connection(Bolted_Connection_Record *c, Safety_Factor_Set *safety, const Fastener_Record *fastener,
                        const Plate_Record *plate) {
    BoltChk_Init_Connection(c);
    Safety_Clear(safety);
    c->safety = safety;
    Bolt_Copy(fastener, &c->fastener);
    if (!plate) return;
    Plate_Copy(plate, &c->plate1);
    Plate_Copy(plate, &c->plate2);
}

void Gk_Print_Bolt_And_Plate(FILE *list, const Fastener_Record *fastener, const Plate_Record *plate, int flags) {
    OList_Printf(list, "%sVerbindungsmittel:\n", "");
    {
        const OList_Indent in(list);
        Bolt_Print(fastener, -1, 6, list, flags);
    }
    OList_Printf(list, "%sAnschlussblech:\n", "");
    const OList_Indent in(list);
    Plate_Print(plate, list, PLATE_SEL_MATERIAL | PLATE_SEL_THICKNESS, flags, "p");
}
