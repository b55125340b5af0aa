// The bracket's input protocol in the output list: the column with its web plates and stiffeners,
// each side with section, haunch, stiffeners, bolts, welds, rib, connection, load introduction and
// fatigue parameters, and the list of the checks that follow.
#include "konsole_report.h"

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "conn_geometry.h"
#include "fastener.h"
#include "olist_para.h"
#include "plate_record.h"
#include "profile_geometry.h"
#include "profile_record.h"
#include "rec_version.h"
#include "weld_check.h"

#include "plat_cp850.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// 1.5 sqrt(2): the cut-out of a stiffener at the fillet weld of a welded section.
const double kWeldedCutOut = 2.121320343559643;
// Handed to Konsole_Check_Profile_Type for the column and for each side's own profile, so both are
// judged by the same list.
const int kDoubleT[] = {4, -1};

// Plate selection bits: thickness, width, length; the material with its beta_w line.
enum { kPlateFull = 0x70, kPlateNoLength = 0x60, kPlateNoWidth = 0x50, kMaterial = 3 };

// The printed class letter and the friction coefficient that belongs to it; print_side picks the
// entry by the side's slip_class.
struct Slip_Class {
    const char *name;
    double mu;
};
// The position in the array is the value of slip_class, so the order must stay. The letter alone
// does not identify an entry: index 2 prints C with 0.30, index 4 prints C with 0.35.
const Slip_Class kSlipClasses[5] = {{"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}, {"C", 0.35}};

// The stiffener plate as printed: width and length from the section where they are not given.
Plate_Record stiffener_as_printed(const Plate_Record &plate, const Profile_Record &section) {
    // Works on a copy, so the record keeps its zeros and the values stay tied to the section.
    // Below 0.1 mm counts as not given. With h = 300 and flanges of 15 mm each, a missing length
    // becomes 300 - 15 - 15 = 270 mm. A missing thickness is not filled in.
    Plate_Record p = plate;
    if (p.b < 0.1) p.b = Profile_Flange_Outstand(&section);
    if (p.l < 0.1) p.l = section.h - section.t_o - section.t_u;
    return p;
}

// The stiffener cut-out, 1.5 r for a rolled section, 1.5 sqrt(2) a for a welded one, where not given.
double cut_out_as_printed(double c, const Profile_Record &section) {
    // An entered value of 0.1 mm or more wins. Otherwise a rolled section with r = 27 gives 40.5
    // mm, and a welded one with a = 5 gives about 10.6 mm. The result can still be 0 when the
    // radius or throat is 0.
    if (c >= 0.1) return c;
    return section.rolled ? 1.5 * section.r_top : kWeldedCutOut * section.a_bottom;
}

// Shared by the column and the bracket sides; `section` is the profile the stiffener stands in and
// supplies the missing plate sizes and the cut-out. `material` adds the material bits to the plate
// selection and is 0 when one steel holds for the whole connection.
void print_stiffener(FILE *list, const Plate_Record &plate, double c, double a_f, double a_w,
                      const Profile_Record &section, int material, int extra) {
    const OList_Indent in(list);
    Plate_Record p = stiffener_as_printed(plate, section);
    Plate_Print(&p, list, kPlateFull + material, extra, "st");
    double shown = cut_out_as_printed(c, section);
    // A cut-out that is neither given nor derivable from the section is left out, while the weld
    // line below is printed even for throats of 0.
    if (shown > 0.1) OList_Printf(list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, shown);
    OList_Printf(list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, a_f, a_w);
}

// A missing web-plate length: between the stiffener levels less the welds and half a stiffener,
// else the height of the connection at the column.
void default_web_plate_length(Konsole_Data_Block &d) {
    // Unlike the stiffener defaults this writes into the record, so print_column, which runs
    // later, finds the length there. A length of 0.1 mm or more is kept, so a second call changes
    // nothing once a length has been derived.
    if (d.web_plate_count <= 0 || d.web_plate.l >= 0.1) return;
    double t = d.web_plate.t < 0.1 ? d.column.t_w : d.web_plate.t;
    // The leg a_s sqrt(2) is deducted only for a throat smaller than the plate thickness: with t =
    // 10, a_s = 5 gives s = 7.07 mm, while a_s = 10 gives s = 0.
    double s = d.a_s >= 0.001 && d.a_s <= t - 0.001 ? d.a_s * std::sqrt(2.0) : 0.0;
    double l;
    if (d.stiffener_switch) {
        // derived[0] is the distance of the stiffeners, printed as d_st. With 300 mm, s = 7.07 and
        // a 10 mm stiffener the length is 300 - 14.14 - 5 = 280.86 mm.
        l = d.derived[0] - 2.0 * s - d.stiffener.t / 2.0;
    } else if (d.sides != KONSOLE_SIDES_BOTH) {
        // Index 0 is the right side and 1 the left, here and in the rest of the printing.
        l = d.side[d.sides == KONSOLE_SIDES_LEFT ? 1 : 0].conn_section.h;
    } else {
        double h_r = d.side[0].conn_section.h, h_l = d.side[1].conn_section.h;
        // Envelope of both connections, with the left one shifted down by v. For h_r = 300 and h_l
        // = 200, v = 150 gives max(300, 350) = 350 mm; v = -50 gives max(300, 150) + 50 = 350 mm.
        l = std::max(h_r, h_l + d.v) - std::min(d.v, 0.0);
    }
    // Deductions larger than the stiffener distance would give a negative length. At 0 the column
    // print selects the plate without its length.
    d.web_plate.l = std::max(l, 0.0);
}

// The bracket whose flange a stiffener of a two-sided bracket stands at, where the two brackets'
// flanges lie apart: ", an den Flanschen der Konsole links", or the upper and the lower one apart.
// A side's check counts the stiffeners at its own flanges only.
void print_stiffener_brackets(FILE *list, const Konsole_Data_Block &d) {
    // Depths of the upper and lower flange levels of each bracket, measured downwards from the top
    // edge of the right one. The left bracket therefore gets v added, and an end plate's overhangs
    // count only on a bolted side.
    double zt[2], zb[2];
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = d.side[k];
        const bool ep = s.conn_type == KONSOLE_BOLTED;
        const double v = k == 1 ? d.v : 0.0;
        zt[k] = ConnGeo_Half_Depth(s.conn_section.t_o, ep ? s.h_p_o : 0) + v;
        zb[k] = s.conn_section.h - ConnGeo_Half_Depth(s.conn_section.t_u, ep ? s.h_p_u : 0) + v;
    }
    // the side alone at a level, or null where both brackets' flanges lie there: within three
    // stiffener thicknesses, as the checks count a stiffener at a flange
    const double near = 3 * (d.stiffener.t > 0.1 ? d.stiffener.t : (d.side[1].bracket.t_o + d.side[1].bracket.t_u) / 2);
    // Null also comes back when neither bracket has a flange at the level. With near = 30 and
    // flange levels 10 (right) and 60 (left), a stiffener at 10 yields "rechts"; with the left one
    // at 25 both are near and no side is named.
    auto alone = [near](double level, const double z[2]) -> const char * {
        const bool r = std::fabs(z[0] - level) < near, l = std::fabs(z[1] - level) < near;
        return r == l ? nullptr : r ? "rechts" : "links";
    };
    // derived[1] is the depth of the upper stiffener and derived[0] the distance down to the lower
    // one, so both levels compare directly with zt and zb.
    const double top = d.derived[1], bottom = d.derived[1] + d.derived[0];
    const char *up = alone(top, zt), *down = alone(bottom, zb);
    // The joint wording needs the same side at both levels, and strcmp compares the words instead
    // of relying on equal addresses of the literals. The early return keeps the separate upper and
    // lower phrases from following it.
    if (up && down && std::strcmp(up, down) == 0) {
        OList_Printf(list, ", an den Flanschen der Konsole %s", up);
        return;
    }
    if (up) OList_Printf(list, ", oben an der Konsole %s", up);
    if (down) OList_Printf(list, ", unten an der Konsole %s", down);
}

// 1 when the column is of a kind the checks do not take.
int print_column(FILE *list, Konsole_Data_Block &d, int material, int profile_bits, int extra) {
    // Prints the column completely before its type is judged at the end, so a column the checks do
    // not take still appears in the protocol. `profile_bits` is 0 with uniform steel.
    OList_Printf(list, "%s╬HParameter der Stütze\n"_cp, Rec_Line_Prefix);
    Profile_Print(&d.column, list, 1, extra, profile_bits);
    if (d.web_plate_count > 0) {
        OList_Printf(list, "%sVerstärkung des Profils durch %d Stegblech(e):\n"_cp, Rec_Line_Prefix, d.web_plate_count);
        const OList_Indent in(list);
        // Thickness and width are filled in on a copy. The length needs no default here because
        // default_web_plate_length has already put it into the record.
        Plate_Record p = d.web_plate;
        if (p.t < 0.1) p.t = d.column.t_w;
        // Needs the thickness from the line before: the clear web depth is computed from the plate
        // thickness and the weld throat.
        if (p.b < 0.1) p.b = ConnGeo_Clear_Web_Depth(&d.column, d.a_s, p.t);
        Plate_Print(&p, list, (d.web_plate.l > 0.1 ? kPlateFull : kPlateNoLength) + material, extra, "s");
        if (d.a_s > 0.1) OList_Printf(list, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, d.a_s);
    }
    if (d.stiffener_switch) {
        OList_Printf(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Rec_Line_Prefix);
        if (d.derived[0] > 0.1) {
            if (d.sides == KONSOLE_SIDES_BOTH) {
                // The bracket opened here stays open while the bracket names and the inner
                // stiffeners are added, and is closed after them. The one-sided text further down
                // closes its own.
                OList_Printf(list, " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm"_cp,
                             d.derived[0]);
                print_stiffener_brackets(list, d);
                // The two inner levels are independent: one of them is enough for the line, and
                // each distance is added only where it is set.
                if (d.derived[2] > 0.1 || d.derived[3] > 0.1) {
                    OList_Printf(list, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche"_cp, Rec_Line_Prefix);
                    if (d.derived[2] != 0.0) OList_Printf(list, ", d╬\\sto╬r = %.1lf mm"_cp, d.derived[2]);
                    if (d.derived[3] != 0.0) OList_Printf(list, ", d╬\\stu╬r = %.1lf mm"_cp, d.derived[3]);
                }
                OList_Printf(list, ")");
            } else {
                OList_Printf(list, " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)"_cp,
                             d.derived[0]);
            }
        }
        // Ends the sentence for all the variants above, including the one where no stiffener
        // distance is known and nothing stands in brackets.
        OList_Printf(list, ":\n");
        print_stiffener(list, d.stiffener, d.c_st, d.a_st_f, d.a_st_w, d.column, material, extra);
    }
    return Konsole_Check_Profile_Type(&d.column, kDoubleT, list, 0, nullptr);
}

// The system axes of both brackets at the column and whether they meet in one point.
void print_two_sided(FILE *list, const Konsole_Record *r) {
    // The offset of the top edges is an input and is printed whenever it exceeds 0.1 mm. The
    // offset of the axes is derived and is judged only when the connection is checked.
    const Konsole_Data_Block &d = r->data;
    const double delta = Konsole_Axes_Offset(r);
    OList_Printf(list, "%s╬HZweiseitiger Träger-Stützenanschluss╬r"_cp, Rec_Line_Prefix);
    if (std::fabs(d.v) > 0.1) OList_Printf(list, ", Versatz der Trägeroberkanten rechts-links úv = %.1lf mm"_cp, d.v);
    OList_Printf(list, "\n");
    if (!r->conn_check) return;
    // one sentence on one line, which the page wraps where it must
    OList_Printf(
        list,
        "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite unabhängig "
        "von der anderen untersucht. "_cp,
        Rec_Line_Prefix);
    // except the column web panel, which takes both brackets' flange forces at once (5.3(3))
    OList_Printf(list, "%s", "Das Stützenstegfeld wird nach 5.3(3) mit beiden Seiten nachgewiesen. "_cp);
    // Three outcomes: up to 0.1 mm nothing is said, a small offset is only stated, and one that
    // breaks the rule is marked red and also recorded as a broken rule.
    if (std::fabs(delta) > 0.1) {
        if (!Konsole_Axes_Offset_Breaks_Rule(r)) {
            OList_Printf(list, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf mm."_cp, delta);
        } else {
            char text[64];
            std::snprintf(text, sizeof text, "\xA3 = %.1lf mm != 0", delta);
            OList_Printf(list, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s)."_cp,
                         Rec_Verdict_Red_Text(text));
            OList_Printf(list, "  %s", Rec_Verdict_EC3_Condition());
            // The rule text goes in as an argument of "%s", so a percent sign in it could not act
            // as a format. The temporary string lives until the call returns.
            Rec_EC3_Rule_Broken("%s", Konsole_Axes_Offset_Rule(r).c_str());
        }
    }
    OList_Printf(list, "\n");
}

// Section height h_b of a side for the total height at the column.
double section_height(const Konsole_Side_Record &s) {
    // Vertical height of the profile at the column. An angle uses its leg b_o, and a type not
    // listed gives 0, so the total height then consists of the haunch alone. An inclined profile
    // is cut vertically: h = 300 at 30° gives 300 / cos 30° = 346.4 mm.
    const Profile_Record &p = s.bracket;
    double h = 0.0;
    switch (p.type) {
    case PROFILE_FLAT:
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_T:
    case PROFILE_W:
    case PROFILE_HALF_I: h = p.h; break;
    case PROFILE_ANGLE: h = p.b_o; break;
    default: break;
    }
    if (h > 0.001 && std::fabs(s.alpha_b) > 0.1) h /= std::cos(s.alpha_b * kRadPerDeg);
    return h;
}

// The haunch angle in the record is measured against the horizontal; for an inclined bracket the
// angle against the beam is added as the difference, for instance 35° - 10° = 25°.
void print_haunch(FILE *list, const Konsole_Side_Record &s, int extra) {
    OList_Printf(list, "%sVoute: Neigungswinkel gegen die Horizontale ║╬\\v╬r = %.2lf°"_cp, Rec_Line_Prefix, s.alpha_v);
    if (s.inclined) OList_Printf(list, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°"_cp, s.alpha_v - s.alpha_b);
    OList_Printf(list, "\n");
    // without a haunch height the routine leaves the text alone: it starts empty
    char text[256] = "";
    // The call returns the height and also writes the text that the length line below prints, so
    // it has to come before that line. The height is used once more for the total at the end.
    double h_v = ConnGeo_Haunch_Height(s.L_k, s.alpha_b, s.alpha_v, text);
    {
        const OList_Indent in(list);
        OList_Printf(list, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n"_cp, Rec_Line_Prefix, s.L_k, text);
        // The haunch's own section is printed for a rolled bracket, or for any bracket in the
        // extended output. Radius and weld throat exclude each other by rolled_haunch, and a zero
        // value is left out.
        if (extra || s.bracket.rolled) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            OList_Printf(list, "Stegdicke t╬\\w,v╬r = %.1lf mm"_cp, s.t_w_v);
            OList_Printf(list, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm"_cp, s.b_f_v, s.t_f_v);
            if (s.rolled_haunch && s.r_v > 0.001) OList_Printf(list, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm"_cp, s.r_v);
            if (!s.rolled_haunch && s.a_v > 0.001) OList_Printf(list, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm"_cp, s.a_v);
            OList_Printf(list, "\n");
        }
    }
    // Adds the two vertical heights: 346.4 mm of the inclined profile and a 150 mm haunch give
    // 496.4 mm.
    OList_Printf(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 section_height(s) + h_v);
}

// Prints plate, overhangs and bolt rows of a bolted side. With uniform steel the material bits are
// dropped from the plate selection, leaving its sizes.
void print_end_plate(FILE *list, const Konsole_Side_Record &s, int uniform, int extra) {
    OList_Printf(list, "%sgeschraubter Stirnblechanschluss:", Rec_Line_Prefix);
    OList_Printf(list, "\n");
    OList_Printf(list, "%sStirnblech ", Rec_Line_Prefix);
    Plate_Print(&s.end_plate, list, kPlateFull + (uniform ? 0 : 7), extra, "p");
    OList_Printf(list, "\n");
    OList_Printf(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm,  h╬\\p,u╬r = %.1lf mm"_cp, Rec_Line_Prefix, s.h_p_o, s.h_p_u);
    OList_Printf(list, "\n");
    OList_Printf(list, "%sSchrauben", Rec_Line_Prefix);
    OList_Printf(list, ":\n");
    const OList_Indent in(list);
    int n = s.rows;
    OList_Printf(list, "%s%d Schraubenreihe%s mit je 2 Schrauben\n", Rec_Line_Prefix, n, n >= 2 ? "n" : "");
    OList_Printf(list, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                 "des Stirnblechs", s.e_2);
    OList_Printf(list, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, "oberen", "des Stirnblechs", s.e_o);
    // The lower edge distance is computed from the side by Konsole_Bottom_Row_Distance, whereas
    // the upper one is read from the record.
    OList_Printf(list, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n"_cp,
                 Rec_Line_Prefix, "unteren", "des Stirnblechs", Konsole_Bottom_Row_Distance(&s));
    if (n > 1) {
        // the record holds at most 20 spacings
        int spacings = std::min(n - 1, static_cast<int>(KONSOLE_MAX_SPACINGS));
        OList_Printf(list, "%sAchsabstand der Schraubenreihen voneinander", Rec_Line_Prefix);
        // spacing[i - 1] lies between rows i and i + 1. Five rows give four values, p1-2 to p4-5:
        // the first two are followed by a comma, the third by a line break, and the fourth ends
        // the list.
        for (int i = 1; i <= spacings; ++i) {
            OList_Printf(list, "  p╬\\%d-%d╬r = %.1lf mm"_cp, i, i + 1, s.spacing[i - 1]);
            if (i % 3 == 0) OList_Printf(list, "\n%s", Rec_Line_Prefix);
            else if (i < spacings) OList_Printf(list, ",");
        }
        OList_Printf(list, "\n");
    }
}

// Prints one side in full. `result` is only ever raised to 1, so an unsupported profile on one
// side is not cancelled by the other side.
void print_side(FILE *list, Konsole_Record *r, int k, int both, int extra, int &result) {
    Konsole_Data_Block &d = r->data;
    Konsole_Side_Record &s = d.side[k];
    const int uniform = r->uniform_steel_switch;
    const int material = uniform ? 0 : kMaterial;
    if (both) OList_Printf(list, "%s╬HAnschluss %s\n"_cp, Rec_Line_Prefix, k == 0 ? "rechts" : "links");
    // Gets the side by address and runs before its values are read below, so the print shows the
    // state the check leaves. default_web_plate_length and print_two_sided have already run by
    // then and use the side as the caller handed it over.
    Konsole_Check_Side(&s, nullptr, 0);
    OList_Printf(list, "%s╬HParameter des Trägers\n"_cp, Rec_Line_Prefix);
    Profile_Print(&s.bracket, list, 1, extra, uniform ? 0 : 7);
    if (s.inclined) {
        OList_Printf(list, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°"_cp, Rec_Line_Prefix, s.alpha_b);
        OList_Printf(list, "\n");
    }
    if (s.haunched) print_haunch(list, s, extra);
    if (s.stiffener_switch) {
        OList_Printf(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Rec_Line_Prefix);
        OList_Printf(list, ":\n");
        // Missing plate sizes follow the bracket's own profile, not the section at the face, which
        // may contain the haunch.
        print_stiffener(list, s.stiffener, s.c, s.a_st_f, s.a_st_w, s.bracket, material, extra);
    }
    // The section at the face is shown only for a haunched or inclined bracket, and only in the
    // extended output.
    if ((s.haunched || s.inclined) && extra) {
        OList_Printf(list, "%sIm Anschluss:  ", Rec_Line_Prefix);
        Profile_Print(&s.conn_section, list, 1, extra, 0);
    }
    // An unsupported type is only noted; the rest of the side is still printed.
    if (Konsole_Check_Profile_Type(&s.bracket, kDoubleT, list, 0, nullptr)) result = 1;

    const bool bolted = s.conn_type == KONSOLE_BOLTED;
    if (bolted) {
        OList_Printf(list, "%s╬HSchrauben\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(list);
        Bolt_Print(&s.bolt, s.shear_plane, 2, list, extra);
        // The range test protects the table access, and the class matters for slip-resistant bolts
        // only.
        if (s.bolt.slip_resistant && s.slip_class >= 0 && s.slip_class < 5) {
            const Slip_Class &c = kSlipClasses[s.slip_class];
            OList_Printf(list, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Rec_Line_Prefix, c.name, c.mu);
        }
        if (s.packing_switch) {
            OList_Printf(list, "%sFutterblech (Flanschverstärkung): "_cp, Rec_Line_Prefix);
            Plate_Print(&s.packing, list, kPlateFull + (uniform ? 0 : 1), extra, "bp");
            OList_Printf(list, "\n");
            // a width or length below the washer diameter is computed with d_p
            const double d_p = s.bolt.d_p;
            // Width and length are tested alike. With d_p = 30 a value of 25 gets the note that 30
            // is used, while a value below 0.001 counts as not given and passes without one. The
            // record itself is not changed.
            for (auto [v, name] : {std::pair{s.packing.b, "b"}, std::pair{s.packing.l, "l"}})
                if (v >= 0.001 && v < d_p)
                    OList_Printf(
                        list,
                        "%s%s╬\\bp╬r = %.1lf mm < d╬\\p╬r = %.1lf mm  ê  gerechnet mit %s╬\\bp╬r = %.1lf mm %s\n"_cp,
                        Rec_Line_Prefix, name, v, d_p, name, d_p, Rec_Verdict_Purple_Marks());
        }
    }
    OList_Printf(list, "%s╬HSchweißnähte\n"_cp, Rec_Line_Prefix);
    {
        const OList_Indent in(list);
        // The welds run along the section's flanges and web: their lengths come from the section at
        // the face (the weld check on the line cross-section), not from the weld record, whose length
        // the connection page neither shows nor keeps. The lines therefore name no length.
        auto weld_line = [&](const Weld_Record &w) {
            Weld_Record shown;
            // The copy has to come first, since it fills `shown` from the record; the length and
            // the full-length flag are then replaced in the copy alone.
            WeldChk_Copy_Weld(&w, &shown);
            shown.l_w = 0.0;
            shown.full_length = 1;
            WeldChk_Print_Weld(&shown, -1, s.packing_switch, list, 2);
        };
        OList_Printf(list, "%s%sflansch %s:  ", Rec_Line_Prefix, "Träger"_cp, "oben");
        weld_line(s.weld_top);
        OList_Printf(list, "%s%ssteg:  ", Rec_Line_Prefix, "Träger"_cp);
        weld_line(s.weld_web);
        OList_Printf(list, "%s%sflansch %s:  ", Rec_Line_Prefix, "Träger"_cp, "unten");
        weld_line(s.weld_bottom);
        // Contact is mentioned only when at least one of the three welds has a throat. The share
        // is stored as a fraction, so 0.5 prints as 50 %.
        bool throats = s.weld_top.a > 0.001 || s.weld_web.a > 0.001 || s.weld_bottom.a > 0.001;
        if (throats && s.contact_share > 0.001)
            OList_Printf(list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n"_cp, Rec_Line_Prefix,
                         s.contact_share * 100.0);
    }

    // A rib is printed only on a side without a haunch, even if its switch is still set. A rib
    // width of 0.001 mm or less is left out of the plate line.
    if (!s.haunched && s.rib_switch) {
        OList_Printf(list, "%s╬HDreieckrippe (unten)\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(list);
        Plate_Print(&s.rib, list, (s.rib.b > 0.001 ? kPlateFull : kPlateNoWidth) + material, extra, "R");
        if (s.a_R > 0.1)
            OList_Printf(list, "%sSchweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke a╬\\R╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, s.a_R);
        else
            // a rib without welds is not joined to column or beam
            OList_Printf(list,
                         "%sSchweißnähte an Stütze und Träger: keine (a╬\\R╬r = 0)  ê  die Rippe trägt nicht mit\n"_cp,
                         Rec_Line_Prefix);
    }

    OList_Printf(list, "%s╬HParameter der Verbindung \n"_cp, Rec_Line_Prefix);
    OList_Printf(list, "%sAbstand der Querbelastung úa = %.1lf mm\n"_cp, Rec_Line_Prefix, s.a);
    // The distance of the horizontal load is left out when the forces are given at the node, and
    // also when it is 0.1 mm or less.
    if (!r->node_forces_given && s.h > 0.1)
        OList_Printf(list, "%sAbstand der Horizontalbelastung úh = %.1lf mm\n"_cp, Rec_Line_Prefix, s.h);
    if (bolted) {
        print_end_plate(list, s, uniform, extra);
    } else {
        OList_Printf(list, "%sgeschweißter Anschluss"_cp, Rec_Line_Prefix);
        OList_Printf(list, "\n");
    }

    // The load's bearing length s_s is printed directly when there is no carrier beam. With a
    // carrier the profile is printed instead, and s_s follows only if its ribs are included.
    if (r->intro_check) {
        OList_Printf(list, "%sNachweis der Lasteinleitung:\n", Rec_Line_Prefix);
        const OList_Indent in(list);
        OList_Printf(list, "%sQuerbelastung auf dem Obergurt der Konsole ", Rec_Line_Prefix);
        if (!s.carrier_switch) {
            OList_Printf(list, "mit der Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n"_cp, s.s_s);
        } else {
            OList_Printf(list, "aus einem Lastträger (Trägerkreuzung)"_cp);
            // A library profile continues on the same line; one of another origin starts on a new
            // line.
            OList_Printf(list, s.carrier.origin == PROFILE_ORIGIN_LIBRARY ? "  " : "\n");
            Profile_Print(&s.carrier, list, extra, extra, 0);
            if (s.ribs_included)
                OList_Printf(list, "%sLasteinleitungslänge (Rippen) s╬\\s╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, s.s_s);
        }
    }
    if (r->fatigue_check) {
        OList_Printf(list, "%sNachweis der Ermüdung:\n"_cp, Rec_Line_Prefix);
        const OList_Indent in(list);
        OList_Printf(list, "%sSchadensäquivalenzfaktoren ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf"_cp, Rec_Line_Prefix,
                     s.lambda_sigma, s.lambda_tau);
        OList_Printf(list, "\n");
        if (d.mean_stress)
            OList_Printf(list, "%sMittelspannungseinfluss bei Druckspannungen berücksichtigen"_cp, Rec_Line_Prefix);
    }
}

}  // namespace

// Returns 1 when the column or a present side has a profile type the checks do not take, but still
// prints the whole protocol. A missing record or list gives 0, the same as no objection. The
// record is not read-only here: the web-plate length and the side check work on it directly.
int Konsole_Print_Input(Konsole_Record *r, FILE *list, int extra) {
    if (!r || !list) return 0;
    Konsole_Data_Block &d = r->data;
    const int material = r->uniform_steel_switch ? 0 : kMaterial;
    int result = 0;
    // Must run before print_column, which decides by the length in the record whether the web
    // plate is printed with or without it.
    default_web_plate_length(d);
    if (print_column(list, d, material, r->uniform_steel_switch ? 0 : 7, extra)) result = 1;
    const bool both = d.sides == KONSOLE_SIDES_BOTH;
    if (both) print_two_sided(list, r);
    for (int k = 0; k < 2; ++k)
        if (Konsole_Side_Present(d, k)) print_side(list, r, k, both, extra, result);

    // The closing list follows the same three switches that decide what the results contain, so
    // the reader sees which checks to expect.
    OList_Printf(list, "%s╬HErmittlung der Tragfähigkeiten\n"_cp, Rec_Line_Prefix);
    if (r->conn_check) {
        OList_Printf(list, "%sNachweis der Konsole-Stützenverbindung"_cp, Rec_Line_Prefix);
        OList_Printf(list, ", Grenzzustand der Tragfähigkeit (GZT)"_cp);
        OList_Printf(list, "\n");
    }
    if (r->intro_check) {
        OList_Printf(list, "%sNachweis der Lasteinleitung", Rec_Line_Prefix);
        OList_Printf(list, ", Trägerkreuzung, Grenzzustand der Tragfähigkeit (GZT)"_cp);
        OList_Printf(list, "\n");
    }
    if (r->fatigue_check) {
        OList_Printf(list, "%sErmüdungsnachweise der Verbindung sowie des Konsolprofils"_cp, Rec_Line_Prefix);
        OList_Printf(list, ", Grenzzustand der Ermüdung (GZE)\n"_cp);
    }
    // lateral-torsional buckling of the bracket is checked with the connection only
    if (!r->conn_check) OList_Printf(list, "%sNicht nachgewiesen: Biegedrillknicken der Konsole\n", Rec_Line_Prefix);
    return result;
}

// Depth at which each bracket's axis meets the column axis, measured from the top edge of the
// right bracket; the result is left minus right. Level axes at depths of 150 (right) and 100
// (left) with v = 50 give 150 - 150 = 0. A null record also gives 0.
double Konsole_Axes_Offset(const Konsole_Record *r) {
    if (!r) return 0.0;
    const Konsole_Data_Block &d = r->data;
    double y[2];
    for (int k = 0; k < 2; ++k) {
        const Konsole_Side_Record &s = d.side[k];
        y[k] = Konsole_Axis_Depth(&s) + (k == 1 ? d.v : 0.0);
        // The axis of a haunched or inclined bracket is taken at the mean of both angles. For 0°
        // and 20°, beta is 10° and tan(beta) = 0.176, so 150 mm to the column axis lowers it by
        // 26.4 mm, and a 20 mm end plate by another 3.5 mm.
        double beta = (s.alpha_b + s.alpha_v) / 2.0 * kRadPerDeg;
        if (std::fabs(beta) > 0.001) {
            if (s.conn_type == KONSOLE_BOLTED) y[k] += s.end_plate.t * std::tan(beta);
            // z_s is used as the column axis's distance from the left face, so the right bracket
            // gets the remainder h - z_s. The two differ for an unsymmetrical column.
            double face = k == 0 ? d.column.h - d.column.z_s : d.column.z_s;
            y[k] += face * std::tan(beta);
        }
    }
    return y[1] - y[0];
}

// The offset counts from a tenth of the larger section height at the face: heights of 300 and 400
// give a limit of 40 mm, so 39 mm passes. The separate 0.1 mm floor keeps a zero height from
// turning a zero offset into a breach.
bool Konsole_Axes_Offset_Breaks_Rule(const Konsole_Record *r) {
    if (!r || !r->conn_check || r->data.sides != KONSOLE_SIDES_BOTH) return false;
    const double delta = Konsole_Axes_Offset(r);
    const double h = std::max(r->data.side[0].conn_section.h, r->data.side[1].conn_section.h);
    return std::fabs(delta) > 0.1 && std::fabs(delta) >= 0.1 * h;
}

// Empty when the rule is kept or does not apply, so a caller can test the string itself.
// print_two_sided records the same text when it marks the offset.
std::string Konsole_Axes_Offset_Rule(const Konsole_Record *r) {
    if (!Konsole_Axes_Offset_Breaks_Rule(r)) return {};
    char text[120];
    std::snprintf(text, sizeof text,
                  "Die Systemlinien der Träger treffen sich nicht in einem Punkt (ú = %.1lf mm != 0)"_cp,
                  Konsole_Axes_Offset(r));
    return text;
}
