// The annex tables of EN 1996 and EN 1999 in the output list: a heading, the standard's title
// and a row table of chapter, value and meaning, each row shown as the application registry says.
#include "annex_tables.h"

#include "annex_active.h"
#include "annex_registry.h"
#include "normref_texts.h"
#include "plat_cp850.h"
#include "vexogrft_oli.h"

namespace {

// The title table of a standard and the opening of its row table.
void title_and_rows(FILE *list, int code) {
    std::fprintf(list, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", NormRef_Code_Name(code, 0, 0));
    OLI_setYPositionCM(list, 1, -0.5f);
}

void open_rows(FILE *list) {
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

void gamma_row(FILE *list, const char *label, double value, const char *meaning) {
    std::fprintf(list, "              %-11.11s = %-5.2lf               %-40s\n", label, value, meaning);
}

} // namespace

void Nad_EC6_Table_Flags(int flags[2]) {
    Nad_Registry_Load();
    if (Nad_Registry_Explicit_Rules() == 1) {
        for (int i = 0; i < 2; ++i) flags[i] = Nad_Rule_Shown(6, i);
        return;
    }
    const int app = Nad_Application_Number();
    flags[0] = 1;
    flags[1] = app == 94 || app == 100 ? 1 : 0;
}

void Nad_EC9_Table_Flags(int flags[3]) {
    Nad_Registry_Load();
    for (int i = 0; i < 3; ++i) flags[i] = Nad_Registry_Explicit_Rules() == 1 ? Nad_Rule_Shown(9, i) : 1;
}

void Nad_Print_EC6_Table(FILE *list) {
    if (!list) return;
    int sw[2];
    Nad_EC6_Table_Flags(sw);
    const Nad_EC6_Block *b = Nad_Get_EC6_Block();
    if (!b) return;
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    std::fprintf(list, "#SHOWTABLE\n1 1 0\n%s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                 " Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp, Nad_Active_Name());
    OLI_setYPositionCM(list, 1, -0.5f);
    title_and_rows(list, 22);
    OLI_setMarginsCM(list, 1, 0, 0);
    open_rows(list);
    if (sw[0]) {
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
    OLI_setFlags(list, 896);
    OLI_reserveSpaceCM(list, 6.0f);
    title_and_rows(list, 29);
    open_rows(list);
    if (sw[0]) {
        std::fprintf(list, "%s", " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
        gamma_row(list, "\xC0\xCE\\M0\xCEr", b->gamma_M0, "Querschnittsversagen");
        gamma_row(list, "\xC0\xCE\\M1\xCEr", b->gamma_M1, "Stabilitätsversagen"_cp);
        if (sw[1]) gamma_row(list, "\xC0\xCE\\M2\xCEr", b->gamma_M2, "Bruchversagen infolge Zug");
    }
    std::fprintf(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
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
