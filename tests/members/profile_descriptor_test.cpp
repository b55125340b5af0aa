// The section descriptor of member sections: kinds and vectors of parametric sections, the free
// grades of own material values, aluminium, imported sections and the stresses of a section.
#include "profile_descriptor.h"

#include "path_files.h"
#include "qclass.h"
#include "qclass_test_util.h"
#include "qimport.h"
#include "qimport_test_sections.h"
#include "qimport_store.h"
#include "section_build.h"
#include "steel_grades.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace BRACKET_TEST_FILE_ID {

namespace {

using qclass_test::section;

struct Described {
    int kind;
    double q[10];
};

// The kind and vector handed to the descriptor; the descriptor takes the kind.
Described describe(const Profile_Record &p, int mode) {
    Section_Plates v;
    Described r{Profile_Descriptor_Vector(&p, mode, &v), {}};
    std::memcpy(r.q, v.q, sizeof r.q);
    Profile_To_Descriptor(&p, mode);
    EXPECT_EQ(Profile_Descriptor()->kind, r.kind);
    return r;
}

// The values of a grade record that a write would change.
std::vector<double> values_of(const Steel_Grade_Record *r) {
    return {r->E, r->G, r->nu, r->alpha_T, r->fy, r->fy_red, r->t_limit, r->t_max, r->fu, r->weld_factor};
}

// An aluminium material with own values must leave the default record that answers unknown
// identifiers alone, above all while the class-0 free grade is not registered (as long as this
// test runs before any section with own steel values, which it does in this program).
TEST(ProfileDescriptor, AluminiumHasNoGradeAndLeavesTheDefaultRecord) {
    const std::vector<double> before = values_of(Grade_Get_Record(0x1FFFF));
    Profile_Record p = section(1, 100, 10, 0, 0);
    p.mat.mat_class = MAT_CLASS_ALUMINIUM;
    p.mat.own_values = 1;
    p.mat.fy = 123, p.mat.fu = 234, p.mat.E = 70000;
    EXPECT_EQ(Profile_Grade_Id(&p.mat), -1);
    Profile_To_Descriptor(&p, 0);
    EXPECT_EQ(values_of(Grade_Get_Record(0x1FFFF)), before);
    EXPECT_NE(Grade_Get_Record(0x1FFFF)->fy, 123);
}

TEST(ProfileDescriptor, KindsAndVectorsOfParametricSections) {
    struct Case {
        const char *what;
        Profile_Record p;
        int mode;
        int kind;
        std::vector<std::pair<int, double>> q;  // cm
    };
    const Case cases[] = {
        {"flat 300 x 10", section(1, 300, 10, 0, 0), 0, 10, {{0, 30}, {1, 0}, {2, 1}}},
        {"flat in mode 2", section(1, 300, 10, 0, 0), 2, 1, {{0, 30}, {1, 1}, {2, 0.5}, {3, 0.001}}},
        {"flat in mode 3", section(1, 300, 10, 0, 0), 3, 1, {{0, 30}, {1, 1}, {2, 0.001}, {3, 15}}},
        {"round bar", section(2, 50, 0, 0, 0), 0, 11, {{2, 5}}},
        {"equal I", section(4, 300, 8, 200, 15, 200, 15), 0, 0, {{0, 30}, {1, 20}, {2, 0.8}, {3, 1.5}}},
        {"I with t_u 15.0001", section(4, 300, 8, 200, 15, 200, 15.0001), 0, 12,
         {{0, 30}, {2, 0.8}, {4, 20}, {5, 20}, {8, 1.5}, {9, 1.50001}}},
        {"box", section(8, 200, 8, 100, 10), 0, 1, {{0, 20}, {1, 10}, {2, 0.8}, {3, 1}}},
        {"tube", section(9, 100, 5, 0, 0), 0, 6, {{0, 10}, {1, 10}, {2, 0.5}, {3, 0.5}}},
    };
    for (const Case &c : cases) {
        const Described d = describe(c.p, c.mode);
        EXPECT_EQ(d.kind, c.kind) << c.what;
        for (const auto &e : c.q) EXPECT_NEAR(d.q[e.first], e.second, 1e-9) << c.what << " [" << e.first << "]";
    }
    // a flat bar is built as such; no section type or a type beyond the list gives no descriptor
    Profile_Record flat = section(1, 100, 10, 0, 0);
    EXPECT_NE(Profile_To_Descriptor(&flat, 0), nullptr);
    for (int type : {0, 18}) {
        Profile_Record none = section(type, 100, 10, 0, 0);
        EXPECT_EQ(Profile_To_Descriptor(&none, 0), nullptr) << type;
    }
}

TEST(ProfileDescriptor, GradeIdentifiersAndFreeGrades) {
    Material_Record m;
    Mat_Init(&m);  // S235 with Eurocode values
    EXPECT_EQ(Profile_Grade_Id(&m), 0x10000 + Grade_Map_To_Library(m.grade));
    EXPECT_DOUBLE_EQ(Grade_Yield_Strength(Profile_Grade_Id(&m), 10), 235);

    // two sections with own values in a row: the free grade carries the second material's values
    Profile_Record a = section(1, 100, 10, 0, 0), b = a;
    a.mat.own_values = b.mat.own_values = 1;
    a.mat.fy = 250, a.mat.fu = 380;
    b.mat.fy = 300, b.mat.fu = 420, b.mat.beta_w = 0.9, b.mat.alpha_T = 1.2;
    ASSERT_NE(Profile_To_Descriptor(&a, 0), nullptr);
    EXPECT_EQ(Profile_Free_Grade_Slot(0), PROFILE_FREE_GRADE_CLASS0);
    EXPECT_EQ(Profile_Grade_Id(&a.mat), 0x18000 + 101);
    EXPECT_EQ(Profile_Descriptor()->material, 0x18000 + 101);
    ASSERT_NE(Profile_To_Descriptor(&b, 0), nullptr);
    const Steel_Grade_Record *r = Grade_Get_Record(0x18000 + 101);
    EXPECT_STREQ(r->name, "frei");
    EXPECT_EQ(r->fy, 300);
    EXPECT_EQ(r->fy_red, 300);
    EXPECT_EQ(r->fu, 420);
    EXPECT_EQ(r->weld_factor, 0.9);
    EXPECT_DOUBLE_EQ(r->alpha_T, 1.2e-5);
    EXPECT_EQ(r->t_limit, 40);
    EXPECT_EQ(r->t_max, 80);
    EXPECT_DOUBLE_EQ(Grade_Yield_Strength(Profile_Grade_Id(&b.mat), 60), 300);

    // library steel with own values gets the class-1 slot; the free grade index without own values
    // counts as own values for Eurocode steel
    Material_Record lib;
    Mat_Init(&lib);
    lib.mat_class = MAT_CLASS_LIBRARY;
    lib.own_values = 1;
    lib.fy = 275;
    Profile_Record c = section(1, 100, 10, 0, 0);
    c.mat = lib;
    Profile_To_Descriptor(&c, 0);
    EXPECT_EQ(Profile_Grade_Id(&lib), 0x8000 + 100);
    EXPECT_EQ(Grade_Get_Record(0x8000 + 100)->fy, 275);
    Material_Record free48;
    Mat_Init(&free48);
    free48.grade = MAT_GRADE_COUNT;
    EXPECT_EQ(Profile_Grade_Id(&free48), 0x18000 + 101);

    // aluminium once the class-0 grade exists: still no identifier
    Profile_Record al = section(1, 100, 10, 0, 0);
    al.mat.mat_class = MAT_CLASS_ALUMINIUM;
    al.mat.own_values = 1;
    EXPECT_EQ(Profile_Grade_Id(&al.mat), -1);
}

TEST(ProfileDescriptor, StressesOfASection) {
    Profile_Record p = section(1, 100, 10, 0, 0);
    double s_max = -1, s_min = -1, tau = -1;
    int first = -1;
    EXPECT_EQ(Profile_Section_Stresses(&p, 0, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &tau, &first), 0);
    EXPECT_EQ(s_max, 0);
    EXPECT_EQ(s_min, 0);
    EXPECT_EQ(tau, 0);
    EXPECT_EQ(first, 0);
    // N 100 kN on 1000 mm2: 100 N/mm2 everywhere
    ASSERT_EQ(Profile_Section_Stresses(&p, 100, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &tau, &first), 0);
    EXPECT_NEAR(s_max, 100, 1e-6);
    EXPECT_NEAR(s_min, 100, 1e-6);
    EXPECT_NEAR(tau, 0, 1e-9);
    // outputs may be null; a section without a descriptor gives 1
    EXPECT_EQ(Profile_Section_Stresses(&p, 0, 2, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
    Profile_Record none = section(0, 100, 10, 0, 0);
    EXPECT_EQ(Profile_Section_Stresses(&none, 1, 0, 0, 0, 0, 0, 0, 0, &s_max, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(s_max, 0);
}

TEST(ProfileDescriptor, ImportedSectionGetsItsValues) {
    const std::string dir = test_support::make_temp_dir("imported");
    Path_Set_Component_Base((dir + "/K001").c_str());
    QImport_Section *s = QImport_New_Section();
    s->type = 1;
    const std::string text = test_support::qimport_model_text(4, true);
    QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(text.size()) + 1);
    ASSERT_EQ(QImport_Write_Export_File(), 0);

    Profile_Record p = section(0, 0, 0, 0, 0);
    p.origin = PROFILE_ORIGIN_IMPORTED;
    // the descriptor does not hold the section yet: no values, never a pass
    Section_Desc_Init(Profile_Descriptor());
    EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(p.A, 0);

    Section_Desc_Set_Imported(Profile_Descriptor(), 5, 110, s);
    EXPECT_EQ(QClass_Compute_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    // three walls of 16 + 20 + 16 cm centre lines less the overlaps: 36 cm2
    EXPECT_NEAR(p.A, 3600, 1e-6);
    EXPECT_GT(p.I_y, 0);
    EXPECT_EQ(Profile_Descriptor()->kind, SECTION_KIND_IMPORTED);
    Section_Desc_Release(Profile_Descriptor());
    Section_Desc_Init(Profile_Descriptor());
    QImport_Free_All_Sections();
    Path_Set_Component_Base("");
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
