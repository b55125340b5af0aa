// The calculation and report driver of the bracket: the one entry to every check of both sides,
// which rebuilds the result rows and writes the body of the output list (title, input protocol,
// the check chapters of each side with their result table, final result, annex tables, standards).
#include "konsole_report.h"

#include "annex_active.h"
#include "annex_tables.h"
#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "io_text.h"
#include "konsole_checks.h"
#include "konsole_failures.h"
#include "konsole_findings.h"
#include "konsole_record_calls.h"
#include "mat_record.h"
#include "mem_track.h"
#include "normref_texts.h"
#include "olist_failures.h"
#include "olist_head.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "oliprops_page.h"
#include "rec_version.h"
#include "safety.h"
#include "vexogrft_oli.h"

#include "plat_cp850.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

int &Konsole_Chapter_Level = OList_Heading_Level;

namespace {

struct Result_Column {
    double Konsole_Side_Result::*value;
    const char *title;
    const char *legend;
};

// The twelve value columns of the result table in table order: U_j and U_l, the connection's
// detail group, the load introduction's detail group.
const Result_Column *result_columns(void) {
    static const Result_Column columns[12] = {
        {&Konsole_Side_Result::u_j, "    U\xCE\\j\xCEr  ",
         "U\xCE\\j\xCEr: res. Ausnutzung aus Tr\x84ger-St\x81tze-Anschluss"},
        {&Konsole_Side_Result::u_l, "    U\xCE\\l\xCEr  ", "U\xCE\\l\xCEr: res. Ausnutzung aus Lasteinleitung"},
        {&Konsole_Side_Result::u_j_column, "    U\xCE\\j,c\xCEr", "U\xCE\\j,c\xCEr: Querschnittsausnutzung St\x81tze"},
        {&Konsole_Side_Result::u_j_bracket, "    U\xCE\\j,b\xCEr",
         "U\xCE\\j,b\xCEr: Ausnutzung Tr\x84ger (Querschnitt, Biegedrillknicken)"},
        {&Konsole_Side_Result::u_j_bending, "    U\xCE\\j,\xCC\xCEr", "U\xCE\\j,\xCC\xCEr: Ausnutzung aus Biegung"},
        {&Konsole_Side_Result::u_j_shear, "    U\xCE\\j,\xD6\xCEr", "U\xCE\\j,\xD6\xCEr: Ausnutzung aus Querkraft"},
        {&Konsole_Side_Result::u_j_welds, "    U\xCE\\j,w\xCEr", "U\xCE\\j,w\xCEr: Ausnutzung aus Schwei\xE1naht"},
        {&Konsole_Side_Result::u_j_stiffeners, "    U\xCE\\j,r\xCEr", "U\xCE\\j,r\xCEr: Ausnutzung aus Steifen/Rippen"},
        {&Konsole_Side_Result::u_l_web_root, "    U\xCE\\l,\xCC\xCEr",
         "U\xCE\\l,\xCC\xCEr: Ausnutzung aus Spannungen am Steganschnitt"},
        {&Konsole_Side_Result::u_l_buckling, "    U\xCE\\l,b\xCEr", "U\xCE\\l,b\xCEr: Ausnutzung aus Querlastbeulen"},
        {&Konsole_Side_Result::u_l_interaction, "    U\xCE\\l,i\xCEr", "U\xCE\\l,i\xCEr: Ausnutzung aus Interaktion"},
        {&Konsole_Side_Result::u_l_ribs, "    U\xCE\\l,r\xCEr", "U\xCE\\l,r\xCEr: Ausnutzung aus Rippen"},
    };
    return columns;
}

// Column groups: [0, 2) the two totals, [2, 8) the connection's details, [8, 12) the load
// introduction's details.
enum { kTotals = 2, kJointEnd = 8, kColumns = 12 };

}  // namespace

void Konsole_Print_Result_Table(const Konsole_Record *r, int side, FILE *list) {
    if (!r || !list || side < 0 || side > 1) return;
    const Result_Column *cols = result_columns();
    const int n = r->result_rows ? r->result_count : 0;
    const bool both = r->data.sides == KONSOLE_SIDES_BOTH;

    // a column is shown when a case has a value in it; U_j and U_l also when a case's check failed,
    // so that the table says which check it was
    bool present[kColumns] = {};
    for (int k = 0; k < kColumns; ++k)
        for (int i = 0; i < n && !present[k]; ++i) {
            const double v = r->result_rows[i].side[side].*cols[k].value;
            if (v > 0.001 || (k < kTotals && v < -0.1)) present[k] = true;
        }

    // the governing value: the largest U_j or U_l that a check computed; a failed check is shown in
    // its own column and marks its case, but never hides the utilisations the others found
    double g = 0.0;
    for (int i = 0; i < n; ++i) g = std::max({g, r->result_rows[i].side[side].u_j, r->result_rows[i].side[side].u_l});

    // the boundaries count every present column; a detail group with a single member is then
    // left out of the table
    int a = 0, b = 0, c = 0;
    for (int k = 0; k < kTotals; ++k) a += present[k];
    b = a;
    for (int k = kTotals; k < kJointEnd; ++k) b += present[k];
    c = b;
    for (int k = kJointEnd; k < kColumns; ++k) c += present[k];
    if (b - a == 1)
        for (int k = kTotals; k < kJointEnd; ++k) present[k] = false;
    if (c - b == 1)
        for (int k = kJointEnd; k < kColumns; ++k) present[k] = false;
    bool all = true;
    for (int k = 0; k < kColumns; ++k) all = all && present[k];

    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "%s", both ? "Ausnutzungen je Anschlussseite" : "Ausnutzungen");
    Io_Printf_If_Open(list, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 7");
    if (all || n > 20) Io_Printf_If_Open(list, " 0 0 0 0 0 0 0 %d", 2);
    Io_Printf_If_Open(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * a + 4.4, 8.0 * a + 4.6, 8.0 * b + 4.5,
                      8.0 * c + 4.5, 8.0 * (c + 1) + 4.5);
    std::string head = " Lk  ", rule = " --  ";
    for (int k = 0; k < kColumns; ++k)
        if (present[k]) head += cols[k].title, rule += "    --- ";
    head += "   U    ";
    rule += "    --- ";
    Io_Printf_If_Open(list, "%s\n%s\n", head.c_str(), rule.c_str());
    for (int i = 0; i < n; ++i) {
        const Konsole_Side_Result &row = r->result_rows[i].side[side];
        const bool failed = row.u_j < -0.1 || row.u_l < -0.1;
        // a connection that is not verified counts with the largest value its checks computed, as
        // its outcome does
        const double u_j = row.u_j < -0.1 ? row.u_j_computed : row.u_j;
        const double u = std::max({u_j, row.u_l, 0.0});
        Io_Printf_If_Open(list, " %-4d", i + 1);
        for (int k = 0; k < kColumns; ++k) {
            if (!present[k]) continue;
            const double v = row.*cols[k].value;
            if (k == 0 && v < -0.1 && row.u_j_computed > 0.001)
                Io_Printf_If_Open(list, "%s%7.3lf\xCEH!\xCEr%s", Rec_Markup_Red(), row.u_j_computed,
                                  Rec_Markup_Colour_End());
            else
                OList_Write_Utilisation_Cell(list, u, v);
        }
        if (!failed) {
            Konsole_Write_Governing_Cell(list, u, g);
        } else if (u > 0.001) {
            // the case is not verified: its largest computed value, red and marked, never starred
            Io_Printf_If_Open(list, "%s%7.3lf\xCEH!\xCEr%s", Rec_Markup_Red(), u, Rec_Markup_Colour_End());
        } else {
            Io_Printf_If_Open(list, "%s  Fehler%s", Rec_Markup_Red(), Rec_Markup_Colour_End());
        }
        Io_Printf_If_Open(list, "\n");
    }
    Io_Printf_If_Open(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    int items = 0;
    for (int k = 0; k < kColumns; ++k)
        if (present[k]) OList_Write_List_Item(list, items++, 3, cols[k].legend);
    OList_Write_List_Item(list, items++, 3, both ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
    OList_Printf(list, "\n");
    OList_Printf(list, "\xCEH*\xCEr) maximale Ausnutzung%s\n", both ? " je Anschlussseite" : "");
    OList_Set_Paragraph_Style(4);
    OList_Add_Space_Before(0.3);
    OList_End_Paragraph(list);
}

namespace {

// A heading at the current level that opens a chapter (bookmark kind 16). The caller holds an
// OList_Heading_Level_Scope for the chapter's body, whose headings stand one level down.
void open_chapter(FILE *list, const char *title) {
    OList_End_Paragraph(list);
    OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", title);
    OList_End_Paragraph(list);
}

// The bookmark that closes a chapter; its level scope gives the level back.
void close_chapter(FILE *list) { OLI_setBookmark(list, OLI_BOOKMARK_CLOSE_LEVEL, nullptr); }

// True when some ULS case (fatigue 0) or fatigue combination (1) of the side carries a load.
bool side_has_cases(const Konsole_Record *r, int side, int fatigue) {
    int count = fatigue ? r->fatigue_count : r->uls_count;
    for (int k = 0; k < count; ++k)
        if (Konsole_Load_Case_Active(r, side, k, fatigue)) return true;
    return false;
}

void reset_results(Konsole_Record *r) {
    Konsole_Release_Web_Panel(r);
    Konsole_Release_Results_Page(r);
    r->result_count = 0;
    if (r->result_rows) Mem_Free("konsole", __LINE__, "result_rows", r->result_rows);
    r->result_rows = nullptr;
    for (int k = 0; k < 2; ++k) {
        r->conn_max[k] = r->intro_max[k] = r->fatigue_max[k] = 0.0;
        r->side_max[k] = r->fatigue_conn[k] = r->fatigue_profile[k] = 0.0;
        r->conn_error[k] = r->intro_error[k] = r->fatigue_error[k] = 0;
        r->reservations[k] = 0;
    }
    std::memset(static_cast<void *>(r->outcome), 0, sizeof r->outcome);
    r->total_governing = 0.0;
    r->total_error = 0;
    if (r->uls_count > 0) {
        void *rows = Mem_Calloc("konsole", __LINE__, "result_rows", r->uls_count, int(sizeof(Konsole_Result_Row)));
        if (!rows) Kit_Out_Of_Memory_Stop();
        r->result_rows = static_cast<Konsole_Result_Row *>(rows);
        r->result_count = r->uls_count;
    }
}

// Title line, remarks and the input protocol. Returns 1 when the input print reported a problem.
int write_input_chapters(Konsole_Record *r, FILE *list, int mode, int detail, double scale) {
    const Oliprops_Record &p = r->print;
    int result = 0;
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Printf(list, "Konsole");
    OList_Printf(list, "  \xCES%s, NA: %s", NormRef_Code_Name(13, 1, 1), Nad_Display_Name());
    OList_Printf(list, "\n");
    // values of another annex than the one named: said at the top, before any value is read
    if (*Nad_Fallback_Warning())
        OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, Nad_Fallback_Warning(), Rec_Verdict_Red_Marks());
    OList_Add_Space_Before(0.3);
    OList_Write_Remarks(list, p.remarks);

    if (p.input_parameters || p.safety_factors) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Eingabeprotokoll");
        if (detail > 0) OList_Add_Space_Before(0.3);
    }
    if (p.graphic) {
        OList_End_Paragraph(list);
        Konsole_Record_Draw_Connection(r, r->data.sides, scale, list, mode, p.graphic);
        if (r->data.sides == KONSOLE_SIDES_BOTH) {
            OList_Printf(list, "%s\xCEHKonsole rechts\n", Rec_Line_Prefix);
            OList_End_Paragraph(list);
            Konsole_Record_Draw_Connection(r, 0, scale, list, mode, 0);
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s\xCEHKonsole links\n", Rec_Line_Prefix);
            OList_End_Paragraph(list);
            Konsole_Record_Draw_Connection(r, 1, scale, list, mode, 0);
        }
    }
    if (p.input_parameters) {
        if (r->uniform_steel_switch) {
            OList_Printf(list, "%s\xCEHStahlsorte\n", Rec_Line_Prefix);
            Mat_Print_Connection_Material(&r->steel, list, 6, p.extra_information, "");
        }
        result = Konsole_Print_Input(r, list, p.extra_information) ? 1 : 0;
        if (r->conn_check || r->intro_check) Konsole_Print_Load_Table(r, 0, list, mode);
        if (r->fatigue_check) Konsole_Print_Load_Table(r, 1, list, mode);
    }
    if (p.safety_factors) {
        if (r->conn_check || r->intro_check) {
            OList_Printf(list, "%s\xCEHMaterialsicherheitsbeiwerte (GZT)\n", Rec_Line_Prefix);
            bool all_bolted = true;
            for (int k = 0; k < 2; ++k)
                if (Konsole_Side_Present(r->data, k) && r->data.side[k].conn_type != KONSOLE_BOLTED) all_bolted = false;
            int selection = (r->conn_check ? 8 : 0) | 4 | (all_bolted ? 1 : 2);
            Safety_Print(&r->safety, list, selection);
        }
        if (r->fatigue_check) {
            const Konsole_Data_Block &d = r->data;
            OList_Printf(list, "%s\xCEHMaterialsicherheitsbeiwert (GZE)\n", Rec_Line_Prefix);
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (d.gamma_Mf_from_annex) {
                OList_Printf(list, "Bemessungskonzept: %s,  ",
                             d.fatigue_concept ? "Versagen ohne Vorank\x81ndigung" : "Schadenstoleranz");
                OList_Printf(list, "Schadensfolgen: %s  \x88  ", d.consequence_class ? "hoch" : "niedrig");
            }
            OList_Printf(list, "Erm\x81" "dungsfestigkeit \xC0\xCE\\Mf\xCEr = %.2lf\n", d.gamma_Mf);
        }
    }
    return result;
}

// The ULS cases of a side whose input the data check refuses were not computed: each case that
// loads the side is marked as not verified in the side's rows of the checks switched on and in the
// case's maxima, so that the other side's values alone never make the case look passed.
void mark_refused_cases(Konsole_Record *r, int side) {
    for (int i = 0; r->result_rows && i < r->result_count; ++i) {
        if (!Konsole_Load_Case_Active(r, side, i, 0)) continue;
        Konsole_Result_Row &row = r->result_rows[i];
        if (r->conn_check) {
            row.side[side].u_j = -1.0;
            row.u_j = Konsole_Raise(row.u_j, -1.0);
        }
        if (r->intro_check) {
            row.side[side].u_l = -1.0;
            row.u_l = Konsole_Raise(row.u_l, -1.0);
        }
        row.u = Konsole_Raise(row.u, -1.0);
    }
}

// A check whose driver left no outcome in the record (one handed in by a caller, or none at all):
// what the values it left say. A check runs only with a load above the threshold (check_side
// measures it first), so one that left no value vouched for nothing: it was not carried out.
void fallback_outcome(Konsole_Record *r, int side, int check, int reported) {
    if (r->outcome[side][check].state != KONSOLE_OUTCOME_NONE) return;
    double v = 0.0;
    bool error = false;
    switch (check) {
    case KONSOLE_CHECK_CONNECTION: v = r->conn_max[side], error = r->conn_error[side] != 0; break;
    case KONSOLE_CHECK_INTRODUCTION: v = r->intro_max[side], error = r->intro_error[side] != 0; break;
    case KONSOLE_CHECK_FATIGUE_JOINT: v = r->fatigue_conn[side]; break;
    default: v = r->fatigue_profile[side]; break;
    }
    if (error || v < -0.1)
        Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_NOT_DONE, 0.0, "Fehler bei der Berechnung");
    else if (v > 0.0)
        Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_COMPUTED, v, "");
    else
        Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_NOT_DONE, 0.0,
                            reported ? "Nachweis nicht gef\x81hrt" : "kein Ergebnis");
}

// The largest vertical load F of the side's ULS cases, N: what the load introduction takes (its
// checks need a load pressing on the flange or lifting from it).
double largest_vertical_load(const Konsole_Record *r, int side) {
    double load = 0.0;
    for (int i = 0; r->uls_cases && i < r->uls_count; ++i)
        load = std::max(load, std::fabs(r->uls_cases[i].v[KLC_SIDE * side + KLC_F]));
    return load;
}

// A ULS check of the side that measured its load at most the threshold: not needed, the load and
// the threshold kept and, with a list, said in its chapter in place of the check.
void not_needed(Konsole_Record *r, int side, int check, double load, const char *what, const char *unit, FILE *list) {
    Konsole_Set_Not_Needed(r, side, check, load, Konsole_Load_Present, what, unit);
    if (!list) return;
    OList_Printf(list, "%s%s  \x88  kein Nachweis erforderlich\n", Rec_Line_Prefix, r->outcome[side][check].why);
    OList_Add_Space_Before(0.3);
    OList_End_Paragraph(list);
}

bool outcome_fails(const Konsole_Check_Outcome &o) {
    return o.state == KONSOLE_OUTCOME_NOT_DONE || o.state == KONSOLE_OUTCOME_REFUSED || o.u > 1.0;
}

// A list line as plain text without the verdict marks at its end.
std::string plain_verdict_text(const std::string &line) {
    std::string why = Konsole_Plain_List_Text(line);
    for (;;) {
        while (!why.empty() && (why.back() == ' ' || why.back() == '!')) why.pop_back();
        if (why.size() >= 8 && why.compare(why.size() - 8, 8, "nicht ok") == 0) {
            why.erase(why.size() - 8);
            continue;
        }
        return why;
    }
}

// A red line no outcome stands for makes check c of side k "not carried out", named by the line.
void take_unaccounted(Konsole_Record *r, int k, int c, const std::string &line) {
    Konsole_Check_Outcome &o = r->outcome[k][c];
    const std::string why = plain_verdict_text(line);
    if (o.unaccounted == 0) {
        o.state = KONSOLE_OUTCOME_NONE;  // replaced below whatever it was
        Konsole_Set_Outcome(r, k, c, KONSOLE_OUTCOME_NOT_DONE, 0.0, why.c_str());
    }
    ++o.unaccounted;
}

// The first check of side k that the run asked for; the connection's when none was.
int first_asked(const Konsole_Record *r, int k) {
    for (int c = 0; c < KONSOLE_CHECKS; ++c)
        if (r->outcome[k][c].state != KONSOLE_OUTCOME_NONE) return c;
    return KONSOLE_CHECK_CONNECTION;
}

bool side_fails(const Konsole_Record *r, int k) {
    for (int c = 0; c < KONSOLE_CHECKS; ++c)
        if (outcome_fails(r->outcome[k][c])) return true;
    return false;
}

}  // namespace

void Konsole_Account_For_Red_Lines(Konsole_Record *r, const std::vector<OList_Failed_Line> &lines, std::size_t first) {
    if (!r) return;
    int present[2] = {0, 0}, n = 0;
    for (int k = 0; k < 2; ++k)
        if (Konsole_Side_Present(r->data, k)) present[n++] = k;
    // the data check's findings of a side it accepts, which the verdict carries as reservations:
    // the lines that say them stand for themselves
    auto a_finding = [&](int k, const std::string &line) {
        if (!(r->reservations[k] & KONSOLE_RESERVATION_INPUT)) return false;
        const std::string plain = plain_verdict_text(line);
        for (const std::string &f : Konsole_Side_Findings(r, k, KONSOLE_FINDING_CHECK))
            if (plain.find(f) != std::string::npos) return true;
        return false;
    };
    for (std::size_t i = first; i < lines.size(); ++i) {
        const OList_Failed_Line &l = lines[i];
        const int k = l.side, c = l.chapter;
        if ((k == 0 || k == 1) && c >= 0 && c < KONSOLE_CHECKS) {
            Konsole_Check_Outcome &o = r->outcome[k][c];
            if (l.u > 1.0) {
                Konsole_Set_Outcome(r, k, c, KONSOLE_OUTCOME_COMPUTED, l.u, "");
                if (o.u < l.u) o.u = l.u;
            } else if (!outcome_fails(o) && !a_finding(k, l.text)) {
                take_unaccounted(r, k, c, l.text);
            }
        } else if (k == 0 || k == 1) {
            if (!side_fails(r, k) && !a_finding(k, l.text)) take_unaccounted(r, k, first_asked(r, k), l.text);
        } else {
            bool stood_for = false;
            for (int j = 0; j < n; ++j)
                stood_for = stood_for || side_fails(r, present[j]) || r->reservations[present[j]] != 0;
            if (!stood_for && n > 0) take_unaccounted(r, present[0], first_asked(r, present[0]), l.text);
        }
    }
}

namespace {

// Each check of a side that the run did not carry out, with why: its values are those of a check
// that failed, so that no table or maximum takes it for passed.
void mark_not_done(Konsole_Record *r, int side, int check, const char *why) {
    Konsole_Set_Outcome(r, side, check, KONSOLE_OUTCOME_NOT_DONE, 0.0, why);
    switch (check) {
    case KONSOLE_CHECK_CONNECTION: r->conn_max[side] = -1.0, r->conn_error[side] = 1; break;
    case KONSOLE_CHECK_INTRODUCTION: r->intro_max[side] = -1.0, r->intro_error[side] = 1; break;
    default:
        (check == KONSOLE_CHECK_FATIGUE_JOINT ? r->fatigue_conn : r->fatigue_profile)[side] = -1.0;
        r->fatigue_max[side] = -1.0;
        r->fatigue_error[side] = 1;
        break;
    }
}

}  // namespace

const char *Konsole_Check_Heading(int check) {
    switch (check) {
    case KONSOLE_CHECK_CONNECTION: return "Anschluss an die St\x81tze (GZT)";
    case KONSOLE_CHECK_INTRODUCTION: return "Lasteinleitung in die Konsole (GZT)";
    case KONSOLE_CHECK_FATIGUE_JOINT:
        return "Erm\x81"
               "dung der Verbindung Konsole-St\x81tze (GZE)";
    default:
        return "Erm\x81"
               "dung des Konsolprofils (GZE)";
    }
}

namespace {

// The checks of one side, with or without a list. Returns 1 when a check reported a problem.
int check_side(Konsole_Record *r, int side, FILE *list, int mode, int detail) {
    int result = 0;
    const bool uls = r->conn_check || r->intro_check;
    if (list) {
        OList_End_Paragraph(list);
        const char *title = "Nachweise";
        if (r->data.sides == KONSOLE_SIDES_BOTH) title = side == 0 ? "Nachweise rechts" : "Nachweise links";
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s", title);
    }
    // the side's chapter: its headings one level down, on every way out given back
    const OList_Heading_Level_Scope side_chapter(list ? 1 : 0);
    const OList_Failure_Place side_place(list, side, -1);
    if (list) {
        if (detail > 0) OList_Add_Space_Before(0.3);
        OList_End_Paragraph(list);
    }
    bool uls_cases = uls && side_has_cases(r, side, 0);
    bool loaded = uls_cases || (r->fatigue_check && side_has_cases(r, side, 1));
    if (!loaded) {
        if (list) {
            OList_Printf(list, "%skeine Belastung vorhanden  \x88  Nachweise werden nicht gef\x81hrt %s\n", Rec_Line_Prefix,
                         Rec_Verdict_Purple_Marks());
            OList_End_Paragraph(list);
            close_chapter(list);
            if (detail > 0) OList_Add_Space_Before(0.3);
            OList_End_Paragraph(list);
        }
        return 0;
    }
    // A side whose input the data check refuses is not computed: the check's findings and the red
    // line stand in place of its chapters, and the side can never pass.
    const bool fatigue_cases = r->fatigue_check && side_has_cases(r, side, 1);
    if (r->findings.refused[side]) {
        // no check of the side was carried out: none is "not needed"
        const char *const why = "Fehler in den Eingabedaten";
        if (r->conn_check && uls_cases) mark_not_done(r, side, KONSOLE_CHECK_CONNECTION, why);
        if (r->intro_check && uls_cases) mark_not_done(r, side, KONSOLE_CHECK_INTRODUCTION, why);
        if (fatigue_cases) {
            mark_not_done(r, side, KONSOLE_CHECK_FATIGUE_JOINT, why);
            mark_not_done(r, side, KONSOLE_CHECK_FATIGUE_PROFILE, why);
        }
        r->conn_max[side] = -1.0;
        r->conn_error[side] = 1;
        mark_refused_cases(r, side);
        if (list) {
            Konsole_Side_Input_Error(&r->data, side, list, 1);
            OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s\xCEH%sFehler in den Eingabedaten  \x88  Nachweise werden nicht gef\x81hrt !!%s\n",
                         Rec_Line_Prefix, Rec_Markup_Red(), Rec_Markup_Colour_End());
            OList_Add_Space_Before(0.3);
            OList_End_Paragraph(list);
            close_chapter(list);
        }
        return 1;
    }
    // a distance the data check asks to check without refusing the input holds for every case, and
    // so does a doubt about the method's validity for the side's geometry
    if (!Konsole_Side_Findings(r, side, KONSOLE_FINDING_CHECK).empty())
        r->reservations[side] |= KONSOLE_RESERVATION_INPUT;
    if (!Konsole_Side_Findings(r, side, KONSOLE_FINDING_VALIDITY).empty())
        r->reservations[side] |= KONSOLE_RESERVATION_VALIDITY;
    // the fatigue factors entered leave nothing to verify: the fatigue checks are not carried out
    const std::string factor_error = fatigue_cases ? Konsole_Fatigue_Factor_Error(&r->data, side) : std::string();
    // The ULS checks measure the side's load against the threshold: the connection takes the side's
    // F and H (N, M and V with node forces given) and the column's values, the load introduction the
    // vertical load F. The connection runs whatever its load, as a rule of the standard may refuse
    // the design without one; where it does not, a load at most the threshold leaves it not needed.
    // The load introduction without a load is not run: it is not needed.
    const double conn_load = Konsole_Side_Largest_Load(r, side, 0);
    const double intro_load = largest_vertical_load(r, side);
    const char *const conn_what = "Belastung";
    const char *const conn_unit = r->node_forces_given || r->conn_check ? "N, Nmm" : "N";
    auto connection = [&](FILE *to) {
        const int reported = Konsole_Record_Check_Connection(r, side, to);
        fallback_outcome(r, side, KONSOLE_CHECK_CONNECTION, reported);
        Konsole_Check_Outcome &o = r->outcome[side][KONSOLE_CHECK_CONNECTION];
        if (conn_load > Konsole_Load_Present || outcome_fails(o)) return reported;
        o = Konsole_Check_Outcome{};
        not_needed(r, side, KONSOLE_CHECK_CONNECTION, conn_load, conn_what, conn_unit, to);
        return 0;
    };
    auto introduction = [&](FILE *to) {
        if (!(intro_load > Konsole_Load_Present)) {
            not_needed(r, side, KONSOLE_CHECK_INTRODUCTION, intro_load, "|F\xCE\\z,Ed\xCEr|", "N", to);
            return 0;
        }
        const int reported = Konsole_Record_Check_Load_Introduction(r, side, to);
        fallback_outcome(r, side, KONSOLE_CHECK_INTRODUCTION, reported);
        return reported;
    };
    auto fatigue = [&](int part, FILE *to) {
        const int check = part == 0 ? KONSOLE_CHECK_FATIGUE_JOINT : KONSOLE_CHECK_FATIGUE_PROFILE;
        if (!factor_error.empty()) {
            mark_not_done(r, side, check, ("Eingabefehler: " + factor_error).c_str());
            if (to) {
                OList_Printf(to, "%s%sEingabefehler: %s  \x88  Nachweis wird nicht gef\x81hrt !!%s\n", Rec_Line_Prefix,
                             Rec_Markup_Red(), factor_error.c_str(), Rec_Markup_Colour_End());
                OList_Add_Space_Before(0.3);
                OList_End_Paragraph(to);
            }
            return 1;
        }
        const int reported = Konsole_Record_Check_Fatigue(r, side, part, to);
        fallback_outcome(r, side, check, reported);
        return reported;
    };
    if (mode == 3 || !list) {
        // silently first: the rows of the result table
        if (r->conn_check && connection(nullptr)) result = 1;
        if (r->intro_check && introduction(nullptr)) result = 1;
        if (!list) {
            if (r->fatigue_check) {
                if (fatigue(0, nullptr)) result = 1;
                if (fatigue(1, nullptr)) result = 1;
            }
            return result;
        }
    }
    // In table mode the ULS checks ran above already and showed their boxes; their second run,
    // for the list, shows none: one click on "Bild" or "Ende" meets each box once.
    {
        const Rec_Quiet_Scope quiet(mode == 3);
        if (mode == 3 && uls_cases) {
            open_chapter(list, "Ergebnistabelle (GZT)");
            const OList_Heading_Level_Scope chapter;
            Konsole_Print_Result_Table(r, side, list);
            close_chapter(list);
        }
        if (r->conn_check) {
            OList_End_Paragraph(list);
            OLI_setBookmark(list, OLI_BOOKMARK_BLOCK_START, nullptr);
            OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_OPEN_LEVEL, "%s",
                                   Konsole_Check_Heading(KONSOLE_CHECK_CONNECTION));
            const OList_Heading_Level_Scope chapter;
            const OList_Failure_Place place(list, side, KONSOLE_CHECK_CONNECTION);
            OList_End_Paragraph(list);
            if (connection(list)) result = 1;
            close_chapter(list);
        }
        // the bracket as a member, checked with the connection: its values are in the connection's
        if (r->conn_check && Konsole_Bracket_Ltb_Loaded(r, side)) {
            open_chapter(list, "Biegedrillknicken der Konsole (GZT)");
            const OList_Heading_Level_Scope chapter;
            const OList_Failure_Place place(list, side, KONSOLE_CHECK_CONNECTION);
            if (Konsole_Report_Bracket_Ltb(r, side, list)) result = 1;
            close_chapter(list);
        }
        if (r->intro_check) {
            open_chapter(list, Konsole_Check_Heading(KONSOLE_CHECK_INTRODUCTION));
            const OList_Heading_Level_Scope chapter;
            const OList_Failure_Place place(list, side, KONSOLE_CHECK_INTRODUCTION);
            if (introduction(list)) result = 1;
            close_chapter(list);
        }
    }
    if (r->fatigue_check) {
        {
            open_chapter(list, Konsole_Check_Heading(KONSOLE_CHECK_FATIGUE_JOINT));
            const OList_Heading_Level_Scope chapter;
            const OList_Failure_Place place(list, side, KONSOLE_CHECK_FATIGUE_JOINT);
            if (fatigue(0, list)) result = 1;
            close_chapter(list);
        }
        open_chapter(list, Konsole_Check_Heading(KONSOLE_CHECK_FATIGUE_PROFILE));
        const OList_Heading_Level_Scope chapter;
        const OList_Failure_Place place(list, side, KONSOLE_CHECK_FATIGUE_PROFILE);
        if (fatigue(1, list)) result = 1;
        close_chapter(list);
    }
    close_chapter(list);
    return result;
}

// The standards of the switched-on checks, group by group.
void write_references(FILE *list, const Konsole_Record *r) {
    const int groups[5] = {11, 12, 13, 24, 26};
    const bool shown[5] = {true, true, r->conn_check || r->fatigue_check, r->intro_check != 0, r->fatigue_check != 0};
    for (int g = 0; g < 5; ++g) {
        if (!shown[g]) continue;
        const char *lines[NORMREF_LINES] = {};
        int n = NormRef_Literature_List(groups[g], lines);
        for (int i = 0; i < n; ++i) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, lines[i] ? lines[i] : "");
        if (n > 0) OList_Add_Space_Before(0.3);
    }
}

}  // namespace

int Konsole_Calculate_And_Report(Konsole_Record *r, FILE *list) {
    if (!r) return 0;
    Oliprops_Record &p = r->print;
    const int mode = p.result_detail;
    const int detail = mode == 3 || mode == 4 ? 1 : mode == 5 ? 2 : mode;
    const double scale = p.drawing_scale;
    // The lower checks' boxes are gathered during the run: its one box says at the end what the
    // data check found, what those boxes said beyond it and which checks could not be carried out,
    // each once and with its side.
    Konsole_Calculation_Box box(!Rec_Quiet_Mode);
    Konsole_Convert_Loads(r, 1, 1, nullptr);
    reset_results(r);
    // the lines the run marks red as failing, which the verdict must account for: the log of the
    // caller that watches the list, or one of its own
    std::optional<OList_Failure_Log> own_log;
    if (list && !OList_Active_Failure_Log(list)) own_log.emplace(list);
    const OList_Failure_Log *const log = OList_Active_Failure_Log(list);
    const std::size_t first_red = log ? log->lines().size() : 0;
    Konsole_Check_Input(r);
    // The run numbers its chapters from level 1 and leaves the level at 1 for whatever the caller
    // writes next, so both are set outright here and below rather than given back by a scope.
    Konsole_Chapter_Level = 1;
    int result = 0;

    // A detailing rule of EN 1993-1-8 that a check finds broken ("EC 3-Bedingung !!") is a finding
    // of the side whose check found it, or of every side where the input chapters or the column web
    // panel found it; the data check's rules are found above, list or no list. The hint a chapter
    // writes once is raised by the rules of this run only: one raised by a check of the pages
    // belongs to none of its chapters.
    Rec_EC3_1_8_Hint_Pending = 0;
    if (list) {
        const Konsole_Rule_Findings rules(r, -1);
        if (write_input_chapters(r, list, mode, detail, scale)) result = 1;
    }

    for (int side = r->data.sides == KONSOLE_SIDES_LEFT ? 1 : 0; side < 2; ++side) {
        // the values of another annex than the one named stand for every check
        if (*Nad_Fallback_Warning()) r->reservations[side] |= KONSOLE_RESERVATION_ANNEX;
        {
            const Konsole_Box_Side boxes_of(side);
            const Konsole_Rule_Findings rules(r, side);
            if (check_side(r, side, list, mode, detail)) result = 1;
        }
        if (r->data.sides != KONSOLE_SIDES_BOTH) break;
    }
    // The column web panel of a two-sided bracket: once, with both sides' flange forces (its
    // utilisations are in both sides' rows already).
    if (list && r->conn_check && r->data.sides == KONSOLE_SIDES_BOTH && Konsole_Web_Panel_Checked(r)) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "St\x81tzenstegfeld (GZT)");
        if (detail >= 1) OList_Add_Space_Before(0.3);
        {
            const OList_Failure_Place place(list, KONSOLE_PLACE_PANEL, -1);
            const Konsole_Rule_Findings rules(r, -1);
            if (Konsole_Report_Web_Panel(r, list)) result = 1;
        }
        OList_Add_Space_Before(0.3);
        OList_End_Paragraph(list);
    }

    // a detailing rule broken holds for every load case of its side
    for (int side = 0; side < 2; ++side)
        if (Konsole_Side_Present(r->data, side) && r->findings.rules[side])
            r->reservations[side] |= KONSOLE_RESERVATION_EC3_RULES;
    if (log) Konsole_Account_For_Red_Lines(r, log->lines(), first_red);

    if (Konsole_Final_Result(r, nullptr, 0) && mode != 4) {
        if (list) {
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 3.0f);
            OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Endergebnis");
            if (detail >= 1) OList_Add_Space_Before(0.3);
            Konsole_Final_Result(r, list, detail);
        } else {
            Konsole_Final_Result(r, nullptr, detail);
        }
    }
    Konsole_Chapter_Level = 1;
    p.drawing_scale = scale;
    box.show(r);
    if (!list) return result;

    if (p.annex_parameters) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs");
        const OList_Heading_Level_Scope tables;
        Nad_Print_EC3_1_1_Table(list);
        if (r->intro_check) Nad_Print_EC3_1_5_Table(list);
        if (r->fatigue_check) Nad_Print_EC3_1_9_Table(list);
    }
    if (p.rules) {
        OList_End_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0f);
        OList_Heading_Bookmark(list, Konsole_Chapter_Level, OLI_BOOKMARK_ENTRY, "Vorschriften");
        {
            const OList_Heading_Level_Scope references;
            OList_Add_Space_Before(0.3);
            write_references(list, r);
        }
        OList_Add_Space_Before(0.3);
    }
    return result;
}
