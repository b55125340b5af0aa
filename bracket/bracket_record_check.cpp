// The bracket data check: corrections of the record (run whether or not anything is reported),
// input errors that make the result 1, and warnings; findings go to the list and to message boxes
// only as the caller asks, and message boxes never show while the program runs quiet.
#include "bracket_record_check.h"

#include "bolt_check.h"
#include "boltchk_preload.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "konsole_record_calls.h"
#include "bracket_record.h"
#include "bracket_record_finite.h"
#include "olist_para.h"
#include "profile_geometry.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "value_ranges.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"
#include "weld_check.h"
#include "weld_data.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Validation leaves a section without a shape (type 0) as it is; the bracket cannot be computed
// with one, so the data check refuses it as a faulty description.
int section_build(Profile_Record *p, FILE *list, int box, const char *prefix) {
    // An imported section passes on to Profile_Build even with the default type; the refusal is
    // for the other origins. Callers turn a nonzero return from either branch into their error
    // flag 1, so both branches must keep "nonzero means failed".
    if (p->origin != PROFILE_ORIGIN_IMPORTED && p->type == PROFILE_DEFAULT)
        return Profile_Refuse_Description(list, box, prefix);
    return Profile_Build(p, list, box, prefix);
}

// Fixed texts go in as the argument of "%s", texts with values as the format itself. The arguments
// are evaluated even when nothing is shown, so they must not have side effects.
template <class... A> void box_msg(int box, const char *fmt, A... a) {
    if (box && !Rec_Quiet_Mode) PrintMessage(fmt, a...);
}

bool i_section(const Profile_Record &p) { return Profile_Type_Matches(PROFILE_I, p.type) != 0; }

// The end of the line of a detailing rule of EN 1993-1-8 that the input breaks, and the rule said
// with its values (a printf format of plain words).
template <class... A> void ec3_lines(FILE *list, const char *rule, A... a) {
    // The caller must have printed its finding without a line break: the list part here only
    // appends the condition and ends the line. The rule itself is recorded before the list is
    // tested.
    Rec_EC3_Rule_Broken(rule, a...);
    if (!list) return;
    OList_Printf(list, "  %s", Rec_Verdict_EC3_Condition());
    OList_Printf(list, "\n");
}

// Web stiffeners of a section (column or bracket): length, full-height flag, width, dimensions and
// welds. Returns 1 when the plate check reported.
int stiffener_rules(const Profile_Record &sec, Plate_Record &st, double c, double &a_f, double &a_w, int &full,
                    FILE *list, int box, const char *width_box, const char *label) {
    // An open length (up to 0.1 mm) counts as full height, which is why the flag starts at 1 and
    // is recomputed only for an entered length.
    full = 1;
    const double d = sec.h - (sec.t_o + sec.t_u);
    // d is the clear depth between the flanges. A length within c of it is taken as full height:
    // with h = 300, flanges of 15 and c = 20, d is 270, so l = 255 exceeds 250 and becomes 270,
    // while l = 240 stays and clears the full-height flag.
    if (st.l > 0.1) {
        if (st.l > d || st.l > d - c + 0.001) st.l = d;
        if (2 * c > st.l) st.l = 0;
        full = st.l > d - 0.1;
    }
    // The stiffener may not stand out beyond the flange. A wider one is cut back in the record and
    // announced by a message box, without counting as an error; an open width is left for the
    // plate check.
    const double out = Profile_Flange_Outstand(&sec);
    if (st.b > 0.1 && st.b > out) {
        st.b = out;
        box_msg(box, "%s", width_box);
    }
    // The throats are passed by address, so a raised value lands in the record. Raising is a
    // correction: the return value reflects the plate check alone.
    const int err = Plate_Check_Dimensions(&st, list, box, 0x41, label);
    WeldChk_Raise_Throat(&a_f, "st,f", label, list);
    WeldChk_Raise_Throat(&a_w, "st,w", label, list);
    return err ? 1 : 0;
}

const char *red() { return Rec_Verdict_Red_Marks(); }

// Shared by the functions below: note_load_moved appends, Konsole_Take_Corrections empties it, and
// Konsole_Side_Input_Error puts it back after checking a copy.
std::string g_corrections;   // the corrections of entered values not yet taken by the program

// The load of side k stood beyond the bracket's end and is moved to it: a list line, a message
// box on request, and a note for the program to show.
void note_load_moved(int k, double entered, double moved, FILE *list, int box) {
    // snprintf cuts the text at the buffer's size, so an extremely large distance shortens the
    // note instead of running over the end.
    char text[200];
    std::snprintf(text, sizeof text, "Anschluss %s: Abstand der Last a = %.1lf mm liegt hinter dem Konsolende.\n"
                                     "Die Last wird an das Konsolende gesetzt: a = %.1lf mm.",
                  k == 0 ? "rechts" : "links", entered, moved);
    // a program that never takes the notes (a batch of many reads) keeps only the first ones
    if (g_corrections.size() < 2000) {
        // The size is tested before appending, so the last note may carry the text past 2000
        // characters: at 1990 one more is still added whole, after that none. Notes are separated
        // by line breaks, with none at the start.
        if (!g_corrections.empty()) g_corrections += "\n";
        g_corrections += text;
    }
    box_msg(box, "%s", text);
    if (list)
        OList_Printf(list, "%sAbstand der Last úa = %.1lf mm liegt hinter dem Konsolende  ê  wird auf úa = %.1lf mm gesetzt %s\n"_cp,
                     Rec_Line_Prefix, entered, moved, Rec_Verdict_Purple_Marks());
}
} // namespace

// Builds the column section, then corrects and checks its stiffeners and web plate in the record
// itself. Returns 1 on an input error and 0 for a null record. With flag set, an entered web plate
// weld follows the plate thickness when that thickness was left open.
int Konsole_Check_Column(Konsole_Data_Block *d, int flag, FILE *list, int level, int box) {
    if (!d) return 0;
    Profile_Record &col = d->column;
    int err = section_build(&col, list, box, "Stütze: "_cp) ? 1 : 0;
    // Clearing the switches in the record makes the later steps (stiffener levels, the stiffener
    // thickness rule, the material check) pass over these parts as well. The entered dimensions
    // themselves are kept.
    if (!i_section(col)) {
        d->stiffener_switch = 0;
        d->stiffeners_all_flanges = 0;
        d->web_plate_count = 0;
        d->stiffener_full_height = 0;
        return err;
    }
    // Reset first because stiffener_rules sets it only when stiffeners are switched on;
    // stiffener_levels later relies on it before placing inner stiffeners.
    d->stiffener_full_height = 0;
    if (d->stiffener_switch)
        err |= stiffener_rules(col, d->stiffener, d->c_st, d->a_st_f, d->a_st_w, d->stiffener_full_height, list, box,
                               "Stütze: Breite der Stegsteife geändert\n"_cp, "Stegsteifen: ");
    d->web_plate_width_flag = 1;
    if (d->web_plate_count > 0) {
        // The checks run on a copy in which open dimensions are filled in: a plate with t = 0 on a
        // 9 mm column web is checked as 9 mm, while the record keeps its 0. The material is the
        // exception: the record takes the column's material for the checked thickness, and the
        // copy takes it from there.
        Plate_Record copy = d->web_plate;
        if (copy.t < 0.1) copy.t = col.t_w;
        Mat_Copy_For_Thickness(&col.mat, &d->web_plate.mat, copy.t);
        copy.mat = d->web_plate.mat;
        // This must come after the copy is taken, so that an entered width still reaches the
        // checks below before the record's own is cleared.
        d->web_plate.b = 0;
        if (flag && d->a_s > 0.001 && d->web_plate.t < 0.1) d->a_s = copy.t;
        WeldChk_Raise_Throat(&d->a_s, "s", "Stegblech: ", list);
        if (d->stiffener_switch) d->web_plate.l = 0;
        // Worked out after the throat has been raised, since the clear web depth depends on the
        // weld size a_s.
        if (copy.b < 0.1) copy.b = ConnGeo_Clear_Web_Depth(&col, d->a_s, d->web_plate.t);
        if (Plate_Check_Dimensions(&copy, list, box, 0x61, "Stegblech: ")) err = 1;
        if (Gk_Check_Web_Plate_Size(&copy, d->a_s, col.t_w, col.d_w, col.h - col.t_o - col.t_u, &col.mat, flag, list,
                                    level > 1))
            err = 1;
    }
    return err;
}

// Corrects one side's angles, haunch and stiffener, then derives the section at the column face.
// The end plate length, the flange width rule and the stiffener levels read conn_section, so this
// has to run before them. A null side counts as no error.
int Konsole_Check_Side(Konsole_Side_Record *s, FILE *list, int box) {
    if (!s) return 0;
    Profile_Record &sec = s->bracket;
    // Both flags are derived afresh from the angles at every call, so stored values do not matter.
    // Differences up to 0.1 degrees count as none. The haunch test takes the absolute value, so a
    // negative haunch is flagged here too and is dropped with a message further down.
    s->inclined = std::fabs(s->alpha_b) > 0.1;
    s->haunched = std::fabs(s->alpha_v - s->alpha_b) > 0.1;
    int err = section_build(&sec, list, box, "Träger: "_cp) ? 1 : 0;
    // Any other shape is treated as a plain straight bracket at the column face: with both flags
    // cleared, the connection section below stays an unchanged copy, even if alpha_b is not zero.
    if (!i_section(sec)) {
        s->stiffener_switch = 0;
        s->alpha_v = s->alpha_b;
        s->haunched = s->inclined = 0;
        s->beta = s->alpha_b;
    } else {
        // A haunch needs a length. Negative lengths end up here as well; check_side_rules reports
        // those as an error.
        if (s->L_k < 0.001) {
            s->alpha_v = s->alpha_b;
            s->haunched = 0;
        } else if (s->haunched && s->alpha_v - s->alpha_b < 0.001) {
            // The difference is stored before alpha_v is overwritten, because the messages quote
            // it. With alpha_b = 25 and alpha_v = 10 it is -15: the haunch is dropped and the side
            // goes on without an error.
            const double diff = s->alpha_v - s->alpha_b;
            box_msg(box, "Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie Voute wird ignoriert!"_cp,
                    s->alpha_v, s->alpha_b, diff);
            if (list)
                OList_Printf(list,
                             "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)  ê  Die Voute wird ignoriert %s\n"_cp,
                             Rec_Line_Prefix, "Träger: "_cp, s->alpha_v, s->alpha_b, diff, Rec_Verdict_Purple_Marks());
            s->alpha_v = s->alpha_b;
            s->haunched = 0;
        }
        if (s->haunched) {
            // For a section that is not rolled, the haunch takes the bracket's own web and bottom
            // flange values, overwriting what was entered. For a rolled one, entered haunch
            // dimensions stand and only open ones (below 0.1 mm) are filled from the bracket.
            if (!sec.rolled) {
                s->rolled_haunch = 0;
                s->t_w_v = sec.t_w;
                s->b_f_v = sec.b_u;
                s->t_f_v = sec.t_u;
                s->a_v = sec.a_bottom;
                s->r_v = sec.r_top;
            } else {
                if (s->t_w_v < 0.1) s->t_w_v = sec.t_w;
                if (s->b_f_v < 0.1) s->b_f_v = sec.b_u;
                if (s->t_f_v < 0.1) s->t_f_v = sec.t_u;
            }
            // These four comparisons are warnings: they write to the list and note the broken rule
            // but leave err alone. They come after the filling above, so an open dimension equals
            // the bracket's and does not trigger them.
            if (list) {
                if (s->t_f_v < sec.t_u - 0.001) {
                    OList_Printf(list, "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < Trägerflanschdicke t╬\\f,b╬r = %.1lf mm"_cp,
                                 Rec_Line_Prefix, s->t_f_v, sec.t_u);
                    ec3_lines(list, "Voutenflanschdicke t_f,v = %.1lf mm < Trägerflanschdicke t_f,b = %.1lf mm"_cp,
                              s->t_f_v, sec.t_u);
                }
                if (s->b_f_v < sec.b_u - 0.001) {
                    OList_Printf(list, "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < Trägerflanschbreite b╬\\f,b╬r = %.1lf mm"_cp,
                                 Rec_Line_Prefix, s->b_f_v, sec.b_u);
                    ec3_lines(list, "Voutenflanschbreite b_f,v = %.1lf mm < Trägerflanschbreite b_f,b = %.1lf mm"_cp,
                              s->b_f_v, sec.b_u);
                }
                if (s->t_w_v < sec.t_w - 0.001) {
                    OList_Printf(list, "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < Trägerstegdicke t╬\\w,b╬r = %.1lf mm"_cp,
                                 Rec_Line_Prefix, s->t_w_v, sec.t_w);
                    ec3_lines(list, "Voutenstegdicke t_w,v = %.1lf mm < Trägerstegdicke t_w,b = %.1lf mm"_cp, s->t_w_v,
                              sec.t_w);
                }
                // The margin lets an angle of exactly 45 degrees pass despite rounding. For
                // example alpha_b = 10 and alpha_v = 56 give 46 and are reported.
                if (s->alpha_v - s->alpha_b > 45.001) {
                    OList_Printf(list, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°"_cp, Rec_Line_Prefix,
                                 s->alpha_v - s->alpha_b);
                    ec3_lines(list, "Voutenneigung alpha_v-alpha_b = %.1lf\xF8 > 45\xF8", s->alpha_v - s->alpha_b);
                }
            }
        }
        s->stiffener_full_height = 0;
        if (s->stiffener_switch)
            err |= stiffener_rules(sec, s->stiffener, s->c, s->a_st_f, s->a_st_w, s->stiffener_full_height, list, box,
                                   "Träger: Breite der Stegsteife geändert\n"_cp, "Trägerrippe: "_cp);
        // With a haunch the mean of both inclinations is used: alpha_b = 0 and alpha_v = 30 give
        // 15. Without one, beta is the bracket's own inclination.
        s->beta = (std::fabs(s->alpha_v - s->alpha_b) > 0.1 && s->L_k > 0.1) ? (s->alpha_b + s->alpha_v) / 2
                                                                               : s->alpha_b;
    }
    // the section at the column face
    Profile_Record &cs = s->conn_section;
    // The section is copied anew from the bracket every time, so the divisions and additions below
    // start from the entered dimensions and do not pile up when the check is repeated.
    Profile_Copy(&sec, &cs);
    if (s->haunched || s->inclined) {
        // From here on the copy has dimensions of its own, so it must not go on under the origin
        // of the entered section. It is built again below, and a failure there is an error of the
        // side.
        cs.origin = PROFILE_ORIGIN_PARAMETRIC;
        if (s->inclined) {
            // A vertical cut through a member inclined by alpha_b is longer by 1/cos: h = 300 at
            // 30 degrees becomes 346.4, a 10 mm flange 11.5. Widths and the web thickness do not
            // change. data_check has limited the angle to 70 degrees by then; a direct caller has
            // to see to it that the cosine is not near zero.
            const double k = std::cos(s->alpha_b * kRadPerDeg);
            cs.h /= k;
            cs.t_o /= k;
            cs.t_u /= k;
        }
        // The haunch adds its height below the bracket, and its flange becomes the bottom flange,
        // cut at its own angle: 12 mm at 40 degrees gives 15.7. The thinner of the two webs is
        // taken for the whole depth.
        if (s->haunched) {
            cs.h += ConnGeo_Haunch_Height(s->L_k, s->alpha_b, s->alpha_v, nullptr);
            cs.t_u = s->t_f_v / std::cos(s->alpha_v * kRadPerDeg);
            cs.b_u = s->b_f_v;
            cs.t_w = std::min(cs.t_w, s->t_w_v);
            if (!sec.rolled) cs.a_bottom = s->rolled_haunch ? 0.7071067811865475 * s->r_v : s->a_v;
        }
        if (section_build(&cs, list, box, "Träger: "_cp)) err = 1;
    }
    return err;
}

// A negative overhang means that the plate ends inside the section's depth. For a 10 mm flange the
// limit is -8, so the plate still covers 2 mm of the flange thickness.
double Konsole_Least_Overhang(double t_f) { return -0.8 * t_f; }

double Konsole_Largest_Edge_Distance(const Konsole_Side_Record *s) {
    if (!s) return 0.0;
    // At this edge distance the washers just touch the web: a plate 200 wide, a web of 10 and d_p
    // = 30 give 80, leaving 20 from the bolt axis to the web centre, which is 5 + 15. The result
    // is negative when the plate is too narrow; check_side_rules makes that an error.
    return (s->end_plate.b - (s->bracket.t_w + s->bolt.d_p)) / 2;
}

double Konsole_Bottom_Row_Distance(const Konsole_Side_Record *s) {
    if (!s) return 0.0;
    // Three rows with e_o = 50 and spacings of 100 and 200 on a 400 mm plate leave 50 below the
    // last row. The second loop bound protects the array when rows has not been limited yet. The
    // result is as good as end_plate.l, which check_side_rules derives before asking.
    double sum = 0;
    for (int i = 0; i < s->rows - 1 && i < KONSOLE_MAX_SPACINGS; ++i) sum += s->spacing[i];
    return s->end_plate.l - s->e_o - sum;
}

namespace {
// The welds of the bracket flanges and web join the bracket to the column (welded) or to its end
// plate (bolted) and carry all of its load. A throat below the range of these welds (0.1 mm)
// stands for no weld, so the bracket would not be connected at all; a negative throat is no weld
// either. Both are input errors, named with the weld. Returns 1 on an error.
int connection_weld_rules(const Konsole_Side_Record &s, FILE *list, int box) {
    // Other connection types have none of these welds to judge and pass without a finding.
    if (s.conn_type != KONSOLE_WELDED && s.conn_type != KONSOLE_BOLTED) return 0;
    struct Weld {
        const Weld_Record *w;
        const char *name;
    };
    const Weld welds[3] = {{&s.weld_top, "Trägerflansch oben"_cp},
                           {&s.weld_web, "Trägersteg"_cp},
                           {&s.weld_bottom, "Trägerflansch unten"_cp}};
    int err = 0;
    for (const Weld &x : welds) {
        const double a = x.w->a;
        // Written as "large enough, go on", so that a NaN, for which every comparison is false,
        // also ends as an error. All three welds are gone through, so each faulty one is named.
        if (a >= RANGE_CONNECTION_THROAT.lo) continue;
        err = 1;
        if (a < 0) {
            if (list)
                OList_Printf(list, "%sSchweißnaht %s: a = %.1lf mm < 0  ê  keine gültige Nahtdicke %s\n"_cp,
                             Rec_Line_Prefix, x.name, a, red());
            box_msg(box, "Schweißnaht %s: a = %.1lf mm < 0"_cp, x.name, a);
        } else {
            if (list)
                OList_Printf(
                    list,
                    "%sSchweißnaht %s: a = %lg mm < %lg mm  ê  keine Naht, die Konsole ist nicht angeschlossen %s\n"_cp,
                    Rec_Line_Prefix, x.name, a, RANGE_CONNECTION_THROAT.lo, red());
            box_msg(box, "Schweißnaht %s: keine Naht (a = %lg mm < %lg mm)"_cp, x.name, a, RANGE_CONNECTION_THROAT.lo);
        }
    }
    return err;
}

// Rules of one present side; returns 1 on a side error. Of both sides each writes its "ok" line.
int check_side_rules(Konsole_Data_Block &d, int k, FILE *list, int level, int box) {
    // Works on the record in place: corrections made here (overhangs, plate length, e_2, weld
    // angles, load distance) are what stiffener_levels and bolt_distance_rules read afterwards.
    Konsole_Side_Record &s = d.side[k];
    const Profile_Record &sec = s.bracket;
    int err = section_build(&s.bracket, list, box, "Trägerprofil: "_cp) ? 1 : 0;
    // Has to come before the rest of the rules: it settles haunched and inclined and fills
    // conn_section.
    if (Konsole_Check_Side(&s, list, box)) err = 1;
    // A length of zero is allowed; the small margin keeps rounding from turning it into an error.
    if (s.L_k < -0.001) {
        err = 1;
        if (list) OList_Printf(list, "%sKonsollänge L╬\\k╬r = %.1lf mm < 0 %s\n"_cp, Rec_Line_Prefix, s.L_k, red());
        box_msg(box, "Konsollänge Lk = %.1lf mm < 0"_cp, s.L_k);
    }
    const int n = std::clamp(s.rows, 0, int(KONSOLE_MAX_ROWS));
    // The spacings of rows beyond n are kept, so that a row count lowered on the page and raised
    // again gives the rows back where they stood; the file, the calculation, the lists and the
    // sketch use only the n - 1 spacings of the rows in use.
    s.rows = n;
    // For a welded bracket the column stiffeners are compared with both flanges, and the message
    // quotes the thicker one: stiffeners of 10 against flanges of 12 and 15 are reported as 10 <
    // 15. This is a warning and does not set err.
    if (s.conn_type == KONSOLE_WELDED && d.stiffener_switch &&
        (d.stiffener.t < sec.t_o - 0.001 || d.stiffener.t < sec.t_u) && list) {
        OList_Printf(list, "%sDicke der Stützensteifen t╬\\st╬r = %.1lf mm < Trägerflanschdicke t╬\\f,b╬r = %.1lf mm"_cp,
                     Rec_Line_Prefix, d.stiffener.t, std::max(sec.t_o, sec.t_u));
        ec3_lines(list, "Dicke der Stützensteifen t_st = %.1lf mm < Trägerflanschdicke t_f,b = %.1lf mm"_cp,
                  d.stiffener.t, std::max(sec.t_o, sec.t_u));
    }
    if (s.conn_type == KONSOLE_BOLTED) {
        // The order matters: overhangs are first raised to their least value, then the plate
        // length is derived from them, replacing an entered length. Overhangs of 60 and 20 on a
        // section 300 deep give a plate of 380.
        s.h_p_o = std::max(s.h_p_o, Konsole_Least_Overhang(sec.t_o));
        s.h_p_u = std::max(s.h_p_u, Konsole_Least_Overhang(sec.t_u));
        s.end_plate.l = s.h_p_o + s.conn_section.h + s.h_p_u;
        // An open spacing repeats the one before it. Running upwards fills whole gaps: 80, 0, 0
        // becomes 80, 80, 80. The first spacing has no predecessor and stays as entered. This must
        // be done before the bottom row distance sums the spacings.
        for (int i = 1; i < n - 1; ++i)
            if (s.spacing[i] < 0.1) s.spacing[i] = s.spacing[i - 1];
        if (Konsole_Bottom_Row_Distance(&s) < 0.001) {
            err = 1;
            if (list)
                OList_Printf(list, "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp, Rec_Line_Prefix);
            box_msg(box, "%s", "Schraubenreihe außerhalb des Stirnblechs!"_cp);
        }
        // The rib sits under the bracket within the lower overhang of the plate, so its length
        // cannot exceed that overhang. With a haunch there is no rib to check.
        if (!s.haunched && s.rib_switch && s.h_p_u > 0.001 && s.rib.l > s.h_p_u) {
            err = 1;
            if (list) OList_Printf(list, "%sDreieckrippe unten: Blechlänge > Stirnblechüberstand.\n"_cp, Rec_Line_Prefix);
            box_msg(box, "%s", "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!"_cp);
        }
    }
    // A raised rib weld is not an error, but the list already says something about this side, so
    // the "ok" line at the end is held back.
    bool rib_raised = false;
    if (s.rib_switch && !s.haunched) {
        rib_raised = WeldChk_Raise_Throat(&s.a_R, "R", "Dreieckrippe: ", list);
        // An open rib width is checked as equal to the rib length, on a copy, so that the record's
        // width stays open. The material alone is taken back from the copy.
        Plate_Record copy = s.rib;
        if (copy.b < 0.1) copy.b = copy.l;
        if (Plate_Check_Dimensions(&copy, list, box, 0x71, "Dreieckrippen: ")) err = 1;
        s.rib.mat = copy.mat;
    }
    if (s.conn_type == KONSOLE_BOLTED) {
        // A distance that is too large is cut back to the limit without a message. The limit
        // itself can be negative: a plate 40 wide with a web of 10 and d_p = 37 gives -3.5, which
        // is reported with that value before e_2 is set to 0.
        const double lim = Konsole_Largest_Edge_Distance(&s);
        if (s.e_2 > lim) s.e_2 = lim;
        // a plate too narrow for two bolts beside the web would put them beyond its edges: an
        // input error, and no bolt is ever drawn or computed outside the plate
        if (s.e_2 < 0.0) {
            err = 1;
            box_msg(box, "Stirnblech zu schmal für die Schrauben (e2 = %.1lf mm < 0) !"_cp, s.e_2);
            if (list)
                OList_Printf(list, "%sStirnblech zu schmal für die Schrauben (e╬\\2╬r = %.1lf mm < 0) %s\n"_cp,
                             Rec_Line_Prefix, s.e_2, red());
            s.e_2 = 0.0;
        }
        // The flanges are welded to the plate over their whole width: a flange wider than the plate
        // would overhang it, and its welds could not be as long as the flange is wide.
        const double b_f = std::max({sec.b_o, sec.b_u, s.conn_section.b_o, s.conn_section.b_u});
        // The connection section is included because with a haunch its bottom flange has the
        // haunch's width, which may exceed that of the bracket.
        if (b_f > s.end_plate.b + 0.001) {
            err = 1;
            box_msg(box, "Trägerflansch breiter als das Stirnblech (bf = %.1lf mm > bp = %.1lf mm) !"_cp, b_f,
                    s.end_plate.b);
            if (list)
                OList_Printf(
                    list, "%sTrägerflansch breiter als das Stirnblech: b╬\\f╬r = %.1lf mm > b╬\\p╬r = %.1lf mm %s\n"_cp,
                    Rec_Line_Prefix, b_f, s.end_plate.b, red());
        }
    }
    // welds: fillet welds, opening angles from the inclination and the haunch
    Weld_Record *welds[3] = {&s.weld_top, &s.weld_web, &s.weld_bottom};
    // Resetting the angles to 90 first keeps the additions below from accumulating when the same
    // record is checked again.
    for (Weld_Record *w : welds) {
        w->kind = WELD_FILLET;
        w->angle = 90.0;
    }
    // The inclination closes the angle at the top flange and opens it at the bottom. With alpha_b
    // = 20 the angles are 70 and 110; a haunch with alpha_v = 35 adds the difference of 15 and
    // gives 125 at the bottom.
    if (s.weld_top.a > 0.1 && s.inclined) s.weld_top.angle = 90.0 - s.alpha_b;
    if (s.weld_bottom.a > 0.1) {
        if (s.inclined) s.weld_bottom.angle = 90.0 + s.alpha_b;
        if (s.haunched) s.weld_bottom.angle += s.alpha_v - s.alpha_b;
    }
    for (Weld_Record *w : {&s.weld_web, &s.weld_top, &s.weld_bottom})
        if (w->angle < 0.1) w->angle = 90.0;
    if (connection_weld_rules(s, list, box)) err = 1;
    // A dimension left open takes 4 d. One given below the washer diameter stays as the user gave
    // it: the connection's model takes d_p for it, and the input report says so.
    const double dd = s.bolt.d;
    // With a 20 mm bolt an open dimension becomes 80. This is filled in even when the packing is
    // switched off, so the values are there once it is switched on.
    if (s.packing.b < 0.001) s.packing.b = 4 * dd;
    if (s.packing.l < 0.001) s.packing.l = 4 * dd;
    if (s.conn_type == KONSOLE_BOLTED) {
        if (Plate_Check_Dimensions(&s.end_plate, list, box, 0x71, "Stirnblech: ")) err = 1;
        if (Bolt_Check_Validity(&s.bolt, list, box)) err = 1;
        if (s.packing_switch && Plate_Check_Dimensions(&s.packing, list, box, 0x51, "Flanschverstärkung: "_cp)) err = 1;
        // A fitted bolt has its shank in the shear plane by definition, so the shear_plane setting
        // contradicts it and the input is refused.
        if (s.bolt.fitted && s.shear_plane) {
            err = 1;
            if (list) OList_Printf(list, "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n", Rec_Line_Prefix, red());
            box_msg(box, "%s", "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        }
        const double e_u = Konsole_Bottom_Row_Distance(&s);
        // The second row must lie below the overhang. With h_p_o = 100 and e_o = 30, a spacing of
        // 60 puts it at 90 and is refused, while 120 puts it at 150 and passes. The test n > 1
        // keeps a stale first spacing of a single row out of it.
        if (s.e_o < s.h_p_o && n > 1 && s.e_o + s.spacing[0] <= s.h_p_o) {
            err = 1;
            box_msg(box, "%s", "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"_cp);
            if (list)
                OList_Printf(list, "%sEs kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden %s\n"_cp,
                             Rec_Line_Prefix, red());
        }
        // The same rule seen from the lower edge: e_u belongs to the last row, and spacing[n - 2]
        // leads up to the one above it, which is why at least two rows are required before
        // indexing.
        if (e_u < s.h_p_u && n >= 2 && e_u + s.spacing[n - 2] <= s.h_p_u) {
            err = 1;
            box_msg(box, "%s", "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !"_cp);
            if (list)
                OList_Printf(list, "%sEs kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden %s\n"_cp,
                             Rec_Line_Prefix, red());
        }
        // Without preload the force is cleared. For slip-resistant connections it is computed from
        // the bolt and replaces an entry; for other preloaded bolts the entered force stands, with
        // negative values set to 0.
        if (!s.bolt.preloaded)
            s.Fp_C = 0;
        else if (s.bolt.slip_resistant)
            s.Fp_C = BoltChk_Preload(s.bolt.fub, s.bolt.A_s, 0, nullptr, 0);
        else if (s.Fp_C < 0)
            s.Fp_C = 0;
    }
    // s_s must be settled before the load is placed below, since half of it is needed on either
    // side of the load. It is derived from the carrier unless ribs are included, in which case the
    // entered value stands.
    if (s.carrier_switch) {
        if (section_build(&s.carrier, list, box, "Lastträger: "_cp))
            err = 1;
        else if (!s.ribs_included)
            s.s_s = Konsole_Record_Web_Root_Width(&s.carrier, 0, level > 1 ? list : nullptr, level);
    }
    // Placing the load makes sense only with sound dimensions, so after any error the user's load
    // distance is left untouched.
    if (!err) {
        const double kb = std::cos(s.alpha_b * kRadPerDeg);
        // X is the length available for the load, measured along the inclined bracket. The load
        // needs its distance plus half of s_s: with no inclination, L_k = 300, s_s = 100 and a =
        // 280, it would reach 330, so it moves to 250. With L_k = 80 and s_s = 200 the result is
        // -20, and no position is possible.
        const double X = s.L_k / kb - s.h * std::tan(s.alpha_b * kRadPerDeg);
        const double moved = X < s.a / kb + s.s_s / 2 ? kb * (X - s.s_s / 2) : s.a;
        if (moved < -0.001) {
            // no place on the bracket takes the load: an input error, and the user's load
            // distance stays as it was entered (a length set back makes it good again)
            err = 1;
            box_msg(box, "%s", "Lasteinleitungsbreite zu groß"_cp);
            if (list) OList_Printf(list, "%sLasteinleitungsbreite zu groß %s\n"_cp, Rec_Line_Prefix, red());
        } else {
            // a load beyond the bracket's end is moved back to it: never without a word
            if (s.a - moved > 0.05) note_load_moved(k, s.a, moved, list, box);
            // Rounding remainders just around zero are stored as a clean 0.
            s.a = moved < 0.01 ? 0 : moved;
        }
    }
    // one side's "ok" stands under the whole data check, after its bolt rules (Konsole_Data_Check)
    if (list && level > 0 && !err && d.sides == KONSOLE_SIDES_BOTH && !rib_raised)
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    return err;
}

// Levels of the column stiffeners below the top edge of the right bracket. With both brackets the
// stiffeners stand at the outer flanges of the two (the upper of the two upper flanges and the lower
// of the two lower ones), as the connection's data check places them and the drawing shows them;
// with the switch further ones stand at the inner flanges.
void stiffener_levels(Konsole_Data_Block &d) {
    // Reads conn_section and the overhangs, so it has to follow the side rules. The derived values
    // are cleared first: slots 2 and 3 stay 0 when no inner stiffeners are placed.
    if (d.stiffener_switch > 0) d.stiffener_switch = 1;
    for (double &x : d.derived) x = 0;
    double zt[2] = {0, 0}, zb[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(d, k)) continue;
        const Konsole_Side_Record &s = d.side[k];
        const bool ep = s.conn_type == KONSOLE_BOLTED;
        // Upper and lower flange levels are measured downwards from the bracket's own top edge.
        // The left side is then shifted by d.v, which puts both sides on the scale of the right
        // one. For bolted sides the overhangs of the end plate enter as well.
        zt[k] = ConnGeo_Half_Depth(s.conn_section.t_o, ep ? s.h_p_o : 0);
        zb[k] = s.conn_section.h - ConnGeo_Half_Depth(s.conn_section.t_u, ep ? s.h_p_u : 0);
        if (k == 1) {
            zt[k] += d.v;
            zb[k] += d.v;
        }
    }
    if (d.sides != KONSOLE_SIDES_BOTH) {
        const int k = d.sides == KONSOLE_SIDES_LEFT ? 1 : 0;
        d.derived[0] = zb[k] - zt[k];
        d.derived[1] = zt[k];
        return;
    }
    // Slot 0 is the distance between the outer stiffeners and slot 1 the level of the upper one.
    // Upper levels of 5 and 45 with lower levels of 295 and 245 give a distance of 290 starting at
    // 5.
    d.derived[0] = std::max(zb[0], zb[1]) - std::min(zt[0], zt[1]);
    d.derived[1] = std::min(zt[0], zt[1]);
    if (d.derived[0] > 0.1 && d.stiffeners_all_flanges && d.stiffener_full_height) {
        const double top = d.derived[1], dist = d.derived[0];
        // The inner flanges are the lower of the two upper ones and the upper of the two lower
        // ones; in the example above 45 and 245, which is 40 and 240 below the upper stiffener.
        // When one bracket lies wholly below the other these come out in reverse, hence the swap.
        const double T = std::max(zt[0], zt[1]), B = std::min(zb[0], zb[1]);
        double l1 = T - top, l2 = B - top;
        if (l2 < l1) std::swap(l1, l2);
        // An inner stiffener closer than three thicknesses to an outer one is left out by setting
        // its level to 0. With t = 15 the limit is 45: the level 40 is dropped, while 240 stays,
        // being 50 from the lower stiffener. If the thickness is open, the mean flange thickness
        // of the left bracket stands in for it.
        double ref = 3 * d.stiffener.t;
        if (d.stiffener.t <= 0.1) ref = 3 * (d.side[1].bracket.t_o + d.side[1].bracket.t_u) / 2;
        for (double *l : {&l1, &l2})
            if (std::fabs(*l) < ref || std::fabs(dist - *l) < ref) *l = 0;
        d.derived[2] = l1;
        d.derived[3] = l2;
    }
}

// Bolt distances on the end plate of one bolted side; returns 1 on an input error. Where the
// method's validity is not ensured for the side's geometry, the reason with its value goes into
// doubts (when given).
int bolt_distance_rules(Konsole_Data_Block &d, int k, FILE *list, int level, int box,
                        std::vector<std::string> *doubts) {
    Konsole_Side_Record &s = d.side[k];
    const Profile_Record &sec = s.bracket;
    const Profile_Record &col = d.column;
    // In mode 2, distances that are too small at the column flange or on the end plate are written
    // to the list without making the result 1; in mode 1 they are errors.
    const int mode = d.end_plate_mode;
    const int n = std::clamp(s.rows, 0, int(KONSOLE_MAX_ROWS));
    const double bp = s.end_plate.b, dp = s.bolt.d_p, Lp = s.end_plate.l;
    const double e_u = Konsole_Bottom_Row_Distance(&s);
    int err = 0;
    // Set by the steps that put something into the list, so that no "ok" is printed beneath a
    // warning that is not an error.
    bool wrote = false;
    // 1: bolt axis to the edges of the bracket flanges
    double smallest = 0;
    bool any = false;
    // E is the distance from the bolt axis to the edge of a flange of width b, both centred on the
    // plate. With b = 150, a 200 mm plate and e_2 = 40 it is 15; with e_2 = 20 it is -5, so the
    // bolt lies outside the flange. Absent flanges are skipped, and the smallest value is kept.
    auto consider = [&](double b) {
        if (b <= 0.01) return;
        const double E = (b - bp) / 2 + s.e_2;
        if (std::fabs(E) > 0.001 && (!any || E < smallest)) smallest = E, any = true;
    };
    consider(sec.b_o);
    consider(sec.b_u);
    if (s.haunched) consider(s.b_f_v);
    // This is a doubt about the method, not an input error: err is untouched, but the weld toe
    // distances of step 5 are not examined for such a side.
    const bool step1_failed = any && smallest < -0.001;
    if (step1_failed) {
        if (doubts) {
            char why[160];
            std::snprintf(why, sizeof why,
                          "seitlicher Abstand der Schraubenachse zum Rand des Trägerflanschs e_2 = %.1lf mm < 0"_cp,
                          smallest);
            doubts->emplace_back(why);
        }
        if (list) {
            OList_Printf(list,
                         "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = %.1lf mm < 0.\n"_cp,
                         Rec_Line_Prefix, smallest);
            Rec_Line_Purple_Hint(list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
            wrote = true;
        }
    }
    // 2: bolt axis to the edge of the column flange
    const double e2c = s.e_2 - (bp - col.b_u) / 2;
    // e_2 counts from the plate edge, so half the width difference converts it to the column
    // flange: a 200 mm plate on a 180 mm flange with e_2 = 40 leaves 30. A column wider than the
    // plate gives more than e_2.
    const bool step2_failed = e2c < 0.001;
    if (step2_failed) {
        if (mode == 2) {
            if (list)
                OList_Printf(list, "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                             Rec_Line_Prefix, e2c, red());
        } else {
            err = 1;
            if (list)
                OList_Printf(list, "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                             Rec_Line_Prefix, e2c, red());
            box_msg(box, "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !"_cp, e2c);
        }
        wrote = wrote || list;
    }
    // 3: washer to the column web root
    double r_o = 0, r_u = 0;
    Profile_Root_Sizes(&col, &r_o, &r_u, nullptr, nullptr);
    // The larger root governs, and a web plate thicker than the root takes its place. With a 200
    // mm plate, a column web of 10, e_2 = 40, d_p = 37 and a root of 21, the free space is (190 -
    // 117) / 2 - 21 = 15.5. A negative result is only a warning in the list.
    double r = std::max(r_o, r_u);
    if (d.web_plate_count > 0) r = std::max(r, d.web_plate.t);
    const double dewc = ((bp - col.t_w) - (2 * s.e_2 + dp)) / 2 - r;
    if (dewc < -0.001 && list) {
        OList_Printf(list, "%sSchraubenabstände zum Stützensteg überprüfen ("_cp, Rec_Line_Prefix);
        OList_Printf(list, "úe╬\\wc╬r = %.1lf mm ¾ 0"_cp, dewc);
        OList_Printf(list, ") %s\n", red());
        wrote = true;
    }
    // 4: equivalent T-stub of the extensions; a row that does not fit it is computed as an L-stub
    // (the bracket's connection takes that route), which the method covers
    if (s.e_o + 0.01 < s.h_p_o) {
        // m is the distance from the row in the overhang to the bracket's top edge, dist that from
        // the next row to the underside of the flange. With h_p_o = 100, e_o = 40, spacing 120 and
        // t_o = 12 they are 60 and 48. A single row has no neighbour, so the plate length stands
        // in as a large distance.
        const double m = s.h_p_o - s.e_o;
        const double dist = n > 1 ? s.e_o + s.spacing[0] - sec.t_o - s.h_p_o : Lp;
        if (!ConnGeo_Overhang_Row_Fits_TStub(m, dist)) {
            if (list) {
                OList_Printf(list, "%sT-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
                             Rec_Line_Prefix, dist, dist > m ? ">>" : "<<", m);
                OList_Printf(list, "%s \x88  Berechnung als L-Stummel %s\n", Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
                wrote = true;
            }
        }
    }
    if (e_u + 0.01 < s.h_p_u) {
        const double m = s.h_p_u - e_u;
        // With a haunch the lowest flange on the plate is the haunch's, so its thickness separates
        // the last two rows.
        const double tf = s.haunched ? s.t_f_v : sec.t_u;
        const double dist = n > 1 ? s.spacing[n - 2] + e_u - s.h_p_u - tf : Lp;
        if (!ConnGeo_Overhang_Row_Fits_TStub(m, dist)) {
            if (list) {
                OList_Printf(list,
                             "%sT-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
                             Rec_Line_Prefix, dist, dist > m ? ">>" : "<<", m);
                OList_Printf(list, "%s \x88  Berechnung als L-Stummel %s\n", Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
                wrote = true;
            }
        }
    }
    // 5: washers to the weld toes
    if (!step1_failed && n >= 1) {
        double x[KONSOLE_MAX_ROWS];
        Gk_Cumulative_Positions(n, x, s.e_o, s.spacing);
        // A fillet weld's leg is 1.414 times its throat, so a = 5 reaches 7.07 from the flange or
        // web.
        const double so = 1.4142135623730951 * s.weld_top.a, su = 1.4142135623730951 * s.weld_bottom.a;
        const double sw = 1.4142135623730951 * s.weld_web.a;
        double dfo = 0, dfu = 0, dw = 0;
        bool web_done = false;
        for (int i = 0; i < n; ++i) {
            // A positive xo is the gap between washer and weld toe, for rows below the flange in
            // the first branch and above it in the second. With h_p_o = 60, a = 5 and d_p = 30 a
            // row at 30 has 7.9 to spare, and one at 40 overlaps by 2.1. Because dfo starts at 0,
            // it keeps just the worst overlap.
            const double xo = x[i] >= s.h_p_o ? x[i] - (sec.t_o + s.h_p_o + so + dp / 2) : (s.h_p_o - so - dp / 2) - x[i];
            dfo = std::min(dfo, xo);
            const double y = Lp - x[i];
            const double yu = y >= s.h_p_u ? y - (sec.t_u + s.h_p_u + su + dp / 2) : (s.h_p_u - su - dp / 2) - y;
            dfu = std::min(dfu, yu);
            // The sideways distance to the web is the same for all rows, so the first one lying
            // between the two overhangs is enough.
            if (!web_done && x[i] > s.h_p_o && Lp - x[i] > s.h_p_u) {
                dw = (bp - sec.t_w) / 2 - s.e_2 - dp / 2 - sw;
                web_done = true;
            }
        }
        // Overlapping a weld is reported in red and by message box, yet err is not set: the side
        // is still computed.
        if (dfo < -0.001 || dfu < -0.001 || dw < -0.001) {
            box_msg(box, "%s", "Schraubenabstände zu den Schweißnähten überprüfen !"_cp);
            if (list) {
                OList_Printf(list, "%sSchraubenabstände zu den Schweißnähten überprüfen ("_cp, Rec_Line_Prefix);
                const char *sepr = "";
                if (dfo < -0.001) OList_Printf(list, "%súe╬\\fl,o╬r = %.1lf mm ¾ 0"_cp, sepr, dfo), sepr = ", ";
                if (dfu < -0.001) OList_Printf(list, "%súe╬\\fl,u╬r = %.1lf mm ¾ 0"_cp, sepr, dfu), sepr = ", ";
                if (dw < -0.001) OList_Printf(list, "%súe╬\\w╬r = %.1lf mm ¾ 0"_cp, sepr, dw);
                OList_Printf(list, ") %s\n", red());
                wrote = true;
            }
        }
    }
    // 6: edge distances and spacings
    {
        // The thinner of the two clamped plates is used for the limits, and weathering steel in
        // either the plate or the column flange selects the weathering case.
        const double t = std::min(s.end_plate.t, col.t_u);
        const int weathering = Grade_Is_Weathering(s.end_plate.mat.equivalent) || Grade_Is_Weathering(col.mat.equivalent);
        const int listing = mode == 1 ? 1 : 0;
        const int detail = level > 0 ? 1 : 0;
        if (mode == 1 && list) {
            if (step2_failed) OList_Add_Space_Before(0.3);
            OList_Printf(list, "%s\xCE_Schraubenabst\x84nde am Stirnblech\n", Rec_Line_Prefix);
        }
        // res gathers the bits of the calls: below, bit 1 is treated as a minimum not kept and bit
        // 2 as a maximum exceeded. The horizontal spacing is what remains between the two edge
        // distances: 200 - 2 * 40 = 120.
        int res = 0;
        res |= Bolt_Check_Spacing(&s.bolt, t, s.e_2, 0, 0, weathering, "horizontal:", list, 0, listing, detail);
        res |= Bolt_Check_Spacing(&s.bolt, t, 0, bp - 2 * s.e_2, 0, weathering, "horizontal:", list, 0, listing, detail);
        res |= Bolt_Check_Spacing(&s.bolt, t, s.e_o, 0, 1, weathering, "oben-unten:", list, 0, listing, detail);
        res |= Bolt_Check_Spacing(&s.bolt, t, 0, 0, 1, weathering, "oben-unten:", list, 0, listing, detail);
        for (int i = 0; i < n - 1; ++i)
            res |= Bolt_Check_Spacing(&s.bolt, t, 0, s.spacing[i], 1, weathering, "oben-unten:", list, 0, listing, detail);
        res |= Bolt_Check_Spacing(&s.bolt, t, e_u, 0, 1, weathering, "oben-unten:", list, 0, listing, detail);
        // A distance of zero or less has already been reported in step 2.
        if (e2c > 0.001) {
            if (mode == 1 && list) OList_Printf(list, "%s\xCE_Schraubenabstand vom St\x81tzenrand\n", Rec_Line_Prefix);
            res |= Bolt_Check_Spacing(&s.bolt, t, e2c, 0, 0, weathering, "horizontal:", list, 0, listing, detail);
        }
        if (mode == 2 && (res & 1) && list) {
            OList_Printf(list, "%s%s", Rec_Line_Prefix, Rec_Markup_Red());
            OList_Printf(list, "%s", "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben einzuhalten !!"_cp);
            OList_Printf(list, "%s\n", Rec_Markup_Colour_End());
        }
        if (mode == 1) {
            // Exceeding a maximum gives advice in the list; falling below a minimum makes the
            // result 1.
            if ((res & 2) && list) {
                OList_Printf(list, "%s\xCESMaximale Rand- und Lochabst\x84nde sollten zur Vermeidung von Korrosion ", Rec_Line_Prefix);
                OList_Printf(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
            }
            if (res & 1) {
                err = 1;
                if (list) {
                    OList_Printf(list, "%s\xCESMinimale Rand- und Lochabst\x84nde m\x81ssen immer eingehalten werden %s\n", Rec_Line_Prefix,
                                 red());
                    // The literal is split after \x81 because a hex escape takes in every
                    // following hex digit, and the letters b and f would be read as part of it.
                    OList_Printf(list, "%sSchraubenabst\x84nde am Stirnblech \x81" "berpr\x81" "fen %s\n", Rec_Line_Prefix, red());
                }
                box_msg(box, "%s", "Schraubenabstände am Stirnblech überprüfen !"_cp);
            }
        }
        if (res && list) wrote = true;
    }
    // 7: flanges as stiffeners of the end plate
    {
        const double p1 = n > 1 ? s.spacing[0] : 0, plast = n > 1 ? s.spacing[n - 2] : 0;
        // The first or second row from each end must lie between the overhangs for the stiffener
        // check to apply. Otherwise the check is skipped; check_side_rules refuses two rows in one
        // overhang.
        const bool top_ok = n == 1 ? s.e_o > s.h_p_o + 0.001 : (s.e_o > s.h_p_o + 0.001 || s.e_o + p1 > s.h_p_o + 0.001);
        const bool bot_ok = n == 1 ? e_u > s.h_p_u + 0.001 : (e_u > s.h_p_u + 0.001 || e_u + plast > s.h_p_u + 0.001);
        if (n >= 1 && top_ok && bot_ok) {
            // Thicknesses and distances are taken along the column, hence longer by 1/cos. The
            // distances run between flange centres: h = 300 with 12 mm flanges gives 288, and
            // 332.6 at 30 degrees.
            const double k = std::fabs(s.alpha_b * kRadPerDeg) < 0.001 ? 1.0 : 1.0 / std::cos(s.alpha_b * kRadPerDeg);
            double th[3] = {sec.t_o * k, sec.t_u * k, 0};
            double dist[2] = {(sec.h - (sec.t_o + sec.t_u) / 2) * k, 0};
            int flanges = 2;
            if (s.haunched) {
                const double hv = ConnGeo_Haunch_Height(s.L_k, s.alpha_b, s.alpha_v, nullptr);
                // On a section that is not rolled the haunch flange replaces the bottom flange, so
                // two flanges remain and the distance between them grows. On a rolled one the
                // bottom flange stays and the haunch flange is a third: t_u = 12, t_f_v = 10 and
                // hv = 150 put it 151 below.
                if (!sec.rolled) {
                    dist[0] += sec.t_u / 2 + hv - s.t_f_v / 2;
                    th[1] = s.t_f_v;
                } else {
                    th[1] = sec.t_u;
                    th[2] = s.t_f_v;
                    dist[1] = (sec.t_u - s.t_f_v) / 2 + hv;
                    flanges = 3;
                }
            }
            double sum = 0;
            for (int i = 0; i < flanges - 1; ++i) {
                if (dist[i] < 0.001) dist[i] = 0;
                sum += dist[i];
                // Flanges whose centres are no further apart than one thickness would touch or
                // overlap, so they cannot act as separate stiffeners.
                if (dist[i] < th[i] + 0.001) {
                    err = 1;
                    if (list)
                        OList_Printf(list, "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                                     Rec_Line_Prefix, i + 1, i + 2, dist[i], th[i]);
                    box_msg(box, "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp, i + 1, i + 2,
                            dist[i], th[i]);
                }
            }
            if (sum < 0.01) err = 1;
            const double welds[3] = {0, 0, 0};
            // The first row lies a = h_p,o - e_o + t_fo k / 2 above the centre of the top flange: the
            // rows count from max(a, 0) and the flange stands a further a below the first row.
            const double first = s.h_p_o - s.e_o + sec.t_o * k / 2;
            // first is passed for both distances described above: h_p_o = 60, e_o = 30 and t_o =
            // 12 without inclination give 36, and a first row below the flange makes it negative.
            if (Gk_Check_Rows_At_Stiffeners(n, s.spacing, first, flanges, dist, first, th, welds, dp, list, box))
                err = 1;
        }
    }
    if (list && level > 0 && d.sides == KONSOLE_SIDES_BOTH && !wrote && !err)
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    return err;
}

} // namespace

// Changes nothing in the record. Returns 1 with the text for the first part whose material is
// refused at its thickness, and 0 when none is or the record is null. The order of the list
// decides which part is named.
int Konsole_Material_Refusal(const Konsole_Data_Block *d, char *text, size_t size) {
    if (!d) return 0;
    struct Part {
        bool used;
        const Material_Record *mat;
        double t;
        const char *label;
    };
    // The entries point into the record and live only for this call. A part's used flag has to
    // follow the same switches as the data check, or an unused part could refuse the input.
    std::vector<Part> parts = {
        {true, &d->column.mat, Profile_Max_Thickness(&d->column), "Stützenprofil: "_cp},
        {d->web_plate_count > 0, &d->web_plate.mat, d->web_plate.t, "Stegblech: "},
        {d->stiffener_switch != 0, &d->stiffener.mat, d->stiffener.t, "Stegsteifen: "},
    };
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(*d, k)) continue;
        const Konsole_Side_Record &s = d->side[k];
        const bool bolted = s.conn_type == KONSOLE_BOLTED;
        parts.push_back({true, &s.bracket.mat, Profile_Max_Thickness(&s.bracket), "Trägerprofil: "_cp});
        parts.push_back({s.stiffener_switch != 0, &s.stiffener.mat, s.stiffener.t, "Trägerrippe: "_cp});
        parts.push_back({bolted, &s.end_plate.mat, s.end_plate.t, "Stirnblech: "});
        parts.push_back({bolted && s.packing_switch, &s.packing.mat, s.packing.t, "Flanschverstärkung: "_cp});
        parts.push_back({s.rib_switch && !s.haunched, &s.rib.mat, s.rib.t, "Dreieckrippen: "});
        parts.push_back({s.carrier_switch != 0, &s.carrier.mat, Profile_Max_Thickness(&s.carrier), "Lastträger: "_cp});
    }
    for (const Part &p : parts)
        if (p.used && Mat_Thickness_Refusal(p.mat, p.t, p.label, text, size)) return 1;
    return 0;
}

namespace {
// The record must not be null; both callers see to that. The order is fixed: refused values,
// limits, column, sides, stiffener levels, bolt distances, since the later steps read what the
// earlier ones corrected.
int data_check(Konsole_Data_Block *d, FILE *list, int level, int box, std::vector<std::string> *doubts) {
    // Refused values end the check before any correction, so the record is left exactly as
    // entered.
    if (const char *field = Konsole_Refused_Value_Field(d)) {
        const std::string detail =
            *Konsole_Refused_Value_Detail() ? std::string(" (") + Konsole_Refused_Value_Detail() + ")" : "";
        box_msg(box, "%s: %s%s", field, Rec_Value_Refusal(), detail.c_str());
        if (list)
            OList_Printf(list, "%s%s: %s%s %s\n", Rec_Line_Prefix, field, Rec_Value_Refusal(), detail.c_str(), red());
        return 1;
    }
    int result = 0;
    if (d->stiffener_switch > 1) d->stiffener_switch = 1;
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(*d, k)) continue;
        Konsole_Side_Record &s = d->side[k];
        // Limited without a message before any section is built, because the side rules divide by
        // the cosine of this angle and use its tangent: 80 becomes 70, where 1/cos is about 2.9.
        s.alpha_b = std::clamp(s.alpha_b, -70.0, 70.0);
        if (s.stiffener_switch && Gk_Factor_In_Range(s.stiffener.t)) s.stiffener_switch = 0;
    }
    // The height offset between the brackets has a meaning only when both are present.
    if (d->sides != KONSOLE_SIDES_BOTH) d->v = 0;
    if (list && level > 0) OList_Printf(list, "%s\xCEHDatencheck\n", Rec_Line_Prefix);
    int column_err = section_build(&d->column, list, box, "Stützenprofil: "_cp) ? 1 : 0;
    if (Konsole_Check_Column(d, d->web_plate_weld_flag, list, level, box)) column_err = 1;
    if (d->web_plate_count > 0) {
        d->web_plate.b = 0;
        // Konsole_Check_Column matched the material to the thickness it checked, filled in if
        // necessary; here it is matched to the thickness that stands in the record.
        Mat_Copy_For_Thickness(&d->column.mat, &d->web_plate.mat, d->web_plate.t);
        if (d->stiffener_switch) d->web_plate.l = 0;
        if (d->web_plate_weld_flag && d->a_s > 0.001 && d->web_plate.t < 0.1) d->a_s = d->column.t_w;
    }
    if (column_err) {
        result = 1;
        if (list) OList_Add_Space_Before(0.3);
    }
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(*d, k)) continue;
        const bool heading = d->sides == KONSOLE_SIDES_BOTH && list && level > 0;
        if (heading) OList_Printf(list, "%sAnschluss %s:\n", Rec_Line_Prefix, k == 0 ? "rechts" : "links");
        // The indent is tied to the object's lifetime, so it ends with the loop pass, after the
        // side's findings have been written.
        const OList_Indent indent(list, heading);
        if (check_side_rules(*d, k, list, level, box)) result = 1;
    }
    // Needs the corrected sections of both sides, so it stands after the loop. It runs even after
    // an error.
    stiffener_levels(*d);
    if (d->end_plate_mode > 0)
        for (int k = 0; k < 2; ++k) {
            if (!Konsole_Side_Present(*d, k) || d->side[k].conn_type != KONSOLE_BOLTED) continue;
            const bool heading = d->sides == KONSOLE_SIDES_BOTH && list && level > 0;
            if (heading) OList_Printf(list, "%sSchrauben %s:\n", Rec_Line_Prefix, k == 0 ? "rechts" : "links");
            const OList_Indent indent(list, heading);
            if (bolt_distance_rules(*d, k, list, level, box, doubts)) result = 1;
        }
    // a single side is "ok" only when none of its rules, its bolts' included, refuses it
    if (list && level > 0 && d->sides != KONSOLE_SIDES_BOTH && !result)
        OList_Printf(list, "%s%s\n", Rec_Line_Prefix, Rec_Verdict_Ok_Purple());
    // A factor taken from the annex replaces the stored one at each check that gets this far,
    // whether or not errors were found.
    if (d->gamma_Mf_from_annex)
        d->gamma_Mf = Konsole_Record_Gamma_Mf(d->fatigue_concept, d->consequence_class, d->gamma_Mf);
    return result;
}
}  // namespace

// The doubts about the method are not collected on this route; they still appear in the list.
int Konsole_Data_Check(Konsole_Data_Block *d, FILE *list, int level, int box) {
    return d ? data_check(d, list, level, box, nullptr) : 0;
}

// Tells whether side k on its own has an input error. The check runs on a copy reduced to that
// side, with message boxes off, so the caller's record keeps its entered values and the other side
// cannot influence the result. A column error does count, as the column belongs to both.
int Konsole_Side_Input_Error(const Konsole_Data_Block *d, int k, FILE *list, int level,
                             std::vector<std::string> *doubts) {
    if (!d || k < 0 || k > 1) return 0;
    Konsole_Data_Block copy;
    Konsole_Copy_Data_Block(d, &copy);
    copy.sides = k == 0 ? KONSOLE_SIDES_RIGHT : KONSOLE_SIDES_LEFT;
    // The check changes state outside the copy too, so both values are saved before the call. The
    // pending hint is restored only without a list: with one, the findings have been written and
    // the hint belongs to them.
    const int hint = Rec_EC3_1_8_Hint_Pending;
    const std::string corrections = g_corrections;
    const int error = data_check(&copy, list, level, 0, doubts);
    // the copy's corrections are never the record's
    g_corrections = corrections;
    if (!list) Rec_EC3_1_8_Hint_Pending = hint;
    return error;
}

// Returns the first fatigue factor below its range as text, or an empty string if there is none.
// The partial factor is tested only when it was entered by hand. The conditions are negated
// comparisons, so a NaN is reported as well.
std::string Konsole_Fatigue_Factor_Error(const Konsole_Data_Block *d, int k) {
    if (!d || k < 0 || k > 1) return {};
    char text[160] = "";
    const Konsole_Side_Record &s = d->side[k];
    // gamma 0xC0, lambda 0xC5, sigma 0xCC, tau 0xD6 of the symbol font; 0xCE\\ opens an index
    if (!d->gamma_Mf_from_annex && !(d->gamma_Mf >= RANGE_FATIGUE_FACTOR.lo))
        std::snprintf(text, sizeof text,
                      "Materialsicherheit f\x81r Erm\x81"
                      "dung \xC0\xCE\\Mf\xCEr = %.2lf < %.1lf",
                      d->gamma_Mf, RANGE_FATIGUE_FACTOR.lo);
    else if (!(s.lambda_sigma >= RANGE_DAMAGE_FACTOR.lo))
        std::snprintf(text, sizeof text, "Schadens\x84quivalenzfaktor \xC5\xCE\\\xCC\xCEr = %.3lf < %.3lf",
                      s.lambda_sigma, RANGE_DAMAGE_FACTOR.lo);
    else if (!(s.lambda_tau >= RANGE_DAMAGE_FACTOR.lo))
        std::snprintf(text, sizeof text, "Schadens\x84quivalenzfaktor \xC5\xCE\\\xD6\xCEr = %.3lf < %.3lf",
                      s.lambda_tau, RANGE_DAMAGE_FACTOR.lo);
    return text;
}

std::string Konsole_Take_Corrections(void) {
    std::string taken;
    // Swapping hands the notes over and empties the store in one step, so a second call returns
    // nothing until new corrections are made.
    taken.swap(g_corrections);
    return taken;
}
