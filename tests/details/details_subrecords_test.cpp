// The crane-runway and web-bearing sub-records: rail values derived by the rule h_r = f h with the
// wear allowances of EN 1993-6 5.6.2, the table rails, the normalised fixing and bolt distance,
// their file lines with older versions, the "Kranbahn" block, and the web-bearing corrections.
#include "annex_set.h"
#include "details_crane.h"
#include "details_fatigue_record.h"
#include "details_record.h"
#include "details_test_util.h"
#include "details_web_bearing.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

// Starts from Details_Init_Crane, sets only the four inputs and runs Details_Update_Crane_Rail
// once, so every derived value in the returned record comes from that one call. The wear codes are
// 0 for none, 1 for 12.5 % and 2 for 25 %.
Details_Crane_Record flat_bar(double b_r, double h, int wear) {
    Details_Crane_Record c;
    Details_Init_Crane(&c);
    c.rail_type = DETAILS_RAIL_FLAT;
    c.b_r = b_r, c.h = h, c.wear = wear;
    Details_Update_Crane_Rail(&c);
    return c;
}

// The writer's return code is checked inside the lambda, so a failed write is reported by the
// calling test while the text written so far is still returned.
std::string crane_text(Details_Crane_Record &c) {
    return written([&](FILE *f) { EXPECT_EQ(Details_Write_Crane(f, &c), 0); });
}

// The paragraph is ended while the stream is still open, so that anything it still has to write is
// part of the returned text.
std::string protocol(Details_Crane_Record &c) {
    return written([&](FILE *f) {
        Details_Print_Crane(&c, 1, f, 1, 0);
        OList_End_Paragraph(f);
    });
}

} // namespace

// The first row traced: 50 x 30 mm with 25 % wear gives h_r = 0.75 * 30 = 22.5, A = 50 * 22.5 =
// 1125, I_y = 50 * 22.5³ / 12 = 47460.9375 and I_z = 50³ * 22.5 / 12 = 234375.
TEST(DetailsCrane, FlatBarValuesFollowTheWornHeight) {
    struct Case {
        double b_r, h;
        int wear;
        double h_r, A_r, I_yr, I_zr;
    };
    // h_r = f h with f = 0.75 (25 %), 0.875 (12.5 %) or 1; A = b h_r, I_y = b h_r³/12, I_z = b³ h_r/12.
    const Case cases[] = {
        {50, 30, 2, 22.5, 1125.0, 47460.9375, 234375.0},
        {50, 30, 1, 26.25, 1312.5, 75366.2109375, 273437.5},
        {50, 30, 0, 30.0, 1500.0, 112500.0, 312500.0},
        {20, 30, 0, 30.0, 900.0, 67500.0, 67500.0}, // widened to 30 mm
    };
    for (const Case &c : cases) {
        const Details_Crane_Record r = flat_bar(c.b_r, c.h, c.wear);
        EXPECT_DOUBLE_EQ(r.h_r, c.h_r) << c.b_r << " " << c.wear;
        EXPECT_DOUBLE_EQ(r.A_r, c.A_r) << c.b_r << " " << c.wear;
        // The second moments go through cubes and a division, so they are compared with a
        // tolerance rather than to the last digits.
        EXPECT_NEAR(r.I_yr, c.I_yr, 1e-6) << c.b_r << " " << c.wear;
        EXPECT_NEAR(r.I_zr, c.I_zr, 1e-6) << c.b_r << " " << c.wear;
        // A flat bar has no separate head: the head width b_k has to follow b_r, also after a bar
        // of 20 mm has been widened to 30 mm.
        EXPECT_DOUBLE_EQ(r.b_k, r.b_r);
        EXPECT_DOUBLE_EQ(r.b_r, c.b_r < 30 ? 30.0 : c.b_r);
        EXPECT_GT(r.I_tr, 0.0);
    }
}

// One record is carried through the whole test, so each step starts from what the last one left. A
// step that depends on a field has to set it itself, as the wear and the rail type do below.
TEST(DetailsCrane, TableRailsAndNormalisation) {
    Details_Crane_Record c;
    Details_Init_Crane(&c);
    c.rail_type = DETAILS_RAIL_FORM_A;
    c.size_index = 9;
    Details_Update_Crane_Rail(&c);
    // The index 9 lies behind the end of the form A table and is drawn back to its last entry, 6.
    // The update writes the corrected index into the record, so later readers of the field get a
    // valid one.
    EXPECT_EQ(c.size_index, 6);
    EXPECT_DOUBLE_EQ(c.b_k, 150.0);
    EXPECT_DOUBLE_EQ(c.b_r, 220.0);
    EXPECT_DOUBLE_EQ(c.h, 150.0);
    // The worn height equals the full height because the record starts without wear.
    EXPECT_DOUBLE_EQ(c.h_r, 150.0);

    // For a table rail the worn section values are looked up and not computed, so height, area and
    // all three moments are checked against one row.
    c.size_index = 2, c.wear = 1;
    Details_Update_Crane_Rail(&c);
    EXPECT_DOUBLE_EQ(c.h_r, 71.2);
    EXPECT_DOUBLE_EQ(c.A_r, 5270.0);
    EXPECT_DOUBLE_EQ(c.I_yr, 2760000.0);
    EXPECT_DOUBLE_EQ(c.I_zr, 5990000.0);
    EXPECT_DOUBLE_EQ(c.I_tr, 1520000.0);
    c.wear = 5; // any wear but 0 and 1 takes the 25 % rows
    Details_Update_Crane_Rail(&c);
    EXPECT_DOUBLE_EQ(c.h_r, 67.5);

    // A negative index from a file is kept inside the table, never used as one.
    c.size_index = -4;
    Details_Update_Crane_Rail(&c);
    EXPECT_EQ(c.size_index, 0);
    EXPECT_DOUBLE_EQ(c.b_k, 45.0);

    // Form F has a shorter table, so the same correction stops at index 1 here. Head and foot have
    // the same width, 120 mm, and h stays the full height of 80 mm although the wear code is still
    // set.
    c.rail_type = DETAILS_RAIL_FORM_F;
    c.size_index = 3;
    Details_Update_Crane_Rail(&c);
    EXPECT_EQ(c.size_index, 1);
    EXPECT_DOUBLE_EQ(c.b_k, 120.0);
    EXPECT_DOUBLE_EQ(c.b_r, 120.0);
    EXPECT_DOUBLE_EQ(c.h, 80.0);

    // A special rail keeps the section values the user entered: an area of 123 survives although
    // 60 x 70 mm would give 4200. Only h is derived, and it is taken from the worn height h_r.
    c.rail_type = DETAILS_RAIL_SPECIAL;
    c.b_r = 60, c.h_r = 70, c.A_r = 123, c.I_yr = 456;
    Details_Update_Crane_Rail(&c);
    EXPECT_DOUBLE_EQ(c.h, 70.0);
    EXPECT_DOUBLE_EQ(c.A_r, 123.0);
    EXPECT_DOUBLE_EQ(c.I_yr, 456.0);

    struct Fix {
        int fixing;
        double distance;
        int want_fixing;
        double want_distance;
    };
    // The fixing is kept within 1 and 2, so 0 becomes 1 and 7 becomes 2. The bolt distance loses
    // its sign, -25 becoming 25, while a distance of 0 is accepted as it is.
    for (const Fix &f : {Fix{0, -25, 1, 25}, Fix{7, 10, 2, 10}, Fix{2, 0, 2, 0}}) {
        c.fixing = f.fixing, c.bolt_distance = f.distance;
        Details_Update_Crane_Rail(&c);
        EXPECT_EQ(c.fixing, f.want_fixing);
        EXPECT_DOUBLE_EQ(c.bolt_distance, f.want_distance);
    }
    // Unlike the update, the width lookup does not move a bad index to the nearest entry: 7, one
    // past the last rail, and -1 both give a width of 0.
    EXPECT_DOUBLE_EQ(Details_A_Rail_Head_Width(7), 0.0);
    EXPECT_DOUBLE_EQ(Details_A_Rail_Head_Width(-1), 0.0);
    EXPECT_DOUBLE_EQ(Details_F_Rail_Width(1), 120.0);
}

TEST(DetailsCrane, LinesReadBackByVersion) {
    Quiet quiet;
    Details_Crane_Record c;
    Details_Default_Crane(&c);
    // A class other than the initial 0 is needed: it shows below that version 22 reads the field
    // and that version 8 leaves it alone.
    c.crane_class = 6;
    const std::string text = crane_text(c);
    Details_Crane_Record back;
    Details_Init_Crane(&back);
    ASSERT_EQ(read_with(text, [&](FILE *f) { return Details_Read_Crane(f, &back, 22); }), 0);
    EXPECT_EQ(back.crane_class, 6);
    EXPECT_DOUBLE_EQ(back.I_yr, c.I_yr);
    EXPECT_DOUBLE_EQ(back.bolt_distance, 25.0);
    // From then on the text stays (the fastener reader keeps no strengths of its own).
    const std::string again = crane_text(back);
    // The third record is compared with the text of the second one, not with the first text,
    // because the first reading may drop fastener strengths that the default record held.
    Details_Crane_Record third;
    Details_Init_Crane(&third);
    ASSERT_EQ(read_with(again, [&](FILE *f) { return Details_Read_Crane(f, &third, 22); }), 0);
    EXPECT_EQ(crane_text(third), again);

    // Version 8 holds the rail pad, the bolt distance and the fasteners, not the crane class,
    // head width, wear and height: the height comes from the stored worn height.
    Details_Crane_Record old;
    // The same text is read again under an older version number, so the reader has to pick its
    // fields by version and not by what the line happens to contain.
    Details_Init_Crane(&old);
    ASSERT_EQ(read_with(text, [&](FILE *f) { return Details_Read_Crane(f, &old, 8); }), 0);
    EXPECT_DOUBLE_EQ(old.bolt_distance, 25.0);
    EXPECT_EQ(old.crane_class, 0);
    EXPECT_EQ(old.wear, 0);
    // The stored worn height of 22.5 mm becomes the full height, together with wear 0. With 25 %
    // wear still set, the next update would reduce it a second time, to 16.875 mm.
    EXPECT_DOUBLE_EQ(old.h, 22.5);

    // The first 20 characters end within the record's lines, which has to come back as return code
    // 1.
    EXPECT_EQ(read_with(text.substr(0, 20), [&](FILE *f) { return Details_Read_Crane(f, &old, 22); }), 1);
}

// A floating rail can only be held by clamps, so the connection kind 2 set here does not survive
// writing and reading: it returns as 0 and the protocol names the clamps.
TEST(DetailsCrane, FloatingRailIsClamped) {
    Quiet quiet;
    Details_Crane_Record c;
    Details_Default_Crane(&c);
    c.fixing = DETAILS_FIXING_FLOATING;
    c.connection_kind = 2;
    const std::string text = crane_text(c);
    Details_Crane_Record back;
    Details_Init_Crane(&back);
    ASSERT_EQ(read_with(text, [&](FILE *f) { return Details_Read_Crane(f, &back, 22); }), 0);
    EXPECT_EQ(back.connection_kind, 0);
    const std::string p = protocol(back);
    // The list text is in code page 850, where 0x84 is the letter ä. The escape ends at the g,
    // which is no hex digit; a letter from a to f in its place would be drawn into the number.
    EXPECT_NE(p.find("Flachstahlschiene, schwimmend mit Klemmen mit dem Tr\x84ger verbunden"), std::string::npos) << p;
    EXPECT_NE(p.find("Klemmverbindung mit Schrauben: "), std::string::npos);
    EXPECT_NE(p.find(", 25% Abnutzung"), std::string::npos);
}

// Kind 3 is the interrupted weld. With a segment length l_w of 0 the protocol leaves the length
// out instead of printing 0.0 mm; with 60 it is printed with one decimal.
TEST(DetailsCrane, InterruptedWeldWithoutSegmentLength) {
    Details_Crane_Record c;
    Details_Default_Crane(&c);
    c.connection_kind = 3;
    c.l_w = 0.0;
    std::string p = protocol(c);
    EXPECT_NE(p.find(", unterbrochene Naht (versetzt)"), std::string::npos) << p;
    c.l_w = 60.0;
    p = protocol(c);
    EXPECT_NE(p.find(" mit Abschnittsl\x84nge l\xCE\\w\xCEr = 60.0 mm (versetzt)"), std::string::npos) << p;
}

// Details_Init_Web_Bearing is not called before the old lines are read, so the reader itself is
// expected to supply the defaults for what they do not store, down to the load carrier HE280A.
TEST(DetailsWebBearing, OldLinesAndRoundTrip) {
    test_support::Shipped_Catalogue catalogue;
    Quiet quiet;
    struct Case {
        const char *text;
        int v, uls, sls;
    };
    // The two leading numbers are the ultimate and the serviceability switch. Only one of them
    // stays on: "1 1" gives ultimate 1 and serviceability 0, and "0 1" keeps serviceability. The
    // further numbers of the version 16 line leave the fields checked below at their defaults.
    const Case cases[] = {{" 1 1\n", 13, 1, 0}, {" 0 1\n", 13, 0, 1}, {" 1 0 0 2 1 3.5 1.5 2.5\n", 16, 1, 0}};
    for (const Case &c : cases) {
        Details_Web_Bearing_Record w;
        ASSERT_EQ(read_with(c.text, [&](FILE *f) { return Details_Read_Web_Bearing(f, &w, c.v); }), 0) << c.text;
        EXPECT_EQ(w.uls_check, c.uls) << c.text;
        EXPECT_EQ(w.sls_check, c.sls) << c.text;
        EXPECT_EQ(w.point_load_check, 1);
        EXPECT_EQ(w.introduction_kind, 0);
        EXPECT_EQ(w.ribs_carry_load, 0);
        EXPECT_STREQ(w.load_carrier.name, "HE280A");
    }

    Details_Web_Bearing_Record w;
    Details_Init_Web_Bearing(&w);
    // These values differ from the defaults checked above, so a field lost in the file would show.
    w.uls_check = 0, w.sls_check = 1, w.point_load_check = 0, w.introduction_kind = 2, w.position = 2;
    w.t_p_or_b_eff = 120, w.a_w = 4, w.c = 75, w.ribs_carry_load = 1;
    w.u_max = 0.7, w.full_height_rib = 1;
    Profile_Preset_IPE200(&w.load_carrier);
    const std::string text = written([&](FILE *f) { EXPECT_EQ(Details_Write_Web_Bearing(f, &w), 0); });
    Details_Web_Bearing_Record back;
    ASSERT_EQ(read_with(text, [&](FILE *f) { return Details_Read_Web_Bearing(f, &back, 22); }), 0);
    // Comparing the two texts covers all stored fields at once. The results u_max and
    // full_height_rib are not in the text, which is why they need their own checks and come back
    // as 0.
    EXPECT_EQ(written([&](FILE *f) { EXPECT_EQ(Details_Write_Web_Bearing(f, &back), 0); }), text);
    EXPECT_EQ(back.u_max, 0.0);
    EXPECT_EQ(back.full_height_rib, 0);

    // Version 18 ends with the section: the ribs switch stays off.
    Details_Web_Bearing_Record v18;
    // The text holds a ribs switch of 1, yet it is read as 0 under version 18, while c, which
    // stands earlier in the text, still arrives.
    ASSERT_EQ(read_with(text, [&](FILE *f) { return Details_Read_Web_Bearing(f, &v18, 18); }), 0);
    EXPECT_EQ(v18.ribs_carry_load, 0);
    EXPECT_DOUBLE_EQ(v18.c, 75.0);
    EXPECT_EQ(read_with(" 1", [&](FILE *f) { return Details_Read_Web_Bearing(f, &v18, 22); }), 1);
}

// Details_Check_Web_Bearing_Data corrects the record in place, so every case sets its inputs again
// before the call.
TEST(DetailsWebBearing, CorrectionsOfTheDataCheck) {
    test_support::Shipped_Catalogue catalogue;
    Record r;
    Details_Record &d = *r.d;
    // The web height follows from 300 - 2 * 19 = 262 mm, and the straight part below the root ends
    // at 262 - 27 = 235 mm.
    Profile_Set_From_Library(&d.girder, "HE300B"); // h 300, flanges 19, root radius 27: h_w = 262
    d.transverse_stiffeners = 1;
    Details_Web_Bearing_Record &w = d.web_bearing;
    w.ribs_carry_load = 1;

    struct Rib {
        double length, want_length;
        int full;
    };
    // Into the root zone (beyond h_w - r = 235) the rib counts as reaching over the whole web.
    for (const Rib &c : {Rib{248.5, 262.0, 1}, Rib{200.0, 200.0, 0}, Rib{0.0, 0.0, 1}, Rib{235.0, 235.0, 0}}) {
        // A rib of 248.5 mm exceeds 235 and is lengthened to 262; one of exactly 235 is not, so
        // the limit itself still counts as a partial rib. A length of 0 means full height too, but
        // the stored 0 is kept.
        d.transverse_profile.b_o = c.length;
        EXPECT_EQ(Details_Check_Web_Bearing_Data(&d), 0);
        EXPECT_NEAR(d.transverse_profile.b_o, c.want_length, 1e-5) << c.length;
        EXPECT_EQ(w.full_height_rib, c.full) << c.length;
    }

    // On a crane runway the ribs are not allowed to carry the load, so the check itself switches
    // ribs_carry_load off.
    d.crane = 1;
    Details_Check_Web_Bearing_Data(&d);
    EXPECT_EQ(w.ribs_carry_load, 0);
    EXPECT_EQ(w.full_height_rib, 0);

    d.crane = 0;
    struct Position {
        int kind, lower_flange, position, want;
    };
    // Position 0 is moved to 1 for introduction kind 2, and for kind 3 only at the lower flange.
    // The other rows keep their position: a valid 2 is not touched, and kind 0 ignores the flange.
    const Position cases[] = {{2, 0, 0, 1}, {2, 0, 2, 2}, {3, 1, 0, 1}, {3, 0, 0, 0}, {0, 1, 0, 0}};
    for (const Position &c : cases) {
        w.introduction_kind = c.kind, w.position = c.position;
        d.load_settings.lower_flange = c.lower_flange;
        Details_Check_Web_Bearing_Data(&d);
        EXPECT_EQ(w.position, c.want) << c.kind << c.lower_flange << c.position;
    }
}

namespace {
// Sets the safe-life, high-consequence gamma_Mf of the active annex for one test.
struct Safe_Life_High_Override {
    double kept;
    // The old value is saved before it is overwritten. The annex block is shared by the whole
    // program, so a value left behind would change the gamma_Mf of later tests.
    explicit Safe_Life_High_Override(double v) {
        kept = Nad_Get_EC3_Block()->ec3_8.gamma_Mf_sl_high;
        Nad_Get_EC3_Block()->ec3_8.gamma_Mf_sl_high = v;
    }
    ~Safe_Life_High_Override() { Nad_Get_EC3_Block()->ec3_8.gamma_Mf_sl_high = kept; }
};
} // namespace

// gamma_Mf per design concept and consequence of EN 1993-1-9 Table 3.1; an annex value changes
// its own position only, and values outside 0 and 1 keep to the table.
TEST(DetailsFatigue, GammaMfFollowsTheAnnexTable) {
    // Out-of-range arguments count as the nearest valid one: -3 as 0, 7 and 9 as 1. So (7, 9) ends
    // at the same position as (1, 1) and follows the annex from 1.35 to 1.5 with it.
    struct Case {
        int design_concept, consequence;
        double expected, with_annex;
    } cases[] = {
        {0, 0, 1.0, 1.0}, {1, 0, 1.15, 1.15}, {0, 1, 1.15, 1.15}, {1, 1, 1.35, 1.5},
        {-3, 0, 1.0, 1.0}, {7, 9, 1.35, 1.5}, {0, -1, 1.0, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Details_Get_Gamma_Mf(c.design_concept, c.consequence), c.expected) << c.design_concept << " " << c.consequence;
    // The override lasts until the end of the test, so the loop over the plain table values has to
    // run before it.
    Safe_Life_High_Override annex(1.5);
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Details_Get_Gamma_Mf(c.design_concept, c.consequence), c.with_annex) << c.design_concept << " " << c.consequence;
}

TEST(DetailsFatigue, LinesReadBackByVersion) {
    Details_Fatigue_Record f;
    Details_Init_Fatigue(&f);
    f.design_concept = 1;
    f.lambda_sigma = 0.63;
    f.mean_stress = 1;
    f.range_limit = 0;
    f.row_count = 2;
    f.rows[0].kind = DETAILS_NOTCH_GIRDER, f.rows[0].flags = 0x80, f.rows[0].z_f = 150;
    f.rows[0].delta_sigma_x_rd = 71, f.rows[0].delta_tau_rd = 80, f.rows[0].delta_sigma_z_rd = 36;
    f.rows[1].kind = DETAILS_NOTCH_PLATE, f.rows[1].active = 0, f.rows[1].delta_sigma_x_rd = 50;
    std::snprintf(f.rows[0].reference, sizeof f.rows[0].reference, " 8.2(7)");
    // Results are given values that differ from their reset state, so the checks after reading can
    // tell a cleared result from one that was stored.
    f.max_utilisation = 0.8, f.governing_point = 1, f.rows[0].utilisation = 0.8;
    const std::string text = written([&](FILE *w) { EXPECT_EQ(Details_Write_Fatigue(w, &f), 0); });

    // the current version: every stored field, no result and no reference (the data check sets it)
    Details_Fatigue_Record b;
    ASSERT_EQ(read_with(text, [&](FILE *r) { return Details_Read_Fatigue(r, &b, 22); }), 0) << text;
    EXPECT_EQ(b.design_concept, 1);
    EXPECT_DOUBLE_EQ(b.lambda_sigma, 0.63);
    EXPECT_EQ(b.row_count, 2);
    EXPECT_DOUBLE_EQ(b.rows[0].delta_tau_rd, 80);
    EXPECT_DOUBLE_EQ(b.rows[0].delta_sigma_z_rd, 36);
    EXPECT_EQ(b.rows[1].active, 0);
    EXPECT_EQ(b.mean_stress, 1);
    EXPECT_EQ(b.range_limit, 0);
    // No governing point is marked by -1, since 0 is a valid row index.
    EXPECT_EQ(b.governing_point, -1);
    EXPECT_EQ(b.rows[0].utilisation, 0.0);
    EXPECT_EQ(b.rows[0].reference[0], '\0');

    // version 12: rows without the transverse range take the longitudinal one
    std::string v12;
    {
        // The writer only knows the current layout, so the older one is printed by hand. The last
        // number of the third line is the row count, and the single number after the rows is the
        // mean-stress switch.
        Details_Fatigue_Record o = f;
        v12 = written([&](FILE *w) {
            std::fprintf(w, " 1 1 1 1.15 1\n 0.63 0 0 0\n 1 1 0 2\n");
            for (int i = 0; i < 2; ++i)
                std::fprintf(w, " %d %d %d %lf %lf %lf %lf\n", o.rows[i].active, o.rows[i].kind, o.rows[i].flags,
                             o.rows[i].y_f, o.rows[i].z_f, o.rows[i].delta_sigma_x_rd, o.rows[i].delta_tau_rd);
            std::fprintf(w, " 1\n");
        });
    }
    ASSERT_EQ(read_with(v12, [&](FILE *r) { return Details_Read_Fatigue(r, &b, 12); }), 0) << v12;
    // The first row's 71 is its longitudinal range; the 36 set above is not in this text.
    EXPECT_DOUBLE_EQ(b.rows[0].delta_sigma_z_rd, 71);
    EXPECT_EQ(b.mean_stress, 1);
    EXPECT_EQ(b.range_limit, 1);
    // version 10 ends after the rows: mean stress off, range limit on
    ASSERT_EQ(read_with(v12, [&](FILE *r) { return Details_Read_Fatigue(r, &b, 10); }), 0);
    // The record still holds the mean stress 1 from the version 12 reading, so this 0 shows that
    // the reader resets the field rather than leaving it.
    EXPECT_EQ(b.mean_stress, 0);
    EXPECT_EQ(b.range_limit, 1);

    // 51 rows (or a negative count) cannot be held: a read error, not an overflow
    for (const char *count : {" 51\n", " -1\n"}) {
        const std::string broken = " 0 1 1 1.15 1\n 0 0 0 0\n 1 1 0" + std::string(count);
        EXPECT_EQ(read_with(broken, [&](FILE *r) { return Details_Read_Fatigue(r, &b, 22); }), 1) << count;
        // Even after a refused reading the row count must stay within the array, because loops
        // over the rows rely on it.
        EXPECT_LE(b.row_count, DETAILS_NOTCH_ROWS);
    }
    // a cut row is a read error
    EXPECT_EQ(read_with(text.substr(0, text.size() / 2), [&](FILE *r) { return Details_Read_Fatigue(r, &b, 22); }), 1);
}

}  // namespace BRACKET_TEST_FILE_ID
