// One weld of a joint: kind, throat, length and the geometry of the joint or hole it fills; its
// cleared and default states, copy, comparison and versioned text record (version 3).
#pragma once

#include <cstdio>

enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };
enum { WELD_FILE_VERSION = 3 };

struct Weld_Record {
    int kind;            // WELD_*
    double a;            // effective throat (plug weld: its thickness)
    double e;            // deep penetration depth, 0 none
    double l_w;          // weld length, 0 none
    double angle;        // opening angle between the plates; below 0.1 a butt joint in line
    double d;            // slot width or hole diameter
    double l;            // slot or hole length
    int full_pen;        // butt welds: 1 full penetration
    int full_length;     // fillet welds: 1 executed over the full length
};

void WeldChk_Clear_Weld(Weld_Record *w);
void WeldChk_Init_Weld(Weld_Record *w);
void WeldChk_Copy_Weld(const Weld_Record *source, Weld_Record *target);
int WeldChk_Equal_Weld(const Weld_Record *a, const Weld_Record *b);
int WeldChk_Write_Weld(FILE *file, const Weld_Record *w);
int WeldChk_Read_Weld(FILE *file, Weld_Record *w);
