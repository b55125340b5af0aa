// Stress-strain laws of the general section model: the table of named materials, the bilinear
// steel law, the strain range of a curve and the preparation of a law into its segment table.
#include <cmath>
#include <cstring>

#include "section_model.h"
#include "strain.h"

namespace {

// Turns the few values of a material law into a table of at most ten segments, ordered from
// compression to tension, that gives the stress over the whole strain axis. XMasque_Prepare_Curve
// picks a builder by the function code in the curve's type word, merges neighbours that form one
// line and stores the result in the curve's prep. Changing a law or the reference setting
// therefore needs a new preparation before prep is used. The model-wide calls do this for the
// whole curve list, and the trimmed one then blanks the segments of one sign. Named materials live
// in one shared table, built on first use.
struct Named {
    const char *name;
    int32_t id;
    uint32_t cls;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Strengths are positive in both directions, while compressive strains are negative. C30/37, for
// example, reaches 30000 at -2 with exponent 2 and ends at -3.5. The count 25 is repeated in
// materials() and in XMasque_Find_Material, so a new row needs all of them changed.
const Named kNamed[25] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};

// Marks the named materials as owned, so that no model takes one into its lists and no free
// operation frees one.
const char kMaterialOwner = 0;

// The law values not set here stay 0, among them the hardening slope v[7] and the prestrains v[5],
// v[8] and v[9]. The names point at string literals, so they must not be written or freed.
XMasque_Curve *materials() {
    static XMasque_Curve table[25];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < 25; ++i) {
            const Named &n = kNamed[i];
            XMasque_Curve &c = table[i];
            std::memset(&c, 0, sizeof c);
            XElem_Init(&c.h, &XElem_Type_Curve, n.id, 1);
            c.h.owner = &kMaterialOwner;
            c.type = XMASQUE_EXTERN | n.cls;
            c.name = const_cast<char *>(n.name);
            c.law.v[0] = n.betaD;
            c.law.v[1] = n.betaZ;
            c.law.v[2] = n.epsD;
            c.law.v[3] = n.epsZ;
            c.law.v[4] = n.epsu;
            c.law.v[6] = n.exponent;
            c.link_factor = -1.0;
        }
        built = true;
    }
    return table;
}

// A segment without stress. Its strain_factor is 1, so a builder that sets only a slope works
// directly in mm/m.
XMasque_Law_Segment default_segment() {
    XMasque_Law_Segment s;
    std::memset(&s, 0, sizeof s);
    s.strain_factor = 1.0;
    s.kind = -1;
    return s;
}

// Segment table under construction, from compression to tension.
struct Table {
    XMasque_Law_Segment seg[10];
    int n = 0;

    // Returns null once ten segments exist. The helpers below accept that null, so callers can
    // nest the calls. Segments must be added in rising order of their upper strain, since a
    // segment's lower end is its predecessor's upper_strain.
    XMasque_Law_Segment *add(double upper, double ref) {
        if (n >= 10) return nullptr;
        seg[n] = default_segment();
        seg[n].upper_strain = upper;
        seg[n].ref_strain = ref;
        return &seg[n++];
    }
    XMasque_Law_Segment *prev(XMasque_Law_Segment *s) { return s && s > seg ? s - 1 : nullptr; }
    // slope_term holds the change of slope at a segment's upper end: the line subtracts its own
    // slope there and adds it at the end of the segment before. Two adjoining lines of equal slope
    // thus cancel to 0, which merge() looks for.
    void linear(XMasque_Law_Segment *s, double q) {
        if (!s) return;
        s->kind = 1;
        s->scale = q;
        s->param = 1.0;
        s->slope_term = -q;
        if (XMasque_Law_Segment *p = prev(s)) p->slope_term += q;
    }
    // A zero constant becomes kind -1, so it counts as no stress and not as a plateau of height 0.
    void constant(XMasque_Law_Segment *s, double c) {
        if (!s) return;
        s->base = c;
        s->kind = c != 0.0 ? 0 : -1;
    }
    // The outermost segments: a constant, or the secant line through it when the secant is on.
    void outer(XMasque_Law_Segment *s, double c, bool secant, double esec) {
        if (!s) return;
        constant(s, c);
        if (secant) {
            s->base = c;
            linear(s, esec);
        }
    }
};

// The function code wins over the exponent. Codes 3 and 4 share their shapes with 1 and 2 and
// differ from them only beyond eD, in build_general.
int shape_kind(uint32_t fkt, double n) {
    if (fkt == 1 || fkt == 3) return 4;
    if (fkt == 2 || fkt == 4) return 5;
    if (n == 2.0) return 2;
    if (n == 1.0) return 1;
    return 3;
}

// Builds the curve with a rounded knee: elastic up to eEl, rounded up to eP, flat up to eZ, then
// up to epsu level (code 5) or falling to 0 (code 6). Here law values 2 and 3 are used as positive
// strains, mirrored for compression. With all branches present and epsu bounded, the table is
// exactly full at ten segments.
void build_steel_rounded(Table &t, const XMasque_Law &law, uint32_t fkt, bool secant, double esec) {
    const double fD = law.v[0], fZ = law.v[1], eD = law.v[2], eZ = law.v[3], epsu = law.v[4];
    const double n = law.v[6], s = law.v[7];
    const bool f6 = fkt == 6;
    const bool bounded = epsu < XMASQUE_UNBOUNDED;
    // The elastic limit follows from strength and slope: fZ = 500000 and s = 200000 give 2.5 mm/m.
    double eEl = s > 0.0 ? fZ / s : 0.0;
    double fMax, eP, p;
    if (fD <= fZ) {
        fMax = fZ;
        eP = eEl;
        p = 2.01;
    } else {
        fMax = fD;
        if (eD <= eEl) {
            eP = eEl;
            p = 2.01;
        } else {
            eP = eD;
            // The exponent compares the elastic slope with the mean slope of the knee. With eEl =
            // 2.5, s = 200000, fZ = 500000, fD = 550000 and eD = 4.5 it is 2 * 200000 / 50000 = 8.
            // The floor 2.01 keeps the divisions by p - 2 and the square root below valid.
            p = std::fmax(2.01, (eD - eEl) * s / (fD - fZ));
        }
    }
    double fyc = fZ, fMaxc = fMax, Ec = s;
    // A negative n lowers the compressive side only. With n = -50000, fZ = 500000 and eEl = 2.5,
    // fyc becomes 450000 and the slope Ec 180000, so the compressive knee stays at the same
    // strain. If n uses up the whole strength, compression carries nothing.
    if (n < 0.0) {
        if (fMax + n <= 0.0) {
            fyc = fMaxc = Ec = 0.0;
        } else {
            fyc = std::fmax(0.0, fZ + n);
            fMaxc = fMax + n;
            Ec = eEl > 0.0 ? fyc / eEl : 0.0;
        }
    }
    const double round_factor = std::sqrt(p * (p - 2.0)) / (p - 1.0);
    XMasque_Law_Segment *g;
    if (bounded) {
        g = t.add(-epsu, -epsu);
        if (f6 && !secant) t.constant(g, 0.0);
        else t.outer(g, -fMaxc, secant, esec);
    }
    if (eZ < epsu) {
        g = t.add(-eZ, -epsu);
        // Falls from full stress at eZ to 0 at epsu: with fMaxc = 500000, eZ = 10 and epsu = 20
        // the slope is -50000 per mm/m.
        if (f6) t.linear(g, fMaxc / (eZ - epsu));
        else t.constant(g, -fMaxc);
    }
    if (eP < eZ) t.constant(t.add(-eP, 0.0), -fMaxc);
    if (eEl < eP) {
        g = t.add(-eEl, -eP);
        if (g) {
            g->kind = 6;
            g->base = -fMaxc;
            // scale and strain_factor are matched to p, so that the knee runs from fMaxc at -eP to
            // fyc at -eEl. The tensile knee below does the same with fMax and fZ.
            g->scale = (fMaxc - fyc) * (p - 1.0) / (p - 2.0);
            g->strain_factor = round_factor / (eP - eEl);
            g->param = p;
        }
    }
    if (eEl > 0.0) {
        t.linear(t.add(0.0, 0.0), Ec);
        t.linear(t.add(eEl, 0.0), s);
    }
    if (eEl < eP) {
        g = t.add(eP, eP);
        if (g) {
            g->kind = 6;
            g->base = fMax;
            g->scale = (fZ - fMax) * (p - 1.0) / (p - 2.0);
            g->strain_factor = round_factor / (eEl - eP);
            g->param = p;
        }
    }
    if (eP < eZ) t.constant(t.add(eZ, 0.0), fMax);
    if (eZ < epsu) {
        g = t.add(epsu, epsu);
        if (f6) t.linear(g, fMax / (eZ - epsu));
        else t.constant(g, fMax);
    }
    if (bounded) {
        g = t.add(XMASQUE_UNBOUNDED, epsu);
        if (f6 && !secant) t.constant(g, 0.0);
        else t.outer(g, fMax, secant, esec);
    }
}

// Builds the laws that have separate compressive and tensile branches, going from eMin over eD, 0
// and eZ to eMax and skipping empty ranges. fZ is a local copy, because tension past eZ may drop;
// the value left at the end goes back through fZ_end and sets merge()'s tolerance.
void build_general(Table &t, const XMasque_Law &law, uint32_t fkt, int cls, double eMin, double eMax, bool secant,
                   double esec, double &fZ_end) {
    const double fD = law.v[0], eD = law.v[2], eZ = law.v[3];
    const double n = law.v[6], s = law.v[7];
    double fZ = law.v[1];
    XMasque_Law_Segment *g;
    XMasque_Law_Segment *below = nullptr;
    XMasque_Law_Segment *ascending = nullptr;

    if (eMin > -XMASQUE_UNBOUNDED) {
        below = g = t.add(eMin, eMin);
        // Beyond the limit strain the stress stays at what the hardening line has reached there,
        // or at 0 for code 4, whose branch has already fallen to 0.
        t.outer(g, fkt == 4 ? 0.0 : (eMin - eD) * s - fD, secant, esec);
    }
    if (eMin < eD) {
        g = t.add(eD, eD);
        if (g) {
            g->base = -fD;
            if (fkt == 4 && n != 0.0) {
                // For fD = 30000, eD = -2 and eMin = -3.5 the slope is -20000, which brings the
                // stress from -30000 at eD to 0 at eMin.
                t.linear(g, fD / (eMin - eD));
            } else if (fkt == 3 && n != 0.0) {
                // Code 3 has no plateau: the curve of the ascending branch simply runs on past its
                // peak, so it is measured from strain 0 again and not from eD.
                g->ref_strain = 0.0;
                g->base = 0.0;
                g->kind = 4;
                g->scale = -fD;
                g->strain_factor = 1.0 / eD;
                g->param = n;
                if (below) {
                    double x = eMin / eD;
                    double d = 1.0 + (n - 2.0) * x;
                    below->slope_term += fD * ((n - 2.0 * x - (n - 2.0) * x * x) / (d * d)) / eD;
                }
            } else if (fkt == 3 || fkt == 4) {
                g->base = 0.0;
                g->kind = -1;
            } else if (s != 0.0) {
                t.linear(g, s);
            } else {
                t.constant(g, -fD);
            }
        }
    }
    if (eD < 0.0) {
        g = t.add(0.0, 0.0);
        if (g && n != 0.0) {
            ascending = g;
            g->scale = -fD;
            g->strain_factor = 1.0 / eD;
            g->param = n;
            // Minus the slope at strain 0: fD = 30000, n = 2 and eD = -2 give -30000. A tensile
            // branch adds its own initial slope later, which leaves the kink at 0. Kind 5 starts
            // with 1.5 in place of n.
            g->slope_term = fD * n / eD;
            g->kind = shape_kind(fkt, n);
            if (g->kind == 5) g->slope_term = 1.5 * fD / eD;
            // A straight branch also has a slope at eD, so the kink there is entered in the
            // segment before.
            if (g->kind == 1) {
                if (XMasque_Law_Segment *p = t.prev(g)) p->slope_term -= fD * n / eD;
            }
        }
    }
    if (eZ > 0.0) {
        g = t.add(eZ, 0.0);
        if (g && cls == 1) {
            if (fZ != 0.0) {
                if (fkt == 9) {
                    t.linear(g, fZ);
                    g->strain_factor = 1.0 / eZ;
                } else if (fkt == 7 && ascending) {
                    // Picks the exponent so that tension starts with the slope compression has at
                    // 0: slope0 = 30000, fZ = 3000 and eZ = 0.2 give 30000 / 15000 = 2. Without an
                    // ascending branch code 7 takes the linear path below.
                    double slope0 = 0.0;
                    XSolve_Segment_Value(ascending, 1.0, 0.0, nullptr, &slope0);
                    double ratio = fZ / eZ;
                    g->kind = 3;
                    g->scale = fZ;
                    g->strain_factor = 1.0 / eZ;
                    g->param = ratio != 0.0 ? std::fmax(0.0, slope0 / ratio) : 0.0;
                } else {
                    t.linear(g, fZ);
                    g->strain_factor = 1.0 / eZ;
                    if (fkt == 8 && law.v[11] > 0.0) {
                        // Softening after cracking: with fZ = 3000, eZ = 0.1, v[10] = 0.4 and
                        // v[11] = 2 the stress falls from 3000 at 0.1 to 1200 at 0.3 and stays
                        // there. Without v[11] the same drop happens as a jump at eZ.
                        XMasque_Law_Segment *h = t.add((1.0 + law.v[11]) * eZ, eZ);
                        if (h) {
                            h->base = fZ;
                            t.linear(h, (law.v[10] - 1.0) * fZ);
                            h->strain_factor = 1.0 / (law.v[11] * eZ);
                        }
                        fZ *= law.v[10];
                    } else if (fkt == 8) {
                        g->jump = (law.v[10] - 1.0) * fZ;
                        fZ *= law.v[10];
                    } else {
                        // The other codes lose all tension at eZ, so fZ is cleared to leave the
                        // following range without stress.
                        g->jump = -fZ;
                        fZ = 0.0;
                    }
                }
            }
        } else if (g && n != 0.0) {
            g->scale = fZ;
            g->strain_factor = 1.0 / eZ;
            g->param = n;
            g->kind = shape_kind(fkt, n);
            if (g->kind == 1) g->slope_term = -fZ / eZ;
            // With equal elastic slopes on both sides the sum at 0 becomes zero. BSt 420 S has
            // 420000 / 2 = 210000 on either side, and merge() joins the two halves.
            if (XMasque_Law_Segment *p = t.prev(g)) p->slope_term += (g->kind == 5 ? 1.5 : n) * fZ / eZ;
        }
    }
    if (eZ < eMax) {
        g = t.add(eMax, eZ);
        // Class 1 without a tensile branch carries no tension, even if the law states a strength.
        double base = (cls == 1 && eZ <= 0.0) ? 0.0 : fZ;
        if (g) {
            if (s != 0.0) {
                g->base = base;
                t.linear(g, s);
            } else {
                t.constant(g, base);
            }
        }
    }
    if (eMax < XMASQUE_UNBOUNDED) {
        g = t.add(XMASQUE_UNBOUNDED, eMax);
        t.outer(g, fZ + (eMax - eZ) * s, secant, esec);
    }
    fZ_end = fZ;
}

// Joins neighbours that meet without jump or kink and are both constant or both lines of equal
// slope. Slopes are multiplied by L to compare them as stresses. BSt 420 S shrinks to three
// segments ending at -2, 2 and XMASQUE_UNBOUNDED.
void merge(Table &t, double fD, double fZ, double eD, double eZ) {
    const double tol = 1e-10 * (std::fabs(fD) + std::fabs(fZ));
    const double L = std::fabs(eZ) + std::fabs(eD);
    int kept = 0;
    for (int i = 0; i < t.n; ++i) {
        if (kept > 0) {
            XMasque_Law_Segment &a = t.seg[kept - 1];
            const XMasque_Law_Segment &b = t.seg[i];
            bool smooth = std::fabs(a.jump) + std::fabs(a.slope_term) * L < tol;
            bool same = a.kind == b.kind &&
                        (a.kind == 0 ||
                         (a.kind == 1 && std::fabs(b.scale * b.strain_factor - a.scale * a.strain_factor) * L < tol));
            if (smooth && same) {
                // The later segment replaces the earlier one because its upper end, jump and slope
                // change are those of the joined range.
                a = b;
                continue;
            }
        }
        t.seg[kept++] = t.seg[i];
    }
    t.n = kept;
}

// A segment whose range holds strains on both sides of 0 (a merged elastic line) is cut at 0
// into two copies, so that trimming the compressive or the tensile part removes exactly the
// strains of one sign. A full table stays as it is.
void split_at_zero(XMasque_Prepared &p) {
    if (p.count <= 0 || p.count >= 10) return;
    for (int i = 0; i < p.count; ++i) {
        const double lower = i > 0 ? p.seg[i - 1].upper_strain : -XMASQUE_UNBOUNDED;
        if (!(lower < 0.0 && p.seg[i].upper_strain > 0.0)) continue;
        for (int k = p.count; k > i; --k) p.seg[k] = p.seg[k - 1];
        // The lower half ends inside a continuous line, so it gets no jump or kink; the upper copy
        // keeps those of the old end.
        p.seg[i].upper_strain = 0.0;
        p.seg[i].jump = 0.0;
        p.seg[i].slope_term = 0.0;
        ++p.count;
        return;
    }
}

}  // namespace

// The name must match exactly, including case and blanks. The result is the shared table entry and
// not a copy, so changes to it would affect later lookups too.
XMasque_Curve *XMasque_Find_Material(const char *name) {
    if (!name) return nullptr;
    XMasque_Curve *table = materials();
    for (int i = 0; i < 25; ++i)
        if (std::strcmp(table[i].name, name) == 0) return &table[i];
    return nullptr;
}

// f is the stress at the limit strain, not at yield. E = 210000, f = 500, limit 20 and hardening
// 10000 give k = (500000 - 200000) / 200000 = 1.5 and a yield stress of 315000; 18.5 mm/m of
// hardening then lead to 500000. A limit that is not positive becomes 150.
int XMasque_Fill_Bilinear_Law(double E, double f, double limit_strain, double hardening, XMasque_Law *law) {
    if (!law) return 0;
    std::memset(law, 0, sizeof *law);
    const double limit = limit_strain > 0.0 ? limit_strain : 150.0;
    const double g = 1000.0 * f;
    double h = E;
    // If E is too small to reach f within the limit, the slope is raised so that yield falls
    // exactly on the limit strain.
    if (g > limit * E) h = g / limit;
    double m = hardening >= 0.9999 * h ? 0.9999 * h : std::fmax(hardening, 0.0);
    law->v[4] = limit;
    law->v[6] = 1.0;
    // Without a rising first branch (E and f both 0) there is no yield strain: a zero law.
    if (!(h - m > 0.0)) return 1;
    const double k = (g - limit * m) / (h - m);
    law->v[0] = law->v[1] = h * k;
    law->v[2] = -k;
    law->v[3] = k;
    law->v[7] = m;
    return 1;
}

// The return value tells whether tension is unbounded (1) or limited like compression (2). Classes
// other than 1 and 2 are decided by the sign of epsu: -3.5 gives -3.5 to unbounded, 5 gives -5 to
// 5.
int XMasque_Curve_Strain_Limits(const XMasque_Curve *curve, double *minimum, double *maximum) {
    if (!curve || !minimum || !maximum) return 0;
    const uint32_t cls = curve->type & XMASQUE_CLASS_MASK;
    const double epsu = curve->law.v[4];
    *minimum = -std::fabs(epsu);
    if (cls == 1 || (cls != 2 && epsu < 0.0)) {
        *maximum = XMASQUE_UNBOUNDED;
        return 1;
    }
    *maximum = std::fabs(epsu);
    return 2;
}

int XMasque_Prepare_Curve(XMasque_Curve *curve, const XMasque_Reference_Setting *setting) {
    if (!curve) return 0;
    const XMasque_Reference_Setting st = setting ? *setting : XMasque_Reference_Setting{0, 0.0};
    XMasque_Prepared &prep = curve->prep;
    const XMasque_Law &law = curve->law;
    if (st.option & 0x1000) {
        prep.prestrain[0] = prep.prestrain[1] = prep.prestrain[2] = prep.prestrain[3] = 0.0;
    } else {
        prep.prestrain[0] = law.v[9];
        prep.prestrain[1] = law.v[5];
        prep.prestrain[2] = law.v[8];
        prep.prestrain[3] = 0.0;
    }
    double eMin = 0.0, eMax = 0.0;
    // From here on cls is 1 or 2 as returned by the limits, not the class in the type word. A
    // curve of another class is thus treated by its strain range.
    const int cls = XMasque_Curve_Strain_Limits(curve, &eMin, &eMax);
    const double fD = law.v[0], fZ = law.v[1], eD = law.v[2], eZ = law.v[3], n = law.v[6];
    const uint32_t fkt = XMasque_Law_Function(curve->type);

    // Option bit 1 turns on the secant outside the limit strains; bits 2 and 4 exempt cls 1 and
    // cls 2. The last test guards the division below. A factor of 0.5 on C30/37 gives 0.5 * 30000
    // / 2 = 7500.
    bool secant = (st.option & 0x1) && st.factor > 0.0 && !((st.option & 0x4) && cls == 2) &&
                  !((st.option & 0x2) && cls == 1) && std::fabs(eZ) + std::fabs(eD) > 0.0;
    const double esec = secant ? st.factor * (std::fabs(fD) + std::fabs(fZ)) / (std::fabs(eD) + std::fabs(eZ)) : 0.0;

    Table t;
    // A very large exponent means rigid-plastic: -fD below 0, fZ above, and a jump of fD + fZ at
    // 0. The builders and merge() are bypassed.
    if (n >= 10000.0) {
        XMasque_Law_Segment *g = t.add(0.0, 0.0);
        if (fD > 0.0) t.constant(g, -fD);
        g->jump = fD + fZ;
        g = t.add(XMASQUE_UNBOUNDED, 0.0);
        if (fZ > 0.0) t.constant(g, fZ);
    } else {
        double fZ_end = fZ;
        if (fkt == 5 || fkt == 6) build_steel_rounded(t, law, fkt, secant, esec);
        else build_general(t, law, fkt, cls, eMin, eMax, secant, esec, fZ_end);
        if (t.n > 0) t.seg[t.n - 1].upper_strain = XMASQUE_UNBOUNDED;
        merge(t, fD, fZ_end, eD, eZ);
    }
    // The last segment must reach XMASQUE_UNBOUNDED, so that no tensile strain lies past the
    // table's end.
    if (t.n > 0) t.seg[t.n - 1].upper_strain = XMASQUE_UNBOUNDED;
    prep.count = t.n;
    for (int i = 0; i < 10; ++i) prep.seg[i] = i < t.n ? t.seg[i] : default_segment();
    return 1;
}

// Uses the model's setting for the whole list. A missing entry makes the result 0, but the rest is
// still prepared and the flag is set. XMASQUE_HAS_PRESTRAIN is rebuilt from epsV and law[8] alone.
int XMasque_Prepare_Curves(XMasque_Model *model) {
    if (!model) return 0;
    model->flags &= ~XMASQUE_HAS_PRESTRAIN;
    int ok = 1;
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves)) {
        if (!c || !XMasque_Prepare_Curve(c, &model->setting)) {
            ok = 0;
            continue;
        }
        if (c->prep.prestrain[1] != 0.0 || c->prep.prestrain[2] != 0.0) model->flags |= XMASQUE_HAS_PRESTRAIN;
    }
    model->flags |= XMASQUE_CURVES_PREPARED;
    return ok;
}

// Mode 1 removes compression, mode 2 tension, and other values leave the laws whole. The laws are
// prepared afresh first, since an earlier trim has overwritten segments.
int XMasque_Prepare_Curves_Trimmed(XMasque_Model *model, int mode) {
    if (!model) return 0;
    XMasque_Prepare_Curves(model);
    for (XMasque_Curve *c : XMasque_Items<XMasque_Curve>(model->curves)) {
        if (!c) continue;
        XMasque_Prepared &p = c->prep;
        // Needed for merged elastic lines: BSt 420 S has one segment from -2 to 2, which mode 1
        // would keep and mode 2 would blank as a whole.
        if (mode == 1 || mode == 2) split_at_zero(p);
        for (int i = 0; i < p.count; ++i) {
            double upper = p.seg[i].upper_strain;
            bool clear = mode == 1 ? upper <= 0.0 : mode == 2 ? upper > 0.0 : false;
            if (mode == 1 && upper > 0.0) break;
            if (clear) {
                p.seg[i] = default_segment();
                // The blanked segment keeps its upper strain, because that is also the lower end
                // of the next one.
                p.seg[i].upper_strain = upper;
            }
        }
    }
    model->flags |= XMASQUE_CURVES_PREPARED;
    return 1;
}
