// The data check's bolt spacings and edge distances on the bracket's default connection (end plate
// 20 x 280 on HE 280 A, rows at 40, 130 and 300 mm, M20 10.9 with d0 22 and d_p 37): bolts to
// welds, EN 1993-1-8 Table 3.3 minima and maxima in the three spacing modes, the T-stub model of
// the overhang rows, lateral distances, flange cleats and distances between stiffening elements.
#include "anschluss_check_steps.h"
#include "anschluss_test_util.h"

#include "plat_cp850.h"
#include "plat_headless.h"
#include "rec_version.h"
#include "stream_capture.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

using anschluss_test::Program_Guard;
using Geo = Anschluss_Geometry;
using test_support::written;

using anschluss_test::box_shown;
using anschluss_test::cp;

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

struct CheckSpacings : ::testing::Test {
    Program_Guard guard{181, 1};
    std::unique_ptr<Geo> g = anschluss_test::bracket_geometry();
    Anschluss_Side &S = g->right;
    int result = 0;
    void SetUp() override {
        plat::headless::begin_test(0);
        Anschluss_Validity_Warning = 0;
    }
    void TearDown() override { Anschluss_Validity_Warning = 0; }
    std::string run(int level = 1) {
        plat::headless::begin_test(0);
        return written([&](FILE *f) { result = Anschluss_Check_Data(g.get(), 0, f, level, 1); });
    }
};

TEST_F(CheckSpacings, BoltsTooCloseToTheTopFlangeWeld) {
    S.edge_top = 60;
    S.pitch[0] = 70;  // the rows stay at 130 and 300 mm
    const std::string text = run();
    // e_fl,o = (80 - 4 sqrt 2 - 37/2) - 60 = -4.16 mm
    const std::string line = cp("Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\fl,o╬r = -4.2 mm ¾ 0) ");
    EXPECT_TRUE(has(text, line + Rec_Verdict_Red_Marks())) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(box_shown(cp("Schraubenabstände zu den Schweißnähten überprüfen !")));
    EXPECT_EQ(result, 0) << "the finding changes neither the result nor the ok line";
    EXPECT_TRUE(has(text, std::string(Rec_Verdict_Ok_Purple()) + "\n"));
    EXPECT_FALSE(has(text, cp("fl,u"))) << "only the negative distances are listed";

    // a butt weld at the top flange has no distance to keep
    S.weld_top.a = 13;
    EXPECT_FALSE(has(run(), cp("zu den Schweißnähten")));
}

TEST_F(CheckSpacings, MaximumPitchIsANoticeAtLevelOne) {
    // t = min(20, 13) = 13: p_max = min(14 t, 200) = 182 mm. The rows start at 30 mm, so that the
    // third one (at 310 mm) keeps its washer clear of the bottom flange.
    S.edge_top = 30;
    S.pitch[1] = 190;
    const std::string text = run(1);
    EXPECT_EQ(result, 0);
    const std::string note = cp("╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                                "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    EXPECT_TRUE(has(text, note)) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp("╬_Schraubenabstände am Stirnblech\n")));
    EXPECT_TRUE(has(text, cp("p╬\\1╬r = 190.0 mm")));
    EXPECT_FALSE(has(text, cp("Minimale Rand-")));
    EXPECT_TRUE(plat::headless::boxes().empty());

    // the pitch of 170 mm and the gauge 280 - 2 x 50 = 180 mm pass
    S.pitch[1] = 170;
    const std::string passing = run(1);
    EXPECT_FALSE(has(passing, cp("Maximale Rand-")));
    EXPECT_TRUE(has(passing, cp("╬tp╬\\2╬r = 180.0 mm < min(14╬/.╬rt, 200 mm) = 182.0 mm")));

    // the third row at 320 mm, 23.5 mm from the bottom flange's centre: its washer reaches the flange
    S.edge_top = 40;
    S.pitch[1] = 190;
    const std::string at_flange = run(1);
    EXPECT_TRUE(has(at_flange, cp("Schraubenreihe 3 befindet sich in Höhe einer Steife (eines Flanschs)")));
    EXPECT_EQ(result, 1);

    // quiet: minima only
    S.edge_top = 30;
    const std::string quiet = run(0);
    EXPECT_FALSE(has(quiet, cp("Maximale Rand-"))) << plat::cp850_to_utf8(quiet);
    EXPECT_FALSE(has(quiet, cp("190.0")));
}

TEST_F(CheckSpacings, MinimumEdgeDistanceByMode) {
    S.edge_top = 20;  // 20 < 1.2 d0 = 26.4 mm
    S.pitch[0] = 110;
    const std::string minimum = cp("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden ") + Rec_Verdict_Red_Marks();
    const std::string side_text = cp("Schraubenabstände am Stirnblech überprüfen ") + Rec_Verdict_Red_Marks();
    const std::string executable = std::string(Rec_Markup_Red()) +
                                   cp("Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!") +
                                   Rec_Markup_Colour_End() + "\n";

    g->geometry_switch_g = 1;
    std::string text = run();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(has(text, minimum)) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, side_text));
    EXPECT_TRUE(box_shown(cp("Schraubenabstände am Stirnblech überprüfen !")));
    EXPECT_FALSE(has(text, executable));

    g->geometry_switch_g = 2;
    text = run();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(has(text, executable)) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, minimum));
    EXPECT_FALSE(has(text, side_text));
    EXPECT_FALSE(box_shown(cp("Schraubenabstände am Stirnblech überprüfen !")));

    g->geometry_switch_g = 0;
    text = run();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(has(text, executable));
    EXPECT_FALSE(has(text, cp("26.4")));
}

TEST_F(CheckSpacings, FrameCornersAndColumnHeadsSkipThePart) {
    S.edge_top = 20;
    S.pitch[0] = 110;
    const struct {
        int kind, sub;
    } skipped[] = {{ANSCHLUSS_KIND_FRAME, 2}, {ANSCHLUSS_KIND_HEAD, 1}, {ANSCHLUSS_KIND_HEAD, 2}};
    for (auto k : skipped) {
        auto geo = anschluss_test::bracket_geometry();
        geo->kind = k.kind;
        geo->sub_kind = k.sub;
        geo->right.edge_top = geo->left.edge_top = 20;
        geo->right.pitch[0] = geo->left.pitch[0] = 110;
        const std::string text = written([&](FILE *f) { Anschluss_Check_Data(geo.get(), 0, f, 1, 0); });
        EXPECT_FALSE(has(text, cp("Minimale Rand-"))) << k.kind << " " << k.sub << plat::cp850_to_utf8(text);
        EXPECT_FALSE(has(text, cp("Schraubenabstände am Stirnblech"))) << k.kind << " " << k.sub;
    }
}

TEST_F(CheckSpacings, OneRowInTheUpperOverhang) {
    S.rows = 1;  // e_o 40 < h_p,o 80: a = 40, b = h_p = 370
    const std::string tstub = cp("T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 370.0 mm >> 40.0 mm.\n");
    g->geometry_switch_o = 1;  // L-stub
    std::string text = run();
    EXPECT_TRUE(has(text, tstub)) << plat::cp850_to_utf8(text);
    EXPECT_TRUE(has(text, cp(" ê  bei positivem Moment Berechnung als L-Stummel ") + Rec_Verdict_Purple_Marks()));
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 0);
    EXPECT_EQ(result, 0);

    g->geometry_switch_o = 0;  // T-stub model with its validity hint
    text = run();
    EXPECT_TRUE(has(text, tstub));
    EXPECT_TRUE(has(text, cp("Die Gültigkeit des Verfahrens ist nicht gewährleistet")));
    EXPECT_FALSE(has(text, cp("L-Stummel")));
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 1);
    EXPECT_EQ(result, 0);
    // the check never clears the flag
    S.rows = 3;
    run();
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 1);
}

TEST_F(CheckSpacings, EndPlateWiderThanTheFlanges) {
    S.end_plate.b = 400;  // e = (280 + 2 x 50 - 400) / 2 = -10 mm at beam and column
    const std::string text = run();
    EXPECT_TRUE(has(text, cp("Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = -10.0 mm < 0.\n")))
        << plat::cp850_to_utf8(text);
    EXPECT_EQ(Nchw_Method_Doubt_Flag, 1);
    EXPECT_TRUE(has(text, cp("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = -10.0 mm ¾ 0) ")));
    EXPECT_TRUE(box_shown(cp("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -10.0 mm ¾ 0) !")));
    EXPECT_EQ(result, 1);

    g->geometry_switch_g = 2;
    const std::string executable = run();
    EXPECT_TRUE(has(executable, cp("Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar")));
    EXPECT_EQ(result, 0);
}

TEST_F(CheckSpacings, FlangeCleatsWithoutRowsOnTheBeamFlange) {
    S.connection_type = ANSCHLUSS_CLEATS;
    S.cleat_rows = 0;
    S.edge_side = 10;  // below half the washer: the angle's distance
    const std::string text = run();
    EXPECT_TRUE(has(text, cp("Flanschwinkel: Abstände überprüfen ") + Rec_Verdict_Red_Marks())) << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, cp("Winkelschenkel 2")));
    EXPECT_EQ(result, 1);

    S.edge_side = 50;
    S.cleat_rows = 2;
    const std::string legs = run();
    EXPECT_TRUE(has(legs, cp("╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n"))) << plat::cp850_to_utf8(legs);
    EXPECT_TRUE(has(legs, cp("╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\n")));
}

TEST_F(CheckSpacings, HaunchFlangeTooCloseToTheBottomFlange) {
    S.haunch_length = 50;
    S.haunch_angle = 10;  // h_v = 50 tan 10 = 8.8 mm: p_st,2-3 = (13 - 13) / 2 + 8.8 < 13 mm
    const std::string text = run();
    EXPECT_TRUE(has(text, cp("Abstand zwischen den Steifen (Flansche) p╬\\st,2-3╬r = 8.8 mm ¾ t╬\\st╬r = 13.0 mm ") +
                              Rec_Verdict_Red_Marks()))
        << plat::cp850_to_utf8(text);
    EXPECT_FALSE(has(text, cp("p╬\\st,1-2")));
    EXPECT_TRUE(box_shown(cp("Abstand zwischen den Steifen (Flansche) pst,2-3 = 8.8 mm ¾ 13.0 mm")));
    EXPECT_EQ(result, 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
