// The value rule of the bracket record over safety factors, column, sides, fatigue settings, load
// cases and print control, and the field names of a side that the reader and the data check share.
#include "bracket_record_finite.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "value_ranges.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace {
constexpr double kLength = REC_LIMIT_LENGTH, kAngle = REC_LIMIT_ANGLE, kFactor = REC_LIMIT_FACTOR;

bool in_range(double limit, std::initializer_list<double> values) {
    for (double v : values)
        if (!Rec_Value_In_Range(v, limit)) return false;
    return true;
}
bool in_range(const Profile_Record &p) {
    return in_range(kLength, {p.h, p.t_w, p.b_o, p.t_o, p.b_u, p.t_u, p.overhang_top, p.overhang_bottom, p.r_top,
                              p.r_bottom, p.r2_top, p.r2_bottom, p.a_top, p.a_bottom});
}
bool in_range(const Plate_Record &p) { return in_range(kLength, {p.t, p.b, p.l}); }
bool in_range(const Weld_Record &w) { return in_range(kLength, {w.a, w.e, w.l_w, w.d, w.l}) && in_range(kAngle, {w.angle}); }

// Weld throats: lengths, and never below nought (0: no weld). One below is refused with its name,
// value and range.
bool throats_in_range(std::initializer_list<std::pair<const char *, double>> throats) {
    static std::string why;
    for (const auto &[name, a] : throats) {
        if (!Rec_Value_In_Range(a, kLength)) return false;
        if (Value_In_Range(RANGE_LENGTH, a)) continue;
        char text[200];
        std::snprintf(text, sizeof text, "%s (Nahtdicke %s = %.1f mm, zulässig: %s mm)"_cp, Rec_Out_Of_Range_Text(),
                      name, a, Value_Range_Text(RANGE_LENGTH).c_str());
        why = text;
        Rec_Set_Value_Refusal(why.c_str());
        return false;
    }
    return true;
}

// The side's group holding a value out of range, or -1.
int side_group(const Konsole_Side_Record &s) {
    if (!in_range(kLength, {s.h_p_o, s.h_p_u, s.e_2, s.e_o})) return KSF_END_PLATE;
    for (int i = 0; i + 1 < s.rows && i < KONSOLE_MAX_SPACINGS; ++i)
        if (!Rec_Value_In_Range(s.spacing[i], kLength)) return KSF_SPACINGS;
    if (!in_range(s.bracket)) return KSF_PROFILE;
    if (!in_range(s.stiffener) || !in_range(kLength, {s.c}) ||
        !throats_in_range({{"a_st,f", s.a_st_f}, {"a_st,w", s.a_st_w}}))
        return KSF_STIFFENER;
    if (!in_range(kLength, {s.L_k, s.t_w_v, s.b_f_v, s.t_f_v, s.a_v, s.r_v}) || !in_range(kAngle, {s.alpha_b, s.alpha_v}))
        return KSF_HAUNCH;
    if (!in_range(s.end_plate) || !in_range(s.packing) || !in_range(s.rib) || !throats_in_range({{"a_R", s.a_R}}))
        return KSF_PLATES;
    if (!Rec_Value_In_Range(s.contact_share, kFactor) || !Rec_Value_In_Range(s.Fp_C, REC_LIMIT_FORCE)) return KSF_BOLTS;
    if (!in_range(s.weld_top) || !in_range(s.weld_web) || !in_range(s.weld_bottom)) return KSF_WELDS;
    if (!in_range(s.carrier) || !in_range(kLength, {s.a, s.h, s.s_s}) || !in_range(kFactor, {s.lambda_sigma, s.lambda_tau}))
        return KSF_CARRIER;
    return -1;
}

// Load values: forces in N, the moments (M of each side, M of the column below and above the
// node) in Nmm.
bool load_in_range(const Konsole_Load_Case &c) {
    for (int i = 0; i < KONSOLE_LOAD_VALUES; ++i) {
        const bool moment = i == KLC_M || i == KLC_SIDE + KLC_M || i == KLC_COLUMN + 1 || i == KLC_COLUMN + 4;
        if (!Rec_Value_In_Range(c.v[i], moment ? REC_LIMIT_MOMENT : REC_LIMIT_FORCE)) return false;
    }
    return true;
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

const char *Konsole_Refused_Value_Field(const Konsole_Data_Block *d) {
    if (!d) return nullptr;
    if (!Rec_Value_In_Range(d->v, kLength)) return "Konsolseiten";
    if (!Rec_Value_In_Range(d->gamma_Mf, kFactor)) return "Ermüdungseinstellungen"_cp;
    if (!in_range(d->column)) return "Stützenprofil"_cp;
    if (!in_range(d->web_plate) || !throats_in_range({{"a_s", d->a_s}})) return "Stegblech";
    if (!in_range(d->stiffener) || !in_range(kLength, {d->c_st}) ||
        !throats_in_range({{"a_st,f", d->a_st_f}, {"a_st,w", d->a_st_w}}))
        return "Stützensteifen"_cp;
    for (int k = 0; k < 2; ++k) {
        int g = side_group(d->side[k]);
        if (g >= 0) return Konsole_Side_Field_Name(k, g);
    }
    return nullptr;
}

const char *Konsole_Refused_Record_Field(const Konsole_Record *r) {
    if (!r) return nullptr;
    // Factors given in the file (not from the annex) divide the resistances: below 0.5 they are
    // no partial safety factor of a real design.
    if (!r->safety.standardised)
        for (int i : {SAFETY_M0, SAFETY_M1, SAFETY_M2, SAFETY_M3, SAFETY_M7})
            if (!Value_In_Range(RANGE_PARTIAL_FACTOR_IN_USE, r->safety.gamma[i])) {
                Rec_Set_Value_Refusal(Rec_Out_Of_Range_Text());
                return "Teilsicherheitsbeiwerte";
            }
    // A fatigue factor given by the user (not from the annex) divides the fatigue strengths: below
    // 0.5 it is no partial safety factor of a real design either, and at 0 the check of the load
    // introduction finds no strength at all.
    if (r->fatigue_check && !r->data.gamma_Mf_from_annex && !Value_In_Range(RANGE_FATIGUE_FACTOR, r->data.gamma_Mf)) {
        // written in code page 850 bytes as they stand (ß 0xE1, ä 0x84, gamma 0xC0): clang 14
        // crashes on the literal operator inside this initialiser
        static const std::string why = std::string("Zahlenwert au\xE1"
                                                   "erhalb des zul\x84"
                                                   "ssigen Bereichs (\xC0_Mf: ") +
                                       Value_Range_Text(RANGE_FATIGUE_FACTOR) + ")";
        Rec_Set_Value_Refusal(why.c_str());
        return "Erm\x81" "dungseinstellungen";
    }
    if (const char *f = Konsole_Refused_Value_Field(&r->data)) return f;
    for (int fatigue = 0; fatigue < 2; ++fatigue) {
        const Konsole_Load_Case *cases = fatigue ? r->fatigue_cases : r->uls_cases;
        const int n = fatigue ? r->fatigue_count : r->uls_count;
        for (int i = 0; cases && i < n; ++i)
            if (!load_in_range(cases[i])) return "Lastfälle"_cp;
    }
    if (!Rec_Value_In_Range(r->print.drawing_scale, REC_LIMIT_OTHER) ||
        !Rec_Value_In_Range(r->print.result_tolerance, kFactor))
        return "Ausdrucksteuerung";
    return nullptr;
}
