// The preconditions of the selected detail checks: the plate-buckling block by stiffeners and
// options, the fatigue notes and the point-load check's lines.
#include "app_numbers.h"
#include "details_checks.h"
#include "details_test_util.h"
#include "olist_para.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using namespace details_test;

namespace {

std::string preconditions(Details_Record *d, int *rc) {
    return written([&](FILE *l) {
        *rc = Details_Print_Preconditions(d, l);
        OList_End_Paragraph(l);
    });
}

int count(const std::string &s, const char *part) {
    int n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

} // namespace

TEST(DetailsPreconditions, PlateBucklingPanelByStiffenersAndOptions) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_PLATE_BUCKLING);
    Record r;
    Details_Default_Record(r.d);
    r.d->long_stiffeners = r.d->transverse_stiffeners = 0;
    r.d->buckling.transverse_buckling = 0;
    r.d->buckling.option_a = r.d->buckling.option_b = 0;
    int rc = 0;
    std::string s = preconditions(r.d, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(count(s, "Voraussetzung"), 1) << s;
    EXPECT_EQ(count(s, "Das Blechfeld ist starr gelagert."), 1) << s;
    r.d->buckling.option_b = 1;
    s = preconditions(r.d, &rc);
    EXPECT_EQ(count(s, "Klasse 4"), 1) << s;
    EXPECT_EQ(count(s, "Voraussetzung"), 1) << s;

    // With transverse stiffeners and option_a: the stiffener lines and the red note.
    r.d->transverse_stiffeners = 1;
    r.d->buckling.option_a = 1;
    s = preconditions(r.d, &rc);
    EXPECT_EQ(count(s, "Lokales Beulen der Steifen"), 1) << s;
    EXPECT_EQ(count(s, "Quersteifen dienen als starre Lagerung"), 1) << s;
    EXPECT_EQ(count(s, "werden nicht \x81""berpr\x81""ft"), 1) << s;
    EXPECT_EQ(Details_Print_Preconditions(r.d, nullptr), 0);
}

TEST(DetailsPreconditions, FatigueNotesAndPointLoad) {
    test_support::Shipped_Catalogue catalogue;
    App_Number app(APP_LOAD_INTRODUCTION);
    Record r;
    Details_Default_Record(r.d);
    r.d->crane = 0;
    r.d->fatigue = 1;
    r.d->fatigue_data.mean_stress = 1;
    r.d->load_settings.F_z_sls = 1000;
    r.d->web_bearing.point_load_check = 1;
    r.d->transverse_stiffeners = 0;
    r.d->long_stiffeners = 0;
    int rc = 0;
    const std::string s = preconditions(r.d, &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(count(s, "Mittelspannungseinfluss"), 1) << s;
    EXPECT_EQ(count(s, "beweirkt einen Kerbfall"), 1) << s;
    EXPECT_EQ(count(s, "Platten-/Schubbeulen"), 1) << s;
    EXPECT_EQ(count(s, "Lokales Beulen"), 0) << s;
}

}  // namespace BRACKET_TEST_FILE_ID
