// The concrete and steel tables of a material set in an output list. Newer codes show f_ck, the
// design-strength factor (or tau_d under ONORM, or f_cm for the non-linear law), the strains,
// the exponent, E_cm and f_ctm; DIN 1045 (7.88) shows beta_WN, beta_R, eps_b1, n and E_b.
#include "stb_tables.h"

#include "plat_cp850.h"
#include "stb_set.h"
#include "stbmat.h"
#include "vexogrft_oli.h"

#include <cstdarg>
#include <string>

namespace {

// Glyphs of the output font (code page 850 bytes).
const char kEpsilon[] = "\xBE";
// These glyph strings already hold the output bytes, so they are passed as %s arguments, while the
// German texts around them go through _cp.
const char kPerMille[] = "\x89";
const char kGamma[] = "\xC0";
const char kRho[] = "\xCB";
const char kBeta[] = "\xBB";
const char kAlpha[] = "\xBA";
const char kSigma[] = "\xCC";
const char kGreaterEq[] = "\xF2";

// The compiler does not check the format against the arguments here. The number and order of the
// %s marks in a text must match the glyphs passed, or vfprintf reads arguments that are not there.
void out(FILE *list, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vfprintf(list, format, ap);
    va_end(ap);
}

// A code_flag of 0 selects the DIN 1045 (7.88) tables; other values lead to the newer layout.
bool is_old(const Stb_Material_Set *s) { return s->code_flag == 0; }

// Gives null for a missing array or an index past the count, so a set with one steel or none can
// be printed. A negative index is not caught; the callers pass 0 and 1.
const Stb_Rebar_Item *steel(const Stb_Material_Set *s, int i) {
    return s->rebar_items && i < s->rebar_count ? &s->rebar_items[i] : nullptr;
}

// A missing item yields -1, which lies outside the table classes 0 to 12 and so cannot match an
// extra steel by accident.
int steel_class(const Stb_Material_Set *s, int i) {
    const Stb_Rebar_Item *r = steel(s, i);
    return r ? r->cls : -1;
}

// The stress-strain line: sigma, epsilon and the greater-or-equal sign in the order of the text.
void stress_strain_line(FILE *list, const char *format) {
    // The eleven glyphs fill the text from left to right: stress, two strains, the sign, two
    // strains for the parabola, then stress, strain, sign and two strains for the constant part.
    // Rewording the sentence means reordering this list.
    out(list, format, kSigma, kEpsilon, kEpsilon, kGreaterEq, kEpsilon, kEpsilon, kSigma, kEpsilon, kGreaterEq,
        kEpsilon, kEpsilon);
}

void old_stress_strain_line(FILE *list, const char *format) {
    // Takes thirteen glyphs, two more than the newer line, because the strength itself is a beta
    // glyph in both halves of the sentence.
    out(list, format, kSigma, kBeta, kEpsilon, kEpsilon, kGreaterEq, kEpsilon, kEpsilon, kSigma, kBeta, kEpsilon,
        kGreaterEq, kEpsilon, kEpsilon);
}

// Prints what the item holds and computes no strains itself. The nonlinear flag picks the heading
// and shows f_cm instead of the factor, so the item must already carry the values of that law.
void concrete_table_newer(FILE *list, const Stb_Material_Set *s, const Stb_Concrete_Item *c, int nonlinear,
                          int legend) {
    bool onorm = s->onorm != 0;
    // Classes 5 to 17 are the ones with an LC name. A lightweight item outside that range keeps
    // the name stored in the item.
    bool light = c->lightweight && c->cls >= 5 && c->cls <= 17;
    // Own values show their density even when not flagged as lightweight. The same flag steers
    // heading, unit line, value and legend, which keeps the columns aligned.
    bool show_rho = c->lightweight || c->cls == STB_CONCRETE_OWN;
    const char *name = light ? Stb_Lightweight_Class_Name(c->cls) : c->name;
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n", list);
    if (nonlinear)
        out(list, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp, kEpsilon, kEpsilon);
    else
        out(list, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp,
            onorm ? "Í╬\\d╬r"_cp : kAlpha, kEpsilon, kEpsilon);
    if (show_rho) out(list, "  %s╬\\c╬r "_cp, kRho);
    std::fputs("    E╬\\cm╬r   f╬\\ctm╬r \n"_cp, list);
    // unit line under the same columns
    if (nonlinear) out(list, "         MN/m╬/2╬r MN/m╬/2╬r   %s     %s        "_cp, kPerMille, kPerMille);
    else out(list, "         MN/m╬/2╬r %s   %s     %s        "_cp, onorm ? "MN/m╬/2╬r"_cp : "     ", kPerMille,
                 kPerMille);
    if (show_rho) std::fputs(" kg/m╬/3╬r"_cp, list);
    std::fputs("   MN/m╬/2╬r  MN/m╬/2╬r\n"_cp, list);
    // Stb_Ratio_Text formats the last value because n may be a plain exponent, a negative number
    // shown as dashes, or a large one shown as a block.
    if (nonlinear)
        out(list, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c->f_ck, c->f_cm, c->eps_c, c->eps_cu, Stb_Ratio_Text(c->n));
    else
        out(list, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c->f_ck,
            onorm ? Stb_Shear_Stress_Value(c->cls, c->f_ck) : c->alpha, c->eps_c, c->eps_cu, Stb_Ratio_Text(c->n));
    if (show_rho) out(list, "%5.0lf", c->rho);
    out(list, "%9.1lf%6.3lf\n", c->e, c->f_ctm);
    // The table block is still open on this early return. The caller writes the closing
    // #END_OF_TEXT, which ends either this table or the legend below.
    if (!legend) return;
    std::fputs("#END_OF_TEXT\n", list);
    OLI_setYPositionCM(list, 1, -0.5f);
    // The last number equals the count of legend lines that follow: four, or five with the extra
    // shear stress line of ONORM. A new legend line must raise it.
    out(list, "#SHOWTABLE\n0 0 %d\n", onorm ? 5 : 4);
    if (nonlinear)
        std::fputs(" Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp,
                   list);
    else
        out(list, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
            onorm ? "" : "║╬\\c╬r "_cp, kGamma);
    if (onorm) std::fputs("  Rechenwert der Schubspannungen Í╬\\d╬r\n"_cp, list);
    out(list, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp, kEpsilon,
        kEpsilon);
    stress_strain_line(list, " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für "
                             "0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp);
    std::fputs(" Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp, list);
    // The density is appended to the line begun just above, so it does not change the line count
    // given in the legend head.
    if (show_rho) out(list, ", Rohdichte %s╬\\c╬r"_cp, kRho);
    std::fputs("\n0 0 -1 -1\n", list);
}

// Reads f_ck as beta_WN and f_cd as beta_R, so the item must have been filled by the old rules. As
// in the newer table, the caller closes the last block.
void concrete_table_old(FILE *list, const Stb_Concrete_Item *c, int legend) {
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n", list);
    out(list, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp, kBeta, kBeta, kEpsilon);
    out(list, "        MN/m╬/2╬r  MN/m╬/2╬r   %s             MN/m╬/2╬r\n"_cp, kPerMille);
    out(list, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c->name, c->f_ck, c->f_cd, c->eps_c, c->n, c->e);
    if (!legend) return;
    std::fputs("#END_OF_TEXT\n#SHOWTABLE\n0 0 3\n", list);
    out(list, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n"_cp, kBeta, kBeta);
    out(list, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n"_cp, kEpsilon);
    old_stress_strain_line(list, "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für "
                                 "0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für "
                                 "%s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp);
}

// The suffix tells the bottom and top steel apart when they have own values, since the names alone
// may be the same.
void steel_row_newer(FILE *list, const Stb_Rebar_Item *r, const char *suffix) {
    std::string name = r->name;
    name += suffix;
    out(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), r->f_y, r->f_tk, r->eps_uk, r->e_s);
}

// An extra steel from the class table; withdrawn steels have f_tk = f_yk, 5 per mille and 210000.
void steel_row_extra(FILE *list, int cls, bool old) {
    // The start values describe the withdrawn classes 0 to 2. From class 3 on the table replaces
    // them: class 4 gives f_yk 500, f_tk 1.08 * 500 = 540, 50 per mille and 200000.
    double f_yk = Stb_Rebar_Yield(cls), eps_uk = 5, f_tk = f_yk, e = 210000;
    if (cls > 2) f_tk = Stb_Rebar_Tensile(cls, f_yk, &eps_uk), e = Stb_Rebar_Modulus(cls);
    // The old layout prints 210000 for whichever class is asked for, without looking at the table
    // modulus.
    if (old) out(list, "%-13s %6.1lf%9.1lf\n", Stb_Rebar_Class_Name(cls, 0), f_yk, 210000.0);
    else out(list, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", Stb_Rebar_Class_Name(cls, 0), f_yk, f_tk, eps_uk, e);
}

void steel_table(FILE *list, const Stb_Material_Set *s, int extra, int top_bottom, int legend) {
    const Stb_Rebar_Item *r0 = steel(s, 0), *r1 = steel(s, 1);
    // The extra steel gets a row if it is a table class and neither of the first two items already
    // has it, which avoids a duplicate row.
    bool extra_row = extra >= 0 && extra <= 12 && extra != steel_class(s, 0) && extra != steel_class(s, 1);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n", list);
    if (is_old(s)) {
        out(list, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, kBeta);
        std::fputs("               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp, list);
        if (r0) out(list, "%-13s %6.1lf%9.1lf\n", r0->name, r0->f_yd, r0->e_s);
        // The old layout shows the second steel whenever its class differs; top_bottom plays no
        // part here.
        if (r0 && r1 && r1->cls != r0->cls) out(list, "%-13s %6.1lf%9.1lf\n", r1->name, r1->f_yd, r1->e_s);
        if (extra_row) steel_row_extra(list, extra, true);
        if (legend) {
            std::fputs("#END_OF_TEXT\n#SHOWTABLE\n0 0 2\n", list);
            out(list, " Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, kBeta);
            std::fputs(" Elastizitätsmodul E╬\\s╬r\n"_cp, list);
        }
    } else {
        out(list, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp, kEpsilon);
        out(list, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, kPerMille);
        // Two steels of the same table class would give identical rows, so the second is dropped.
        // With own values the numbers may differ under the same class, so it stays.
        bool second = top_bottom && r0 && r1 && (r1->cls != r0->cls || r1->cls == STB_REBAR_OWN);
        if (r0) steel_row_newer(list, r0, top_bottom && r0->cls == STB_REBAR_OWN ? " ╬T(unten)╬r"_cp : "");
        if (second) steel_row_newer(list, r1, r1->cls == STB_REBAR_OWN ? " ╬T(oben)╬r"_cp : "");
        if (extra_row) steel_row_extra(list, extra, false);
        if (legend) {
            std::fputs("#END_OF_TEXT\n#SHOWTABLE\n0 0 3\n", list);
            out(list, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp, kGamma);
            out(list, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp, kGamma);
            out(list, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, kEpsilon);
        }
    }
    // Closes the legend if one was written, otherwise the table itself.
    std::fputs("#END_OF_TEXT\n", list);
}

// Writes a block of its own with one text line, so it must be called after the tables before it
// are closed.
void note(FILE *list, const char *text) {
    OLI_setYPositionCM(list, 1, -0.6f);
    std::fputs("#SHOWTABLE\n0 0 1\n", list);
    std::fputs(text, list);
    std::fputs("#END_OF_TEXT\n", list);
}

} // namespace

void Stb_Print_Material_Tables(FILE *list, const Stb_Material_Set *set, int extra_steel, int top_bottom,
                               int nonlinear, int legend, float margin, int chars) {
    if (!list || !set) return;
    OLI_setMarginsChar(list, 1, margin, chars, 0, chars);
    OLI_resetMaxMargin(list);
    OLI_reserveSpaceCM(list, 3.5f);
    const Stb_Concrete_Item *c = set->concrete_items && set->concrete_count > 0 ? &set->concrete_items[0] : nullptr;
    int c_cls = c ? c->cls : -1, s_cls = steel_class(set, 0);
    // A negative class marks an item as not to be shown. By this point the margins of the list
    // have already been set.
    if (c_cls < 0 && s_cls < 0) return;
    bool concrete = c_cls >= 0, has_steel = s_cls >= 0;
    if (concrete) {
        // The height is stored before the concrete table so that the steel table can start at the
        // same height beside it.
        OLI_storeYPosition(list, 8);
        if (is_old(set)) concrete_table_old(list, c, legend);
        else concrete_table_newer(list, set, c, nonlinear, legend);
        std::fputs("#END_OF_TEXT\n", list);
        if (has_steel) {
            OLI_restoreYPosition(list, 8);
            OLI_setMarginsChar(list, 0x80001, 1.5f, 7, 0, 7);
        }
    }
    if (has_steel) {
        steel_table(list, set, extra_steel, top_bottom, legend);
        // Margins were changed just for the steel table beside the concrete. They are set back
        // here so that the notes and later output use the caller's margins.
        if (concrete) {
            OLI_setMarginsChar(list, 1, margin, chars, 0, chars);
            OLI_setYPositionCM(list, 4, 0);
        }
    }
    int s1 = steel_class(set, 1);
    if (s_cls == 5 || s1 == 5)
        note(list, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                   "(Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp);
    // Class 6 also gets its note when it appears merely as the extra steel.
    if (s_cls == 6 || s1 == 6 || extra_steel == 6)
        note(list, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. "
                   "Handbuch)\n"_cp);
}
