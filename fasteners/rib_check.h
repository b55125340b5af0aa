// Ribs welded into an I section where a concentrated force enters it, and flange plates welded to
// a member: geometry, forces, the plate sections and the welds. Placed with the weld checks they
// call; the plate and weld components are gk9_plate.h and gk19_weld.h.
#pragma once

#include <cstdio>

#include "plate_record.h"
#include "profile_record.h"

// Modes of the rib check: 0 compression rib with load transfer by contact, 1 tension rib,
// 2 compression rib, 3 rib between column and beam.
enum { RIB_CONTACT = 0, RIB_TENSION = 1, RIB_COMPRESSION = 2, RIB_COLUMN_BEAM = 3 };

// Verifies n ribs sharing the force F (N) at the bottom flange of `section`. parts: 1 flange and
// web sections, 2 flange only, 3 web only; method: 1 directional, 0 simplified, negative
// simplified without the method line; cut: above 0.01 given, below -0.001 none, else derived;
// a_F, a_S: throats of the flange and web welds (0.1 or less: none); contact: mode 0, the share
// of F taken by contact. *U_max receives the largest utilisation, -1 when a part could not be
// verified; *web_share (may be null) the part of F the ribs do not carry. Returns 1 when a part
// could not be verified, else 0.
int Rib_Check(const Profile_Record *section, int mode, int parts, int method, double F, int n,
              const Plate_Record *rib, double cut, double a_F, double a_S, double contact, double unused,
              double gamma_M0, double gamma_M2, double *U_max, double *web_share, FILE *list, int level);

// Verifies a flange plate carrying F (N) into `section`: mode 0 tension, 1 compression; method 1
// directional, else simplified; butt_weld: the plate is welded at the flange by a fully
// penetrated butt weld, else by fillet welds on both sides. Returns 1 when a part could not be
// verified (*U_max then -1), else 0.
int Rib_Flange_Weld_Check(const Profile_Record *section, int mode, int method, double F, const Plate_Record *plate,
                          int butt_weld, double a_F, double a_S, double unused, double gamma_M0, double gamma_M2,
                          double *U_max, FILE *list, int level);
