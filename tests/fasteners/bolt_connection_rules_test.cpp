// Category, geometry and spacing rules of a bolted connection: normalisation by fastener kind,
// category errors and preload notes, countersinking and tapped holes, the minimum and maximum
// distances at their 0.001 mm tolerance for normal and weathering steel and for slots.
#include <gtest/gtest.h>

#include <string>

#include "bolt_connection_test_util.h"
#include "plat_headless.h"

namespace BRACKET_TEST_FILE_ID {

using namespace bolt_test;

namespace {
namespace hl = plat::headless;

struct Rules {
    int result;
    std::string list;
    std::vector<std::string> boxes;  // first line of each box
};

Rules run_rules(Bolted_Connection_Record &r)
{
    hl::begin_test(0);
    Rules out;
    out.list = list_of([&](FILE *l) { out.result = BoltChk_Check_Category_Rules(&r, l, 1); });
    for (const hl::Box_Record &b : hl::boxes()) out.boxes.push_back(b.lines.empty() ? "" : b.lines[0]);
    hl::end_test();
    // the same without list and boxes
    Bolted_Connection_Record again = r;
    EXPECT_EQ(BoltChk_Check_Category_Rules(&again, nullptr, 0), out.result);
    return out;
}

bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

// M20 8.8 in two 10 mm S235 plates with distances well inside all limits (d0 22).
Bolted_Connection_Record good()
{
    Bolted_Connection_Record r = connection();
    set_distances(r, 50, 70, 40, 80);
    return r;
}

TEST(BoltRules, AGoodConnectionPasses)
{
    Bolted_Connection_Record r = good();
    const Rules got = run_rules(r);
    EXPECT_EQ(got.result, 0) << got.list;
    EXPECT_TRUE(got.boxes.empty());
    EXPECT_TRUE(has(got.list, "Randabstand: ╬te╬\\1╬r = 50.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 50.0 mm < "
                              "4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm\n"))
        << got.list;
    // e1,2 equal to e1 with equal plates: no line of its own
    EXPECT_EQ(got.list.find(cp("Randabstand: ╬te╬\\1")), got.list.rfind(cp("Randabstand: ╬te╬\\1")));
    EXPECT_EQ(r.n_row, 1);
}

TEST(BoltRules, MissingRecordIsAnError) { EXPECT_EQ(BoltChk_Check_Category_Rules(nullptr, nullptr, 0), 1); }

TEST(BoltRules, AnchorBoltsAreNormalised)
{
    Bolted_Connection_Record r = connection(6, 5, BOLT_KIND_ANCHOR);
    set_distances(r, 100, 150, 60, 200);
    r.shear_category = BOLTCONN_CAT_C;
    r.tension_category = BOLTCONN_CAT_E;
    r.shear_planes = 2;
    r.e1_2 = 30;
    r.L_j = 500;
    set_plate(r.plate2, 300);
    r.plate2.mat.own_values = 1;  // a 300 mm part: its strengths given, not taken from the steel's table
    r.fastener.le = 200;
    const Rules got = run_rules(r);
    EXPECT_EQ(got.result, 0) << got.list;
    EXPECT_EQ(r.shear_category, BOLTCONN_CAT_A);
    EXPECT_EQ(r.tension_category, BOLTCONN_CAT_D);
    EXPECT_EQ(r.shear_planes, 1);
    EXPECT_EQ(r.check_punching + r.check_slip + r.check_net, 0);
    EXPECT_EQ(r.e1_2 + r.L_j, 0);
    EXPECT_TRUE(r.options & BOLTCONN_THREAD_IN_PLANE);
    // concrete section 3·Δe + p1 by 3·Δe + p2
    EXPECT_DOUBLE_EQ(r.plate2.b, 3 * 200 + 150);
    EXPECT_DOUBLE_EQ(r.plate2.l, 3 * 200 + 200);
    // no spacing lines for anchors
    EXPECT_FALSE(has(got.list, "Randabstand"));

    // embedment deeper than the concrete
    r.fastener.le = 301;
    const Rules deep = run_rules(r);
    EXPECT_EQ(deep.result, 1);
    EXPECT_TRUE(has(deep.list, "Ankerschraube: Verankerungstiefe úe > t╬\\f╬r"));
    EXPECT_TRUE(has(deep.list, "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"));
}

TEST(BoltRules, CategoriesAgainstClassAndPreload)
{
    const char *bc_class = "Kategorie B/C: Fehler Festigkeitsklasse !!";
    const char *bc_slip = "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!";
    const char *e_class = "Kategorie E: Fehler Festigkeitsklasse !!";
    const char *e_preload = "Kategorie E: Fehler - Schraube nicht vorgespannt !!";
    struct Row {
        const char *what;
        int cls, shear, tension;
        bool hv, slip;
        std::vector<const char *> boxes;
    };
    const Row rows[] = {
        {"B, 8.8 not slip-resistant", 5, BOLTCONN_CAT_B, BOLTCONN_CAT_D, false, false, {bc_slip}},
        {"B, 5.6", 2, BOLTCONN_CAT_B, BOLTCONN_CAT_D, false, false, {bc_class, bc_slip}},
        {"C, 10.9 HV slip-resistant", 6, BOLTCONN_CAT_C, 0, true, true, {}},
        {"E, 8.8 not preloaded", 5, BOLTCONN_CAT_A, BOLTCONN_CAT_E, false, false, {e_preload}},
        {"E, 5.6", 2, BOLTCONN_CAT_A, BOLTCONN_CAT_E, false, false, {e_class, e_preload}},
        {"E, 10.9 HV", 6, BOLTCONN_CAT_A, BOLTCONN_CAT_E, true, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = connection(6, row.cls);
        r.fastener.large_wrench = row.hv;
        r.fastener.slip_resistant = row.slip;
        Bolt_Check_Validity(&r.fastener, nullptr, 0);
        set_distances(r);
        r.shear_category = row.shear;
        r.tension_category = row.tension;
        const Rules got = run_rules(r);
        ASSERT_EQ(got.boxes.size(), row.boxes.size()) << got.list;
        for (size_t i = 0; i < row.boxes.size(); ++i) EXPECT_EQ(got.boxes[i], row.boxes[i]);
        EXPECT_EQ(got.result, row.boxes.empty() ? 0 : 1);
    }

    // slip-resistant in category A: a purple note, no error
    Bolted_Connection_Record r = connection(6, 6);
    r.fastener.large_wrench = 1;
    r.fastener.slip_resistant = 1;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    set_distances(r);
    const Rules got = run_rules(r);
    EXPECT_EQ(got.result, 0);
    EXPECT_TRUE(has(got.list, "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich"));
    EXPECT_TRUE(has(got.list, "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich"));
    EXPECT_TRUE(got.boxes.empty());
}

TEST(BoltRules, KindsWithTheirOwnRules)
{
    // a single-lap connection with one rivet is refused
    Bolted_Connection_Record rivet = connection(6, 5, BOLT_KIND_RIVET, 21);
    rivet.e1 = rivet.e1_2 = 40;
    rivet.e2 = 40;
    rivet.shear_category = BOLTCONN_CAT_C;
    const Rules one = run_rules(rivet);
    EXPECT_EQ(one.result, 1);
    ASSERT_FALSE(one.boxes.empty());
    EXPECT_EQ(one.boxes[0], cp("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!"));
    EXPECT_EQ(rivet.shear_category, BOLTCONN_CAT_A);
    EXPECT_EQ(rivet.check_net, 0);

    // a fitted bolt with its thread in the shear plane
    Bolted_Connection_Record fitted = good();
    fitted.fastener.fitted = 1;
    Bolt_Check_Validity(&fitted.fastener, nullptr, 0);
    fitted.options |= BOLTCONN_THREAD_IN_PLANE;
    const Rules f = run_rules(fitted);
    EXPECT_EQ(f.result, 1);
    EXPECT_EQ(f.boxes.at(0), "Bei Passschrauben liegt der Schaft in der Scherfuge !");

    // a bolt in a tapped hole: one shear plane, thread in the plane, engagement within t2
    Bolted_Connection_Record tapped = good();
    tapped.fastener.threaded_hole = 1;
    tapped.fastener.le = 10.0005;
    tapped.shear_planes = 2;
    EXPECT_EQ(run_rules(tapped).result, 0);
    EXPECT_EQ(tapped.shear_planes, 1);
    EXPECT_TRUE(tapped.options & BOLTCONN_THREAD_IN_PLANE);
    tapped.fastener.le = 10.002;
    EXPECT_EQ(run_rules(tapped).boxes.at(0), cp("Schraube im Bohrloch mit Gewinde: úe > t2 !!"));

    // countersink depth within 1 mm of the plate thickness
    Bolted_Connection_Record sunk = good();
    sunk.fastener.countersunk = 1;
    sunk.fastener.tks = 9.5;
    const Rules s = run_rules(sunk);
    EXPECT_EQ(s.result, 1);
    EXPECT_EQ(s.boxes.at(0), "Senkschraube: tk,s > t1 - 1 mm !!");

    // an injection bolt loses the thread bit
    Bolted_Connection_Record inj = connection(6, 5, BOLT_KIND_INJECTION);
    set_distances(inj);
    inj.options |= BOLTCONN_THREAD_IN_PLANE;
    EXPECT_EQ(run_rules(inj).result, 0);
    EXPECT_FALSE(inj.options & BOLTCONN_THREAD_IN_PLANE);

    // pins: two shear planes, eye bars of at least 1 mm
    Bolted_Connection_Record pin = connection(6, 5, BOLT_KIND_PIN, 30);
    pin.plate2.t = 0.5;
    const Rules p = run_rules(pin);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(pin.shear_planes, 2);
    EXPECT_TRUE(has(p.list, "Fehler in den Blechdicken\n"));

    // no distances at all
    Bolted_Connection_Record none = connection();
    const Rules n = run_rules(none);
    EXPECT_EQ(n.result, 1);
    EXPECT_EQ(n.boxes.back(), cp("Fehler bei den Schraubenabständen !!"));  // code page 850, as every box
}

TEST(BoltRules, MinimumDistancesAtTheTolerance)
{
    const double d0 = 22;
    struct Row {
        const char *what;
        double e1, p1, e2, p2;
        int result;
        const char *box;
    };
    const Row rows[] = {
        {"e1 = 1.2 d0 - 0.0005", 1.2 * d0 - 0.0005, 70, 40, 80, 0, nullptr},
        {"e1 = 1.2 d0 - 0.002", 1.2 * d0 - 0.002, 70, 40, 80, 1, "Schraubenabstand e1 < 1.2 d0 = 26.4 mm"},
        {"p1 = 2.2 d0 - 0.002", 50, 2.2 * d0 - 0.002, 40, 80, 1, "Schraubenabstand p1 < 2.2 d0 = 48.4 mm"},
        {"e2 = 1.2 d0 - 0.002", 50, 70, 1.2 * d0 - 0.002, 80, 1, "Schraubenabstand e2 < 1.2 d0 = 26.4 mm"},
        {"p2 = 2.4 d0 - 0.002", 50, 70, 40, 2.4 * d0 - 0.002, 1, "Schraubenabstand p2 < 2.4 d0 = 52.8 mm"},
        {"e1 missing", 0, 70, 40, 80, 0, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = connection();
        set_distances(r, row.e1, row.p1, row.e2, row.p2);
        const Rules got = run_rules(r);
        EXPECT_EQ(got.result, row.result) << got.list;
        if (row.box) {
            ASSERT_EQ(got.boxes.size(), 1u);
            EXPECT_EQ(got.boxes[0], row.box);
            EXPECT_TRUE(has(got.list, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"));
        } else {
            EXPECT_TRUE(got.boxes.empty());
        }
    }
    // the spacing switch skips the distances
    Bolted_Connection_Record r = connection();
    set_distances(r, 10, 10, 10, 10);
    r.spacing_unchecked = 1;
    EXPECT_EQ(run_rules(r).result, 0);
}

TEST(BoltRules, MaximaForNormalAndWeatheringSteel)
{
    struct Row {
        const char *what;
        double t, p1;
        int grade2;
        double p1_max;
        bool exceeded;
    };
    const Row rows[] = {
        {"normal, t_min 12", 12, 168, 0, 168, false},
        {"weathering, t_min 12", 12, 168.002, 12, 168, true},
        {"normal, t_min 15", 15, 200, 0, 200, false},
        {"weathering, t_min 15", 15, 180, 12, 175, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Bolted_Connection_Record r = connection();
        set_plate(r.plate1, row.t);
        set_plate(r.plate2, row.t, row.grade2);
        set_distances(r, 50, row.p1, 40, 80);
        const Rules got = run_rules(r);
        // exceeded maxima are a note only
        EXPECT_EQ(got.result, 0);
        char text[64];
        std::snprintf(text, sizeof text, " 175 mm) = %.1lf mm", row.p1_max);
        char normal[64];
        std::snprintf(normal, sizeof normal, " 200 mm) = %.1lf mm", row.p1_max);
        EXPECT_TRUE(has(got.list, row.grade2 ? text : normal)) << got.list;
        EXPECT_EQ(has(got.list, "Maximale Rand- und Lochabstände sollten"), row.exceeded) << got.list;
        if (row.grade2) {
            EXPECT_TRUE(has(got.list, "max(8╬/.╬rt╬\\1╬r, 125 mm) = 125.0 mm"));
        }
    }
    // the edge distance beyond 4·t + 40 mm of normal steel
    Bolted_Connection_Record r = connection();
    set_distances(r, 81, 70, 40, 80);
    const Rules got = run_rules(r);
    EXPECT_EQ(got.result, 0);
    EXPECT_TRUE(has(got.list, "╬te╬\\1╬r = 81.0 mm > 4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm  "));
    EXPECT_TRUE(has(got.list, "Maximale Rand- und Lochabstände sollten"));
}

TEST(BoltRules, SlottedHolesAndTheSecondEndDistance)
{
    // long slot in the force direction (slip-resistant HV bolt): ΔL = (8 - 2)/2 = 3 mm,
    // e1 ≥ 1.5·d0 + ΔL = 36, p1 ≥ 2.2·d0 + 2·ΔL = 54.4; no maximum for e1 and e2
    Bolted_Connection_Record r = connection(6, 6);
    r.fastener.large_wrench = 1;
    r.fastener.slip_resistant = 1;
    r.fastener.hole_kind = 5;
    r.fastener.oversize = 8;
    Bolt_Check_Validity(&r.fastener, nullptr, 0);
    ASSERT_EQ(r.fastener.hole_kind, 5);
    r.shear_category = BOLTCONN_CAT_C;
    set_distances(r, 36, 54.4, 200, 80);
    const Rules got = run_rules(r);
    EXPECT_EQ(got.result, 0) << got.list;
    EXPECT_TRUE(has(got.list, "╬te╬\\1╬r = 36.0 mm = 1.5╬/.╬rd╬\\0╬r+úL = 36.0 mm,  úL = (d╬\\L╬r-d╬\\0╬r)/2 = 3.0 mm\n"))
        << got.list;
    EXPECT_TRUE(has(got.list, "╬tp╬\\1╬r = 54.4 mm = 2.2╬/.╬rd╬\\0╬r+2╬/.╬rúL = 54.4 mm,  "));
    EXPECT_TRUE(has(got.list, "╬te╬\\2╬r = 200.0 mm > 1.5╬/.╬rd╬\\0╬r = 33.0 mm\n"));
    set_distances(r, 35.99, 54.4, 200, 80);
    EXPECT_EQ(run_rules(r).result, 1);

    // a second end distance of its own gets its own line, with plate 2's maximum
    Bolted_Connection_Record two = good();
    two.e1_2 = 60;
    set_plate(two.plate2, 5);
    const Rules g2 = run_rules(two);
    EXPECT_TRUE(has(g2.list, "╬te╬\\1╬r = 60.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 60.0 mm ¾ 4╬/.╬rt╬\\2╬r + 40 mm = 60.0 mm\n"))
        << g2.list;
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
