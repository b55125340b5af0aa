// Check selection of the cross-section check: the mode word over method word, code kind and shape,
// element 750 and c/t for catalogue profiles, buckling bits, code words of standard records, the
// module settings and the check-data blocks.
#include "xs_check_data.h"
#include "xs_check_select.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Option word with a DIN half and an EN half, as the section values store it.
float option(uint32_t din, uint32_t en) { return static_cast<float>((en << 16) | din) + 0.1f; }

struct Section {
    Section_Head head{};
    Section_Check_Values values{};
    char name[40] = "    ";
};

// A parametric section (type code 1) with the method word in both halves, all three elastic bits,
// the plate model prepared with the given shape kind.
Section parametric(uint32_t method, int shape, bool prepared = true) {
    Section s;
    s.head.type_code = 1;
    s.head.interaction_case = 1;
    s.values.options[XSCHECK_OPTION_METHOD] = option(method, method);
    s.values.options[XSCHECK_OPTION_ELASTIC] = option(7, 7);
    s.values.plate.kind_word = shape | (prepared ? TSV_PREPARED : 0);
    return s;
}

Section catalogue(const char *profile) {
    Section s;
    s.head.type_code = 0;
    s.head.catalogue_count = 12;
    std::snprintf(s.name, sizeof s.name, "    %s", profile);
    s.values.options[XSCHECK_OPTION_ELASTIC] = option(7, 7);
    return s;
}

XsCheck_Code_Word code(int kind, int w0_flags = 0, int w1 = 0) {
    XsCheck_Code_Word c{};
    c.word[0] = kind | w0_flags;
    c.word[1] = w1;
    return c;
}

uint32_t select(const XsCheck_Code_Word &c, const Section &s, int spatial) {
    return XsCheck_Select_Checks(&c, &s.head, s.name, &s.values, spatial);
}

TEST(XsCheckSelect, ModeWordOverMethodCodeAndShape) {
    struct Case {
        uint32_t method;
        int shape;
        bool prepared;
        int spatial;
        uint32_t din, en;
    };
    const Case cases[] = {
        {0, 1, true, 0, 0x1C, 0x1C},
        {2, 1, true, 0, 0x1C, 0x1C},
        {6, 1, true, 0, 0x1C, 0x1C},
        {1, 1, true, 0, 0x1, 0xD},          // interaction, plane with a case
        {1, 1, true, 1, 0x37C, 0x1C},       // interaction, spatial: fall-back
        {3, 1, true, 1, 0x100000, 0x10000C},
        {3, 2, true, 1, 0x100000, 0x10000C},
        {3, 3, true, 1, 0x100000, 0x10000C},
        {3, 14, true, 1, 0x100000, 0x10000C},
        {3, 15, true, 1, 0x100000, 0x10000C},
        {3, 4, true, 1, 0x37C, 0x1C},       // shape kind without a plate model
        {3, 1, false, 1, 0x37C, 0x1C},      // not prepared
        {4, 4, true, 1, 0x400000, 0x40000C},
        {4, 4, false, 1, 0x37C, 0x1C},
        {5, 7, true, 1, 0x1000000, 0x100000C},
    };
    for (const Case &c : cases) {
        const Section s = parametric(c.method, c.shape, c.prepared);
        SCOPED_TRACE(testing::Message() << "method " << c.method << " shape " << c.shape << " spatial " << c.spatial);
        EXPECT_EQ(select(code(0), s, c.spatial), c.din);
        EXPECT_EQ(select(code(2), s, c.spatial), c.din);  // EN 1999 takes the DIN masks
        EXPECT_EQ(select(code(1), s, c.spatial), c.en);
    }
    // no code word reads as DIN 18800
    const Section s = parametric(3, 1);
    EXPECT_EQ(XsCheck_Select_Checks(nullptr, &s.head, s.name, &s.values, 1), 0x100000u);
}

TEST(XsCheckSelect, HalvesOfTheOptionWordsFollowTheCode) {
    Section s = parametric(0, 1);
    s.values.options[XSCHECK_OPTION_METHOD] = option(3, 0);  // method only in the DIN half
    s.values.options[XSCHECK_OPTION_ELASTIC] = option(1, 2);
    EXPECT_EQ(select(code(0), s, 1), 0x100000u);
    EXPECT_EQ(select(code(1), s, 1), 0x8u);
}

TEST(XsCheckSelect, ElementBitsAndCatalogueProfiles) {
    Section heb = catalogue("HEB 200");
    heb.values.options[XSCHECK_OPTION_ELEMENTS] = option(4, 4);  // element 750
    EXPECT_EQ(select(code(0), heb, 0), 0x39Cu);
    Section flat_param = parametric(0, 1);
    flat_param.values.options[XSCHECK_OPTION_ELEMENTS] = option(4, 4);
    EXPECT_EQ(select(code(0), flat_param, 0), 0x31Cu);  // element 750 only for catalogue I and H
    Section upe = catalogue("UPE 200");
    upe.values.options[XSCHECK_OPTION_ELEMENTS] = option(4, 4);
    EXPECT_EQ(select(code(0), upe, 0), 0x31Cu);
    // interaction unsuited on a catalogue I: the fall-back keeps 0x80, so 0x3FC
    Section ipe = catalogue("IPE 300");
    ipe.values.options[XSCHECK_OPTION_METHOD] = option(1, 1);
    EXPECT_EQ(select(code(0), ipe, 1), 0x3FCu);

    // c/t: never for flat and round bars, whether catalogue or parametric
    for (const char *p : {"FL 100x10", "HEA 200"}) {
        Section c = catalogue(p);
        c.values.options[XSCHECK_OPTION_SLENDERNESS] = option(1, 1);
        EXPECT_EQ((select(code(1), c, 1) & XSCHECK_SLENDERNESS) != 0, p[0] == 'H') << p;
    }
    for (int type : {11, 12, 13}) {
        Section c = parametric(0, 1);
        c.head.type_code = type;
        c.values.options[XSCHECK_OPTION_SLENDERNESS] = option(1, 1);
        EXPECT_EQ((select(code(1), c, 1) & XSCHECK_SLENDERNESS) != 0, type == 13) << type;
    }
    // an imported section counts no catalogue values: no element 750
    Section imp = catalogue("HEB 200");
    imp.head.type_code = 99;
    imp.values.options[XSCHECK_OPTION_ELEMENTS] = option(4, 4);
    EXPECT_EQ(select(code(0), imp, 0), 0x31Cu);
}

TEST(XsCheckSelect, FireNeedsBothBits) {
    Section s = parametric(0, 1);
    s.values.options[XSCHECK_OPTION_ELEMENTS] = option(0x2000, 0x2000);
    EXPECT_EQ(select(code(1), s, 1) & XSCHECK_FIRE, 0u);
    EXPECT_EQ(select(code(1, 0, 0x10000), s, 1) & XSCHECK_FIRE, XSCHECK_FIRE);
    s.values.options[XSCHECK_OPTION_ELEMENTS] = option(0, 0);
    EXPECT_EQ(select(code(1, 0, 0x10000), s, 1) & XSCHECK_FIRE, 0u);
}

TEST(XsCheckSelect, BucklingBits) {
    Section s = parametric(0, 1);
    s.values.options[XSCHECK_OPTION_ELEMENTS] = option(0x700, 0x700);
    EXPECT_EQ(select(code(1), s, 1) & XSCHECK_BUCKLING_ANY, 0x70000u);
    EXPECT_EQ(select(code(0), s, 1) & XSCHECK_BUCKLING_ANY, 0u);  // EN 1993 only
    EXPECT_EQ(select(code(2), s, 1) & XSCHECK_BUCKLING_ANY, 0u);
    EXPECT_EQ(select(code(1, 0x40000), s, 1) & XSCHECK_BUCKLING_ANY, 0u);
    // 0x10000 drops the first axis, spatially both
    EXPECT_EQ(select(code(1, 0x10000), s, 0) & XSCHECK_BUCKLING_ANY, 0x60000u);
    EXPECT_EQ(select(code(1, 0x10000), s, 1) & XSCHECK_BUCKLING_ANY, 0x40000u);
    // no cross-section checks, still buckling
    EXPECT_EQ(select(code(1, 0x20000), s, 1), 0x70000u);
}

TEST(XsCheckSelect, SectionsWithoutLineModel) {
    Section s = parametric(3, 1);
    s.head.type_code = -1;
    s.values.options[XSCHECK_OPTION_ELEMENTS] = option(0x100, 0x100);
    EXPECT_EQ(select(code(1), s, 0), 0x4u);           // plane: normal stress only, no buckling
    EXPECT_EQ(select(code(1), s, 1), 0x10004u);       // spatial: buckling bits as well
    EXPECT_EQ(select(code(1, 0x20000), s, 0), 0u);
    s.values.options[XSCHECK_OPTION_ELASTIC] = option(2, 2);
    EXPECT_EQ(select(code(1), s, 0), 0u);
}

TEST(XsCheckSelect, CodeWordsOfStandards) {
    struct Case {
        int number, count;
        int32_t flags[3];
        int32_t first, second;
    };
    const Case cases[] = {
        {211, 0, {0, 0, 0}, 1, 0},
        {211, 1, {1, 0, 0}, 0x10001, 0},
        {211, 3, {0, 1, 1}, 0x60001, 0},
        {212, 0, {0, 0, 0}, 0x10001, 0},
        {214, 0, {0, 0, 0}, 0x10001, 0x10000},
        {214, 2, {0, 1, 0}, 0x30001, 0x10000},
        {261, 1, {1, 0, 0}, 0x10002, 0},
        {264, 0, {0, 0, 0}, 0x10002, 0},
        {263, 3, {1, 1, 1}, 0, 0},
        {101, 3, {1, 1, 1}, 0, 0},
        {211, 1, {0, 1, 1}, 1, 0},  // flags beyond the count are not read
    };
    for (const Case &c : cases) {
        XsCheck_Standard s{};
        s.number = c.number;
        s.flag_count = c.count;
        s.flags = c.flags;
        const XsCheck_Code_Word w = XsCheck_Code_Words_Of_Standard(&s);
        EXPECT_EQ(w.word[0], c.first) << c.number;
        EXPECT_EQ(w.word[1], c.second) << c.number;
        XsCheck_Data_Set set{&s};
        EXPECT_EQ(XsCheck_Code_Of_Check_Data(&set), c.first);
        EXPECT_EQ(XsCheck_Data_Standard_Number(&set), c.number);
    }
    EXPECT_EQ(XsCheck_Code_Of_Standard(nullptr), 0);
    EXPECT_EQ(XsCheck_Data_Standard_Number(nullptr), 0);
    XsCheck_Data_Set empty{nullptr};
    EXPECT_EQ(XsCheck_Data_Standard_Extra(&empty), nullptr);
}

TEST(XsCheckSelect, GradeLookupsByCode) {
    const XsCheck_Code_Word en = code(1), din = code(0);
    EXPECT_EQ(XsCheck_Grade_Id_Of_Code(&en, 7), 0x10007);
    EXPECT_EQ(XsCheck_Grade_Id_Of_Code(&din, 7), 7);
    EXPECT_EQ(XsCheck_Grade_Id_Of_Code(nullptr, 7), 0x10007);
    EXPECT_EQ(XsCheck_Grade_Id_Of_Kind(2, 7), 7);
    EXPECT_DOUBLE_EQ(XsCheck_Yield_Strength_Of_Code(&en, 7, 20), 355);  // S355 up to 40 mm
    EXPECT_DOUBLE_EQ(XsCheck_Yield_Strength_Of_Code(&en, 7, 60), 335);
    EXPECT_DOUBLE_EQ(XsCheck_Yield_Strength_Of_Code(nullptr, 7, 60), 235);
    double g = 0;
    EXPECT_DOUBLE_EQ(XsCheck_Elastic_Moduli_Of_Code(nullptr, 7, &g), 210000);
    EXPECT_DOUBLE_EQ(g, 81000);
    EXPECT_STREQ(XsCheck_Grade_Name_Of_Code(nullptr, 7), "?????");
    EXPECT_STREQ(XsCheck_Grade_Name_Of_Code(&en, 7), "S355");
}

TEST(XsCheckSelect, ModuleSettingsReturnThePreviousValue) {
    EXPECT_DOUBLE_EQ(XsCheck_Set_Aluminium_C(1.5), 1.2);
    EXPECT_DOUBLE_EQ(XsCheck_Set_Aluminium_C(-1), 1.5);
    EXPECT_DOUBLE_EQ(XsCheck_Get_Aluminium_C(), 1.2);

    EXPECT_EQ(XsCheck_Build_Mode(12, 1), 7);
    EXPECT_EQ(XsCheck_Build_Mode(1, 1), 1);
    EXPECT_EQ(XsCheck_Build_Mode(12, 0), 4);
    EXPECT_EQ(XsCheck_Set_Build_Mode(2), XSCHECK_BUILD_MODE_NONE);
    EXPECT_EQ(XsCheck_Build_Mode(12, 1), 2);
    EXPECT_EQ(XsCheck_Set_Build_Mode(XSCHECK_BUILD_MODE_NONE), 2);

    EXPECT_EQ(XsCheck_Kept_Plastic_Results(), nullptr);
    EXPECT_EQ(XsCheck_Set_Keep_Plastic_Results(5), 0);
    EXPECT_EQ(XsCheck_Get_Keep_Plastic_Results(), 1);
    ASSERT_NE(XsCheck_Kept_Plastic_Results(), nullptr);
    EXPECT_EQ(XsCheck_Set_Keep_Plastic_Results(0), 1);

    EXPECT_STREQ(XsCheck_Labels(0).shear, "Q");
    EXPECT_STREQ(XsCheck_Labels(0).bimoment, "M\xCE\\\xD0\xCEr");
    EXPECT_EQ(XsCheck_Set_Din_Ec_Labels(1), 0);
    EXPECT_STREQ(XsCheck_Labels(0).shear, "V");
    EXPECT_EQ(XsCheck_Set_Din_Ec_Labels(0), 1);
    EXPECT_STREQ(XsCheck_Labels(2).slenderness, "c/t");
}

TEST(XsCheckData, BlocksAreZeroedAndSizedByTheirCounts) {
    static const XsCheck_Data_Type kTypes[] = {{1, 0, 3}, {2, 0, -4}};
    auto lookup = [](int id) -> const XsCheck_Data_Type * {
        for (const auto &t : kTypes)
            if (t.id == id) return &t;
        return nullptr;
    };
    XsCheck_Data_Block *b = XsCheck_Data_New(1, 2, 5, lookup);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->words - b->buffer, 4);
    EXPECT_EQ(b->type_words - b->words, 5);
    for (int i = 0; i < 4 + 5 + 3; ++i) EXPECT_EQ(b->buffer[i], 0);
    b->type_words[2] = 9;  // the type's three words are there to write
    XsCheck_Data_Free(b);

    // a negative word count of the type, negative pair and extra counts add nothing
    b = XsCheck_Data_New(2, -3, -1, lookup);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pair_count, 0);
    EXPECT_EQ(b->extra_count, 0);
    EXPECT_EQ(b->type_words, b->buffer);
    XsCheck_Data_Free(b);
    b = XsCheck_Data_New(7, 1, 0, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, nullptr);
    XsCheck_Data_Free(b);
    XsCheck_Data_Free(nullptr);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
