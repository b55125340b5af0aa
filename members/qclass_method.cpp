// Preconditions of the verification methods and of shear buckling: the cross-section class
// that the elastic (class 3) and the elastic-plastic method (class 2) admit, for the profile and
// for the web alone, the c/t utilisation for a method, and h_w/t_w <= 72 eps/eta.
#include "qclass.h"

#include "annex_set.h"
#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

namespace {

int allowed_class(int method) { return method == 0 ? 3 : 2; }
const char *method_name(int method) { return method == 0 ? "Elastisch-Elastisch" : "Elastisch-Plastisch"; }

void method_line(FILE *list, int detail, int method) {
    if (list && detail > 1)
        OList_Printf(list, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n"_cp, Rec_Line_Prefix, method_name(method),
                     allowed_class(method));
}

// The verdict after "... Q-Klasse %d": the red ">" and the demand for a closer check, or the
// less-or-equal sign and the purple "ok".
void write_class_limit(FILE *list, int flag, int allowed) {
    if (flag)
        OList_Printf(list, " %s╬H>╬r%s %d  ê  genauer Nachweis erforderlich %s"_cp, Rec_Markup_Red(),
                     Rec_Markup_Colour_End(), allowed, Rec_Verdict_Red_Marks());
    else
        OList_Printf(list, " ¾ %d  %s"_cp, allowed, Rec_Verdict_Ok_Purple());
    OList_Printf(list, "\n");
}

} // namespace

double QClass_Method_Utilisation(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                                 int ignore_gamma, int plain_eps, FILE *list, int detail) {
    if (!p || method < 0 || p->origin == PROFILE_ORIGIN_IMPORTED) return 0;
    double u = 0;
    QClass_Section_Class(p, n, m_y, m_z, gamma_m0, ignore_gamma, plain_eps, nullptr, nullptr, nullptr,
                         allowed_class(method), &u, list, detail, "");
    return u;
}

namespace {
// The class of the whole profile against the method's allowed class, with its verdict line
// ("...Q-Klasse des Profils %d" behind the given head; only for a class above 0 when asked).
int check_profile(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0, int ignore_gamma,
                  int plain_eps, FILE *list, int detail, const char *head, bool only_classified) {
    if (!p || method < 0 || p->origin == PROFILE_ORIGIN_IMPORTED) return 0;
    method_line(list, detail, method);
    const int allowed = allowed_class(method);
    const int cls = QClass_Section_Class(p, n, m_y, m_z, gamma_m0, ignore_gamma, plain_eps, nullptr, nullptr, nullptr,
                                         0, nullptr, nullptr, detail, "");
    const int flag = cls > allowed ? 1 : 0;
    if (list && (cls > 0 || !only_classified)) {
        OList_Printf(list, "%s%sQ-Klasse des Profils %d", Rec_Line_Prefix, head, cls);
        write_class_limit(list, flag, allowed);
    }
    return flag;
}
} // namespace

int QClass_Check_Method(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                        int ignore_gamma, int plain_eps, FILE *list, int detail) {
    return check_profile(p, method, n, m_y, m_z, gamma_m0, ignore_gamma, plain_eps, list, detail, "", false);
}

int QClass_Check_Method_Profile(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                                FILE *list, int detail) {
    return check_profile(p, method, n, m_y, m_z, gamma_m0, 1, 0, list, detail, "Plattenbeulen: ", true);
}

int QClass_Check_Method_Web(Profile_Record *p, int method, double n, double m_y, double m_z, double gamma_m0,
                            FILE *list, int detail) {
    if (!p || method < 0 || p->origin == PROFILE_ORIGIN_IMPORTED) return 0;
    method_line(list, detail, method);
    const int allowed = allowed_class(method);
    int web = 0;
    QClass_Section_Class(p, n, m_y, m_z, gamma_m0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr, 0, "");
    const int flag = web > allowed ? 1 : 0;
    if (list) {
        OList_Printf(list, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", Rec_Line_Prefix, web);
        write_class_limit(list, flag, allowed);
    }
    return flag;
}

int QClass_Shear_Buckling(double h_p, double t_p, double f_y, double e, FILE *list, int detail) {
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    const double eta = b && b->ec3_8.eta > 0 ? b->ec3_8.eta : 1.0;
    const double eps = OList_Write_Epsilon(f_y, e, nullptr);
    const double limit = 72 * eps / eta;
    const double ratio = t_p > 0 ? h_p / t_p : 0;
    const int flag = ratio > limit + 0.001 ? 1 : 0;
    if (!list) return flag;
    OList_Printf(list, "%sSchubbeulen: h╬\\p╬r/t╬\\p╬r = %.2lf"_cp, Rec_Line_Prefix, ratio);
    if (flag)
        OList_Printf(list, " %s╬H>╬r%s 72%s¥/┴ = %.2lf"_cp, Rec_Markup_Red(), Rec_Markup_Colour_End(), Rec_Times_Sign,
                     limit);
    else
        OList_Printf(list, " ¾ 72%s¥/┴ = %.2lf"_cp, Rec_Times_Sign, limit);
    if (detail > 1) OList_Printf(list, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm"_cp, h_p, t_p);
    if (flag)
        OList_Printf(list, "  ê  genauer Nachweis erforderlich %s"_cp, Rec_Verdict_Red_Marks());
    else
        OList_Printf(list, "  %s", Rec_Verdict_Ok_Purple());
    OList_Printf(list, "\n");
    return flag;
}
