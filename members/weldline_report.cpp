// The report of the weld check on the line cross-section: the calculation section with the sketch
// overlay and the weld table, the design forces, the section values of the line group, the
// distribution, the end points and their stresses, the checks of the end points and the result.
#include "weldline_steps.h"

#include "gfx_colours.h"
#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plot_arcs.h"
#include "plot_groups.h"
#include "plot_stream.h"
#include "plot_text.h"
#include "rec_version.h"
#include "vexogrft_oli.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>

namespace weldline {

namespace {

bool detailed(const Work &w) { return w.level >= 2; }
// Round sections have a single line, so their report names points without a weld number and prints
// one tangential shear instead of two components.
bool round_type(const Work &w) { return Is_Round(w.r->section.type); }
// Moves the indent of the lines that follow; not a scope: the checks' heading raises it for the
// point checks and Report_Result lowers it (Work::check_indent), a failure sets the entry indent.
void indent(double step) { OList_Set_Left_Indent(OList_Get_Left_Indent() + step); }
// The indent of the following paragraphs in steps of 0.3 cm.
double steps(const Work &w) { return OList_Get_Left_Indent() / 0.3 + (detailed(w) ? 1.0 : 0.0); }

// The printed number of the weld that stands for this slot, or 0 without a partner.
int mirror_number(const Work &w, int slot) {
    const int m = w.mirror[slot];
    return m >= 0 ? w.r->weld_no[m] : 0;
}
bool is_mirror(const Work &w, int slot) { return w.symmetric && w.mirror[slot] >= 0; }

// Room for eight stops; the longest list passed in this file has six.
void set_tabs(int unit, std::initializer_list<double> positions) {
    double pos[8];
    int n = 0;
    for (double p : positions) pos[n++] = p;
    OList_Set_Tabs(unit, nullptr, pos, n);
}

// Width and height of the section drawing, and the horizontal drawing coordinate of y'.
void drawing_size(const Profile_Record &p, double *width, double *height) {
    *width = *height = 0.0;
    // A type without a branch keeps the size 0 by 0. The angle swaps its two dimensions because
    // drawing_point turns it.
    if (Is_I(p.type)) {
        *width = std::fmax(p.b_o, p.b_u);
        *height = p.h;
    } else if (p.type == PROFILE_C || p.type == PROFILE_RECTANGLE || p.type == PROFILE_T || p.type == PROFILE_U ||
               p.type == PROFILE_Z || p.type == PROFILE_HALF_I) {
        *width = p.b_o;
        *height = p.h;
    } else if (Is_Round(p.type)) {
        *width = *height = p.h;
    } else if (p.type == PROFILE_FLAT) {
        *width = p.t_w;
        *height = p.h;
    } else if (p.type == PROFILE_ANGLE) {
        *width = p.h;
        *height = p.b_o;
    }
}

// Drawing coordinates of an end point (the angle is drawn turned).
void drawing_point(const Profile_Record &p, double y, double Z, double *x, double *v) {
    // The terms with z_s cancel, which leaves x = h - Z: with h = 100, Z = 0 lies at x = 100 and Z
    // = 100 at x = 0. The leg of width b_o then runs vertically.
    if (p.type == PROFILE_ANGLE) {
        const double yt = Z - (p.h + p.z_s), Zt = p.b_o + p.y_s + y;
        *x = -p.z_s - yt;
        *v = Zt;
        return;
    }
    // x0 is where y = 0 falls in the drawing, and y counts to the left from there. For an
    // I-section 200 wide, y = 100 lands at x = 0 and y = -100 at x = 200. A channel takes -y_s
    // instead of half its width.
    double x0 = 0.0;
    if (Is_I(p.type)) x0 = std::fmax(p.b_o, p.b_u) / 2;
    else if (p.type == PROFILE_FLAT) x0 = p.t_w / 2;
    else if (Is_Round(p.type)) x0 = p.h / 2;
    else if (p.type == PROFILE_C || p.type == PROFILE_U) x0 = -p.y_s;
    else x0 = p.b_o / 2;
    *x = x0 - y;
    *v = Z;
}

// The side of a weld along y where its number stands, -1 above and +1 below: off the flange the
// weld lies on. A weld on the outer face of a flange has its number outside the section, one on
// the inner face (under the top flange, over the bottom one) between the flanges.
double number_side(const Profile_Record &p, double v, double height) {
    // Half the flange thickness separates outer from inner face. With a height of 200 and flanges
    // of 10, v = 0 gives -1, v = 10 gives +1, v = 190 gives -1 and v = 200 gives +1.
    if (Is_I(p.type) || p.type == PROFILE_C || p.type == PROFILE_U || p.type == PROFILE_Z) {
        if (v < height / 2) return v < p.t_o / 2 ? -1.0 : 1.0;
        return v > p.h - p.t_u / 2 ? 1.0 : -1.0;
    }
    // Without that distinction the number goes above in the upper half and below in the lower
    // half.
    return v < height / 2 ? -1.0 : 1.0;
}

// Where along a weld across the drawing (from v1 to v2) its number stands: at the middle of the
// line, or, where the middle lies beside the centroid with its axes and "S" (a web weld of an
// I-section), above the centroid's marks or below them where the line reaches there.
double clear_of_centroid(const Profile_Record &p, double x, double v, double v1, double v2, double s) {
    // The centroid is passed through drawing_point like the welds, so both are compared in the
    // same drawing coordinates.
    double cx, cv;
    drawing_point(p, 0.0, p.z_s, &cx, &cv);
    // As s is mm per cm, these limits are 1 cm sideways and 0.8 cm up or down on paper. Outside
    // them the middle of the line is kept.
    if (std::fabs(x - cx) > 1.0 * s || std::fabs(v - cv) > 0.8 * s) return v;
    // Keeps the number at least 0.3 cm on paper from both ends of the line.
    const double lo = std::min(v1, v2) + 0.3 * s, hi = std::max(v1, v2) - 0.3 * s;
    // Above is tried first, and v grows downwards. With s = 10, the centroid at 100 and a line
    // from 20 to 180, the number stands at 91. If the line starts at 95, the lower limit is 98, so
    // 91 is refused and the number goes to 111. When neither side has room, the middle stays.
    if (cv - 0.9 * s >= lo) return std::min(cv - 0.9 * s, hi);
    if (cv + 1.1 * s <= hi) return std::max(cv + 1.1 * s, lo);
    return v;
}

// The welds drawn over the section sketch at the sketch's scale s (mm per cm).
void overlay(Work &w, double s) {
    // Expects that the sketch has just been drawn at scale s and that the list position is back at
    // its top; otherwise the welds would not lie on the section. s must be greater than 0, because
    // it is divided by.
    const Profile_Record &p = w.r->section;
    double width, height;
    drawing_size(p, &width, &height);
    // A margin of 0.4 cm on paper on all four sides leaves room for point circles and numbers
    // outside the outline.
    Plot_Begin_Graphic(w.list, -0.4 * s, height + 0.4 * s, width + 0.4 * s, -0.4 * s, 1.0 / s, 1.0 / s, 0.0, nullptr);
    // The colour mode is global plot state. It is saved here and put back at the end, so no early
    // return may be added in between.
    const int mode = Plot_Get_Colour_Mode();
    Plot_Set_Colour_Mode(1);
    Plot_Begin_Group();
    Plot_Set_Fill(64);
    Io_Printf_If_Open(Plot_State.stream, " 7 %d\n", 10);
    const double size = 0.1 * s, gap = 0.05 * s;
    for (int slot = 0; slot < WELDLINE_SLOTS; ++slot) {
        const Line &ln = w.line[slot];
        if (!ln.present) continue;
        // Butt welds, whether by the kind of the whole group or by the flag of this slot, get a
        // different colour from fillet welds.
        const int colour = (w.r->weld_kind != WELD_FILLET || w.r->butt_flag[slot]) ? 13 : 6;
        double xs[POINTS], vs[POINTS];
        // Unused points leave their coordinates unset. A straight line that is present therefore
        // needs points 0 and 1 in use, since the line and the place of its number are drawn from
        // those two.
        for (int k = 0; k < POINTS; ++k)
            if (ln.p[k].used) drawing_point(p, ln.p[k].y, ln.p[k].Z, &xs[k], &vs[k]);
        if (ln.dir == DIR_ROUND) {
            Gfx_Plot_Coloured_Arc(width / 2, height / 2, p.h / 2, -1, 0, 2, colour);
        } else {
            // The line style follows the drawn weld thickness within 2 to 5: s = 1 with a
            // thickness of 4 gives 4, one of 8 is held at 5, and s = 0.5 with 3 is raised from 1
            // to 2.
            const int style = static_cast<int>(std::clamp(std::floor(s * ln.a), 2.0, 5.0));
            Gfx_Plot_Coloured_Line(xs[0], vs[0], xs[1], vs[1], colour, style);
        }
        for (int k = 0; k < POINTS; ++k) {
            if (!ln.p[k].used) continue;
            Gfx_Select_Plot_Colour(colour);
            Plot_Filled_Circle(xs[k], vs[k], size);
            Plot_Arc(xs[k], vs[k], size, 0.0, 360.0);
            // The point number beside the point, away from the middle of the drawing; along a
            // flange's weld a little towards the side of the weld's number, off the flange.
            const bool left = xs[k] < width / 2 - 0.001, right = xs[k] > width / 2 + 0.001;
            // The shift of 0.15 cm on paper stays below the 0.25 cm used for the weld number, and
            // both go to the same side. Lines along z and the turned angle keep the height of the
            // point.
            const double v = ln.dir == DIR_Y && p.type != PROFILE_ANGLE && ln.dir != DIR_ROUND
                                 ? vs[k] + number_side(p, vs[k], height) * 0.15 * s
                                 : vs[k];
            Plot_Text_Printf(left ? xs[k] - gap : right ? xs[k] + gap : xs[k], v, left ? 0 : right ? 2 : 4, 4, "%d", k);
        }
        // Lines without a number of their own, such as the half flange lines with number 0, are
        // drawn unlabelled.
        if (ln.number > 0 && ln.dir != DIR_ROUND) {
            // The weld number next to the middle of its line, on the side away from the section.
            const double xm = (xs[0] + xs[1]) / 2;
            double vm = (vs[0] + vs[1]) / 2;
            Gfx_Select_Plot_Colour(4);
            if (ln.dir == DIR_Y && p.type != PROFILE_ANGLE) {
                // centred on a point clear of the line by a blank: the line and the part it is
                // welded to stay free of the number's glyphs
                Plot_Text_Printf(xm, vm + number_side(p, vm, height) * 0.25 * s, 4, 4, "%d", ln.number);
            } else {
                // Left of the drawing's middle the number goes to the left of its line, otherwise
                // to the right, by 0.1 cm on paper. The angle skips the centroid test and keeps
                // the middle of the line.
                const double off = xm < width / 2 ? -2 * gap : 2 * gap;
                if (p.type != PROFILE_ANGLE) vm = clear_of_centroid(p, xm, vm, vs[0], vs[1], s);
                Plot_Text_Printf(xm + off, vm, off < 0 ? 0 : 2, 4, "%d", ln.number);
            }
        }
    }
    Plot_End_Group();
    Io_Printf_If_Open(Plot_State.stream, " -1\n");
    Plot_Set_Colour_Mode(mode);
}

// One row of the weld table per weld number.
void table_rows(Work &w, const char *row_start) {
    // row_start has to accept the line prefix, the word for weld or line, and the number, in this
    // order. Both callers pass such a format, with or without a leading tab.
    int slots[WELDLINE_SLOTS];
    const int n = Slots_By_Number(w, slots);
    for (int i = 0; i < n; ++i) {
        const int s = slots[i];
        // A half line gets no row of its own; its length is added to the row of the flange line it
        // belongs to.
        if (w.line[s].half) continue;
        OList_Printf(w.list, row_start, Rec_Line_Prefix, w.word, w.r->weld_no[s]);
        if (is_mirror(w, s)) {
            OList_Printf(w.list, "╬tsiehe %s %d"_cp, w.word, mirror_number(w, s));
        } else {
            // When a flange weld is split, slots 0 and 12 form one weld at the top and slots 3 and
            // 13 one at the bottom. Two parts of 95 are listed as 190.
            const double l = w.line[s].l + ((s == 0 && w.line[12].present) ? w.line[12].l : 0.0) +
                             ((s == 3 && w.line[13].present) ? w.line[13].l : 0.0);
            OList_Printf(w.list, "╬ta╬\\w╬r = %.1lf mm"_cp, w.line[s].a);
            OList_Printf(w.list, "╬tl╬\\w╬r = %.1lf mm"_cp, l);
        }
        OList_Printf(w.list, "\n");
    }
}

// Tells whether the group has any normal stress at all, which decides if the stress table keeps a
// column for it.
bool any_sigma(const Work &w) { return std::fabs(w.sx_max) > 0.001 || std::fabs(w.sx_min) > 0.001; }

}  // namespace

// Prints the weld table either beside or below the section drawing, or, without a drawing, as a
// plain list from level 1 on. The drawing itself does not depend on the level.
void Report_Section(Work &w) {
    FILE *list = w.list;
    if (!list) return;
    if (w.print_section) {
        if (w.level >= 1) {
            OList_End_Paragraph(list);
            OLI_reserveSpaceCM(list, 6.0f);
            OList_Printf(list, "%s╬HBerechnungsquerschnitt:\n"_cp, Rec_Line_Prefix);
        }
        Gfx_Init_Plot_Palette();
        OList_End_Paragraph(list);
        // Marks the top of the sketch. The position is restored once to lay the welds over it and
        // again to start the table at the same height.
        OLI_storeYPosition(list, 1);
        // The returned scale drives everything below: 0 means that nothing was drawn, so the
        // overlay is left out and the table moves to the left.
        const double s = WeldLine_Section_Sketch(&w.r->section, 5, list);
        double width, height;
        drawing_size(w.r->section, &width, &height);
        if (s > 0.001) {
            OLI_restoreYPosition(list, 1);
            overlay(w, s);
        }
        // Width of the drawing in cm plus a gap of 1.2. A section 200 wide at s = 40 puts the
        // table at 6.2. One of 600 at s = 50 gives 13.2, beyond the limit of 13, so the table goes
        // below the sketch.
        const double x0 = (s > 0.001 ? width / s : 0.0) + 1.2;
        const bool beside = x0 < 13.0;
        if (beside) {
            set_tabs(1, {x0, x0 + 1.5, x0 + 4.0});
            OLI_restoreYPosition(list, 1);
        } else {
            set_tabs(1, {0.6, 2.1, 4.6});
            OLI_setYPositionCM(list, 1, -0.7f);
        }
        OLI_setYPositionCM(list, 1, (Is_I(w.r->section.type) && w.r->all_round) ? 0.2f : 0.5f);
        table_rows(w, "%s╬t%s %d: "_cp);
        OList_End_Paragraph(list);
        if (beside) {
            OLI_setYPositionCM(list, 4, 0.0f);
            OLI_setYPositionCM(list, 1, -0.5f);
        } else {
            OLI_setYPositionCM(list, 1, 0.2f);
        }
    } else if (w.level >= 1) {
        set_tabs(1, {1.5, 4.0});
        OList_Printf(list, w.section_lines ? "%s╬HQuerschnittslinien:\n"_cp : "%s╬HSchweißnähte:\n"_cp, Rec_Line_Prefix);
        {
            // The inner block limits this indent to the table rows, so the space added afterwards
            // belongs to the old indent.
            const OList_Indent rows(list, w.level != 1);
            table_rows(w, "%s%s %d: ");
        }
        OList_Add_Space_Before(0.3);
    }
}

// Besides printing, this sets values_written, which Report_Values, Report_Distribution,
// Report_Extremes and Report_Point_Result require. Without a list or below level 1 the flag stays
// unset and they print nothing, so this step has to come first.
void Report_Forces(Work &w) {
    FILE *list = w.list;
    if (!list || w.level < 1) return;
    OList_Printf(list, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, w.level != 1);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    const Forces &f = w.f;
    struct Item {
        const char *format;
        double value;
    };
    // The torsional moment comes from M_x_given and not from the working forces, so it is shown
    // even when the note below says that it is ignored.
    const Item items[] = {
        {"N╬\\Ed╬r = %.2lf kN"_cp, f.N},      {"M╬\\y,Ed╬r = %.2lf kNm"_cp, f.M_y},
        {"V╬\\z,Ed╬r = %.2lf kN"_cp, f.V_z},  {"M╬\\z,Ed╬r = %.2lf kNm"_cp, f.M_z},
        {"V╬\\y,Ed╬r = %.2lf kN"_cp, f.V_y},  {"M╬\\x,Ed╬r = %.2lf kNm"_cp, w.M_x_given},
    };
    bool first = true;
    for (const Item &it : items) {
        // Forces within 0.001 of zero are left out. The separator goes before each item but the
        // first printed, so no comma is left over whichever items are missing.
        if (!(std::fabs(it.value) > 0.001)) continue;
        if (!first) OList_Printf(list, ",  ");
        OList_Printf(list, it.format, it.value);
        first = false;
    }
    OList_Printf(list, "\n");
    // The two notes exclude each other: either the profile cannot take torsion, or its resistance
    // is that of a closed section. With a weld all round the second note is not needed.
    if (std::fabs(w.M_x_given) > 0.001) {
        if (w.torsion_ignored)
            OList_Printf(list, "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  ê  %sM╬\\x,Ed╬r wird ignoriert !!%s\n"_cp,
                         Rec_Line_Prefix, Rec_Markup_Red(), Rec_Markup_Colour_End());
        else if (!w.r->all_round)
            OList_Printf(list, "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Purple_Marks());
    }
    w.values_written = 1;
}

void Report_Values(Work &w) {
    FILE *list = w.list;
    if (!list || !w.values_written) return;
    if (detailed(w)) OList_Add_Space_Before(0.3);
    OList_Printf(list, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, detailed(w));
    const Profile_Record &p = w.r->section;
    const bool radii = p.r_top > 0.1 || p.r2_top > 0.1;
    // For these shapes the note about neglected radii is suppressed, for a rectangle only when r_t
    // exceeds 0.1.
    const bool excepted = p.type == PROFILE_FLAT || p.type == PROFILE_ROUND || p.type == PROFILE_TUBE ||
                          (p.type == PROFILE_RECTANGLE && w.r_t > 0.1);
    if (w.r->all_round && p.rolled && radii && !excepted)
        OList_Printf(list, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n"_cp, Rec_Line_Prefix);
    if (w.A > 0.001) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        // Areas go from mm² to cm² and the length from mm to cm: 1234 mm² is printed as 12.34.
        OList_Printf(list, "▓A╬\\w╬r = %.2lf cm²,  "_cp, w.A * 0.01);
        // Separate shear areas are listed only for shear mode 0, the conventional split that
        // Report_Distribution names as well.
        if (w.r->shear_mode == 0) {
            if (w.A_wy > 0.001) OList_Printf(list, "A╬\\w,y╬r = %.2lf cm²,  "_cp, w.A_wy * 0.01);
            if (w.A_wz > 0.001) OList_Printf(list, "A╬\\w,z╬r = %.2lf cm²,  "_cp, w.A_wz * 0.01);
        }
        OList_Printf(list, "▓l╬\\w╬r = %.1lf cm\n"_cp, w.sum_l * 0.1);
    }
    if (w.I_wy > 0.001 || w.I_wz > 0.001 || w.W_t > 0.001) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        // Second moments of area go from mm to the fourth power to cm with 1e-4, the torsional
        // modulus from mm³ to cm³ with 0.001.
        if (w.I_wy > 0.001) OList_Printf(list, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  "_cp, w.I_wy * 1e-4);
        if (w.I_wz > 0.001) OList_Printf(list, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  "_cp, w.I_wz * 1e-4);
        // Unlike the other values this one can be negative, so its size is tested and its sign
        // printed.
        if (std::fabs(w.I_wyz) > 0.001) OList_Printf(list, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  "_cp, w.I_wyz * 1e-4);
        if (w.W_t > 0.001) OList_Printf(list, "W╬\\w,t╬r = %.2lf cm·,  "_cp, w.W_t * 0.001);
        if (!w.symmetric) {
            // Values up to 0.01 are replaced by a plain zero, because -0.004 would appear as
            // "-0.0".
            OList_Printf(list, "úy╬\\w╬r = %.1lf mm"_cp, std::fabs(w.y_w) > 0.01 ? w.y_w : 0.0);
            OList_Printf(list, ",  ");
            OList_Printf(list, "úz╬\\w╬r = %.1lf mm"_cp, std::fabs(w.z_w) > 0.01 ? w.z_w : 0.0);
        }
        OList_Printf(list, "\n");
    }
}

// Runs only after the forces have been reported and distributed over the lines. A round section
// has just one line and so nothing to share out.
void Report_Distribution(Work &w) {
    FILE *list = w.list;
    if (!list || !w.values_written || !w.print_distribution || round_type(w) || !w.distributed) return;
    // Must be read before the indent below is raised, as steps already counts that coming step in
    // the detailed report. At an indent of 0.6 cm there, i is 2 + 1 = 3 and the first stop is 10.
    const double i = steps(w);
    set_tabs(2, {i + 7, i + 21, i + 35, i + 49, i + 63, i + 77});
    if (w.level != 1) OList_Add_Space_Before(0.3);
    OList_Printf(list, "%s╬HSchnittgrößenverteilung:\n"_cp, Rec_Line_Prefix);
    const OList_Indent in(list, w.level != 1);
    int slots[WELDLINE_SLOTS];
    const int n = Slots_By_Number(w, slots);
    for (int k = 0; k < n; ++k) {
        const Line &ln = w.line[slots[k]];
        const double values[5] = {ln.N_k * 0.001, ln.My_k * 1e-6, ln.Mz_k * 1e-6, ln.Vy_k * 0.001, ln.Vz_k * 0.001};
        bool any = false;
        for (double v : values) any = any || std::fabs(v) > 0.001;
        // A line that carries nothing is dropped with its label, even if it is a mirror weld.
        if (!any) continue;
        OList_Printf(list, "%s%s %d: ", Rec_Line_Prefix, w.word, w.r->weld_no[slots[k]]);
        if (is_mirror(w, slots[k])) {
            OList_Printf(list, "╬tsiehe %s %d"_cp, w.word, mirror_number(w, slots[k]));
        } else {
            const char *formats[5] = {"╬tN╬\\w╬r = %.2lf kN "_cp, "╬tM╬\\y,w╬r = %.2lf kNm "_cp, "╬tM╬\\z,w╬r = %.2lf kNm "_cp,
                                      "╬tV╬\\y,w╬r = %.2lf kN "_cp, "╬tV╬\\z,w╬r = %.2lf kN "_cp};
            // Each format brings its own tab, so a value left out takes its tab with it and the
            // later ones move up. The symbol in front of each value tells which it is.
            for (int j = 0; j < 5; ++j)
                if (std::fabs(values[j]) > 0.001) OList_Printf(list, formats[j], values[j]);
        }
        OList_Printf(list, "\n");
    }
    // With the conventional split the shear forces are given once for the whole group, below the
    // shares of the single lines.
    if (w.r->shear_mode == 0 && (std::fabs(w.f.V_y) > 0.001 || std::fabs(w.f.V_z) > 0.001)) {
        OList_Printf(list, "%saus konventioneller Querkraftaufteilung:"_cp, Rec_Line_Prefix);
        if (std::fabs(w.f.V_y) > 0.001) OList_Printf(list, "  V╬\\y,w╬r = %.2lf kN"_cp, w.f.V_y);
        if (std::fabs(w.f.V_z) > 0.001) OList_Printf(list, "  V╬\\z,w╬r = %.2lf kN"_cp, w.f.V_z);
        OList_Printf(list, "\n");
    }
}

// Only for the detailed report. The coordinates of the end points come first if details and
// distribution are wanted, then the stresses, both in the order of the weld numbers.
void Report_Stresses(Work &w) {
    FILE *list = w.list;
    if (!list || !detailed(w)) return;
    const bool round = round_type(w);
    int slots[WELDLINE_SLOTS];
    const int n = Slots_By_Number(w, slots);
    // End-point coordinates.
    if (w.print_details && w.print_distribution && !round) {
        const double i = steps(w);
        set_tabs(2, {i + 7, i + 13, i + 27});
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬HEndpunkte der %s"_cp, Rec_Line_Prefix, w.plural);
        OList_Printf(list, ":\n");
        for (int k = 0; k < n; ++k) {
            const int s = slots[k];
            // Mirror welds are left out of the coordinates altogether, while the stress table
            // below refers to their partner.
            if (is_mirror(w, s)) continue;
            bool first = true;
            for (int j = 0; j < POINTS; ++j) {
                const Point &pt = w.line[s].p[j];
                if (!pt.used) continue;
                if (first) OList_Printf(list, "%s%s %d, ", Rec_Line_Prefix, w.word, w.r->weld_no[s]);
                first = false;
                OList_Printf(list, "╬tPkt. %d: "_cp, j);
                OList_Printf(list, "╬ty' = %.1lf mm ╬tz' = %.1lf mm\n"_cp, pt.y, pt.Z);
            }
        }
    }
    // Stresses in the end points.
    const double i = steps(w);
    // In a round section the stop at i + 7 already holds the normal stress, so the next is 17
    // further on at 24. Elsewhere i + 7 holds the point label and the normal stress starts at 13.
    const double second = i + (round ? 24 : 13);
    set_tabs(2, {i + 7, second, second + 17, second + 34, second + 51});
    OList_Add_Space_Before(0.3);
    if (round)
        OList_Printf(list, "%s╬HMaximale Spannungen im Linienquerschnitt:\n"_cp, Rec_Line_Prefix);
    else
        OList_Printf(list, "%s╬HSpannungen in den Endpunkten der %s:\n"_cp, Rec_Line_Prefix, w.plural);
    const OList_Indent in(list);
    // The moments are explained only where they differ from the given ones, that is where the
    // normal force acts off the centroid of the lines. N = 100 kN at 5 mm changes the moment by
    // 0.5 kNm.
    const bool my = std::fabs(w.M_wy - w.f.M_y) > 0.001, mz = std::fabs(w.M_wz - w.f.M_z) > 0.001;
    if (my) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "M╬\\w,y╬r"_cp);
        OList_Printf(list, " = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r"_cp, Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kNm", w.M_wy);
        OList_Printf(list, mz ? ",  " : "\n");
    }
    if (mz) {
        // Both moments share one line: the first ends with a comma if the second follows, and the
        // second writes the line prefix only if there was no first.
        if (!my) OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "M╬\\w,z╬r"_cp);
        OList_Printf(list, " = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r"_cp, Rec_Times_Sign);
        OList_Printf(list, " = %.2lf kNm\n", w.M_wz);
    }
    const bool torsion = std::fabs(w.tau_T) > 0.001;
    // Once torsion acts, the shear stress from the forces gets an extra V in its index to tell it
    // from the torsional part printed beside it.
    const char *v = torsion ? "V" : "";
    // If any point of the group has normal stress, those without it print an empty tab so that the
    // shear stresses stay in their columns.
    const bool sigma_column = any_sigma(w);
    for (int k = 0; k < n; ++k) {
        const int s = slots[k];
        const Line &ln = w.line[s];
        bool first = true;
        for (int j = 0; j < POINTS; ++j) {
            const Point &pt = ln.p[j];
            if (!pt.used) continue;
            if (round) {
                OList_Printf(list, "%sPkt. %d: ", Rec_Line_Prefix, j);
            } else {
                if (first) OList_Printf(list, "%s%s %d, ", Rec_Line_Prefix, w.word, w.r->weld_no[s]);
                OList_Printf(list, "╬tPkt. %d: "_cp, j);
            }
            first = false;
            // One reference stands for all points of a mirror weld: the label of the first used
            // point is already written, and the rest are skipped.
            if (is_mirror(w, s)) {
                OList_Printf(list, "╬tsiehe %s %d\n"_cp, w.word, mirror_number(w, s));
                break;
            }
            if (std::fabs(pt.sigma) > 0.001) OList_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, pt.sigma);
            else if (sigma_column) OList_Printf(list, "╬t "_cp);
            if (round) {
                // In a round section tau_z already includes torsion. With tau_z = 30 and tau_T =
                // 12 the row shows 18 from the force, 12 from torsion and 30 as their sum.
                OList_Printf(list, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² "_cp, v, pt.tau_z - w.tau_T);
                if (torsion)
                    OList_Printf(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²"_cp, w.tau_T, pt.tau_z);
            } else {
                // Takes the torsional components out of the totals, leaving the part from the
                // shear forces. The last column then gives tau_T as a whole, not split by
                // direction.
                const double ty = pt.tau_y - pt.tau_y_T, tz = pt.tau_z - pt.tau_z_T;
                if (std::fabs(ty) > 0.001) OList_Printf(list, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² "_cp, v, ty);
                else OList_Printf(list, "╬t "_cp);
                if (std::fabs(tz) > 0.001) OList_Printf(list, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² "_cp, v, tz);
                else OList_Printf(list, "╬t "_cp);
                if (torsion) OList_Printf(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm²"_cp, w.tau_T);
            }
            if (pt.contact) OList_Printf(list, "  (Druckkontakt)");
            OList_Printf(list, "\n");
        }
    }
}

// A short summary of the group's extremes. It is left out when throat rules and minimum length are
// both skipped, unless the weld runs all round.
void Report_Extremes(Work &w) {
    FILE *list = w.list;
    const WeldLine_Record *r = w.r;
    if (!list || !w.print_details || !w.values_written) return;
    if (r->skip_throat_rules && r->skip_min_length && !r->all_round) return;
    if (w.level == 1) {
        OList_Printf(list, "%s╬HExtremale Spannungen:\n"_cp, Rec_Line_Prefix);
        OList_Printf(list, "%s", Rec_Line_Prefix);
    } else {
        OList_Printf(list, "%sExtremale Spannungen  ", Rec_Line_Prefix);
    }
    OList_Printf(list, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²"_cp, w.sx_max, w.sx_min);
    if (round_type(w)) {
        OList_Printf(list, "  Í╬\\w,t,max╬r = %.1lf N/mm²"_cp, w.tz_max);
    } else {
        // A shear maximum appears only if a shear force acts in that direction; stress from
        // torsion alone does not bring it up. The round section prints its value in any case.
        if (std::fabs(w.f.V_y) > 0.001) OList_Printf(list, "  Í╬\\w,y,max╬r = %.1lf N/mm²"_cp, w.ty_max);
        if (std::fabs(w.f.V_z) > 0.001) OList_Printf(list, "  Í╬\\w,z,max╬r = %.1lf N/mm²"_cp, w.tz_max);
    }
    OList_Printf(list, "\n");
}

void Report_Check_Heading(Work &w) {
    FILE *list = w.list;
    // Cleared before the early return, so that Report_Result lowers the indent only if it was
    // raised here.
    w.check_indent = 0;
    // Level 1 needs the forces to have been reported before; higher levels print the heading
    // regardless.
    if (!list || w.level < 1 || (w.level == 1 && !w.values_written)) return;
    if (detailed(w)) OList_Add_Space_Before(0.3);
    OList_Printf(list, round_type(w) ? "%s╬HNachweis des Linienquerschnitts:\n"_cp
                                     : "%s╬HNachweise in den Endpunkten der Nähte:\n"_cp,
                 Rec_Line_Prefix);
    if (w.level != 1) {
        indent(0.3);
        w.check_indent = 1;
    }
    if (w.r->weld_kind == WELD_BUTT && !w.r->full_penetration)
        OList_Printf(list, "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen.\n"_cp,
                     Rec_Line_Prefix);
    if (w.r->contact_share > 0.001)
        OList_Printf(list, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, Rec_Line_Prefix, w.r->contact_share * 100);
    // At level 1 no stress table shows the torsional stress, so it is stated once here.
    if (w.level == 1 && std::fabs(w.tau_T) > 0.001)
        OList_Printf(list, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n"_cp, Rec_Line_Prefix, w.tau_T);
}

// Writes how the stresses of a point are turned onto the throat, before the weld check adds its
// own derivation. The list is not tested: the caller calls only with a list and from level 2 on.
// The indent raised here stays raised on return, and the caller lowers it after the check.
void Report_Point_Check_Head(Work &w, int slot, int point, double alpha, double sw, double tw, double tp) {
    FILE *list = w.list;
    const bool round = round_type(w);
    const Line &ln = w.line[slot];
    if (round) OList_Printf(list, "%s╬HNachweis für Pkt. %d:\n"_cp, Rec_Line_Prefix, point);
    else OList_Printf(list, "%s╬HNachweis für Naht %d, Pkt. %d:\n"_cp, Rec_Line_Prefix, w.r->weld_no[slot], point);
    indent(0.3);
    // Follows the choice in Check_End_Points: on a line along y the stress across the weld is the
    // z component and the one along it the y component, on other lines the reverse. Changing one
    // place without the other would print the wrong index.
    const char *tw_name = round ? "r" : ln.dir == DIR_Y ? "z" : "y";
    const char *tp_name = round ? "t" : ln.dir == DIR_Y ? "y" : "z";
    // alpha is in radians and half the angle between the plates: theta = 90 arrives as pi/4 and is
    // printed as 45.
    OList_Printf(list, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°"_cp, Rec_Line_Prefix, alpha * 180.0 / kPi);
    if (std::fabs(sw) > 0.001) OList_Printf(list, ",  ╠╬\\w╬r = ╠╬\\w,x╬r"_cp);
    if (w.r->directional) OList_Printf(list, ",  Í╬\\w╬r = Í╬\\w,%s╬r"_cp, tw_name);
    OList_Printf(list, "):\n");
    if (w.r->directional) {
        // The same turn as in Check_End_Points, repeated so that the printed lines match the
        // checked values. With 45 degrees, sw = 100 and tw = 20, sp is 70.7 - 14.1 = 56.6 and tpe
        // is 14.1 + 70.7 = 84.9.
        const double sp = sw * std::cos(alpha) - tw * std::sin(alpha);
        const double tpe = tw * std::cos(alpha) + sw * std::sin(alpha);
        if (std::fabs(sp) > 0.001) {
            OList_Printf(list, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)"_cp, Rec_Line_Prefix, "s", Rec_Times_Sign);
            if (std::fabs(tw) > 0.001) OList_Printf(list, " - Í╬\\w╬r%ssin(║)"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf N/mm²\n"_cp, sp);
        }
        if (std::fabs(tpe) > 0.001) {
            OList_Printf(list, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)"_cp, Rec_Line_Prefix, "s", Rec_Times_Sign);
            OList_Printf(list, " + Í╬\\w╬r%scos(║)"_cp, Rec_Times_Sign);
            OList_Printf(list, " = %.1lf N/mm²\n"_cp, tpe);
        }
        if (std::fabs(tp) > 0.001) {
            OList_Printf(list, "%sÍ╬\\%s╬r"_cp, Rec_Line_Prefix, "p");
            OList_Printf(list, " = Í╬\\w,%s╬r"_cp, tp_name);
            OList_Printf(list, " = %.1lf N/mm²\n"_cp, tp);
        }
    } else {
        const Point &pt = ln.p[point];
        const bool ty = std::fabs(pt.tau_y) > 0.001, tz = std::fabs(pt.tau_z) > 0.001;
        // The simplified method needs no turning: the resultant is the same for every throat
        // angle. Stresses of 20, 40 and 40 give the root of 3600, which is 60.
        const double value = std::sqrt(pt.sigma * pt.sigma + pt.tau_y * pt.tau_y + pt.tau_z * pt.tau_z);
        // Without shear the root is not written out, and the value is the size of the normal
        // stress.
        if (!ty && !tz) {
            OList_Printf(list, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r"_cp, Rec_Line_Prefix);
        } else {
            OList_Printf(list, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²"_cp, Rec_Line_Prefix);
            if (ty) OList_Printf(list, " + Í╬\\w,%s╬r²"_cp, round ? "t" : "y");
            if (tz) OList_Printf(list, " + Í╬\\w,%s╬r²"_cp, round ? "t" : "z");
            OList_Printf(list, ")╬/1/2╬r"_cp);
        }
        OList_Printf(list, " = %.1lf N/mm²\n"_cp, value);
    }
}

// One row per checked point. In the symmetric case no rows are printed, and only the governing
// point appears in the result.
void Report_Point_Result(Work &w, int slot, int point, int first, double U) {
    FILE *list = w.list;
    if (!list || !w.values_written || w.symmetric || w.level < 1) return;
    const bool round = round_type(w);
    const Point &pt = w.line[slot].p[point];
    if (round) {
        OList_Printf(list, "%sPkt. %d: ", Rec_Line_Prefix, point);
    } else {
        // first marks the first point checked on this line, which need not be point 0, as the
        // caller skips points without stress.
        if (first) OList_Printf(list, "%sNaht %d, ", Rec_Line_Prefix, w.r->weld_no[slot]);
        OList_Printf(list, "╬tPkt. %d: "_cp, point);
    }
    if (std::fabs(pt.sigma) > 0.001) OList_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, pt.sigma);
    else OList_Printf(list, "╬t "_cp);
    if (round) {
        OList_Printf(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, pt.tau_z);
    } else {
        if (std::fabs(pt.tau_y) > 0.001) OList_Printf(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "y", pt.tau_y);
        else OList_Printf(list, "╬t "_cp);
        if (std::fabs(pt.tau_z) > 0.001) OList_Printf(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "z", pt.tau_z);
        else OList_Printf(list, "╬t "_cp);
    }
    // A negative utilisation is the mark of a failed check and gets the verdict "nicht ok" instead
    // of a number. Values within 0.001 of zero print neither.
    if (U < -0.001) {
        OList_Printf(list, "╬t%snicht ok !!%s"_cp, Rec_Markup_Red(), Rec_Markup_Colour_End());
    } else if (U > 0.001) {
        OList_Printf(list, "╬tê  U╬\\w╬r = %.3lf  %s  1"_cp, U, OList_Compare_Sign(U, 1.0));
        OList_Printf(list, "  %s", Rec_Verdict_Utilisation(U));
    }
    OList_Printf(list, "\n");
}

// Reads the governing point and its stresses as Check_End_Points left them in the record and the
// work area, so it has to follow the loop over all points.
void Report_Result(Work &w) {
    FILE *list = w.list;
    const WeldLine_Record *r = w.r;
    if (!list) return;
    // Comes before the return below, so the indent of the check heading is taken back even when
    // there is no result to print.
    if (w.check_indent) {
        indent(-0.3);
        w.check_indent = 0;
    }
    // A negative maximum, which marks a failed check, ends here too, just like a group without
    // stress.
    if (r->U_max <= 0.001) return;
    if (w.level == 1) {
        OList_Printf(list, "%s╬HErgebnis:\n"_cp, Rec_Line_Prefix);
    } else if (detailed(w)) {
        OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s╬HErgebnis:\n"_cp, Rec_Line_Prefix);
        // Raised only in the detailed report and lowered under the same condition at the end; the
        // two must stay paired.
        indent(0.3);
    }
    if (w.level >= 1) {
        if (round_type(w)) {
            OList_Printf(list, "%sPkt. %d: ", Rec_Line_Prefix, w.governing_point);
        } else {
            OList_Printf(list, "%sNaht %d, ", Rec_Line_Prefix, r->weld_no[w.governing_slot]);
            OList_Printf(list, "╬t"_cp);
            OList_Printf(list, "Pkt. %d: ", w.governing_point);
        }
        if (std::fabs(r->sigma_x) > 0.001) OList_Printf(list, "╬t╠╬\\w,x╬r = %.2lf N/mm²"_cp, r->sigma_x);
        if (round_type(w)) {
            OList_Printf(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, r->tau_z);
        } else {
            if (std::fabs(r->tau_y) > 0.001) OList_Printf(list, "╬tÍ╬\\w,y╬r = %.2lf N/mm²"_cp, r->tau_y);
            if (std::fabs(r->tau_z) > 0.001) OList_Printf(list, "╬tÍ╬\\w,z╬r = %.2lf N/mm²"_cp, r->tau_z);
        }
        OList_Printf(list, "\n");
    }
    // From here on the output does not depend on the level: at level 0 this line with the maximum
    // is all that is written.
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "Max:  ");
    OList_Printf(list, "╬t"_cp);
    // The second condition of the directional method counts only if both stress and resistance are
    // present; otherwise the comparison would be with zero.
    const bool cond2 = r->sigma_2_Ed > 0.001 && r->f2w_d > 0.001;
    if (r->f1w_d > 0.001) {
        OList_Printf(list, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²"_cp, r->sigma_1_Ed,
                     OList_Compare_Sign(r->sigma_1_Ed, r->f1w_d), r->f1w_d);
        if (cond2) {
            OList_Printf(list, ",\n%s", Rec_Line_Prefix);
            OList_Printf(list, " ╬t"_cp);
        }
    }
    if (cond2)
        OList_Printf(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²"_cp, r->sigma_2_Ed,
                     OList_Compare_Sign(r->sigma_2_Ed, r->f2w_d), r->f2w_d);
    // Used when the check delivered no directional resistance, as a comparison of forces per
    // length. The record holds N/m, so 850000 is printed as 850.00 kN/m.
    if (!(r->f1w_d > 0.001) && !cond2 && r->F_w_Rd > 0.001)
        OList_Printf(list, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp, r->F_w_Ed * 0.001,
                     OList_Compare_Sign(r->F_w_Ed, r->F_w_Rd), r->F_w_Rd * 0.001);
    OList_Printf(list, "  ê  "_cp);
    OList_Printf(list, "U╬\\w╬r = %.3lf  %s  1"_cp, r->U_max, OList_Compare_Sign(r->U_max, 1.0));
    OList_Printf(list, "  %s\n", Rec_Verdict_Utilisation(r->U_max));
    if (detailed(w)) {
        indent(-0.3);
        OList_Add_Space_Before(0.3);
    }
    OList_End_Paragraph(list);
}

// The format must take two strings, the line prefix and the verdict. The indent is set back to its
// value on entry instead of being lowered step by step, because a failure can occur at any depth.
void Report_Failure(Work &w, const char *format) {
    if (!w.list) return;
    OList_Printf(w.list, format, Rec_Line_Prefix, Rec_Verdict_Not_Ok());
    OList_Set_Left_Indent(w.indent_at_entry);
    OList_Add_Space_Before(0.3);
}

}  // namespace weldline
