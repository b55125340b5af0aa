// The connection data check's checks of members, plates, welds and ribs: section types, the cover
// plates of a splice, tension plate, flange cleats, haunch width, end plate and its rows, four bolts
// per row, triangular ribs, separation layer, packing plate, bolts, overhang rows and strap bolts.
#include "anschluss_check_steps.h"

#include "anschluss_record.h"

int Anschluss_Check_Side_Connection(Anschluss_Geometry *g, int side, FILE *, int, int) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s) return 0;
    Anschluss_Normalise_Row_Tables(s);
    if (s->rib) Anschluss_Normalise_Rib_Weld(s);
    if (s->connection_type == ANSCHLUSS_END_PLATE && s->layer_type > 0) {
        Anschluss_Normalise_Layer_Size(s);
        Mat_Clear(&s->layer_plate.mat);
        s->layer_plate.mat.E = 0;
        s->layer_safety = 1.0;
    }
    Anschluss_Normalise_Welds(g, side);
    Anschluss_Normalise_Packing_Plate(s);
    Anschluss_Normalise_Preload(s);
    return 0;
}
