// The annex tables of EN 1996 and EN 1999 in the output list: a heading, the standard's title
// and a row table of chapter, value and meaning, each row shown as the application registry says.
#include "annex_tables.h"

#include "annex_active.h"
#include "annex_ec3_fields.h"
#include "annex_registry.h"
#include "normref_texts.h"
#include "plat_cp850.h"
#include "vexogrft_oli.h"

#include <initializer_list>
#include <string>

namespace {

// The title table of a standard and the opening of its row table.
void title_and_rows(FILE *list, int code) {
    // The name is asked for without its issue date and in the long form, so code 22 gives "EN
    // 1996-1-1 (EC 6)". It lies in a buffer that the next NormRef_Code_Name call overwrites, so it
    // is printed at once and not kept.
    std::fprintf(list, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", NormRef_Code_Name(code, 0, 0));
    OLI_setYPositionCM(list, 1, -0.5f);
}

// Leaves the table open: the rows follow as plain lines until the caller writes "#END_OF_TEXT".
void open_rows(FILE *list) {
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

// The label is padded and cut to 11 bytes, and the four bytes that mark its index count as well.
// Gamma with the index Ms,ser fills the field exactly: one byte for the letter, six for the index,
// four for the marking. A longer label would lose its closing bytes. The value has two decimals in
// five places, so 1.1 prints as 1.10 and a blank.
void gamma_row(FILE *list, const char *label, double value, const char *meaning) {
    std::fprintf(list, "              %-11.11s = %-5.2lf               %-40s\n", label, value, meaning);
}

// " Ausgewählte Bemessungsparameter des nationalen Anhangs" with the annex's name.
void parameter_heading(FILE *list) {
    std::fprintf(list, "#SHOWTABLE\n1 1 0\n%s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                 " Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp, Nad_Display_Name());
    OLI_setYPositionCM(list, 1, -0.5f);
}

// The switches of a Eurocode from the chosen registry entry's rule string; false when that entry
// lists no rules, so that the application number decides.
bool explicit_switches(int eurocode, int count, int *flags) {
    // The registry is loaded before it is asked for its rules. On false the flags are left
    // untouched, so a caller must then fill them itself; on true the first count entries are set
    // and the application number is not looked at.
    Nad_Registry_Load();
    if (Nad_Registry_Explicit_Rules() != 1) return false;
    for (int i = 0; i < count; ++i) flags[i] = Nad_Rule_Shown(eurocode, i);
    return true;
}

} // namespace

void Nad_EC6_Table_Flags(int flags[2]) {
    // An explicit rule string wins and ends the function. Otherwise the gamma_M block is on for
    // each application and only the second flag depends on the number: 94 gives {1, 1}, 95 gives
    // {1, 0}.
    if (explicit_switches(6, 2, flags)) return;
    const int app = Nad_Application_Number();
    flags[0] = 1;
    flags[1] = app == 94 || app == 100 ? 1 : 0;
}

void Nad_EC9_Table_Flags(int flags[3]) {
    // Without explicit rules all three row groups are shown; the application number plays no part
    // here.
    if (explicit_switches(9, 3, flags)) return;
    for (int i = 0; i < 3; ++i) flags[i] = 1;
}

void Nad_Print_EC6_Table(FILE *list) {
    if (!list) return;
    int sw[2];
    Nad_EC6_Table_Flags(sw);
    const Nad_EC6_Block *b = Nad_Get_EC6_Block();
    // Nothing has been written up to this point, so a missing list or block leaves no
    // half-finished table behind.
    if (!b) return;
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_reserveSpaceCM(list, 6.0f);
    parameter_heading(list);
    title_and_rows(list, 22);
    OLI_setMarginsCM(list, 1, 0, 0);
    open_rows(list);
    if (sw[0]) {
        // One format serves the three design situations. It takes the value first and the text
        // second, so a change to its conversions must be carried into the three calls below.
        const char *row = "              \xC0\xCE\\M\xCEr = %-5.2lf                    %s\n";
        std::fprintf(list, "%s", " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
        std::fprintf(list, "%s", "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
        std::fprintf(list, row, b->gamma_M, "- ständige und vorübergehende Bemessungssituation"_cp);
        if (sw[1]) {
            std::fprintf(list, row, b->gamma_M_acc, "- außergewöhnliche Bemessungssituation"_cp);
            std::fprintf(list, row, b->gamma_M_eq, "- Erdbeben-Bemessungssituation");
        }
        std::fprintf(list, " 2.4.4        \xC0\xCE\\M\xCEr = %-5.2lf                    %s\n", b->gamma_M_ser,
                     "im Grenzzustand der Gebrauchstauglichkeit");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
}

void Nad_Print_EC9_Table(FILE *list) {
    if (!list) return;
    int sw[3];
    Nad_EC9_Table_Flags(sw);
    const Nad_EC9_Block *b = Nad_Get_EC9_Block();
    if (!b) return;
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_reserveSpaceCM(list, 6.0f);
    title_and_rows(list, 29);
    open_rows(list);
    if (sw[0]) {
        std::fprintf(list, "%s", " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
        gamma_row(list, "\xC0\xCE\\M0\xCEr", b->gamma_M0, "Querschnittsversagen");
        gamma_row(list, "\xC0\xCE\\M1\xCEr", b->gamma_M1, "Stabilitätsversagen"_cp);
        // Needs switch 0 as well as switch 1, because it belongs under the 6.1.3(1) head printed
        // above.
        if (sw[1]) gamma_row(list, "\xC0\xCE\\M2\xCEr", b->gamma_M2, "Bruchversagen infolge Zug");
    }
    // This chapter depends on no switch: with the flags {0, 1, 1} it is the only one in the table.
    std::fprintf(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // C carries no index marking, so its label field is 7 bytes wide instead of 11. The four bytes
    // less keep the value and the meaning in the columns of the gamma rows.
    std::fprintf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C, "Konstante, ANMERKUNG 2");
    if (sw[0] && sw[2]) {
        std::fprintf(list, "%s", " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
        gamma_row(list, "\xC0\xCE\\Mp\xCEr", b->gamma_Mp, "Bolzenverbindungen");
        gamma_row(list, "\xC0\xCE\\Mw\xCEr", b->gamma_Mw, "Schweißverbindungen"_cp);
        gamma_row(list, "\xC0\xCE\\Ms,ser\xCEr", b->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        gamma_row(list, "\xC0\xCE\\Ms,ult\xCEr", b->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        gamma_row(list, "\xC0\xCE\\Ma\xCEr", b->gamma_Ma, "Geklebte Verbindungen");
        gamma_row(list, "\xC0\xCE\\Mp,ser\xCEr", b->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    std::fprintf(list, "\n#END_OF_TEXT\n");
}

void Nad_EC5_Table_Flags(int flags[9]) {
    // The order of precedence is explicit rules, then the registry's show-all setting, then the
    // application number.
    if (explicit_switches(5, 9, flags)) return;
    const int app = Nad_Application_Number();
    for (int i = 0; i < 9; ++i) flags[i] = 1;
    if (Nad_Registry_Show_All()) return;
    // Application 242 loses only the chapter table, 220 loses the chapter table and the torsion
    // factor. The numbers 73 to 76 keep nothing but the chapter table, which then also has to
    // carry the cracking factor since flag 5 is off.
    if (app == 220 || app == 242) {
        flags[7] = 0;
        flags[8] = app == 242 ? 1 : 0;
    } else if (app >= 73 && app <= 76) {
        for (int i = 0; i < 9; ++i) flags[i] = i == 7 ? 1 : 0;
    }
}

namespace {

// A small table of the EN 1995 block: its title as caption, then the rows.
void open_ec5_table(FILE *list, const char *title) {
    // Must be paired with close_table; the rows in between are free text without the columns of
    // open_rows.
    std::fprintf(list, "#SHOWTABLE\n1 0 0\n%s\n0 0 -1 -1\n", title);
}

void close_table(FILE *list) { std::fprintf(list, "#END_OF_TEXT\n"); }

const char *applied(int on) { return on ? "anwenden" : "nicht anwenden"; }

// A chapter row of the EN 1995 chapter table: chapter, whether the rule is applied, meaning.
void rule_row(FILE *list, const char *chapter, const char *rule, int on, const char *meaning) {
    // The rule and its state share one column that is cut at 30 bytes on printing. "Tabelle NA.15
    // nicht anwenden" takes 13 + 1 + 14 = 28, so a rule name may have 15 characters at most before
    // the state loses its end.
    char value[64];
    std::snprintf(value, sizeof value, "%s %s", rule, applied(on));
    std::fprintf(list, " %-12.12s %-30.30s%s\n", chapter, value, meaning);
}

void cracking_rule_1(FILE *list, const Nad_EC5_Block *b) {
    std::fprintf(list, " k\xCE\\cr\xCEr = %.2f   %s\n", b->kcr_solid, "Vollholz und Brettschichtholz");
    std::fprintf(list, " k\xCE\\cr\xCEr = %.2f   %s\n", b->kcr_other, "andere Holzprodukte");
}

// These lines are fixed text and take nothing from the block, so editing kcr_solid or kcr_other
// does not change them. They stand for each kcr_rule other than 1.
void cracking_rule_de(FILE *list) {
    std::fprintf(list, "%s", " k\xCE\\cr\xCEr = 2,0 / f\xCE\\v,k\xCEr   Nadelvollholz\n");
    std::fprintf(list, "%s", " k\xCE\\cr\xCEr = 0,67   Laubvollholz\n");
    std::fprintf(list, "%s", " k\xCE\\cr\xCEr = 2,5 / f\xCE\\v,k\xCEr   Brettschichtholz\n");
    std::fprintf(list, "%s", " k\xCE\\cr\xCEr = 1,0    andere Holzprodukte\n");
}

// The rows depend on the block's option: 0 gives the classes, the material factors and the two
// cracking values, any other value adds the steel and plaster factors and the national rules.
// crack_shown is the caller's switch 5.
void ec5_chapter_table(FILE *list, const Nad_EC5_Block *b, int crack_shown) {
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
    rule_row(list, "2.3.1.2(2)P", "Tabelle NA.1", b->na1_table, "Klassen der Lasteinwirkungsdauer");
    std::fprintf(list, "%s", " 2.4.1        Tabelle 2.3                   Teilsicherheitsbeiwerte für Baustoffe\n"_cp);
    const char *g = "\xC0\xCE\\M\xCEr";
    gamma_row(list, g, b->gamma_M_solid, "Vollholz");
    gamma_row(list, g, b->gamma_M_glulam, "Brettschichtholz");
    gamma_row(list, g, b->gamma_M_clt, "Brettsperrholz");
    gamma_row(list, g, b->gamma_M_lvl, "Furnierschichtholz, Sperrholz, OSB");
    static const char *const boards[5] = {"Spanplatten", "Faserplatten, hart", "Faserplatten, mittelhart",
                                          "Faserplatten, MDF", "Faserplatten, weich"};
    // The names stand in the index order of gamma_M_boards; reordering one without the other would
    // print a factor under the wrong board.
    for (int i = 0; i < 5; ++i) gamma_row(list, g, b->gamma_M_boards[i], boards[i]);
    gamma_row(list, g, b->gamma_M_connections, "Verbindungen");
    gamma_row(list, g, b->gamma_M_punched, "Nagelplatten");
    // The rows further down concern national rules, so option 0 closes the chapter table here and
    // returns. The cracking factor needs a table of its own, which is why the first one is closed
    // before the second is opened.
    if (b->option == 0) {
        close_table(list);
        open_ec5_table(list, " Rissfaktor");
        cracking_rule_1(list, b);
        close_table(list);
        return;
    }
    gamma_row(list, g, b->gamma_M_steel, "Stahl in Verbindungen");
    gamma_row(list, g, b->gamma_M_plaster, "Gipskarton, etc.");
    rule_row(list, "3.1.3", "Tabelle NA.4", b->na4_table, "Modifikationsbeiwerte");
    rule_row(list, "8.3.2", "Tabelle NA.15", b->na15_table, "fax, fhead für profilierte Nägel"_cp);
    rule_row(list, "8.3.1.2", "NA.11", b->na11, "Holz-Holz-Nagelverbindungen, Einschlagtiefe > 4 d");
    rule_row(list, "8.5.3 (2)", "NA-DE", b->threaded_rods, "Gewindestangen zulassen");
    rule_row(list, "6.3.3 (7)", "NA-DE", b->ltb_annex, "Biegedrillknicknachweis");
    rule_row(list, "8.2.4 (1)", "NA-DE", b->simplified_fasteners, "Vereinfachtes Verfahren für Verbindungsmittel"_cp);
    rule_row(list, "9.2.4.2", "NA.20", b->na20, "Wandscheiben: Abminderung d. Tragfähigkeit"_cp);
    rule_row(list, "9.2.4.2", "NA.21", b->na21, "Wandscheiben: Erhöhung d. Tragfähigkeit"_cp);
    rule_row(list, "6.1", "NA.8.1.6", b->na816, "Zugverbindungen");
    rule_row(list, "8.6", "NA.7", b->na7, "Bohrloch Stahlteil");
    close_table(list);
    // The cracking rule is added here only when the section of switch 5 has not printed it
    // already. For the applications 73 to 76 this is the one place where it appears.
    if (!crack_shown) {
        open_ec5_table(list, " Rissfaktor");
        cracking_rule_de(list);
        close_table(list);
    }
}

} // namespace

void Nad_Print_EC5_Table(FILE *list) {
    if (!list) return;
    int sw[9];
    Nad_EC5_Table_Flags(sw);
    const Nad_EC5_Block *b = Nad_Get_EC5_Block();
    if (!b) return;
    bool any = false;
    for (int i = 0; i < 8; ++i) any = any || sw[i];
    if (any) {
        std::fprintf(list, "#SHOWTABLE\n1 3 0\n%s\n %s\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n",
                     " Ausgewählte Nachweisparameter des nationalen Anhangs"_cp, Nad_Display_Name());
        close_table(list);
        OLI_setYPositionCM(list, 1, -0.5f);
        // Marks where the side-by-side part begins. Switch 0 on its own makes any true, so slot 4
        // is filled whenever the restore further down reads it.
        if (sw[0]) OLI_storeYPosition(list, 4);
    }
    // The material factors are printed before the position is restored, which puts them in the
    // left column. A section moved above the restore would join them there.
    if (sw[1]) {
        open_ec5_table(list, " Materialsicherheitsbeiwerte");
        std::fprintf(list, "%s", " ständige und vorübergehende Bemessungssituation\n"_cp);
        std::fprintf(list, "   Vollholz                    \xC0\xCE\\M\xCEr = %.2f\n", b->gamma_M_solid);
        std::fprintf(list, "   Brettschichtholz            \xC0\xCE\\M\xCEr = %.2f\n", b->gamma_M_glulam);
        std::fprintf(list, "%s", " außergewöhnliche Bemessungssituation\n"_cp);
        std::fprintf(list, "   alle Holzarten              \xC0\xCE\\M\xCEr = %.2f\n", b->gamma_M_accidental);
        std::fprintf(list, " Brandfall\n");
        std::fprintf(list, "   alle Holzarten              \xC0\xCE\\M,fi\xCEr = %.2f\n", b->gamma_M_fire);
        close_table(list);
    }
    // From here to the end of the switch 0 section the tables keep an 11 cm margin. Without the
    // restore they would start below the material factors instead of next to them.
    if (sw[0]) {
        // the next tables stand beside the material factors
        OLI_restoreYPosition(list, 4);
        OLI_setMarginsCM(list, 1, 11.0f, 0);
    }
    if (sw[2]) {
        // The order of the names is the row order of k_mod, from permanent to very short loads;
        // the second index of k_mod is the service class less one.
        static const char *const classes[5] = {" ständig"_cp, " lange", " mittel", " kurz", " sehr kurz"};
        open_ec5_table(list, " Modifikationsbeiwerte");
        std::fprintf(list, " k\xCE\\mod\xCEr       NKL 1  NKL 2  NKL 3\n");
        for (int c = 0; c < 5; ++c)
            std::fprintf(list, "%-12s  %5.2f  %5.2f  %5.2f\n", classes[c], b->k_mod[c][0], b->k_mod[c][1], b->k_mod[c][2]);
        close_table(list);
    }
    if (sw[3]) {
        open_ec5_table(list, " Verformungsbeiwerte");
        std::fprintf(list, " k\xCE\\" "def\xCEr       NKL 1  NKL 2  NKL 3\n");
        std::fprintf(list, "              %5.2f  %5.2f  %5.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
        close_table(list);
    }
    if (sw[4]) {
        static const char *const rows[3] = {" w\xCE\\inst\xCEr", " w\xCE\\" "fin\xCEr", " w\xCE\\net,fin\xCEr"};
        open_ec5_table(list, " Verformungsgrenzwerte");
        std::fprintf(list, "%s", "                   Träger      Kragträger\n"_cp);
        // w_limits holds pairs of denominators, the beam first and the cantilever second: row 2
        // (net,fin) reads the entries 4 and 5. A stored 300 is printed as l/300.
        for (int r = 0; r < 3; ++r)
            std::fprintf(list, "%-18s l/%3.0f      l/%3.0f\n", rows[r], b->w_limits[2 * r], b->w_limits[2 * r + 1]);
        close_table(list);
    }
    if (sw[5]) {
        open_ec5_table(list, " Rissfaktor");
        // Rule 1 prints the two factors of the block; any other value falls to the fixed German
        // wording.
        if (b->kcr_rule == 1) cracking_rule_1(list, b);
        else cracking_rule_de(list);
        close_table(list);
    }
    if (sw[6]) {
        open_ec5_table(list, " Enddurchbiegung");
        std::fprintf(list, " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\" "creep\xCEr - w\xCE\\" "c\xCEr\n");
        // Only the value 1 names the characteristic combination; every other value is printed as
        // the quasi-permanent one.
        std::fprintf(list, "%s", b->net_deflection_comb == 1
                                     ? " charakteristische Kombination (EN 1995-1-1, 7.2)\n"
                                     : " quasi-ständige Kombination (NA-DE, A1)\n"_cp);
        close_table(list);
    }
    // Stands out of numerical order because the switch 0 section after it resets the margin;
    // placed later, this table would leave the right column.
    if (sw[8]) {
        open_ec5_table(list, " Torsion");
        // Only the formula is printed, nothing is evaluated. With a factor of 0.05, a ratio h/b of
        // 4 would mean 1 + 0.05 * 4 = 1.20, subject to the printed maximum.
        std::fprintf(list, " k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n", b->kshape_factor, b->kshape_max);
        close_table(list);
    }
    // Has to be the last of the tables set side by side, since it ends the layout by resetting the
    // margin.
    if (sw[0]) {
        open_ec5_table(list, " Biegedrillknicken");
        std::fprintf(list, "%s %.2f %s\n", " NCI Zu 6.3.3(2): Faktor", b->nci_factor, "(nur für Brettschichtholz)"_cp);
        close_table(list);
        // back to the whole width, below the tables set side by side
        OLI_setMarginsCM(list, 1, 0, 0);
        OLI_setYPositionCM(list, 4, 0);
    }
    // Comes after the margin reset and so gets the whole width. Switch 5 is handed on so that the
    // cracking rule is not repeated under the national option.
    if (sw[7]) ec5_chapter_table(list, b, sw[5]);
}

// ---- EN 1993 ----

void Nad_EC3_Table_Flags(int flags[NAD_EC3_SWITCHES]) {
    // The application cases below only turn switches on, so the array must start at zero.
    for (int i = 0; i < NAD_EC3_SWITCHES; ++i) flags[i] = 0;
    if (explicit_switches(3, NAD_EC3_SWITCHES, flags)) return;
    auto on = [&](std::initializer_list<int> which) {
        for (int i : which) flags[i] = 1;
    };
    // An application not listed gets no switch at all; the EN 1993-1-1 table then has its title
    // and column heads but no rows, and the other EN 1993 tables are left out. Application 34 with
    // {0, 4} gets gamma_M0 and gamma_M1 for both design situations, without gamma_M2.
    switch (Nad_Application_Number()) {
    case 150: on({0, 1, 2, 3}); break;
    case 151: on({0, 1, 4, 5}); break;
    case 152:
    case 153: on({0, 1, 2}); break;
    case 154: on({0, 1, 2, 6}); break;
    case 34:
    case 242: on({0, 4}); break;
    default: break;
    }
    // Overrides the choice by application number, but not explicit rules, which have returned
    // above.
    if (Nad_Registry_Show_All())
        for (int i = 0; i < NAD_EC3_SWITCHES; ++i) flags[i] = 1;
}

namespace {

// The title table of an EN 1993 part with the name of the values in force, then the opening of
// its row table.
void ec3_title_and_rows(FILE *list, int code) {
    // Copied into a string because the returned text lies in a buffer that the next name request
    // overwrites. The row table is left open for the caller to close.
    const std::string title = NormRef_Code_Name(code, 0, 0);
    std::fprintf(list, "#SHOWTABLE\n0 0 1\n %s, NA %s\n0 0 -1 -1\n#END_OF_TEXT\n", title.c_str(), Nad_Display_Name());
    OLI_setYPositionCM(list, 1, -0.5f);
    open_rows(list);
}

// The switches and the block of an EN 1993 table; null when there is no list or no block.
const Nad_EC3_Block *ec3_table(FILE *list, int sw[NAD_EC3_SWITCHES]) {
    // With no list the switches stay unset. Callers must therefore test the returned pointer
    // before they read sw, as the short-circuit conditions below do.
    if (!list) return nullptr;
    Nad_EC3_Table_Flags(sw);
    return Nad_Get_EC3_Block();
}

// The printed row of an annex value as its table gives it: a line of its own, or the symbol and
// meaning in the table's columns.
void field_row(FILE *list, const void *record, const Nad_Field &field) {
    // print_line is itself the printf format and receives one value, so its conversion has to
    // match what the field's reader returns. A field without a print_line needs print_symbol and
    // print_text instead.
    if (field.print_line && field.kind == NAD_FIELD_SWITCH)
        std::fprintf(list, field.print_line, Nad_Field_Switch(record, field));
    else if (field.print_line)
        std::fprintf(list, field.print_line, Nad_Field_Real(record, field));
    else
        gamma_row(list, field.print_symbol, Nad_Field_Real(record, field), field.print_text);
}

// The numbers are positions in the given field table, and their order is the print order.
// NAD_EC3_1_ positions go with the ec3_1 record and NAD_EC3_8_ positions with ec3_8; mixing them
// would read the wrong value.
void field_rows(FILE *list, const void *record, const Nad_Record_Fields &fields, std::initializer_list<int> which) {
    for (int k : which) field_row(list, record, fields.fields[k]);
}

} // namespace

void Nad_Print_EC3_1_1_Table(FILE *list) {
    int sw[NAD_EC3_SWITCHES];
    const Nad_EC3_Block *b = ec3_table(list, sw);
    if (!b) return;
    const Nad_EC3_1_Values &v = b->ec3_1;
    const Nad_Record_Fields &f1 = Nad_EC3_1_Fields();
    ec3_title_and_rows(list, 12);
    if (sw[10]) {
        static const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                              "Knicklinie d"};
        std::fprintf(list, "%s", " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"_cp);
        // Both fields hold one value per buckling curve, and i picks the same curve from each. The
        // values are denominators: 300 is printed as 1/300.
        const Nad_Field &elastic = f1.fields[NAD_EC3_1_E0_ELASTIC], &plastic = f1.fields[NAD_EC3_1_E0_PLASTIC];
        for (int i = 0; i < 5; ++i)
            std::fprintf(list, "              %s = 1/%-3.0lf  %s = 1/%-3.0lf    %-40s\n", elastic.print_symbol,
                         Nad_Field_Real(&v, elastic, i), plastic.print_symbol, Nad_Field_Real(&v, plastic, i),
                         curves[i]);
    }
    if (sw[0]) {
        std::fprintf(list, "%s",
                     sw[2] ? " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"_cp
                           : " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"_cp);
        field_rows(list, &v, f1, {NAD_EC3_1_GAMMA_M0, NAD_EC3_1_GAMMA_M1});
        if (sw[1]) field_rows(list, &v, f1, {NAD_EC3_1_GAMMA_M2});
        if (sw[1] && sw[2]) {
            std::fprintf(list, "%s", "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
            std::fprintf(list, "%s", "                                            Schweißnähten, Blechen auf Lochleibung\n"_cp);
        }
        // Nested in switch 0, so switch 4 alone prints nothing. Application 151 with {0, 1, 4, 5}
        // gets three persistent factors, three accidental ones and then the lateral-torsional
        // buckling rows.
        if (sw[4]) {
            std::fprintf(list, "%s", "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"_cp);
            field_rows(list, &v, f1, {NAD_EC3_1_GAMMA_M0_ACC, NAD_EC3_1_GAMMA_M1_ACC});
            if (sw[1]) field_rows(list, &v, f1, {NAD_EC3_1_GAMMA_M2_ACC});
        }
    }
    if (sw[5]) {
        std::fprintf(list, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        std::fprintf(list, "%s",
                     v.apply_f_general ? "              von \xBC\xCE\\LT\xCEr ansetzen              Allgemeiner Fall\n"
                                       : "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n");
        field_rows(list, &v, f1, {NAD_EC3_1_LAMBDA_LT0, NAD_EC3_1_BETA});
        // One of three outcomes is printed: a given f takes precedence, then the reference to
        // table 6.6, and the value of k_c only when neither flag is set.
        if (v.f_given)
            field_rows(list, &v, f1, {NAD_EC3_1_F});
        else if (v.kc_from_table)
            std::fprintf(list, " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors "
                               "\xBC\xCE\\LT\xCEr\n");
        else
            field_rows(list, &v, f1, {NAD_EC3_1_KC});
    }
    // The table must be closed here even if the fire part follows, because that part opens a title
    // and row table of its own.
    std::fprintf(list, "#END_OF_TEXT\n");
    if (sw[9]) {
        ec3_title_and_rows(list, 31);
        std::fprintf(list, "%s", " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"_cp);
        field_rows(list, &v, f1, {NAD_EC3_1_GAMMA_M_FI});
        std::fprintf(list, "#END_OF_TEXT\n");
    }
}

void Nad_Print_EC3_1_5_Table(FILE *list) {
    int sw[NAD_EC3_SWITCHES];
    const Nad_EC3_Block *b = ec3_table(list, sw);
    // The order of the two tests matters: sw is filled only if b is not null.
    if (!b || !sw[6]) return;
    ec3_title_and_rows(list, 24);
    // The values of this part are kept in the ec3_8 record, together with those of EN 1993-1-8,
    // 1-9 and 6.
    field_rows(list, &b->ec3_8, Nad_EC3_8_Fields(), {NAD_EC3_8_SHEAR_LAG_NOTE, NAD_EC3_8_ETA});
    std::fprintf(list, "#END_OF_TEXT\n");
}

void Nad_Print_EC3_1_9_Table(FILE *list) {
    int sw[NAD_EC3_SWITCHES];
    const Nad_EC3_Block *b = ec3_table(list, sw);
    if (!b || !sw[7]) return;
    const Nad_EC3_8_Values &v = b->ec3_8;
    ec3_title_and_rows(list, 26);
    std::fprintf(list, "%s", " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"_cp);
    std::fprintf(list, "              niedrig        hoch           \n");
    // a row per design concept, the low consequence class on the left
    const Nad_Field *f8 = Nad_EC3_8_Fields().fields;
    const int rows[2][2] = {{NAD_EC3_8_GAMMA_MF_DT_LOW, NAD_EC3_8_GAMMA_MF_DT_HIGH},
                            {NAD_EC3_8_GAMMA_MF_SL_LOW, NAD_EC3_8_GAMMA_MF_SL_HIGH}};
    // The meaning is taken from the low field alone, so the text of the high field does not
    // appear.
    for (const auto &r : rows) {
        const Nad_Field &low = f8[r[0]], &high = f8[r[1]];
        std::fprintf(list, "              %s = %-5.2lf    %s = %-5.2lf    %s\n", low.print_symbol,
                     Nad_Field_Real(&v, low), high.print_symbol, Nad_Field_Real(&v, high), low.print_text);
    }
    std::fprintf(list, "#END_OF_TEXT\n");
}

void Nad_Print_EC3_6_Table(FILE *list) {
    int sw[NAD_EC3_SWITCHES];
    const Nad_EC3_Block *b = ec3_table(list, sw);
    if (!b || !sw[8]) return;
    ec3_title_and_rows(list, 27);
    field_rows(list, &b->ec3_8, Nad_EC3_8_Fields(), {NAD_EC3_8_GAMMA_M_SER});
    std::fprintf(list, "#END_OF_TEXT\n");
}

void Nad_Print_EC3_1_8_Table(FILE *list) {
    int sw[NAD_EC3_SWITCHES];
    const Nad_EC3_Block *b = ec3_table(list, sw);
    // The joints table needs the general factor switch 0 in addition to its own switch 3; {3}
    // alone prints nothing.
    if (!b || !sw[0] || !sw[3]) return;
    const Nad_EC3_8_Values &v = b->ec3_8;
    ec3_title_and_rows(list, 13);
    std::fprintf(list, "%s", " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"_cp);
    field_rows(list, &v, Nad_EC3_8_Fields(),
               {NAD_EC3_8_GAMMA_M3, NAD_EC3_8_GAMMA_M3_SER, NAD_EC3_8_GAMMA_M4, NAD_EC3_8_GAMMA_M6_SER,
                NAD_EC3_8_GAMMA_M7, NAD_EC3_8_GAMMA_M5});
    std::fprintf(list, "#END_OF_TEXT\n");
}

// The heading is written once here and not by the tables, so a table called singly has no heading.
// Each table fetches switches and block anew and leaves itself out if its switch is off.
void Nad_Print_EC3_Tables(FILE *list) {
    if (!list) return;
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_reserveSpaceCM(list, 6.0f);
    parameter_heading(list);
    Nad_Print_EC3_1_1_Table(list);
    Nad_Print_EC3_1_8_Table(list);
    Nad_Print_EC3_1_5_Table(list);
    Nad_Print_EC3_1_9_Table(list);
    Nad_Print_EC3_6_Table(list);
}
