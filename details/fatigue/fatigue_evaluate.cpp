// The fatigue evaluation at the notch points: section values of the stiffened girder, local
// stresses under the wheel or point load, moments about the stiffened centroid, the stresses of
// every load case at every notch point (section engine, bolt rows), their corrections at crane
// rail and weld points, and the ranges with their check.
#include <algorithm>
#include <cmath>
#include <memory>

#include "details_crane_loads.h"
#include "details_fatigue_record.h"
#include "fastener.h"
#include "fatigue_work.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"
#include "vexowin_curob.h"

namespace {

const char *const P = Rec_Line_Prefix;

// Hands the girder's transverse or longitudinal stiffeners, as the record holds them, to the
// section engine through the set's first stiffener entry. Both users clear the set first, so with
// no stiffeners that entry keeps its cleared count.
void stiffeners_into_set(const Details_Fatigue_Work_Record *w, QClass_Section_Set *set) {
    if (w->stiffener_count > 0) {
        QClass_Stiffener_Set &s = set->stiffeners[0];
        // The cap limits the copy loop below to QCLASS_MAX_STIFFENERS positions; distances beyond
        // that number are dropped without a message.
        s.count = std::min<int>(w->stiffener_count, QCLASS_MAX_STIFFENERS);
        Profile_Copy(&w->stiffener, &s.section);
        for (int k = 0; k < s.count; ++k) s.position[k] = w->stiffener_distances[k];
    }
    // The side goes into every entry of the set, also when the record has no stiffeners.
    for (QClass_Stiffener_Set &s : set->stiffeners) s.side = w->stiffener_side;
}

// Decides which notch points the section engine evaluates. Plate points and kinds below
// DETAILS_NOTCH_GIRDER drop out when they carry the end-plate or rib flag; a plate point without
// these flags still takes part. Excluded points get no value from Details_Notch_Point_Stresses.
bool stress_point(const Details_Notch_Point &p) {
    return !((p.kind == DETAILS_NOTCH_PLATE || p.kind < DETAILS_NOTCH_GIRDER) && (p.flags & (FAT_END_PLATE | FAT_RIB)));
}

void stress_error(FILE *list) {
    if (list)
        OList_Printf(list, "%sFehler bei der Berechnung der Spannungen in den Kerbpunkten %s\n", P,
                     Rec_Verdict_Red_Marks());
}

// Local stresses under the load on the upper flange and the web bending stress of a crane runway;
// 0, or 1 when the web bending stress cannot be computed.
int local_load_stresses(Details_Fatigue_Work_Record *w, const Profile_Record &s, double r, FILE *list, int level,
                        int intermediate, double *sigma_T) {
    *sigma_T = 0;
    // sigma_T is zeroed before this exit, so a caller without a wheel load, or with the load on
    // the lower flange, gets 0 and not an unset value. The negated comparison also turns away a
    // load that is not a number.
    if (!(w->wheel_load > 0.001) || w->lower_flange_load) return 0;
    const double F = w->wheel_load, s_s = w->rigid_length, t_w = s.t_w, t_f = s.t_o;
    // The load spreads from the outer flange face down to the web section through the flange
    // thickness and the root radius on both sides. With s_s = 100, t_f = 10 and r = 15 mm the
    // length is 100 + 20 + 30 = 150 mm.
    const double s_w = s_s + 2 * t_f + 2 * r;
    const bool out = list && level >= 1;
    if (out) {
        if (intermediate || level >= 2) {
            OList_Printf(list, "%swirksame Lasteinleitungslänge bezogen ...\n"_cp, P);
            OList_Printf(list, "%s... auf die Flanschaußenkante "_cp, P);
            OList_Printf(list, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm"_cp, Rec_Times_Sign, s_s);
            OList_Printf(list, " / ... auf den Steganschnitt ");
            OList_Printf(list, "s╬\\w╬r = l╬\\eff╬r"_cp);
            if (s.rolled) OList_Printf(list, " + 2%sr", Rec_Times_Sign);
            OList_Printf(list, " = %.1lf mm\n", s_w);
            OList_Printf(list, "%slokale Spannungen ...\n", P);
        }
        if (w->crane) {
            const Details_Crane_Record &c = w->crane_runway;
            // Directly under the rail the load has not yet spread through the flange, so s_s is
            // used here and s_w further down for the web. The test keeps the division away from a
            // zero area.
            if (s_s * t_w > 0.001) {
                const double sz = -F / (s_s * t_w);
                OList_Printf(list, "%s... an der Schiene ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, P, sz, -0.2 * sz);
            }
            if (c.connection_kind > 0 && 2 * c.a_w * s_s > 0.001) {
                const double sz = -F / (2 * c.a_w * s_s);
                OList_Printf(list, " / ... an der Schweißnaht ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, sz, -0.2 * sz);
            }
            OList_Printf(list, "\n");
        }
        if (t_w * s_w > 0.001) {
            // Compression is negative, and the accompanying shear is a fifth of its magnitude. F =
            // 150000 N on t_w = 10 mm and s_w = 150 mm gives -100 N/mm² and a shear of 20 N/mm².
            const double sz = -F / (t_w * s_w);
            OList_Printf(list, "%s... am Trägersteg ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, P, sz, -0.2 * sz);
            if (!s.rolled && 2 * s.a_top * s_w > 0.001) {
                const double sw = -F / (2 * s.a_top * s_w);
                OList_Printf(list, " / ... an der Schweißnaht ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, sw,
                             -0.2 * sw);
            }
            OList_Printf(list, "\n");
        }
    }
    // This runs with or without a list, because local_point_stresses needs sigma_T for its
    // results. A return below -0.1 is the error mark and ends the evaluation.
    if (w->crane) {
        *sigma_T = Details_Web_Bending_Stress(&s, w->eccentricity, w->panel_length, F, &w->crane_runway, list, level);
        if (*sigma_T < -0.1) return 1;
    }
    if (out) OList_Add_Space_Before(0.3);
    return 0;
}

// Moves the bending moments from the centroid of the bare girder (z_s0, y_s0) to that of the
// stiffened section by adding normal force times offset. The load cases are changed in place, so a
// second call with the same arguments would add the shift again.
void shift_moments(Details_Fatigue_Work_Record *w, double z_s0, double y_s0, const Profile_Record &s, FILE *list,
                   int level, int intermediate) {
    // Without this flag the moments are taken as already referring to the stiffened section and
    // stay untouched.
    if (!w->unstiffened_forces) return;
    if (!(std::fabs(s.z_s - z_s0) > 0.001 || std::fabs(s.y_s - y_s0) > 0.001)) return;
    for (int i = 0; i < w->load_case_count; ++i) {
        double *f = w->load_cases[i].forces;
        if (std::fabs(f[0]) > 0.001) {
            // Forces are in N and moments in Nmm. With N = 100000 N, z_s0 = 150 and z_s = 140 mm
            // the moment grows by 100000 * 10 = 1000000 Nmm, printed below as 1.00 kNm.
            f[2] += f[0] * (z_s0 - s.z_s);
            f[4] += f[0] * (y_s0 - s.y_s);
        }
    }
    // Everything past this point is output; the shift itself does not depend on the list or the
    // level.
    if (!(list && level >= 2 && intermediate)) return;
    const double tabs[2] = {7, 24};
    OList_Set_Tabs(2, nullptr, tabs, 2);
    OList_Printf(list, "%s╬_Biegemomente bezogen auf den versteiften Querschnitt\n"_cp, P);
    OList_Printf(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r-N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, P, Rec_Times_Sign,
                 s.z_s - z_s0);
    OList_Printf(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r+N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, Rec_Times_Sign,
                 y_s0 - s.y_s);
    for (int i = 0; i < w->load_case_count; ++i)
        OList_Printf(list, "%sLk %d:╬tM╬\\y,Ed╬r' = %.2lf kNm ╬tM╬\\z,Ed╬r' = %.2lf kNm\n"_cp, P, i + 1,
                     w->load_cases[i].forces[2] * 1e-6, w->load_cases[i].forces[4] * 1e-6);
    OList_Add_Space_Before(0.3);
}

// The factor from the section's stresses at a weld point to the stresses in its welds: for the
// welds of the end plate the flange's or the web's area over the weld area A_w, and for every weld
// point one half, the force shared by two weld lines. With a list (level 1 and above) each weld
// point's line names the factor, so that the stresses of the ranges below follow from the section's.
struct Weld_Factor {
    double factor = 1;
    double A_w = 0;        // the weld area of an end-plate weld, 0 for other weld points
    const char *part = ""; // its member part: flange or web
    bool local = false;    // the end of the web weld: the web's thickness over two throats a_w
    double a_w = 0;
};

// Scales a section stress by the ratio of the member part's area to its weld area, then halves it.
// With b_o = 200, t_o = 15, t_w = 9, r_o = 18 and a_w1 = 6 mm, A_w is (200 - 36 - 9) * 6 = 930
// mm², the ratio 3000 / 930 = 3.226 and the result 1.613. The flags are tested in order, so a
// point marked both as weld end and as web is treated as weld end.
Weld_Factor weld_factor(const Details_Fatigue_Work_Record *w, const Details_Notch_Point &p, double r_o, double r_u) {
    const Profile_Record &g = w->girder;
    Weld_Factor f;
    if (p.kind == DETAILS_NOTCH_PLATE) {
        if (p.flags & FAT_UPPER_FLANGE) {
            f.A_w = (g.b_o - 2 * r_o - g.t_w) * w->a_w1;
            if (f.A_w > 0.001) f.factor = g.b_o * g.t_o / f.A_w;
            f.part = "b╬\\f╬r%st╬\\f╬r/(2%sA╬\\w╬r)"_cp;
        } else if (p.flags & FAT_LOWER_FLANGE) {
            f.A_w = (g.b_u - 2 * r_u - g.t_w) * w->a_w2;
            if (f.A_w > 0.001) f.factor = g.b_u * g.t_u / f.A_w;
            f.part = "b╬\\f╬r%st╬\\f╬r/(2%sA╬\\w╬r)"_cp;
        } else if (p.flags & FAT_WELD_END) {
            // at its end the weld takes the web's stresses over the web's thickness locally
            f.local = true;
            // With t_w = 10 and a_w3 = 5 mm the ratio is 2, which the halving below turns into 1.
            // A missing throat leaves the ratio at 1.
            if (w->a_w3 > 0.001) f.factor = g.t_w / w->a_w3;
            f.part = "t╬\\w╬r/(2%sa╬\\w╬r)"_cp;
        } else if (p.flags & FAT_WEB) {
            const double h_w = g.h - g.t_o - g.t_u;
            // The weld stops at the root radii, while the web area in the factor below runs over
            // the full depth between the flanges.
            f.A_w = (h_w - r_o - r_u) * w->a_w3;
            if (f.A_w > 0.001) f.factor = h_w * g.t_w / f.A_w;
            f.part = "h╬\\w╬r%st╬\\w╬r/(2%sA╬\\w╬r)"_cp;
        }
        // A tiny or negative area, as with a flange too narrow for its radii, becomes 0. The ratio
        // has then stayed at 1, the final factor is 0.5, and print_weld_factor writes the plain
        // two-weld text.
        if (!(f.A_w > 0.001)) f.A_w = 0;
        if (f.local) f.a_w = w->a_w3;
    }
    f.factor *= 0.5;
    return f;
}

// The part text doubles as a format string: the weld-end text holds one placeholder for the times
// sign, the flange and web texts hold two. A new text has to match the number of arguments passed
// in its branch.
void print_weld_factor(FILE *list, int k, const Weld_Factor &f, const Details_Notch_Point &p) {
    if (f.local) {
        OList_Printf(list, "%sPkt. %d (Stegnahtende): ╠, Í in der Naht = "_cp, P, k + 1);
        OList_Printf(list, f.part, Rec_Times_Sign);
        OList_Printf(list, " = %.3lf%s(╠╬\\x╬r, Í╬\\xz╬r),  a╬\\w╬r = %.1lf mm\n"_cp, f.factor, Rec_Times_Sign, f.a_w);
        return;
    }
    OList_Printf(list, "%sPkt. %d (Schweißnaht): ╠, Í in der Naht = "_cp, P, k + 1);
    if (f.A_w > 0.001) {
        OList_Printf(list, f.part, Rec_Times_Sign, Rec_Times_Sign);
        OList_Printf(list, " = %.3lf%s(╠╬\\x╬r, Í╬\\xz╬r)"_cp, f.factor, Rec_Times_Sign);
        if (p.flags & FAT_WEB)
            OList_Printf(list, ",  A╬\\w╬r = (h╬\\w╬r - r╬\\o╬r - r╬\\u╬r)%sa╬\\w╬r = %.1lf mm²\n"_cp, Rec_Times_Sign, f.A_w);
        else
            OList_Printf(list, ",  A╬\\w╬r = (b╬\\f╬r - 2r - t╬\\w╬r)%sa╬\\w╬r = %.1lf mm²\n"_cp, Rec_Times_Sign, f.A_w);
    } else {
        OList_Printf(list, "%.3lf%s(╠╬\\x╬r, Í╬\\xz╬r)  (zwei Nähte)\n"_cp, f.factor, Rec_Times_Sign);
    }
}

// Works in two passes: the weld factors depend on geometry alone and are found and printed once
// per point, then applied to the stresses of each load case. The stresses are overwritten, so the
// section and bolt stresses must be in place before this runs, and it must run once per
// evaluation.
void weld_and_rail_corrections(Details_Fatigue_Work_Record *w, const Profile_Record &s, FILE *list, int level) {
    const Profile_Record &g = w->girder;
    double r_o = 0, r_u = 0, k_o = 0, k_u = 0;
    Profile_Root_Sizes(&g, &r_o, &r_u, &k_o, &k_u);
    const Details_Crane_Record &c = w->crane_runway;
    Weld_Factor factors[FATIGUE_POINTS];
    for (int k = 0; k < w->notch_count && k < FATIGUE_POINTS; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        // The points kept here are the same ones that read factors[k] in the second pass; a change
        // to one condition needs the same change in the other.
        if (p.kind < DETAILS_NOTCH_GIRDER || p.kind == DETAILS_NOTCH_CRANE || !(p.flags & FAT_WELD)) continue;
        factors[k] = weld_factor(w, p, r_o, r_u);
        if (list && level >= 1) print_weld_factor(list, k, factors[k], p);
    }
    for (int i = 0; i < w->load_case_count; ++i) {
        Details_Fatigue_Load_Case &lc = w->load_cases[i];
        for (int k = 0; k < w->notch_count && k < FATIGUE_POINTS; ++k) {
            const Details_Notch_Point &p = w->notch_points[k];
            if (p.kind < DETAILS_NOTCH_GIRDER) continue;
            double sigma = lc.sigma_x[k], tau = lc.tau[k];
            if (p.kind == DETAILS_NOTCH_CRANE) {
                // the rail fixing bolts weaken the upper flange by two holes
                const double d_h = Bolt_Hole_Diameter(&c.fasteners);
                // The gross flange stress is raised by gross over net area. With b_o = 200, t_o =
                // 15 and d_h = 22 mm the net area is 3000 - 660 = 2340 mm², so the stress grows by
                // 1.282.
                const double net = s.b_o * s.t_o - 2 * s.t_o * d_h;
                // Crane points without both flags, or with no net area left, get a normal stress
                // of 0 from the load cases.
                sigma = (p.flags & FAT_UPPER_FLANGE) && (p.flags & FAT_CATEGORY) && net > 0.001
                            ? sigma * s.b_o * s.t_o / net
                            : 0.0;
                tau = 0;
            } else if (p.flags & FAT_WELD) {
                sigma *= factors[k].factor;
                tau *= factors[k].factor;
            }
            lc.sigma_x[k] = sigma;
            lc.tau[k] = tau;
        }
    }
}

// Stores the wheel's stresses apart from the load cases, in four rows per point: vertical stress
// and its shear for a load on top, longitudinal and transverse stress for a load on the lower
// flange. Details_Fatigue_Ranges adds them to the ranges. Entries of skipped points are left as
// they were.
void local_point_stresses(Details_Fatigue_Work_Record *w, const Profile_Record &s, double r, double sigma_T,
                          FILE *list, int level) {
    if (!(w->wheel_load > 0.001)) return;
    const double F = w->wheel_load;
    bool used0 = false, used1 = false;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (p.kind < DETAILS_NOTCH_GIRDER || !(p.flags & FAT_LOCAL)) continue;
        if (!w->lower_flange_load) {
            const double L = w->rigid_length + 2 * s.t_o + 2 * (s.rolled ? r : 0.0);
            const double a_w = w->crane_runway.a_w;
            double sigma = 0;
            // A point with FAT_CATEGORY takes the web stress over the spread length; a weld
            // without that flag takes the stress of two weld lines over the rigid length, before
            // the load has spread.
            if ((p.flags & FAT_CATEGORY) && s.t_w * L > 0.001) sigma = -F / (s.t_w * L);
            else if (!(p.flags & FAT_CATEGORY) && (p.flags & FAT_WELD) && 2 * a_w * w->rigid_length > 0.001)
                sigma = -F / (2 * a_w * w->rigid_length);
            // The shear is taken before the web bending stress is added, so it follows from the
            // direct pressure alone.
            const double tau = -0.2 * sigma;
            if (std::fabs(sigma_T) > 0.001) {
                // Web bending has opposite signs on the two web faces. With sigma = -100 and
                // sigma_T = 30 a point at y_f = 5 gets -130 and one at y_f = -5 gets -70; points
                // within 0.1 mm of the axis get no bending part.
                if (p.y_f > 0.1) sigma -= sigma_T;
                else if (p.y_f < -0.1) sigma += sigma_T;
            }
            w->local_stresses[0][k] = sigma;
            w->local_stresses[1][k] = tau;
        } else if (w->crane) {
            // Index into lower_flange_stresses, where entries 0 to 2 hold the longitudinal and 3
            // to 5 the transverse stresses of the same three points. It stays -1 for a notch point
            // that matches none of them, which is then skipped.
            int point = -1;
            if (p.kind == DETAILS_NOTCH_GIRDER && (p.flags & FAT_LOWER_FLANGE))
                point = (p.flags & FAT_LOWER_POINT_0) ? 0 : 2;
            else if (p.kind == DETAILS_NOTCH_CRANE) point = 1;
            else if (p.kind == DETAILS_NOTCH_TRANSVERSE && (p.flags & FAT_LOWER_FLANGE)) {
                if (p.flags & FAT_LOWER_POINT_0) point = 0, used0 = true;
                else if (p.flags & FAT_LOWER_POINT_1) point = 1, used1 = true;
            }
            if (point < 0) continue;
            w->local_stresses[2][k] = w->lower_flange_stresses[point];
            w->local_stresses[3][k] = w->lower_flange_stresses[3 + point];
        }
    }
    if ((used0 || used1) && list && level >= 1) {
        OList_Printf(list, "%slokale Spannungen in den Kerbpunkten der Quersteifen am Unterflansch:\n", P);
        if (used0)
            OList_Printf(list, "%s╠╬\\ux,Ed╬r(3) = ╠╬\\ux,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(3) = ╠╬\\uy,Ed╬r(0) = %.1lf N/mm²\n"_cp,
                         P, w->lower_flange_stresses[0], w->lower_flange_stresses[3]);
        if (used1)
            OList_Printf(list, "%s╠╬\\ux,Ed╬r(4) = ╠╬\\ux,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(4) = ╠╬\\uy,Ed╬r(1) = %.1lf N/mm²\n"_cp,
                         P, w->lower_flange_stresses[1], w->lower_flange_stresses[4]);
        OList_Add_Space_Before(0.3);
    }
}

} // namespace

// Builds a set holding just the stiffeners and has the engine work out the values for the caller's
// copy. The evaluation compares the copy's centroid before and after this call to see how far the
// stiffeners move it.
int Details_Work_Section_Values(Details_Fatigue_Work_Record *w, Profile_Record *copy, int level) {
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    stiffeners_into_set(w, set.get());
    return QClass_Print_Section_Values(set.get(), copy, nullptr, level, 0);
}

// Passes the selected notch points to the section engine in one set and copies the results back
// for each load case. Returns 0, or 1 on too many points, an engine failure or a changed point
// count.
int Details_Notch_Point_Stresses(Details_Fatigue_Work_Record *w, const Profile_Record *copy) {
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    Profile_Copy(copy, &set->section);
    stiffeners_into_set(w, set.get());
    int taken[FATIGUE_POINTS];
    int n = 0;
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Point &p = w->notch_points[k];
        if (!stress_point(p)) continue;
        if (n >= QCLASS_MAX_POINTS) return 1;
        QClass_Stress_Point &q = set->points[n];
        q.number = n + 1;
        q.part_flags = int32_t(p.flags & (FAT_UPPER_FLANGE | FAT_LOWER_FLANGE | FAT_WEB));
        q.y = p.y_f;
        q.z = p.z_f;
        // Remembers which notch point sits in each engine slot. If notch point 0 is excluded and 1
        // and 2 are taken, the slots 0 and 1 map back to 1 and 2.
        taken[n++] = k;
    }
    set->point_count = n;
    if (n == 0) return 0;
    // A run without forces comes first, so that a failure there ends the work before any load case
    // is written.
    if (QClass_Stress_Points(set.get(), nullptr, nullptr) != 0) return 1;
    int result = 0;
    for (int i = 0; i < w->load_case_count; ++i) {
        Details_Fatigue_Load_Case &lc = w->load_cases[i];
        const double *f = lc.forces;
        // A load case without these forces is not sent to the engine, and its stresses stay as the
        // record holds them.
        if (std::fabs(f[0]) < 0.001 && std::fabs(f[2]) < 0.001 && std::fabs(f[4]) < 0.001 && std::fabs(f[3]) < 0.001 &&
            std::fabs(f[1]) < 0.001)
            continue;
        QClass_Internal_Forces forces;
        QClass_Clear_Internal_Forces(&forces);
        forces.n = f[0];
        forces.v_z = f[1];
        forces.m_y = f[2];
        forces.v_y = f[3];
        forces.m_z = f[4];
        if (QClass_Stress_Points(set.get(), &forces, nullptr) != 0) {
            // A failed load case is noted, but the remaining ones are still computed before the
            // error is returned.
            result = 1;
            continue;
        }
        if (set->point_count != n) result = 1;
        for (int j = 0; j < n && j < set->point_count; ++j) {
            lc.sigma_x[taken[j]] = set->points[j].sigma;
            lc.tau[taken[j]] = set->points[j].tau;
            lc.sigma_v[taken[j]] = set->points[j].sigma_v;
        }
    }
    return result;
}

int Details_Evaluate_Fatigue(Details_Fatigue_Work_Record *w, FILE *list, int level, int intermediate) {
    Details_Fatigue_Context c{};
    c.appl = CurOb_Application_Number();
    c.level = level;
    c.intermediate = intermediate;
    // The value -1 means that no point governs. The ranges step raises these values but does not
    // reset them, so they have to be cleared here.
    w->gov_sigma_x = w->gov_sigma_z = w->gov_sigma_y = w->gov_tau = w->gov_interaction = -1;
    w->max_utilisation = 0;
    w->largest_range = -1.0;
    // Only I-shaped girders have notch points: any other section is an error, not a pass.
    if (!Profile_Type_Matches(PROFILE_I, w->girder.type)) {
        w->max_utilisation = -1.0;
        return 1;
    }
    Profile_Record copy;
    Profile_Copy(&w->girder, &copy);
    Profile_Build(&copy, nullptr, 0, "");
    // The centroid of the bare girder must be saved before the next call brings in the stiffeners;
    // shift_moments needs both positions.
    const double z_s0 = copy.z_s, y_s0 = copy.y_s;
    const int sv = Details_Work_Section_Values(w, &copy, level);
    if (sv != 0) {
        if (list) OList_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Rec_Verdict_Red_Marks());
        return sv;
    }
    const double r = copy.rolled ? copy.r_top : 0.0;
    c.f_y = copy.mat.fy;
    if (local_load_stresses(w, copy, r, list, level, intermediate, &c.sigma_T) != 0) return 1;
    // The switches are read before the moments are shifted. That loses no column: a shift needs a
    // normal force above 0.001, which already turns the normal stress column on.
    c.columns = Details_Fatigue_Column_Switches(w);
    if (w->load_cases) shift_moments(w, z_s0, y_s0, copy, list, level, intermediate);
    if (w->load_cases && Details_Notch_Point_Stresses(w, &copy) != 0) {
        stress_error(list);
        return 1;
    }
    if (w->load_cases &&
        Details_Fatigue_Bolt_Stresses(w, copy.z_s, copy.h, copy.t_o, copy.t_u, list, level >= 2 && intermediate) != 0)
        return 1;
    // The corrections scale what the section engine and the bolt calculation have written, so they
    // follow both. The local stresses come afterwards and are not scaled, as they already refer to
    // the web or the weld.
    if (w->load_cases) weld_and_rail_corrections(w, copy, list, level);
    local_point_stresses(w, copy, r, c.sigma_T, list, level);
    // Without points and without a list there is nothing to compute or print; with a list the
    // ranges step still writes its message.
    if (w->notch_count <= 0 && !list) return 0;
    return Details_Fatigue_Ranges(w, &c, list);
}
