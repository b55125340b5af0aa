// The EN 1992 parameters of the active annex in the output list (tables of EN 1992-1-1, EN 1992-1-2
// and EN 1992-2 with the columns "Kapitel", "Wert", "Bedeutung"), and the relevance switches that
// decide for the running program which parameter groups the tables and the sheet show.
#include "annex_ec2_tables.h"

#include "annex_active.h"
#include "annex_registry.h"
#include "normref_texts.h"
#include "plat_cp850.h"
#include "vexogrft_oli.h"

#include <cstdarg>
#include <initializer_list>

// One switch per parameter group: non-zero lets the group's rows into the tables.
// Nad_EC2_Set_Relevance refills the whole array, and the row writers below only read it through
// on(). As a global it starts at all zeros, so before the first fill the fire and bridge tables
// print nothing. Positions 27 and 31 switch the fire and the bridge table as a whole. Position 30
// admits those EN 1992-1-1 groups that the bridge table states with values of its own.
int Nad_EC2_Relevance[NAD_EC2_RELEVANCE];

namespace {

// Writes a row; the formats are code page 850 texts made at compile time.
void out(FILE *list, const char *format, ...) {
    // The arguments go straight to vfprintf, so each format must match its values in number and
    // type: doubles for the %lf fields, an int for %1d, char pointers for %s. Nothing here checks
    // or converts them.
    va_list ap;
    va_start(ap, format);
    std::vfprintf(list, format, ap);
    va_end(ap);
}

// The position is used as an index without a range check, so callers must stay within 0 to
// NAD_EC2_RELEVANCE - 1. The row writers pass constants.
bool on(int position) { return Nad_EC2_Relevance[position] != 0; }
bool mode1(int mode) { return mode == 1; }

// Only sets positions and never clears one, so successive calls add up. Nad_EC2_Set_Relevance
// relies on this to lay an application's list over the basic set, and a position that must go
// again has to be reset by hand.
void set_positions(std::initializer_list<int> positions) {
    for (int p : positions) Nad_EC2_Relevance[p] = 1;
}

// Writes a complete title block, opened by #SHOWTABLE and closed by #END_OF_TEXT, so the caller
// can place layout commands after it. With with_annex the name of the active annex follows the
// code name; the fire and bridge tables leave it out.
void part_title(FILE *list, int code, bool with_annex) {
    std::fprintf(list, "#SHOWTABLE\n0 0 1\n");
    if (with_annex)
        std::fprintf(list, " %s, NA %s\n", NormRef_Code_Name(code, 0, 0), Nad_Active_Name());
    else
        std::fprintf(list, " %s\n", NormRef_Code_Name(code, 0, 0));
    std::fprintf(list, "0 0 -1 -1\n#END_OF_TEXT\n");
}

// Opens the block for the rows and leaves it open: the rows must follow directly, and body_end has
// to close it before anything else is put into the list. The heading is spaced by hand to stand
// over the columns, which is why the row formats pad their values to fixed widths.
void body_head(FILE *list) {
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

void body_end(FILE *list) { std::fprintf(list, "#END_OF_TEXT\n"); }

// The four situation lines of 2.4.2.4(1): persistent always, the other three with position 1.
void situation_lines(FILE *list, const double *gc, const double *gs) {
    // The order is that of the factor arrays: index 0 persistent and transient, 1 fatigue, 2
    // seismic, 3 accidental. Both gc and gs therefore need four entries in this order.
    static const char *const endings[4] = {"ständige und vorübergehende Bemessungssituation\n"_cp,
                                           "Bemessungssituation für Ermüdung\n"_cp,
                                           "Bemessungssituation für Erdbeben\n"_cp,
                                           "außergewöhnliche Bemessungssituation\n"_cp};
    for (int i = 0; i < 4; ++i) {
        // Stopping at the first extra situation is enough, because all three hang on the same
        // switch. With position 1 off just the line for index 0 is written.
        if (i > 0 && !on(1)) break;
        out(list, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        "_cp, gc[i], gs[i]);
        std::fprintf(list, "%s", endings[i]);
    }
}

// The mode decides what v means. In mode 1 it is the final value, so 0.035 prints as "0.035";
// otherwise it is the leading factor and prints as "0.0350" followed by the division by the
// concrete factor and the terms in k and f_ck. The row has no chapter number and reads as a
// continuation of the C_Rd,c row, so it must be written after that one.
void v_min_lines(FILE *list, double v, int mode) {
    if (mode1(mode))
        out(list, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, v);
    else
        out(list, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp, v);
}

void k1_line(FILE *list, double k1) { out(list, "              k╬\\1╬r = %-5.2lf                    \n"_cp, k1); }

// Shared by the EN 1992-1-1 and the bridge rows, so the chapter 6.2.3(2) stands in both tables and
// only the limits differ.
void cot_lines(FILE *list, double lo, double hi) {
    out(list, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp, lo);
    out(list, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp, hi);
}

// In mode 1 v is the finished coefficient; otherwise it is the factor before (1 - f_ck/250), so
// 0.6 prints as "0.600(1 - f_ck/250)". Both callers print the alpha_cw row first, which supplies
// the chapter number this row lacks.
void nu1_line(FILE *list, double v, int mode) {
    if (mode1(mode))
        out(list, "              Ã╬\\1╬r = %-5.3lf                    "_cp, v);
    else
        out(list, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, v);
    out(list, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

// In mode 1 v is a steel area; otherwise it is the factor of N_Ed/f_yd. The first part ends
// without a line break so that the description can close the row, whichever form was chosen.
void column_lines(FILE *list, double v, int mode, double floor) {
    if (mode1(mode))
        out(list, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, v);
    else
        out(list, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, v);
    // The lower bound, a share of the concrete area A_c, is optional: 0.002 adds a second line
    // with 0.002 A_c, while 0 adds none. The small threshold replaces a comparison with zero. The
    // format starts with the line break, so the description then ends up on this second line.
    if (floor > 0.0001) out(list, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, floor);
    out(list, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

// The form of a row whose mode switch may give way to "s. NA-DE" under a German option.
enum Form { VALUE, NA_DE, FORMULA };
// Mode 1 wins even under a German option, so a plain value is still printed as a number. In the
// other modes a non-zero option gives the reference to the German annex, and only option 0 prints
// the formula with its factor.
Form form_of(int mode, const Nad_EC2_Block *b) {
    if (mode1(mode)) return VALUE;
    return b->option != 0 ? NA_DE : FORMULA;
}

// Writes the rows in chapter order, which is why one switch can be tested at several places. The
// groups also tested against position 30 are those that rows_bridge prints with bridge values:
// partial factors, alpha_cc, alpha_ct, most shear rows, the fatigue factor k_1 and the column
// reinforcement. With 30 off and 31 on they appear in the bridge table alone.
void rows_1_1(FILE *list, const Nad_EC2_Block *b) {
    if (on(30) && on(0)) {
        out(list, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
        situation_lines(list, b->gamma_c, b->gamma_s);
        out(list, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            b->gamma_c_sls, b->gamma_s_sls);
    }
    if (on(30) && on(2))
        out(list, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            b->alpha_cc);
    if (on(30) && on(3))
        out(list, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            b->alpha_ct);
    if (on(6)) {
        out(list, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
        for (int i = 0; i < NAD_EC2_EXPOSURES; ++i) {
            const char *name = b->exposure_names[i];
            if (i == 0)
                out(list, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp, name,
                    b->c_min_dur[i], b->dc_dur_gamma[i]);
            else if (i == 1)
                out(list,
                    " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp,
                    name, b->c_min_dur[i], b->dc_dur_gamma[i]);
            else
                out(list, "              %5s      %-5.2lf     %-5.2lf    \n", name, b->c_min_dur[i], b->dc_dur_gamma[i]);
        }
        out(list, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
            b->dc_dur_st);
        out(list, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
            b->dc_dur_add);
        out(list, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp, b->dc_dev);
    }
    // The block holds the denominator of the initial inclination, not the angle: 200 prints as
    // 1/200. No application list below contains position 32, so this row appears only through
    // explicit rules or the show-all setting.
    if (on(32))
        out(list, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
            b->theta0_inverse);
    if (on(7)) {
        out(list, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
            b->redist_k[0]);
        // k_2 and k_4 have separate modes. In mode 1 the value is complete, otherwise it
        // multiplies (0.6+0.0014/eps_cu2). Neither branch ends the line; the text that follows
        // does.
        if (mode1(b->k2_mode))
            out(list, "              k╬\\2╬r = %-5.2lf                    "_cp, b->redist_k[1]);
        else
            out(list, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, b->redist_k[1]);
        out(list, "            Umlagerungsverhältnisses\n"_cp);
        out(list, "              k╬\\3╬r = %-5.2lf                                \n"_cp, b->redist_k[2]);
        if (mode1(b->k4_mode))
            out(list, "              k╬\\4╬r = %-5.2lf                    "_cp, b->redist_k[3]);
        else
            out(list, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, b->redist_k[3]);
        out(list, "            \n");
        out(list, "              k╬\\5╬r = %-5.2lf                                \n"_cp, b->redist_k[4]);
        out(list, "              k╬\\6╬r = %-5.2lf                                \n"_cp, b->redist_k[5]);
    }
    if (on(8)) {
        switch (form_of(b->lambda_lim_mode, b)) {
        case VALUE: out(list, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp, b->lambda_lim); break;
        case NA_DE: out(list, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp); break;
        case FORMULA: out(list, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp, b->lambda_lim); break;
        }
        out(list, "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (on(9)) {
        out(list, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
            b->gamma_ce);
        out(list, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
    if (on(10) && on(30)) {
        out(list, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            b->c_rd_c);
        v_min_lines(list, b->v_min, b->v_min_mode);
        k1_line(list, b->k1_shear);
    }
    // Not tied to position 30, unlike the shear rows around it, because the bridge rows have no
    // counterpart for this coefficient. It stays in this table when the bridge table takes over
    // the others.
    if (on(10)) {
        if (mode1(b->nu_mode))
            out(list, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "_cp, b->nu_shear);
        else
            out(list, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, b->nu_shear);
        out(list, "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (on(11)) {
        // Torsion has its own value but follows the mode of the shear coefficient, so a change of
        // nu_mode switches both rows between the plain value and the factor of (1 - f_ck/250).
        if (mode1(b->nu_mode))
            out(list, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "_cp, b->nu_torsion);
        else
            out(list, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, b->nu_torsion);
        out(list, "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (on(10) && on(30)) {
        cot_lines(list, b->cot_theta_min, b->cot_theta_max);
        out(list, " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            b->alpha_cw);
        nu1_line(list, b->nu1, b->nu1_mode);
    }
    if (on(10) && on(15)) {
        out(list, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
            b->cot_theta_f_tension);
        out(list, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
            b->cot_theta_f_compression);
        out(list, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
            b->k_flange);
        out(list, "                                                        Anschlussbewehrung\n");
    }
    if (on(10) && on(16)) {
        // The format appends the ending "e" to the surface name, so the block must hold the bare
        // adjective: "glatt" becomes "glatte Fugen". The first surface carries the chapter number
        // and the explanation, the loop adds the rest.
        out(list, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
            b->joint_c[0], b->joint_mu[0], b->joint_nu[0], b->surface_names[0]);
        for (int i = 1; i < NAD_EC2_SURFACES; ++i)
            out(list, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp, b->joint_c[i],
                b->joint_mu[i], b->joint_nu[i], b->surface_names[i]);
    }
    if (on(17)) {
        out(list, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
            b->gamma_f_fat);
        // The load factor above stays in this table in any case; only k_1 for the concrete
        // strength moves to the bridge table, which prints it as 6.8.7(101).
        if (on(30)) {
            out(list, " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
                b->fatigue_k1);
            out(list, "                                                      Betons\n");
        }
    }
    if (on(18)) {
        // Second line of the explanation, the same for k_3 and k_4. It is passed through "%s" as
        // data, not used as a format.
        const char *cont = "                                                   abgeschlossenem Rissbild\n";
        out(list, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            b->crack_k3);
        out(list, "%s", cont);
        out(list, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            b->crack_k4);
        out(list, "%s", cont);
    }
    if (on(19)) {
        // The order must match deflection_k. The field %-11.11s pads and also cuts the name to 11
        // characters, so a longer name would lose its end but not shift the value column.
        static const char *const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
        out(list, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
            systems[0], b->deflection_k[0]);
        out(list, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
            systems[1], b->deflection_k[1]);
        for (int i = 2; i < 5; ++i) out(list, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, systems[i], b->deflection_k[i]);
    }
    if (on(20)) {
        out(list, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
            b->bar_spacing_k1);
        out(list, "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
    }
    if (on(21)) {
        // The formula form takes two lines: the factor from the block with f_ctm/f_yk, then the
        // lower bound 0.0013 b_t d, which is fixed text and does not come from the block. All
        // three forms leave the line open for the common description.
        switch (form_of(b->as_min_beam_mode, b)) {
        case VALUE: out(list, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, b->as_min_beam); break;
        case NA_DE: out(list, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp); break;
        case FORMULA:
            out(list, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, b->as_min_beam);
            out(list, "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
            break;
        }
        out(list, "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (on(22)) {
        out(list, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
            b->beta1);
        out(list, "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
    }
    if (on(23)) {
        out(list, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
            b->beta2);
        out(list, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
    }
    if (on(24)) {
        switch (form_of(b->rho_w_min_mode, b)) {
        case VALUE: out(list, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp, b->rho_w_min); break;
        case NA_DE: out(list, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp); break;
        case FORMULA: out(list, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp, b->rho_w_min); break;
        }
        out(list, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (on(25) && on(30)) column_lines(list, b->as_min_column, b->as_min_column_mode, b->as_min_column_floor);
    if (on(26)) {
        switch (form_of(b->as_vmin_wall_mode, b)) {
        case VALUE: out(list, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, b->as_vmin_wall); break;
        case NA_DE: out(list, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp); break;
        case FORMULA: out(list, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, b->as_vmin_wall); break;
        }
        out(list, "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
    if (on(4)) {
        out(list, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            b->alpha_lcc);
        out(list, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            b->alpha_lct);
    }
    if (on(14)) {
        out(list, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            b->c_lrd_c);
        // As with normal concrete, mode 1 prints a final value and any other mode the factor of
        // the k and f_lck terms, here without a division by the partial factor.
        if (mode1(b->v_lmin_mode))
            out(list, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, b->v_lmin);
        else
            out(list, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp, b->v_lmin);
        out(list, "             \n");
        out(list, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, b->k1_light);
        if (mode1(b->nu_light_mode))
            out(list, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, b->nu_light);
        else
            out(list, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, b->nu_light);
        out(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    // This row has no chapter number and reads as a continuation of 11.6.1(2), written under
    // position 14. The application lists that contain 12 contain 14 as well. It also shares
    // nu_light_mode with the shear row.
    if (on(12)) {
        if (mode1(b->nu_light_mode))
            out(list, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, b->nu_light_torsion);
        else
            out(list, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp, b->nu_light_torsion);
        out(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (on(14)) {
        if (mode1(b->nu1_light_mode))
            out(list, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, b->nu1_light);
        else
            out(list, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, b->nu1_light);
        out(list, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        out(list, "                                                         Querkrafttragfähigkeit\n"_cp);
    }
    if (on(5)) {
        out(list, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            b->alpha_cc_pl);
        out(list, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            b->alpha_ct_pl);
    }
    if (on(13)) {
        // There is no mode for k_p: the option alone decides between the reference to the German
        // annex and the number.
        if (b->option != 0)
            out(list, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
        else
            out(list, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
                b->k_p);
        out(list, "                                                         bei der Querkraftbemessung\n");
    }
}

// Apart from k and k_m the rows depend on no switch here; position 27 decides about the table as a
// whole before this is called.
void rows_fire(FILE *list, const Nad_EC2_Block *b) {
    out(list, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp, b->gamma_m_fi);
    // Class 1 means X with Table 3.2b, and any other number prints as N with Table 3.2a. Both
    // texts are exactly 16 characters long and so fill the field %16s without moving the
    // explanation.
    out(list, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
        b->fire_steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    out(list, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
    // In mode 1 the conductivity is one of the two limit curves, chosen in the design options, so
    // no factor is shown. Otherwise the factor places it between them: 0 gives the lower limit, 1
    // the upper, 0.5 the middle.
    if (b->lambda_c_mode == 1) {
        out(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
        out(list, "thermische Leitfähigkeit des Betons\n"_cp);
        out(list, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    } else {
        out(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp, b->lambda_c_factor);
        out(list, "thermische Leitfähigkeit des Betons\n"_cp);
        out(list, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    }
    out(list, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
        b->hsc_class);
    out(list, "                                                              Festigkeitsreduktion\n");
    // k and k_m have separate switches because applications use them separately: the list of 32
    // contains 29 without 28, that of 33 contains 28 without 29.
    if (on(28))
        out(list, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
            b->fire_k);
    if (on(29)) {
        out(list, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
            b->fire_km);
        out(list, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
}

// Uses the bridge fields of the block and the same group switches as rows_1_1, but without testing
// position 30. When both 30 and 31 are on, as for applications 50 and 54, the shared groups
// therefore appear in both tables, each with its own values.
void rows_bridge(FILE *list, const Nad_EC2_Block *b) {
    if (on(0)) {
        out(list, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
        situation_lines(list, b->bridge_gamma_c, b->bridge_gamma_s);
        out(list, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        // Index 0 of r_sup and r_inf is for pretensioning or tendons without bond, index 1 for
        // post-tensioning with bond. These rows hang on position 0 together with the partial
        // factors.
        out(list, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp, b->r_sup[0],
            b->r_inf[0]);
        out(list, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp, b->r_sup[1],
            b->r_inf[1]);
    }
    if (on(2))
        out(list, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            b->bridge_alpha_cc);
    if (on(3))
        out(list, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            b->bridge_alpha_ct);
    if (on(10)) {
        out(list, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            b->bridge_c_rd_c);
        v_min_lines(list, b->bridge_v_min, b->bridge_v_min_mode);
        k1_line(list, b->bridge_k1);
        cot_lines(list, b->bridge_cot_theta_min, b->bridge_cot_theta_max);
        out(list, " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            b->bridge_alpha_cw);
        nu1_line(list, b->bridge_nu1, b->bridge_nu1_mode);
    }
    if (on(17)) {
        out(list, " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
            b->bridge_fatigue_k1);
        out(list, "                                                      Betons\n");
    }
    // The stress limits of 7.2 use the switch of alpha_cc again. The second test is needed to keep
    // the chapters in order, after the shear and fatigue rows.
    if (on(2)) {
        out(list, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp,
            b->stress_k[0]);
        out(list, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp,
            b->stress_k[1]);
        out(list, "                                                        lineares Kriechen\n");
        out(list, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
            b->stress_k[2]);
        out(list, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
            b->stress_k[3]);
        out(list, "                                                        indirekte Einwirkungen\n");
        out(list, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
            b->stress_k[4]);
    }
    if (on(25)) column_lines(list, b->bridge_as_min_column, b->bridge_as_min_column_mode, b->bridge_as_min_column_floor);
}

} // namespace

void Nad_EC2_Set_Relevance(void) {
    // Everything is cleared first because set_positions only adds; otherwise the switches of an
    // earlier call would remain after a change of application.
    for (int &r : Nad_EC2_Relevance) r = 0;
    Nad_Registry_Load();
    if (Nad_Registry_Explicit_Rules()) {
        // With explicit rules the registry decides about every position, and the return below
        // skips both the application lists and the show-all setting.
        for (int k = 0; k < NAD_EC2_RELEVANCE; ++k) Nad_EC2_Relevance[k] = Nad_Rule_Shown(2, k);
        // If the rules switch on neither 30 nor 31, the groups tied to them would vanish from both
        // tables. One is then forced: 31 for applications 114 and 115, 30 for the others. If the
        // rules set at least one, their choice stays.
        if (!Nad_EC2_Relevance[30] && !Nad_EC2_Relevance[31]) {
            const int app = Nad_Application_Number();
            Nad_EC2_Relevance[app == 114 || app == 115 ? 31 : 30] = 1;
        }
        return;
    }
    // Basic set for any application. One without a case below keeps just this: the persistent
    // partial factors, the factors for serviceability and alpha_cc, with no fire and no bridge
    // table.
    set_positions({0, 2, 30});
    switch (Nad_Application_Number()) {
    case 32: set_positions({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}); break;
    case 33:
    case 84: set_positions({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}); break;
    case 50:
    case 54:
        set_positions({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31});
        break;
    case 56: set_positions({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}); break;
    case 58: set_positions({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}); break;
    case 94: set_positions({0, 1, 2, 3, 4, 8, 18, 25, 26, 30}); break;
    case 103: set_positions({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}); break;
    case 104: set_positions({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}); break;
    case 105: set_positions({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}); break;
    case 114:
        set_positions({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31});
        // The basic set has already switched on 30, and the list cannot take it back. Without this
        // reset the groups shared with the bridge table would also be printed with their EN
        // 1992-1-1 values.
        Nad_EC2_Relevance[30] = 0;
        break;
    case 115:
        set_positions({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
        Nad_EC2_Relevance[30] = 0;
        break;
    case 121: set_positions({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}); break;
    case 220: set_positions({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}); break;
    case 242: set_positions({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}); break;
    default: break;
    }
    // Comes last so that it overrides the application lists, including the reset of position 30
    // for 114 and 115.
    if (Nad_Registry_Show_All())
        for (int &r : Nad_EC2_Relevance) r = 1;
}

// Fills the switches itself, so it can be called alone. It is not bound to a switch of its own and
// prints title and heading for any application; only the rows depend on the positions.
void Nad_Print_EC2_Table(FILE *list) {
    if (!list) return;
    const Nad_EC2_Block *b = Nad_Get_EC2_Block();
    Nad_EC2_Set_Relevance();
    part_title(list, 4, true);
    OLI_setYPositionCM(list, 1, -0.5f);
    body_head(list);
    rows_1_1(list, b);
    body_end(list);
}

void Nad_Print_EC2_Fire_Table(FILE *list) {
    // Unlike Nad_Print_EC2_Table, this does not refill the switches but reads them as they stand.
    // Nad_EC2_Set_Relevance must have run for the current application, otherwise the table is
    // missing or follows an older state.
    if (!list || !on(27)) return;
    const Nad_EC2_Block *b = Nad_Get_EC2_Block();
    OLI_reserveSpaceCM(list, 4.0f);
    part_title(list, 10, false);
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    body_head(list);
    rows_fire(list, b);
    body_end(list);
}

void Nad_Print_EC2_Bridge_Table(FILE *list) {
    // Depends on switches filled earlier, just like the fire table. With position 31 off nothing
    // is written, not even the reserved space.
    if (!list || !on(31)) return;
    const Nad_EC2_Block *b = Nad_Get_EC2_Block();
    OLI_reserveSpaceCM(list, 4.0f);
    part_title(list, 21, false);
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setMarginsCM(list, 1, 0.0f, 0.0f);
    body_head(list);
    rows_bridge(list, b);
    body_end(list);
}

void Nad_Print_EC2_Tables(FILE *list) {
    if (!list) return;
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OLI_reserveSpaceCM(list, 6.0f);
    // This text goes through fprintf without the _cp conversion, so the umlaut is written directly
    // as its code page 850 byte \x84. The literal may continue with "h" because that is not a
    // hexadecimal digit.
    std::fprintf(list, "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n %s\n0 0 -1 -1\n"
                       "#END_OF_TEXT\n",
                 Nad_Active_Name());
    OLI_setYPositionCM(list, 1, -0.5f);
    // Fills the switches before the first table; Nad_Print_EC2_Table does so again, so the tests
    // of 27 and 31 below see current values. The fire and bridge functions repeat these tests
    // themselves because they can also be called alone.
    Nad_EC2_Set_Relevance();
    Nad_Print_EC2_Table(list);
    if (on(27)) Nad_Print_EC2_Fire_Table(list);
    if (on(31)) Nad_Print_EC2_Bridge_Table(list);
}
