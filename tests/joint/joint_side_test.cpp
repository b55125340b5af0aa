// The side driver on recording fakes of the component modules and of the joint resistance: the
// selection table, the component list, the failure report with its message box, the flags of a
// side, and the bending and shear joints.
#include "joint_side.h"

#include "anschluss_work_record.h"
#include "joint_fake_modules.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "program_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Fake_Components;
using test_support::Work_Record;
namespace hl = plat::headless;

namespace {

// Runs Joint_Compute_Components on a small record and checks what can be observed from outside:
// the components called and their order, the listed text, the return code, the message box and the
// global flags. Side_Fixture builds the record and puts fake_rows into the global pointer
// Joint_Bolt_Row_Resistances_Entry, so the joint resistance step is merely counted and returns a
// chosen code. The two g_row variables are shared by all fixtures and reset by the constructor. A
// test with several fixtures therefore has to read the count before it builds the next one, and
// set the result after building it.
int g_row_calls = 0;
int g_row_result = 0;
int fake_rows(Anschluss_Record *, int, Anschluss_Side_Result *, FILE *list, int) {
    // Counted even when there is no list, so a run without output still shows whether the driver
    // got as far as the joint resistance.
    ++g_row_calls;
    if (list) OList_Printf(list, "ROWS\n");
    return g_row_result;
}

// A cleared record of the bracket program with a bolted end-plate side on the right, its result
// array, the fakes of every component and of the joint resistance.
struct Side_Fixture {
    Work_Record r;
    Fake_Components fakes;
    // The member initializer runs before the constructor body, so it saves the pointer before
    // fake_rows replaces it. In a test with several fixtures the later ones save fake_rows itself.
    int (*saved_entry)(Anschluss_Record *, int, Anschluss_Side_Result *, FILE *, int) =
        Joint_Bolt_Row_Resistances_Entry;
    Side_Fixture() {
        r.zero_results();
        r->geometry.kind = ANSCHLUSS_KIND_BRACKET;
        side().connection_type = ANSCHLUSS_END_PLATE;
        Joint_Bolt_Row_Resistances_Entry = fake_rows;
        g_row_calls = 0;
        g_row_result = 0;
    }
    // Fixtures of one scope are destroyed in reverse order, so the first one built restores last
    // and puts back the entry that was there before the test.
    ~Side_Fixture() { Joint_Bolt_Row_Resistances_Entry = saved_entry; }
    Anschluss_Side &side() { return r->geometry.right; }
    Anschluss_Side_Result &result() { return r->results[0].side[0]; }
    // Returns the driver's own code. The tests expect 0 when there is nothing to compute and 1 for
    // an empty mask choice, a failed component or a failed joint resistance.
    int run(FILE *list = nullptr, int level = 2, int intermediate = 1, int message = 0) {
        return Joint_Compute_Components(r.get(), 0, &r->results[0], list, level, 0, intermediate, message);
    }
    // The listing is written in code page 850 and converted here, so the expected texts with
    // umlauts can stand in the source as UTF-8. The return code is handed out only if the caller
    // passes rc.
    std::string listed(int level = 2, int intermediate = 1, int *rc = nullptr) {
        test_support::Listing l;
        const int result = run(l.f, level, intermediate);
        if (rc) *rc = result;
        return plat::cp850_to_utf8(l.text());
    }
};

}  // namespace

// The comparison covers the order of the calls as well as the choice: component 4 is expected
// before component 3 wherever both run.
TEST(JointSide, SelectionByTypeSwitchesAndForceKind) {
    struct Row {
        const char *what;
        // The columns are written into the record or the side result below. As the row names show,
        // type is 0 welded, 1 end plate, 2 cleats, 3 cover plates; kind is 0 beam-to-column, 1
        // splice; force 1 is compression.
        int type, kind, inclined, haunched, mirrored, mode, mask, layer, weld, bolts, force, tension_rows;
        bool intermediate_plate;
        std::vector<int> expected;
    };
    // Twenty set bits. Bit n - 1 stands for component n, so this asks for components 1 to 20, and
    // the connection type still has to drop those that do not apply.
    const int all = 0xFFFFF;
    // Many rows change one input against a neighbour. The layer adds 15 on a splice but not on a
    // beam-to-column joint; a haunch replaces 7 by 20 unless the side is mirrored; compression
    // drops 3, 4, 5, 8 and 10 from an end plate until one tension row brings them back.
    const std::vector<Row> rows = {
        {"end plate", 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"welded", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 7}},
        {"welded, intermediate plate", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, true, {1, 2, 3, 7}},
        {"splice end plate, layer", 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, false, {5, 7, 8, 10, 11, 12, 15}},
        {"beam-to-column end plate, layer", 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"welded splice, inclined", 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, false, {19}},
        {"welded splice, straight", 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, false, {}},
        {"mask of every component", 1, 0, 0, 0, 0, 1, all, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"cover plates, every bit", 3, 0, 0, 0, 0, 1, all, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 6, 7, 8, 10, 11, 12}},
        {"compression, end plate", 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, false, {1, 2, 7, 11, 12}},
        {"compression, tension row", 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"compression, welded", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, false, {1, 2, 4, 3, 7}},
        {"compression, cleats", 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, false, {1, 2, 11, 12}},
        {"haunched", 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 8, 10, 11, 12, 20}},
        {"haunched, mirrored", 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}},
        {"inclined, weld switch", 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10, 11, 12, 19}},
        {"no bolts", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, {1, 2, 4, 3, 5, 7, 8, 10}},
    };
    for (const Row &row : rows) {
        // A new fixture for each row keeps the call log and the settings of one case out of the
        // next.
        Side_Fixture f;
        f.side().connection_type = row.type;
        f.r->geometry.kind = row.kind;
        f.result().side_model.inclined = row.inclined;
        f.result().side_model.haunched = row.haunched;
        f.result().mirrored = row.mirrored;
        f.r->selection_by_mask = row.mode;
        if (row.mode == 1) f.r->component_mask = row.mask;
        f.side().layer_type = row.layer;
        f.r->weld_method = row.weld;
        f.r->switch_g = row.bolts;
        f.result().force_kind = row.force;
        f.result().side_model.tension_rows_top = row.tension_rows;
        // A thickness is all the test sets to make the intermediate plate present; the welded side
        // then loses component 4.
        if (row.intermediate_plate) f.r->geometry.intermediate_plate.t = 15;
        f.run();
        EXPECT_EQ(f.fakes.computed(), row.expected) << row.what;
    }
}

TEST(JointSide, SwitchesThatComputeNothing) {
    Side_Fixture f;
    f.r->selection_by_mask = 2;  // no components at all: nothing written, not even the heading
    EXPECT_EQ(f.listed(), "");
    EXPECT_TRUE(f.fakes.log.empty());
    EXPECT_EQ(g_row_calls, 0);

    Side_Fixture g;
    g.r->switch_e = 0;  // no action switch
    // Having nothing to compute is no error here: the code is 0, unlike the empty mask choice,
    // which gives 1.
    EXPECT_EQ(g.run(), 0);
    EXPECT_TRUE(g.fakes.computed().empty());

    Side_Fixture h;
    h.r->component_1_switch = 0;
    h.run();
    EXPECT_EQ(h.fakes.computed(), (std::vector<int>{2, 4, 3, 5, 7, 8, 10, 11, 12}));
}

TEST(JointSide, ComponentListOfTheConnectionType) {
    Side_Fixture f;
    const std::string text = f.listed(2);
    // The list names the components in ascending order, although 4 is computed before 3.
    EXPECT_NE(text.find("Stirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"),
              std::string::npos)
        << text;
    // Reserve, heading with its bookmark, the chapter closed, then the joint resistance.
    EXPECT_NE(text.find("#RESERVE\n4\n"), std::string::npos);
    EXPECT_NE(text.find("#BOOKMARK\n16\n"), std::string::npos);
    EXPECT_NE(text.find("#BOOKMARK\n17\n"), std::string::npos);
    EXPECT_NE(text.find("#RESERVE\n3\n"), std::string::npos);
    EXPECT_LT(text.find("Grundkomponenten"), text.find("Anschlusstragfähigkeit"));
    // Has to be read before the next fixture is built, because its constructor sets the counter
    // back to 0.
    EXPECT_EQ(g_row_calls, 1);

    // At level 1 the list line is not written; without the intermediate-results switch neither
    // the chapter nor the components' derivations are.
    Side_Fixture g;
    EXPECT_EQ(g.listed(1).find("╬tGrundkomponenten:"), std::string::npos);
    Side_Fixture h;
    const std::string quiet = h.listed(2, 0);
    EXPECT_EQ(quiet.find("Gk 1:"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("#RESERVE\n4\n"), std::string::npos);
    // Switching off the intermediate results silences the derivations but not the joint
    // resistance, which is still computed and headed.
    EXPECT_NE(quiet.find("Anschlusstragfähigkeit"), std::string::npos);
}

TEST(JointSide, EmptyMaskChoiceEndsTheSide) {
    Side_Fixture f;
    f.r->selection_by_mask = 1;
    f.r->component_mask = 1 << 5;  // component 6 only: not on an end plate
    int rc = 0;
    const std::string text = f.listed(2, 1, &rc);
    // A mask that leaves no component counts as a failure, while selection mode 2 above ends
    // silently.
    EXPECT_EQ(rc, 1);
    EXPECT_NE(text.find("Zur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Die Berechnung kann nicht durchgeführt werden"), std::string::npos);
    EXPECT_TRUE(f.fakes.log.empty());
    EXPECT_EQ(g_row_calls, 0);
    // The mask's choice in ascending order.
    Side_Fixture g;
    g.r->selection_by_mask = 1;
    // Bits 9, 4 and 0 give components 10, 5 and 1; all three exist on an end plate, so none is
    // filtered out.
    g.r->component_mask = (1 << 9) | (1 << 4) | (1 << 0);
    EXPECT_NE(g.listed(2).find("Stirnblechanschluss:╬r  ╬tgewählte Grundkomponente(n):  1, 5, 10\n"),
              std::string::npos);
}

TEST(JointSide, FailuresAreReportedAfterEveryComponentRan) {
    hl::begin_test();
    // The second pass switches the intermediate results off, which must add the five hint lines to
    // the box.
    for (int intermediate = 1; intermediate >= 0; --intermediate) {
        Side_Fixture f;
        f.fakes.compute_result[3] = 1;
        // Any nonzero code of a component marks it as failed. The codes 1 and 4 are reported
        // alike, and the side returns 1 in either case.
        f.fakes.compute_result[5] = 4;
        // The answer has to be queued before the run, since the box opens inside it.
        hl::queue_ok();
        test_support::Listing l;
        EXPECT_EQ(f.run(l.f, 1, intermediate, 1), 1);
        const std::string text = plat::cp850_to_utf8(l.text());
        EXPECT_NE(text.find("Fehler bei der Berechnung der Grundkomponente(n) 3, 5"), std::string::npos) << text;
        // Ten is the full set of an end plate, so the failure of 3 did not stop the components
        // after it. The joint resistance, however, is skipped.
        EXPECT_EQ(f.fakes.computed().size(), 10u);
        EXPECT_EQ(g_row_calls, 0);
        // An assertion rather than an expectation, because back() on an empty vector below would
        // be undefined.
        ASSERT_FALSE(hl::boxes().empty());
        std::vector<std::string> lines;
        for (const std::string &line : hl::boxes().back().lines) lines.push_back(plat::cp850_to_utf8(line));
        // the box names each component in words below their numbers
        std::vector<std::string> expected = {
            "Fehler bei Berechnung der Grundkomponente(n) 3, 5:", "Gk 3: Stützensteg mit Querzugbeanspruchung",
            "Gk 5: Stirnblech mit Biegung"};
        if (!intermediate) {
            expected.push_back("*****");
            expected.push_back("Nähere Informationen erhalten Sie bei Aktivierung");
            expected.push_back("des Schalters 'Zwischenergebnisse'");
            expected.push_back("im Modus 'standard' oder 'ausführlich'");
            expected.push_back("in den Druckeinstellungen.");
        }
        EXPECT_EQ(lines, expected);
    }
    // Without the message switch no box.
    const size_t boxes = hl::boxes().size();
    Side_Fixture f;
    f.fakes.compute_result[3] = 1;
    // The return code reports the failure even with neither list nor box.
    EXPECT_EQ(f.run(nullptr, 1, 1, 0), 1);
    EXPECT_EQ(hl::boxes().size(), boxes);
    hl::end_test();
}

TEST(JointSide, FailureTextStopsAtFiftyEightCharacters) {
    char text[JOINT_FAILURE_TEXT_SIZE] = "";
    for (int n : {1, 2, 4, 3, 5, 6, 7, 8, 10, 11, 12, 19, 20, 15}) Joint_Add_Failure(text, n);
    // Each entry brings its own leading blank and, after the first, a comma. These fourteen
    // numbers take 47 characters, so nothing is cut.
    EXPECT_STREQ(text, " 1, 2, 4, 3, 5, 6, 7, 8, 10, 11, 12, 19, 20, 15");
    // Longer texts end in " ..." once or twice and never pass 58 characters.
    struct Row {
        const char *start;
        const char *end;
        // Every further 10 takes four characters, as does " ...". Row one grows 43, 47, 51 and
        // then 55 with the dots; a second set would reach 59. Row three grows 42, 46, 50, then 54
        // and 58 with two sets of dots.
        size_t length;
    } rows[] = {
        {" 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10", ", 10 ...", 55},
        {" 10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 1", ", 10 ...", 57},
        {" 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 1", ", 10 ... ...", 58},
    };
    for (const Row &row : rows) {
        char t[JOINT_FAILURE_TEXT_SIZE] = "";
        std::strcpy(t, row.start);
        // Twenty calls are far more than fit, so the later ones also prove that a full text stays
        // unchanged.
        for (int i = 0; i < 20; ++i) Joint_Add_Failure(t, 10);
        const std::string got = t;
        EXPECT_EQ(got.size(), row.length) << got;
        EXPECT_EQ(got.substr(got.size() - std::strlen(row.end)), row.end) << got;
    }
}

TEST(JointSide, BendingJointWritesNoShearPartAndShearJointNoRows) {
    Side_Fixture f;
    f.r->print.intermediate_results = 1;
    const std::string bending = f.listed(2);
    EXPECT_EQ(g_row_calls, 1);
    EXPECT_EQ(bending.find("Schubtragfähigkeit"), std::string::npos);

    Side_Fixture g;
    // switch_e asks for the bending joint and switch_h for the shear joint; with the first off,
    // the bolt rows must not be called.
    g.r->switch_e = 0;
    g.r->switch_h = 1;  // shear joint
    const std::string shear = g.listed(2);
    EXPECT_EQ(g_row_calls, 0);
    EXPECT_EQ(shear.find("Anschlusstragfähigkeit"), std::string::npos);
    EXPECT_NE(shear.find("Schubtragfähigkeit"), std::string::npos);

    // A failing joint resistance.
    Side_Fixture h;
    // Set after the fixture is built, since its constructor resets the result to 0.
    g_row_result = 1;
    const std::string failing = h.listed(1);
    EXPECT_NE(failing.find("Fehler bei der Berechnung der Biegetragfähigkeit"), std::string::npos);
    g_row_result = 1;
    EXPECT_EQ(h.run(), 1);
}

TEST(JointSide, FlagsTellAboutTheSideComputedLast) {
    Side_Fixture f;
    // Both flags are globals that outlive the run, so the next run on the same record starts with
    // them set and has to clear them itself.
    f.run();
    EXPECT_EQ(Joint_Any_Component_Flag, 1);
    EXPECT_EQ(Joint_Tension_Component_Flag, 1);
    // A side that ends before its selection leaves no flag of the side before.
    f.r->selection_by_mask = 2;
    f.run();
    EXPECT_EQ(Joint_Any_Component_Flag, 0);
    EXPECT_EQ(Joint_Tension_Component_Flag, 0);

    // A tension connection without components after a side with components still says so.
    Side_Fixture g;
    g.run();
    g.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    g.side().connection_type = ANSCHLUSS_WELDED;  // straight welded splice: nothing to compute
    // Force kind 2 is tension and 1 is compression, as the headings (Zug) and (Druck) in the
    // expected texts show.
    g.result().force_kind = 2;
    const std::string text = g.listed(2);
    EXPECT_NE(text.find("Normalkraftanschluss (Zug): --\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Es werden keine Grundkomponenten berechnet"), std::string::npos);
    // A compression connection whose filter dropped the tension components names the rest.
    Side_Fixture h;
    h.result().force_kind = 1;
    EXPECT_NE(h.listed(1).find("Normalkraftanschluss (Druck): 1, 2, 7, 11, 12\n"), std::string::npos);
    EXPECT_EQ(Joint_Tension_Component_Flag, 0);
}

TEST(JointSide, ShearJointEndPlateLimitedByTheWebWeld) {
    // End plate t 20, l_eff = d_w 300, S235: V_ep,Rd = 235/sqrt(3) * 20 * 300 = 814.06 kN; the
    // fillet web weld a 5 by the simplified method, 2 f_vw,d a l_eff = 623.54 kN, governs.
    Side_Fixture f;
    f.r->switch_e = 0, f.r->switch_h = 1, f.r->weld_method = 1;
    Mat_Init(&f.side().end_plate.mat);
    f.side().end_plate.t = 20;
    f.side().weld_web.a = 5;
    Profile_Record &beam = f.result().side_model.beam;
    Mat_Init(&beam.mat);
    // t_w is given in this run only; the second run below omits it and must still reach the same
    // v_ep_rd.
    beam.d_w = 300, beam.t_w = 7.1;
    // The flag is global, so it is cleared first; the 1 expected below then comes from this run.
    Rec_Weld_Governs_Flag = 0;
    const std::string text = f.listed(1);
    // Resistances are kept in N and listed in kN. With f_vw,d = 207.85 N/mm², 2 * 207.85 * 5 * 300
    // gives about 623540 N, below the plate's 814060 N.
    EXPECT_NEAR(f.result().v_ep_rd, 623.54e3, 10.0);
    EXPECT_EQ(Rec_Weld_Governs_Flag, 1);
    EXPECT_NE(text.find("Schubtragfähigkeit des Stirnblechs\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Blech:  V╬\\ep,Rd╬r = 814.06 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("V╬\\ep,Rd╬r = F╬\\w,Rd╬r = 623.54 kN"), std::string::npos) << text;
    // The same without a list.
    Side_Fixture g;
    g.r->switch_e = 0, g.r->switch_h = 1, g.r->weld_method = 1;
    Mat_Init(&g.side().end_plate.mat);
    g.side().end_plate.t = 20;
    g.side().weld_web.a = 5;
    Mat_Init(&g.result().side_model.beam.mat);
    g.result().side_model.beam.d_w = 300;
    g.run();
    // Compared exactly: writing the list must not influence the calculation.
    EXPECT_EQ(g.result().v_ep_rd, f.result().v_ep_rd);
    // Cleared again so that later tests in the same process do not inherit it.
    Rec_Weld_Governs_Flag = 0;
}

}  // namespace BRACKET_TEST_FILE_ID
