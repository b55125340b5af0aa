// The connection record brought into a defined state: clearing of record, geometry, column and
// sides, the defaults of a new connection by application number and program kind, copies of beam
// parts, sides and geometries, the calculation defaults and the program settings with the
// propagation of the common material and the template fastener.
#include "anschluss_services.h"
#include "app_numbers.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "bolt_check.h"
#include "profil_link.h"
#include "program_state.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexowin_curob.h"
#include "weld_record.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

// The sides a geometry uses: the left only for `sides` 1; otherwise the right and, unless
// `sides` is 0, the left as well.
template <class F> void for_sides_in_use(Anschluss_Geometry *g, F f) {
    // Each test excludes one value, so a sides value that is neither of the two constants reaches
    // both sides, the right one first. The callable gets the side by reference and may change it.
    if (g->sides != ANSCHLUSS_SIDES_LEFT) f(g->right);
    if (g->sides != ANSCHLUSS_SIDES_RIGHT) f(g->left);
}

// Byte ranges of a side: the beam part, its derived block and the connection part.
constexpr std::size_t kBeamEnd = offsetof(Anschluss_Side, side_flag_a);
// The bytes from side_flag_a up to connection_type form the derived block, which clearing zeroes
// and copying leaves out. Both offsets follow the member order of Anschluss_Side: a member moved
// across either boundary changes its group and is then cleared or copied with the other part.
constexpr std::size_t kDerivedEnd = offsetof(Anschluss_Side, connection_type);

// Offsets count bytes and the end is exclusive, so 0 to kDerivedEnd and kDerivedEnd to sizeof
// together cover a whole side without gap or overlap. The end must not lie before the start,
// because the unsigned difference would wrap round to a huge length.
void zero_range(void *base, std::size_t from, std::size_t to) {
    std::memset(static_cast<char *>(base) + from, 0, to - from);
}

// The same offsets serve both objects, so source and target must be of the same type. memcpy does
// not allow overlapping ranges; the copies of whole sides and geometries therefore return early
// when source and target are the same object.
void copy_range(const void *source, void *target, std::size_t from, std::size_t to) {
    std::memcpy(static_cast<char *>(target) + from, static_cast<const char *>(source) + from, to - from);
}

// Asking the right side is enough, because Anschluss_Apply_Application_Kind holds a splice to its
// right side.
bool is_cover_plate_splice(const Anschluss_Geometry *g) {
    return g->kind == ANSCHLUSS_KIND_SPLICE && g->right.connection_type == ANSCHLUSS_COVER_PLATES;
}

// Thickness and material stay as they are; just the width and the length go back to 0.
void clear_plate_dimensions(Plate_Record *p) { p->b = p->l = 0; }

// The flange cleat of a new side: the library angle "L 150 X 90 X 12" with the default steel.
void preset_cleat(Profile_Record *p) {
    // Clearing comes first, since the later lines set single members and rely on the rest being in
    // a defined state.
    Profile_Clear(p);
    // The result of Profil_Link_Init chooses between two spellings of the same library key. The
    // name stored below is the spaced spelling in both cases, so the record looks the same
    // whichever key found the section.
    Profile_Set_From_Library(p, Profil_Link_Init(nullptr) ? "L 150 X 90 X 12" : "L150X90X12");
    p->origin = PROFILE_ORIGIN_LIBRARY;
    p->type = 3;
    Str_Copy_Bounded(p->name, "L 150 X 90 X 12", sizeof p->name);
    Mat_Init(&p->mat);
    // The build runs last, when type, name and material are in place.
    Profile_Build(p, nullptr, 0, "");
}

// The thickness of a flange cleat's legs.
double angle_thickness(const Profile_Record *p) { return p->t_o > 0.001 ? p->t_o : p->t_w; }

void copy_material_for(const Material_Record *m, Material_Record *target, double t) {
    Mat_Copy_For_Thickness(m, target, t);
}

// Outer and inner plate of a flange cover-plate set: the thicker of both when the inner plates are
// there.
void material_into_flange_set(const Material_Record *m, Lasche_Set *set) {
    // Both plates get the material for one common thickness. With an outer plate of 12 mm and
    // inner plates of 15 mm, both are graded for 15 mm; without inner plates the inner thickness
    // is ignored and both take the 12 mm grade.
    const double t = set->inner_plates > 0 ? std::max(set->outer.t, set->inner.t) : set->outer.t;
    copy_material_for(m, &set->outer.mat, t);
    copy_material_for(m, &set->inner.mat, t);
}

} // namespace

void Anschluss_Clear_Column(Anschluss_Column *c) {
    if (!c) return;
    // The memset has to precede the clear functions of the sub-records, otherwise it would wipe
    // any non-zero start values they set. The same order holds in the other clear functions here.
    std::memset(static_cast<void *>(c), 0, sizeof *c);
    Profile_Clear(&c->section);
    Plate_Clear(&c->web_plate);
    Plate_Clear(&c->stiffener_plate);
    Plate_Clear(&c->diagonal_plate);
    c->column_flag_e = 1;
}

// Zeroes the beam part and the derived block and stops before connection_type, so bolts, welds,
// end plate and rows of the side survive. Anschluss_Init_Geometry and Anschluss_Copy_Beam depend
// on that limit.
void Anschluss_Clear_Beam(Anschluss_Side *s) {
    if (!s) return;
    zero_range(s, 0, kDerivedEnd);
    Profile_Clear(&s->beam);
    Plate_Clear(&s->web_plate);
    Plate_Clear(&s->stiffener_plate);
    Plate_Clear(&s->diagonal_plate);
    Plate_Clear(&s->beam_splice_plate);
    Profile_Clear(&s->haunch_section);
    Profile_Clear(&s->face_section);
}

void Anschluss_Clear_Beam_Checked(Anschluss_Side *s) { Anschluss_Clear_Beam(s); }

void Anschluss_Clear_Side(Anschluss_Side *s) {
    if (!s) return;
    s->connection_type = ANSCHLUSS_WELDED;
    Anschluss_Clear_Beam(s);
    // Together with the beam clearing above, this second range reaches the end of the side, so the
    // values set below are the only ones, apart from those of the sub-records, that differ from 0.
    zero_range(s, kDerivedEnd, sizeof *s);
    for (Weld_Record *w : {&s->weld_top, &s->weld_web, &s->weld_bottom}) WeldChk_Clear_Weld(w);
    Bolt_Clear(&s->bolts);
    Bolt_Clear(&s->cleat_bolts);
    for (Plate_Record *p : {&s->packing_plate, &s->end_plate, &s->layer_plate, &s->rib_plate}) Plate_Clear(p);
    Profile_Clear(&s->cleat_section);
    // The layer's own values must follow Plate_Clear in the loop above, which would otherwise
    // reset them.
    s->layer_plate.t = 10;
    s->layer_plate.mat.E = 0;
    s->layer_bolt_forces = 1;
    s->layer_safety = 1.0;
    // A cleared side already holds one row of two bolts. The row count therefore lies within 1 to
    // ANSCHLUSS_MAX_ROWS, the range outside which the file reader refuses a side.
    s->rows = 1;
    s->bolts_per_row = 2;
    s->tension_rows_top = s->tension_rows_bottom = s->shear_rows_top = s->shear_rows_bottom = 1;
    for (double *v : {&s->end_plate_overhang_top, &s->end_plate_overhang_bottom, &s->cleat_length, &s->cleat_gap,
                      &s->edge_side, &s->inner_bolt_spacing, &s->column_end_distance, &s->edge_top})
        *v = 10;
    // The whole table is filled, not just the first row, so a row count raised later finds a valid
    // position code in its new rows.
    std::fill(std::begin(s->row_position), std::end(s->row_position), 1);
    s->splice_weld_sides = 1;
    s->side_tail_flag = 2;
}

// The target is cleared first, so its derived block ends at 0 instead of keeping values of the
// former beam, and a null source leaves an empty beam part. Source and target must be different
// sides, because the clearing comes before the copy. The connection part of the target is not
// touched.
void Anschluss_Copy_Beam(const Anschluss_Side *source, Anschluss_Side *target) {
    if (!target) return;
    Anschluss_Clear_Beam(target);
    if (source) copy_range(source, target, 0, kBeamEnd);
}

// Copies in two ranges around the derived block, which stays 0 in the target and has to be
// computed again. A copy onto itself returns early, since the clearing would destroy the source.
void Anschluss_Copy_Side_Unchecked(const Anschluss_Side *source, Anschluss_Side *target) {
    if (!source || !target || source == target) return;
    Anschluss_Clear_Side(target);
    Anschluss_Copy_Beam(source, target);
    copy_range(source, target, kDerivedEnd, sizeof *target);
}

// Returns 0 for a null pointer and otherwise 1, also when both pointers name the same side and
// nothing is moved.
int Anschluss_Copy_Side(const Anschluss_Side *source, Anschluss_Side *target) {
    if (!source || !target) return 0;
    Anschluss_Copy_Side_Unchecked(source, target);
    return 1;
}

// Builds the empty state from the inside out: zeroes, sub-records, the switches that start at 1,
// and last the kind. The result depends on the running application, so a cleared geometry of a
// splice program is already a splice.
void Anschluss_Clear_Geometry(Anschluss_Geometry *g) {
    if (!g) return;
    std::memset(static_cast<void *>(g), 0, sizeof *g);
    g->sub_kind = 1;
    Anschluss_Clear_Column(&g->column);
    Anschluss_Clear_Side(&g->right);
    Anschluss_Clear_Side(&g->left);
    Plate_Clear(&g->intermediate_plate);
    Plate_Clear(&g->tension_plate);
    Bolt_Clear(&g->strap_fastener);
    Lasche_Clear_Set(&g->plates_top);
    Lasche_Clear_Set(&g->plates_web);
    Lasche_Clear_Set(&g->plates_bottom);
    g->geometry_switch_g = g->geometry_switch_h = 1;
    g->four_bolt_method = 2;
    g->geometry_switch_k = g->geometry_switch_l = g->geometry_switch_m = g->geometry_switch_n = 1;
    g->geometry_switch_o = g->geometry_switch_t = 1;
    // This must come last, because it changes kind, sides and connection type on top of the
    // cleared sides.
    Anschluss_Apply_Application_Kind(g);
}

void Anschluss_Reset_Geometry(Anschluss_Geometry *g) { Anschluss_Clear_Geometry(g); }

void Anschluss_Copy_Geometry(const Anschluss_Geometry *source, Anschluss_Geometry *target) {
    if (!source || !target || source == target) return;
    // The members in front of the sides are then taken one by one, and the sides through their own
    // copy, so that their derived blocks arrive as 0 rather than with the values of the source.
    Anschluss_Clear_Geometry(target);
    target->kind = source->kind;
    target->bracket_fill = source->bracket_fill;
    target->sides = source->sides;
    target->top_edge_offset = source->top_edge_offset;
    target->sub_kind = source->sub_kind;
    target->column = source->column;
    Anschluss_Copy_Side_Unchecked(&source->right, &target->right);
    Anschluss_Copy_Side_Unchecked(&source->left, &target->left);
    // Everything from the intermediate plate to the switches is plain values; the strap pitches
    // are taken for the strap's rows only.
    copy_range(source, target, offsetof(Anschluss_Geometry, intermediate_plate), sizeof *target);
    // The clamp keeps the start of the fill within 0 to ANSCHLUSS_MAX_ROWS even for a damaged row
    // count. With 2 strap rows the entries 0 and 1 stay and the fill begins at entry 2.
    const int pitches = std::clamp(source->strap_rows, 0, int(ANSCHLUSS_MAX_ROWS));
    std::fill(target->strap_pitch + pitches, std::end(target->strap_pitch), 0.0);
}

int Anschluss_Option_Enabled(void) { return 1; }

// Forces kind, sides and connection type into what the running application and program kind can
// hold. It is applied after clearing, after the presets and after reading a file, so a geometry
// from another program is converted here: the first branch turns brackets into frames and heads,
// the last one turns them back.
void Anschluss_Apply_Application_Kind(Anschluss_Geometry *g) {
    if (!g) return;
    const int app = CurOb_Application_Number();
    const int pk = Anschluss_Program_Kind;
    bool clear_ribs = false;
    if (app == APP_FRAME_CORNER) {
        if (pk == 0) {
            g->kind = ANSCHLUSS_KIND_FRAME;
            g->sides = ANSCHLUSS_SIDES_RIGHT;
            g->right.haunch_from_section = g->left.haunch_from_section = 0;
            g->column.diagonal_type = 0;
            // Leaving early skips nothing, as the two values the closing block would reset for
            // this program kind are already 0.
            return;
        }
        if (g->kind == ANSCHLUSS_KIND_BRACKET) {
            // A two-sided bracket becomes a column head of sub-kind 1. A one-sided bracket becomes
            // a frame and keeps its side, so a left-sided one stays left-sided.
            if (g->sides == ANSCHLUSS_SIDES_BOTH) {
                g->kind = ANSCHLUSS_KIND_HEAD;
                g->sub_kind = 1;
            } else {
                g->kind = ANSCHLUSS_KIND_FRAME;
            }
        } else if (g->kind != ANSCHLUSS_KIND_HEAD) {
            g->kind = ANSCHLUSS_KIND_FRAME;
        }
    } else if (app == APP_THERMAL_SPLICE || app == APP_CONNECTION || app == APP_EMBEDDED_CONNECTION) {
        g->kind = ANSCHLUSS_KIND_SPLICE;
        g->sides = ANSCHLUSS_SIDES_RIGHT;
        if (app == APP_THERMAL_SPLICE) {
            g->right.connection_type = ANSCHLUSS_END_PLATE;
            // Just a missing layer is replaced: type 0 becomes 2, while a type 1 from a file stays
            // 1.
            if (g->right.layer_type == 0) g->right.layer_type = 2;
        } else {
            g->right.beam_angle = g->right.haunch_angle = 0;
            g->right.connection_type = ANSCHLUSS_COVER_PLATES;
        }
        g->right.beam_splice = g->right.stiffeners = g->right.web_plate_count = 0;
        clear_ribs = true;
    } else {
        // The way back for applications without frames. A frame is put on the right side whatever
        // side it had, whereas a head keeps its sides as a bracket. Cover plates are replaced by
        // an end plate.
        if (g->kind == ANSCHLUSS_KIND_FRAME) {
            g->kind = ANSCHLUSS_KIND_BRACKET;
            g->sides = ANSCHLUSS_SIDES_RIGHT;
        } else if (g->kind == ANSCHLUSS_KIND_HEAD) {
            g->kind = ANSCHLUSS_KIND_BRACKET;
        } else if (g->kind == ANSCHLUSS_KIND_SPLICE) {
            g->sides = ANSCHLUSS_SIDES_RIGHT;
            if (g->right.connection_type == ANSCHLUSS_COVER_PLATES) g->right.connection_type = ANSCHLUSS_END_PLATE;
        }
        if (pk == 0) g->sides = ANSCHLUSS_SIDES_RIGHT;
        clear_ribs = g->kind == ANSCHLUSS_KIND_SPLICE;
    }
    // Program kinds up to 1 have no haunch from a section and no diagonal stiffeners of the
    // column. Ribs are removed just where the branches above found a splice; a bracket keeps them.
    if (pk <= 1) {
        g->right.haunch_from_section = g->left.haunch_from_section = 0;
        if (clear_ribs) g->right.rib = g->left.rib = 0;
        g->column.diagonal_type = 0;
    }
}

// Sets the switches of the application first, then those of the program kind, so the latter win
// where both write the same switch. The file reader calls this after its last item, and the values
// set here therefore replace those of the file.
void Anschluss_Apply_Application_Defaults(Anschluss_Record *r) {
    if (!r) return;
    const int app = CurOb_Application_Number();
    if (app == APP_THERMAL_SPLICE) {
        r->keep_settings = 0;
        r->selection_by_mask = 0;
        r->switch_a = r->switch_g = r->switch_j = 1;
        r->switch_h = r->switch_n = r->switch_l = r->switch_k = r->switch_i = 0;
    } else if (app == APP_CONNECTION || app == APP_EMBEDDED_CONNECTION) {
        r->keep_settings = 1;
        r->selection_by_mask = 0;
        r->switch_a = r->switch_g = 1;
        r->switch_e = r->switch_j = r->switch_n = r->switch_l = r->switch_k = r->weld_check = r->switch_i = 0;
    }
    if (Anschluss_Program_Kind > 0) {
        r->component_1_switch = 1;
    } else if (Anschluss_Program_Kind == 0) {
        r->switch_q = 1;
        r->switch_r = 0;
        // The geometry is asked as it came in, before the last line of this function may change
        // its kind.
        if (!is_cover_plate_splice(&r->geometry)) r->switch_s = 0;
        r->switch_p = 1;
    }
    Anschluss_Apply_Application_Kind(&r->geometry);
}

void Anschluss_Clear_Record(Anschluss_Record *r) {
    if (!r) return;
    // The load-case arrays, the print remarks and the verification's results stay owned.
    Anschluss_Load_Set loads = r->loads;
    char *remarks = r->print.remarks;
    Anschluss_Case_Result *results = r->results;
    // The three saved members are put back right after the memset; without that the pointers would
    // be lost and their memory could no longer be released.
    std::memset(static_cast<void *>(r), 0, sizeof *r);
    r->loads = loads;
    r->print.remarks = remarks;
    r->results = results;
    r->gov_case = -1;

    r->safety.standardised = 1;
    // The memset has left code_kind at 0, so these are the partial factors of code kind 0.
    Safety_Get_Annex_Gammas(r->safety.code_kind, r->safety.gamma);
    r->common_material = 1;
    Mat_Init(&r->material);
    Mat_Check_Plausibility(&r->material, 0.0, nullptr, 0, "");
    r->common_fastener = 1;
    Bolt_Init(&r->fastener);

    r->switch_a = r->calc_method = r->switch_e = r->weld_check = r->switch_g = 1;
    r->switch_k = r->switch_l = r->component_1_switch = r->switch_o = 1;
    r->switch_p = Anschluss_Program_Kind == 0 ? 1 : 0;
    r->component_mask = ANSCHLUSS_DEFAULT_COMPONENT_MASK;

    // The geometry has to be cleared before the application defaults run, since they look at its
    // kind and connection type.
    Anschluss_Clear_Geometry(&r->geometry);
    Anschluss_Apply_Application_Defaults(r);

    Last_Alloc_Cases(&r->loads, 1, 0);
    Oliprops_Init(&r->print);
    r->print.extra_information = 0;
    r->print.annex_parameters = 0;

    Anschluss_Geometry &g = r->geometry;
    if (g.right.connection_type == ANSCHLUSS_COVER_PLATES) {
        r->print.sketches = 0;
        r->fastener.size = 5;  // M16
        if (r->common_fastener) {
            // The record is checked before it is copied, so the side and both halves of the three
            // plate sets receive the checked fastener and not the bare size.
            Bolt_Check_Validity(&r->fastener, nullptr, 0);
            Bolt_Copy(&r->fastener, &g.right.bolts);
            for (Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
                Bolt_Copy(&r->fastener, &set->left.fastener);
                Bolt_Copy(&r->fastener, &set->right.fastener);
            }
        }
    } else {
        r->print.intermediate_results = 0;
    }
}

void Anschluss_Init_Record(Anschluss_Record *r) {
    if (!r) return;
    Anschluss_Clear_Record(r);
    r->program_mode = Anschluss_Program_Kind > 1 ? 1 : 0;
    Anschluss_Init_Geometry(&r->geometry);
    // Asked after Anschluss_Init_Geometry, which settles the connection type. A program of kind 0
    // without cover plates reaches neither branch and keeps switch_s at 0.
    if (is_cover_plate_splice(&r->geometry)) {
        r->switch_h = r->switch_s = 1;
    } else if (Anschluss_Program_Kind >= 1) {
        r->switch_s = 1;
    }
}

// Builds the geometry of a new connection: HE 280 A for column and beams, then plates, bolts and
// rows. The column is normalised before the sides because each side is normalised against the
// column's section. Returns the result of the closing data check, and 0 for a null geometry.
int Anschluss_Init_Geometry(Anschluss_Geometry *g) {
    if (!g) return 0;
    Anschluss_Clear_Geometry(g);
    Anschluss_Clear_Column(&g->column);
    Profile_Preset_HE280A(&g->column.section);
    Anschluss_Normalise_Column(&g->column, 0, nullptr, 0, 0);

    // The kind is already settled by the clearing above and selects the row layout in the loop.
    const bool frame = g->kind == ANSCHLUSS_KIND_FRAME;
    for (Anschluss_Side *s : {&g->right, &g->left}) {
        Anschluss_Clear_Beam(s);
        Profile_Preset_HE280A(&s->beam);
        Anschluss_Normalise_Side(s, 0, 0, 0, &g->column.section, nullptr, 0, 0);
        s->connection_type = ANSCHLUSS_END_PLATE;
        for (Weld_Record *w : {&s->weld_top, &s->weld_web, &s->weld_bottom}) WeldChk_Init_Weld(w);
        Bolt_Init(&s->bolts);
        Bolt_Init(&s->cleat_bolts);
        s->end_plate.t = 20;
        s->end_plate.b = 280;
        s->end_plate_overhang_top = frame ? 20 : 80;
        s->end_plate_overhang_bottom = 20;
        preset_cleat(&s->cleat_section);
        s->cleat_length = 200;
        // Half the leg thickness: 12 mm legs give a gap of 6 mm.
        s->cleat_gap = angle_thickness(&s->cleat_section) / 2;
        s->thread_in_shear = (s->connection_type == ANSCHLUSS_COVER_PLATES || s->layer_type > 0) ? 1 : 0;

        std::fill(std::begin(s->pitch), std::end(s->pitch), 0.0);
        if (frame) {
            s->rows = 2;
            s->tension_rows_top = s->tension_rows_bottom = 1;
            s->shear_rows_top = s->shear_rows_bottom = 2;
            s->edge_top = 70;
            s->pitch[0] = 170;
            // Written once per side, although it belongs to the column. Both beams have the same
            // preset, so the second pass changes nothing.
            g->column.stiffeners = 1;
            g->column.stiffener_plate.t = s->beam.t_o;
            g->column.stiffener_weld_flange = g->column.stiffener_weld_web = 4;
        } else {
            s->rows = 3;
            s->tension_rows_top = 2;
            s->tension_rows_bottom = 1;
            s->shear_rows_top = 1;
            s->shear_rows_bottom = 2;
            s->edge_top = 40;
            // With the edge distance of 40 mm the rows lie 40, 130 and 300 mm below the upper
            // plate edge. Beam height 270 plus overhangs 80 and 20 gives a plate of 370 mm, so 70
            // mm remain below the last row. The frame layout has rows at 70 and 240 mm in a plate
            // of 310 mm, again with 70 mm left.
            s->pitch[0] = 90;
            s->pitch[1] = 170;
        }
        s->edge_side = 50;
        s->inner_bolt_spacing = 55;
        s->column_end_distance = 0;
        s->cleat_rows = 2;
        s->cleat_edge = 30;
        s->cleat_pitch = 70;
    }

    g->strap_rows = 2;
    g->strap_thickness = 15;
    g->strap_weld_web = g->strap_weld_flange = 4;
    g->strap_width = 200;
    g->strap_length = g->column.section.h + 200;
    g->strap_edge_side = 50;
    g->strap_edge_end = 40;
    g->strap_pitch[0] = 80;
    Bolt_Init(&g->strap_fastener);
    g->strap_thread_in_shear = 0;

    Lasche_Init_Set(&g->plates_top, LASCHE_TOP_FLANGE);
    Lasche_Init_Set(&g->plates_web, LASCHE_WEB);
    Lasche_Init_Set(&g->plates_bottom, LASCHE_BOTTOM_FLANGE);

    g->web_plates_centred = g->geometry_switch_d = g->auto_groups = g->rows_individually = 1;
    // Needed a second time, because the loop gave both sides an end plate; a cover-plate
    // application gets its cover plates back here, before the data check sees the geometry.
    Anschluss_Apply_Application_Kind(g);
    return Anschluss_Check_Data(g, 0, nullptr, 0, 0);
}

void Anschluss_Default_Calc_Options(Anschluss_Geometry *g, int keep) {
    if (!g || keep) return;
    const int pk = Anschluss_Program_Kind;
    Profile_Make_Symmetric(&g->column.section);

    g->rows_individually = 1;
    g->geometry_switch_b = 0;
    g->auto_groups = 1;
    // Reduces the switch to 0 or 1: a value of 3 becomes 1, a negative one becomes 0.
    g->geometry_switch_g = g->geometry_switch_g > 0 ? 1 : 0;
    g->geometry_switch_j = 0;
    g->geometry_switch_m = g->geometry_switch_n = g->geometry_switch_o = 1;
    g->group_reference = pk > 0 ? 2 : 0;
    g->geometry_switch_v = 0;
    // Depending on the program kind one of these two switches is forced on, and the other keeps
    // the value it had.
    if (pk <= 0) g->geometry_switch_s = 1;
    if (pk > 0) g->geometry_switch_t = 1;
    g->geometry_switch_q = 0;

    // The sides' beam sections stay as given: a welded section with flanges of their own keeps
    // them, its lever arm the distance of their centres (the input page keeps the lower flange
    // equal to the upper one where it shows one flange only).
    for_sides_in_use(g, [](Anschluss_Side &s) {
        s.column_end_distance = 0;
        clear_plate_dimensions(&s.web_plate);
        s.stiffener_recess = 0;
        clear_plate_dimensions(&s.stiffener_plate);
        // A backing plate the side gives keeps its size: the run checks and counts the plate the
        // user entered, and only a dimension left open takes 4 d.
        for (double *v : {&s.packing_plate.b, &s.packing_plate.l})
            if (*v < 0.001) *v = 4 * s.bolts.d;
        s.rib_plate.b = 0;
        s.rib_recess = 0;
    });

    // Unlike the other plates this one loses its thickness too. Anschluss_Propagate_Material then
    // grades its material by the upper flange of the right beam.
    g->tension_plate.t = 0;
    clear_plate_dimensions(&g->tension_plate);
    clear_plate_dimensions(&g->intermediate_plate);
    clear_plate_dimensions(&g->column.web_plate);
    g->column.stiffener_recess = 0;
    clear_plate_dimensions(&g->column.stiffener_plate);
}

// With keep_settings on, the user's switches stay and just the material and fastener are spread.
// Returns what Anschluss_Propagate_Material returns, which is the common fastener flag and not an
// error code.
int Anschluss_Apply_Program_Settings(Anschluss_Record *r) {
    if (!r) return 0;
    if (!r->keep_settings) {
        r->safety.standardised = 1;
        r->switch_a = 1;
        r->switch_h = 0;
        r->switch_g = 1;
        r->component_1_switch = 1;
        r->switch_j = 1;
        if (r->selection_by_mask == 1) r->selection_by_mask = 0;
        if (r->section_check) r->switch_o = 1;
        r->switch_q = 0;
        r->switch_p = (Anschluss_Program_Kind == 0 && CurOb_Application_Number() != APP_THERMAL_SPLICE) ? 1 : 0;
        // Must run before the propagation, because it changes thicknesses by which the materials
        // are graded.
        Anschluss_Default_Calc_Options(&r->geometry, 0);
    }
    return Anschluss_Propagate_Material(r);
}

int Anschluss_Propagate_Material(Anschluss_Record *r) {
    if (!r) return 0;
    Rec_Clear_Shared_Options(nullptr);
    Safety_Update_From_Annex(&r->safety);
    Anschluss_Geometry &g = r->geometry;

    if (r->common_material) {
        const Material_Record *m = &r->material;
        Mat_Check_Plausibility(&r->material, 0.0, nullptr, 0, "");
        Anschluss_Column &c = g.column;
        copy_material_for(m, &c.section.mat, Profile_Max_Thickness(&c.section));
        // A web plate without a thickness is graded by the column web instead, as a thickness of 0
        // says nothing about the part.
        copy_material_for(m, &c.web_plate.mat, c.web_plate.t < 0.001 ? c.section.t_w : c.web_plate.t);
        copy_material_for(m, &c.stiffener_plate.mat, c.stiffener_plate.t);
        copy_material_for(m, &c.diagonal_plate.mat, c.diagonal_plate.t);
        material_into_flange_set(m, &g.plates_top);
        copy_material_for(m, &g.plates_web.outer.mat, g.plates_web.outer.t);
        material_into_flange_set(m, &g.plates_bottom);
        for_sides_in_use(&g, [m](Anschluss_Side &s) {
            copy_material_for(m, &s.beam.mat, Profile_Max_Thickness(&s.beam));
            // The plate of the separation layer is missing from this list on purpose of its own
            // material: it keeps what the side holds.
            for (Plate_Record *p : {&s.web_plate, &s.stiffener_plate, &s.diagonal_plate, &s.beam_splice_plate,
                                    &s.packing_plate, &s.end_plate, &s.rib_plate})
                copy_material_for(m, &p->mat, p->t);
            copy_material_for(m, &s.cleat_section.mat, Profile_Max_Thickness(&s.cleat_section));
        });
        copy_material_for(m, &g.tension_plate.mat,
                          g.tension_plate.t < 0.001 ? g.right.beam.t_o : g.tension_plate.t);
        copy_material_for(m, &g.intermediate_plate.mat, g.intermediate_plate.t);
    }

    if (r->common_fastener) {
        Bolt_Check_Validity(&r->fastener, nullptr, 0);
        const Fastener_Record *f = &r->fastener;
        for_sides_in_use(&g, [f](Anschluss_Side &s) {
            Bolt_Copy(f, &s.bolts);
            Bolt_Copy(f, &s.cleat_bolts);
        });
        // Plate sets and strap receive the fastener whatever sides are in use, since they belong
        // to the geometry and not to a side.
        for (Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom}) {
            Bolt_Copy(f, &set->left.fastener);
            Bolt_Copy(f, &set->right.fastener);
        }
        Bolt_Copy(f, &g.strap_fastener);
    }

    g.print_common_material = r->common_material;
    g.print_common_fastener = r->common_fastener;
    return r->common_fastener;
}
