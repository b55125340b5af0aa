// Design resistance of a fastener group from the resistances of its members: the sum of the slip
// resistances of a slip-resistant group, and the shear and tension resistance by plastic
// redistribution or by elastic distribution, with their derivation in the output list.
#include "bolt_connection.h"

#include <algorithm>

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

// The step is relative to the current indent, so each raise has to be undone by an equal negative
// step or by restoring a saved value.
void shift_indent(double step) { OList_Set_Left_Indent(OList_Get_Left_Indent() + step); }

// The heading of a group at the print level; at level 2 and above it raises the indent by 0.3
// before and again after the heading.
void group_heading(FILE *list, int level, const char *name_format, int n) {
    char name[160];
    // The name is built first because it goes into a different line format at each level; snprintf
    // cuts it at the buffer size instead of writing past it.
    std::snprintf(name, sizeof name, name_format, n);
    if (level >= 2) {
        shift_indent(0.3);
        OList_Printf(list, "%s╬_%s\n"_cp, Rec_Line_Prefix, name);
        shift_indent(0.3);
    } else if (level == 1) {
        OList_Printf(list, "%s╬_%s\n"_cp, Rec_Line_Prefix, name);
    } else if (level == 0) {
        OList_Printf(list, "%s%s: ", Rec_Line_Prefix, name);
    } else {
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, name);
    }
}

}  // namespace

// Writes the sum to the list only and returns nothing. Fewer than two fasteners are no group, so
// nothing is printed for them.
void BoltChk_Group_Slip_Resistance(int n, const double *F_s_Rd, FILE *list, int level) {
    if (n < 2 || !F_s_Rd) return;
    // Taken before the heading, which from level 2 on raises the indent twice; restoring this
    // value at the end removes both steps at once.
    const double entry_indent = OList_Get_Left_Indent();
    if (list) group_heading(list, level, "Verbindungsmittelgruppe mit %d Verbindungsmitteln (gleitfest)"_cp, n);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += F_s_Rd[i];
    if (list && level >= 2)
        OList_Printf(list, "%sgleitfest:  ▓F╬\\s,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n"_cp, Rec_Line_Prefix, sum * 0.001);
    // the heading's indent ends with the group
    if (list) OList_Set_Left_Indent(entry_indent);
}

// The resistances are per fastener in N, with n entries in each array. The sums go only to the
// list. Shear needs both F_v_Rd and F_b_Rd.
void BoltChk_Group_Resistance(int n, double, const double *F_v_Rd, const double *F_b_Rd, const double *F_t_Rd,
                              int plastic, double, FILE *list, int level) {
    if (n < 2) return;
    // Tension alone is not treated: without both shear arrays the function leaves before it prints
    // a heading.
    if ((!F_v_Rd || !F_b_Rd) && F_t_Rd) return;
    if (list) group_heading(list, level, "Verbindungsmittelgruppe mit %d Verbindungsmitteln"_cp, n);
    if (F_v_Rd && F_b_Rd) {
        // Plastic redistribution needs bearing to govern at every fastener, since shear failure of
        // a bolt is not ductile. One fastener with 110 kN in bearing and 100 kN in shear switches
        // the whole group to elastic; the margin of 0.001 N lets equal values pass.
        for (int i = 0; i < n; ++i)
            if (F_b_Rd[i] - 0.001 > F_v_Rd[i]) plastic = 0;
        double sum = 0;
        if (plastic) {
            // Each fastener adds its own smaller resistance: minima of 90 and 80 kN give 170 kN.
            for (int i = 0; i < n; ++i) sum += std::min(F_b_Rd[i], F_v_Rd[i]);
            if (list && level >= 1)
                OList_Printf(list,
                             "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, sum * 0.001);
        } else {
            // In the elastic case the weakest fastener limits all of them, so minima of 90 and 80
            // kN give 2 * 80 = 160 kN. Starting from entry 0 is possible because n is at least 2.
            double least = std::min(F_b_Rd[0], F_v_Rd[0]);
            for (int i = 1; i < n; ++i) least = std::min(least, std::min(F_b_Rd[i], F_v_Rd[i]));
            sum = n * least;
            if (list && level >= 1)
                OList_Printf(list,
                             "%selastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, sum * 0.001);
        }
        if (list) {
            // Printed at every level, which also completes the title line that level 0 leaves
            // open.
            OList_Printf(list, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r"_cp, Rec_Line_Prefix, level >= 2 ? ": " : "");
            OList_Printf(list, " = %.2lf kN", sum * 0.001);
            OList_Printf(list, "\n");
        }
    }
    if (F_t_Rd) {
        double sum = 0;
        // This is the same variable that the shear part may have cleared, so a group with one
        // fastener governed by shear gets the elastic distribution in tension as well.
        if (plastic) {
            for (int i = 0; i < n; ++i) sum += F_t_Rd[i];
        } else {
            double least = F_t_Rd[0];
            for (int i = 1; i < n; ++i) least = std::min(least, F_t_Rd[i]);
            sum = n * least;
        }
        // A tension sum of zero or less prints no line.
        if (list && level >= 1 && sum > 0.001) {
            if (plastic)
                OList_Printf(list, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, sum * 0.001);
            else
                OList_Printf(list, "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n"_cp,
                             Rec_Line_Prefix, Rec_Times_Sign, sum * 0.001);
        }
    }
    if (list && level >= 2) shift_indent(-0.3);
}
