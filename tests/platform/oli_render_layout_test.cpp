// Layout of output lists on A4: page breaks by reserve, side-by-side blocks, y moves, tables
// that break only between rows, outline. (Graphic blocks are laid out from what the drawing
// writers write, in the report tests.)
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

#define MK "\xCE"

namespace {

std::string para(const std::string &text, int style = 4) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

std::string lines(int n) {
    std::string s = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < n; ++i) s += " Zeile " + std::to_string(i) + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}

struct Found {
    int page = -1;
    const OliOp *op = nullptr;
};

// The first text op holding `text`.
Found find(const OliLayout &l, const std::string &text) {
    for (std::size_t p = 0; p < l.pages.size(); ++p)
        for (const OliOp &op : l.pages[p].ops)
            if (op.kind == OliOpKind::Text && op.text.find(text) != std::string::npos) return {static_cast<int>(p), &op};
    return {};
}

OliLayout lay(const std::string &s) { return OliRender_Layout(OliRender_Read(s)); }

TEST(OliLayout, FixedPitchHoldsTheCharactersOfEachStyle) {
    // style 4 holds 96 characters per 17 cm, style 7 holds 106, style 5 holds 73
    struct Case {
        int style, chars;
    };
    for (Case c : {Case{4, 96}, Case{7, 106}, Case{5, 73}, Case{3, 125}}) {
        SCOPED_TRACE(c.style);
        std::string full(static_cast<std::size_t>(c.chars), 'x');
        OliLayout one = lay(para(full, c.style));
        Found f = find(one, full);
        ASSERT_NE(f.op, nullptr);
        EXPECT_NEAR(f.op->advance * c.chars, 17.0, 1e-9);
        EXPECT_NEAR(f.op->x, OLI_MARGIN_LEFT, 1e-9);
        // one more word wraps onto a second line
        OliLayout two = lay(para(std::string(static_cast<std::size_t>(c.chars - 3), 'x') + " yyyy", c.style));
        Found a = find(two, "xxx"), b = find(two, "yyyy");
        ASSERT_NE(b.op, nullptr);
        EXPECT_GT(b.op->y, a.op->y);
        EXPECT_NEAR(b.op->x, OLI_MARGIN_LEFT, 1e-9);
    }
}

TEST(OliLayout, TabsIndentsAndScripts) {
    OliLayout l = lay("\n#SHOWPARA\n0x60\n4\n2 1 2 0\n0x2\n2 5\n-1\n a" MK "tb cm" MK "/2" MK "r\n#END_OF_TEXT\n0x0\n-1\n");
    Found a = find(l, "a"), b = find(l, "b cm"), sup = find(l, "2");
    ASSERT_NE(b.op, nullptr);
    EXPECT_NEAR(a.op->x, OLI_MARGIN_LEFT + 1.0, 1e-9);      // left indent 1 cm
    EXPECT_NEAR(b.op->x, OLI_MARGIN_LEFT + 1.0 + 1.5, 1e-9);  // tab stop at 5 steps of 0.3 cm
    EXPECT_LT(sup.op->y, b.op->y);                            // raised
    EXPECT_LT(sup.op->size, b.op->size);
}

TEST(OliLayout, ReserveStartsANewPageWhenTheRoomIsShort) {
    // 60 lines of 0.38 cm leave about 2.6 cm on the first page
    OliLayout without = lay(lines(60) + para("NEXT"));
    EXPECT_EQ(find(without, "NEXT").page, 0);
    OliLayout with = lay(lines(60) + "#RESERVE\n3\n" + para("NEXT"));
    Found f = find(with, "NEXT");
    EXPECT_EQ(f.page, 1);
    EXPECT_LT(f.op->y, OLI_MARGIN_TOP + 0.5);
    // a reserve that fits changes nothing
    EXPECT_EQ(find(lay(lines(10) + "#RESERVE\n3\n" + para("NEXT")), "NEXT").page, 0);
    // an explicit page break, in both forms
    EXPECT_EQ(find(lay(para("A") + "#NEWPAGE\n" + para("B")), "B").page, 1);
    EXPECT_EQ(find(lay(para("A") + para("#NEWPAGE") + para("B")), "B").page, 1);
}

TEST(OliLayout, StoredPositionsPlaceBlocksSideBySide) {
    std::string s = para("Kopf") + "#STOREYPOS\n1\n#SETMARGINS\n1 12 0\n" +
                    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " MK "SVersion 2.04\n#END_OF_TEXT\n" +
                    "#RESTOREYPOS\n1\n#SETMARGINS\n1 0 0\n" + lines(3) + "#SETYPOS\n4 0\n" + para("Danach");
    OliLayout l = lay(s);
    Found box = find(l, "Version"), left = find(l, "Zeile 0"), last = find(l, "Zeile 2"), after = find(l, "Danach");
    ASSERT_NE(box.op, nullptr);
    ASSERT_NE(left.op, nullptr);
    EXPECT_NEAR(box.op->y, left.op->y, 1e-9);  // same height, side by side
    EXPECT_NEAR(box.op->x, OLI_MARGIN_LEFT + 12.0, 1e-9);
    EXPECT_NEAR(left.op->x, OLI_MARGIN_LEFT, 1e-9);
    // mode 4 continues below the lowest point of both columns
    EXPECT_GT(after.op->y, last.op->y);
    // a move up never reaches into the table or graphic above
    OliLayout up = lay("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 4 9\n head\n row\n#END_OF_TEXT\n#SETYPOS\n1 -3\n" + para("unten"));
    EXPECT_GT(find(up, "unten").op->y, find(up, "row").op->y);
}

std::string long_table(int rows) {
    std::string s = "#SETFLAGS\n 640\n\n#SHOWTABLE\n 0 1 0\n Tabelle\n 1 1 -1 -1 2\n 5.500000 15.500000\n"
                    " " MK "r   LK" MK "r        My\n " MK "r     " MK "r       kNm\n";
    for (int i = 1; i <= rows; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, " %5d %9.2f\n", i, i * 1.5);
        s += row;
        if (i % 5 == 0) s += " " MK "{" MK "L 0 -1 -1 1 1 }\n";
    }
    return s + "#END_OF_TEXT\n";
}

TEST(OliLayout, LongTablesBreakBetweenRowsAndRepeatTheirHeader) {
    OliLayout l = lay(para("Vorspann") + long_table(150));
    ASSERT_GE(l.pages.size(), 3u);
    // every row is on one page, each continuation page starts with the header
    for (int i = 1; i <= 150; ++i) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "%5d", i);
        Found f = find(l, std::string(cell) + " ");
        ASSERT_NE(f.op, nullptr) << i;
        EXPECT_LT(f.op->y, OLI_BODY_BOTTOM) << i;
    }
    for (std::size_t p = 0; p < l.pages.size(); ++p) {
        int headers = 0;
        for (const OliOp &op : l.pages[p].ops)
            if (op.kind == OliOpKind::Text && op.text.find("LK") != std::string::npos) ++headers;
        EXPECT_EQ(headers, 1) << "page " << p;
    }
    // a rule line stays on the page of the row it follows
    for (const OliPage &pg : l.pages)
        for (const OliOp &op : pg.ops)
            if (op.kind == OliOpKind::Line) { EXPECT_LE(op.y, OLI_BODY_BOTTOM + 1e-9); }

    // without the "may break" flag a table that fits on a page moves to the next page whole
    OliLayout whole = lay(lines(50) + long_table(30).substr(std::string("#SETFLAGS\n 640\n\n").size()));
    EXPECT_EQ(find(whole, "    1 ").page, 1);
    EXPECT_EQ(find(whole, "   30 ").page, 1);
}

TEST(OliLayout, OutlineFromBookmarksOrHeadings) {
    std::string s = "#BOOKMARK\n16\n\xAE" MK "@1. Eingabe\xAF\n" + para(MK "@1. Eingabe", 5) +
                    "#BOOKMARK\n0\n\xAE" MK "@1.1. Lasten\xAF\n" + para(MK "H" MK "@1.1. Lasten" MK "r") +
                    "#BOOKMARK\n17\n\xAE\xAF\n#BOOKMARK\n16\n\xAE" MK "@2. Nachweise\xAF\n" + para(MK "@2. Nachweise", 5);
    OliLayout l = lay(s);
    ASSERT_EQ(l.outline.size(), 3u);
    EXPECT_EQ(l.outline[0].title, "1. Eingabe");
    EXPECT_EQ(l.outline[0].level, 1);
    EXPECT_EQ(l.outline[1].level, 2);
    EXPECT_EQ(l.outline[2].level, 1);
    EXPECT_NEAR(l.outline[2].y, find(l, "Nachweise").op->y, 0.6);
    // without bookmarks the numbered headings make the outline
    OliLayout h = lay(para(MK "@1. Eingabe", 5) + para(MK "H" MK "@1.1. Lasten" MK "r"));
    ASSERT_EQ(h.outline.size(), 2u);
    EXPECT_EQ(h.outline[1].title, "1.1. Lasten");
    EXPECT_EQ(h.outline[1].level, 2);
}

TEST(OliLayout, PageNumbersAndStopMark) {
    OliLayout l = lay("#CONTENTS\n POS. 3: Tr\x84ger\n" + lines(100));
    ASSERT_EQ(l.pages.size(), 2u);
    EXPECT_EQ(find(l, "Seite 2 von 2").page, 1);
    EXPECT_EQ(find(l, "POS. 3: Träger").page, 0);
    OliLayout cut = lay(lines(3).substr(0, 40));
    Found f = find(cut, "endet hier");
    ASSERT_NE(f.op, nullptr);
    EXPECT_EQ(f.op->rgb, 0xE60000u);
}

} // namespace

// A line breaks only between words: never between a number and its unit, nor on either side of
// "=" ("zf = 270.0 mm" stays whole wherever the line's end falls in it), a tab parts words like a
// blank, and a line whose only blanks join such tokens still breaks at a blank, not inside a word.
// The visual lines of the first page, each its runs in the order of their places.
std::vector<std::string> visual_lines(const OliLayout &l) {
    std::map<int, std::map<double, std::string>> by_line;
    for (const OliOp &op : l.pages.front().ops)
        if (op.kind == OliOpKind::Text && op.mono && op.line >= 0) by_line[op.line][op.x] += op.text;
    std::vector<std::string> out;
    for (const auto &[id, runs] : by_line) {
        std::string s;
        for (const auto &[x, t] : runs) s += t;
        out.push_back(s);
    }
    return out;
}

TEST(OliLayout, LineBreaksKeepFormulaTokensWhole) {
    const std::string token = "zf = 270.0 mm";
    // style 4 holds 96 characters: the end of the first line falls on each character of the token
    for (std::size_t pad = 96 - token.size() - 1; pad <= 96; ++pad) {
        SCOPED_TRACE(pad);
        const std::string text = std::string(pad, 'x') + " " + token + " und weiter";
        const std::vector<std::string> got = visual_lines(lay(para(text)));
        ASSERT_FALSE(got.empty());
        bool whole = false;
        for (const std::string &l : got) {
            whole = whole || l.find(token) != std::string::npos;
            EXPECT_NE(l.back(), '=') << l;
            EXPECT_NE(l.front(), '=') << l;
        }
        EXPECT_TRUE(whole);
    }
    // a value after a tab that would run past the line moves its stop in (stop at 50 steps of
    // 0.3 cm = 15 cm): the row stays one line, and "49.0" keeps its "mm"; a row that cannot be
    // helped so (its text reaches the stop) breaks at the tab, the value going down whole
    {
        const std::string tabbed = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 50\n-1\n Pkt. 23: zf = 49.0 mm" MK "ttau = 28.8 N/mm2\n"
                                   "#END_OF_TEXT\n0x0\n-1\n";
        const std::vector<std::string> got = visual_lines(lay(tabbed));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NE(got[0].find("zf = 49.0 mm"), std::string::npos) << got[0];
        EXPECT_NE(got[0].find("tau = 28.8 N/mm2"), std::string::npos) << got[0];
        const std::string wide = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 50\n-1\n " + std::string(80, 'p') +
                                 MK "ttau = 28.8 N/mm2\n"
                                    "#END_OF_TEXT\n0x0\n-1\n";
        const std::vector<std::string> two = visual_lines(lay(wide));
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(two[1].find("tau = 28.8 N/mm2"), 0u) << two[1];
    }
    // only joined blanks: the line still breaks at one of them, the words stay whole
    const std::string joined = std::string(90, 'y') + " = 12345 = 67890";
    const std::vector<std::string> got = visual_lines(lay(para(joined)));
    ASSERT_EQ(got.size(), 2u);
    for (const std::string &w : {std::string("12345"), std::string("67890")})
        EXPECT_TRUE(got[0].find(w) != std::string::npos || got[1].find(w) != std::string::npos) << w;
}

// A comparison's right-hand side stands with its value: wherever the line's end falls, "< Vwp,Rd"
// never ends a line whose next one starts "= 430.90 kN", nor "→ U" one that starts "= 0.058"; a
// longer right-hand side ("≤ 2·(M + M)/d") too, while the line may still break before the
// comparison. The rows of the bolt fatigue check keep "ΔτRd,f = 87.0 N/mm²" and their column.
TEST(OliLayout, AComparisonKeepsItsRightHandSideWithItsValue) {
    const struct {
        const char *line;                // code page 850 as the list holds it
        std::vector<std::string> whole;  // as shown: each stands on one visual line
    } cases[] = {
        {"Lk 1: V" MK "\\wp,Ed" MK "r = |34.05/0.2570 - 26.50/0.1681 - (0.00-0.00)/2| = 25.17 kN  <  V" MK "\\wp,Rd" MK
         "r = 430.90 kN  \x88  U = 0.058  <  1  ok",
         {"Vwp,Rd = 430.90 kN", "U = 0.058"}},
        {"V = 4" MK "/." MK "rM/d = 43.27 kN \xf3 2" MK "/." MK "r(M + M)/d = 43.27 kN  ok",
         {"2·(M + M)/d = 43.27 kN"}},
        {"Ft,Ed = 104.2 kN > Ft,Rd = 98.3 kN \x88 U = 1.060 nicht ok", {"Ft,Rd = 98.3 kN", "U = 1.060"}},
    };
    for (const auto &c : cases)
        for (std::size_t pad = 0; pad <= 60; ++pad) {
            SCOPED_TRACE(std::string(c.line) + " after " + std::to_string(pad));
            std::string text;
            while (text.size() < pad) text += "w ";
            const std::vector<std::string> got = visual_lines(lay(para(text + c.line)));
            for (const std::string &w : c.whole)
                EXPECT_TRUE(std::any_of(got.begin(), got.end(),
                                        [&](const std::string &l) { return l.find(w) != std::string::npos; }))
                    << w << " parted in:\n"
                    << ::testing::PrintToString(got);
        }
    const std::string fatigue =
        "\n#SHOWPARA\n0x40\n4\n0x0 4\n2 3\n2 6\n2 29\n2 61\n-1\n"
        " Pkt." MK "t31: " MK "ty = 90.0 mm, z = 50.0 mm" MK "t\xa3\xcc" MK "\\x,f" MK
        "r = 34.1 N/mm\xfd  <  \xa3\xcc" MK "\\x,Rd,f" MK "r = 43.5 N/mm\xfd  " MK "t\x88  U" MK "\\\xa3\xccx" MK "r = 0.784  ok\n"
        " " MK "t" MK "t" MK "t\xa3\xd6" MK "\\f" MK "r = 15.9 N/mm\xfd  <  \xa3\xd6" MK "\\Rd,f" MK
        "r = 87.0 N/mm\xfd  " MK "t\x88  U" MK "\\\xa3\xd6" MK "r = 0.183  ok\n"
        " " MK "t" MK "t" MK "tInteraktion = 0.483  <  1  ok\n#END_OF_TEXT\n0x0\n-1\n";
    const OliLayout l = lay(fatigue);
    const std::vector<std::string> got = visual_lines(l);
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [](const std::string &l) {
        return l.find("ΔτRd,f = 87.0 N/mm²") != std::string::npos;
    })) << ::testing::PrintToString(got);
    for (const std::string &v : got) EXPECT_NE(v.substr(v.find_first_not_of(' ')).rfind("=", 0), 0u) << v;
    // the first row's comparison went down at its tab, to the left: the rows after it in that
    // column follow it there, whole, rather than wrapping at the far stop
    EXPECT_EQ(got.size(), 4u) << ::testing::PrintToString(got);
    const Found first = find(l, "Δσ"), second = find(l, "Δτ"), third = find(l, "Interaktion");
    ASSERT_TRUE(first.op && second.op && third.op);
    EXPECT_LT(first.op->x, OLI_MARGIN_LEFT + 8.7 - 1e-6);
    EXPECT_NEAR(second.op->x, first.op->x, 1e-9);
    EXPECT_NEAR(third.op->x, first.op->x, 1e-9);
}

// A wrapped line never leaves its last word, a value with its name or a verdict with its words
// alone on the line below: the word before goes with it, wherever the line's end falls.
TEST(OliLayout, TheLastWordNeverWrapsAlone) {
    const struct {
        const char *list, *shown;  // code page 850 as the list holds it, UTF-8 as it is shown
    } tails[] = {{"unabh\x84ngig", "unabhängig"}, {"eu = 70.0 mm", "eu = 70.0 mm"}, {"EC 3-Bedingung !!", "EC 3-Bedingung !!"}};
    for (const auto &t : tails) {
        const std::string tail = t.shown;
        // style 4 holds 96 characters: the end of the first line falls on each character of the tail
        for (std::size_t words = 2; words < 6; ++words)
            for (std::size_t pad = 60; pad <= 96; ++pad) {
                SCOPED_TRACE(tail + " after " + std::to_string(pad));
                std::string text;
                while (text.size() + 6 < pad) text += text.empty() ? "Wort" : " Wort";
                text += " " + std::string(words, 'z') + " " + t.list;
                const std::vector<std::string> got = visual_lines(lay(para(text)));
                ASSERT_FALSE(got.empty());
                if (got.size() == 1) continue;
                ASSERT_EQ(got.size(), 2u);
                std::string last = got.back();
                last.erase(0, last.find_first_not_of(' '));
                EXPECT_NE(last, tail) << got[0];
                EXPECT_NE(last.find(tail), std::string::npos) << last;
            }
    }
}

// A parenthesis that fits on a line stays whole: one that ends its clause goes down whole where
// the rest of the line fits below, rather than the sentence before it breaking ("… zu den
// Schweißnähten" over "überprüfen (…) !"); one inside a sentence ("Steifen (Gk 3) mehr") keeps
// with its word; a failure's marks stay with it. A parenthesis too long for a line breaks inside
// where it must, filling the line, and goes on with a hanging indent. Wherever the line's end
// falls, no line holds a lone word or the marks alone.
TEST(OliLayout, AParenthesisStaysWholeWhereItFitsAndBreaksInsideWhereItMust) {
    const auto trimmed = [](std::string s) { return s.erase(0, s.find_first_not_of(' ')); };
    const std::string check = "Datencheck links: Schraubenabst\x84nde zu den Schwei\xe1n\x84hten \x81"
                              "berpr\x81"
                              "fen (e_fl,o = -1.3 mm < 0, e_fl,u = -1.3 mm < 0) !";
    {
        const std::vector<std::string> got = visual_lines(lay(para(check)));
        ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
        EXPECT_EQ(got[0], "Datencheck links: Schraubenabstände zu den Schweißnähten überprüfen");
        EXPECT_EQ(trimmed(got[1]), "(e_fl,o = -1.3 mm < 0, e_fl,u = -1.3 mm < 0) !");
    }
    const std::string long_failure =
        "Anschluss: nicht nachgewiesen (Fehler bei der Berechnung der Grundkomponente(n) 4, St\x81tzenflansch mit "
        "Biegung, St\x81tzensteg mit Querzug, Schrauben mit Zug) !!";
    const struct {
        std::string line;                // code page 850 as the list holds it
        std::vector<std::string> whole;  // as shown: each stands on one visual line
    } cases[] = {
        {check, {"(e_fl,o = -1.3 mm < 0, e_fl,u = -1.3 mm < 0) !"}},
        {"Anschluss an die St\x81tze: nicht nachgewiesen (Fehler bei der Berechnung der Grundkomponente(n) 4) !!",
         {"(Fehler bei der Berechnung der Grundkomponente(n) 4) !!"}},
        {"Stegsteifen vorhanden, ihre Schwei\xe1n\x84hte lassen den Steg ohne Steifen (Gk 3) mehr tragen",
         {"Steifen (Gk 3)"}},
        {long_failure, {"(Fehler", "Zug) !!"}},
    };
    for (const auto &c : cases)
        for (std::size_t pad = 0; pad <= 90; pad += 3) {
            SCOPED_TRACE(c.whole.front() + " after " + std::to_string(pad));
            std::string text;
            while (text.size() < pad) text += "w ";
            const std::vector<std::string> got = visual_lines(lay(para(text + c.line)));
            for (const std::string &w : c.whole)
                EXPECT_TRUE(std::any_of(got.begin(), got.end(),
                                        [&](const std::string &l) { return l.find(w) != std::string::npos; }))
                    << w << " parted in:\n"
                    << ::testing::PrintToString(got);
            for (std::size_t k = 1; k < got.size(); ++k) {
                const std::string l = trimmed(got[k]);
                EXPECT_NE(l.find(' '), std::string::npos) << "alone on its line: " << l;
            }
        }
    // too long for a line: it breaks inside, the line above filled beyond two thirds (not before
    // the parenthesis), every word whole, the continuations hanging
    {
        const OliLayout l = lay(para(long_failure));
        const std::vector<std::string> got = visual_lines(l);
        ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
        EXPECT_GT(got[0].size(), 64u) << got[0];
        EXPECT_EQ(got[0].find("Zug) !!"), std::string::npos);
        std::map<int, double> first_x;
        for (const OliOp &op : l.pages.front().ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0)
                first_x[op.line] = first_x.count(op.line) ? std::min(first_x[op.line], op.x) : op.x;
        ASSERT_EQ(first_x.size(), 2u);
        EXPECT_GT(first_x.rbegin()->second, first_x.begin()->second + 0.3);
        std::string joined;
        for (const std::string &g : got) joined += trimmed(g) + " ";
        EXPECT_NE(joined.find("Berechnung der Grundkomponente(n) 4, Stützenflansch mit Biegung, Stützensteg mit "
                              "Querzug, Schrauben mit Zug) !!"),
                  std::string::npos)
            << joined;
    }
}

// A paragraph of statements one a line (the bolts' edge distances under "Schrauben:") wraps a
// line too long between its words with a hanging indent, so that the continuation does not read
// as the next statement, which starts at the margin; a paragraph whose lines run on as prose (one
// line, or a second line that goes on in lower case) wraps at the margin.
TEST(OliLayout, AWrappedStatementHangsUnderItsOwnStart) {
    const std::string e_u = "Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) e" MK
                            "\\u" MK "r = 70.0 mm";
    const auto block = [](const std::vector<std::string> &rows) {
        std::string s = "\n#SHOWPARA\n0x0\n4\n-1\n";
        for (const std::string &r : rows) s += " " + r + "\n";
        return s + "#END_OF_TEXT\n0x0\n-1\n";
    };
    const std::string pad = "Wort Wort Wort Wort Wort ";
    const struct {
        std::vector<std::string> rows;
        bool hangs;
    } cases[] = {
        {{"3 Schraubenreihen mit je 2 Schrauben", pad + e_u, "Achsabstand der Schraubenreihen voneinander"}, true},
        {{pad + e_u, "Achsabstand der Schraubenreihen voneinander"}, true},
        {{pad + e_u}, false},
        {{pad + e_u, "angegeben. Die Geometrie des Anschlusses ist nur angedeutet."}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        const OliLayout l = lay(block(c.rows));
        const Found start = find(l, "Wort"), rest = find(l, "(Endreihe)");
        ASSERT_TRUE(start.op && rest.op);
        std::map<int, double> first_x;  // where each visual line starts
        for (const OliOp &op : l.pages.front().ops)
            if (op.kind == OliOpKind::Text && op.mono && op.line >= 0)
                first_x[op.line] = first_x.count(op.line) ? std::min(first_x[op.line], op.x) : op.x;
        ASSERT_GT(rest.op->line, start.op->line) << "the line did not wrap";
        const double cont = first_x.at(rest.op->line), own = first_x.at(start.op->line);
        if (c.hangs)
            EXPECT_GT(cont, own + 0.3) << "the continuation starts at the margin";
        else
            EXPECT_NEAR(cont, own, 1e-9);
        // the next statement stands at the margin
        const Found next = find(l, "voneinander");
        if (next.op) {
            EXPECT_NEAR(first_x.at(next.op->line), own, 1e-9);
        }
    }
}

// A label never ends a page without what it labels, wherever the page's foot falls: a row's name
// before a paragraph that introduces its values ("Reihe 3", "wirksame Länge …:"), a heading before
// another heading, a line naming the value stated below it in the next paragraph.
TEST(OliLayout, LabelsStayWithWhatTheyLabel) {
    for (int n = 40; n < 80; ++n) {
        SCOPED_TRACE(n);
        const std::string list = lines(n) + para("Reihe 3") + para("wirksame L\x84nge des T-Stummelflanschs (Stirnblech):") +
                                 para("leff,nc = 388.4 mm") + lines(3) + para(MK "@2. Nachweise") +
                                 para(MK "@2.1. Ergebnistabelle") + para("Lk 1 U = 0.583") + lines(3) +
                                 "\n#SHOWPARA\n0x0\n4\n-1\n Abminderungsbeiwert w = 1.000\n Tragf\x84higkeit mit Querzug\n"
                                 "#END_OF_TEXT\n0x0\n-1\n" +
                                 para("Ft,wc,Rd = 619.84 kN");
        const OliLayout l = lay(list);
        const auto same_page = [&](const char *a, const char *b) {
            const Found fa = find(l, a), fb = find(l, b);
            ASSERT_NE(fa.op, nullptr) << a;
            ASSERT_NE(fb.op, nullptr) << b;
            EXPECT_EQ(fa.page, fb.page) << a << " / " << b;
        };
        same_page("Reihe 3", "leff,nc = 388.4 mm");
        same_page("wirksame", "leff,nc = 388.4 mm");
        same_page("Nachweise", "Lk 1 U = 0.583");
        same_page("Ergebnistabelle", "Lk 1 U = 0.583");
        same_page("mit Querzug", "Ft,wc,Rd = 619.84 kN");
    }
}

}  // namespace BRACKET_TEST_FILE_ID
