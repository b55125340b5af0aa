// The general page: the elastic section method forced by the load-introduction check (page road),
// the fatigue rows and the mean-stress switch only with the fatigue check, the fatigue factor
// field enabled only without "genormt)", the material block only with a uniform steel, the
// sketch only without the separate window, and the exchange buttons' pending cells.
#include "konsole_page_test_util.h"

#include "konsole_exchange.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace page_test;

constexpr int NODE_PAINT = 4, NODE_CHOICE = 16;

TEST_F(Pages, LoadIntroductionSelectsTheElasticMethod) {
    r->conn_check = 1;
    r->section_check = 1;
    r->intro_check = 0;
    r->section_method = 1;
    build(1);
    SvArea_Node *plastic = button("Nachweisverfahren 'Elastisch-Plastisch'");
    ASSERT_NE(plastic, nullptr);
    EXPECT_EQ(plastic->target, &r->section_method);
    EXPECT_EQ(text("nur elastischer Querschnittsnachweis"), nullptr);
    // a click on the check box, then the main loop's rebuild and synchronisation
    ASSERT_TRUE(press(button("Lasteinleitung in die Konsole")));
    EXPECT_EQ(r->intro_check, 1);
    Tab_Sync_Sides(r);
    build(1);
    EXPECT_EQ(r->section_method, 0);
    EXPECT_NE(text("nur elastischer Querschnittsnachweis"), nullptr);
    expect_drawn_png("general_elastic", {"Nachweisverfahren 'Elastisch-Elastisch'"});
}

TEST_F(Pages, FatigueRowsOnlyWithTheFatigueCheck) {
    r->fatigue_check = 0;
    r->data.mean_stress = 1;
    r->data.gamma_Mf = 1.35;
    r->data.gamma_Mf_from_annex = 0;
    build(1);
    EXPECT_EQ(text("f\x81r Erm\x81" "dung"), nullptr);
    EXPECT_EQ(button("Mittelspannungseinfluss bei Druckspannungen ber\x81" "cksichtigen"), nullptr);
    EXPECT_EQ(r->data.mean_stress, 1);
    EXPECT_EQ(r->data.gamma_Mf, 1.35);

    r->fatigue_check = 1;
    struct Case {
        int from_annex;
        int enabled;
        bool radios;
    } cases[] = {{1, 0, true}, {0, 1, false}};
    for (const Case &c : cases) {
        r->data.gamma_Mf_from_annex = c.from_annex;
        build(1);
        EXPECT_NE(text("f\x81r Erm\x81" "dung"), nullptr);
        EXPECT_NE(button("Mittelspannungseinfluss bei Druckspannungen ber\x81" "cksichtigen"), nullptr);
        SvArea_Node *field = field_of(&r->data.gamma_Mf);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->enable, nullptr);
        EXPECT_EQ(*field->enable, c.enabled) << c.from_annex;
        EXPECT_EQ(field->colour, c.enabled ? Screen_Colours.black : Screen_Colours.blue);
        EXPECT_EQ(button("Versagen ohne Vorank\x81ndigung") != nullptr, c.radios);
    }
}

TEST_F(Pages, MaterialBlockAndSketchFollowTheirSwitches) {
    for (int uniform : {1, 0}) {
        r->uniform_steel_switch = uniform;
        build(1);
        EXPECT_EQ(!nodes(NODE_CHOICE).empty(), uniform == 1) << uniform;
    }
    r->separate_window = 0;
    plat::draw_log_start();
    build(1);
    auto paints = nodes(NODE_PAINT);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0]->object1, &r->data);
    // the overview of the joint: the column band and the bracket in light blue at the fitted scale
    int light_blue = 0;
    for (const plat::Draw_Op &op : plat::draw_log())
        light_blue += op.call == "pxFill" && op.colour == Screen_Colours.lavender;
    EXPECT_GE(light_blue, 2);
    EXPECT_GT(Konsole_Get_Page_Globals()->sketch_height, 100);
    r->separate_window = 1;
    build(1);
    EXPECT_TRUE(nodes(NODE_PAINT).empty());
}

// The exchange buttons only set their cells; the rebuild after the click delivers them.
TEST_F(Pages, ExchangeButtonsSetPendingCells) {
    build(1);
    SvArea_Node *label = text("Daten importieren");
    ASSERT_NE(label, nullptr);
    click_at(label->x - 14, label->y - 2);
    EXPECT_NE(SvArea_Handle_Event(area), 0);
    build(1);
    EXPECT_EQ(Konsole_Exchange_Pending()->import_own, 1);
    EXPECT_EQ(Konsole_Exchange_Pending()->export_own, 0);
    *Konsole_Exchange_Pending() = Konsole_Exchange_Cells{};
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
