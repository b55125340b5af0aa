// The report of the partial-internal-forces method: the partial internal forces of the plates,
// shear and flange-bending utilisations, normal-force and moment ranges and the utilisation by
// load increase, as far as the result's stage bits reach. Texts in code page 850.
#include "plastic_methods.h"

#include "plat_cp850.h"
#include "report_out.h"


namespace {

using Out = Report_Out;

// Prints stage by stage and returns at the first stage that was not passed, after showing the
// utilisation that stopped it. Values of later stages are thus not presented as results. Moments
// are held in kNcm and converted with 0.01.
void circular(const Out &out, const Tsv_Result &r, const char *le, const char *ar, const char *tau, const char *sig,
              const char *rf) {
    out("%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, out.pre, r.v_s,
        r.mxp_s * 0.01, ar, tau, r.u_tau);
    if (!(r.flags & TSV_SHEAR_PASSED)) return;
    out("%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"_cp, out.pre, rf, tau, r.rho_s);
    // A round section has no flange line to print, but the flange stage still has to be passed
    // before the normal force is shown.
    if (!(r.flags & TSV_FLANGE_PASSED)) return;
    out("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp, out.pre, r.n_min,
        le, le, r.n_max, r.n, ar, r.u_n);
    if (!(r.flags & TSV_NORMAL_PASSED)) return;
    out("%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp, out.pre,
        r.m_min * 0.01, le, le, r.m_max * 0.01, r.my_c * 0.01, ar, r.u_my);
    // The closing utilisation needs both the passed moment stage and TSV_FINAL.
    if (!(r.flags & TSV_MOMENT_PASSED) || !(r.flags & TSV_FINAL)) return;
    out("%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"_cp, out.pre, sig, r.u);
}

// Prints its four lines without looking at the stage bits. Two fields carry other meanings than in
// the plate report: msa_o holds the moment about z and u_ms the utilisation under bending about
// both axes.
void rectangle(const Out &out, const Tsv_Result &r, const char *ar, const char *tau, const char *sig) {
    out("%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, out.pre, r.v_s,
        r.mxp_s * 0.01, ar, tau, r.u_tau);
    out("%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp, out.pre, r.n,
        r.my_c * 0.01, ar, r.u_my);
    out("%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"_cp, out.pre,
        r.msa_o * 0.01, r.u_my, ar, r.u_ms);
    // The combined utilisation is printed here, which is why Tsv_Report leaves rectangles out of
    // its closing line.
    out("%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"_cp, out.pre, sig, r.u);
}

// Reports only the plates whose flag is set, so a section without a top flange shows no line for
// it. As in the circular report, the first stage not passed ends the output. The overall
// utilisation r.u is left to Tsv_Report.
void plates(const Out &out, const Tsv_Result &r, const char *le, const char *ar, const char *tau, const char *rf) {
    const bool top = r.flags & TSV_TOP_FLANGE, bottom = r.flags & TSV_BOTTOM_FLANGE, web = r.flags & TSV_WEB;
    if (top)
        out("%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n"_cp,
            out.pre, r.v_o, r.mxp_o * 0.01, r.msa_o * 0.01);
    if (bottom)
        out("%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n"_cp,
            out.pre, r.v_u, r.mxp_u * 0.01, r.msa_u * 0.01);
    if (web)
        out("%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"_cp, out.pre, r.v_s,
            r.mxp_s * 0.01);
    out("%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"_cp, out.pre, r.n,
        r.my_s * 0.01);

    // The separator starts empty and becomes a comma after the first entry, so the list reads
    // correctly whichever plates are missing: with bottom flange and web alone, the comma stands
    // only between those two. The web comes last and need not set it.
    const char *sep = "";
    out("%sAusnutzung aus Schub:"_cp, out.pre);
    if (top) out("%s  U╬\\%s,o╬r = %.3f"_cp, sep, tau, r.u_tau_o), sep = ",";
    if (bottom) out("%s  U╬\\%s,u╬r = %.3f"_cp, sep, tau, r.u_tau_u), sep = ",";
    if (web) out("%s  U╬\\%s,s╬r = %.3f"_cp, sep, tau, r.u_tau_s);
    out("  %s  U╬\\%s╬r = %.3f\n"_cp, ar, tau, r.u_tau);
    // The shear line above has already shown the governing value; reduction factors are given only
    // when shear was passed.
    if (!(r.flags & TSV_SHEAR_PASSED)) return;

    sep = "";
    out("%sReduktionsfaktoren der Streckgrenzen: "_cp, out.pre);
    if (top) out("%s  %s╬\\y,%s,o╬r = %.3f"_cp, sep, rf, tau, r.rho_o), sep = ",";
    if (bottom) out("%s  %s╬\\y,%s,u╬r = %.3f"_cp, sep, rf, tau, r.rho_u), sep = ",";
    if (web) out("%s  %s╬\\y,%s,s╬r = %.3f"_cp, sep, rf, tau, r.rho_s);
    out("\n");
    // Reset for the next list, which has flange entries only. The web takes no part in flange
    // bending, so with no flanges just the total follows the heading.
    sep = "";
    out("%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "_cp, out.pre);
    if (top) out("%s  U╬\\MS,o╬r = %.3f"_cp, sep, r.u_ms_o), sep = ",";
    if (bottom) out("%s  U╬\\MS,u╬r = %.3f"_cp, sep, r.u_ms_u);
    out("  %s  U╬\\MS╬r = %.3f\n"_cp, ar, r.u_ms);
    if (!(r.flags & TSV_FLANGE_PASSED)) return;

    // The limits of each plate come first, then the range for the whole section, against which N
    // is compared.
    if (top)
        out("%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"_cp, out.pre, r.no_min, le, le, r.no_max);
    if (bottom)
        out("%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"_cp, out.pre, r.nu_min, le, le,
            r.nu_max);
    if (web) out("%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"_cp, out.pre, r.ns_min, le, le, r.ns_max);
    out("%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp, out.pre, r.n_min, le, le,
        r.n_max, ar, r.u_n);
    // The moment range is shown only when the normal force lies within its own limits according to
    // the stage bit.
    if (!(r.flags & TSV_NORMAL_PASSED)) return;
    out("%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp, out.pre,
        r.ms_min * 0.01, le, le, r.ms_max * 0.01, ar, r.u_my);
}

}  // namespace

// Returns 1 whenever stream and result are given, even if the flags let nothing be printed.
int Tsv_Report(FILE *stream, const char *prefix, const Tsv_Result *result) {
    if (!stream || !result) return 0;
    const Out out{stream, prefix ? prefix : ""};
    const Tsv_Result &r = *result;
    const char *le = "¾"_cp, *ar = "ê"_cp, *tau = "Í"_cp, *sig = "╠"_cp, *rf = "┴"_cp;
    if (r.flags & TSV_COMPUTED) {
        // The circular flag is tested before the rectangle flag and wins if both are set; a result
        // with neither is reported by plates.
        if (r.flags & TSV_CIRCULAR)
            circular(out, r, le, ar, tau, sig, rf);
        else if (r.flags & TSV_RECTANGLE)
            rectangle(out, r, ar, tau, sig);
        else
            plates(out, r, le, ar, tau, rf);
    }
    // TSV_FINAL can also be set by the load-increase search for forces that failed an early stage.
    // The report above then stops at that stage, and this line still gives the utilisation: a
    // factor of 0.8 appears as 1.250.
    if ((r.flags & TSV_FINAL) && !(r.flags & TSV_RECTANGLE))
        out("%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"_cp, out.pre, sig, r.u);
    return 1;
}
