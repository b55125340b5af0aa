// Designs whose welds the rules of EN 1993-1-8 and 1-9 decide where a shortcut would pass them: the
// web weld of a bracket in fatigue at its ends, the web where a load rib ends, the weld of a column
// web plate, and a triangular rib without welds. Each design is a record as the user entered it
// (tests/bracket/fixtures/designs), some changed as an engineer would change them, run in batch as
// the main job runs it; the value worked by hand and the verdict stand beside each case.
#include "example_run.h"

#include "bracket_record.h"
#include "bracket_record_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example_List;
using example_components::squeeze_blanks;

using example_components::run_design;

// The record of an input file, changed by `edit` and written again by the record writer.
std::string edited(const std::string &text, const std::function<void(Konsole_Record *)> &edit) {
    Rec_Quiet_Mode = 1;
    FILE *f = std::tmpfile();
    if (!f) return "";
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    auto *r = static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)));
    std::string again;
    if (Konsole_Read_Record(f, r) == 0) {
        edit(r);
        again = example_components::record_file_text(r);
    }
    std::fclose(f);
    Konsole_Free_Record(r);
    std::free(r);
    Rec_Quiet_Mode = 0;
    return again;
}

std::string fixture(const char *name) { return example_components::design_fixture(name); }

struct Design {
    const char *tag;
    std::string input;
    std::vector<std::string> lines;   // the list holds them (blanks squeezed)
    std::vector<std::string> absent;  // and not these
    bool proven;                      // ends in "Nachweis erbracht", the standard's verdict
};

void expect_lists_of(const std::vector<Design> &designs) {
    const auto has = [](const std::string &text, const std::string &part) {
        return text.find(part) != std::string::npos;
    };
    for (const Design &c : designs) {
        SCOPED_TRACE(c.tag);
        ASSERT_FALSE(c.input.empty());
        const Example_List l = run_design(c.tag, c.input);
        ASSERT_EQ(l.status, 1);
        for (const std::string &line : c.lines) EXPECT_TRUE(has(l.text, line)) << line;
        for (const std::string &line : c.absent) EXPECT_FALSE(has(l.text, line)) << line;
        EXPECT_EQ(has(l.text, "Nachweis erbracht"), c.proven);
    }
}

}  // namespace

// Fatigue of the welded connection and of the bracket at its load ribs.
TEST(WeldRuleDesigns, FatigueOfWebWeldsAndRibEnds) {
    expect_lists_of({
        // IPE 600 S355 welded to a stiffened HE 300 B (a_f 13, a_w 4), fatigue range 116 kN at
        // 700 mm, λ 1/1, γ_Mf 1.15: at the top end of the web weld, z = 300 - 19 - 24 = 257 mm,
        // Δσ_x = 81.2e6 · 257 / 92084.32e4 = 22.66 N/mm², on the throats Δσ_w = 22.66 · 12 / (2 · 4)
        // = 34.0 N/mm² against detail 3 of Table 8.5: U = 1.15 · 34.0 / 36 = 1.086 (mid-height
        // of the weld sees no bending range; the flange weld's 0.849 governed before); with the
        // shear range on the throats, Δτ = 21.3 N/mm² against 80: U_τ = 0.306, the interaction of
        // EN 1993-1-9 8(2) U_i = 1.086³ + 0.306⁵ = 1.283.
        {"FATWE6",
         fixture("FATWE6"),
         {"° 31 6.0 43.0 36.0 80.0 0.0 am Stegnahtende 8.5(3) 8.5(8)",
          "Pkt. 31 (Stegnahtende): σ, τ in der Naht = tw/(2·aw) = 1.500·(σx, τxz), aw = 4.0 mm",
          "Pkt. 31: y = 6.0 mm, z = 43.0 mm Δσx,f = 34.0 N/mm² > Δσx,Rd,f = 31.3 N/mm² → UΔσx = 1.086 nicht ok !!",
          "Interaktion Ui = UΔσx3+UΔτ5 = 1.283 > 1 nicht ok !!",
          "Ermüdungsnachweis [Pkt. 31]: max U = 1.283 > 1 nicht ok !!"},
         {"Flanschnähte oben/unten"},
         false},
        // The same with the column stiffeners welded by 6 mm: the flange force passes on through
        // them, the flange welds count with 6 mm, and the list says so.
        {"FATWE6_st6",
         edited(fixture("FATWE6"), [](Konsole_Record *r) { r->data.a_st_f = 6; }),
         {"Flanschnähte oben/unten a = 13.0/13.0 mm, Nähte der Stützensteifen ast,f = 6.0 mm → gerechnet mit "
          "aw = min(a, ast,f) = 6.0/6.0 mm (die Flanschkraft geht durch die Nähte der Stützensteifen)"},
         {},
         false},
        // IPE 400 S355 with 12 mm load ribs (web welds 4 mm: l = 12 + 2·√2·4 = 23.3 mm ≤ 50) at
        // a = 80, shear range 250 kN: the web where the rib ends (z = 45 mm) takes Δτ = 68.7 N/mm²,
        // detail 7 of Table 8.4 with the principal stress Δσ_1 = 68.7 N/mm²: U = 1.15 · 68.7 / 80 =
        // 0.988 (the parent metal in shear, category 100, 0.790, governed alone before).
        {"FATR",
         fixture("FATR"),
         {"23 -4.3 45.0 80.0 100.0 0.0 infolge Quersteife 8.4(7) 8.1(6)",
          "Steife endet im Steg, EC 3-1-9 Tab. 8.4(7): Δσx,Ed = 0.0 N/mm², ΔτEd = 68.7 N/mm²",
          "Hauptspannung Δσ1,Ed = Δσx,Ed/2 + ((Δσx,Ed/2)² + ΔτEd²)0.5 = 68.7 N/mm²",
          "Pkt. 23: y = -4.3 mm, z = 45.0 mm Δσ1,f = 68.7 N/mm² < Δσ1,Rd,f = 69.6 N/mm² → UΔσ1 = 0.988 ok",
          "Δτf = 68.7 N/mm² < ΔτRd,f = 87.0 N/mm² → UΔτ = 0.790 ok", "Maximale Ausnutzung: max U = 0.988 < 1 ok"},
         {},
         true},
        // The ribs 40 mm thick: l = 40 + 2·√2·4 = 51.3 mm, category 71: U = 1.15 · 68.7 / 71 = 1.113.
        {"FATR_t40",
         edited(fixture("FATR"), [](Konsole_Record *r) { r->data.side[0].stiffener.t = 40; }),
         {"infolge Quersteife 8.4(7)", "Δσ1,Rd,f = 61.7 N/mm² → UΔσ1 = 1.113 nicht ok !!"},
         {},
         false},
    });
}

// The weld of a supplementary column web plate (EN 1993-1-8 6.2.6.1(12), 6.2.6.3(8)).
TEST(WeldRuleDesigns, WebPlateWelds) {
    expect_lists_of({
        // HE 240 A S235 unstiffened, two plates 8 mm with a_s = 3 mm: the plate's share of V_wp,Rd,
        // 150.19 kN, passes through its weld, f_vw,d · a_s · d_c = 207.8 · 3 · 164 = 102.26 kN:
        // V_wp,Rd = 457.61 - 47.93 = 409.68 kN, U = 1.046. In tension a_s = 3 < 8/√2 = 5.7 mm
        // leaves t_w,eff = t_wc = 7.5 mm.
        {"WPP3",
         fixture("WPP3"),
         {"Tragfähigkeit der Schweißnähte: Fw,Rd = fvw,d·a·leff = 102.26 kN",
          "anteilige Schubtragfähigkeit Vwp,Rd' = 150.19 kN > 102.26 kN → ΔVwp,Rd = -47.93 kN",
          "plastische Schubtragfähigkeit einschl. Schweißnähte: Vwp,Rd = 409.68 kN",
          "wirksame Stegdicke tw,eff = twc = 7.5 mm (as < ts/21/2 → Verstärkung nicht wirksam)",
          "Maximale Ausnutzung: max U = 1.046 > 1 nicht ok !!"},
         {"Vwp,Rd = 457.61 kN"},
         false},
        // The same column without plates: V_wp,Rd = 307.42 kN.
        {"WPP0", fixture("WPP0"), {"= 307.42 kN"}, {"Stegblech"}, false},
        // Balanced two-sided joint on a welded column (web 250 x 6), plates 6 mm with a_s = 3 mm
        // < 6/√2 = 4.2 mm: t_w,eff = t_wc = 6.0 mm, F_t,wc,Rd of the group 817.23 kN (not 1144.12 kN
        // of 8.4 mm), U_MNV = 1.085 (1.095 without plates, the panel unhelped).
        {"WPH3",
         fixture("WPH3"),
         {"wirksame Stegdicke tw,eff = twc = 6.0 mm (as < ts/21/2 → Verstärkung nicht wirksam)",
          "Ft,wc,Rd = ω · (beff,t,wc·twc·fy,wc) / γM0 = 817.23 kN, beff,t,wc = 579.6 mm",
          "UMNV = 1.085 > 1 nicht ok !!"},
         {"tw,eff = twc+0.4·ts = 8.4 mm"},
         false},
        {"WPH0", fixture("WPH0"), {"UMNV = 1.095 > 1 nicht ok !!"}, {}, false},
        // The plates of WPH3 butt-welded (a_s = t_s = 6 mm) on both faces: t_w,eff = 6 + 0.5 · 2 · 6
        // = 12 mm = 2.0 t_wc.
        {"WPH3_butt",
         edited(fixture("WPH3"), [](Konsole_Record *r) { r->data.a_s = 6; }),
         {"durchgeschweißte Stumpfnaht mit as ≥ ts = 6.0 mm: wirksame Stegdicke tw,eff = twc+0.5·ns·ts = 12.0 mm"},
         {"Verstärkung nicht wirksam"},
         true},
    });
}

// A triangular rib under the compression flange without welds carries nothing.
TEST(WeldRuleDesigns, TriangularRibWithoutWelds) {
    expect_lists_of({
        // HE 300 B S355, IPE 400 on a 20 x 220 x 580 plate, rib 15 x 90 under the lower flange,
        // F 400 kN: without welds the rib is not joined to column or beam and adds neither
        // ΔF_c,f,Rd (203.17 kN before, more than the 170.86 kN of the welded rib) nor a shear share.
        {"RA0",
         fixture("RA0"),
         {"Schweißnähte an Stütze und Träger: keine (aR = 0) → die Rippe trägt nicht mit",
          "ohne Schweißnähte (aR = 0) → Dreieckrippe unwirksam, keine Zusatztragfähigkeit", "VEd = |Vd| = 400.00 kN"},
         {"Zusatztragfähigkeit durch eine Dreieckrippe ΔFc,f,Rd", "Querkraftanteil der Dreieckrippe"},
         true},
        // Welds of 6 mm: the weld-limited 170.86 kN.
        {"RA6",
         fixture("RA6"),
         {"Schweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke aR = 6.0 mm",
          "Zusatztragfähigkeit durch eine Dreieckrippe ΔFc,f,Rd = 170.86 kN", "Querkraftanteil der Dreieckrippe"},
         {"keine (aR = 0)"},
         true},
    });
}

}  // namespace BRACKET_TEST_FILE_ID
