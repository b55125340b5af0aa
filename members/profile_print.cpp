// The section block of the input prints: heading, dimensions in the worded or the compact form,
// the web-to-flange junction, optionally the section values (after a fresh validation) and the
// material.
#include "profile_record.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "qclass.h"
#include "rec_version.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {
// Lengths within 0.001 mm count as equal, far finer than the one decimal printed. Two values such
// as 10.00 and 10.04 therefore still count as different and are listed separately, although both
// print as 10.0.
bool same(double a, double b) { return std::fabs(a - b) < 0.001; }
// Treats radii and throats of 0.1 mm or less, zero and negative ones included, as not entered, so
// the text about them is left out.
bool given(double v) { return v > 0.1; }

// Reads at most max characters, so a fixed-size name field filled to its end needs no terminator.
// Only blanks are stripped, and a field of nothing but blanks gives an empty string.
std::string trimmed(const char *text, size_t max) {
    std::string s(text, strnlen(text, max));
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Gives only the word stem; the formats that use it append "gefertigt", so the print reads
// "warmgefertigt" or "kaltgefertigt".
const char *finish(const Profile_Record *p) { return p->hot_finished ? "warm" : "kalt"; }

bool i_family(int type) { return Profile_Type_Matches(PROFILE_I, type) != 0; }
bool t_type(int type) { return type == PROFILE_T || type == PROFILE_HALF_I; }
// Width and thickness must both agree. Flanges of the same width but different thickness are still
// listed as upper and lower.
bool flanges_equal(const Profile_Record *p) { return same(p->b_o, p->b_u) && same(p->t_o, p->t_u); }

// The two-part throat text of a welded I section, or the single throat.
void i_throats(const Profile_Record *p, FILE *l, bool single_word_kehlnahtdicke) {
    // One throat stands for both welds only when neither is fully penetrated and the two are
    // equal: 5.0 and 5.0 give "a = 5.0 mm". In the other cases top and bottom are named one after
    // the other, each with its own throat or "durchgeschweißt".
    if (!p->full_pen_top && !p->full_pen_bottom && same(p->a_top, p->a_bottom)) {
        OList_Printf(l, single_word_kehlnahtdicke ? ", Kehlnahtdicke a = %.1lf mm" : "Kehlnaht a = %.1lf mm", p->a_top);
        return;
    }
    // The flag chooses the lead-in as well as the wording. The summary line passes true and needs
    // ": " or ", " written here; print_junction passes false because it has already written its
    // own separator.
    if (single_word_kehlnahtdicke) OList_Printf(l, ": ");
    if (p->full_pen_top)
        OList_Printf(l, "oben durchgeschweißt"_cp);
    else
        OList_Printf(l, "oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, p->a_top);
    OList_Printf(l, ", ");
    if (p->full_pen_bottom)
        OList_Printf(l, "unten durchgeschweißt"_cp);
    else
        OList_Printf(l, "unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, p->a_bottom);
}

// Dimension lines; true when the line is still open for the junction text.
bool print_dimensions(const Profile_Record *p, FILE *l, bool lf) {
    // The same fields carry different measures from type to type: h is the diameter of a round bar
    // or tube and the first leg of an angle, b_o is the second leg of an angle, and b_u is the
    // foot width of a trapezoid.
    const double h = p->h, tw = p->t_w, bo = p->b_o, to = p->t_o, bu = p->b_u, tu = p->t_u;
    // The compact form writes the line prefix once, before the switch. In the worded form each
    // line carries the prefix in its own format, because one type can take up to three lines.
    if (!lf) OList_Printf(l, "%s", Rec_Line_Prefix);
    switch (p->type) {
    case PROFILE_FLAT:
        if (lf)
            OList_Printf(l, "%sHöhe h = %.1lf mm, Dicke t = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
        else
            OList_Printf(l, "h = %.1lf mm, t = %.1lf mm\n", h, tw);
        // False means the line has already been ended. Flat, round, tube and trapezoid do this, so
        // they get no junction text from print_junction.
        return false;
    case PROFILE_ROUND:
        if (lf)
            OList_Printf(l, "%sDurchmesser d = %.1lf mm\n", Rec_Line_Prefix, h);
        else
            OList_Printf(l, "d = %.1lf mm\n", h);
        return false;
    case PROFILE_TUBE:
        if (lf)
            OList_Printf(l, "%sDurchmesser d = %.1lf mm, Wanddicke t = %.1lf mm, %sgefertigt\n", Rec_Line_Prefix, h, tw, finish(p));
        else
            OList_Printf(l, "d = %.1lf mm, t = %.1lf mm, %sgefertigt\n", h, tw, finish(p));
        return false;
    case PROFILE_ANGLE:
        // With equal thicknesses one value serves both legs. Otherwise each leg is given its own
        // thickness, in the worded form on a line of its own, and the last line is left open for
        // the caller.
        if (same(tw, to)) {
            if (lf)
                OList_Printf(l, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, Schenkeldicke t = %.1lf mm"_cp, Rec_Line_Prefix, h,
                             bo, tw);
            else
                OList_Printf(l, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, h, bo, tw);
        } else if (lf) {
            OList_Printf(l, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp, Rec_Line_Prefix, bo, to);
        } else {
            OList_Printf(l, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, h, tw, bo,
                         to);
        }
        // True leaves the line without its line end, which print_junction must then write. A new
        // case that returns true must not end its last format with a line break.
        return true;
    case PROFILE_C:
    case PROFILE_U:
        // Web and flange thickness are compared, not the two flanges: channels are printed from
        // the upper flange values b_o and t_o alone.
        if (same(tw, to)) {
            if (lf)
                OList_Printf(l, "%sProfilhöhe h = %.1lf mm, Schenkellängen l = %.1lf mm, Profildicke t = %.1lf mm"_cp, Rec_Line_Prefix,
                             h, bo, tw);
            else
                OList_Printf(l, "h = %.1lf mm, l = %.1lf mm, t = %.1lf mm", h, bo, tw);
        } else if (lf) {
            OList_Printf(l, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l, "%sSchenkellängen l = %.1lf mm, Schenkeldicken t╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, bo, to);
        } else {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, h, tw, bo, to);
        }
        return true;
    case PROFILE_RECTANGLE:
        if (lf) {
            OList_Printf(l, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l, "%sGesamtbreite b = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, bo, to);
        } else {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, h, tw, bo, to);
        }
        return true;
    case PROFILE_T:
    case PROFILE_HALF_I:
        if (lf) {
            OList_Printf(l, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, bo, to);
        } else {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, h, tw, bo, to);
        }
        return true;
    case PROFILE_Z: {
        // The stored width spans both flanges, which share the web thickness, so b = 2 * bf - tw.
        // A total width of 110 mm with a 10 mm web gives flanges of 60 mm, each measured over the
        // web.
        const double bf = (bo + tw) / 2;
        if (same(tw, to)) {
            if (lf)
                OList_Printf(l,
                             "%sProfilhöhe h = %.1lf mm, Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "
                             "Flansch-, Stegdicke t = %.1lf mm"_cp,
                             Rec_Line_Prefix, h, bo, bf, tw);
            else
                OList_Printf(l, "h = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, h, bo, bf, tw);
        } else if (lf) {
            OList_Printf(l, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l,
                         "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
                         Rec_Line_Prefix, bo, bf, to);
        } else {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp,
                         h, tw, bo, bf, to);
        }
        return true;
    }
    case PROFILE_BOX: {
        // Flange thickness and overhang are reduced to one value only when both pairs agree; if
        // one pair differs, all four values are printed. The flange widths are compared
        // separately, so different widths can stand beside a common thickness.
        const bool plain = same(to, tu) && same(p->overhang_top, p->overhang_bottom);
        if (lf) {
            OList_Printf(l, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm, "_cp, Rec_Line_Prefix, h, tw);
            if (same(bo, bu))
                OList_Printf(l, "Flanschbreite b╬\\f╬r = %.1lf mm"_cp, bo);
            else
                OList_Printf(l, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, bo, bu);
            OList_Printf(l, "\n%s", Rec_Line_Prefix);
            if (plain)
                OList_Printf(l, "Überstand b╬\\ü╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p->overhang_top, to);
            else
                OList_Printf(l,
                             "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, "
                             "Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"_cp,
                             to, tu, p->overhang_top, p->overhang_bottom);
        } else {
            // A box has two webs of the same thickness, hence the "(2x)"; t_w is the thickness of
            // one of them.
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, h, tw);
            if (same(bo, bu))
                OList_Printf(l, "b╬\\f╬r = %.1lf mm"_cp, bo);
            else
                OList_Printf(l, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, bo, bu);
            // The short text continues the open line. The four separate values start a new line,
            // which needs the prefix again.
            if (plain)
                OList_Printf(l, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p->overhang_top, to);
            else
                OList_Printf(l, "\n%sb╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
                             Rec_Line_Prefix, p->overhang_top, to, p->overhang_bottom, tu);
        }
        return true;
    }
    case PROFILE_TRAPEZOID:
        // The foot width b_u is printed in all four variants, whereas the thickness is split into
        // web and flange only when the two differ.
        if (same(tw, to)) {
            if (lf)
                OList_Printf(l,
                             "%sProfilhöhe h = %.1lf mm, Flanschbreite b╬\\f╬r = %.1lf mm, Profildicke t = %.1lf mm, "
                             "Fußbreite b = %.1lf mm\n"_cp,
                             Rec_Line_Prefix, h, bo, tw, bu);
            else
                OList_Printf(l, "h = %.1lf mm, b╬\\f╬r = %.1lf mm, t = %.1lf mm, b = %.1lf mm\n"_cp, h, bo, tw, bu);
        } else if (lf) {
            OList_Printf(l, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            OList_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm, Fußbreite b = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, bo, to, bu);
        } else {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm, b = %.1lf mm\n"_cp, h,
                         tw, bo, to, bu);
        }
        return false;
    default: // the I family
        if (lf) {
            OList_Printf(l, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, h, tw);
            // Equal flanges need two lines in the worded form. Unequal ones need three, with the
            // upper and lower flange on separate lines and only the last one left open.
            if (flanges_equal(p)) {
                OList_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, Rec_Line_Prefix, bo, to);
            } else {
                OList_Printf(l, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                             bo, to);
                OList_Printf(l, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp, Rec_Line_Prefix,
                             bu, tu);
            }
        } else if (flanges_equal(p)) {
            OList_Printf(l, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, h, tw, bo, to);
        } else {
            OList_Printf(l,
                         "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, "
                         "t╬\\fu╬r = %.1lf mm"_cp,
                         h, tw, bo, to, bu, tu);
        }
        return true;
    }
}

// Junction text appended to the last dimension line, and the line end.
void print_junction(const Profile_Record *p, FILE *l) {
    const double r = p->r_top, r2 = p->r2_top;
    const int type = p->type;
    // Set when a T, Z or rectangular section has printed both radii; only the rectangle uses it,
    // to decide where its finish goes.
    bool both_radii = false;
    // Rolled sections are described by their radii and welded ones by their throats or
    // penetration, so the fields of the other kind are not read here. Angles and boxes match no
    // branch and get just the line end.
    if (p->rolled) {
        if (i_family(type)) {
            OList_Printf(l, ", gewalzt");
            if (given(r)) OList_Printf(l, " mit r = %.1lf mm", r);
            if (given(r2)) {
                if (given(r)) OList_Printf(l, ",");
                OList_Printf(l, " r╬\\2╬r = %.1lf mm"_cp, r2);
            }
        } else if (t_type(type) || type == PROFILE_Z || type == PROFILE_RECTANGLE) {
            OList_Printf(l, ", gewalzt");
            if (given(r)) {
                OList_Printf(l, " mit r = %.1lf mm", r);
                if (given(r2)) {
                    OList_Printf(l, ",");
                    OList_Printf(l, " r╬\\2╬r = %.1lf mm"_cp, r2);
                    both_radii = true;
                }
            } else if (given(r2)) {
                OList_Printf(l, " mit");
                OList_Printf(l, " r╬\\2╬r = %.1lf mm"_cp, r2);
            }
        } else if (type == PROFILE_C || type == PROFILE_U) {
            OList_Printf(l, ", gewalzt");
            if (given(r)) {
                OList_Printf(l, " mit r = %.1lf mm", r);
                if (given(r2)) {
                    OList_Printf(l, ",");
                    OList_Printf(l, " r╬\\2╬r = %.1lf mm"_cp, r2);
                }
            }
        }
    } else if (i_family(type)) {
        if (given(p->a_top) || given(p->a_bottom)) {
            // With equal flanges the weld text moves to a line of its own, and the line break
            // takes the place of the comma. With unequal flanges it continues the line of the
            // lower flange values.
            if (flanges_equal(p))
                OList_Printf(l, "\n%s", Rec_Line_Prefix);
            else
                OList_Printf(l, ", ");
            i_throats(p, l, false);
        }
    } else if (t_type(type)) {
        // T sections have a single web-to-flange junction, held in the top fields; the bottom weld
        // fields are not read.
        if (p->full_pen_top)
            OList_Printf(l, ", durchgeschweißt"_cp);
        else
            OList_Printf(l, ", Kehlnaht a = %.1lf mm", p->a_top);
    } else if (type == PROFILE_C || type == PROFILE_U || type == PROFILE_Z || type == PROFILE_RECTANGLE) {
        OList_Printf(l, ", durchgeschweißt"_cp);
    }
    // The finish is added to rolled and welded rectangles alike. After two radii the line is
    // already long, so it goes on a new line with its own prefix.
    if (type == PROFILE_RECTANGLE) {
        if (both_radii)
            OList_Printf(l, "\n%s%sgefertigt", Rec_Line_Prefix, finish(p));
        else
            OList_Printf(l, ", %sgefertigt", finish(p));
    }
    // Ends the line that print_dimensions left open, whichever branch ran, even when nothing was
    // added.
    OList_Printf(l, "\n");
}

// The summary line of the worded form.
void print_summary(const Profile_Record *p, FILE *l) {
    const int type = p->type;
    // The two ranges rely on the numeric order of the type codes. A code inserted or moved between
    // their limits changes which sections get a summary line.
    if (!(type == PROFILE_ANGLE || (type >= PROFILE_I && type <= PROFILE_DIL) ||
          (type >= PROFILE_S && type <= PROFILE_BOX)))
        return;
    const double r = p->r_top, r2 = p->r2_top;
    if (p->rolled) {
        // A rolled section without usable radii gets no summary line at all, since the line exists
        // to state them.
        if (!given(r) && !given(r2)) return;
        OList_Printf(l, "%sgewalztes Profil, Ausrundungsradi", Rec_Line_Prefix);
        // Completes the stem "Ausrundungsradi" to the plural "Ausrundungsradien" or the singular
        // "Ausrundungsradius". With r = 21 and no second radius the line reads "Ausrundungsradius
        // r = 21.0 mm".
        OList_Printf(l, given(r) && (given(p->r2_top) || given(p->r2_bottom)) ? "en" : "us");
        if (given(r)) OList_Printf(l, " r = %.1lf mm", r);
        if (given(r) && given(r2)) OList_Printf(l, ",");
        if (given(r2)) OList_Printf(l, " r╬\\2╬r = %.1lf mm"_cp, r2);
        OList_Printf(l, "\n");
        return;
    }
    // Likewise a welded section whose throats are both 0.1 mm or less gets no line.
    if (!given(p->a_top) && !given(p->a_bottom)) return;
    OList_Printf(l, "%sgeschweißtes Profil"_cp, Rec_Line_Prefix);
    if (i_family(type))
        i_throats(p, l, true);
    else if (t_type(type) || type == PROFILE_Z) {
        if (p->full_pen_top)
            OList_Printf(l, ", durchgeschweißt"_cp);
        else
            OList_Printf(l, ", Kehlnahtdicke a = %.1lf mm", p->a_top);
    } else
        OList_Printf(l, " (durchgeschweißt)"_cp);
    OList_Printf(l, "\n");
}

// Expects derived values that Profile_Build has just refreshed. The record holds millimetre units
// and the factors turn them into centimetres: 0.01 for areas, 0.001 for section moduli, 1e-4 for
// second moments and 1e-6 for the warping constant. An area of 2850 mm² prints as 28.50 cm².
void print_values_long(const Profile_Record *p, FILE *l) {
    const int type = p->type;
    const bool cf_same = same(p->cf_top, p->cf_bottom);
    // Flat, round and tube sections match none of these branches, so their values start directly
    // with the centroid.
    if (type == PROFILE_ANGLE || i_family(type) || type == PROFILE_C || t_type(type) || type == PROFILE_U ||
        type == PROFILE_Z) {
        OList_Printf(l, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, p->d_w);
        if (cf_same)
            OList_Printf(l, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                         p->cf_top);
        else
            OList_Printf(l,
                         "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                         "c╬\\fu╬r = %.1lf mm\n"_cp,
                         Rec_Line_Prefix, p->cf_top, p->cf_bottom);
    } else if (type == PROFILE_RECTANGLE) {
        OList_Printf(l, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, p->d_w);
        if (cf_same)
            OList_Printf(l, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"_cp, p->cf_top);
        else
            OList_Printf(l, "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp,
                         p->cf_top, p->cf_bottom);
        OList_Printf(l, "\n");
    } else if (type == PROFILE_BOX) {
        OList_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, Rec_Line_Prefix, p->d_w);
        if (cf_same)
            OList_Printf(l, "lichte Flanschbreite c╬\\f╬r = %.1lf mm"_cp, p->cf_top);
        else
            OList_Printf(l, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, p->cf_top, p->cf_bottom);
        OList_Printf(l, "\n");
    } else if (type == PROFILE_TRAPEZOID) {
        OList_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, Rec_Line_Prefix,
                     p->d_w, p->cf_top);
    }
    // Only these types get the horizontal centroid distance as well; the others are given the
    // vertical one alone.
    if (type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_U)
        OList_Printf(l, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, p->y_s,
                     p->z_s);
    else
        OList_Printf(l, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, Rec_Line_Prefix, p->z_s);
    // Both offsets are printed as soon as one of them exceeds 0.01 mm, so a zero may stand beside
    // the other value.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        OList_Printf(l, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp,
                     Rec_Line_Prefix, p->y_M, p->z_M);
    OList_Printf(l, "%sQuerschnittsfläche A = %.2lf cm²"_cp, Rec_Line_Prefix, p->A * 0.01);
    if (p->U > 0.1) OList_Printf(l, ", Umfang U = %.2lf cm", p->U * 0.1);
    OList_Printf(l, "\n");
    OList_Printf(l, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, Rec_Line_Prefix, p->I_y * 1e-4,
                 p->I_z * 1e-4);
    if (std::fabs(p->I_yz) > 0.01) OList_Printf(l, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
    // Principal moments matter only when the principal axes are turned against y and z, so an
    // angle of practically zero drops the whole line.
    if (std::fabs(p->alpha) > 0.01) {
        const double d = p->I_y - p->I_z;
        // Theta is twice the rotation of the axes. Equal moments with a product moment divide by
        // zero, giving an infinity whose arctangent is a right angle; only 0/0 would give NaN, and
        // the test catches it. For I_y = I_z = 100 and I_yz = -60, theta is 90° and the results
        // are 160 and 40.
        const double theta = (d == 0 && p->I_yz == 0) ? 0 : std::atan(-2 * p->I_yz / d);
        const double mid = (p->I_y + p->I_z) / 2;
        // The first value is not always the larger one. I_y = 60, I_z = 140 and I_yz = 30 give cos
        // 0.8 and sin 0.6, so i1 = 100 - 32 - 18 = 50 and i2 = 150.
        const double i1 = mid + d / 2 * std::cos(theta) - p->I_yz * std::sin(theta);
        const double i2 = mid - d / 2 * std::cos(theta) + p->I_yz * std::sin(theta);
        OList_Printf(l, "\n%s", Rec_Line_Prefix);
        OList_Printf(l, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp, i1 * 1e-4,
                     i2 * 1e-4);
        OList_Printf(l, ", Hauptachsendrehwinkel ║ = %.2lf°"_cp, p->alpha);
    }
    OList_Printf(l, "\n");
    // Left out when both moduli are at most 1 mm³, that is 0.001 cm³. Profile_Print switches the
    // plastic moduli on before the rebuild that precedes this output.
    if (p->W_pl_y * 0.001 > 0.001 || p->W_pl_z * 0.001 > 0.001)
        OList_Printf(l, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp, Rec_Line_Prefix,
                     p->W_pl_y * 0.001, p->W_pl_z * 0.001);
    OList_Printf(l, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, Rec_Line_Prefix, p->A_vy * 0.01,
                 p->A_vz * 0.01);
    // The limits apply after conversion, so torsion is printed from above 10 mm⁴ and warping from
    // above 1000 mm⁶.
    if (p->I_T * 1e-4 > 0.001) OList_Printf(l, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, Rec_Line_Prefix, p->I_T * 1e-4);
    if (p->I_w * 1e-6 > 0.001) OList_Printf(l, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, Rec_Line_Prefix, p->I_w * 1e-6);
}

// The compact values: items joined by ", ", five to a line.
void print_values_compact(const Profile_Record *p, FILE *l) {
    int items = 0;
    // Must be called before the text it announces, because it writes the separator from the values
    // already on the list and then adds the new ones. After A, I_y, I_z, I_T and y_s the count is
    // 5, so z_s starts a new line. The prefix argument is used only by the line-break format.
    auto item = [&](int count) {
        if (items > 0) OList_Printf(l, items % 5 == 0 ? "\n%s" : ", ", Rec_Line_Prefix);
        items += count;
    };
    OList_Printf(l, "%s", Rec_Line_Prefix);
    item(1);
    OList_Printf(l, "A = %.2lf cm²"_cp, p->A * 0.01);
    // Counts two because the next format prints two values. It always follows the single area,
    // taking the count from 1 to 3, so it cannot step over a multiple of five and miss a line
    // break.
    item(2);
    OList_Printf(l, "I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, p->I_y * 1e-4, p->I_z * 1e-4);
    if (std::fabs(p->I_yz) > 0.01) {
        item(1);
        OList_Printf(l, "I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p->I_yz * 1e-4);
    }
    if (std::fabs(p->alpha) > 0.01) {
        item(1);
        OList_Printf(l, "║ = %.2lf°"_cp, p->alpha);
    }
    if (p->I_T * 1e-4 > 0.001) {
        item(1);
        OList_Printf(l, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, p->I_T * 1e-4);
    }
    item(1);
    OList_Printf(l, "y╬\\s╬r = %.1lf mm"_cp, p->y_s);
    item(1);
    OList_Printf(l, "z╬\\s╬r = %.1lf mm"_cp, p->z_s);
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01) {
        // The pair counts as one item; nothing follows it, so the count no longer affects a line
        // break.
        item(1);
        OList_Printf(l, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, p->y_M, p->z_M);
    }
    OList_Printf(l, "\n");
}

// Bit 1 of the options decides whether the material appears at all; bits 2 and 4 are handed on to
// the material print. With bit 1 clear nothing is written, not even a line end.
void print_material(Profile_Record *p, FILE *l, int with_values, int options) {
    if (options & 1) Mat_Print_Parameters(&p->mat, l, options & 6, with_values, "");
}
} // namespace

// The record is not const because printing with values rebuilds it, so the caller finds its
// derived fields changed afterwards. A null record or list prints nothing.
void Profile_Print(Profile_Record *p, FILE *list, int long_form, int with_values, int options) {
    if (!p || !list) return;
    // An imported section prints neither heading nor dimensions nor values, only its material if
    // the options ask for it.
    if (p->origin == PROFILE_ORIGIN_IMPORTED) {
        print_material(p, list, with_values, options);
        return;
    }
    const bool known = p->type >= PROFILE_DEFAULT && p->type <= PROFILE_TRAPEZOID;
    if (p->origin == PROFILE_ORIGIN_LIBRARY) {
        OList_Printf(list, "%sProfil  %s", Rec_Line_Prefix, trimmed(p->name, PROFILE_NAME_LEN).c_str());
        // Without values a library profile is fully described by its name, so the function ends
        // here and long_form has no effect. The material follows on the same line; when it is not
        // wanted, the line end has to be written here.
        if (!with_values) {
            if (options & 1) {
                OList_Printf(list, ", ");
                print_material(p, list, with_values, options);
            } else {
                OList_Printf(list, "\n");
            }
            return;
        }
        OList_Printf(list, "\n");
    } else if (known) {
        // A type code outside the name table gets no heading.
        OList_Printf(list, "%sProfilparameter (%s):\n", Rec_Line_Prefix, trimmed(Profile_Type_Name(p->type), 10).c_str());
    }
    // The object lives until the function returns, so it covers the dimensions, values and
    // material below as well as the early return.
    const OList_Indent in(list);
    // A section whose type is still undecided ends here with the verdict line; neither dimensions
    // nor material follow.
    if (p->type <= PROFILE_DEFAULT || !known) {
        OList_Printf(list, "%s╬HProfil nicht möglich %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        return;
    }
    const bool lf = long_form != 0;
    // The order matters: the junction text continues the line that print_dimensions left open, and
    // the summary may start only after that line has ended.
    if (print_dimensions(p, list, lf)) print_junction(p, list);
    if (lf) print_summary(p, list);
    if (with_values) {
        // The switch lies outside the record, so it must be set before the build and cleared right
        // after it, or later builds would run with it still on. It is cleared to 0, not restored
        // to an earlier setting. The result of the build is ignored, and the values are printed
        // whatever it reports.
        QClass_Set_Plastic_Moduli(1);
        Profile_Build(p, nullptr, 0, "");
        QClass_Set_Plastic_Moduli(0);
        if (lf)
            print_values_long(p, list);
        else
            print_values_compact(p, list);
    }
    print_material(p, list, with_values, options);
}
