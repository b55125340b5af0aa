// The finiteness rule of the bracket record over column, sides and load cases, and the field names
// of a side that the reader and the data check share.
#include "bracket_record_finite.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "plat_cp850.h"

#include <cmath>
#include <initializer_list>

namespace {
bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
bool finite(const Profile_Record &p) {
    return finite({p.h, p.t_w, p.b_o, p.t_o, p.b_u, p.t_u, p.overhang_top, p.overhang_bottom, p.r_top, p.r_bottom,
                   p.r2_top, p.r2_bottom, p.a_top, p.a_bottom});
}
bool finite(const Plate_Record &p) { return finite({p.t, p.b, p.l}); }
bool finite(const Weld_Record &w) { return finite({w.a, w.e, w.l_w, w.angle, w.d, w.l}); }

// The side's group whose values are not all finite, or -1.
int side_group(const Konsole_Side_Record &s) {
    if (!finite({s.h_p_o, s.h_p_u, s.e_2, s.e_o})) return KSF_END_PLATE;
    for (int i = 0; i + 1 < s.rows && i < KONSOLE_MAX_SPACINGS; ++i)
        if (!std::isfinite(s.spacing[i])) return KSF_SPACINGS;
    if (!finite(s.bracket)) return KSF_PROFILE;
    if (!finite(s.stiffener) || !finite({s.c, s.a_st_f, s.a_st_w})) return KSF_STIFFENER;
    if (!finite({s.L_k, s.alpha_b, s.alpha_v, s.t_w_v, s.b_f_v, s.t_f_v, s.a_v, s.r_v})) return KSF_HAUNCH;
    if (!finite(s.end_plate) || !finite(s.packing) || !finite(s.rib) || !std::isfinite(s.a_R)) return KSF_PLATES;
    if (!std::isfinite(s.contact_share)) return KSF_BOLTS;
    if (!finite(s.weld_top) || !finite(s.weld_web) || !finite(s.weld_bottom)) return KSF_WELDS;
    if (!finite(s.carrier) || !finite({s.a, s.h, s.s_s, s.lambda_sigma, s.lambda_tau})) return KSF_CARRIER;
    return -1;
}
} // namespace

const char *Konsole_Side_Field_Name(int k, int field) {
    static const char *const names[2][KSF_COUNT] = {
        {"Anschlussart rechts", "Stirnblechmaße rechts"_cp, "Schraubenreihen rechts",
         "Zahl der Schraubenreihen rechts außerhalb 0 bis 21"_cp, "Schraubenabstände rechts"_cp,
         "Konsolprofil rechts", "Steife rechts", "Neigung und Voute rechts", "Stirnblech, Futter oder Rippe rechts",
         "Schrauben rechts", "Schweißnähte rechts"_cp, "Lastträger rechts"_cp},
        {"Anschlussart links", "Stirnblechmaße links"_cp, "Schraubenreihen links",
         "Zahl der Schraubenreihen links außerhalb 0 bis 21"_cp, "Schraubenabstände links"_cp, "Konsolprofil links",
         "Steife links", "Neigung und Voute links", "Stirnblech, Futter oder Rippe links", "Schrauben links",
         "Schweißnähte links"_cp, "Lastträger links"_cp}};
    if (k < 0 || k > 1 || field < 0 || field >= KSF_COUNT) return "";
    return names[k][field];
}

const char *Konsole_Non_Finite_Field(const Konsole_Data_Block *d) {
    if (!d) return nullptr;
    if (!std::isfinite(d->v)) return "Konsolseiten";
    if (!finite(d->column)) return "Stützenprofil"_cp;
    if (!finite(d->web_plate) || !std::isfinite(d->a_s)) return "Stegblech";
    if (!finite(d->stiffener) || !finite({d->c_st, d->a_st_f, d->a_st_w})) return "Stützensteifen"_cp;
    for (int k = 0; k < 2; ++k) {
        int g = side_group(d->side[k]);
        if (g >= 0) return Konsole_Side_Field_Name(k, g);
    }
    return nullptr;
}

const char *Konsole_Non_Finite_Record_Field(const Konsole_Record *r) {
    if (!r) return nullptr;
    if (const char *f = Konsole_Non_Finite_Field(&r->data)) return f;
    for (int fatigue = 0; fatigue < 2; ++fatigue) {
        const Konsole_Load_Case *cases = fatigue ? r->fatigue_cases : r->uls_cases;
        const int n = fatigue ? r->fatigue_count : r->uls_count;
        for (int i = 0; cases && i < n; ++i)
            for (double v : cases[i].v)
                if (!std::isfinite(v)) return "Lastfälle"_cp;
    }
    return nullptr;
}

const char *Konsole_Non_Finite_Text(void) { return "kein endlicher Zahlenwert"; }
