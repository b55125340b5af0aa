// Section records taking their values from the profile catalogue through profile links: unit
// conversion of every field, links that keep their own profile, root radii, unknown names, and the
// one-time set-up with the engine's model switches.
#include "profil_link_section.h"

#include "dwqb.h"
#include "profil_fixtures.h"
#include "qimport.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Catalogue values (cm units) at the positions the catalogue record holds them.
struct Published {
    const char *name;
    char type;
    float h, b, tw, tf, A, e_z, e_y, tan_alpha, I_y, I_z, I_u, I_v, W_pl_y, W_pl_z, I_T, I_w, r, r2;
};

Profil_Catalogue_Record record_of(const Published &v) {
    Profil_Catalogue_Record r = test_support::profil_record(v.name, v.type, 0);
    for (float &x : r.values) x = 0;
    float *p = r.values;
    p[0] = v.h, p[1] = v.b, p[2] = v.tw, p[3] = v.tf, p[4] = v.A, p[6] = v.e_z, p[7] = v.e_y, p[8] = v.tan_alpha;
    p[9] = v.I_y, p[10] = v.I_z, p[13] = v.I_u, p[18] = v.I_v, p[16] = v.W_pl_y, p[21] = v.W_pl_z;
    p[23] = v.I_T, p[24] = v.I_w, p[25] = v.r, p[26] = v.r2;
    return r;
}

// HE 280 A and IPE 200 with their published values; an unequal angle turned by 15 degrees; a
// profile of a catalogue without root radius; a negative toe radius.
const Published kHE280A{"HE280A", 'H', 27.0f, 28.0f, 0.8f, 1.3f, 97.26f, 13.5f, 0, 0, 13670, 4763, 0, 0,
                        1112, 518.1f, 62.1f, 785400, 2.4f, 0};
const Published kIPE200{"IPE200", 'I', 20.0f, 10.0f, 0.56f, 0.85f, 28.48f, 10.0f, 0, 0, 1943, 142.4f, 0, 0,
                        220.6f, 44.61f, 6.98f, 12990, 1.2f, 0};
const Published kAngle{"L100X50X8", 'L', 10.0f, 5.0f, 0.8f, 0.8f, 11.4f, 6.49f, 1.13f, 0.2679492f, 116, 19.5f, 123,
                       12.7f, 0, 0, 2.48f, 0, 0.8f, 0.4f};
const Published kNoRoot{"FL100X10", 'F', 1.0f, 10.0f, 1.0f, 1.0f, 10.0f, 0.5f, 0, 0, 0.833f, 83.3f, 0, 0, 2.5f, 25,
                        3.33f, 0, 0, -0.2f};

struct ProfilLinkSection : ::testing::Test {
    std::string data;
    void SetUp() override {
        data = test_support::make_temp_dir("profil link data");
        Profil_Catalogue_Record recs[] = {record_of(kHE280A), record_of(kIPE200), record_of(kAngle), record_of(kNoRoot)};
        ASSERT_EQ(Profil_Write_Catalogue((data + "/PROFIL").c_str(), recs, 4), 1);
        setenv("DATA", data.c_str(), 1);
        unsetenv("EXEC");
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
    void TearDown() override {
        unsetenv("DATA");
        Profil_Reset_State();
        Profil_Link_Reset_State();
    }
};

Profile_Record from_link(Profil_Link *link) {
    Profile_Record s;
    Profile_Clear(&s);
    Profil_Link_Copy_To_Section(link, &s);
    return s;
}

// HE 280 A: A 97.26 cm2 and I_y 13 670 cm4 become 9726 mm2 and 13 670e4 mm4; every other field
// scaled from cm to mm the same way.
TEST_F(ProfilLinkSection, CatalogueValuesInMillimetres) {
    Profil_Link link;
    Profil_Link_Init(&link);
    Profil_Link_Find(&link, "  HE280A ");
    Profile_Record s = from_link(&link);
    EXPECT_DOUBLE_EQ(s.h, 270.0);
    EXPECT_NEAR(s.b_o, 280.0, 1e-4);
    EXPECT_NEAR(s.b_u, 280.0, 1e-4);
    EXPECT_NEAR(s.t_w, 8.0, 1e-5);
    EXPECT_NEAR(s.t_o, 13.0, 1e-5);
    EXPECT_NEAR(s.t_u, 13.0, 1e-5);
    EXPECT_EQ(s.rolled, 1);
    EXPECT_NEAR(s.r_top, 24.0, 1e-5);
    EXPECT_NEAR(s.r_bottom, 24.0, 1e-5);
    EXPECT_EQ(s.r2_top, 0.0);
    EXPECT_NEAR(s.A, 9726.0, 1e-3);
    EXPECT_NEAR(s.z_s, 135.0, 1e-4);
    EXPECT_EQ(s.y_s, 0.0);
    EXPECT_NEAR(s.I_y, 13670e4, 1);
    EXPECT_NEAR(s.I_z, 4763e4, 1);
    EXPECT_NEAR(s.I_T, 62.1e4, 1);
    EXPECT_NEAR(s.I_w, 785400e6, 1e5);
    EXPECT_NEAR(s.W_pl_y, 1112e3, 1e-2);
    EXPECT_NEAR(s.W_pl_z, 518.1e3, 1);
    EXPECT_EQ(s.alpha, 0.0);
    EXPECT_EQ(s.I_yz, 0.0);
    EXPECT_EQ(std::string(s.name), "HE280A" + std::string(33, ' '));
}

// A turned angle: principal angle atan(p8) in degrees and the product moment from the principal
// values; the horizontal centroid distance negative; a toe radius; a catalogue without root
// radius gives root radii equal to the flange thickness, a negative toe radius gives 0.
TEST_F(ProfilLinkSection, AngleRootAndToeRadii) {
    Profil_Link link;
    Profil_Link_Init(&link);
    Profil_Link_Find(&link, "L100X50X8");
    Profile_Record s = from_link(&link);
    EXPECT_NEAR(s.alpha, 15.0, 1e-4);
    EXPECT_NEAR(s.I_yz, -0.5 * (123 - 12.7) * 5000, 0.05);
    EXPECT_NEAR(s.y_s, -11.3, 1e-5);
    EXPECT_NEAR(s.z_s, 35.1, 1e-4);
    EXPECT_NEAR(s.r2_top, 4.0, 1e-5);
    EXPECT_NEAR(s.r2_bottom, 4.0, 1e-5);

    Profil_Link_Find(&link, "FL100X10");
    s = from_link(&link);
    EXPECT_NEAR(s.r_top, 10.0, 1e-5);
    EXPECT_NEAR(s.r_bottom, 10.0, 1e-5);
    EXPECT_EQ(s.r2_top, 0.0);
    EXPECT_EQ(s.r2_bottom, 0.0);
}

// Each link keeps its own profile: two links looked up one after the other copy their own values
// in either order (the catalogue's record of the latest lookup is not the link's).
TEST_F(ProfilLinkSection, LinksKeepTheirOwnProfile) {
    for (bool he_first : {true, false}) {
        Profil_Reset_State();
        Profil_Link he, ipe;
        Profil_Link_Init(&he);
        Profil_Link_Init(&ipe);
        Profil_Link_Find(he_first ? &he : &ipe, he_first ? "HE280A" : "IPE200");
        Profil_Link_Find(he_first ? &ipe : &he, he_first ? "IPE200" : "HE280A");
        for (int round = 0; round < 2; ++round) {
            Profile_Record a = from_link(&he), b = from_link(&ipe);
            EXPECT_DOUBLE_EQ(a.h, 270.0) << he_first;
            EXPECT_NEAR(a.A, 9726.0, 1e-3) << he_first;
            EXPECT_DOUBLE_EQ(b.h, 200.0) << he_first;
            EXPECT_NEAR(b.A, 2848.0, 1e-3) << he_first;
            EXPECT_NEAR(b.I_y, 1943e4, 1) << he_first;
            EXPECT_EQ(std::string(b.name, 6), "IPE200");
        }
        // a copy of a link is a link of its own
        Profil_Link copy = he;
        Profil_Link_Find(&he, "IPE200");
        EXPECT_DOUBLE_EQ(from_link(&copy).h, 270.0);
    }
}

// A link set by name only (no lookup yet) is looked up on copying; an unknown name gives "???",
// the rolled flag 0 and zeros over values a section held before; a null link changes nothing.
TEST_F(ProfilLinkSection, LookupOnCopyAndUnknownNames) {
    Profil_Link link;
    Profil_Link_Init(&link);
    std::snprintf(link.name, sizeof link.name, "%-39s", "IPE200");
    EXPECT_DOUBLE_EQ(from_link(&link).h, 200.0);

    Profile_Record s;
    Profile_Clear(&s);
    Profil_Link_Find(&link, "HE280A");
    Profil_Link_Copy_To_Section(&link, &s);
    Profil_Link unknown;
    Profil_Link_Init(&unknown);
    Profil_Link_Find(&unknown, "???");
    Profil_Link_Copy_To_Section(&unknown, &s);
    EXPECT_EQ(std::string(s.name), "???" + std::string(36, ' '));
    EXPECT_EQ(s.rolled, 0);
    for (double v : {s.h, s.b_o, s.b_u, s.t_w, s.t_o, s.t_u, s.r_top, s.r_bottom, s.r2_top, s.r2_bottom, s.A, s.y_s,
                     s.z_s, s.I_y, s.I_z, s.I_yz, s.I_T, s.I_w, s.alpha, s.W_pl_y, s.W_pl_z})
        EXPECT_EQ(v, 0.0);

    Profile_Record before = s;
    Profil_Link_Copy_To_Section(nullptr, &s);
    EXPECT_EQ(Profile_Equal(&before, &s), 1);

    // without a catalogue every name is unknown
    setenv("DATA", (data + "/nowhere").c_str(), 1);
    Profil_Reset_State();
    Profil_Link_Init(&link);
    Profil_Link_Find(&link, "HE280A");
    EXPECT_EQ(from_link(&link).rolled, 0);
}

// The first Init switches the section engine to its general model and turns modelling on; a
// second Init only clears the link. Without the newer manager the result is 0 and PROFIL stays
// the catalogue in force.
TEST_F(ProfilLinkSection, InitSetsUpOnceAndClears) {
    DWQB_State_Data.general_model_switch = 0;
    DWQB_State_Data.second_switch = 0;
    Profil_Link link;
    EXPECT_EQ(Profil_Link_Init(&link), 0);
    EXPECT_EQ(DWQB_State_Data.general_model_switch, 1);
    EXPECT_EQ(DWQB_State_Data.second_switch, 1);
    EXPECT_EQ(Profil_Newer_Catalogue_In_Force(), 0);

    DWQB_State_Data.second_switch = 0;
    Profil_Link_Find(&link, "HE280A");
    ASSERT_EQ(link.found, 1);
    EXPECT_EQ(Profil_Link_Init(&link), 0);
    EXPECT_EQ(DWQB_State_Data.second_switch, 0);  // the set-up did not run again
    EXPECT_EQ(link.found, 0);
    EXPECT_EQ(link.name[0], 0);
    EXPECT_EQ(link.node, nullptr);
    EXPECT_EQ(Profil_Link_Init(nullptr), 0);
}

} // namespace

// The catalogue keeps dimensions in single precision (0.85 cm is 0.8500000238 cm): a linked section
// holds them as its record file holds them (six decimals), so that a profile taken from the catalogue
// and the same profile read back from an input file compute with the same numbers (z = h/2 - t_f/2
// of IPE 200 lies on a rounding boundary of the list: 95.75 mm).
TEST_F(ProfilLinkSection, LinkedDimensionsAreThoseOfTheRecordFile) {
    Profil_Link link;
    Profil_Link_Init(&link);
    Profil_Link_Find(&link, "IPE200");
    const Profile_Record s = from_link(&link);
    EXPECT_EQ(s.h, 200.0);
    EXPECT_EQ(s.b_o, 100.0);
    EXPECT_EQ(s.t_w, 5.6);
    EXPECT_EQ(s.t_o, 8.5);
    EXPECT_EQ(s.t_u, 8.5);
    EXPECT_EQ(s.r_top, 12.0);
    EXPECT_EQ(s.h / 2 - s.t_o / 2, 95.75);
}

}  // namespace BRACKET_TEST_FILE_ID
