// The stresses at the section points of a beam splice: the beam's net section with the bolt holes
// of the tension flanges and the web, or one web plate with its holes, for N at the gross centroid
// and M; the web, top-flange and bottom-flange values of larger magnitude.
#include "lasche_verify.h"

#include "anschluss_record.h"
#include "lasche_set.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_record.h"
#include "qclass.h"
#include "rec_version.h"

#include <cmath>
#include <memory>

namespace {

bool i_type(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

const Lasche_Bolt_Group &group_of(const Lasche_Set &s, int side) { return side == 0 ? s.right : s.left; }

// n_2 holes of the group at offset + e_2 + i p_2 from the part's start. The section engine builds
// one hole in each segment of a part, so the row comes with n_2 - 1 splits (stiffeners without
// lines) halfway between the holes, measured from the part's reference ref.
void add_holes(QClass_Section_Set &set, int part, const Lasche_Bolt_Group &g, double offset, double ref) {
    QClass_Hole_Row &row = set.holes[part];
    QClass_Stiffener_Set &splits = set.stiffeners[part];
    const double d0 = g.fastener.d + g.fastener.dd;
    const int n = g.n_2 < QCLASS_MAX_STIFFENERS ? g.n_2 : QCLASS_MAX_STIFFENERS;
    if (n < 1) return;
    for (int i = 0; i < n; ++i) {
        row.diameter[i] = d0;
        row.position[i] = offset + g.e_2 + i * g.p_2;
    }
    splits.count = n - 1;
    splits.side = -1;
    for (int i = 0; i + 1 < n; ++i) splits.position[i] = i == 0 ? offset + g.e_2 + g.p_2 / 2 - ref : g.p_2;
}

// The value of larger magnitude; the first on a tie.
double larger(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

double Lasche_Web_Plate_Top(const Anschluss_Geometry *g) {
    if (!g) return 0.0;
    return g->left.beam.z_s + g->web_plates_offset - g->plates_web.outer.b / 2;
}

int Lasche_Section_Point_Stresses(const Anschluss_Geometry *g, int side, double *out, double N, double M, int variant,
                                  FILE *list, int level, int intermediate) {
    if (out) out[0] = out[1] = out[2] = 0.0;
    if (!g || !out || side < 0 || side > 1) return 1;
    if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) return 0;

    // 2. The section: one web plate as a flat bar, or the side's beam.
    const bool plate = variant == LASCHE_WEB_PLATE;
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    Profile_Record &p = set->section;
    if (plate) Profile_From_Plate(&g->plates_web.outer, &p);
    else Profile_Copy(&Anschluss_Geometry_Side(g, side)->beam, &p);
    const double z_s_gross = p.z_s;

    // 3. The stress points.
    const bool flat = p.type == 1;
    if (!flat && !i_type(p.type)) return 1;
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(&p, &r_o, &r_u, nullptr, nullptr);
    const double h = p.h, t_fo = flat ? 0.0 : p.t_o, t_fu = flat ? 0.0 : p.t_u;
    struct Point {
        int flags;
        double y, z;
    };
    Point pts[6];
    int n = 0;
    if (flat) {
        pts[n++] = {QCLASS_PART_WEB, 0.0, 0.0};
        pts[n++] = {QCLASS_PART_WEB, 0.0, h};
    } else {
        pts[n++] = {QCLASS_PART_WEB, 0.0, t_fo + r_o};
        pts[n++] = {QCLASS_PART_WEB, 0.0, h - r_u - t_fu};
        pts[n++] = {QCLASS_PART_TOP_FLANGE, p.b_o / 2, t_fo / 2};
        pts[n++] = {QCLASS_PART_TOP_FLANGE, -p.b_o / 2, t_fo / 2};
        pts[n++] = {QCLASS_PART_BOTTOM_FLANGE, p.b_u / 2, h - t_fu / 2};
        pts[n++] = {QCLASS_PART_BOTTOM_FLANGE, -p.b_u / 2, h - t_fu / 2};
    }

    // 5. Hole rows: index 0 web, 1 top flange, 2 bottom flange.
    const bool detail = list && level > 1 && intermediate;
    if (plate) {
        if (g->plates_web.kind) add_holes(*set, 0, group_of(g->plates_web, side), 0.0, 0.0);
    } else if (!flat || g->plates_web.kind) {
        const double sigma_top = N / p.A + M / p.I_y * (t_fo / 2 - p.z_s);
        const double sigma_bot = N / p.A + M / p.I_y * (h - p.z_s - t_fu / 2);
        if (!flat && g->plates_top.kind) {
            if (sigma_top < -0.001) {
                if (detail)
                    OList_Printf(list, "%sIm Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp,
                                 Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            } else {
                add_holes(*set, 1, group_of(g->plates_top, side), 0.0, 0.0);
            }
        }
        if (!flat && g->plates_bottom.kind) {
            if (sigma_bot < -0.001) {
                if (detail)
                    OList_Printf(list, "%sIm Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp,
                                 Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
            } else {
                add_holes(*set, 2, group_of(g->plates_bottom, side), 0.0, 0.0);
            }
        }
        if (g->plates_web.kind) {
            // the plates' top edge below this beam's top edge; the right beam's top edge lies
            // z_s,1 + offset - z_s,2 below the left one's
            double top = Lasche_Web_Plate_Top(g);
            if (side == 0) top -= g->left.beam.z_s + g->splice_height_offset - g->right.beam.z_s;
            add_holes(*set, 0, group_of(g->plates_web, side), top, t_fo);
        }
        if (detail && g->plates_top.kind)
            OList_Printf(list, "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    }

    // 6. The points.
    set->point_count = n;
    for (int i = 0; i < n; ++i) {
        QClass_Stress_Point &q = set->points[i];
        q.number = i + 1;
        q.part_flags = pts[i].flags;
        q.y = pts[i].y;
        q.z = pts[i].z;
    }

    // 7. Net section values, then the stresses with N moved from the gross to the net centroid.
    if (list && level > 1) {
        QClass_Print_Section_Values(set.get(), &set->section, list, 1, 0);
        OList_Add_Space_Before(0.3);
    }
    bool failed = QClass_Stress_Points(set.get(), nullptr, list) != 0;
    if (!failed) {
        QClass_Internal_Forces f;
        QClass_Clear_Internal_Forces(&f);
        f.n = N;
        f.m_y = M + N * (z_s_gross - set->section.z_s);
        failed = QClass_Stress_Points(set.get(), &f, list) != 0;
    }
    if (failed) {
        if (list)
            OList_Printf(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Rec_Line_Prefix,
                         Rec_Verdict_Red_Marks());
        return 1;
    }

    // 8. Report.
    if (list && level > 0 && intermediate) {
        const double tabs[] = {6, 19, 32};
        OList_Set_Tabs(2, nullptr, tabs, 3);
        if (level == 1) OList_Printf(list, "%s%s:", Rec_Line_Prefix, "Spannungen in den Querschnittspunkten");
        else OList_Printf(list, "%s╬H%s"_cp, Rec_Line_Prefix, "Spannungen in den Querschnittspunkten");
        OList_Printf(list, "\n");
        for (int i = 0; i < n; ++i) {
            const QClass_Stress_Point &q = set->points[i];
            OList_Printf(list, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n"_cp,
                         Rec_Line_Prefix, q.number, q.y, q.z, q.sigma);
        }
        OList_Clear_Tabs();
    }

    // 9. The pair maxima.
    const QClass_Stress_Point *q = set->points;
    out[0] = larger(q[0].sigma, q[1].sigma);
    if (!flat) {
        out[1] = larger(q[2].sigma, q[3].sigma);
        out[2] = larger(q[4].sigma, q[5].sigma);
    }
    return 0;
}
