// The register drawers of the bracket program: the common frame of members 1 to 4 (enable cells,
// page modes of the shared input blocks, the page builder), the "not present" texts of a missing
// side, the page-state operations, and the results tab with its bars and quick-view button.
#include "konsole_pages.h"

#include "bolt_page.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "gfx_colours.h"
#include "konsole_failures.h"
#include "konsole_load_pages.h"
#include "konsole_page_entries.h"
#include "konsole_page_state.h"
#include "konsole_findings.h"
#include "konsole_results_page.h"
#include "konsole_report.h"
#include "main_start.h"
#include "olist_para.h"
#include "main_names.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "plat_list_view.h"
#include "rec_version.h"
#include "profil.h"
#include "profile_page.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "vexowin_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <string>
#include <vector>

const char *const Konsole_Product_Title = "QV-BRACKET";

namespace {

constexpr int kRowStep = 22, kSubStep = 18;

int g_pending = 0;   // the results tab's button was clicked
int g_case = 0;      // the load case (1-based) the button shows
// The page state's count of loads: a record holds the page state when it is the one of its last
// load (Konsole_Record::page_state_load).
unsigned long long g_page_loads = 0;

int bold() { return RFONT_NORMAL | RFONT_BOLD_BIT; }

// Enable cells and the page modes of the shared blocks for member 1 to 4: the section block's
// mode and the bolt block's first instance.
void start_page(int member) {
    static const int modes[4][2] = {{0, 0}, {0, 0}, {3, 0}, {4, 1}};
    Gfx_Reset_Page_Item_List();
    Profile_Set_Page_Mode(modes[member - 1][0]);
    Bolt_Set_Page_Instance(modes[member - 1][1]);
}

void connection_tab(int side, int area, int left, int top, int right) {
    start_page(3 + side);
    Konsole_Record *r = Main_Get_Record();
    const int missing = side == 0 ? KONSOLE_SIDES_LEFT : KONSOLE_SIDES_RIGHT;
    if (r->data.sides == missing) {
        SvArea_Add_Text(area, left + 40, top + 50,
                        side == 0 ? "Anschluss rechts nicht vorhanden" : "Anschluss links nicht vorhanden", bold(),
                        Screen_Colours.black, 0);
        return;
    }
    int y = top + 20;
    Konsole_Page_Connection(&r->data, side, area, left + 10, &y, kRowStep, kSubStep, right - left - 40, 1,
                            r->separate_window);
    SvArea_Take_Field_Ranges(area);
}

// ---- results tab ----

struct Columns {
    int conn, intro, total;   // value x (right-aligned text); the bar starts 8 pixels further; 0 none
    int box1, box2;           // header box
};

Columns layout(const Konsole_Record &r) {
    const bool X = r.conn_check || r.fatigue_check, Y = r.intro_check || r.fatigue_check;
    if (X && Y) return {302, 502, 702, 680, 810};
    if (X) return {302, 0, 502, 480, 610};
    if (Y) return {0, 302, 502, 480, 610};
    return {0, 0, 302, 280, 410};
}

std::string percent(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0lf%%", v * 100.0);
    return buf;
}

// The widest value text of each column, by the column's x: the column's separator line stands left
// of it.
std::map<int, int> g_widest;

// A value's per cent text, right-aligned at its column's x.
void value_text(int area, int x, int y, double v, int font) {
    const std::string text = percent(v);
    SvArea_Add_Text(area, x, y, text.c_str(), font, Screen_Colours.black, 1);
    // bold text is drawn a second time a pixel further right
    const int width = SvArea_Node_Text_Width(text.c_str(), font) + ((font & RFONT_BOLD_BIT) ? 1 : 0);
    int &widest = g_widest[x];
    widest = std::max(widest, width);
}

// A value of a load-case row: its per cent text when above -0.1, and always its bar.
void case_value(int area, int x, int y, double v) {
    if (v > -0.1) value_text(area, x, y, v, RFONT_NORMAL);
    Page_Add_Utilisation_Bar(area, x + 8, y, v);
}

// A value of a detail row: text and bar above 0.01, the bar alone below -0.1.
void detail_value(int area, int x, int y, double v) {
    if (x <= 0) return;
    if (v > 0.01) {
        value_text(area, x, y, v, RFONT_NORMAL);
        Page_Add_Utilisation_Bar(area, x + 8, y, v);
    } else if (v < -0.1) {
        Page_Add_Utilisation_Bar(area, x + 8, y, v);
    }
}

bool shown(double v) { return v > 0.01 || v < -0.1; }

// A load case with no load at all, whose checks all answered 0, computed nothing: its zeros are
// no utilisation, and a page that showed them as "0 %" in green would pass what was never
// checked.
bool has_loads(const Konsole_Record &r, int i) {
    if (r.result_rows && i >= 1 && i <= r.result_count) {
        const Konsole_Result_Row &row = r.result_rows[i - 1];
        // some check found something to compute
        if (row.u_j != 0.0 || row.u_l != 0.0 || row.u != 0.0) return true;
        for (const Konsole_Side_Result &s : row.side)
            for (double v :
                 {s.u_j, s.u_j_column, s.u_j_bracket, s.u_j_bending, s.u_j_shear, s.u_j_welds, s.u_j_stiffeners, s.u_l,
                  s.u_l_web_root, s.u_l_buckling, s.u_l_interaction, s.u_l_ribs, s.F_z, s.N, s.M_y, s.V_z})
                if (v != 0.0) return true;
    }
    // a load at most the threshold is none: the checks measure it so
    if (!r.uls_cases || i < 1 || i > r.uls_count) return false;
    for (int k = 0; k < 2; ++k)
        if (Konsole_Side_Present(r.data, k) && Konsole_Load_Case_Active(&r, k, i - 1, 0)) return true;
    return false;
}

// The line of a check that measured its load at most the threshold, as the record keeps it.
std::string not_needed_text(const Konsole_Check_Outcome &o) {
    char text[120];
    std::snprintf(text, sizeof text, "nicht erforderlich (max %.4f, Grenze %.3f %s)", o.load, o.threshold, o.unit);
    return text;
}

const char *const kNotComputed = "nicht berechnet";
const char *const kNotComputedInput = "nicht berechnet (Eingabefehler)";

// The rows that have separator lines between the columns; the lines are drawn once the page's
// values, and with them the widest of each column, are known.
std::vector<std::pair<int, int>> g_separated;

void separators(int y1, int y2) { g_separated.emplace_back(y1, y2); }

// Each column's line 32 pixels left of its values' place, or further left where a value is wider
// (three digits and more): 6 pixels left of the widest; but never on the bar of the column before
// it, which ends 110 pixels after that column's place, 90 before this one's.
void draw_separators(int area, const Columns &c) {
    for (int x : {c.conn, c.intro, c.total}) {
        if (x <= 0) continue;
        const auto widest = g_widest.find(x);
        const int offset = std::clamp(widest == g_widest.end() ? 0 : widest->second + 6, 32, 84);
        for (const auto &[y1, y2] : g_separated)
            SvArea_Add_Line(area, x - offset, y1, x - offset, y2, Screen_Colours.black);
    }
}

// The light-yellow box and the button that shows a load case.
void mark(int area, const Columns &c, int y, const char *label, int load_case) {
    SvArea_Add_Filled_Rect(area, c.total + 123, y - 16, c.total + 223, y + 24, Screen_Colours.yellow_pale);
    Page_Add_Action_Button(area, c.total + 153, y, &g_pending, label, 0);
    SvArea_Add_Text(area, c.total + 153, y + 17, "anzeigen", RFONT_SMALL, Screen_Colours.black, 0);
    g_case = load_case;
}

// The button's label of the cases whose calculation failed: "Fehler Lk" with their numbers (the
// first three, the others in the list), so that a case the button does not show is named too.
std::string failed_cases_label(const Konsole_Record &r) {
    std::string label = "Fehler Lk";
    int named = 0;
    for (int i = 1; r.result_rows && i <= r.result_count; ++i) {
        if (!has_loads(r, i) || !(r.result_rows[i - 1].u < -0.1)) continue;
        if (named == 3) {
            label += ", ...";
            break;
        }
        label += (named++ ? ", " : " ") + std::to_string(i);
    }
    return label;
}

// ---- why the results fail ----

// A line of the reasons under the warning: a heading (black) and the verdict (red, bold).
struct Reason {
    std::string heading, verdict;
};

// The verdict line of a utilisation as the list writes it: a number above 1 is "nicht ok", an
// error value was not computed.
std::string verdict_of(double u) {
    if (u < -0.1) return "Fehler bei der Berechnung !!";
    char buf[64];
    std::snprintf(buf, sizeof buf, "max U = %.3lf  >  1  nicht ok !!", u);
    return buf;
}

bool fails(double u) { return u < -0.1 || u > 1.0; }

// Whether the data check refuses side k's input (the side computed nothing), and whether a rule
// of the standard refuses check `check` of the side (KONSOLE_CHECK_CONNECTION, _INTRODUCTION).
bool side_refused(const Konsole_Record &r, int k) {
    return Konsole_Side_Present(r.data, k) && r.conn_error[k] && r.findings.refused[k];
}
bool check_refused(const Konsole_Record &r, int k, int check) {
    return Konsole_Side_Present(r.data, k) && !side_refused(r, k) &&
           r.outcome[k][check].state == KONSOLE_OUTCOME_REFUSED;
}

// The failing checks of ULS case i as its result row holds them: for each side and each failing
// group (connection, load introduction), its failing parts with their verdicts, or the group's own
// where no part says it. A side whose input is refused and a check a rule refuses are said apart.
void case_reasons(const Konsole_Record &r, int i, std::vector<Reason> &out) {
    if (!r.result_rows || i < 1 || i > r.result_count) return;
    const bool both = r.data.sides == KONSOLE_SIDES_BOTH;
    auto side_name = [&](int k) { return std::string(k == 0 ? "Anschluss rechts" : "Anschluss links"); };
    using Value = double Konsole_Side_Result::*;
    struct Detail {
        Value value;
        const char *title;
    };
    static const Detail conn_details[6] = {{&Konsole_Side_Result::u_j_column, "Querschnittsnachweis St\x81tze"},
                                           {&Konsole_Side_Result::u_j_bracket, "Konsole / Biegedrillknicken"},
                                           {&Konsole_Side_Result::u_j_bending, "Biegung / Stegpressung"},
                                           {&Konsole_Side_Result::u_j_shear, "Schub / Querlastbeulen"},
                                           {&Konsole_Side_Result::u_j_welds, "Schwei\xE1n\x84hte / Interaktion"},
                                           {&Konsole_Side_Result::u_j_stiffeners, "Stegsteifen / Rippen"}};
    static const Detail intro_details[4] = {{&Konsole_Side_Result::u_l_web_root, "Biegung / Stegpressung"},
                                            {&Konsole_Side_Result::u_l_buckling, "Schub / Querlastbeulen"},
                                            {&Konsole_Side_Result::u_l_interaction, "Schwei\xE1n\x84hte / Interaktion"},
                                            {&Konsole_Side_Result::u_l_ribs, "Stegsteifen / Rippen"}};
    const Konsole_Result_Row &v = r.result_rows[i - 1];
    char head[64];
    std::snprintf(head, sizeof head, "Lastkombination %d", i);
    for (int k = 0; k < 2; ++k) {
        // a side whose input is refused computed nothing: its findings say why
        if (!Konsole_Side_Present(r.data, k) || side_refused(r, k)) continue;
        const Konsole_Side_Result &s = v.side[k];
        struct Group {
            int check;
            bool on;
            Value total;
            const Detail *first, *last;
            const char *title;
        } groups[2] = {{KONSOLE_CHECK_CONNECTION, r.conn_check != 0, &Konsole_Side_Result::u_j, conn_details,
                        conn_details + 6, "Anschluss an die St\x81tze"},
                       {KONSOLE_CHECK_INTRODUCTION, r.intro_check != 0, &Konsole_Side_Result::u_l, intro_details,
                        intro_details + 4, "Lasteinleitung in die Konsole"}};
        for (const Group &g : groups) {
            // a refused check is named with its rule
            if (!g.on || !fails(s.*g.total) || check_refused(r, k, g.check)) continue;
            std::string base = std::string(head) + (both ? ", " + side_name(k) : std::string()) + " - " + g.title;
            bool error_told = false, part_told = false;
            for (const Detail *e = g.first; e != g.last; ++e)
                if (fails(s.*e->value)) {
                    out.push_back({base + ": " + e->title, verdict_of(s.*e->value)});
                    error_told = error_told || s.*e->value < -0.1;
                    part_told = true;
                }
            // a total that is an error, or above 1 with no part above it, is told as it stands
            if (s.*g.total < -0.1 ? !error_told : !part_told) out.push_back({base, verdict_of(s.*g.total)});
        }
    }
}

// Why the results fail, as the list says it: for each side whose input the data check refuses,
// that and its findings; each check a rule of the standard refuses, with the rule; then, where no
// list names the failing checks (`listed` false), those of the load case the button shows (each
// failing check of each side with its heading and verdict line) and the failing fatigue checks.
std::vector<Reason> failure_reasons(const Konsole_Record &r, int shown_case, bool listed) {
    std::vector<Reason> out;
    const bool both = r.data.sides == KONSOLE_SIDES_BOTH;
    auto side_name = [&](int k) { return std::string(k == 0 ? "Anschluss rechts" : "Anschluss links"); };
    for (int k = 0; k < 2; ++k) {
        if (!side_refused(r, k)) continue;
        out.push_back({side_name(k) + ": Fehler in den Eingabedaten", "Nachweise werden nicht gef\x81hrt !!"});
        for (const std::string &f : Konsole_Side_Findings(&r, k, KONSOLE_FINDING_ERROR)) out.push_back({"   " + f, ""});
    }
    // a check a rule of the standard refuses is named with the rule, as the record keeps it
    for (int k = 0; k < 2; ++k) {
        const std::pair<int, const char *> checks[2] = {{KONSOLE_CHECK_CONNECTION, "Anschluss an die St\x81tze"},
                                                        {KONSOLE_CHECK_INTRODUCTION, "Lasteinleitung in die Konsole"}};
        for (const auto &[check, title] : checks) {
            if (!check_refused(r, k, check)) continue;
            out.push_back({(both ? side_name(k) + " - " : std::string()) + title + ":",
                           Konsole_Plain_List_Text(r.outcome[k][check].why) + " !!"});
        }
    }
    if (listed) return out;  // the rest the lists say, check by check
    case_reasons(r, shown_case, out);
    if (r.fatigue_check)
        for (int k = 0; k < 2; ++k) {
            if (!Konsole_Side_Present(r.data, k)) continue;
            const std::string side = both ? side_name(k) + " - " : std::string();
            // a check not carried out says why, as the record keeps it
            auto verdict = [&](int check, double u) {
                const Konsole_Check_Outcome &o = r.outcome[k][check];
                if (o.state == KONSOLE_OUTCOME_NOT_DONE || o.state == KONSOLE_OUTCOME_REFUSED)
                    return Konsole_Plain_List_Text(o.why) + " !!";
                return verdict_of(u);
            };
            if (fails(r.fatigue_conn[k]))
                out.push_back({side + "Erm\x81"
                                      "dung der Verbindung Konsole-St\x81tze",
                               verdict(KONSOLE_CHECK_FATIGUE_JOINT, r.fatigue_conn[k])});
            if (fails(r.fatigue_profile[k]))
                out.push_back({side + "Erm\x81"
                                      "dung des Konsolprofils",
                               verdict(KONSOLE_CHECK_FATIGUE_PROFILE, r.fatigue_profile[k])});
            if (!fails(r.fatigue_conn[k]) && !fails(r.fatigue_profile[k]) && fails(r.fatigue_max[k]))
                out.push_back({side + "Erm\x81" "dung", verdict_of(r.fatigue_max[k])});
        }
    return out;
}

// ---- the failing checks in the list ----

constexpr int kShownFailures = 48;  // failing lines on the page, each with its button to the list, at most
int g_failure_clicks[kShownFailures] = {};

// The largest utilisation the record's outcomes give (what the list's final result names), or the
// cases' total where it is larger.
double largest_outcome(const Konsole_Record &r) {
    double u = r.total_governing;
    for (int k = 0; k < 2; ++k)
        for (int check = 0; check < KONSOLE_CHECKS; ++check) u = std::max(u, r.outcome[k][check].u);
    return u;
}

// Whether the page says that the bracket fails (the warning under the total), as the list's final
// result says it: a check not carried out, or a utilisation above 1 beyond the print control's
// tolerance, also one that only a line of the list gives (its check's outcome took it).
bool results_fail(const Konsole_Record &r) {
    return r.total_governing < -0.001 || largest_outcome(r) > 1.0 + 0.01 * r.print.result_tolerance || r.total_error;
}

// The failing ULS cases, the one the page marks first; at most three are written out.
std::vector<int> failing_cases(const Konsole_Record &r) {
    std::vector<int> cases;
    bool marked = false;
    for (int i = 1; r.result_rows && i <= r.result_count; ++i) {
        const double v = r.result_rows[i - 1].u;
        if (!has_loads(r, i) || !fails(v)) continue;
        if (!marked && (v < -0.01 || std::fabs(v - r.total_governing) < 0.0001)) {
            cases.insert(cases.begin(), i);
            marked = true;
        } else {
            cases.push_back(i);
        }
    }
    // no case fails by its row, yet an outcome does (a line of the list gave its utilisation): the
    // cases with the largest utilisations are looked in
    if (cases.empty() && largest_outcome(r) > 1.0 + 0.01 * r.print.result_tolerance) {
        for (int i = 1; r.result_rows && i <= r.result_count; ++i)
            if (has_loads(r, i)) cases.push_back(i);
        std::stable_sort(cases.begin(), cases.end(),
                         [&](int a, int b) { return r.result_rows[a - 1].u > r.result_rows[b - 1].u; });
    }
    if (cases.size() > 3) cases.resize(3);
    return cases;
}

// The head of a group of failing checks: load case and side.
std::string failure_group(const Konsole_Record &r, const Konsole_Failure &f) {
    std::string head = f.load_case > 0 ? "Lastkombination " + std::to_string(f.load_case) : "Erm\201dung";
    if (f.side < 0)
        head += ", beide Anschl\x81sse";
    else if (r.data.sides == KONSOLE_SIDES_BOTH)
        head += f.side == 0 ? ", Anschluss rechts" : ", Anschluss links";
    return head + ":";
}

// The failing checks of the list under the warning, per load case and side, each with its button
// to the list at its line; y is left at the last line drawn.
void draw_listed_failures(int area, const Konsole_Record &r, const std::vector<Konsole_Listed_Failure> &failures,
                          int &y) {
    const int black = Screen_Colours.black, red = Screen_Colours.red;
    std::string group;
    int left_out = 0;
    // the lines beyond the page's buttons are in the list
    auto say_left_out = [&] {
        if (left_out == 0) return;
        y += 18;
        const std::string more = "und " + std::to_string(left_out) + " weitere in der Druckliste";
        SvArea_Add_Text(area, 62, y, more.c_str(), RFONT_NORMAL, Screen_Colours.grey, 0);
    };
    for (std::size_t i = 0; i < failures.size(); ++i) {
        const Konsole_Failure &f = failures[i].f;
        const std::string head = failure_group(r, f);
        if (head != group) {
            say_left_out();
            group = head;
            left_out = 0;
            y += 22;
            SvArea_Add_Text(area, 30, y, head.c_str(), bold(), black, 0);
        }
        if (i >= std::size_t(kShownFailures)) {
            ++left_out;
            continue;
        }
        y += 20;
        Page_Add_Action_Button(area, 56, y, &g_failure_clicks[i], "in der Druckliste zeigen", 1);
        const std::string check = f.check + ":";
        SvArea_Add_Text(area, 62, y, check.c_str(), RFONT_NORMAL, black, 0);
        // the governing line beside its check, or below it where both would not fit in a line
        int x = 62 + SvArea_Node_Text_Width(check.c_str(), RFONT_NORMAL) + 10;
        if (x + SvArea_Node_Text_Width(f.line.c_str(), bold()) > 1000) {
            x = 80;
            y += 17;
        }
        SvArea_Add_Text(area, x, y, f.line.c_str(), bold(), red, 0);
    }
    say_left_out();
}

// Whether the record passes the check a listed line stands in: the side's connection or load
// introduction in the line's load case, or its fatigue; a line of a check that failed, or of a
// part the record does not hold apart (the column web panel of both sides), is a failure.
bool record_passes(const Konsole_Record &r, const Konsole_Failure &f) {
    if (f.side < 0 || f.side > 1) return false;
    // a utilisation above 1 that the check's outcome took is its failure, whatever its row says
    if (f.u > 1.0 && f.chapter >= 0 && f.chapter < KONSOLE_CHECKS && r.outcome[f.side][f.chapter].u >= f.u - 0.0005)
        return false;
    auto passes = [](double v) { return v >= -0.1 && v <= 1.0; };
    if (f.load_case == 0)
        return !r.fatigue_error[f.side] && passes(r.fatigue_conn[f.side]) && passes(r.fatigue_profile[f.side]);
    if (!r.result_rows || f.load_case > r.result_count) return false;
    const Konsole_Side_Result &v = r.result_rows[f.load_case - 1].side[f.side];
    if (f.chapter == KONSOLE_CHECK_CONNECTION) return !r.conn_error[f.side] && passes(v.u_j);
    if (f.chapter == KONSOLE_CHECK_INTRODUCTION) return !r.intro_error[f.side] && passes(v.u_l);
    return false;
}

// The ULS cases that side k's reservations concern: those that load the side and whose checks
// of it were computed.
std::vector<int> reserved_cases(const Konsole_Record &r, int k) {
    std::vector<int> cases;
    for (int i = 1; r.result_rows && i <= r.result_count; ++i) {
        if (!has_loads(r, i) || !Konsole_Load_Case_Active(&r, k, i - 1, 0)) continue;
        const Konsole_Side_Result &v = r.result_rows[i - 1].side[k];
        if (v.u_j < -0.1 || v.u_l < -0.1) continue;
        cases.push_back(i);
    }
    return cases;
}

std::string case_numbers(const std::vector<int> &cases) {
    std::string text = "Lastkombination";
    for (std::size_t i = 0; i < cases.size(); ++i) text += (i ? ", " : " ") + std::to_string(cases[i]);
    return text;
}

// The reservations under their own heading: for each side the record marks, the load cases they
// concern with what the calculation leaves open, then the lines the lists mark red in checks the
// record passes (each once); y is left at the last line drawn.
void draw_reservations(int area, const Konsole_Record &r, int &y, bool after_failures) {
    struct Group {
        std::string head;
        std::vector<std::string> lines;
    };
    std::vector<Group> groups;
    std::vector<std::string> said;
    const bool both = r.data.sides == KONSOLE_SIDES_BOTH;
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(r.data, k) || !r.reservations[k]) continue;
        const std::vector<int> cases = reserved_cases(r, k);
        if (cases.empty()) continue;
        Group g{case_numbers(cases) + (both ? (k == 0 ? ", Anschluss rechts" : ", Anschluss links") : "") + ":", {}};
        if (r.reservations[k] & KONSOLE_RESERVATION_NOTES)
            g.lines.push_back("Anschluss an die St\x81tze: Die Gesamttragf\x84higkeit der Verbindung ist ggf. nicht "
                              "gew\x84hrleistet (s. Hinweise)");
        if (r.reservations[k] & KONSOLE_RESERVATION_INPUT)
            for (const std::string &f : Konsole_Side_Findings(&r, k, KONSOLE_FINDING_CHECK)) {
                g.lines.push_back("Datencheck: " + f);
                said.push_back(std::to_string(k) + f);
            }
        if (r.reservations[k] & KONSOLE_RESERVATION_EC3_RULES)
            for (const std::string &rule : Konsole_Rule_Reservations(&r, k))
                g.lines.push_back("Konstruktionsregel nach EC 3-1-8 nicht eingehalten: " + rule);
        if (r.reservations[k] & KONSOLE_RESERVATION_VALIDITY)
            for (const std::string &why : Konsole_Side_Findings(&r, k, KONSOLE_FINDING_VALIDITY))
                g.lines.push_back("Tr\x84ger-St\x81tzenanschluss: Die G\x81ltigkeit des Verfahrens ist nicht "
                                  "gew\x84hrleistet (" +
                                  why + ")");
        for (int bit :
             {KONSOLE_RESERVATION_RIGID_RIBS, KONSOLE_RESERVATION_VARYING_BOLTS, KONSOLE_RESERVATION_FATIGUE_RIB,
              KONSOLE_RESERVATION_LTB_AXIAL})
            if (r.reservations[k] & bit) g.lines.push_back(Konsole_Assumption_Reservation(bit));
        // every reservation bit says its line: a heading without one would say nothing
        if (!g.lines.empty()) groups.push_back(g);
    }
    if (r.results_page)
        for (const Konsole_Listed_Failure &l : r.results_page->reserved) {
            const std::string key = std::to_string(l.f.side) + l.f.line;
            if (std::find(said.begin(), said.end(), key) != said.end()) continue;
            said.push_back(key);
            const std::string head = failure_group(r, l.f);
            if (groups.empty() || groups.back().head != head) groups.push_back({head, {}});
            groups.back().lines.push_back(l.f.check + ": " + l.f.line);
        }
    if (groups.empty()) return;
    // in the purple the list gives its reservations
    const int purple = Nearest_RGB_Color(165, 75, 165);
    y += after_failures ? 34 : 70;
    SvArea_Add_Text(area, 30, y, "Tragf\x84higkeit ggf. nicht gew\x84hrleistet (Vorbehalt) !", bold(), purple, 0);
    for (const Group &g : groups) {
        y += 22;
        SvArea_Add_Text(area, 30, y, g.head.c_str(), bold(), Screen_Colours.black, 0);
        for (const std::string &line : g.lines) {
            y += 20;
            SvArea_Add_Text(area, 62, y, line.c_str(), RFONT_NORMAL, purple, 0);
        }
    }
}

} // namespace

void Tab_Find_Failures(Konsole_Record *r) {
    for (int &c : g_failure_clicks) c = 0;
    Konsole_Release_Results_Page(r);
    // no list is made of a calculation that lacked profiles the catalogue could not give
    if (!r || !results_fail(*r) || *Profil_Catalogue_Fault()) return;
    std::vector<int> cases = failing_cases(*r);
    const bool fatigue_fails = r->fatigue_check && (fails(r->fatigue_max[0]) || fails(r->fatigue_max[1]));
    if (cases.empty() && fatigue_fails && r->uls_count > 0) cases.push_back(1);
    if (cases.empty()) return;
    Konsole_Results_Page found;
    bool fatigue_listed = false;
    for (int n : cases) {
        const std::string suffix = std::string(Main_File_Number_Suffix()) + "_GK" + std::to_string(n) + ".OLI";
        std::vector<Konsole_Failure> failures;
        const std::string path = Main_Write_Combination_List(n, suffix.c_str(), true, &failures);
        if (path.empty()) continue;
        found.cases.push_back(n);
        for (const Konsole_Failure &f : failures) {
            if (f.load_case == 0 && fatigue_listed) continue;  // the same in every list
            // a side whose input is refused is told with the data check's findings
            if (f.side >= 0 && r->findings.refused[f.side]) continue;
            // a red line in a check the record passes failed nothing: it is a reservation
            (record_passes(*r, f) ? found.reserved : found.failures).push_back({f, path});
        }
        fatigue_listed = true;
    }
    // the page shows the results of the data as they stand, as the calculation of their list
    // leaves them
    const Rec_Quiet_Scope quiet;
    Main_Calculate_As_Listed();
    // what the lists say is the page's once the results it is found for stand in the record
    r->results_page = new Konsole_Results_Page(std::move(found));
}

void Tab_Load_Page_State(Konsole_Record *r) {
    if (!r) return;
    Konsole_Record_To_Page(&r->data);
    r->page_state_load = ++g_page_loads;
}

// A load after the last one that no record had: none holds the page state.
void Tab_Forget_Page_State(void) { ++g_page_loads; }

namespace {
bool page_state_of(const Konsole_Record &r) { return r.page_state_load != 0 && r.page_state_load == g_page_loads; }
}  // namespace

// The page state is written back only into the record it was loaded from: a record whose page
// state was never loaded keeps its values.
void Tab_Commit_Page_State(Konsole_Record *r) {
    if (!r) return;
    if (page_state_of(*r)) Konsole_Page_To_Record(&r->data);
    Konsole_Commit_Load_Table(r);
}

void Tab_Sync_Sides(Konsole_Record *r) {
    if (!r) return;
    if (!page_state_of(*r)) Tab_Load_Page_State(r);
    Konsole_Sync_Sides(r);
}

void Tab_Draw_General(int area, int left, int top, int right, int) {
    start_page(1);
    SvArea_Add_Text(area, right - 95, top + 10, Konsole_Product_Title, RFONT_SMALL, Screen_Colours.grey, 0);
    int y = top + 20;
    Konsole_Page_General(Main_Get_Record(), area, left + 10, &y, kRowStep, kSubStep, right - left - 40);
    SvArea_Take_Field_Ranges(area);
}

void Tab_Draw_Column(int area, int left, int top, int right, int) {
    start_page(2);
    int y = top + 20;
    Konsole_Page_Column(&Main_Get_Record()->data, area, left + 10, &y, kRowStep, kSubStep, right - left - 40, 1);
    SvArea_Take_Field_Ranges(area);
}

void Tab_Draw_Right_Connection(int area, int left, int top, int right, int) { connection_tab(0, area, left, top, right); }
void Tab_Draw_Left_Connection(int area, int left, int top, int right, int) { connection_tab(1, area, left, top, right); }

int *Tab_Results_Pending(void) { return &g_pending; }

void Tab_Draw_Results(int area) {
    const Konsole_Record &r = *Main_Get_Record();
    const Columns c = layout(r);
    const int right = c.box2;
    const int black = Screen_Colours.black, red = Screen_Colours.red;
    const double total = r.total_governing;
    g_case = 0;
    g_widest.clear();
    g_separated.clear();
    // nothing was computed: no utilisation and no error anywhere, and no load case has a load
    bool computed = total != 0.0 || r.total_error;
    for (int i = 1; i <= r.result_count; ++i) computed = computed || has_loads(r, i);

    // header: headings and the box with the overall maximum
    SvArea_Add_Text(area, 30, 50, "Ausnutzung für"_cp, bold(), black, 0);
    if (c.conn) SvArea_Add_Text(area, 280, 50, "Anschluss", bold(), black, 0);
    if (c.intro) SvArea_Add_Text(area, c.intro - 22, 50, "Lasteinleitung", bold(), black, 0);
    SvArea_Add_Filled_Rect(area, c.box1, 19, c.box2, 57, Screen_Colours.pink_pale);
    SvArea_Add_Text(area, c.box1 + 6, 35, "maximale", bold(), black, 0);
    SvArea_Add_Text(area, c.box1 + 6, 50, "Ausnutzung", bold(), black, 0);
    if (*Profil_Catalogue_Fault()) {
        // a profile the catalogue could not give left the calculation without its values: none of
        // its results is shown, the catalogue's fault is said
        SvArea_Add_Text(area, c.box2 - 4, 35, "nicht", RFONT_SMALL, black, 1);
        SvArea_Add_Text(area, c.box2 - 4, 50, "berechnet", RFONT_SMALL, black, 1);
        SvArea_Add_Line(area, 30, 60, right, 60, black);
        SvArea_Add_Text(area, 30, 90, Profil_Catalogue_Fault(), bold(), red, 0);
        SvArea_Add_Text(area, 30, 110, "Ohne die Werte der Profile werden keine Nachweise geführt !!"_cp, bold(), red,
                        0);
        g_pending = 0;
        for (int &click : g_failure_clicks) click = 0;
        return;
    }
    // The largest utilisation the list names: the cases' total, what a check computed before it
    // stopped, and each failing line the page names below; none of them stands above the box.
    double named = std::max(total, 0.0);
    for (int k = 0; k < 2; ++k)
        for (int check = 0; check < KONSOLE_CHECKS; ++check) named = std::max(named, r.outcome[k][check].u);
    if (r.results_page)
        for (const Konsole_Listed_Failure &l : r.results_page->failures) named = std::max(named, l.f.u);
    // Where a check could not be carried out, the crosses say so, unless what the others computed
    // fails already: then its utilisation, in red.
    if ((total < -0.001 || r.total_error) && named <= 1.0)
        SvArea_Add_Text(area, c.box2 - 6, 43, "XXXXXX", bold(), red, 1);
    else if (total < -0.001 || r.total_error)
        SvArea_Add_Text(area, c.box2 - 6, 43, percent(named).c_str(), bold(), red, 1);
    else if (!computed) {
        // two short lines right of the box's own two
        SvArea_Add_Text(area, c.box2 - 4, 35, "nicht", RFONT_SMALL, black, 1);
        SvArea_Add_Text(area, c.box2 - 4, 50, "berechnet", RFONT_SMALL, black, 1);
    } else
        SvArea_Add_Text(area, c.box2 - 6, 43, percent(named).c_str(), bold(), named > 1.0 ? red : Screen_Colours.green,
                        1);
    SvArea_Add_Line(area, 30, 60, right, 60, black);

    int y = 80;
    bool marked = false;
    int shown_case = 0;   // the load case the button shows
    int remembered = 0;
    double largest = 0.0;
    if ((r.conn_check || r.intro_check) && r.result_rows) {
        const bool details = r.result_count <= 10;
        const int first_column = c.conn ? c.conn : c.intro ? c.intro : c.total;
        bool refused[2] = {};
        for (int k = 0; k < 2; ++k)
            refused[k] = Konsole_Side_Present(r.data, k) && r.conn_error[k] && r.findings.refused[k];
        for (int i = 1; i <= r.result_count; ++i) {
            const Konsole_Result_Row &v = r.result_rows[i - 1];
            char label[40];
            std::snprintf(label, sizeof label, "Lastkombination %d", i);
            SvArea_Add_Text(area, 30, y, label, bold(), black, 0);
            if (i == 1) remembered = 1;
            if (!has_loads(r, i)) {
                // the case is shown, and that nothing of it was computed; no row of it governs
                SvArea_Add_Text(area, first_column - 24, y, "nicht berechnet (keine Lasten)", RFONT_NORMAL,
                                Screen_Colours.grey, 0);
                separators(y - 15, y + 5);
                y += 20;
                continue;
            }
            if (r.conn_check && c.conn) case_value(area, c.conn, y, v.u_j);
            if (r.intro_check && c.intro) case_value(area, c.intro, y, v.u_l);
            case_value(area, c.total, y, v.u);
            separators(y - 15, y + 5);
            if (!marked && (v.u < -0.01 || std::fabs(v.u - total) < 0.0001)) {
                mark(area, c, y, v.u < -0.1 ? failed_cases_label(r).c_str() : "maßgeb. Lk"_cp, i);
                marked = true;
                shown_case = i;
            }
            if (v.u > 0 && v.u > largest) {
                largest = v.u;
                remembered = i;
            }
            if (details) {
                for (int k = 0; k < 2; ++k) {
                    if (!Konsole_Side_Present(r.data, k)) continue;
                    const Konsole_Side_Result &s = v.side[k];
                    // a side whose input is refused computed nothing of the case: said in its row
                    const bool not_computed = refused[k] && Konsole_Load_Case_Active(&r, k, i - 1, 0);
                    if (r.data.sides == KONSOLE_SIDES_BOTH) {
                        y += 17;
                        char head[40];
                        std::snprintf(head, sizeof head, "Anschluss %s", k == 0 ? "rechts" : "links");
                        SvArea_Add_Text(area, 40, y, head, RFONT_NORMAL, black, 0);
                        if (not_computed) {
                            SvArea_Add_Text(area, first_column - 24, y, kNotComputedInput, RFONT_NORMAL, red, 0);
                            continue;
                        }
                        if (r.conn_check) detail_value(area, c.conn, y, s.u_j);
                        if (r.intro_check) detail_value(area, c.intro, y, s.u_l);
                    } else if (not_computed) {
                        y += 17;
                        SvArea_Add_Text(area, 40, y, kNotComputedInput, RFONT_NORMAL, red, 0);
                        continue;
                    }
                    using Value = double Konsole_Side_Result::*;
                    static const Value conn_entry[6] = {
                        &Konsole_Side_Result::u_j_column,  &Konsole_Side_Result::u_j_bracket,
                        &Konsole_Side_Result::u_j_bending, &Konsole_Side_Result::u_j_shear,
                        &Konsole_Side_Result::u_j_welds,   &Konsole_Side_Result::u_j_stiffeners};
                    static const Value intro_entry[6] = {nullptr,
                                                         nullptr,
                                                         &Konsole_Side_Result::u_l_web_root,
                                                         &Konsole_Side_Result::u_l_buckling,
                                                         &Konsole_Side_Result::u_l_interaction,
                                                         &Konsole_Side_Result::u_l_ribs};
                    const char *labels[6];
                    labels[0] = "Querschnittsnachweis Stütze"_cp;
                    labels[1] = "Konsole / Biegedrillknicken";
                    labels[2] = "Biegung / Stegpressung";
                    labels[3] = "Schub / Querlastbeulen";
                    labels[4] = "Schweißnähte / Interaktion"_cp;
                    labels[5] = "Stegsteifen / Rippen";
                    for (int j = 0; j < 6; ++j) {
                        const Value ce = conn_entry[j], ie = intro_entry[j];
                        const bool conn = r.conn_check && c.conn && shown(s.*ce);
                        const bool intro = ie && r.intro_check && c.intro && shown(s.*ie);
                        if (!conn && !intro) continue;
                        y += 17;
                        SvArea_Add_Text(area, 40, y, labels[j], RFONT_NORMAL, black, 0);
                        if (conn) detail_value(area, c.conn, y, s.*ce);
                        if (intro) detail_value(area, c.intro, y, s.*ie);
                    }
                }
            }
            y += 20;
        }
        // a check whose load was at most the threshold on a side: said with the load it measured
        for (int k = 0; k < 2; ++k)
            for (int check : {KONSOLE_CHECK_CONNECTION, KONSOLE_CHECK_INTRODUCTION}) {
                const Konsole_Check_Outcome &o = r.outcome[k][check];
                if (!Konsole_Side_Present(r.data, k) || o.state != KONSOLE_OUTCOME_NOT_NEEDED) continue;
                std::string text = check == KONSOLE_CHECK_CONNECTION ? "Anschluss" : "Lasteinleitung";
                if (r.data.sides == KONSOLE_SIDES_BOTH) text += k == 0 ? " rechts" : " links";
                text += ", " + not_needed_text(o);
                SvArea_Add_Text(area, 40, y, text.c_str(), RFONT_NORMAL, Screen_Colours.grey, 0);
                y += 17;
            }
    }

    if (r.fatigue_check) {
        y += 5;
        SvArea_Add_Text(area, 30, y, "Ermüdung"_cp, bold(), black, 0);
        for (int k = 0; k < 2; ++k) {
            if (!Konsole_Side_Present(r.data, k)) continue;
            if (r.data.sides == KONSOLE_SIDES_BOTH) {
                y += 17;
                SvArea_Add_Text(area, 40, y, k == 0 ? "Anschluss rechts" : "Anschluss links", RFONT_NORMAL, black, 0);
            }
            detail_value(area, c.conn, y, r.fatigue_conn[k]);
            detail_value(area, c.intro, y, r.fatigue_profile[k]);
            detail_value(area, c.total, y, r.fatigue_max[k]);
            const double f = r.fatigue_max[k];
            if (!marked && (f < -0.1 || (f > 0.01 && std::fabs(f - total) < 0.0001))) {
                mark(area, c, y, f < -0.1 ? "Fehler Kerbpkt." : "maßgeb. Kerbpkt."_cp, remembered);
                marked = true;
            }
            // a check not carried out, with why, as the record keeps it (an input error names its
            // field); the same reason for both checks is said once
            std::string said;
            for (int check : {KONSOLE_CHECK_FATIGUE_JOINT, KONSOLE_CHECK_FATIGUE_PROFILE}) {
                const Konsole_Check_Outcome &o = r.outcome[k][check];
                if (o.state == KONSOLE_OUTCOME_NOT_NEEDED) {
                    // no stress range above the threshold: said with the largest range measured
                    const std::string why =
                        std::string(check == KONSOLE_CHECK_FATIGUE_JOINT ? "Verbindung" : "Konsolprofil") +
                        ": Spannungsschwingbreite " + not_needed_text(o);
                    y += 17;
                    SvArea_Add_Text(area, 40, y, why.c_str(), RFONT_NORMAL, Screen_Colours.grey, 0);
                    continue;
                }
                if (o.state != KONSOLE_OUTCOME_NOT_DONE && o.state != KONSOLE_OUTCOME_REFUSED) continue;
                const std::string why = "nicht berechnet: " + Konsole_Plain_List_Text(o.why);
                if (why == said) continue;
                said = why;
                y += 17;
                SvArea_Add_Text(area, 40, y, why.c_str(), RFONT_NORMAL, red, 0);
            }
        }
        y += 20;
    }

    y += 10;
    SvArea_Add_Text(area, 30, y, "Gesamt", bold(), black, 0);
    if (!computed) {
        SvArea_Add_Text(area, c.total - 24, y, kNotComputed, bold(), black, 0);
    } else {
        if (total > -0.1) value_text(area, c.total, y, total, bold());
        Page_Add_Utilisation_Bar(area, c.total + 8, y, total);
    }
    separators(y - 15, y + 5);
    draw_separators(area, c);

    // the page's findings are copied: a quick view asked for below writes a list of the record
    const std::vector<Konsole_Listed_Failure> failures =
        r.results_page ? r.results_page->failures : std::vector<Konsole_Listed_Failure>{};
    const bool listed = !failures.empty();
    const std::vector<int> listed_cases = r.results_page ? r.results_page->cases : std::vector<int>{};
    if (results_fail(r)) {
        // the warning and under it why: the failing checks with their governing lines as the list
        // of their load case says them, each with a button to that line; where no list could be
        // written, the failing groups of the results with their verdicts
        y += 70;
        SvArea_Add_Text(area, 30, y, "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp, bold(), red, 0);
        const int said_case = shown_case ? shown_case : remembered;
        std::vector<Reason> reasons = failure_reasons(r, said_case, listed);
        // the failing cases whose checks neither a list of the page (beyond the three written out)
        // nor the reasons above name: their failing checks as their result rows hold them
        std::vector<Reason> further;
        for (int i = 1; r.result_rows && i <= r.result_count; ++i) {
            if (!has_loads(r, i) || !fails(r.result_rows[i - 1].u)) continue;
            const bool named =
                listed ? std::find(listed_cases.begin(), listed_cases.end(), i) != listed_cases.end() : i == said_case;
            if (!named) case_reasons(r, i, further);
        }
        if (reasons.empty() && !listed && further.empty()) reasons.push_back({"Einzelheiten in der Druckliste", ""});
        auto say = [&](const std::vector<Reason> &lines) {
            for (const Reason &why : lines) {
                y += 18;
                SvArea_Add_Text(area, 30, y, why.heading.c_str(), RFONT_NORMAL, black, 0);
                if (!why.verdict.empty())
                    SvArea_Add_Text(area, 30 + SvArea_Node_Text_Width(why.heading.c_str(), RFONT_NORMAL) + 12, y,
                                    why.verdict.c_str(), bold(), red, 0);
            }
        };
        say(reasons);
        if (listed) draw_listed_failures(area, r, failures, y);
        if (listed && !further.empty()) y += 4;
        say(further);
    }
    draw_reservations(area, r, y, results_fail(r));

    if (g_pending == 1 && g_case > 0) Main_Quick_View_Combination(g_case);
    g_pending = 0;
    g_case = 0;
    int view = -1;
    for (int i = 0; i < kShownFailures; ++i) {
        if (g_failure_clicks[i] == 1 && listed && std::size_t(i) < failures.size()) view = i;
        g_failure_clicks[i] = 0;
    }
    if (view >= 0) {
        const Konsole_Listed_Failure &shown = failures[std::size_t(view)];
        Plat_View_List_At(Main_Identifier(), shown.list.c_str(), shown.f.list_line);
    }
}
