// The shear checks of one connection side in one load case: column web panel, beam web (plastic
// and second form), end plate and column flange against the resistances the joint stored, and the
// shear buckling of a bracket's slender web.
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

// Shear buckling of a bracket's web at the connection face (EN 1993-1-5): where h_w/t_w of the
// section at the face exceeds 72 eps/eta (5.1(2)), V_b,Rd of 5.2 to 5.4 for the panel of length
// panel_length (mm; 0 when no transverse stiffener bounds it) with a non-rigid end post at the
// face, against |V_d|, and the interaction with the moment at the face of 7.1. Writes u_sbw, the
// larger utilisation (0 where the web is not slender or unloaded); with a list the step with its
// inputs.
void Nchw_Bracket_Web_Shear_Buckling(Anschluss_Side_Result *r, double panel_length, double gamma_M0, double gamma_M1,
                                     FILE *list, int level);
