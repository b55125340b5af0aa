// The EN 1992 parameter sheet: an annex block's parameters on a view area in three foldable parts
// (EN 1992-1-1, -1-2, -2), one row per parameter group the running program uses, with value
// fields and mode buttons bound straight into the block and formula pictures beside the modes.
#include "annex_ec2_sheet.h"

#include "annex_ec2_tables.h"
#include "annex_sheet_pictures.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "vexowin_types.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

// Fold state in the order of the parts in Nad_EC2_Fill_Sheet. It is bound to the check boxes of
// the part titles and outlives a refill, so a part stays open or closed; the fire part starts
// closed.
int Nad_EC2_Part_Open[3] = {1, 0, 1};

namespace {

constexpr int kText = 0x1000, kSmall = 0x1002, kHeading = 0x11000;
constexpr int kLine = 18;      // value lines
constexpr int kExplain = 11;   // explanation lines

// Fields and buttons receive the address of this cell, so it must outlive the Sheet object, which
// exists only during a fill. All sheets share it, so the latest fill decides for them together.
int g_edit = 0;       // 1 when the sheet was filled as editable
int g_never = 0;      // the enable cell of fields that are never editable
// Stays 1, so the parts can be folded on a read-only sheet too.
int g_boxes = 1;      // the enable cell of the part titles' check boxes
// -1 means not looked up yet. The first Nad_EC2_Fill_Sheet sets all three, and _Nad_EC2_Sheet_Row
// relies on g_row_bg being set by then.
int g_row_bg = -1, g_band = -1, g_rule = -1;

// p is an index into the relevance table, which Nad_EC2_Set_Relevance prepares at the start of a
// fill. There is no range check here.
bool on(int p) { return Nad_EC2_Relevance[p] != 0; }

// The picture of a formula, drawn beside its mode rows in the explanation column.
const char *formula(const char *file, const char *text) {
    // 177 by 22 matches the box that Sheet::picture reserves: x from 206 to 382 and 21 units down,
    // both ends included.
    return Nad_Sheet_Picture(file, 177, 22, {{4, 15, text, 9.5}});
}

// The drawing position of one fill: rows are appended at y and move it down. The fields made here
// keep pointers into b, so the block must live as long as the sheet shows it, while the Sheet
// itself may go.
struct Sheet {
    int area;
    Nad_EC2_Block *b;
    int y;

    // The width of a text drawn by text().
    int width(const char *t, int font = kText) {
        // The text is measured in runs of one font, because an index switches to the small one.
        // The markup has to be parsed exactly as in text(), or what stands behind a symbol is
        // misplaced.
        int w = 0, f = font;
        std::string run;
        auto flush = [&] { w += run.empty() ? 0 : SvArea_Node_Text_Width(run.c_str(), f), run.clear(); };
        for (const char *p = t; p && *p; ++p) {
            // The cast is needed where char is signed, since a negative value would never equal
            // 0xCE. That byte is ╬ in code page 850, which is how the literals with _cp write it.
            // Without one of the three marks behind it, it is an ordinary character.
            if (static_cast<unsigned char>(*p) == 0xCE && (p[1] == '\\' || p[1] == '/' || p[1] == 'r')) {
                flush();
                f = p[1] == 'r' ? font : kSmall;
                // Steps onto the mark; the loop's own increment then passes it, so neither byte is
                // counted.
                ++p;
                continue;
            }
            run += *p;
        }
        flush();
        return w;
    }
    // A text with the list's index markup: "\xCE\\" starts an index in the small font two units
    // lower, "\xCE/" a raised one two units higher, "\xCEr" goes back to the text's own font.
    void text(int x, int y0, const char *t, int font = kText) {
        if (!t || !*t) return;
        std::string run;
        int dy = 0, f = font;
        // Draws the collected run and moves x by its width, so the next run joins on without a
        // gap. An empty run, as between two marks in a row, adds no node.
        auto flush = [&] {
            if (run.empty()) return;
            SvArea_Add_Text(area, x, y0 + dy, run.c_str(), f, BLACK_CI, 0);
            x += SvArea_Node_Text_Width(run.c_str(), f);
            run.clear();
        };
        for (const char *p = t; *p; ++p) {
            if (static_cast<unsigned char>(*p) == 0xCE && (p[1] == '\\' || p[1] == '/' || p[1] == 'r')) {
                flush();
                // In "A╬\\s,min╬r = x" the A stands at y0, "s,min" two units lower in the small
                // font and " = x" at y0 again. A mark stays in force until the next one.
                dy = p[1] == '\\' ? 2 : p[1] == '/' ? -2 : 0;
                f = p[1] == 'r' ? font : kSmall;
                ++p;
                continue;
            }
            run += *p;
        }
        // The last run has no mark behind it, so it would be lost without this call.
        flush();
    }
    // A heading row: chapter and explanation lines, no values.
    void heading(const char *chapter, std::initializer_list<const char *> lines) {
        // Two lines give 2 * 11 + 6 = 28 units.
        const int h = static_cast<int>(lines.size()) * kExplain + 6;
        _Nad_EC2_Sheet_Row(area, y, h, chapter, "", "", kText);
        int yy = y;
        for (const char *l : lines) text(206, yy, l, kSmall), yy += kExplain;
        y += h;
    }
    // A parameter row: chapter, explanation lines and value lines; fill draws the value lines
    // from the row's top y. Returns nothing; the sheet moves down by the taller column.
    int pic_top = 0, bottom = 0;   // where a formula picture of the current row goes, and its end
    // fill is called before row returns, so a lambda may capture the caller's locals by reference.
    // It may also call picture(), which can make the row taller, so the final height is known only
    // afterwards.
    template <class F> void row(const char *chapter, std::initializer_list<const char *> lines, int value_lines, F fill) {
        // Two explanation lines beside four value lines give max(22, 72) + 6 = 78 units.
        int h = std::max(static_cast<int>(lines.size()) * kExplain, value_lines * kLine) + 6;
        // a long chapter ("6.2.4 (4), (6)") stands on two lines, its paragraph below the clause
        std::string head = chapter, paragraph;
        // "6.2.4 (4), (6)" is cut at the first blank with a bracket into "6.2.4" and "(4), (6)".
        // The paragraph is taken before head is shortened, since it comes from the same string.
        const size_t cut = head.find(" (");
        if (cut != std::string::npos) paragraph = head.substr(cut + 1), head = head.substr(0, cut);
        // Handles chapters without the blank: "6.3.2(4)" becomes "6.3.2" and "(4)". A chapter that
        // starts with a bracket, such as "(1)P", stays whole, and one already cut has no bracket
        // left to find.
        const size_t open = head.find('(');
        if (open != std::string::npos && open > 0) paragraph = head.substr(open), head = head.substr(0, open);
        if (!paragraph.empty()) h = std::max(h, 2 * kExplain + 6);
        // the row background first (the display list paints in order), its height set at the end
        SvArea_Record *rec = SvArea_Get_Record(area);
        // Remembers the end of the list, so that the search below covers just the nodes which
        // _Nad_EC2_Sheet_Row adds. If the list was empty, the search starts at its first node.
        SvArea_Node *before = rec ? rec->last : nullptr;
        _Nad_EC2_Sheet_Row(area, y, h, head.c_str(), "", "", kText);
        std::vector<SvArea_Node *> backgrounds;
        for (SvArea_Node *n = before ? before->next : rec ? rec->first : nullptr; n; n = n->next)
            if (n->kind == 11) backgrounds.push_back(n);
        if (!paragraph.empty()) text(10, y + kExplain, paragraph.c_str(), kSmall);
        int yy = y;
        for (const char *l : lines) text(206, yy, l, kSmall), yy += kExplain;
        // The picture starts 6 units above the line after the explanation: with two lines at y +
        // 16. Both values belong to the current row and must be set before fill uses them.
        pic_top = yy - 6, bottom = y;
        fill(y);
        // For six explanation lines with a picture, the picture starts at y + 60 and ends at y +
        // 82, so the row grows from 72 to 86 units.
        h = std::max(h, bottom - y + 4);
        // Stretches the backgrounds to the final height, the same y + height that
        // _Nad_EC2_Sheet_Row uses.
        for (SvArea_Node *n : backgrounds) n->y2 = y + h;
        y += h;
    }
    // The formula picture of a mode row, below the row's explanation lines.
    void picture(const char *file, const char *text) {
        // Takes its place from pic_top, so it is meant to be called from within a row's fill;
        // raising bottom makes the row enclose the picture.
        SvArea_Add_Picture(area, formula(file, text), 206, pic_top, 382, pic_top + 21, WHITE_CI);
        bottom = std::max(bottom, pic_top + 22);
    }
    // v is bound, not copied, so it must point into the block and not to a local. Without an
    // enable cell the field follows g_edit.
    void field(int x, int y0, double *v, const char *format, int *enable = nullptr) {
        SvArea_Add_Float_Field(area, x, y0, v, format, kText, BLACK_CI, enable ? enable : &g_edit);
    }
    // A symbol with an index: "└╬\\c" style texts are drawn as they are (the screen font shows
    // the list font's glyph codes).
    void symbol(int x, int y0, const char *t) { text(x, y0, t); }

    // A mode row pair: buttons at x 55 on two lines, the symbol beside the first; mode 2 shows
    // "= Funktion von x" and "   mit x =" with the value, mode 1 the value on the first line and
    // "(Funktion wird ignoriert)" on the second. na: the German form of the sheet.
    void mode(int y0, int *sw, double *v, const char *sym, const char *fmt2, const char *fmt1, bool na = false,
              int value_x2 = 136, int value_x1 = 136, bool buttons_read_only = false, bool short_text = false) {
        // Read-only buttons are for rows that show a switch belonging to another row; the value
        // beside them still follows g_edit.
        int *enable = buttons_read_only ? &g_never : &g_edit;
        SvArea_Add_Radio_Button(area, 55, y0, "    ", kText, BLACK_CI, 1, sw, enable);
        SvArea_Add_Radio_Button(area, 55, y0 + kLine, "    ", kText, BLACK_CI, 2, sw, enable);
        symbol(67, y0, sym);
        // The texts and the field are chosen from the switch at the time of the fill, so the sheet
        // has to be filled again after a change of mode. Any value other than 1 is drawn as mode
        // 2.
        if (*sw != 1) {
            if (na) {
                text(82, y0, "(Fkt. wird ignoriert)", kSmall);
                // The mark ends the index of the symbol; without it the reference would be drawn
                // small and lowered too.
                text(67, y0 + kLine, (std::string(sym) + "\xCE" "r s. NA-DE").c_str());
                return;
            }
            // the long form beside a short symbol, the short one behind a long symbol
            const int end = 67 + width(sym) + 4;
            // The long text at x 87 fits behind symbols up to 16 units wide (67 + 16 + 4 = 87). A
            // symbol 20 wide ends at 91 and gets the short text at 99; one 40 wide pushes it to
            // 111.
            if (!short_text && end <= 87)
                text(87, y0, "= Funktion von x");
            else
                text(std::max(99, end), y0, "= Funkt. von x");
            text(67, y0 + kLine, "   mit x =");
            field(value_x2, y0 + kLine, v, fmt2);
        } else {
            // In mode 1 the number is the result itself, so it stands on the symbol's line and the
            // second line says that the function is ignored.
            field(value_x1, y0, v, fmt1);
            if (!na) text(67, y0 + kLine, "   x    ");
            text(82, y0 + kLine, "(Funktion wird ignoriert)", kSmall);
        }
    }
    void rule(int colour) { SvArea_Add_Line(area, 4, y, 382, y, colour); }
};

// The check box writes straight to *fold. Nad_EC2_Fill_Sheet reads that cell to decide whether the
// part's rows are drawn.
void part_title(Sheet &s, const char *title, int *fold) {
    SvArea_Add_Filled_Rect(s.area, 4, s.y, 382, s.y + 19, g_band);
    SvArea_Add_Check_Box(s.area, 26, s.y + 14, title, kHeading, BLACK_CI, fold, &g_boxes);
    s.y += 24;
}

void column_heads(Sheet &s) {
    s.y += kLine;   // a blank row
    // A height of 0 draws the titles without backgrounds and returns y unchanged, hence the step
    // of 14 after it.
    s.y = _Nad_EC2_Sheet_Row(s.area, s.y, 0, "Kapitel", "Parameter", "Erläuterung"_cp, kHeading);
    s.y += 14;
    s.rule(BLACK_CI);
    s.y += 14;
}

// The 6.2.2 row of C_Rd,c, v_min and k1, in part 1-1 and in the bridge part.
void shear_row(Sheet &s, const char *paragraph, double *c_rd_c, int *v_min_mode, double *v_min, double *k1) {
    // The four value lines are C_Rd,c, the two lines of the mode pair and k1.
    s.row(paragraph, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"}, 4, [&](int y) {
        s.symbol(67, y, "C╬\\Rd,c"_cp), s.field(121, y, c_rd_c, "%5.2f"), s.symbol(170, y, "/ └╬\\c"_cp);
        s.picture("NAD_Func2a.bmp", "Ã╬\\min╬r = x/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2"_cp);
        s.mode(y + kLine, v_min_mode, v_min, "Ã╬\\min"_cp, "%6.4f", "%5.3f", false, 121, 136);
        // The divisor belongs to the factor x in the second line of the pair. In mode 1 the value
        // is v_min itself, so no divisor is shown.
        if (*v_min_mode != 1) s.symbol(170, y + 2 * kLine, "/ └╬\\c"_cp);
        s.symbol(67, y + 3 * kLine, "k╬\\1"_cp), s.field(136, y + 3 * kLine, k1, "%5.2f");
    });
}

// The 6.2.3 rows: the limits of cot theta, alpha_cw and nu_1 (paragraph "(3)" or "(103)").
void strut_rows(Sheet &s, const char *paragraph, double *cot_min, double *cot_max, double *alpha_cw, int *nu1_mode,
                double *nu1, bool with_picture) {
    // Shared by both parts; the callers pass either the building or the bridge members, so a
    // change here shows in both.
    s.heading("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    s.row("(2)", {"Grenzen für die Druckstrebenneigung"_cp, "untere Grenze", "obere Grenze"}, 2, [&](int y) {
        s.text(67, y, "min cot ░"_cp), s.field(142, y, cot_min, "%5.2f");
        s.text(67, y + kLine, "max cot ░"_cp), s.field(142, y + kLine, cot_max, "%5.2f");
    });
    s.row(paragraph,
          {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp, "Beiwert zur Berücksichtigung des"_cp,
           "Spannungszustands im Druckgurt", "Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"},
          3, [&](int y) {
              s.symbol(67, y, "Ó╬\\cw"_cp), s.field(136, y, alpha_cw, "%5.2f");
              if (with_picture) s.picture("NAD_Func7a.bmp", "Ã╬\\1╬r = x (1 - f╬\\ck╬r/250)"_cp);
              // Takes two value lines, which together with alpha_cw makes the three announced to
              // row().
              s.mode(y + kLine, nu1_mode, nu1, "Ã╬\\1"_cp, "%5.3f", "%5.3f");
          });
}

// The 9.5.2(2) row of columns, in part 1-1 and in the bridge part.
void column_row(Sheet &s, int *mode, double *v, double *floor) {
    s.row("9.5.2 (2)", {"Mindestbewehrung für Stützen [cm²]"_cp}, 3, [&](int y) {
        s.picture("NAD_Func3a.bmp", "A╬\\s,min╬r = x N╬\\Ed╬r/f╬\\yd╬r ‗ min A"_cp);
        s.mode(y, mode, v, "A╬\\s,min"_cp, "%5.3f", "%5.2f");
        // The lower bound is given as a share of the concrete area, hence the A_c behind the
        // field. It applies in both modes and so stands outside the mode pair.
        s.text(67, y + 2 * kLine, "   min A"), s.field(136, y + 2 * kLine, floor, "%5.3f");
        s.symbol(170, y + 2 * kLine, "A╬\\c"_cp);
    });
}

// The partial factor rows of 2.4.2.4 for buildings or bridges.
void partial_factors(Sheet &s, double *gc, double *gs, bool bridge) {
    // gc and gs must each have four elements, one per design situation; the fields are bound
    // directly to them.
    s.heading("2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, bridge ? "Beton und Betonstahl nach Tab. 2.1DE" : "Beton und Betonstahl"});
    s.row("(1)", {"im Grenzzustand der Tragfähigkeit"_cp, "Bemessungssituation:"_cp}, 1, [&](int y) {
        s.symbol(97, y, "└╬\\c"_cp), s.symbol(156, y, "└╬\\s"_cp);
        SvArea_Add_Line(s.area, 67, y + 4, 190, y + 4, g_rule);
    });
    // The order is the index order of the factors: index 3, the accidental situation, is the one
    // for which Nad_EC2_Read_Block gives older files a steel factor of 1.0.
    static const char *const names[4] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};
    for (int i = 0; i < 4; ++i) {
        // Without relevance 1 the permanent and transient situation alone is shown.
        if (i > 0 && !on(1)) break;
        s.row("", {names[i]}, 1, [&](int y) { s.field(76, y, &gc[i], "%5.2f"), s.field(136, y, &gs[i], "%5.2f"); });
    }
}

// Rows appear in clause order as far as the relevance table allows. Those that depend on on(30)
// have a counterpart with bridge members in part_2; a new row with such a counterpart should
// follow the same pattern.
void part_1_1(Sheet &s) {
    Nad_EC2_Block *b = s.b;
    // With the German option several rows refer to the national annex in place of a value field.
    const bool na = b->option != 0;
    if (on(0)) {
        partial_factors(s, b->gamma_c, b->gamma_s, false);
        s.row("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"}, 1,
              [&](int y) { s.field(76, y, &b->gamma_c_sls, "%5.2f"), s.field(136, y, &b->gamma_s_sls, "%5.2f"); });
    }
    // The heading repeats the conditions of its two rows, so that it does not stand alone when
    // both are off.
    if (on(30) && (on(2) || on(3))) s.heading("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (on(30) && on(2))
        s.row("(1)P", {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\cc"_cp), s.field(136, y, &b->alpha_cc, "%5.2f"); });
    if (on(30) && on(3))
        s.row("(2)P", {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\ct"_cp), s.field(136, y, &b->alpha_ct, "%5.2f"); });
    if (on(4)) {
        s.heading("11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        s.row("(1)", {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei"_cp, "Leichtbeton"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\lcc"_cp), s.field(136, y, &b->alpha_lcc, "%5.2f"); });
        s.row("(2)", {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei"_cp, "Leichtbeton"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\lct"_cp), s.field(136, y, &b->alpha_lct, "%5.2f"); });
    }
    if (on(5)) {
        s.heading("12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
        s.row("(1)", {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei"_cp, "unbewehrtem Beton"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\cc,pl"_cp), s.field(136, y, &b->alpha_cc_pl, "%5.2f"); });
        s.row("", {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei"_cp, "unbewehrtem Beton"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\ct,pl"_cp), s.field(136, y, &b->alpha_ct_pl, "%5.2f"); });
    }
    if (on(6)) {
        s.heading("4.4.1.2", {"Mindestbetondeckung"});
        const char *const line_1 = "Mindestbetondeckung in Abhängig-"_cp;
        const char *const line_2 = "keit von der Expositionsklasse [cm]"_cp;
        const char *const lines[] = {line_1, line_2};
        // The explanation list is empty because the texts of paragraphs (5) and (6) share this one
        // row and are placed by hand. The 13 lines include the column titles, so the number has to
        // keep pace with NAD_EC2_EXPOSURES.
        s.row("(5)", {}, 13, [&](int y) {
            s.text(59, y, "Exp."), s.symbol(94, y, "C╬\\min,dur"_cp), s.symbol(150, y, "úc╬\\dur,└"_cp);
            int yy = y;
            for (const char *l : lines) s.text(206, yy, l, kSmall), yy += kExplain;
            // The reference to class S4 and its table appears on read-only sheets alone.
            if (!g_edit) {
                s.text(206, yy, "für die Anforderungsklasse S4"_cp, kSmall), yy += kExplain;
                s.text(206, yy, "(vgl. Tabelle 4.4N)", kSmall);
            }
            s.text(206, y + 4 * kLine, "Mindestbetondeckung: additives"_cp, kSmall);
            s.text(206, y + 4 * kLine + kExplain, "Sicherheitselement [cm]", kSmall);
            // Paragraph (6) starts four value lines down, at y + 72, level with its own
            // explanation.
            s.text(10, y + 4 * kLine, "(6)");
            SvArea_Add_Line(s.area, 57, y + 4, 195, y + 4, g_rule);
            for (int i = 0; i < NAD_EC2_EXPOSURES; ++i) {
                // The offset of one line leaves room for the column titles.
                const int yi = y + kLine * (i + 1);
                s.text(59, yi, b->exposure_names[i]);
                s.field(94, yi, &b->c_min_dur[i], "%5.2f"), s.field(150, yi, &b->dc_dur_gamma[i], "%5.2f");
            }
        });
        s.row("(7)", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"}, 1,
              [&](int y) { s.symbol(67, y, "úc╬\\dur,st"_cp), s.field(136, y, &b->dc_dur_st, "%5.2f"); });
        s.row("(8)", {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp}, 1,
              [&](int y) { s.symbol(67, y, "úc╬\\dur,add"_cp), s.field(136, y, &b->dc_dur_add, "%5.2f"); });
        s.heading("4.4.1.3", {"Vorhaltemaß"_cp});
        s.row("(1)P", {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"}, 1,
              [&](int y) { s.symbol(67, y, "úc╬\\dev"_cp), s.field(136, y, &b->dc_dev, "%5.2f"); });
    }
    if (on(32)) {
        s.heading("5.2", {"Imperfektionen"});
        s.row("(5)", {"Grundwert der Schiefstellung"}, 1, [&](int y) {
            // The block stores the denominator: a value of 200 reads as 1/200 on the sheet.
            s.symbol(67, y, "░╬\\0"_cp), s.text(121, y, "1/"), s.field(141, y, &b->theta0_inverse, "%5.0f");
        });
    }
    if (on(7)) {
        s.heading("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        s.row("(4)",
              {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte", "zur Ermittlung des erlaubten",
               "Umlagerungsverhältnisses"_cp},
              8, [&](int y) {
                  const char *k[4] = {"k╬\\1"_cp, "k╬\\3"_cp, "k╬\\5"_cp, "k╬\\6"_cp};
                  // redist_k[i] holds the coefficient k with number i + 1. These four are k1, k3,
                  // k5 and k6; k2 and k4 at indices 1 and 3 have modes and follow below, which
                  // makes 4 + 2 + 2 = 8 value lines.
                  const int at[4] = {0, 2, 4, 5};
                  for (int i = 0; i < 4; ++i) s.symbol(67, y + kLine * i, k[i]), s.field(136, y + kLine * i, &b->redist_k[at[i]], "%5.2f");
                  // One picture serves both k2 and k4, since the formula is the same for them.
                  s.picture("NAD_Func1.bmp", "k = x (0.6+0.0014/¥╬\\cu2╬r)"_cp);
                  s.mode(y + 4 * kLine, &b->k2_mode, &b->redist_k[1], "k╬\\2"_cp, "%5.2f", "%5.2f");
                  s.mode(y + 6 * kLine, &b->k4_mode, &b->redist_k[3], "k╬\\4"_cp, "%5.2f", "%5.2f");
              });
    }
    if (on(8)) {
        s.heading("5.8.3.1", {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"});
        s.row("(1)", {}, 2, [&](int y) {
            if (na) {
                // The temporary string lives until the call ends, which is long enough because
                // text() works through it before returning.
                s.text(67, y, ("┼╬\\lim╬r"_cp + std::string(" s. NA-DE")).c_str());
                return;
            }
            s.picture("NAD_Func8.bmp", "┼╬\\lim╬r = x / n╬/1/2"_cp);
            s.mode(y, &b->lambda_lim_mode, &b->lambda_lim, "┼╬\\lim"_cp, "%5.2f", "%5.2f");
        });
    }
    if (on(9)) {
        s.heading("5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
        s.row("(3)", {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp}, 1,
              [&](int y) { s.symbol(67, y, "└╬\\cE"_cp), s.field(136, y, &b->gamma_ce, "%5.2f"); });
    }
    if (on(10)) {
        s.heading("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        if (on(30))
            shear_row(s, "(1)", &b->c_rd_c, &b->v_min_mode, &b->v_min, &b->k1_shear);
        s.row("(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp}, 2, [&](int y) {
            s.picture("NAD_Func2b.bmp", "Ã = x (1 - f╬\\ck╬r/250)"_cp);
            s.mode(y, &b->nu_mode, &b->nu_shear, "Ã"_cp, "%5.3f", "%5.3f");
        });
    }
    if (on(10) && on(11))
        s.row("6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp}, 2, [&](int y) {
            s.picture("NAD_Func2b.bmp", "Ã = x (1 - f╬\\ck╬r/250)"_cp);
            // nu_mode is shared with the shear row of 6.2.2 (6), where it can be switched. Here
            // the buttons just show it, while the torsion value is a member of its own and stays
            // editable.
            s.mode(y, &b->nu_mode, &b->nu_torsion, "Ã"_cp, "%5.3f", "%5.3f", false, 136, 136, true);
        });
    if (on(10) && on(14)) {
        s.heading("11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        s.row("(1)", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"}, 4, [&](int y) {
            s.symbol(67, y, "C╬\\lRd,c"_cp), s.field(121, y, &b->c_lrd_c, "%5.2f"), s.symbol(170, y, "/ └╬\\c"_cp);
            s.picture("NAD_Func2c.bmp", "Ã╬\\l,min╬r = x k╬/3/2╬r f╬\\lck╬r╬/1/2"_cp);
            s.mode(y + kLine, &b->v_lmin_mode, &b->v_lmin, "Ã╬\\l,min"_cp, "%6.4f", "%5.3f", false, 121, 136);
            s.symbol(67, y + 3 * kLine, "k╬\\l1"_cp), s.field(136, y + 3 * kLine, &b->k1_light, "%5.2f");
        });
        s.row("(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp}, 2, [&](int y) {
            s.picture("NAD_Func2d.bmp", "Ã╬\\l╬r = x ┴╬\\1╬r (1 - f╬\\lck╬r/250)"_cp);
            // In mode 1 the field moves left to x 121 to make room for the factor behind it.
            s.mode(y, &b->nu_light_mode, &b->nu_light, "Ã╬\\l"_cp, "%5.3f", "%5.3f", false, 136, 121);
            // In mode 1 the entered value is still multiplied by this factor. In mode 2 the
            // formula in the picture already contains it.
            if (b->nu_light_mode == 1) s.symbol(160, y, "┴╬\\1"_cp);
        });
    }
    if (on(10) && on(12))
        s.row("", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp}, 2, [&](int y) {
            s.picture("NAD_Func2d.bmp", "Ã╬\\l╬r = x ┴╬\\1╬r (1 - f╬\\lck╬r/250)"_cp);
            // The buttons are read-only because nu_light_mode belongs to the shear row of 11.6.1
            // (2); the factor for torsion is separate.
            s.mode(y, &b->nu_light_mode, &b->nu_light_torsion, "Ã╬\\l"_cp, "%5.3f", "%5.3f", false, 136, 121, true);
            if (b->nu_light_mode == 1) s.symbol(160, y, "┴╬\\1"_cp);
        });
    if (on(10) && on(13)) {
        s.heading("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
        s.row("(2)", {"Beiwert für die Bemessungs-"_cp, "spannung"}, 1, [&](int y) {
            s.symbol(67, y, "k╬\\p"_cp);
            // With the German option k_p cannot be entered here, and the row points to the
            // national annex.
            if (na)
                s.text(121, y, "s. NA-DE");
            else
                s.field(121, y, &b->k_p, "%5.2f");
        });
    }
    if (on(10) && on(30)) {
        strut_rows(s, "(3)", &b->cot_theta_min, &b->cot_theta_max, &b->alpha_cw, &b->nu1_mode, &b->nu1, true);
    }
    if (on(10) && on(14)) {
        s.heading("11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        s.row("(1)", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"}, 2, [&](int y) {
            s.picture("NAD_Func7b.bmp", "Ã╬\\1l╬r = x ┴╬\\1╬r (1 - f╬\\lck╬r/250)"_cp);
            s.mode(y, &b->nu1_light_mode, &b->nu1_light, "Ã╬\\1l"_cp, "%5.3f", "%5.3f", false, 136, 121);
            if (b->nu1_light_mode == 1) s.symbol(160, y, "┴╬\\1"_cp);
        });
    }
    if (on(10) && on(15))
        s.row("6.2.4 (4), (6)",
              {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)", "Druckstrebenneigung für Zuggurte"_cp,
               "Druckstrebenneigung für Druckgurte"_cp, "Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"},
              3, [&](int y) {
                  s.symbol(67, y, "cot ░╬\\fz"_cp), s.field(136, y, &b->cot_theta_f_tension, "%5.2f");
                  s.symbol(67, y + kLine, "cot ░╬\\fd"_cp), s.field(136, y + kLine, &b->cot_theta_f_compression, "%5.2f");
                  s.symbol(67, y + 2 * kLine, "k"), s.field(136, y + 2 * kLine, &b->k_flange, "%5.2f");
              });
    if (on(10) && on(16)) {
        s.heading("6.2.5", {"Schubkraftübertragung in Fugen"_cp});
        // One line of column titles and one line per surface category. The three coefficients of a
        // category share the index i across joint_c, joint_mu and joint_nu.
        s.row("(1)", {"Rauhigkeitsbeiwerte c, ã und Ã"_cp, "in Abhängigkeit von der"_cp, "Oberflächenkategorie"_cp}, 5, [&](int y) {
            s.text(67, y, "c"), s.text(115, y, "ã"_cp), s.text(163, y, "Ã"_cp);
            SvArea_Add_Line(s.area, 57, y + 4, 195, y + 4, g_rule);
            for (int i = 0; i < NAD_EC2_SURFACES; ++i) {
                const int yi = y + kLine * (i + 1);
                s.field(62, yi, &b->joint_c[i], "%4.2f"), s.field(110, yi, &b->joint_mu[i], "%4.2f");
                s.field(158, yi, &b->joint_nu[i], "%4.2f");
                s.text(206, yi + 40, b->surface_names[i], kSmall);
            }
        });
    }
    if (on(17)) {
        s.heading("6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
        s.row("(1)", {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"}, 1,
              [&](int y) { s.symbol(67, y, "└╬\\F,fat"_cp), s.field(136, y, &b->gamma_f_fat, "%5.2f"); });
    }
    if (on(17) && on(30)) {
        s.heading("6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        s.row("(1)", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"}, 1,
              [&](int y) { s.symbol(67, y, "k╬\\1"_cp), s.field(136, y, &b->fatigue_k1, "%5.2f"); });
    }
    if (on(18)) {
        s.heading("7.3.4", {"Berechnung der Rissbreite"});
        s.row("(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"}, 2, [&](int y) {
            s.symbol(67, y, "k╬\\3"_cp), s.field(136, y, &b->crack_k3, "%5.2f");
            s.symbol(67, y + kLine, "k╬\\4"_cp), s.field(136, y + kLine, &b->crack_k4, "%5.3f");
        });
    }
    if (on(19)) {
        s.heading("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
        s.row("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"}, 5, [&](int y) {
            // Stands behind the third explanation line, at 2 * 11 units, on read-only sheets.
            if (!g_edit) s.text(301, y + 2 * kExplain, "(vgl. Tabelle 7.4N)", kSmall);
            static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
            for (int i = 0; i < 5; ++i) {
                s.text(67, y + kLine * i, "K"), s.text(76, y + kLine * i, systems[i], kSmall);
                // The names in systems follow the index order of deflection_k, so the two must be
                // changed together.
                s.field(141, y + kLine * i, &b->deflection_k[i], "%5.2f");
            }
        });
    }
    if (on(20)) {
        s.heading("8.2", {"Stababstände von Betonstählen"_cp});
        s.row("(2)", {"Beiwert für den lichten Abstand zw."_cp, "parellelen Einzelstählen od. Stahllagen"_cp}, 1,
              [&](int y) { s.symbol(67, y, "k╬\\1"_cp), s.field(136, y, &b->bar_spacing_k1, "%5.2f"); });
    }
    if (on(21))
        s.row("9.2.1.1 (1)", {"Mindestbewehrung für Balken [cm²]"_cp}, 2, [&](int y) {
            s.picture("NAD_Func5.bmp", "A╬\\s,min╬r = x f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d ‗ 0.0013 b╬\\t╬r d"_cp);
            // Passing na replaces the factor in mode 2 by a reference to the German annex; in mode
            // 1 the value can still be entered.
            s.mode(y, &b->as_min_beam_mode, &b->as_min_beam, "A╬\\s,min"_cp, "%5.2f", "%5.2f", na);
        });
    if (on(22))
        s.row("9.2.1.2 (1)",
              {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern", "Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp},
              1, [&](int y) { s.symbol(67, y, "╗╬\\1"_cp), s.field(136, y, &b->beta1, "%5.3f"); });
    if (on(23))
        s.row("9.2.1.4 (1)",
              {"Verankerung der unteren", "Bewehrung an Endauflagern", "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"},
              1, [&](int y) { s.symbol(67, y, "╗╬\\2"_cp), s.field(136, y, &b->beta2, "%5.3f"); });
    if (on(24))
        s.row("9.2.2 (5)", {"Querkraftbewehrung", "Mindestbewehrungsgrad der", "Querkraftbewehrung"}, 2, [&](int y) {
            s.picture("NAD_Func6.bmp", "╦╬\\w,min╬r = x f╬\\ck╬r╬/1/2╬r / f╬\\yk"_cp);
            s.mode(y, &b->rho_w_min_mode, &b->rho_w_min, "╦╬\\w,min"_cp, "%5.3f", "%5.3f", na);
        });
    // The bridge part draws the same row with its own members through column_row.
    if (on(25) && on(30))
        column_row(s, &b->as_min_column_mode, &b->as_min_column, &b->as_min_column_floor);
    if (on(26))
        s.row("9.6.2 (1)", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp}, 2, [&](int y) {
            s.picture("NAD_Func3b.bmp", "A╬\\s,vmin╬r = x A╬\\c"_cp);
            s.mode(y, &b->as_vmin_wall_mode, &b->as_vmin_wall, "A╬\\s,vmin"_cp, "%5.3f", "%5.2f", na);
        });
}

void part_1_2(Sheet &s) {
    Nad_EC2_Block *b = s.b;
    // With the German option both factors are fixed at 1.0 by Nad_EC2_Check_Block and at the end
    // of Nad_EC2_Fill_Sheet, so input here would be overwritten.
    int *fire_enable = b->option != 0 ? &g_never : &g_edit;
    s.heading("2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    // Read-only on every sheet, because Nad_EC2_Check_Block sets this factor to 1.0 whatever the
    // option.
    s.row("(2)", {"Materialsicherheitsbeiwert"}, 1,
          [&](int y) { s.symbol(67, y, "└╬\\M,fi"_cp), s.field(136, y, &b->gamma_m_fi, "%5.2f", &g_never); });
    s.heading("3.2.3", {"Betonstahl"});
    s.row("(5)", {"Betonstahl-Klasse"}, 1, [&](int y) {
        s.text(67, y, "Klasse");
        // The button values 0 and 1 are the range that Nad_EC2_Check_Block accepts for this class.
        SvArea_Add_Radio_Button(s.area, 132, y, "N", kText, BLACK_CI, 0, &b->fire_steel_class, &g_edit);
        SvArea_Add_Radio_Button(s.area, 182, y, "X", kText, BLACK_CI, 1, &b->fire_steel_class, &g_edit);
    });
    s.row("3.3.3 (1)", {"thermische Leitfähigkeit des Betons"_cp}, 2, [&](int y) {
        s.picture("NAD_Func4.bmp", "┼╬\\c╬r = ┼╬\\cu╬r + x (┼╬\\co╬r-┼╬\\cu╬r)"_cp);
        // Built by hand instead of with mode(), because mode 1 stands for the limit curve and has
        // no number to enter.
        SvArea_Add_Radio_Button(s.area, 55, y, "    ", kText, BLACK_CI, 1, &b->lambda_c_mode, &g_edit);
        SvArea_Add_Radio_Button(s.area, 55, y + kLine, "    ", kText, BLACK_CI, 2, &b->lambda_c_mode, &g_edit);
        s.symbol(67, y, "┼╬\\c"_cp);
        if (b->lambda_c_mode == 1)
            s.text(87, y, "=  Grenzwert");
        else
            s.text(67, y + kLine, "   mit x ="), s.field(136, y + kLine, &b->lambda_c_factor, "%5.3f");
    });
    s.heading("6.1", {"Hochfester Beton"});
    s.row("(5)", {"Beton-Klasse für hochfesten Beton"_cp}, 1, [&](int y) {
        s.text(67, y, "Klasse");
        const char *labels[3] = {"1", "2", "3"};
        const int xs[3] = {127, 157, 187};
        // The stored class counts from 1, hence i + 1; it matches the range 1 to 3 in
        // Nad_EC2_Check_Block.
        for (int i = 0; i < 3; ++i)
            SvArea_Add_Radio_Button(s.area, xs[i], y, labels[i], kText, BLACK_CI, i + 1, &b->hsc_class, &g_edit);
    });
    if (on(28)) {
        s.heading("6.4.2.1", {"Stützen und Wände"_cp});
        s.row("(3)", {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"_cp}, 1,
              [&](int y) { s.symbol(67, y, "k"), s.field(136, y, &b->fire_k, "%5.3f", fire_enable); });
    }
    if (on(29)) {
        s.heading("6.4.2.2", {"Balken und Platten"});
        s.row("(2)", {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"_cp}, 1,
              [&](int y) { s.symbol(67, y, "k╬\\m"_cp), s.field(136, y, &b->fire_km, "%5.3f", fire_enable); });
    }
}

// Uses the same relevance indices as part_1_1 but binds the bridge members, so the two sets of
// values can differ.
void part_2(Sheet &s) {
    Nad_EC2_Block *b = s.b;
    if (on(0)) {
        partial_factors(s, b->bridge_gamma_c, b->bridge_gamma_s, true);
        s.heading("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        s.row("(1)P", {"und der Ermüdung"_cp}, 1, [&](int y) {
            s.symbol(97, y, "r╬\\sup"_cp), s.symbol(156, y, "r╬\\inf"_cp);
            SvArea_Add_Line(s.area, 67, y + 4, 190, y + 4, g_rule);
        });
        static const char *const lines[2] = {"sofortiger oder ohne Verbund", "Nachträglicher Verbund"_cp};
        for (int i = 0; i < 2; ++i) {
            // Without relevance 1 just the first line is shown. Index 0 is for immediate or no
            // bond and index 1 for subsequent bond, for which the German values of older files are
            // 1.10 and 0.90.
            if (i > 0 && !on(1)) break;
            s.row("", {lines[i]}, 1, [&](int y) { s.field(76, y, &b->r_sup[i], "%5.2f"), s.field(136, y, &b->r_inf[i], "%5.2f"); });
        }
    }
    if (on(2) || on(3)) s.heading("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (on(2))
        s.row("(101)P", {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\cc"_cp), s.field(136, y, &b->bridge_alpha_cc, "%5.2f"); });
    if (on(3))
        s.row("(102)P", {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"}, 1,
              [&](int y) { s.symbol(67, y, "Ó╬\\ct"_cp), s.field(136, y, &b->bridge_alpha_ct, "%5.2f"); });
    if (on(10)) {
        s.heading("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        shear_row(s, "(101)", &b->bridge_c_rd_c, &b->bridge_v_min_mode, &b->bridge_v_min, &b->bridge_k1);
        // The false leaves out the formula picture of nu_1; the mode buttons and the value work as
        // in part 1-1.
        strut_rows(s, "(103)", &b->bridge_cot_theta_min, &b->bridge_cot_theta_max, &b->bridge_alpha_cw,
                   &b->bridge_nu1_mode, &b->bridge_nu1, false);
    }
    if (on(17)) {
        s.heading("6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
        s.row("(101)", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"}, 1,
              [&](int y) { s.symbol(67, y, "k╬\\1"_cp), s.field(136, y, &b->bridge_fatigue_k1, "%5.2f"); });
    }
    if (on(2)) {
        s.heading("7.2", {"Begrenzung der Spannungen"});
        struct K {
            // The entries follow the index order of stress_k. A null l2 marks a row with a single
            // explanation line.
            const char *chapter, *symbol, *l1, *l2;
        } ks[5] = {{"(102)", "k╬\\1"_cp, "Faktor für zulässige"_cp, "Betondruckspannung"},
                   {"(3)", "k╬\\2"_cp, "Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"},
                   {"(5)", "k╬\\3"_cp, "Faktor fü Stahlspannung"_cp, nullptr},
                   {"(5)", "k╬\\4"_cp, "Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"},
                   {"(5)", "k╬\\5"_cp, "Faktor fü Spannstahlspannung"_cp, nullptr}};
        for (int i = 0; i < 5; ++i) {
            // Captures i by reference, which holds because row() runs the lambda within the same
            // pass of the loop.
            auto fill = [&](int y) { s.symbol(67, y, ks[i].symbol), s.field(136, y, &b->stress_k[i], "%5.2f"); };
            // Two calls, because text() would skip a null line but row() would still count it: 28
            // units of height instead of 24.
            if (ks[i].l2)
                s.row(ks[i].chapter, {ks[i].l1, ks[i].l2}, 1, fill);
            else
                s.row(ks[i].chapter, {ks[i].l1}, 1, fill);
        }
    }
    if (on(25))
        column_row(s, &b->bridge_as_min_column_mode, &b->bridge_as_min_column, &b->bridge_as_min_column_floor);
}

} // namespace

int _Nad_EC2_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                       int font) {
    // Height 0 means a line without backgrounds. Otherwise the chapter and explanation columns are
    // tinted and the value column from 56 to 200 stays free.
    if (height != 0) {
        // The rectangles go in before the texts, since later nodes paint over earlier ones.
        // Sheet::row looks for them afterwards to stretch them, so their lower edge must stay y +
        // height.
        SvArea_Add_Filled_Rect(area, 4, y - 5, 56, y + height, g_row_bg);
        SvArea_Add_Filled_Rect(area, 200, y - 5, 382, y + height, g_row_bg);
    }
    // The three texts are drawn as they are, without the index markup that Sheet::text
    // understands.
    if (chapter && *chapter) SvArea_Add_Text(area, 10, y, chapter, font, BLACK_CI, 0);
    if (parameter && *parameter) SvArea_Add_Text(area, 67, y, parameter, font, BLACK_CI, 0);
    if (explanation && *explanation) SvArea_Add_Text(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}

// Rebuilds the whole sheet and returns 0, also for a null block. Call it again after a change of
// mode, option or fold state, because these decide which rows and fields exist.
int Nad_EC2_Fill_Sheet(int area, Nad_EC2_Block *b, int editable) {
    if (!b) return 0;
    // Must come before any row is drawn, because on() reads the table it prepares.
    Nad_EC2_Set_Relevance();
    // One test is enough, as the three colours are set together on the first fill.
    if (g_row_bg < 0) {
        g_row_bg = Nearest_RGB_Color(234, 255, 251);
        g_band = Nearest_RGB_Color(205, 254, 244);
        g_rule = Nearest_RGB_Color(130, 130, 130);
    }
    // Reduced to 0 or 1 because the cell itself is handed to the fields as their enable state.
    g_edit = editable != 0 ? 1 : 0;
    // Rows are only ever appended, so without clearing, the old ones would remain below the new.
    SvArea_Clear(area);
    Sheet s{area, b, 10};
    struct Part {
        bool shown;
        const char *title;
        void (*rows)(Sheet &);
    } parts[3] = {{true, "EN 1992-1-1 (Eurocode 2, Hochbau)", part_1_1},
                  {on(27), "EN 1992-1-2 (Eurocode 2, Brandfall)", part_1_2},
                  {on(31), "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, part_2}};
    // p indexes parts and Nad_EC2_Part_Open alike, so both must keep the same order.
    for (int p = 0; p < 3; ++p) {
        if (!parts[p].shown) continue;
        part_title(s, parts[p].title, &Nad_EC2_Part_Open[p]);
        // The title is already drawn at this point: a folded part needs its check box to be opened
        // again.
        if (!Nad_EC2_Part_Open[p]) continue;
        column_heads(s);
        parts[p].rows(s);
        s.y += kLine;
    }
    // Applies the rule of Nad_EC2_Check_Block to the block itself, even when the sheet is
    // read-only or the fire part is folded.
    if (b->option != 0) {
        b->fire_k = 1.0;
        b->fire_km = 1.0;
    }
    // Comes last, when the rows of all open parts are in the list.
    SvArea_Apply_Extent(area);
    return 0;
}
