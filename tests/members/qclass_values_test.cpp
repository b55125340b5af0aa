// Section values of member sections: the closed formulas of flat and round bars, the engine's
// values in mm with the reference shifts and the rolled factors of the torsion constant, the
// plastic moduli of rolled sections against the catalogue, the failure paths and the report line.
#include "qclass_test_util.h"

#include "olist_para.h"
#include "profil.h"
#include "profil_link.h"
#include "profil_link_section.h"
#include "profile_descriptor.h"
#include "section_desc.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace qclass_test;

struct Plastic {
    Plastic() { QClass_Set_Plastic_Moduli(1); }
    ~Plastic() { QClass_Set_Plastic_Moduli(0); }
};

double engine(int n) { return DWQB_State_Data.result[n - 1]; }

// Sets the engine's general-model switch (part mode) and puts the previous one back.
struct Engine_Mode {
    int32_t saved;
    explicit Engine_Mode(int32_t on) : saved(DWQB_State_Data.general_model_switch) {
        DWQB_State_Data.general_model_switch = on;
    }
    ~Engine_Mode() { DWQB_State_Data.general_model_switch = saved; }
};

// Empty stiffener sets and hole rows, as the report passes them.
struct Empty_Additions {
    QClass_Section_Set s;
    Empty_Additions() { QClass_Clear_Section_Set(&s); }
};

TEST(SectionValues, ClosedFormulas) {
    struct Case {
        const char *name;
        Profile_Record p;
        double A, y_s, z_s, I_y, I_z, I_T, W_pl_y, W_pl_z;
    } cases[] = {
        // A = h t, I_y = h^3 t / 12, I_z = h t^3 / 12, I_T = 0.269 h t^3 (n = 3.33), W_pl = h^2 t / 4, h t^2 / 4
        {"flat bar 100 x 30", section(1, 100, 30, 0, 0), 3000, -15, 50, 2.5e6, 225000, 726300, 75000, 22500},
        // A = pi r^2, I = pi r^4 / 4, I_T = pi r^4 / 2, W_pl = 4/3 r^3
        {"round bar 100", section(2, 100, 0, 0, 0), 7853.98, -50, 50, 4.9087e6, 4.9087e6, 9.8175e6,
         4.0 / 3 * 125000, 4.0 / 3 * 125000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Profile_Record p = c.p;
        p.I_yz = 5;  // left from an earlier computation
        {
            Plastic on;
            EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        }
        EXPECT_NEAR(p.A, c.A, 0.01);
        EXPECT_DOUBLE_EQ(p.y_s, c.y_s);
        EXPECT_DOUBLE_EQ(p.z_s, c.z_s);
        EXPECT_NEAR(p.I_y, c.I_y, 1e-5 * c.I_y);
        EXPECT_NEAR(p.I_z, c.I_z, 1e-5 * c.I_z);
        EXPECT_NEAR(p.I_T, c.I_T, 1e-5 * c.I_T);
        EXPECT_EQ(p.I_yz, 0);
        EXPECT_EQ(p.I_w, 0);
        EXPECT_NEAR(p.W_pl_y, c.W_pl_y, 1e-6 * c.W_pl_y);
        EXPECT_NEAR(p.W_pl_z, c.W_pl_z, 1e-6 * c.W_pl_z);
        // without the switch no plastic moduli
        EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        EXPECT_EQ(p.W_pl_y, 0);
        EXPECT_EQ(p.W_pl_z, 0);
    }
}

TEST(SectionValues, FlatBarsTakeTheEngineBeyondTheRatioOrWithAdditions) {
    // the engine's thin-walled torsion constant h t^3 / 3
    Profile_Record slender = section(1, 100, 10, 0, 0);
    EXPECT_EQ(QClass_Compute_Section_Values(&slender, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(slender.I_T, 100 * 1000 / 3.0, 0.1);
    EXPECT_NEAR(slender.y_s, -5, 1e-6);
    EXPECT_NEAR(slender.A, 1000, 1);

    Empty_Additions e;
    Profile_Record compact = section(1, 100, 30, 0, 0);
    EXPECT_EQ(QClass_Compute_Section_Values(&compact, e.s.stiffeners, e.s.holes, 0, 0, nullptr), 0);
    EXPECT_NEAR(compact.I_T, 900000, 1);  // not the rectangle table's 726300
    EXPECT_NEAR(compact.A, 3000, 3);

    // stress points: the formula values are overwritten by the engine's
    Profile_Record with_points = section(1, 100, 30, 0, 0);
    QClass_Stress_Point pt{1, QCLASS_PART_WEB, 0, 0, 50, 0, 0, 0};
    EXPECT_EQ(QClass_Compute_Section_Values(&with_points, nullptr, nullptr, 0, 1, &pt), 0);
    EXPECT_EQ(pt.line_id, 1);
    EXPECT_EQ(with_points.I_T, compact.I_T);
}

Profile_Record ipe300() {
    Profile_Record p = section(4, 300, 7.1, 150, 10.7, 150, 10.7);
    p.rolled = 1;
    p.r_top = p.r_bottom = 15;
    return p;
}

TEST(SectionValues, EngineValuesInMillimetres) {
    Profile_Record p = ipe300();
    EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(engine(2), 0, 1e-9);
    EXPECT_DOUBLE_EQ(p.y_s, -75);
    EXPECT_DOUBLE_EQ(p.z_s, engine(3) * 10);
    EXPECT_NEAR(p.z_s, 150, 1e-6);
    EXPECT_DOUBLE_EQ(p.A, engine(1) * 100);
    EXPECT_NEAR(p.A, 5381, 0.01 * 5381);  // catalogue 53.81 cm²
    EXPECT_NEAR(p.I_y, 83.56e6, 0.02 * 83.56e6);
    // the rolled-section constants, as the member sections take them: published I_t 20.12 cm4,
    // I_w 125.9e3 cm6 (ArcelorMittal, "Sections and Merchant Bars"), not the thin-walled I_T x 1.3
    EXPECT_NEAR(p.I_T * 1e-4, 20.12, 0.005 * 20.12);
    EXPECT_NEAR(p.I_w * 1e-6, 125.9e3, 0.01 * 125.9e3);
    // symmetric: product moment, angle and shear-centre offsets are exactly 0
    EXPECT_EQ(p.I_yz, 0);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.y_M, 0);
    EXPECT_EQ(p.z_M, 0);

    Profile_Record w = ipe300();
    w.rolled = 0;
    EXPECT_EQ(QClass_Compute_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(w.I_T, engine(9) * 1e4);
    EXPECT_DOUBLE_EQ(w.y_s, -75);
}

// The values a run takes again are those a computation of the same record gives: every dimension,
// the plastic-moduli switch and the engine's model switch count; with the cache off every call
// computes.
TEST(SectionValues, ValuesTakenAgainAreThoseOfTheSameRecord) {
    const int was = QClass_Set_Section_Cache(0);
    auto computed = [](Profile_Record p) {
        EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        return p;
    };
    auto taken = [](Profile_Record p) {
        EXPECT_EQ(QClass_Plain_Section_Values(&p), 0);
        return p;
    };
    const Profile_Record a = ipe300();
    Profile_Record thicker = ipe300();
    thicker.t_w = 7.2;
    Profile_Record bottom = ipe300();
    bottom.t_u = 12;
    const Profile_Record a_off = taken(a);
    QClass_Set_Section_Cache(1);
    const Profile_Record a_computed = computed(a);
    EXPECT_EQ(std::memcmp(&a_off, &a_computed, sizeof a), 0) << "off: the same as a computation";
    for (const Profile_Record &p : {a, thicker, bottom, a, thicker, bottom}) {
        const Profile_Record want = computed(p), got = taken(p);
        EXPECT_EQ(got.A, want.A);
        EXPECT_EQ(got.I_y, want.I_y);
        EXPECT_EQ(got.z_s, want.z_s);
        EXPECT_EQ(got.I_T, want.I_T);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    }
    EXPECT_NE(taken(thicker).A, taken(a).A);
    {
        Plastic plastic;
        const Profile_Record want = computed(a), got = taken(a);
        EXPECT_GT(got.W_pl_y, 0) << "the values without the moduli are not taken again";
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    }
    EXPECT_EQ(taken(a).W_pl_y, 0);
    {
        Engine_Mode general(1);
        const Profile_Record want = computed(bottom), got = taken(bottom);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    }
    QClass_Set_Section_Cache(was);
}

TEST(SectionValues, RolledAngleAndItsMirror) {
    Profile_Record a = section(3, 100, 10, 100, 10);
    a.rolled = 1;
    a.r_top = 12;
    EXPECT_EQ(QClass_Compute_Section_Values(&a, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(a.I_T, engine(9) * 1e4 * 0.99);
    EXPECT_NEAR(a.I_T, 62700, 1);  // 0.99 x the engine's 63333 of the thin-walled legs
    EXPECT_DOUBLE_EQ(a.y_s, engine(2) * 10 - 50);
    Profile_Record m = a;
    EXPECT_EQ(QClass_Compute_Section_Values(&m, nullptr, nullptr, 1, 0, nullptr), 0);
    EXPECT_NEAR(m.y_s, a.y_s, 1e-9);
    EXPECT_NEAR(m.y_M, -a.y_M, 1e-9);
    EXPECT_NEAR(m.I_yz, -a.I_yz, 1e-6 * std::fabs(a.I_yz));
    EXPECT_NE(a.I_yz, 0);
    EXPECT_NEAR(m.z_M, a.z_M, 1e-9);
}

TEST(SectionValues, FailuresLeaveNoValues) {
    // engine area below 0.001 cm²: a flat bar without thickness
    Profile_Record flat = section(1, 100, 0, 0, 0);
    flat.A = 99;
    EXPECT_EQ(QClass_Compute_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(flat.A, 0);
    EXPECT_EQ(flat.z_s, 0);
    EXPECT_EQ(flat.I_y, 0);

    // an imported section cannot be computed here: 1 and the record as it was (the program's
    // descriptor holds no imported section, whatever an earlier computation described in it)
    Section_Desc_Release(Profile_Descriptor());
    Section_Desc_Init(Profile_Descriptor());
    Profile_Record imp = ipe300();
    imp.origin = PROFILE_ORIGIN_IMPORTED;
    imp.A = 1234;
    EXPECT_EQ(QClass_Compute_Section_Values(&imp, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(imp.A, 1234);

    // a point in use that no line carries
    Profile_Record i = ipe300();
    QClass_Stress_Point pts[2] = {{1, QCLASS_PART_WEB, 0, 0, 150, 0, 0, 0}, {2, QCLASS_PART_WEB, 0, 0, 5, 0, 0, 0}};
    EXPECT_EQ(QClass_Compute_Section_Values(&i, nullptr, nullptr, 0, 2, pts), 1);
    EXPECT_GT(i.A, 0);  // the values computed before stay
    pts[1].number = -1;
    EXPECT_EQ(QClass_Compute_Section_Values(&i, nullptr, nullptr, 0, 2, pts), 0);

    // counts beyond the set's arrays are refused before anything is built or read
    QClass_Stress_Point many[QCLASS_POINT_SLOTS] = {};
    for (QClass_Stress_Point &p : many) p = pts[0];
    EXPECT_EQ(QClass_Compute_Section_Values(&i, nullptr, nullptr, 0, 50, many), 1);
    EXPECT_EQ(QClass_Compute_Section_Values(&i, nullptr, nullptr, 0, 49, many), 0);
    Empty_Additions e;
    e.s.stiffeners[2].count = 200;
    EXPECT_EQ(QClass_Compute_Section_Values(&i, e.s.stiffeners, e.s.holes, 0, 0, nullptr), 1);

    // the plastic moduli of a section the formulas do not cover come from the engine's general
    // model: IPE 300 628.4 cm3 and 125.2 cm3 (published)
    Plastic on;
    Profile_Record pl = ipe300();
    EXPECT_EQ(QClass_Compute_Section_Values(&pl, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(pl.W_pl_y, 628.4e3, 0.005 * 628.4e3);
    EXPECT_NEAR(pl.W_pl_z, 125.2e3, 0.005 * 125.2e3);
}

// Rolled I sections of the shipped catalogue, taken into a section record through the profile
// link as the program does it (which switches the engine to part mode): the plastic moduli from
// the engine's general model of the filleted outline agree with the catalogue's.
TEST(SectionValues, PlasticModuliOfRolledSectionsMatchTheCatalogue) {
    const char *names[] = {"HE280A", "IPE300", "HE300B"};
    Profile_Record rec[3];
    {
        // only the lookups read DATA (the annex of the computation is left at its defaults)
        Engine_Mode restore_after(DWQB_State_Data.general_model_switch);  // the link set-up switches it on
        setenv("DATA", PROFIL_SHIPPED_DATA, 1);
        Profil_Reset_State();
        Profil_Link_Reset_State();
        for (int i = 0; i < 3; ++i) {
            Profil_Link link;
            Profil_Link_Init(&link);
            Profil_Link_Find(&link, names[i]);
            EXPECT_TRUE(link.found) << names[i];
            rec[i] = section(4, 0, 0, 0, 0);
            Profil_Link_Copy_To_Section(&link, &rec[i]);
        }
        unsetenv("DATA");
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        Profile_Record p = rec[i];
        const double wy = p.W_pl_y, wz = p.W_pl_z;
        ASSERT_GT(wy, 0);
        ASSERT_GT(wz, 0);
        {
            Plastic on;
            EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
        }
        EXPECT_NEAR(p.W_pl_y / wy, 1.0, 0.005) << p.W_pl_y << " against " << wy;
        EXPECT_NEAR(p.W_pl_z / wz, 1.0, 0.005) << p.W_pl_z << " against " << wz;
    }
}

Profile_Record welded_girder() {
    Profile_Record p = section(4, 300, 8, 160, 12, 200, 14);
    p.a_top = 5;
    p.a_bottom = 6;
    return p;
}

TEST(SectionValues, ReportLine) {
    Empty_Additions e;
    Profile_Record p = welded_girder();
    const std::string run_in =
        list_of([&](FILE *f) { EXPECT_EQ(QClass_Print_Section_Values(&e.s, &p, f, 1, 0), 0); });
    char expect[300];
    std::snprintf(expect, sizeof expect,
                  "Querschnittswerte: A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = 0.0 mm, "
                  "I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
                  p.A / 100, p.z_s, p.I_y / 1e4, p.I_z / 1e4);
    EXPECT_NE(run_in.find(expect), std::string::npos) << run_in;
    EXPECT_NEAR(p.A, 6912, 1);

    const std::string own = list_of([&](FILE *f) { EXPECT_EQ(QClass_Print_Section_Values(&e.s, &p, f, 2, 0), 0); });
    EXPECT_TRUE(has(own, "╬_Querschnittswerte\n A = 69.12 cm²,  z")) << own;
    EXPECT_EQ(list_of([&](FILE *f) { QClass_Print_Section_Values(&e.s, &p, f, 0, 0); }), "");

    // a flat bar with its plastic moduli
    Plastic on;
    Profile_Record flat = section(1, 100, 30, 0, 0);
    const std::string pl = list_of([&](FILE *f) { QClass_Print_Section_Values(nullptr, &flat, f, 1, 1); });
    EXPECT_NE(pl.find("W╬\\pl,y╬r = 75.00 cm╬/3╬r, W╬\\pl,z╬r = 22.50 cm╬/3╬r\n"_cp), std::string::npos) << pl;
}

TEST(SectionValues, ReportOfASectionWithoutValues) {
    // a stiffener without thickness: the engine refuses the model
    Empty_Additions e;
    e.s.stiffeners[0].count = 1;
    e.s.stiffeners[0].section = section(1, 100, 0, 0, 0);
    e.s.stiffeners[0].position[0] = 100;
    Profile_Record p = welded_girder();
    int rc = 0;
    const std::string out = list_of([&](FILE *f) { rc = QClass_Print_Section_Values(&e.s, &p, f, 1, 0); });
    EXPECT_EQ(rc, 1);
    EXPECT_NE(out.find(std::string("Querschnittswerte nicht ermittelbar ") + Rec_Verdict_Red_Marks() + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(p.A, 0);
    // a description the section builder refuses comes back with its error and nothing written
    Profile_Record bad = welded_girder();
    bad.t_w = 0;
    EXPECT_EQ(list_of([&](FILE *f) { EXPECT_NE(QClass_Print_Section_Values(&e.s, &bad, f, 1, 0), 0); })
                  .find("Querschnittswerte"),
              std::string::npos);
}

TEST(SectionSet, ClearingSetsAndForces) {
    QClass_Section_Set s;
    std::memset(&s, 0x5a, sizeof s);
    QClass_Clear_Section_Set(&s);
    EXPECT_EQ(s.mirror, 0);
    EXPECT_EQ(s.point_count, 0);
    EXPECT_EQ(s.points[49].line_id, 0);
    EXPECT_EQ(s.points[49].sigma_v, 0);
    EXPECT_EQ(s.stiffeners[2].count, 0);
    EXPECT_EQ(s.stiffeners[2].position[199], 0);
    EXPECT_EQ(s.stiffeners[2].section.type, PROFILE_DEFAULT);
    EXPECT_EQ(s.holes[1].diameter[200], 0);
    QClass_Internal_Forces f{1, 2, 3, 4, 5, 6};
    QClass_Clear_Internal_Forces(&f);
    EXPECT_EQ(f.n + f.m_y + f.v_z + f.m_z + f.v_y + f.m_x, 0);
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
