// The EN 1990 and EN 1992 parameter sheets on a headless view area: which parts and rows appear
// for the running program, where the parts start, which block values the fields edit, the forms
// of the mode rows, the German option, and the pictures drawn beside the fields.
#include "annex_ec0_sheet.h"
#include "annex_ec2_sheet.h"

#include "annex_registry_test.h"
#include "plat_picture.h"
#include "plat_script.h"
#include "svarea.h"
#include "vexowin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

class NadSheets : public Annex_Registry_Test {
protected:
    int area = -1;
    void SetUp() override {
        Annex_Registry_Test::SetUp();
        plat::script_reset(800, 600);
        SvArea_Close_All();
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        area = SvArea_Create(0, 0, 400, 500, 1, 1);
        Nad_EC0_Building_Open = Nad_EC0_Bridge_Open = 1;
        Nad_EC2_Part_Open[0] = Nad_EC2_Part_Open[2] = 1;
        Nad_EC2_Part_Open[1] = 0;
    }
    void TearDown() override {
        SvArea_Close_All();
        plat::script_reset(800, 600);
        Annex_Registry_Test::TearDown();
    }
    std::vector<const SvArea_Node *> nodes(int kind) {
        std::vector<const SvArea_Node *> out;
        for (const SvArea_Node *n = SvArea_Get_Record(area)->first; n; n = n->next)
            if (n->kind == kind) out.push_back(n);
        return out;
    }
    const SvArea_Node *field_of(const double *v) {
        for (const SvArea_Node *n : nodes(10))
            if (n->value == v) return n;
        return nullptr;
    }
    bool has_text(const char *text) {
        for (const SvArea_Node *n : nodes(1))
            if (n->text && std::strcmp(n->text, text) == 0) return true;
        return false;
    }
    bool has_text_part(const char *part) {
        for (int kind : {1, 7})
            for (const SvArea_Node *n : nodes(kind))
                if (n->text && std::strstr(n->text, part)) return true;
        return false;
    }
};

// ---- EN 1990 ----

TEST_F(NadSheets, Ec0BridgeSectionStart) {
    Nad_EC0_Block b{};
    Nad_EC0_Defaults(&b);
    auto bridge_box_y = [&]() {
        for (const SvArea_Node *n : nodes(7))
            if (n->target == &Nad_EC0_Bridge_Open) return n->y;
        return -1;
    };
    Nad_EC0_Fill_Sheet(area, &b, 1);
    EXPECT_EQ(bridge_box_y(), 1555 + 14);
    Nad_EC0_Building_Open = 0;
    Nad_EC0_Fill_Sheet(area, &b, 1);
    EXPECT_EQ(bridge_box_y(), 44 + 14);
    EXPECT_EQ(field_of(&b.values[0]), nullptr);   // the closed building section has no fields
    // a program that uses only the bridge factors: the bridge section at the top
    Nad_EC0_Building_Open = 1;
    registry("#NADS -1\n01 1 1 1 1 1 1 1 1 1\n");
    Nad_EC0_Fill_Sheet(area, &b, 1);
    EXPECT_EQ(bridge_box_y(), 14 + 14);
    EXPECT_FALSE(has_text("Faktoren f\x81r den Hochbau"));
}

TEST_F(NadSheets, Ec0FieldsAndPictures) {
    Nad_EC0_Block b{};
    Nad_EC0_Defaults(&b);
    Nad_EC0_Fill_Sheet(area, &b, 1);
    // every value has its field except the three psi1 cells of the factor a
    std::set<const double *> bound;
    for (const SvArea_Node *n : nodes(10)) {
        bound.insert(n->value);
        EXPECT_EQ(*n->enable, 1);
    }
    for (int i = 0; i < NAD_EC0_VALUES; ++i) {
        const bool marker = i == Nad_EC0_Rail(0) + 1 || i == Nad_EC0_Rail(1) + 1 || i == Nad_EC0_Rail(8) + 1;
        // building actions outside their situation tables have no field either
        const int s = i < 56 ? i / 14 : -1, a = i < 56 ? (i % 14) / 2 : -1;
        const bool hidden_building = s >= 0 && !(a <= 4 || (a == 5 && s == 1) || (a == 6 && s == 2));
        const int bs = i >= 104 && i < 224 ? (i - 104) / 30 : -1, ba = bs >= 0 ? ((i - 104) % 30) / 2 : -1;
        const bool hidden_bridge =
            bs >= 0 && !(ba <= 10 || ba == 12 || (ba == 13 && bs == 1) || (ba == 14 && bs == 2));
        EXPECT_EQ(bound.count(&b.values[i]) == 1, !marker && !hidden_building && !hidden_bridge) << i + 1;
    }
    const SvArea_Node *g = field_of(&b.values[Nad_EC0_Building_Gamma(2, 6)]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 262);
    EXPECT_EQ(g->y, 745);
    const SvArea_Node *a3 = field_of(&b.values[Nad_EC0_Factor_A(2)]);
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(a3->y, 1555 + 15 + 3059);
    // the pictures are drawn by the program: the building picture has ink left of each field row
    const std::vector<const SvArea_Node *> pictures = nodes(3);
    ASSERT_EQ(pictures.size(), 8u);
    PlatPicture pic;
    ASSERT_TRUE(Plat_Load_Picture(pictures[0]->text, pic));
    EXPECT_EQ(pic.w, 520);
    EXPECT_EQ(pic.h, 1501);
    auto ink_left_of = [&](int y) {
        for (int yy = y - 30 - 9; yy <= y - 30; ++yy)
            for (int x = 12; x < 250; ++x)
                if ((pic.px[static_cast<size_t>(yy * pic.w + x)] & 0xFFFFFF) < 0x808080) return true;
        return false;
    };
    for (const SvArea_Node *n : nodes(10)) {
        if (n->y < 1530) {
            EXPECT_TRUE(ink_left_of(n->y)) << "row " << n->y;
        }
    }
    EXPECT_FALSE(ink_left_of(1113 + 22 * 3));   // the gap behind category 2
    // not editable: every field shows only
    Nad_EC0_Fill_Sheet(area, &b, 0);
    for (const SvArea_Node *n : nodes(10)) EXPECT_EQ(*n->enable, 0);
}

// ---- EN 1992 ----

std::set<const double *> all_reals(const Nad_EC2_Block &b) {
    std::set<const double *> out;
    const double *first = b.c_min_dur, *last = &b.r_inf[1];
    for (const double *p = first; p <= last; ++p) out.insert(p);
    return out;
}

TEST_F(NadSheets, Ec2BracketRows) {
    registry("#NADS 1\n");
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    Nad_EC2_Part_Open[1] = 1;
    Nad_EC2_Fill_Sheet(area, &b, 1);
    std::set<const double *> bound;
    for (const SvArea_Node *n : nodes(10)) bound.insert(n->value);
    const std::set<const double *> want = {&b.gamma_c[0], &b.gamma_s[0], &b.gamma_c_sls, &b.gamma_s_sls, &b.alpha_cc};
    EXPECT_EQ(bound, want);
    EXPECT_TRUE(has_text_part("EN 1992-1-1 (Eurocode 2, Hochbau)"));
    EXPECT_FALSE(has_text_part("EN 1992-1-2"));
    EXPECT_FALSE(has_text_part("EN 1992-2 "));
    EXPECT_TRUE(has_text("2.4.2.4"));
    EXPECT_TRUE(has_text("(1)P"));
    EXPECT_FALSE(has_text("(2)P"));
    EXPECT_FALSE(has_text("Erm\x81" "dung"));
}

TEST_F(NadSheets, Ec2UnknownProgramEveryRow) {
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    b.lambda_c_mode = 2;   // the interpolation factor shows only then
    Nad_EC2_Part_Open[1] = 1;
    Nad_EC2_Fill_Sheet(area, &b, 1);
    EXPECT_TRUE(has_text_part("EN 1992-1-2 (Eurocode 2, Brandfall)"));
    EXPECT_TRUE(has_text_part("EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)"));
    std::set<const double *> bound;
    for (const SvArea_Node *n : nodes(10)) bound.insert(n->value);
    for (const double *p : all_reals(b))
        // no field: the spare factor, and the beams' lower bound, which the sheet shows as text
        EXPECT_EQ(bound.count(p), p == &b.spare_factor || p == &b.as_min_beam_floor ? 0u : 1u)
            << "value at offset " << (reinterpret_cast<const char *>(p) - reinterpret_cast<const char *>(&b));
    // every mode switch has its two buttons
    std::set<const int *> switches;
    for (const SvArea_Node *n : nodes(8)) switches.insert(n->target);
    for (const int *sw : {&b.k2_mode, &b.k4_mode, &b.lambda_lim_mode, &b.v_min_mode, &b.nu_mode, &b.v_lmin_mode,
                          &b.nu_light_mode, &b.nu1_mode, &b.nu1_light_mode, &b.as_min_beam_mode, &b.rho_w_min_mode,
                          &b.as_min_column_mode, &b.as_vmin_wall_mode, &b.lambda_c_mode, &b.fire_steel_class,
                          &b.hsc_class, &b.bridge_v_min_mode, &b.bridge_nu1_mode, &b.bridge_as_min_column_mode})
        EXPECT_EQ(switches.count(sw), 1u);
    // gamma_M,fi is never editable, and the torsion rows show nu_mode without changing it
    EXPECT_EQ(*field_of(&b.gamma_m_fi)->enable, 0);
    EXPECT_EQ(*field_of(&b.fire_k)->enable, 1);
    int torsion_buttons = 0;
    for (const SvArea_Node *n : nodes(8))
        if ((n->target == &b.nu_mode || n->target == &b.nu_light_mode) && *n->enable == 0) ++torsion_buttons;
    EXPECT_EQ(torsion_buttons, 4);
    // an editable sheet has no table references
    EXPECT_FALSE(has_text("(vgl. Tabelle 4.4N)"));
    EXPECT_FALSE(has_text("(vgl. Tabelle 7.4N)"));
    Nad_EC2_Fill_Sheet(area, &b, 0);
    EXPECT_TRUE(has_text("(vgl. Tabelle 4.4N)"));
    EXPECT_TRUE(has_text("(vgl. Tabelle 7.4N)"));
    // the formula pictures are drawn
    int formulas = 0;
    for (const SvArea_Node *n : nodes(3)) {
        PlatPicture pic;
        EXPECT_TRUE(Plat_Load_Picture(n->text, pic));
        ++formulas;
    }
    EXPECT_GE(formulas, 13);
}

TEST_F(NadSheets, Ec2ModeRowsAndGermanOption) {
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    Nad_EC2_Fill_Sheet(area, &b, 1);
    const SvArea_Node *k2 = field_of(&b.redist_k[1]);
    ASSERT_NE(k2, nullptr);
    const int second_line = k2->y;
    EXPECT_TRUE(has_text("= Funktion von x"));
    // the switch at 1: the field moves to the first line, the formula is ignored
    b.k2_mode = 1;
    Nad_EC2_Fill_Sheet(area, &b, 1);
    EXPECT_EQ(field_of(&b.redist_k[1])->y, second_line - 18);
    EXPECT_TRUE(has_text("(Funktion wird ignoriert)"));

    // the German option: 5.8.3.1 without buttons, k_p and the minimum reinforcement as "s. NA-DE",
    // the fire factors read-only and 1.0 after the fill
    b = Nad_EC2_Block{};
    Nad_EC2_Defaults(&b);
    b.option = 1;
    b.fire_k = 1.2;
    b.fire_km = 0.9;
    Nad_EC2_Part_Open[1] = 1;
    Nad_EC2_Fill_Sheet(area, &b, 1);
    EXPECT_DOUBLE_EQ(b.fire_k, 1.0);
    EXPECT_DOUBLE_EQ(b.fire_km, 1.0);
    EXPECT_TRUE(has_text(" s. NA-DE"));   // behind the symbol of lambda_lim
    for (const SvArea_Node *n : nodes(8)) EXPECT_NE(n->target, &b.lambda_lim_mode);
    EXPECT_EQ(field_of(&b.lambda_lim), nullptr);
    EXPECT_EQ(field_of(&b.k_p), nullptr);
    EXPECT_EQ(field_of(&b.as_min_beam), nullptr);
    EXPECT_TRUE(has_text("(Fkt. wird ignoriert)"));
    EXPECT_EQ(*field_of(&b.fire_k)->enable, 0);
    EXPECT_EQ(*field_of(&b.fire_km)->enable, 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
