// The side driver of the basic components: selection of the components by side type, switches
// and force kind, the component list in the output list, the loop through the dispatcher in the
// fixed order with the failure report, the summary of components not computed, and the joint
// resistance (bending joint) or the shear resistances of end plate, column flange, beam web and
// column web panel (shear joint).
#include "joint_side.h"

#include "gk_formulas.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "joint_dispatch.h"
#include "joint_resistance.h"
#include "mat_record.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "safety.h"
#include "verdict_lines.h"
#include "vexogrft_oli.h"
#include "vexowin_msg.h"
#include "weld_check.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// Both flags describe the side last passed to Joint_Compute_Components. The first becomes 1 as
// soon as one component is chosen. The second becomes 1 when components are chosen without the
// filter for pure compression, and stays 0 if no component gets that far.
int Joint_Any_Component_Flag = 0;
int Joint_Tension_Component_Flag = 0;
// The bending resistance is called through this pointer, so another function with the same
// signature can take its place. A return value other than 0 means failure.
int (*Joint_Bolt_Row_Resistances_Entry)(Anschluss_Record *, int, Anschluss_Side_Result *, FILE *,
                                        int) = Joint_Bolt_Row_Resistances;

namespace {

// The sequence in which components are computed and named in failure texts; it is not ascending,
// as 4 comes before 3 and 15 comes last. The selection loop passes over 9.
const int kOrder[JOINT_MAX_SIDE_COMPONENTS] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// Component n sits at bit n - 1: component 1 gives 1, component 7 gives 64. The component mask,
// the status and the masks of failed and refused components all use this numbering.
int bit(int n) { return 1 << (n - 1); }

// What the selection and the component list read of the record and the side.
struct Side_View {
    // The view keeps references and evaluates its flags once, in the constructor. mask() and the
    // switches read the record at each call, so a change of the mask is seen at once, but a change
    // of the side's shape would need a new view.
    const Anschluss_Record &r;
    const Anschluss_Side &S;        // the side in the geometry
    const Anschluss_Side_Result &s;
    int mode;                       // 0 by connection type, 1 by mask, 2 none
    int type;
    bool splice;
    bool intermediate_plate;
    bool inclined, haunched, mirrored, both_flanges;
    bool applies7, applies20, applies19;

    Side_View(const Anschluss_Record &rec, const Anschluss_Side &side, const Anschluss_Side_Result &res)
        : r(rec), S(side), s(res) {
        mode = Anschluss_Selection_Mode(&r);
        // A selection mode other than 1 or 2 is treated as 0, the choice by connection type.
        if (mode != 1 && mode != 2) mode = 0;
        type = S.connection_type;
        splice = r.geometry.kind == ANSCHLUSS_KIND_SPLICE;
        intermediate_plate = r.geometry.intermediate_plate.t > 0;
        inclined = s.side_model.inclined != 0;
        haunched = s.side_model.haunched != 0;
        mirrored = s.mirrored == 1;
        both_flanges = s.side_model.haunch_both_flanges != 0;
        // A haunch on one flange of a mirrored side is treated like a beam without haunch: it gets
        // component 7. As a result applies7 and applies20 are exact opposites. Without a haunch 7
        // applies, with an unmirrored haunch or one on both flanges 20 applies, and never both.
        const bool mirrored_single_haunch = haunched && mirrored && !both_flanges;
        applies7 = !haunched || mirrored_single_haunch;
        applies20 = haunched && !mirrored_single_haunch;
        // Component 19 needs three things together: an inclined or haunched beam, weld switch 1,
        // and the exclusion switch off.
        applies19 = (inclined || haunched) && Anschluss_Weld_Switch(&r) == 1 && !Anschluss_Weld_Exclusion_Switch(&r);
    }
    bool mask(int n) const { return (r.component_mask & bit(n)) != 0; }
    bool bolts() const { return Anschluss_Bolt_Switch(&r) != 0; }
    bool layer() const { return S.layer_type != 0; }
    // Rows in tension at the top and bottom together; 0 turns on the filter for compression in
    // Joint_Compute_Components.
    int tension_rows() const { return s.side_model.tension_rows_top + s.side_model.tension_rows_bottom; }

    // Whether the side's connection type admits component n.
    bool admits(int n) const {
        switch (type) {
        case ANSCHLUSS_WELDED:
            // A splice has no column, so components 1 to 4 drop out; for a welded splice only the
            // weld component is left.
            if (splice) return n == 19;
            return n == 1 || n == 2 || n == 3 || n == 4 || n == 7 || n == 19 || n == 20;
        case ANSCHLUSS_END_PLATE:
            // The end plate splice also loses the column components, but keeps 5 and admits 15.
            if (splice) return n == 5 || n == 7 || n == 8 || n == 10 || n == 11 || n == 12 || n == 15 || n == 19 || n == 20;
            return (n >= 1 && n <= 5) || n == 7 || n == 8 || n == 10 || n == 11 || n == 12 || n == 19 || n == 20;
        case ANSCHLUSS_CLEATS: return (n >= 1 && n <= 4) || n == 6 || n == 10 || n == 11 || n == 12;
        // Every number passes here, so for cover plates the other conditions alone decide.
        case ANSCHLUSS_COVER_PLATES: return true;
        // An unknown connection type admits nothing, which leaves the selection empty instead of
        // computing something unsuitable.
        default: return false;
        }
    }
    // The component's own condition.
    bool own_condition(int n) const {
        switch (n) {
        // A welded side with an intermediate plate goes without component 4; type_components() and
        // mask_admits() apply the same rule and have to change with it.
        case 4: return !(type == ANSCHLUSS_WELDED && intermediate_plate);
        case 7: return applies7;
        case 20: return applies20;
        case 19: return applies19;
        case 15: return layer();
        case 11:
        // Shear and bearing of the bolts hang on one switch and are computed together or not at
        // all.
        case 12: return bolts();
        default: return true;
        }
    }
    bool chosen(int n) const {
        // In mode 1 the mask alone decides, for component 1 as well. In mode 0 each component is
        // wanted, except that component 1 needs its own switch.
        if (mode == 1) return mask(n);
        return n != 1 || r.component_1_switch;
    }
};

// The side's connection name in the component list; null for cover plates.
const char *connection_name(const Side_View &v) {
    // Each name is a format with two string arguments, the line prefix and a second one that the
    // callers leave empty.
    switch (v.type) {
    case ANSCHLUSS_WELDED: return v.splice ? "%s%sGeschweißter Trägerstoß:╬r  "_cp : "%s%sGeschweißter Trägeranschluss:╬r  "_cp;
    case ANSCHLUSS_END_PLATE: return v.splice ? "%s%sTrägerstoß mit Stirnblech:╬r  "_cp : "%s%sStirnblechanschluss:╬r  "_cp;
    case ANSCHLUSS_CLEATS: return "%s%sAnschluss mit Flanschwinkeln:╬r  "_cp;
    default: return nullptr;
    }
}

// Writes " %d" for each number, separated by ",".
void write_numbers(FILE *list, const int *numbers, int count) {
    for (int i = 0; i < count; ++i) OList_Printf(list, i ? ", %d" : " %d", numbers[i]);
}

// Room for 21 numbers, one more than the highest component number. A further number would be
// dropped silently instead of written past the end.
struct Number_List {
    int n[21];
    int count = 0;
    void add(int k) {
        if (count < 21) n[count++] = k;
    }
};

// The components of the connection type as the list shows them in selection mode 0.
Number_List type_components(const Side_View &v) {
    // Builds the list for display only. The acting forces and the compression filter are not
    // considered here, so what is computed later may be a shorter list.
    Number_List l;
    const bool c1 = v.r.component_1_switch != 0;
    switch (v.type) {
    case ANSCHLUSS_WELDED:
        if (c1) l.add(1);
        l.add(2), l.add(3);
        if (!v.intermediate_plate) l.add(4);
        // One of the two is listed in every case, since a welded side has either component 7 or,
        // with a compressed haunch, component 20.
        l.add(v.applies20 ? 20 : 7);
        if (v.applies19) l.add(19);
        break;
    case ANSCHLUSS_END_PLATE:
        // Only a joint to a column has the column components 1 to 4.
        if (!v.splice) {
            if (c1) l.add(1);
            l.add(2), l.add(3), l.add(4);
        }
        l.add(5);
        if (v.applies7) l.add(7);
        l.add(8), l.add(10);
        if (v.bolts()) l.add(11), l.add(12);
        if (v.layer()) l.add(15);
        if (v.applies19) l.add(19);
        if (v.applies20) l.add(20);
        break;
    case ANSCHLUSS_CLEATS:
        if (c1) l.add(1);
        l.add(2), l.add(3), l.add(4), l.add(6), l.add(10);
        if (v.bolts()) l.add(11), l.add(12);
        break;
    default: break;
    }
    return l;
}

// Whether the mask lets the connection compute component n (the mode-1 list and its empty test).
bool mask_admits(const Side_View &v, int n) {
    // A component whose bit is not set is out before the type is looked at; the rest only narrows
    // the user's choice.
    if (!v.mask(n)) return false;
    switch (v.type) {
    case ANSCHLUSS_COVER_PLATES: return true;
    case ANSCHLUSS_CLEATS: return (n >= 1 && n <= 4) || n == 6 || n == 10 || n == 11 || n == 12;
    default: break;
    }
    // These three depend on the shape of the side and are settled before the type is tested. A
    // welded splice can therefore still pass with one of them, although the test for welded sides
    // below rejects everything else for it.
    if (n == 7) return v.applies7;
    if (n == 20) return v.applies20;
    if (n == 19) return v.applies19;
    if (v.type == ANSCHLUSS_WELDED)
        return !v.splice && (n == 1 || n == 2 || n == 3 || n == 9 || (n == 4 && !v.intermediate_plate));
    if (v.type == ANSCHLUSS_END_PLATE) {
        if (!v.splice && n >= 1 && n <= 4) return true;
        return n == 5 || n == 8 || n == 10 || n == 11 || n == 12 || n == 15;
    }
    return false;
}

// Closes the bookmark level opened with the heading. Once that heading is written, each way out
// must pass here exactly once, or the levels no longer match. A null stream has opened nothing, so
// there is nothing to close.
void end_side(FILE *stream) {
    if (!stream) return;
    OList_End_Paragraph(stream);
    OLI_setBookmark(stream, OLI_BOOKMARK_CLOSE_LEVEL, nullptr);
}

// Used when the side carries shear without bending. It stores the resistances of end plate, column
// flange, beam web and column web panel in the side result, whether or not there is a list, and
// returns 0 in every case.
int shear_joint(Anschluss_Record &r, const Anschluss_Side &S, Anschluss_Side_Result &s, FILE *list, int level) {
    const int type = S.connection_type;
    const bool splice = r.geometry.kind == ANSCHLUSS_KIND_SPLICE;
    const bool plate_shear = Anschluss_Plate_Shear_Switch(&r) != 0;
    const bool bolts = Anschluss_Bolt_Switch(&r) != 0;
    const bool bolted_plate = type == ANSCHLUSS_END_PLATE && bolts;
    // The status bit tells that component 1 was computed, and the limit of 0.001 N excludes a zero
    // result.
    const bool panel = (s.status & bit(1)) && s.components.gk1_v_wp_rd > 0.001;
    // Leaves before the heading if nothing would follow it. Without a web panel value this needs a
    // joint to a column, the plate shear switch, and either an end plate with the bolt switch on
    // or a welded side.
    if (!panel && !(!splice && plate_shear && (bolted_plate || type == ANSCHLUSS_WELDED))) {
        if (list) OList_Add_Space_Before(0.3);
        return 0;
    }
    const char *pre = Rec_Line_Prefix;
    if (list) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s", "Schubtragfähigkeit"_cp);
        if (level >= 1) OList_Add_Space_Before(0.3);
    }
    const double gamma_m0 = r.safety.gamma[SAFETY_M0];
    const double l_eff = s.side_model.beam.d_w;
    const bool printing = list && level >= 1;
    // Remembers whether a block was written above, so that the web panel is set apart only when
    // something precedes it.
    bool printed = false;
    if (plate_shear && bolted_plate) {
        // The flag values_with_tau stays false here, which matches the values text below with its
        // two numbers, t and l_eff.
        Joint_Plate_Shear_Texts tx{};
        tx.title = "Schubtragfähigkeit des Stirnblechs\n"_cp;
        tx.label = "%sBlech:  V╬\\ep,Rd╬r"_cp;
        tx.formula = " = Í╬\\Rd╬r%st%sl╬\\eff╬r"_cp;
        tx.values = ",  t = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp;
        tx.governed = "V╬\\ep,Rd╬r = F╬\\w,Rd╬r = %.2lf kN"_cp;
        tx.level0 = "%sSchubtragfähigkeit des Stirnblechs  V╬\\ep,Rd╬r = %.2lf kN\n"_cp;
        const double tau = Mat_Shear_Strength(S.end_plate.mat.fy, gamma_m0);
        // The web weld is compared in every case here, while Shear_Part makes this depend on a
        // switch of the geometry.
        s.v_ep_rd = Joint_Plate_Shear_With_Weld(r, S, s, tau, S.end_plate.t, tx, list, level, true);
        printed = printing;
    }
    if (plate_shear && type == ANSCHLUSS_WELDED) {
        const Profile_Record &col = r.geometry.column.section;
        const double tau = Mat_Shear_Strength(col.mat.fy, gamma_m0);
        const double t_fu = col.t_u;
        // Formed over the beam's d_w, the same length as for the plates, and stored before any
        // output.
        s.v_cf_rd = tau * t_fu * l_eff;
        if (printing) {
            OList_Printf(list, "%s", pre);
            OList_Printf(list, "%s", "╬H"_cp);
            OList_Printf(list, "%s", "Schubtragfähigkeit des Stützenflanschs\n"_cp);
            OList_Printf(list, "%sV╬\\cf,Rd╬r"_cp, pre);
            if (level == 1) {
                OList_Printf(list, " = %.2lf kN", s.v_cf_rd * 0.001);
            } else {
                OList_Printf(list, " = Í╬\\Rd╬r%st╬\\fu╬r%sl╬\\eff╬r"_cp, Rec_Times_Sign, Rec_Times_Sign);
                OList_Printf(list, " = %.2lf kN", s.v_cf_rd * 0.001);
                OList_Printf(list, ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\fu╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp,
                             tau, t_fu, l_eff);
            }
            OList_Printf(list, "\n");
            printed = true;
        }
    }
    // The beam web follows only for program kinds above 1, for the same two connection types as
    // before.
    if (plate_shear && Anschluss_Program_Kind > 1 && (bolted_plate || type == ANSCHLUSS_WELDED)) {
        Joint_Plate_Shear_Texts tx{};
        tx.title = "Schubtragfähigkeit des Trägerstegs\n"_cp;
        tx.label = "%sTrägersteg:  V╬\\bw,Rd╬r"_cp;
        tx.formula = " = Í╬\\Rd╬r%st╬\\w╬r%sl╬\\eff╬r"_cp;
        tx.values = ",  Í╬\\Rd╬r = %.1lf N/mm²,  t╬\\w╬r = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm"_cp;
        tx.governed = "V╬\\bw,Rd╬r = F╬\\w,Rd╬r = %.2lf kN"_cp;
        tx.level0 = "%sSchubtragfähigkeit des Trägerstegs  V╬\\bw,Rd╬r = %.2lf kN\n"_cp;
        const double tau = Mat_Shear_Strength(S.end_plate.mat.fy, gamma_m0);
        // Needed because the values text above has three numbers; without the flag tau would not
        // be passed and the format would read the wrong arguments.
        tx.values_with_tau = true;
        // The web thickness takes the place of the plate thickness. The same weld is compared, so
        // this resistance too can be limited by it.
        s.v_bw_rd = Joint_Plate_Shear_With_Weld(r, S, s, tau, s.side_model.beam.t_w, tx, list, level, true);
        printed = printed || printing;
    }
    if (panel) {
        // Taken from component 1 unchanged; the value is stored even when nothing is printed.
        s.v_wp_rd = s.components.gk1_v_wp_rd;
        if (printing) {
            if (printed) OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s", pre);
            OList_Printf(list, "%s", "╬H"_cp);
            OList_Printf(list, "%s", "Schubtragfähigkeit des Stützenstegs "_cp);
            OList_Printf(list, "\n%s", pre);
            if (Anschluss_Selection_Mode(&r) == 0 && r.print.intermediate_results) {
                OList_Printf(list, "\n");
                // Style 3 is for the one line naming the component; style 4 follows at once, so
                // that the resistance is not written in the style of the note.
                OList_Set_Paragraph_Style(3);
                OList_Printf(list, "%smaßgebende Grundkomponente: 1\n"_cp, pre);
                OList_Set_Paragraph_Style(4);
                OList_Printf(list, "%s", pre);
            }
            OList_Printf(list, "V╬\\wp,Rd╬r%s = %.1lf kN\n"_cp, "", s.v_wp_rd * 0.001);
        }
    }
    return 0;
}

}  // namespace

// Appends a number to a terminated text in a buffer of JOINT_FAILURE_TEXT_SIZE: an empty text
// becomes " 5", the next call makes it " 5, 8". Up to a length of 49 numbers are added, from 50 to
// 54 only " ...", and beyond that nothing. Even the fourteen components the selection loop can
// consider need just 47 characters.
void Joint_Add_Failure(char *text, int n) {
    const size_t len = std::strlen(text);
    if (len <= 49)
        std::snprintf(text + len, JOINT_FAILURE_TEXT_SIZE - len, "%s %d", len ? "," : "", n);
    else if (len <= 54)
        std::snprintf(text + len, JOINT_FAILURE_TEXT_SIZE - len, " ...");
}

// Returns 1 when the side must not be computed, either because record, results or side are missing
// or because the mask leaves nothing for this connection. Otherwise it returns 0, also when
// nothing was printed. Joint_Compute_Components ends the side on 1.
int Joint_Print_Component_List(Anschluss_Record *r, int side, Anschluss_Case_Result *c, FILE *list, int level) {
    const Anschluss_Side *S = r && c ? Anschluss_Geometry_Side(&r->geometry, side) : nullptr;
    if (!S) return 1;
    const Side_View v(*r, *S, c->side[side]);
    const char *pre = Rec_Line_Prefix;
    const char *name = connection_name(v);
    if (v.mode != 1) {
        // This way out also keeps the null name of cover plates from reaching the output as a
        // format.
        if (!list || level <= 1 || v.type == ANSCHLUSS_COVER_PLATES) return 0;
        OList_Printf(list, name, pre, "");
        if (v.type == ANSCHLUSS_WELDED && v.splice) {
            // A welded splice can have component 19 at most, so its line shows that number or a
            // dash.
            OList_Printf(list, "%s", v.applies19 ? "╬tGrundkomponenten: 19"_cp : "╬t-"_cp);
        } else {
            OList_Printf(list, "%s", "╬tGrundkomponenten:"_cp);
            const Number_List l = type_components(v);
            write_numbers(list, l.n, l.count);
        }
        OList_Printf(list, "\n");
        OList_Add_Space_Before(0.3);
        return 0;
    }
    // In mode 1 the numbers are collected in ascending order for the list; the calculation follows
    // kOrder.
    Number_List chosen;
    for (int n = 1; n <= 20; ++n)
        if (mask_admits(v, n)) chosen.add(n);
    // For a welded splice and for cover plates an empty choice is accepted and the calculation
    // goes on.
    const bool never_none = (v.type == ANSCHLUSS_WELDED && v.splice) || v.type == ANSCHLUSS_COVER_PLATES;
    if (chosen.count == 0 && !never_none) {
        if (list) {
            // Written at every level, since without a component there will be no result for this
            // side.
            OList_Printf(list, "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n"_cp, pre);
            OList_Printf(list, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n"_cp, pre,
                         Rec_Verdict_Purple_Marks());
            OList_Add_Space_Before(0.3);
        }
        return 1;
    }
    if (list && level > 1 && !(v.type == ANSCHLUSS_WELDED && v.splice)) {
        // Cover plates do get here in mode 1 and have no name, hence the test.
        if (name) OList_Printf(list, name, pre, "");
        OList_Printf(list, "%s", "╬tgewählte Grundkomponente(n): "_cp);
        for (int i = 0; i < chosen.count; ++i) OList_Printf(list, i ? ", %d" : " %d", chosen.n[i]);
        OList_Printf(list, "\n");
    }
    return 0;
}

// Resets the side, adapts the mask, lists, selects and computes the components, and then goes on
// to the joint resistance. Details of the components go to stream, which is null without
// intermediate results, while errors and resistances go to list. Returns 0 on success or when
// there is nothing to compute, and 1 on missing input, an empty choice by mask or a failure.
int Joint_Compute_Components(Anschluss_Record *r, int side, Anschluss_Case_Result *c, FILE *list, int level,
                             int sketch, int intermediate, int message) {
    const Anschluss_Side *S = r && c ? Anschluss_Geometry_Side(&r->geometry, side) : nullptr;
    if (!S) return 1;
    // The flags tell about this side only: a side that ends early leaves nothing stale for the next
    // side, case or calculation.
    Joint_Any_Component_Flag = 0;
    Joint_Tension_Component_Flag = 0;
    Anschluss_Side_Result &s = c->side[side];
    // The transformation parameter beta is printed from this block further down; without the reset
    // a value from an earlier run could appear.
    s.components.transform = Anschluss_Transformation_Block{};
    s.failed_components = s.refused_components = s.refused_flange_rule = 0;
    s.v_wp_rd_component = 0;
    // Mode 2 computes no components. It leaves only after the resets, so that no failure of an
    // earlier run remains in the result.
    if (Anschluss_Selection_Mode(r) == 2) return 0;
    if (level > 2) level = 2;  // the table modes compute as detailed
    const char *pre = Rec_Line_Prefix;
    FILE *stream = intermediate && list ? list : nullptr;
    const bool splice = r->geometry.kind == ANSCHLUSS_KIND_SPLICE;
    if (stream) {
        OList_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 4.0f);
        OList_Heading_Bookmark(stream, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", "Grundkomponenten");
        OList_Add_Space_Before(0.3);
        OList_End_Paragraph(stream);
        double tab = 0;
        if (splice)
            tab = 20;
        else if (S->connection_type == ANSCHLUSS_WELDED || S->connection_type == ANSCHLUSS_CLEATS)
            tab = 24;
        else if (S->connection_type == ANSCHLUSS_END_PLATE)
            tab = 16;
        // A splice gets its tab before its type is looked at, so cover plates have to be excluded
        // here again.
        if (tab > 0 && S->connection_type != ANSCHLUSS_COVER_PLATES) OList_Set_Tabs(2, nullptr, &tab, 1);
    }

    // The mask follows the side's shape: the weld component only for an inclined or haunched
    // beam, the haunch component in place of component 7 where the haunch is compressed.
    {
        const Side_View v(*r, *S, s);
        // A reference into the caller's record: the changes below outlast this call and are what
        // the list and the selection read afterwards. This is why the block must stand before
        // both.
        int &mask = r->component_mask;
        if (v.inclined || v.haunched) {
            if (Anschluss_Weld_Switch(r) == 1 && !Anschluss_Weld_Exclusion_Switch(r))
                mask |= bit(19);
            else
                mask &= ~bit(19);
            // Only a choice by mask is translated, and only if the bit was set. With 5 and 7
            // chosen, an unmirrored haunch makes it 5 and 20, and a mirrored haunch on one flange
            // turns 20 back into 7. A component the user left out is not added.
            if (v.mode == 1 && v.haunched) {
                if (!v.mirrored || v.both_flanges) {
                    if (mask & bit(7)) mask = (mask & ~bit(7)) | bit(20);
                } else if (mask & bit(20)) {
                    mask = (mask & ~bit(20)) | bit(7);
                }
            }
        } else {
            // A straight beam without haunch loses component 19 even if the mask had it.
            mask &= ~bit(19);
        }
    }

    const int listed = Joint_Print_Component_List(r, side, c, stream, level);
    if (listed) {
        end_side(stream);
        return listed;
    }

    const Side_View v(*r, *S, s);
    // Without bending, shear or normal force switched on, no component is chosen at all.
    const bool acts = Anschluss_Bending_Switch(r) || Anschluss_Shear_Switch(r) || Anschluss_Normal_Force_Switch(r);
    // Applies to a bolted side under compression without any row in tension. It then drops
    // components 3, 4, 5, 6, 8 and 10.
    const bool compression_filter =
        s.force_kind == 1 && v.type != ANSCHLUSS_WELDED && v.tension_rows() <= 0;
    Number_List chosen;
    for (int n : kOrder) {
        // A component must pass every test: wanted by mode or mask, a force acting, its own
        // condition met and admitted by the connection type.
        if (n == 9 || !v.chosen(n) || !acts || !v.own_condition(n) || !v.admits(n)) continue;
        if (compression_filter) {
            Joint_Tension_Component_Flag = 0;
            if (n == 3 || n == 4 || n == 5 || n == 6 || n == 8 || n == 10) continue;
        } else {
            Joint_Tension_Component_Flag = 1;
        }
        chosen.add(n);
        Joint_Any_Component_Flag = 1;
    }

    // Force kind 1 is compression and 2 is tension. The line appears for compression when no
    // component was chosen without the filter, and for tension only when nothing was chosen, so in
    // tension it ends with the dashes.
    const int fk = s.force_kind;
    if ((fk == 1 || fk == 2) && stream && level >= 1 &&
        ((fk == 2 && Joint_Any_Component_Flag == 0) || (fk == 1 && Joint_Tension_Component_Flag == 0))) {
        OList_Printf(stream, "%s", pre);
        OList_Printf(stream, "Normalkraftanschluss (%s):", fk == 1 ? "Druck" : "Zug");
        if (chosen.count == 0) {
            OList_Printf(stream, " --\n");
            OList_Add_Space_Before(0.3);
            if (level != 1)
                OList_Printf(stream, "%sEs werden keine Grundkomponenten berechnet %s\n", pre,
                             Rec_Verdict_Purple_Marks());
            end_side(stream);
            return 0;
        }
        write_numbers(stream, chosen.n, chosen.count);
        OList_Printf(stream, "\n");
        OList_Add_Space_Before(0.3);
    }
    // Nothing to compute is not an error: the side is closed with 0, and no joint resistance is
    // formed.
    if (chosen.count == 0) {
        if (stream && level > 1) {
            OList_Printf(stream, "%sEs werden keine Grundkomponenten berechnet %s\n", pre, Rec_Verdict_Purple_Marks());
            OList_Add_Space_Before(0.3);
        }
        end_side(stream);
        return 0;
    }

    // The components, all of them even after a failure.
    char failed[JOINT_FAILURE_TEXT_SIZE] = "";
    bool any_failed = false;
    Number_List failed_components;  // for the box, which names each one in words
    // A component that found itself not needed (a stiffener carries its force) is no gap in the
    // verification: the summary below does not name it as not computed.
    int not_needed = 0;
    {
        // The inner braces limit the deeper heading level to the loop; the texts after it are back
        // on the level of the side.
        const OList_Heading_Level_Scope components_level(stream ? 1 : 0);
        for (int i = 0; i < chosen.count; ++i) {
            const int n = chosen.n[i];
            // The counter is read before the call and compared after it. If it has moved and the
            // component has no status bit, the component declared itself not needed.
            const int notes = Joint_Not_Needed_Count;
            const int result = Joint_Compute_Component(n, r, side, c, stream, level, sketch);
            if (Joint_Not_Needed_Count != notes && !(s.status & bit(n))) not_needed |= bit(n);
            if (result == 0) continue;
            any_failed = true;
            // Each failure is recorded three times: as a bit for the comparison with the refused
            // ones, in the short text for the list, and as a number for the names in the message
            // box.
            s.failed_components |= bit(n);
            Joint_Add_Failure(failed, n);
            failed_components.add(n);
        }
    }
    if (stream && level == 0) OList_Add_Space_Before(0.3);

    if (any_failed) {
        std::string text = failed[0] ? std::string("der Grundkomponente(n)") + failed : "der Grundkomponenten";
        // components that a rule of the standard refuses (each says its rule above) did not fail to
        // compute: the summary says so
        const bool refused = (s.failed_components & ~s.refused_components) == 0;
        const std::string not_applicable =
            std::string("Grundkomponente(n)") + failed + " nach EN 1993-1-8 nicht anwendbar";
        if (list) {
            // The milder message needs every failed component to be among the refused ones. If 5
            // and 8 failed and only 5 was refused, 8 remains and the calculation error is
            // reported.
            if (refused)
                Rec_Line_Red_Message(list, not_applicable.c_str());
            else
                Rec_Line_Calc_Error(list, text.c_str());
            OList_Add_Space_Before(0.3);
        }
        // The message box depends on its own parameter and also appears when there is no list.
        if (message) {
            Init_Message();
            const std::string line =
                (refused ? not_applicable : "Fehler bei Berechnung " + text) + (failed_components.count ? ":" : ".");
            Fill_Message(line.c_str());
            for (int i = 0; i < failed_components.count; ++i) {
                const int n = failed_components.n[i];
                const std::string named = "Gk " + std::to_string(n) + ": " + Gk_Component_Name(n, 0);
                Fill_Message(named.c_str());
            }
            // The hint to the print settings is given only while intermediate results are off;
            // otherwise the details already stand in the list.
            if (!intermediate) {
                Fill_Message("*****");
                Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung"_cp);
                Fill_Message("des Schalters 'Zwischenergebnisse'");
                Fill_Message("im Modus 'standard' oder 'ausführlich'"_cp);
                Fill_Message("in den Druckeinstellungen.");
            }
            Draw_Message();
        }
        end_side(stream);
        // Stops before the joint resistance, which would otherwise rest on components without a
        // result.
        return 1;
    }

    if (list) {
        bool missing = false;
        // Missing means that the status bit is not set although the component reported no failure,
        // and that it did not declare itself not needed.
        auto missing_one = [&](int n) { return !(s.status & bit(n)) && !(not_needed & bit(n)); };
        for (int i = 0; i < chosen.count; ++i) missing = missing || missing_one(chosen.n[i]);
        if (missing) {
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 4.0f);
            // With intermediate results the conclusion belongs under the heading of the
            // components, one level deeper; without them that heading does not exist, so it stands
            // on its own with a fuller title.
            if (intermediate)
                OList_Heading(list, OList_Heading_Level + 1, "%s", "Fazit");
            else
                OList_Heading(list, OList_Heading_Level, "%s", "Fazit Grundkomponenten");
            OList_Add_Space_Before(0.3);
            for (int i = 0; i < chosen.count; ++i)
                if (missing_one(chosen.n[i]))
                    OList_Printf(list, "%sGrundkomponente %d wurde nicht berechnet %s\n", pre, chosen.n[i],
                                 Rec_Verdict_Red_Marks());
        }
        end_side(stream);
    }

    // Bending comes first: if it is switched on, shear_joint() is not called, even when shear is
    // switched on as well.
    if (Anschluss_Bending_Switch(r)) {
        if (!list) return Joint_Bolt_Row_Resistances_Entry(r, side, &s, nullptr, level) ? 1 : 0;
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        // Opens a bookmark level in list, not in stream, so it is list that end_side() gets below.
        OList_Heading_Bookmark(list, OList_Heading_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", "Anschlusstragfähigkeit"_cp);
        OList_Add_Space_Before(0.3);
        const double beta = s.components.transform.beta;
        if (level >= 1 && beta > 0.1) {
            OList_Printf(list, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n"_cp, pre, beta);
            OList_Add_Space_Before(0.3);
        }
        // The lambda ends the deeper heading level right after the call, before the error line is
        // written.
        const int failed_resistance = [&] {
            const OList_Heading_Level_Scope rows_level;
            return Joint_Bolt_Row_Resistances_Entry(r, side, &s, list, level);
        }();
        if (failed_resistance) {
            Rec_Line_Calc_Error(list, "der Biegetragfähigkeit"_cp);
            OList_Add_Space_Before(0.3);
        }
        // The level is closed after a failure too, before the result is returned.
        end_side(list);
        return failed_resistance ? 1 : 0;
    }
    if (Anschluss_Shear_Switch(r)) return shear_joint(*r, *S, s, list, level);
    // With a normal force alone the side ends after its components.
    return 0;
}
