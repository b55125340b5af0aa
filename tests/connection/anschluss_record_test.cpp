// The connection record's layout: blocks in file and memory order, the row tables, the side
// selection by `sides` and the default component mask.
#include "anschluss_record.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>
#include <type_traits>

namespace BRACKET_TEST_FILE_ID {

namespace {

static_assert(std::is_standard_layout_v<Anschluss_Record>, "offsets of the record must be defined");

TEST(AnschlussRecord, BlocksSitInTheirOrder) {
    using G = Anschluss_Geometry;
    // Column, then the two sides back to back: right (side 0), left (side 1).
    EXPECT_LT(offsetof(G, sub_kind), offsetof(G, column));
    EXPECT_LT(offsetof(G, column), offsetof(G, right));
    EXPECT_EQ(offsetof(G, left), offsetof(G, right) + sizeof(Anschluss_Side));
    EXPECT_LT(offsetof(G, left), offsetof(G, intermediate_plate));
    // The three cover-plate sets after the strap, top flange, web, bottom flange, then the gap.
    EXPECT_LT(offsetof(G, strap_thread_in_shear), offsetof(G, plates_top));
    EXPECT_EQ(offsetof(G, plates_web), offsetof(G, plates_top) + sizeof(Lasche_Set));
    EXPECT_EQ(offsetof(G, plates_bottom), offsetof(G, plates_web) + sizeof(Lasche_Set));
    EXPECT_LT(offsetof(G, plates_bottom), offsetof(G, splice_gap));
    // 24 int switches between the splice values and the one real.
    EXPECT_LT(offsetof(G, web_plates_offset), offsetof(G, rows_individually));
    EXPECT_EQ(offsetof(G, geometry_switch_x) - offsetof(G, rows_individually), 23 * sizeof(int));
    EXPECT_LT(offsetof(G, geometry_switch_x), offsetof(G, geometry_value_y));
    EXPECT_LT(offsetof(G, geometry_value_y), offsetof(G, print_common_material));

    using R = Anschluss_Record;
    const std::size_t header[] = {offsetof(R, program_mode), offsetof(R, keep_settings), offsetof(R, safety),
                                  offsetof(R, common_material), offsetof(R, material),
                                  offsetof(R, common_fastener), offsetof(R, fastener),
                                  offsetof(R, component_mask), offsetof(R, switch_a), offsetof(R, geometry),
                                  offsetof(R, loads), offsetof(R, print), offsetof(R, results),
                                  offsetof(R, u_max_all)};
    for (std::size_t i = 1; i < std::size(header); ++i) EXPECT_LT(header[i - 1], header[i]) << i;
    // 22 calculation switches, switch_a first and switch_s last; 22 words of summary.
    EXPECT_EQ(offsetof(R, calc_method), offsetof(R, switch_a) + sizeof(int));
    EXPECT_EQ(offsetof(R, switch_s) - offsetof(R, switch_a), 21 * sizeof(int));
    EXPECT_EQ(offsetof(R, loaded_cases) + sizeof(int) - offsetof(R, u_max_all), 22 * 4u);

    // The side's blocks: section first, the derived block before the connection, tables of 20.
    using S = Anschluss_Side;
    EXPECT_EQ(offsetof(S, beam), 0u);
    EXPECT_LT(offsetof(S, diagonal_type), offsetof(S, side_flag_a));
    EXPECT_LT(offsetof(S, diagonal_angle), offsetof(S, connection_type));
    EXPECT_LT(offsetof(S, pitch), offsetof(S, row_bolts));
    EXPECT_LT(offsetof(S, row_bolts), offsetof(S, row_position));
    EXPECT_LT(offsetof(S, side_switch), offsetof(S, edge_bottom));
    Anschluss_Side s{};
    Anschluss_Geometry g{};
    EXPECT_EQ(std::size(s.pitch), 20u);
    EXPECT_EQ(std::size(s.row_bolts), 20u);
    EXPECT_EQ(std::size(s.row_position), 20u);
    EXPECT_EQ(std::size(g.strap_pitch), 20u);
}

TEST(AnschlussRecord, SidesSelectRightLeftOrBoth) {
    struct Case {
        int sides;
        bool right, left;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}, {-1, false, false}};
    static Anschluss_Geometry g{};  // large: keep it off the stack
    for (const Case &c : cases) {
        g.sides = c.sides;
        EXPECT_EQ(Anschluss_Side_In_Use(&g, 0), c.right) << c.sides;
        EXPECT_EQ(Anschluss_Side_In_Use(&g, 1), c.left) << c.sides;
        EXPECT_FALSE(Anschluss_Side_In_Use(&g, 2)) << c.sides;
    }
    EXPECT_EQ(Anschluss_Geometry_Side(&g, 0), &g.right);
    EXPECT_EQ(Anschluss_Geometry_Side(&g, 1), &g.left);
    EXPECT_EQ(Anschluss_Geometry_Side(&g, 2), nullptr);
    EXPECT_EQ(Anschluss_Geometry_Side(static_cast<Anschluss_Geometry *>(nullptr), 0), nullptr);
    EXPECT_FALSE(Anschluss_Side_In_Use(nullptr, 0));
}

TEST(AnschlussRecord, RowsBoundTheRowTables) {
    struct Case {
        int rows, used;
    } cases[] = {{0, 0}, {1, 1}, {7, 7}, {20, 20}, {21, 20}, {100000, 20}, {-4, 0}};
    for (const Case &c : cases) {
        Anschluss_Side s{};
        s.rows = c.rows;
        const int n = Anschluss_Side_Rows(&s);
        EXPECT_EQ(n, c.used) << c.rows;
        // n rows use n-1 pitches and n row entries; the entries after them stay untouched.
        for (int i = 0; i + 1 < n; ++i) s.pitch[i] = 60;
        for (int i = 0; i < n; ++i) s.row_bolts[i] = 2, s.row_position[i] = 1;
        if (n > 0) {
            EXPECT_EQ(s.pitch[n - 1], 0.0);
        }
        if (n < 20) {
            EXPECT_EQ(s.row_bolts[n], 0);
        }
    }
    EXPECT_EQ(Anschluss_Side_Rows(nullptr), 0);
}

TEST(AnschlussRecord, DefaultComponentMaskInDecimal) {
    int mask = 0;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 19, 20}) mask |= 1 << (n - 1);
    EXPECT_EQ(mask, ANSCHLUSS_DEFAULT_COMPONENT_MASK);
    EXPECT_EQ(ANSCHLUSS_DEFAULT_COMPONENT_MASK, 790271);  // as the connection file holds it
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
