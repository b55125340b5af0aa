// The load cases of a connection in the output list: the sign-convention picture, the heading by
// the reference position of the forces, then one line group per case (up to four cases) or one
// table with a column for every force that occurs in some case (five or more).
#include "anschluss_print.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "last_set.h"
#include "num_present.h"
#include "olist_head.h"
#include "olist_para.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexogrft_oli.h"

#include "plat_cp850.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// A stored force (N) or moment (N mm) counts beyond 0.001 of either sign, a scaled table value
// (kN, kNm) too; a utilisation only when positive.
// The list form up to this many cases, the table from it on.
const int kTableFrom = 5;

enum { END_BEAM_1, END_BEAM_2, END_COLUMN_BELOW, END_COLUMN_ABOVE, END_COUNT };
enum { VALUE_N, VALUE_M, VALUE_V };

// The symbol families of the reference kinds: 0 at the face on the system axes (kinds 0 and 4),
// 1 at the intersection of the system axes, 2 at the face normal to the connection plane; -1 for
// a kind the load set does not produce.
int symbol_family(int reference_kind) {
    switch (reference_kind) {
    case 0:
    case 4: return 0;
    case 1: return 1;
    case 2: return 2;
    default: return -1;
    }
}

const Anschluss_Load_Item *cases_in_use(const Anschluss_Load_Set &set) {
    switch (set.kind) {
    case 0:
    case 4: return set.cases_face;
    case 1: return set.cases_axes;
    case 2: return set.cases_normal;
    default: return nullptr;
    }
}

// N, M or V of a member end as the output font shows it, e.g. "N╬\b1,Ed╬r", "M╬\j,c1,Ed╬r",
// "V╬\d2╬r"; beam_index is the index behind the symbols of beam 1 ("1" or empty).
std::string symbol(int family, int end, int value, const char *beam_index) {
    std::string s(1, "NMV"[value]);
    s += "\xCE\\";
    if (family == 1) s += "j,";
    switch (end) {
    case END_BEAM_1:
        s += family == 2 ? "d" : "b";
        s += beam_index;
        break;
    case END_BEAM_2: s += family == 2 ? "d2" : "b2"; break;
    case END_COLUMN_BELOW: s += "c1"; break;
    default: s += "c2"; break;
    }
    if (family != 2) s += ",Ed";
    s += "\xCEr";
    return s;
}

// Characters of a symbol on paper: without its two markup pairs.
size_t visible_length(const std::string &symbol) { return symbol.size() - 4; }

double scaled(int value, double v) { return value == VALUE_M ? v * 1e-6 : v * 0.001; }

struct Print_Context {
    const Anschluss_Record &record;
    FILE *list;
    int family;
    bool two_sided;
    const char *beam_index;
    const Anschluss_Load_Item *cases;  // null: every value 0
    int count;

    double value(int i, int k) const { return cases ? cases[i].values[k] : 0.0; }
    // The case's name without its padding blanks (empty without cases).
    void name(int i, char (&out)[LAST_NAME_SIZE]) const {
        out[0] = '\0';
        if (!cases) return;
        const size_t len = strnlen(cases[i].name, LAST_NAME_SIZE - 1);
        std::memcpy(out, cases[i].name, len);
        out[len] = '\0';
        Str_Trim(out);
    }
    // The case's governing utilisation; 0 (not shown) without results.
    double utilisation(int i) const { return record.results ? record.results[i].case_u_max : 0.0; }
};

// The sign-convention picture of the connection and reference position, with its size class; null
// when there is none.
const char *picture_name(const Anschluss_Geometry &g, int reference_kind, bool *large) {
    const bool axes = reference_kind == 1 || reference_kind == 4;
    if (!axes && reference_kind != 0 && reference_kind != 2) return nullptr;
    *large = false;
    switch (g.kind) {
    case ANSCHLUSS_KIND_BRACKET:
        if (g.sides == ANSCHLUSS_SIDES_RIGHT) return axes ? "kos_lasten1_1" : "kos_lasten1_0";
        if (g.sides == ANSCHLUSS_SIDES_LEFT) return axes ? "kos_lasten1a_1" : "kos_lasten1a_0";
        if (g.sides != ANSCHLUSS_SIDES_BOTH) return nullptr;
        *large = true;
        return axes ? "kos_lasten1b_1" : "kos_lasten1b_0";
    case ANSCHLUSS_KIND_SPLICE: return axes ? "kos_lasten_1" : "kos_lasten_0";
    case ANSCHLUSS_KIND_FRAME:
        if (g.sub_kind == 3) {
            if (g.sides == ANSCHLUSS_SIDES_RIGHT) return axes ? "kos_lasten3_1" : "kos_lasten3_0";
            if (g.sides == ANSCHLUSS_SIDES_LEFT) return axes ? "kos_lasten3a_1" : "kos_lasten3a_0";
            return nullptr;
        }
        *large = true;
        if (g.sides == ANSCHLUSS_SIDES_RIGHT) return axes ? "kos_lasten2_1" : "kos_lasten2_0";
        if (g.sides == ANSCHLUSS_SIDES_LEFT) return axes ? "kos_lasten2a_1" : "kos_lasten2a_0";
        return nullptr;
    case ANSCHLUSS_KIND_HEAD:
        *large = true;
        return axes ? "kos_lasten2_1" : "kos_lasten2_0";
    default: return nullptr;
    }
}

// The picture at the right margin; the text that follows starts beside it.
void print_picture(const Print_Context &c) {
    const Anschluss_Geometry &g = c.record.geometry;
    bool large = false;
    const char *name = picture_name(g, c.record.loads.kind, &large);
    if (!name) return;
    OList_End_Paragraph(c.list);
    OLI_storeYPosition(c.list, 1);
    OLI_setMarginsCM(c.list, 1, large ? 13.0f : 14.0f, 0.0f);
    OList_Write_Picture(c.list, name, large ? 4.0 : 3.0, 2.5);
    OLI_restoreYPosition(c.list, 1);
    OLI_setMarginsCM(c.list, 1, 0.0f, 0.0f);
}

void print_heading(const Print_Context &c) {
    switch (c.record.loads.kind) {
    case 0:
    case 4:
        OList_Printf(c.list, "%s╬HSchnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n"_cp,
                     Rec_Line_Prefix);
        break;
    case 1:
        OList_Printf(c.list, "%s╬HSchnittgrößen im Schnittpunkt der Systemachsen"_cp, Rec_Line_Prefix);
        if (c.record.loads.unhaunched_axis) OList_Printf(c.list, " bezogen auf die ungevoutete Trägerachse"_cp);
        OList_Printf(c.list, "\n");
        break;
    case 2:
        OList_Printf(c.list, "%s╬HSchnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene\n"_cp,
                     Rec_Line_Prefix);
        break;
    default: break;
    }
}

// "= value unit" behind a symbol of the list form: two blanks after the unit, three behind N and V
// of beam 2 at the face normal to the connection plane.
void print_list_value(const Print_Context &c, int family, int end, int value, double v) {
    const std::string s = symbol(family, end, value, c.beam_index);
    const char *unit = value == VALUE_M ? "kNm  " : family == 2 && end == END_BEAM_2 ? "kN   " : "kN  ";
    OList_Printf(c.list, "%s = %.2lf %s", s.c_str(), scaled(value, v), unit);
}

// The column below of a one-sided frame corner from the two beam ends, by the angle of its side.
void column_from_beams(const Anschluss_Record &r, const double *v, double out[3]) {
    const Anschluss_Geometry &g = r.geometry;
    // `sides` names the side only when it is 0 or 1; it is never an index itself
    const bool left = g.sides == ANSCHLUSS_SIDES_LEFT;
    const Anschluss_Side &s = left ? g.left : g.right;
    const double theta = (r.loads.unhaunched_axis ? s.beam_angle : s.mean_face_angle) * kRadPerDeg;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const double n1 = v[0], m1 = v[1], v1 = v[2], n2 = v[3], m2 = v[4], v2 = v[5];
    if (left) {
        out[VALUE_N] = sn * (n1 - n2) + cs * (v1 - v2);
        out[VALUE_V] = cs * (n2 - n1) + sn * (v1 - v2);
        out[VALUE_M] = m2 - m1;
    } else {
        out[VALUE_N] = sn * (n1 - n2) + cs * (v2 - v1);
        out[VALUE_V] = cs * (n1 - n2) + sn * (v1 - v2);
        out[VALUE_M] = m1 - m2;
    }
}

bool any_present(const double *v) {
    return Num_Present_Nonzero(v[0]) || Num_Present_Nonzero(v[1]) || Num_Present_Nonzero(v[2]);
}

// One line of a member end: its present values, then the label.
void print_end_line(const Print_Context &c, int family, int end, const double *v) {
    OList_Printf(c.list, " ╬t"_cp);
    for (int k = VALUE_N; k <= VALUE_V; ++k)
        if (Num_Present_Nonzero(v[k])) print_list_value(c, family, end, k, v[k]);
}

void print_list_form(const Print_Context &c, int level) {
    const Anschluss_Record &r = c.record;
    const Anschluss_Geometry &g = r.geometry;
    OList_Set_Single_Tab(2, 5.0);
    for (int i = 0; i < c.count; ++i) {
        OList_Printf(c.list, "%sLk %d", Rec_Line_Prefix, i + 1);
        char name[LAST_NAME_SIZE];
        c.name(i, name);
        if (level != 3 && name[0]) {
            // a name is text, never a format
            OList_Printf(c.list, ": ╬t%s\n"_cp, Rec_Verdict_Grey_Text(name));
            OList_Printf(c.list, "%s", Rec_Line_Prefix);
        } else {
            OList_Printf(c.list, ":");
        }
        if (!Last_Case_Has_Load(&r.loads, i)) {
            OList_Printf(c.list, "\n");
            continue;
        }
        const double *values = c.cases[i].values;
        for (int end = END_BEAM_1; end < END_COUNT; ++end) {
            const double *v = values + 3 * end;
            if (any_present(v)) {
                print_end_line(c, c.family, end, v);
                switch (end) {
                case END_BEAM_1:
                    if (c.two_sided) OList_Printf(c.list, "(rechts)");
                    else if (c.family == 1 && Num_Present_Positive(c.utilisation(i)))
                        OList_Printf(c.list, "U = %.3lf", c.utilisation(i));
                    OList_Printf(c.list, "\n");
                    break;
                case END_BEAM_2: OList_Printf(c.list, c.two_sided ? "(links)\n" : "(Kragarm)\n"); break;
                case END_COLUMN_BELOW: OList_Printf(c.list, "(unten)\n"); break;
                default: OList_Printf(c.list, "(oben)\n"); break;
                }
            } else if (end == END_COLUMN_BELOW && c.family == 1 && g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind != 3) {
                // a frame corner at the system axes: the column forces follow from the beams
                double col[3];
                column_from_beams(r, values, col);
                if (any_present(col)) {
                    print_end_line(c, 1, END_COLUMN_BELOW, col);
                    OList_Printf(c.list, "(berechnet)\n");
                }
            }
        }
    }
}

void print_table_form(const Print_Context &c) {
    FILE *list = c.list;
    bool present[LAST_VALUE_COUNT] = {};
    int groups[END_COUNT] = {};
    int columns = 0;
    if (c.family >= 0) {
        for (int k = 0; k < LAST_VALUE_COUNT; ++k) {
            for (int i = 0; i < c.count && !present[k]; ++i)
                present[k] = Num_Present_Nonzero(scaled(k % 3, c.value(i, k)));
            if (present[k]) ++groups[k / 3], ++columns;
        }
    }
    bool u_present = false;
    for (int i = 0; i < c.count && !u_present; ++i) u_present = Num_Present_Positive(c.utilisation(i));

    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    OLI_setBookmark(list, OLI_BOOKMARK_TABLE, nullptr);
    std::fprintf(list, "#SHOWTABLE\n0 0 %d\n", groups[END_BEAM_1] > 0 ? 1 : 0);
    if (groups[END_BEAM_1] > 0) {
        std::string title = " ";
        bool first = true;
        for (int k = 0; k < LAST_VALUE_COUNT; ++k) {
            if (!present[k]) continue;
            if (!first) title += ",";
            title += symbol(c.family, k / 3, k % 3, c.beam_index);
            first = false;
        }
        std::fprintf(list, "%s%s%s\n", title.c_str(), ": Schnittgrößen nach der "_cp,
                     c.family == 1 || c.record.loads.kind == 4 ? "Vorzeichenregel der Statik"
                                                               : "Vorzeichenregel des EC 3-1-8");
    }
    std::fprintf(list, "1 1 -1 -1 6");
    if (columns + (u_present ? 1 : 0) > 8 || c.count > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
    const int g1 = groups[0], g12 = g1 + groups[1], g123 = g12 + groups[2], g1234 = g123 + groups[3];
    std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * g1 + 4.5, 10.0 * g12 + 4.5, 10.0 * g123 + 4.5,
                 10.0 * g1234 + 4.5);

    // header cells 10 characters wide on paper, the symbol placed by its family
    const size_t lead = c.family == 0 ? 4 : c.family == 1 ? 2 : 6;
    std::string header = " Lk  ";
    std::string units = " --  ";
    for (int k = 0; k < LAST_VALUE_COUNT; ++k) {
        if (!present[k]) continue;
        const std::string s = symbol(c.family, k / 3, k % 3, c.beam_index);
        header += std::string(lead, ' ') + s;
        const size_t used = lead + visible_length(s);
        if (used < 10) header += std::string(10 - used, ' ');
        units += k % 3 == VALUE_M ? "     kNm  " : "     kN   ";
    }
    if (u_present) {
        header += "     U    ";
        units += "          ";
    }
    std::fprintf(list, "%s\n%s\n", header.c_str(), units.c_str());

    for (int i = 0; i < c.count; ++i) {
        std::fprintf(list, " %-4d", i + 1);
        for (int k = 0; k < LAST_VALUE_COUNT; ++k) {
            if (!present[k]) continue;
            const double v = scaled(k % 3, c.value(i, k));
            if (Num_Present_Nonzero(v))
                std::fprintf(list, "%9.2lf ", v);
            else std::fprintf(list, "     ---  ");
        }
        if (u_present) {
            const double u = c.utilisation(i);
            if (Num_Present_Positive(u))
                std::fprintf(list, "%9.3lf ", u);
            else std::fprintf(list, "     ---  ");
        }
        char name[LAST_NAME_SIZE];
        c.name(i, name);
        if (name[0]) std::fprintf(list, "  %s", name);
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Printf(list, " \n");
    OList_Add_Space_Before(-0.3);
}

}  // namespace

void Last_Print_Table(const Anschluss_Record *record, FILE *list, int level) {
    if (!list || !record) return;
    const Anschluss_Load_Set &loads = record->loads;
    if (loads.count < 1) return;
    if (loads.count == 1 && !Last_Case_Has_Load(&loads, 0)) return;
    const Anschluss_Geometry &g = record->geometry;
    const bool two_sided = (g.kind == ANSCHLUSS_KIND_BRACKET && g.sides == ANSCHLUSS_SIDES_BOTH) ||
                           g.kind == ANSCHLUSS_KIND_HEAD;
    const Print_Context c{*record,           list, symbol_family(loads.kind), two_sided, two_sided ? "1" : "",
                          cases_in_use(loads), loads.count};

    const bool two_sided_column = g.kind == ANSCHLUSS_KIND_BRACKET && g.sides == ANSCHLUSS_SIDES_BOTH;
    if (record->print.sketches && !(two_sided_column && loads.count >= kTableFrom)) print_picture(c);
    print_heading(c);
    if (loads.count < kTableFrom) print_list_form(c, level);
    else print_table_form(c);
}
