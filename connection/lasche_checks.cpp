// The data checks of one set of splice cover plates: the plate widths against the two beams, the
// height position of the web plates and the derived distances of the set (plate check), and the
// end and edge distances and spacings of both bolt groups (spacing check).
#include "lasche_checks.h"

#include "bolt_check.h"
#include "lasche_set.h"
#include "mat_record.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "rec_version.h"
#include "verdict_lines.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cstdio>

namespace {

// Compares a set's plates and bolt groups with the two beams they join and returns 1 for an error,
// otherwise 0; findings go to the list and to message boxes as far as the caller asks for them.
// Lasche_Check_Plates zeroes and refills the derived distances inside the caller's set, then
// branches to the web or the flange check. Lasche_Check_Bolt_Spacing reads those stored distances,
// so it has to run after the plate check and again after a change to the set. Heights count
// downwards from the left beam's centroid.
constexpr double kTol = 0.001;

// What the checks read of a beam: flat bars have no flanges.
struct Beam {
    // z_s runs from the top edge down to the centroid, so h - z_s is the depth below it.
    double h, t_w, b_o, b_u, t_fo, t_fu, z_s, r_o, r_u;
    bool flat;
};

// Without roots, r_o and r_u stay 0 from the value initialisation, so the clear web depth then
// reaches to the flanges.
Beam beam_of(const Profile_Record &p, bool roots) {
    Beam b{};
    b.flat = p.type == PROFILE_FLAT;
    b.h = p.h, b.t_w = p.t_w, b.b_o = p.b_o, b.b_u = p.b_u, b.z_s = p.z_s;
    b.t_fo = b.flat ? 0.0 : p.t_o;
    b.t_fu = b.flat ? 0.0 : p.t_u;
    if (roots) Profile_Root_Sizes(&p, &b.r_o, &b.r_u, nullptr, nullptr);
    return b;
}

// Length of a group's bolt pattern along (n_1 rows at p_1 from e_1) and across the force.
double reach_along(const Lasche_Bolt_Group &g) { return g.e_1 + (g.n_1 - 1) * g.p_1; }
double reach_across(const Lasche_Bolt_Group &g) { return g.e_2 + (g.n_2 - 1) * g.p_2; }

// Zeroing first keeps distances of an earlier run from surviving when a check returns early or a
// beam is not given.
void clear_derived(Lasche_Set &s) {
    for (Lasche_Bolt_Group *g : {&s.left, &s.right}) g->e_11 = g->e_22 = 0.0;
    s.t_pack_o = s.t_pack_i = s.w_1 = s.w_2 = 0.0;
}

// A finding with its list line (prefix and arguments in the format) and its message box.
template <class... A>
void finding(FILE *list, int boxes, const char *box_text, const char *box_arg, const char *line, A... args) {
    // The line format must start with a %s for the prefix, and box_text must hold exactly one %s
    // for box_arg.
    if (list) OList_Printf(list, line, Rec_Line_Prefix, args...);
    if (boxes) PrintMessage(box_text, box_arg);
}

int check_web(Lasche_Set &s, const Profile_Record *left, const Profile_Record *right, double o, double c,
              FILE *list, int boxes, const char *label) {
    // Web sets carry no separate inner plates; the flag is reset in the caller's set itself.
    s.inner_plates = 0;
    const char *name = left && left->type == PROFILE_FLAT ? "L" : "Stegl";
    int error = Plate_Check_Dimensions(&s.outer, list, boxes, 113, label) ? 1 : 0;
    if (!left || !right) return error;
    const bool roots = !s.chamfered;
    const Beam B1 = beam_of(*left, roots), B2 = beam_of(*right, roots);
    // Clear web above and below the left centroid, for each beam. The right beam lies o lower, so
    // it loses o above and gains o below: with h = 300, z_s = 150, flange 10, root 15 and o = 10
    // the left beam has 125 and 125, the right one 115 and 135. The smaller values, 115 and 125,
    // allow b = 240.
    const double above_1 = B1.z_s - B1.r_o - B1.t_fo;
    const double below_1 = B1.h - B1.r_u - B1.z_s - B1.t_fu;
    const double above_2 = B2.z_s - B2.t_fo - o - B2.r_o;
    const double below_2 = B2.h - B2.z_s + o - B2.r_u - B2.t_fu;
    const double above = std::min(above_1, above_2), below = std::min(below_1, below_2);
    const double max_b = above + below;
    const double b = s.outer.b;
    if (b > max_b + kTol) {
        finding(list, boxes, "%sasche zu breit !", name, "%sBreite der %sasche %.1lf mm > max b = %.1lf mm %s\n", name,
                b, max_b, Rec_Verdict_Red_Marks());
        error = 1;
    }
    // What the plate width leaves beyond the last bolt: 190 - (30 + 2 * 65) = 30. It stays 0 when
    // a beam is not given, because of the return above.
    for (Lasche_Bolt_Group *g : {&s.left, &s.right}) g->e_22 = b - reach_across(*g);
    // The position findings are recommendations: reported, not errors.
    if (b / 2 - c > above + kTol)
        finding(list, boxes, "%sasche zu weit oben !", name, "%s%sasche zu weit oben (úz = %.1lf mm) %s\n"_cp, name,
                c - b / 2 + above, Rec_Verdict_Red_Marks());
    // The plate's lower edge lies c + b / 2 below the left centroid. As with the upper edge, the
    // printed difference is negative by the amount of the overrun, and the return value stays
    // unaffected.
    if (c + b / 2 > below + kTol)
        finding(list, boxes, "%sasche zu weit unten !", name, "%s%sasche zu weit unten (úz = %.1lf mm) %s\n"_cp, name,
                below - (c + b / 2), Rec_Verdict_Red_Marks());
    // Halved because the difference is shared by both web faces: webs of 10 and 8 mm give +1,
    // packing on the right beam.
    s.t_pack_o = (B1.t_w - B2.t_w) / 2;
    return error;
}

int check_flange(Lasche_Set &s, const Profile_Record *left, const Profile_Record *right, double o, bool top,
                 FILE *list, int boxes, const char *label) {
    int error = Plate_Check_Dimensions(&s.outer, list, boxes, 113, "Außenlasche: "_cp) ? 1 : 0;
    const bool both = left && right;
    const double b = s.outer.b;
    Beam B1{}, B2{};
    if (both) {
        B1 = beam_of(*left, true), B2 = beam_of(*right, true);
        const double max_b = top ? std::min(B1.b_o, B2.b_o) : std::min(B1.b_u, B2.b_u);
        if (b > max_b + kTol) {
            finding(list, boxes, "%sAußenlasche zu breit !"_cp, label,
                    "%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm %s\n"_cp, label, b, max_b,
                    Rec_Verdict_Red_Marks());
            error = 1;
        }
    }
    // n_2 counts the bolts of one flange half, so both reaches come off the full width: 260 - 50 -
    // 50 = 160 between the innermost bolts of the two halves.
    s.w_2 = b - reach_across(s.left) - reach_across(s.right);
    if (both) {
        if (top) {
            // Level difference of the outer flange faces, positive where the right beam's face
            // lies further from the plate. With equal z_s, o = 0 and flanges of 12 and 10 mm the
            // outer packing is 0 and the inner one +2, on the right beam.
            s.t_pack_o = o + B1.z_s - B2.z_s;
            s.t_pack_i = B1.t_fo - B2.t_fo + B2.z_s - o - B1.z_s;
        } else {
            // Same sign rule at the bottom, where the outer faces lie at h - z_s below each beam's
            // own centroid.
            s.t_pack_o = B1.h - B2.h + B2.z_s - o - B1.z_s;
            s.t_pack_i = B1.t_fu - B2.t_fu + (o + B2.h - B2.z_s) - (B1.h - B1.z_s);
        }
    }
    if (!s.inner_plates) return error;
    // The inner plates take the outer plate's length before their dimensions are checked, so a
    // differing length in the set is overwritten.
    s.inner.l = s.outer.l;
    if (Plate_Check_Dimensions(&s.inner, list, boxes, 96, "Innenlasche: ")) error = 1;
    if (both) {
        // Room beside the web under one half of the outer plate: b = 260, web 10 and root 15 leave
        // 125 - 15 = 110.
        const double max_b = (b - B1.t_w) / 2 - (top ? B1.r_o : B1.r_u);
        if (s.inner.b > max_b + kTol) {
            finding(list, boxes, "%sInnenlasche zu breit !", label,
                    "%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm %s\n", label, s.inner.b, max_b,
                    Rec_Verdict_Red_Marks());
            error = 1;
        }
    }
    // Only reached with inner plates; without them e_22 keeps the 0 set at the start.
    for (Lasche_Bolt_Group *g : {&s.left, &s.right}) g->e_22 = s.inner.b - reach_across(*g);
    return error;
}

}  // namespace

int Lasche_Check_Plates(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, double offset,
                        double plate_offset, double gap, int position, FILE *list, int boxes, int,
                        const char *label) {
    if (!set || !set->kind) return 0;
    if (!label) label = "";
    Lasche_Set &s = *set;
    clear_derived(s);
    // A present set needs bolts on both beams: without them nothing of the splice could be verified.
    if (s.left.n_1 < 1 || s.left.n_2 < 1 || s.right.n_1 < 1 || s.right.n_2 < 1) {
        char text[160];
        std::snprintf(text, sizeof text, "%sSchraubenanzahl n╬\\1╬r oder n╬\\2╬r = 0"_cp, label);
        Rec_Line_Red_Message(list, text);
        if (boxes) PrintMessage("%sSchraubenanzahl n1 oder n2 = 0 !", label);
        return 1;
    }
    const double L = s.outer.l;
    // For L = 400, gap = 10 and three rows at 60 from e_1 = 30, each group reaches 150: w_1 = 100,
    // and with C = 195 each e_11 = 45. The two e_11 and the gap add up to w_1.
    s.w_1 = L - reach_along(s.left) - reach_along(s.right);
    const double C = (L - gap) / 2;
    for (Lasche_Bolt_Group *g : {&s.left, &s.right}) g->e_11 = C - reach_along(*g);
    const int error = position == LASCHE_WEB
                          ? check_web(s, left, right, offset, plate_offset, list, boxes, label)
                          : check_flange(s, left, right, offset, position == LASCHE_TOP_FLANGE, list, boxes, label);
    return error ? 1 : 0;
}

namespace {

// One zero spacing: a red line and a box.
bool zero_value(double v, const char *line, const char *box, FILE *list, int boxes) {
    // Negative values are caught as well and get the same message.
    if (v >= 0.01) return false;
    Rec_Line_Red_Message(list, line);
    if (boxes) PrintMessage("%s", box);
    return true;
}

// Checks one group and returns true for an invalid fastener, a zero spacing or a violated minimum.
// pending says that the other group already reported an error, which puts some space before this
// heading.
bool check_group(Lasche_Set &s, Lasche_Bolt_Group &g, const char *beam_name, double t_min, int weathering,
                 bool flat, int position, FILE *list, int boxes, int level, bool pending) {
    bool error = Bolt_Check_Validity(&g.fastener, list, boxes) != 0;
    if (list && level >= 1) {
        if (pending || error) OList_Add_Space_Before(0.3);
        OList_Printf(list, "%s", Rec_Line_Prefix);
        if (beam_name) OList_Printf(list, "%s Träger: "_cp, beam_name);
        OList_Printf(list, "%s", "Schraubenabstände"_cp);
        if (position == LASCHE_TOP_FLANGE) OList_Printf(list, " am Obergurt");
        else if (position == LASCHE_WEB && !flat) OList_Printf(list, " am Steg");
        else if (position == LASCHE_BOTTOM_FLANGE) OList_Printf(list, " am Untergurt");
        OList_Printf(list, "\n");
    }
    if (zero_value(g.e_1, "Schraubenabstand e╬\\1╬r = 0"_cp, "Schraubenabstand e1 = 0", list, boxes)) error = true;
    // A pitch counts only with more than one row, so p_1 = 0 is accepted for a single row.
    if (g.n_1 > 1 && zero_value(g.p_1, "Schraubenabstand p╬\\1╬r = 0"_cp, "Schraubenabstand p1 = 0", list, boxes))
        error = true;
    if (zero_value(g.e_2, "Schraubenabstand e╬\\2╬r = 0"_cp, "Schraubenabstand e2 = 0", list, boxes)) error = true;
    if (g.n_2 > 1 && zero_value(g.p_2, "Schraubenabstand p╬\\2╬r = 0"_cp, "Schraubenabstand p2 = 0", list, boxes))
        error = true;

    const int detail = level >= 1 ? 1 : 0;
    int found = 0;  // bit 1 a minimum violated, bit 2 a maximum exceeded
    // Results are or-ed together, so one violation in the five calls below is enough to set its
    // bit.
    auto spacing = [&](const char *label, double e, double p, int along) {
        found |= Bolt_Check_Spacing(&g.fastener, t_min, e, p, along, weathering, label, list, 0, detail, 1);
    };
    const bool flange = position != LASCHE_WEB;
    spacing("vertikal:  ", g.e_2, g.n_2 > 1 ? g.p_2 : 0.0, 0);
    // w_2 is passed for flange sets only, since the web check does not fill it.
    spacing("vertikal:  ", g.e_22, flange ? s.w_2 : 0.0, 0);
    spacing("horizontal:", g.e_1, g.n_1 > 1 ? g.p_1 : 0.0, 1);
    spacing("horizontal:", 0.0, s.w_1, 1);
    spacing("horizontal:", g.e_11, 0.0, 1);

    const bool min = found & 1, max = found & 2;
    // An exceeded maximum only adds a recommendation to the list; found = 2 alone does not make
    // the group fail.
    if (max && list) {
        OList_Printf(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp, Rec_Line_Prefix);
        OList_Printf(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (min) {
        if (list) {
            OList_Printf(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp,
                         Rec_Line_Prefix, Rec_Verdict_Red_Marks());
            OList_Printf(list, "%sSchraubenabstände überprüfen %s\n"_cp, Rec_Line_Prefix, Rec_Verdict_Red_Marks());
        }
        if (boxes) PrintMessage("%s", "Schraubenabstände überprüfen !"_cp);
        error = true;
    }
    return error;
}

}  // namespace

int Lasche_Check_Bolt_Spacing(Lasche_Set *set, const Profile_Record *left, const Profile_Record *right, int position,
                              FILE *list, int boxes, int level) {
    if (!set || !set->kind) return 0;
    Lasche_Set &s = *set;
    auto part = [position](const Profile_Record *p) {
        if (!p) return 0.0;
        if (position == LASCHE_WEB) return p->t_w;
        return position == LASCHE_TOP_FLANGE ? p->t_o : p->t_u;
    };
    // The thinnest of the outer plate and the joined web or flange of each given beam governs: an
    // 8 mm plate on 12 and 10 mm flanges gives 8.
    double t_min = s.outer.t;
    for (const Profile_Record *p : {left, right})
        if (p) t_min = std::min(t_min, part(p));
    const Material_Record &m = s.outer.mat;
    const int weathering = m.mat_class == MAT_CLASS_STEEL && Grade_Is_Weathering(m.grade) ? 1 : 0;
    const bool flat = left && left->type == PROFILE_FLAT;
    // Equal groups are checked once and the heading then names no beam.
    const bool same = Lasche_Same_Plate(&s.left, &s.right) != 0;
    bool error = check_group(s, s.left, same ? nullptr : "linker", t_min, weathering, flat, position, list, boxes,
                             level, false);
    // The right group is checked even if the left one failed, so its findings are reported too.
    if (!same &&
        check_group(s, s.right, "rechter", t_min, weathering, flat, position, list, boxes, level, error))
        error = true;
    return error ? 1 : 0;
}
