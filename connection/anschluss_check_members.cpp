// The connection data check's checks of members, plates, welds and ribs: section types, the cover
// plates of a splice, tension plate, flange cleats, haunch width, end plate and its rows, four bolts
// per row, triangular ribs, separation layer, packing plate, bolts, overhang rows and strap bolts.
#include "anschluss_check_steps.h"

#include "anschluss_normalise.h"
#include "anschluss_record.h"
#include "bolt_check.h"
#include "conn_geometry.h"
#include "lasche_checks.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Section type codes admitted by Anschluss_Check_Profile_Type; each list ends with -1, so a new
// code has to go in before it.
const int kDoubleT[] = {4, -1};
const int kAngle[] = {3, -1};
const int kFlat[] = {1, -1};

// The splice steps call through splice_checks, a copy that Anschluss_Set_Splice_Checks can replace
// for the whole program; kLascheChecks keeps the defaults to go back to.
const Anschluss_Splice_Check_Entries kLascheChecks = {Lasche_Check_Plates, Lasche_Check_Bolt_Spacing};
Anschluss_Splice_Check_Entries splice_checks = kLascheChecks;

// Only the right side's connection type decides; the left side's is not read.
bool cover_plate_splice(const Anschluss_Geometry *g) {
    return g->kind == ANSCHLUSS_KIND_SPLICE && g->right.connection_type == ANSCHLUSS_COVER_PLATES;
}

// Every kind other than a splice counts as having a column, so a new kind without one has to be
// excluded here.
bool has_column(const Anschluss_Geometry *g) { return g->kind != ANSCHLUSS_KIND_SPLICE; }

// An error line "<prefix><text> !!" and, with boxes, its message box.
void report_error(FILE *list, int boxes, const char *text, const char *box) {
    // List and boxes work independently, and a null list is allowed. The caller still has to set
    // its own result, since nothing is returned here.
    if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text, Rec_Verdict_Red_Marks());
    if (boxes) PrintMessage("%s", box);
}

// Width of the column flange a side meets: the second flange for the right side, the first for the
// left; 0 without a column.
double met_flange_width(const Anschluss_Geometry *g, int side) {
    // The 0 drops out of the std::max in Anschluss_Check_Side_Connection, so the haunch limit of a
    // splice comes from the remaining widths.
    if (!has_column(g)) return 0;
    return side == 0 ? g->column.section.b_u : g->column.section.b_o;
}

// The haunch flange not wider than the widest of the given widths.
int check_haunch_width(const Anschluss_Side &S, double limit, FILE *list, int boxes) {
    // The 0.001 absorbs rounding: against a limit of 200 a flange of 200.0005 passes and one of
    // 200.01 is reported. A side without a haunch passes whatever its stored width.
    if (!S.haunched || S.haunch_flange_width <= limit + 0.001) return 0;
    if (list) OList_Printf(list, "%sVoutenbreite > %.1lf mm %s\n", Rec_Line_Prefix, limit, Rec_Verdict_Red_Marks());
    if (boxes) PrintMessage("Voutenbreite > %.1lf mm!", limit);
    return 1;
}

// The rows on the end plate: within the plate, four bolts per row only in a splice.
int check_end_plate_rows(const Anschluss_Geometry *g, const Anschluss_Side &S, FILE *list, int boxes) {
    int result = 0;
    // A distance of zero or below means that the rows use up the whole plate height, so the last
    // one lies on or past the lower edge.
    if (S.edge_bottom < 0.001) {
        report_error(list, boxes, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs"_cp,
              "Schraubenreihe außerhalb des Stirnblechs!"_cp);
        result = 1;
    }
    if (S.bolts_per_row == 4 && g->kind != ANSCHLUSS_KIND_SPLICE) {
        report_error(list, boxes,
              "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden"_cp,
              "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"_cp);
        result = 1;
    }
    return result;
}

// The triangular rib against the free column end, the end-plate overhangs and its recess; the
// rib weld raised to its minimum with a notice; the plate's dimensions.
int check_rib(Anschluss_Side &S, FILE *list, int boxes) {
    int result = 0;
    // Position 2 skips the tests at the top and 1 skips the test at the bottom; with any other
    // value both ends are tested.
    const int placement = S.rib_position;
    const double l_R = S.rib_plate.l, e_1 = S.column_end_distance;
    const std::string beyond_column = "Dreieckrippe: Blechlänge > freier Rand der Stütze"_cp;
    std::string beyond_column_box = beyond_column;
    beyond_column_box += "!";
    if (S.connection_type != ANSCHLUSS_END_PLATE) {
        // A column end distance of 0 switches this test off instead of failing it. With e_1 = 80
        // and a rib 100 long the rib is reported, with e_1 = 100 it fits.
        if (placement != 2 && e_1 > 0.001 && e_1 < l_R) {
            report_error(list, boxes, beyond_column.c_str(), beyond_column_box.c_str());
            result = 1;
        }
    } else {
        const double h_po = S.end_plate_overhang_top, h_pu = S.end_plate_overhang_bottom;
        if (placement != 2) {
            // With a top overhang the rib has to fit on the plate; only without one is the column
            // end the limit. There the rib's length is added to the edge distance of the rows: e_1
            // = 120, edge_top = 40 and l_R = 100 give 120 < 140, an error.
            if (h_po >= 0.001) {
                if (h_po > 0.001 && h_po < l_R) {
                    report_error(list, boxes, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand"_cp,
                          "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"_cp);
                    result = 1;
                }
            } else if (e_1 > 0.001 && e_1 < S.edge_top + l_R) {
                report_error(list, boxes, beyond_column.c_str(), beyond_column_box.c_str());
                result = 1;
            }
        }
        // The bottom has no column end test to fall back on: without a bottom overhang nothing is
        // checked here.
        if (placement != 1 && h_pu > 0.001 && h_pu < l_R) {
            report_error(list, boxes, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand"_cp,
                  "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!"_cp);
            result = 1;
        }
    }
    // The rib has to be longer than its recess, not just equal to it: 30 against 30 is already
    // reported.
    if (S.rib_recess > 0.001 && l_R < S.rib_recess + 0.001) {
        report_error(list, boxes, "Dreieckrippe: Blechlänge < Aussparung"_cp, "Dreieckrippe: Blechlänge < Aussparung!"_cp);
        result = 1;
    }
    // The normalising call has to stay to the left of the &&, otherwise the weld would not be
    // raised when there is no list. Raising it is only a notice and leaves the result as it is.
    if (Anschluss_Normalise_Rib_Weld(&S) && list)
        OList_Printf(list, "%sDreieckrippe: wirksame Nahtdicke a\xCE\\R\xCEr < %.1lf mm, wird auf a\xCE\\R\xCEr = %.1lf mm gesetzt.\n",
                     Rec_Line_Prefix, 3.0, 3.0);
    // The check works on a copy, so a missing width can be filled in from the length (l = 100, b =
    // 0 is checked as 100 x 100) without the stored rib changing its width.
    Plate_Record plate = S.rib_plate;
    if (plate.b < 0.1) plate.b = plate.l;
    if (Plate_Check_Dimensions(&plate, list, boxes, 0x71, "Dreieckrippen: ")) result = 1;
    // Only the material goes back into the side; the assumed width is dropped with the copy.
    S.rib_plate.mat = plate.mat;
    return result;
}

// The separation layer under the end plate: its size from the plate, its largest size, its
// material and its thickness against the plate.
int check_layer(Anschluss_Side &S, FILE *list, int boxes) {
    int result = 0;
    // Has to come first, because the size limits below read the width and length it leaves in the
    // record.
    Anschluss_Normalise_Layer_Size(&S);
    Plate_Record &e = S.layer_plate;
    // Too wide is an error, too long only a purple notice that leaves the result at 0. A layer of
    // 1200 x 1500 passes with the notice; one 1300 wide fails, and its length is then not
    // mentioned.
    if (e.b > 1200.1) {
        report_error(list, boxes, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten"_cp,
              "Maximale Trennschichtgröße überschritten!"_cp);
        result = 1;
    } else if (e.l > 1200.1 && list) {
        OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix,
                     "Die maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig eingebaut werden"_cp,
                     Rec_Verdict_Purple_Marks());
    }
    // The material is emptied before the plate check and E is set to 0 again after it, so the
    // layer leaves with no stiffness whatever the check has filled in.
    Mat_Clear(&e.mat);
    if (Plate_Check_Dimensions(&e, list, boxes, 0x70, "Trennschicht: ")) result = 1;
    e.mat.E = 0;
    S.layer_safety = 1.0;
    if (e.t > S.end_plate.t + 0.001) {
        report_error(list, boxes, "Die Trennschichtdicke ist größer als die Stirnblechdicke"_cp,
              "Trennschichtdicke größer Stirnblechdicke!"_cp);
        result = 1;
    }
    return result;
}

// Fitted bolts carry their shank in the shear plane.
int check_fitted(const Fastener_Record &f, int thread_in_shear, FILE *list, int boxes) {
    if (!f.fitted || !thread_in_shear) return 0;
    report_error(list, boxes, "Bei Passschrauben liegt der Schaft in der Scherfuge", "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    return 1;
}

// At most one row in each overhang of the end plate.
int check_overhang_rows(const Anschluss_Side &S, FILE *list, int boxes) {
    const int n = Anschluss_Side_Rows(&S);
    int result = 0;
    // Captures result by reference, so reporting either overhang also fails the check.
    auto report = [&](const char *where) {
        std::string text = "Es kann maximal eine Schraubenreihe im Überstand ("_cp;
        text += where;
        text += ") berücksichtigt werden"_cp;
        if (boxes) PrintMessage("%s !", text.c_str());
        if (list) OList_Printf(list, "%s%s %s\n", Rec_Line_Prefix, text.c_str(), Rec_Verdict_Red_Marks());
        result = 1;
    };
    const double e_o = S.edge_top, e_u = S.edge_bottom;
    // The first row lies in the overhang and the second, one pitch further, still does too. With
    // an overhang of 120 and an edge distance of 40, a pitch of 70 gives 110 and is reported, a
    // pitch of 90 gives 130 and passes. n > 1 makes sure that there is a second row.
    if (e_o < S.end_plate_overhang_top && n > 1 && e_o + S.pitch[0] <= S.end_plate_overhang_top) report("oben");
    // The same test counted from the lower edge: n rows have n - 1 pitches, so the last is pitch[n
    // - 2], for three rows pitch[1]. n >= 2 keeps the index from going negative.
    if (e_u < S.end_plate_overhang_bottom && n >= 2 && e_u + S.pitch[n - 2] <= S.end_plate_overhang_bottom)
        report("unten");
    return result;
}

} // namespace

// The entries are copied, so the caller's structure need not live on. Null restores the defaults.
// Both pointers have to be set, as the splice steps call them without testing them.
void Anschluss_Set_Splice_Checks(const Anschluss_Splice_Check_Entries *entries) {
    splice_checks = entries ? *entries : kLascheChecks;
}

int Anschluss_Check_Section_Types(Anschluss_Geometry *g, FILE *list, int, int boxes) {
    if (!g) return 0;
    if (cover_plate_splice(g)) {
        // Beams joined by cover plates may be double-T or flat sections, unlike the double-T only
        // rule in Anschluss_Check_Side_Start.
        const int admitted[] = {4, 1, -1};
        int result = Anschluss_Check_Profile_Type(&g->right.beam, admitted, list, boxes, "Trägerprofil: "_cp);
        result |= Anschluss_Check_Profile_Type(&g->left.beam, admitted, list, boxes, "Trägerprofil links: "_cp);
        // A silent probe, with no list and no boxes. A flat right beam has no flanges to cover, so
        // both flange plate sets are switched off in the geometry; Anschluss_Check_Splice_Plates
        // sees this only if it runs afterwards.
        if (Anschluss_Check_Profile_Type(&g->right.beam, kFlat, nullptr, 0, nullptr) == 0 &&
            Profile_Type_Matches(PROFILE_FLAT, g->right.beam.type))
            g->plates_top.kind = g->plates_bottom.kind = 0;
        return result ? 1 : 0;
    }
    // A splice without cover plates has nothing to check here; its beams are tested side by side
    // in Anschluss_Check_Side_Start.
    if (!has_column(g)) return 0;
    return Anschluss_Check_Profile_Type(&g->column.section, kDoubleT, list, boxes, "Stützenprofil: "_cp);
}

int Anschluss_Check_Splice_Plates(Anschluss_Geometry *g, FILE *list, int level, int boxes) {
    if (!g || !cover_plate_splice(g)) return 0;
    int result = 0;
    Lasche_Set &top = g->plates_top, &web = g->plates_web, &bottom = g->plates_bottom;
    // A kind of 0 means that the set is absent. The error does not end the step; the three plate
    // checks still run.
    if (!top.kind && !web.kind && !bottom.kind) {
        if (list) OList_Printf(list, "%sLaschenstoß: keine Laschen vorhanden!\n"_cp, Rec_Line_Prefix);
        if (boxes) PrintMessage("%s", "Laschenstoß: keine Laschen vorhanden!"_cp);
        result = 1;
    }
    const Profile_Record *left = &g->left.beam, *right = &g->right.beam;
    const double offset = g->splice_height_offset, gap = g->splice_gap;
    // Without flange plates the web plates are the only ones, so the label needs no "Steg" to tell
    // them apart.
    const char *web_label = (top.kind || bottom.kind) ? "Steglasche: " : "Lasche: ";
    result |= splice_checks.plates(&top, left, right, offset, 0, gap, LASCHE_TOP_FLANGE, list, boxes, level,
                                   "Gurtlasche oben: ") ? 1 : 0;
    // Only the web plates pass on an offset of their own; both flange sets pass 0 in its place.
    result |= splice_checks.plates(&web, left, right, offset, g->web_plates_offset, gap, LASCHE_WEB, list, boxes, level,
                                   web_label) ? 1 : 0;
    result |= splice_checks.plates(&bottom, left, right, offset, 0, gap, LASCHE_BOTTOM_FLANGE, list, boxes, level,
                                   "Gurtlasche unten: ") ? 1 : 0;
    return result;
}

int Anschluss_Check_Splice_Bolt_Spacing(Anschluss_Geometry *g, FILE *list, int level, int boxes) {
    if (!g || !cover_plate_splice(g)) return 0;
    const Profile_Record *left = &g->left.beam, *right = &g->right.beam;
    int result = splice_checks.bolt_spacing(&g->plates_top, left, right, LASCHE_TOP_FLANGE, list, boxes, level) ? 1 : 0;
    result |= splice_checks.bolt_spacing(&g->plates_web, left, right, LASCHE_WEB, list, boxes, level) ? 1 : 0;
    // Equal top and bottom sets are checked once, as the top flange, which avoids the same
    // messages twice.
    if (!Lasche_Equal_Set(&g->plates_top, &g->plates_bottom))
        result |= splice_checks.bolt_spacing(&g->plates_bottom, left, right, LASCHE_BOTTOM_FLANGE, list, boxes, level) ? 1 : 0;
    return result;
}

int Anschluss_Check_Tension_Plate(Anschluss_Geometry *g, int side, FILE *list, int, int boxes) {
    Anschluss_Side *S = Anschluss_Geometry_Side(g, side);
    if (!S || (g->kind != ANSCHLUSS_KIND_FRAME && g->kind != ANSCHLUSS_KIND_HEAD) || S->connection_type != ANSCHLUSS_WELDED)
        return 0;
    int present = 0;
    double welds[2] = {0, 0};
    Plate_Record plate;
    Plate_Clear(&plate);
    // Fills the presence flag, both weld thicknesses and the plate; without a plate the step ends
    // with no error.
    ConnGeo_Get_Tension_Plate(g, 0, 0, &present, nullptr, &welds[0], &welds[1], &plate);
    if (!present) return 0;
    int result = Plate_Check_Dimensions(&plate, list, boxes, 0x61, "Zugblech: ") ? 1 : 0;
    const double t_z = plate.t;
    // The thinnest part joined limits the weld: a plate of 15, a beam flange of 12 and a column
    // flange of 10 give 10. The plate thickness is read after the dimension check has gone over
    // the record.
    double t_min = std::min(t_z, S->beam.t_o);
    if (has_column(g)) t_min = std::min(t_min, g->column.section.t_o);
    // Completed by "blech" in the messages, giving "Stützenkopfblech" or "Zugblech".
    const char *word = g->kind == ANSCHLUSS_KIND_HEAD ? "Stützenkopf"_cp : "Zug";
    const char *subscripts[2] = {"z,f", "z,w"};
    for (int k = 0; k < 2; ++k) {
        double a = welds[k];
        // A weld as thick as the plate is a full-penetration weld.
        if (a > t_z - 0.001) a = t_min;
        // With a plate of 15 and a limit of 10, a weld of 12 is reported, while one of 15 was set
        // to 10 above and passes.
        if (a <= t_min + 0.001) continue;
        if (list) {
            OList_Printf(list, "%sSchweißnaht am %sblech a╬\\%s╬r = %.1lf mm > Blechdicke min(t╬\\z╬r"_cp,
                         Rec_Line_Prefix, word, subscripts[k], a);
            if (has_column(g)) OList_Printf(list, ", t\xCE\\c,fo\xCEr");
            OList_Printf(list, ", t\xCE\\b,fo\xCEr) = %.2lf mm %s\n", t_min, Rec_Verdict_Red_Marks());
        }
        if (boxes) PrintMessage("Schweißnaht am %sblech überprüfen!"_cp, word);
        result = 1;
    }
    return result;
}

int Anschluss_Check_Side_Start(Anschluss_Geometry *g, int side, FILE *list, int, int boxes) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s) return 0;
    int result = 0;
    // Cover plate splices are left out because Anschluss_Check_Section_Types has its own rule for
    // them; the double-T list would reject their flat beams.
    if (!cover_plate_splice(g))
        result |= Anschluss_Check_Profile_Type(&s->beam, kDoubleT, list, boxes, "Trägerprofil: "_cp);
    if (s->connection_type != ANSCHLUSS_CLEATS) return result;
    result |= Anschluss_Check_Profile_Type(&s->cleat_section, kAngle, list, boxes, "Winkelprofil: ");
    // The cleat connection is calculated without inclinations, so entered angles are overwritten
    // in the geometry, even if a test below fails.
    s->beam_angle = s->haunch_angle = s->mean_face_angle = 0;
    if (s->cleat_length < 1.0) {
        report_error(list, boxes, "Flanschwinkel: Winkelbreite überprüfen"_cp, "Flanschwinkel: Winkelbreite überprüfen!"_cp);
        result = 1;
    }
    // The gap may be as large as the leg is thick: 10 against 10 passes, 12 against 10 is
    // reported.
    if (s->cleat_gap > s->cleat_section.t_o + 0.001) {
        report_error(list, boxes, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels",
              "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!");
        result = 1;
    }
    return result;
}

// Errors are collected and the later steps still run, so one call can report several. The order
// matters: the normalising steps change the side, and the plate, bolt and overhang checks after
// them read the changed values.
int Anschluss_Check_Side_Connection(Anschluss_Geometry *g, int side, FILE *list, int, int boxes) {
    Anschluss_Side *s = Anschluss_Geometry_Side(g, side);
    if (!s) return 0;
    Anschluss_Side &S = *s;
    const int type = S.connection_type;
    const Profile_Record &face = S.face_section;
    int result = 0;

    // The bolt-row model of end plates and cleats has room for 1 to 20 rows.
    if ((type == ANSCHLUSS_END_PLATE || type == ANSCHLUSS_CLEATS) && (S.rows < 1 || S.rows > ANSCHLUSS_MAX_ROWS)) {
        char text[96];
        std::snprintf(text, sizeof text, "Anzahl der Schraubenreihen n = %d nicht zulässig (1 bis %d)"_cp, S.rows,
                      int(ANSCHLUSS_MAX_ROWS));
        report_error(list, boxes, text, text);
        result = 1;
    }
    if (type == ANSCHLUSS_WELDED)
        result |= check_haunch_width(S, std::max({face.b_o, face.b_u, met_flange_width(g, side)}), list, boxes);
    // The end plate's own width joins the limit here: face flanges of 200, a plate of 220 and a
    // column flange of 300 allow a haunch 300 wide.
    if (type == ANSCHLUSS_END_PLATE) {
        result |= check_end_plate_rows(g, S, list, boxes);
        result |= check_haunch_width(S, std::max({face.b_o, face.b_u, S.end_plate.b, met_flange_width(g, side)}), list,
                                     boxes);
    }
    if (type == ANSCHLUSS_CLEATS && S.cleat_rows > 0) {
        const Profile_Record &a = S.cleat_section;
        const double r_a = a.rolled ? a.r_top : a.a_top;
        // What is left of the leg after the rows, the other leg's thickness with the edge
        // distance, and the root. For h = 200, two rows, t_o + edge = 65 and a root of 15, a pitch
        // of 70 leaves 50; a pitch of 125 leaves -5 and is reported.
        if (a.h - (S.cleat_rows - 1) * S.cleat_pitch - (a.t_o + S.cleat_edge) - r_a < 0.001) {
            report_error(list, boxes, "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)"_cp,
                  "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!"_cp);
            result = 1;
        }
    }
    Anschluss_Normalise_Row_Tables(&S);
    if (S.rib) result |= check_rib(S, list, boxes);
    if (type == ANSCHLUSS_END_PLATE && S.layer_type > 0) result |= check_layer(S, list, boxes);
    Anschluss_Normalise_Welds(g, side);
    Anschluss_Normalise_Packing_Plate(&S);

    if (type == ANSCHLUSS_END_PLATE || type == ANSCHLUSS_CLEATS) {
        if (type == ANSCHLUSS_END_PLATE)
            result |= Plate_Check_Dimensions(&S.end_plate, list, boxes, 0x71, "Stirnblech: ") ? 1 : 0;
        else
            result |= Profile_Build(&S.cleat_section, list, boxes, "Winkelprofil: ") ? 1 : 0;
        result |= Bolt_Check_Validity(&S.bolts, list, boxes) ? 1 : 0;
        if (type == ANSCHLUSS_CLEATS) result |= Bolt_Check_Validity(&S.cleat_bolts, list, boxes) ? 1 : 0;
        // Runs after Anschluss_Normalise_Packing_Plate, so it checks the plate as that step leaves
        // it. A splice has no column flange to reinforce.
        if (has_column(g) && S.packing_present)
            result |= Plate_Check_Dimensions(&S.packing_plate, list, boxes, 0x51, "Flanschverstärkung: "_cp) ? 1 : 0;
        result |= check_fitted(S.bolts, S.thread_in_shear, list, boxes);
        // With a common fastener the cleat bolts get no shank test of their own, the one for
        // S.bolts stands for both; their validity is still checked above.
        if (type == ANSCHLUSS_CLEATS && !g->print_common_fastener)
            result |= check_fitted(S.cleat_bolts, S.cleat_thread_in_shear, list, boxes);
        if (type == ANSCHLUSS_END_PLATE) result |= check_overhang_rows(S, list, boxes);
    }
    // Runs for welded sides too, and last, once the bolt records have been through their validity
    // check.
    Anschluss_Normalise_Preload(&S);
    return result;
}

int Anschluss_Check_Strap(Anschluss_Geometry *g, FILE *list, int, int boxes) {
    // The strap exists only in frames of sub-kind 1 or 2; elsewhere strap data left in the
    // geometry is ignored.
    if (!g || g->kind != ANSCHLUSS_KIND_FRAME || (g->sub_kind != 1 && g->sub_kind != 2) || !g->strap_present) return 0;
    int result = Bolt_Check_Validity(&g->strap_fastener, list, boxes) ? 1 : 0;
    result |= check_fitted(g->strap_fastener, g->strap_thread_in_shear, list, boxes);
    // The strap check divides the tension among its rows and reads 1 to 20 pitches.
    if (g->strap_rows < 1 || g->strap_rows > ANSCHLUSS_MAX_ROWS) {
        char text[112];
        std::snprintf(text, sizeof text, "Zuglasche: Anzahl der Schraubenreihen n = %d nicht zulässig (1 bis %d)"_cp,
                      g->strap_rows, int(ANSCHLUSS_MAX_ROWS));
        report_error(list, boxes, text, text);
        result = 1;
    }
    return result;
}
