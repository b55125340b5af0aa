// Validation of a member section and its section values: the rules of each type with the fields
// they normalise, the weld-throat limits, the hot-finished flag of library tubes, and the closed
// formulas for clear widths, shear areas, area, perimeter, centroid and second moments.
#include "profile_record.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "profil.h"
#include "qclass.h"
#include "rec_version.h"
#include "value_ranges.h"
#include "vexowin_msg.h"
#include "weld_data.h"
#include "num_constants.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
const double kEdge = 2 - kPi / 2;                  // area lost per rounded edge over the square's: 2 spandrels
const double kSpandrel = 0.21460183660255172;      // (1 - pi/4): area of one spandrel per radius squared
const double kSpandrelCentre = 0.22337;            // distance of its centroid from both tangent faces

// a dimension below the least the section check takes of a web or flange
bool tiny(double v) { return v < RANGE_SECTION_PART.lo; }

bool i_family(int type) { return Profile_Type_Matches(PROFILE_I, type) != 0; }

// Torsion constant of a rolled I or H section with its root fillets: the open walls with the free-end
// reduction of the flanges and, per web-flange junction, the inscribed circle of the fillet
// (D = ((t_f + r)^2 + (r + t_w/4) t_w) / (2r + t_f), coefficient (t_w/t_f)(0.145 + 0.1 r/t_f)), the
// form of the producers' section tables. Each flange with its own thickness and root radius.
double rolled_i_torsion(const Profile_Record *p) {
    const double tw = p->t_w;
    double it = (p->h - p->t_o - p->t_u) * tw * tw * tw / 3;
    const double flanges[2][3] = {{p->b_o, p->t_o, p->r_top}, {p->b_u, p->t_u, p->r_bottom}};
    for (const auto &f : flanges) {
        const double b = f[0], t = f[1], r = std::fmax(f[2], 0.0);
        if (t < 0.001) continue;
        const double d = ((t + r) * (t + r) + (r + tw / 4) * tw) / (2 * r + t);
        it += (b - 0.63 * t) * t * t * t / 3 + (tw / t) * (0.145 + 0.1 * r / t) * d * d * d * d;
    }
    return it;
}

// The catalogue's torsion and warping constants of a library profile (mm^4, mm^6); false when the
// catalogue does not hold the name.
bool catalogue_torsion(const char *name, double *i_t, double *i_w) {
    std::string trimmed(name);
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(0, 1);
    const Profil_Record *rec = trimmed.empty() ? nullptr : Profil_Find(trimmed.c_str());
    if (!rec || !(rec->p[23] > 0)) return false;
    *i_t = rec->p[23] * 1e4;
    *i_w = rec->p[24] * 1e6;
    return true;
}

// Warping constant of an I or H section from its flanges about the shear centre,
// h_s^2 I_1 I_2 / (I_1 + I_2) with the flanges' own I_1, I_2 and their centre distance h_s; for equal
// flanges t b^3 (h - t)^2 / 24, the form of the producers' section tables.
double flange_warping(const Profile_Record *p) {
    const double i1 = p->t_o * p->b_o * p->b_o * p->b_o / 12, i2 = p->t_u * p->b_u * p->b_u * p->b_u / 12;
    const double hs = p->h - (p->t_o + p->t_u) / 2;
    return i1 + i2 > 0 ? hs * hs * i1 * i2 / (i1 + i2) : 0.0;
}

int report(FILE *list, int box, const char *prefix, const char *what) {
    if (list) OList_Printf(list, "%s%s%s %s\n", Rec_Line_Prefix, prefix, what, Rec_Verdict_Red_Marks());
    if (box && !Rec_Quiet_Mode) PrintMessage("%s%s", prefix, what);
    return 1;
}

int refuse(FILE *list, int box, const char *prefix) { return Profile_Refuse_Description(list, box, prefix); }

void clear_radii_and_welds(Profile_Record *p) {
    p->r_top = p->r_bottom = p->r2_top = p->r2_bottom = 0;
    p->a_top = p->a_bottom = 0;
    p->full_pen_top = p->full_pen_bottom = 0;
}

// Type 17: the angle of the sloped sides and the width of the top flange that leaves its clear
// width under the flange at 0.
double trapezoid_min_top(const Profile_Record *p) {
    const double a = Profile_Side_Angle(p);
    return 2 * (p->t_w / std::cos(a) - p->t_o * std::tan(a));
}

// The rules of the type; 0 when the description is usable. Normalisations stay in the record
// whatever the outcome.
int apply_type_rules(Profile_Record *p) {
    switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        p->rolled = 1;
        p->b_o = p->t_o = p->b_u = p->t_u = 0;
        clear_radii_and_welds(p);
        if (p->type == PROFILE_ROUND) p->t_w = 0;
        if (tiny(p->h)) return 1;
        if (p->type == PROFILE_FLAT) return tiny(p->t_w);
        if (p->type == PROFILE_TUBE) return tiny(p->t_w) || 2 * p->t_w > p->h;
        return 0;
    case PROFILE_ANGLE:
        p->b_u = p->t_u = p->a_bottom = p->r_bottom = 0;
        p->full_pen_top = p->full_pen_bottom = 0;
        p->r2_top = std::fmin(p->r2_top, std::fmin(p->t_o, p->t_w));
        p->r2_bottom = p->r2_top;
        return tiny(p->t_o) || p->t_w > p->b_o || tiny(p->t_w) || p->t_o > p->h;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        p->b_o = std::fmax(p->b_o, p->t_w);
        p->b_u = std::fmax(p->b_u, p->t_w);
        if (tiny(p->t_o))
            p->t_o = p->t_u;
        else if (tiny(p->t_u))
            p->t_u = p->t_o;
        p->r2_top = p->r2_bottom = 0;
        return tiny(p->t_o) || tiny(p->t_u) || tiny(p->b_o) || tiny(p->b_u) || tiny(p->t_w) ||
               p->t_o + p->t_u > p->h;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
        p->b_u = p->t_u = p->a_bottom = p->r_bottom = p->r2_bottom = 0;
        p->full_pen_top = p->full_pen_bottom = 0;
        p->r2_top = std::fmin(p->r2_top, p->t_o);
        return tiny(p->t_o) || p->b_o < p->t_w || tiny(p->t_w) || 2 * p->t_o > p->h;
    case PROFILE_T:
    case PROFILE_HALF_I:
        p->b_o = std::fmax(p->b_o, p->t_w);
        p->b_u = p->t_u = p->a_bottom = p->r_bottom = p->r2_bottom = 0;
        p->full_pen_bottom = 0;
        p->r2_top = std::fmin(p->r2_top, p->t_o);
        return tiny(p->t_o) || tiny(p->t_w) || p->t_o > p->h;
    case PROFILE_RECTANGLE:
        p->b_u = p->b_o;
        p->t_u = p->t_o;
        p->r_bottom = p->r_top;
        p->r2_bottom = p->r2_top;
        p->a_bottom = p->a_top;
        p->full_pen_top = p->full_pen_bottom = 0;
        return tiny(p->t_w) || tiny(p->b_o) || tiny(p->t_o) || tiny(p->h);
    case PROFILE_BOX:
        p->rolled = 0;
        clear_radii_and_welds(p);
        p->b_o = std::fmax(p->b_o, 2 * p->t_w);
        p->b_u = std::fmax(p->b_u, 2 * p->t_w);
        if (tiny(p->t_o)) p->t_o = p->t_u;
        if (tiny(p->t_u)) p->t_u = p->t_o;
        return tiny(p->t_o) || tiny(p->t_u) || tiny(p->b_o) || tiny(p->b_u) || tiny(p->t_w) ||
               p->overhang_top > p->b_o / 2 || p->overhang_bottom > p->b_u / 2 ||
               3 * std::fabs(p->b_o - p->b_u) > p->h || p->t_o + p->t_u > p->h;
    case PROFILE_TRAPEZOID: {
        p->rolled = 0;
        clear_radii_and_welds(p);
        if (tiny(p->t_o) || p->t_o > p->h || tiny(p->t_w)) return 1;
        p->b_u = std::fmin(p->b_u, p->b_o + p->h);
        // Raise the top flange until the clear width under it is no longer negative.
        for (int pass = 0; pass < 1000; ++pass) {
            const double m = trapezoid_min_top(p);
            if (!(m - 0.001 > p->b_o)) break;
            p->b_o = m;
            p->b_u = std::fmax(p->b_u, p->b_o);
        }
        // A foot narrower than the top flange leaves no section between the sloped sides.
        return p->b_u < p->b_o - 0.001;
    }
    default:
        return 1;
    }
}

// Throat limits of one junction: full penetration welds through half the web; a throat below
// 3 mm is raised to 3 mm (and said so in the list), a larger one is limited by the plates.
void limit_throat(double *a, int full_pen, double t_w, double t_f, FILE *list, const char *prefix, const char *line) {
    if (full_pen) {
        *a = t_w / 2;
        return;
    }
    if (!(*a > 0.01)) return;
    if (Weld_Throat_Below_Min(*a)) {
        *a = Weld_Min_Throat;
        if (list) OList_Printf(list, line, Rec_Line_Prefix, prefix, Weld_Min_Throat, Weld_Min_Throat);
        return;
    }
    if (t_w > 0.1 && *a > t_w) *a = t_w;
    if (t_f > 0.1 && t_f < *a) *a = t_f;
}

bool has_throats(int type) {
    return type == PROFILE_ANGLE || (type >= PROFILE_I && type <= PROFILE_RECTANGLE) ||
           (type >= PROFILE_S && type <= PROFILE_HALF_I);
}

// The name without blanks.
std::string compact_name(const char *name) {
    std::string s;
    for (const char *c = name; *c && c < name + PROFILE_NAME_LEN + 1; ++c)
        if (*c != ' ') s += *c;
    return s;
}

// One piece of a section: area (negative when removed), centroid (x from the left edge of the
// outline, positive to the right; z down from the top) and own second moments.
struct Piece {
    double a, x, z, iy, iz;
};

void add_rect(std::vector<Piece> &v, double x0, double z0, double w, double d) {
    v.push_back({w * d, x0 + w / 2, z0 + d / 2, w * d * d * d / 12, d * w * w * w / 12});
}

// A spandrel whose corner is at (cx, cz); sx, sz give the direction in which it lies from the
// corner; sign +1 adds material (root), -1 removes it (toe).
void add_spandrel(std::vector<Piece> &v, double rho, double cx, double cz, double sx, double sz, double sign) {
    if (!(rho > 0)) return;
    v.push_back({sign * kSpandrel * rho * rho, cx + sx * kSpandrelCentre * rho, cz + sz * kSpandrelCentre * rho, 0, 0});
}

void add_circle(std::vector<Piece> &v, double d, double centre, double sign) {
    const double i = kPi * d * d * d * d / 64;
    v.push_back({sign * kPi * d * d / 4, centre, centre, sign * i, sign * i});
}

void add_trapezoid(std::vector<Piece> &v, double z0, double height, double top, double bottom, double axis,
                   double sign) {
    double a = 0, iy = 0, zs = 0, iz = 0;
    Profile_Trapezoid_Values(&a, &iy, &zs, &iz, height, top, bottom);
    v.push_back({sign * a, axis, z0 + zs, sign * iy, sign * iz});
}

std::vector<Piece> section_pieces(const Profile_Record *p) {
    std::vector<Piece> v;
    double rt = 0, rb = 0;
    Profile_Root_Sizes(p, &rt, &rb, nullptr, nullptr);
    const double rad = p->rolled ? 1 : 0;  // welds add no area
    const double r = rad * rt, r_b = rad * rb, r2t = rad * p->r2_top, r2b = rad * p->r2_bottom;
    const double h = p->h, tw = p->t_w;
    switch (p->type) {
    case PROFILE_FLAT: add_rect(v, 0, 0, tw, h); break;
    case PROFILE_ROUND: add_circle(v, h, h / 2, 1); break;
    case PROFILE_TUBE:
        add_circle(v, h, h / 2, 1);
        add_circle(v, h - 2 * tw, h / 2, -1);
        break;
    case PROFILE_ANGLE:
        add_rect(v, 0, 0, tw, h - p->t_o);
        add_rect(v, 0, h - p->t_o, p->b_o, p->t_o);
        add_spandrel(v, r, tw, h - p->t_o, 1, -1, 1);
        add_spandrel(v, r2t, p->b_o, h - p->t_o, -1, 1, -1);
        add_spandrel(v, r2b, tw, 0, -1, 1, -1);
        break;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: {
        const double c = std::fmax(p->b_o, p->b_u) / 2, hw = h - p->t_o - p->t_u;
        add_rect(v, c - p->b_o / 2, 0, p->b_o, p->t_o);
        add_rect(v, c - p->b_u / 2, h - p->t_u, p->b_u, p->t_u);
        add_rect(v, c - tw / 2, p->t_o, tw, hw);
        for (double s : {-1.0, 1.0}) {
            add_spandrel(v, r, c + s * tw / 2, p->t_o, s, 1, 1);
            add_spandrel(v, r_b, c + s * tw / 2, h - p->t_u, s, -1, 1);
        }
        break;
    }
    case PROFILE_C:
    case PROFILE_U:
        add_rect(v, 0, 0, tw, h);
        add_rect(v, tw, 0, p->b_o - tw, p->t_o);
        add_rect(v, tw, h - p->t_o, p->b_o - tw, p->t_o);
        add_spandrel(v, r, tw, p->t_o, 1, 1, 1);
        add_spandrel(v, r, tw, h - p->t_o, 1, -1, 1);
        add_spandrel(v, r2t, p->b_o, p->t_o, -1, -1, -1);
        add_spandrel(v, r2t, p->b_o, h - p->t_o, -1, 1, -1);
        break;
    case PROFILE_RECTANGLE: {
        add_rect(v, 0, 0, p->b_o, h);
        add_rect(v, tw, p->t_o, p->b_o - 2 * tw, h - 2 * p->t_o);
        v.back() = {-v.back().a, v.back().x, v.back().z, -v.back().iy, -v.back().iz};
        for (double sx : {-1.0, 1.0})
            for (double sz : {-1.0, 1.0}) {
                const double ox = sx < 0 ? p->b_o : 0, oz = sz < 0 ? h : 0;
                add_spandrel(v, r, ox, oz, sx, sz, -1);
                const double ix = sx < 0 ? p->b_o - tw : tw, iz = sz < 0 ? h - p->t_o : p->t_o;
                add_spandrel(v, r2t, ix, iz, sx, sz, 1);
            }
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I: {
        const double c = p->b_o / 2;
        add_rect(v, 0, 0, p->b_o, p->t_o);
        add_rect(v, c - tw / 2, p->t_o, tw, h - p->t_o);
        for (double s : {-1.0, 1.0}) add_spandrel(v, r, c + s * tw / 2, p->t_o, s, 1, 1);
        add_spandrel(v, r2t, 0, p->t_o, 1, -1, -1);
        add_spandrel(v, r2t, p->b_o, p->t_o, -1, -1, -1);
        break;
    }
    case PROFILE_Z: {
        const double c = p->b_o / 2, bf = (p->b_o + tw) / 2;
        add_rect(v, c - tw / 2, p->t_o, tw, h - 2 * p->t_o);
        add_rect(v, 0, 0, bf, p->t_o);
        add_rect(v, c - tw / 2, h - p->t_o, bf, p->t_o);
        add_spandrel(v, r, c - tw / 2, p->t_o, -1, 1, 1);
        add_spandrel(v, r, c + tw / 2, h - p->t_o, 1, -1, 1);
        add_spandrel(v, r2t, 0, p->t_o, 1, -1, -1);
        add_spandrel(v, r2t, p->b_o, h - p->t_o, -1, 1, -1);
        break;
    }
    case PROFILE_BOX: {
        const double wo = p->b_o + 2 * p->overhang_top, wu = p->b_u + 2 * p->overhang_bottom;
        const double c = std::fmax(wo, wu) / 2, hw = h - p->t_o - p->t_u;
        // The webs stand where the section without overhangs has them; the overhangs change only
        // the flange terms, and the flanges' own moments about their horizontal axes count b_o, b_u.
        const double web = std::fmax(p->b_o, p->b_u) / 2 - tw / 2;
        add_rect(v, c - wo / 2, 0, wo, p->t_o);
        v.back().iy = p->b_o * p->t_o * p->t_o * p->t_o / 12;
        add_rect(v, c - wu / 2, h - p->t_u, wu, p->t_u);
        v.back().iy = p->b_u * p->t_u * p->t_u * p->t_u / 12;
        for (double s : {-1.0, 1.0}) {
            add_rect(v, 0, p->t_o, tw, hw);
            v.back().x = c + s * web;
        }
        break;
    }
    case PROFILE_TRAPEZOID: {
        const double a = Profile_Side_Angle(p);
        const double c = p->b_u / 2;
        add_trapezoid(v, 0, h, p->b_o, p->b_u, c, 1);
        add_trapezoid(v, p->t_o, h - p->t_o, p->b_o + 2 * (p->t_o * std::tan(a) - tw / std::cos(a)),
                      p->b_u - 2 * tw / std::cos(a), c, -1);
        break;
    }
    default: break;
    }
    return v;
}

double sum_area(const std::vector<Piece> &v) {
    double a = 0;
    for (const Piece &q : v) a += q.a;
    return a;
}

// Centroid coordinate of the pieces along one axis (&Piece::x or &Piece::z).
double centre(const std::vector<Piece> &v, double Piece::*axis) {
    double a = 0, s = 0;
    for (const Piece &q : v) {
        a += q.a;
        s += q.a * (q.*axis);
    }
    return std::fabs(a) > 1e-12 ? s / a : 0;
}

double moment_y(const std::vector<Piece> &v, double z) {
    double i = 0;
    for (const Piece &q : v) i += q.iy + q.a * (q.z - z) * (q.z - z);
    return i;
}

double moment_z(const std::vector<Piece> &v, double x) {
    double i = 0;
    for (const Piece &q : v) i += q.iz + q.a * (q.x - x) * (q.x - x);
    return i;
}

// Product moment in the section's axes (y positive to the left).
double moment_yz(const std::vector<Piece> &v, double x, double z) {
    double i = 0;
    for (const Piece &q : v) i -= q.a * (q.x - x) * (q.z - z);
    return i;
}

double perimeter(const Profile_Record *p, double rt, double rb, double r2t, double r2b) {
    const double h = p->h, tw = p->t_w;
    double u = 0, edges = 0;
    switch (p->type) {
    case PROFILE_FLAT: u = 2 * (h + tw); break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: u = kPi * h; break;
    case PROFILE_ANGLE: u = 2 * p->b_o - tw + 2 * h - p->t_o; edges = rt + r2t + r2b; break;
    case PROFILE_C:
    case PROFILE_U: u = 4 * p->b_o - 2 * tw + 2 * (h - p->t_o); edges = 2 * (rt + r2t); break;
    case PROFILE_RECTANGLE: u = 2 * (h + p->b_o); edges = 4 * rt; break;
    case PROFILE_T:
    case PROFILE_HALF_I: u = 2 * (p->b_o - tw) + h + p->t_o; edges = 2 * (rt + r2t); break;
    case PROFILE_Z: u = 2 * (h + p->b_o); edges = 2 * (rt + r2t); break;
    case PROFILE_BOX: u = 2 * (h + p->overhang_top) + p->b_o + p->b_u + 2 * p->overhang_bottom; break;
    case PROFILE_TRAPEZOID: u = p->b_o + p->b_u + 2 * h / std::cos(Profile_Side_Angle(p)); break;
    default:
        if (i_family(p->type)) {
            u = 2 * (p->b_u - tw + h + p->b_o);
            edges = 2 * (rt + rb + r2t + r2b);
        }
        break;
    }
    return p->rolled ? u - kEdge * edges : u;
}

bool rolled_aluminium(const Profile_Record *p, double rt) {
    return p->rolled && p->mat.mat_class == MAT_CLASS_ALUMINIUM && rt > 0.1;
}

double web_depth(const Profile_Record *p, double rt, double rb, double r2t) {
    const double h = p->h;
    switch (p->type) {
    case PROFILE_FLAT: return h;
    case PROFILE_ROUND: return 0;
    case PROFILE_ANGLE: return h - p->t_o - (rt + r2t);
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: return h - 2 * rt - 2 * p->t_o;
    case PROFILE_RECTANGLE: return rolled_aluminium(p, rt) ? h - 2 * p->t_o : h - 2 * p->t_o - 2 * r2t;
    case PROFILE_TUBE: return h - 2 * p->t_w;
    case PROFILE_T:
    case PROFILE_HALF_I: return h - rt - p->t_o;
    case PROFILE_BOX: return h - (rt + rb) - (p->t_o + p->t_u);
    case PROFILE_TRAPEZOID: return (h - p->t_o) / std::cos(Profile_Side_Angle(p));
    default: return i_family(p->type) ? h - (rt + rb) - (p->t_o + p->t_u) : 0;
    }
}
} // namespace

int Profile_Refuse_Description(FILE *list, int box, const char *prefix) {
    return report(list, box, prefix ? prefix : "", "Fehler bei der Querschnittsbeschreibung");
}

void Profile_Normalize_HE_Name(char *name) {
    if (!name) return;
    std::string s(name, strnlen(name, PROFILE_NAME_LEN + 1));
    for (char &c : s) c = (char)std::toupper((unsigned char)c);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return;
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (s.size() < 3 || s.compare(0, 2, "HE") != 0) return;
    if (s[2] != 'A' && s[2] != 'B' && s[2] != 'M') return;
    if ((unsigned char)s.back() > 64) return;
    std::string low, letters;
    for (size_t i = 2; i < s.size(); ++i) ((unsigned char)s[i] <= 64 ? low : letters) += s[i];
    const std::string out = "HE" + low + letters;
    std::memcpy(name, out.data(), out.size());
}

double Profile_Gross_Area(const Profile_Record *p) { return p ? sum_area(section_pieces(p)) : 0; }

double Profile_Clear_Flange_Width(const Profile_Record *p, int top) {
    if (!p) return 0;
    double rt = 0, rb = 0, r2t = 0, r2b = 0;
    Profile_Root_Sizes(p, &rt, &rb, &r2t, &r2b);
    const double b = top ? p->b_o : p->b_u, tw = p->t_w;
    switch (p->type) {
    case PROFILE_ANGLE: return p->b_o - tw - rt - r2b;
    case PROFILE_C:
    case PROFILE_U: return p->b_o - tw - rt - r2t;
    case PROFILE_RECTANGLE: return rolled_aluminium(p, rt) ? p->b_o - 2 * tw : p->b_o - 2 * tw - 2 * r2t;
    case PROFILE_T:
    case PROFILE_Z:
    case PROFILE_HALF_I: return (p->b_o - tw) / 2 - rt - r2t;
    case PROFILE_BOX: return b - 2 * tw;
    case PROFILE_TRAPEZOID: {
        const double a = Profile_Side_Angle(p);
        return p->b_o + 2 * (p->t_o * std::tan(a) - tw / std::cos(a));
    }
    default:
        if (i_family(p->type)) return top ? (p->b_o - tw) / 2 - rt - r2t : (p->b_u - tw) / 2 - rb - r2b;
        return 0;
    }
}

double Profile_Shear_Area_Z(const Profile_Record *p) {
    if (!p) return 0;
    double rt = 0, rb = 0, r2t = 0, r2b = 0;
    Profile_Root_Sizes(p, &rt, &rb, &r2t, &r2b);
    const double a = Profile_Gross_Area(p), h = p->h, tw = p->t_w, to = p->t_o, tu = p->t_u;
    switch (p->type) {
    case PROFILE_FLAT:
    case PROFILE_ROUND: return a;
    case PROFILE_TUBE: return 2 * a / kPi;
    case PROFILE_TRAPEZOID: return 2 * tw * (h - to);
    default: break;
    }
    const bool ifam = i_family(p->type);
    if (p->rolled) {
        switch (p->type) {
        case PROFILE_ANGLE:
        case PROFILE_RECTANGLE: return h * a / (p->b_o + h);
        case PROFILE_C:
        case PROFILE_U: return a - 2 * p->b_o * to + (tw + rt) * to + 2 * kEdge * r2t * r2t;
        case PROFILE_T:
        case PROFILE_HALF_I: return a - p->b_o * to + (tw + 2 * rt) * to / 2 + kEdge * r2t * r2t;
        case PROFILE_Z: return to * (rt + tw / 2) + kEdge * rt * rt + tw * (h - 2 * to);
        default:
            if (ifam)
                return std::fmax(tw * (h - to - tu), a - p->b_o * to - p->b_u * tu + tw * (to + tu) / 2 + rt * to +
                                                         rb * tu + kEdge * (r2t * r2t + r2b * r2b));
            return 0;
        }
    }
    switch (p->type) {
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: return tw * (h - to - tu);
    case PROFILE_RECTANGLE:
    case PROFILE_BOX: return 2 * tw * (h - to - tu);
    case PROFILE_T:
    case PROFILE_HALF_I: return tw * (h - to / 2);
    default: return ifam ? tw * (h - to - tu) : 0;
    }
}

double Profile_Second_Moment_Y(const Profile_Record *p) {
    if (!p) return 0;
    return moment_y(section_pieces(p), p->z_s);
}

void Profile_Trapezoid_Values(double *area, double *i_y, double *z_s, double *i_z, double height, double top,
                              double bottom) {
    double a = 0, iy = 0, zs = 0, iz = 0;
    if (!(height < 0.001 || top < 0.001 || bottom < top - 0.001)) {
        if (bottom - top <= 0.001) {
            a = height * top;
            iy = height * height * height * top / 12;
            zs = height / 2;
        } else {
            a = height * (top + bottom) / 2;
            iy = height * height * height * (top * top + 4 * top * bottom + bottom * bottom) / (36 * (top + bottom));
            zs = height * (top + 2 * bottom) / (3 * (top + bottom));
        }
        iz = height * (top + bottom) * (top * top + bottom * bottom) / 48;
    }
    if (area) *area = a;
    if (i_y) *i_y = iy;
    if (z_s) *z_s = zs;
    if (i_z) *i_z = iz;
}

double Profile_Net_Area(const Profile_Record *p, int second_leg, int holes, double diameter, double thickness) {
    if (!p) return 0;
    double a = p->A;
    if (p->type == PROFILE_ANGLE) {
        const double conn = second_leg ? p->b_o : p->h, other = second_leg ? p->h : p->b_o;
        if (other - conn > 0.1) {
            Profile_Record eq;
            Profile_Copy(p, &eq);
            const double t = second_leg ? p->t_o : p->t_w;
            eq.h = eq.b_o = conn;
            eq.t_w = eq.t_o = t;
            Profile_Build(&eq, nullptr, 0, "");
            a = eq.A;
        }
    }
    return a - holes * diameter * thickness;
}

bool Profile_Rolled_Torsion_Values(const Profile_Record *p, double held_i_t, double held_i_w, double *i_t,
                                   double *i_w) {
    if (!p || !i_t || !i_w) return false;
    // a catalogue profile holds the catalogue's values; a record read from a file does not carry
    // them and fetches them by its name
    if (p->origin == PROFILE_ORIGIN_LIBRARY) {
        if (held_i_t > 0) {
            *i_t = held_i_t;
            *i_w = held_i_w;
            return true;
        }
        if (catalogue_torsion(p->name, i_t, i_w)) return true;
    }
    if (!p->rolled || !i_family(p->type) || p->origin == PROFILE_ORIGIN_IMPORTED) return false;
    *i_t = rolled_i_torsion(p);
    *i_w = flange_warping(p);
    return true;
}

int Profile_Build(Profile_Record *p, FILE *list, int box, const char *prefix) {
    if (!p) return 0;
    if (!prefix) prefix = "";
    p->r_bottom = p->r_top;
    p->r2_bottom = p->r2_top;
    if (p->origin == PROFILE_ORIGIN_IMPORTED || p->type == PROFILE_DEFAULT) return 0;
    if (p->origin == PROFILE_ORIGIN_LIBRARY) {
        Profile_Normalize_HE_Name(p->name);
        if (compact_name(p->name).size() <= 2) return report(list, box, prefix, "Fehler bei der Profilauswahl");
    }
    if (p->type < PROFILE_DEFAULT || p->type > PROFILE_TRAPEZOID) return refuse(list, box, prefix);
    // A dimension that is not a number cannot be checked against the rules.
    for (double v : {p->h, p->t_w, p->b_o, p->t_o, p->b_u, p->t_u, p->overhang_top, p->overhang_bottom, p->r_top,
                     p->r2_top, p->a_top, p->a_bottom})
        if (!std::isfinite(v)) return refuse(list, box, prefix);
    if (apply_type_rules(p)) return refuse(list, box, prefix);

    if (!p->rolled && has_throats(p->type)) {
        limit_throat(&p->a_top, p->full_pen_top, p->t_w, p->t_o, list, prefix,
                     "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n"_cp);
        limit_throat(&p->a_bottom, p->full_pen_bottom, p->t_w, p->t_u, list, prefix,
                     "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n"_cp);
    }

    if (p->type != PROFILE_RECTANGLE && p->type != PROFILE_TUBE)
        p->hot_finished = 0;
    else if (p->origin == PROFILE_ORIGIN_LIBRARY) {
        const std::string n = compact_name(p->name);
        p->hot_finished = !(n.size() >= 2 && n[n.size() - 2] == 'k');
    }

    double rt = 0, rb = 0, r2t = 0, r2b = 0;
    Profile_Root_Sizes(p, &rt, &rb, &r2t, &r2b);
    p->d_w = web_depth(p, rt, rb, r2t);
    p->cf_top = Profile_Clear_Flange_Width(p, 1);
    p->cf_bottom = Profile_Clear_Flange_Width(p, 0);

    const double held_i_t = p->I_T, held_i_w = p->I_w;

    // The engine gives the shear centre, torsion and warping constants, the principal angle and
    // the plastic moduli; the closed formulas below replace what it gives for the rest.
    QClass_Plain_Section_Values(p);

    const std::vector<Piece> pieces = section_pieces(p);
    p->A = sum_area(pieces);
    p->U = perimeter(p, rt, rb, r2t, r2b);
    p->A_vz = Profile_Shear_Area_Z(p);
    if (i_family(p->type))
        p->A_vy = p->b_o * p->t_o + p->b_u * p->t_u - kEdge * (r2t * r2t + r2b * r2b);
    else if (p->type == PROFILE_Z)
        p->A_vy = p->t_o * (p->b_o + p->t_w) - kEdge * r2t * r2t;
    else if (p->type == PROFILE_FLAT || p->type == PROFILE_ROUND)
        p->A_vy = p->A;
    else if (p->type == PROFILE_TUBE)
        p->A_vy = 2 * p->A / kPi;
    else
        p->A_vy = p->A - p->A_vz;

    const double xs = centre(pieces, &Piece::x), zs = centre(pieces, &Piece::z);
    switch (p->type) {
    case PROFILE_ROUND:
    case PROFILE_C:
    case PROFILE_TUBE:
    case PROFILE_U:
    case PROFILE_Z: p->z_s = p->h / 2; break;
    default: p->z_s = zs; break;
    }
    switch (p->type) {
    case PROFILE_ROUND:
    case PROFILE_TUBE: p->y_s = -p->h / 2; break;
    case PROFILE_Z: p->y_s = -p->b_o / 2; break;
    case PROFILE_BOX:
        p->y_s = -std::fmax(p->b_o + 2 * p->overhang_top, p->b_u + 2 * p->overhang_bottom) / 2;
        break;
    case PROFILE_TRAPEZOID: p->y_s = -p->b_u / 2; break;
    default: p->y_s = -xs; break;
    }
    p->I_y = Profile_Second_Moment_Y(p);
    p->I_z = moment_z(pieces, -p->y_s);
    p->I_yz = (p->type == PROFILE_ANGLE || p->type == PROFILE_Z) ? moment_yz(pieces, -p->y_s, p->z_s) : 0;
    p->symmetric = std::fabs(p->t_o - p->t_u) < 0.01 && std::fabs(p->b_o - p->b_u) < 0.01 &&
                   std::fabs(p->a_top - p->a_bottom) < 0.01 && std::fabs(p->r_top - p->r_bottom) < 0.01;
    // Torsion: the rolled-section values of catalogue profiles and rolled I and H sections (as the
    // section values give them on every road); built-up sections keep the thin-walled I_T and no I_w.
    double i_t = 0, i_w = 0;
    if (Profile_Rolled_Torsion_Values(p, held_i_t, held_i_w, &i_t, &i_w)) {
        p->I_T = i_t;
        p->I_w = i_w;
    } else {
        p->I_w = 0;
    }

    // The strengths in use follow the largest plate; a material finding is the material's own
    // report, and a section without usable strengths is not usable either.
    return Mat_Check_Plausibility(&p->mat, Profile_Max_Thickness(p), list, box, prefix) ? 1 : 0;
}
