// Reader of output lists: paragraph blocks and their attribute lines, inline markup, tables,
// graphic records, the '#' layout commands, and lists that are broken or cut off.
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

#define MK "\xCE"  // the markup byte

namespace {

std::string para(const std::string &attrs, const std::string &lines, const std::string &trailer = "0x0\n-1\n") {
    return "\n#SHOWPARA\n" + attrs + "-1\n" + lines + "#END_OF_TEXT\n" + trailer;
}

const OliItem *first(const OliDocument &d, OliItemKind k) {
    for (const OliItem &it : d.items)
        if (it.kind == k) return &it;
    return nullptr;
}

TEST(OliReader, DefaultParagraphAndOneBlankPerLine) {
    OliDocument d = OliRender_Read(para("0x0\n4\n", " abcd\n  indented\n \n"));
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_FALSE(d.broken);
    const OliParagraph &p = d.items[0].para;
    EXPECT_EQ(p.fmt.style, 4);
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(OliRender_Line_Text(p.lines[0]), "abcd");
    EXPECT_EQ(OliRender_Line_Text(p.lines[1]), " indented");
    EXPECT_EQ(OliRender_Line_Text(p.lines[2]), "");
}

TEST(OliReader, AttributeLinesInTheirOrder) {
    // space before, indents, tab list of two stops, line spacing, extra indent, two integers
    OliDocument d = OliRender_Read(
        para("0xe70\n3\n2 0.6\n2 0.5 2 1.5\n0x0 2\n2 4\n2 8\n1.2\n2 0.3\n0 0\n", " x\n"));
    ASSERT_EQ(d.items.size(), 1u);
    const OliParaFormat &f = d.items[0].para.fmt;
    EXPECT_EQ(f.style, 3);
    EXPECT_DOUBLE_EQ(f.space_before, 0.6);
    EXPECT_DOUBLE_EQ(f.left_indent, 0.5);
    EXPECT_DOUBLE_EQ(f.right_indent, 1.5);
    // unit code 2: steps of the indent unit (0.3 cm)
    ASSERT_EQ(f.tabs.size(), 2u);
    EXPECT_DOUBLE_EQ(f.tabs[0], 1.2);
    EXPECT_DOUBLE_EQ(f.tabs[1], 2.4);
    EXPECT_DOUBLE_EQ(f.line_spacing, 1.2);
    EXPECT_DOUBLE_EQ(f.extra_indent, 0.3);
    EXPECT_FALSE(d.broken);

    OliDocument single = OliRender_Read(para("0x40\n7\n0x2\n2 5\n", " a" MK "tb\n"));
    ASSERT_EQ(single.items[0].para.fmt.tabs.size(), 1u);
    EXPECT_DOUBLE_EQ(single.items[0].para.fmt.tabs[0], 1.5);
    // unit code 1: cm (the heading's hanging indent)
    OliDocument cm = OliRender_Read(para("0x40\n7\n0x2\n1 1.49\n", " a" MK "tb\n"));
    EXPECT_EQ(cm.items[0].para.fmt.tabs, (std::vector<double>{1.49}));
    OliDocument cleared = OliRender_Read(para("0x40\n7\n0x0 0\n", " a\n"));
    EXPECT_TRUE(cleared.items[0].para.fmt.tabs.empty());
    EXPECT_FALSE(cleared.broken);
}

TEST(OliReader, ParagraphChangesInsideOneBlock) {
    // keep-together change, then a space line before the last paragraph, then the page break text
    std::string s = "\n#SHOWPARA\n0x0\n4\n-1\n one\n#END_OF_TEXT\n0x2004\n0x0\n3\n-1\n two\n"
                    "#END_OF_TEXT\n0x1004\n2 0.1\n0x0\n5\n-1\n #NEWPAGE\n three\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
    OliDocument d = OliRender_Read(s);
    EXPECT_FALSE(d.broken) << d.stop_reason;
    ASSERT_EQ(d.items.size(), 4u);
    EXPECT_TRUE(d.items[0].para.keep_with_next);
    EXPECT_EQ(d.items[1].para.fmt.style, 3);
    EXPECT_DOUBLE_EQ(d.items[1].para.space_after, 0.1);
    EXPECT_EQ(d.items[2].kind, OliItemKind::NewPage);
    EXPECT_EQ(d.items[3].para.fmt.style, 5);
    EXPECT_EQ(OliRender_Line_Text(d.items[3].para.lines[0]), "three");
    EXPECT_DOUBLE_EQ(d.items[3].para.space_after, 0.3);
}

TEST(OliReader, InlineMarkupRuns) {
    OliLine l = OliRender_Parse_Markup("f" MK "\\y,k" MK "r = 23.5 kN/cm" MK "/2" MK "r " MK "b" "B" MK "r"
                                       MK "u" "U" MK "r" MK "H" "H" MK "r" MK "tT");
    EXPECT_EQ(OliRender_Line_Text(l), "fy,k = 23.5 kN/cm2 BUH T");
    ASSERT_GE(l.runs.size(), 8u);
    EXPECT_EQ(l.runs[1].text, "y,k");
    EXPECT_EQ(l.runs[1].script, -1);
    EXPECT_EQ(l.runs[3].text, "2");
    EXPECT_EQ(l.runs[3].script, 1);
    EXPECT_EQ(l.runs[5].attr, unsigned{OLI_RUN_BOLD});
    EXPECT_EQ(l.runs[6].attr, unsigned{OLI_RUN_UNDERLINE});
    EXPECT_EQ(l.runs[7].attr, unsigned{OLI_RUN_HIGHLIGHT});
    EXPECT_TRUE(l.runs[8].tab);
    EXPECT_EQ(l.chars, 23);  // markup bytes and the tab take no character

    // verdict colours: start group, end group 768; the reset inside keeps the colour
    OliLine v = OliRender_Parse_Markup("x " MK "{C 1 230 0 0}" MK "Hnicht ok !!" MK "r!" MK "{C 768}.");
    EXPECT_EQ(OliRender_Line_Text(v), "x nicht ok !!!.");
    ASSERT_EQ(v.runs.size(), 4u);
    EXPECT_EQ(v.runs[1].rgb, 0xE60000u);
    EXPECT_TRUE(v.runs[1].attr & OLI_RUN_HIGHLIGHT);
    EXPECT_EQ(v.runs[2].attr, unsigned{OLI_RUN_COLOUR});
    EXPECT_EQ(v.runs[3].attr, 0u);

    // inline objects: a rule after text, a framed box; both take no character
    OliLine o = OliRender_Parse_Markup("ab " MK "{" MK "L 0 -1 -1 0.500000 0.500000 } " MK "{" MK "R 3845 -1 -1 -1 -1} c");
    EXPECT_EQ(OliRender_Line_Text(o), "ab   c");
    ASSERT_EQ(o.objects.size(), 2u);
    EXPECT_EQ(o.objects[0].kind, 'L');
    EXPECT_EQ(o.objects[0].at_char, 3);
    EXPECT_DOUBLE_EQ(o.objects[0].f1, 0.5);
    EXPECT_EQ(o.objects[1].kind, 'R');
    EXPECT_EQ(o.objects[1].colour, 3845);

    // heading number marker, a brace group cut off by the line end, a markup byte at the end
    OliLine h = OliRender_Parse_Markup(MK "@1.2. Lasten");
    EXPECT_TRUE(h.runs[0].attr & OLI_RUN_HEADNUM);
    EXPECT_EQ(h.runs[0].text, "1.2.");
    EXPECT_EQ(OliRender_Line_Text(OliRender_Parse_Markup("OK" MK "{C 1 2")), "OK");
    EXPECT_EQ(OliRender_Line_Text(OliRender_Parse_Markup("OK" MK)), "OK");

    // the writers' multiplication dot (a raised full stop) is the middle dot on the line, and it
    // ends a bold stretch as the reset after it does; a raised "." with more after it stays raised
    OliLine m = OliRender_Parse_Markup("2" MK "/." MK "rp" MK "/." MK "rm, " MK "b"
                                       "k" MK "/." MK "rA, 2" MK "/.5" MK "r");
    EXPECT_EQ(OliRender_Line_Text(m), "2\u00B7p\u00B7m, k\u00B7A, 2.5");
    for (const OliRun &r : m.runs)
        if (r.text.find("\u00B7") != std::string::npos) { EXPECT_EQ(r.script, 0) << r.text; }
    EXPECT_EQ(m.runs.back().script, 1);
    EXPECT_EQ(m.chars, 15);
    for (const OliRun &r : m.runs)
        if (r.text.find("A") != std::string::npos) { EXPECT_EQ(r.attr, 0u); }
}

// A long line of plain characters keeps every one of them, in order and counted once, with
// control bytes dropped and tabs as blanks, wherever markup or a heading number's end cuts it.
TEST(OliReader, LongPlainStretchesKeepEveryCharacter) {
    std::string cp850, want;
    for (int k = 0; k < 120; ++k) cp850 += "a\x81" "b\tc\x01", want += "aüb c";  // 0x81: u umlaut
    OliLine l = OliRender_Parse_Markup(cp850);
    EXPECT_EQ(OliRender_Line_Text(l), want);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_EQ(l.chars, 600);
    EXPECT_EQ(l.runs[0].chars, 600);

    // a heading number before it, a bold stretch in its middle
    OliLine h = OliRender_Parse_Markup(MK "@12.3 " + cp850.substr(0, 300) + MK "b" + cp850.substr(300) + MK "r.");
    EXPECT_EQ(OliRender_Line_Text(h), "12.3 " + want + ".");
    ASSERT_EQ(h.runs.size(), 4u);
    EXPECT_EQ(h.runs[0].text, "12.3");
    EXPECT_TRUE(h.runs[0].attr & OLI_RUN_HEADNUM);
    EXPECT_EQ(h.runs[1].chars + h.runs[2].chars, 601);  // the blank and the stretches before and after the switch
    EXPECT_EQ(h.runs[2].attr, unsigned{OLI_RUN_BOLD});
    EXPECT_EQ(h.runs[1].chars, 251);
    EXPECT_EQ(h.runs[3].text, ".");
    EXPECT_EQ(h.chars, 4 + 1 + 600 + 1);
}

TEST(OliReader, ListFontSymbolsBecomeTheirGlyphs) {
    struct Case {
        unsigned char byte;
        const char *utf8;
    };
    const Case cases[] = {{0xF3, "≤"}, {0xF2, "≥"}, {0xF7, "≈"}, {0xEC, "∞"}, {0xB2, "Σ"}, {0x8C, "⌀"},
                          {0xA5, "ε"}, {0xFD, "²"}, {0xFA, "³"}, {0xE0, "α"}, {0xC5, "λ"}, {0xCC, "σ"},
                          {0xD6, "τ"}, {0xF8, "°"}, {0x84, "ä"}, {0xE1, "ß"}, {0x9A, "Ü"}};
    for (const Case &c : cases) {
        std::string b(1, static_cast<char>(c.byte));
        EXPECT_EQ(OliRender_Glyphs_To_Utf8(b), c.utf8) << std::hex << int(c.byte);
    }
}

TEST(OliReader, TablesWithCaptionsBoundsHeaderAndRules) {
    std::string s = "#SHOWTABLE\n 0 1 0\n Lastf\x84lle\n 1 1 -1 -1 3\n 4.500000 25.500000 35.500000\n"
                    " " MK "r   Nr" MK "r  Bez\n " MK "r    " MK "r  kN\n    1  Eigengewicht\n"
                    " " MK "{" MK "L 0 -1 -1 0.500000 0.500000 }\n    2  Schnee\n#END_OF_TEXT\n"
                    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " MK "SQV-EC3 Version\n#END_OF_TEXT\n";
    OliDocument d = OliRender_Read(s);
    EXPECT_FALSE(d.broken) << d.stop_reason;
    ASSERT_EQ(d.items.size(), 2u);
    const OliTable &t = d.items[0].table;
    ASSERT_EQ(t.captions[1].size(), 1u);
    EXPECT_EQ(OliRender_Line_Text(t.captions[1][0]), "Lastfälle");
    EXPECT_EQ(t.columns, 3);
    EXPECT_EQ(t.bounds, (std::vector<double>{4.5, 25.5, 35.5}));
    EXPECT_EQ(t.header.size(), 2u);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[1].chars, 0);
    EXPECT_EQ(t.rows[1].objects.size(), 1u);
    const OliTable &box = d.items[1].table;
    EXPECT_EQ(box.columns, -1);
    ASSERT_EQ(box.rows.size(), 1u);
    EXPECT_TRUE(box.rows[0].runs[0].attr & OLI_RUN_TITLEBOX);
}

TEST(OliReader, GraphicRecords) {
    std::string s = "#SHOWGRAFIC\n 1 0 0\n Oben\n 0 0 0\n-1\n0.000000 10.000000 6.000000 0.000000\n"
                    " 1  1.000000 2.000000 3.000000 4.000000\n"
                    "1 5.0 6.0\n 7.0 8.0\n"                                  // a line over two lines
                    " 2 0.500000 5.000000 \xAESt\x81tze\xAF\n"
                    " 9 5.0 0.5 5.0 0.5 210 \xAEMitte\xAF\n"
                    " 18 3 1 1\n 3 1\n 2 3\n"                                  // points on lines of their own
                    " 38 0   0\n 38 2 0.1 0.1 0\n"
                    " 27 0 6.000000 %FONT%\\DURCHM.OCM\n"
                    "75 4096 8 5 \xAE.png\xAF\n{89504e47\n0d0a}\n"
                    " 30\n 52\n 99 1 2 3\n 53\n 31\n -1\n"
                    "#NEWPAGE\n";
    OliDocument d = OliRender_Read(s);
    EXPECT_FALSE(d.broken) << d.stop_reason;
    ASSERT_EQ(d.items.size(), 2u);
    EXPECT_EQ(d.items[1].kind, OliItemKind::NewPage);
    const OliGraphic &g = d.items[0].graphic;
    ASSERT_EQ(g.above.size(), 1u);
    EXPECT_EQ(g.type, -1);
    EXPECT_DOUBLE_EQ(g.y1, 6.0);
    std::vector<int> codes;
    for (const OliPlotRecord &r : g.records) codes.push_back(r.code);
    EXPECT_EQ(codes, (std::vector<int>{1, 1, 2, 9, 18, 38, 38, 27, 75, 30, 52, 99, 53, 31}));
    EXPECT_EQ(g.records[1].v, (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(g.records[2].text, "Stütze");
    EXPECT_EQ(g.records[3].v[4], 210);
    EXPECT_EQ(g.records[4].v, (std::vector<double>{1, 1, 3, 1, 2, 3}));
    EXPECT_TRUE(g.records[5].v.empty());
    EXPECT_EQ(g.records[6].v, (std::vector<double>{0.1, 0.1}));
    EXPECT_EQ(g.records[7].text, "DURCHM.OCM");
    EXPECT_EQ(g.records[8].text, ".png");

    // the head of the graphic writer with flags, a second extent and a type-3 value
    OliDocument h = OliRender_Read("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 0 0 0\n0 10 0 5\n50\n 1 0 0 1 1\n -1\n");
    EXPECT_FALSE(h.broken) << h.stop_reason;
    ASSERT_EQ(h.items.size(), 1u);
    EXPECT_EQ(h.items[0].graphic.type, 3);
    EXPECT_EQ(h.items[0].graphic.flags, 65536);
    EXPECT_DOUBLE_EQ(h.items[0].graphic.x2, 10);
    EXPECT_EQ(h.items[0].graphic.records.size(), 1u);
}

// Numbers of the graphic records come out as the very doubles the C library reads from the
// same text: a sweep of values in the formats the writers print (fixed decimals, %g), both
// signs, from tiny to large, and the edges of the short path (15 and 16 significant digits,
// 22 and 23 decimals, leading zeros), each read as a point of one polygon record.
TEST(OliReader, GraphicNumbersReadAsTheCLibraryReadsThem) {
    std::vector<std::string> tokens = {"0", "-0", "0.0", "-0.000000", "5.", ".5", "-.5", "007.250", "0.000001",
                                       "12345.6789012345", "12345.67890123456", "9007199.254740993",
                                       "0.123456789012345", "0.1234567890123456", "999999999.999999",
                                       "0.0000000000000000000001", "0.00000000000000000000001",
                                       "1.0000000000000000000000", "4294967295", "0.1", "0.2", "0.3",
                                       "2.675", "1.005", "8.698801", "-2.741313", "4299999999.99999",
                                       "0.9999999999999999", "-0.09007199254740993", "0.00009007199254740993"};
    unsigned long long seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    const char *const formats[] = {"%f", "%.1f", "%.2f", "%.3f", "%.6f", "%.10f", "%.15f", "%g", "%.12g", "%.17g"};
    for (int k = 0; k < 4000; ++k) {
        const double magnitude = std::pow(10.0, std::floor(next() * 14) - 6);
        const double v = (next() - 0.5) * magnitude;
        char buf[64];
        std::snprintf(buf, sizeof buf, formats[k % 10], v);
        tokens.push_back(buf);
    }
    if (tokens.size() % 2) tokens.push_back("1");
    std::string s = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n 18 " + std::to_string(tokens.size() / 2) + "\n";
    for (std::size_t k = 0; k < tokens.size(); k += 2) s += " " + tokens[k] + " " + tokens[k + 1] + "\n";
    s += " -1\n";
    const OliDocument d = OliRender_Read(s);
    ASSERT_FALSE(d.broken) << d.stop_reason;
    ASSERT_EQ(d.items.size(), 1u);
    ASSERT_EQ(d.items[0].graphic.records.size(), 1u);
    const OliValues &got = d.items[0].graphic.records[0].v;
    ASSERT_EQ(got.size(), tokens.size());
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const double want = std::strtod(tokens[k].c_str(), nullptr);
        // bit for bit, the sign of a zero included
        EXPECT_TRUE(got[k] == want && std::signbit(got[k]) == std::signbit(want))
            << tokens[k] << ": " << got[k] << " against " << want;
    }
}

// Tokens that are no plain decimal keep their reading: a sign, an exponent, hex, a second
// point, letters after the digits, a token longer than any number.
TEST(OliReader, GraphicNumbersOfOtherShapes) {
    struct Case {
        std::string line;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"+4 1e3", {4, 1000}},
        {"0x1A -2.5E-1", {26, -0.25}},
        {"1.2.3 7", {1.2, 0.3}},  // the second point starts the next number
        {"12abc 7", {12, 0}},     // the letters end the record's numbers
        {"- 7", {0, 0}},          // a lone sign is no number
        // 63 characters are read as one number, the rest as the next
        {"0." + std::string(68, '1'), {std::strtod(("0." + std::string(61, '1')).c_str(), nullptr), 1111111}},
    };
    for (const Case &c : cases) {
        const std::string s = std::string("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n 14 ") + c.line + "\n -1\n";
        const OliDocument d = OliRender_Read(s);
        ASSERT_EQ(d.items.size(), 1u) << c.line;
        ASSERT_EQ(d.items[0].graphic.records.size(), 1u) << c.line;
        const OliValues &v = d.items[0].graphic.records[0].v;
        ASSERT_EQ(v.size(), 2u) << c.line;
        for (std::size_t k = 0; k < 2; ++k) EXPECT_DOUBLE_EQ(v[k], c.want[k]) << c.line << " #" << k;
    }
}

// The numbers of a record keep their values however many there are (a few stay in the record,
// more go to the heap) through copies, moves, a room kept in advance and numbers taken off.
TEST(OliReader, PlotRecordNumbersKeepTheirValues) {
    for (std::size_t n : {0u, 1u, 5u, 6u, 7u, 12u, 13u, 40u}) {
        SCOPED_TRACE(n);
        std::vector<double> want;
        for (std::size_t k = 0; k < n; ++k) want.push_back(static_cast<double>(k) + 0.5);
        for (bool reserved : {false, true}) {
            OliValues v;
            if (reserved) v.reserve(n + 3);
            for (double x : want) v.push_back(x);
            EXPECT_EQ(v, want);
            OliValues copy = v;
            EXPECT_EQ(copy, want);
            OliValues moved = std::move(copy);
            EXPECT_EQ(moved, want);
            EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a record moved from is empty
            OliValues assigned{9, 8, 7, 6, 5, 4, 3, 2};
            assigned = moved;
            EXPECT_EQ(assigned, want);
            assigned = OliValues{1};
            EXPECT_EQ(assigned, (std::vector<double>{1}));
            // half taken off and as many again put on
            std::vector<double> shorter(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(n / 2));
            for (std::size_t k = n / 2; k < n; ++k) v.pop_back();
            EXPECT_EQ(v, shorter);
            for (std::size_t k = 0; k < n; ++k)
                v.push_back(-static_cast<double>(k)), shorter.push_back(-static_cast<double>(k));
            EXPECT_EQ(v, shorter);
            EXPECT_EQ(v.to_vector(), shorter);
        }
    }
    // a polygon that promises more points than it holds (a word ends them), and one on the
    // heap, read and copied
    const OliDocument d =
        OliRender_Read("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 10\n 18 40 1 2 3 4 x\n 18 5 1 2 3 4 5 6 7 8 9 10\n -1\n");
    ASSERT_EQ(d.items.size(), 1u);
    const OliDocument copy = d;
    for (const OliDocument *doc : {&d, &copy}) {
        const std::vector<OliPlotRecord> &r = doc->items[0].graphic.records;
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].v, (std::vector<double>{1, 2, 3, 4}));
        EXPECT_EQ(r[1].v, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

// The '#' lines of the OLI_ layout calls, as the print library writes them.
TEST(OliReader, LayoutCommandsOfTheOliCalls) {
    struct Case {
        const char *text;
        const char *name;
        std::vector<double> v;
    };
    const Case cases[] = {
        {"#SETFLAGS\n 896\n\n", "SETFLAGS", {896}},
        {"#SETYPOS\n1 0.254\n", "SETYPOS", {1, 0.254}},
        {"#SETYPOS\n4 0\n", "SETYPOS", {4, 0}},
        {"#SETMARGINS\n65537 9.5 0\n", "SETMARGINS", {65537, 9.5, 0}},
        {"#SETMARGINSCHAR\n524289 0.5 40 0 40\n", "SETMARGINSCHAR", {524289, 0.5, 40, 0, 40}},
        {"#RESERVE\n3\n", "RESERVE", {3}},
        {"#STOREYPOS\n1\n", "STOREYPOS", {1}},
        {"#RESTOREYPOS\n8\n", "RESTOREYPOS", {8}},
        {"#BOOKMARK\n17\n\xAE\xAF\n", "BOOKMARK", {17}},
        {"#RESETMAXMARGIN\n", "RESETMAXMARGIN", {}},
        {"#PUSHMARGINS\n", "PUSHMARGINS", {}},
        {"#POPMARGINS\n1048576\n", "POPMARGINS", {1048576}},
        {"#SETLAYOUT\n4115\n", "SETLAYOUT", {4115}},
        {"#CONVFLAGS\n1\n", "CONVFLAGS", {1}},
        {"#SOMETHINGNEW\n", "SOMETHINGNEW", {}},
    };
    for (const Case &c : cases) {
        // a paragraph after the command shows that the reader stays in step
        OliDocument d = OliRender_Read(std::string(c.text) + para("0x0\n4\n", " after\n"));
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(d.broken) << d.stop_reason;
        ASSERT_EQ(d.items.size(), 2u);
        EXPECT_EQ(d.items[0].cmd.name, c.name);
        EXPECT_EQ(d.items[0].cmd.v, c.v);
        EXPECT_EQ(OliRender_Line_Text(d.items[1].para.lines.at(0)), "after");
    }
    OliDocument b = OliRender_Read("#BOOKMARK\n16\n\xAE" MK "@1. Eingabe\x84nderung\xAF\n#CONTENTS\n POS. 12: Konsole\n");
    EXPECT_EQ(b.items[0].cmd.text, "1. Eingabeänderung");
    EXPECT_EQ(b.title, "POS. 12: Konsole");
}

TEST(OliReader, BrokenListsKeepWhatWasReadAndTellWhere) {
    struct Case {
        std::string text;
        std::size_t items;
        int stop_line;
    };
    const Case cases[] = {
        {"\n#SHOWPARA\n0x0\n4\n-1\n one\n two", 1, 7},                        // cut inside the text
        {"\n#SHOWPARA\n0x0\n4\n-1\n one\n#SHOWTABLE\n", 1, 7},                 // block not closed
        {"\n#SHOWPARA\nxyz\n4\n-1\n one\n", 0, 3},                              // unreadable attribute word
        {"\n#SHOWPARA\n0x0\n4\n-1\n one\n#END_OF_TEXT\n", 1, 7},               // trailer missing
        {"#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 4 9\n head\n row 1\n", 1, 6},     // table cut off
        {"#SHOWTABLE\n 0 0\n", 0, 2},                                          // caption counts incomplete
        {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 1 0 0 5 5\n", 1, 6},      // graphic without end
        {"#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5\n", 0, 5},                      // extent incomplete
        {"#RESERVE\n", 0, 1},                                                  // command without value
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        OliDocument d = OliRender_Read(c.text);
        EXPECT_TRUE(d.broken);
        EXPECT_EQ(d.items.size(), c.items);
        EXPECT_EQ(d.stop_line, c.stop_line);
        EXPECT_FALSE(d.stop_reason.empty());
    }
    // the text dump marks the place
    OliDocument d = OliRender_Read(cases[0].text);
    std::string text = OliRender_Text(d);
    EXPECT_NE(text.find("one\ntwo\n"), std::string::npos);
    EXPECT_NE(text.find("endet hier unvollständig (Zeile 7"), std::string::npos);
}

TEST(OliReader, CrLfLinesAndStrayText) {
    OliDocument d = OliRender_Read("\r\n#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n abc\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n loose line\r\n");
    EXPECT_FALSE(d.broken) << d.stop_reason;
    ASSERT_EQ(d.items.size(), 2u);
    EXPECT_EQ(OliRender_Line_Text(d.items[0].para.lines[0]), "abc");
    EXPECT_EQ(OliRender_Line_Text(d.items[1].para.lines[0]), "loose line");
    EXPECT_EQ(first(d, OliItemKind::Table), nullptr);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
