// The input report of a connection: the column with its web plates and stiffeners, then for each
// connected side the beam with haunch and reinforcements, its bolts, plates (end plate, cover
// plates, cleats, separation layer), welds, rib, tension strap and the options of the verification.
#include "anschluss_print.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "conn_geometry.h"
#include "fastener.h"
#include "lasche_set.h"
#include "olist_para.h"
#include "plate_record.h"
#include "profile_geometry.h"
#include "profile_record.h"
#include "program_state.h"
#include "rec_version.h"
#include "tstub.h"
#include "weld_check.h"

#include "plat_cp850.h"
#include "num_constants.h"

#include <algorithm>

namespace {

// 1.5 sqrt(2): the cut-out of a stiffener at the web weld of a welded section.
const double kWeldedCutOut = 2.121320343559643;

// Plate print bits: thickness, width, length; the material, its beta_w and E.
enum {
    kThickness = PLATE_SEL_THICKNESS,
    kWidth = PLATE_SEL_WIDTH,
    kLength = PLATE_SEL_LENGTH,
    kMaterial = PLATE_SEL_MATERIAL | PLATE_SEL_BETA_W,
    kMaterialE = PLATE_SEL_MATERIAL | PLATE_SEL_BETA_W | PLATE_SEL_E
};

// Name and friction coefficient of a slip class, as they appear together in the bolt lines.
struct Slip_Class {
    const char *name;
    double mu;
};
// Indexed directly by the side's slip_class, so the order must not change. Two entries carry the
// name C: index 2 has 0.30 and index 4 has 0.35, and the printed coefficient tells them apart.
const Slip_Class kSlipClasses[5] = {{"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}, {"C", 0.35}};

// Moves the indent of the bolt lines of a side, whose group headings join in at the indent the
// groups before them left; the OList_Indent of step 0 in print_side_bolts gives it back.
void shift_bolt_lines(double step) { OList_Set_Left_Indent(OList_Get_Left_Indent() + step); }

// The output settings every block of the report follows.
struct Print_Options {
    FILE *list;
    int extra;            // additional information of the print settings
    int common_material;  // plates without material, sections in mode 0 (printed once elsewhere)
    int common_fastener;  // no bolt texts the common fastener makes redundant

    // The result is combined by OR into a plate's print bits. With a common material it
    // contributes 0, so the dimensions remain and the material drops out of every line built this
    // way.
    int material(int bits) const { return common_material ? 0 : bits; }
    int profile_mode() const { return common_material ? 0 : 7; }
};

// The transverse stiffener as printed: width and length from the section where not given.
Plate_Record stiffener_as_printed(const Plate_Record &plate, const Profile_Record &section) {
    // The work is done on a copy, so filling in automatic values for the report leaves the
    // geometry as it was.
    Plate_Record p;
    Plate_Copy(&plate, &p);
    // A width of 0 also arises when Anschluss_Normalise_Column or Anschluss_Normalise_Side finds
    // the entered one smaller than two cut-outs; here it is shown as the full flange outstand.
    if (p.b < 0.1) p.b = Profile_Flange_Outstand(&section);
    // The free depth between the flanges: h = 300 with two flanges of 10 mm gives 280.
    if (p.l < 0.1) p.l = section.h - (section.t_o + section.t_u);
    return p;
}

// The cut-out c_st of the stiffener corners: 1.5 r of a rolled section, 1.5 sqrt(2) a_w of a welded one.
double cut_out_as_printed(double recess, const Profile_Record &section) {
    // An entered cut-out of 0.1 mm or more takes precedence. Otherwise r = 15 gives 22.5 for a
    // rolled section and a weld of 5 mm gives 10.6 for a welded one.
    if (recess >= 0.1) return recess;
    return section.rolled ? 1.5 * section.r_top : kWeldedCutOut * section.a_top;
}

void print_through_weld(FILE *list, double a, double t) {
    // A throat that reaches the plate thickness counts as a through weld: 8 mm on an 8 mm plate is
    // marked, 6 mm is not. The margin of 0.001 absorbs rounding.
    if (a > t - 0.001) OList_Printf(list, " (durchgeschweißt)"_cp);
}

// Supplementary web plates of a member: the plate with its automatic thickness and width, the weld.
void print_web_plates(const Print_Options &r, const Profile_Record &section, int count, const Plate_Record &plate,
                      double weld) {
    if (count < 1) return;
    OList_Printf(r.list, "%sVerstärkung des Profils durch %d Stegblech%s:\n"_cp, Rec_Line_Prefix, count,
                 count == 1 ? "" : "e");
    // Holds until the function returns, so the heading keeps the outer indent and the plate and
    // weld lines stand further in.
    const OList_Indent in(r.list);
    Plate_Record p;
    Plate_Copy(&plate, &p);
    // The thickness has to be filled before the width, because the clear web depth is worked out
    // from the weld and this thickness. Both go into the copy and not into the geometry.
    if (p.t < 0.1) p.t = section.t_w;
    if (p.b < 0.1) p.b = ConnGeo_Clear_Web_Depth(&section, weld, p.t);
    // An automatic length is left out of the line. For the column of a bracket joint
    // Anschluss_Print_Input has filled it in by then, so it does appear there.
    const int bits = kThickness | kWidth | (plate.l > 0.1 ? kLength : 0);
    Plate_Print(&p, r.list, bits | r.material(kMaterial), r.extra, "s");
    if (weld > 0.1) {
        OList_Printf(r.list, "%sSchweißnaht a╬\\s╬r = %.1lf mm"_cp, Rec_Line_Prefix, weld);
        print_through_weld(r.list, weld, p.t);
        OList_Printf(r.list, "\n");
    }
}

// Plate, cut-out and welds of transverse stiffeners (after their heading); returns the printed plate.
Plate_Record print_stiffener_plate(const Print_Options &r, const Profile_Record &section, const Plate_Record &plate,
                                   double recess, double weld_flange, double weld_web) {
    const OList_Indent in(r.list);
    const Plate_Record s = stiffener_as_printed(plate, section);
    Plate_Print(&s, r.list, kThickness | kWidth | kLength | r.material(kMaterial), r.extra, "st");
    const double c = cut_out_as_printed(recess, section);
    if (c > 0.1) OList_Printf(r.list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, c);
    // One throat above 0.1 is enough to print both, so the other may appear as 0.0 mm. Each is
    // compared with the printed plate thickness for the through-weld note.
    if (weld_flange > 0.1 || weld_web > 0.1) {
        OList_Printf(r.list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm"_cp, Rec_Line_Prefix, weld_flange);
        print_through_weld(r.list, weld_flange, s.t);
        OList_Printf(r.list, ", a╬\\st,w╬r = %.1lf mm"_cp, weld_web);
        print_through_weld(r.list, weld_web, s.t);
        OList_Printf(r.list, "\n");
    }
    // Callers hand this plate to print_diagonals, which refers back to its width, so they see the
    // filled-in value and not the stored 0.
    return s;
}

// "Breite", ", " and "Aussparung an den Steifen" as far as they apply.
void print_taken_over(FILE *list, double width, double cut_out) {
    // The comma depends on both parts being present, which lets a caller put its own text before
    // and after whatever remains. With neither part nothing is written.
    if (width > 0.1) OList_Printf(list, "Breite");
    if (width > 0.1 && cut_out > 0.1) OList_Printf(list, ", ");
    if (cut_out > 0.1) OList_Printf(list, "Aussparung an den Steifen");
}

// Brings the diagonals of a column and of a beam into one shape for print_diagonals. The plate is
// held by reference, so an object must not outlive the column or side it was built from; the
// callers use it at once.
struct Diagonal {
    int type;
    double angle;
    const Plate_Record &plate;
    double weld_flange, weld_web;
};

// Diagonal stiffeners; of a column the weld line only from program kind 2 on, else the short form.
void print_diagonals(const Print_Options &r, const Diagonal &d, const Plate_Record &stiffener, double cut_out, bool beam) {
    OList_Printf(r.list, "%sVerstärkung des Profils durch Diagonalsteifen"_cp, Rec_Line_Prefix);
    // The stored type counts from 0 and the printed one from 1.
    if (Anschluss_Program_Kind > 1) OList_Printf(r.list, " Typ %d", d.type + 1);
    OList_Printf(r.list, " (Neigung gegen die Horizontale ║╬\\d╬r = %.2lf°)"_cp, d.angle);
    OList_Printf(r.list, ":\n");
    const OList_Indent in(r.list);
    // The length of the diagonal is shown only with the additional information switched on.
    Plate_Print(&d.plate, r.list, kThickness | (r.extra ? kLength : 0) | r.material(kMaterial), r.extra, "st,diag");
    const bool welds = d.weld_flange > 0.1 || d.weld_web > 0.1;
    // Three outcomes follow. Beams, and columns from kind 2 on, print their own throats if there
    // are any. A column otherwise refers to the transverse stiffeners for the welds as well, which
    // fits the copying done for lower kinds in Anschluss_Normalise_Column. A beam without throats
    // refers to them for width and cut-out alone.
    if (welds && (beam || Anschluss_Program_Kind > 1)) {
        OList_Printf(r.list, "%sSchweißnähte a╬\\dg,f╬r = %.1lf mm"_cp, Rec_Line_Prefix, d.weld_flange);
        print_through_weld(r.list, d.weld_flange, d.plate.t);
        OList_Printf(r.list, ", a╬\\dg,w╬r = %.1lf mm"_cp, d.weld_web);
        print_through_weld(r.list, d.weld_web, d.plate.t);
        OList_Printf(r.list, "\n");
        if (stiffener.b > 0.1 || cut_out > 0.1) {
            OList_Printf(r.list, "%s", Rec_Line_Prefix);
            print_taken_over(r.list, stiffener.b, cut_out);
            OList_Printf(r.list, " s. Quersteifen\n");
        }
    } else if (!beam) {
        OList_Printf(r.list, "%sSchweißnähte, "_cp, Rec_Line_Prefix);
        print_taken_over(r.list, stiffener.b, cut_out);
        OList_Printf(r.list, " s. Quersteifen\n");
    } else if (stiffener.b > 0.1 || cut_out > 0.1) {
        OList_Printf(r.list, "%s", Rec_Line_Prefix);
        print_taken_over(r.list, stiffener.b, cut_out);
        OList_Printf(r.list, " s. Quersteifen\n");
    }
}

// The pitches of a row list, three on the first line and six on each further one.
void print_pitches(FILE *list, const double *pitch, int rows, bool strap) {
    OList_Printf(list, "%sAchsabstand der Schraubenreihen voneinander", Rec_Line_Prefix);
    // There is one pitch fewer than rows, and the row count is capped at the array size before it
    // is used. One row gives n = 0 and no values.
    const int n = std::min(rows, static_cast<int>(ANSCHLUSS_MAX_ROWS)) - 1;
    for (int i = 0; i < n; ++i) {
        if (strap) OList_Printf(list, "  p╬\\z,%d-%d╬r = %.1lf mm"_cp, i + 1, i + 2, pitch[i]);
        else OList_Printf(list, "  p╬\\%d-%d╬r = %.1lf mm"_cp, i + 1, i + 2, pitch[i]);
        // The line breaks after the values with index 2, 8, 14 and so on. With five pitches the
        // first three share the heading's line and the last two stand below. A break takes the
        // place of the comma.
        if (i >= 2 && (i - 2) % 6 == 0) OList_Printf(list, "\n%s", Rec_Line_Prefix);
        else if (i < n - 1) OList_Printf(list, ",");
    }
    OList_Printf(list, "\n");
}

// The head plate of a column head or a vertical frame joint.
void print_head_plate(const Print_Options &r, const Anschluss_Geometry &g) {
    // The head plate uses the geometry's strap fields for its thickness and throats.
    // Anschluss_Print_Input therefore prints it only when no tension strap is present.
    OList_Printf(r.list, "%sKopfplatte t╬\\k╬r = %.1lf mm"_cp, Rec_Line_Prefix, g.strap_thickness);
    // Welds are mentioned only for a plate that takes part in the load transfer; otherwise the
    // line ends with a note that it does not.
    if (g.head_plate_effective) {
        OList_Printf(r.list, " (statisch wirksam)");
        if (g.strap_weld_flange > 0.1 || g.strap_weld_web > 0.1)
            OList_Printf(r.list, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm"_cp, g.strap_weld_flange,
                         g.strap_weld_web);
    } else {
        OList_Printf(r.list, " (statisch nicht wirksam)");
    }
    OList_Printf(r.list, "\n");
}

// What one call of the input report shares between the blocks of a side.
struct Input_Report {
    // One object is filled at the start of Anschluss_Print_Input and passed through the blocks of
    // both sides, so settings and the refusal result are shared between them.
    Print_Options o;
    Anschluss_Geometry &g;
    int frame_sub_kind;   // sub_kind of a frame joint, else 0
    bool lying;           // vertical variant: beam and column change roles
    bool splice_bolts;    // welded frame joint whose beam has a bolted end-plate splice
    // Codes in the form Anschluss_Check_Profile_Type expects. The last entry has to stay negative,
    // since the search stops there.
    int admitted[3];      // admitted section-type codes, ended by -1
    // Set to 1 by any refusal and not reset, so a later member that passes cannot hide an earlier
    // one.
    int refused;          // a member's section type was refused

    void check_type(Profile_Record *section) {
        // No message boxes and no label: the refusal goes into the list at the current position.
        // An admitted section is rebuilt on the way, which is why the pointer is not const.
        if (Anschluss_Check_Profile_Type(section, admitted, o.list, 0, nullptr)) refused = 1;
    }
};

// Bolts of one side: those of the end plate or cleat leg, with the slip class, packing plate and
// the bolts of strap and cleats in the beam.
void print_side_bolts(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    // The cleat headings are needed only from kind 2 on and only if the bolts are described here
    // and not once for the whole connection.
    const bool cleat_bolts = Anschluss_Program_Kind > 1 && S.connection_type == ANSCHLUSS_CLEATS && !r.o.common_fastener;
    const bool strap_bolts = g.strap_present && !r.o.common_fastener;
    const OList_Indent keep(list, true, 0.0);
    OList_Printf(list, "%s╬HSchrauben\n"_cp, Rec_Line_Prefix);
    if (strap_bolts) {
        OList_Printf(list, "%sSchrauben im Anschluss Stütze-Stirnblech:\n"_cp, Rec_Line_Prefix);
        // The steps of 0.3 must balance. With strap and cleat headings the indent runs 0.3, 0.6
        // for the first bolts, back to 0.3 for the strap heading, 0.6 for its bolts, then 0.3 and
        // 0 for the beam-side cleats, ending where it began.
        shift_bolt_lines(0.3);
    }
    if (cleat_bolts) {
        OList_Printf(list, "%sSchrauben im Anschluss Stütze-Winkel:\n"_cp, Rec_Line_Prefix);
        shift_bolt_lines(0.3);
    }
    Bolt_Print(&S.bolts, S.thread_in_shear, 2, list, r.o.extra);
    // The class is used as an index into a table of five, so values outside 0 to 4 must be held
    // back. Bolts that are not slip resistant print no class.
    if (S.bolts.slip_resistant && S.slip_class >= 0 && S.slip_class < 5) {
        const Slip_Class &c = kSlipClasses[S.slip_class];
        OList_Printf(list, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Rec_Line_Prefix, c.name, c.mu);
    }
    if (S.packing_present) {
        OList_Printf(list, "%sFutterblech (Flanschverstärkung): "_cp, Rec_Line_Prefix);
        Plate_Print(&S.packing_plate, list, kThickness | kWidth | kLength | r.o.material(PLATE_SEL_MATERIAL), r.o.extra,
                    "bp");
        OList_Printf(list, "\n");
    }
    if (strap_bolts) {
        shift_bolt_lines(-0.3);
        OList_Printf(list, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, Rec_Line_Prefix);
        shift_bolt_lines(0.3);
        Bolt_Print(&g.strap_fastener, g.strap_thread_in_shear, 2, list, r.o.extra);
        shift_bolt_lines(-0.3);
    }
    if (cleat_bolts) {
        shift_bolt_lines(-0.3);
        // Without bolt rows on the beam flange the heading is left out, but the step back above it
        // has already been made, so the indent still comes out even.
        if (S.cleat_rows >= 1) {
            OList_Printf(list, "%sSchrauben im Anschluss Träger-Winkel:\n"_cp, Rec_Line_Prefix);
            shift_bolt_lines(0.3);
            Bolt_Print(&S.cleat_bolts, S.cleat_thread_in_shear, 6, list, r.o.extra);
            shift_bolt_lines(-0.3);
        }
    }
}

// The haunch of a beam: angles, length and height, its section or dimensions, the total depth.
void print_haunch(const Input_Report &r, const Anschluss_Side &S, double h_b) {
    FILE *list = r.o.list;
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (S.haunch_both_flanges) OList_Printf(list, "Voute beidseitig,  ");
    OList_Printf(list, "Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°"_cp, S.haunch_angle);
    // For a horizontal beam this difference equals the slope already printed, so it is added only
    // for inclined beams: haunch 25 and beam 10 give 15.
    if (S.inclined)
        OList_Printf(list, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°"_cp, S.haunch_angle - S.beam_angle);
    OList_Printf(list, "\n");
    // without a haunch height the routine leaves the text alone: it starts empty
    char text[256] = "";
    // One call delivers both the height for the total depth at the end and the text for the length
    // line.
    const double h_v = ConnGeo_Haunch_Height(S.haunch_length, S.beam_angle, S.haunch_angle, text);
    {
        const OList_Indent in(list);
        OList_Printf(list, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n"_cp, Rec_Line_Prefix, S.haunch_length, text);
        // The haunch of a welded beam normally repeats the beam's own plates, as
        // Anschluss_Normalise_Side sets it. Its dimensions are therefore shown only with
        // additional information, whereas a rolled beam shows them in every case.
        if (S.beam.rolled || r.o.extra) {
            const bool from_section = S.beam.rolled && S.haunch_from_section == 1;
            if (from_section) {
                OList_Printf(list, "%sVoute: ", Rec_Line_Prefix);
                // The side is const here, so the print call works on a local copy of the haunch
                // section.
                Profile_Record haunch = S.haunch_section;
                Profile_Print(&haunch, list, 1, 0, 0);
            }
            // A haunch cut from a section is described by that section; its single dimensions
            // follow only with additional information.
            if (!from_section || r.o.extra) {
                OList_Printf(list, "%s", Rec_Line_Prefix);
                OList_Printf(list, "Stegdicke t╬\\w,v╬r = %.1lf mm"_cp, S.haunch_web_thickness);
                OList_Printf(list, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm"_cp,
                             S.haunch_flange_width, S.haunch_flange_thickness);
                // A rolled haunch is described by its root radius and a welded one by its throat,
                // each left out when it is practically 0.
                if (S.haunch_rolled) {
                    if (S.haunch_root_radius > 0.001)
                        OList_Printf(list, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm"_cp, S.haunch_root_radius);
                } else if (S.haunch_weld > 0.001) {
                    OList_Printf(list, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm"_cp, S.haunch_weld);
                }
                OList_Printf(list, "\n");
            }
        }
    }
    // The haunch height counts twice if both flanges have one: a beam of 300 with h_v = 150 gives
    // 600, a one-sided haunch gives 450. h_b is the depth at the joint as the caller worked it
    // out.
    if (S.haunch_both_flanges)
        OList_Printf(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, "2╬/.╬r"_cp, h_b + 2.0 * h_v);
    else
        OList_Printf(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, "", h_b + h_v);
}

// Transverse and diagonal stiffeners of a beam.
void print_beam_stiffeners(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    OList_Printf(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Rec_Line_Prefix);
    // The distance belongs to the lying variant, where the stiffened member takes the place of the
    // column.
    if (r.lying && S.stiffener_distance > 0.1) OList_Printf(list, " (Abstand d╬\\st╬r = %.1lf mm)"_cp, S.stiffener_distance);
    OList_Printf(list, ":\n");
    const Plate_Record s = print_stiffener_plate(r.o, S.beam, S.stiffener_plate, S.stiffener_recess,
                                                 S.stiffener_weld_flange, S.stiffener_weld_web);
    // The plate returned above goes along so that the diagonals can refer to its width. The
    // cut-out is worked out again from the same inputs and so agrees with the one printed there.
    if (S.diagonal_present) {
        const Diagonal d{S.diagonal_type, S.diagonal_angle, S.diagonal_plate, S.diagonal_weld_flange, S.diagonal_weld_web};
        print_diagonals(r.o, d, s, cut_out_as_printed(S.stiffener_recess, S.beam), true);
    }
}

// The beam of a side with its inclination, haunch, reinforcements and the section at the face.
void print_beam(Input_Report &r, Anschluss_Side &S) {
    FILE *list = r.o.list;
    Anschluss_Geometry &g = r.g;
    if (g.kind == ANSCHLUSS_KIND_SPLICE && S.connection_type == ANSCHLUSS_COVER_PLATES) {
        OList_Printf(list, "%s╬HTräger\n"_cp, Rec_Line_Prefix);
        if (!Profile_Equal(&g.right.beam, &g.left.beam)) {
            OList_Printf(list, "%slinks: ", Rec_Line_Prefix);
            Profile_Print(&S.beam, list, 1, r.o.extra, r.o.profile_mode());
            OList_Printf(list, "%srechts: ", Rec_Line_Prefix);
            r.check_type(&S.beam);
        }
        Profile_Print(&g.left.beam, list, 1, r.o.extra, r.o.profile_mode());
        r.check_type(&g.left.beam);
    } else {
        OList_Printf(list, "%s╬HParameter des Trägers\n"_cp, Rec_Line_Prefix);
        Profile_Print(&S.beam, list, 1, r.o.extra, r.o.profile_mode());
    }
    // Worked out once before the inclination and haunch lines, so both rest on the same depth.
    const double h_b = ConnGeo_Inclined_Profile_Depth(&S);
    if (S.inclined) {
        OList_Printf(list, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°"_cp, Rec_Line_Prefix,
                     S.beam_angle);
        // Only this frame variant names the depth at the joint here; the other cases print just
        // the angle.
        if (r.frame_sub_kind == 1)
            OList_Printf(list, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm"_cp, h_b);
        OList_Printf(list, "\n");
    }
    if (S.haunched) print_haunch(r, S, h_b);
    // In the lying variant web plates and stiffeners of this member are reported with or without a
    // haunch. Otherwise stiffeners of the beam appear only together with a haunch, and its web
    // plates are not listed.
    if (r.lying) {
        print_web_plates(r.o, S.beam, S.web_plate_count, S.web_plate, S.web_plate_weld);
        if (S.stiffeners) print_beam_stiffeners(r, S);
    } else if (S.haunched && S.stiffeners) {
        print_beam_stiffeners(r, S);
    }
    // The section at the joint differs from the beam only through inclination or haunch, so
    // without either it would repeat the lines above. Mode 0 is passed whatever the common
    // material setting.
    if (r.o.extra && (S.inclined || S.haunched)) {
        OList_Printf(list, "%sIm Anschluss:  ", Rec_Line_Prefix);
        Profile_Print(&S.face_section, list, 1, r.o.extra, 0);
    }
    r.check_type(&S.beam);
    // This is the place for the vertical frame variant. For sub_kind 1 the head plate is printed
    // with the column, so the two conditions must stay exclusive to avoid a double line.
    if (g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 2 && g.strap_thickness > 0.1) print_head_plate(r.o, g);
}

// A welded connection: the tension plate of a frame joint or the intermediate plate, the distance
// to the free end of the column.
void print_welded(const Input_Report &r, const Anschluss_Side &S, int side) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    OList_Printf(list, "%s╬_geschweißter Anschluss"_cp, Rec_Line_Prefix);
    if (r.lying) OList_Printf(list, " (liegend)");
    OList_Printf(list, "\n");
    // Frame joints of sub_kind 1 and 2 describe a tension plate; sub_kind 3 and splices describe
    // an intermediate plate, provided it has a thickness.
    if (r.frame_sub_kind == 1 || r.frame_sub_kind == 2) {
        int present = 0;
        double recess = 0, weld_flange = 0, weld_web = 0;
        Plate_Record plate;
        // The plate is cleared and the numbers start at 0, so the printing below works on defined
        // values whatever the call fills in.
        Plate_Clear(&plate);
        ConnGeo_Get_Tension_Plate(&g, side, 0, &present, &recess, &weld_flange, &weld_web, &plate);
        OList_Printf(list, "%sZugblech: ", Rec_Line_Prefix);
        Plate_Print(&plate, list, kThickness | kWidth | r.o.material(kMaterial), r.o.extra, "z");
        if (weld_flange > 0.1 || weld_web > 0.1)
            OList_Printf(list, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                         g.strap_weld_flange, g.strap_weld_web);
        OList_Printf(list, "\n");
    } else if ((r.frame_sub_kind == 3 || g.kind == ANSCHLUSS_KIND_SPLICE) && g.intermediate_plate.t > 0.1) {
        OList_Printf(list, "%sZwischenblech: ", Rec_Line_Prefix);
        Plate_Print(&g.intermediate_plate, list, kThickness | kWidth | kLength, r.o.extra, "zw");
        const OList_Indent in(list);
        OList_Printf(list, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                     g.intermediate_overhang_top, g.intermediate_overhang_bottom);
        // The stored inclination is turned into an angle against the vertical: 80 is printed as
        // 10.
        if (r.frame_sub_kind == 3)
            OList_Printf(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp, 90.0 - S.end_plate_inclination);
        OList_Printf(list, "\n");
    }
    // The distance to the free column end has a meaning for a beam on a column and is left out
    // when it is practically 0.
    if (g.kind == ANSCHLUSS_KIND_BRACKET && S.column_end_distance > 0.001)
        OList_Printf(list, "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, S.column_end_distance);
}

// The lines of one bolt group of a cover-plate set, after its counts.
void print_group_lines(const Input_Report &r, const Anschluss_Side &S, const Lasche_Bolt_Group &b) {
    FILE *list = r.o.list;
    OList_Printf(list, "%s%s in der Scherfuge\n", Rec_Line_Prefix, b.thread_in_shear ? "Gewinde" : "Schaft");
    if (!r.o.common_fastener) Bolt_Print(&b.fastener, S.thread_in_shear, 2, list, r.o.extra);
    OList_Printf(list, "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, b.e_2, b.e_22);
    OList_Printf(list, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, b.e_1, b.e_11);
    // A pitch exists from the second row on, so a single row in either direction leaves its line
    // out.
    if (b.n_1 > 1)
        OList_Printf(list, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, b.p_1);
    if (b.n_2 > 1)
        OList_Printf(list, "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, b.p_2);
}

void print_group_counts(FILE *list, const Lasche_Bolt_Group &b, bool flange) {
    // In a flange the counts hold for one half, since the bolts lie on both sides of the web;
    // elsewhere they are the whole group.
    if (flange) OList_Printf(list, "%d x %d Schrauben je Gurthälfte\n"_cp, b.n_1, b.n_2);
    else OList_Printf(list, "%d x %d Schrauben\n", b.n_1, b.n_2);
}

// The bolts of a cover-plate set (after their heading): both groups, or one when they agree.
void print_set_bolts(const Input_Report &r, const Anschluss_Side &S, const Lasche_Set &set, bool flange) {
    FILE *list = r.o.list;
    const OList_Indent in(list);
    // Decides the layout of the block. Equal groups are printed once without a side label,
    // different ones under their own labels for left and right.
    const bool same = Lasche_Same_Plate(&set.left, &set.right);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    if (!same) OList_Printf(list, "links: ");
    print_group_counts(list, set.left, flange);
    {
        // The second argument switches the extra indent on only when a side label precedes the
        // lines; an equal pair stays at the level of its counts.
        const OList_Indent left_in(list, !same);
        print_group_lines(r, S, set.left);
    }
    if (!same) {
        OList_Printf(list, "%s", Rec_Line_Prefix);
        OList_Printf(list, "rechts: ");
        print_group_counts(list, set.right, flange);
        const OList_Indent right_in(list);
        print_group_lines(r, S, set.right);
    }
    // These spacings belong to the set and not to one group, so they follow once after both
    // groups.
    OList_Printf(list, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 set.w_1);
    if (flange)
        OList_Printf(list, "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, set.w_2);
}

void print_set_plates(const Input_Report &r, const Lasche_Set &set, int bits) {
    const OList_Indent in(r.o.list);
    OList_Printf(r.o.list, "%sAußenlasche: "_cp, Rec_Line_Prefix);
    Plate_Print(&set.outer, r.o.list, bits, r.o.extra, "");
    // Inner plates are optional, whereas the outer plate is printed for every set that reaches
    // this point.
    if (set.inner_plates > 0) {
        OList_Printf(r.o.list, "%sInnenlasche: ", Rec_Line_Prefix);
        Plate_Print(&set.inner, r.o.list, bits, r.o.extra, "");
    }
}

bool all_counts(const Lasche_Set &set) {
    // One missing count means that the bolt arrangement is incomplete; the flange blocks then
    // print their plates without a bolt section.
    return set.left.n_1 > 0 && set.left.n_2 > 0 && set.right.n_1 > 0 && set.right.n_2 > 0;
}

// A bolted cover-plate splice: gap, offset, contact, then the plates and bolts of the flanges and
// of the web; equal flange sets once without additional information.
void print_cover_plates(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    // Equal flange sets are merged into one block. With additional information both are written
    // out even if they are equal.
    const bool same_flanges = !r.o.extra && Lasche_Equal_Set(&g.plates_top, &g.plates_bottom);
    const int bits = kThickness | kWidth | kLength | r.o.material(PLATE_SEL_MATERIAL);
    OList_Printf(list, "%s╬_geschraubter Laschenanschluss\n"_cp, Rec_Line_Prefix);
    if (g.splice_gap > 0.1) OList_Printf(list, "%sSpalt zwischen den Trägern ús = %.1lf mm\n"_cp, Rec_Line_Prefix, g.splice_gap);
    // The entered offset is corrected by the two section values: 0 + 200 - 150 gives a printed 50
    // mm.
    const double dz = g.splice_height_offset + g.right.beam.z_s - g.left.beam.z_s;
    if (dz > 0.1) OList_Printf(list, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, dz);
    if (g.contact_compression) OList_Printf(list, "%sDruckkraftübertragung über Kontakt\n"_cp, Rec_Line_Prefix);

    if (g.plates_top.kind) {
        OList_Printf(list, "%sLaschen am Ober", Rec_Line_Prefix);
        // The heading is assembled from pieces: "Ober", the optional "- und Unter" and "gurt" give
        // either the upper flange alone or both flanges in one line.
        if (same_flanges) OList_Printf(list, "- und Unter");
        OList_Printf(list, "gurt:\n");
        print_set_plates(r, g.plates_top, bits);
        if (all_counts(g.plates_top)) {
            OList_Printf(list, "%sSchrauben im Ober", Rec_Line_Prefix);
            if (same_flanges) OList_Printf(list, "- und Unter");
            OList_Printf(list, "gurt:\n");
            print_set_bolts(r, S, g.plates_top, true);
        }
    }
    // Skipped when the block above has already spoken for both flanges.
    if (g.plates_bottom.kind && !same_flanges) {
        OList_Printf(list, "%sLaschen am Untergurt:\n", Rec_Line_Prefix);
        print_set_plates(r, g.plates_bottom, bits);
        if (all_counts(g.plates_bottom)) {
            OList_Printf(list, "%sSchrauben im Untergurt:\n", Rec_Line_Prefix);
            print_set_bolts(r, S, g.plates_bottom, true);
        }
    }
    if (g.plates_web.kind) {
        // A flat bar has no separate web, so its plates are said to sit on the beam itself. Flat
        // bars come up here because Anschluss_Print_Input admits them for cover-plate splices.
        const char *word = g.right.beam.type == PROFILE_FLAT ? "Träger"_cp : "Steg";
        OList_Printf(list, "%sLaschen am %s:\n", Rec_Line_Prefix, word);
        {
            const OList_Indent in(list);
            OList_Printf(list, "%s2 Laschen: ", Rec_Line_Prefix);
            Plate_Print(&g.plates_web.outer, list, bits, r.o.extra, "");
            OList_Printf(list, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                         g.web_plates_offset + g.right.beam.z_s - g.plates_web.outer.b / 2.0);
            // The values 1 and 2 name the reference line of a centred plate; any other value adds
            // no remark.
            if (g.web_plates_centred == 1) OList_Printf(list, " (Laschen mittig bzgl. der Systemlinie)");
            else if (g.web_plates_centred == 2)
                OList_Printf(list, " (Laschen mittig bzgl. des %s)",
                             Profile_Type_Matches(PROFILE_I, g.right.beam.type) ? "Stegs" : "Trägers"_cp);
            OList_Printf(list, "\n");
            if (g.plates_web.chamfered) OList_Printf(list, "%sLaschenkanten ggf. profilfolgend abgefast\n", Rec_Line_Prefix);
        }
        // Unlike the flanges, the web needs just the row counts of both groups before its bolts
        // are printed.
        if (g.plates_web.left.n_1 > 0 && g.plates_web.right.n_1 > 0) {
            OList_Printf(list, "%sSchrauben im %s:\n", Rec_Line_Prefix, word);
            print_set_bolts(r, S, g.plates_web, false);
        }
    }
}

// An end plate with its overhangs and the thermal separation layer.
void print_end_plate(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    OList_Printf(list, "%s╬_geschraubter Stirnblechanschluss"_cp, Rec_Line_Prefix);
    if (r.lying) OList_Printf(list, " (liegend)");
    if (g.strap_present) OList_Printf(list, " mit Zuglasche");
    OList_Printf(list, "\n");
    // The plate is named only if a separation layer or a strap follows that it could be confused
    // with.
    if (S.layer_type > 0 || g.strap_present) OList_Printf(list, "%sStirnblech:  ", Rec_Line_Prefix);
    Plate_Print(&S.end_plate, list, kThickness | kWidth | kLength | r.o.material(kMaterialE), r.o.extra, "p");
    OList_Printf(list, "\n");
    // In this frame variant the joint lies flat, so the upper overhang is on the left and the
    // lower one on the right, and the text says so.
    const bool frame_sides = r.frame_sub_kind == 2;
    OList_Printf(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s"_cp, Rec_Line_Prefix,
                 S.end_plate_overhang_top, frame_sides ? " (links)" : "", S.end_plate_overhang_bottom,
                 frame_sides ? " (rechts)" : "");
    if (r.frame_sub_kind == 3)
        OList_Printf(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp, 90.0 - S.end_plate_inclination);
    OList_Printf(list, "\n");
    // Everything below describes the separation layer, so a side without one ends here.
    if (S.layer_type <= 0) return;
    OList_Printf(list, "%sthermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH",
                 Rec_Line_Prefix);
    OList_Printf(list, ", Zulassung bis %s", S.layer_type == 1 ? "2016" : "2029");
    OList_Printf(list, "):\n");
    OList_Printf(list, "%s", Rec_Line_Prefix);
    Plate_Print(&S.layer_plate, list, kThickness | kWidth | kLength, r.o.extra, "e");
    OList_Printf(list, "%s", Rec_Line_Prefix);
    OList_Printf(list, "Randabstand ü╬\\e╬r = %.1lf mm"_cp, S.layer_edge_distance);
    OList_Printf(list, ",  Materialsicherheit └╬\\e╬r = %.2lf"_cp, S.layer_safety);
    if (S.layer_plate.mat.E > 0.1) OList_Printf(list, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²"_cp, S.layer_plate.mat.E);
    // The source of the bolt forces is stated in one of two ways: from the bending resistance if
    // the switch is 0, otherwise as a preload, provided the bolts are preloaded but not slip
    // resistant. The factor 0.001 turns 160000 into 160.0 kN.
    if (S.layer_bolt_forces == 0)
        OList_Printf(list, ",  Schraubenkräfte aus Biegetragfähigkeit"_cp);
    else if (S.bolts.preloaded && !S.bolts.slip_resistant)
        OList_Printf(list, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN"_cp, S.layer_preload * 0.001);
    OList_Printf(list, "\n");
}

void print_cleats(const Input_Report &r, Anschluss_Side &S) {
    FILE *list = r.o.list;
    OList_Printf(list, "%s╬_geschraubter Anschluss mit Flanschwinkeln\n"_cp, Rec_Line_Prefix);
    Profile_Print(&S.cleat_section, list, 1, r.o.extra, r.o.common_material ? 0 : 5);
    OList_Printf(list, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, S.cleat_length);
    OList_Printf(list, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, S.cleat_gap);
}

// The row list of an end plate with four bolts per row: three rows on the first line, then three
// on each further line (a break after rows 4, 7, ...).
void print_row_list(FILE *list, const Anschluss_Side &S, int n) {
    // Replaced by a separator after the first entry of each line; the break below sets it again so
    // that the next row starts with the list prefix.
    bool line_start = true;
    for (int i = 0; i < n; ++i) {
        int count = S.row_bolts[i];
        const char *word = "S";
        // A full row of four prints plain "Schrauben". Other rows are told apart by position: 1
        // means inner bolts and 2 means that the row counts 0 bolts here, with everything else
        // being outer bolts. The words end in s because the format adds "chrauben" to them.
        if (S.row_bolts[i] == 4) {
            if (S.row_position[i] == 2) count = 0;
        } else if (S.row_position[i] == 1) {
            word = "Innens";
        } else if (S.row_position[i] == 2) {
            count = 0;
        } else {
            word = "Außens"_cp;
        }
        OList_Printf(list, "%sReihe %d: %d %schrauben", line_start ? Rec_Line_Prefix : ",  ", i + 1, count, word);
        line_start = false;
        // The last row does not trigger a break, since the closing line end follows anyway. With
        // five rows the break comes after row 4 and row 5 stands alone.
        if (i > 0 && i % 3 == 0 && i < n - 1) {
            OList_Printf(list, "\n");
            line_start = true;
        }
    }
    OList_Printf(list, "\n");
}

// The rows for shear beside the rows under tension of one edge; one row is row n, several end at n.
void print_shear_rows(FILE *list, int s, const char *word, int n) {
    // The rows are counted back from the last: with n = 6 and two shear rows the text names rows
    // 5-6. A count of 0 writes nothing.
    if (s == 1)
        OList_Printf(list, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n"_cp, Rec_Line_Prefix, word, n);
    else if (s > 1)
        OList_Printf(list, "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n"_cp, Rec_Line_Prefix, s,
                     word, n - s + 1, n);
}

// Rows under tension and for shear at both tension edges, when the rows are not considered one by
// one. The shear rows of the lower edge are numbered like those of the upper one, from the last row.
void print_rows_at_edges(FILE *list, const Anschluss_Side &S, int n, const char *top, const char *bottom) {
    // Tension rows at the upper edge are numbered from the first row and those at the lower edge
    // back from the last. With n = 6 and two rows at each edge the lines name rows 1-2 and 5-6.
    const int t1 = S.tension_rows_top, t2 = S.tension_rows_bottom;
    if (t1 == 1)
        OList_Printf(list, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe 1)\n", Rec_Line_Prefix, top);
    else if (t1 > 1)
        OList_Printf(list, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen 1-%d)\n", Rec_Line_Prefix, t1, top, t1);
    print_shear_rows(list, S.shear_rows_top, top, n);
    if (t2 == 1)
        OList_Printf(list, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe %d)\n", Rec_Line_Prefix, bottom, n);
    else if (t2 > 1)
        OList_Printf(list, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen %d-%d)\n", Rec_Line_Prefix, t2, bottom,
                     n - t2 + 1, n);
    print_shear_rows(list, S.shear_rows_bottom, bottom, n);
}

// The bolts in the connection of an end plate or of flange cleats: rows, groups, method, distances.
void print_connection_bolts(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    const bool end_plate = S.connection_type == ANSCHLUSS_END_PLATE;
    const int m = S.bolts_per_row, n = S.rows;
    // The walk over the single rows is bounded by this count, while the texts and row numbers
    // below use the side's own number of rows.
    const int listed = Anschluss_Side_Rows(&S);
    const char *top = r.lying ? "links (oben)" : "oben";
    const char *bottom = r.lying ? "rechts (unten)" : "unten";
    OList_Printf(list, "%sSchrauben im Anschluss", Rec_Line_Prefix);
    if (g.strap_present) OList_Printf(list, " Stütze-Stirnblech"_cp);
    OList_Printf(list, ":\n");
    const OList_Indent in(list);
    if (end_plate) {
        if (m == 4) {
            bool fewer = false;
            // One row with a count other than four is enough to mark the stated number as a
            // maximum; the row list that follows then gives the real counts.
            for (int i = 0; i < listed; ++i) fewer = fewer || S.row_bolts[i] != 4;
            OList_Printf(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Rec_Line_Prefix, n, n > 1 ? "n" : "", 4,
                         fewer ? " (maximal):" : "");
            print_row_list(list, S, listed);
        } else {
            OList_Printf(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Rec_Line_Prefix, n, n > 1 ? "n" : "", m, "");
        }
        // Two views of the same rows. Either the side names how many rows carry tension and shear
        // at each edge, or each row is treated by itself and all of them transfer shear.
        if (!g.rows_individually) {
            print_rows_at_edges(list, S, n, top, bottom);
        } else {
            OList_Printf(list, "%salle Schraubenreihen einzeln betrachtet", Rec_Line_Prefix);
            OList_Printf(list, "\n");
            // The two counts now mean bolt groups, and a group needs at least two rows. With n =
            // 6, a count of 1 at the top and 3 at the bottom gives no group above and rows 4-6
            // below. Automatic groups make the statement unnecessary.
            if (!g.auto_groups) {
                const int t1 = S.tension_rows_top, t2 = S.tension_rows_bottom;
                OList_Printf(list, "%sZugrand %s: ", Rec_Line_Prefix, top);
                if (t1 < 2) OList_Printf(list, "keine Schraubengruppe");
                else OList_Printf(list, "Schraubengruppe mit %d Reihen (1-%d)", t1, t1);
                OList_Printf(list, "\n");
                OList_Printf(list, "%sZugrand %s: ", Rec_Line_Prefix, bottom);
                if (t2 < 2) OList_Printf(list, "keine Schraubengruppe");
                else OList_Printf(list, "Schraubengruppe mit %d Reihen (%d-%d)", t2, n - t2 + 1, n);
                OList_Printf(list, "\n");
            }
            OList_Printf(list, "%salle Schraubenreihen zur Querkraftübertragung (Reihen 1-%d)\n"_cp, Rec_Line_Prefix, n);
        }
        // The note on automatic groups applies to rows of two bolts and stands after both views
        // above, because auto_groups is independent of rows_individually here.
        if (g.auto_groups && m == 2) {
            OList_Printf(list, "%sSchraubengruppen automatisch bilden", Rec_Line_Prefix);
            OList_Printf(list, ", Berücks. "_cp);
            OList_Printf(list, "%s", g.group_reference ? "aller Gruppen bzgl. Reihe 1" : "der maßgebenden Gruppe"_cp);
            OList_Printf(list, "\n");
        }
    } else {
        OList_Printf(list, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n"_cp, Rec_Line_Prefix, m);
    }

    // The edge distances belong to the plate or to the angle, and this phrase fits the sentences
    // below to either.
    const char *edge = end_plate ? "des Stirnblechs" : "des Winkelprofils";
    // More than two bolts in a row need the distance between outer and inner bolt. The calculation
    // method is cited for splices only.
    if (m > 2) {
        if (g.kind == ANSCHLUSS_KIND_SPLICE)
            OList_Printf(list, "%sBerechnungsmethode (4 Schrauben je Reihe) nach %s\n", Rec_Line_Prefix,
                         TStub_Four_Bolt_Citation(g.four_bolt_method));
        OList_Printf(list, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                     S.inner_bolt_spacing);
    }
    OList_Printf(list, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, edge,
                 S.edge_side);
    if (end_plate) {
        OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r.lying ? "linken (oberen)" : "oberen", edge, S.edge_top);
        OList_Printf(list, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, r.lying ? "rechten (unteren)" : "unteren", edge, S.edge_bottom);
    } else {
        OList_Printf(list, "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand %s e╬\\1╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, edge, S.edge_top);
    }
    if (g.kind != ANSCHLUSS_KIND_SPLICE && S.column_end_distance > 0.001)
        OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, S.column_end_distance);
    // Pitches between rows exist only for an end plate with at least two; cleats give the
    // distances of their rows on the beam flange below.
    if (end_plate && n >= 2) print_pitches(list, S.pitch, n, false);
    if (!end_plate) {
        OList_Printf(list, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n"_cp, Rec_Line_Prefix, S.cleat_rows, m);
        // Edge distance and pitch on the beam flange are listed only when several rows make them
        // necessary.
        if (S.cleat_rows > 1) {
            OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels e╬\\t╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, S.cleat_edge);
            OList_Printf(list, "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, S.cleat_pitch);
        }
    }
}

// The three welds of the beam to the column or end plate, with their sidedness where it is fixed.
void print_connection_welds(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    // Special materials are not offered, so the weld lines carry no sub-record of one.
    int flange_code = -1, web_code = -1;
    // The codes start at -1, meaning that the sidedness is not fixed. A welded frame joint of
    // sub_kind 3 sets both to 0. A welded splice chooses for the flanges, 0 with two weld sides
    // and 1 otherwise, and keeps 0 for the web.
    if (S.connection_type == ANSCHLUSS_WELDED && r.frame_sub_kind == 3) {
        flange_code = web_code = 0;
    } else if (S.connection_type == ANSCHLUSS_WELDED && g.kind == ANSCHLUSS_KIND_SPLICE) {
        flange_code = S.splice_weld_sides == 2 ? 0 : 1;
        web_code = 0;
    }
    const char *member = r.lying ? "Stützen"_cp : "Träger"_cp;
    OList_Printf(list, "%sSchweißnähte im Anschluss"_cp, Rec_Line_Prefix);
    if (g.strap_present) OList_Printf(list, " Träger-Stirnblech"_cp);
    OList_Printf(list, ":\n");
    const OList_Indent in(list);
    // The label depends on the throat, but the weld routine is called in any case. The same
    // pattern holds for the web and the lower flange.
    if (S.weld_top.a > 0.001) OList_Printf(list, "%s%sflansch %s:  ", Rec_Line_Prefix, member, r.lying ? "links (oben)" : "oben");
    WeldChk_Print_Weld(&S.weld_top, flange_code, S.packing_present, list, 2);
    if (S.weld_web.a > 0.001) OList_Printf(list, "%s%ssteg:  ", Rec_Line_Prefix, member);
    WeldChk_Print_Weld(&S.weld_web, web_code, S.packing_present, list, 2);
    if (S.weld_bottom.a > 0.001)
        OList_Printf(list, "%s%sflansch %s:  ", Rec_Line_Prefix, member, r.lying ? "rechts (unten)" : "unten");
    WeldChk_Print_Weld(&S.weld_bottom, flange_code, S.packing_present, list, 2);
    // Contact can relieve only welds that exist, so the share is mentioned when at least one
    // throat is present: 0.5 is printed as 50 %.
    const bool throats = S.weld_top.a > 0.001 || S.weld_web.a > 0.001 || S.weld_bottom.a > 0.001;
    if (throats && S.contact_share > 0.001)
        OList_Printf(list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n"_cp, Rec_Line_Prefix,
                     S.contact_share * 100.0);
}

void print_rib(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    OList_Printf(list, "%sDreieckrippe", Rec_Line_Prefix);
    // The branch for other positions starts with "n", which turns the word before it into the
    // plural for the symmetric pair of ribs.
    OList_Printf(list, "%s", S.rib_position == 1 ? " (oben)" : S.rib_position == 2 ? " (unten)" : "n (symmetrisch)");
    OList_Printf(list, ":\n");
    const OList_Indent in(list);
    // Thickness and length are part of the line in every case, the width only if it is given.
    const int bits = kThickness | kLength | (S.rib_plate.b > 0.001 ? kWidth : 0);
    Plate_Print(&S.rib_plate, list, bits | r.o.material(kMaterial), r.o.extra, "R");
    if (S.rib_recess > 0.1) OList_Printf(list, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, S.rib_recess);
    if (S.rib_weld > 0.1) OList_Printf(list, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, S.rib_weld);
}

void print_strap(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    OList_Printf(list, "%sZuglasche:  ", Rec_Line_Prefix);
    OList_Printf(list, "Dicke t╬\\z╬r = %.1lf mm,  Breite b╬\\z╬r = %.1lf mm,  Länge l╬\\z╬r = %.1lf mm\n"_cp,
                 g.strap_thickness, g.strap_width, g.strap_length);
    OList_Printf(list, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        OList_Printf(list, "%s%d Schraubenreihe%s mit je 2 Schrauben am Trägerflansch\n"_cp, Rec_Line_Prefix, g.strap_rows,
                     g.strap_rows > 1 ? "n" : "");
        OList_Printf(list, "%sAchsabstand der Schrauben zum seitlichen Rand der Zuglasche e╬\\z2╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, g.strap_edge_side);
        OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Zuglasche (Endreihe) e╬\\z1╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, g.strap_edge_end);
        // The last argument gives the pitches the strap's own symbol, so they cannot be confused
        // with those of the end plate.
        if (g.strap_rows > 1) print_pitches(list, g.strap_pitch, g.strap_rows, true);
    }
    // The heading and both weld lines appear if either throat is present.
    if (g.strap_weld_flange > 0.1 || g.strap_weld_web > 0.1) {
        OList_Printf(list, "%sSchweißnähte im Anschluss Stütze-Zuglasche:\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(list);
        OList_Printf(list, "%sStützenflansche:  Schweißnähte a╬\\z,f╬r = %.1lf mm"_cp, Rec_Line_Prefix, g.strap_weld_flange);
        // An inclined strap meets the column flanges at two different angles: a beam at 10 degrees
        // gives 100 and 80.
        if (S.inclined)
            OList_Printf(list, ", Öffnungswinkel ┌ = %.1lf° / %.1lf°"_cp, 90.0 + S.beam_angle, 90.0 - S.beam_angle);
        OList_Printf(list, "\n");
        OList_Printf(list, "%sStützensteg:  Schweißnaht a╬\\z,w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, g.strap_weld_web);
    }
}

void print_beam_splice(const Input_Report &r, const Anschluss_Side &S) {
    FILE *list = r.o.list;
    // The haunch length field doubles as the position of the splice along the beam, so its value
    // is printed here as L_p.
    OList_Printf(list, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n"_cp, Rec_Line_Prefix,
                 S.haunch_length);
    const OList_Indent in(list);
    Plate_Print(&S.beam_splice_plate, list, kThickness | kWidth | kLength | r.o.material(kMaterialE), r.o.extra, "p");
    // Two rows of two bolts are fixed for this splice; only the distances come from the side. The
    // position check in Anschluss_Normalise_Side also assumes exactly one pitch.
    OList_Printf(list, "%s2 Schraubenreihen mit je 2 Schrauben:\n", Rec_Line_Prefix);
    OList_Printf(list, "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, S.beam_splice_edge_side);
    OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, S.beam_splice_edge_top);
    OList_Printf(list, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", Rec_Line_Prefix, S.beam_splice_pitch);
}

// Everything of one side after the column.
void print_side(Input_Report &r, Anschluss_Side &S, int side) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    // Gives back the indent at the end of the side, so the second side starts at the same level as
    // the first.
    const OList_Indent keep(list, true, 0.0);
    if (S.transfer_parameter > 0.01)
        OList_Printf(list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n"_cp, Rec_Line_Prefix, S.transfer_parameter);
    const int type = S.connection_type;
    // The bolts stand before the beam. A welded joint gets this block as well if its beam has a
    // bolted splice.
    if (type == ANSCHLUSS_END_PLATE || type == ANSCHLUSS_CLEATS || r.splice_bolts) print_side_bolts(r, S);
    print_beam(r, S);

    OList_Printf(list, "%s╬HNachweisparameter\n"_cp, Rec_Line_Prefix);
    // Each type prints its own heading and plates here. Bolts, welds, rib, strap and splice follow
    // as separate blocks, because several types share them. An unknown type prints nothing at this
    // point.
    switch (type) {
    case ANSCHLUSS_WELDED: print_welded(r, S, side); break;
    case ANSCHLUSS_COVER_PLATES: print_cover_plates(r, S); break;
    case ANSCHLUSS_END_PLATE: print_end_plate(r, S); break;
    case ANSCHLUSS_CLEATS: print_cleats(r, S); break;
    default: break;
    }
    if (type == ANSCHLUSS_END_PLATE || type == ANSCHLUSS_CLEATS) print_connection_bolts(r, S);
    // Cover plates and cleats are bolted throughout and therefore have no weld block.
    if (type == ANSCHLUSS_WELDED || type == ANSCHLUSS_END_PLATE) print_connection_welds(r, S);
    if (S.rib) print_rib(r, S);
    if (g.strap_present) print_strap(r, S);
    // A beam splice is reported only for a welded frame joint, whatever the switch holds for other
    // joints.
    if (type == ANSCHLUSS_WELDED && g.kind == ANSCHLUSS_KIND_FRAME && S.beam_splice) print_beam_splice(r, S);
    if (type == ANSCHLUSS_END_PLATE && g.mnv_interaction)
        OList_Printf(list, "%sNachweis mit der Komponentenmethode: MNV-Interaktion nach Cerfontaine (%s)\n", Rec_Line_Prefix,
                     "F. Cerfontaine, Dissertation, Université de Liège"_cp);
    if (g.axial_force_ignored)
        OList_Printf(list, "%sNachweis mit der Komponentenmethode: Normalkraftanteil im Biegemoment wird nicht berücksichtigt\n"_cp,
                     Rec_Line_Prefix);
}

// Intermediate stiffeners of the printed sides, which take over what the column's transverse
// stiffeners give.
void print_intermediate_stiffeners(const Input_Report &r, int stiffened_sides) {
    FILE *list = r.o.list;
    const Anschluss_Geometry &g = r.g;
    const Anschluss_Column &c = g.column;
    OList_Printf(list, "%sAnordnung von Zwischensteifen", Rec_Line_Prefix);
    // With two stiffened sides each gets a line of its own below the heading; a single one
    // continues on the heading's line. The indent beneath follows the same condition.
    if (stiffened_sides == 2) OList_Printf(list, "\n%s", Rec_Line_Prefix);
    else OList_Printf(list, " ");
    const OList_Indent in(list, stiffened_sides == 2);
    // The column's stiffeners are taken as printed, with automatic width and length filled in, so
    // that the text refers to values the reader has seen above.
    const Plate_Record st = stiffener_as_printed(c.stiffener_plate, c.section);
    const double cut_out = cut_out_as_printed(c.stiffener_recess, c.section);
    for (int k = 0; k < 2; ++k) {
        const Anschluss_Side &S = k == 0 ? g.right : g.left;
        // Index 0 is the right side and 1 the left one, as in the side loop of
        // Anschluss_Print_Input. A side that is not in use or has no stiffener of this kind is
        // passed over.
        if (!Anschluss_Side_In_Use(&g, k) || !S.intermediate_stiffener_set) continue;
        if (g.sides == ANSCHLUSS_SIDES_BOTH) OList_Printf(list, "%s", k == 0 ? "rechts" : "links");
        OList_Printf(list, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n"_cp, S.intermediate_stiffener_distance);
        OList_Printf(list, "%sSchweißnähte"_cp, Rec_Line_Prefix);
        if (st.b > 0.1) OList_Printf(list, ", Breite");
        // A dimension counts as taken over if the side leaves it below 0.1 and the column has one.
        // If the side gives 12 mm itself, the reference is left out and the 12 mm is printed at
        // the end of the line instead.
        if (S.intermediate_stiffener_thickness < 0.1 && c.stiffener_plate.t > 0.1) OList_Printf(list, ", Dicke");
        if (S.intermediate_stiffener_length < 0.1 && st.l > 0.1) OList_Printf(list, ", Länge"_cp);
        if (cut_out > 0.1) OList_Printf(list, ", Aussparung an den Steifen");
        OList_Printf(list, " s. Quersteifen");
        if (S.intermediate_stiffener_thickness > 0.1)
            OList_Printf(list, ", Dicke t╬\\st,z╬r = %.1lf mm"_cp, S.intermediate_stiffener_thickness);
        if (S.intermediate_stiffener_length > 0.1)
            OList_Printf(list, ", Länge l╬\\st,z╬r = %.1lf mm"_cp, S.intermediate_stiffener_length);
        OList_Printf(list, "\n");
    }
}

}  // namespace

void Anschluss_Print_Column(Anschluss_Column *column, FILE *list, int extra_info, int print_common_material,
                            int sides) {
    if (!column || !list) return;
    // The fastener setting is 0 because no bolts are printed for the column, so it has no effect
    // here.
    const Print_Options r{list, extra_info, print_common_material, 0};
    Profile_Record &section = column->section;
    OList_Printf(list, "%s╬HParameter der Stütze\n"_cp, Rec_Line_Prefix);
    Profile_Print(&section, list, 1, extra_info, r.profile_mode());
    print_web_plates(r, section, column->web_plate_count, column->web_plate, column->web_plate_weld);
    // Diagonals are reported below only together with transverse stiffeners, since their text
    // refers back to those.
    if (column->stiffeners < 1) return;

    OList_Printf(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Rec_Line_Prefix);
    // The text on the position of the stiffeners depends on the joint. With beams on both sides it
    // names the outermost flanges and, if a further distance is given, the additional stiffeners
    // at the inner ones.
    if (column->stiffener_distance > 0.1) {
        if (sides == ANSCHLUSS_SIDES_BOTH) {
            OList_Printf(list, " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm"_cp,
                         column->stiffener_distance);
            if (column->stiffener_distance_bottom > 0.1 || column->stiffener_distance_top > 0.1) {
                OList_Printf(list, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche"_cp, Rec_Line_Prefix);
                // Within this block each distance is judged by itself, so an entry of 0 at one end
                // leaves out that part only.
                if (column->stiffener_distance_top != 0.0)
                    OList_Printf(list, ", d╬\\sto╬r = %.1lf mm"_cp, column->stiffener_distance_top);
                if (column->stiffener_distance_bottom != 0.0)
                    OList_Printf(list, ", d╬\\stu╬r = %.1lf mm"_cp, column->stiffener_distance_bottom);
            }
            OList_Printf(list, ")");
        } else {
            OList_Printf(list, " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)"_cp,
                         column->stiffener_distance);
        }
    }
    OList_Printf(list, ":\n");
    const Plate_Record s = print_stiffener_plate(r, section, column->stiffener_plate, column->stiffener_recess,
                                                 column->stiffener_weld_flange, column->stiffener_weld_web);
    // Anschluss_Normalise_Column clears this mark, so diagonals show up here only if it has been
    // set again after the normalisation.
    if (column->diagonal_present) {
        const Diagonal d{column->diagonal_type, column->diagonal_angle, column->diagonal_plate,
                         column->diagonal_weld_flange, column->diagonal_weld_web};
        print_diagonals(r, d, s, cut_out_as_printed(column->stiffener_recess, section), false);
    }
}

int Anschluss_Print_Input(Anschluss_Geometry *geometry, FILE *list, int extra_info) {
    if (!geometry || !list) return 0;
    Anschluss_Geometry &g = *geometry;
    const OList_Indent keep(list, true, 0.0);
    // The values are assigned by position, so their order must match the members of Input_Report.
    // The list of codes starts with double-T sections alone.
    Input_Report r{{list, extra_info, g.print_common_material, g.print_common_fastener},
                   g,
                   g.kind == ANSCHLUSS_KIND_FRAME ? g.sub_kind : 0,
                   (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) && g.sub_kind == 2,
                   g.kind == ANSCHLUSS_KIND_FRAME && g.sub_kind == 1 && g.right.connection_type == ANSCHLUSS_WELDED &&
                       g.right.beam_splice,
                   {4, -1, -1},
                   0};
    // a cover-plate splice also takes flat bars
    if (g.kind == ANSCHLUSS_KIND_SPLICE && g.right.connection_type == ANSCHLUSS_COVER_PLATES) r.admitted[1] = 1;
    // Counted before the column is printed, because the number decides whether the block on
    // intermediate stiffeners appears and whether it needs one line or several.
    int stiffened = 0;
    for (int k = 0; k < 2; ++k)
        if (Anschluss_Side_In_Use(&g, k) && Anschluss_Geometry_Side(&g, k)->intermediate_stiffener_set) ++stiffened;

    // A splice joins two beams and has no column, so everything on the column is passed over.
    if (g.kind != ANSCHLUSS_KIND_SPLICE) {
        Anschluss_Column &c = g.column;
        // An automatic length below 0.1 is replaced in the caller's geometry and not in a copy, so
        // it is still there after the call. This has to happen before the column is printed, or
        // its length would be missing from the web plate line.
        if (c.web_plate_count >= 1 && c.web_plate.l < 0.1 && g.kind == ANSCHLUSS_KIND_BRACKET)
            c.web_plate.l = ConnGeo_Web_Plate_Length(&g, 0, 0, 0);
        Anschluss_Print_Column(&c, list, extra_info, g.print_common_material, g.sides);
        // A refusal is written directly below the column it concerns and does not stop the report.
        r.check_type(&c.section);
        if (stiffened >= 1) print_intermediate_stiffeners(r, stiffened);
        if (g.kind == ANSCHLUSS_KIND_FRAME || g.kind == ANSCHLUSS_KIND_HEAD) {
            // The strap and the head plate share their fields, so a strap that is present rules
            // out this line.
            if (g.sub_kind == 1 && g.strap_thickness > 0.1 && !g.strap_present) print_head_plate(r.o, g);
            // The head angle is delivered in radians and printed in degrees: 0.1 appears as 5.7.
            if (g.kind == ANSCHLUSS_KIND_HEAD)
                OList_Printf(list, "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n"_cp,
                             Rec_Line_Prefix, ConnGeo_Head_Angle(&g, 0) * kDegPerRad);
        }
    }
    // Right side first, then left. A side not in use is skipped, and the side heading appears only
    // for a joint with beams on both sides.
    for (int k = 0; k < 2; ++k) {
        if (!Anschluss_Side_In_Use(&g, k)) continue;
        if (g.sides == ANSCHLUSS_SIDES_BOTH)
            OList_Printf(list, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n"_cp, Rec_Line_Prefix, k == 0 ? "rechts" : "links");
        print_side(r, *Anschluss_Geometry_Side(&g, k), k);
    }
    // Covers the column and both sides: 1 as soon as one member's type was refused, although the
    // report has been written to its end.
    return r.refused;
}
