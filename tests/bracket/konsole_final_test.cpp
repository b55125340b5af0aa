// The bracket's final result: the maxima rule over sides and checks, the kind of the governing
// check, the error flags, the verdict under the result tolerance and the two pending notes.
#include "konsole_report.h"

#include "bracket_record_check.h"
#include "konsole_report_test_util.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

using namespace konsole_list_test;

namespace {

// The per-side maxima and error flags, each in the order connection right, left, load
// introduction right, left, fatigue right, left.
struct Maxima {
    std::array<double, 6> u;
    std::array<int, 6> error;
    Maxima(std::array<double, 6> u_ = {}, std::array<int, 6> error_ = {}) : u(u_), error(error_) {}
};

// The maxima and flags as a run leaves them, with the outcome each check's driver keeps beside them:
// an error flag or value a check not carried out (an uplift refused), a value above zero computed.
void set(Record &rec, const Maxima &m) {
    const int checks[3] = {KONSOLE_CHECK_CONNECTION, KONSOLE_CHECK_INTRODUCTION, KONSOLE_CHECK_FATIGUE_JOINT};
    for (int k = 0; k < 2; ++k) {
        rec->conn_max[k] = m.u[k], rec->intro_max[k] = m.u[2 + k], rec->fatigue_max[k] = m.u[4 + k];
        rec->conn_error[k] = m.error[k], rec->intro_error[k] = m.error[2 + k], rec->fatigue_error[k] = m.error[4 + k];
        for (int c = 0; c < 3; ++c) {
            const double u = m.u[2 * c + k];
            const int error = m.error[2 * c + k];
            if (error == KONSOLE_INTRO_UPLIFT)
                Konsole_Set_Outcome(rec.r, k, checks[c], KONSOLE_OUTCOME_REFUSED, 0.0,
                                    "abhebende Last nicht nachgewiesen");
            else if (error || u < -0.1)
                Konsole_Set_Outcome(rec.r, k, checks[c], KONSOLE_OUTCOME_NOT_DONE, 0.0, "Fehler bei der Berechnung");
            else if (u > 0.001)
                Konsole_Set_Outcome(rec.r, k, checks[c], KONSOLE_OUTCOME_COMPUTED, u, "");
        }
    }
}

std::string chapter(Record &rec, int level) {
    return capture([&](FILE *f) { Konsole_Final_Result(rec.r, f, level); });
}

bool has(const std::string &text, const char *utf8) { return text.find(cp(utf8)) != std::string::npos; }

}  // namespace

TEST(KonsoleFinalResult, GoverningValueKindAndVerdict) {
    struct Case {
        const char *what;
        Maxima m;
        double tolerance;
        int result;
        double governing;
        int error;
        std::vector<const char *> present;
        std::vector<const char *> absent;
    };
    const std::vector<Case> cases = {
        {"all checks off: no final result", {}, 0.0, 0, 0.0, 0, {}, {"Maximale", "Fehler", "nicht"}},
        {"connection 0.90 right, fatigue 0.95 left: fatigue governs",
         Maxima({0.9, 0, 0, 0, 0, 0.95}), 0.0, 1, 0.95, 0,
         {"╬HMaximale Ausnutzung:╬r ╬tmax U = 0.950  <  1  ", "╬SErmüdung der Verbindung / des Profils\n", "Nachweis erbracht"},
         {"Anschluss an die Stütze", "nicht ok"}},
        {"equal maxima: the right side's connection stays governing",
         Maxima({0.8, 0, 0, 0.8, 0, 0}), 0.0, 1, 0.8, 0, {"╬SAnschluss an die Stütze\n"}, {"Lasteinleitung in"}},
        // a failed check keeps the governing value as an error, and the list still names the
        // largest utilisation computed and, by name, the check that could not be carried out
        {"an error right wins over a larger value left",
         Maxima({-1.0, 2.0, 0, 0, 0, 0}), 0.0, 1, -1.0, 1,
         {"max U = 2.000  >  1  ", "╬SAnschluss an die Stütze\n",
          "Anschluss an die Stütze: nicht nachgewiesen (Fehler bei der Berechnung)", "Tragfähigkeit nicht gewährleistet !!"},
         {"der maximalen Ausnutzung", "Nachweis erbracht"}},
        // beside a check not carried out the largest value computed stands bare, without "< 1 ok"
        {"an error flag left: the failed check by name and the red verdict",
         Maxima({0.6, 0, 0, 0.4, 0, 0}, {0, 0, 0, 1, 0, 0}), 0.0, 1, 0.6, 1,
         {"max U = 0.600\n", "Lasteinleitung in die Konsole: nicht nachgewiesen (Fehler bei der Berechnung)",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"Nachweis erbracht", "ok"}},
        {"an uplift right: the load introduction not verified, with the reason",
         Maxima({0.5, 0, -1.0, 0, 0, 0}, {0, 0, KONSOLE_INTRO_UPLIFT, 0, 0, 0}), 0.0, 1, -1.0, 1,
         {"max U = 0.500", "Lasteinleitung in die Konsole: abhebende Last nicht nachgewiesen",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"Nachweis erbracht", "Fehler bei der Berechnung"}},
        {"1.03 with tolerance 5: not ok in the maximum line, proven with the tolerance",
         Maxima({1.03, 0, 0, 0, 0, 0}), 5.0, 1, 1.03, 0,
         {"max U = 1.030  >  1  ", "nicht ok !!", "Nachweis erbracht", "╬r  (5% Toleranz)\n"}, {"nicht gewährleistet"}},
        {"1.06 with tolerance 5: not ensured",
         Maxima({1.06, 0, 0, 0, 0, 0}), 5.0, 1, 1.06, 0, {"Tragfähigkeit nicht gewährleistet !!"}, {"Toleranz"}},
        {"1.03 without tolerance: not ensured",
         Maxima({1.03, 0, 0, 0, 0, 0}), 0.0, 1, 1.03, 0, {"Tragfähigkeit nicht gewährleistet !!"}, {"Toleranz"}},
        {"exactly 1.0 is proven", Maxima({0, 0, 1.0, 0, 0, 0}), 0.0, 1, 1.0, 0,
         {"max U = 1.000  ", "╬SLasteinleitung in die Konsole\n", "Nachweis erbracht"}, {"nicht"}},
        {"a small negative value is neither an error nor a maximum",
         Maxima({-0.05, 0, 0, 0, 0, 0}), 0.0, 0, 0.0, 0, {}, {"Maximale", "Fehler", "nicht"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        set(rec, c.m);
        rec->print.result_tolerance = c.tolerance;
        Anschluss_Validity_Warning = 0;
        Rec_EC3_1_8_Hint_Pending = 0;
        EXPECT_EQ(Konsole_Final_Result(rec.r, nullptr, 1), c.result);
        EXPECT_DOUBLE_EQ(rec->total_governing, c.governing);
        EXPECT_EQ(rec->total_error, c.error);
        std::string text = chapter(rec, 1);
        EXPECT_EQ(Konsole_Final_Result(rec.r, nullptr, 1), c.result) << "a second call gives the same result";
        for (const char *p : c.present) EXPECT_TRUE(has(text, p)) << p << "\n" << text;
        for (const char *a : c.absent) EXPECT_FALSE(has(text, a)) << a << "\n" << text;
    }
}

TEST(KonsoleFinalResult, SideMaximaAndTheKindOfTheLastErrorFlag) {
    Record rec;
    set(rec, Maxima({0.4, -1.0, 0.7, 0.2, 0.5, 0.9}, {1, 0, 0, 0, 1, 0}));
    Konsole_Final_Result(rec.r, nullptr, 0);
    EXPECT_DOUBLE_EQ(rec->side_max[0], 0.7);
    EXPECT_DOUBLE_EQ(rec->side_max[1], -1.0);  // the first error of the side wins
    EXPECT_DOUBLE_EQ(rec->total_governing, -1.0);
    EXPECT_EQ(rec->total_error, 1);
}

TEST(KonsoleFinalResult, ProvenVerdictOnlyAtDetailLevelsAboveZero) {
    Record rec;
    set(rec, Maxima({0.5, 0, 0, 0, 0, 0}));
    std::string minimal = chapter(rec, 0);
    EXPECT_FALSE(has(minimal, "Nachweis erbracht"));
    EXPECT_TRUE(has(minimal, "Maximale Ausnutzung:╬r ╬tmax U = 0.500"));
    EXPECT_FALSE(has(minimal, "╬HMaximale"));
    EXPECT_TRUE(has(chapter(rec, 2), "Nachweis erbracht"));
}

// What the chapters leave open stands under the verdict by name, at every detail level, and a
// passed check never reads as a bare "Nachweis erbracht" beside it.
TEST(KonsoleFinalResult, ReservationsAreNamedBesideTheVerdict) {
    struct Case {
        const char *what;
        int right, left, sides;
        std::vector<const char *> present, absent;
    };
    const std::vector<Case> cases = {
        {"none", 0, 0, KONSOLE_SIDES_RIGHT, {"Nachweis erbracht"}, {"Vorbehalt", "(s. Hinweise)"}},
        {"the notes of the connection",
         KONSOLE_RESERVATION_NOTES,
         0,
         KONSOLE_SIDES_RIGHT,
         {"Nachweis erbracht", "mit Vorbehalt:",
          "Anschluss an die Stütze: Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"},
         {"EC 3-1-8 nicht eingehalten", "rechts"}},
        {"a broken detailing rule left of two sides",
         0,
         KONSOLE_RESERVATION_EC3_RULES,
         KONSOLE_SIDES_BOTH,
         {"mit Vorbehalt:",
          "Konstruktionsregel nach EC 3-1-8 links nicht eingehalten: Nahtdicke a = 2.5 mm < a_min = 3 mm"},
         {"(s. Hinweise)", "rechts nicht eingehalten", "EC 3-Bedingung"}},
        {"both, the notes left",
         KONSOLE_RESERVATION_EC3_RULES,
         KONSOLE_RESERVATION_NOTES,
         KONSOLE_SIDES_BOTH,
         {"Anschluss an die Stütze links: Die Gesamttragfähigkeit",
          "Konstruktionsregel nach EC 3-1-8 rechts nicht eingehalten: Nahtdicke a = 2.5 mm"},
         {"Anschluss an die Stütze rechts", "links nicht eingehalten"}},
        // a rule whose words found no room among the findings still stands, pointing to the list
        {"a broken rule without its words",
         KONSOLE_RESERVATION_EC3_RULES,
         0,
         KONSOLE_SIDES_RIGHT,
         {"mit Vorbehalt:", "Konstruktionsregel nach EC 3-1-8 nicht eingehalten: s. \"EC 3-Bedingung\""},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int level : {0, 1}) {
            Record rec;
            set(rec, Maxima({0.5, 0.5, 0, 0, 0, 0}));
            rec->data.sides = c.sides;
            rec->reservations[0] = c.right;
            rec->reservations[1] = c.left;
            // the rule broken as the findings keep it, on a side of two
            for (int k = 0; k < 2 && c.sides == KONSOLE_SIDES_BOTH; ++k) {
                if (!(rec->reservations[k] & KONSOLE_RESERVATION_EC3_RULES)) continue;
                Konsole_Finding &f = rec->findings.found[rec->findings.count++];
                f.side = k;
                f.kind = KONSOLE_FINDING_EC3_RULE;
                std::snprintf(f.text, sizeof f.text, "Nahtdicke a = 2.5 mm < a_min = 3 mm");
            }
            const std::string text = chapter(rec, level);
            for (const char *p : c.present) {
                if (level > 0 || c.right || c.left) {
                    EXPECT_TRUE(has(text, p)) << level << p << "\n" << text;
                }
            }
            for (const char *a : c.absent) EXPECT_FALSE(has(text, a)) << level << a << "\n" << text;
        }
    }
}

// The EC 3 hint is a note pending from the run's chapters, written once; the doubt about the
// method's validity is what the record keeps of a side, a reservation under "mit Vorbehalt:" each
// time the verdict is written, and never a flag left by another check.
TEST(KonsoleFinalResult, PendingHintOnceAndTheValidityReservationFromTheRecord) {
    Record rec;
    set(rec, Maxima({0.5, 0, 0, 0, 0, 0}));
    rec->reservations[0] = KONSOLE_RESERVATION_VALIDITY;
    Konsole_Finding &doubt = rec->findings.found[rec->findings.count++];
    doubt.side = 0;
    doubt.kind = KONSOLE_FINDING_VALIDITY;
    std::snprintf(doubt.text, sizeof doubt.text, "e_2 = -10.0 mm < 0");
    Rec_EC3_1_8_Hint_Pending = 1;
    Konsole_Final_Result(rec.r, nullptr, 1);
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 1) << "the call without a list leaves the hint pending";
    std::string text = chapter(rec, 1);
    size_t hint = text.find(cp("Bedingung nach EC 3-1-8 sollte eingehalten werden"));
    // the reservation names its reason
    size_t note = text.find(
        cp("Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet (e_2 = -10.0 mm < 0)"));
    EXPECT_NE(hint, std::string::npos) << text;
    EXPECT_NE(note, std::string::npos) << text;
    EXPECT_LT(hint, note);
    EXPECT_LT(text.find(cp("mit Vorbehalt:")), note) << text;
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    std::string again = chapter(rec, 1);
    EXPECT_EQ(again.find("EC 3-1-8"), std::string::npos);
    EXPECT_NE(again.find(cp("Gültigkeit")), std::string::npos) << "the record's reservation stands each time";

    // a flag another check left raised is no reservation of the record
    Record plain;
    set(plain, Maxima({0.5, 0, 0, 0, 0, 0}));
    Anschluss_Validity_Warning = 1;
    const std::string bare = chapter(plain, 1);
    EXPECT_EQ(bare.find(cp("Gültigkeit")), std::string::npos) << bare;
    EXPECT_EQ(bare.find(cp("Vorbehalt")), std::string::npos) << bare;
    Anschluss_Validity_Warning = 0;
}

// A check that failed to run hides no utilisation computed before it stopped, and a check that did
// not run is never "not needed": the verdict reads what the record keeps of each check.
TEST(KonsoleFinalResult, ReadsTheOutcomeOfEachCheck) {
    struct Case {
        const char *what;
        std::function<void(Konsole_Record *)> outcomes;
        std::vector<const char *> present, absent;
    };
    const std::vector<Case> cases = {
        {"a component failed after another reached 1.640; the load introduction computed 0.711",
         [](Konsole_Record *r) {
             Konsole_Set_Outcome(r, 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_NOT_DONE, 1.64,
                                 "Fehler bei der Berechnung der Grundkomponente(n) 4");
             Konsole_Set_Outcome(r, 0, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_COMPUTED, 0.711, "");
         },
         {"max U = 1.640  >  1  ", "╬SAnschluss an die Stütze\n",
          "Anschluss an die Stütze: nicht nachgewiesen (Fehler bei der Berechnung der Grundkomponente(n) 4)",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"0.711", "Nachweis erbracht"}},
        {"a side refused by the data check: no check of it is negligible",
         [](Konsole_Record *r) {
             for (int c = 0; c < KONSOLE_CHECKS; ++c)
                 Konsole_Set_Outcome(r, 0, c, KONSOLE_OUTCOME_NOT_DONE, 0.0, "Fehler in den Eingabedaten");
         },
         {"Anschluss an die Stütze: nicht nachgewiesen (Fehler in den Eingabedaten)",
          "Lasteinleitung in die Konsole: nicht nachgewiesen (Fehler in den Eingabedaten)",
          "Ermüdung der Verbindung / des Profils: nicht nachgewiesen (Fehler in den Eingabedaten)",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"vernachlässigbar", "Spannungsschwingbreite", "Maximale", "Nachweis erbracht"}},
        {"both fatigue checks not carried out for one reason: said once",
         [](Konsole_Record *r) {
             Konsole_Set_Outcome(r, 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_COMPUTED, 0.5, "");
             for (int c : {KONSOLE_CHECK_FATIGUE_JOINT, KONSOLE_CHECK_FATIGUE_PROFILE})
                 Konsole_Set_Outcome(r, 0, c, KONSOLE_OUTCOME_NOT_DONE, 0.0, "Eingabefehler: lambda = 0");
         },
         {"Ermüdung der Verbindung / des Profils: nicht nachgewiesen (Eingabefehler: lambda = 0)",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"; nicht", "Spannungsschwingbreite", "Nachweis erbracht"}},
        {"no stress range on a side that computed its connection",
         [](Konsole_Record *r) {
             r->fatigue_check = 1;
             Konsole_Set_Outcome(r, 0, KONSOLE_CHECK_CONNECTION, KONSOLE_OUTCOME_COMPUTED, 0.5, "");
             Konsole_Set_Not_Needed(r, 0, KONSOLE_CHECK_FATIGUE_JOINT, 0.0004, 0.001, "ds", "N/mm2");
             Konsole_Set_Not_Needed(r, 0, KONSOLE_CHECK_FATIGUE_PROFILE, 0.0002, 0.001, "ds", "N/mm2");
         },
         // said once, with the larger range measured
         {"Ermüdung:╬r ╬tkeine Spannungsschwingbreite (max ds = 0.0004 ¾ 0.001 N/mm2)", "Nachweis erbracht"},
         {"vernachlässigbar", "nicht"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Record rec;
        c.outcomes(rec.r);
        EXPECT_EQ(Konsole_Final_Result(rec.r, nullptr, 1), 1);
        const std::string text = chapter(rec, 1);
        for (const char *p : c.present) EXPECT_TRUE(has(text, p)) << p << "\n" << text;
        for (const char *a : c.absent) EXPECT_FALSE(has(text, a)) << a << "\n" << text;
    }
}

// A later outcome of a check replaces an earlier one only when it says more against the design, and
// the largest utilisation either computed stays.
TEST(KonsoleFinalResult, AnOutcomeIsOnlyEverWorsened) {
    Record rec;
    Konsole_Set_Outcome(rec.r, 1, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_NOT_DONE, 0.3, "Fehler bei der Berechnung");
    Konsole_Set_Outcome(rec.r, 1, KONSOLE_CHECK_INTRODUCTION, KONSOLE_OUTCOME_COMPUTED, 0.8, "");
    Konsole_Set_Not_Needed(rec.r, 1, KONSOLE_CHECK_INTRODUCTION, 0.0, 0.001, "|F|", "N");
    const Konsole_Check_Outcome &o = rec->outcome[1][KONSOLE_CHECK_INTRODUCTION];
    EXPECT_EQ(o.state, KONSOLE_OUTCOME_NOT_DONE);
    EXPECT_DOUBLE_EQ(o.u, 0.8);
    EXPECT_STREQ(o.why, "Fehler bei der Berechnung");
    EXPECT_EQ(rec->outcome[0][KONSOLE_CHECK_INTRODUCTION].state, KONSOLE_OUTCOME_NONE) << "the other side untouched";
}

}  // namespace BRACKET_TEST_FILE_ID
