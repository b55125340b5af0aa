// The EN 1990 parameter sheet: the building and the bridge factors of an annex block on a view
// area, each part foldable and shown only when the running program uses it, with value fields
// bound straight into the block beside pictures that carry the row labels.
#include "annex_ec0_sheet.h"

#include "annex_ec0_tables.h"
#include "annex_registry.h"
#include "annex_sheet_pictures.h"
#include "plat_cp850.h"
#include "svarea.h"
#include "vexowin_draw.h"
#include "vexowin_types.h"

#include <string>
#include <vector>

// Fold state of the building part, bound to its check box and read at each fill, so a click shows
// its effect only when the sheet is filled again.
int Nad_EC0_Building_Open = 1;
int Nad_EC0_Bridge_Open = 1;

namespace {

int g_edit = 0;           // the enable cell of every field: the editable flag of the last fill
// Stays 1 whatever the editable flag is, so the parts of a read-only sheet can still be folded.
int g_boxes_enabled = 1;  // the enable cell of the two check boxes

// The rows of a picture: labels at the baselines where the sheet puts its fields.
struct Rows {
    int top;
    std::vector<Nad_Picture_Text> texts;
    // Takes y in area coordinates, the same number the matching field gets, and stores it relative
    // to the picture: with top 30, the row at 124 becomes 94.
    void label(int y, const char *text, int x = 12, double size = 10) { texts.push_back({x, y - top, text, size}); }
};

// Indexed by the situation number that also selects the factors in Nad_EC0_Building_Gamma and
// Nad_EC0_Bridge_Gamma, so the order must match theirs.
const char *kSituations[4] = {"ständige und vorübergehende Bemessungssituation"_cp,
                              "außergewöhnliche Bemessungssituation"_cp, "Erdbebenbemessungssituation",
                              "Gebrauchstauglichkeit und Ermüdung"_cp};

// Puts the title two rows and the column heads one row above the first row: 124 gives 80 and 102.
void gamma_heads(Rows &r, int first_row, int situation) {
    r.label(first_row - 44, kSituations[situation], 12, 10.5);
    r.label(first_row - 22, "└╬\\sup"_cp, 266);
    r.label(first_row - 22, "└╬\\inf"_cp, 325);
}

void psi_heads(Rows &r, int y, bool with_2e) {
    r.label(y, "©╬\\0"_cp, 236), r.label(y, "©╬\\1"_cp, 286), r.label(y, "©╬\\2"_cp, 336);
    if (with_2e) r.label(y, "©╬\\2E"_cp, 383);
}

// at is the 0-based index of the pair: the value under sup, then the one under inf. The fields
// hold addresses inside the block, so the block must stay in place as long as the area keeps these
// nodes.
void gamma_pair(int area, double *v, int at, int y) {
    SvArea_Add_Float_Field(area, 262, y, &v[at], "%5.2f", RFONT_NORMAL, BLACK_CI, &g_edit);
    SvArea_Add_Float_Field(area, 321, y, &v[at + 1], "%5.2f", RFONT_NORMAL, BLACK_CI, &g_edit);
}

// count may be at most 4, the number of columns in xs; building rows use 4, bridge rows 3.
void psi_fields(int area, double *v, int at, int y, int count) {
    static const int xs[4] = {231, 281, 331, 381};
    for (int i = 0; i < count; ++i)
        SvArea_Add_Float_Field(area, xs[i], y, &v[at + i], "%4.2f", RFONT_NORMAL, BLACK_CI, &g_edit);
}

void building_section(int area, Nad_EC0_Block *b, int colour) {
    double *v = b->values;
    SvArea_Add_Filled_Rect(area, 10, 14, 350, 33, colour);
    SvArea_Add_Check_Box(area, 35, 28, "                         ", RFONT_NORMAL, BLACK_CI, &Nad_EC0_Building_Open,
                         &g_boxes_enabled);
    SvArea_Add_Text(area, 35, 29, "Faktoren für den Hochbau"_cp, 0x1004 | 0x10000, BLACK_CI, 0);
    if (!Nad_EC0_Building_Open) return;
    // the rows of each situation: {situation, first row, actions shown, row of action 6}
    struct Block {
        // row6 is 0 where action 6 is not shown. In situation 2 it lies at 613 + 22 * 6 = 745, so
        // the row of action 5, shown only in situation 1, stays empty.
        int s, first, last, row6;
    } blocks[] = {{0, 124, 4, 0}, {1, 369, 5, 0}, {2, 613, 4, 745}, {3, 861, 4, 0}};
    Rows pic{30, {}};
    for (const Block &k : blocks) {
        gamma_heads(pic, k.first, k.s);
        for (int a = 0; a <= k.last; ++a) pic.label(k.first + 22 * a, Nad_EC0_Building_Action_Label(a));
        if (k.row6) pic.label(k.row6, Nad_EC0_Building_Action_Label(6));
    }
    pic.label(1069, "Kombinationsbeiwerte", 12, 10.5);
    psi_heads(pic, 1091, true);
    // g counts the blank rows after categories 2 and 5: category 3 lands at 1113 + 22 * 4 = 1201,
    // category 6 at 1113 + 22 * 8 = 1289. The field loop below repeats the same count and must
    // change with it.
    for (int j = 0, g = 0; j < NAD_EC0_CATEGORIES; ++j) {
        const int y = 1113 + 22 * (j + g);
        pic.label(y, Nad_EC0_Category_Label(j));
        pic.label(y, Nad_EC0_Category_Code(j), 180);
        if (j == 2 || j == 5) ++g;
    }
    // The picture is made from pic.texts as they stand, so all labels have to be added before this
    // call.
    SvArea_Add_Picture(area, Nad_Sheet_Picture("NAD-Kbws.bmp", 520, 1501, pic.texts), 0, 30, 519, 1530, WHITE_CI);
    for (const Block &k : blocks) {
        for (int a = 0; a <= k.last; ++a) gamma_pair(area, v, Nad_EC0_Building_Gamma(k.s, a), k.first + 22 * a);
        if (k.row6) gamma_pair(area, v, Nad_EC0_Building_Gamma(k.s, 6), k.row6);
    }
    for (int j = 0, g = 0; j < NAD_EC0_CATEGORIES; ++j) {
        psi_fields(area, v, Nad_EC0_Category(j), 1113 + 22 * (j + g), 4);
        if (j == 2 || j == 5) ++g;
    }
}

// One bridge situation picture with its fields: actions 0-10 from first, then the extra actions.
void bridge_situation(int area, double *v, const char *file, int s, int top, int bottom, int first,
                      std::vector<std::pair<int, int>> extra) {
    Rows pic{top, {}};
    gamma_heads(pic, first, s);
    for (int a = 0; a <= 10; ++a) pic.label(first + 22 * a, Nad_EC0_Bridge_Action_Label(a));
    // Extra action 12 has a bridge label of its own; 13 and 14 borrow the building labels 5 and 6,
    // while their values come from the bridge indices.
    for (auto [a, y] : extra) pic.label(y, a == 12 ? Nad_EC0_Bridge_Action_Label(12) : a == 13 ? Nad_EC0_Building_Action_Label(5) : Nad_EC0_Building_Action_Label(6));
    SvArea_Add_Picture(area, Nad_Sheet_Picture(file, 381, bottom - top + 1, pic.texts), 0, top, 380, bottom, WHITE_CI);
    for (int a = 0; a <= 10; ++a) gamma_pair(area, v, Nad_EC0_Bridge_Gamma(s, a), first + 22 * a);
    for (auto [a, y] : extra) gamma_pair(area, v, Nad_EC0_Bridge_Gamma(s, a), y);
}

// T is the top of the heading; the pictures and fields hang on Y = T + 15, so the whole part moves
// with what stands above it.
void bridge_section(int area, Nad_EC0_Block *b, int colour, int T) {
    double *v = b->values;
    SvArea_Add_Filled_Rect(area, 10, T, 350, T + 19, colour);
    SvArea_Add_Check_Box(area, 35, T + 14, "                         ", RFONT_NORMAL, BLACK_CI, &Nad_EC0_Bridge_Open,
                         &g_boxes_enabled);
    SvArea_Add_Text(area, 35, T + 15, "Faktoren für den Brückenbau"_cp, 0x1004 | 0x10000, BLACK_CI, 0);
    if (!Nad_EC0_Bridge_Open) return;
    const int Y = T + 15;
    // Extra rows continue the 22-pixel grid after one blank row below action 10: action 12 is at
    // 94 + 22 * 12 = 358.
    bridge_situation(area, v, "NAD_bridge_str_b.bmp", 0, Y, Y + 375, Y + 94, {{12, Y + 358}});
    bridge_situation(area, v, "NAD_bridge_ausser.bmp", 1, Y + 386, Y + 786, Y + 480, {{12, Y + 744}, {13, Y + 766}});
    bridge_situation(area, v, "NAD_bridge_erdbeben.bmp", 2, Y + 794, Y + 1194, Y + 888,
                     {{12, Y + 1152}, {14, Y + 1174}});
    bridge_situation(area, v, "NAD_bridge_gebrauch.bmp", 3, Y + 1202, Y + 1577, Y + 1296, {{12, Y + 1560}});

    Rows road{Y + 1588, {}};
    road.label(Y + 1619, "Kombinationsbeiwerte Straßenbrücken"_cp, 12, 10.5);
    psi_heads(road, Y + 1641, false);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) road.label(Y + 1663 + 22 * r, Nad_EC0_Road_Label(r), 12, 9);
    SvArea_Add_Picture(area, Nad_Sheet_Picture("NAD_bridge_str_psi.bmp", 381, 401, road.texts), 0, Y + 1588, 380,
                       Y + 1988, WHITE_CI);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) psi_fields(area, v, Nad_EC0_Road(r), Y + 1663 + 22 * r, 3);

    Rows foot{Y + 1976, {}};
    foot.label(Y + 2007, "Kombinationsbeiwerte Fußgängerbrücken"_cp, 12, 10.5);
    psi_heads(foot, Y + 2029, false);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) foot.label(Y + 2051 + 22 * r, Nad_EC0_Foot_Label(r));
    SvArea_Add_Picture(area, Nad_Sheet_Picture("NAD_bridge_fuss_psi.bmp", 381, 242, foot.texts), 0, Y + 1976, 380,
                       Y + 2217, WHITE_CI);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) psi_fields(area, v, Nad_EC0_Foot(r), Y + 2051 + 22 * r, 3);

    // railway rows 0-8, then 9-30 below the two-line label of row 8; rows 0, 1 and 8 hold the
    // marker of the factor a in psi1 and show only psi0 and psi2
    auto rail_y = [&](int r) { return r <= 8 ? Y + 2285 + 22 * r : Y + 2501 + 22 * (r - 9); };
    Rows rail{Y + 2210, {}};
    rail.label(Y + 2241, "Kombinationsbeiwerte Eisenbahnbrücken"_cp, 12, 10.5);
    psi_heads(rail, Y + 2263, false);
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
        rail.label(rail_y(r), Nad_EC0_Rail_Label(r), 12, 9);
        if (r == 0 || r == 1 || r == 8) rail.label(rail_y(r), "a", 292);
    }
    // The second line of row 8's label, 18 below the first, lands at Y + 2479; row 9 follows at Y
    // + 2501, which is why rail_y jumps by 40 there.
    rail.label(rail_y(8) + 18, Nad_EC0_Rail_Continuation(0), 12, 9);
    rail.label(rail_y(25) + 18, Nad_EC0_Rail_Continuation(1), 12, 9);
    const char *tracks[3] = {"a: 1 Gleis belastet", "a: 2 Gleise belastet", "a: 3 und mehr Gleise belastet"};
    for (int i = 0; i < 3; ++i) rail.label(Y + 3015 + 22 * i, tracks[i]);
    SvArea_Add_Picture(area, Nad_Sheet_Picture("NAD_bridge_bahn_psi.bmp", 381, 865, rail.texts), 0, Y + 2210, 380,
                       Y + 3074, WHITE_CI);
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
        const int at = Nad_EC0_Rail(r), y = rail_y(r);
        // Index at + 1, the psi1 value of these rows, gets no field: the picture shows the marker
        // there and the sheet leaves the stored value alone.
        if (r == 0 || r == 1 || r == 8) {
            SvArea_Add_Float_Field(area, 231, y, &v[at], "%4.2f", RFONT_NORMAL, BLACK_CI, &g_edit);
            SvArea_Add_Float_Field(area, 331, y, &v[at + 2], "%4.2f", RFONT_NORMAL, BLACK_CI, &g_edit);
        } else {
            psi_fields(area, v, at, y, 3);
        }
    }
    for (int i = 0; i < 3; ++i)
        SvArea_Add_Float_Field(area, 281, Y + 3015 + 22 * i, &v[Nad_EC0_Factor_A(i)], "%4.2f", RFONT_NORMAL, BLACK_CI,
                               &g_edit);
}

} // namespace

// Rebuilds the whole area for b; a null block leaves the area as it is, and the result is 0 either
// way. g_edit is one cell shared by the fields of all areas, so the flag of the latest fill also
// governs sheets filled earlier.
int Nad_EC0_Fill_Sheet(int area, Nad_EC0_Block *b, int editable) {
    if (!b) return 0;
    g_edit = editable != 0 ? 1 : 0;
    SvArea_Clear(area);
    const int colour = Nearest_Color_Index(83, 217, 190);
    Nad_Registry_Load();
    const bool building = Nad_Rule_Shown(0, 0) != 0, bridge = Nad_Rule_Shown(0, 1) != 0;
    if (building) building_section(area, b, colour);
    // Without a building part the bridge heading takes its place at 14; below an open one it
    // starts at 1555, 25 past the picture's end at 1530; below a folded one, whose heading ends at
    // 33, at 44.
    if (bridge) bridge_section(area, b, colour, !building ? 14 : Nad_EC0_Building_Open ? 1555 : 44);
    SvArea_Apply_Extent(area);
    return 0;
}
