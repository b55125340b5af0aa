// The data check of the detail record (validation and correction before every run and write) and
// the bolt-spacing comparison it and the end-plate checks share.
#pragma once

#include <cstdio>
#include <string>

#include "details_record.h"

// 0 when the record can be run, 1 when not; list and message boxes optional. Corrections stay in
// the record; running it twice gives the same record and result.
int Details_Validate_Record(Details_Record *d, FILE *list, int level, int box);
// One edge distance e (minimum 1.5 d0) and spacing p (2.5 d0) of bolts, either 0 when not tested;
// direction 0 horizontal, 1 vertical. 1 when a tested value is too small or the fastener is no bolt.
int Details_Check_Bolt_Spacing(const Fastener_Record *f, int direction, const char *label, double e, double p,
                               FILE *list, int show_all);
// The rule that refuses the bolts of a fatigue end plate (EN 1993-1-9 Table 8.1, detail 15: bolts of
// class 5.6 and above, the thread not in the shear plane), in words with its clause (code page
// 850); empty when the bolts are admitted or the record checks no bolted end plate in fatigue.
std::string Details_Fatigue_Bolt_Refusal(const Details_Record *d);
