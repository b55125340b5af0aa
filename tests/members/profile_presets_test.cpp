// Presets and library profiles: the presets taken from the shipped catalogue, their failure
// without it, the angle names of the two profile managers, records set to a named library profile
// (material kept, channel radii of the old catalogue), the section type of a profile name and the
// flat bar made from a plate.
#include "profil_link_section.h"
#include "profile_record.h"
#include "weldline.h"

#include "plat_cp850.h"
#include "profil_fixtures.h"
#include "shipped_catalogue.h"
#include "num_constants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

Material_Record default_steel() {
    Material_Record m;
    Mat_Init(&m);
    return m;
}

// A material that no reset gives: S 355 strengths on the default steel.
Material_Record own_steel() {
    Material_Record m = default_steel();
    m.own_values = 1;
    m.fy1 = m.fy = 355;
    m.fu1 = m.fu = 490;
    return m;
}

struct Preset_Case {
    const char *what;
    int (*preset)(Profile_Record *);
    int type;
    const char *name;
    double h, b_o, t_w, t_o, b_u, t_u, r;  // after the validation: a tee and a tube keep no second flange
};

// Every library preset resolves against the shipped PROFIL: origin 1, the preset's type, the
// catalogue's dimensions, the trimmed name, the default steel and section values from the
// validation.
TEST(ProfilePresets, LibraryPresetsTakeTheShippedCatalogue) {
    test_support::Shipped_Catalogue catalogue;
    const Preset_Case cases[] = {
        {"HE 280 A", Profile_Preset_HE280A, 5, "HE280A", 270, 280, 8, 13, 280, 13, 24},
        {"IPE 200", Profile_Preset_IPE200, 4, "IPE200", 200, 100, 5.6, 8.5, 100, 8.5, 12},
        {"L 150 x 100 x 10", Profile_Preset_L150x100x10, 3, "L150X100X10", 150, 100, 10, 10, 0, 0, 12},
        {"L 120 x 10", Profile_Preset_L120x10, 3, "L120X10", 120, 120, 10, 10, 0, 0, 13},
        {"L 100 x 10", Profile_Preset_L100x10, 3, "L100X10", 100, 100, 10, 10, 0, 0, 12},
        {"half IPE 200", Profile_Preset_Half_IPE200, 11, "1/2IPE200", 100, 100, 5.6, 8.5, 0, 0, 12},
        {"tube 88.9 x 5.0", Profile_Preset_Tube_88x5, 9, "R88.9X5.0", 88.9, 0, 5, 0, 0, 0, 0},
    };
    for (const Preset_Case &c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p;
        std::memset(&p, 0x5a, sizeof p);
        EXPECT_EQ(c.preset(&p), 0);
        EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(std::string(p.name), c.name);
        EXPECT_NEAR(p.h, c.h, 1e-4);
        EXPECT_NEAR(p.b_o, c.b_o, 1e-4);
        EXPECT_NEAR(p.t_w, c.t_w, 1e-4);
        EXPECT_NEAR(p.t_o, c.t_o, 1e-4);
        EXPECT_NEAR(p.b_u, c.b_u, 1e-4);
        EXPECT_NEAR(p.t_u, c.t_u, 1e-4);
        EXPECT_NEAR(p.r_top, c.r, 1e-4);
        EXPECT_EQ(p.rolled, 1);
        EXPECT_EQ(p.manager_present, 0);
        const Material_Record steel = default_steel();
        EXPECT_TRUE(Mat_Equals(&p.mat, &steel));
        EXPECT_GT(p.A, 0.0);
    }
    // HE 280 A: 97.26 cm2 in the published tables, from the validation's closed formulas
    Profile_Record he;
    Profile_Preset_HE280A(&he);
    EXPECT_NEAR(he.A, 9726, 10);
    // the haunch's half IPE 200: half the IPE 200's area, and a hot-finished tube
    Profile_Record half, ipe, tube;
    Profile_Preset_Half_IPE200(&half);
    Profile_Preset_IPE200(&ipe);
    EXPECT_NEAR(half.A, ipe.A / 2, ipe.A * 1e-3);
    Profile_Preset_Tube_88x5(&tube);
    EXPECT_EQ(tube.hot_finished, 1);
    EXPECT_NEAR(tube.A, kPi / 4 * (88.9 * 88.9 - 78.9 * 78.9), 0.5);
}

// A record set to a catalogue profile takes the section type of the profile's family: the
// American M beam is an I section although a name beginning with M is a rectangular hollow
// section by its first letter, and its validation computes the I section's area from the
// catalogue's dimensions; the hollow section next to it stays one.
TEST(ProfilePresets, MBeamsAndHollowSectionsFromTheShippedCatalogue) {
    test_support::Shipped_Catalogue catalogue;
    struct Case {
        const char *name;
        int type;
        double h, b, t_w, t_f, r, A;  // mm, mm2
    } cases[] = {
        {"M100X8.9", 4, 96.5, 96.5, 3.3, 4.06, 8.6,
         2 * 96.5 * 4.06 + (96.5 - 2 * 4.06) * 3.3 + (4 - kPi) * 8.6 * 8.6},
        {"IPER300", 4, 306, 147, 8.5, 13.7, 15, 2 * 147 * 13.7 + (306 - 2 * 13.7) * 8.5 + (4 - kPi) * 15 * 15},
        {"MSH200X100X8.0", 8, 200, 100, 8, 8, 0, 4475},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int type = 0;
        EXPECT_EQ(Profile_Type_From_Name(c.name, &type), 1);
        EXPECT_EQ(type, c.type);
        Profile_Record p;
        Profile_Clear(&p);
        ASSERT_EQ(Profile_Set_From_Library(&p, c.name), 0);
        EXPECT_EQ(p.type, c.type);
        EXPECT_NEAR(p.h, c.h, 1e-4);
        EXPECT_NEAR(p.b_o, c.b, 1e-4);
        EXPECT_NEAR(p.t_w, c.t_w, 1e-4);
        EXPECT_NEAR(p.t_o, c.t_f, 1e-4);
        if (c.r > 0) { EXPECT_NEAR(p.r_top, c.r, 1e-4); }
        EXPECT_NEAR(p.A, c.A, c.A * 5e-3);
    }
}

// Without the catalogue a library preset carries no dimensions of its own: the zero section
// "???" keeps the preset's origin and type and its validation fails. The parametric flat bar
// needs no catalogue.
TEST(ProfilePresets, MissingCatalogueLeavesTheUnknownSection) {
    test_support::Shipped_Catalogue no_profil(false);
    int (*const library[])(Profile_Record *) = {Profile_Preset_HE280A, Profile_Preset_IPE200,
                                               Profile_Preset_L150x100x10, Profile_Preset_L120x10,
                                               Profile_Preset_L100x10, Profile_Preset_Half_IPE200,
                                               Profile_Preset_Tube_88x5};
    for (auto preset : library) {
        Profile_Record p;
        EXPECT_NE(preset(&p), 0);
        EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
        EXPECT_NE(p.type, PROFILE_DEFAULT);
        EXPECT_EQ(std::string(p.name), "???");
        EXPECT_EQ(p.h, 0.0);
        EXPECT_EQ(p.b_o, 0.0);
        EXPECT_EQ(p.t_w, 0.0);
        EXPECT_EQ(p.t_o, 0.0);
        EXPECT_EQ(p.r_top, 0.0);
        EXPECT_EQ(p.A, 0.0);
    }
    Profile_Record he;
    Profile_Preset_HE280A(&he);
    EXPECT_EQ(he.type, PROFILE_H);

    Profile_Record flat;
    EXPECT_EQ(Profile_Preset_Flat_100x10(&flat), 0);
    EXPECT_EQ(flat.origin, PROFILE_ORIGIN_PARAMETRIC);
    EXPECT_EQ(flat.type, PROFILE_FLAT);
    EXPECT_EQ(flat.h, 100.0);
    EXPECT_EQ(flat.t_w, 10.0);
    EXPECT_NEAR(flat.A, 1000.0, 1e-9);
    const Material_Record steel = default_steel();
    EXPECT_TRUE(Mat_Equals(&flat.mat, &steel));

    EXPECT_EQ(Profile_Preset_HE280A(nullptr), 1);
    EXPECT_EQ(Profile_Preset_Flat_100x10(nullptr), 1);
}

// A data folder with an old catalogue PROFIL (channels with the toe radius above the root radius,
// the plain angle name) and the newer manager's catalogue (angle names with blanks, a tube and
// half an IPE that PROFIL cannot name, a channel); the newer manager is present when EXEC holds
// Gelvick.exe.
class ProfileLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        auto rec = [](const char *name, char type, float h, float b, float tw, float tf, float r, float r2) {
            Profil_Catalogue_Record c = test_support::profil_record(name, type, 0);
            for (float &v : c.values) v = 0;
            c.values[0] = h, c.values[1] = b, c.values[2] = tw, c.values[3] = tf, c.values[4] = 10;
            c.values[25] = r, c.values[26] = r2;
            return c;
        };
        const Profil_Catalogue_Record recs[] = {
            rec("C100X50", 'U', 10, 5, 0.6f, 0.85f, 0.45f, 0.9f),
            rec("C120X55", 'U', 12, 5.5f, 0.7f, 0.9f, 0.9f, 0.45f),
            rec("L150X100X10", 'L', 15, 10, 1, 1, 1.3f, 0.65f),
            rec("IPE200", 'I', 20, 10, 0.56f, 0.85f, 1.2f, 0),
        };
        ASSERT_EQ(Profil_Write_Catalogue((data.path() + "/PROFIL").c_str(), recs, 4), 1);

        auto entry = [](const char *name, int family, float h, float b, float t, float r, float r2) {
            test_support::Profil_Data_Entry e{name, nullptr, family, 3, 1, {}};
            e.f[0] = h, e.f[1] = b, e.f[2] = t, e.f[3] = t, e.f[4] = 10, e.f[26] = r, e.f[27] = r2;
            return e;
        };
        half_ipe = "½ IPE200"_cp;
        // in the catalogue's order, without regard to case
        test_support::write_profil_data(data.path(), {entry("C 100 x 50", 1, 10, 5, 1, 0.45f, 0.9f),
                                                      entry("L 150 X 100 X 10", 3, 15, 10, 1, 1.3f, 0.65f),
                                                      entry("R 88.9 x 5.0(w)", 5, 8.89f, 8.89f, 0.5f, 0, 0),
                                                      entry(half_ipe.c_str(), 2, 10, 10, 0.56f, 1.2f, 0)});
        exec = data.path() + "/exec";
        std::filesystem::create_directories(exec);
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
    void TearDown() override { unsetenv("EXEC"); }
    // The newer profile manager present (from the next set-up of the profile links on).
    void with_newer_manager() {
        std::ofstream(exec + "/Gelvick.exe") << "";
        setenv("EXEC", exec.c_str(), 1);
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
    test_support::Shipped_Catalogue data{false};
    std::string exec, half_ipe;
};

// The angle presets look their profile up under the name of the manager in force.
TEST_F(ProfileLibrary, AngleNamesFollowTheProfileManager) {
    Profile_Record p;
    EXPECT_EQ(Profile_Preset_L150x100x10(&p), 0);
    EXPECT_EQ(std::string(p.name), "L150X100X10");
    EXPECT_EQ(p.manager_present, 0);
    EXPECT_NEAR(p.h, 150, 1e-4);
    EXPECT_NEAR(p.b_o, 100, 1e-4);

    with_newer_manager();
    EXPECT_EQ(Profile_Preset_L150x100x10(&p), 0);
    EXPECT_EQ(std::string(p.name), "L 150 X 100 X 10");
    EXPECT_EQ(p.manager_present, 1);
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    EXPECT_NEAR(p.h, 150, 1e-4);
    EXPECT_NE(Profile_Preset_L120x10(&p), 0);  // "L 120 X 10" is not in this catalogue
    EXPECT_EQ(std::string(p.name), "???");
}

// The tube and half IPE that only the newer manager's catalogue can name.
TEST_F(ProfileLibrary, TubeAndHalfIpeFromTheNewerCatalogue) {
    with_newer_manager();
    Profile_Record p;
    EXPECT_EQ(Profile_Preset_Tube_88x5(&p), 0);
    EXPECT_EQ(p.type, PROFILE_TUBE);
    EXPECT_EQ(std::string(p.name), "R 88.9 x 5.0(w)");
    EXPECT_NEAR(p.h, 88.9, 1e-4);
    EXPECT_NEAR(p.t_w, 5, 1e-4);
    EXPECT_EQ(p.hot_finished, 1);
    EXPECT_GT(p.A, 0);

    EXPECT_EQ(Profile_Preset_Half_IPE200(&p), 0);
    EXPECT_EQ(p.type, PROFILE_T);
    EXPECT_EQ(std::string(p.name), half_ipe);
    EXPECT_NEAR(p.h, 100, 1e-4);
}

// A record set to a library profile keeps its material; an unknown name leaves origin 1, type 0,
// "???" padded and a cleared material; the old catalogue's channel radii are exchanged, those of
// the newer manager's catalogue are not.
TEST_F(ProfileLibrary, SetFromLibrary) {
    const Material_Record own = own_steel();
    Profile_Record p;
    Profile_Clear(&p);
    p.mat = own;

    EXPECT_EQ(Profile_Set_From_Library(&p, "IPE200"), 0);
    EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_TRUE(Mat_Equals(&p.mat, &own));
    EXPECT_NEAR(p.h, 200, 1e-4);
    EXPECT_GT(p.A, 0);

    EXPECT_EQ(Profile_Set_From_Library(&p, "C100X50"), 0);
    EXPECT_EQ(p.type, PROFILE_C);
    EXPECT_NEAR(p.r_top, 9, 1e-4);
    EXPECT_NEAR(p.r2_top, 4.5, 1e-4);
    EXPECT_EQ(Profile_Set_From_Library(&p, "C120X55"), 0);  // already in order
    EXPECT_NEAR(p.r_top, 9, 1e-4);
    EXPECT_NEAR(p.r2_top, 4.5, 1e-4);

    EXPECT_EQ(Profile_Set_From_Library(&p, "XY999"), 1);
    EXPECT_EQ(p.origin, PROFILE_ORIGIN_LIBRARY);
    EXPECT_EQ(p.type, PROFILE_DEFAULT);
    EXPECT_EQ(std::string(p.name), "???" + std::string(36, ' '));
    Profile_Record cleared;
    Profile_Clear(&cleared);
    EXPECT_TRUE(Mat_Equals(&p.mat, &cleared.mat));
    EXPECT_FALSE(Mat_Equals(&p.mat, &own));

    EXPECT_EQ(Profile_Set_From_Library(&p, nullptr), 1);
    EXPECT_EQ(Profile_Set_From_Library(nullptr, "IPE200"), 1);

    with_newer_manager();
    EXPECT_EQ(Profile_Set_From_Library(&p, "C 100 x 50"), 0);
    EXPECT_EQ(p.type, PROFILE_C);
    EXPECT_NEAR(p.r_top, 4.5, 1e-4);
    EXPECT_NEAR(p.r2_top, 9, 1e-4);
}

// The section type of a profile name: set from the name's family when the type is 0, else
// whether the type belongs to it; a name of no family sets nothing.
TEST(ProfilePresets, TypeFromName) {
    const std::string half = "½ IPE200"_cp;
    struct Case {
        const char *name;
        int type_in, result, type_out;
    } cases[] = {
        {"HEA200", 0, 1, 5},         {"IPE200", 0, 1, 4},     {"DIL300", 0, 1, 7},
        {"S200", 0, 1, 10},          {"W310X97", 0, 1, 13},   {"HEB300", 13, 1, 13},
        {"IPE200", 11, 0, 11},       {"U200", 0, 1, 12},      {"C100X50", 0, 1, 6},
        {"UPE200", 6, 1, 6},         {"U200", 4, 0, 4},       {"T100", 0, 1, 11},
        {"1/2IPE200", 0, 1, 15},     {"TB100", 15, 1, 15},    {"MSH200X100X8.0", 0, 1, 8},
        {"RR100X5", 8, 1, 8},        {"L100X10", 0, 1, 3},    {"L100X10", 4, 0, 4},
        {"Z160", 0, 1, 14},          {"R88.9X5", 0, 1, 9},    {"R88.9X5", 8, 0, 8},
        {"FL100X10", 0, 0, 0},       {"XYZ", 0, 0, 0},        {"", 0, 0, 0},
    };
    for (const Case &c : cases) {
        int type = c.type_in;
        EXPECT_EQ(Profile_Type_From_Name(c.name, &type), c.result) << c.name << " " << c.type_in;
        EXPECT_EQ(type, c.type_out) << c.name << " " << c.type_in;
    }
    int type = 0;
    EXPECT_EQ(Profile_Type_From_Name(half.c_str(), &type), 1);
    EXPECT_EQ(type, 15);
    EXPECT_EQ(Profile_Type_From_Name(nullptr, &type), 0);
    EXPECT_EQ(Profile_Type_From_Name("IPE200", nullptr), 0);
}

// A plate becomes a parametric flat bar of its width and thickness in its own material.
TEST(ProfilePresets, FlatBarFromPlate) {
    Plate_Record plate;
    Plate_Clear(&plate);
    plate.mat = own_steel();
    plate.b = 150;
    plate.t = 12;
    Profile_Record p;
    Profile_Preset_Flat_100x10(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    EXPECT_EQ(Profile_From_Plate(&plate, &p), 0);
    EXPECT_EQ(p.origin, PROFILE_ORIGIN_PARAMETRIC);
    EXPECT_EQ(p.type, PROFILE_FLAT);
    EXPECT_EQ(p.h, 150.0);
    EXPECT_EQ(p.t_w, 12.0);
    EXPECT_NEAR(p.A, 1800.0, 1e-9);
    EXPECT_TRUE(Mat_Equals(&p.mat, &plate.mat));

    plate.b = 0;  // nothing to make a bar of
    EXPECT_NE(Profile_From_Plate(&plate, &p), 0);
    EXPECT_EQ(Profile_From_Plate(nullptr, &p), 1);
    EXPECT_EQ(Profile_From_Plate(&plate, nullptr), 1);
}

} // namespace

namespace {

TEST(ProfilePresets, WeldLineExample) {
    test_support::Shipped_Catalogue catalogue;
    WeldLine_Record r;
    std::memset(&r, 0x5a, sizeof r);
    // the example plate has no width, so the plate check fails
    EXPECT_EQ(WeldLine_Example_Defaults(&r), 1);
    EXPECT_EQ(r.section.type, PROFILE_H);
    EXPECT_STREQ(r.section.name, "HE400A");
    EXPECT_NEAR(r.section.h, 390, 1e-4);
    EXPECT_NEAR(r.section.b_o, 300, 1e-4);
    EXPECT_NEAR(r.section.t_w, 11, 1e-4);
    EXPECT_GT(r.section.A, 0);
    EXPECT_DOUBLE_EQ(r.plate.t, 24.0);
    EXPECT_DOUBLE_EQ(r.theta, 90.0);
    EXPECT_GT(r.gamma_M2, 1.0);
    const double throats[6] = {10, 10, 5, 10, 10, 0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(r.a_w[i], throats[i]) << i;
    EXPECT_EQ(r.check_switch, 1);
    EXPECT_EQ(r.directional, 1);
    EXPECT_DOUBLE_EQ(r.N, -1190000.0);
    EXPECT_DOUBLE_EQ(r.M_y, 225000000.0);
    EXPECT_DOUBLE_EQ(r.M_z, -26000000.0);
    EXPECT_DOUBLE_EQ(r.V_z, -180000.0);
    EXPECT_DOUBLE_EQ(r.V_y, 370000.0);
    EXPECT_DOUBLE_EQ(r.M_x, 0.0);
    EXPECT_DOUBLE_EQ(r.U_max, 0.0);
    EXPECT_EQ(WeldLine_Example_Defaults(nullptr), 1);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
