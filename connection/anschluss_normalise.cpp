// Normalisation of the column block and of the sides of a connection geometry: sections validated,
// stiffeners and web plates clipped to what fits, weld throats raised to the 3 mm minimum with a
// notice, an invalid haunch dropped, the side's derived block and its section at the connection
// face recomputed; and the test of a section type against the types a connection admits.
#include "anschluss_normalise.h"

#include "anschluss_record.h"
#include "conn_geometry.h"
#include "gk_formulas.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "program_state.h"
#include "rec_version.h"
#include "vexowin_msg.h"
#include "weld_check.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Exact match against the five I-shaped type codes. The column and side rules switch off
// stiffeners and web plates for any other type, and a side also loses its haunch and inclination.
bool is_i_type(int type) {
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// Lowers and never raises. A limit of 0 would wipe out the value, so a caller whose thickness may
// still be unset has to test it first, as the haunch weld does.
void clip_to(double *a, double t) {
    if (*a > t) *a = t;
}

// Raised to the minimum or, when not raised, clipped to the plate thickness.
void raise_or_clip(double *a, double t, const char *subscript, const char *label, FILE *list) {
    // A raised throat is left above the plate thickness, because clipping would undo the minimum.
    // With t = 6 mm a throat of 8 mm becomes 6 mm; with t = 2 mm a throat raised to 3 mm stays at
    // 3 mm.
    if (!WeldChk_Raise_Throat(a, subscript, label, list)) clip_to(a, t);
}

// Length and width of a transverse stiffener clipped to the free web depth and the flange outstand
// of the section, its dimensions checked; returns the check's result and sets spans (the
// stiffener reaches across the free depth).
int stiffener_dimensions(Plate_Record *plate, double recess, const Profile_Record &section, int *spans,
                         const char *label, FILE *list, int boxes) {
    const double h_f = section.h - (section.t_o + section.t_u);
    const double c = recess;
    double &L = plate->l;
    // Taken before the clipping below, so a length set to 0 for being too short is not mistaken
    // for an automatic one and leaves spans at 0. An automatic length is kept as stored and counts
    // as spanning.
    const bool automatic = !(L > 0.1);
    if (!automatic) {
        // A length that ends within one cut-out of the free depth snaps to the full depth. With
        // h_f = 200 and c = 15 the limit is 185.001, so 190 becomes 200 and 150 stays.
        if (L > h_f + 0.001 - c) L = h_f;
        // Two corner cut-outs must fit into the length: with c = 15 a length of 25 is below 30 and
        // becomes 0.
        if (L < 2 * c) L = 0;
    }
    *spans = automatic ? 1 : (L > h_f - 0.1 ? 1 : 0);
    double &b = plate->b;
    if (b > 0.1) {
        const double outstand = Profile_Flange_Outstand(&section);
        if (outstand < b + 0.001 - c) b = outstand;
        // The same two cut-outs limit the width. The input report replaces a width of 0 by the
        // flange outstand of the section.
        if (b < 2 * c) b = 0;
    }
    return Plate_Check_Dimensions(plate, list, boxes, 65, label) ? 1 : 0;
}

// The throats a_st,f and a_st,w of a transverse stiffener of thickness t.
void stiffener_throats(double *a_f, double *a_w, double t, int pk, FILE *list) {
    const char *label = "Stegsteifen: ";
    // The flange throat decides the path. If it was raised, the web throat is clipped only from
    // program kind 2 on and only when it was not raised itself. If it was not raised, kind 2 and
    // above clip the flange throat and raise or clip the web throat; lower kinds apply just the
    // minimum.
    if (WeldChk_Raise_Throat(a_f, "st,f", label, list)) {
        if (!WeldChk_Raise_Throat(a_w, "st,w", label, list) && pk >= 2) clip_to(a_w, t);
    } else if (pk >= 2) {
        clip_to(a_f, t);
        raise_or_clip(a_w, t, "st,w", label, list);
    } else {
        WeldChk_Raise_Throat(a_w, "st,w", label, list);
    }
}

// The supplementary web plate of a member: material and checks on a copy of the plate (a plate
// without thickness takes the web's), the throat a_s corrected, the stored width (and, with
// stiffeners, the length) reset to automatic. Returns 1 when a check failed.
int web_plate_rules(Plate_Record *stored, double *a_s, const Profile_Record &section, int with_stiffeners,
                    int plate_weld, int pk, FILE *list, int level, int boxes) {
    const char *label = "Stegblech: ";
    // The checks work on this copy, so the thickness, material and width filled in for them do not
    // reach the stored plate. Of the stored data only the throat, the width and the length change.
    Plate_Record plate = *stored;
    const double t_s = plate.t < 0.1 ? section.t_w : plate.t;
    plate.t = t_s;
    Mat_Copy_For_Thickness(&section.mat, &plate.mat, t_s);
    bool through = false;
    // From kind 2 on the throat is limited to the plate thickness. Below that, a weld on a plate
    // without its own thickness becomes a through weld as thick as the plate if plate_weld is set.
    // The test reads stored->t because plate.t has already been filled from the web.
    if (pk > 1) {
        clip_to(a_s, t_s);
    } else if (plate_weld && *a_s > 0.001 && stored->t < 0.1) {
        *a_s = t_s;
        through = true;
    }
    // Runs after the clipping so that the minimum has the last word: a throat clipped to a 2 mm
    // plate is raised again.
    WeldChk_Raise_Throat(a_s, "s", label, list);
    // The copy was taken before this reset, so a width that was entered still goes through the
    // checks below, while the stored record returns to automatic.
    stored->b = 0;
    if (with_stiffeners) stored->l = 0;
    // Needs the corrected throat and the final thickness, so it has to stay behind both.
    if (plate.b < 0.1) plate.b = ConnGeo_Clear_Web_Depth(&section, *a_s, t_s);
    int result = Plate_Check_Dimensions(&plate, list, boxes, 97, label) ? 1 : 0;
    const double h_f = section.h - (section.t_o + section.t_u);
    if (Gk_Check_Web_Plate_Size(&plate, *a_s, section.t_w, section.d_w, h_f, &section.mat, through ? 1 : 0, list,
                                level > 1 ? 1 : 0))
        result = 1;
    return result;
}

} // namespace

int Anschluss_Normalise_Column(Anschluss_Column *c, int plate_weld, FILE *list, int level, int boxes) {
    if (!c) return 0;
    const int pk = Anschluss_Program_Kind;
    // The section is built first because all clipping below reads its dimensions. A failure does
    // not end the run; the remaining corrections are still made and the result stays 1.
    int result = Profile_Build(&c->section, list, boxes, "Stütze: "_cp) ? 1 : 0;
    const Profile_Record &section = c->section;

    // Results of an earlier run are cleared. The stiffener rules below set column_flag_a again,
    // whereas the diagonal's presence, angle, width and length leave this function as 0.
    c->column_flag_a = c->diagonal_present = 0;
    c->diagonal_angle = 0;
    c->diagonal_plate.b = c->diagonal_plate.l = 0;
    if (!is_i_type(section.type)) {
        c->stiffeners = c->stiffener_switch = c->web_plate_count = 0;
    } else if (c->stiffeners > 0) {
        result |= stiffener_dimensions(&c->stiffener_plate, c->stiffener_recess, section, &c->column_flag_a,
                                       "Stegsteifen: ", list, boxes);
        stiffener_throats(&c->stiffener_weld_flange, &c->stiffener_weld_web, c->stiffener_plate.t, pk, list);
        if (c->stiffeners == 2) {
            Mat_Copy(&c->stiffener_plate.mat, &c->diagonal_plate.mat);
            // Below kind 2 the diagonals copy the throats of the transverse stiffeners, which is
            // why stiffener_throats must have corrected those already. Kinds 2 and above keep
            // separate throats and correct them on their own.
            if (pk < 2) {
                c->diagonal_type = 0;
                c->diagonal_weld_flange = c->stiffener_weld_flange;
                c->diagonal_weld_web = c->stiffener_weld_web;
            } else {
                raise_or_clip(&c->diagonal_weld_flange, c->diagonal_plate.t, "dg,f", "Stegsteifen: ", list);
                raise_or_clip(&c->diagonal_weld_web, c->diagonal_plate.t, "dg,w", "Stegsteifen: ", list);
            }
            if (Plate_Check_Dimensions(&c->diagonal_plate, list, boxes, 65, "Diagonalsteifen: ")) result = 1;
        }
    }
    c->column_flag_c = 1;
    if (c->web_plate_count <= 0) return result;
    result |= web_plate_rules(&c->web_plate, &c->web_plate_weld, section, c->stiffeners, plate_weld, pk, list, level,
                              boxes);
    return result;
}

int Anschluss_Normalise_Side(Anschluss_Side *s, int plate_weld, int vertical_a, int vertical_b,
                             const Profile_Record *column, FILE *list, int level, int boxes) {
    if (!s) return 0;
    const int pk = Anschluss_Program_Kind;
    // Both switches are derived from the angles with a tolerance of 0.1 degrees and overwrite what
    // was stored. A beam at 0 with a haunch at 10 is haunched but not inclined; both at 10 is
    // inclined without a haunch.
    s->inclined = std::fabs(s->beam_angle) > 0.1 ? 1 : 0;
    s->haunched = std::fabs(s->haunch_angle - s->beam_angle) > 0.1 ? 1 : 0;
    if (s->inclined) s->haunch_both_flanges = 0;

    // A vertical variant's member is the column: its section stands in for the beam's while the
    // haunch is worked out, and the beam's own section comes back afterwards.
    const bool vertical = vertical_a || vertical_b;
    Profile_Record saved;
    Profile_Copy(&s->beam, &saved);
    if (vertical && column) Profile_Copy(column, &s->beam);
    const std::string label = vertical ? "Stütze: "_cp : "Träger: "_cp;
    const std::string word = vertical ? "Stützen"_cp : "Träger"_cp;
    int result = Profile_Build(&s->beam, list, boxes, label.c_str()) ? 1 : 0;
    // A reference to the field, not a copy: it shows the column's section during the swap and the
    // beam's own again once that is restored.
    const Profile_Record &beam = s->beam;

    const bool i_type = is_i_type(beam.type);
    // Setting the haunch angle equal to the beam angle matters as much as clearing the switches,
    // because the mean face angle further down is worked out from the two angles.
    auto drop_haunch = [s] {
        s->haunch_both_flanges = s->haunched = 0;
        s->haunch_angle = s->beam_angle;
    };
    if (!i_type) {
        s->stiffeners = s->web_plate_count = s->haunched = s->inclined = 0;
        s->haunch_angle = s->beam_angle;
    }
    if (s->haunch_length < 0.001) drop_haunch();
    if (i_type && s->haunch_length >= 0.001 && s->haunched) {
        const double av = s->haunch_angle, ab = s->beam_angle, dv = av - ab;
        // Since haunched requires a difference above 0.1 in size, this catches haunches that slope
        // the wrong way: beam 10 and haunch 6 give -4. The haunch is dropped with a notice, but
        // the result is not set to an error.
        if (dv < 0.001) {
            if (boxes)
                PrintMessage("Voute: Differenzwinkel negativ (\xA3\xBAv = \xBAv-\xBA"
                             "b = %.1lf - %.1lf = %.1lf < 0)\nDie Voute wird ignoriert!",
                             av, ab, dv);
            if (list)
                OList_Printf(list,
                             "%s%sVoute: Differenzwinkel negativ (\xA3\xBAv = \xBAv-\xBA"
                             "b = %.1lf - %.1lf = %.1lf < 0)  \x88  Die Voute wird ignoriert %s\n",
                             Rec_Line_Prefix, label.c_str(), av, ab, dv, Rec_Verdict_Purple_Marks());
            drop_haunch();
        } else {
            // The haunch of a welded beam repeats the beam's web, lower flange and bottom weld,
            // replacing entered values. Other cases take the haunch from its own section or fill
            // only the dimensions below 0.1 from the beam.
            if (!beam.rolled && !vertical_a) {
                s->haunch_from_section = s->haunch_rolled = 0;
                s->haunch_web_thickness = beam.t_w;
                s->haunch_flange_width = beam.b_u;
                s->haunch_flange_thickness = beam.t_u;
                s->haunch_weld = beam.a_bottom;
                s->haunch_root_radius = beam.r_bottom;
            } else if (s->haunch_from_section) {
                Profile_Build(&s->haunch_section, nullptr, 0, "");
                const Profile_Record &h = s->haunch_section;
                s->haunch_rolled = h.rolled;
                s->haunch_web_thickness = h.t_w;
                s->haunch_flange_width = h.b_o;
                s->haunch_flange_thickness = h.t_o;
                s->haunch_weld = h.a_top;
                s->haunch_root_radius = h.r_top;
            } else {
                if (s->haunch_web_thickness < 0.1) s->haunch_web_thickness = beam.t_w;
                if (s->haunch_flange_width < 0.1) s->haunch_flange_width = beam.b_u;
                if (s->haunch_flange_thickness < 0.1) s->haunch_flange_thickness = beam.t_u;
                if (pk >= 1) Profile_Preset_Half_IPE200(&s->haunch_section);
            }
            {
                const bool both = s->haunch_both_flanges != 0;
                // A haunch on both flanges is measured against the larger flange: with t_o = 10
                // and t_u = 12 the haunch flange needs 12 mm.
                const double t_ref = both ? std::max(beam.t_o, beam.t_u) : beam.t_u;
                const double b_ref = both ? std::max(beam.b_o, beam.b_u) : beam.b_u;
                // This and the next three checks report a broken condition without correcting the
                // dimension or touching the result. The margin of 0.001 keeps equal values from
                // failing through rounding.
                if (s->haunch_flange_thickness < t_ref - 0.001) {
                    Rec_EC3_Rule_Broken("Voutenflanschdicke t_f,v = %.1lf mm < %sflanschdicke t_f,b = %.1lf mm",
                                        s->haunch_flange_thickness, word.c_str(), t_ref);
                    if (list)
                        OList_Printf(list,
                                     "%sVoutenflanschdicke t\xCE\\f,v\xCEr = %.1lf mm < %sflanschdicke t\xCE\\f,b\xCEr "
                                     "= %.1lf mm%s\n",
                                     Rec_Line_Prefix, s->haunch_flange_thickness, word.c_str(), t_ref,
                                     Rec_Verdict_EC3_Condition());
                }
                if (s->haunch_flange_width < b_ref - 0.001) {
                    Rec_EC3_Rule_Broken("Voutenflanschbreite b_f,v = %.1lf mm < %sflanschbreite b_f,b = %.1lf mm",
                                        s->haunch_flange_width, word.c_str(), b_ref);
                    if (list)
                        OList_Printf(list,
                                     "%sVoutenflanschbreite b\xCE\\f,v\xCEr = %.1lf mm < %sflanschbreite "
                                     "b\xCE\\f,b\xCEr = %.1lf mm%s\n",
                                     Rec_Line_Prefix, s->haunch_flange_width, word.c_str(), b_ref,
                                     Rec_Verdict_EC3_Condition());
                }
                if (s->haunch_web_thickness < beam.t_w - 0.001) {
                    Rec_EC3_Rule_Broken("Voutenstegdicke t_w,v = %.1lf mm < %sstegdicke t_w,b = %.1lf mm",
                                        s->haunch_web_thickness, word.c_str(), beam.t_w);
                    if (list)
                        OList_Printf(
                            list,
                            "%sVoutenstegdicke t\xCE\\w,v\xCEr = %.1lf mm < %sstegdicke t\xCE\\w,b\xCEr = %.1lf mm%s\n",
                            Rec_Line_Prefix, s->haunch_web_thickness, word.c_str(), beam.t_w,
                            Rec_Verdict_EC3_Condition());
                }
                if (dv > 45.001) {
                    Rec_EC3_Rule_Broken("Voutenneigung alpha_v-alpha_b = %.1lf\xF8 > 45\xF8", dv);
                    if (list)
                        OList_Printf(list,
                                     "%sVoutenneigung \xA3\xBA\xCE\\v\xCEr = \xBA\xCE\\v\xCEr-\xBA\xCE\\b\xCEr = "
                                     "%.1lf\xF8 > 45\xF8%s\n",
                                     Rec_Line_Prefix, dv, Rec_Verdict_EC3_Condition());
                }
            }
            if (!s->haunch_rolled) {
                // Each limit applies only if its thickness is known, since clipping to 0 would
                // delete the weld. A throat of 9 with a 7.1 web and a 10.7 flange ends at 7.1.
                if (s->haunch_web_thickness > 0.1) clip_to(&s->haunch_weld, s->haunch_web_thickness);
                if (s->haunch_flange_thickness > 0.1) clip_to(&s->haunch_weld, s->haunch_flange_thickness);
            }
        }
    }

    // Must use the same condition as the swap above. The stiffeners, web plates, splice and face
    // section that follow work with the beam's own section.
    if (vertical && column) Profile_Copy(&saved, &s->beam);
    s->side_flag_a = s->diagonal_present = 0;
    s->diagonal_plate.b = s->diagonal_plate.l = 0;
    s->diagonal_angle = 0;

    if (s->stiffeners) {
        const char *rib_label = "Trägerrippe: "_cp;
        result |= stiffener_dimensions(&s->stiffener_plate, s->stiffener_recess, s->beam, &s->side_flag_a,
                                       rib_label, list, boxes);
        stiffener_throats(&s->stiffener_weld_flange, &s->stiffener_weld_web, s->stiffener_plate.t, pk, list);
        if (s->stiffeners == 2) {
            Mat_Copy(&s->stiffener_plate.mat, &s->diagonal_plate.mat);
            if (Plate_Check_Dimensions(&s->diagonal_plate, list, boxes, 65, "Diagonalsteifen (Träger): "_cp))
                result = 1;
            raise_or_clip(&s->diagonal_weld_flange, s->diagonal_plate.t, "dg,f", "Stegsteifen: ", list);
            raise_or_clip(&s->diagonal_weld_web, s->diagonal_plate.t, "dg,w", "Stegsteifen: ", list);
        }
    }

    s->side_flag_c = 1;
    if (s->web_plate_count >= 1)
        result |= web_plate_rules(&s->web_plate, &s->web_plate_weld, s->beam, s->stiffeners, plate_weld, pk, list,
                                  level, boxes);

    if (s->beam_splice) {
        Plate_Record &p = s->beam_splice_plate;
        // The splice plate follows the beam, so entered values for width and length are
        // overwritten before the check.
        p.b = std::max(s->beam.b_o, s->beam.b_u);
        p.l = s->beam.h;
        if (Plate_Check_Dimensions(&p, list, boxes, 113, "Stirnblech im Träger: "_cp)) result = 1;
        // The second row lies at the top edge distance plus the pitch. For a 300 mm plate, 50 +
        // 260 = 310 is outside and makes the side fail.
        if (s->beam_splice_edge_top + s->beam_splice_pitch > p.l - 0.001) {
            if (list)
                OList_Printf(list, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp, Rec_Line_Prefix);
            if (boxes) PrintMessage("%s", "Schraubenreihe außerhalb des Stirnblechs!"_cp);
            result = 1;
        }
    }

    const double ab = s->beam_angle, av = s->haunch_angle;
    s->mean_face_angle = ab;
    // A one-sided haunch tilts just one edge of the beam, so the mean is used: 0 and 20 give 10. A
    // haunch on both flanges keeps the beam angle.
    if (!s->haunch_both_flanges && std::fabs(av - ab) > 0.1 && s->haunch_length > 0.1) s->mean_face_angle = (ab + av) / 2;

    Profile_Record &face = s->face_section;
    Profile_Copy(&s->beam, &face);
    if (s->inclined) {
        // The vertical cut through an inclined beam is longer by 1/cos: a depth of 300 at 30
        // degrees becomes 346.4. The origin changes because the dimensions no longer belong to the
        // original section.
        const double c = std::cos(ab * kRadPerDeg);
        face.h /= c;
        face.t_o /= c;
        face.t_u /= c;
        face.origin = PROFILE_ORIGIN_PARAMETRIC;
    }
    if (!vertical && s->haunched) {
        const bool both = s->haunch_both_flanges != 0;
        const double h_v = ConnGeo_Haunch_Height(s->haunch_length, ab, av, nullptr);
        face.h += both ? 2 * h_v : h_v;
        face.origin = PROFILE_ORIGIN_PARAMETRIC;
        // The haunch flange is cut vertically too, at the haunch's own angle: 12 mm at 30 degrees
        // gives 13.9 mm.
        const double t_fv = s->haunch_flange_thickness / std::cos(av * kRadPerDeg);
        face.t_u = t_fv;
        face.b_u = s->haunch_flange_width;
        if (both) {
            face.t_o = t_fv;
            face.b_o = s->haunch_flange_width;
        }
        bool reduced = false;
        // The thinner of the two webs is used for the whole face depth, and the change also makes
        // a rolled section take over the haunch's throat.
        if (s->haunch_web_thickness < face.t_w) {
            face.t_w = s->haunch_web_thickness;
            reduced = true;
        }
        // The root radius of a rolled haunch is turned into an equivalent throat by 1/sqrt(2): r =
        // 15 gives 10.6.
        const double throat = s->haunch_rolled ? s->haunch_root_radius * 0.7071067811865475 : s->haunch_weld;
        if (both || !face.rolled || reduced) {
            face.a_bottom = throat;
            if (both) face.a_top = throat;
        }
    }
    // Built last so that the values derived from the dimensions match the altered face.
    if (Profile_Build(&face, list, boxes, "Träger: "_cp)) result = 1;
    return result;
}

int Anschluss_Check_Profile_Type(Profile_Record *section, const int *admitted, FILE *list, int boxes,
                                 const char *label) {
    // An empty list of codes counts as no restriction: the section is admitted and not built.
    if (!section || !admitted || admitted[0] < 0) return 0;
    // Imported sections and types up to PROFILE_DEFAULT pass without a look at the codes.
    bool passed = section->origin == PROFILE_ORIGIN_IMPORTED || section->type <= PROFILE_DEFAULT;
    for (const int *code = admitted; !passed && *code >= 0; ++code)
        if (Profile_Type_Matches(*code, section->type)) passed = true;
    if (passed) {
        Profile_Build(section, nullptr, 0, "");
        return 0;
    }
    // The refusal stands even when there is nowhere to report it; only the text is skipped.
    if (!list && !boxes) return 1;

    // The texts live in two buffers that the next call overwrites.
    static std::string names;
    static char message[256];
    names.clear();
    for (const int *code = admitted; *code >= 0; ++code) {
        const char *name = *code == 4 ? "Doppel-T-Profile" : *code == 3 ? "L-Profile" : *code == 1 ? "Flachst\x84hle" : nullptr;
        if (!name) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    // Codes without a name here still refuse the section, but no sentence can be formed.
    if (names.empty()) return 1;
    std::string head = label ? label : "";
    // The label is shortened to 49 bytes, leaving the fixed message buffer for the sentence
    // itself.
    if (head.size() > 50) head.resize(49);
    std::snprintf(message, sizeof message, "%sEs sind nur %s zugelassen!", head.c_str(), names.c_str());
    if (list) OList_Printf(list, "%s%s\n", Rec_Line_Prefix, message);
    if (boxes) PrintMessage("%s", message);
    return 1;
}
