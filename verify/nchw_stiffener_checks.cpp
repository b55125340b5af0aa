// Stiffener and rib checks of a connection side: which checks apply, the forces from the
// stiffener-force step, the column's four stiffener checks, the haunch stiffener and the triangular
// rib through the rib checks, and the side's and load case's maxima.
#include "nchw_stiffener_checks.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "nchw_stiffener_forces.h"
#include "olist_heading.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "qclass.h"
#include "rec_version.h"
#include "rib_check.h"
#include "verdict_lines.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace {

// Checks the stiffener plates of one connection side in one load case and turns the results into
// utilisations. The entry function builds a run object that holds the side, the forces and the
// shared check arguments; its run method fetches the forces once, then goes through the column,
// the haunch and the rib. The checks all raise the same value, the side's u_ss, and the last step
// carries it into the side's and the load case's maxima. The order matters: the column step clears
// a force the rib step reads later and leaves one the haunch step may list.
constexpr double kTol = 0.001;

// A stiffener plate thinner than 2.5 mm counts as absent; so does one without thickness.
bool plate_absent(double t) { return t <= kTol || Gk_Factor_In_Range(t); }

// The utilisation of the call: the largest of all checks; a failure marks it with -1 for good.
struct Utilisation {
    // Refers to the side result's u_ss, so a check writes straight into the result. It is not
    // reset here: a value already there is the starting point.
    double &u;
    // With u at 0.62, a check giving 0.85 raises it to 0.85 and one giving 0.40 leaves it. After a
    // failure u is -1 and fails the first test, so no later result can cover it.
    void take(int failed, double U) {
        if (failed) u = -1.0;
        else if (u > -kTol && u < U) u = U;
    }
};

// What the rib checks share: partial factors, weld method, contact share, list and level.
struct Rib_Args {
    const Profile_Record *column;
    int directional;
    double contact;
    double gamma_M0, gamma_M2;
    FILE *list;
    int level;
    // F is handed over as a magnitude and the kind carries its direction. The section is a
    // parameter because the plates sit in different members: the column, the haunched beam, or a
    // section made up for the triangular rib.
    int rib(const Profile_Record *section, int kind, double F, int n, const Plate_Record *plate, double cut,
            double a_1, double a_2, double *U) const {
        return Rib_Check(section, kind, 1, directional, F, n, plate, cut, a_1, a_2, contact, 0, gamma_M0, gamma_M2,
                         U, nullptr, list, level);
    }
    // Used where a head plate or tension plate takes the stiffener's place. The calls pass mode 1
    // on the compression side and 0 on the tension side.
    int flange_weld(int mode, double F, const Plate_Record *plate, double a_1, double a_2, double *U) const {
        return Rib_Flange_Weld_Check(column, mode, directional, F, plate, 0, a_1, a_2, 0, gamma_M0, gamma_M2, U,
                                     list, level);
    }
};

// A stiffener plate as the connection geometry hands it out.
struct Stiffener_Plate {
    int present = 0;
    double cut = 0, a_1 = 0, a_2 = 0;
    Plate_Record plate{};
};

// One call of the stiffener checks: the side and its model, which checks apply, the forces of the
// stiffener-force step, the rib-check arguments and the utilisation every check raises.
struct Stiffener_Run {
    // The first six members are filled from the call in this order; many of the later ones are
    // computed from members declared above them. Moving a declaration up past one it reads would
    // use that one before it is set.
    Anschluss_Record *rec;
    int side;
    Anschluss_Case_Result *c;
    int v;
    FILE *list;
    int level;
    Anschluss_Geometry *g = &rec->geometry;
    Anschluss_Side_Result *r = &c->side[side];
    // The side as turned for this load case, its upper flange in tension; s below is the side as
    // the record holds it. Inclination and haunch are read here, the connection type and the rib
    // plate from s.
    const Anschluss_Side &model = r->side_model;
    const Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    const Anschluss_Column &col = g->column;
    const int T = col.stiffeners, m = r->mirrored;
    const bool W = s->connection_type == ANSCHLUSS_WELDED;
    const bool K2S1 = g->kind == ANSCHLUSS_KIND_FRAME && g->sub_kind == 1;
    const bool has_column = g->kind != ANSCHLUSS_KIND_SPLICE;
    // A welded side of frame sub-kind 1 is checked even without column stiffeners, because its
    // head or tension plate does their work. A splice is left out, having no column.
    const bool column_check = has_column && (T > 0 || (K2S1 && W));
    const bool haunch_check = Anschluss_Haunch_Stiffener_Switch(rec) && model.haunched && model.stiffeners > 0;
    double indent = 0;
    Nchw_Stiffener_Forces f{};
    Utilisation u{r->u_ss};
    // The weld switch at 0 gives the directional method. A contact share above 0.75, say 0.9, goes
    // into the checks as 0.75.
    Rib_Args args{&col.section,
                  Anschluss_Weld_Switch(rec) == 0 ? 1 : 0,
                  std::min(s->contact_share, 0.75),
                  rec->safety.gamma[SAFETY_M0],
                  rec->safety.gamma[SAFETY_M2],
                  list,
                  level};
    const double t_k = g->strap_thickness;
    // A head plate replaces the compression stiffener on a mirrored side and the tension stiffener
    // on an unmirrored one, so at most one of the two is true.
    const bool head_plate_c = m == 1 && t_k > 0, head_plate_t = m == 0 && t_k > 0;
    const bool tension_plate_kind = K2S1 && W && m == 0;
    double held = 0;  // the force of the compression check, which the haunch line may show
    // the column's stiffener plates, the notes of inclined ones and the line switches of their checks
    Stiffener_Plate tp{}, cp{};
    char note_c[96] = "", note_t[96] = "";
    bool titled = false, forces = false;

    int run();
    void column_stiffeners();
    void compression_stiffener(double F_c);
    void tension_stiffener();
    void intermediate_stiffener();
    void diagonal_stiffener();
    void haunch_stiffener();
    void triangular_rib();
    int side_maxima();
    void title(const char *text);
    void force_line(const char *label, const char *name);
    void missing(const char *text);
};

int Stiffener_Run::run() {
    // Leaves before the heading and the maxima are touched, so a side with nothing to check keeps
    // its results as they are.
    if (!column_check && !haunch_check && !model.rib) return 0;
    // Taken before the heading's paragraph end puts the indent to 0: the blocks below indent from
    // it, so they set it by value rather than by a step from the present indent.
    indent = OList_Get_Left_Indent();
    if (list) {
        OList_End_Paragraph(list);
        OList_Heading(list, OList_Heading_Level, "%s",
                      K2S1 && W ? "Nachweis der Stegsteifen / des Zugblechs" : "Nachweis der Stegsteifen");
        if (level >= 1) OList_Add_Space_Before(0.3);
    }

    Nchw_Stiffener_Force_Switches sw;
    sw.vertical_corner = v != 0;
    sw.column = column_check;
    sw.haunch = haunch_check;
    f = Nchw_Stiffener_Force_Step(g, side, c->side, sw, list, level);

    column_stiffeners();
    haunch_stiffener();
    triangular_rib();
    return side_maxima();
}

// Column stiffeners: which of the four checks run, then each of them.
void Stiffener_Run::column_stiffeners() {
    const double t_st = col.stiffener_plate.t;
    // An own thickness counts only above 0.1 mm. With an entry of 0 and a 12 mm column stiffener,
    // the intermediate stiffener is judged as 12 mm thick.
    const double t_stz = s->intermediate_stiffener_thickness > 0.1 ? s->intermediate_stiffener_thickness : t_st;
    auto active = [](bool possible, double F, double t) {
        return possible && std::fabs(F) > 0.1 && !plate_absent(t);
    };
    // A copy, because the compression force is cleared only for the column check: the triangular
    // rib still needs f.n_r_c afterwards.
    double F_c = f.n_r_c;
    const bool on_c = column_check && active(T > 0 || (K2S1 && W && m == 1), F_c, t_st);
    const bool on_t = column_check && active(T > 0 || (K2S1 && W && m == 0), f.n_r_t, t_st);
    const bool on_z = column_check && active(s->intermediate_stiffener != 0, f.n_r_z, t_stz);
    const bool on_d = column_check && active(col.diagonal_present != 0, f.n_r_dg, col.diagonal_plate.t);
    if (!on_c) F_c = 0;
    if (!on_t) f.n_r_t = 0;
    if (!on_z) f.n_r_z = 0;
    // The triangular rib is checked only if this force is not negative, so a diagonal that is not
    // checked must read as 0 there. The clearing stands before the early return to hold even when
    // no column check runs.
    if (!on_d) f.n_r_dg = 0;
    const int n_active = int(on_c) + int(on_t) + int(on_z) + int(on_d);
    if (n_active == 0) return;
    if (haunch_check && list) {
        OList_Printf(list, "%s╬HStütze\n"_cp, Rec_Line_Prefix);
        if (level >= 2) OList_Set_Left_Indent(indent + 0.3);
    }
    ConnGeo_Get_Tension_Plate(g, side, m, &tp.present, &tp.cut, &tp.a_1, &tp.a_2, &tp.plate);
    // This plate serves the compression and the intermediate stiffener, so the lengthening below
    // can reach both.
    ConnGeo_Stiffener_Plate(g, side, m, &cp.present, &cp.cut, &cp.a_1, &cp.a_2, &cp.plate);

    // Stiffeners that follow an inclined beam are longer by 1/cos.
    const double a_b = model.inclined ? model.beam_angle * kRadPerDeg : 0.0;
    const bool head_s1 = g->kind == ANSCHLUSS_KIND_HEAD && g->sub_kind == 1;
    if ((K2S1 || head_s1 || v) && std::fabs(a_b) > kTol) {
        const double cs = head_s1 ? std::cos(ConnGeo_Head_Angle(g, 0)) : std::cos(a_b);
        const bool level_2 = list && level >= 2;
        // A mirrored side lengthens the compression plate, an unmirrored one the tension plate;
        // with v set and no haunch, both. At 10° a 200 mm plate becomes 200 / 0.985 = 203.1 mm.
        if (m == 1 || (v && !model.haunched)) {
            cp.plate.l /= cs;
            if (level_2)
                std::snprintf(note_c, sizeof note_c, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)"_cp,
                              cp.plate.l);
        }
        if (m == 0 || (v && !model.haunched)) {
            tp.plate.l /= cs;
            if (level_2)
                std::snprintf(note_t, sizeof note_t, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)"_cp,
                              tp.plate.l);
        }
    }
    // A single check at a low level gets no title, as there is no other to tell it apart from.
    titled = list && (level >= 2 || n_active > 1);
    forces = list && level >= 1;

    if (on_c) compression_stiffener(F_c);
    if (on_t) tension_stiffener();
    if (on_z) intermediate_stiffener();
    if (on_d) diagonal_stiffener();
    if (haunch_check && list && level >= 2) OList_Set_Left_Indent(indent);
}

// The compression stiffener (or the head plate in compression).
void Stiffener_Run::compression_stiffener(double F_c) {
    title(head_plate_c ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
    // Force and thickness have already been found relevant, so a plate the geometry does not
    // supply counts as a failed check rather than a skipped one.
    if (!cp.present) {
        missing("keine Drucksteifen vorhanden");
    } else {
        if (forces) {
            force_line("F\xCE\\c,Ed\xCEr", " = N\xCE\\R,c\xCEr");
            OList_Printf(list, " = %.2lf kN%s", F_c * 0.001, note_c);
            OList_Printf(list, "\n");
        }
        // A negative force pulls the stiffener: -50 kN is checked as tension of 50 kN. The head
        // plate's weld check gets the magnitude alone, not the kind.
        double F = F_c;
        int kind = RIB_CONTACT;
        if (F < -kTol) {
            F = -F;
            kind = RIB_TENSION;
            if (forces)
                OList_Printf(list, "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n"_cp,
                             Rec_Line_Prefix, F * 0.001, Rec_Verdict_Purple_Marks());
        }
        double U = 0;
        const int failed = head_plate_c ? args.flange_weld(1, F, &cp.plate, cp.a_1, cp.a_2, &U)
                                        : args.rib(&col.section, kind, F, 2, &cp.plate, cp.cut, cp.a_1,
                                                   cp.a_2, &U);
        u.take(failed, U);
        if (failed) Rec_Line_Red_Message(list, "Fehler beim Nachweis der Drucksteife");
    }
    // Kept with its sign, and also when the plate is missing; it stays 0 if this check does not
    // run.
    held = F_c;
}

// The tension stiffener, the tension plate or the head plate in tension.
void Stiffener_Run::tension_stiffener() {
    title(tension_plate_kind ? "Zugblech\n" : "Zugsteife (oben)\n");
    if (!tp.present) {
        missing("keine Zugsteifen vorhanden");
    } else {
        const double N = f.n_r_t;
        if (forces) {
            force_line("F\xCE\\t,Ed\xCEr", " = N\xCE\\R,t\xCEr");
            OList_Printf(list, " = %.2lf kN%s", N * 0.001, note_t);
            OList_Printf(list, "\n");
        }
        double U = 0;
        int failed;
        // The order of the branches matters: a compressed tension plate must be caught before the
        // flange-weld branch, which takes the remaining tension plates and the head plate. What is
        // left is an ordinary stiffener, whose sign picks tension or contact.
        if (tension_plate_kind && N < -kTol) {
            // A compressed tension plate is only checked against local buckling.
            if (forces)
                OList_Printf(list, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n"_cp, Rec_Line_Prefix,
                             Rec_Verdict_Purple_Marks());
            // This check returns no utilisation: U stays 0, so it can mark a failure but not raise
            // the side's value.
            failed = QClass_Stiffener_Class(tp.plate.b, tp.plate.t, &tp.plate.mat, -N,
                                            args.gamma_M0, list, level);
        } else if (tension_plate_kind || head_plate_t) {
            failed = args.flange_weld(0, N, &tp.plate, tp.a_1, tp.a_2, &U);
        } else if (N >= -kTol) {
            failed = args.rib(&col.section, RIB_TENSION, N, 2, &tp.plate, tp.cut, tp.a_1, tp.a_2, &U);
        } else {
            if (forces)
                OList_Printf(list, "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp,
                             Rec_Line_Prefix, -N * 0.001, Rec_Verdict_Purple_Marks());
            failed = args.rib(&col.section, RIB_CONTACT, -N, 2, &tp.plate, tp.cut, tp.a_1, tp.a_2, &U);
        }
        u.take(failed, U);
        if (failed) Rec_Line_Red_Message(list, "Fehler beim Nachweis der Zugsteife");
    }
}

// The intermediate stiffener.
void Stiffener_Run::intermediate_stiffener() {
    title("Zwischensteife\n");
    if (!cp.present) {
        missing("keine Drucksteifen vorhanden");
    } else {
        if (forces) {
            force_line("F\xCE\\z,Ed\xCEr", " = N\xCE\\R,z\xCEr");
            OList_Printf(list, " = %.2lf kN\n", f.n_r_z * 0.001);
        }
        // Starts from the compression stiffener's plate, which is why that plate must be present,
        // and replaces length and thickness where the side gives its own. Cut and welds stay those
        // of the compression stiffener.
        Plate_Record plate = cp.plate;
        if (s->intermediate_stiffener_length > 0.1) plate.l = s->intermediate_stiffener_length;
        if (s->intermediate_stiffener_thickness > 0.1) plate.t = s->intermediate_stiffener_thickness;
        double F = f.n_r_z;
        int kind = RIB_TENSION;
        // Positive means tension here, the reverse of the compression stiffener: -30 kN becomes a
        // contact check with 30 kN.
        if (F < -kTol) {
            F = -F;
            kind = RIB_CONTACT;
            if (forces)
                OList_Printf(list, "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp,
                             Rec_Line_Prefix, F * 0.001, Rec_Verdict_Purple_Marks());
        }
        double U = 0;
        const int failed = args.rib(&col.section, kind, F, 2, &plate, cp.cut, cp.a_1, cp.a_2, &U);
        u.take(failed, U);
    }
}

// The diagonal stiffener, in tension or compression.
void Stiffener_Run::diagonal_stiffener() {
    title("Diagonalsteife\n");
    // Negative means tension here, unlike at the intermediate stiffener: -80 kN is checked as
    // tension of 80 kN. The method is entered only with more than 0.1 N either way, so one of the
    // two branches below runs. Compression takes a kind of its own and the column's stiffener
    // recess.
    const double N = f.n_r_dg;
    if (forces) {
        force_line("F\xCE\\d,Ed\xCEr", " = N\xCE\\R,dg\xCEr");
        OList_Printf(list, " = %.2lf kN (%s)\n", N * 0.001, N < -kTol ? "Zugsteife" : "Drucksteife");
    }
    double U = 0;
    int failed = 0;
    if (N < -kTol)
        failed = args.rib(&col.section, RIB_TENSION, -N, 2, &col.diagonal_plate, -1.0, col.diagonal_weld_flange,
                          col.diagonal_weld_web, &U);
    else if (N > kTol)
        failed = args.rib(&col.section, RIB_COMPRESSION, N, 2, &col.diagonal_plate, col.stiffener_recess,
                          col.diagonal_weld_flange, col.diagonal_weld_web, &U);
    u.take(failed, U);
}

// The stiffener in the corner of the haunch: only a compression force is checked.
void Stiffener_Run::haunch_stiffener() {
    if (!haunch_check) return;
    const double t_b = model.stiffener_plate.t;
    const bool on_b = f.n_r_b > kTol && !plate_absent(t_b);
    // Without a check of its own the haunch line lists the column's compression force, so the
    // column checks must have run first. Only the text uses this value.
    const double shown = on_b ? f.n_r_b : held;
    if (list && column_check) {
        OList_Printf(list, "%s╬HTräger\n"_cp, Rec_Line_Prefix);
        if (level >= 2) OList_Set_Left_Indent(indent + 0.3);
    }
    if (list && level >= 1) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "F\xCE\\c,Ed\xCEr");
        if (level >= 2) OList_Printf(list, " = N\xCE\\R,b\xCEr");
        OList_Printf(list, " = %.2lf kN\n", shown * 0.001);
    }
    if (!on_b && list && column_check)
        OList_Printf(list, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    if (on_b) {
        double U = 0;
        const int failed = args.rib(&model.beam, RIB_CONTACT, f.n_r_b, 2, &model.stiffener_plate,
                                    model.stiffener_recess, model.stiffener_weld_flange, model.stiffener_weld_web, &U);
        u.take(failed, U);
    }
    if (list && column_check && level >= 2) OList_Set_Left_Indent(indent);
}

// The triangular rib at the compression flange carries a fifth of the compression force.
void Stiffener_Run::triangular_rib() {
    if (!(model.rib && model.rib_position != 1 && has_column && f.n_r_c > kTol)) return;
    Plate_Record rib = s->rib_plate;
    // Length and width change places: a plate with l = 100 mm and b = 150 mm goes into the check
    // as b = 100 and l = 150. If b is not given, both are 100.
    double b_R = rib.l;
    const double l_R = rib.b >= kTol ? rib.b : rib.l;
    double c_R = s->rib_recess;
    // Without an entered recess the value follows the weld throat: 5 mm gives 10.6 mm.
    if (c_R < kTol) c_R = 2.121320343559643 * model.weld_top.a;
    if (s->connection_type == ANSCHLUSS_END_PLATE) {
        // The rib reaches no further than the end plate: an overhang of 80 mm cuts 100 mm to 80.
        // Without an overhang the recess is at least the plate's thickness, so 10.6 mm becomes 20
        // mm with a 20 mm plate.
        const double over = model.end_plate_overhang_bottom;
        if (over > kTol && over < b_R) b_R = over;
        if (over < kTol) c_R = std::max(c_R, s->end_plate.t);
    }
    rib.b = b_R;
    rib.l = l_R;
    const double t_fc = col.section.t_u;
    Profile_Record section;
    // The rib check needs a profile, so one is made up; the preset only supplies what is not
    // overwritten below. The beam flange acts as its web and the column flange as both flanges.
    // With l_R = 150 mm and a 14 mm column flange the depth is 1.5 * (150 + 28) = 267 mm.
    Profile_Preset_HE280A(&section);
    section.h = 1.5 * (l_R + 2 * t_fc);
    section.t_w = model.beam.t_u;
    section.t_o = section.t_u = t_fc;
    section.rolled = 0;
    section.mat = rib.mat;
    const double F = 0.2 * f.n_r_c;
    if (list) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (level >= 1) OList_Printf(list, "\xCEH");
        OList_Printf(list, "Dreieckrippe (Druck)\n");
        if (level >= 1) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (level == 1) {
                OList_Printf(list, "F\xCE\\c,Ed\xCEr");
            } else {
                OList_Printf(list, "Annahme: ");
                OList_Printf(list, "F\xCE\\c,Ed\xCEr");
                OList_Printf(list, " = 20%%%sN\xCE\\R,c\xCEr", Rec_Times_Sign);
            }
            OList_Printf(list, " = %.2lf kN\n", F * 0.001);
        }
    }
    if (f.n_r_dg >= -kTol) {
        // A copy, so that switching off the directional weld method stays limited to this rib.
        Rib_Args plain = args;
        plain.directional = 0;
        double U = 0;
        const int failed = plain.rib(&section, RIB_COLUMN_BEAM, F, 1, &rib, c_R, s->rib_weld, s->rib_weld, &U);
        u.take(failed, U);
    } else if (list) {
        OList_Printf(list, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    }
}

// The side's and the load case's maxima; 1 when a check failed.
int Stiffener_Run::side_maxima() {
    int result = 0;
    // A failure here overwrites both maxima; a side that failed earlier passes its mark on to the
    // load case; otherwise the larger value wins. With u_max 0.70, u_ss 0.90 and a case value of
    // 0.80, side and case both end at 0.90. The result is 1 only for a failure of the stiffener
    // checks.
    if (r->u_ss < -kTol) {
        r->u_max = r->u_ss;
        c->case_u_max = r->u_ss;
        result = 1;
    } else if (r->u_max < -kTol) {
        c->case_u_max = r->u_max;
    } else {
        r->u_max = std::max(r->u_max, r->u_ss);
        // A negative case value marks an earlier failure and is left standing.
        if (c->case_u_max > -kTol && c->case_u_max < r->u_max) c->case_u_max = r->u_max;
    }
    if (list) OList_Add_Space_Before(0.3);
    OList_Set_Left_Indent(indent);
    return result;
}

void Stiffener_Run::title(const char *text) {
    if (!titled) return;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (level >= 1) OList_Printf(list, "\xCEH");
    OList_Printf(list, "%s", text);
}

// Writes without testing the list, so callers must ask the forces switch first. The labels carry
// the byte 0xCE directly, code page 850's ╬, and therefore need no conversion.
void Stiffener_Run::force_line(const char *label, const char *name) {
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "%s", label);
    if (level >= 2) OList_Printf(list, "%s", name);
}

void Stiffener_Run::missing(const char *text) {
    // The flag alone sets the utilisation to -1; the 0 is not used.
    u.take(1, 0);
    Rec_Line_Red_Message(list, text);
}

}  // namespace

// Returns 1 when a check failed and 0 otherwise, also for a null argument or a side other than 0
// and 1, where no result is touched.
int Nchw_Stiffener_Checks(Anschluss_Record *rec, int side, Anschluss_Case_Result *c, int v, FILE *list, int level) {
    if (!rec || !c || side < 0 || side > 1) return 0;
    Stiffener_Run run{rec, side, c, v, list, level};
    return run.run();
}
