// The column page: web-plate rows and their notes, the web-plate weld flag set by showing them,
// widths and lengths of web plates and stiffeners cleared, the rib kept while switched off, the
// common sketch scale of the I-type sections, the sections drawn beside the rows, and a catalogue
// name the catalogue lacks said in a box with what the field holds.
#include "konsole_page_test_util.h"

#include "profile_page.h"
#include "shipped_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using namespace page_test;

constexpr int NODE_PAINT = 4;

TEST_F(Pages, WebPlateRowsAndTheirNote) {
    Konsole_Data_Block &d = r->data;
    d.web_plate_count = 1;
    d.web_plate.t = 0;
    d.web_plate.b = 120;
    d.web_plate.l = 300;
    d.web_plate_weld_flag = 0;
    Tab_Load_Page_State(r);
    build(2);
    SvArea_Node *two = button("zwei Stegbleche");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->target, &Konsole_Get_Page_Globals()->web_plate_count);
    EXPECT_NE(field_of(&d.web_plate.t), nullptr);
    EXPECT_EQ(field_of(&d.web_plate.b), nullptr);     // thickness only
    EXPECT_NE(field_of(&d.a_s), nullptr);
    EXPECT_EQ(d.web_plate.b, 0);
    EXPECT_EQ(d.web_plate.l, 0);
    // the first build shows the general note and sets the flag; then a thickness of 0 (the web)
    // is welded through
    EXPECT_NE(text("as = 0: kein Nachweis, as \xF2 ts: durchgeschwei\xE1t"), nullptr);
    EXPECT_EQ(d.web_plate_weld_flag, 1);
    build(2);
    EXPECT_NE(text("as = 0: kein Nachweis, sonst as = ts (durchgeschwei\xE1t)"), nullptr);
    d.web_plate.t = 10;
    build(2);
    EXPECT_NE(text("as = 0: kein Nachweis, as \xF2 ts: durchgeschwei\xE1t"), nullptr);

    // switched off on the page: no rows, and the record has no web plates after the write-back
    Konsole_Get_Page_Globals()->web_plate_switch = 0;
    build(2);
    EXPECT_EQ(button("zwei Stegbleche"), nullptr);
    Tab_Commit_Page_State(r);
    EXPECT_EQ(d.web_plate_count, 0);
}

TEST_F(Pages, StiffenerAndRibRows) {
    Konsole_Data_Block &d = r->data;
    d.sides = KONSOLE_SIDES_RIGHT;
    d.stiffener_switch = 1;
    d.stiffener.b = 100;
    d.c_st = 15;
    Konsole_Side_Record &s = d.side[0];
    s.rib_switch = 1;
    s.rib.t = 12, s.rib.b = 150, s.rib.l = 200;
    Tab_Load_Page_State(r);
    build(2);
    EXPECT_EQ(d.stiffener.b, 0);
    EXPECT_EQ(d.c_st, 0);
    EXPECT_NE(field_of(&d.a_st_f), nullptr);
    EXPECT_NE(text("am St\x81tzenflansch"), nullptr);
    EXPECT_NE(field_of(&s.rib.b), nullptr);
    EXPECT_NE(field_of(&s.a_R), nullptr);
    EXPECT_NE(text("nicht bei gevouteten Anschl\x81ssen"), nullptr);
    // the rib switched off and on again keeps its plate
    SvArea_Node *rib = button("Verst\x84rkung der Verbindung durch eine Dreieckrippe");
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->target, &s.rib_switch);
    ASSERT_TRUE(press(rib));
    Tab_Sync_Sides(r);
    build(2);
    EXPECT_EQ(field_of(&s.rib.b), nullptr);
    ASSERT_TRUE(press(button("Verst\x84rkung der Verbindung durch eine Dreieckrippe")));
    Tab_Sync_Sides(r);
    build(2);
    EXPECT_EQ(s.rib.b, 150);
    EXPECT_EQ(s.rib.l, 200);
    // column sketch and the bracket's sketch beside the rows
    auto paints = nodes(NODE_PAINT);
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0]->object1, &d);
    EXPECT_EQ(paints[0]->x, 10 + 700);
    EXPECT_EQ(paints[1]->object1, &s);
    expect_drawn_png("column", {"St\x81tze", "Konsole rechts"});
    // the column's section drawn in light blue, centred in its rectangle: the web at the middle
    int sx = 0, sy = 0;
    SvArea_Screen_Position(SvArea_Get_Record(area), (paints[0]->x + paints[0]->x2) / 2,
                           (paints[0]->y + paints[0]->y2) / 2, &sx, &sy);
    EXPECT_EQ(plat::pixel_rgb(sx, sy), 0xD5D5FFu);
    EXPECT_NE(plat::pixel_rgb(paints[0]->x2 - 2 + (sx - (paints[0]->x + paints[0]->x2) / 2), sy), 0xD5D5FFu);
}

// The common scale takes the deepest and widest I-type section; other sections take no part.
TEST_F(Pages, SectionSketchScale) {
    Konsole_Data_Block &d = r->data;
    d.sides = KONSOLE_SIDES_BOTH;
    d.column.type = PROFILE_I, d.column.h = 300, d.column.b_o = 300, d.column.b_u = 300;
    d.side[0].bracket.type = PROFILE_I, d.side[0].bracket.h = 400;
    d.side[0].bracket.b_o = 180, d.side[0].bracket.b_u = 200;
    d.side[1].bracket.type = PROFILE_FLAT, d.side[1].bracket.h = 900, d.side[1].bracket.b_o = 900;   // a flat: no part
    Konsole_Section_Sketch_Scale(&d, 300, 200);
    EXPECT_DOUBLE_EQ(Konsole_Section_Sketch_Scale_Value(), std::min(200.0 / 400, 300.0 / 300));
    // no I-type section at all: the scale is left as it was
    d.column.type = d.side[0].bracket.type = PROFILE_FLAT;
    Konsole_Section_Sketch_Scale(&d, 10, 10);
    EXPECT_DOUBLE_EQ(Konsole_Section_Sketch_Scale_Value(), 0.5);
}

} // namespace

namespace {
// Without the profile manager a catalogue section is picked from two lists: the families the
// block allows (I sections for the column: HE and IPE, no angles) and the names of the family
// shown. A name picked becomes the section's name and values; a family picked anew shows its
// names with none chosen, and the section stays until one is.
TEST_F(Pages, CatalogueSectionsArePickedWithoutTheProfileManager) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Set_From_Library(&r->data.column, "HE300B");
    Tab_Load_Page_State(r);
    build(2);
    auto choices = [&] {
        std::vector<SvArea_Node *> v;
        for (SvArea_Node *n : nodes(16))
            if (n->cell) v.push_back(n);
        return v;
    };
    auto item = [](const SvArea_Node *n, const char *text) {
        const auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
        for (int i = 0; i < n->aux3; ++i)
            if (std::strcmp(items[i].text, text) == 0) return i;
        return -1;
    };
    SvArea_Node *family = nullptr, *name = nullptr;
    for (SvArea_Node *n : choices()) {
        if (!family && item(n, "HE") >= 0) family = n;
        else if (family && !name && item(n, "HE300B") >= 0) name = n;
    }
    ASSERT_NE(family, nullptr) << "no family list";
    ASSERT_NE(name, nullptr) << "no name list";
    EXPECT_EQ(*family->target, item(family, "HE"));
    EXPECT_EQ(*name->target, item(name, "HE300B"));
    EXPECT_GE(item(family, "IPE"), 0);
    EXPECT_EQ(item(family, "L"), -1) << "an angle is no column";
    EXPECT_NE(text("z. B. HE300B, IPE360"), nullptr);

    *name->target = item(name, "HE320B");
    Tab_Sync_Sides(r);
    build(2);
    EXPECT_EQ(std::string(r->data.column.name).substr(0, 7), "HE320B ");
    EXPECT_NEAR(r->data.column.h, 320, 0.5);

    family = name = nullptr;
    for (SvArea_Node *n : choices()) {
        if (!family && item(n, "IPE") >= 0) family = n;
        else if (family && !name && item(n, "HE320B") >= 0) name = n;
    }
    ASSERT_NE(family, nullptr);
    *family->target = item(family, "IPE");
    Tab_Sync_Sides(r);
    build(2);
    // a family picked shows its sizes with none chosen: the section stays until a size is
    EXPECT_EQ(std::string(r->data.column.name).substr(0, 7), "HE320B ") << r->data.column.name;
    family = name = nullptr;
    for (SvArea_Node *n : choices()) {
        if (!family && item(n, "IPE") >= 0)
            family = n;
        else if (family && !name && item(n, "IPE80") >= 0)
            name = n;
    }
    ASSERT_NE(family, nullptr);
    ASSERT_NE(name, nullptr) << "the sizes of IPE are not shown";
    EXPECT_EQ(*family->target, item(family, "IPE"));
    EXPECT_EQ(*name->target, -1) << "a size is chosen before the user chose one";
    // the names stand by size, as the engineer looks for them: the family's smallest first
    *name->target = item(name, "IPE80");
    Tab_Sync_Sides(r);
    build(2);
    EXPECT_EQ(std::string(r->data.column.name).substr(0, 6), "IPE80 ") << r->data.column.name;
    EXPECT_NEAR(r->data.column.h, 80, 0.5);
    name = nullptr;
    for (SvArea_Node *n : choices())
        if (item(n, "IPE80") >= 0) name = n;
    ASSERT_NE(name, nullptr);
    const auto *names = static_cast<const SvArea_Choice_Item *>(name->cell);
    std::vector<std::pair<int, std::string>> sizes;
    for (int i = 0; i < name->aux3; ++i) {
        const std::string n = names[i].text;
        sizes.push_back({std::atoi(n.c_str() + 3), n.substr(3 + std::to_string(std::atoi(n.c_str() + 3)).size())});
    }
    ASSERT_GT(sizes.size(), 10u);
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()))
        << "first " << names[0].text << ", last " << names[name->aux3 - 1].text;
    EXPECT_EQ(std::string(names[name->aux3 - 1].text).rfind("IPE750", 0), 0u) << names[name->aux3 - 1].text;
}
} // namespace

namespace {
// A catalogue name typed over a found one is taken only when the catalogue holds it: an unknown
// or emptied name is said at once in a box, and the name found last stands in the field again
// with its values.
TEST_F(Pages, UnknownOrEmptiedSectionNameIsSaidAndTheLastOneKept) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Set_From_Library(&r->data.column, "HE300B");
    Tab_Load_Page_State(r);
    build(2);
    for (const char *typed : {"XYZ99", ""}) {
        SCOPED_TRACE(typed);
        std::snprintf(r->data.column.name, sizeof r->data.column.name, "%s", typed);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        build(2);
        ASSERT_EQ(plat::headless::boxes().size(), boxes + 1) << "nothing said";
        EXPECT_EQ(plat::headless::boxes().back().lines.back(), "Das Feld beh\x84lt HE300B.");
        EXPECT_EQ(std::string(r->data.column.name).substr(0, 7), "HE300B ");
        EXPECT_NEAR(r->data.column.h, 300, 0.5);
    }
    // a name the catalogue holds is taken without a word
    std::snprintf(r->data.column.name, sizeof r->data.column.name, "%s", "HE320B");
    const std::size_t boxes = plat::headless::boxes().size();
    build(2);
    EXPECT_EQ(plat::headless::boxes().size(), boxes);
    EXPECT_NEAR(r->data.column.h, 320, 0.5);
}

// A new component has no catalogue name yet in any of its sections: a name typed there that the
// catalogue lacks is said in the same box, which says that the field is empty again, and the
// field is; the other sections keep theirs. The column and both brackets stand on one page.
TEST_F(Pages, UnknownSectionNameOfANewComponentIsSaidAndTheFieldEmptied) {
    test_support::Shipped_Catalogue catalogue;
    struct Section {
        const char *name;
        Profile_Record *(*of)(Konsole_Data_Block &);
    };
    const Section sections[] = {
        {"column", [](Konsole_Data_Block &d) { return &d.column; }},
        {"bracket right", [](Konsole_Data_Block &d) { return &d.side[0].bracket; }},
        {"bracket left", [](Konsole_Data_Block &d) { return &d.side[1].bracket; }},
    };
    auto trimmed = [](const Profile_Record *p) {
        std::string n = p->name;
        n.erase(n.find_last_not_of(' ') + 1);
        return n;
    };
    for (const Section &typed : sections) {
        SCOPED_TRACE(typed.name);
        Profile_Page_Reset_State();
        Konsole_Data_Block &d = r->data;
        d.sides = KONSOLE_SIDES_BOTH;
        for (const Section &each : sections) {
            Profile_Record *p = each.of(d);
            Profile_Clear(p);
            p->origin = PROFILE_ORIGIN_LIBRARY;
        }
        Profile_Set_From_Library(&d.side[1].bracket, "IPE300");  // one section has a profile
        Tab_Load_Page_State(r);
        build(2);
        Profile_Record *p = typed.of(d);
        const double h = p->h;
        std::snprintf(p->name, sizeof p->name, "%s", "XYZ99");
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        build(2);
        ASSERT_EQ(plat::headless::boxes().size(), boxes + 1) << "nothing said";
        const std::vector<std::string> &lines = plat::headless::boxes().back().lines;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "Das Profil \xAEXYZ99\xAF ist im Profilkatalog nicht vorhanden.");
        const std::string kept =
            p == &d.side[1].bracket ? "Das Feld beh\x84lt IPE300." : "Das Feld bleibt leer: kein Profil gew\x84hlt.";
        EXPECT_EQ(lines.back(), kept);
        EXPECT_EQ(trimmed(p), p == &d.side[1].bracket ? "IPE300" : "");
        EXPECT_EQ(p->h, h);
        for (const Section &other : sections) {
            if (other.of(d) == p) continue;
            EXPECT_EQ(trimmed(other.of(d)), other.of(d) == &d.side[1].bracket ? "IPE300" : "") << other.name;
        }
        // the page builds again without a word; a name the catalogue holds is taken
        build(2);
        EXPECT_EQ(plat::headless::boxes().size(), boxes + 1);
        std::snprintf(p->name, sizeof p->name, "%s", "HE300B");
        build(2);
        EXPECT_EQ(plat::headless::boxes().size(), boxes + 1);
        EXPECT_NEAR(p->h, 300, 0.5);
    }
    Profile_Page_Reset_State();
}
}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
