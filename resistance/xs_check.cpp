// The cross-section and member check: report head, sections given by their values, the section
// build and the elastic stresses over its line model, one plastic method by the mode word with the
// fall-back to elastic checks, the stress checks, plate slenderness and flexural buckling.
#include "xs_check.h"

#include "aluminium_grades.h"
#include "dwqb.h"
#include "io_text.h"
#include "plat_cp850.h"
#include "profil.h"
#include "steel_grades.h"
#include "xs_buckling.h"
#include "xs_check_select.h"
#include "xs_interaction.h"
#include "xs_plate_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kNoCapacity = 1000.0;
constexpr uint32_t kPlasticBits = XSCHECK_INTERACTION | XSCHECK_TSV | XSCHECK_PLO | XSCHECK_TSV_EX;

double R(int n) { return DWQB_State_Data.result[n - 1]; }

double over(double a, double b) {
    if (b > 0) return a / b;
    return a > 0 ? kNoCapacity : 0.0;
}

// One call's state shared by the steps.
struct Check {
    const XsCheck_Code_Word *code;
    int kind;  // 0 DIN 18800 (and unknown kinds), 1 EN 1993, 2 EN 1999
    bool aluminium;
    XsCheck_Label_Set labels;
    uint32_t fallback;
    int grade;  // for the grade library
    double f[8];  // N, V_y, V_z, T_t, M_y, M_z, T_w, B (kN, kNm, kNm2)
    const Section_Head *head;
    const char *name;
    const Section_Check_Values *values;
    int spatial;
    int member_flags;
    double gamma_m0, gamma_m1;
    uint32_t mode = 0, flags = 0;
    FILE *out;
    const char *ind;
    XsCheck_Result_Record *rec;
    XsCheck_Outputs o{};
};

void report_head(const Check &c) {
    if (!c.out) return;
    const double *f = c.f;
    if (c.code && (c.code->word[1] & 0xFFFF))
        Io_Printf_If_Open(c.out, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n"_cp, c.ind, "└"_cp, c.gamma_m0);
    if (!c.spatial) {
        Io_Printf_If_Open(c.out, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n"_cp, c.ind, f[0],
                          c.labels.shear, f[2], f[4]);
        return;
    }
    Io_Printf_If_Open(c.out,
                      "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n"_cp,
                      c.ind, f[0], c.labels.shear, f[1], c.labels.shear, f[2], c.ind, f[3] + f[6], f[4], f[5]);
    if (f[6] != 0 || f[7] != 0)
        Io_Printf_If_Open(c.out, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n"_cp, c.ind,
                          c.labels.torsion_t, f[3], c.labels.torsion_w, f[6], c.labels.bimoment, f[7]);
}

double yield_strength(const Check &c, double t_mm) {
    return c.aluminium ? Grade_Al_Proof_Strength(c.head->grade) : Grade_Yield_Strength(c.grade, t_mm);
}

// Sections given by their values: normal stresses at the two edges from A and the moduli.
void values_only(Check &c) {
    const Section_Check_Values *v = c.values;
    const double N = c.f[0], M = c.f[4];
    const double sn = v->area != 0 ? N / v->area : 0;
    const double minus = v->w_minus != 0 ? M / std::fabs(v->w_minus) : 0;
    const double plus = v->w_plus != 0 ? M / std::fabs(v->w_plus) : 0;
    c.o.sigma_o = (sn - minus) * 0.001;
    c.o.sigma_u = (sn + plus) * 0.001;
    c.flags = XSCHECK_F_NORMAL;
    if (!(c.mode & XSCHECK_ELASTIC_MASK)) return;
    double f_y = yield_strength(c, 0);
    if (c.mode & XSCHECK_FIRE) f_y *= v->k_y_theta;
    const double f_yd = c.gamma_m0 > 0 ? f_y / c.gamma_m0 : 0;
    c.o.sigma_gov = std::max(std::fabs(c.o.sigma_o), std::fabs(c.o.sigma_u));
    c.o.u = over(c.o.sigma_gov, f_yd);
    Io_Printf_If_Open(c.out, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r"_cp, c.ind,
                      "╠"_cp, c.o.sigma_o, "╠"_cp, c.o.sigma_u);
    Io_Printf_If_Open(c.out, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n"_cp, "╠"_cp, "╠"_cp, c.o.sigma_gov, f_yd, c.o.u);
    c.flags = XSCHECK_F_VALUES_ONLY;
}

void store_point(XsCheck_Stress_Point &p, int index) {
    const Section_Line_Model &m = Section_Line_Model_Data;
    if (index < 0 || index >= m.point_count || index >= SECTION_MAX_POINTS) return;
    const Section_Line_Point &q = m.point[index];
    p = XsCheck_Stress_Point{q.y - R(2), q.z - R(3), q.sigma, q.tau, q.sigma_v};
}

int larger_abs_point(const Section_Line_Extremes &e) {
    return std::fabs(e.greatest) >= std::fabs(e.least) ? e.greatest_point : e.least_point;
}

void report_interaction_error(const Check &c, int e, const double *err) {
    if (!c.out) return;
    Io_Printf_If_Open(c.out, "%s╬bFehler╬r in Interaktion:  "_cp, c.ind);
    switch (e) {
    case 1: Io_Printf_If_Open(c.out, "N / N╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    case 2: Io_Printf_If_Open(c.out, "%s / %s╬\\pl╬r = %.2f > %.2f"_cp, c.labels.shear, c.labels.shear, err[0], err[1]); break;
    case 3: Io_Printf_If_Open(c.out, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    case 4: Io_Printf_If_Open(c.out, "M / M╬\\pl╬r = %.2f > %.2f"_cp, err[0], err[1]); break;
    default: Io_Printf_If_Open(c.out, "unbekannter Fehler !!!"); break;
    }
    Io_Printf_If_Open(c.out, "\n");
}

// The first reason of a partial-internal-forces result that lacks a stage bit; false when all are set.
bool report_tsv_reason(const Check &c, uint32_t flags) {
    const int shape = static_cast<int>(c.values->plate.kind_word & 0xF);
    const char *text = nullptr;
    if (!(flags & TSV_COMPUTED))
        text = "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_SHEAR_PASSED))
        text = "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_FLANGE_PASSED))
        text = (shape == 1 || shape == 14 || shape == 15)
                   ? "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp
                   : "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_NORMAL_PASSED))
        text = "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden !!!╬r\n"_cp;
    else if (!(flags & TSV_MOMENT_PASSED))
        text = "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen werden !!!╬r\n"_cp;
    if (!text) return false;
    Io_Printf_If_Open(c.out, text, c.ind);
    return true;
}

void fall_back(Check &c, uint32_t bit) {
    c.mode = (c.mode & ~(bit | XSCHECK_EL750)) | c.fallback;
    c.flags |= XSCHECK_F_PLASTIC_FAILED;
}

void diagnose(double u) {
    if (u > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
}

}  // namespace

uint32_t XsCheck_Check(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t, double M_y,
                       double M_z, double T_w, double B, const Section_Head *head, const char *name,
                       const Section_Check_Values *values, double gamma_m0, double *sigma_o, double *sigma_u,
                       double *tau, double *sigma_v, double *sigma_gov, double *M_gr, double *U_ct_internal,
                       double *U_ct_outstand, double *U, double gamma_m1, double *U_b, int member_flags, int spatial,
                       FILE *source, FILE *messages, XsCheck_Result_Record *rec) {
    Check c{};
    c.code = code;
    const int raw_kind = code ? code->word[0] & 0xFFFF : 0;
    c.kind = raw_kind == 1 || raw_kind == 2 ? raw_kind : 0;
    c.aluminium = c.kind == 2;
    c.labels = XsCheck_Labels(c.kind);
    c.fallback = c.kind == 1 ? 0x10u : 0x3FCu;
    const double forces[8] = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    std::memcpy(c.f, forces, sizeof c.f);
    c.head = head, c.name = name ? name : "", c.values = values;
    c.spatial = spatial, c.member_flags = member_flags;
    c.gamma_m0 = gamma_m0, c.gamma_m1 = gamma_m1;
    c.out = XsCheck_Report_Stream();
    c.ind = XsCheck_Indent();
    c.rec = rec;

    auto finish = [&]() -> uint32_t {
        double *outs[10] = {sigma_o, sigma_u, tau, sigma_v, sigma_gov, M_gr, U_ct_internal, U_ct_outstand, U, U_b};
        const double vals[10] = {c.o.sigma_o, c.o.sigma_u, c.o.tau, c.o.sigma_v, c.o.sigma_gov,
                                 c.o.m_gr, c.o.u_ct_internal, c.o.u_ct_outstand, c.o.u, c.o.u_b};
        for (int i = 0; i < 10; ++i)
            if (outs[i]) *outs[i] = vals[i];
        if (rec) {
            rec->mode_out = static_cast<int32_t>(c.mode);
            rec->flags = static_cast<int32_t>(c.flags);
            rec->u = c.o.u;
            rec->u_b = c.o.u_b;
            rec->u_max = std::max({c.o.u_b, c.o.u, rec->u_ct_max});
        }
        return c.flags;
    };

    if (rec) {
        std::memset(rec, 0, sizeof *rec);
        rec->cls = -1;
        if (code) rec->code = *code;
    }
    if (XsCheck_Get_Keep_Plastic_Results()) XsCheck_Clear_Kept_Plastic_Results();
    if (!head || !values) {
        c.flags = XSCHECK_F_NOT_BUILT;
        return finish();
    }
    c.grade = XsCheck_Grade_Id_Of_Kind(c.kind, head->grade);

    c.mode = XsCheck_Select_Checks(code, head, c.name, values, spatial);
    if (rec) rec->mode_in = static_cast<int32_t>(c.mode);
    report_head(c);

    const int catalogue = XsCheck_Catalogue_Count(head);
    const int profile_class = catalogue > 0 ? Profil_Class_Of_Name(XsCheck_Profile_Name(c.name)) : 0;

    if (head->type_code < 0) {
        values_only(c);
        // A section without line model is not built in the engine: its buckling would rest on the
        // section built last, so it is not buckled and the report says so.
        if (c.mode & XSCHECK_BUCKLING_ANY)
            Io_Printf_If_Open(c.out, "%sKnicken:  kein Linienmodell des Querschnitts, Nachweis nicht möglich !!!\n"_cp,
                              c.ind);
        return finish();
    }

    if (XsCheck_Build_Section(head, c.name, values, spatial, source, messages) > 0) {
        c.flags = XSCHECK_F_NOT_BUILT;
        return finish();
    }

    // Elastic stresses over the line model (kN, kNcm, kNcm2 in; kN/cm2 out).
    double fe[8] = {N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 1e4 * B};
    Section_Line_Model_Stresses(fe);
    const Section_Line_Model &lm = Section_Line_Model_Data;
    const double s_max = 10 * lm.sigma.greatest, s_min = 10 * lm.sigma.least, s_abs = 10 * lm.sigma.largest_abs;
    const double t_abs = 10 * lm.tau.largest_abs, sv_max = 10 * lm.sigma_v.greatest;
    if (rec) {
        store_point(rec->points[0], lm.sigma.least_point);
        store_point(rec->points[1], lm.sigma.greatest_point);
        store_point(rec->points[2], larger_abs_point(lm.sigma));
        store_point(rec->points[3], lm.tau.least_point);
        store_point(rec->points[4], lm.tau.greatest_point);
        store_point(rec->points[5], larger_abs_point(lm.tau));
        store_point(rec->points[6], lm.sigma_v.greatest_point);
    }
    Io_Printf_If_Open(c.out, "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n"_cp,
                      c.ind, "╠"_cp, s_max, "╠"_cp, s_min);
    Io_Printf_If_Open(c.out, "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n"_cp,
                      c.ind, "╠"_cp, s_abs, "Í"_cp, t_abs, "╠"_cp, sv_max);
    if (!spatial && (s_max - s_min) * M_y > 0)
        c.o.sigma_o = s_min, c.o.sigma_u = s_max;
    else
        c.o.sigma_o = s_max, c.o.sigma_u = s_min;
    c.o.tau = t_abs;
    c.o.sigma_v = sv_max;
    int demand = (c.mode & XSCHECK_INTERACTION) ? 1 : 0;
    c.flags = XSCHECK_F_STRESSES;

    // Material.
    const double t_max_mm = 10 * R(49);
    const double f_y_plain = yield_strength(c, t_max_mm);
    double G = 0;
    const double E = c.aluminium ? Grade_Al_Elastic_Moduli(head->grade, &G) : Grade_Elastic_Moduli(c.grade, &G);
    double f_y = f_y_plain, eps_factor = 1.0;
    if (c.mode & XSCHECK_FIRE) f_y *= values->k_y_theta, eps_factor = 0.85;
    const double f_yd = gamma_m0 > 0 ? f_y / gamma_m0 : 0;
    const double inv_a = R(1) > 0 ? 1e4 / R(1) : 0;

    // Moduli of the simplified stress sum of element 750.
    double fac_y = 0, fac_z = 0, fac_w = 0;
    if (c.mode & XSCHECK_EL750) {
        auto factor = [&](double w_pl, double w1, double w2) {
            const double w = c.kind == 1 ? w_pl : std::min(w_pl, 1.25 * std::min(std::fabs(w1), std::fabs(w2)));
            return w > 0 ? 1e6 / w : 1e6 * w;
        };
        if (catalogue > 0) {
            fac_y = factor(R(35), R(17), R(18));
            bool keep = profile_class == 1;
            if (spatial) {
                fac_z = factor(R(36), R(19), R(20));
                fac_w = R(30) != 0 ? 1e8 * std::min(std::fabs(R(37)), std::fabs(R(38))) / R(30) : 0;
                keep = keep && fac_y > 0 && fac_z > 0 && fac_w > 0;
            }
            if (!keep) c.mode &= ~XSCHECK_EL750;
        } else {
            c.mode &= ~XSCHECK_EL750;
        }
    }

    // Plastic methods: at most one.
    double u_plastic = 0;
    bool plastic_ok = false;
    double fp[8];
    std::memcpy(fp, fe, sizeof fp);
    if (lm.mode != 1) Section_Transform_Forces(fp, lm.alpha, lm.mode);
    const bool keep = XsCheck_Get_Keep_Plastic_Results() != 0;
    auto succeed = [&](double u) {
        plastic_ok = true;
        u_plastic = u;
        c.flags |= XSCHECK_F_PLASTIC;
        if (u > 0.999)
            demand = std::max(demand, (member_flags & 4) ? 2 : 1);
        else if (sv_max > 1.001 * f_yd)
            demand = std::max(demand, 1);
    };
    if (c.mode & XSCHECK_INTERACTION) {
        double p[XSCHECK_INTERACTION_VALUES];
        for (int i = 0; i < XSCHECK_INTERACTION_VALUES; ++i) p[i] = values->interaction[i];
        p[4] = gamma_m0 > 0 ? p[4] / gamma_m0 : 0;
        double m_gr = 0, u = 0, err[2] = {0, 0};
        int exceeded = 0;
        const int e = XsCheck_Interaction_I(code, N, M_y, V_z, p, head->interaction_case, &m_gr, &exceeded, &u, err);
        if (e == 0) {
            plastic_ok = true;
            u_plastic = u;
            c.o.m_gr = m_gr;
            if (u > 0.999) {
                if (member_flags & 4) demand = 2;
            } else {
                demand = sv_max > 1.001 * f_yd ? 1 : 0;
            }
            c.flags = XSCHECK_F_INTERACTION;
            fac_z = fac_w = 0;
            Io_Printf_If_Open(c.out, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp, c.ind,
                              m_gr, "ê"_cp, "╠"_cp, u);
        } else {
            c.mode = (c.mode & ~(XSCHECK_INTERACTION | XSCHECK_EL750)) | c.fallback;
            c.flags = XSCHECK_F_INTERACTION_FAILED;
            demand = 0;
            report_interaction_error(c, e, err);
        }
    } else if (c.mode & XSCHECK_PLO) {
        const float *pv = values->plate.v;
        const Plo_Geometry geo{static_cast<int32_t>(values->plate.kind_word), 0, R(14), R(2), R(3), R(23), R(24),
                               pv[2], 100.0, 0.0};
        const double material[7] = {0.1 * f_y, 0.1 * f_yd, 0.1 * E, pv[3], pv[4], 0.0, pv[5]};
        Plo_Line_List *lines = nullptr;
        Plo_Result res{};
        const int rc = Plo_Limit_State(fp, material, &geo, &res, (c.out || keep) ? &lines : nullptr);
        if (rec) rec->plo = res;
        if (!rc) {
            Io_Printf_If_Open(c.out, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"_cp, c.ind);
            fall_back(c, XSCHECK_PLO);
        } else {
            diagnose(res.u);
            if (c.out) Plo_Report(c.out, c.ind, fp, &res, lines);
            if (res.flags & PLO_LIMIT_STATE) {
                c.o.m_gr = std::fabs(res.m_y) * 0.01;
                succeed(res.u);
            }
        }
        if (keep)
            XsCheck_Keep_Plastic_Result(0, lines);
        else if (lines)
            Plo_Lines_Free(lines);
    } else if (c.mode & XSCHECK_TSV_EX) {
        const TsvEx_Geometry geo{static_cast<int32_t>(values->plate.kind_word), 0, R(14), R(2), R(3), R(23), R(24),
                                 100.0};
        const double params[2] = {0.1 * f_y, 0.1 * f_yd};
        TsvEx_Line_List *lines = nullptr;
        TsvEx_Result res{};
        const int rc = TsvEx_Run(fp, params, &geo, &res, (c.out || keep) ? &lines : nullptr);
        if (rec) rec->tsv_ex = res;
        if (!rc) {
            Io_Printf_If_Open(c.out, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"_cp, c.ind);
            fall_back(c, XSCHECK_TSV_EX);
        } else {
            diagnose(res.v[TSVEX_U_PL]);
            if (c.out) TsvEx_Report(c.out, c.ind, fp, &res, lines);
            if (res.flags & TSVEX_VALID) {
                c.o.m_gr = std::fabs(res.v[TSVEX_M_GR]) * 0.01;
                succeed(res.v[TSVEX_U_PL]);
            }
        }
        if (keep)
            XsCheck_Keep_Plastic_Result(1, lines);
        else if (lines)
            TsvEx_Lines_Free(lines);
    } else if (c.mode & XSCHECK_TSV) {
        if (!(c.mode & XSCHECK_NO_EL755)) {
            const double ay = values->plate.v[14], az = values->plate.v[15];
            if (ay > 1.25) fp[4] *= 0.8 * ay;
            if (az > 1.25) fp[5] *= 0.8 * az, fp[7] *= 0.8 * az;
        }
        const double material[2] = {0.1 * f_y, 0.1 * f_yd};
        Tsv_Result res{};
        const int rc = Tsv_Check(fp, material, &values->plate, &res);
        if (rec) rec->tsv = res;
        if (!rc) {
            Io_Printf_If_Open(c.out, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp, c.ind);
            fall_back(c, XSCHECK_TSV);
        } else {
            diagnose(res.u);
            if (c.out) Tsv_Report(c.out, c.ind, &res);
            if (res.flags & TSV_FINAL) {
                c.o.m_gr = std::fabs(fp[4] >= 0 ? res.ms_max : res.ms_min) * 0.01;
                succeed(res.u);
                if (c.out) report_tsv_reason(c, res.flags);
            } else {
                if (c.out && !report_tsv_reason(c, res.flags))
                    Io_Printf_If_Open(c.out, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n"_cp, c.ind);
                Io_Printf_If_Open(c.out, "%s╬bDer Nachweis wird elastisch geführt !!!\n"_cp, c.ind);
                fall_back(c, XSCHECK_TSV);
            }
        }
    }

    // Elastic checks.
    bool elastic_ran = false;
    double u_el = 0;
    if (c.mode & XSCHECK_ELASTIC_MASK) {
        elastic_ran = true;
        double u_s = (c.mode & XSCHECK_NORMAL) ? over(s_abs, f_yd) : 0;
        bool el750 = false;
        double u_s750 = 0, u_v750 = 0;
        if ((c.mode & XSCHECK_EL750) && (c.mode & XSCHECK_NORMAL)) {
            double s = (std::fabs(N * inv_a) + std::fabs(M_y * fac_y) + (spatial ? std::fabs(M_z * fac_z) : 0)) * 0.001;
            if (B != 0) s += std::fabs(B * fac_w) * 0.001;
            const double sv = std::sqrt(s * s + 3 * t_abs * t_abs);
            u_s750 = over(s, f_yd), u_v750 = over(sv, f_yd);
            c.mode &= ~XSCHECK_EL750;
            el750 = true;
        }
        const double tau_rd = f_yd / std::sqrt(3.0);
        const double u_t = (c.mode & XSCHECK_SHEAR) ? over(t_abs, tau_rd) : 0;
        double sv_rd = 0, u_v = 0;
        if (c.mode & XSCHECK_COMPARISON) {
            sv_rd = f_yd;
            bool waived = false;
            if ((c.mode & XSCHECK_EL747) && (s_abs <= 0.5 * f_yd || t_abs <= 0.5 * tau_rd)) {
                waived = true;
                c.mode &= ~XSCHECK_EL749;
            }
            if (!waived) {
                if (c.mode & XSCHECK_EL749) {
                    c.mode &= ~XSCHECK_EL749;
                    bool low;
                    if (!spatial) {
                        low = s_abs <= 0.8 * f_yd;
                    } else {
                        const double sn = 0.001 * N * inv_a;
                        const double w[4] = {R(17), R(18), R(19), R(20)};
                        low = true;
                        if (w[0] != 0 && w[1] != 0 && w[2] != 0 && w[3] != 0) {
                            for (int i = 0; i < 2; ++i) {
                                low = low && std::fabs(sn + 1000 * M_y / w[i]) <= 0.8 * f_yd;
                                low = low && std::fabs(sn - 1000 * M_z / w[2 + i]) <= 0.8 * f_yd;
                            }
                        }
                    }
                    if (low) {
                        c.mode |= XSCHECK_EL749;
                        sv_rd = 1.1 * f_yd;
                    }
                }
                if (c.aluminium) sv_rd *= std::sqrt(XsCheck_Get_Aluminium_C());
                u_v = over(sv_max, sv_rd);
                c.mode &= ~XSCHECK_EL747;
            }
        }
        double u_s_out = u_s, u_v_out = u_v;
        if (el750 && ((u_s > 1 && u_s750 < u_s) || (u_v > 1 && u_v750 < u_v))) {
            sv_rd = f_yd;
            if (demand == 0) demand = 1;
            c.mode &= ~XSCHECK_EL747;
            c.mode |= XSCHECK_EL750;
            u_s_out = u_s750, u_v_out = u_v750;
        }
        u_el = std::max({u_s_out, u_v_out, u_t, u_plastic});
        c.flags |= XSCHECK_F_ELASTIC;
        if (rec) {
            rec->f_yd = 0.1 * f_yd, rec->tau_rd = 0.1 * tau_rd, rec->sigma_v_rd = 0.1 * sv_rd;
            rec->u_sigma = u_s_out, rec->u_tau = u_t, rec->u_v = u_v_out, rec->u_el = u_el;
        }
        if (c.out) {
            const char *sep = "";
            Io_Printf_If_Open(c.out, "%s", c.ind);
            if (c.mode & XSCHECK_NORMAL) {
                Io_Printf_If_Open(c.out, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp, u_s_out * f_yd, f_yd,
                                  u_s_out);
                sep = ",  ";
            }
            if (c.mode & XSCHECK_SHEAR) {
                Io_Printf_If_Open(c.out, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f"_cp, sep, "Í"_cp, "Í"_cp, u_t * tau_rd, tau_rd,
                                  u_t);
                sep = ",  ";
            }
            if (c.mode & XSCHECK_COMPARISON) {
                if (c.mode & XSCHECK_EL747) {
                    Io_Printf_If_Open(c.out, "  (El. 747)");
                } else {
                    Io_Printf_If_Open(c.out, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f"_cp, sep, "╠"_cp, "╠"_cp,
                                      u_v_out * sv_rd, sv_rd, u_v_out);
                }
                if (c.mode & XSCHECK_EL749) Io_Printf_If_Open(c.out, "  (El. 749)");
                if (c.mode & XSCHECK_EL750) Io_Printf_If_Open(c.out, "  (El. 750)");
            }
            Io_Printf_If_Open(c.out, "\n");
        }
    }

    // Governing stress and the cross-section utilisation.
    if (!(c.mode & kPlasticBits)) {
        c.o.sigma_gov = u_el * f_yd;
        c.flags |= XSCHECK_F_GOVERNING;
    }
    c.o.u = elastic_ran ? u_el : (plastic_ok ? u_plastic : 0);

    // Plate slenderness for the class the result demands.
    if (c.mode & XSCHECK_SLENDERNESS) {
        int ct_mode = (c.mode & XSCHECK_FIRE) ? 5 : 1;
        if (c.aluminium) {
            if (catalogue <= 0) ct_mode |= 0x2000;
            if (Grade_Al_Is_Buckling_Class_B(head->grade)) ct_mode |= 0x1000;
        }
        const XsCheck_Plate_Ratio_Input in{code ? code->word[0] : 0, ct_mode, f_y_plain, E, f_yd, eps_factor, nullptr};
        XsCheck_Plate_Ratio_Result r{};
        XsCheck_Plate_Ratios(&in, &r);
        const int k = 2 - demand;
        c.o.u_ct_internal = r.internal[k];
        c.o.u_ct_outstand = r.outstand[k];
        c.flags |= XSCHECK_F_SLENDERNESS;
        if (rec) {
            rec->cls = 2 - demand;
            rec->u_ct_internal = r.internal[k];
            rec->u_ct_outstand = r.outstand[k];
            rec->u_ct_max = std::max(r.internal[k], r.outstand[k]);
        }
        const char *lab = c.labels.slenderness;
        if (c.kind != 0) {
            const char *table = c.aluminium ? "EN 1999-1-1, Tab. 6.2"
                                : (code && (code->word[0] & XSCHECK_CODE_2025)) ? "EN 1993-1-1:2025, Tab. 7.3"
                                                                                 : "EN 1993-1-1, Tab. 5.2";
            Io_Printf_If_Open(c.out, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                              c.ind, lab, table, 3 - demand, "¥"_cp, r.eps[k], lab, r.internal[k], lab, r.outstand[k]);
        } else {
            const char *table = demand == 0 ? "12-14" : demand == 1 ? "15" : "18";
            Io_Printf_If_Open(c.out, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"_cp,
                              c.ind, lab, table, "¥"_cp, r.eps[k], lab, r.internal[k], lab, r.outstand[k]);
        }
    }

    // Flexural buckling.
    if (c.mode & XSCHECK_BUCKLING_ANY) {
        XsCheck_Buckling_Input b{};
        b.mode = c.mode;
        b.N = N;
        b.code_kind = c.kind;
        b.grade = c.aluminium ? head->grade : c.grade;
        b.gamma_m1 = gamma_m1;
        b.spatial = spatial;
        b.catalogue_count = catalogue;
        b.type_code = head->type_code;
        b.turned = c.name[0] == '-';
        b.profile_class = profile_class;
        b.beta_y = values->beta_y, b.beta_z = values->beta_z;
        b.length_y = values->length_y, b.length_z = values->length_z;
        b.k_y_theta = values->k_y_theta, b.k_e_theta = values->k_e_theta;
        XsCheck_Buckling_Engine_Values(&b);
        c.flags |= XsCheck_Buckling(&b, &c.o.u_b);
    }
    return finish();
}

uint32_t XsCheck_Check_Member(const XsCheck_Code_Word *code, double N, double V_y, double V_z, double T_t,
                              double M_y, double M_z, double T_w, double B, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              double *sigma_o, double *sigma_u, double *tau, double *sigma_v, double *sigma_gov,
                              double *M_gr, double *U_ct_internal, double *U_ct_outstand, double *U,
                              int member_flags, int spatial, FILE *source, FILE *messages,
                              XsCheck_Result_Record *record) {
    double u_b = 0;
    return XsCheck_Check(code, N, V_y, V_z, T_t, M_y, M_z, T_w, B, head, name, values, gamma_m, sigma_o, sigma_u, tau,
                         sigma_v, sigma_gov, M_gr, U_ct_internal, U_ct_outstand, U, gamma_m, &u_b, member_flags,
                         spatial, source, messages, record);
}

uint32_t XsCheck_Check_Forces(const XsCheck_Code_Word *code, const double *f, const Section_Head *head,
                              const char *name, const Section_Check_Values *values, double gamma_m,
                              XsCheck_Outputs *out, int member_flags, int spatial, FILE *source, FILE *messages) {
    XsCheck_Outputs local{};
    XsCheck_Outputs *o = out ? out : &local;
    static const double zero[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (!f) f = zero;
    return XsCheck_Check(code, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], head, name, values, gamma_m,
                         &o->sigma_o, &o->sigma_u, &o->tau, &o->sigma_v, &o->sigma_gov, &o->m_gr, &o->u_ct_internal,
                         &o->u_ct_outstand, &o->u, gamma_m, &o->u_b, member_flags, spatial, source, messages, nullptr);
}

uint32_t XsCheck_Check_No_Warping_Torsion(const XsCheck_Code_Word *code, double N, double V_y, double V_z,
                                          double T_t, double M_y, double M_z, double B, const Section_Head *head,
                                          const char *name, const Section_Check_Values *values, double gamma_m,
                                          XsCheck_Outputs *out, int member_flags, int spatial, FILE *source,
                                          FILE *messages) {
    const double f[8] = {N, V_y, V_z, T_t, M_y, M_z, 0, B};
    return XsCheck_Check_Forces(code, f, head, name, values, gamma_m, out, member_flags, spatial, source, messages);
}
