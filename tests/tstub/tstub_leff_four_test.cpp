// The derivation of four-bolt row lengths in the list (levels, the candidates shown, the indent
// given back) and the note that names the four-bolt design model.
#include "tstub.h"

#include <gtest/gtest.h>
#include <string>

#include "olist_para.h"
#include "plat_cp850.h"
#include "tstub_fixtures.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using tstub_test::Listing;

// A single inner row beside the flange. The formulas use w2 + w3, which here is w + e = 60 + 50 =
// 110; the list also prints this sum as the edge distance e.
TStub_Row_Lengths beside_flange_row() {
    TStub_Row_Lengths row{};
    row.individually = row.beside = row.inner = 1;
    row.m = 40;
    row.w = 60;
    row.e = 50;
    row.m2 = 5;
    return row;
}

// A single row in the plate extension, with the distances given as m_x and e1 instead of m. The
// stiffened flag is the only difference between the variants, so a change in the candidates comes
// from it or from the model.
TStub_Row_Lengths extension_row(int stiffened) {
    TStub_Row_Lengths ext{};
    ext.individually = ext.beside = 1;
    ext.m_x = 40;
    ext.e1 = 40;
    ext.w = 60;
    ext.e = 50;
    ext.b_p = 220;  // 2 (w2 + w3): w1 = 0
    ext.stiffened = stiffened;
    return ext;
}

// Unlike a search that converts its argument, this one expects text already in code page 850:
// callers pass a _cp literal, a converted string or plain ASCII.
bool has(const std::string &text, const char *cp850_text) { return text.find(cp850_text) != std::string::npos; }

TEST(TStubLeffFourList, HandbookRowBesideTheFlangeByLevel) {
    // alpha 8, m 40, w2 + w3 = 110: l_eff,nc = min(320, 297.5)
    for (int level : {1, 2}) {
        TStub_Row_Lengths row = beside_flange_row();
        Listing l;
        // A start value other than 0 tells an indent that is given back from one that is merely
        // reset to 0.
        OList_Set_Left_Indent(1.0);
        TStub_Leff_Four_Bolts(&row, 2, l.f, level);
        EXPECT_DOUBLE_EQ(OList_Get_Left_Indent(), 1.0) << level;
        // The second candidate governs: 4 x 40 + 1.25 x 110 = 160 + 137.5 = 297.5, below 8 x 40 =
        // 320. The stored length must be the same at both levels, since the level changes only
        // what is written.
        EXPECT_DOUBLE_EQ(row.leff_nc_si, 297.5);
        const std::string t = l.text();
        EXPECT_TRUE(has(t, "innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp)) << t;
        EXPECT_TRUE(has(t, "l╬\\eff,nc,1╬r = ║╬/.╬rm = 320.0 mm\n"_cp)) << t;
        EXPECT_TRUE(has(t, "l╬\\eff,nc,2╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 297.5 mm\n"_cp)) << t;
        EXPECT_TRUE(has(t, "║ = 8.00 (berechnet)"_cp)) << t;
        // Level 2 writes the minimum with its candidates and the edge distance; level 1 writes
        // just the resulting length.
        if (level == 2) {
            EXPECT_TRUE(has(t, "l╬\\eff,nc,si╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r) = 297.5 mm\n"_cp)) << t;
            EXPECT_TRUE(has(t, "Abstand der inneren Schraubenachse vom Flanschrand e = 110.0 mm\n"_cp)) << t;
        } else {
            EXPECT_TRUE(has(t, "l╬\\eff,nc,si╬r = 297.5 mm\n"_cp)) << t;
            EXPECT_FALSE(has(t, "Flanschrand")) << t;
        }
    }
}

TEST(TStubLeffFourList, DissertationYieldLinePattern) {
    TStub_Row_Lengths row = beside_flange_row();
    Listing l;
    TStub_Leff_Four_Bolts(&row, 1, l.f, 2);
    const std::string t = l.text();
    // Only the sign is checked, because the point here is that the yield line pattern yields a
    // length at all; the zero case below is its counterpart.
    EXPECT_GT(row.leff_nc_si, 0);
    EXPECT_TRUE(has(t, ", sin(╗) = "_cp)) << t;
    EXPECT_TRUE(has(t, "l╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = "_cp)) << t;
    // m2 0: no non-circular length, and the list stops after the circular ones
    TStub_Row_Lengths flat = beside_flange_row();
    flat.m2 = 0;
    Listing l0;
    TStub_Leff_Four_Bolts(&flat, 1, l0.f, 2);
    EXPECT_EQ(flat.leff_nc_si, 0);
    EXPECT_FALSE(has(l0.text(), "eff,nc")) << l0.text();
}

TEST(TStubLeffFourList, ExtensionRowShowsOnlyAdmittedCandidates) {
    struct {
        int stiffened, model;
        const char *cp_result, *nc_result;
    } cases[] = {
        {0, 2, "l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r) = 245.7 mm\n",
         "l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r, l╬\\eff,nc,5╬r) = 110.0 mm\n"},
        {1, 2, "l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r) = 345.7 mm\n",
         "l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r) = 215.0 mm\n"},
        {1, 1, "l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r, l╬\\eff,cp,6╬r) = 212.8 mm\n",
         "l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r) = 215.0 mm\n"},
    };
    // A stiffener removes candidate 2 from the circular lengths and 2 and 5 from the non-circular
    // ones, so with model 2 the results rise from 245.7 to 345.7 and from 110.0 to 215.0. Model 1
    // adds a sixth circular candidate, which lowers that result to 212.8, and does without the
    // fourth non-circular one.
    for (const auto &c : cases) {
        TStub_Row_Lengths ext = extension_row(c.stiffened);
        Listing l;
        TStub_Leff_Four_Bolts(&ext, c.model, l.f, 2);
        const std::string t = l.text();
        EXPECT_TRUE(has(t, plat::utf8_to_cp850(c.cp_result).c_str())) << c.stiffened << c.model << t;
        EXPECT_TRUE(has(t, plat::utf8_to_cp850(c.nc_result).c_str())) << c.stiffened << c.model << t;
        // Comparing with a bool checks both directions: the line of candidate 2 has to be there
        // without a stiffener and must be missing with one.
        EXPECT_EQ(has(t, "l╬\\eff,cp,2╬r = "_cp), c.stiffened == 0) << t;
        // An unstiffened row shows how w1 follows from the plate width, here 220 - 2 x 110 = 0; a
        // stiffened one shows the remark instead.
        EXPECT_EQ(has(t, c.stiffened ? ",  ausgesteift\n" : ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2"_cp), true) << t;
    }
}

TEST(TStubLeffFourList, UncoveredCasesWriteNothing) {
    for (int model : {0, 1}) {
        TStub_Row_Lengths end{};
        end.individually = 1;
        end.m = 40;
        end.w = 60;
        end.e = 50;
        end.e1 = 40;
        Listing l;
        TStub_Leff_Four_Bolts(&end, model, l.f, 2);
        // The group row reuses the end row's dimensions, and both calls write to the same list, so
        // the one search for "eff" below covers them together.
        TStub_Row_Lengths group = end;
        group.individually = 0;
        group.inner = 1;
        TStub_Leff_Four_Bolts(&group, model, l.f, 2);
        EXPECT_EQ(l.text().find("eff"), std::string::npos) << model;
    }
    // the handbook's group rows are derived
    TStub_Row_Lengths group{};
    // individually stays 0, which makes this a group row. With alpha 8 the length is 8 x 40 + 80 =
    // 400, and it is stored in leff_nc_si although the list labels it as a group length.
    group.inner = group.beside = 1;
    group.m = 40;
    group.w = 60;
    group.e = 50;
    group.m2 = 5;
    group.p = 80;
    Listing l;
    TStub_Leff_Four_Bolts(&group, 2, l.f, 1);
    EXPECT_TRUE(has(l.text(), "l╬\\eff,nc,i╬r = ║╬/.╬rm + p = 400.0 mm\n"_cp)) << l.text();
    EXPECT_DOUBLE_EQ(group.leff_nc_si, 400.0);
}

TEST(TStubFourBoltReference, LabelTabAndCitation) {
    Listing ih2;
    // The first argument picks the cited source and the second the label: 1 is IH2, 0 is IH4.
    TStub_Print_Four_Bolt_Reference(0, 1, ih2.f, 2);
    const std::string t = ih2.text();
    EXPECT_TRUE(has(t, "IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit Zugbelastung\n"_cp)) << t;
    EXPECT_TRUE(has(t, "╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"_cp)) << t;
    EXPECT_TRUE(has(t, "╬tDie Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n"_cp)) << t;

    Listing ih4;
    TStub_Print_Four_Bolt_Reference(2, 0, ih4.f, 1);
    const std::string t4 = ih4.text();
    EXPECT_TRUE(has(t4, "IH4-Anschluss: \n"_cp)) << t4;
    EXPECT_TRUE(has(t4, "Stahlbau-Praxis nach EC 3, Bd.3.\n")) << t4;

    // a selector outside 0 and 1 (also negative) writes no label and no tab
    for (int selector : {2, -1}) {
        // Model 7 has no source, so the sentence ends without a citation. The newline and blank in
        // front of "Verbindungen" show that no tab code precedes the text.
        Listing none;
        TStub_Print_Four_Bolt_Reference(7, selector, none.f, 2);
        const std::string tn = none.text();
        EXPECT_FALSE(has(tn, "Anschluss:")) << tn;
        EXPECT_TRUE(has(tn, "\n Verbindungen mit 4 Schrauben")) << tn;
        EXPECT_TRUE(has(tn, "Die Bemessung erfolgt nach .\n")) << tn;
    }
    TStub_Print_Four_Bolt_Reference(0, 0, nullptr, 2);  // no list: nothing, no crash
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
