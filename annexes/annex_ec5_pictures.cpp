// The picture strip of the EN 1995 sheet, drawn by the program itself: nine bands one above the
// other at the places the sheet takes them from (kinds 1 to 9), each with the formula or table
// head of its section and what the fields below it hold.
#include "annex_ec5_pictures.h"

#include "annex_sheet_pictures.h"
#include "plat_cp850.h"

#include <string>
#include <vector>

namespace {

// Symbols of the list font and the index markup (code page 850 bytes).
const std::string G = "\xC0", L = "\xC5", S = "\xCC", T = "\xD6", PI = "\xC9", PSI = "\xB8", LE = " \xF3 ";
// The index stands between a start mark and the reset mark. Base and index are joined as separate
// strings because a hex escape swallows any hex digit that follows it directly; here the backslash
// and the r end the escapes.
std::string idx(const std::string &base, const std::string &index) { return base + "\xCE\\" + index + "\xCEr"; }
std::string up(const std::string &base, const std::string &power) { return base + "\xCE/" + power + "\xCEr"; }

// The top of band k (1..9) in the strip and the columns of the sheet's fields below the bands.
const int kTop[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
// Bands 2, 4 and 5 set their three column heads at these x positions, so a moved field column
// needs its value changed here only.
const int kCol[3] = {126, 186, 246};

// Positions in the texts count from the top of their band: y 16 in band 3 becomes 244 + 16 = 260.
// The kind must lie in 1 to 9, as it is not checked before the table access.
void band(std::vector<Nad_Picture_Text> &out, int kind, std::initializer_list<Nad_Picture_Text> texts) {
    for (Nad_Picture_Text t : texts) {
        t.y += kTop[kind - 1];
        out.push_back(t);
    }
}

// The y values of a band have to stay below the distance to the next entry of kTop, or its text
// runs into the following band; band 3 has only 66 pixels. Pieces with umlauts go through _cp,
// while the symbol bytes are joined on outside it.
std::vector<Nad_Picture_Text> strip_texts() {
    std::vector<Nad_Picture_Text> t;
    const double N = 9.5, F = 12;   // sizes of notes and formulas
    band(t, 1, {{4, 16, "Bemessungswert einer Festigkeitseigenschaft (Gl. 2.14):"_cp, N},
                {24, 42, idx("X", "d") + " = " + idx("k", "mod") + " \x9E " + idx("X", "k") + " / " + idx(G, "M"), F},
                {4, 66, idx(G, "M") + "  Teilsicherheitsbeiwert der Baustoffeigenschaft"_cp, N},
                {4, 90, "1. Zeile: Vollholz | Brettschichtholz (ständig und vorübergehend)"_cp, N},
                {4, 108, "2. Zeile: außergewöhnlich | Brand (alle Holzarten)"_cp, N}});
    // The column heads share y 72 with the second line of the row label, so they read as one table
    // head.
    band(t, 2, {{4, 16, "Modifikationsbeiwert " + idx("k", "mod") + " für Vollholz, Brettschichtholz,"_cp, N},
                {4, 32, "Furnierschichtholz und Sperrholz", N},
                {4, 56, "Klasse der", N},
                {4, 72, "Lasteinwirkungsdauer", N},
                {kCol[0], 72, "NKL 1", N},
                {kCol[1], 72, "NKL 2", N},
                {kCol[2], 72, "NKL 3", N},
                {4, 90, "(NKL: Nutzungsklasse)", N}});
    band(t, 3, {{4, 16, "Tabelle NA.1 des deutschen Nationalen Anhangs, Index (b):", N},
                {4, 34, "Zuordnung der Einwirkungen zu den Klassen der", N},
                {4, 50, "Lasteinwirkungsdauer nach Index (b)", N}});
    // With an instantaneous deflection of 10 mm and a k_def of 0.6 the formula gives 16 mm.
    band(t, 4, {{4, 16, "Verformungsbeiwert " + idx("k", "def") + " für Vollholz, Brettschichtholz,"_cp, N},
                {4, 32, "Furnierschichtholz", N},
                {24, 58, idx("u", "fin") + " = " + idx("u", "inst") + " \x9E (1 + " + idx("k", "def") + ")", F},
                {4, 78, "(ständige Einwirkungen; veränderliche mit "_cp + idx(PSI, "2") + " \x9E " + idx("k", "def") + ")", N},
                {kCol[0], 98, "NKL 1", N},
                {kCol[1], 98, "NKL 2", N},
                {kCol[2], 98, "NKL 3", N}});
    // The fields take the divisor n and not a length: for l/300 the entry is 300.
    band(t, 5, {{4, 16, "Grenzwerte der Durchbiegung l / n; eingegeben wird n", N},
                {24, 42, idx("w", "inst") + LE + "l/n   " + idx("w", "fin") + LE + "l/n   " + idx("w", "net,fin") + LE + "l/n", F},
                {4, 66, "Zeilen: Träger auf zwei Auflagern, Kragträger"_cp, N},
                {4, 84, "(bei Kragträgern ist l die Kraglänge)"_cp, N},
                {kCol[0], 114, idx("w", "inst"), N},
                {kCol[1], 114, idx("w", "fin"), N},
                {kCol[2], 114, idx("w", "net,fin"), N}});
    // The further cases start at x 76, to the right of the labels at x 4. A strength of 4.0 gives
    // 2.0 / 4.0 = 0.5 for softwood.
    band(t, 6, {{4, 16, "Schubnachweis mit der wirksamen Breite (6.1.7):", N},
                {24, 40, idx("b", "ef") + " = " + idx("k", "cr") + " \x9E b", F},
                {4, 64, "Empfehlung:  " + idx("k", "cr") + " = 0,67  Vollholz und Brettschichtholz", N},
                {76, 80, idx("k", "cr") + " = 1,0   andere Holzwerkstoffe", N},
                {4, 102, "nach NA-DE:  " + idx("k", "cr") + " = 2,0 / " + idx("f", "v,k") + "  Nadelvollholz", N},
                {76, 118, idx("k", "cr") + " = 0,67  Laubvollholz", N},
                {76, 134, idx("k", "cr") + " = 2,5 / " + idx("f", "v,k") + "  Brettschichtholz", N},
                {76, 150, idx("k", "cr") + " = 1,0   andere Holzwerkstoffe", N}});
    // Factor and maximum correspond to kshape_factor and kshape_max of the EC5 block. With 0.15
    // and h/b = 2 the result is 1.3; the maximum of 2.0 takes over from h/b of about 6.7.
    band(t, 7, {{4, 16, "Nachweis der Torsionsspannungen (6.1.8):", N},
                {24, 42, idx(T, "tor,d") + LE + idx("k", "shape") + " \x9E " + idx("f", "v,d"), F},
                {4, 66, "Rechteckquerschnitt:", N},
                {24, 90, idx("k", "shape") + " = 1 + Faktor \x9E h/b" + LE + "maximal", F},
                {4, 110, "Empfehlung: Faktor 0,15, maximal 2,0 (Kreisquerschnitt 1,2)", N},
                {4, 125, "h: größere, b: kleinere Querschnittsseite"_cp, N}});
    band(t, 8, {{4, 16, "3. Teilnachweis: Enddurchbiegung ohne Überhöhung"_cp, N},
                {24, 42, idx("w", "net,fin") + " = " + idx("w", "inst") + " + " + idx("w", "creep") + " - " +
                             idx("w", "c") + LE + "l/n", F},
                {4, 66, "Einwirkungskombination für "_cp + idx("w", "net,fin") + ":", N},
                {4, 84, "charakteristisch nach DIN EN 1995-1-1 (7.2)", N},
                {4, 100, "oder quasi-ständig nach NA-DE"_cp, N}});
    // The index calls stand inside the base passed to up, so each index is closed by its reset
    // mark before the power begins. A ratio of 0.25 under the exponent 0.5 gives 0.5.
    band(t, 9, {{4, 16, "Bezogener Kippschlankheitsgrad (6.3.3):", N},
                {24, 42, idx(L, "rel,m") + " = " + up("(" + idx("f", "m,k") + " / " + idx(S, "m,crit") + ")", "0,5"), F},
                {24, 68, idx(S, "m,crit") + " = " + PI + " \x9E " +
                             up("(" + idx("E", "0,05") + " " + idx("I", "z") + " " + idx("G", "0,05") + " " +
                                    idx("I", "tor") + ")", "0,5") +
                             " / (" + idx("l", "ef") + " " + idx("W", "y") + ")", F},
                {4, 92, "mit dem Faktor gemäß NCI Zu 6.3.3(2) (nur Brettschichtholz)"_cp, N}});
    return t;
}

} // namespace

// The static string owns the path, so the returned pointer stays valid after the call and must not
// be freed.
const char *Nad_EC5_Picture_Strip(void) {
    static std::string file;
    // An empty result is not remembered as final: the next call draws again. The height of 1049
    // leaves 109 pixels for band 9, which starts at 940, so a change to kTop may need a new height
    // here.
    if (file.empty()) file = Nad_Sheet_Picture("EC5MassoNads.bmp", 376, 1049, strip_texts());
    return file.c_str();
}
