// Cross-section class of a member section: its compressed plate parts by section type, the
// compressed share and the largest compressive stress of each from the elastic stresses under
// N, M_y and M_z, each part's class and the section's class with its report.
#include "qclass.h"

#include "olist_boltforce.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Points lie in the line model's axes: y = 0 is the vertical axis that mirrored parts reflect
// about, and z runs down from the top edge, so the bottom flange sits near z = h.
struct Pt {
    double y, z;
};

// Elastic stress (compression positive) at a point of the line model's coordinates.
struct Stress_Field {
    // d is the determinant i_y * i_z - i_yz²; at() divides by it and by a, so both must be checked
    // as positive before any stress is taken. y_c and z_c are the centroid in the same axes as Pt.
    double n, m_y, m_z, a, i_y, i_z, i_yz, d, y_c, z_c;
    bool moments;
    double at(Pt p) const {
        const double y = p.y - y_c, z = p.z - z_c;
        // Biaxial bending with the product of inertia, so unsymmetrical sections need no principal
        // axes. With i_yz = 0 it reduces to n/a + m_y * z / i_y - m_z * y / i_z: a positive m_y
        // compresses the bottom, a positive m_z the side of negative y.
        return n / a + (m_y * (i_z * z - i_yz * y) - m_z * (i_y * y - i_yz * z)) / d;
    }
};

// Compressed share and largest stress of a part between two points; a is the free edge of an
// outstand.
struct Share {
    double alpha, sigma;
};

// The stress is linear along the part, so hi / (hi - lo) is the compressed fraction of its width:
// 100 and -50 give 0.667, 100 and -100 give 0.5. Compression at both ends gives more than 1, and a
// part without compression returns {0, 0}.
Share internal_share(const Stress_Field &f, Pt a, Pt b) {
    if (!f.moments) return f.n / f.a > 0 ? Share{1000, f.n / f.a} : Share{0, 0};
    const double s1 = f.at(a), s2 = f.at(b);
    const double hi = std::fmax(s1, s2), lo = std::fmin(s1, s2);
    if (!(hi > 0)) return Share{0, 0};
    // Nearly equal end stresses would divide by almost nothing; 1000 stands for uniform
    // compression, as it does without moments.
    if (hi - lo < 1e-9 * hi) return Share{1000, hi};
    return Share{hi / (hi - lo), hi};
}

// The sign of alpha tells which end governs: positive when the tip is the more compressed,
// negative when the root is. Tip 100 and root -100 give 0.5; tip -50 and root 100 give -100 / 150
// = -0.667. Swapping the two points therefore changes the result.
Share outstand_share(const Stress_Field &f, Pt tip, Pt root) {
    if (!f.moments) return f.n / f.a > 0 ? Share{1000, f.n / f.a} : Share{0, 0};
    const double st = f.at(tip), sr = f.at(root);
    if (st >= sr) {
        if (!(st > 0)) return Share{0, 0};
        if (st - sr < 1e-9 * st) return Share{1000, st};
        return Share{st / (st - sr), st};
    }
    if (!(sr > 0)) return Share{0, 0};
    return Share{-sr / (sr - st), sr};
}

// The more compressed of a part and its mirror image about the model's vertical axis.
Share worse(const Share &a, const Share &b) {
    // An alpha of 0 means no compression, so the other side decides. The test is for exactly 0
    // because a root-governed outstand has a negative alpha and still counts.
    if (a.alpha == 0) return b;
    if (b.alpha == 0) return a;
    return b.sigma > a.sigma ? b : a;
}

// Holds what stays the same for all parts of one section and gathers the largest c/t utilisation
// in util_max, which the section result reads after the last part.
struct Classifier {
    Profile_Record *p;
    double gamma_m0;
    int util_class;
    FILE *list;
    int detail;
    double util_max = 0;

    // As used below, kind 0 is a part held at both ends, 1 an outstand, 2 a tube wall, and 3 and 4
    // the two extra conditions for angles.
    int part(const char *label, int kind, int unwelded, double ct, Share s) {
        double u = 0;
        const int cls = QClass_Part_Class(&p->mat, kind, unwelded, ct, s.alpha, s.sigma, gamma_m0, util_class, &u,
                                          list, detail, label);
        if (u > util_max) util_max = u;
        if (list && detail >= 1) OList_Printf(list, "\n");
        return cls;
    }
};

// A missing or zero thickness gives a ratio of 0 instead of a division by zero.
double ratio(double c, double t) { return t > 0 ? c / t : 0; }

} // namespace

// Returns the worst part class, or 0 when none is determined. The class and utilisation pointers
// may be null.
int QClass_Section_Class(Profile_Record *p, double n, double m_y, double m_z, double gamma_m0, int ignore_gamma,
                         int plain_eps, int *class_flange1, int *class_flange2, int *class_web, int util_class,
                         double *util, FILE *list, int detail, const char *label) {
    int f1 = 0, f2 = 0, web = 0;
    // Captures the classes by reference, so each return reports them as they stand then; the early
    // returns hand back zeros.
    auto out = [&](int result, double u) {
        if (class_flange1) *class_flange1 = f1;
        if (class_flange2) *class_flange2 = f2;
        if (class_web) *class_web = web;
        if (util) *util = u;
        return result;
    };
    if (!p) return out(0, 0);
    // Compression is positive, so pure tension ends here with class 0. These moment limits are
    // finer than the 0.1 used for f.moments: a moment of 0.01 passes here but is left out of the
    // stresses.
    const bool compressed = n > 0.01 || std::fabs(m_y) > 0.0001 || std::fabs(m_z) > 0.0001;
    if (!compressed || p->origin == PROFILE_ORIGIN_IMPORTED || p->type == PROFILE_TRAPEZOID) return out(0, 0);
    if (ignore_gamma) gamma_m0 = 0;
    // This writes to the caller's record. The changed modulus reaches both the epsilon of the
    // heading and the part checks, which read p->mat.
    if (plain_eps) p->mat.E = 0;

    Stress_Field f{n, m_y, m_z, p->A, p->I_y, p->I_z, p->I_yz, p->I_y * p->I_z - p->I_yz * p->I_yz,
                   p->y_s - QClass_Reference_Shift(p), p->z_s,
                   std::fabs(m_y) >= 0.1 || std::fabs(m_z) >= 0.1};
    // without section values the stresses cannot be formed: undetermined, never class 1
    if (!(p->A >= 0.001) || !(f.d > 0) || !std::isfinite(f.d) || !std::isfinite(f.y_c) || !std::isfinite(f.z_c)) {
        if (list)
            OList_Printf(list, "%sQuerschnittsklasse nicht ermittelbar %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        // The negated comparisons above also catch NaN in the area or the determinant, which a
        // plain "less than" test would let through.
        return out(0, 0);
    }

    const bool alu = p->mat.mat_class == MAT_CLASS_ALUMINIUM;
    if (list && detail >= 2) {
        // This epsilon is only printed; the part checks get the material itself. For aluminium
        // with fy = 160 it is sqrt(250 / 160) = 1.25.
        const double eps = alu ? (p->mat.fy >= 0.001 ? std::sqrt(250 / p->mat.fy) : 0)
                               : OList_Write_Epsilon(p->mat.fy, p->mat.E, nullptr);
        OList_Printf(list, "%sQuerschnittsklasse", Rec_Line_Prefix);
        if (label && *label) OList_Printf(list, "%s", label);
        OList_Printf(list, " (¥ = %.2lf)"_cp, eps);
        if (util_class) OList_Printf(list, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", util_class);
        OList_Printf(list, "%s", p->type == PROFILE_ROUND ? ": " : "\n");
    } else if (list && detail == 1 && util_class) {
        OList_Printf(list, "%s\xCESc/t-Ausnutzung bzgl. Q-Klasse %d\n", Rec_Line_Prefix, util_class);
    }
    if (list && detail >= 1 && f.moments)
        OList_Printf(list, "%sDer Beiwert ║ wird elastisch ermittelt.\n"_cp, Rec_Line_Prefix);

    Classifier c{p, gamma_m0, util_class, list, detail};
    double rt = 0, rb = 0;
    Profile_Root_Sizes(p, &rt, &rb, nullptr, nullptr);
    const int rolled = p->rolled;
    const double h = p->h, tw = p->t_w, bo = p->b_o, bu = p->b_u, tfo = p->t_o, tfu = p->t_u;
    const double cfo = p->cf_top, cfu = p->cf_bottom, dw = p->d_w;
    // Holds only for sections symmetric about y = 0; angles, channels and Z sections do not use
    // it.
    auto mirror = [](Pt q) { return Pt{-q.y, q.z}; };

    switch (p->type) {
    case PROFILE_FLAT:
        // The plate counts as one part held at both ends, with its depth dw centred on h / 2.
        web = c.part("", 0, 1, ratio(dw, tw), internal_share(f, Pt{0, h / 2 - dw / 2}, Pt{0, h / 2 + dw / 2}));
        break;
    case PROFILE_ROUND:
        web = 1;
        break;
    case PROFILE_ANGLE: {
        // legs: the horizontal leg from its tip to the inner face of the vertical leg, the
        // vertical leg from its tip to the inner face of the horizontal one
        const double yv = bo / 2 - tw / 2, zh = h - tfo / 2;
        // The vertical leg stands at positive y and the horizontal leg at the bottom, so the tips
        // are at y = -bo / 2 and at z = 0. The tip goes first, as outstand_share expects.
        f1 = c.part("Schenkel 2", 1, rolled, ratio(cfo, tfo), outstand_share(f, Pt{-bo / 2, zh}, Pt{-bo / 2 + cfo, zh}));
        web = c.part("Schenkel 1", 1, rolled, ratio(dw, tw), outstand_share(f, Pt{yv, 0}, Pt{yv, dw}));
        // Only under axial force alone, and only when a leg is above class 2. For h = 150, bo =
        // 100 and tw = 10 the ratios are 15 and 250 / 20 = 12.5. The maximum lets these conditions
        // raise the class but not lower it, and the outcome is reported as the web's class.
        if (!f.moments && std::max(f1, web) > 2) {
            if (list && detail >= 1)
                OList_Printf(list, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n"_cp, Rec_Line_Prefix);
            const Share s{1000, n / p->A};
            web = std::max(web, c.part("Bedingung 1", 3, rolled, ratio(h, tw), s));
            web = std::max(web, c.part("Bedingung 2", 4, rolled, ratio(bo + h, 2 * tw), s));
        }
        break;
    }
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
        // Tip and root of one flange half at mid-thickness: bo = 200 and cfo = 80 give y = 100 and
        // y = 20. The other half is the mirror image, and the worse of the two is classed, since
        // m_z loads them differently.
        const Pt t1{bo / 2, tfo / 2}, r1{bo / 2 - cfo, tfo / 2};
        const Pt t2{bu / 2, h - tfu / 2}, r2{bu / 2 - cfu, h - tfu / 2};
        f1 = c.part("Flansch oben", 1, rolled, ratio(cfo, tfo),
                    worse(outstand_share(f, t1, r1), outstand_share(f, mirror(t1), mirror(r1))));
        f2 = c.part("Flansch unten", 1, rolled, ratio(cfu, tfu),
                    worse(outstand_share(f, t2, r2), outstand_share(f, mirror(t2), mirror(r2))));
        web = c.part("Steg", 0, rolled, ratio(dw, tw), internal_share(f, Pt{0, tfo + rt}, Pt{0, h - tfu - rb}));
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        const double yw = bo / 2 - tw / 2;
        f1 = c.part("Flansche", 1, rolled, ratio(cfo, tfo),
                    outstand_share(f, Pt{-bo / 2, tfo / 2}, Pt{-bo / 2 + cfo, tfo / 2}));
        web = c.part("Steg", 0, rolled, ratio(dw, tw), internal_share(f, Pt{yw, tfo + rt}, Pt{yw, h - tfo - rt}));
        break;
    }
    case PROFILE_RECTANGLE: {
        const double yw = bo / 2 - tw / 2;
        f1 = c.part("Flansch oben", 0, rolled, ratio(cfo, tfo),
                    internal_share(f, Pt{-cfo / 2, tfo / 2}, Pt{cfo / 2, tfo / 2}));
        f2 = c.part("Flansch unten", 0, rolled, ratio(cfu, tfo),
                    internal_share(f, Pt{-cfu / 2, h - tfo / 2}, Pt{cfu / 2, h - tfo / 2}));
        const Pt a{yw, h / 2 - dw / 2}, b{yw, h / 2 + dw / 2};
        web = c.part("Stege", 0, rolled, ratio(dw, tw),
                     worse(internal_share(f, a, b), internal_share(f, mirror(a), mirror(b))));
        break;
    }
    case PROFILE_TUBE: {
        // the wall's most compressed point on the outer circle
        Share s{0, 0};
        if (!f.moments) {
            s = n / p->A > 0 ? Share{1000, n / p->A} : Share{0, 0};
        } else {
            // Samples the circle every 5.625 degrees around the centroid. s.sigma starts at 0, so
            // a wall wholly in tension keeps {0, 0}; otherwise the highest stress is taken as
            // uniform compression.
            for (int k = 0; k < 64; ++k) {
                const double a = k * kPi / 32;
                const double sg = f.at(Pt{f.y_c + h / 2 * std::sin(a), f.z_c + h / 2 * std::cos(a)});
                if (sg > s.sigma) s = Share{1000, sg};
            }
        }
        web = c.part("", 2, 1, ratio(h, tw), s);
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        const Pt t1{bo / 2, tfo / 2}, r1{bo / 2 - cfo, tfo / 2};
        f1 = c.part("Flansch", 1, rolled, ratio(cfo, tfo),
                    worse(outstand_share(f, t1, r1), outstand_share(f, mirror(t1), mirror(r1))));
        web = c.part("Steg", 1, rolled, ratio(dw, tw), outstand_share(f, Pt{0, h}, Pt{0, tfo + rt}));
        break;
    }
    case PROFILE_Z: {
        // The stress field is not used for Z sections: both parts are classed with a fixed share
        // of 1 and a stress of 0.
        const Share s{1, 0};
        f1 = c.part("Flansche", 1, rolled, ratio(cfo, tfo), s);
        web = c.part("Steg", 0, rolled, ratio(dw, tw), s);
        break;
    }
    case PROFILE_BOX: {
        // webs from flange to flange, sloped: their positions at the ends of the clear depth
        const double y_top = bo / 2 - tw / 2, y_bot = bu / 2 - tw / 2, z0 = tfo / 2, z1 = h - tfu / 2;
        // Interpolates the web's centre line between the flange mid-planes. With bo = 300, bu =
        // 200 and tw = 10 it runs from y = 145 to y = 95 and passes 120 halfway.
        auto web_y = [&](double z) { return y_top + (y_bot - y_top) * (z - z0) / (z1 - z0); };
        const Share top = internal_share(f, Pt{-cfo / 2, tfo / 2}, Pt{cfo / 2, tfo / 2});
        const Share bot = internal_share(f, Pt{-cfu / 2, h - tfu / 2}, Pt{cfu / 2, h - tfu / 2});
        f1 = c.part("Flansch oben", 0, rolled, ratio(cfo, tfo), top);
        // The overhang counts only when the flange has compression. It takes the flange's largest
        // stress as fully compressed and can only raise the flange's class.
        if (top.alpha > 0 && p->overhang_top > 0)
            f1 = std::max(f1, c.part("Überstand oben"_cp, 1, rolled, ratio(p->overhang_top, tfo), Share{1, top.sigma}));
        f2 = c.part("Flansch unten", 0, rolled, ratio(cfu, tfu), bot);
        if (bot.alpha > 0 && p->overhang_bottom > 0)
            f2 = std::max(f2, c.part("Überstand unten"_cp, 1, rolled, ratio(p->overhang_bottom, tfu), Share{1, bot.sigma}));
        const double za = h / 2 - dw / 2, zb = h / 2 + dw / 2;
        const Pt a{web_y(za), za}, b{web_y(zb), zb};
        web = c.part("Stege", 0, rolled, ratio(dw, tw),
                     worse(internal_share(f, a, b), internal_share(f, mirror(a), mirror(b))));
        break;
    }
    default:
        // Types without a case keep all classes at 0, which the caller reads as undetermined.
        break;
    }

    const int result = std::max(std::max(f1, f2), web);
    double u = c.util_max;
    u = Rec_Snap_Utilisation(u);
    // Flat bars, rounds and tubes set only the web class, so they get no total line.
    if (list && result > 0 && (f1 > 0 || f2 > 0)) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (detail >= 1) OList_Printf(list, "Gesamt: ");
        OList_Printf(list, "Q-Klasse %d", result);
        if (u > 0.001)
            OList_Printf(list, ",  c/t-Ausnutzung U╬\\c/t╬r = %.3lf  %s  1  %s╬r"_cp, u,
                         OList_Compare_Sign(static_cast<float>(u), 1.0f),
                         u <= 1.0 ? Rec_Verdict_Ok() : Rec_Verdict_Not_Ok());  // a class condition, no utilisation
        OList_Printf(list, "\n");
    }
    return out(result, u);
}
