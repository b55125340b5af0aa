// The connection record's defaults: a new record of the bracket program, the kind and switch rules
// of each application and program kind, the calculation defaults, the program settings with the
// material and fastener propagation, and the copies of beam parts, sides and geometries.
#include "anschluss_test_util.h"

#include "plat_cp850.h"
#include "str_rec.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;
using anschluss_test::Record_Holder;

// Blanks at the end are cut and those inside stay, so "L 150 X 90 X 12" remains whole. A name of
// blanks alone gives an empty string, where the test for empty ends the loop before back() would
// fail.
std::string trimmed(const char *s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

TEST(AnschlussDefaults, BracketRecordStartsAsADefaultEndPlateConnection) {
    Program_Guard guard(181, 1);
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    const Anschluss_Geometry &g = r->geometry;
    EXPECT_EQ(g.kind, ANSCHLUSS_KIND_BRACKET);
    EXPECT_EQ(g.sides, ANSCHLUSS_SIDES_RIGHT);
    EXPECT_EQ(r->program_mode, 0);
    EXPECT_EQ(r->switch_s, 1);
    EXPECT_EQ(r->component_mask, 0xC0EFF);
    EXPECT_EQ(r->switch_a, 1);
    EXPECT_EQ(r->calc_method, 1);
    EXPECT_EQ(r->weld_check, 1);
    EXPECT_EQ(r->switch_p, 0);
    EXPECT_EQ(g.four_bolt_method, 2);
    EXPECT_EQ(g.geometry_switch_g, 1);
    EXPECT_EQ(r->loads.count, 1);
    EXPECT_EQ(r->fastener.size, 6);  // M20
    EXPECT_EQ(r->print.extra_information, 0);
    EXPECT_EQ(r->print.intermediate_results, 0);
    // The connection uses the right side alone, yet the left one has to hold the same defaults,
    // ready for a second side to be switched on.
    for (const Anschluss_Side *s : {&g.right, &g.left}) {
        SCOPED_TRACE(s == &g.right ? "right" : "left");
        EXPECT_EQ(s->haunch_from_section, 0);
        EXPECT_EQ(s->connection_type, ANSCHLUSS_END_PLATE);
        EXPECT_DOUBLE_EQ(s->end_plate.t, 20);
        EXPECT_DOUBLE_EQ(s->end_plate.b, 280);
        EXPECT_DOUBLE_EQ(s->end_plate_overhang_top, 80);
        EXPECT_DOUBLE_EQ(s->end_plate_overhang_bottom, 20);
        // A pitch entry is the distance from its row to the next one. Three rows use two entries,
        // which puts them at 40, 40 + 90 = 130 and 130 + 170 = 300 mm; the third entry stays 0.
        EXPECT_EQ(s->rows, 3);
        EXPECT_DOUBLE_EQ(s->edge_top, 40);
        EXPECT_DOUBLE_EQ(s->pitch[0], 90);
        EXPECT_DOUBLE_EQ(s->pitch[1], 170);
        EXPECT_DOUBLE_EQ(s->pitch[2], 0);
        EXPECT_DOUBLE_EQ(s->edge_side, 50);
        EXPECT_DOUBLE_EQ(s->inner_bolt_spacing, 55);
        EXPECT_DOUBLE_EQ(s->column_end_distance, 0);
        for (const Weld_Record *w : {&s->weld_top, &s->weld_web, &s->weld_bottom}) {
            EXPECT_EQ(w->kind, WELD_FILLET);
            EXPECT_DOUBLE_EQ(w->a, 4);
            EXPECT_DOUBLE_EQ(w->l_w, 130);
            EXPECT_DOUBLE_EQ(w->angle, 90);
        }
        EXPECT_EQ(trimmed(s->cleat_section.name), "L 150 X 90 X 12");
        EXPECT_EQ(s->cleat_section.type, PROFILE_ANGLE);
        EXPECT_DOUBLE_EQ(s->cleat_length, 200);
        EXPECT_NEAR(s->cleat_gap, 6, 1e-5);  // half the 12 mm leg
        // Index 19 lies far beyond the three rows in use, so the defaults per row must be filled
        // past them.
        EXPECT_EQ(s->row_position[19], 1);
        EXPECT_EQ(s->side_tail_flag, 2);
        EXPECT_DOUBLE_EQ(s->layer_plate.t, 10);
    }
    EXPECT_EQ(trimmed(g.column.section.name), "HE280A");
    // The strap's length follows from the column section, which must therefore be set first: an HE
    // 280 A is 270 mm deep, so it comes to 470 mm.
    EXPECT_DOUBLE_EQ(g.strap_length, g.column.section.h + 200);
    EXPECT_EQ(g.plates_top.left.fastener.size, 6);
}

// One row per application, program kind and kind / sides entered: what the application's kind
// rules and its switch defaults make of a record.
TEST(AnschlussDefaults, ApplicationsSetKindsSidesAndSwitches) {
    // The first line holds the input, the second the geometry expected and the third the record's
    // switches; the empty comments in the table mark the same borders. The rows are filled by
    // position and all fields are int, so a field added in the middle shifts the values after it
    // without a compiler error.
    struct Case {
        int app, pk, kind_in, sub_in, sides_in, ct_in;
        int kind, sub, sides, ct, layer, haunch_from_section;
        int keep, switch_j, switch_k, weld_check, switch_q, switch_p, switch_s, component_1;
    };
    // The rows for 181 with kind 3 and two sides show the effect of the program kind: the kind
    // becomes 0 both times, but program kind 1 keeps the two sides and program kind 0 leaves one.
    // With 154 the entered sides decide the kind: 2 gives kind 3 and 0 gives kind 2.
    const Case cases[] = {
        // 154: frame joints; without a program kind always one-sided
        {154, 0, 0, 1, 2, 1, /**/ 2, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 1, 1, 0, 0},
        {154, 1, 0, 1, 2, 1, /**/ 3, 1, 2, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {154, 1, 0, 1, 0, 1, /**/ 2, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {154, 1, 1, 1, 0, 1, /**/ 2, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {154, 2, 3, 2, 2, 1, /**/ 3, 2, 2, 1, 0, 1, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        // 161: end-plate splice with a separation layer
        {161, 1, 0, 1, 2, 0, /**/ 1, 1, 0, 1, 2, 0, /**/ 0, 1, 0, 1, 0, 0, 0, 1},
        // 165 and 167: cover-plate splices, settings kept
        {165, 0, 0, 1, 0, 1, /**/ 1, 1, 0, 3, 0, 0, /**/ 1, 0, 0, 0, 1, 1, 0, 0},
        {167, 2, 2, 1, 0, 1, /**/ 1, 1, 0, 3, 0, 1, /**/ 1, 0, 0, 0, 0, 0, 0, 1},
        // any other (the bracket program's 181): beam to column or splice
        {181, 1, 2, 1, 0, 1, /**/ 0, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {181, 1, 3, 1, 2, 1, /**/ 0, 1, 2, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {181, 0, 3, 1, 2, 1, /**/ 0, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 1, 1, 0, 0},
        {181, 1, 1, 1, 2, 3, /**/ 1, 1, 0, 1, 0, 0, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
        {181, 2, 0, 1, 2, 1, /**/ 0, 1, 2, 1, 0, 1, /**/ 0, 0, 1, 1, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("application " + std::to_string(c.app) + ", program kind " + std::to_string(c.pk) +
                     ", kind " + std::to_string(c.kind_in) + ", sides " + std::to_string(c.sides_in));
        Program_Guard guard(c.app, c.pk);
        Record_Holder r;
        // The record is cleared and not initialised, because Anschluss_Init_Record would already
        // bring in the application's kind and switches and hide what the call under test does.
        Anschluss_Clear_Record(r.get());
        Anschluss_Geometry &g = r->geometry;
        // The starting values make a change visible: 161 has to turn switch_j on and switch_k off,
        // and the cover-plate splices have to clear switch_k and weld_check and set keep_settings.
        r->keep_settings = 0;
        r->switch_j = r->switch_q = r->switch_p = r->switch_s = r->component_1_switch = 0;
        r->switch_k = r->weld_check = 1;
        g.kind = c.kind_in;
        g.sub_kind = c.sub_in;
        g.sides = c.sides_in;
        g.right.connection_type = c.ct_in;
        g.right.layer_type = 0;
        // Both sides start with 1, which only the rows with program kind 2 keep; the others must
        // reset it on the left side too.
        g.right.haunch_from_section = g.left.haunch_from_section = 1;
        Anschluss_Apply_Application_Defaults(r.get());
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(g.sub_kind, c.sub);
        EXPECT_EQ(g.sides, c.sides);
        EXPECT_EQ(g.right.connection_type, c.ct);
        EXPECT_EQ(g.right.layer_type, c.layer);
        EXPECT_EQ(g.right.haunch_from_section, c.haunch_from_section);
        EXPECT_EQ(g.left.haunch_from_section, c.haunch_from_section);
        EXPECT_EQ(r->keep_settings, c.keep);
        EXPECT_EQ(r->switch_j, c.switch_j);
        EXPECT_EQ(r->switch_k, c.switch_k);
        EXPECT_EQ(r->weld_check, c.weld_check);
        EXPECT_EQ(r->switch_q, c.switch_q);
        EXPECT_EQ(r->switch_p, c.switch_p);
        EXPECT_EQ(r->switch_s, c.switch_s);
        EXPECT_EQ(r->component_1_switch, c.component_1);
    }
}

// Type 2 is a default for an open layer type, not a fixed value: 0 becomes 2, while an entered 1
// stays. The second call works on a geometry already turned into a splice, so the rule also has to
// hold on repetition.
TEST(AnschlussDefaults, EndPlateSpliceKeepsAGivenLayer) {
    Program_Guard guard(161, 1);
    Anschluss_Geometry g{};
    Anschluss_Clear_Geometry(&g);
    g.right.layer_type = 1;
    Anschluss_Apply_Application_Kind(&g);
    EXPECT_EQ(g.right.layer_type, 1);
    g.right.layer_type = 0;
    Anschluss_Apply_Application_Kind(&g);
    EXPECT_EQ(g.right.layer_type, 2);
}

TEST(AnschlussDefaults, NewCoverPlateSpliceTakesM16FastenersAndNoSketches) {
    Program_Guard guard(165, 0);
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    EXPECT_EQ(r->geometry.kind, ANSCHLUSS_KIND_SPLICE);
    EXPECT_EQ(r->geometry.right.connection_type, ANSCHLUSS_COVER_PLATES);
    // Sizes are index numbers, not diameters: 5 is M16, where the bracket program starts with 6
    // for M20.
    EXPECT_EQ(r->fastener.size, 5);
    EXPECT_EQ(r->print.sketches, 0);
    EXPECT_EQ(r->switch_h, 1);
    EXPECT_EQ(r->switch_s, 1);
    // With this set, a later Anschluss_Apply_Program_Settings leaves the record's switches as they
    // are.
    EXPECT_EQ(r->keep_settings, 1);
}

// The second argument decides: 1 leaves the geometry untouched down to the last byte, 0 resets the
// dimensions that are to be worked out automatically and the calculation switches.
TEST(AnschlussDefaults, CalcOptionsResetAutomaticDimensionsUnlessKept) {
    Program_Guard guard(181, 1);
    auto g = anschluss_test::bracket_geometry();
    g->sides = ANSCHLUSS_SIDES_BOTH;
    for (Anschluss_Side *s : {&g->right, &g->left}) {
        s->web_plate.b = s->web_plate.l = 300;
        s->stiffener_plate.b = s->stiffener_plate.l = 120;
        s->column_end_distance = 45;
        s->rib_recess = 15;
    }
    // the right backing plate is given, the left one's width is left open
    g->right.packing_plate.b = g->right.packing_plate.l = 33;
    g->left.packing_plate.b = 0;
    g->left.packing_plate.l = 150;
    g->column.stiffener_plate.b = 99;
    g->tension_plate.t = 12;
    // These three values differ from the defaults 1, 1 and 2 expected at the end, so a reset that
    // leaves one out shows up.
    g->geometry_switch_g = 2;
    g->geometry_switch_o = 0;
    g->group_reference = 1;

    Anschluss_Geometry before = *g;
    Anschluss_Default_Calc_Options(g.get(), 1);
    EXPECT_EQ(std::memcmp(&before, g.get(), sizeof before), 0);

    Anschluss_Default_Calc_Options(g.get(), 0);
    for (const Anschluss_Side *s : {&g->right, &g->left}) {
        EXPECT_DOUBLE_EQ(s->web_plate.b, 0);
        EXPECT_DOUBLE_EQ(s->stiffener_plate.l, 0);
        EXPECT_DOUBLE_EQ(s->column_end_distance, 0);
        EXPECT_DOUBLE_EQ(s->rib_recess, 0);
    }
    // a given backing plate keeps its size; a dimension left open takes four times the shank of
    // the M20 bolts
    EXPECT_DOUBLE_EQ(g->right.packing_plate.b, 33);
    EXPECT_DOUBLE_EQ(g->right.packing_plate.l, 33);
    EXPECT_DOUBLE_EQ(g->left.packing_plate.b, 80);
    // Each dimension is judged on its own: the open width was filled with 4 x 20 = 80 mm, but the
    // given length of 150 mm stays.
    EXPECT_DOUBLE_EQ(g->left.packing_plate.l, 150);
    EXPECT_DOUBLE_EQ(g->column.stiffener_plate.b, 0);
    EXPECT_DOUBLE_EQ(g->tension_plate.t, 0);
    EXPECT_EQ(g->geometry_switch_g, 1);
    EXPECT_EQ(g->geometry_switch_o, 1);
    EXPECT_EQ(g->group_reference, 2);
}

TEST(AnschlussDefaults, ProgramSettingsSetSwitchesUnlessKeptAndAlwaysPropagate) {
    Program_Guard guard(181, 1);
    for (int keep : {0, 1}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        Record_Holder r;
        Anschluss_Init_Record(r.get());
        r->keep_settings = keep;
        // Each switch starts with the opposite of its default, so the pass with keep 0 shows that
        // it was written and the pass with keep 1 that it was left alone.
        r->switch_a = r->switch_g = r->switch_j = r->component_1_switch = 0;
        r->switch_h = r->switch_q = r->selection_by_mask = 1;
        r->safety.standardised = 0;
        r->geometry.right.packing_plate.b = 0;
        r->common_fastener = 1;
        r->fastener.size = 7;  // M22
        EXPECT_EQ(Anschluss_Apply_Program_Settings(r.get()), 1);
        EXPECT_EQ(r->switch_a, keep ? 0 : 1);
        EXPECT_EQ(r->switch_g, keep ? 0 : 1);
        EXPECT_EQ(r->switch_j, keep ? 0 : 1);
        EXPECT_EQ(r->switch_h, keep ? 1 : 0);
        EXPECT_EQ(r->selection_by_mask, keep ? 1 : 0);
        EXPECT_EQ(r->safety.standardised, keep ? 0 : 1);
        // The width is 4 x 20 = 80 mm although the template fastener is M22, which would give 88
        // mm. The plate is thus sized while the bolts are still M20, before the template reaches
        // them; swapping these steps would change the result.
        EXPECT_DOUBLE_EQ(r->geometry.right.packing_plate.b, keep ? 0 : 80);
        // the template fastener reaches the bolts either way
        EXPECT_EQ(r->geometry.right.bolts.size, 7);
        EXPECT_EQ(r->geometry.print_common_fastener, 1);
    }
}

TEST(AnschlussDefaults, CommonMaterialAndFastenerReachEveryPart) {
    Program_Guard guard(181, 1);
    Record_Holder r;
    Anschluss_Init_Record(r.get());
    Anschluss_Geometry &g = r->geometry;
    g.sides = ANSCHLUSS_SIDES_BOTH;
    r->material.grade = 2;  // S355
    Mat_Check_Plausibility(&r->material, 0.0, nullptr, 0, "");
    // One grade, two thicknesses: 45 mm falls into the band above 40 mm and 20 mm into the one
    // below, so the plates must end with different strengths. Copying the common material's
    // strength unchanged would fail here.
    g.right.end_plate.t = 45;
    g.left.end_plate.t = 20;
    g.column.web_plate.t = 0;  // takes the column web's thickness
    r->common_fastener = 1;
    r->fastener.size = 7;
    r->fastener.bolt_class = 4;
    EXPECT_EQ(Anschluss_Propagate_Material(r.get()), 1);

    // EN 1993-1-1 Table 3.1: S355 has 335 / 470 N/mm2 for 40 < t <= 80 mm
    EXPECT_DOUBLE_EQ(g.right.end_plate.mat.fy, 335);
    EXPECT_DOUBLE_EQ(g.right.end_plate.mat.fu, 470);
    EXPECT_DOUBLE_EQ(g.left.end_plate.mat.fy, 355);
    EXPECT_DOUBLE_EQ(g.left.end_plate.mat.fu, 490);
    EXPECT_EQ(g.column.section.mat.grade, 2);
    EXPECT_EQ(g.column.web_plate.mat.grade, 2);
    EXPECT_EQ(g.left.beam.mat.grade, 2);
    EXPECT_EQ(g.plates_bottom.inner.mat.grade, 2);
    EXPECT_EQ(g.print_common_material, 1);

    // The list names the fasteners of both sides, of the three cover-plate groups and of the
    // strap. A fastener added to the geometry has to be entered here by hand, as the test cannot
    // notice its absence.
    const Fastener_Record *all[] = {&g.right.bolts,           &g.right.cleat_bolts,      &g.left.bolts,
                                    &g.left.cleat_bolts,      &g.plates_top.left.fastener, &g.plates_top.right.fastener,
                                    &g.plates_web.left.fastener, &g.plates_web.right.fastener,
                                    &g.plates_bottom.left.fastener, &g.plates_bottom.right.fastener,
                                    &g.strap_fastener};
    for (const Fastener_Record *f : all) {
        EXPECT_EQ(f->size, 7);
        EXPECT_EQ(f->bolt_class, 4);
    }

    // Without the common switches nothing is distributed.
    r->common_material = r->common_fastener = 0;
    // Size 8 and grade 0 differ from what the parts should keep, so a distribution that ran in
    // spite of the cleared switches would change the 7 or the 0 checked below.
    r->fastener.size = 8;
    g.right.end_plate.mat.grade = 0;
    EXPECT_EQ(Anschluss_Propagate_Material(r.get()), 0);
    EXPECT_EQ(g.right.end_plate.mat.grade, 0);
    EXPECT_EQ(g.right.bolts.size, 7);
    EXPECT_EQ(g.print_common_material, 0);
}

TEST(AnschlussDefaults, BeamAndSideCopies) {
    auto g = anschluss_test::bracket_geometry();
    Anschluss_Side &src = g->right;
    src.beam_angle = 12;
    src.haunch_length = 400;
    src.stiffener_plate.t = 14;
    // Five rows use four pitches, so pitch[3] and row_bolts[4] are the last entries in use; a copy
    // that stopped after the usual three rows would miss them.
    src.rows = 5;
    src.pitch[3] = 66;
    src.row_bolts[4] = 2;
    src.inclined = 1;  // derived: never copied
    src.edge_bottom = 35;

    Anschluss_Side target{};
    Anschluss_Clear_Side(&target);
    // Both fields belong to the beam part and are non-zero here, so that clearing them is visible.
    target.beam_angle = 7;
    target.inclined = 1;
    Anschluss_Copy_Beam(nullptr, &target);
    Anschluss_Side cleared{};
    Anschluss_Clear_Side(&cleared);
    // Comparing the whole side works because the fields outside the beam part were cleared before
    // the call and must not have been touched by it.
    EXPECT_EQ(std::memcmp(&target, &cleared, sizeof target), 0) << "no source leaves a cleared beam part";

    Anschluss_Side untouched = target;
    // Unlike the beam copy, which clears its target when the source is missing, the side copy
    // refuses a null pointer on either end, returns 0 and leaves the target as it was.
    EXPECT_EQ(Anschluss_Copy_Side(nullptr, &target), 0);
    EXPECT_EQ(Anschluss_Copy_Side(&src, nullptr), 0);
    EXPECT_EQ(std::memcmp(&target, &untouched, sizeof target), 0);

    EXPECT_EQ(Anschluss_Copy_Side(&src, &target), 1);
    EXPECT_DOUBLE_EQ(target.beam_angle, 12);
    EXPECT_DOUBLE_EQ(target.haunch_length, 400);
    EXPECT_DOUBLE_EQ(target.stiffener_plate.t, 14);
    EXPECT_EQ(target.rows, 5);
    EXPECT_DOUBLE_EQ(target.pitch[3], 66);
    EXPECT_EQ(target.row_bolts[4], 2);
    EXPECT_DOUBLE_EQ(target.edge_bottom, 35);
    // The source holds 1 and the target was cleared before, so the 0 shows that the flag was
    // passed over.
    EXPECT_EQ(target.inclined, 0);
}

TEST(AnschlussDefaults, GeometryCopyEqualsItsSourceOutsideTheDerivedBlock) {
    auto g = anschluss_test::bracket_geometry();
    Anschluss_Geometry &s = *g;
    // The target starts with zeros, so a field that is not copied shows up only if its source is
    // non-zero. A new field in the geometry therefore needs a value here to be covered.
    s.sides = ANSCHLUSS_SIDES_BOTH;
    s.top_edge_offset = 35;
    s.bracket_fill = 1;
    s.column.stiffeners = 1;
    s.column.stiffener_plate.t = 13;
    s.column.stiffener_distance = 222;
    s.right.rows = 4;
    s.right.pitch[2] = 75;
    s.left.connection_type = ANSCHLUSS_WELDED;
    s.left.weld_web.a = 6;
    s.left.haunch_length = 300;
    s.intermediate_overhang_top = 11;
    s.strap_rows = 3;
    s.strap_pitch[1] = 95;
    s.plates_web.outer.t = 9;
    s.geometry_value_y = 2.5;
    s.geometry_switch_x = 1;
    s.axial_force_ignored = 1;
    s.print_common_fastener = 1;

    Anschluss_Geometry t{};
    Anschluss_Copy_Geometry(&s, &t);
    // The derived blocks of the sides are not copied: compare with them cleared in the source.
    Anschluss_Geometry expected = s;
    for (Anschluss_Side *side : {&expected.right, &expected.left}) {
        Anschluss_Side cleared{};
        Anschluss_Clear_Side(&cleared);
        // The derived block runs from side_flag_a up to, but not including, connection_type. The
        // range rests on the order of the members: a copied field placed between the two would be
        // cleared in the expected geometry and make the comparison fail.
        const std::size_t from = offsetof(Anschluss_Side, side_flag_a), to = offsetof(Anschluss_Side, connection_type);
        std::memcpy(reinterpret_cast<char *>(side) + from, reinterpret_cast<char *>(&cleared) + from, to - from);
    }
    EXPECT_EQ(std::memcmp(&expected, &t, sizeof t), 0);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
