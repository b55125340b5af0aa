// The component export format: text forms of descriptors and value sets, export objects of the
// kinds 0, 1 and others written and read back, header and block-end objects, selector lines and
// result blocks, member data in the kind-1 payload, and the lookups by type and identifier.
#include "nxe_export.h"

#include "stream_capture.h"

#include "mem_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using test_support::written;

const std::string kOpen = "\xAE", kClose = "\xAF";
std::string g(const std::string &t) { return kOpen + t + kClose; }

// ---- descriptors and value sets ----

TEST(ExportValues, TextForms) {
    NXEExport_Value_Set s{};
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Values(f, &s), 1); }), "0 0 0\n");

    const int32_t ints[3] = {1, 2, 3};
    const char *texts[1] = {"text"};
    NXEExport_Scatter_Values(&s, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 1, nullptr);
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Values(f, &s), 1); }),
              "3 0 1\n 1 2 3\n" + g("text") + "\n");

    // reals in " %.6e"; an absent text is an empty pair; integers only: no lines for the others
    NXEExport_Resize_Values(&s, 3, 2, 2);
    s.reals[0] = 1.5;
    s.reals[1] = -0.000123456789;
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Values(f, &s), 1); }),
              "3 2 2\n 1 2 3\n 1.500000e+00 -1.234568e-04\n" + g("text") + "\n" + g("") + "\n");
    NXEExport_Resize_Values(&s, 2, 0, 0);
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Values(f, &s), 1); }), "2 0 0\n 1 2\n");
    NXEExport_Free_Values(&s);
}

// Reading value sets: counts from the file, values beyond the caller's counts dropped, texts of
// more than 99 characters keep their first 99 and the next item reads right; a missing value or
// text fails, also when the count promises far more than the file holds.
TEST(ExportValues, Reading) {
    const std::string long_text(150, 'L');
    struct Case {
        std::string file;
        int ni, nr, nt, flags;
        int ok;
        std::string expect;  // the set written back
    } cases[] = {
        {"3 0 1\n 1 2 3\n" + g("text") + "\n", 0, 0, 0, 1, 1, "3 0 1\n 1 2 3\n" + g("text") + "\n"},
        {"0 0 2\n" + g(long_text) + "\n" + g("next") + "\n", 0, 0, 0, 1, 1,
         "0 0 2\n" + g(std::string(99, 'L')) + "\n" + g("next") + "\n"},
        // the caller's counts without flag 1: the rest is read and dropped
        {"3 2 2 7 8 9 1.0 2.0 " + g("a") + g("b") + " 77", 1, 1, 1, 0, 1, "1 1 1\n 7\n 1.000000e+00\n" + g("a") + "\n"},
        // a negative count argument is not read: "2" is the real count
        {"2 4.5 5.5", -1, 0, -1, 1, 1, "0 2 0\n 4.500000e+00 5.500000e+00\n"},
        {"0 0 1\nkein Text", 0, 0, 0, 1, 0, ""},
        {"3 0 0\n 1 2", 0, 0, 0, 1, 0, ""},
        {"0 2000000000 0\n 1.0 2.0", 0, 0, 0, 1, 0, ""},
        {"0 0 2000000000\n" + g("a"), 0, 0, 0, 1, 0, ""},
        {"1 x", 0, 0, 0, 1, 0, ""},
        {"", 0, 0, 0, 1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.substr(0, 30));
        Mem_Reader r(c.file);
        NXEExport_Value_Set s;
        EXPECT_EQ(NXEExport_Read_Values(r.f, c.ni, c.nr, c.nt, &s, c.flags), c.ok);
        if (c.ok) {
            EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Values(f, &s), 1); }), c.expect);
        }
        NXEExport_Free_Values(&s);
    }
    // the item after an overlong text reads right
    Mem_Reader r("0 0 1\n" + g(long_text) + "\n0x5 1 " + g("danach") + " 2 0\n");
    NXEExport_Value_Set s;
    ASSERT_EQ(NXEExport_Read_Values(r.f, 0, 0, 0, &s, 1), 1);
    NXEExport_Param p;
    ASSERT_EQ(NXEExport_Read_Param(r.f, &p), 1);
    EXPECT_EQ(p.type, 5);
    EXPECT_STREQ(p.name, "danach");
    EXPECT_EQ(p.identifier, 2);
    NXEExport_Free_Param(&p);
    NXEExport_Free_Values(&s);
}

TEST(ExportValues, ResizeAccessAndCopy) {
    NXEExport_Value_Set s{};
    const char *texts[3] = {"a", "b", "c"};
    NXEExport_Scatter_Values(&s, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 3, nullptr);
    NXEExport_Resize_Values(&s, -4, 0, 1);  // the second and third texts are freed
    NXEExport_Resize_Values(&s, 0, 0, 3);
    EXPECT_STREQ(s.texts[0], "a");
    EXPECT_EQ(s.texts[1], nullptr);
    EXPECT_EQ(s.texts[2], nullptr);
    EXPECT_EQ(s.ni, 0);
    EXPECT_EQ(s.ints, nullptr);
    ASSERT_NE(NXEExport_Value_String(&s, 1), nullptr);
    EXPECT_STREQ(NXEExport_Value_String(&s, 1), "");
    EXPECT_STREQ(NXEExport_Value_String(&s, 9), "");
    EXPECT_STREQ(NXEExport_Value_String(nullptr, 0), "");
    EXPECT_EQ(NXEExport_Value_Int(&s, -1), 0);
    EXPECT_EQ(NXEExport_Values_Nonzero(&s), 1);

    // scatter through index lists: source 1 to place 4, negative entries skipped
    const double reals[3] = {10, 20, 30};
    const int src[3] = {1, -1, 2}, dst[3] = {4, 0, -1};
    NXEExport_Scatter_Values(&s, nullptr, nullptr, 0, nullptr, reals, src, 3, dst, nullptr, nullptr, 0, nullptr);
    ASSERT_EQ(s.nr, 5);
    EXPECT_EQ(s.reals[4], 20.0);
    EXPECT_EQ(s.reals[0], 0.0);

    // read out with defaults beyond the set's counts
    double out[7];
    const double defaults[7] = {-1, -1, -1, -1, -1, -6, -7};
    NXEExport_Get_Values(&s, nullptr, nullptr, 0, out, defaults, 7, nullptr, nullptr, 0);
    EXPECT_EQ(out[4], 20.0);
    EXPECT_EQ(out[5], -6.0);
    EXPECT_EQ(out[6], -7.0);

    NXEExport_Value_Set copy{};
    ASSERT_EQ(NXEExport_Copy_Values(&copy, &s), 1);
    NXEExport_Free_Values(&s);  // the copy owns its own texts
    EXPECT_STREQ(copy.texts[0], "a");
    EXPECT_EQ(copy.reals[4], 20.0);
    NXEExport_Zero_Values(&copy);
    EXPECT_EQ(NXEExport_Values_Nonzero(&copy), 0);
    EXPECT_EQ(copy.nt, 3);
    NXEExport_Copy_Values(&copy, nullptr);
    EXPECT_EQ(copy.nr, 0);
    EXPECT_EQ(copy.reals, nullptr);
}

TEST(ExportParam, TextForms) {
    NXEExport_Param p{};
    NXEExport_Set_Param(31, 4, 17, "Stab 1", &p);
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Param(f, &p), 1); }),
              "0x1f 4 " + g("Stab 1") + " 17 0\n");
    NXEExport_Set_Param(31, 4, 17, nullptr, &p);
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Param(f, &p), 1); }), "0x1f 4 " + g("") + " 17 0\n");
    char *comment = static_cast<char *>(std::malloc(16));
    std::strcpy(comment, "Zeile 1\nZeile 2");
    NXEExport_Set_Param_Comment(comment, &p);
    std::string text = written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Param(f, &p), 1); });
    EXPECT_EQ(text, "0x1f 4 " + g("") + " 17 1\nTXB15\n" + g("Zeile 1\x01Zeile 2") + "\n#EOC\n");
    NXEExport_Free_Param(&p);

    struct Case {
        std::string line;
        int type, number, id;
        std::string name, comment;
    } cases[] = {
        {text + "danach", 31, 4, 17, "", "Zeile 1\nZeile 2"},
        {"0x1f 4 " + g("X") + "\n", 31, 4, 0, "X", ""},  // without identifier and flag
        {"12 -3 " + g(std::string(250, 'n')) + " 5 0\n", 12, -3, 5, std::string(199, 'n'), ""},
        // extra lines before the comment's end mark are passed over
        {"0x2 1 " + g("k") + " 9 1\nTXB2\n" + g("ab") + "\nmehr\n#EOC\ndanach", 2, 1, 9, "k", "ab"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.substr(0, 30));
        Mem_Reader r(c.line);
        NXEExport_Param q;
        ASSERT_EQ(NXEExport_Read_Param(r.f, &q), 1);
        EXPECT_EQ(q.type, c.type);
        EXPECT_EQ(q.number, c.number);
        EXPECT_EQ(q.identifier, c.id);
        EXPECT_EQ(std::string(q.name), c.name);
        EXPECT_EQ(std::string(q.comment ? q.comment : ""), c.comment);
        if (!c.comment.empty()) {
            char rest[16] = {};
            EXPECT_EQ(std::fscanf(r.f, "%15s", rest), 1);
            EXPECT_STREQ(rest, "danach");
        }
        NXEExport_Free_Param(&q);
    }
    for (const char *bad : {"", "0x1f", "name 1 2"}) {
        Mem_Reader r(bad);
        NXEExport_Param q;
        EXPECT_EQ(NXEExport_Read_Param(r.f, &q), 0) << bad;
    }
}

// ---- objects ----

NXEExport_Object *make_object(int kind, bool text, bool comment) {
    NXEExport_Object *o = NXEExport_Create_Object(3, 7, 42, "Schnitt A", kind, nullptr);
    const int32_t ints[3] = {1, -2, 3};
    const double reals[2] = {0.25, -1e6};
    const char *texts[2] = {"erste", nullptr};
    NXEExport_Scatter_Values(&o->values, ints, nullptr, 3, nullptr, reals, nullptr, 2, nullptr, texts, nullptr, 2,
                             nullptr);
    if (text) NXEExport_Set_Text(o, "Text ueber\nzwei Zeilen");
    if (comment) {
        char *c = static_cast<char *>(std::malloc(10));
        std::strcpy(c, "Kommentar");
        NXEExport_Set_Param_Comment(c, &o->param);
    }
    if (kind == 1) {
        NXEExport_Member_Record m{{5, 4, 3, 2, 1}, {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}, "Stab 12"};
        NXEExport_Put_Member_Record(o, &m);
    }
    return o;
}

std::string text_of(const NXEExport_Object *o) {
    return written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Object(f, o), 1); });
}

// Objects of kind 0, 1 and 5, with and without text and comment, read back as they were written;
// the next object after each reads right. Kind 5 has no operations: it is written as kind 0.
TEST(ExportObject, RoundTrips) {
    for (int kind : {0, 1, 5})
        for (bool text : {false, true})
            for (bool comment : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " text " << text << " comment " << comment);
                NXEExport_Object *o = make_object(kind, text, comment);
                ASSERT_NE(o, nullptr);
                std::string bytes = text_of(o) + text_of(o);
                Mem_Reader r(bytes);
                for (int k = 0; k < 2; ++k) {
                    NXEExport_Object *back = NXEExport_Read_Object(r.f);
                    ASSERT_NE(back, nullptr);
                    EXPECT_EQ(text_of(back), text_of(o));
                    EXPECT_EQ(back->ops, kind == 1 ? &NXEExport_Kind1_Ops : nullptr);
                    EXPECT_STREQ(NXEExport_Value_String(&back->values, 0), "erste");
                    if (kind == 1) {
                        NXEExport_Member_Record m;
                        ASSERT_EQ(NXEExport_Get_Member_Record(back, &m), 1);
                        EXPECT_EQ(m.ints[0], 5);
                        EXPECT_EQ(m.reals[7], 8.5);
                        EXPECT_STREQ(m.text, "Stab 12");
                    }
                    NXEExport_Free_Object(back);
                }
                NXEExport_Free_Object(o);
            }
}

// The exact bytes of the marker lines: kind 0 without text writes none; a kind-1 object with flag
// 0 writes "0", an empty line and the end mark; an empty text travels as a block of length 0 and
// comes back as no text.
TEST(ExportObject, MarkerLines) {
    NXEExport_Object *o = NXEExport_Create_Object(3, 1, 2, "n", 0, nullptr);
    EXPECT_EQ(text_of(o), "\n0x3 1 " + g("n") + " 2 0\n0\n0 0 0\n");
    NXEExport_Free_Object(o);

    o = NXEExport_Create_Object(3, 1, 2, "n", 1, nullptr);
    EXPECT_EQ(text_of(o), "\n0x3 1 " + g("n") + " 2 0\n1\n0 0 0\n0\n\n#NXP_OBJECT_EOD\n");
    NXEExport_Free_Object(o);

    o = NXEExport_Create_Object(3, 1, 2, "n", 0, nullptr);
    NXEExport_Set_Text(o, "");
    std::string t = text_of(o);
    EXPECT_EQ(t, "\n0x3 1 " + g("n") + " 2 0\n268435456\n0 0 0\nTXB0\n#NXP_OBJECT_EOC\n");
    Mem_Reader r(t);
    NXEExport_Object *back = NXEExport_Read_Object(r.f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(NXEExport_Get_Text(back), nullptr);
    NXEExport_Free_Object(back);
    NXEExport_Free_Object(o);
}

// Objects that no writer of ours makes: a kind without operations is read up to its end mark and
// keeps no payload; a broken kind-1 payload leaves none; a broken descriptor or value set gives none.
TEST(ExportObject, ForeignAndBrokenObjects) {
    std::string kind5 = "\n0x3 1 " + g("fremd") + " 2 0\n5\n1 0 0\n 9\nirgendwas 1 2 3\n" + g("x") +
                        "\n\n#NXP_OBJECT_EOD\n\n0x4 2 " + g("next") + " 3 0\n0\n0 0 0\n";
    Mem_Reader r(kind5);
    NXEExport_Object *a = NXEExport_Read_Object(r.f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ops, nullptr);
    EXPECT_EQ(a->payload, nullptr);
    EXPECT_EQ(NXEExport_Value_Int(&a->values, 0), 9);
    NXEExport_Object *b = NXEExport_Read_Object(r.f);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->param.name, "next");
    NXEExport_Free_Object(a);
    NXEExport_Free_Object(b);

    Mem_Reader bad_payload("\n0x3 1 " + g("p") + " 2 0\n1\n0 0 0\n1\n2 0 0\n 1\n\n#NXP_OBJECT_EOD\n");
    NXEExport_Object *c = NXEExport_Read_Object(bad_payload.f);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->payload, nullptr);
    NXEExport_Member_Record m;
    EXPECT_EQ(NXEExport_Get_Member_Record(c, &m), 0);
    EXPECT_STREQ(m.text, "");
    NXEExport_Free_Object(c);

    // a text block whose chunks are missing gives no text (not an empty one that would be written
    // back as a text of length 0); the object itself stays
    Mem_Reader no_chunks("\n0x3 1 " + g("t") + " 2 1\nTXB5\nkaputt\n#EOC\n268435456\n0 0 0\nTXB4,0\n#NXP_OBJECT_EOC\n");
    NXEExport_Object *d = NXEExport_Read_Object(no_chunks.f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->param.comment, nullptr);
    EXPECT_EQ(NXEExport_Get_Text(d), nullptr);
    NXEExport_Free_Object(d);

    for (std::string broken : {std::string("\nkaputt"), "\n0x3 1 " + g("p") + " 2 0\nx", "\n0x3 1 " + g("p") + " 2 0\n0\n2 0 0\n 1",
                               "\n0x3 1 " + g("p") + " 2 0\n0\n0 0 1\nohne"}) {
        Mem_Reader br(broken);
        EXPECT_EQ(NXEExport_Read_Object(br.f), nullptr) << broken;
    }
}

TEST(ExportObject, HeaderAndBlockEnd) {
    setenv("PLAT_CUROB_OBJECT_ID", "4711", 1);
    setenv("PLAT_CUROB_FILERNAME", "Filer", 1);
    setenv("PLAT_CUROB_VERSIONSTRING", "V 3.1", 1);
    unsetenv("PLAT_CUROB_BASICNAME");
    NXEExport_Object *h = NXEExport_Create_Header();
    unsetenv("PLAT_CUROB_OBJECT_ID");
    unsetenv("PLAT_CUROB_FILERNAME");
    unsetenv("PLAT_CUROB_VERSIONSTRING");
    ASSERT_NE(h, nullptr);
    std::string t = written([&](FILE *f) { EXPECT_EQ(NXEExport_Write_Header(f, h), 1); });
    EXPECT_EQ(t.substr(0, t.find(kOpen + "Filer")),
              "\n0x2 1 " + g("NXEExportObject_Header") + " 0 0\n0\n3 0 6\n 1 181 4711\n");
    EXPECT_NE(t.find(g("Filer") + "\n" + g("") + "\n"), std::string::npos);  // no basic name: empty
    EXPECT_NE(t.find(g("V 3.1") + "\n"), std::string::npos);

    Mem_Reader r(t);
    NXEExport_Object *back = NXEExport_Read_Header(r.f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(NXEExport_Value_Int(&back->values, 2), 4711);
    EXPECT_STREQ(NXEExport_Value_String(&back->values, 5), "V 3.1");
    NXEExport_Free_Object(back);
    NXEExport_Free_Object(h);

    // a header with too few and too many values is brought to 3 integers and 6 texts; any other
    // type is no header
    Mem_Reader odd("\n0x2 1 " + g("h") + " 0 0\n0\n1 2 0\n 1\n 1.0 2.0\n");
    back = NXEExport_Read_Header(odd.f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->values.ni, 3);
    EXPECT_EQ(back->values.nr, 0);
    EXPECT_EQ(back->values.nt, 6);
    NXEExport_Free_Object(back);
    Mem_Reader other("\n0x3 1 " + g("h") + " 0 0\n0\n0 0 0\n");
    EXPECT_EQ(NXEExport_Read_Header(other.f), nullptr);

    std::string e3 = written([](FILE *f) { EXPECT_EQ(NXEExport_Write_Block_End(f, 3), 1); });
    std::string e4 = written([](FILE *f) { EXPECT_EQ(NXEExport_Write_Block_End(f, 4), 1); });
    EXPECT_EQ(e3, "\n0x1 3 " + g("End_Of_NXEExportBlock") + " -1 0\n0\n0 0 0\n");
    EXPECT_EQ(e4, "\n0x1 4 " + g("End_Of_NXEExportBlock") + " -1 0\n0\n0 0 0\n");
}

TEST(ExportSections, NamesAndSeeking) {
    EXPECT_STREQ(NXEExport_Section_Name(5), "#NXP_??????");
    EXPECT_STREQ(NXEExport_Section_Name(0), "#NXP_??????");
    EXPECT_STREQ(NXEExport_Section_Name(-1), "#NXP_??????");
    EXPECT_STREQ(NXEExport_Section_Name(2), "#NXP_EINWNCHW");
    std::string t = written([](FILE *f) {
        EXPECT_EQ(NXEExport_Write_Section(f, 1), 1);
        EXPECT_EQ(NXEExport_Write_Block_End(f, 1), 1);
        EXPECT_EQ(NXEExport_Write_Section(f, 3), 1);
        EXPECT_EQ(NXEExport_Write_Header(f, nullptr), 1);
    });
    EXPECT_EQ(t.substr(0, 13), "\n#NXP_HEADER\n");
    Mem_Reader r(t);
    ASSERT_EQ(NXEExport_Seek_Section(r.f, 3, 0), 1);
    NXEExport_Object *h = NXEExport_Read_Header(r.f);
    ASSERT_NE(h, nullptr);
    NXEExport_Free_Object(h);
    EXPECT_EQ(NXEExport_Seek_Section(r.f, 1, 0), 0);
    EXPECT_EQ(NXEExport_Seek_Section(r.f, 1, 1), 1);
}

// ---- selectors and result blocks ----

TEST(ExportSelector, ReadingLines) {
    struct Case {
        const char *line;
        int ok;
        NXEExport_Selector expect;
    } cases[] = {
        {"3|-1|7\nnext", 1, {{3, -1, 7, -1, -1, -1, -1}}},
        {"1|2|3|4|5|6|7|8|9\nnext", 1, {{1, 2, 3, 4, 5, 6, 7}}},
        {"1|2|3|4|5|6|7\nnext", 1, {{1, 2, 3, 4, 5, 6, 7}}},
        {"3;4\n", 0, {{3, -1, -1, -1, -1, -1, -1}}},
        {"3|x\n", 0, {{3, -1, -1, -1, -1, -1, -1}}},
        {"3", 0, {{-1, -1, -1, -1, -1, -1, -1}}},
    };
    for (const Case &c : cases) {
        Mem_Reader r(c.line);
        NXEExport_Selector s;
        EXPECT_EQ(NXEExport_Read_Selector(r.f, &s), c.ok) << c.line;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(s.v[i], c.expect.v[i]) << c.line << " place " << i;
        if (c.ok) {
            char rest[8] = {};
            EXPECT_EQ(std::fscanf(r.f, "%7s", rest), 1);
            EXPECT_STREQ(rest, "next") << c.line;  // the line is consumed whole, nothing more
        }
    }
    NXEExport_Selector any{{-1, -1, -1, -1, -1, -1, -1}}, s{{5, 6, 7, 8, 9, 10, 2}};
    EXPECT_EQ(NXEExport_Selector_Matches(&s, &any), 1);
    EXPECT_EQ(NXEExport_Selector_Matches(&s, nullptr), 1);
    EXPECT_EQ(NXEExport_Selector_Matches(nullptr, &any), 0);
    NXEExport_Selector only_kind3{{-1, -1, -1, -1, -1, -1, 3}};
    EXPECT_EQ(NXEExport_Selector_Matches(&s, &only_kind3), 0);
    EXPECT_EQ(NXEExport_Selector_Value(&s, 7), 0);
    EXPECT_EQ(NXEExport_Selector_Value(&s, 6), 2);
}

// Result blocks written by our writer are found by their selector; the quantities are read by
// their keys through the table of the record's kind.
TEST(ExportResult, BlocksAndQuantities) {
    NXEExport_Result_Record forces, supports;
    NXEExport_Init_Result(&forces);
    NXEExport_Init_Result(&supports);
    forces.selector = {{1, 2, 3, 4, 5, 6, 2}};
    supports.selector = {{1, 2, 3, 4, 5, 6, 1}};
    NXEExport_Resize_Result_Values(&forces, 1, 13, 0);
    NXEExport_Resize_Result_Values(&supports, 0, 13, 0);
    for (int i = 0; i < 13; ++i) {
        forces.values.reals[i] = 100 + i;
        supports.values.reals[i] = 200 + i;
    }
    forces.values.ints[0] = 77;
    std::string t = written([&](FILE *f) {
        EXPECT_EQ(NXEExport_Write_Result(f, &supports), 1);
        EXPECT_EQ(NXEExport_Write_Result(f, &forces), 1);
    });
    EXPECT_EQ(t.substr(0, 22), "\n<NXP\n1|2|3|4|5|6|1\n0 ");

    Mem_Reader r(t);
    NXEExport_Selector kind2{{-1, -1, -1, -1, -1, -1, 2}};
    NXEExport_Result_Record got;
    NXEExport_Init_Result(&got);
    ASSERT_EQ(NXEExport_Read_Result(r.f, &kind2, &got), 1);
    EXPECT_EQ(got.selector.v[6], 2);
    EXPECT_EQ(NXEExport_Result_First_Int(&got), 77);
    EXPECT_EQ(NXEExport_Result_Kmod(&got), 112.0);
    const int keys[4] = {6, 11, 24, 15};  // N, M about the second axis, kmod, a support key
    double out[4];
    ASSERT_EQ(NXEExport_Result_Values_By_Keys(&got, keys, 4, out), 1);
    EXPECT_EQ(out[0], 106.0);
    EXPECT_EQ(out[1], 111.0);
    EXPECT_EQ(out[2], 112.0);
    EXPECT_EQ(out[3], 0.0);
    EXPECT_EQ(NXEExport_Read_Result(r.f, &kind2, &got), 0);  // no further block of kind 2
    NXEExport_Clear_Result_Values(&got);

    std::rewind(r.f);
    ASSERT_EQ(NXEExport_Read_Result(r.f, nullptr, &got), 1);  // the first block, kind 1
    EXPECT_EQ(NXEExport_Result_Kmod(&got), 0.0);
    const int support_keys[2] = {18, 23};
    ASSERT_EQ(NXEExport_Result_Values_By_Keys(&got, support_keys, 2, out), 1);
    EXPECT_EQ(out[0], 206.0);
    EXPECT_EQ(out[1], 211.0);
    got.selector.v[6] = 9;  // a kind without table: keys give nothing, plain places still work
    EXPECT_EQ(NXEExport_Result_Values_By_Keys(&got, support_keys, 2, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(NXEExport_Result_Values_By_Keys(&got, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 201.0);
    EXPECT_EQ(NXEExport_Result_Values_By_Keys(nullptr, keys, 2, out), 0);

    const NXEExport_Quantity_Entry *row = NXEExport_Quantity_Row(NXEExport_Quantity_Table_Of_Kind(0), 10);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "M\xC1");
    EXPECT_STREQ(row->unit, "kN/m");
    EXPECT_EQ(NXEExport_Quantity_Index(NXEExport_Quantity_Table_Of_Kind(3), 24), 12);
    EXPECT_EQ(NXEExport_Quantity_Table_Of_Kind(4), nullptr);

    NXEExport_Clear_Result_Values(&got);
    NXEExport_Clear_Result_Values(&forces);
    NXEExport_Clear_Result_Values(&supports);
}

TEST(ExportObject, MemberDataAndLookups) {
    NXEExport_Object *cut = NXEExport_Create_Object(3, 1, 10, "a", 1, nullptr);
    NXEExport_Object *sys = NXEExport_Create_Object(4, 1, 10, "b", 0, nullptr);
    NXEExport_Object *plain = NXEExport_Create_Object(3, 1, 11, "c", 0, nullptr);
    NXEExport_Member_Record m{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}, "t"};
    EXPECT_EQ(NXEExport_Put_Member_Record(sys, &m), 0);    // not a member cut
    EXPECT_EQ(NXEExport_Put_Member_Record(plain, &m), 0);  // no payload
    NXEExport_Member_Record no_text{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8}, nullptr};
    ASSERT_EQ(NXEExport_Put_Member_Record(cut, &no_text), 1);
    NXEExport_Member_Record got;
    NXEExport_Get_Member_Record(cut, &got);
    EXPECT_EQ(got.ints[4], 5);
    ASSERT_NE(got.text, nullptr);  // no text reads as the empty text
    EXPECT_STREQ(got.text, "");
    ASSERT_EQ(NXEExport_Put_Member_Record(cut, &m), 1);
    ASSERT_EQ(NXEExport_Put_Member_Record(cut, nullptr), 1);  // cleared: flag off, zeros
    NXEExport_Member_Record back;
    EXPECT_EQ(NXEExport_Get_Member_Record(cut, &back), 1);
    EXPECT_EQ(back.ints[0], 0);
    EXPECT_STREQ(back.text, "");
    EXPECT_EQ(static_cast<NXEExport_Payload *>(cut->payload)->flags & 1, 0);

    const int32_t code[3] = {0, 0, 6};
    NXEExport_Scatter_Values(&sys->values, code, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                             0, nullptr);
    EXPECT_EQ(NXEExport_Member_Code(sys), 6);
    EXPECT_EQ(NXEExport_Object_Int(cut, 3, 0), 0);

    NXEExport_Container list{};
    PtrArr_Insert(&list.objects, 0, cut);
    PtrArr_Insert(&list.objects, 1, sys);
    PtrArr_Insert(&list.objects, 2, plain);
    EXPECT_EQ(NXEExport_Find_Type_Id(4, 10, &list), sys);
    EXPECT_EQ(NXEExport_Find_Type_Id(3, 11, &list), plain);
    NXEExport_Selector key{{10, 3, -1, -1, -1, -1, -1}};
    EXPECT_EQ(Find_NXEExportParam_Obj(&key, &list), cut);
    testing::internal::CaptureStdout();
    NXEExport_Selector missing{{12, 4, -1, -1, -1, -1, -1}};
    EXPECT_EQ(Find_NXEExportParam_Obj(&missing, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_NXEExportParam_Obj: (type=4, ID=12) nicht gefunden\n");
    PtrArr_Clear(&list.objects);
    NXEExport_Free_Object(cut);
    NXEExport_Free_Object(sys);
    NXEExport_Free_Object(plain);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
