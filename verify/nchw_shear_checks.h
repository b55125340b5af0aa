// The shear checks of one connection side in one load case: column web panel, beam web (plastic
// and second form), end plate and column flange against the resistances the joint stored.
#pragma once

#include <cstdio>

struct Anschluss_Side_Result;

// Forces in N. v_ed: the beam's shear for the plastic check; v_cw_ed: V_c,w,Ed of the column web
// panel; v_bw_ed: the shear of the beam web, end plate and column flange. member: the name of the
// beam-side member in the headings ("Träger" when null). Writes u_wp, u_pl, u_bw, u_ep and u_cf;
// a check without resistance or load keeps its stored utilisation. With a list each check is one
// line, at level 2 and more under its heading.
void Nchw_Shear_Resistance_Checks(Anschluss_Side_Result *r, const char *member, FILE *list, double v_ed,
                                  double v_cw_ed, double v_bw_ed, int level);
