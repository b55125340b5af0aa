// The notes block: the header's singular and plural by the note weights, the note lines a record
// mutation brings, the mode-1 warning of the serious notes, and the applications without notes.
#include "app_numbers.h"
#include "nchw_notes.h"

#include "anschluss_work_record.h"
#include "olist_listing.h"
#include "plat_cp850.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace BRACKET_TEST_FILE_ID {

using test_support::Work_Record;

namespace {

// A record that raises no note: right side welded, rolled sections, every check switch on.
void quiet(Anschluss_Record *r) {
    // Only the fields set in this body are pinned; the rest stay as Work_Record delivers them. A
    // case that depends on another switch, such as switch_m or weld_check, therefore sets it
    // itself.
    Anschluss_Geometry &g = r->geometry;
    g.kind = ANSCHLUSS_KIND_BRACKET;
    g.sides = ANSCHLUSS_SIDES_RIGHT;
    g.right.connection_type = ANSCHLUSS_WELDED;
    g.right.haunched = g.right.inclined = 0;
    g.column.section.rolled = 1;
    g.column.stiffeners = 0;
    g.column.web_plate_count = 0;
    g.geometry_switch_h = 1;
    g.geometry_switch_t = 1;
    g.strap_present = 0;
    // The switches work in opposite directions: section_check and component_1_switch bring their
    // note at 0, selection_by_mask brings one at 1. A silent record therefore needs a mixture of
    // ones and zeros.
    r->section_check = 1;
    r->component_1_switch = 1;
    r->selection_by_mask = 0;
    r->keep_settings = 0;
}

// Changes the process-wide application number for one scope. The destructor puts the old number
// back even when a failed assertion leaves the test early, so later tests are not affected.
struct App {
    // The member initialiser runs before the constructor body, so this holds the number from
    // before the change.
    int saved = CurOb_Application_Number();
    explicit App(int n) { CurOb_Set_Application_Number(n); }
    ~App() { CurOb_Set_Application_Number(saved); }
};

// Each call builds its own record and listing, so nothing carries over between two calls with the
// same mutation. Mode 0 gives the notes block, mode 1 the warning alone.
std::string notes(const std::function<void(Anschluss_Record *)> &mutate, int mode = 0) {
    Work_Record w;
    quiet(w.get());
    // The mutation has to follow quiet(), which would otherwise overwrite the fields it sets.
    mutate(w.get());
    test_support::Listing l;
    Nchw_Print_Notes(w.get(), l.f, mode);
    // The listing is in code page 850; after the conversion it can be compared with the UTF-8
    // literals of this source.
    return plat::cp850_to_utf8(l.text());
}

// part must not be null, since std::string::find reads it as a C string. The table row with a null
// header leaves its loop before it gets here.
bool has(const std::string &t, const char *part) { return t.find(part) != std::string::npos; }
const char *const kWarning = "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet (s. Hinweise)";

}  // namespace

// The header follows the sum of the weights, not the number of notes: a sum of 1 gives the
// singular and 2 the plural, whether from one note of weight 2 or from two notes of weight 1.
TEST(NchwNotes, HeaderByWeights) {
    struct Case {
        const char *name;
        std::function<void(Anschluss_Record *)> mutate;
        const char *header;  // null: nothing written
        // Searched for as a substring, so a row may give just the beginning of a longer note, as
        // the one for note 37 does.
        const char *line;
    };
    const Case cases[] = {
        {"nothing", [](Anschluss_Record *) {}, nullptr, nullptr},
        {"one weight-1 note", [](Anschluss_Record *r) { r->section_check = 0; }, "╬_Hinweis\n",
         "Die Querschnittsprofile werden nicht nachgewiesen.\n"},
        {"note 25 alone (weight 2)",
         [](Anschluss_Record *r) {
             r->geometry.column.stiffeners = 1;
             r->switch_m = 0;
         },
         "╬_Hinweise\n",
         "Stegsteifen: Nachgewiesen werden ihre Steifigkeit, Drillknicken und Knicken mit dem Steg (Gk 2) sowie ihre "
         "Schweißnähte am Flansch, die ihren Anteil begrenzen (Gk 2, 3). Nicht nachgewiesen werden die Schweißnähte am "
         "Steg und die Steifen unter den Kräften des Steifennachweises.\n"},
        {"two weight-1 notes",
         [](Anschluss_Record *r) {
             // Both notes weigh 1, and 1 + 1 = 2 calls for the plural. The expected line is that
             // of the second note, because the row for a single note already covers the first.
             r->section_check = 0;
             r->component_1_switch = 0;
         },
         "╬_Hinweise\n", "Das Stützenstegfeld wird nicht nachgewiesen.\n"},
        {"note 39 alone", [](Anschluss_Record *r) { r->geometry.geometry_switch_t = 0; }, "╬_Hinweis\n",
         "Die lokale Schubtragfähigkeit des Stützenflanschs wird nicht berücksichtigt.\n"},
        {"note 37 alone",
         [](Anschluss_Record *r) {
             Anschluss_Geometry &g = r->geometry;
             g.kind = ANSCHLUSS_KIND_FRAME;
             g.sub_kind = 1;
             g.head_plate_effective = 1;
             g.right.connection_type = ANSCHLUSS_END_PLATE;
             g.right.rows = 2;
             // An overhang of 80 with the bolt row 40 from the plate's edge leaves that row 80 -
             // 40 = 40 above the beam.
             g.right.end_plate_overhang_top = 80;
             g.right.edge_top = 40;
             g.geometry_switch_o = 1;  // the corresponding row is no note of its own
             r->switch_l = 1;
             r->switch_n = 1;
             r->switch_h = 1;  // nor is the local shear of the end plate
         },
         "╬_Hinweise\n", "Die oberste Steife sollte sich immer in Höhe des Trägerzugflanschs befinden."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string t = notes(c.mutate);
        if (!c.header) {
            // The bare word matches the singular as well as the plural header, so its absence
            // excludes both.
            EXPECT_EQ(t.find("Hinweis"), std::string::npos) << t;
            continue;
        }
        // The line break in the expected header matters: without it the singular would also be
        // found inside the plural.
        EXPECT_TRUE(has(t, c.header)) << t;
        EXPECT_TRUE(has(t, c.line)) << t;
    }
}

// Each mutation is printed in both modes. Mode 1 may write the warning only for a serious note,
// while mode 0 must not write it for any row, serious or not.
TEST(NchwNotes, SeriousNotesAndTheWarningOfModeOne) {
    struct Case {
        const char *name;
        std::function<void(Anschluss_Record *)> mutate;
        bool warning;
    };
    const Case cases[] = {
        {"continuous column (1)",
         [](Anschluss_Record *r) {
             r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
             // The distance of 200 makes the column a continuous one. The block failure test below
             // sets it to 0 to keep this note out.
             r->geometry.right.column_end_distance = 200;
         },
         true},
        {"components deselected (7a)", [](Anschluss_Record *r) { r->selection_by_mask = 1; }, true},
        {"flange inclination (5)",
         [](Anschluss_Record *r) {
             r->weld_check = 1;
             // quiet() sets this to 0, so the row has to raise it together with the inclination.
             r->keep_settings = 1;
             r->geometry.right.inclined = 1;
         },
         true},
        {"sections not verified (15) only", [](Anschluss_Record *r) { r->section_check = 0; }, false},
        {"stiffeners (25) only", [](Anschluss_Record *r) { r->geometry.column.stiffeners = 1; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string warning = notes(c.mutate, 1);
        // Comparing the two truth values checks both directions: a missing warning fails a serious
        // row, and a superfluous one fails a harmless row.
        EXPECT_EQ(has(warning, kWarning), c.warning) << warning;
        // The line break is needed here because the warning itself refers to the "Hinweise" in its
        // brackets.
        EXPECT_FALSE(has(warning, "Hinweis\n")) << "mode 1 writes no block";
        EXPECT_FALSE(has(notes(c.mutate, 0), kWarning));
    }
}

TEST(NchwNotes, OnlyComponent15ReplacesTheDeselectionNote) {
    // The number must be in place before notes() is called, because the printing depends on it; it
    // is restored when the test ends.
    App app(APP_THERMAL_SPLICE);
    const std::string t = notes([](Anschluss_Record *r) {
        r->switch_e = 0;
        r->switch_s = 0;
        // In the table of serious notes this setting alone counts as deselected components. Here
        // the line about component 15 has to take the place of that note.
        r->selection_by_mask = 1;
    });
    EXPECT_TRUE(has(t, "Es wird nur Grundkomponente 15 nachgewiesen")) << t;
    EXPECT_FALSE(has(t, "Es sind einzelne Grundkomponenten abgewählt")) << t;
}

TEST(NchwNotes, ApplicationsWithoutNotes) {
    for (int n : {155, 167, 168}) {
        App app(n);
        // Both settings bring notes in the tests above, so an empty text shows that the
        // application number alone suppresses them, header included. The second call expects the
        // same of the mode 1 warning.
        EXPECT_EQ(notes([](Anschluss_Record *r) { r->section_check = 0; r->selection_by_mask = 1; }), "");
        EXPECT_EQ(notes([](Anschluss_Record *r) { r->selection_by_mask = 1; }, 1), "");
    }
}

TEST(NchwNotes, LinesOfTheLongerNotes) {
    // preloaded slip-resistant bolts choose the category line; note 2 writes its purple pair
    const std::string t = notes([](Anschluss_Record *r) {
        Anschluss_Side &s = r->geometry.right;
        s.connection_type = ANSCHLUSS_END_PLATE;
        s.bolts.preloaded = 1;
        s.bolts.slip_resistant = 1;
        s.bolts_per_row = 4;
        s.rows = 4;
        // The count of each of the 4 rows is filled in as well, so that it agrees with
        // bolts_per_row.
        for (int i = 0; i < 4; ++i) s.row_bolts[i] = 4;
    });
    EXPECT_TRUE(has(t, "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der Vorspannkräfte.\n"));
    // The two leading blanks belong to the expected text, so the indent of the continuation line
    // is checked too.
    EXPECT_TRUE(has(t, "  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren)")) << t;
    EXPECT_TRUE(has(t, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht,")) << t;
    EXPECT_TRUE(has(t, "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet !")) << t;
    // the order of the table: note 2 before note 10
    EXPECT_LT(t.find("Schraubengruppen"), t.find("Vorspannkräfte"));
}

TEST(NchwNotes, TurnedModelWithInclinedStiffenedSide) {
    const std::string t = notes([](Anschluss_Record *r) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_HEAD;
        g.sub_kind = 2;
        // The angle is chosen for a round factor: 1/cos(60°) = 1/0.5 = 2, printed as 2.00 in the
        // last expectation.
        g.right.beam_angle = 60.0;
        g.right.stiffeners = 1;
        r->switch_m = 1;
        r->switch_n = 1;
    });
    EXPECT_TRUE(has(t, "erfolgt für das gedrehte Modell,\n")) << t;
    // The text is checked in two pieces around the argument of the cosine, so the way the angle is
    // printed stays open.
    EXPECT_TRUE(has(t, "mit dem Faktor 1/cos(")) << t;
    EXPECT_TRUE(has(t, ") = 2.00 zu vergrößern.\n")) << t;
}

// The notes whose switch follows what the joint calculation does: the elastic tension zone of the
// design values, the welds of a welded haunch profile, the cleat leg when its check is off;
// at the defaults of their switches the T-stubs take the alternative method and block tearing is
// checked, so notes 31 and 38 do not show, and the bolt limit of note 3 acts unless the partial
// forces replace the component method.
TEST(NchwNotes, NotesThatFollowTheJointCalculation) {
    const char *const zone = "Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen Zugzone ermittelt.\n";
    const char *const haunch = "Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.\n";
    const char *const leg = "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.\n";
    auto end_plate = [](Anschluss_Record *r) {
        r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
        r->switch_e = 1;
    };
    // Of the three combinations used below, only a rolled beam (1) with a welded haunch profile
    // (0) brings the note. A rolled haunch or a welded beam leaves it out.
    auto haunched = [](Anschluss_Record *r, int beam_rolled, int haunch_rolled) {
        Anschluss_Side &s = r->geometry.right;
        s.haunched = 1;
        s.beam.rolled = beam_rolled;
        s.haunch_rolled = haunch_rolled;
        r->switch_r = 1;
    };
    struct Case {
        const char *name;
        std::function<void(Anschluss_Record *)> mutate;
        const char *line;
        bool shown;
    };
    const Case cases[] = {
        {"rows individually alone is no elastic zone",
         [&](Anschluss_Record *r) {
             end_plate(r);
             r->geometry.rows_individually = 1;
         },
         zone, false},
        {"one of the two zone switches",
         [&](Anschluss_Record *r) {
             end_plate(r);
             // The second zone switch is not touched, and one alone must not bring the line: the
             // note needs both, and an end-plate side as well.
             r->geometry.geometry_switch_w = 1;
         },
         zone, false},
        {"both zone switches",
         [&](Anschluss_Record *r) {
             end_plate(r);
             r->geometry.geometry_switch_w = r->geometry.geometry_switch_x = 1;
         },
         zone, true},
        {"both zone switches on a welded side",
         [](Anschluss_Record *r) { r->geometry.geometry_switch_w = r->geometry.geometry_switch_x = 1; }, zone, false},
        {"rolled beam, welded haunch profile", [&](Anschluss_Record *r) { haunched(r, 1, 0); }, haunch, true},
        {"rolled beam, rolled haunch profile", [&](Anschluss_Record *r) { haunched(r, 1, 1); }, haunch, false},
        {"welded beam, welded haunch profile", [&](Anschluss_Record *r) { haunched(r, 0, 0); }, haunch, false},
        {"flange cleats, leg checked (default)",
         [](Anschluss_Record *r) { r->geometry.right.connection_type = ANSCHLUSS_CLEATS; }, leg, false},
        {"flange cleats, leg not checked",
         [](Anschluss_Record *r) {
             r->geometry.right.connection_type = ANSCHLUSS_CLEATS;
             r->geometry.geometry_switch_k = 0;
         },
         leg, true},
        {"end plate", [&](Anschluss_Record *r) { end_plate(r); }, leg, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string t = notes(c.mutate);
        EXPECT_EQ(has(t, c.line), c.shown) << t;
    }
    // With partial_forces 0 the bolt limit is shown, with 1 it is not. The notes on the T-stub
    // method and on block failure stay away in both passes.
    for (int partial_forces : {0, 1}) {
        const std::string t = notes([&](Anschluss_Record *r) {
            end_plate(r);
            r->switch_s = partial_forces;
        });
        EXPECT_FALSE(has(t, "Standard-Verfahren")) << t;
        EXPECT_FALSE(has(t, "Blockversagen")) << t;
        EXPECT_EQ(has(t, "Schraubentragfähigkeit begrenzt"), partial_forces == 0) << t;
    }
}

// The bolt limit of note 3 (weight 2) on the end-plate splice of a frame corner's welded beam, and
// block failure (note 38) alone: one note of its own adds 1, so the header stays singular.
TEST(NchwNotes, BoltLimitAndBlockFailureNotes) {
    const std::string splice = notes([](Anschluss_Record *r) {
        Anschluss_Geometry &g = r->geometry;
        g.kind = ANSCHLUSS_KIND_FRAME;
        g.sub_kind = 1;
        // The side itself stays welded from quiet(); the splice in the beam is what brings the
        // bolted end plate that the limit applies to.
        g.right.beam_splice = 1;
        r->switch_s = 0;
        r->switch_l = r->switch_n = 1;
    });
    EXPECT_TRUE(has(splice, "╬_Hinweise\n")) << splice;
    EXPECT_TRUE(has(splice, "Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird bei geschraubten\n"))
        << splice;
    EXPECT_TRUE(has(splice, "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n")) << splice;
    // The counterpart: the same switch_s on a welded side without a splice has no bolts to limit,
    // so the note must not appear.
    const std::string welded = notes([](Anschluss_Record *r) { r->switch_s = 0; });
    EXPECT_FALSE(has(welded, "Schraubentragfähigkeit begrenzt")) << welded;
    const std::string block = notes([](Anschluss_Record *r) {
        r->geometry.right.connection_type = ANSCHLUSS_END_PLATE;
        r->geometry.right.column_end_distance = 0;  // no continuous column (note 1)
        // Keeps out note 3, whose weight of 2 would turn the header into the plural.
        r->switch_s = 1;
        r->switch_h = 1;  // no note 40 beside it
        r->geometry.geometry_switch_b = 1;
    });
    EXPECT_TRUE(has(block, "╬_Hinweis\n")) << block;
    EXPECT_TRUE(has(block, "Blockversagen von Schraubengruppen wird nicht berücksichtigt.\n")) << block;
}

}  // namespace BRACKET_TEST_FILE_ID
