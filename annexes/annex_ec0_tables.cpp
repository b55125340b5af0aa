// The EN 1990 tables of the active annex in the output list: the partial factors of the four
// design situations and the combination factors, for buildings and for bridges, each part only
// when the application registry says the running program uses it; and the row labels they share
// with the parameter sheet.
#include "annex_ec0_tables.h"

#include "annex_active.h"
#include "annex_registry.h"
#include "plat_cp850.h"
#include "vexogrft_oli.h"

namespace {

// Indexed by situation s: 0 persistent and transient, 1 accidental, 2 earthquake, 3 serviceability
// and fatigue. Each heading ends in a newline because gamma_table writes its ruler line directly
// behind it. A literal is split where a letter from a to f follows a hex escape: without the
// break, "\x81" and "bergehenden" would run together and the compiler would read b and e as
// further hex digits.
const char *const kSituationHeads[4] = {
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der st\x84ndigen und vor\x81" "bergehenden "
    "Bemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der au\xE1" "ergew\x94hnlichen Bemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " \xCEHTeilsicherheitsfaktoren f\x81r Einwirkungen\n  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise\n",
};

// Closes a block opened by "#SHOWTABLE"; the functions below end each of their blocks with it.
void end_block(FILE *list) { std::fprintf(list, "#END_OF_TEXT\n"); }

// The titles passed in end in a newline, so the display name lands on a second line of its own,
// indented by one blank.
void title_block(FILE *list, const char *title) {
    // the name of the values in force, never that of an annex whose file was not read
    std::fprintf(list, "#SHOWTABLE\n1 1 0\n%s %s\n0 0 -1 -1\n", title, Nad_Display_Name());
    end_block(list);
}

// One table of gamma_sup / gamma_inf: the heading of situation s and the rows of the actions.
void gamma_table(FILE *list, int s, const double *v, bool bridge) {
    std::fprintf(list, "#SHOWTABLE\n0 1 1\n%s", kSituationHeads[s]);
    // The label width and the ruler below belong together. A row is one blank, the label, then a
    // blank and five digits per number: 1 + 33 = 34 and 34 + 6 = 40 for buildings, 1 + 37 = 38 and
    // 38 + 6 = 44 for bridges. Change one and the other has to follow.
    const int w = bridge ? 37 : 33;
    std::fprintf(list, bridge ? "1 0 -1 -1 2\n 38 44\n" : "1 0 -1 -1 2\n 34 40\n");
    std::fprintf(list, " %-*s  \xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr\n", w, "Einwirkungsart");
    // Takes the index of the sup factor; the inf factor is the value right behind it. The width
    // counts bytes, which fits because the labels hold one byte per character in code page 850.
    auto row = [&](const char *label, int at) { std::fprintf(list, " %-*s %5.2lf %5.2lf\n", w, label, v[at], v[at + 1]); };
    if (!bridge) {
        // persistent and serviceability: actions 0-4; accidental 0-5; earthquake 0-4 and 6
        const int last = s == 1 ? 5 : 4;
        for (int k = 0; k <= last; ++k) row(Nad_EC0_Building_Action_Label(k), Nad_EC0_Building_Gamma(s, k));
        // The earthquake row follows action 4 directly, so situation 2 prints actions 0, 1, 2, 3,
        // 4 and 6. Action 5 appears in situation 1 only.
        if (s == 2) row(Nad_EC0_Building_Action_Label(6), Nad_EC0_Building_Gamma(s, 6));
    } else {
        // Twelve rows in each situation: 0 to 10, then 12. Action 11 has a label but gets no row
        // in these tables.
        for (int k = 0; k <= 10; ++k) row(Nad_EC0_Bridge_Action_Label(k), Nad_EC0_Bridge_Gamma(s, k));
        row(Nad_EC0_Bridge_Action_Label(12), Nad_EC0_Bridge_Gamma(s, 12));
    }
    end_block(list);
}

// The four situation tables, two beside two.
void situation_tables(FILE *list, const double *v, bool bridge) {
    // The left margin in centimetres for the right-hand table of each pair, situations 1 and 3.
    const float beside = bridge ? 9.0f : 9.5f;
    gamma_table(list, 0, v, bridge);
    // Position slot 4 must already hold the top of the left table. situation_part stores it before
    // the call, and going back to it is what puts situation 1 beside situation 0 instead of below
    // it.
    OLI_restoreYPosition(list, 4);
    OLI_setMarginsCM(list, 0x10001, beside, 0);
    gamma_table(list, 1, v, bridge);
    OLI_setYPositionCM(list, 4, 0);
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_reserveSpaceCM(list, 5.0f);
    // Slot 4 is used again for the second pair, so the top of the first pair is lost from here on.
    // Situation 3 returns to this new position.
    OLI_storeYPosition(list, 4);
    gamma_table(list, 2, v, bridge);
    OLI_restoreYPosition(list, 4);
    OLI_setMarginsCM(list, 0x10001, beside, 0);
    gamma_table(list, 3, v, bridge);
}

// The title of a part and its four situation tables, the margins back at the left behind them.
void situation_part(FILE *list, const char *title, const double *v, bool bridge) {
    title_block(list, title);
    OLI_setYPositionCM(list, 1, -0.5f);
    // Stored after the title and the shift by -0.5 cm, so both tables of the first pair start
    // below the title.
    OLI_storeYPosition(list, 4);
    OLI_setMarginsCM(list, 1, 0, 0);
    situation_tables(list, v, bridge);
    // The last table was written with the shifted margin. Without these two calls, whatever the
    // caller writes next would still be placed from the right-hand column.
    OLI_setYPositionCM(list, 4, 0);
    OLI_setMarginsCM(list, 1, 0, 0);
}

// The columns text holds the ruler lines, and w must equal the label width of the rows that
// follow. With w = 33 the first ruler position is 1 + 33 = 34, and each value adds six characters,
// giving 40 and 46.
void psi_head(FILE *list, const char *columns, int w) {
    std::fprintf(list, "%s", columns);
    std::fprintf(list, " %-*s   \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr \n", w, "Einwirkung");
}

void building_part(FILE *list, const double *v) {
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    // Space is requested before the title and again before the combination table, as the two are
    // separate blocks of different height.
    OLI_reserveSpaceCM(list, 6.0f);
    situation_part(list, " Lastfaktoren (Hochbau) des nationalen Anhangs\n", v, false);
    OLI_reserveSpaceCM(list, 8.0f);
    std::fprintf(list, "#SHOWTABLE\n0 1 1\n \xCEHKombinationsbeiwerte\n");
    std::fprintf(list, " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r die "
                       "Erdbebenbemessungssituation\n");
    std::fprintf(list, "1 0 -1 -1 4\n 30 41 47 53\n");
    std::fprintf(list, " %-30s %-10s  \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    \xB8\xCE\\2E\xCEr \n",
                 "Einwirkung", "Kategorie");
    for (int j = 0; j < NAD_EC0_CATEGORIES; ++j) {
        // Four consecutive values per category: psi 0, psi 1, psi 2 and the psi 2 of the
        // earthquake situation, which is the column the text above the table explains.
        const double *p = v + Nad_EC0_Category(j);
        // The code is padded to five characters even when it is empty, as it is for snow, wind and
        // the later rows, so the numbers stay in their columns.
        std::fprintf(list, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", Nad_EC0_Category_Label(j),
                     Nad_EC0_Category_Code(j), p[0], p[1], p[2], p[3]);
    }
    end_block(list);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(list, "%s", " \xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
                             "sonstige Einwirkungen\n");
    std::fprintf(list, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    end_block(list);
    OLI_resetMaxMargin(list);
}

void bridge_part(FILE *list, const double *v) {
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_reserveSpaceCM(list, 6.0f);
    if (!Nad_Registry_Show_All()) {
        std::fprintf(list, "#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n");
        end_block(list);
    }
    situation_part(list, " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n", v, true);
    // Marks the top of the road table. The railway table returns to this position further down and
    // so stands to the right of the road and footbridge tables.
    OLI_storeYPosition(list, 4);
    OLI_reserveSpaceCM(list, 11.0f);

    std::fprintf(list, "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Stra\xE1" "enbr\x81" "cken\n");
    psi_head(list, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) {
        const double *p = v + Nad_EC0_Road(r);
        std::fprintf(list, " %-33s %5.2lf %5.2lf %5.2lf\n", Nad_EC0_Road_Label(r), p[0], p[1], p[2]);
    }
    end_block(list);
    std::fprintf(list, "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken\n");
    psi_head(list, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) {
        const double *p = v + Nad_EC0_Foot(r);
        // The footbridge labels carry two \xCE sequences of two bytes each, which printf counts as
        // width. Hence 37 = 33 + 4 here, while the heading and ruler stay at 33.
        std::fprintf(list, " %-37s %5.2lf %5.2lf %5.2lf\n", Nad_EC0_Foot_Label(r), p[0], p[1], p[2]);
    }
    end_block(list);

    OLI_restoreYPosition(list, 4);
    OLI_setMarginsCM(list, 0x10001, 9.0f, 0);
    OLI_reserveSpaceCM(list, 12.0f);
    std::fprintf(list, "#SHOWTABLE\n0 1 0\n \xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n");
    psi_head(list, "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) {
        const double *p = v + Nad_EC0_Rail(r);
        const char *label = Nad_EC0_Rail_Label(r);
        // For these rows p[1] is not printed; the letter a stands in its place, and the note below
        // the table gives its values by number of loaded tracks.
        if (r == 0 || r == 1 || r == 8)   // the cells of the factor a, whatever marker they hold
            std::fprintf(list, " %-34s %5.2lf   a   %5.2lf\n", label, p[0], p[2]);
        else if (r == 27)
            std::fprintf(list, " %-40s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        else if (r >= 26)
            std::fprintf(list, " %-38s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        else
            std::fprintf(list, " %-34s %5.2lf %5.2lf %5.2lf\n", label, p[0], p[1], p[2]);
        // Rows 8 and 25 have labels of two lines. The numbers stand on the first line, and the
        // second is written here without any.
        if (r == 8) std::fprintf(list, " %-34s\n", Nad_EC0_Rail_Continuation(0));
        if (r == 25) std::fprintf(list, " %-34s\n", Nad_EC0_Rail_Continuation(1));
    }
    end_block(list);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    // The three stored values of a: index 0 for one loaded track, 1 for two, 2 for three or more.
    std::fprintf(list, " \xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n", v[Nad_EC0_Factor_A(0)]);
    std::fprintf(list, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", v[Nad_EC0_Factor_A(1)]);
    std::fprintf(list, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", v[Nad_EC0_Factor_A(2)]);
    std::fprintf(list, "    belastet werden\n");
    end_block(list);
    // Puts the margin back to the left after the right-hand railway table, so later output does
    // not start at 9 cm.
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_resetMaxMargin(list);
}

} // namespace

const char *Nad_EC0_Building_Action_Label(int k) {
    // The order is that of the action index used by Nad_EC0_Building_Gamma. Moving a label would
    // print it beside the factors of another action.
    static const char *const labels[NAD_EC0_BUILDING_ACTIONS] = {
        "ständige Lasten"_cp, "veränderliche Lasten"_cp, "Flüssigkeitsdruck/Maschinenlasten"_cp, "Zwang",
        "Vorspannung",        "außergewöhnliche Einwirkungen"_cp, "Erdbeben"};
    return k >= 0 && k < NAD_EC0_BUILDING_ACTIONS ? labels[k] : "";
}

// The index j also selects the values through Nad_EC0_Category, so label, code and numbers of a
// row agree only while all three keep the same order.
const char *Nad_EC0_Category_Label(int j) {
    static const char *const labels[NAD_EC0_CATEGORIES] = {
        "Wohn-, Büroräume"_cp, "Versammlungs-, Verkaufsräume"_cp, "Lagerräume"_cp, "Fahrzeuge bis 30 kN",
        "Fahrzeuge bis 160 kN", "Dächer"_cp, "Schnee/Eis bis 1000 m ü.NN"_cp, "Schnee/Eis über 1000 m ü.NN"_cp,
        "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen"};
    return j >= 0 && j < NAD_EC0_CATEGORIES ? labels[j] : "";
}

const char *Nad_EC0_Category_Code(int j) {
    // The leading blanks place single letters under the middle of the heading. The last six
    // categories have no code and give an empty string, not a null pointer.
    static const char *const codes[NAD_EC0_CATEGORIES] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                          "",     "",     "",     "",     "",     ""};
    return j >= 0 && j < NAD_EC0_CATEGORIES ? codes[j] : "";
}

const char *Nad_EC0_Bridge_Action_Label(int k) {
    // The size 13 is written out here, in the range check below and, as last index 12, in
    // gamma_table. All three have to change together when an action is added.
    static const char *const labels[13] = {"ständige Lasten"_cp,
                                           "Vorspannung linear",
                                           "Vorspannung nichtlinear",
                                           "Vorspannung lokal",
                                           "Setzung linear",
                                           "Setzung nichtlinear",
                                           "Straßenverkehr"_cp,
                                           "Fußgängerverkehr"_cp,
                                           "Schienenverkehr Lastgruppe 11 bis 31",
                                           "Schienenverkehr Lastgr. 16, 17, SW/2",
                                           "veränderliche Lasten"_cp,
                                           "Bauausführung"_cp,
                                           "Temperatur"};
    return k >= 0 && k < 13 ? labels[k] : "";
}

const char *Nad_EC0_Road_Label(int r) {
    // The array takes its size from the constant, so a missing entry would compile and leave a
    // null pointer at the end, which the range check would then return. Keep the number of labels
    // equal to the constant.
    static const char *const labels[NAD_EC0_ROAD_ROWS] = {
        "gr1a Doppelachse",           "gr1a Gleichmäßig verteilte Last"_cp, "gr1a Geh- und Radwegbelastung",
        "gr1b (Einzelachse)",         "gr2 (Horizontalkräfte"_cp,           "gr3 (Gehwegbelastung)",
        "gr4 (LM4 - Menschengedränge)"_cp, "gr5 (LM5 - Spezialfahrzeuge)",  "Wind ständige Bemessungssituation"_cp,
        "Temperatur",                 "Baugrundsetzungen",                  "Temperaturlasten",
        "Schneelasten (Bauzeit)",     "Lasten aus Bauausführung"_cp};
    return r >= 0 && r < NAD_EC0_ROAD_ROWS ? labels[r] : "";
}

const char *Nad_EC0_Foot_Label(int r) {
    // The \xCE sequences switch to the index part of a symbol and back. Each label has exactly
    // two, and bridge_part widens its field by those four bytes; a label with more or fewer would
    // shift its numbers.
    static const char *const labels[NAD_EC0_FOOT_ROWS] = {
        "gr1\xCE\\ \xCEr", "Q\xCE\\" "fwk\xCEr", "gr2\xCE\\ \xCEr", "F\xCE\\wk\xCEr",
        "T\xCE\\k\xCEr",   "Q\xCE\\Sn,k\xCEr",   "Q\xCE\\" "c\xCEr"};
    return r >= 0 && r < NAD_EC0_FOOT_ROWS ? labels[r] : "";
}

const char *Nad_EC0_Rail_Label(int r) {
    // "Seitenstoä" is the label as the program has always printed it
    static const char *const labels[NAD_EC0_RAIL_ROWS] = {
        "LM 71",
        "SW/0",
        "SW/2",
        "Unbeladener Zug",
        "HSLM",
        "Seitenstoä"_cp,
        "Lasten auf Dienstwege",
        "Betriebslastenzug",
        "Horizontaler Erddruck infolge",
        "Aerodynamische Einwirkungen",
        "gr11 (LM 71 + SW/0)",
        "gr12 (LM 71 + SW/0)",
        "gr13 (Bremsen/Anfahren)",
        "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
        "gr15 (unbeladener Zug)",
        "gr16 (SW/2)",
        "gr17 (SW/2)",
        "gr21 (LM 71 +SW/0)",
        "gr22 (LM 71 +SW/0)",
        "gr23 (Bremsen/Anfahren)",
        "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
        "gr26 (SW/2)",
        "gr27 (SW/2)",
        "gr31 (LM 71 +SW/0)",
        "Aerodynamische Einwirkungen",
        "Allgemeine Lasten aus",
        "F\xCE\\wk\xCEr   ",
        "F\xCE\\W\xCE/**   \xCEr",
        "T\xCE\\k\xCEr   ",
        "Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   ",
        "Q\xCE\\" "c\xCEr   "};
    // bridge_part refers to rows 0, 1, 8, 25, 26 and 27 by number, for the factor a, the second
    // lines and the field widths. Inserting or moving a label means adjusting those tests too.
    return r >= 0 && r < NAD_EC0_RAIL_ROWS ? labels[r] : "";
}

const char *Nad_EC0_Rail_Continuation(int which) {
    // Any value other than 0 gives the second text; there is no range check as in the label
    // functions.
    return which == 0 ? "Überschreitung der Verkehrslasten"_cp : "Instandhaltung für Dienstgehwege"_cp;
}

int Nad_Print_EC0_Tables(FILE *list) {
    const Nad_EC0_Block *b = Nad_Get_EC0_Block();
    // All checks come before the first write, so a result of 0 means that nothing was put into the
    // list. A result of 1 says that a part was used, not that writing succeeded.
    if (!list || !b) return 0;
    const bool building = Nad_Rule_Shown(0, 0) != 0, bridge = Nad_Rule_Shown(0, 1) != 0;
    if (!building && !bridge) return 0;
    if (building) building_part(list, b->values);
    if (bridge) bridge_part(list, b->values);
    return 1;
}
