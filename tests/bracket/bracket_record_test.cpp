// The bracket record: initial values of a new position, the defaults after a read error, the
// uniform steel copied into the parts, the copy of a side and the section-type check.
#include "bracket_record.h"

#include "bracket_record_file.h"
#include "bracket_loads.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A zeroed record as the program holds it before the first initialisation.
struct Record_Holder {
    // The holder owns this memory and releases it in the destructor, so a test that ends early
    // through an ASSERT does not leak it.
    Konsole_Record *r;
    Record_Holder() : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) {}
    // Konsole_Free_Record works on the record itself, so it has to run before the memory of the
    // record goes back to the heap.
    ~Record_Holder() {
        Konsole_Free_Record(r);
        std::free(r);
    }
};

// Profile names can carry trailing blanks, which are cut for the comparison: "HE280A  " has its
// last non-blank at index 5, so substr(0, 6) gives "HE280A". For a name of blanks alone
// find_last_not_of returns npos, npos + 1 wraps to 0 and the result is empty.
std::string name_of(const Profile_Record &p) {
    std::string s(p.name);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

} // namespace

TEST(KonsoleRecord, NewPositionGetsInitialValues) {
    Record_Holder h;
    Konsole_Record &r = *h.r;
    // Three rows stand in for the results of an earlier calculation. The holder starts zeroed, so
    // without them the checks for a count of 0 and a null pointer further down would hold even if
    // the initialisation left the results alone.
    r.result_rows = static_cast<Konsole_Result_Row *>(std::calloc(3, sizeof(Konsole_Result_Row)));
    r.result_count = 3;
    Konsole_Defaults_New(&r);
    // The two arrays are matched by position; the index printed on failure tells which switch is
    // wrong. A new switch needs its expected value at the same place in both, and the loop bound
    // raised.
    int switches[] = {r.conn_check, r.section_check, r.section_method, r.weld_check,
                      r.weld_method, r.intro_check, r.fatigue_check, r.separate_window};
    int expect[] = {1, 1, 0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(switches[i], expect[i]) << i;
    EXPECT_EQ(r.uniform_steel_switch, 1);
    EXPECT_EQ(r.safety.standardised, 1);
    EXPECT_EQ(r.data.sides, KONSOLE_SIDES_RIGHT);
    EXPECT_EQ(r.data.column.type, PROFILE_DEFAULT);
    EXPECT_EQ(r.data.end_plate_mode, 1);
    EXPECT_EQ(r.data.contact_weld_flag, 1);
    EXPECT_EQ(r.data.web_plate_weld_flag, 1);
    for (const Konsole_Side_Record &s : r.data.side) {
        EXPECT_EQ(s.bracket.type, PROFILE_DEFAULT);
        EXPECT_EQ(s.rows, 1);
        EXPECT_EQ(s.L_k, 0.0);
        EXPECT_EQ(s.carrier_switch, 0);
    }
    EXPECT_EQ(r.uls_count, 1);
    EXPECT_EQ(r.fatigue_count, 2);
    EXPECT_EQ(r.result_count, 0);
    EXPECT_EQ(r.result_rows, nullptr);
    EXPECT_EQ(r.print.result_detail, 3);
    EXPECT_EQ(r.print.graphic, 1);
    // the fatigue factor from the annex (damage tolerant, high consequence), never 0: a fatigue
    // check switched on later has a strength to verify against
    EXPECT_EQ(r.data.gamma_Mf_from_annex, 1);
    EXPECT_EQ(r.data.fatigue_concept, 0);
    EXPECT_EQ(r.data.consequence_class, 1);
    EXPECT_GE(r.data.gamma_Mf, 1.0);
    // A null record must be accepted; the test passes here simply by returning from the call.
    Konsole_Defaults_New(nullptr);
}

TEST(KonsoleRecord, DefaultsAfterReadError) {
    // The catalogue has to be in place before the defaults are set, since the column's height of
    // 270 is read from it. Declared first, it is also destroyed after the record.
    test_support::Shipped_Catalogue catalogue;
    Record_Holder h;
    Konsole_Record &r = *h.r;
    Konsole_Defaults_After_Read_Error(&r);
    const Konsole_Data_Block &d = r.data;
    EXPECT_EQ(name_of(d.column), "HE280A");
    EXPECT_DOUBLE_EQ(d.column.h, 270.0);  // from the catalogue
    EXPECT_EQ(d.stiffener_switch, 1);
    EXPECT_EQ(d.stiffener.t, 13.0);
    EXPECT_EQ(d.a_st_f, 5.0);
    EXPECT_EQ(d.a_st_w, 4.0);
    EXPECT_EQ(d.fatigue_concept, 0);
    EXPECT_EQ(d.consequence_class, 1);
    EXPECT_EQ(d.gamma_Mf_from_annex, 1);
    EXPECT_EQ(d.mean_stress, 0);
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = d.side[k];
        // The table is built anew for both sides, so the same defaults are demanded right and
        // left, and the label in the failure message names the value that differs.
        struct {
            const char *what;
            double got, want;
        } values[] = {
            {"L_k", s.L_k, 300}, {"alpha_b", s.alpha_b, 0}, {"alpha_v", s.alpha_v, 0},
            {"stiffener t", s.stiffener.t, 15}, {"a_st,f", s.a_st_f, 5}, {"a_st,w", s.a_st_w, 4},
            {"end plate t", s.end_plate.t, 20}, {"end plate b", s.end_plate.b, 280},
            {"h_p,o", s.h_p_o, 20}, {"h_p,u", s.h_p_u, 20}, {"e_2", s.e_2, 50}, {"e_o", s.e_o, 70},
            {"spacing 1", s.spacing[0], 85}, {"spacing 2", s.spacing[1], 85}, {"spacing 3", s.spacing[2], 0},
            {"lambda_sigma", s.lambda_sigma, 0.315}, {"lambda_tau", s.lambda_tau, 0.5},
            {"a", s.a, 245}, {"h", s.h, 0},
        };
        for (const auto &v : values) EXPECT_DOUBLE_EQ(v.got, v.want) << "side " << k << " " << v.what;
        // s_s (60 in the defaults) is derived by the data check from the load carrier's web root
        EXPECT_GT(s.s_s, 0.0);
        EXPECT_EQ(name_of(s.bracket), "HE280A");
        EXPECT_EQ(name_of(s.carrier), "IPE200");
        EXPECT_EQ(s.carrier_switch, 1);
        EXPECT_EQ(s.stiffener_switch, 1);
        EXPECT_EQ(s.conn_type, KONSOLE_WELDED);
        // Three rows have two gaps between them, which fits the two spacings of 85 and the 0 after
        // them in the table.
        EXPECT_EQ(s.rows, 3);
    }
    EXPECT_EQ(r.uls_count, 1);
    EXPECT_EQ(r.fatigue_count, 2);
}

// With the uniform steel on, every part of a present side takes the steel with the strengths of
// its own thickness; a web plate of thickness 0 is taken as thick as the column web.
TEST(KonsoleRecord, UniformSteelFollowsThicknessAndSides) {
    Record_Holder h;
    Konsole_Record &r = *h.r;
    Konsole_Defaults_After_Read_Error(&r);
    Konsole_Derive_Values(&r);
    // Precondition of the cases below: with equal strengths in the first two thickness ranges, a
    // wrong choice of range would go unnoticed, so the test stops here.
    ASSERT_NE(r.steel.fy1, r.steel.fy2);
    struct Case {
        double web_plate_t, column_t_w;
        // A pointer to member lets the table name the expected strength, which is read from the
        // record's steel after the derivation.
        double Material_Record::*range;
    } cases[] = {
        {0.0, 8.0, &Material_Record::fy1},
        {0.0, 50.0, &Material_Record::fy2},
        {90.0, 8.0, &Material_Record::fy3},
    };
    // The first two cases leave the plate at 0, so the column web decides: 8 mm gives fy1, 50 mm
    // gives fy2. In the third the plate's own 90 mm gives fy3, although the column web is 8 mm
    // again.
    for (const Case &c : cases) {
        r.data.web_plate.t = c.web_plate_t;
        r.data.column.t_w = c.column_t_w;
        Konsole_Derive_Values(&r);
        EXPECT_DOUBLE_EQ(r.data.web_plate.mat.fy, r.steel.*c.range) << c.web_plate_t << " " << c.column_t_w;
    }
    // sides switch 1: only the left side follows
    r.data.sides = KONSOLE_SIDES_LEFT;
    // -7.0 is no possible strength, so it marks a field the derivation has not written: it must
    // survive on side 0, which is absent here, and be replaced on side 1.
    r.data.side[0].end_plate.mat.fy = -7.0;
    r.data.side[1].end_plate.mat.fy = -7.0;
    // At 50 mm the plate falls into the second range, so the expected fy2 also shows that the
    // strength follows this plate's thickness.
    r.data.side[1].end_plate.t = 50.0;
    Konsole_Derive_Values(&r);
    EXPECT_EQ(r.data.side[0].end_plate.mat.fy, -7.0);
    EXPECT_DOUBLE_EQ(r.data.side[1].end_plate.mat.fy, r.steel.fy2);
    EXPECT_EQ(r.data.uniform_steel_copy, 1);
}

TEST(KonsoleRecord, CopySideTakesEveryField) {
    Record_Holder h;
    Konsole_Record &r = *h.r;
    Konsole_Defaults_After_Read_Error(&r);
    Konsole_Side_Record &left = r.data.side[1];
    // The defaults give both sides the same values, so the source is changed first, for example
    // rows from 3 to 4 and the connection from welded to bolted; a field left out of the copy then
    // shows.
    left.alpha_b = 5.0;
    left.rows = 4;
    left.spacing[2] = 90.0;
    left.slip_class = 2;
    left.weld_web.a = 6.0;
    left.conn_type = KONSOLE_BOLTED;
    left.beta = 2.5;
    left.carrier.h = 220.0;
    r.data.side[0].spacing[5] = 33.0;   // stale value of the target
    Konsole_Copy_Side(&left, &r.data.side[0]);
    const Konsole_Side_Record &right = r.data.side[0];
    EXPECT_EQ(right.alpha_b, 5.0);
    EXPECT_EQ(right.rows, 4);
    EXPECT_EQ(right.spacing[2], 90.0);
    EXPECT_EQ(right.spacing[5], 0.0);
    EXPECT_EQ(right.slip_class, 2);
    EXPECT_EQ(right.weld_web.a, 6.0);
    EXPECT_EQ(right.conn_type, KONSOLE_BOLTED);
    EXPECT_EQ(right.beta, 2.5);
    EXPECT_TRUE(Profile_Equal(&right.carrier, &left.carrier));
    EXPECT_TRUE(Profile_Equal(&right.bracket, &left.bracket));
    // A null source must leave the target as it was, so the 4 rows copied before are still there.
    Konsole_Copy_Side(nullptr, &r.data.side[0]);
    EXPECT_EQ(right.rows, 4);
}

TEST(KonsoleRecord, SectionTypeCheck) {
    test_support::Shipped_Catalogue catalogue;
    Profile_Record flat;
    Profile_Clear(&flat);
    flat.origin = PROFILE_ORIGIN_PARAMETRIC;
    flat.type = PROFILE_FLAT;
    flat.h = 100;
    flat.t_w = 10;
    Profile_Record ipe;
    Profile_Preset_IPE200(&ipe);
    // The lists are passed without a length, so -1 has to end them.
    const int i_and_l[] = {4, 3, -1};
    const int flats[] = {1, -1};
    // A list with nothing before the end mark restricts nothing: the flat bar is expected to pass
    // with result 0.
    const int none[] = {-1};
    char label[80];

    struct Case {
        const char *what;
        Profile_Record *section;
        const int *allowed;
        bool with_list;
        int result;
        const char *text;
    } cases[] = {
        {"flat bar where I and L sections are allowed", &flat, i_and_l, true, 1,
         "Konsole: Es sind nur Doppel-T-Profile, L-Profile zugelassen!"},
        {"flat bar without list or box", &flat, i_and_l, false, 1, ""},
        {"I section allowed", &ipe, i_and_l, true, 0, ""},
        {"flat bar allowed", &flat, flats, true, 0, ""},
        {"empty list", &flat, none, true, 0, ""},
    };
    for (const Case &c : cases) {
        // The check can shorten the label in the caller's buffer, so it is written afresh for each
        // case.
        std::snprintf(label, sizeof label, "Konsole: ");
        char *buf = nullptr;
        size_t len = 0;
        FILE *list = c.with_list ? open_memstream(&buf, &len) : nullptr;
        EXPECT_EQ(Konsole_Check_Profile_Type(c.section, c.allowed, list, 0, label), c.result) << c.what;
        // The stream has to be closed before buf is read, because open_memstream sets the pointer
        // and length on flush or close. Without a list buf stays null and the text counts as
        // empty.
        if (list) std::fclose(list);
        std::string out = buf ? buf : "";
        std::free(buf);
        if (*c.text) {
            EXPECT_NE(out.find(c.text), std::string::npos) << c.what << ": " << out;
        } else {
            EXPECT_EQ(out.find("Es sind nur"), std::string::npos) << c.what;
        }
    }
    // a label longer than 50 characters is cut to 49 in the caller's text
    std::snprintf(label, sizeof label, "%s", std::string(60, 'L').c_str());
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    EXPECT_EQ(Konsole_Check_Profile_Type(&flat, i_and_l, list, 0, label), 1);
    std::fclose(list);
    // The label is cut in place, from 60 characters to 49, so callers must pass a writable buffer
    // and expect its text to change.
    EXPECT_EQ(std::strlen(label), 49u);
    std::free(buf);
}

}  // namespace BRACKET_TEST_FILE_ID
