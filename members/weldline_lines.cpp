// The lines of the line cross-section: for every slot of the section type that carries a weld its
// throat, effective length and place on the outline, the construction rules of the weld, and the
// running sums of area and moments of inertia about the member centroid.
#include "weldline_steps.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace weldline {

namespace {

// Slots whose throat rules run in the all-round layout.
bool all_round_rules(int type, int slot) {
    // Of the slots that share a throat in the all-round layout, just these representatives go
    // through the throat rules, so one violation is not reported again for the remaining edges.
    if (type == PROFILE_FLAT || type == PROFILE_RECTANGLE) return slot == 0;
    if (type == PROFILE_ANGLE) return slot == 0 || slot == 2;
    if (Is_I(type)) return slot == 0 || slot == 12 || slot == 2 || slot == 3 || slot == 13;
    if (type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z)
        return slot == 0 || slot == 2 || slot == 6 || slot == 3;
    if (type == PROFILE_T || type == PROFILE_HALF_I) return slot == 0 || slot == 12 || slot == 2;
    return Is_Round(type) && slot == 0;
}

// Throat of a slot: in the all-round layout the throat of its plate group's first slot.
double slot_throat(const WeldLine_Record *r, int slot) {
    if (!r->all_round) {
        // The half lines of split outer faces carry the weld of their face.
        if (slot == 12) return r->a_w[0];
        if (slot == 13) return r->a_w[3];
        return r->a_w[slot];
    }
    const int type = r->section.type;
    if (Is_I(type)) {
        switch (slot) {
        case 0: case 12: case 1: case 5: case 8: case 10: return r->a_w[0];
        case 2: case 6: return r->a_w[2];
        default: return r->a_w[3];
        }
    }
    if (type == PROFILE_T || type == PROFILE_HALF_I)
        return (slot == 2 || slot == 6 || slot == 9) ? r->a_w[2] : r->a_w[0];
    return r->a_w[0];
}

bool split_faces(const Work &w) {
    const int type = w.r->section.type;
    return w.r->shear_mode == 2 && (Is_I(type) || type == PROFILE_T || type == PROFILE_HALF_I);
}

// A straight line from (y1, Z1) to (y2, Z2), in member coordinates (y' and depth Z).
void set_points(Line &ln, double y1, double Z1, double y2, double Z2) {
    // Z is the depth from the top of the section, not from the centroid; Build_Lines subtracts z_s
    // later when it forms zc. The order of the points is kept, so the first argument pair stays
    // the start of the line.
    ln.p[0].used = ln.p[1].used = 1;
    ln.p[0].y = y1;
    ln.p[0].Z = Z1;
    ln.p[1].y = y2;
    ln.p[1].Z = Z2;
}
void along_y(Line &ln, double Z, double y_from, double y_to) { set_points(ln, y_from, Z, y_to, Z); }
void along_y_centred(Line &ln, double Z, double yc, double l) { set_points(ln, yc - l / 2, Z, yc + l / 2, Z); }
void along_z(Line &ln, double y, double Z_from, double Z_to) { set_points(ln, y, Z_from, y, Z_to); }
void along_z_centred(Line &ln, double y, double Zc, double l) { set_points(ln, y, Zc - l / 2, y, Zc + l / 2); }

// Places the line of a slot on the outline of an I section or its top half (T, half I).
void place_i(const Work &w, int slot, Line &ln, bool half_section) {
    const Profile_Record &p = w.r->section;
    const double l = ln.l;
    // The stored outline runs from 0 to minus the width of the wider flange, so the web axis lies
    // at -bm/2 and moves by -y_s into member coordinates. With b_o 200, b_u 300 and y_s -150, bm
    // is 300 and y0 becomes 0. A half section has just the flange b_o.
    const double bm = half_section ? p.b_o : std::fmax(p.b_o, p.b_u);
    const double y0 = -(bm / 2 + p.y_s);
    const bool split = split_faces(w);
    switch (slot) {
    case 0: {
        // A butt weld fills the flange thickness, so its line lies at mid-thickness, while a
        // fillet line lies on the outer face: with t_o 20 the depth is 10 instead of 0.
        const double Z = ln.butt ? p.t_o / 2 : 0.0;
        if (split) along_y(ln, Z, y0, y0 + l);
        else along_y_centred(ln, Z, y0, l);
        break;
    }
    // Mirror of the split slot 0. The two halves meet at the web axis, which is the first point of
    // slot 0 but the second point of this one.
    case 12: along_y(ln, ln.butt ? p.t_o / 2 : 0.0, y0 - l, y0); break;
    // The inner flange lines start where the root radius ends and run outwards, so a shortened
    // length leaves the gap at the flange tip. With y0 0, t_w 10, r_t 15 and l 80 this line runs
    // from 20 to 100 and slot 5 from -20 to -100.
    case 1: along_y(ln, p.t_o, y0 + p.t_w / 2 + w.r_t, y0 + p.t_w / 2 + w.r_t + l); break;
    case 5: along_y(ln, p.t_o, y0 - p.t_w / 2 - w.r_t, y0 - p.t_w / 2 - w.r_t - l); break;
    case 8: along_z(ln, y0 + p.b_o / 2, 0.0, l); break;
    case 10: along_z(ln, y0 - p.b_o / 2, 0.0, l); break;
    // Centred on the straight part of the web between the root radii. A butt weld moves slot 2 to
    // the web axis; slot 6 stays on its web face.
    case 2: along_z_centred(ln, ln.butt ? y0 : y0 + p.t_w / 2, p.t_o + w.r_t + p.d_w / 2, l); break;
    case 6: along_z_centred(ln, y0 - p.t_w / 2, p.t_o + w.r_t + p.d_w / 2, l); break;
    case 9:
        if (half_section) along_y_centred(ln, p.h, y0, l);  // end face of the stem
        else along_z(ln, y0 + p.b_u / 2, p.h - l, p.h);
        break;
    case 3: {
        const double Z = ln.butt ? p.h - p.t_u / 2 : p.h;
        if (split) along_y(ln, Z, y0, y0 + l);
        else along_y_centred(ln, Z, y0, l);
        break;
    }
    case 13: along_y(ln, ln.butt ? p.h - p.t_u / 2 : p.h, y0 - l, y0); break;
    case 4: along_y(ln, p.h - p.t_u, y0 + p.t_w / 2 + w.r_b, y0 + p.t_w / 2 + w.r_b + l); break;
    case 7: along_y(ln, p.h - p.t_u, y0 - p.t_w / 2 - w.r_b, y0 - p.t_w / 2 - w.r_b - l); break;
    case 11: along_z(ln, y0 - p.b_u / 2, p.h - l, p.h); break;
    default: break;
    }
}

// Places the line of a slot of the other types; Y as stored in the section (0 towards -b).
void place_other(const Work &w, int slot, Line &ln) {
    const Profile_Record &p = w.r->section;
    const double l = ln.l, ys = p.y_s;
    auto Y = [ys](double y) { return y - ys; };  // stored Y to y'
    switch (p.type) {
    case PROFILE_FLAT:
        if (slot == 0) along_y_centred(ln, 0.0, Y(-p.t_w / 2), l);
        else if (slot == 3) along_y_centred(ln, p.h, Y(-p.t_w / 2), l);
        else along_z_centred(ln, Y(slot == 1 ? 0.0 : -p.t_w), p.h / 2, l);
        break;
    case PROFILE_RECTANGLE:
        if (slot == 0) along_y_centred(ln, 0.0, Y(-p.b_o / 2), l);
        else if (slot == 3) along_y_centred(ln, p.h, Y(-p.b_o / 2), l);
        else along_z_centred(ln, Y(slot == 1 ? 0.0 : -p.b_o), p.h / 2, l);
        break;
    case PROFILE_ANGLE:
        switch (slot) {
        // The horizontal leg of the angle lies at the bottom, so slot 0 is its underside at depth
        // h and slot 1 its upper face at h - t_o.
        case 0: along_y_centred(ln, p.h, Y(-p.b_o / 2), l); break;
        // The line is centred on the flat part of the leg, which ends c_t before the toe. With b_o
        // 100, c_t 5 and cf_top 80 the centre is at -55, and a length of 80 spans -15 to -95.
        case 1: along_y_centred(ln, p.h - p.t_o, Y(-(p.b_o - w.c_t - p.cf_top / 2)), l); break;
        case 8: along_z(ln, Y(-p.b_o), p.h, p.h - l); break;
        case 2: along_z_centred(ln, Y(0.0), p.h / 2, l); break;
        case 6: along_z_centred(ln, Y(-p.t_w), (w.c_t + p.d_w) / 2, l); break;
        case 9: along_y(ln, 0.0, Y(0.0), Y(-l)); break;
        default: break;
        }
        break;
    case PROFILE_C: case PROFILE_U:
        switch (slot) {
        case 0: along_y_centred(ln, 0.0, Y(-p.b_o / 2), l); break;
        case 3: along_y_centred(ln, p.h, Y(-p.b_o / 2), l); break;
        case 1: along_y_centred(ln, p.t_o, Y(-(p.b_o - w.c_t - p.cf_top / 2)), l); break;
        case 4: along_y_centred(ln, p.h - p.t_o, Y(-(p.b_o - w.c_t - p.cf_top / 2)), l); break;
        case 8: along_z(ln, Y(-p.b_o), 0.0, l); break;
        case 9: along_z(ln, Y(-p.b_o), p.h, p.h - l); break;
        case 2: along_z_centred(ln, Y(0.0), p.h / 2, l); break;
        case 6: along_z_centred(ln, Y(-p.t_w), p.t_o + w.r_t + p.d_w / 2, l); break;
        default: break;
        }
        break;
    case PROFILE_Z: {
        // The web stands in the middle of the overall width b_o, and both flanges include its
        // thickness. With b_o 190 and t_w 10 the top flange runs from 0 to -100 and the bottom
        // flange from -90 to -190, which puts their centres at -50 and -140.
        const double top_end = -(p.b_o + p.t_w) / 2, bottom_start = -(p.b_o - p.t_w) / 2;
        switch (slot) {
        case 0: along_y_centred(ln, 0.0, Y(top_end / 2), l); break;
        case 3: along_y_centred(ln, p.h, Y((bottom_start - p.b_o) / 2), l); break;
        case 1: along_y_centred(ln, p.t_o, Y(-(w.c_t + p.cf_top / 2)), l); break;
        case 4: along_y_centred(ln, p.h - p.t_o, Y(-(p.b_o - w.c_t - p.cf_top / 2)), l); break;
        case 8: along_z(ln, Y(0.0), 0.0, l); break;
        case 9: along_z(ln, Y(-p.b_o), p.h, p.h - l); break;
        // One web face is free from below the top flange's root down to the bottom edge, the other
        // from the top edge down to the root of the bottom flange. The two lines are therefore
        // centred at different depths.
        case 2: along_z_centred(ln, Y(bottom_start), (p.t_o + w.r_t + p.h) / 2, l); break;
        case 6: along_z_centred(ln, Y(top_end), (p.h - p.t_o - w.r_t) / 2, l); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

// The circle of the round types with its four end points: the extreme fibres of the resultant
// moment and the points of the largest shear of the resultant shear force.
void place_round(const Work &w, Line &ln) {
    const Profile_Record &p = w.r->section;
    const double r = p.h / 2;
    const double yc = -(p.h / 2 + p.y_s);
    // All four points start at the centre of the circle. A pair whose moment or shear is
    // practically zero stays there, which also avoids dividing by zero below.
    for (int k = 0; k < 4; ++k) {
        ln.p[k].used = 1;
        ln.p[k].y = yc;
        ln.p[k].Z = p.z_s;
    }
    const double M = std::hypot(w.f.M_y, w.f.M_z);
    if (M > 0.001) {
        // The pair lies at opposite ends of the diameter on which the resultant moment bends most.
        // With M_y 3, M_z 4 and r 100 the first point is 80 towards negative y and 60 below the
        // centre, the second its mirror image.
        ln.p[0].y = yc - r * w.f.M_z / M;
        ln.p[0].Z = p.z_s + r * w.f.M_y / M;
        ln.p[1].y = yc + r * w.f.M_z / M;
        ln.p[1].Z = p.z_s - r * w.f.M_y / M;
    }
    const double V = std::hypot(w.f.V_y, w.f.V_z);
    if (V > 0.001) {
        // A shear force along z alone gives the two points at mid-depth, left and right of the
        // centre, where a ring carries its largest shear stress. These positions depend on the
        // forces, so w.f must be filled before the lines are built.
        ln.p[2].y = yc + r * w.f.V_z / V;
        ln.p[2].Z = p.z_s - r * w.f.V_y / V;
        ln.p[3].y = yc - r * w.f.V_z / V;
        ln.p[3].Z = p.z_s + r * w.f.V_y / V;
    }
    ln.yc = yc;
    ln.zc = 0.0;
}

// Writes the weld label as its own line and goes back to its height, so that the messages of the
// rules, raised by the label's width, stand to its right.
void label_line(Work &w, const char *label) {
    FILE *list = w.list;
    OList_End_Paragraph(list);
    OLI_storeYPosition(list, 1);
    OList_Printf(list, "%s%s\n", Rec_Line_Prefix, label);
    OList_End_Paragraph(list);
    OLI_restoreYPosition(list, 1);
}

}  // namespace

void Slot_Label(const Work &w, int slot, char *out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%s %d: ", w.word, w.r->weld_no[slot]);
}

// Gives the present lines in the order of their weld numbers 1 to 12 and returns how many slots
// were written. It relies on the present flags from Build_Lines; a line numbered 0 is left out,
// and the half lines are listed through their face and not by their own number.
int Slots_By_Number(const Work &w, int out[WELDLINE_SLOTS]) {
    int n = 0;
    if (Is_Round(w.r->section.type)) {
        if (w.line[0].present) out[n++] = 0;
        return n;
    }
    for (int number = 1; number <= 12; ++number)
        for (int s = 0; s < WELDLINE_SLOTS; ++s)
            if (w.line[s].present && !w.line[s].half && w.r->weld_no[s] == number) {
                out[n++] = s;
                // The second half of a split outer face follows its face.
                if (s == 0 && w.line[12].present) out[n++] = 12;
                if (s == 3 && w.line[13].present) out[n++] = 13;
                break;
            }
    return n;
}

// Each slot passes the same sequence: layout filter, throat, rules, length, placing, sums. A slot
// that drops out on the way adds nothing to the sums. After a throat violation the loop goes on,
// so further violations are still reported before WeldLine_Check ends on rule_failed.
void Build_Lines(Work &w) {
    WeldLine_Record *r = w.r;
    const Profile_Record &p = r->section;
    const WeldLine_Weld_Services *services = WeldLine_Get_Weld_Services();
    Slot table[16];
    const int n = Slot_Table(&p, w.r_t, w.c_t, w.c_b, table);
    const bool labels = w.chapter && !r->skip_throat_rules;
    const bool split = split_faces(w);
    if (w.chapter) OList_Printf(w.list, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, Rec_Line_Prefix);
    w.a_min = 1e100;
    for (int i = 0; i < n; ++i) {
        const Slot &s = table[i];
        // Kind 1 marks the plate ends, which carry welds just in the all-round layout, and kind 2
        // the second halves of split outer faces. Kind 0 slots are the ones counted in
        // w.principal.
        if (s.kind == 1 && (!r->all_round || r->no_end_faces)) continue;
        if (s.kind == 2 && !split) continue;
        const double a = slot_throat(r, s.slot);
        if (a <= 0.1) continue;
        Line &ln = w.line[s.slot];
        // The present flag is cleared here and set again after the line is placed, so a slot
        // rejected by a rule or by its length does not count as a line.
        std::memset(static_cast<void *>(&ln), 0, sizeof ln);
        ln.number = r->weld_no[s.slot];
        ln.dir = s.dir;
        ln.end_face = s.kind == 1;
        ln.half = s.kind == 2;
        ln.t = s.t;
        ln.a = a;
        char label[48];
        Slot_Label(w, s.slot, label, sizeof label);
        if (labels && w.list) label_line(w, label);
        double l = 0.0;
        {
            const OList_Indent beside(w.list, labels, 1.3);
            bool keep = true;
            if (!r->skip_throat_rules && services->throat_rules && (!r->all_round || all_round_rules(p.type, s.slot))) {
                Weld_Record weld{};
                weld.kind = r->weld_kind;
                weld.full_pen = r->full_penetration;
                weld.full_length = !r->not_full_length;
                weld.angle = r->theta;
                weld.a = a;
                if (services->throat_rules(&weld, r->plate.t, s.t, 1, 0, w.list, 0, label, w.print_details)) {
                    w.rule_failed = 1;
                    keep = false;
                }
            }
            if (keep) {
                if (Is_Round(p.type)) {
                    l = s.length;
                } else {
                    const int face = s.slot == 12 ? 0 : s.slot == 13 ? 3 : s.slot;
                    const double entered = r->all_round ? 0.0 : r->l_w[face];
                    // Both halves come from one entered face length. With b_o 200 and no entry
                    // each half is 100 long; an entry of 160 gives 80 each.
                    if (split && (face == 0 || face == 3)) {
                        // Each half of a split outer face takes half the entered length, else half the width.
                        const double full = face == 0 ? p.b_o : (Is_I(p.type) ? p.b_u : p.b_o);
                        l = entered > 0.1 ? entered / 2 : full / 2;
                    } else {
                        l = entered > 0.1 ? entered : s.length;
                    }
                    if (!r->all_round) {
                        // A whole line loses one throat at both ends, a half line just at its
                        // outer end because it continues at the web axis. With a 5 and a width of
                        // 200 the whole line keeps 190, and two halves of 95 give the same total.
                        if (r->weld_kind == WELD_FILLET && r->not_full_length)
                            l -= (ln.half || (split && (face == 0 || face == 3))) ? a : 2 * a;
                        // The length checked is the one left after the crater deduction. A weld
                        // that is too short is dropped from the group, but unlike a throat
                        // violation it does not end the check.
                        if (!r->skip_min_length && services->min_length &&
                            services->min_length(r->weld_kind, r->full_penetration, a, l,
                                                 w.level >= 1 ? w.list : nullptr, label, w.print_details))
                            l = 0.0;
                    }
                }
            }
        }
        // Written as a negation so that a length that is not a number is skipped too, along with
        // lengths the crater deduction made zero or negative.
        if (!(l > 0.001)) continue;
        ln.l = l;
        ln.A = a * l;
        const int face = s.slot == 12 ? 0 : s.slot == 13 ? 3 : s.slot;
        // Must be set before the line is placed, since place_i reads it to choose between the face
        // and the mid-thickness. Half lines take the flag of their face.
        ln.butt = (face == 0 || face == 2 || face == 3) && (r->butt_flag[face] || w.butt_lines);
        if (Is_Round(p.type)) {
            const double rad = p.h / 2;
            place_round(w, ln);
            // Thin-ring values: the moment of inertia is pi r^3 a about either axis, and each
            // shear direction gets pi r a, half of the ring's area. W_t is twice the enclosed area
            // times the throat. Since it is positive, the general rule after the loop leaves it
            // alone.
            ln.own_y = ln.own_z = kPi * rad * rad * rad * a;
            ln.present = 1;
            w.A += ln.A;
            w.A_wy += kPi * rad * a;
            w.A_wz += kPi * rad * a;
            w.I_y += ln.own_y;
            w.I_z += ln.own_z;
            w.a_min = std::fmin(w.a_min, a);
            w.W_t = 2 * kPi * rad * rad * a;
            w.principal += 1;
            continue;
        }
        if (Is_I(p.type)) place_i(w, s.slot, ln, false);
        else if (p.type == PROFILE_T || p.type == PROFILE_HALF_I) place_i(w, s.slot, ln, true);
        else place_other(w, s.slot, ln);
        ln.yc = (ln.p[0].y + ln.p[1].y) / 2;
        ln.zc = (ln.p[0].Z + ln.p[1].Z) / 2 - p.z_s;
        // Moment of inertia about the line's own centre, for bending along its length: a 5 and l
        // 200 give about 3,333,000. The term across the throat, about 2,080 here, is counted just
        // when the lines stand for the section's plates.
        const double across = a * l * l * l / 12.0;
        const double along = w.section_lines ? a * a * a * l / 12.0 : 0.0;
        if (ln.dir == DIR_Y) {
            ln.own_y = along;
            ln.own_z = across;
        } else {
            ln.own_y = across;
            ln.own_z = along;
        }
        ln.present = 1;
        w.A += ln.A;
        // End faces add to the area and the moments of inertia but not to the shear areas.
        if (!ln.end_face) (ln.dir == DIR_Y ? w.A_wy : w.A_wz) += ln.A;
        // The sums refer to the member centroid, not to the centroid of the welds, which lies at
        // S_y / A and S_z / A. Moments about the group's own axes need that shift first.
        w.S_y += ln.A * ln.yc;
        w.S_z += ln.A * ln.zc;
        w.I_y += ln.A * ln.zc * ln.zc + ln.own_y;
        w.I_z += ln.A * ln.yc * ln.yc + ln.own_z;
        w.I_yz += ln.A * ln.yc * ln.zc;
        w.a_min = std::fmin(w.a_min, a);
        if (s.kind == 0) w.principal += 1;
    }
    if (w.a_min > 1e99) w.a_min = 0.0;
    // Torsion modulus of the closed weld contour.
    if (p.type == PROFILE_RECTANGLE) {
        // Twice the enclosed area times the throat, as for a thin-walled closed tube: h 200, b_o
        // 100 and a 5 give 200,000.
        w.W_t = 2 * p.h * p.b_o * (r->all_round ? r->a_w[0] : r->a_w[2]);
    } else if (!Is_Round(p.type) && w.W_t <= 0.0 && (r->all_round || w.principal == Principal_Count(p.type))) {
        w.W_t = 2 * p.A * w.a_min;
    }
    if (w.W_t < 0.0) w.W_t = 0.0;
}

}  // namespace weldline
