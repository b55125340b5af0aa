// The connection data file: the writer of the newest layout (record version 19, geometry version
// 52) and the reader of every older one, with its conversions, import filter, notices and
// questions, the application fixes and the closing quiet data check.
#include "anschluss_record.h"
#include "anschluss_services.h"
#include "app_numbers.h"
#include "conn_geometry.h"

#include "io_text.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "vexowin_curob.h"
#include "vexowin_msg.h"
#include "weld_record.h"

#include <cmath>
#include <cstdarg>
#include <initializer_list>

namespace {

// The writer knows just these two numbers. A new item needs a higher number here, a write at its
// place and a read under the matching version test, or files already stored are read out of step.
enum { RECORD_VERSION = 19, GEOMETRY_VERSION = 52 };

// Writes item after item until the first one fails; then writes nothing more.
struct Writer {
    // The flag is kept over the whole file, so callers need no test after an item and ask once at
    // the end.
    FILE *f;
    int failed = 0;
    // The format attribute counts the hidden object pointer as argument 1, which makes the format
    // argument 2 and the first value argument 3.
    void put(const char *fmt, ...) __attribute__((format(printf, 2, 3))) {
        if (failed) return;
        va_list ap;
        va_start(ap, fmt);
        if (std::vfprintf(f, fmt, ap) < 0) failed = 1;
        va_end(ap);
    }
    // Takes a callable and not a finished result, so that after a failure the sub-record's writer
    // is not even called.
    template <class F> void sub(F write) {
        if (!failed && write() != 0) failed = 1;
    }
};

// Scans item after item; after the first short scan nothing more is read.
struct Reader {
    // Shares one flag over all items. A variable that is not reached keeps the value it had, which
    // is why records are cleared before they are read.
    FILE *f;
    bool ok = true;
    void i(int *v) {
        if (ok && !Io_Scan_Int_Checked(f, v)) ok = false;
    }
    // Every real of the record is finite and at most 10^12 in magnitude (the largest range of a
    // real in a data file: moments in Nmm); anything else is a damaged file.
    void d(double *v) {
        // The value is stored before its range is tested, so a refused number stays in the
        // variable. Callers must look at ok before they use it.
        if (ok && (std::fscanf(f, "%lf", v) != 1 || !Rec_Value_In_Range(*v, REC_LIMIT_MOMENT))) ok = false;
    }
    // Receives a result that has already been computed and cannot stop the read itself. Each
    // caller therefore tests ok before it calls the sub-record's reader.
    void sub(int result) {
        if (result != 0) ok = false;
    }
    void plate(Plate_Record *p) { if (ok) sub(Plate_Read(f, p)); }
    void section(Profile_Record *p) { if (ok) sub(Profile_Read(f, p)); }
    void bolt(Fastener_Record *b) { if (ok) sub(Bolt_Read(f, b)); }
    void weld(Weld_Record *w) { if (ok) sub(WeldChk_Read_Weld(f, w)); }
};

bool quiet_or_import() { return Rec_Quiet_Mode || Konsole_Import_Mode; }

// A notice box of several lines (code page 850), shown only when neither flag is set. The lines
// are arguments, not a braced list: some compilers fail on braced lists of converted literals.
template <class... L> void notice(L... lines) {
    if (quiet_or_import()) return;
    Init_Message();
    (Fill_Message(lines), ...);
    Draw_Message();
}

// A yes/no question asked only when neither flag is set; false when not asked.
template <class... L> bool question(L... lines) {
    // Without a box the answer counts as no, so quiet runs and imports leave the option in
    // question switched on.
    if (quiet_or_import()) return false;
    Init_Message();
    (Fill_Message(lines), ...);
    return Answer_is_Yes(0) != 0;
}

bool is_cover_plate_splice(const Anschluss_Geometry *g) {
    return g->kind == ANSCHLUSS_KIND_SPLICE && g->right.connection_type == ANSCHLUSS_COVER_PLATES;
}

bool rows_valid(int n) { return n >= 1 && n <= ANSCHLUSS_MAX_ROWS; }

// A side with n rows has n - 1 pitches: 3 rows write two numbers, 1 or 0 rows just the line end.
// The reader counts the same way from the row count, which therefore has to stand in the file
// before the pitches.
void write_pitches(Writer &w, const double *pitch, int count) {
    const int n = count > ANSCHLUSS_MAX_ROWS ? ANSCHLUSS_MAX_ROWS : count;
    for (int k = 0; k + 1 < n; ++k) w.put(" %lf", pitch[k]);
    if (!w.failed) std::fputc('\n', w.f);
}

// The number of pairs is not written. The reader takes it from the row count stored earlier, so
// Anschluss_Side_Rows has to agree with that count.
void write_row_pairs(Writer &w, const Anschluss_Side &s) {
    const int n = Anschluss_Side_Rows(&s);
    for (int k = 0; k < n; ++k) w.put(" %d %d", s.row_bolts[k], s.row_position[k]);
    if (!w.failed) std::fputc('\n', w.f);
}

// Items 13 to 28: the beam part of one side.
void write_beam(Writer &w, Anschluss_Side &s) {
    // The order of items must match read_beam with all its version tests fulfilled. The line
    // breaks are free, since the numbers are scanned across white space.
    FILE *f = w.f;
    w.sub([&] { return Profile_Write(f, &s.beam); });
    w.put(" %d %lf %lf %lf ", s.stiffeners, s.beam_angle, s.haunch_angle, s.haunch_length);
    w.put(" %lf %lf %lf %lf\n", s.haunch_web_thickness, s.haunch_flange_width, s.haunch_flange_thickness,
          s.haunch_weld);
    w.sub([&] { return Plate_Write(f, &s.stiffener_plate); });
    w.put(" %lf %lf %lf\n", s.stiffener_weld_flange, s.stiffener_weld_web, s.stiffener_recess);
    w.sub([&] { return Plate_Write(f, &s.beam_splice_plate); });
    w.put(" %d %lf %lf %lf", s.beam_splice, s.beam_splice_edge_side, s.beam_splice_edge_top, s.beam_splice_pitch);
    w.put(" %lf %lf %lf", s.beam_splice_extra[0], s.beam_splice_extra[1], s.beam_splice_extra[2]);
    w.put(" %d %lf\n", s.haunch_rolled, s.haunch_root_radius);
    w.sub([&] { return Plate_Write(f, &s.web_plate); });
    w.put(" %d %lf", s.web_plate_count, s.web_plate_weld);
    w.put(" %d\n", s.haunch_both_flanges);
    w.sub([&] { return Plate_Write(f, &s.diagonal_plate); });
    w.put(" %d\n", s.haunch_from_section);
    w.sub([&] { return Profile_Write(f, &s.haunch_section); });
    w.put(" %lf %lf %d\n", s.diagonal_weld_flange, s.diagonal_weld_web, s.diagonal_type);
}

void write_welds(Writer &w, Anschluss_Side &s) {
    // Top, web, bottom is the order read_welds expects.
    for (Weld_Record *x : {&s.weld_top, &s.weld_web, &s.weld_bottom})
        w.sub([&] { return WeldChk_Write_Weld(w.f, x); });
}

// Items 66 to 94: the left side.
void write_left(Writer &w, Anschluss_Side &s) {
    // The order differs from that of the right side, whose items are spread over
    // Anschluss_Write_Record by the version that introduced them. The left side is stored as one
    // block, so its items cannot share the code for the right side.
    FILE *f = w.f;
    write_beam(w, s);
    w.sub([&] { return Plate_Write(f, &s.end_plate); });
    w.sub([&] { return Profile_Write(f, &s.cleat_section); });
    w.put(" %d", s.connection_type);
    w.put(" %lf %lf %lf %lf", s.end_plate_overhang_top, s.end_plate_overhang_bottom, s.cleat_length, s.cleat_gap);
    w.put(" %d %lf %lf %lf", s.tension_rows_top, s.edge_side, s.edge_top, s.column_end_distance);
    w.put(" %d %lf %lf %d %d %d\n", s.cleat_rows, s.cleat_edge, s.cleat_pitch, s.packing_present, s.shear_rows_top,
          s.rows);
    write_pitches(w, s.pitch, s.rows);
    w.sub([&] { return Plate_Write(f, &s.packing_plate); });
    w.sub([&] { return Bolt_Write(f, &s.bolts); });
    write_welds(w, s);
    w.put(" %d", s.thread_in_shear);
    w.put(" %d", s.tension_rows_bottom);
    w.put(" %d", s.slip_class);
    w.put(" %d", s.splice_weld_sides);
    w.put(" %d %lf", s.bolts_per_row, s.inner_bolt_spacing);
    w.put(" %d\n", s.shear_rows_bottom);
    w.sub([&] { return Plate_Write(f, &s.layer_plate); });
    w.sub([&] { return Plate_Write(f, &s.rib_plate); });
    w.put(" %d %lf", s.layer_type, s.layer_safety);
    w.put(" %lf %d %lf", s.layer_preload, s.layer_bolt_forces, s.contact_share);
    w.put(" %d %lf %lf", s.rib, s.rib_weld, s.rib_recess);
    w.put(" %lf", s.layer_edge_distance);
    w.put(" %d %lf %lf %lf\n", s.intermediate_stiffener, s.intermediate_stiffener_distance,
          s.intermediate_stiffener_length, s.intermediate_stiffener_thickness);
    write_row_pairs(w, s);
    w.put(" %lf %d", s.transfer_parameter, s.side_switch);
    w.put(" %d\n", s.rib_position);
    // On this side the cleat bolts follow the rib position; on the right side they precede it.
    w.sub([&] { return Bolt_Write(f, &s.cleat_bolts); });
    w.put(" %d\n", s.cleat_thread_in_shear);
}

// Fills the diagonal stiffener of a beam part that a file ends before item 28.
void default_diagonal(Anschluss_Side &s) {
    // Takes over the stiffener welds, so these must have been read before.
    s.diagonal_type = 0;
    s.diagonal_weld_flange = s.stiffener_weld_flange;
    s.diagonal_weld_web = s.stiffener_weld_web;
}

// Reads the beam part as a file of geometry version G holds it. Each test names the first version
// with that item; for older files the item is skipped and keeps the value of the side, so the
// caller has to clear the side beforehand.
void read_beam(Reader &r, int G, Anschluss_Side &s) {
    r.section(&s.beam);
    r.i(&s.stiffeners);
    for (double *v : {&s.beam_angle, &s.haunch_angle, &s.haunch_length, &s.haunch_web_thickness,
                      &s.haunch_flange_width, &s.haunch_flange_thickness, &s.haunch_weld})
        r.d(v);
    if (G >= 3) {
        r.plate(&s.stiffener_plate);
        r.d(&s.stiffener_weld_flange);
        r.d(&s.stiffener_weld_web);
        if (G >= 9) r.d(&s.stiffener_recess);
    }
    // Files of those days stored the haunch angle of a beam without a haunch as 0.
    if (r.ok && G <= 4 && std::fabs(s.beam_angle) > 0.1 && std::fabs(s.haunch_angle) < 0.1 &&
        s.haunch_length < 0.1)
        s.haunch_angle = s.beam_angle;
    if (G >= 11) {
        r.plate(&s.beam_splice_plate);
        r.i(&s.beam_splice);
        for (double *v : {&s.beam_splice_edge_side, &s.beam_splice_edge_top, &s.beam_splice_pitch,
                          &s.beam_splice_extra[0], &s.beam_splice_extra[1], &s.beam_splice_extra[2]})
            r.d(v);
    }
    if (G >= 14) {
        r.i(&s.haunch_rolled);
        r.d(&s.haunch_root_radius);
    }
    if (G >= 15) {
        r.plate(&s.web_plate);
        r.i(&s.web_plate_count);
        r.d(&s.web_plate_weld);
        // Versions 29 to 37 hold one more section at this place. It is read into a local and
        // dropped, because the next item would otherwise be scanned from its numbers.
        if (G >= 29 && G <= 37) {
            Profile_Record dropped{};
            r.section(&dropped);
        }
    }
    if (G >= 39) r.i(&s.haunch_both_flanges);
    if (G >= 40) r.plate(&s.diagonal_plate);
    if (G >= 48) {
        r.i(&s.haunch_from_section);
        r.section(&s.haunch_section);
    }
    if (G >= 51) {
        r.d(&s.diagonal_weld_flange);
        r.d(&s.diagonal_weld_web);
        r.i(&s.diagonal_type);
    } else {
        // The stiffener values are already complete here, so their welds can serve for the
        // diagonals.
        default_diagonal(s);
    }
}

// Items 34 and 35 (72 and 73): the row counts and the pitches. A row count outside the row tables
// refuses the file before any entry is read.
void read_rows_and_pitches(Reader &r, Anschluss_Side &s) {
    r.i(&s.cleat_rows);
    r.d(&s.cleat_edge);
    r.d(&s.cleat_pitch);
    r.i(&s.packing_present);
    r.i(&s.shear_rows_top);
    r.i(&s.rows);
    // This test bounds the pitch loop below and also the later loops over row_bolts and
    // row_position, which run to rows without a test of their own. With 3 rows the pitches 0 and 1
    // are read.
    if (r.ok && !rows_valid(s.rows)) r.ok = false;
    for (int k = 0; r.ok && k + 1 < s.rows; ++k) r.d(&s.pitch[k]);
}

void read_welds(Reader &r, Anschluss_Side &s) {
    r.weld(&s.weld_top);
    r.weld(&s.weld_web);
    r.weld(&s.weld_bottom);
}

void read_left(Reader &r, int G, Anschluss_Side &s) {
    // Called for geometry version 38 and later, so the items that version already had need no
    // test; just the ones added from 45 on are conditional.
    read_beam(r, G, s);
    r.plate(&s.end_plate);
    r.section(&s.cleat_section);
    r.i(&s.connection_type);
    for (double *v : {&s.end_plate_overhang_top, &s.end_plate_overhang_bottom, &s.cleat_length, &s.cleat_gap})
        r.d(v);
    r.i(&s.tension_rows_top);
    for (double *v : {&s.edge_side, &s.edge_top, &s.column_end_distance}) r.d(v);
    read_rows_and_pitches(r, s);
    r.plate(&s.packing_plate);
    r.bolt(&s.bolts);
    read_welds(r, s);
    for (int *v : {&s.thread_in_shear, &s.tension_rows_bottom, &s.slip_class, &s.splice_weld_sides,
                   &s.bolts_per_row})
        r.i(v);
    r.d(&s.inner_bolt_spacing);
    r.i(&s.shear_rows_bottom);
    r.plate(&s.layer_plate);
    r.plate(&s.rib_plate);
    r.i(&s.layer_type);
    r.d(&s.layer_safety);
    r.d(&s.layer_preload);
    r.i(&s.layer_bolt_forces);
    r.d(&s.contact_share);
    r.i(&s.rib);
    r.d(&s.rib_weld);
    r.d(&s.rib_recess);
    r.d(&s.layer_edge_distance);
    r.i(&s.intermediate_stiffener);
    for (double *v : {&s.intermediate_stiffener_distance, &s.intermediate_stiffener_length,
                      &s.intermediate_stiffener_thickness})
        r.d(v);
    // The row count was checked in read_rows_and_pitches, and a failed scan ends the loop.
    for (int k = 0; r.ok && k < s.rows; ++k) {
        r.i(&s.row_bolts[k]);
        r.i(&s.row_position[k]);
    }
    r.d(&s.transfer_parameter);
    if (G >= 45) r.i(&s.side_switch);
    // Files before version 48 have no rib position for the left side, and 2 is taken for them. The
    // right side has the item one version later, from 49.
    if (G >= 48)
        r.i(&s.rib_position);
    else
        s.rib_position = 2;
    if (G >= 49) {
        r.bolt(&s.cleat_bolts);
        r.i(&s.cleat_thread_in_shear);
    }
}

// Step 7.3: the head plate of application 154 in files before geometry version 33.
void convert_head_plate(Anschluss_Geometry &g, int old_head_plate_flag) {
    // Converts the old flag into a plate thickness and the switch head_plate_effective. Files this
    // old do not hold strap_thickness, so it is still 0 unless a tension plate is found below.
    if (!(g.sub_kind == 1 || g.sub_kind == 2) || g.right.connection_type != ANSCHLUSS_END_PLATE ||
        old_head_plate_flag == 0)
        return;
    int present = 0;
    double recess = 0, wf = 0, ww = 0;
    Plate_Record plate{};
    ConnGeo_Get_Tension_Plate(&g, 0, 0, &present, &recess, &wf, &ww, &plate);
    if (present) g.strap_thickness = plate.t;
    // An end plate that rises above the beam by more than 0.1 mm makes the head plate ineffective;
    // with a flush end plate it counts.
    if (g.right.end_plate_overhang_top > 0.1) {
        g.head_plate_effective = 0;
        // Chooses between the two notices and has no influence on the conversion. Sub-kind 1 looks
        // at the column's stiffeners, sub-kind 2 at those of the beam.
        const int stiffened = g.sub_kind == 1 ? g.column.stiffeners : g.right.stiffeners;
        if (stiffened)
            notice("Kopfplatte bei geschraubten Rahmenecken:"_cp,
                    "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!"_cp);
        else
            notice("Kopfplatte bei geschraubten Rahmenecken:"_cp,
                    "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!"_cp,
                    "------", "Aussteifend wirken nur Stegbleche und Stegsteifen."_cp);
    } else {
        g.head_plate_effective = 1;
    }
}

// Step 10.1: intermediate stiffeners measured from the upper column stiffeners once the head
// plate counts. The inclination is not known before the data check, so c is 1.
void convert_intermediate_distances(Anschluss_Geometry &g) {
    // The head plate's thickness is kept in strap_thickness, which the caller has tested to be
    // above 0.1.
    const double t = g.strap_thickness, c = 1.0;
    if (!g.column.stiffeners) return;
    for (int k = 0; k < 2; ++k) {
        // Skips the side that is not in use: the right one when sides is 1, the left one when it
        // is 0. Any other value converts both.
        if (g.sides == (k == 0 ? 1 : 0)) continue;
        Anschluss_Side &s = k == 0 ? g.right : g.left;
        if (s.connection_type != ANSCHLUSS_END_PLATE || s.intermediate_stiffener <= 0 ||
            s.intermediate_stiffener_distance <= 0.1)
            continue;
        const double h = s.end_plate_overhang_top, d = s.intermediate_stiffener_distance;
        // The old distance d is moved by the overhang h and half the plate thickness. With t = 15,
        // h = 20 and d = 100 the plate fits below the overhang and the result is 20 + 100 - 7.5 =
        // 112.5; with h = 10 it does not, and the result is 100 - 10 + 7.5 = 97.5.
        s.intermediate_stiffener_distance = t / c <= h ? h + d - t / (2 * c) : d - h + t / (2 * c);
        notice("Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen."_cp,
                "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand."_cp,
                "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"_cp);
    }
}

// Step 10.4: two-sided nodes of geometry version 42 and before.
void convert_two_sided_node(Anschluss_Geometry &g) {
    // Applies to brackets and to frames or heads of sub-kind 1, and then just with beams on both
    // sides and column stiffeners present. Other geometries leave unchanged.
    const bool node = g.kind == ANSCHLUSS_KIND_BRACKET ||
                      ((g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 1);
    if (!node || g.sides != ANSCHLUSS_SIDES_BOTH || g.column.stiffeners <= 0) return;
    for (Anschluss_Side *s : {&g.right, &g.left}) {
        if (s->intermediate_stiffener <= 0) continue;
        s->intermediate_stiffener = 0;
        s->intermediate_stiffener_distance = 0;
        notice("Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"_cp);
    }
    const Profile_Record &p = g.column.section;
    const double L = g.column.stiffener_plate.l;
    // Compares the stiffener with the clear height between the flanges less the recess. For a
    // column 270 mm high with 13 mm flanges and no recess the limit is 244.001, so an entered
    // length of 150 is dropped. The 0.001 makes a length of exactly 244 count as below the limit,
    // and it is dropped too.
    if (L > 0.1 && L < p.h + 0.001 - (p.t_o + p.t_u) - g.column.stiffener_recess) {
        g.column.stiffener_plate.l = 0;
        notice("Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"_cp);
    }
}

// Whether a side in use qualifies for one of the two questions of the option changes.
template <class Q> bool side_qualifies(const Anschluss_Geometry &g, Q qualifies) {
    // The same rule for sides in use as elsewhere: an unused side is not asked, so its left-over
    // values cannot raise a question.
    return (g.sides != ANSCHLUSS_SIDES_LEFT && qualifies(g.right)) ||
           (g.sides != ANSCHLUSS_SIDES_RIGHT && qualifies(g.left));
}

// The steps of a record read after its version, on what they share: the reader, the record with
// its geometry and right side, the record version V, the application number A, the geometry
// version G once read, and the values of older files that a later step converts. Each reading
// step gives 1 on a read error or a refused file.
struct After_Version {
    // Filled by position in read_after_version, so the first four members must keep their order.
    // The members after them are initialised from earlier ones, g from rec and R from g, and must
    // stay behind those they use.
    Reader &r;
    Anschluss_Record *rec;
    int V, A;
    FILE *f = r.f;
    Anschluss_Geometry &g = rec->geometry;
    Anschluss_Side &R = g.right;
    const int import = Konsole_Import_Mode;
    // Stays 0 until head_items has read it, so no step with a version test may run before that
    // one.
    int G = 0;
    int old_head_plate_flag = 0;
    int old_component_19 = 0;
    // Remains 0 for record versions below 14, which do not store it; such files count as coming
    // from a program of kind 0.
    int file_program_kind = 0;

    int run();
    int head_items();
    int column_and_right_beam();
    int kind_with_import_filter();
    int right_side_items();
    void lacking_in_old_files();
    int items_59_to_65();
    int conversions_after_sides();
    int print_settings_and_switches();
    void notices_for_old_versions();
    void right_sided_programs();
    void newer_program_notices();
};

// Items 2 to 6 and the geometry version.
int After_Version::head_items() {
    r.i(&rec->component_mask);
    r.i(&rec->switch_a);
    r.i(&rec->common_material);
    // These readers take the file itself and bypass the Reader, so ok has to be tested before each
    // one.
    if (r.ok) r.sub(Safety_Read(f, &rec->safety));
    if (r.ok) r.sub(Mat_Read(f, &rec->material));
    if (r.ok) r.sub(Last_Read_Set(f, &rec->loads));
    if (!r.ok) return 1;
    if (CurOb_Application_Number() == 0) return 1;
    r.i(&G);
    // The version is checked before anything of the geometry is read, because all later steps rely
    // on it to know which items follow.
    if (!r.ok || !Rec_Check_Version(G, GEOMETRY_VERSION, import)) return 1;
    return 0;
}

// Step 4, then items 7 to 12 and the right beam part.
int After_Version::column_and_right_beam() {
    // Gives every item a defined value before reading, so that items an older file lacks keep
    // their defaults. It also sets the kind of the running application, which
    // kind_with_import_filter compares with the file.
    Anschluss_Clear_Geometry(&g);
    Anschluss_Column &c = g.column;
    r.section(&c.section);
    r.plate(&c.web_plate);
    r.plate(&c.stiffener_plate);
    r.i(&c.web_plate_count);
    r.i(&c.stiffeners);
    r.d(&c.stiffener_recess);
    r.d(&c.stiffener_weld_flange);
    r.d(&c.web_plate_weld);
    if (G >= 2) r.d(&c.stiffener_weld_web);
    // The flag has a second place further on, read from version 13. Where a file holds both, the
    // later one wins.
    if (G >= 7 && G <= 37) r.i(&old_head_plate_flag);
    if (G >= 43) r.i(&c.stiffener_switch);
    if (G >= 10) {
        r.plate(&c.diagonal_plate);
        double dropped = 0;
        // Numbers without a use today still have to be scanned to stay in step: two reals in
        // version 25, three in version 30, none from version 38 on.
        if (G >= 21 && G <= 37) {
            r.d(&dropped);
            r.d(&dropped);
        }
        if (G >= 27 && G <= 37) r.d(&dropped);
    }
    if (G >= 51) {
        r.d(&c.diagonal_weld_flange);
        r.d(&c.diagonal_weld_web);
        r.i(&c.diagonal_type);
    } else {
        // Stands in for the three items above and uses the stiffener welds just read.
        c.diagonal_type = 0;
        c.diagonal_weld_flange = c.stiffener_weld_flange;
        c.diagonal_weld_web = c.stiffener_weld_web;
    }
    if (!r.ok) return 1;
    read_beam(r, G, R);
    if (!r.ok) return 1;
    return 0;
}

// Item 29 with the import filter.
int After_Version::kind_with_import_filter() {
    // Has to be taken before the next reads overwrite kind and connection type: until then the
    // geometry shows what the running application holds.
    const bool was_splice = is_cover_plate_splice(&g);
    r.i(&g.kind);
    r.i(&R.connection_type);
    r.i(&g.sides);
    if (!r.ok) return 1;
    // An import is refused when one of program and file is a cover-plate splice and the other is
    // not. Without the import flag no comparison is made, and Anschluss_Apply_Application_Defaults
    // adapts the kind after reading.
    if (import) {
        const bool file_splice = is_cover_plate_splice(&g);
        if (was_splice && !file_splice) {
            if (!Rec_Quiet_Mode)
                PrintMessage("%s", "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm QV-SPLICE - "
                                   "Laschenstoß übernommen werden!"_cp);
            return 1;
        }
        if (!was_splice && file_splice) {
            if (!Rec_Quiet_Mode)
                PrintMessage("%s", "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm QV-SPLICE - "
                                   "Laschenstoß übernommen werden!"_cp);
            return 1;
        }
    }
    return 0;
}

// Items 30 to 58.
int After_Version::right_side_items() {
    // Follows the file's own sequence, in which items of the right side and of the geometry
    // alternate. The sequence must not be regrouped, even where related members end up far apart.
    r.plate(&R.end_plate);
    r.section(&R.cleat_section);
    for (double *v : {&R.end_plate_overhang_top, &R.end_plate_overhang_bottom, &R.cleat_length, &R.cleat_gap})
        r.d(v);
    r.i(&R.tension_rows_top);
    for (double *v : {&R.edge_side, &R.edge_top, &R.column_end_distance}) r.d(v);
    r.i(&g.geometry_switch_g);
    // The row count is read and checked here, long before the loop over the bolts of each row near
    // the end of this step.
    read_rows_and_pitches(r, R);
    r.i(&R.thread_in_shear);
    r.plate(&R.packing_plate);
    r.bolt(&R.bolts);
    read_welds(r, R);
    if (G >= 1) r.i(&R.tension_rows_bottom);
    if (G >= 2) r.i(&R.slip_class);
    if (G >= 4) r.i(&R.splice_weld_sides);
    if (G >= 5) {
        r.i(&R.bolts_per_row);
        r.d(&R.inner_bolt_spacing);
    }
    if (G >= 6) r.i(&R.shear_rows_bottom);
    if (G >= 7) r.i(&g.four_bolt_method);
    else g.four_bolt_method = 2;
    if (G >= 8) {
        r.i(&g.rows_individually);
        r.i(&g.geometry_switch_j);
    }
    if (G >= 10) r.plate(&g.tension_plate);
    // Files before version 11 keep the sub-kind 1 from the clearing; run adapts it to the
    // application later.
    if (G >= 11) {
        r.i(&g.sub_kind);
        r.d(&g.strap_weld_web);
    }
    if (G >= 12) r.d(&g.strap_weld_flange);
    // The writer still puts a 0 at this place, so the test has no upper limit, unlike the first
    // place of this flag.
    if (G >= 13) r.i(&old_head_plate_flag);
    if (G >= 16) {
        r.i(&R.layer_type);
        r.d(&R.layer_safety);
        r.plate(&R.layer_plate);
    }
    if (G >= 17) {
        r.d(&R.layer_preload);
        r.i(&R.layer_bolt_forces);
    }
    if (G >= 18) r.i(&g.geometry_switch_m);
    if (G >= 19) r.i(&g.geometry_switch_h);
    if (G >= 20) r.i(&g.geometry_switch_k);
    if (G >= 22) r.d(&R.contact_share);
    if (G >= 23) r.i(&g.geometry_switch_l);
    if (G >= 24) r.i(&g.geometry_switch_b);
    if (G >= 25) {
        r.i(&R.rib);
        r.d(&R.rib_weld);
        r.d(&R.rib_recess);
        r.plate(&R.rib_plate);
    }
    if (G >= 26) r.d(&R.layer_edge_distance);
    if (G >= 28) r.i(&g.geometry_switch_n);
    if (G >= 29) {
        for (double *v : {&g.splice_gap, &g.splice_height_offset, &g.web_plates_offset}) r.d(v);
        const int positions[3] = {LASCHE_TOP_FLANGE, LASCHE_WEB, LASCHE_BOTTOM_FLANGE};
        Lasche_Set *sets[3] = {&g.plates_top, &g.plates_web, &g.plates_bottom};
        for (int k = 0; k < 3 && r.ok; ++k) {
            // Each set is initialised for its position first, so values an older file lacks are
            // those of a new set and not zeroes. The set's reader receives the geometry version
            // for its own tests.
            Lasche_Init_Set(sets[k], positions[k]);
            r.sub(Lasche_Read_Set(f, sets[k], G));
        }
        r.i(&g.auto_groups);
    }
    if (G >= 30) {
        r.i(&g.geometry_switch_d);
        r.i(&g.web_plates_centred);
    }
    if (G >= 31) r.i(&g.contact_compression);
    if (G >= 33) {
        r.d(&g.strap_thickness);
        r.i(&g.head_plate_effective);
    }
    if (G >= 34) r.i(&g.geometry_switch_o);
    if (G >= 35) r.i(&g.geometry_switch_q);
    // Version 35 stores one number per row, the bolts; from version 36 a position follows each of
    // them. Three rows therefore take 3 numbers in version 35 and 6 afterwards.
    for (int k = 0; G >= 35 && r.ok && k < R.rows; ++k) {
        r.i(&R.row_bolts[k]);
        if (G >= 36) r.i(&R.row_position[k]);
    }
    if (!r.ok) return 1;
    return 0;
}

// Step 7: what files of those versions lacked.
void After_Version::lacking_in_old_files() {
    // Concerns files from before automatic bolt groups, and just sides with more than one row, as
    // a single row forms no group with another.
    if (G <= 28 && R.connection_type == ANSCHLUSS_END_PLATE && R.rows > 1) {
        if (A == APP_THERMAL_SPLICE)
            notice("Stirnblechanschluss:",
                    "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.");
        else
            notice("Stirnblechanschluss:",
                    "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.",
                    "--------------------",
                    "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
                    "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
                    "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."_cp);
    }
    if (G <= 29 && A != APP_THERMAL_SPLICE && rec->keep_settings == 0 && R.connection_type > 0 && rec->common_fastener &&
        rec->fastener.fitted) {
        notice("Anschluss mit Passschrauben:",
                "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'"_cp,
                "(s. 1.Registerblatt) verwendet werden.");
        rec->keep_settings = 1;
    }
    // Below version 7 the file has no flag; the 0 passed then makes the conversion return at once.
    if (G <= 32 && A == APP_FRAME_CORNER) convert_head_plate(g, G >= 7 ? old_head_plate_flag : 0);
}

// Items 59 to 65.
int After_Version::items_59_to_65() {
    // The version tests do not ascend here, because the items stand in the file in this order: 41
    // and 45 come before 36. Sorting them by version would break the reading.
    if (G >= 41) r.d(&R.transfer_parameter);
    if (G >= 45) r.i(&R.side_switch);
    if (G >= 36) {
        r.plate(&g.intermediate_plate);
        r.d(&g.intermediate_overhang_top);
        r.d(&g.intermediate_overhang_bottom);
    }
    if (G >= 37)
        for (int *v : {&g.group_reference, &g.mnv_interaction, &g.geometry_switch_s, &g.geometry_switch_t}) r.i(v);
    if (G >= 38) {
        r.d(&g.top_edge_offset);
        r.i(&R.intermediate_stiffener);
        for (double *v : {&R.intermediate_stiffener_distance, &R.intermediate_stiffener_length,
                          &R.intermediate_stiffener_thickness})
            r.d(v);
    }
    // On the right side the rib position entered together with the cleat bolts and follows them;
    // older files take 2, as on the left side.
    if (G >= 49) {
        r.bolt(&R.cleat_bolts);
        r.i(&R.cleat_thread_in_shear);
        r.i(&R.rib_position);
    } else {
        R.rib_position = 2;
    }
    if (!r.ok) return 1;
    return 0;
}

// Step 10: conversions after the sides, with the strap and the later switches.
int After_Version::conversions_after_sides() {
    // Runs after both sides are read, since it converts the distances on either side. The
    // thickness test keeps a head plate without a thickness from shifting them.
    if (G <= 41 && g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 && g.head_plate_effective &&
        g.strap_thickness > 0.1)
        convert_intermediate_distances(g);
    // Replaces the 2 set for files without a rib position, for column heads of sub-kind 2 and on
    // the right side alone.
    if (G <= 47 && g.kind == ANSCHLUSS_KIND_HEAD && g.sub_kind == 2) R.rib_position = 0;
    if (g.geometry_switch_j != 0 || g.geometry_switch_m == 0) rec->keep_settings = 1;
    if (G <= 42) convert_two_sided_node(g);
    if (G >= 44) {
        r.i(&g.strap_present);
        r.i(&g.strap_rows);
        r.i(&g.strap_thread_in_shear);
        for (double *v : {&g.strap_width, &g.strap_length, &g.strap_edge_side, &g.strap_edge_end}) r.d(v);
        // A geometry read from a file without a strap keeps the cleared count 0, and the writer
        // writes it so: 0 holds no pitch and is taken.
        if (r.ok && !rows_valid(g.strap_rows) && g.strap_rows != 0) r.ok = false;
        // The upper limit was checked just above, and a count of 0 or 1 reads no pitch. The
        // fastener follows in either case.
        for (int k = 0; r.ok && k + 1 < g.strap_rows; ++k) r.d(&g.strap_pitch[k]);
        r.bolt(&g.strap_fastener);
        if (!r.ok) return 1;
    }
    if (G <= 45 && A == APP_THERMAL_SPLICE && R.layer_type == 1)
        notice("Fa. Calenberg Ingenieure GmbH stellt als thermische Trennschicht",
                "ein neues Kerncompactlager (Zulassung als Baulager bis 2029) zur Verfügung."_cp,
                "Das bisherige Kerncompaktlager (Zulsaaung bis 2016) wird nicht mehr vertrieben.");
    if (G >= 47) r.i(&g.axial_force_ignored);
    if (G >= 52) {
        r.i(&g.geometry_switch_v);
        r.i(&g.geometry_switch_w);
        r.i(&g.geometry_switch_x);
        r.d(&g.geometry_value_y);
    }
    if (!r.ok) return 1;
    // The question stands at the end of the chain, so the box opens just when all the conditions
    // before it hold. A yes switches the option off; a no, or a run without boxes, leaves it as
    // read.
    if (G <= 49 && Anschluss_Program_Kind > 1 && rec->switch_a && g.kind != ANSCHLUSS_KIND_SPLICE &&
        g.geometry_switch_t &&
        side_qualifies(g, [&](const Anschluss_Side &s) {
            return s.connection_type == ANSCHLUSS_WELDED || (s.connection_type == ANSCHLUSS_END_PLATE && rec->switch_g);
        }) &&
        question("Die Option zur Berücksichtigung der lokalen Schubtragfähigkeit betrifft nun"_cp,
                  "ebenfalls den Trägersteg. Daher kann es zu einer Erhöhung der Ausnutzung"_cp,
                  "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"_cp))
        g.geometry_switch_t = 0;
    return 0;
}

// Step 11: print settings and the switch groups.
int After_Version::print_settings_and_switches() {
    // Both the print settings and the switches below are tied to the record version V, no longer
    // to the geometry version G.
    if (r.ok) r.sub(Oliprops_Read(f, &rec->print));
    // the print control's reals: a drawing scale and a result tolerance in per cent
    if (r.ok && !(Rec_Value_In_Range(rec->print.drawing_scale, REC_LIMIT_OTHER) &&
                  Rec_Value_In_Range(rec->print.result_tolerance, REC_LIMIT_FACTOR)))
        r.ok = false;
    for (int *v : {&rec->switch_e, &rec->switch_h, &rec->switch_i, &rec->switch_j, &rec->weld_check,
                   &rec->selection_by_mask})
        r.i(v);
    if (V >= 1)
        for (int *v : {&rec->weld_method, &rec->switch_g, &rec->switch_k}) r.i(v);
    if (V >= 2) {
        r.i(&rec->section_check);
        r.i(&rec->calc_method);
    }
    if (V >= 3) r.i(&rec->component_1_switch);
    // An item without a member in the record. Its value is kept until notices_for_old_versions has
    // used it, and the writer puts a 0 in its place.
    if (V >= 5) r.i(&old_component_19);
    if (V >= 6) r.i(&rec->switch_l);
    if (V >= 7) r.i(&rec->switch_n);
    if (V >= 8) r.i(&rec->switch_m);
    if (V >= 9) r.i(&rec->switch_o);
    if (V >= 10) r.i(&rec->keep_settings);
    if (V >= 13) {
        r.i(&rec->common_fastener);
        r.i(&rec->switch_c);
        r.bolt(&rec->fastener);
    }
    if (V >= 14) {
        double dropped = 0;
        r.i(&file_program_kind);
        // A real without a use; the writer stores 0.0 here.
        r.d(&dropped);
    }
    // Can be formed only after the file's program kind has been read. It holds for an import from
    // a program of a lower kind than the running one.
    const bool older_program = import && file_program_kind < Anschluss_Program_Kind;
    if (V >= 15) {
        r.i(&rec->switch_q);
        if (older_program) rec->keep_settings = 1;
    }
    // For an import from a lower program kind the file's value is scanned to stay in step, but
    // then replaced by this one, so the default of the running program applies.
    const int switch_s_before = rec->switch_s;
    if (V >= 16) r.i(&rec->switch_s);
    if (V >= 17) r.i(&rec->switch_r);
    if (V >= 18) r.i(&rec->switch_p);
    if (V >= 16 && older_program) rec->switch_s = switch_s_before;
    if (V >= 19) r.i(&rec->program_mode);
    if (!r.ok) return 1;
    if (V <= 3) rec->switch_a = 1;
    // Files up to version 9 do not say whether the settings were the user's own. Taking them as
    // such keeps Anschluss_Apply_Program_Settings from overwriting what the file holds.
    if (V <= 9) rec->keep_settings = 1;
    if (V <= 12) {
        rec->common_fastener = 1;
        // Older files have no common fastener, so the bolts of the right side, read earlier,
        // become the template. With the flag set, a later propagation spreads it to the other
        // fasteners.
        Bolt_Copy(&R.bolts, &rec->fastener);
    }
    Rec_Clear_Shared_Options(nullptr);
    return 0;
}

// Step 13: notices for older record versions.
void After_Version::notices_for_old_versions() {
    // Without this flag Anschluss_Default_Calc_Options would set the column end distance back to 0
    // and the value from the file would be lost.
    if (V <= 10 && g.kind == ANSCHLUSS_KIND_BRACKET && R.column_end_distance > 0.1) rec->keep_settings = 1;
    // PrintMessage does not look at the quiet and import flags itself, so each message below has
    // to test this value.
    const bool boxes = !quiet_or_import();
    if (boxes && V <= 11 && rec->weld_check)
        PrintMessage("%s", "*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die "
                           "Querkräfte\njetzt alleine von den Stegnähten übernommen."_cp);
    // The weld check has to be off for this message: it recommends switching on what would replace
    // the dropped component.
    if (boxes && V <= 13 && rec->switch_h && old_component_19 && rec->weld_check == 0)
        PrintMessage("%s", "*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 "
                           "wird nicht mehr unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte."_cp);
    if (boxes && Anschluss_Program_Kind > 0 && V <= 17 && rec->weld_check)
        PrintMessage("%s", "*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die Umlenkkräfte bei "
                           "nicht rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt erfolgt ein zusätzlicher "
                           "Nachweis, der deaktiviert werden kann (s. weitere Einstellugen)"_cp);
}

// Step 14: programs that hold right-sided connections only.
void After_Version::right_sided_programs() {
    // Acts when a program of kind 0 reads a file from a program of a higher kind, which may hold a
    // connection on the left or on both sides.
    if (Anschluss_Program_Kind == 0 && file_program_kind > 0) {
        // The reverse of the other notices: these boxes belong to an import and appear just there,
        // unless the run is quiet.
        const bool shown = import && !Rec_Quiet_Mode;
        if (g.sides == ANSCHLUSS_SIDES_LEFT) {
            // The left side is the one in use and has to replace the right one, or the connection
            // would vanish when sides is set to the right side afterwards. In the other branch the
            // left side becomes a copy of the right one.
            Anschluss_Copy_Side_Unchecked(&g.left, &R);
            if (shown) {
                Init_Message();
                Fill_Message("In diese Programmversion können nur rechtsseitige Verbindungen geladen werden."_cp);
                Fill_Message("Die Geometrie wird angepasst, die Transformation der Schnittgrößen erfolgt jedoch nicht!"_cp);
                Draw_Message();
            }
        } else {
            Anschluss_Copy_Side_Unchecked(&R, &g.left);
        }
        // Serves the message alone; the bolts of the rows are not changed in this step.
        bool uneven = false;
        for (int k = 0; k < Anschluss_Side_Rows(&R); ++k)
            if (R.row_bolts[k] != 4) uneven = true;
        if (R.bolts_per_row == 4 && uneven && shown) {
            Init_Message();
            Fill_Message("In diese Programmversion können nur Stöße mit einer gleichmäßigen Anzahl"_cp);
            Fill_Message("von 4 Schrauben je Reihe geladen werden. Die Geometrie wird angepasst.");
            Draw_Message();
        }
    }
}

// Steps 16 and 17: the notices and questions of newer program versions.
void After_Version::newer_program_notices() {
    // Step 16.
    if (rec->keep_settings == 0 &&
        (R.connection_type == ANSCHLUSS_END_PLATE || g.left.connection_type == ANSCHLUSS_END_PLATE) &&
        g.auto_groups && g.group_reference == 0)
        notice("Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert.",
                "------", "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,"_cp,
                "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.",
                "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'"_cp,
                "befindet sich in den Registern zur Anschlussbeschreibung.");

    // Step 17.
    if (Anschluss_Program_Kind > 1 && file_program_kind <= 1 && g.geometry_switch_h && A != APP_THERMAL_SPLICE &&
        side_qualifies(g, [&](const Anschluss_Side &s) {
            // An end plate qualifies in any geometry. A welded side does too, except in a splice
            // whose splice_weld_sides is 1.
            return s.connection_type == ANSCHLUSS_END_PLATE ||
                   (s.connection_type == ANSCHLUSS_WELDED &&
                    !(g.kind == ANSCHLUSS_KIND_SPLICE && s.splice_weld_sides == 1));
        }) &&
        question("Die Option zur Berücksichtigung der lokalen Schweißnahttragfähigkeit betrifft nun"_cp,
                  "sämtliche Grundkomponenten. Daher kann es zu einer Erhöhung der Ausnutzung"_cp,
                  "gegenüber der Vorgängerversion kommen. Soll die Option deaktiviert werden?"_cp))
        g.geometry_switch_h = 0;
}

// Steps 3 to 17 after the record version: 0 read, 1 on a read error or a refused file.
int After_Version::run() {
    // The order is fixed by the file, and the first step that fails ends the reading. What was
    // read up to then stays in the record.
    if (head_items() || column_and_right_beam() || kind_with_import_filter() || right_side_items()) return 1;
    lacking_in_old_files();
    if (items_59_to_65()) return 1;

    // Step 9: the left side.
    if (G >= 38)
        read_left(r, G, g.left);
    else
        Anschluss_Copy_Side_Unchecked(&R, &g.left);
    // Catches a failed left side before the conversions work with its values.
    if (!r.ok) return 1;

    // The conversions read the strap items as well, so they must come before the print settings,
    // which follow them in the file.
    if (conversions_after_sides() || print_settings_and_switches()) return 1;

    // Step 12: application fixes.
    if (A == APP_FRAME_CORNER && g.sub_kind == 0) g.sub_kind = 1;
    if (A == APP_FRAME_JOINT && g.sub_kind > 0) g.sub_kind = 0;
    notices_for_old_versions();
    // Has to precede the application defaults: at program kind 0 these set sides to the right
    // side, after which a left-sided file could no longer be recognised.
    right_sided_programs();

    // Step 15.
    Anschluss_Apply_Application_Defaults(rec);
    // A program of kind 0 shows none of the notices about newer methods, but its record is
    // completely read at this point.
    if (Anschluss_Program_Kind == 0) return 0;
    newer_program_notices();
    return 0;
}

int read_after_version(Reader &r, Anschluss_Record *rec, int V, int A) {
    After_Version steps{r, rec, V, A};
    return steps.run();
}

} // namespace

// Writes the newest layout whatever version the record was read from. Returns 1 for a null pointer
// or after a failed item and 0 otherwise; after a failure the file ends in the middle and cannot
// be read back.
int Anschluss_Write_Record(FILE *file, Anschluss_Record *rec) {
    if (!file || !rec) return 1;
    Writer w{file};
    Anschluss_Geometry &g = rec->geometry;
    Anschluss_Column &c = g.column;
    Anschluss_Side &R = g.right;

    w.put(" %d\n", RECORD_VERSION);
    w.put(" %d %d %d\n", rec->component_mask, rec->switch_a, rec->common_material);
    w.sub([&] { return Safety_Write(file, &rec->safety); });
    w.sub([&] { return Mat_Write(file, &rec->material); });
    w.sub([&] { return Last_Write_Set(file, &rec->loads); });
    w.put(" %d\n", GEOMETRY_VERSION);

    w.sub([&] { return Profile_Write(file, &c.section); });
    w.sub([&] { return Plate_Write(file, &c.web_plate); });
    w.sub([&] { return Plate_Write(file, &c.stiffener_plate); });
    w.put(" %d %d %lf %lf %lf %lf %d\n", c.web_plate_count, c.stiffeners, c.stiffener_recess, c.stiffener_weld_flange,
          c.web_plate_weld, c.stiffener_weld_web, c.stiffener_switch);
    w.sub([&] { return Plate_Write(file, &c.diagonal_plate); });
    w.put(" %lf %lf %d\n", c.diagonal_weld_flange, c.diagonal_weld_web, c.diagonal_type);

    write_beam(w, R);
    w.put(" %d %d %d\n", g.kind, R.connection_type, g.sides);
    w.sub([&] { return Plate_Write(file, &R.end_plate); });
    w.sub([&] { return Profile_Write(file, &R.cleat_section); });
    w.put(" %lf %lf %lf %lf", R.end_plate_overhang_top, R.end_plate_overhang_bottom, R.cleat_length, R.cleat_gap);
    w.put(" %d %lf %lf %lf %d", R.tension_rows_top, R.edge_side, R.edge_top, R.column_end_distance,
          g.geometry_switch_g);
    w.put(" %d %lf %lf %d %d %d\n", R.cleat_rows, R.cleat_edge, R.cleat_pitch, R.packing_present, R.shear_rows_top,
          R.rows);
    write_pitches(w, R.pitch, R.rows);
    w.put(" %d\n", R.thread_in_shear);
    w.sub([&] { return Plate_Write(file, &R.packing_plate); });
    w.sub([&] { return Bolt_Write(file, &R.bolts); });
    write_welds(w, R);
    w.put(" %d", R.tension_rows_bottom);
    w.put(" %d", R.slip_class);
    w.put(" %d", R.splice_weld_sides);
    w.put(" %d %lf", R.bolts_per_row, R.inner_bolt_spacing);
    w.put(" %d", R.shear_rows_bottom);
    w.put(" %d", g.four_bolt_method);
    w.put(" %d %d\n", g.rows_individually, g.geometry_switch_j);
    w.sub([&] { return Plate_Write(file, &g.tension_plate); });
    // The closing 0 holds the place of the old head plate flag, which the reader still scans.
    w.put(" %d %lf %lf %d", g.sub_kind, g.strap_weld_web, g.strap_weld_flange, 0);
    w.put(" %d %lf\n", R.layer_type, R.layer_safety);
    w.sub([&] { return Plate_Write(file, &R.layer_plate); });
    w.put(" %lf %d %d %d %d %lf", R.layer_preload, R.layer_bolt_forces, g.geometry_switch_m, g.geometry_switch_h,
          g.geometry_switch_k, R.contact_share);
    w.put(" %d %d %d %lf %lf\n", g.geometry_switch_l, g.geometry_switch_b, R.rib, R.rib_weld, R.rib_recess);
    w.sub([&] { return Plate_Write(file, &R.rib_plate); });
    w.put(" %lf %d %lf %lf %lf\n", R.layer_edge_distance, g.geometry_switch_n, g.splice_gap, g.splice_height_offset,
          g.web_plates_offset);
    for (Lasche_Set *set : {&g.plates_top, &g.plates_web, &g.plates_bottom})
        w.sub([&] { return Lasche_Write_Set(file, set); });
    w.put(" %d %d %d %d", g.auto_groups, g.geometry_switch_d, g.web_plates_centred, g.contact_compression);
    w.put(" %lf %d %d %d\n", g.strap_thickness, g.head_plate_effective, g.geometry_switch_o, g.geometry_switch_q);
    // The pairs stand well behind the row count written with the pitches, as the reader needs that
    // count first.
    write_row_pairs(w, R);
    w.put(" %lf %d\n", R.transfer_parameter, R.side_switch);
    w.sub([&] { return Plate_Write(file, &g.intermediate_plate); });
    w.put(" %lf %lf %d %d %d %d", g.intermediate_overhang_top, g.intermediate_overhang_bottom, g.group_reference,
          g.mnv_interaction, g.geometry_switch_s, g.geometry_switch_t);
    w.put(" %lf", g.top_edge_offset);
    w.put(" %d %lf %lf %lf\n", R.intermediate_stiffener, R.intermediate_stiffener_distance,
          R.intermediate_stiffener_length, R.intermediate_stiffener_thickness);
    // Cleat bolts, thread and then rib position: the order of the right side, different from that
    // in write_left.
    w.sub([&] { return Bolt_Write(file, &R.cleat_bolts); });
    w.put(" %d %d\n", R.cleat_thread_in_shear, R.rib_position);

    write_left(w, g.left);

    w.put(" %d %d %d %lf %lf %lf %lf\n", g.strap_present, g.strap_rows, g.strap_thread_in_shear, g.strap_width,
          g.strap_length, g.strap_edge_side, g.strap_edge_end);
    write_pitches(w, g.strap_pitch, g.strap_rows);
    w.sub([&] { return Bolt_Write(file, &g.strap_fastener); });
    w.put(" %d", g.axial_force_ignored);
    w.put(" %d %d %d %lf\n", g.geometry_switch_v, g.geometry_switch_w, g.geometry_switch_x, g.geometry_value_y);

    w.sub([&] { return Oliprops_Write(file, &rec->print); });
    w.put(" %d %d %d %d %d %d", rec->switch_e, rec->switch_h, rec->switch_i, rec->switch_j, rec->weld_check,
          rec->selection_by_mask);
    w.put(" %d %d %d", rec->weld_method, rec->switch_g, rec->switch_k);
    w.put(" %d %d", rec->section_check, rec->calc_method);
    // The second value is a fixed 0 at the place of the dropped component, so the items after it
    // keep their position.
    w.put(" %d %d %d %d %d %d %d %d %d\n", rec->component_1_switch, 0, rec->switch_l, rec->switch_n, rec->switch_m,
          rec->switch_o, rec->keep_settings, rec->common_fastener, rec->switch_c);
    w.sub([&] { return Bolt_Write(file, &rec->fastener); });
    // Stores the kind of the running program, not one kept in the record. A file read by a lower
    // kind and written again therefore carries the lower kind. The real behind it is a filler.
    w.put(" %d %lf", Anschluss_Program_Kind, 0.0);
    w.put(" %d", rec->switch_q);
    w.put(" %d %d %d", rec->switch_s, rec->switch_r, rec->switch_p);
    w.put(" %d\n", rec->program_mode);
    return w.failed;
}

// Reads a single beam part from the current file position. The side is not cleared here, so items
// that the given version lacks keep the values the caller left in it.
int Anschluss_Read_Beam(FILE *file, int geometry_version, Anschluss_Side *side) {
    if (!file || !side) return 1;
    Reader r{file};
    read_beam(r, geometry_version, *side);
    return r.ok ? 0 : 1;
}

// Returns 0 when the record was read, 1 on an error, a refused file or a null pointer, and 2 when
// the file holds a negative version and the record was set up as a new connection.
int Anschluss_Read_Record(FILE *file, Anschluss_Record *rec) {
    if (!rec) return 1;
    const int A = CurOb_Application_Number();
    // Comes before the test of the file, so the record is in a defined state even when there is no
    // file to read.
    Anschluss_Clear_Record(rec);
    int result = 1;
    if (file) {
        Reader r{file};
        int V = 0;
        r.i(&V);
        if (!r.ok) {
            result = 1;
        } else if (V < 0) {
            Anschluss_Init_Record(rec);
            result = 2;
        } else if (!Rec_Check_Version(V, RECORD_VERSION, Konsole_Import_Mode)) {
            result = 1;
        } else {
            result = read_after_version(r, rec, V, A);
        }
    }
    Anschluss_Geometry &g = rec->geometry;
    // Runs on all paths, after errors too, and its result is not used; the caller has to go by the
    // returned value. The adjust argument is 1 just for a frame of sub-kind 2.
    Anschluss_Check_Data(&g, g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 ? 1 : 0, nullptr, 0, 0);
    return result;
}
