// Bracket load cases: allocation of the two load lists, their block in the bracket data file, the
// active test of a case, the copy of the lists, and the conversion between the bracket loads F, H
// at the load point and the node forces N, M, V with its listing.
#include "bracket_loads.h"

#include "file_token.h"
#include "io_text.h"
#include "kit_mem.h"
#include "bracket_record.h"
#include "mem_track.h"
#include "olist_para.h"
#include "rec_version.h"
#include "str_rec.h"
#include "num_constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The block comes zeroed, so a new case carries no load; the name is set to a single blank because
// that is how an empty case is stored.
Konsole_Load_Case *alloc_cases(int count) {
    void *p = Mem_Calloc("last_konsole", __LINE__, "null", count, int(sizeof(Konsole_Load_Case)));
    if (!p) Kit_Out_Of_Memory_Stop();
    Konsole_Load_Case *c = static_cast<Konsole_Load_Case *>(p);
    for (int i = 0; i < count; ++i) std::strcpy(c[i].name, " ");
    return c;
}

// Frees the old list with its cases, so a pointer into it must not be used afterwards. The list
// pointer is cleared before the new allocation, so the record does not hold a freed address if
// that allocation fails.
void replace_list(Konsole_Load_Case **list, int count) {
    if (*list) Mem_Free("last_konsole", __LINE__, "null", *list);
    *list = nullptr;
    *list = alloc_cases(count);
}

// Blanks go out as tildes so that a name of several words stays one token for read_name. The
// caller's name is changed too: it comes back trimmed, which is why Konsole_Write_Loads takes a
// record that is not const.
int write_name(FILE *file, char *name) {
    char buf[KONSOLE_LOAD_NAME];
    Str_Copy_Bounded(buf, name, sizeof buf);
    Str_Pad_Blanks(buf, KONSOLE_LOAD_FILE_NAME + 1);
    Str_Blank_To_Tilde(buf);
    const int rc = std::fprintf(file, " %s\n", buf);
    // the record keeps the name as stored, trimmed
    Str_Tilde_To_Blank(buf);
    Str_Trim(buf);
    Str_Copy_Bounded(name, buf, KONSOLE_LOAD_NAME);
    return rc < 0 ? 1 : 0;
}

// Undoes the tilde and padding steps of write_name; returns 1 when no token can be read, and name
// is then unchanged.
int read_name(FILE *file, char *name) {
    char buf[KONSOLE_LOAD_NAME];
    if (File_Read_Token(file, buf, sizeof buf) < 0) return 1;
    Str_Tilde_To_Blank(buf);
    Str_Trim(buf);
    Str_Copy_Bounded(name, buf, KONSOLE_LOAD_NAME);
    return 0;
}

// Writes one row per side, right then left, in the order F, H, N, M, V; for the left side s starts
// at v[5]. Both load forms are stored, whichever of them was entered.
int write_side_rows(FILE *file, const double *v) {
    for (int k = 0; k < 2; ++k) {
        const double *s = v + KLC_SIDE * k;
        if (std::fprintf(file, " %lf %lf", s[KLC_F], s[KLC_H]) < 0) return 1;
        if (std::fprintf(file, " %lf %lf %lf", s[KLC_N], s[KLC_M], s[KLC_V]) < 0) return 1;
        std::fprintf(file, "\n");
    }
    return 0;
}

// Must read in the order write_side_rows writes. A failure returns 1 and leaves the values read up
// to then in v.
int read_side_rows(FILE *file, double *v) {
    for (int k = 0; k < 2; ++k) {
        double *s = v + KLC_SIDE * k;
        if (std::fscanf(file, "%lf%lf", &s[KLC_F], &s[KLC_H]) != 2) return 1;
        if (std::fscanf(file, "%lf%lf%lf", &s[KLC_N], &s[KLC_M], &s[KLC_V]) != 3) return 1;
    }
    return 0;
}
} // namespace

// Discards the chosen list and puts blank cases in its place; the other list is untouched.
void Konsole_Default_Loads(Konsole_Record *r, int count, int fatigue) {
    if (!r) return;
    // Both switches are reset whichever list is replaced, so a caller that wants them set must do
    // so after its last call here.
    r->unhaunched_axis = 0;
    r->node_forces_given = 0;
    if (fatigue) {
        // The fatigue list has at least two combinations and the ULS list at least one: a count of
        // 0 gives 2 here and 1 below.
        r->fatigue_count = count > 2 ? count : 2;
        replace_list(&r->fatigue_cases, r->fatigue_count);
    } else {
        r->uls_count = count > 1 ? count : 1;
        replace_list(&r->uls_cases, r->uls_count);
    }
}

int Konsole_Write_Loads(FILE *file, Konsole_Record *r) {
    if (!file || !r) return 1;
    // This leading 0 is the version of the block, which Konsole_Read_Loads checks before it reads
    // further.
    if (std::fprintf(file, " %d\n", 0) < 0) return 1;
    if (std::fprintf(file, " %d %d", r->unhaunched_axis, r->node_forces_given) < 0) return 1;
    if (std::fprintf(file, " %d %d\n", r->uls_count, r->fatigue_count) < 0) return 1;
    for (int i = 0; i < r->uls_count && r->uls_cases; ++i) {
        Konsole_Load_Case &c = r->uls_cases[i];
        if (write_name(file, c.name)) return 1;
        if (write_side_rows(file, c.v)) return 1;
        // The six column values belong to the ULS cases alone; the fatigue block below has none,
        // and the reader relies on that difference.
        const double *col = c.v + KLC_COLUMN;
        if (std::fprintf(file, " %lf %lf %lf", col[0], col[1], col[2]) < 0) return 1;
        if (std::fprintf(file, " %lf %lf %lf", col[3], col[4], col[5]) < 0) return 1;
        std::fprintf(file, "\n");
    }
    for (int i = 0; i < r->fatigue_count && r->fatigue_cases; ++i) {
        Konsole_Load_Case &c = r->fatigue_cases[i];
        if (write_name(file, c.name)) return 1;
        if (write_side_rows(file, c.v)) return 1;
        std::fprintf(file, "\n");
    }
    return 0;
}

// The lists are replaced while reading, so a return of 1 after the counts were accepted leaves the
// record with new, partly filled lists and both switches at 0.
int Konsole_Read_Loads(FILE *file, Konsole_Record *r) {
    if (!file || !r) return 1;
    int version = 0;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, 0, 0)) return 1;
    int unhaunched = 0, node_forces = 0, uls = 0, fatigue = 0;
    if (std::fscanf(file, "%d%d", &unhaunched, &node_forces) != 2) return 1;
    if (!Io_Scan_Int_Checked(file, &uls) || !Io_Scan_Int_Checked(file, &fatigue)) return 1;
    // A damaged count must not allocate without end: a file with more cases than this, or with a
    // negative count, is broken.
    const int max_cases = 100000;
    // The counts are tested before the first list is replaced, so a file refused here leaves the
    // record's loads as they were.
    if (uls < 0 || fatigue < 0 || uls > max_cases || fatigue > max_cases) return 1;
    Konsole_Default_Loads(r, uls, 0);
    for (int i = 0; i < r->uls_count; ++i) {
        Konsole_Load_Case &c = r->uls_cases[i];
        if (read_name(file, c.name)) return 1;
        if (read_side_rows(file, c.v)) return 1;
        double *col = c.v + KLC_COLUMN;
        if (std::fscanf(file, "%lf%lf%lf", &col[0], &col[1], &col[2]) != 3) return 1;
        if (std::fscanf(file, "%lf%lf%lf", &col[3], &col[4], &col[5]) != 3) return 1;
    }
    Konsole_Default_Loads(r, fatigue, 1);
    for (int i = 0; i < r->fatigue_count; ++i) {
        Konsole_Load_Case &c = r->fatigue_cases[i];
        if (read_name(file, c.name)) return 1;
        if (read_side_rows(file, c.v)) return 1;
    }
    // Set only now because both calls of Konsole_Default_Loads above reset these switches to 0.
    r->unhaunched_axis = unhaunched;
    r->node_forces_given = node_forces;
    return 0;
}

// Forces and moments enter the same maximum as bare numbers, so a moment of 1 kNm counts as
// 1000000 and usually outweighs the forces.
double Konsole_Load_Case_Load(const Konsole_Record *r, int side, int load_case, int fatigue) {
    if (!r || side < 0 || side > 1 || load_case < 0) return 0.0;
    const Konsole_Load_Case *c;
    if (fatigue) {
        if (!r->fatigue_check || !r->fatigue_cases || load_case >= r->fatigue_count) return 0.0;
        c = &r->fatigue_cases[load_case];
    } else {
        if (!r->conn_check && !r->intro_check) return 0.0;
        if (!r->uls_cases || load_case >= r->uls_count) return 0.0;
        c = &r->uls_cases[load_case];
    }
    const double *s = c->v + KLC_SIDE * side;
    double load = 0.0;
    // Only the entered form is measured. The other one is derived by Konsole_Convert_Loads and may
    // still hold values from before the last change of the input.
    if (r->node_forces_given) {
        for (int k : {KLC_N, KLC_M, KLC_V}) load = std::max(load, std::fabs(s[k]));
    } else {
        for (int k : {KLC_F, KLC_H}) load = std::max(load, std::fabs(s[k]));
    }
    // The column row belongs to the node and not to a side, so a ULS case with column forces alone
    // counts for the right and the left side alike.
    if (!fatigue && r->conn_check)
        for (int i = 0; i < 6; ++i) load = std::max(load, std::fabs(c->v[KLC_COLUMN + i]));
    return load;
}

// The comparison is strict: a largest value of exactly 0.001 is still inactive.
int Konsole_Load_Case_Active(const Konsole_Record *r, int side, int load_case, int fatigue) {
    return Konsole_Load_Case_Load(r, side, load_case, fatigue) > Konsole_Load_Present ? 1 : 0;
}

// A missing list or a check that is switched off needs no test here, since Konsole_Load_Case_Load
// returns 0 for those cases.
double Konsole_Side_Largest_Load(const Konsole_Record *r, int side, int fatigue) {
    if (!r) return 0.0;
    const int n = fatigue ? r->fatigue_count : r->uls_count;
    double load = 0.0;
    for (int i = 0; i < n; ++i) load = std::max(load, Konsole_Load_Case_Load(r, side, i, fatigue));
    return load;
}

void Konsole_Copy_Loads(const Konsole_Record *source, Konsole_Record *target) {
    if (!source || !target) return;
    target->unhaunched_axis = 0;
    target->node_forces_given = 0;
    target->uls_count = source->uls_count > 1 ? source->uls_count : 1;
    replace_list(&target->uls_cases, target->uls_count);
    // The target has at least as many cases as the source, so the index stays in range. If the
    // source has no list, the target keeps its blank cases.
    for (int i = 0; i < source->uls_count && source->uls_cases; ++i) {
        const Konsole_Load_Case &s = source->uls_cases[i];
        Konsole_Load_Case &t = target->uls_cases[i];
        Str_Copy_Bounded(t.name, s.name, sizeof t.name);
        for (int k = 0; k < 2; ++k)
            for (int j = KLC_N; j <= KLC_V; ++j) t.v[KLC_SIDE * k + j] = s.v[KLC_SIDE * k + j];
        for (int j = 0; j < 6; ++j) t.v[KLC_COLUMN + j] = s.v[KLC_COLUMN + j];
    }
    Konsole_Default_Loads(target, source->fatigue_count, 1);
    for (int i = 0; i < source->fatigue_count && i < target->fatigue_count && source->fatigue_cases; ++i) {
        const Konsole_Load_Case &s = source->fatigue_cases[i];
        Konsole_Load_Case &t = target->fatigue_cases[i];
        Str_Copy_Bounded(t.name, s.name, sizeof t.name);
        for (int k = 0; k < 2; ++k)
            for (int j = KLC_N; j <= KLC_V; ++j) t.v[KLC_SIDE * k + j] = s.v[KLC_SIDE * k + j];
    }
}

// Angles are in degrees. Without a haunch the result is z_s, divided by cos(alpha_b) for an
// inclined bracket because the cut at the column face is vertical.
double Konsole_Axis_Depth(const Konsole_Side_Record *side) {
    if (!side) return 0.0;
    const double e_b = side->bracket.z_s;
    const double h_b = side->bracket.h;
    const double E = side->inclined ? e_b / std::cos(side->alpha_b * kRadPerDeg) : e_b;
    if (!side->haunched) return E;
    const double beta = side->beta * kRadPerDeg;
    // L is the length over which the haunched axis departs from the plain one; the return adds its
    // drop relative to the top edge. With z_s 100, h 200, L_k 300, beta 10, alpha_v 20 and alpha_b
    // 0, L is 300 - 17.63 = 282.37 and the depth 100 + 282.37 * 0.1763 = 149.79 mm.
    const double L = side->L_k - (h_b - e_b) * std::sin(beta) / std::cos((side->alpha_v - side->alpha_b) / 2 * kRadPerDeg);
    return E + L * (std::tan(beta) - std::tan(side->alpha_b * kRadPerDeg));
}

namespace {
// Geometry of one side, shared by its cases: sign is 1 right and -1 left and acts on V alone, da
// is the lever of F and dh that of H about the node in mm, cs and sn give the slope of the system
// axis.
struct Lever {
    double sign, da, dh, cs, sn;
};

Lever side_lever(const Konsole_Record *r, int k) {
    const Konsole_Side_Record &s = r->data.side[k];
    const Profile_Record &col = r->data.column;
    Lever l;
    l.sign = k == 0 ? 1.0 : -1.0;
    const double d_face = k == 0 ? col.h - col.z_s : col.z_s;
    // The lever runs from the column axis to the load point, so the end plate counts only in a
    // bolted joint. With a 245, column h 270, z_s 135 and a 20 mm plate, da is 245 + 135 + 20 =
    // 400 mm.
    l.da = s.a + d_face + (s.conn_type == KONSOLE_BOLTED ? s.end_plate.t : 0.0);
    const double beta = s.beta * kRadPerDeg;
    // Referred to the unhaunched axis, the slope is dropped altogether: the depth is that of the
    // plain section and N and V are horizontal and vertical.
    if (r->unhaunched_axis && s.haunched) {
        l.dh = s.bracket.z_s + s.h;
        l.cs = 1.0;
        l.sn = 0.0;
    } else {
        // The axis depth holds at the column face; d_face * tan(beta) carries the sloping axis on
        // to the column axis, where the node forces act.
        l.dh = Konsole_Axis_Depth(&s) + d_face * std::tan(beta) + s.h;
        l.cs = std::cos(beta);
        l.sn = std::sin(beta);
    }
    return l;
}

// Each call clears the flag, so it must be called exactly once per printed item.
const char *sep(bool &first) {
    const char *s = first ? "" : ",  ";
    first = false;
    return s;
}

// Works in place: the entered form is kept and the other one overwritten, with or without a list.
// The listing goes on one line per case.
void convert_case(const Konsole_Record *r, Konsole_Load_Case &c, int k, int number, bool fatigue, const Lever &l,
                  FILE *list) {
    double *s = c.v + KLC_SIDE * k;
    // Fatigue combinations are resolved horizontally and vertically even on a sloping axis, yet
    // they use the same levers da and dh.
    const double cs = fatigue ? 1.0 : l.cs, sn = fatigue ? 0.0 : l.sn;
    bool first = true;
    if (list) OList_Printf(list, "%s", Rec_Line_Prefix);
    if (!r->node_forces_given) {
        const double F = s[KLC_F], H = s[KLC_H];
        // With F 100000 N, H 10000 N, da 400, dh 200 and no slope, the right side gets N = -10000
        // N, V = 100000 N and M = 2000000 - 40000000 = -38000000 Nmm, listed as -38.00 kNm. On the
        // left only V changes sign.
        s[KLC_N] = -F * sn - H * cs;
        s[KLC_V] = l.sign * (F * cs - H * sn);
        s[KLC_M] = H * l.dh - F * l.da;
        if (list) {
            const bool any = std::fabs(s[KLC_N]) > 0.001 || std::fabs(s[KLC_M]) > 0.001 || std::fabs(s[KLC_V]) > 0.001;
            if (std::fabs(s[KLC_N]) > 0.001)
                OList_Printf(list, "%sN\xCE\\j,b%d,Ed\xCEr = %.2lf kN", sep(first), number, s[KLC_N] * 0.001);
            if (std::fabs(s[KLC_M]) > 0.001)
                OList_Printf(list, "%sM\xCE\\j,b%d,Ed\xCEr = %.2lf kNm", sep(first), number, s[KLC_M] * 1e-6);
            if (std::fabs(s[KLC_V]) > 0.001)
                OList_Printf(list, "%sV\xCE\\j,b%d,Ed\xCEr = %.2lf kN", sep(first), number, s[KLC_V] * 0.001);
            // A fatigue combination without forces is listed as zero explicitly, whereas a ULS
            // case without forces gets no entry.
            if (fatigue && !any)
                OList_Printf(list, "%sN\xCE\\j,b%d,Ed\xCEr = M\xCE\\j,b%d,Ed\xCEr = V\xCE\\j,b%d,Ed\xCEr = 0", sep(first),
                             number, number, number);
        }
    } else {
        // Multiplying by the sign again undoes it, and the two lines below are the inverse
        // rotation, so loads converted to node forces and back return unchanged apart from
        // rounding.
        const double N = s[KLC_N], Vp = l.sign * s[KLC_V], M = s[KLC_M];
        s[KLC_F] = Vp * cs - N * sn;
        s[KLC_H] = -N * cs - Vp * sn;
        if (list) {
            const double F = s[KLC_F], H = s[KLC_H];
            if (std::fabs(F) > 0.001) OList_Printf(list, "%sF\xCE\\%d,Ed\xCEr = %.2lf kN", sep(first), number, F * 0.001);
            if (std::fabs(H) > 0.001) OList_Printf(list, "%sH\xCE\\%d,Ed\xCEr = %.2lf kN", sep(first), number, H * 0.001);
            if (fatigue && std::fabs(F) <= 0.001 && std::fabs(H) <= 0.001)
                OList_Printf(list, "%sF\xCE\\%d,Ed\xCEr = H\xCE\\%d,Ed\xCEr = 0", sep(first), number, number);
            // N and V alone fix F and H, so the given M may not fit them. The difference is only
            // listed, once it exceeds 0.1 % of M: in the example above an entered M of -40 kNm
            // gives dM = -2.00 kNm against a limit of 0.04 kNm. M itself is not corrected.
            const double dM = M + F * l.da - H * l.dh;
            if (std::fabs(dM) > 0.001 * std::fabs(M)) {
                OList_Printf(list, "%s\xA3M\xCE\\%d,Ed\xCEr = %.2lf kNm", sep(first), number, dM * 1e-6);
                OList_Printf(list, " > %.1lf kNm  %s", 0.001 * std::fabs(M) * 1e-6, Rec_Verdict_Not_Ok());
            }
        }
    }
    if (list) OList_Printf(list, "\n");
}
} // namespace

// The levers come from the column and side data, so these must be up to date before the call.
// Cases whose check is switched off are skipped and keep their former derived values.
void Konsole_Convert_Loads(Konsole_Record *r, int uls, int fatigue, FILE *list) {
    if (!r) return;
    const bool do_uls = uls && (r->conn_check || r->intro_check) && r->uls_count > 0 && r->uls_cases;
    const bool do_fat = fatigue && r->fatigue_check && r->fatigue_count > 0 && r->fatigue_cases;
    const int sides = r->data.sides;
    for (int k = 0; k < 2; ++k) {
        // Any value of sides other than left or both is treated as right only.
        if (k == 0 && sides == KONSOLE_SIDES_LEFT) continue;
        if (k == 1 && sides != KONSOLE_SIDES_LEFT && sides != KONSOLE_SIDES_BOTH) continue;
        const Lever l = side_lever(r, k);
        if (list) {
            const char *axis = (r->unhaunched_axis && r->data.side[k].haunched)
                                   ? " bezogen auf die ungevoutete Tr\x84gerachse"
                                   : "";
            if (!r->node_forces_given) {
                // The literal is split before "en" because a hex escape takes in every hex digit
                // that follows, and the e would become part of the character code.
                OList_Printf(list, "%sUmrechnung Konsollasten -> Knotenschnittgr\x94\xE1" "en", Rec_Line_Prefix);
                OList_Printf(list, "%s", axis);
                OList_Printf(list, ":\n");
            } else {
                OList_Printf(list, "%sUmrechnung Knotenschnittgr\x94\xE1" "en", Rec_Line_Prefix);
                OList_Printf(list, "%s", axis);
                OList_Printf(list, " -> Konsollasten\n");
                OList_Printf(list,
                             "%sMomentenfehler \xA3M\xCE\\Ed\xCEr = M\xCE\\j,b,Ed\xCEr+F\xCE\\Ed\xCEr%s\xA3" "a-H\xCE\\Ed\xCEr%s"
                             "\xA3h mit \xA3" "a = %.1lf mm, \xA3h = %.1lf mm\n",
                             Rec_Line_Prefix, Rec_Times_Sign, Rec_Times_Sign, l.da, l.dh);
            }
        }
        {
            // The inner block limits the life of the indent object to the case lines; it ends
            // before the paragraph is closed.
            const OList_Indent indent(list);
            if (do_uls)
                for (int i = 0; i < r->uls_count; ++i) convert_case(r, r->uls_cases[i], k, i + 1, false, l, list);
            if (do_fat)
                for (int i = 0; i < r->fatigue_count; ++i)
                    convert_case(r, r->fatigue_cases[i], k, i + 1, true, l, list);
        }
        if (list) OList_End_Paragraph(list);
    }
}
