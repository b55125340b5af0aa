// Design values of a side through the side data and the design values: the moment at the plate
// face, the flange forces and load kind of a welded I 300 x 150 x 7.1/10.7 face section, the 5 %
// rule of the component method, the turned model, the elastic tension zone and the bolt rows that
// carry tension; with and without a list; the block with its picture strip as laid out on a page.
#include "nchw_design_values.h"

#include "anschluss_results.h"
#include "anschluss_work_record.h"
#include "nchw_side_data.h"
#include "olist_heading.h"
#include "oli_layout_overlaps.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "rec_version.h"
#include "vexogrft_render.h"
#include "welded_i_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

constexpr double kN = 1e3, kNm = 1e6;

// I 300 x 150 x 7.1/10.7, welded without throats, S235: A = 2 150 10.7 + 278.6 7.1 = 5188.06 mm².
Profile_Record face_section() {
    Profile_Record p = test_support::welded_i_section(300, 7.1, 150, 10.7);
    p.mat.fy = 235;
    return p;
}

// A one-sided beam-to-column record whose design forces are given at the face (load-set kind 2):
// an end plate t_p 20 with the three rows of the side-data example, or a welded side.
struct Design_Case {
    Work_Record r;
    explicit Design_Case(int type, int cases = 1) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_BRACKET;
        g.sides = ANSCHLUSS_SIDES_RIGHT;
        Last_Alloc_Cases(&r->loads, cases, 2);
        r.zero_results();
        r->safety.gamma[SAFETY_M0] = 1.0;
        r->switch_e = 1;  // component method
        r->switch_s = 0;  // no partial internal forces
        g.mnv_interaction = 0;
        r->print.design_values = 1;
        Anschluss_Side &S = g.right;
        S.connection_type = type;
        S.beam = S.face_section = face_section();
        S.end_plate.t = 20;
        S.end_plate.l = 330;
        S.rows = 3;
        S.bolts_per_row = 2;
        S.edge_top = 50, S.edge_bottom = 100;
        S.pitch[0] = 100, S.pitch[1] = 80;
        S.end_plate_overhang_top = 20, S.end_plate_overhang_bottom = 10;
        for (int k = 0; k < 3; ++k) S.row_bolts[k] = 2;
        S.tension_rows_top = S.tension_rows_bottom = 3;
        S.shear_rows_top = S.shear_rows_bottom = 3;
    }
    // N (compression positive), M, V of the beam and of the column below and above in case lc.
    void forces(double N, double M, double V, int lc = 0) {
        double *v = r->loads.cases_normal[lc].values;
        v[0] = N, v[1] = M, v[2] = V;
    }
    Anschluss_Side_Result &s(int lc = 0) { return r->results[lc].side[0]; }
    // Side data, then the design values of case lc; the list text (UTF-8) when asked for.
    int run(std::string *text = nullptr, int level = 2, int lc = 0) {
        Nchw_Prepare_Side_Data(r.get(), 1);
        if (!text) return Nchw_Design_Values(r.get(), 0, &r->results[lc], lc, nullptr, level, 0, 0, 0);
        test_support::Listing l;
        const int rc = Nchw_Design_Values(r.get(), 0, &r->results[lc], lc, l.f, level, 0, 0, 0);
        *text = plat::cp850_to_utf8(l.text());
        return rc;
    }
};

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

std::string times() { return plat::cp850_to_utf8(Rec_Times_Sign); }

struct Rc2_Row {
    const char *name;
    int type;
    double N, M, V;         // kN, kNm
    double m_face;          // kNm
    double n_b_t, n_b_c;    // kN
    int kind;
    int mnv, method, partial;  // switches after the call
    const char *line;          // a line of the list, or ""
};

const Rc2_Row kRc2[] = {
    {"end plate, bending", ANSCHLUSS_END_PLATE, 0, 100, 150, 97.00, 335.29, 335.29, 0, 0, 1, 0, "= 97.00 kNm"},
    {"end plate, N +100", ANSCHLUSS_END_PLATE, 100, 100, 150, 97.00, 285.29, 385.29, 0, 1, 1, 0,
     "N╬\\b,Ed╬r = |N╬\\d╬r| = 100.00 kN  >  5%·N╬\\pl,Rd╬r = 60.96 kN  ê  "},
    {"welded, N +100", ANSCHLUSS_WELDED, 100, 100, 150, 100.00, 295.66, 395.66, 0, 0, 0, 1,
     "Nachweis mit Teilschnittgrößen"},
    {"welded, tension", ANSCHLUSS_WELDED, -400, 10, 0, 10.00, 234.57, -165.43, 2, 0, 0, 1, "(Zugverbindung)"},
};

}  // namespace

TEST(NchwDesignValues, Rc2FlangeForcesLoadKindAndMethod) {
    for (const Rc2_Row &row : kRc2) {
        SCOPED_TRACE(row.name);
        Design_Case c(row.type);
        c.forces(row.N * kN, row.M * kNm, row.V * kN);
        std::string text;
        EXPECT_EQ(c.run(&text), 0);
        const Anschluss_Side_Result &s = c.s();
        EXPECT_NEAR(s.m_d_conn / kNm, row.m_face, 0.005);
        EXPECT_NEAR(s.n_b_t / kN, row.n_b_t, 0.005);
        EXPECT_NEAR(s.n_b_c / kN, row.n_b_c, 0.005);
        // the flange forces take the axial force between them
        EXPECT_NEAR(s.n_b_c - s.n_b_t, row.N * kN, 1e-6);
        EXPECT_EQ(s.force_kind, row.kind);
        EXPECT_EQ(c.r->geometry.mnv_interaction, row.mnv);
        EXPECT_EQ(c.r->switch_e, row.method);
        EXPECT_EQ(c.r->switch_s, row.partial);
        std::string line = row.line;
        for (size_t at = line.find("·"); at != std::string::npos; at = line.find("·", at + 1))
            line.replace(at, std::string("·").size(), times());
        EXPECT_TRUE(has(text, line)) << text;
        EXPECT_TRUE(has(text, "Bemessungsgrößen"));
    }
}

TEST(NchwDesignValues, FivePercentRuleAtItsLimit) {
    for (int type : {ANSCHLUSS_END_PLATE, ANSCHLUSS_WELDED}) {
        SCOPED_TRACE(type);
        const double limit = 0.05 * face_section().A * 235;
        EXPECT_NEAR(limit / kN, 60.96, 0.005);
        for (double extra : {0.001, 0.01}) {
            Design_Case c(type);
            c.forces(limit + extra, 100 * kNm, 0);
            c.run();
            const bool switched = extra > 0.001;
            EXPECT_EQ(c.r->geometry.mnv_interaction, type == ANSCHLUSS_END_PLATE && switched) << extra;
            EXPECT_EQ(c.r->switch_e, type == ANSCHLUSS_END_PLATE || !switched ? 1 : 0) << extra;
        }
    }
}

TEST(NchwDesignValues, NegativeMomentTurnsTheModelAndExchangesTheColumns) {
    Design_Case c(ANSCHLUSS_END_PLATE);
    c.forces(0, -100 * kNm, 150 * kN);
    double *v = c.r->loads.cases_normal[0].values;
    v[6] = 10 * kN, v[7] = 20 * kNm, v[8] = 30 * kN;  // column below
    v[9] = 40 * kN, v[10] = 50 * kNm, v[11] = 60 * kN;  // column above
    std::string text;
    c.run(&text);
    const Anschluss_Side_Result &s = c.s();
    EXPECT_EQ(s.mirrored, 1);
    EXPECT_NEAR(s.m_d, 100 * kNm, 1e-6);
    EXPECT_NEAR(s.v_d, -150 * kN, 1e-6);
    EXPECT_NEAR(s.m_d_conn / kNm, 103.0, 1e-9);
    EXPECT_NEAR(s.n_c, 40 * kN, 1e-6);
    EXPECT_NEAR(s.m_c, 50 * kNm, 1e-6);
    EXPECT_NEAR(s.v_c1, 60 * kN, 1e-6);
    EXPECT_NEAR(s.n_c2, 10 * kN, 1e-6);
    EXPECT_NEAR(s.v_c2, 30 * kN, 1e-6);
    EXPECT_TRUE(has(text, "negatives Biegemoment M╬\\d╬r  ê  ")) << text;
    EXPECT_TRUE(has(text, "Modell wird gespiegelt"));
    EXPECT_TRUE(has(text, "Teilschnittgrößen bezogen auf das gespiegelte Modell"));
    EXPECT_TRUE(has(text, "M╬\\d╬r = 100.00 kNm"));
}

TEST(NchwDesignValues, ElasticTensionZone) {
    struct Zone {
        const char *name;
        double N, M;    // kN, kNm
        int result, rows, bit;
        const char *line;
    };
    const Zone zones[] = {
        // pure compression: the whole section is compressed, no row in tension
        {"compression only", 500, 0, 1, 0, 1, "keine Schraubenreihe in der elastischen Zugzone vorhanden"},
        // pure tension without moment: every row lies in the zone, nothing divides by M
        {"tension only", -500, 0, 0, 3, 0, ""},
        // bending with compression: the neutral axis cuts off the lowest row
        {"bending with compression", 100, 100, 0, 2, 1, "2 Reihen maßgebend (╠╬\\o╬r = "},
        {"tension with bending", -600, 100, 0, 3, 0, ""},
    };
    for (const Zone &z : zones) {
        SCOPED_TRACE(z.name);
        Design_Case c(ANSCHLUSS_END_PLATE);
        c.r->geometry.geometry_switch_w = c.r->geometry.geometry_switch_x = 1;
        c.forces(z.N * kN, z.M * kNm, 0);
        std::string text;
        EXPECT_EQ(c.run(&text), z.result);
        EXPECT_EQ(c.s().tension_bolt_rows, z.rows);
        EXPECT_LE(c.s().side_model.rows, z.rows);
        EXPECT_EQ((c.s().status & NCHW_STATUS_ELASTIC_ZONE) != 0, z.bit != 0);
        if (*z.line) {
            EXPECT_TRUE(has(text, z.line)) << text;
        }
        // only one of the two switches: no zone
        Design_Case d(ANSCHLUSS_END_PLATE);
        d.r->geometry.geometry_switch_w = 1;
        d.forces(z.N * kN, z.M * kNm, 0);
        EXPECT_EQ(d.run(), 0);
        EXPECT_EQ(d.s().status & NCHW_STATUS_ELASTIC_ZONE, 0);
    }
}

TEST(NchwDesignValues, EndPlateRowsUnderTheLoadKind) {
    // Compression with bending: rows below the centre of compression carry no tension.
    Design_Case c(ANSCHLUSS_END_PLATE);
    c.r->geometry.right.edge_bottom = 20;
    c.r->geometry.right.pitch[1] = 170;  // the third row 7.5 mm below the compression flange's centre
    c.forces(600 * kN, 5 * kNm, 0);
    std::string text;
    c.run(&text);
    EXPECT_EQ(c.s().force_kind, 1);
    EXPECT_EQ(c.s().tension_bolt_rows, 2);
    EXPECT_EQ(c.s().row_lever[2], 0.0);
    EXPECT_EQ(c.s().side_model.pitch[1], 0.0);
    EXPECT_NEAR(c.s().side_model.edge_bottom, 330 - 50 - 100, 1e-9);
    EXPECT_EQ(c.s().elastic_rows, 2);
    EXPECT_TRUE(has(text, "Druck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert")) << text;

    // Tension with a row in the bottom overhang and none in the top one: the last row is ignored.
    Design_Case t(ANSCHLUSS_END_PLATE);
    Anschluss_Side &S = t.r->geometry.right;
    S.end_plate_overhang_top = 40, S.edge_top = 60;
    S.end_plate_overhang_bottom = 60, S.edge_bottom = 30;
    t.forces(-400 * kN, 10 * kNm, 0);
    t.run(&text);
    EXPECT_EQ(t.s().force_kind, 2);
    EXPECT_EQ(t.s().row_tension_bolts[2], 0);
    EXPECT_EQ(t.s().row_tension_bolts[0], 2);
    EXPECT_EQ(t.s().elastic_rows, 2);
    EXPECT_TRUE(has(text, "Zug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert")) << text;
}

// Row counts outside the 20-entry lists are clamped: no read before the first entry or past the last.
TEST(NchwDesignValues, RowCountsOutsideTheListsAreClamped) {
    for (int rows : {0, 25}) {
        SCOPED_TRACE(rows);
        Design_Case c(ANSCHLUSS_END_PLATE);
        c.r->geometry.right.rows = rows;
        c.r->geometry.right.tension_rows_top = rows;
        c.r->geometry.geometry_switch_w = c.r->geometry.geometry_switch_x = 1;
        for (double N : {600.0, -600.0}) {
            c.forces(N * kN, 5 * kNm, 0);
            c.run();
            EXPECT_LE(c.s().tension_bolt_rows, int(ANSCHLUSS_RESULT_ROWS));
            EXPECT_LE(c.s().elastic_rows, int(ANSCHLUSS_RESULT_ROWS));
        }
    }
}

TEST(NchwDesignValues, CoverPlateSpliceHandsTheForcesToTheSecondSide) {
    Design_Case c(ANSCHLUSS_COVER_PLATES);
    c.r->geometry.kind = ANSCHLUSS_KIND_SPLICE;
    c.r->geometry.splice_height_offset = 20;
    c.forces(100 * kN, 30 * kNm, 50 * kN);
    std::string text;
    EXPECT_EQ(c.run(&text), 0);
    const Anschluss_Side_Result &t = c.r->results[0].side[1];
    EXPECT_NEAR(t.n_d, 100 * kN, 1e-6);
    EXPECT_NEAR(t.v_d, 50 * kN, 1e-6);
    EXPECT_NEAR(t.m_d, 32 * kNm, 1e-6);
    EXPECT_EQ(c.s().n_b_t, 0.0);
    EXPECT_TRUE(text.empty()) << text;
}

// With the print switch of the design forces off nothing is written and every value is the same.
TEST(NchwDesignValues, PrintSwitchOffWritesNothingAndComputesTheSame) {
    for (const Rc2_Row &row : kRc2) {
        SCOPED_TRACE(row.name);
        Design_Case a(row.type), b(row.type);
        for (Design_Case *c : {&a, &b}) c->forces(row.N * kN, row.M * kNm, row.V * kN);
        b.r->print.design_values = 0;
        std::string text_a, text_b;
        a.run(&text_a);
        b.run(&text_b);
        EXPECT_FALSE(text_a.empty());
        EXPECT_TRUE(text_b.empty()) << text_b;
        const Anschluss_Side_Result &x = a.s(), &y = b.s();
        for (auto field : {&Anschluss_Side_Result::n_d, &Anschluss_Side_Result::m_d, &Anschluss_Side_Result::v_d,
                           &Anschluss_Side_Result::m_d_conn, &Anschluss_Side_Result::n_b_t,
                           &Anschluss_Side_Result::n_b_c, &Anschluss_Side_Result::v_b_w})
            EXPECT_EQ(x.*field, y.*field);
        EXPECT_EQ(x.force_kind, y.force_kind);
        EXPECT_EQ(x.tension_bolt_rows, y.tension_bolt_rows);
        EXPECT_EQ(a.r->switch_e, b.r->switch_e);
        EXPECT_EQ(a.r->geometry.mnv_interaction, b.r->geometry.mnv_interaction);
    }
}

// The design-values block as the renderer lays it out: the strip of force pictures stands side by
// side below the heading, each picture under its caption, and every line that follows (the angles,
// distances, design forces and the method check) below the strip, on no other word.
TEST(NchwDesignValues, PictureStripAndTheLinesBelowItOnThePage) {
    for (const Rc2_Row &row : kRc2) {
        SCOPED_TRACE(row.name);
        Design_Case c(row.type);
        c.forces(row.N * kN, row.M * kNm, row.V * kN);
        c.r->loads.kind = 1;  // node forces: all four pictures of the strip
        Nchw_Prepare_Side_Data(c.r.get(), 1);
        test_support::Listing l;
        OList_Printf(l.f, " Endergebnis\n");
        OList_End_Paragraph(l.f);
        Nchw_Design_Values(c.r.get(), 0, &c.r->results[0], 0, l.f, 2, 1, 0, 0);
        const std::string listtext = l.text();
        const OliDocument doc = OliRender_Read(listtext);
        ASSERT_FALSE(doc.broken) << doc.stop_reason;
        const OliLayout layout = OliRender_Layout(doc);
        ASSERT_EQ(layout.pages.size(), 1u);
        const std::vector<OliBlockPlace> &strip = layout.blocks;
        ASSERT_EQ(strip.size(), 4u);
        double foot = 0;
        for (std::size_t i = 0; i < strip.size(); ++i) {
            EXPECT_NEAR(strip[i].y, strip[0].y, 1e-6) << i;
            if (i > 0) { EXPECT_GE(strip[i].x, strip[i - 1].x + strip[i - 1].w - 1e-6) << i; }
            foot = std::max(foot, strip[i].y + strip[i].h);
        }
        // each caption over its picture, within its width
        const char *captions[] = {"Knotenschnittgrößen", "Anschnitt Anschluss", "zur Anschlussebene", "Teilschnittgrößen"};
        const std::vector<OliWord> words = OliRender_Words(layout.pages[0]);
        for (const char *caption : captions) {
            const std::string first = std::string(caption).substr(0, std::string(caption).find(' '));
            const OliWord *w = nullptr;
            for (const OliWord &x : words)
                if (x.text == first && !x.label) {
                    w = &x;  // the caption comes first; the same word may stand in a later line
                    break;
                }
            ASSERT_TRUE(w) << caption;
            bool over_one = false;
            for (const OliBlockPlace &b : strip)
                over_one |= w->x1 >= b.x - 1e-6 && w->x2 <= b.x + b.w + 0.2 && w->y2 <= b.y + 1e-6 && w->y2 > b.y - 0.8;
            EXPECT_TRUE(over_one) << caption;
        }
        // the lines after the strip stand below it
        const int last_picture = strip.back().item;
        bool any_after = false;
        for (const OliWord &w : words)
            if (w.item > last_picture && !w.label) {
                any_after = true;
                EXPECT_GE(w.y1, foot - 1e-6) << w.text;
            }
        EXPECT_TRUE(any_after);
        const auto overlaps = test_support::overlapping_words(layout, [](const OliWord &, const OliWord &) { return true; });
        EXPECT_TRUE(overlaps.empty()) << overlaps.front();
        const auto inside = test_support::words_in_drawings(layout);
        EXPECT_TRUE(inside.empty()) << inside.front();
    }
}

}  // namespace BRACKET_TEST_FILE_ID
