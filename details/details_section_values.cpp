// Section values of the girder with its longitudinal stiffeners: printed for the data check from a
// copy of the girder, and recomputed into the record's girder when the girder model of the
// load-introduction sketch is filled from the record.
#include "app_numbers.h"
#include "details_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "details_hooks.h"
#include "olist_para.h"
#include "qclass.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexowin_curob.h"

namespace {

// The girder model's part slots as stiffener sets of the section engine.
void slots_to_sets(const Details_Girder_Model &m, QClass_Stiffener_Set sets[3]) {
    // Entries past the count stay zero because each set is cleared first. The count is capped at
    // the array size of the section engine, so surplus stiffeners are dropped from the calculation
    // without a message.
    for (int i = 0; i < 3; ++i) {
        QClass_Stiffener_Set &s = sets[i];
        std::memset(static_cast<void *>(&s), 0, sizeof s);
        const Details_Model_Slot &slot = m.slots[i];
        s.count = std::min(slot.count, int(QCLASS_MAX_STIFFENERS));
        Profile_Copy(&slot.stiffener, &s.section);
        // Only the first entry is a distance from the plate's start; the later ones are gaps from
        // one stiffener to the next, in the model as in the set.
        for (int k = 0; k < s.count; ++k) s.position[k] = slot.spacings[k];
        s.side = slot.side;
    }
}

// Under this condition the transverse stiffener is drawn even if it carries no load, and the notch
// points are taken over.
bool crane_program_or_fatigue(const Details_Record *d) { return d->fatigue || Details_Crane_Program; }

} // namespace

// The set must be cleared before this call: without web stiffeners the count and positions are
// left untouched. Only group 0, the web, is transferred with its stiffeners.
void Details_Web_Stiffeners_Into_Set(const Details_Record *d, const Profile_Record *section, QClass_Section_Set *set) {
    const Details_Stiffener_Group &web = d->stiffener_groups[0];
    if (d->long_stiffeners && web.count > 0) {
        QClass_Stiffener_Set &s = set->stiffeners[0];
        s.count = std::min(web.count, int(QCLASS_MAX_STIFFENERS));
        Profile_Copy(&web.profile, &s.section);
        // The flange thickness is taken off the first distance, and the further entries are plain
        // gaps. With first_distance 300, t_o 20 and spacing 250 the positions read 280, 250, 250.
        s.position[0] = web.first_distance - section->t_o;
        for (int k = 1; k < s.count; ++k) s.position[k] = web.spacing;
    }
    for (int i = 0; i < DETAILS_STIFFENER_GROUPS; ++i) set->stiffeners[i].side = d->stiffener_groups[i].side;
}

// The flange thickness comes from the section handed in, not from the record's girder, so a caller
// can pass a changed copy. A null record or section gives 1; otherwise the result of the print
// call is passed on.
int Details_Stiffened_Section_Values(Details_Record *d, Profile_Record *section, FILE *list, int level, int extra) {
    if (!d || !section) return 1;
    auto set = std::make_unique<QClass_Section_Set>();
    QClass_Clear_Section_Set(set.get());
    Details_Web_Stiffeners_Into_Set(d, section, set.get());
    return QClass_Print_Section_Values(set.get(), section, list, level, extra);
}

// Returns 1 for a null argument or a stiffener profile that cannot be built. In the second case
// the model is only partly filled and must not be drawn.
int Details_Fill_Girder_Model(Details_Record *d, Details_Girder_Model *m) {
    if (!d || !m) return 1;
    Details_Init_Girder_Model(m);
    const Details_Load_Settings &s = d->load_settings;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    // The crane takes precedence: with a crane runway the load carrier's measures are not copied,
    // even if a load introduction is set as well.
    if (d->crane) {
        m->crane = 1;
        Details_Copy_Crane(&d->crane_runway, &m->crane_block);
    } else if (d->load_introduction) {
        m->introduction_kind = w.introduction_kind;
        m->h_L = w.load_carrier.h;
        m->t_fo_L = w.load_carrier.t_o;
        m->t_fu_L = w.load_carrier.t_u;
        m->a_plate = w.a_w;
        if (w.load_carrier.origin == PROFILE_ORIGIN_LIBRARY) {
            // A fixed number of bytes is copied whatever the name's length, so the terminator is
            // set by hand.
            std::memcpy(m->carrier_name, w.load_carrier.name, sizeof m->carrier_name - 1);
            m->carrier_name[sizeof m->carrier_name - 1] = '\0';
        }
    }
    if (d->fatigue && d->end_plate_connection) {
        m->end_plate_switch = 1;
        Plate_Copy(&d->end_plate, &m->end_plate);
        m->plate_offset = d->overhang_top;
        m->plate_overhang_bottom = d->overhang_bottom;
        m->bolt_switch = d->bolted;
        if (d->bolted) {
            Bolt_Copy(&d->bolt, &m->bolts);
            // The clamp keeps the row count within the model's array and turns a negative count
            // into 0. The spacings are copied in full, independent of the count.
            m->bolt_rows = std::clamp(d->bolt_rows, 0, int(DETAILS_MODEL_ROWS));
            m->e = d->e_2;
            m->e_1 = d->e_1;
            m->further_distance = d->e_1_bottom;
            std::copy(d->row_spacings, d->row_spacings + DETAILS_MODEL_ROWS, m->row_spacings);
        }
        m->a_op = d->a_w1;
        m->a_up = d->a_w2;
        // This replaces the weld a_w that a load introduction has put into the same field further
        // up.
        m->a_plate = d->a_w3;
        if (d->rib) {
            m->second_plate_switch = 1;
            Plate_Copy(&d->rib_plate, &m->second_plate);
            m->second_plate_weld = d->rib_weld;
        }
    }
    Profile_Copy(&d->girder, &m->girder);
    if (d->long_stiffeners) {
        // The box girder of type 16 fills three slots; any other girder has stiffeners on its web
        // only.
        const int slots = d->girder.type == 16 ? 3 : 1;
        for (int i = 0; i < slots; ++i) {
            const Details_Stiffener_Group &grp = d->stiffener_groups[i];
            Details_Model_Slot &slot = m->slots[i];
            // The side is stored before the count is tested, so an empty group still hands it on.
            slot.side = grp.side;
            if (grp.count <= 0) continue;
            const int n = std::min(grp.count, int(DETAILS_MODEL_SLOT_POSITIONS));
            slot.count = n;
            Profile_Copy(&grp.profile, &slot.stiffener);
            // The profile is built on the model's copy, which leaves the record's stiffener
            // unchanged.
            if (Profile_Build(&slot.stiffener, nullptr, 0, "")) return 1;
            // The web slot deducts the upper flange, the other two the web thickness. A first
            // distance of 250 with t_o 15 and t_w 10 gives 235 in slot 0 and 240 in slots 1 and 2.
            slot.spacings[0] = grp.first_distance - (i == 0 ? d->girder.t_o : d->girder.t_w);
            for (int k = 1; k < n; ++k) slot.spacings[k] = grp.spacing;
            // One number more than there are stiffeners is written, since n stiffeners part a
            // plate into n + 1 fields: two stiffeners give 1, 2, 3. The second condition drops the
            // extra number when the array is full.
            for (int k = 0; k <= n && k < DETAILS_MODEL_SLOT_POSITIONS; ++k) slot.numbers[k] = k + 1;
            slot.weld_throat = grp.weld_throat;
        }
    }
    if (d->transverse_stiffeners) {
        if (crane_program_or_fatigue(d)) {
            m->transverse = 1;
        } else if (d->load_introduction) {
            Konsole_Stub_Details_Step2();
            m->transverse = w.ribs_carry_load;
        }
        Profile_Copy(&d->transverse_profile, &m->transverse_profile);
        if (crane_program_or_fatigue(d) || d->load_introduction) {
            m->r_c = d->c_st_q;
            m->a_qw = d->a_st_qw;
            m->a_qf = d->a_st_qf;
            if (d->load_introduction) {
                Konsole_Stub_Details_Step2();
                m->full_height = w.full_height_rib;
            } else {
                m->full_height = 1;
            }
        }
    }
    if (d->girder.type != 8 && d->girder.type != 16) {
        // Loads below 0.001 count as absent. The vertical load of the ultimate limit state needs a
        // load introduction and then wins over the serviceability one: 70 and 50 give F_z_Ed = 70.
        // The horizontal load is always the serviceability value.
        const bool sls = std::fabs(s.F_z_sls) > 0.001 || std::fabs(s.H_sls) > 0.001;
        const bool uls = d->load_introduction && std::fabs(s.F_z_uls) > 0.001;
        if (sls || uls) {
            m->lower_flange = s.lower_flange;
            m->F_z_Ed = uls ? s.F_z_uls : s.F_z_sls;
            m->H_Ed = s.H_sls;
            // Only a horizontal wheel load acts: the wheel's position stays undrawn.
            if (uls || std::fabs(s.F_z_sls) > 0.001) {
                m->e_y = s.e_y;
                m->n_y = s.n_y;
            }
        }
    }
    m->labels = m->scale_label = 1;
    if (crane_program_or_fatigue(d)) {
        const Details_Fatigue_Record &f = d->fatigue_data;
        m->point_count = std::clamp(f.row_count, 0, int(DETAILS_MODEL_POINTS));
        for (int i = 0; i < m->point_count; ++i) {
            const Details_Notch_Row &row = f.rows[i];
            // An inactive row keeps its place with kind -1, so point i of the model stays row i of
            // the record.
            m->points[i].kind = row.active ? row.kind : -1;
            m->points[i].y_f = row.y_f;
            m->points[i].z_f = row.z_f;
        }
        m->show_points = 1;
        m->numbering = Details_Crane_Program || d->plate_buckling ? 1 : 0;
    } else {
        m->numbering = d->plate_buckling ? 1 : 0;
    }
    return 0;
}

// Returns 0.0 when the graphic is switched off or a step fails. A successful call changes the
// record's girder, which receives the recomputed section values.
double Details_Section_Values(Details_Record *d, FILE *list) {
    if (!d || !list || !d->print_control.graphic) return 0.0;
    // Must be read before the computation overwrites it; the difference is the sideways shift of
    // the centroid caused by the stiffeners.
    const double y_s_before = d->girder.y_s;
    auto model = std::make_unique<Details_Girder_Model>();
    if (Details_Fill_Girder_Model(d, model.get())) return 0.0;
    QClass_Stiffener_Set sets[3];
    // The sets come from the model, where the flange and web thicknesses are already deducted from
    // the first distances.
    slots_to_sets(*model, sets);
    if (QClass_Compute_Section_Values(&d->girder, sets, nullptr, 0, 0, nullptr)) {
        OList_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return 0.0;
    }
    const double scale = d->print_control.drawing_scale;
    double box_w = 0.0, box_h = 0.0;
    // Without a fixed scale the sketch gets a box to fit into: 16 x 16 by default, 16 x 8 for the
    // bracket program. Plate buckling or the crane program gives 16 x 10, unless the girder is of
    // type 16 or has more than two web stiffeners. With a scale given, the box stays 0 x 0.
    if (scale < 0.001) {
        box_w = 16.0;
        box_h = 16.0;
        if (CurOb_Application_Number() == APP_BRACKET)
            box_h = 8.0;
        else if ((d->plate_buckling || Details_Crane_Program) && d->girder.type != 16 &&
                 (!d->long_stiffeners || d->stiffener_groups[0].count <= 2))
            box_h = 10.0;
    }
    Details_Sketch_Load_Introduction(model.get(), d->girder.y_s - y_s_before, d->girder.z_s, list, scale, box_w, box_h,
                                     1, 0, 0.0, 0.0);
    return model->paper_mm;
}
