// The weld line record and its initialisation, the slot table of every section type with the
// standard weld layout and the length bound, and the hooks to the weld checks and the sketch.
#include "weldline.h"
#include "weldline_steps.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "num_constants.h"

#include <cmath>
#include <cstring>

namespace {

// Shared by the whole program and empty until WeldLine_Set_Weld_Services fills it. With check
// still null, Weld_Check_Run reports a failure and a utilisation of -1.
WeldLine_Weld_Services g_services{nullptr, nullptr, nullptr};
// Null until a sketch is registered; WeldLine_Section_Sketch then returns the scale 0.
WeldLine_Section_Sketch_Fn g_sketch = nullptr;

}  // namespace

namespace weldline {

// These types share one branch of Slot_Table and may use the mirror simplification in Begin.
// PROFILE_HALF_I is not among them: it is laid out like a T.
bool Is_I(int type) {
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}
bool Is_Round(int type) { return type == PROFILE_ROUND || type == PROFILE_TUBE; }

// Must equal the number of kind 0 rows that Slot_Table writes for the type, so a row added there
// has to be counted here. A channel has slots 0, 1, 2, 6, 3 and 4, which gives 6.
int Principal_Count(int type) {
    if (Is_I(type)) return 8;
    switch (type) {
    case PROFILE_FLAT: case PROFILE_ANGLE: case PROFILE_RECTANGLE: return 4;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z: return 6;
    case PROFILE_T: case PROFILE_HALF_I: return 5;
    case PROFILE_ROUND: case PROFILE_TUBE: return 1;
    default: return 0;
    }
}

// Fills out with one row per possible weld and returns the row count, 0 for a type without a
// branch. The I-section is the longest with 14 rows, so the 16 places suffice. A row's slot is its
// fixed index in the record's arrays, while its number is the one printed; the two differ, and the
// rows follow neither order throughout.
int Slot_Table(const Profile_Record *p, double r_t, double c_t, double c_b, Slot out[16]) {
    const double h = p->h, tw = p->t_w, bo = p->b_o, to = p->t_o, bu = p->b_u, tu = p->t_u;
    const double dw = p->d_w, cfo = p->cf_top, cfu = p->cf_bottom;
    int n = 0;
    auto add = [&](int slot, int number, int dir, int kind, double length, double t) {
        out[n++] = Slot{slot, number, dir, kind, length, t};
    };
    const int type = p->type;
    if (type == PROFILE_FLAT) {
        // The smaller side counts as the thickness, whichever way the flat stands: 200 by 10 and
        // 10 by 200 both give 10.
        const double t = std::fmin(h, tw);
        add(0, 1, DIR_Y, 0, tw, t);
        add(1, 2, DIR_Z, 0, h, t);
        add(2, 3, DIR_Z, 0, h, t);
        add(3, 4, DIR_Y, 0, tw, t);
    } else if (Is_Round(type)) {
        // One closed line with h as the diameter: h = 100 gives a length of 314.2. A solid bar
        // takes the whole diameter as thickness, a tube its wall.
        add(0, 1, DIR_ROUND, 0, kPi * h, type == PROFILE_ROUND ? h : tw);
    } else if (type == PROFILE_ANGLE) {
        // The angle's numbers do not start at slot 0: slot 2 along the full height is number 1,
        // and slot 0 is number 4.
        add(0, 4, DIR_Y, 0, bo, to);
        add(1, 3, DIR_Y, 0, cfo, to);
        add(8, 5, DIR_Z, 1, to - c_t, to);
        add(2, 1, DIR_Z, 0, h, tw);
        add(6, 2, DIR_Z, 0, dw - c_t, tw);
        add(9, 6, DIR_Y, 1, tw - c_t, tw);
    } else if (Is_I(type)) {
        add(0, 1, DIR_Y, 0, bo, to);
        // Kind 2 rows carry number 0 and half the width of the flange line before them. They are
        // alternatives to part of that line, not further welds, so the default layout and the
        // clipping pass over them.
        add(12, 0, DIR_Y, 2, bo / 2, to);
        add(1, 2, DIR_Y, 0, cfo, to);
        add(5, 3, DIR_Y, 0, cfo, to);
        add(2, 4, DIR_Z, 0, dw, tw);
        add(6, 5, DIR_Z, 0, dw, tw);
        add(4, 6, DIR_Y, 0, cfu, tu);
        add(7, 7, DIR_Y, 0, cfu, tu);
        add(3, 8, DIR_Y, 0, bu, tu);
        add(13, 0, DIR_Y, 2, bu / 2, tu);
        // Kind 1 rows run across the thickness of a part, shortened by c_t at the top flange and
        // c_b at the bottom one.
        add(8, 9, DIR_Z, 1, to - c_t, to);
        add(10, 10, DIR_Z, 1, to - c_t, to);
        add(9, 11, DIR_Z, 1, tu - c_b, tu);
        add(11, 12, DIR_Z, 1, tu - c_b, tu);
    } else if (type == PROFILE_C || type == PROFILE_U) {
        add(0, 1, DIR_Y, 0, bo, to);
        add(1, 2, DIR_Y, 0, cfo, to);
        add(8, 7, DIR_Z, 1, to - c_t, to);
        add(2, 3, DIR_Z, 0, h, tw);
        add(6, 4, DIR_Z, 0, dw, tw);
        // Both flanges of a channel are measured with the top flange's values; b_u, t_u and c_b
        // have no influence here.
        add(3, 6, DIR_Y, 0, bo, to);
        add(4, 5, DIR_Y, 0, cfo, to);
        add(9, 8, DIR_Z, 1, to - c_t, to);
    } else if (type == PROFILE_RECTANGLE) {
        // Only the straight part between the rounded corners counts: a side of 100 with r_t = 10
        // leaves 80.
        add(0, 1, DIR_Y, 0, bo - 2 * r_t, to);
        add(1, 2, DIR_Z, 0, h - 2 * r_t, tw);
        add(2, 3, DIR_Z, 0, h - 2 * r_t, tw);
        add(3, 4, DIR_Y, 0, bo - 2 * r_t, to);
    } else if (type == PROFILE_T || type == PROFILE_HALF_I) {
        add(0, 1, DIR_Y, 0, bo, to);
        add(12, 0, DIR_Y, 2, bo / 2, to);
        add(1, 2, DIR_Y, 0, cfo, to);
        add(5, 3, DIR_Y, 0, cfo, to);
        add(2, 4, DIR_Z, 0, dw, tw);
        add(6, 5, DIR_Z, 0, dw, tw);
        add(8, 6, DIR_Z, 1, to - c_t, to);
        add(10, 7, DIR_Z, 1, to - c_t, to);
        add(9, 8, DIR_Y, 1, tw, tw);
    } else if (type == PROFILE_Z) {
        // Here b_o spans both flanges, which overlap in the web. With b_o = 110 and t_w = 10 each
        // flange gets 60, and 60 + 60 - 10 is 110 again.
        add(0, 1, DIR_Y, 0, (bo + tw) / 2, to);
        add(1, 2, DIR_Y, 0, cfo, to);
        add(8, 7, DIR_Z, 1, to - c_t, to);
        add(2, 3, DIR_Z, 0, h - r_t - to, tw);
        add(6, 4, DIR_Z, 0, h - r_t - to, tw);
        add(3, 6, DIR_Y, 0, (bo + tw) / 2, to);
        add(4, 5, DIR_Y, 0, cfo, to);
        add(9, 8, DIR_Z, 1, to - c_t, to);
    }
    return n;
}

}  // namespace weldline

using namespace weldline;

// Every field starts at zero except the angle of 90 degrees and what the two clear functions set.
// They must run after the memset, which would wipe their values. A null record is accepted, and
// the result is 0 in either case.
int WeldLine_Init(WeldLine_Record *r) {
    if (!r) return 0;
    std::memset(static_cast<void *>(r), 0, sizeof *r);
    r->theta = 90.0;
    Plate_Clear(&r->plate);
    Profile_Clear(&r->section);
    return 0;
}

// Returns one more than the highest slot in use, not the number of welds: an angle has six welds
// but returns 10, because slot 9 is occupied. Both arrays need WELDLINE_SLOTS entries; numbers may
// be null.
int WeldLine_Default_Welds(const Profile_Record *section, double *lengths, int *numbers) {
    if (!lengths) return 0;
    for (int i = 0; i < WELDLINE_SLOTS; ++i) {
        lengths[i] = 0.0;
        if (numbers) numbers[i] = 0;
    }
    // The range test relies on PROFILE_HALF_I being the last type handled. The arrays are already
    // zeroed when -1 is returned.
    if (!section || section->type <= PROFILE_DEFAULT || section->type > PROFILE_HALF_I) return -1;
    double r_t, r_b, c_t, c_b;
    Profile_Root_Sizes(section, &r_t, &r_b, &c_t, &c_b);
    Slot table[16];
    const int n = Slot_Table(section, r_t, c_t, c_b, table);
    int used = 0;
    for (int i = 0; i < n; ++i) {
        if (table[i].kind == 2) continue;
        lengths[table[i].slot] = table[i].length;
        if (numbers) numbers[table[i].slot] = table[i].number;
        if (table[i].slot + 1 > used) used = table[i].slot + 1;
    }
    return used;
}

// Lowers lengths that exceed the table and never raises one: against a flange of 200, a length of
// 210 becomes 200 and 150 stays. Slots without a row for this type, and the round sections, are
// left as they are.
void WeldLine_Clip_Lengths(const Profile_Record *section, double *lengths) {
    if (!lengths || !section || section->type <= PROFILE_DEFAULT || section->type > PROFILE_HALF_I ||
        Is_Round(section->type))
        return;
    double r_t, r_b, c_t, c_b;
    Profile_Root_Sizes(section, &r_t, &r_b, &c_t, &c_b);
    Slot table[16];
    const int n = Slot_Table(section, r_t, c_t, c_b, table);
    for (int i = 0; i < n; ++i)
        if (table[i].kind != 2 && lengths[table[i].slot] > table[i].length) lengths[table[i].slot] = table[i].length;
}

// The structure is copied, so the caller need not keep it alive. Null takes all services away
// again.
void WeldLine_Set_Weld_Services(const WeldLine_Weld_Services *services) {
    g_services = services ? *services : WeldLine_Weld_Services{nullptr, nullptr, nullptr};
}

// Never null, but the members may be; callers test the one they need. A later registration changes
// the contents behind the same pointer.
const WeldLine_Weld_Services *WeldLine_Get_Weld_Services(void) { return &g_services; }

// Hands back the previous function so that a caller can put it back afterwards.
WeldLine_Section_Sketch_Fn WeldLine_Set_Section_Sketch(WeldLine_Section_Sketch_Fn sketch) {
    const WeldLine_Section_Sketch_Fn before = g_sketch;
    g_sketch = sketch;
    return before;
}

double WeldLine_Section_Sketch(const Profile_Record *section, int outline_slot, FILE *list) {
    // Without the sketches layer nothing is drawn and the scale 0 leaves the weld overlay out.
    return g_sketch ? g_sketch(section, outline_slot, list) : 0.0;
}

namespace weldline {

// Has to run before the other steps, since it sets up the whole work area. It also writes to the
// caller's record: results are cleared, the contact share is capped and no_end_faces may be
// switched on.
void Begin(Work &w, WeldLine_Record *r, FILE *list, int level, int print_details, int print_section,
           int print_distribution) {
    std::memset(static_cast<void *>(&w), 0, sizeof w);
    w.r = r;
    w.list = list;
    w.level = level;
    w.print_details = print_details;
    w.print_section = print_section;
    w.print_distribution = print_distribution;
    // A negative check_switch means plain section lines instead of welds, which changes the
    // wording of the report and, for full butt welds, sets butt_lines.
    w.section_lines = r->check_switch < 0;
    w.word = w.section_lines ? "Linie" : "Naht";
    w.plural = w.section_lines ? "Linien" : "Nähte"_cp;
    const bool full_butt = r->weld_kind == WELD_BUTT && r->full_penetration;
    w.butt_lines = w.section_lines && full_butt;
    if (full_butt) r->no_end_faces = 1;

    // Check_End_Points only ever raises these maxima, and a negative one sticks, so a value from
    // an earlier run would hide the new result.
    r->U_max = 0.0;
    r->sigma_perp = r->tau_perp = r->tau_par = r->sigma_1_Ed = r->f1w_d = r->sigma_2_Ed = r->f2w_d = 0.0;
    r->sigma_x = r->tau_y = r->tau_z = r->F_w_Ed = r->F_w_Rd = 0.0;
    if (r->contact_share > 0.75) r->contact_share = 0.75;
    for (int s = 0; s < WELDLINE_SLOTS; ++s) {
        r->U_line[s] = 0.0;
        if (w.section_lines)
            r->sigma_max[s] = r->sigma_min[s] = r->tau_y_max[s] = r->tau_z_max[s] = r->sigma_start[s] = r->sigma_end[s] = 0.0;
        // Slot 0 is a valid partner, so the zero from the memset cannot stand for "no mirror".
        w.mirror[s] = -1;
    }
    Profile_Root_Sizes(&r->section, &w.r_t, &w.r_b, &w.c_t, &w.c_b);
    // From N and Nmm to kN and kNm: a moment of 5e7 becomes 50.
    w.f = Forces{r->N * 0.001, r->M_y * 1e-6, r->M_z * 1e-6, r->V_y * 0.001, r->V_z * 0.001, r->M_x * 1e-6};
    w.indent_at_entry = OList_Get_Left_Indent();

    // Symmetric simplification of I sections: mirror welds refer to their partners.
    if (Is_I(r->section.type) && !r->no_symmetry && std::fabs(w.f.M_z) < 0.01 && std::fabs(w.f.V_y) < 0.01 &&
        std::fabs(w.f.M_x) < 0.01 && r->shear_mode != 2) {
        // Slots left and right of the web: under the top flange, along the web, over the bottom
        // flange. One pair differing by more than 0.01 in thickness or length rules the
        // simplification out.
        const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
        bool equal = true;
        for (const auto &pr : pairs)
            if (std::fabs(r->a_w[pr[0]] - r->a_w[pr[1]]) > 0.01 || std::fabs(r->l_w[pr[0]] - r->l_w[pr[1]]) > 0.01)
                equal = false;
        if (equal) {
            w.symmetric = 1;
            // Remainders below 0.01 passed the test above; they are removed so that they cannot
            // load the two sides differently.
            w.f.M_z = w.f.V_y = w.f.M_x = 0.0;
            w.mirror[5] = 1;
            w.mirror[6] = 2;
            w.mirror[7] = 4;
            w.mirror[10] = 8;
            w.mirror[11] = 9;
        }
    }
    // Kept apart from the working forces so that the report can still name the given moment when
    // torsion is ignored.
    w.M_x_given = w.f.M_x;
    w.chapter = list && print_details && level >= 1 &&
                !(r->skip_throat_rules && (r->all_round || r->skip_min_length));
}

}  // namespace weldline
