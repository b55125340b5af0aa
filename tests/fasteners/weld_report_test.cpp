// Weld descriptions (full and short forms by mode, arrangement, angle and penetration) and the
// input report of a weld connection with its plates and loads.
#include "weld_test_util.h"

#include "olist_listing.h"

namespace BRACKET_TEST_FILE_ID {

namespace {
using namespace weld_test;


// The defaulted no_pen comes last here but third in WeldChk_Print_Weld. A nonzero value stands for
// a packing plate and drops the penetration line even if the weld has an e. The weld is taken by
// const reference, so the tests can pass a temporary straight from weld().
std::string described(const Weld_Record &w, int arrangement, int mode, int no_pen = 0) {
    return list_of([&](FILE *l) { WeldChk_Print_Weld(&w, arrangement, no_pen, l, mode); });
}

// Each row shows which inputs add or drop a part of the sentence. A length of 0 and a right angle
// are left unsaid, an arrangement of -1 drops the words on sides, and a butt weld at 0 degrees is
// called a joint in line. A fillet on both sides at 70 degrees names both opening angles, 70 and
// 180 - 70 = 110, while one side names only its own.
TEST(WeldReport, DescriptionLines) {
    struct Case {
        const char *name;
        Weld_Record w;
        int arrangement, mode;
        const char *text;
    } cases[] = {
        {"fillet, both sides", weld(WELD_FILLET, 5, 200, 90, 1), 0, 0,
         " Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt)\n"},
        {"fillet at 70 degrees", weld(WELD_FILLET, 5, 200, 70, 1), 0, 0,
         " Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt),\n Öffnungswinkel ┌ = 70° / 110°\n"},
        {"fillet at 70 degrees, one side, not full length", weld(WELD_FILLET, 5, 200, 70), 1, 0,
         " Kehlnaht, einseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm, Öffnungswinkel ┌ = 70°\n"},
        {"partial butt, one side", weld(WELD_BUTT, 6, 150, 90), 1, 0,
         " Stumpfnaht (nicht durchgeschweißt, einseitig, Nahtdicke a = 6.0 mm), Nahtdicke a = 6.0 mm, Nahtlänge l╬\\w╬r = 150.0 mm\n"},
        {"butt in line", weld(WELD_BUTT, 10, 150, 0, 0, 1), 0, 0,
         " Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 150.0 mm, Stoß\n"},
        {"fillet, short form", weld(WELD_FILLET, 4, 0, 90), 0, 1, " Nahtdicke a = 4.0 mm\n"},
        {"fillet, no arrangement", weld(WELD_FILLET, 4, 0, 90), -1, 0, " Kehlnaht, Nahtdicke a = 4.0 mm\n"},
        {"fillet, mode 3", weld(WELD_FILLET, 4, 0, 100), 0, 3, " Kehlnaht, Nahtdicke a = 4.0 mm, Öffnungswinkel ┌ = 100°\n"},
    };
    // The rows are searched for as part of the output and not compared with the whole of it, so
    // extra text around the line does not fail a case.
    for (const Case &k : cases) {
        const std::string out = described(k.w, k.arrangement, k.mode);
        EXPECT_TRUE(has(out, k.text)) << k.name << "\n" << out;
    }

    // The hole sizes are not among the arguments passed to weld(), so they are set afterwards. The
    // weld length stays 0 because slot and plug welds are described by their hole.
    Weld_Record slot = weld(WELD_SLOT, 5, 0, 90);
    slot.d = 20;
    slot.l = 80;
    EXPECT_TRUE(has(described(slot, 1, 0), " Schlitznaht, Schlitzdurchmesser d = 20.0 mm, Schlitzlänge l = 80.0 mm, Nahtdicke a = 5.0 mm\n"));
    Weld_Record plug = weld(WELD_PLUG, 12, 0, 90);
    plug.d = 20;
    EXPECT_TRUE(has(described(plug, 1, 0), " Lochschweißung, Lochdurchmesser d = 20.0 mm, Dicke der Lochschweißung a = 12.0 mm\n"));
    // Mode 4 is a short form that still covers a plug weld: kind and hole diameter go, the
    // thickness stays.
    EXPECT_TRUE(has(described(plug, 1, 4), " Dicke der Lochschweißung a = 12.0 mm\n"));
    // modes that leave welds out
    EXPECT_EQ(described(weld(WELD_BUTT, 6, 150, 90), 0, 1), "");
    // Whether a mode writes anything depends on the weld kind: mode 1 is empty for the butt weld
    // above but gives the short line for a fillet in the table.
    EXPECT_EQ(described(slot, 0, 2), "");
    EXPECT_EQ(described(plug, 0, 3), "");
}

// The expected throats agree with a - e cos(angle/2). With a = 4 and e = 2, a right angle gives 4
// - 2 cos 45° = 2.59, printed as 2.6.
TEST(WeldReport, PenetrationLine) {
    EXPECT_TRUE(has(described(weld(WELD_FILLET, 4, 0, 90, 0, 0, 2), 0, 0),
                    "wirks. Nahtdicke a = 4.0 mm\n Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 2.6 mm\n"));
    // At 70 degrees the two sides differ: the left has half angle 35°, 4 - 2 cos 35° = 2.36, and
    // the right has half of 110°, 4 - 2 cos 55° = 2.85.
    EXPECT_TRUE(has(described(weld(WELD_FILLET, 4, 0, 70, 0, 0, 2), 0, 0),
                    "Nahtdicke im Kontaktpunkt a' = 2.4 mm (links),  a'' = 2.9 mm (rechts)\n"));
    // Arrangement 2 is the right side alone, so only a'' appears, with the same value as in the
    // line for both sides.
    EXPECT_TRUE(has(described(weld(WELD_FILLET, 4, 0, 70, 0, 0, 2), 2, 0), "Nahtdicke im Kontaktpunkt a'' = 2.9 mm\n"));
    // a packing plate suppresses the line
    EXPECT_FALSE(has(described(weld(WELD_FILLET, 4, 0, 90, 0, 0, 2), 0, 0, 1), "Einbrandtiefe"));
}

// One connection is reported three times and changed in between, so each step inherits what the
// earlier ones set. Inserting or reordering assignments can alter the later reports.
TEST(WeldReport, ConnectionReport) {
    Connection c;
    c.fillet(5.0, 200.0);
    c.r.packing = 1;
    c.r.t_p = 4.0;
    c.r.check = 1;
    c.r.options = WELDCON_DIRECTIONAL;
    c.r.load_kind = WELD_LOAD_PER_LENGTH;
    // Loads per length are given in N/m, but the report states the force of one weld: 100000 N/m
    // over 200 mm is 20.00 kN, and the 50000 below becomes 10.00 kN.
    c.r.F_sigma = 100000.0;
    c.r.F_tau_p = 50000.0;
    std::string out = list_of([&](FILE *l) { WeldChk_Print_Connection(&c.r, l, 1); });
    const char *lines[] = {
        "╬HVerbindungsmittel\n",
        " Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt)\n",
        "╬HAnschlussbleche\n",
        " Blech 1 mit Dicke t╬\\1╬r = 10.0 mm",
        " Blech 2 mit Dicke t╬\\2╬r = 10.0 mm",
        " Futterblech mit Dicke t╬\\p╬r = 4.0 mm\n",
        "╬HNachweise\n",
        " richtungsbezogenes Verfahren\n",
        " Bemessungskräfte in der Schweißnaht (je Naht)\n",
        " senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 20.00 kN\n",
        " parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r) = 10.00 kN\n",
    };
    for (const char *t : lines) EXPECT_TRUE(has(out, t)) << t << "\n" << out;
    // F_tau_s is not set, and a load component without a value gets no line.
    EXPECT_FALSE(has(out, "senkrecht zur Schweißnahtachse"));

    // internal forces on one side with the eccentricity moment
    c.r.options = WELDCON_ECCENTRIC;
    // The new load kind makes the report read N and M_s; the forces per length set earlier are
    // still in the record but no longer used.
    c.r.load_kind = WELD_LOAD_FORCES;
    c.r.arrangement = WELD_ONE_SIDE_RIGHT;
    c.r.N = 120000.0;
    // Moments are held in Nm and forces in N, so 2500 is printed as 2.50 kNm and 120000 as 120.00
    // kN.
    c.r.M_s = 2500.0;
    out = list_of([&](FILE *l) { WeldChk_Print_Connection(&c.r, l, 1); });
    // Assigning the options replaced the directional flag instead of adding to it, and without
    // that flag the report names the simplified method.
    EXPECT_TRUE(has(out, " vereinfachtes Verfahren\n"));
    EXPECT_TRUE(has(out, " Bemessungsschnittgrößen im Anschlussblech 2\n"));
    EXPECT_TRUE(has(out, " Normalkraft  N╬\\Ed╬r = 120.00 kN\n"));
    EXPECT_TRUE(has(out, " Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r = 2.50 kNm\n"));
    EXPECT_TRUE(has(out, " einseitige Schweißnaht (rechts), Zusatzspannungen aus exzentrischer Belastung werden berücksichtigt\n"));

    // without loads the report ends with the plates; a plug weld has one plate
    c.r.check = 0;
    c.r.weld.kind = WELD_PLUG;
    c.r.weld.d = 20;
    out = list_of([&](FILE *l) { WeldChk_Print_Connection(&c.r, l, 1); });
    // The line break in the search text matters: it tells the singular heading from the plural one
    // used for two plates.
    EXPECT_TRUE(has(out, "╬HAnschlussblech\n"));
    EXPECT_FALSE(has(out, "Blech 2"));
    // N and M_s still hold their values, so it is the cleared check flag that removes the loads.
    EXPECT_FALSE(has(out, "Nachweise"));
    // The lambda ignores the list it is handed and passes null, which the report has to accept and
    // return from.
    EXPECT_EQ(list_of([&](FILE *) { WeldChk_Print_Connection(&c.r, nullptr, 1); }), "");
}

// The weld, the plates, the checks and each group of loads stand one step in under their headings,
// and the caller's next line is back at the outer level.
TEST(WeldReport, ConnectionBlocksAreIndentedUnderTheirHeadings) {
    // The excerpts include the control blocks between the text lines. A block with 0.3 precedes
    // lines one step in, one with 0.6 lines two steps in, and one with 0x0 lines back at the outer
    // level.
    struct Case {
        const char *name;
        // A plain function pointer is enough because the setup lambdas capture nothing; a setup
        // that needs outside values would not convert to it.
        void (*setup)(Connection &);
        // The excerpt starts at the line containing first, so a case can skip the weld and plate
        // blocks that another case already covers.
        const char *first, *excerpt;
    } cases[] = {
        {"fillet, forces per length",
         [](Connection &c) {
             c.fillet(5.0, 200.0);
             c.r.packing = 1;
             c.r.t_p = 4.0;
             c.r.options = WELDCON_DIRECTIONAL;
             c.r.load_kind = WELD_LOAD_PER_LENGTH;
             c.r.F_sigma = 100000.0;
         },
         "Verbindungsmittel",
         " ╬HVerbindungsmittel\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt)\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HAnschlussbleche\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Blech 1 mit Dicke t╬\\1╬r = 10.0 mm\n"
         " Stahlgüte S235, Rechenparameter:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " char. Streckgrenze f╬\\y1╬r = 235.0 N/mm²\n"
         " char. Zugfestigkeit f╬\\u1╬r = 360.0 N/mm²\n"
         " Korrelationsbeiwert für Kehlnähte ╗╬\\w1╬r = 0.80\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Blech 2 mit Dicke t╬\\2╬r = 10.0 mm\n"
         " Stahlgüte S235, Rechenparameter:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " char. Streckgrenze f╬\\y2╬r = 235.0 N/mm²\n"
         " char. Zugfestigkeit f╬\\u2╬r = 360.0 N/mm²\n"
         " Korrelationsbeiwert für Kehlnähte ╗╬\\w2╬r = 0.80\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Futterblech mit Dicke t╬\\p╬r = 4.0 mm\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HNachweise\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " richtungsbezogenes Verfahren\n"
         " Bemessungskräfte in der Schweißnaht (je Naht)\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 20.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " after\n"},
        {"stresses",
         [](Connection &c) {
             c.fillet(5.0, 200.0);
             c.r.options = WELDCON_DIRECTIONAL;
             c.r.load_kind = WELD_LOAD_STRESSES;
             c.r.sigma_s = 80.0;
         },
         "Bemessungsspannungen",
         " Bemessungsspannungen in der Schweißnaht\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " senkrecht zur Schweißnahtebene  ╠╬\\s,Ed╬r = 80.0 N/mm²\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " after\n"},
        {"forces on the plate",
         [](Connection &c) {
             c.fillet(5.0, 200.0);
             c.r.load_kind = WELD_LOAD_FORCES;
             c.r.N = 120000.0;
         },
         "im Anschlussblech 2",
         " Bemessungsschnittgrößen im Anschlussblech 2\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Normalkraft  N╬\\Ed╬r = 120.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " after\n"},
        {"plug weld",
         [](Connection &c) {
             // A plug weld joins one plate, so the symbols lose their index and the loads are said
             // to act in plate 1, not plate 2.
             c.r.weld.kind = WELD_PLUG;
             c.r.weld.a = 10.0;
             c.r.weld.d = 20.0;
             c.r.load_kind = WELD_LOAD_FORCES;
             c.r.V_p = 50000.0;
         },
         "Anschlussblech\n",
         " ╬HAnschlussblech\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Blech 1 mit Dicke t╬\\╬r = 10.0 mm\n"
         " Stahlgüte S235, Rechenparameter:\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " char. Streckgrenze f╬\\y╬r = 235.0 N/mm²\n"
         " char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²\n"
         " Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " ╬HNachweise\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n"
         " Bemessungsschnittgrößen im Anschlussblech 1\n"
         "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.6 2 0\n-1\n"
         " Querkraft parallel zur Nahtlängsachse  V╬\\p,Ed╬r = 50.00 kN\n"
         "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n"
         " after\n"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Connection c;
        // Set before the setup runs because no setup sets it; without it the report would stop
        // after the plates and have no load lines.
        c.r.check = 1;
        k.setup(c);
        const std::string out = list_of([&](FILE *l) {
            WeldChk_Print_Connection(&c.r, l, 1);
            // Written through the same list directly after the report, so an indent left open
            // would show in front of this line.
            OList_Printf(l, "%s", "after\n");  // the caller's next line
        });
        // This is an exact comparison, unlike the substring searches above: a missing, doubled or
        // misplaced control block fails it.
        EXPECT_EQ(test_support::list_excerpt(out, cp(k.first), "after"), cp(k.excerpt)) << out;
    }
}
} // namespace

}  // namespace BRACKET_TEST_FILE_ID
