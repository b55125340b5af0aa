// Single steps of the calculation of a whole connection: model and title, loads outside the model,
// partial-factor lines, the two-sided note, the failed cases, the re-run case and the stiffness
// summary.
#include "nchw_calc_steps.h"
#include "app_numbers.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "conn_geometry.h"
#include "last_set.h"
#include "olist_para.h"
#include "rec_version.h"

#include "plat_cp850.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Turns a connection's geometry into a calculation model and prepares or condenses the data around
// the load case loop. The model comes first, because the title, side options, zeroed loads,
// printed factors and the stiffness decision all depend on it. The functions change the records
// they are given in place and keep no state of their own between calls. Side index 0 is the right
// side and 1 the left. The offsets here mark where each member end's three values begin among the
// twelve of a load case.
enum { BEAM_RIGHT = 0, BEAM_LEFT = 3, COLUMN_BELOW = 6, COLUMN_ABOVE = 9 };

// The side index is compared directly with g.sides, so the right-only and left-only codes must
// stay equal to the indices 0 and 1.
bool in_use(const Anschluss_Geometry &g, int side) {
    return g.sides == ANSCHLUSS_SIDES_BOTH || g.sides == side;
}

// The application numbers whose connections need neither gamma_M1 nor the bolt factors of preloaded bolts.
bool plain_factors(int application) {
    return application == APP_THERMAL_SPLICE || application == APP_CONNECTION || application == APP_EMBEDDED_CONNECTION;
}

}  // namespace

// A null geometry and an unknown kind or sub-kind both give NCHW_MODEL_NONE, which the later steps
// accept as a model without special treatment.
Nchw_Model Nchw_Connection_Model(const Anschluss_Geometry *g, int beam_joint) {
    if (!g) return NCHW_MODEL_NONE;
    switch (g->kind) {
    case ANSCHLUSS_KIND_BRACKET: return NCHW_MODEL_BEAM_TO_COLUMN;
    case ANSCHLUSS_KIND_SPLICE:
        // Only the right side decides between the splice models; the left side's connection type
        // is not looked at.
        return g->right.connection_type == ANSCHLUSS_COVER_PLATES ? NCHW_MODEL_COVER_PLATE_SPLICE : NCHW_MODEL_BEAM_SPLICE;
    case ANSCHLUSS_KIND_FRAME:
        switch (g->sub_kind) {
        case 1:
            // All three conditions are needed. A welded corner with a beam splice is still
            // computed as a plain corner while the beam joint switch is off.
            return g->right.connection_type == ANSCHLUSS_WELDED && g->right.beam_splice && beam_joint
                       ? NCHW_MODEL_FRAME_CORNER_SPLICE
                       : NCHW_MODEL_FRAME_CORNER;
        case 2: return NCHW_MODEL_VERTICAL_CORNER;
        case 3: return NCHW_MODEL_CORNER_COLUMN_SPLICE;
        default: return NCHW_MODEL_NONE;
        }
    case ANSCHLUSS_KIND_HEAD:
        return g->sub_kind == 1 ? NCHW_MODEL_T_CONNECTION_1 : g->sub_kind == 2 ? NCHW_MODEL_T_CONNECTION_2 : NCHW_MODEL_NONE;
    default: return NCHW_MODEL_NONE;
    }
}

const char *Nchw_Model_Title(Nchw_Model model, int application) {
    // Tested before the application number, so that a geometry without a model gets no title even
    // in the thermal splice application.
    if (model == NCHW_MODEL_NONE) return "";
    if (application == APP_THERMAL_SPLICE) return "Biegestoß mit thermischer Trennschicht"_cp;
    switch (model) {
    case NCHW_MODEL_BEAM_TO_COLUMN: return "Biegesteifer Trägeranschluss"_cp;
    case NCHW_MODEL_COVER_PLATE_SPLICE: return "Biegesteifer Laschenstoß"_cp;
    case NCHW_MODEL_BEAM_SPLICE: return "Biegesteifer Trägerstoß"_cp;
    case NCHW_MODEL_T_CONNECTION_1:
    case NCHW_MODEL_T_CONNECTION_2: return "T-Verbindung";
    // Covers the four frame corner models, including the vertical corner and the one with a column
    // splice.
    default: return "Rahmenecke";
    }
}

void Nchw_Model_Side_Options(Anschluss_Geometry *g, Nchw_Model model) {
    if (!g) return;
    for (int k = 0; k < 2; ++k) {
        if (!in_use(*g, k)) continue;
        Anschluss_Side &S = k == 0 ? g->right : g->left;
        const bool welded = S.connection_type == ANSCHLUSS_WELDED;
        const bool inclined_or_haunched = S.inclined || S.haunched;
        switch (model) {
        case NCHW_MODEL_BEAM_TO_COLUMN:
            if (welded) S.packing_present = 0;
            if (inclined_or_haunched) S.rib = 0;
            break;
        case NCHW_MODEL_COVER_PLATE_SPLICE:
        case NCHW_MODEL_BEAM_SPLICE:
            // The stiffener count and the beam splice switch are left as entered for both splice
            // models.
            S.web_plate_count = 0, S.haunch_both_flanges = 0, S.packing_present = 0, S.rib = 0;
            break;
        case NCHW_MODEL_FRAME_CORNER:
        case NCHW_MODEL_FRAME_CORNER_SPLICE:
        case NCHW_MODEL_T_CONNECTION_1:
            S.web_plate_count = 0, S.haunch_both_flanges = 0;
            if (welded) S.packing_present = 0;
            if (inclined_or_haunched) S.rib = 0;
            // Caps the count without raising it: 0 stays 0, 1 stays 1 and 2 becomes 1.
            S.stiffeners = std::min(S.stiffeners, 1);
            break;
        case NCHW_MODEL_VERTICAL_CORNER:
        case NCHW_MODEL_T_CONNECTION_2:
            S.beam_splice = 0;
            if (welded) S.packing_present = 0;
            // The vertical T-connection shares this branch but keeps its haunch on both flanges;
            // the web plates are kept for both models.
            if (model == NCHW_MODEL_VERTICAL_CORNER) S.haunch_both_flanges = 0;
            if (inclined_or_haunched) S.rib = 0;
            S.stiffeners = std::min(S.stiffeners, 1);
            break;
        case NCHW_MODEL_CORNER_COLUMN_SPLICE:
            S.beam_splice = 0, S.stiffeners = 0, S.web_plate_count = 0;
            S.haunch_both_flanges = 0, S.rib = 0, S.packing_present = 0;
            break;
        default: break;
        }
    }
    // a one-sided frame corner is computed with its side on both sides
    if (g->kind == ANSCHLUSS_KIND_FRAME) {
        // Copied after the loop, so the second side receives options that are already reduced to
        // what the model takes. g->sides itself is not changed, and the geometry still counts as
        // one-sided.
        if (g->sides == ANSCHLUSS_SIDES_RIGHT) Anschluss_Copy_Side(&g->right, &g->left);
        else if (g->sides == ANSCHLUSS_SIDES_LEFT) Anschluss_Copy_Side(&g->left, &g->right);
    }
}

bool Nchw_Stiffness_Possible(const Anschluss_Geometry *g, Nchw_Model model, int selection_mode) {
    if (!g || selection_mode == 2) return false;
    for (int k = 0; k < 2; ++k) {
        if (!in_use(*g, k)) continue;
        const Anschluss_Side &S = k == 0 ? g->right : g->left;
        // One welded side is enough to rule out the stiffness of the whole beam splice, even if
        // the other side has an end plate.
        if (model == NCHW_MODEL_BEAM_SPLICE && S.connection_type == ANSCHLUSS_WELDED) return false;
        if (ConnGeo_Has_Special_Material(g, k)) return false;
    }
    return true;
}

void Nchw_Zero_Outside_Loads(Anschluss_Load_Set *loads, const Anschluss_Geometry *g, Nchw_Model model,
                             int column_above) {
    if (!loads || !g) return;
    // the zeroed values of one case: [first, last) ranges of the twelve
    int ranges[3][2] = {};
    int n = 0;
    // Appends a half-open range, so zero(3, 6) clears the values 3, 4 and 5. The array has room
    // for three ranges and no model below adds more than two; a new case must stay within that.
    auto zero = [&](int first, int last) { ranges[n][0] = first, ranges[n][1] = last, ++n; };
    switch (model) {
    case NCHW_MODEL_BEAM_TO_COLUMN:
        // A two-sided joint leaves before column_above is looked at, so none of its twelve values
        // are cleared.
        if (g->sides == ANSCHLUSS_SIDES_BOTH) break;
        if (g->sides == ANSCHLUSS_SIDES_RIGHT) zero(BEAM_LEFT, BEAM_LEFT + 3);
        else zero(BEAM_RIGHT, BEAM_RIGHT + 3);
        if (column_above) zero(COLUMN_ABOVE, COLUMN_ABOVE + 3);
        break;
    case NCHW_MODEL_COVER_PLATE_SPLICE:
    case NCHW_MODEL_BEAM_SPLICE:
    case NCHW_MODEL_CORNER_COLUMN_SPLICE: zero(BEAM_LEFT, COLUMN_ABOVE + 3); break;
    case NCHW_MODEL_FRAME_CORNER:
    case NCHW_MODEL_FRAME_CORNER_SPLICE:
    // Of the left beam only the value at index 3 is cleared, and those at 4 and 5 stay. The second
    // range clears 6 to 11, both column ends.
    case NCHW_MODEL_VERTICAL_CORNER: zero(BEAM_LEFT, BEAM_LEFT + 1), zero(COLUMN_BELOW, COLUMN_ABOVE + 3); break;
    case NCHW_MODEL_T_CONNECTION_1:
    // With column_above set, both column ends (6 to 11) are cleared; otherwise only the column
    // above (9 to 11).
    case NCHW_MODEL_T_CONNECTION_2: zero(column_above ? COLUMN_BELOW : COLUMN_ABOVE, COLUMN_ABOVE + 3); break;
    default: break;
    }
    // A null array is skipped, but each array that is present must hold at least loads->count
    // cases.
    for (Anschluss_Load_Item *cases : {loads->cases_face, loads->cases_axes, loads->cases_normal}) {
        if (!cases) continue;
        for (int i = 0; i < loads->count; ++i)
            for (int k = 0; k < n; ++k)
                std::fill(cases[i].values + ranges[k][0], cases[i].values + ranges[k][1], 0.0);
    }
}

int Nchw_Safety_Print_Flags(const Anschluss_Geometry *g, Nchw_Model model, int application) {
    if (!g) return 0;
    const bool plain = plain_factors(application) || model == NCHW_MODEL_COVER_PLATE_SPLICE;
    if (application == APP_EMBEDDED_CONNECTION && g->sides == ANSCHLUSS_SIDES_LEFT)
        return g->left.connection_type == ANSCHLUSS_WELDED ? 6 : 5;
    // A side that is not in use may still hold a connection type from earlier input, so it must
    // not influence the choice of factors.
    const bool welded = (in_use(*g, 0) && g->right.connection_type == ANSCHLUSS_WELDED) ||
                        (in_use(*g, 1) && g->left.connection_type == ANSCHLUSS_WELDED);
    // The two bases differ by the bit 8, which adds gamma_M1. A welded side gives 6 or 14. Without
    // one, the result is 5 in the plain case and 12 + 0x201 = 0x20D otherwise.
    const int base = plain ? 4 : 12;
    // A weld on either present side decides, so a joint welded on one side and bolted on the other
    // gets the weld selection.
    if (welded) return base + 2;
    return base + (plain ? 1 : 0x201);
}

void Nchw_Print_Two_Sided_Note(FILE *list, const Anschluss_Geometry *g, double v) {
    if (!list || !g) return;
    // one sentence on one line, which the page wraps where it must
    OList_Printf(
        list,
        "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite unabhängig "
        "von der anderen untersucht. "_cp,
        Rec_Line_Prefix);
    // Offsets up to 0.1 mm count as none, so rounding in the geometry prints no sentence.
    const bool top_edges = std::fabs(g->top_edge_offset) > 0.1;
    if (top_edges)
        OList_Printf(list, "Der Versatz der Trägeroberkanten (rechts-links) beträgt úv = %.1lf mm."_cp, g->top_edge_offset);
    if (std::fabs(v) > 0.1) {
        const double depth = std::max(g->right.face_section.h, g->left.face_section.h);
        // The limit follows the deeper beam: with face depths of 300 and 400 mm it is 40 mm. An
        // offset of 30 mm is only reported, with its sign, while 40 mm takes the other branch and
        // is printed as an amount.
        if (std::fabs(v) < 0.1 * depth) {
            // The line break is needed only when the top edge sentence already stands on this
            // line.
            if (top_edges) OList_Printf(list, "\n%s", Rec_Line_Prefix);
            OList_Printf(list, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt úv = %.1lf mm."_cp, v);
        } else {
            char text[64];
            // "ú" in code page 850
            std::snprintf(text, sizeof text, "\xA3 = %.1lf mm != 0", std::fabs(v));
            OList_Printf(list, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s)."_cp,
                         Rec_Verdict_Red_Text(text));
            OList_Printf(list, "  %s", Rec_Verdict_EC3_Condition());
            Rec_EC3_Rule_Broken("Die Systemlinien der Träger treffen sich nicht in einem Punkt (ú = %.1lf mm != 0)"_cp,
                                std::fabs(v));
        }
    }
    OList_Printf(list, "\n");
    OList_Add_Space_Before(0.3);
}

void Nchw_Add_Failed_Case(char (&text)[NCHW_FAILURE_TEXT_SIZE], int case_number) {
    // The bounded length keeps the search inside the array; text without a terminator gives the
    // full size and is left untouched by the next line.
    const size_t len = strnlen(text, NCHW_FAILURE_TEXT_SIZE);
    if (len >= NCHW_FAILURE_TEXT_SIZE) return;
    char *end = text + len;
    const size_t room = NCHW_FAILURE_TEXT_SIZE - len;
    // The limit leaves room for the ending: at length 49, an entry with a five-digit case number
    // adds 10 characters and \" ...\" another 4, which makes 63 plus the terminator. Raising it
    // means enlarging the buffer too.
    if (len < NCHW_FAILURE_ENTRIES_BELOW) {
        // The first entry keeps its leading space, as in \" Lk 3, Lk 7\"; the caller skips it when
        // printing the list.
        std::snprintf(end, room, "%s Lk %d", len ? "," : "", case_number);
    } else if (len < 4 || std::strcmp(end - 4, " ...") != 0) {
        // a full list is ended once, whatever fails later
        std::snprintf(end, room, " ...");
    }
}

int Nchw_Rerun_Case(int detail_level, int case_choice, int governing_case, int case_count, bool *governing) {
    int chosen = 0;
    bool is_governing = false;
    switch (detail_level) {
    case 3:
        // A positive choice stands for the governing case whatever its number, and a negative one
        // names a case directly: -5 shows case 5. Zero shows none.
        if (case_choice > 0) chosen = governing_case, is_governing = true;
        else if (case_choice < 0) chosen = -case_choice;
        break;
    case 4: chosen = governing_case, is_governing = true; break;
    // At this level only a directly named case is shown; a positive choice selects nothing.
    case 5:
        if (case_choice < 0) chosen = -case_choice;
        break;
    default: break;
    }
    // The governing case can be -1 when none was found, and a named case may lie beyond the count.
    // Both end as 0 with the flag cleared, so the caller can use the number minus one as an index.
    if (chosen < 1 || chosen > case_count) chosen = 0, is_governing = false;
    if (governing) *governing = is_governing;
    return chosen;
}

void Nchw_Stiffness_Summary(Anschluss_Record *r) {
    if (!r || !r->results) return;
    for (int side = 0; side < 2; ++side) {
        double s_j = 0.0, s_j_ini = 0.0, phi_j = 0.0, s_j_ini_min = 0.0;
        bool kept = false;
        for (int i = 0; i < r->loads.count; ++i) {
            const Anschluss_Side_Result &s = r->results[i].side[side];
            // The mark replaces whatever minimum earlier cases had given, so a side with one
            // failed stiffness does not show a usable value.
            if (s.s_j < -0.001) {
                // an error mark stays and ends the search
                s_j = s.s_j, s_j_ini = s.s_j_ini, phi_j = s.phi_j, s_j_ini_min = s.s_j_ini;
                break;
            }
            // a case that computed no stiffness (skipped, unloaded) takes no part
            if (s.s_j <= 0.001) continue;
            // The minimum starts at 0, so kept lets the first valid case in. S_j,ini and phi_j
            // travel with the smallest S_j to remain values of one and the same case.
            if (!kept || s.s_j < s_j) s_j = s.s_j, s_j_ini = s.s_j_ini, phi_j = s.phi_j;
            // Tracked separately because it may come from another case: S_j 50 with S_j,ini 120
            // and S_j 60 with S_j,ini 100 give 50, 120 and a minimum of 100.
            if (!kept || s.s_j_ini < s_j_ini_min) s_j_ini_min = s.s_j_ini;
            kept = true;
        }
        // Written for both sides in every run, so a side without a computed stiffness gets zeros
        // in place of older values.
        r->stiffness_summary[0][side] = s_j;
        r->stiffness_summary[1][side] = s_j_ini;
        r->stiffness_summary[2][side] = phi_j;
        r->stiffness_summary[3][side] = s_j_ini_min;
    }
}
