// The weld check on the line cross-section: builds the lines of the welds on the section outline
// with their construction rules, the section values of the line group, the stresses in the end
// points and the checks of the end points, and writes the derivation into the output list. With a
// negative check switch the lines are the plates of the section and only their stresses are kept.
#include "weldline_steps.h"

#include "olist_para.h"

using namespace weldline;

namespace {

// Ends the check without a result.
int no_result(Work &w, int saved_no_end_faces) {
    w.r->U_max = -1.0;
    w.r->no_end_faces = saved_no_end_faces;
    return 1;
}

}  // namespace

int WeldLine_Check(WeldLine_Record *r, FILE *list, int level, int print_details, int print_section,
                   int print_distribution) {
    if (!r) return 1;
    const int saved_no_end_faces = r->no_end_faces;
    Work w;
    Begin(w, r, list, level, print_details, print_section, print_distribution);
    Build_Lines(w);
    if (w.rule_failed) {
        if (list) OList_Add_Space_Before(0.3);
        return no_result(w, saved_no_end_faces);
    }
    if (list && level >= 2) OList_Add_Space_Before(0.3);
    if (!Section_Values(w)) {
        // No line carries anything: a pass only when there is nothing to carry.
        r->no_end_faces = saved_no_end_faces;
        r->U_max = Has_Forces(w) ? -1.0 : 0.0;
        return 1;
    }
    Report_Section(w);
    Report_Forces(w);
    Report_Values(w);
    if (const char *failure = Distribute(w)) {
        Report_Failure(w, failure);
        return no_result(w, saved_no_end_faces);
    }
    Point_Stresses(w);
    Report_Distribution(w);
    Report_Stresses(w);
    Report_Extremes(w);
    int result = 0;
    if (r->check_switch > 0) result = Check_End_Points(w);
    if (list) OList_End_Paragraph(list);
    r->no_end_faces = saved_no_end_faces;
    return result;
}
