// The bracket's final result: the maxima rule over sides and checks, the kind of the governing
// check, the error flags, the verdict under the result tolerance and the two pending notes.
#include "konsole_report.h"

#include "bracket_record_check.h"
#include "konsole_report_test_util.h"
#include "rec_version.h"

#include <gtest/gtest.h>

#include <array>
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

void set(Record &rec, const Maxima &m) {
    for (int k = 0; k < 2; ++k) {
        rec->conn_max[k] = m.u[k], rec->intro_max[k] = m.u[2 + k], rec->fatigue_max[k] = m.u[4 + k];
        rec->conn_error[k] = m.error[k], rec->intro_error[k] = m.error[2 + k], rec->fatigue_error[k] = m.error[4 + k];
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
         Maxima({-1.0, 2.0, 0, 0, 0, 0}), 0.0, 1, -1.0, 0,
         {"max U = 2.000  >  1  ", "╬SAnschluss an die Stütze\n",
          "Anschluss an die Stütze: nicht nachgewiesen (Fehler bei der Berechnung)", "Tragfähigkeit nicht gewährleistet !!"},
         {"der maximalen Ausnutzung", "Nachweis erbracht"}},
        {"an error flag left: the failed check by name and the red verdict",
         Maxima({0.6, 0, 0, 0.4, 0, 0}, {0, 0, 0, 1, 0, 0}), 0.0, 1, 0.6, 1,
         {"max U = 0.600  <  1  ", "Lasteinleitung in die Konsole: nicht nachgewiesen (Fehler bei der Berechnung)",
          "Tragfähigkeit nicht gewährleistet !!"},
         {"Nachweis erbracht"}},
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
        {"the notes of the connection", KONSOLE_RESERVATION_NOTES, 0, KONSOLE_SIDES_RIGHT,
         {"Nachweis erbracht", "mit Vorbehalt:",
          "Anschluss an die Stütze: Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)"},
         {"EC 3-1-8 nicht eingehalten", "rechts"}},
        {"a broken detailing rule left of two sides", 0, KONSOLE_RESERVATION_EC3_RULES, KONSOLE_SIDES_BOTH,
         {"mit Vorbehalt:", "Konstruktionsregeln nach EC 3-1-8 nicht eingehalten"}, {"(s. Hinweise)"}},
        {"both, the notes left", KONSOLE_RESERVATION_EC3_RULES, KONSOLE_RESERVATION_NOTES, KONSOLE_SIDES_BOTH,
         {"Anschluss an die Stütze links: Die Gesamttragfähigkeit", "Konstruktionsregeln nach EC 3-1-8"},
         {"Anschluss an die Stütze rechts"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int level : {0, 1}) {
            Record rec;
            set(rec, Maxima({0.5, 0.5, 0, 0, 0, 0}));
            rec->data.sides = c.sides;
            rec->reservations[0] = c.right;
            rec->reservations[1] = c.left;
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

TEST(KonsoleFinalResult, PendingNotesAreWrittenOnceByTheCallWithAList) {
    Record rec;
    set(rec, Maxima({0.5, 0, 0, 0, 0, 0}));
    Anschluss_Validity_Warning = 1;
    Rec_EC3_1_8_Hint_Pending = 1;
    Konsole_Final_Result(rec.r, nullptr, 1);
    EXPECT_EQ(Anschluss_Validity_Warning, 1) << "the call without a list leaves the notes pending";
    std::string text = chapter(rec, 1);
    size_t hint = text.find(cp("Bedingung nach EC 3-1-8 sollte eingehalten werden"));
    size_t note = text.find(cp("Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet"));
    EXPECT_NE(hint, std::string::npos) << text;
    EXPECT_NE(note, std::string::npos) << text;
    EXPECT_LT(hint, note);
    EXPECT_EQ(Anschluss_Validity_Warning, 0);
    EXPECT_EQ(Rec_EC3_1_8_Hint_Pending, 0);
    std::string again = chapter(rec, 1);
    EXPECT_EQ(again.find("EC 3-1-8"), std::string::npos);
    EXPECT_EQ(again.find(cp("Gültigkeit")), std::string::npos);
}

}  // namespace BRACKET_TEST_FILE_ID
