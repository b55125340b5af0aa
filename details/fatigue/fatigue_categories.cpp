// The cleared fatigue work record, and the detail categories of EN 1993-1-9 section 8 for its notch
// points: per kind (girder, transverse and longitudinal stiffeners, crane rail, end plate) and
// position the categories of normal, local and shear stress ranges, the flags and table references.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "details_fatigue_record.h"
#include "fatigue_work.h"
#include "num_constants.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

void append(Details_Notch_Point &p, const char *piece) {
    const size_t used = std::strlen(p.reference);
    std::snprintf(p.reference + used, sizeof p.reference - used, "%s", piece);
}

void set_reference(Details_Notch_Point &p, const char *piece) {
    std::snprintf(p.reference, sizeof p.reference, "%s", piece);
}

// Category of a transverse attachment of length L on a flange of thickness t (EN 1993-1-9 Table
// 8.5, detail 1); the rail welds use the rail foot width in place of t, an engineering choice kept
// open to review.
double attachment_category(double L, double t, bool rail, const char **reference) {
    *reference = " 8.5(1)";
    if (L < 50.001) return 80;
    if (L < 80.001) return 71;
    if (L < 100.001) return 63;
    if (L < 120.001 || t < 20.001) return 56;
    if (rail) {
        if (L < 200.001) return 50;
        if (t < 30.001) return 50;
        if (L < 300.001) return 45;
        *reference = " 8.5(6)";
        return t < 50.001 ? 40 : 36;
    }
    if (L < 200.001 || t < 30.001) return 50;
    if (L < 300.001 || t < 50.001) return 45;
    return 40;
}

void girder_points(Details_Fatigue_Work_Record *w, Details_Notch_Point &p, int pos) {
    const Profile_Record &g = w->girder;
    const bool crane_lower = w->crane && w->lower_flange_load;
    const bool upper_load = !w->lower_flange_load;
    if (g.rolled) {
        p.flags |= FAT_CATEGORY | FAT_UNWELDED;
        set_reference(p, " 8.1(2)");
        p.category_sigma_x = 160;
        if (pos == 3 || pos == 4 || pos == 11 || pos == 12) {
            p.category_tau = 100;
            append(p, " 8.1(6)");
        }
        if (((pos == 3 || pos == 12) && upper_load) || ((pos == 4 || pos == 11) && crane_lower)) {
            p.flags |= FAT_LOCAL;
            p.category_sigma_z = 160;
            append(p, " 8.10(1)");
        }
        if (crane_lower && (pos == 5 || pos == 10)) {
            p.flags |= FAT_LOWER_POINT_0 | FAT_LOCAL;
            p.category_sigma_y = p.category_sigma_x;
        }
        if (crane_lower && (pos == 6 || pos == 9)) {
            p.flags |= FAT_LOCAL;
            p.category_sigma_y = p.category_sigma_x;
        }
        return;
    }
    if (pos == 2 || pos == 13 || pos == 5 || pos == 10) {
        const double a = (pos == 2 || pos == 13) ? g.a_top : g.a_bottom;
        if (a > 0.1) {
            p.flags |= FAT_WELD;
            set_reference(p, " 8.5(8)");
            p.category_tau = 80;
        }
    } else if (pos == 3 || pos == 4 || pos == 11 || pos == 12) {
        p.flags |= FAT_CATEGORY;
        set_reference(p, " 8.2(7)");
        p.category_sigma_x = 100;
        append(p, " 8.1(6)");
        p.category_tau = 100;
    } else {
        p.flags |= FAT_CATEGORY | FAT_UNWELDED;
        set_reference(p, " 8.1(1)");
        p.category_sigma_x = 160;
    }
    bool local = false;
    int full_pen = g.full_pen_top;
    if (upper_load && (pos == 3 || pos == 12)) local = true;
    if (crane_lower && (pos == 4 || pos == 11)) {
        local = true;
        full_pen = g.full_pen_bottom;
    }
    if (crane_lower && (pos == 6 || pos == 9)) {
        p.flags |= FAT_LOCAL;
        p.category_sigma_y = p.category_sigma_x;
    }
    if (!local) return;
    p.flags |= FAT_LOCAL;
    if (full_pen < 1) {
        p.category_sigma_z = 40;
        p.raise_marker = 1.0;
        append(p, " 8.10(4)*");
    } else {
        p.category_sigma_z = 71;
        append(p, " 8.10(2)");
    }
}

// Category of a transverse stiffener welded to web or flange (EN 1993-1-9 Table 8.4, detail 7): its
// size l along the stress is its thickness with the legs of its two welds, l <= 50 mm 80, up to
// 80 mm 71. The stiffener's own length across the stress does not enter.
double stiffener_category(double t_st, double a) { return t_st + 2 * kSqrt2 * a < 50.001 ? 80 : 71; }

void transverse_points(Details_Fatigue_Work_Record *w, Details_Notch_Point &p, int pos) {
    const double t_st = w->transverse_stiffeners ? w->transverse_profile.t_w : 0.0;
    if (pos == 2 || pos == 3 || pos == 8 || pos == 9) {
        // The stiffener ends in the web short of the flange: the web there is a detail 7 of Table
        // 8.4, checked with the range of its principal stress (normal and shear stresses together),
        // beside the parent metal in shear. The weld at the end is the stiffener's web weld.
        p.flags |= FAT_CATEGORY | FAT_PRINCIPAL;
        const double a = w->a_st_qw > 0.001 ? w->a_st_qw : w->a_st_qf;
        p.category_sigma_x = stiffener_category(t_st, w->transverse_stiffeners ? a : 0.0);
        set_reference(p, " 8.4(7)");
        p.category_tau = 100;
        append(p, " 8.1(6)");
    } else if (pos < 12) {
        p.flags |= FAT_CATEGORY;
        p.category_sigma_x = stiffener_category(t_st, w->transverse_stiffeners ? w->a_st_qf : 0.0);
        append(p, " 8.4(7)");
    }
}

void crane_points(Details_Fatigue_Work_Record *w, Details_Notch_Point &p, int pos) {
    const Details_Crane_Record &c = w->crane_runway;
    const Profile_Record &g = w->girder;
    if (w->lower_flange_load) {
        p.flags |= FAT_CATEGORY | FAT_LOCAL | FAT_UNWELDED;
        if (g.rolled) {
            p.category_sigma_x = 160;
            append(p, " 8.1(2)");
        } else {
            p.category_sigma_x = 125;
            append(p, " 8.1(5)");
        }
        p.category_sigma_y = p.category_sigma_x;
        return;
    }
    if ((c.fixing == DETAILS_FIXING_SHEAR_RESISTANT || c.fixing == DETAILS_FIXING_FLOATING) && c.connection_kind == 0) {
        p.flags |= FAT_CATEGORY | FAT_LOCAL | FAT_BOLT | FAT_UNWELDED;
        set_reference(p, " 8.1(11) 8.1(15)");
        p.category_sigma_x = 90;
        p.category_tau = 100;
        return;
    }
    if (c.fixing != DETAILS_FIXING_SHEAR_RESISTANT || c.connection_kind < 1) return;
    if (pos == 0 || pos == 2) {
        if (c.a_w > 0.1) {
            p.flags |= FAT_WELD | FAT_LOCAL;
            set_reference(p, " 8.5(3)* 8.5(8)");
            p.category_sigma_z = 40;
            p.raise_marker = 1.0;
            p.category_tau = 80;
        }
    } else if (pos == 1 || pos == 3) {
        p.flags |= FAT_CATEGORY | FAT_LOCAL;
        if (c.connection_kind == 1) {
            set_reference(p, " 8.2(7)");
            p.category_sigma_x = 100;
        } else {
            const double t_f = w->lower_flange_load ? g.t_u : g.t_o;
            const double a_f = g.rolled ? 0.0 : (w->lower_flange_load ? g.a_bottom : g.a_top);
            const char *ref = nullptr;
            p.category_sigma_x = attachment_category(kSqrt2 * c.a_w + t_f + a_f, c.b_r, true, &ref);
            append(p, ref);
        }
    }
}

// The end-plate points: the welds and the plate at both flanges (0 to 7), the web weld at mid-height
// and the plate beside it (8, 9), the web weld at its two ends (10, 11), two points per bolt row,
// then the rib's weld and plate.
constexpr int kFirstRowPoint = 12;

void end_plate_points(Details_Fatigue_Work_Record *w, Details_Notch_Point &p, int pos) {
    const int n = w->bolt_rows;
    const int rows_end = kFirstRowPoint + 2 * n;
    if (pos == 0 || pos == 2 || pos == 4 || pos == 6) {
        const double a = pos < 4 ? w->a_w1 : w->a_w2;
        if (a > 0.001) {
            p.flags |= FAT_WELD;
            set_reference(p, " 8.5(3)");
            p.category_sigma_x = 36;
        }
    } else if (pos == 1 || pos == 3 || pos == 5 || pos == 7) {
        const double a = pos < 4 ? w->a_w1 : w->a_w2;
        if (a > 0.001) {
            const char *ref = nullptr;
            // the plate at each flange takes the thickness of that flange
            const double t_f = pos < 4 ? w->girder.t_o : w->girder.t_u;
            p.category_sigma_x = attachment_category(kSqrt2 * a + w->plate_thickness, t_f, false, &ref);
            append(p, ref);
            p.flags |= FAT_CATEGORY;
        }
    } else if (pos == 8 || pos == 10 || pos == 11) {
        // the web weld at mid-height and at its two ends, where it carries the web's bending
        // stress through the throats of its two fillets
        if (w->a_w3 > 0.001) {
            p.flags |= FAT_WELD;
            p.category_sigma_x = 36;
            p.category_tau = 80;
            append(p, " 8.5(3) 8.5(8)");
        }
    } else if (pos == 9) {
        if (w->a_w3 > 0.001) {
            p.flags |= FAT_CATEGORY;
            p.category_tau = 100;
            append(p, " 8.2(5)");
        }
    } else if (pos < rows_end) {
        if ((pos - kFirstRowPoint) % 2 == 0) {
            p.flags |= FAT_BOLT;
            p.category_sigma_x = 50;
            append(p, " 8.1(14)");
            p.category_tau = 100;
            append(p, " 8.1(15)");
        } else {
            p.flags |= FAT_CATEGORY | FAT_UNWELDED;
            if (w->gross_section == 1) {
                p.category_sigma_x = 90;
                append(p, " 8.1(10)");
            } else {
                p.category_sigma_x = 50;
                append(p, " 8.1(13)");
            }
        }
    } else if (pos == rows_end) {
        if (w->rib && w->rib_weld > 0.001) {
            p.flags |= FAT_WELD;
            p.category_sigma_x = 36;
            p.category_tau = 80;
            append(p, " 8.5(3) 8.5(8)");
        }
    } else if (pos == rows_end + 1) {
        if (!(w->rib && w->rib_weld > 0.001)) return;
        p.flags |= FAT_CATEGORY;
        const Plate_Record &r = w->rib_plate;
        if (r.b <= r.t) {
            p.category_sigma_x = 45;
            append(p, " 8.5(5)");
            return;
        }
        const double alpha = r.l > 0 ? std::atan(r.b / r.l) * kDegPerRad : 90.0;
        if (r.l < 50.001) p.category_sigma_x = 80;
        else if (r.l < 80.001) p.category_sigma_x = 71;
        else if (r.l < 100.001) p.category_sigma_x = 63;
        else p.category_sigma_x = alpha >= 44.999 ? 56 : 71;
        append(p, r.l > 100.001 && alpha < 44.999 ? " 8.4(2)" : " 8.4(1)");
    }
}

} // namespace

void Details_Clear_Fatigue_Work_Record(Details_Fatigue_Work_Record *w) {
    std::memset(static_cast<void *>(w), 0, sizeof *w);
    Details_Init_Crane(&w->crane_runway);
    Profile_Clear(&w->girder);
    Profile_Clear(&w->stiffener);
    Profile_Clear(&w->transverse_profile);
    Plate_Clear(&w->rib_plate);
    w->gross_section = 1;
    for (Details_Notch_Point &p : w->notch_points) p.kind = DETAILS_NOTCH_FREE;
}

int Details_Assign_Notch_Categories(Details_Fatigue_Work_Record *w) {
    const int count = std::min<int>(std::max<int>(w->notch_count, 0), FATIGUE_POINTS);
    for (int k = 0; k < count; ++k) {
        Details_Notch_Point &p = w->notch_points[k];
        p.category_sigma_x = p.category_sigma_y = p.category_sigma_z = p.category_tau = 0;
        p.raise_marker = 0;
        p.flags &= ~uint32_t(FAT_CATEGORY | FAT_LOWER_POINT_0 | FAT_WELD | FAT_LOCAL | FAT_BOLT | FAT_LOWER_POINT_1 |
                             FAT_RAISED | FAT_PRINCIPAL);
    }
    if (!Profile_Type_Matches(PROFILE_I, w->girder.type)) return 0;
    for (int kind = 0; kind <= 4; ++kind) {
        int first = 0;
        while (first < count && w->notch_points[first].kind != kind) ++first;
        for (int k = first; k < count && w->notch_points[k].kind == kind; ++k) {
            Details_Notch_Point &p = w->notch_points[k];
            const int pos = k - first;
            p.reference[0] = '\0';
            switch (kind) {
            case 0: girder_points(w, p, pos); break;
            case 1: transverse_points(w, p, pos); break;
            case 2:
                p.flags |= FAT_CATEGORY;
                set_reference(p, " 8.2(7)");
                p.category_sigma_x = 100;
                if (w->girder.rolled) {
                    p.category_tau = 100;
                    append(p, " 8.1(6)");
                }
                break;
            case 3: crane_points(w, p, pos); break;
            default: end_plate_points(w, p, pos); break;
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        Details_Notch_Point &p = w->notch_points[k];
        if (p.category_sigma_z > 0.1 && p.raise_marker >= 0.1) p.flags |= FAT_RAISED;
    }
    return 0;
}
