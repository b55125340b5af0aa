// Helpers shared by the pin check and the bolted connection check: the rounding of utilisations, the
// verification line of one check (error, not carried out, or utilisation), and the steps of the
// connection check that compute resistances of their own.
#pragma once

#include <cstdio>

#include "bolt_connection.h"

namespace boltchk {

// U raises U_max unless an error has set it to -1; true when it did.
bool raise_u_max(Bolted_Connection_Record *r, double U);

// The three lines of one check. The utilisation line takes the prefix, with half_slot the "/2" text
// (or an empty one), the design value, its sign against R, R, U and the sign of U against 1.
struct Line_Texts {
    const char *error;        // prefix, red marks
    const char *zero;         // prefix, purple marks
    const char *utilisation;
    bool half_slot;
};

// The verification line of a check under loads: the error line (U_max -1) when error is set; the
// "not carried out" line when R < 0.001, which with a design value above 0.001 also sets the bits
// 0x80001 and U_max -1 unless the check is not required (exempt); else the utilisation line and its
// verdict. scale turns E and R into printed units. Returns true when U raised U_max.
bool verify(Bolted_Connection_Record *r, FILE *list, const Line_Texts &t, bool error, double E, double R,
            double scale, bool halved = false, bool exempt = false);

// One run of the pin connection check: the record, the situation cell, the list and the level.
struct Pin_Run {
    Bolted_Connection_Record *r;
    int *situation;
    FILE *list;
    int level;

    bool loads() const { return r->loads_present != 0; }
    // The one-line results of level 0.
    bool short_lines() const { return list && level == 0; }
    void verify(const Line_Texts &t, bool error, double E, double R, double scale)
    {
        if (boltchk::verify(r, list, t, error, E, R, scale)) *situation = 0;
    }
};

// Steps of the pin connection check.
void pin_geometry(Bolted_Connection_Record *r, FILE *list, int level);
void pin_bearing(Pin_Run &run);

// Steps of the bolted connection check that compute their own resistance or check a bolt group.
void clearance_2mm_rule(Bolted_Connection_Record *r, FILE *list, int level);
void resin_bearing(Bolted_Connection_Record *r, FILE *list, int level);
void net_section(Bolted_Connection_Record *r, FILE *list, int level);
void shear_with_tension(Bolted_Connection_Record *r, FILE *list, int level);
void block_tearing(Bolted_Connection_Record *r, FILE *list, int level);
void angle_one_leg(Bolted_Connection_Record *r, FILE *list, int level);
void tapped_hole(Bolted_Connection_Record *r, FILE *list, int level);

} // namespace boltchk
