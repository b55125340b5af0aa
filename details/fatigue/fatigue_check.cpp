// The fatigue check of the detail record: the notch points generated from the geometry (girder,
// transverse and longitudinal stiffeners, crane rail, end plate and its bolt rows) with their
// default selection and the user's earlier choices, the work record filled from the record, and
// the check that evaluates it and copies the utilisations back into the notch rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "details_fatigue_record.h"
#include "details_record.h"
#include "fatigue_work.h"
#include "fastener.h"
#include "num_constants.h"
#include "num_present.h"
#include "profile_geometry.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// The rows of the last preparation, so that the user's choices survive a new one.
struct Previous_Rows {
    int count;
    struct Entry {
        int active, flags;
        double y_f, z_f, ds_x, ds_z, dt;
    } rows[DETAILS_NOTCH_ROWS];
};
// One copy for the whole program, overwritten at the start of each Prepare, so two Prepare calls
// must not run at the same time.
Previous_Rows previous;

// A generated point of one half of a symmetric group, with its FAT_ bits.
struct Notch_Point {
    double y, z;
    uint32_t flags;
};

// Collects the generated points; refuses every point beyond the 50 the record holds.
struct Point_Sink {
    Details_Fatigue_Record *f;
    int count = 0;
    bool overflow = false;
    void add(int kind, double y, double z, int flags) {
        if (count >= DETAILS_NOTCH_ROWS) {
            overflow = true;
            return;
        }
        Details_Notch_Row &r = f->rows[count++];
        r.kind = kind;
        r.y_f = y;
        r.z_f = z;
        r.flags = flags;
    }
};

// Coordinates here and in the other generators have y measured across from the web centre line and
// z downwards from the upper edge of the girder, so z = 0 is the top face and z = h the bottom
// face.
void girder_points(const Profile_Record &g, Point_Sink &s) {
    double A = 0, B = 0, k_o = 0, k_u = 0;
    Profile_Root_Sizes(&g, &A, &B, &k_o, &k_u);
    const double w = g.t_w / 2, h = g.h;
    const double z_1 = k_o > 0.01 ? g.t_o - k_o : g.t_o;
    const double y_2 = k_o > 0.01 ? k_o - g.b_o / 2 : -g.b_o / 2;
    const double y_7 = k_u > 0.01 ? k_u - g.b_u / 2 : -g.b_u / 2;
    const double z_8 = k_u > 0.01 ? h - g.t_u + k_u : h - g.t_u;
    // In a rolled section the flange point next to the web lies where the root ends, A or B away
    // from the web face. In a welded section it lies on the web face itself, and its flag then
    // names the web instead of the flange.
    const double y_3 = g.rolled ? -w - A : -w, y_6 = g.rolled ? -w - B : -w;
    const Notch_Point half[10] = {
        {-g.b_o / 2, 0, FAT_UPPER_FLANGE},
        {-g.b_o / 2, z_1, FAT_UPPER_FLANGE},
        {y_2, g.t_o, FAT_UPPER_FLANGE},
        {y_3, g.t_o, g.rolled ? FAT_UPPER_FLANGE : FAT_WEB},
        {-w, g.t_o + A, FAT_WEB},
        {-w, h - g.t_u - B, FAT_WEB},
        {y_6, h - g.t_u, g.rolled ? FAT_LOWER_FLANGE : FAT_WEB},
        {y_7, h - g.t_u, FAT_LOWER_FLANGE},
        {-g.b_u / 2, z_8, FAT_LOWER_FLANGE},
        {-g.b_u / 2, h, FAT_LOWER_FLANGE},
    };
    for (const Notch_Point &p : half) s.add(DETAILS_NOTCH_GIRDER, p.y, p.z, p.flags);
    // Running backwards continues the path round the section: the last left point (-b_u/2, h) is
    // followed directly by its mirror image (b_u/2, h), and the walk ends at the upper right
    // corner.
    for (int d = static_cast<int>(std::size(half)) - 1; d >= 0; --d)
        s.add(DETAILS_NOTCH_GIRDER, -half[d].y, half[d].z, half[d].flags);
}

// The points of one half of a member, six of them, then their mirror images in reverse order.
constexpr int kHalfPoints = 6;
// Point i and point 11 - i are mirror images. The category assignment relies on this: the web
// points 2 and 3 reappear as 9 and 8, and those four positions get the principal stress treatment.
// Changing the order or number of points here means changing the positions there too.
void six_and_mirror(Point_Sink &s, int kind, const Notch_Point pts[kHalfPoints]) {
    for (int i = 0; i < kHalfPoints; ++i) s.add(kind, pts[i].y, pts[i].z, pts[i].flags);
    for (int i = kHalfPoints - 1; i >= 0; --i) s.add(kind, -pts[i].y, pts[i].z, pts[i].flags);
}

void transverse_points(const Details_Record *d, const Profile_Record &g, Point_Sink &s) {
    const Profile_Record &t = d->transverse_profile;
    const double w = g.t_w / 2, h = g.h;
    // N is how far the stiffener stands out from the web: the flange width for a channel or U
    // section, the height for the others.
    const double N = (t.type == PROFILE_C || t.type == PROFILE_U) ? t.b_o : t.h;
    double E = N + w;
    // For angles and T sections the outer point is drawn in by the flange thickness. With N = 100,
    // w = 5 and t_o = 10 it lies at 95 from the web centre line instead of 105.
    if (Profile_Type_Matches(PROFILE_ANGLE, t.type) || Profile_Type_Matches(PROFILE_T, t.type)) E -= t.t_o;
    double A = 0, B = 0, k_o = 0, k_u = 0;
    Profile_Root_Sizes(&g, &A, &B, &k_o, &k_u);
    double g_top, g_bot;
    // The inner end of the stiffener is set by its corner cut-out if there is one, else by the
    // root of a rolled girder, else by the leg of the flange weld, which is the throat times the
    // square root of 2. A throat of 5 gives 7.07. The same size moves the flange point sideways
    // and the web point up or down.
    if (d->c_st_q > 0.1) g_top = g_bot = d->c_st_q;
    else if (g.rolled) g_top = A, g_bot = B;
    else g_top = kSqrt2 * g.a_top, g_bot = kSqrt2 * g.a_bottom;
    const Notch_Point pts[6] = {
        {-E, g.t_o, FAT_UPPER_FLANGE},           {-(w + g_top), g.t_o, FAT_UPPER_FLANGE},
        {-w, g.t_o + g_top, FAT_WEB},            {-w, h - g.t_u - g_bot, FAT_WEB},
        {-(w + g_top), h - g.t_u, FAT_LOWER_FLANGE}, {-E, h - g.t_u, FAT_LOWER_FLANGE},
    };
    six_and_mirror(s, DETAILS_NOTCH_TRANSVERSE, pts);
}

void longitudinal_points(const Details_Record *d, const Profile_Record &g, Point_Sink &s) {
    // Only the first stiffener group yields points, and the fill function reads that same group,
    // so the two must stay in step.
    const Details_Stiffener_Group &grp = d->stiffener_groups[0];
    const Profile_Record &p = grp.profile;
    double e;
    // e is half the height the stiffener occupies on the web, so z_k - e and z_k + e are its two
    // edges: half the profile height for channels, half of b_u for trapezoids, and half the web
    // thickness otherwise.
    if (p.type == PROFILE_C || p.type == PROFILE_U) e = p.h / 2;
    else if (p.type == PROFILE_TRAPEZOID) e = p.b_u / 2;
    else e = p.t_w / 2;
    double alpha = 0;
    if (p.type == PROFILE_TRAPEZOID) {
        double t_prime = 0, c1 = 0;
        Profile_Slope_Dimensions(&p, 0, &alpha, &t_prime, &c1, nullptr);
    }
    // The weld leg follows from the throat and the angle between stiffener and web. With alpha = 0
    // the divisor is cos 45 degrees, so a throat of 4 gives a leg of 5.66; a larger alpha gives a
    // longer leg. alpha is in degrees and stays 0 for profiles other than trapezoids.
    const double leg = grp.weld_throat / std::cos((90.0 + alpha) / 2 * kPi / 180.0);
    const double w = g.t_w / 2;
    auto face = [&](double y) {
        for (int k = 0; k < grp.count; ++k) {
            // Distances run from the upper edge of the girder. With a first distance of 300, e = 5
            // and a leg of 5.66, the first stiffener gives points at 289.34 and 310.66, just
            // beyond its two weld toes.
            const double z_k = grp.first_distance + k * grp.spacing;
            s.add(DETAILS_NOTCH_LONGITUDINAL, y, z_k - e - leg, FAT_WEB);
            s.add(DETAILS_NOTCH_LONGITUDINAL, y, z_k + e + leg, FAT_WEB);
        }
    };
    // Side 0 is the web face at negative y, side 1 the one at positive y, and side 2 both, which
    // doubles the number of points.
    if (grp.side == 0 || grp.side == 2) face(-w);
    if (grp.side == 1 || grp.side == 2) face(w);
}

void crane_points(const Details_Record *d, const Profile_Record &g, Point_Sink &s) {
    const Details_Crane_Record &c = d->crane_runway;
    if (d->load_settings.lower_flange) {
        const double n_y = d->load_settings.n_y;
        // n_y is measured inwards from the flange edge, so b_u = 300 and n_y = 30 give points at
        // -120 and 120. A wheel on the lower flange replaces the rail points altogether, hence the
        // return.
        s.add(DETAILS_NOTCH_CRANE, n_y - g.b_u / 2, g.h - g.t_u, FAT_LOWER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, g.b_u / 2 - n_y, g.h - g.t_u, FAT_LOWER_FLANGE);
        return;
    }
    const double b = c.b_r / 2, e_r = c.bolt_distance;
    // For a welded rail the order is weld, flange beside it, weld, flange beside it. The category
    // assignment treats positions 0 and 2 as the weld and 1 and 3 as the flange, so the pairs must
    // not be regrouped by side.
    if (c.fixing == DETAILS_FIXING_SHEAR_RESISTANT && c.connection_kind >= 1) {
        s.add(DETAILS_NOTCH_CRANE, -b, 0, FAT_UPPER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, -(b + kSqrt2 * c.a_w), 0, FAT_UPPER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, b, 0, FAT_UPPER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, b + kSqrt2 * c.a_w, 0, FAT_UPPER_FLANGE);
    } else if (c.fixing == DETAILS_FIXING_SHEAR_RESISTANT) {
        s.add(DETAILS_NOTCH_CRANE, e_r - b, 0, FAT_UPPER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, b - e_r, 0, FAT_UPPER_FLANGE);
    } else if (c.fixing == DETAILS_FIXING_FLOATING && c.connection_kind == 0) {
        s.add(DETAILS_NOTCH_CRANE, -(b + e_r), 0, FAT_UPPER_FLANGE);
        s.add(DETAILS_NOTCH_CRANE, b + e_r, 0, FAT_UPPER_FLANGE);
    }
}

void end_plate_points(const Details_Record *d, const Profile_Record &g, Point_Sink &s) {
    const double a_o = d->a_w1, a_u = d->a_w2, a_web = d->a_w3, h = g.h, w = g.t_w / 2;
    // With a rib the two points on the outer face of the lower flange move from the centre line to
    // a quarter of the flange width.
    const double Y = d->rib ? g.b_u / 4 : 0.0;
    // Up to position 9 the points come in pairs, the weld first and the plate one weld leg further
    // on. The category assignment reads these positions by number, with the two web weld ends at
    // 10 and 11 and the bolt rows from 12 on.
    s.add(DETAILS_NOTCH_PLATE, 0, 0, FAT_UPPER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, 0, -kSqrt2 * a_o, FAT_UPPER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, g.b_o / 4, g.t_o, FAT_UPPER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, g.b_o / 4, g.t_o + kSqrt2 * a_o, FAT_UPPER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, Y, h, FAT_LOWER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, Y, h + kSqrt2 * a_u, FAT_LOWER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, g.b_u / 4, h - g.t_u, FAT_LOWER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, g.b_u / 4, h - g.t_u - kSqrt2 * a_u, FAT_LOWER_FLANGE);
    s.add(DETAILS_NOTCH_PLATE, w, h / 2, FAT_WEB);
    s.add(DETAILS_NOTCH_PLATE, w + kSqrt2 * a_web, h / 2, FAT_WEB);
    // the web weld at its two ends, below and above the roots of the flanges: there the bending
    // stress range is largest, at mid-height it is none
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(&g, &r_o, &r_u, nullptr, nullptr);
    s.add(DETAILS_NOTCH_PLATE, w, g.t_o + r_o, FAT_WEB | FAT_WELD_END);
    s.add(DETAILS_NOTCH_PLATE, w, h - g.t_u - r_u, FAT_WEB | FAT_WELD_END);
    if (!d->bolted || d->bolt_rows < 1) return;
    const double y = d->end_plate.b / 2 - d->e_2;
    // e_1 counts from the upper edge of the end plate and z from the upper edge of the girder, so
    // the overhang is taken off. With e_1 = 50 and an overhang of 80 the first row lies at -30,
    // above the girder.
    double z = d->e_1 - d->overhang_top;
    for (int j = 0; j < d->bolt_rows; ++j) {
        // Rows beyond the stored spacings reuse the last one, so the index never leaves the array.
        if (j > 0) z += d->row_spacings[std::min(j - 1, int(DETAILS_MAX_SPACINGS) - 1)];
        // The two points of a row coincide on purpose: the even one becomes the bolt and the odd
        // one the plate at the hole when categories are assigned.
        s.add(DETAILS_NOTCH_PLATE, y, z, FAT_END_PLATE);
        s.add(DETAILS_NOTCH_PLATE, y, z, FAT_END_PLATE);
    }
}

// The first run of rows of a kind: [first, end).
void run_of(const Details_Fatigue_Record &f, int kind, int *first, int *end) {
    int i = 0;
    while (i < f.row_count && f.rows[i].kind != kind) ++i;
    *first = i;
    while (i < f.row_count && f.rows[i].kind == kind) ++i;
    *end = i;
}

void default_selection(const Details_Record *d, Details_Fatigue_Record &f) {
    const bool rolled = d->girder.rolled != 0, plate = d->end_plate_connection != 0, crane = d->crane != 0;
    const int lf = d->load_settings.lower_flange;
    int first, end;
    run_of(f, DETAILS_NOTCH_GIRDER, &first, &end);
    // The lambda holds first and end by reference, so after the next run_of the same lambda works
    // on the next kind. Positions past the end of the run are ignored, and rows are only switched
    // on here; the caller clears them beforehand.
    auto on = [&](std::initializer_list<int> ds) {
        for (int dd : ds)
            if (first + dd < end) f.rows[first + dd].active = 1;
    };
    if (first < end) {
        on({0, 7, 8, 15});
        if (lf == 0) {
            on({3, 12});
            if (plate) on({4, 11});
            if (!rolled) on({2, 13});
        } else if (lf == 1) {
            on({4, 11});
            if (plate) on({3, 12});
            if (!rolled) {
                on({5, 10});
                if (crane) on({6, 9});
            } else if (crane) {
                on({5, 10});
            }
        } else if (plate) {
            on({3, 4, 11, 12});
        }
    }
    run_of(f, DETAILS_NOTCH_TRANSVERSE, &first, &end);
    // These are the outer points at both flanges and the upper web point, each with its mirror
    // image: 0 with 11, 2 with 9, and 5 with 6.
    if (!crane) on({0, 2, 5, 6, 9, 11});
    for (int kind : {DETAILS_NOTCH_CRANE, DETAILS_NOTCH_PLATE}) {
        run_of(f, kind, &first, &end);
        for (int i = first; i < end; ++i) f.rows[i].active = 1;
    }
}

// The fatigue load cases of load list 1 (at least one entry) with zeroed stresses, owned by store.
void attach_load_cases(const Details_Record *d, Details_Fatigue_Work_Record *w,
                       std::vector<Details_Fatigue_Load_Case> *store) {
    const int cases = std::max(1, d->list1_count);
    store->assign(size_t(cases), Details_Fatigue_Load_Case{});
    for (int i = 0; i < cases && d->list1; ++i)
        for (int j = 0; j < 6; ++j) (*store)[size_t(i)].forces[j] = d->list1[i].f[j];
    // The work record only borrows this buffer. The vector must outlive the evaluation and must
    // not be assigned again while the record is in use, or the pointer dangles.
    w->load_cases = store->data();
    w->load_case_count = cases;
    w->unstiffened_forces = d->unstiffened_forces;
}

} // namespace

int Details_Fill_Fatigue_Work_Record(Details_Record *d, Details_Fatigue_Work_Record *w) {
    const Details_Fatigue_Record &f = d->fatigue_data;
    // Clearing comes first because the blocks below run only for the parts that are present;
    // whatever they skip keeps its cleared value. Load cases are not attached here, so an
    // evaluation needs attach_load_cases as well.
    Details_Clear_Fatigue_Work_Record(w);
    w->gamma_mf = f.gamma_mf;
    Profile_Copy(&d->girder, &w->girder);
    if (d->long_stiffeners) {
        const Details_Stiffener_Group &g = d->stiffener_groups[0];
        w->stiffener_count = std::clamp(g.count, 0, int(FATIGUE_STIFFENER_SLOTS));
        Profile_Copy(&g.profile, &w->stiffener);
        // The first distance is converted to run from the underside of the upper flange, and the
        // later entries are steps from one stiffener to the next. First distance 300, flange 20
        // and spacing 250 give 280, 250, 250.
        w->stiffener_distances[0] = g.first_distance - d->girder.t_o;
        for (int k = 1; k < w->stiffener_count; ++k) w->stiffener_distances[k] = g.spacing;
        w->stiffener_weld = g.weld_throat;
        w->stiffener_side = g.side;
    }
    if (d->transverse_stiffeners) {
        w->transverse_stiffeners = 1;
        Profile_Copy(&d->transverse_profile, &w->transverse_profile);
        w->c_st_q = d->c_st_q;
        w->a_st_qf = d->a_st_qf;
        w->a_st_qw = d->a_st_qw;
        w->panel_length = d->panel_length;
    }
    if (d->crane) {
        Details_Copy_Crane(&d->crane_runway, &w->crane_runway);
        w->crane = 1;
    }
    if (d->end_plate_connection) {
        if (d->bolted) {
            w->bolt_rows = std::clamp(d->bolt_rows, 0, int(FATIGUE_SPACINGS));
            w->overhang_top = d->overhang_top;
            w->e_1 = d->e_1;
            for (int i = 0; i < FATIGUE_SPACINGS; ++i) w->row_spacings[i] = d->row_spacings[i];
            // Preloaded bolts use the gross section of the plate. This also decides the category
            // of the plate at the hole: 90 for gross and 50 for net.
            w->gross_section = d->bolt.preloaded ? 1 : 0;
            w->bolt_stress_area = Bolt_Size_Stress_Area(d->bolt.size, 0.0);
            w->bolt_shank_area = Bolt_Size_Shank_Area(d->bolt.size, 0.0, 0);
            const double t_p = d->end_plate.t, b_p = d->end_plate.b;
            w->plate_gross_area = t_p * b_p;
            // Two holes are deducted for each row. A plate 20 thick and 200 wide with holes of 22
            // keeps 4000 - 880 = 3120.
            w->plate_net_area = t_p * b_p - 2 * t_p * Bolt_Hole_Diameter(&d->bolt);
            w->plate_thickness = t_p;
        }
        w->a_w1 = d->a_w1;
        w->a_w2 = d->a_w2;
        w->a_w3 = d->a_w3;
        w->rib = 0;
        Plate_Copy(&d->rib_plate, &w->rib_plate);
        w->rib_weld = d->rib_weld;
    }
    const Details_Load_Settings &s = d->load_settings;
    w->lower_flange_load = s.lower_flange;
    w->wheel_load = s.F_z_sls;
    w->eccentricity = s.e_y;
    w->wheel_edge_distance = s.n_y;
    w->rigid_length = s.s_s;
    for (int i = 0; i < 3; ++i) {
        // Entries 0 to 2 hold the stresses along x and entries 3 to 5 those along y.
        w->lower_flange_stresses[i] = s.sigma_ux[i];
        w->lower_flange_stresses[3 + i] = s.sigma_uy[i];
    }
    w->lambda_sigma = f.lambda_sigma;
    w->lambda_tau = f.lambda_tau;
    w->lambda_sigma_plus = f.lambda_sigma_plus;
    w->lambda_tau_plus = f.lambda_tau_plus;
    w->notch_count = std::clamp(f.row_count, 0, int(FATIGUE_POINTS));
    for (int k = 0; k < w->notch_count; ++k) {
        const Details_Notch_Row &r = f.rows[k];
        Details_Notch_Point &p = w->notch_points[k];
        p.flags = uint32_t(r.flags);
        p.y_f = r.y_f;
        p.z_f = r.z_f;
        // Check evaluates with these stored values, whether they came from the tables or from the
        // user. In Prepare they are only placeholders, as the assignment resets and recomputes
        // them.
        p.category_sigma_x = r.delta_sigma_x_rd;
        p.category_sigma_z = r.delta_sigma_z_rd;
        p.category_tau = r.delta_tau_rd;
        p.kind = r.kind;
    }
    w->mean_stress = f.mean_stress;
    w->range_limit = f.range_limit;
    return 0;
}

int Details_Fatigue_Prepare(Details_Record *d) {
    Details_Fatigue_Record &f = d->fatigue_data;
    // the data check sets the damage equivalence factors, whether a list is printed or not
    Details_Set_Lambda_Factors(d, nullptr);
    std::memset(static_cast<void *>(&previous), 0, sizeof previous);
    for (auto &e : previous.rows) e.active = 1;
    // The old rows have to be saved before the initialisation below wipes them.
    previous.count = std::clamp(f.row_count, 0, int(DETAILS_NOTCH_ROWS));
    for (int i = 0; i < previous.count; ++i) {
        const Details_Notch_Row &r = f.rows[i];
        previous.rows[i] = {r.active, r.flags, r.y_f, r.z_f, r.delta_sigma_x_rd, r.delta_sigma_z_rd, r.delta_tau_rd};
    }
    for (Details_Notch_Row &r : f.rows) Details_Init_Notch_Row(&r);
    const Profile_Record &g = d->girder;
    if (!Profile_Type_Matches(PROFILE_I, g.type)) {
        f.row_count = 0;
        return 0;
    }
    Point_Sink sink{&f};
    girder_points(g, sink);
    if (d->transverse_stiffeners) transverse_points(d, g, sink);
    if (d->long_stiffeners && d->stiffener_groups[0].count >= 1) longitudinal_points(d, g, sink);
    if (d->crane) crane_points(d, g, sink);
    if (d->end_plate_connection) end_plate_points(d, g, sink);
    f.row_count = sink.count;

    auto w = std::make_unique<Details_Fatigue_Work_Record>();
    Details_Fill_Fatigue_Work_Record(d, w.get());
    int result = Details_Assign_Notch_Categories(w.get());
    if (result == 0) {
        // The rows are wiped a second time and rewritten from the work record, so flags,
        // categories and references all come from the assignment.
        for (Details_Notch_Row &r : f.rows) Details_Init_Notch_Row(&r);
        f.row_count = w->notch_count;
        for (int i = 0; i < f.row_count; ++i) {
            const Details_Notch_Point &p = w->notch_points[i];
            Details_Notch_Row &r = f.rows[i];
            r.flags = int(p.flags);
            r.y_f = p.y_f;
            r.z_f = p.z_f;
            r.kind = p.kind;
            r.delta_sigma_x_rd = p.category_sigma_x;
            r.delta_sigma_z_rd = p.category_sigma_z;
            r.delta_tau_rd = p.category_tau;
            std::snprintf(r.reference, sizeof r.reference, "%s", p.reference);
        }
        for (int i = 0; i < f.row_count; ++i) {
            Details_Notch_Row &r = f.rows[i];
            const Previous_Rows::Entry *hit = nullptr;
            for (int j = 0; j < previous.count && !hit; ++j) {
                const auto &e = previous.rows[j];
                // Flags are compared along with the position because a bolt and the plate at its
                // hole share the same coordinates and differ only in the bits the assignment
                // added. If a flange grows from 300 to 320 wide, its edge moves from -150 to -160,
                // no old row matches, and the earlier choice for that point is dropped.
                if (std::fabs(e.y_f - r.y_f) < 0.001 && std::fabs(e.z_f - r.z_f) < 0.001 && e.flags == r.flags) hit = &e;
            }
            // When the tables are not used, the user's own categories are carried over, with zero
            // for a point that has no earlier row. The table reference is emptied, as it would not
            // belong to those values.
            if (!f.categories_by_table) {
                r.delta_sigma_x_rd = hit ? hit->ds_x : 0.0;
                r.delta_sigma_z_rd = hit ? hit->ds_z : 0.0;
                r.delta_tau_rd = hit ? hit->dt : 0.0;
                r.reference[0] = '\0';
            }
            if (hit) r.active = hit->active;
            r.utilisation = 0;
        }
        // Automatic selection replaces the choices carried over just above.
        if (f.auto_select) {
            for (int i = 0; i < f.row_count; ++i) f.rows[i].active = 0;
            default_selection(d, f);
        }
    } else {
        result = 1;
    }
    // Points on the side left out are freed only after the default selection, since a freed row in
    // the middle would cut the run of its kind short. Points on the centre line stay for either
    // side.
    for (int i = 0; i < f.row_count; ++i) {
        Details_Notch_Row &r = f.rows[i];
        if ((f.side == 1 && r.y_f > NUM_PRESENT_TOL) || (f.side == 2 && r.y_f < -NUM_PRESENT_TOL))
            r.kind = DETAILS_NOTCH_FREE;
    }
    // A geometry that needs more points than the record holds is refused.
    if (sink.overflow) result = DETAILS_FATIGUE_TOO_MANY_POINTS;
    return result;
}

int Details_Fatigue_Check(Details_Record *d, FILE *list, int level) {
    Details_Fatigue_Record &f = d->fatigue_data;
    f.max_utilisation = 0;
    f.governing_point = -1;
    f.largest_range = -1.0;
    auto w = std::make_unique<Details_Fatigue_Work_Record>();
    Details_Fill_Fatigue_Work_Record(d, w.get());
    // Only the work record's copy is freed, so the row keeps its kind and can be selected again
    // later.
    for (int k = 0; k < w->notch_count; ++k)
        if (f.rows[k].kind < DETAILS_NOTCH_GIRDER || !f.rows[k].active) w->notch_points[k].kind = DETAILS_NOTCH_FREE;
    // The load cases' stresses (1.2 KB a case) live in one buffer kept for the run: allocated
    // anew at every check, a buffer of some hundred cases was handed back to the system and
    // faulted in again each time, which cost more than the check itself.
    static std::vector<Details_Fatigue_Load_Case> load_cases;
    attach_load_cases(d, w.get(), &load_cases);
    // In this mode the full evaluation runs without output, and the governing point is evaluated
    // again at the end with the list attached.
    const int governing_only = d->print_control.result_detail == 4;
    const int result = Details_Evaluate_Fatigue(w.get(), governing_only ? nullptr : list, level,
                                                d->print_control.intermediate_results);
    if (result != 0) {
        // The evaluation failed as a whole: no point may look passed.
        f.max_utilisation = -1.0;
    } else {
        f.largest_range = w->largest_range;
    }
    bool error = false;
    for (int i = 0; i < f.row_count && i < FATIGUE_POINTS; ++i) {
        const Details_Notch_Point &p = w->notch_points[i];
        // The maximum starts from the value already in the row, which Prepare sets to zero.
        double u = f.rows[i].utilisation;
        if (!(u < -0.001)) {
            // every utilisation of the point counts, the local ones and the interaction included
            for (double v : {p.u_sigma_x, p.u_sigma_z, p.u_sigma_y, p.u_tau, p.u_interaction}) {
                // A negative value marks a refused check and outranks any positive one. Values
                // 0.6, 0 and 0.85 give 0.85, but a -1 among them ends the search with -1.
                if (v > u || v < -0.001) u = v;
                if (u < -0.001) break;
            }
        }
        f.rows[i].utilisation = u;
        // After the first refused point the verdict is fixed, yet the remaining rows still receive
        // their utilisations. Governing points are numbered from 1, and on equal utilisations the
        // earlier one stays.
        if (error) continue;
        if (u < -0.001) {
            error = true;
            f.governing_point = i + 1;
            f.max_utilisation = u;
        } else if (u > f.max_utilisation) {
            f.governing_point = i + 1;
            f.max_utilisation = u;
        }
    }
    for (int i = std::max(f.row_count, 0); i < DETAILS_NOTCH_ROWS; ++i) {
        Details_Notch_Row &r = f.rows[i];
        r.active = 1;
        r.utilisation = 0;
        r.kind = DETAILS_NOTCH_FREE;
        r.flags = 0;
        r.y_f = r.z_f = 0;
    }
    if (governing_only && list && f.row_count >= 1) {
        // the point that governs: the first the check refuses, else the one of the largest
        // utilisation; beside a refused point that one is written too, for the utilisations the
        // other points were computed with stand in the verdict as well
        int chosen = -1, largest = -1;
        for (int i = 0; i < f.row_count && chosen < 0; ++i)
            if (w->notch_points[i].kind >= DETAILS_NOTCH_GIRDER && f.rows[i].utilisation < -NUM_PRESENT_TOL) chosen = i;
        double best = 0;
        for (int i = 0; i < f.row_count; ++i)
            if (w->notch_points[i].kind >= DETAILS_NOTCH_GIRDER && f.rows[i].utilisation > best)
                best = f.rows[i].utilisation, largest = i;
        if (chosen < 0) chosen = largest;
        // If there is neither a refused point nor a positive utilisation, the first point is
        // written, provided it was part of the check.
        if (chosen < 0) chosen = 0;
        auto again = std::make_unique<Details_Fatigue_Work_Record>();
        Details_Fill_Fatigue_Work_Record(d, again.get());
        // Points left out of the first evaluation stay out of this one. A largest of -1 matches no
        // index, so then only the chosen point remains.
        for (int k = 0; k < again->notch_count; ++k)
            if ((k != chosen && k != largest) || w->notch_points[k].kind < DETAILS_NOTCH_GIRDER)
                again->notch_points[k].kind = DETAILS_NOTCH_FREE;
        if (again->notch_points[chosen].kind >= DETAILS_NOTCH_GIRDER) {
            // A separate buffer is used because assigning the static one again would invalidate
            // the pointer the first work record still holds.
            std::vector<Details_Fatigue_Load_Case> second;
            attach_load_cases(d, again.get(), &second);
            // This run serves the printed output only: its result is dropped, and the returned
            // value and stored utilisations remain those of the full evaluation.
            Details_Evaluate_Fatigue(again.get(), list, 1, d->print_control.intermediate_results);
        }
    }
    return result;
}
