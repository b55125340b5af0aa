// The section block built headless: the type message and its class letters, the class list per
// program with its colours, the rows and buttons per class, the compact I section whose bottom
// flange follows the top, clicks that change the record in place, the slots of a page, library
// profiles matched against the allowed classes, the profile manager button without a manager, and
// the pick lists opened on the family of the section shown or on none.
#include "app_numbers.h"
#include "profile_page.h"
#include "profile_pictures.h"

#include "plat_picture.h"
#include "plat_script.h"
#include "vexowin_draw.h"

#include "page_block_fixture.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "shipped_catalogue.h"
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {
namespace hl = plat::headless;

enum { NODE_PICTURE = 3, NODE_FILLED_RECT = 11, NODE_IMAGE_BUTTON = 18 };

const int kIShaped[] = {4, 5, 7, 10, 13, -1};
const int kAny[] = {0, -1};

struct ProfileBlock : Page_Block_Test {
    void SetUp() override {
        Page_Block_Test::SetUp();
        Profile_Page_Reset_State();
        CurOb_Set_Application_Number(APP_BRACKET);
        unsetenv("EXEC");
    }
    void TearDown() override {
        Profile_Page_Reset_State();
        unsetenv("EXEC");
        Page_Block_Test::TearDown();
    }
    // One page build as the register pages do it: a cleared area, fresh cells, slot 0.
    int build(Profile_Record *p, const int *allowed, int detailed = 0, int options = 0, int editable = 1,
              int layout = 0, const char *title = nullptr) {
        SvArea_Clear(h);
        Gfx_Reset_Page_Item_List();
        Profile_Set_Page_Mode(0);
        int y = 40;
        const int r = Profile_Edit_Page(p, h, 20, &y, 22, 18, 300, editable, allowed, options, detailed, 26, layout,
                                        title);
        EXPECT_EQ(r, y);
        return y;
    }
    SvArea_Node *class_list(Profile_Record *p) { return bound_to(&p->type, NODE_CHOICE); }
};

Profile_Record parametric(int type) {
    Profile_Record p;
    Profile_Clear(&p);
    Mat_Init(&p.mat);
    p.origin = PROFILE_ORIGIN_PARAMETRIC;
    p.type = type;
    p.rolled = 1;
    p.h = 300;
    p.t_w = 8;
    p.b_o = p.b_u = 200;
    p.t_o = p.t_u = 12;
    p.r_top = 10;
    return p;
}

// A parametric class outside the list: one message naming the allowed classes, and the first
// allowed class; the next build of the page shows no message.
TEST_F(ProfileBlock, ClassOutsideTheListGivesTheMessageAndTheFirstAllowedClass) {
    Profile_Record p = parametric(3);
    hl::queue_ok();
    build(&p, kIShaped);
    ASSERT_EQ(hl::boxes().size(), 1u);
    const std::string head = "Gewählter Profiltyp kann nicht berechnet werden"_cp;
    const std::string ask = "Bitte wählen Sie ein Profil des Typs"_cp;
    const std::vector<std::string> lines = {head, ask, " 'I'  'H'  'D'  'S'  'W' "};
    EXPECT_EQ(hl::boxes()[0].lines, lines);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(*class_list(&p)->target, 4);
    hl::clear_log();
    build(&p, kIShaped);
    EXPECT_TRUE(hl::boxes().empty());
}

// The lines of the type message: the title first, the library wording for a library profile, the
// own lines of flat, round, box and trapezoid sections (parametric only), and the class letters of
// every entry in list order, however many entries 0 there are.
TEST_F(ProfileBlock, TypeMessageLines) {
    const std::string all = " 'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr'  'Rechteckrohr'  'Z' ";
    const std::string parametric_head = "Gewählter Profiltyp kann nicht berechnet werden"_cp;
    const std::string library_head = "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp;
    const std::string ask = "Bitte wählen Sie ein Profil des Typs"_cp;
    const std::string column = "Stütze"_cp;
    const int flat_tube[] = {1, 9, 17};
    const int angle_channel[] = {3, 12, 6};
    int zeros[18] = {};
    std::string eighteen;
    for (int i = 0; i < 18; ++i) eighteen += all;
    struct Case {
        const char *what;
        int count;
        const int *allowed;
        int origin;
        const char *title;
        std::vector<std::string> lines;
    } cases[] = {
        {"library profile of a column", 5, kIShaped, 1, column.c_str(), {column, library_head, ask, " 'I'  'H'  'D'  'S'  'W' "}},
        {"any class, parametric", 1, kAny, 0, nullptr,
         {parametric_head, ask, " 'Flachstahl' ", " 'Rundstahl' ", " 'Hohlkasten' ", " 'Trapezprofil' ", all}},
        {"any class, library", 1, kAny, 1, nullptr, {library_head, ask, all}},
        {"flat bar, tube, trapezoid", 3, flat_tube, 0, nullptr,
         {parametric_head, ask, " 'Flachstahl' ", " 'Trapezprofil' ", " 'Kreisrohr' "}},
        {"list order", 3, angle_channel, 1, "", {library_head, ask, " 'L'  'U'  'C' "}},
        {"eighteen entries 0", 18, zeros, 1, nullptr, {library_head, ask, eighteen}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hl::clear_log();
        hl::queue_ok();
        Profile_Show_Type_Message(c.count, c.allowed, c.origin, c.title);
        ASSERT_EQ(hl::boxes().size(), 1u);
        EXPECT_EQ(hl::boxes()[0].lines, c.lines);
    }
}

// The class list: 16 classes, all 18 for the programs of boxes and trapezoids; allowed classes in
// the colours of their groups, the others and a locked block greyed.
TEST_F(ProfileBlock, ClassListEntriesAndColours) {
    for (int app : {int(APP_BRACKET), 156, int(APP_PLATE_BUCKLING), int(APP_FATIGUE), int(APP_LOAD_INTRODUCTION), 180}) {
        CurOb_Set_Application_Number(app);
        Profile_Record p = parametric(4);
        build(&p, kAny);
        ASSERT_NE(class_list(&p), nullptr);
        EXPECT_EQ(class_list(&p)->aux3, app == APP_BRACKET || app == 156 ? 16 : 18) << app;
    }
    const Screen_Colour_Set &c = Screen_Colours;
    const int tubes[] = {9, 8, -1};
    struct Case {
        int app;
        const int *allowed;
        int editable, entry, colour;
    } cases[] = {
        {181, kIShaped, 1, 0, c.blue},       {181, kIShaped, 1, 5, c.black},    {181, kIShaped, 1, 3, c.light_grey},
        {181, kAny, 1, 1, c.green},          {181, kAny, 1, 17, c.green},       {181, kAny, 1, 3, c.brown},
        {181, kAny, 1, 15, c.brown},         {181, kAny, 1, 8, c.brown},        {160, kAny, 1, 3, c.black},
        {160, kAny, 1, 9, c.brown},          {156, kAny, 1, 14, c.black},       {156, kAny, 1, 6, c.black},
        {181, tubes, 1, 9, c.brown},         {181, tubes, 1, 4, c.light_grey},  {181, kAny, 0, 0, c.light_grey},
        {181, kAny, 0, 4, c.light_grey},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.app << " entry " << k.entry << " editable " << k.editable);
        CurOb_Set_Application_Number(k.app);
        Profile_Record p = parametric(k.allowed[0] == 0 ? 4 : k.allowed[0]);
        build(&p, k.allowed, 0, 0, k.editable);
        SvArea_Node *list = class_list(&p);
        ASSERT_NE(list, nullptr);
        const auto *items = static_cast<const SvArea_Choice_Item *>(list->cell);
        EXPECT_EQ(items[k.entry].colour, k.colour);
        EXPECT_EQ(*list->enable, k.editable);
    }
    Profile_Record p = parametric(4);
    build(&p, kAny);
    const auto *items = static_cast<const SvArea_Choice_Item *>(class_list(&p)->cell);
    EXPECT_STREQ(items[15].text, "½I-Profil "_cp);
    EXPECT_STREQ(items[7].text, "DIL-Profil");
}

// Rows and buttons by class: no rolled/welded choice for flat and round bars, tubes, boxes and
// trapezoids; no weld rows for welded angles, channels, rectangular tubes and Z sections; the
// second radius for the classes that have toes.
TEST_F(ProfileBlock, RowsAndButtonsByClass) {
    struct Case {
        int type;
        bool rolled_buttons, fillet_rows, throat_row, second_radius, finish;
        int fields;  // number fields when rolled (welded for flat bars and the like)
    } cases[] = {
        {1, false, false, false, false, false, 2},  {2, false, false, false, false, false, 1},
        {9, false, false, false, false, true, 2},   {16, false, false, false, false, false, 6},
        {17, false, false, false, false, false, 4}, {3, true, false, false, true, false, 5},
        {6, true, false, false, true, false, 5},    {8, true, false, false, true, true, 5},
        {12, true, false, false, true, false, 5},   {14, true, false, false, true, false, 6},
        {4, true, true, false, true, false, 6},     {11, true, true, false, true, false, 6},
        {15, true, true, false, false, false, 5},   {0, true, false, true, false, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        Profile_Record p = parametric(c.type);
        build(&p, kAny);
        EXPECT_EQ(button("gewalztes Profil") != nullptr, c.rolled_buttons);
        EXPECT_EQ(button("geschweißtes Profil"_cp) != nullptr, c.rolled_buttons);
        EXPECT_EQ(nodes(NODE_FIELD).size(), static_cast<size_t>(c.fields));
        EXPECT_EQ(field_of(&p.r2_top) != nullptr, c.second_radius);
        EXPECT_EQ(button("warmgefertigt") != nullptr, c.finish);
        if (!c.second_radius) { EXPECT_EQ(p.r2_top, 0.0); }
        p.rolled = 0;
        build(&p, kAny);
        EXPECT_EQ(button("Kehlnaht") != nullptr, c.fillet_rows);
        EXPECT_EQ(button("Stumpfnaht") != nullptr, c.fillet_rows);
        EXPECT_EQ(text("Schweißnahtdicke"_cp) != nullptr, c.throat_row);
        EXPECT_EQ(field_of(&p.a_top) != nullptr, c.fillet_rows || c.throat_row);
        EXPECT_EQ(field_of(&p.r_top), nullptr);
    }
}

// The compact I section: the bottom flange takes the top's width and thickness, and its throat
// and weld kind the top's, whatever the record held; the detailed block keeps and shows them.
TEST_F(ProfileBlock, CompactISectionBottomFollowsTheTop) {
    Profile_Record p = parametric(4);
    p.b_u = 150;
    p.t_u = 20;
    p.rolled = 0;
    p.a_top = 5;
    p.a_bottom = 3;
    p.full_pen_bottom = 1;
    build(&p, kIShaped);
    EXPECT_EQ(p.b_u, 200.0);
    EXPECT_EQ(p.t_u, 12.0);
    EXPECT_EQ(p.a_bottom, 5.0);
    EXPECT_EQ(p.full_pen_bottom, 0);
    EXPECT_EQ(field_of(&p.b_u), nullptr);
    EXPECT_EQ(p.symmetric, 1);  // validated after the build
    EXPECT_NEAR(p.A, 300 * 8 + 2 * 12 * (200 - 8), 1e-6);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));

    p.b_u = 150;
    p.t_u = 20;
    build(&p, kIShaped, 1);
    EXPECT_EQ(p.b_u, 150.0);
    EXPECT_EQ(p.t_u, 20.0);
    EXPECT_NE(field_of(&p.b_u), nullptr);
    EXPECT_NE(text("Flanschdicke unten"), nullptr);
    EXPECT_NE(field_of(&p.a_bottom), nullptr);
}

// Clicks and typed values land in the record; the page built again shows the class's rows.
TEST_F(ProfileBlock, ClicksChangeTheRecordInPlace) {
    Profile_Record p = parametric(4);
    build(&p, kAny);
    press(button("geschweißtes Profil"_cp));
    EXPECT_EQ(p.rolled, 0);
    build(&p, kAny);
    type_into(field_of(&p.h), "450");
    EXPECT_EQ(p.h, 450.0);
    type_into(field_of(&p.t_w), "-3");
    EXPECT_EQ(p.t_w, 0.0);  // a negative entry becomes 0
    press(button("Stumpfnaht"));
    EXPECT_EQ(p.full_pen_top, 1);
    build(&p, kAny);
    EXPECT_NE(text(" (durchgeschweißt)"_cp), nullptr);
    EXPECT_EQ(field_of(&p.a_top), nullptr);
    choose(class_list(&p), 9);
    EXPECT_EQ(p.type, PROFILE_TUBE);
    build(&p, kAny);
    EXPECT_NE(text("Wanddicke"), nullptr);
    press(button("warmgefertigt"));
    EXPECT_EQ(p.hot_finished, 1);
    press(button("Profil aus Profilmanager"));
    EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
    build(&p, kAny);
    EXPECT_EQ(nodes(NODE_TEXT_FIELD).size(), 1u);
    EXPECT_EQ(class_list(&p), nullptr);
}

// Each block of a page takes the next slot; a slot index outside the ten slots draws nothing and
// leaves y as it is.
TEST_F(ProfileBlock, SlotsOfAPage) {
    Profile_Record p = parametric(4);
    SvArea_Clear(h);
    Profile_Set_Page_Mode(0);
    int y = 40;
    for (int i = 0; i < PROFILE_PAGE_SLOTS; ++i) {
        const int before = y;
        Profile_Edit_Page(&p, h, 20, &y, 22, 18, 300, 1, kIShaped, 0, 0, 26, 0, nullptr);
        EXPECT_GT(y, before);
        EXPECT_EQ(Profile_Get_Page_Mode(), i + 1);
    }
    const int nodes_before = count();
    const int before = y;
    EXPECT_EQ(Profile_Edit_Page(&p, h, 20, &y, 22, 18, 300, 1, kIShaped, 0, 0, 26, 0, nullptr), before);
    EXPECT_EQ(y, before);
    EXPECT_EQ(count(), nodes_before);
    Profile_Set_Page_Mode(-1);
    EXPECT_EQ(Profile_Edit_Page(&p, h, 20, &y, 22, 18, 300, 1, kIShaped, 0, 0, 26, 0, nullptr), before);
    EXPECT_EQ(count(), nodes_before);
}

// One allowed class: no choice, the class's title over a separator bar; an imported section shows
// the two origin buttons, neither selected, and its material rows only.
TEST_F(ProfileBlock, OneClassAndImportedSections) {
    const int angles[] = {3, -1};
    Profile_Record p = parametric(4);
    build(&p, angles);
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    EXPECT_EQ(class_list(&p), nullptr);
    ASSERT_NE(text("L-Profil"), nullptr);
    EXPECT_EQ(text("L-Profil")->x, 20 + 25);
    ASSERT_EQ(nodes(NODE_FILLED_RECT).size(), 1u);
    EXPECT_EQ(nodes(NODE_FILLED_RECT)[0]->colour, Screen_Colours.sage);
    EXPECT_TRUE(hl::boxes().empty());

    Profile_Record q = parametric(4);
    q.origin = PROFILE_ORIGIN_IMPORTED;
    build(&q, kIShaped, 0, PROFILE_PAGE_MATERIAL);
    EXPECT_EQ(nodes(NODE_RADIO).size(), 2u);
    for (SvArea_Node *n : nodes(NODE_RADIO)) EXPECT_NE(*n->target, n->aux);
    EXPECT_NE(text("Stahlsorte"), nullptr);
    EXPECT_EQ(nodes(NODE_FIELD).size(), 0u);
    build(&q, kIShaped);
    EXPECT_EQ(text("Stahlsorte"), nullptr);
}

// Library profiles from the shipped catalogue: the stored name is looked up at every build and the
// allowed classes tried in list order (0: the profile's own class); a profile of no allowed class
// gives the message once and leaves the record's name without blanks.
TEST_F(ProfileBlock, LibraryProfileMatchedAgainstTheAllowedClasses) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", "HE280A");
    build(&p, kIShaped);
    EXPECT_EQ(p.type, PROFILE_I);  // the first allowed class that fits
    EXPECT_NEAR(p.h, 270, 1e-4);
    build(&p, kAny);
    EXPECT_EQ(p.type, PROFILE_H);  // any class: the profile's own
    EXPECT_GT(p.A, 0);
    SvArea_Node *name = nodes(NODE_TEXT_FIELD).at(0);
    EXPECT_EQ(name->text, p.name);
    EXPECT_EQ(name->x, 20 + 80);
    EXPECT_EQ(*name->enable, 1);  // the older manager: the name may be typed
    ASSERT_EQ(nodes(NODE_PICTURE).size(), 1u);
    ASSERT_EQ(nodes(NODE_IMAGE_BUTTON).size(), 1u);
    EXPECT_STREQ(nodes(NODE_IMAGE_BUTTON)[0]->text2, "Profilmanager aufrufen");
    EXPECT_EQ(nodes(NODE_PICTURE)[0]->x, 20 + 20);
    // the compact layout: the manager beside the origin buttons, the name row below both
    build(&p, kIShaped, 0, 0, 1, 1);
    EXPECT_EQ(nodes(NODE_PICTURE)[0]->x, 20 + 165 + 20);
    EXPECT_EQ(nodes(NODE_PICTURE)[0]->y, 40 - 22);
    EXPECT_EQ(nodes(NODE_IMAGE_BUTTON)[0]->x, 20 + 165 + 80);
    EXPECT_EQ(nodes(NODE_TEXT_FIELD).at(0)->y, 40 - 22 + 48 + 18);

    const int angles[] = {3, -1};
    std::snprintf(p.name, sizeof p.name, "%s", "  IPE 200");
    p.type = PROFILE_I;
    hl::queue_ok();
    build(&p, angles);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(0), "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp);
    EXPECT_EQ(hl::boxes()[0].lines.at(2), " 'L' ");
    EXPECT_EQ(p.type, PROFILE_I);  // the record keeps its class
    EXPECT_EQ(std::string(p.name), "IPE200" + std::string(33, ' '));
    hl::clear_log();
    build(&p, angles);
    EXPECT_TRUE(hl::boxes().empty());  // once until the manager button is pressed

    // a typed name the catalogue lacks is refused with a box, every time it is typed anew, and
    // the field holds the name of the values the record kept
    Profile_Page_Reset_State();
    std::snprintf(p.name, sizeof p.name, "%s", "HE280A");
    build(&p, kAny);
    ASSERT_EQ(p.type, PROFILE_H);
    for (const char *typed : {"HE 999 X", "XYZ99"}) {
        hl::clear_log();
        std::snprintf(p.name, sizeof p.name, "%s", typed);
        hl::queue_ok();
        build(&p, kAny);
        ASSERT_EQ(hl::boxes().size(), 1u) << typed;
        EXPECT_EQ(hl::boxes()[0].lines.back(), "Das Feld behält HE280A."_cp);
        EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));
        EXPECT_NEAR(p.h, 270, 1e-4);
    }
}

// A catalogue profile switched to a parametric section and back: the catalogue profile comes back
// with its values and without a box (the block emptied the name, not the user); a name the user
// empties afterwards is still said.
TEST_F(ProfileBlock, BackFromTheParametricSectionTakesTheCatalogueProfileWithoutABox) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", "HE280A");
    build(&p, kIShaped);
    ASSERT_NEAR(p.h, 270, 1e-4);
    p.origin = PROFILE_ORIGIN_PARAMETRIC;  // the radio button "parametrisiertes Stahlprofil"
    build(&p, kIShaped);
    p.h = 500;  // a dimension typed meanwhile
    build(&p, kIShaped);
    hl::clear_log();
    p.origin = PROFILE_ORIGIN_LIBRARY;  // back to "Profil aus Profilmanager"
    build(&p, kIShaped);
    EXPECT_TRUE(hl::boxes().empty()) << hl::boxes().at(0).lines.at(1);
    EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));
    EXPECT_NEAR(p.h, 270, 1e-4);
    p.name[0] = 0;
    hl::queue_ok();
    build(&p, kIShaped);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.at(1), "Kein Profilname eingegeben.");
    EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));
}

// The profile manager button: on the next build the manager is started; here it is not installed,
// so its message is shown, nothing is chosen and the record keeps its profile.
TEST_F(ProfileBlock, ManagerButtonWithoutTheManager) {
    test_support::Shipped_Catalogue catalogue;
    const std::string exec = test_support::make_temp_dir("no profile manager");
    setenv("EXEC", exec.c_str(), 1);
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", "IPE200");
    build(&p, kIShaped);
    SvArea_Node *b = nodes(NODE_IMAGE_BUTTON).at(0);
    click_at(b->x + 5, b->y + 5);
    SvArea_Handle_Event(h);
    ASSERT_EQ(*b->target, 1);
    hl::queue_ok();
    build(&p, kIShaped);
    ASSERT_EQ(hl::boxes().size(), 1u);
    EXPECT_EQ(hl::boxes()[0].lines.back(), "ist nicht installiert!");
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(std::string(p.name), "IPE200" + std::string(33, ' '));
    EXPECT_EQ(*nodes(NODE_IMAGE_BUTTON).at(0)->target, 0);
    hl::clear_log();
    build(&p, kIShaped);
    EXPECT_TRUE(hl::boxes().empty());
}

// The manager's picture and button are the program's own: files it drew (56 x 49 on the key
// colour; four button states of 50 x 24 on white), painted into the block with the key colour
// left out, so that the area shows through.
TEST_F(ProfileBlock, ManagerPicturesDrawnByTheProgram) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    std::snprintf(p.name, sizeof p.name, "%s", "IPE200");
    build(&p, kIShaped);
    SvArea_Node *picture = nullptr;
    for (SvArea_Node *n : nodes(NODE_PICTURE))
        if (n->x2 - n->x == 55 && n->y2 - n->y == 48) picture = n;
    ASSERT_NE(picture, nullptr);
    SvArea_Node *button = nodes(NODE_IMAGE_BUTTON).at(0);

    PlatPicture manager, strip;
    ASSERT_TRUE(Plat_Load_Picture(picture->text, manager)) << picture->text;
    ASSERT_TRUE(Plat_Load_Picture(button->text, strip)) << button->text;
    EXPECT_EQ(manager.w, 56);
    EXPECT_EQ(manager.h, 49);
    EXPECT_EQ(strip.w, 200);
    EXPECT_EQ(strip.h, 24);
    auto at = [](const PlatPicture &q, int x, int y) { return q.px[(std::size_t)y * q.w + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(manager, 0, 0), (unsigned)PROFILE_PICTURE_KEY_RGB);
    EXPECT_EQ(at(manager, 55, 0), (unsigned)PROFILE_PICTURE_KEY_RGB);
    EXPECT_EQ(at(strip, 0, 0), 0xFFFFFFu);  // the button's transparent corner
    // the four states differ: greyed, normal, under the pointer, pressed
    std::set<unsigned> faces;
    for (int st = 0; st < 4; ++st) faces.insert(at(strip, st * 50 + 6, 4));
    EXPECT_EQ(faces.size(), 4u);

    // painted: the manager's sections and title bar are on the screen, its key colour is not
    pxFgc(Plat_Rgb(200, 200, 200));
    pxRect(0, 0, 799, 599);
    SvArea_Apply_Extent(h);
    SvArea_Set_Scroll_Fraction(h, 0, 0);
    int sx = 0, sy = 0;
    SvArea_Get_Screen_Origin(h, &sx, &sy);
    int blue = 0, key = 0;
    for (int y = picture->y; y <= picture->y2; ++y)
        for (int x = picture->x; x <= picture->x2; ++x) {
            const unsigned c = plat::pixel_rgb(sx + x, sy + y);
            blue += c == 0x2864C8u;
            key += c == (unsigned)PROFILE_PICTURE_KEY_RGB;
        }
    EXPECT_GT(blue, 50);
    EXPECT_EQ(key, 0);
}

// With the newer manager present (its program in EXEC) the name comes only from the manager: the
// name field is locked, and the first block's record takes the manager's presence.
TEST_F(ProfileBlock, NameLockedWithTheNewerManager) {
    test_support::Shipped_Catalogue catalogue;
    const std::string exec = test_support::make_temp_dir("newer profile manager");
    std::ofstream(exec + "/Gelvick.exe") << "";
    setenv("EXEC", exec.c_str(), 1);
    Profil_Link_Reset_State();
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    build(&p, kIShaped);
    EXPECT_EQ(p.manager_present, 1);
    EXPECT_EQ(*nodes(NODE_TEXT_FIELD).at(0)->enable, 0);
    unsetenv("EXEC");
    Profil_Link_Reset_State();
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID

namespace BRACKET_TEST_FILE_ID {
namespace {

// The family a section's name opens the pick lists on, against the shipped catalogue's I sections
// (the column's and the bracket's lists, whose first family is HD): a name the catalogue holds, its
// blanks and case aside, at its family and place; a family the catalogue spells otherwise (HE-280A
// too, which the catalogue's lookup does not take) or a size it lacks in its family with no size;
// every other name in no family, never in the first (an angle or a half section the catalogue
// holds is no I section).
TEST(ProfileFamilies, EachSectionOpensOnItsFamilyOrOnNone) {
    test_support::Shipped_Catalogue catalogue;
    const std::string path = catalogue.path() + "/PROFIL";
    const Profile_Family_Lists lists = Profile_Catalogue_Families(path.c_str(), kIShaped, 5);
    ASSERT_FALSE(lists.families.empty());
    ASSERT_EQ(lists.families.size(), lists.names.size());
    EXPECT_EQ(lists.families[0], "HD");
    const struct {
        const char *name, *family, *size;  // nullptr: none
    } cases[] = {
        {"HE280A", "HE", "HE280A"},
        {"HE 280 A", "HE", "HE280A"},
        {"he280a", "HE", "HE280A"},
        {"  He 300 b  ", "HE", "HE300B"},
        {"HE1000AA", "HE", "HE1000AA"},
        {"IPE360", "IPE", "IPE360"},
        {"ipe 80", "IPE", "IPE80"},
        {"IPEA300", "IPEA", "IPEA300"},
        {"HD 260 x 114", "HD", "HD260X114"},
        {"HEA280", "HE", nullptr},
        {"HEB 300", "HE", nullptr},
        {"HE-M 300", "HE", nullptr},
        {"HE-280A", "HE", nullptr},
        {"HEAA300", "HE", nullptr},
        {"IPBl 300", "HE", nullptr},
        {"IPB300", "HE", nullptr},
        {"HE1200B", "HE", nullptr},
        {"IPE 1000", "IPE", nullptr},
        {"", nullptr, nullptr},
        {"   ", nullptr, nullptr},
        {"???", nullptr, nullptr},
        {"XYZ99", nullptr, nullptr},
        {"HE", nullptr, nullptr},
        {"L100X10", nullptr, nullptr},
        {"UPE200", nullptr, nullptr},
        {"1/2IPE200", nullptr, nullptr},
        {"UB305X165X40", nullptr, nullptr},
        {"Schweißprofil 400"_cp, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Profile_Family_Place at = Profile_Family_Of_Name(lists, c.name);
        if (!c.family) {
            EXPECT_EQ(at.family, -1) << "opens on " << lists.families.at(std::size_t(std::max(at.family, 0)));
            EXPECT_EQ(at.name, -1);
            continue;
        }
        ASSERT_GE(at.family, 0) << "in no family";
        EXPECT_EQ(lists.families[std::size_t(at.family)], c.family);
        if (c.size) {
            ASSERT_GE(at.name, 0) << "no size chosen";
            EXPECT_EQ(lists.names[std::size_t(at.family)][std::size_t(at.name)], c.size);
        } else {
            EXPECT_EQ(at.name, -1) << "a size chosen for a name the catalogue does not hold";
        }
    }
    // every name of every family of the catalogue, with the lists of any class, at its own place
    const Profile_Family_Lists all = Profile_Catalogue_Families(path.c_str(), kAny, 1);
    ASSERT_GT(all.families.size(), lists.families.size());
    int names = 0;
    for (std::size_t f = 0; f < all.names.size(); ++f)
        for (std::size_t n = 0; n < all.names[f].size(); ++n, ++names) {
            const Profile_Family_Place at = Profile_Family_Of_Name(all, all.names[f][n].c_str());
            ASSERT_EQ(at.family, int(f)) << all.names[f][n];
            ASSERT_EQ(at.name, int(n)) << all.names[f][n];
        }
    EXPECT_GT(names, 2000);
    // the half sections with the classes that take them, the half sign as the newer catalogue writes it
    const int halves[] = {PROFILE_T, PROFILE_HALF_I, -1};
    const Profile_Family_Lists tees = Profile_Catalogue_Families(path.c_str(), halves, 2);
    const Profile_Family_Place half = Profile_Family_Of_Name(tees, "½ IPE200"_cp);
    ASSERT_GE(half.family, 0);
    EXPECT_EQ(tees.families[std::size_t(half.family)], "1/2IPE");
    EXPECT_EQ(half.name, -1);
    // no catalogue: no families, and every name in none
    EXPECT_TRUE(Profile_Catalogue_Families((catalogue.path() + "/none").c_str(), kIShaped, 5).families.empty());
    EXPECT_EQ(Profile_Family_Of_Name(Profile_Family_Lists{}, "HE280A").family, -1);
}

// The pick lists of the block as the page shows them without a profile manager: an empty name (a
// new component switched to the catalogue) and a name in no family choose no family and say so
// where the sizes stand, and the builds leave the name as it is; a family picked shows its sizes
// with none chosen; a size picked is the section; a name typed after a family was picked opens
// the lists on the name's family.
TEST_F(ProfileBlock, PickListsOpenOnTheSectionsFamilyOrOnNone) {
    test_support::Shipped_Catalogue catalogue;
    auto lists = [&](SvArea_Node *&family, SvArea_Node *&sizes) {
        family = sizes = nullptr;
        for (SvArea_Node *n : nodes(NODE_CHOICE)) {
            const auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
            if (n->aux3 > 0 && std::strcmp(items[0].text, "HD") == 0)
                family = n;
            else if (family && !sizes)
                sizes = n;
        }
    };
    auto item = [](const SvArea_Node *n, const char *text) {
        const auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
        for (int i = 0; i < n->aux3; ++i)
            if (std::strcmp(items[i].text, text) == 0) return i;
        return -1;
    };
    auto shown = [](const SvArea_Node *n) -> std::string {
        const auto *items = static_cast<const SvArea_Choice_Item *>(n->cell);
        const int i = *n->target;
        return i >= 0 && i < n->aux3 ? items[i].text : "";
    };
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    SvArea_Node *family = nullptr, *sizes = nullptr;
    for (const char *name : {"", "XYZ99", "L100X10"}) {
        SCOPED_TRACE(name);
        Profile_Page_Reset_State();
        std::snprintf(p.name, sizeof p.name, "%s", name);
        hl::clear_log();
        for (int i = 0; i < 3; ++i) hl::queue_ok();  // the type refused of the angle
        for (int build_no = 0; build_no < 2; ++build_no) {
            build(&p, kIShaped);
            lists(family, sizes);
            ASSERT_NE(family, nullptr) << "no family list";
            EXPECT_EQ(*family->target, -1) << "opens on " << shown(family);
            EXPECT_EQ(sizes, nullptr) << "a size list for no family";
            EXPECT_NE(text(*name ? "keine Familie" : "kein Profil"), nullptr);
            EXPECT_EQ(std::string(p.name).substr(0, std::strlen(name) + 1), std::string(name) + " ") << p.name;
        }
        if (!*name) { EXPECT_TRUE(hl::boxes().empty()) << "a box where the user chose nothing"; }
    }
    // a family picked: its sizes, none chosen, the name as it was; then a size: the section
    *family->target = item(family, "HE");
    build(&p, kIShaped);
    lists(family, sizes);
    ASSERT_NE(sizes, nullptr) << "the sizes of HE are not shown";
    EXPECT_EQ(shown(family), "HE");
    EXPECT_EQ(*sizes->target, -1);
    EXPECT_EQ(text("keine Familie"), nullptr);
    EXPECT_EQ(std::string(p.name).substr(0, 8), "L100X10 ");
    *sizes->target = item(sizes, "HE300B");
    build(&p, kIShaped);
    lists(family, sizes);
    EXPECT_EQ(std::string(p.name).substr(0, 7), "HE300B ");
    EXPECT_NEAR(p.h, 300, 1e-4);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(shown(family), "HE");
    EXPECT_EQ(shown(sizes), "HE300B");
    // another family picked, then a name typed: the lists follow the name
    *family->target = item(family, "IPE");
    build(&p, kIShaped);
    lists(family, sizes);
    EXPECT_EQ(shown(family), "IPE");
    std::snprintf(p.name, sizeof p.name, "%s", "he 280 a");
    build(&p, kIShaped);
    lists(family, sizes);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(shown(family), "HE");
    EXPECT_EQ(shown(sizes), "HE280A");
    // a size the catalogue lacks, of a family it holds: that family, no size, the name kept
    Profile_Page_Reset_State();
    std::snprintf(p.name, sizeof p.name, "%s", "HE1200B");
    hl::queue_ok();
    build(&p, kIShaped);
    lists(family, sizes);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(shown(family), "HE");
    EXPECT_EQ(*sizes->target, -1);
    EXPECT_EQ(std::string(p.name).substr(0, 8), "HE1200B ");
}

}  // namespace
}  // namespace BRACKET_TEST_FILE_ID
