// The value rule of the bracket record over safety factors, column, sides, fatigue settings, load
// cases and print control, and the field names of a side that the reader and the data check share.
#include "bracket_record_finite.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "value_ranges.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace {
constexpr double kLength = REC_LIMIT_LENGTH, kAngle = REC_LIMIT_ANGLE, kFactor = REC_LIMIT_FACTOR;

// The first value found out of range: the part it belongs to, its symbol, the value, its range
// and unit, in words for the reader's and the data check's refusal ("" when none was found).
std::string g_detail;
const char *g_part = "";  // the part the values being checked belong to ("" for none)

const char *unit_of(double limit) {
    if (limit == kLength) return " mm";
    if (limit == kAngle) return "\xF8";  // the degree sign of code page 850
    if (limit == REC_LIMIT_FORCE) return " N";
    if (limit == REC_LIMIT_MOMENT) return " Nmm";
    return "";
}

std::string number_text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Whether v is in range; the first that is not is kept in words.
bool value_ok(double v, double limit, const char *symbol) {
    if (Rec_Value_In_Range(v, limit)) return true;
    if (g_detail.empty()) {
        const std::string unit = unit_of(limit);
        g_detail = std::string(*g_part ? g_part : "") + (*g_part && *symbol ? " " : "") + symbol + ": " +
                   (std::isfinite(v) ? "eingegeben " + number_text(v) + unit + ", " : std::string()) + "zul\x84ssig " +
                   number_text(-limit) + " bis " + number_text(limit) + unit;
    }
    return false;
}

struct Named {
    double v;
    const char *symbol;
};
bool in_range(double limit, std::initializer_list<Named> values) {
    for (const Named &n : values)
        if (!value_ok(n.v, limit, n.symbol)) return false;
    return true;
}
// The values of one part, named by it.
struct Part_Scope {
    const char *before;
    explicit Part_Scope(const char *part) : before(g_part) { g_part = part; }
    ~Part_Scope() { g_part = before; }
    Part_Scope(const Part_Scope &) = delete;
    Part_Scope &operator=(const Part_Scope &) = delete;
};
bool in_range(const Profile_Record &p, const char *part) {
    const Part_Scope scope(part);
    return in_range(kLength, {{p.h, "h"},
                              {p.t_w, "t_w"},
                              {p.b_o, "b_o"},
                              {p.t_o, "t_o"},
                              {p.b_u, "b_u"},
                              {p.t_u, "t_u"},
                              {p.overhang_top, "\x9A"
                                               "berstand oben"},
                              {p.overhang_bottom, "\x9A"
                                                  "berstand unten"},
                              {p.r_top, "r oben"},
                              {p.r_bottom, "r unten"},
                              {p.r2_top, "r2 oben"},
                              {p.r2_bottom, "r2 unten"},
                              {p.a_top, "a oben"},
                              {p.a_bottom, "a unten"}});
}
bool in_range(const Plate_Record &p, const char *part) {
    const Part_Scope scope(part);
    return in_range(kLength, {{p.t, "t"}, {p.b, "b"}, {p.l, "l"}});
}
bool in_range(const Weld_Record &w, const char *part) {
    const Part_Scope scope(part);
    return in_range(kLength, {{w.a, "a"}, {w.e, "e"}, {w.l_w, "l_w"}, {w.d, "d"}, {w.l, "l"}}) &&
           in_range(kAngle, {{w.angle, "Winkel"}});
}

// Weld throats: lengths, and never below nought (0: no weld). One below is refused with its name,
// value and range.
bool throats_in_range(std::initializer_list<std::pair<const char *, double>> throats) {
    static std::string why;
    for (const auto &[name, a] : throats) {
        if (!value_ok(a, kLength, name)) return false;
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
    if (!in_range(kLength, {{s.h_p_o, "h_p,o"}, {s.h_p_u, "h_p,u"}, {s.e_2, "e_2"}, {s.e_o, "e_o"}}))
        return KSF_END_PLATE;
    for (int i = 0; i + 1 < s.rows && i < KONSOLE_MAX_SPACINGS; ++i)
        if (!value_ok(s.spacing[i], kLength, ("p_" + std::to_string(i + 1)).c_str())) return KSF_SPACINGS;
    if (!in_range(s.bracket, "Konsolprofil")) return KSF_PROFILE;
    if (!in_range(s.stiffener, "Steife") || !in_range(kLength, {{s.c, "c"}}) ||
        !throats_in_range({{"a_st,f", s.a_st_f}, {"a_st,w", s.a_st_w}}))
        return KSF_STIFFENER;
    if (!in_range(kLength, {{s.L_k, "L_k"},
                            {s.t_w_v, "t_w,v"},
                            {s.b_f_v, "b_f,v"},
                            {s.t_f_v, "t_f,v"},
                            {s.a_v, "a_v"},
                            {s.r_v, "r_v"}}) ||
        !in_range(kAngle, {{s.alpha_b, "alpha_b"}, {s.alpha_v, "alpha_v"}}))
        return KSF_HAUNCH;
    if (!in_range(s.end_plate, "Stirnblech") || !in_range(s.packing, "Futter") || !in_range(s.rib, "Rippe") ||
        !throats_in_range({{"a_R", s.a_R}}))
        return KSF_PLATES;
    if (!value_ok(s.contact_share, kFactor, "Kontaktanteil") || !value_ok(s.Fp_C, REC_LIMIT_FORCE, "F_p,C"))
        return KSF_BOLTS;
    if (!in_range(s.weld_top, "Naht oben") || !in_range(s.weld_web, "Naht am Steg") ||
        !in_range(s.weld_bottom, "Naht unten"))
        return KSF_WELDS;
    if (!in_range(s.carrier, "Lasttr\x84ger") || !in_range(kLength, {{s.a, "a"}, {s.h, "h"}, {s.s_s, "s_s"}}) ||
        !in_range(kFactor, {{s.lambda_sigma, "lambda_sigma"}, {s.lambda_tau, "lambda_tau"}}))
        return KSF_CARRIER;
    return -1;
}

// Load values: forces in N, the moments (M of each side, M of the column below and above the
// node) in Nmm.
bool load_in_range(const Konsole_Load_Case &c, const char *kind, int number) {
    const std::string part = kind + std::to_string(number) + ", Wert";
    const Part_Scope scope(part.c_str());
    for (int i = 0; i < KONSOLE_LOAD_VALUES; ++i) {
        const bool moment = i == KLC_M || i == KLC_SIDE + KLC_M || i == KLC_COLUMN + 1 || i == KLC_COLUMN + 4;
        if (!value_ok(c.v[i], moment ? REC_LIMIT_MOMENT : REC_LIMIT_FORCE, std::to_string(i + 1).c_str())) return false;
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
    g_detail.clear();
    if (!value_ok(d->v, kLength, "v")) return "Konsolseiten";
    if (!value_ok(d->gamma_Mf, kFactor, "gamma_Mf")) return "Ermüdungseinstellungen"_cp;
    if (!in_range(d->column, "")) return "Stützenprofil"_cp;
    if (!in_range(d->web_plate, "") || !throats_in_range({{"a_s", d->a_s}})) return "Stegblech";
    if (!in_range(d->stiffener, "") || !in_range(kLength, {{d->c_st, "c"}}) ||
        !throats_in_range({{"a_st,f", d->a_st_f}, {"a_st,w", d->a_st_w}}))
        return "Stützensteifen"_cp;
    for (int k = 0; k < 2; ++k) {
        int g = side_group(d->side[k]);
        if (g >= 0) return Konsole_Side_Field_Name(k, g);
    }
    return nullptr;
}

const char *Konsole_Refused_Value_Detail(void) { return g_detail.c_str(); }

const char *Konsole_Refused_Record_Field(const Konsole_Record *r) {
    if (!r) return nullptr;
    g_detail.clear();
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
            if (!load_in_range(cases[i], fatigue ? "Ermüdungslastfall "_cp : "Lastfall ", i + 1)) return "Lastfälle"_cp;
    }
    if (!value_ok(r->print.drawing_scale, REC_LIMIT_OTHER, "Zeichnungsma\xE1stab") ||
        !value_ok(r->print.result_tolerance, kFactor, "Ergebnistoleranz"))
        return "Ausdrucksteuerung";
    return nullptr;
}
