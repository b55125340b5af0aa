// The member section record: clearing, copying, comparison, root sizes, side angle, symmetry,
// type families and plate thicknesses, the text record of version 11 with the readers of every
// older version.
#include "profile_record.h"

#include "file_token.h"
#include "io_text.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexowin_msg.h"

#include <cmath>
#include <cstring>

namespace {
// Clears, copies, compares, measures and stores member section records. A record starts from the
// clear step, which the copy and the reader both run first, so a field that nobody fills stays
// zero. Type decides which dimensions count: the family test, root sizes, side angle and
// thicknesses each reduce the shared fields by shape. The writer puts out the newest layout, while
// the reader walks the same field order, stops where the stored version ends and derives the
// bottom radii that older layouts lack. Two file-wide flags limit the reader's notices to one
// each.
const double kSqrt2 = 1.4142135623730951;

// Whether the new profile manager is installed; there is none on this system.
int profile_manager_installed() { return 0; }

bool i_family(int type) { return Profile_Type_Matches(PROFILE_I, type) != 0; }

// Comparison runs over the whole name buffer, so names have to enter a record through here: the
// same text with different padding would count as a different section.
void set_name(Profile_Record *p, const char *name) {
    Str_Copy_Bounded(p->name, name, sizeof p->name);
    Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
}

// Absolute tolerance: 10.0 and 10.005 agree, 10.0 and 10.02 do not. Closeness does not chain,
// since 0, 0.008 and 0.016 agree only pairwise with their neighbours.
bool near(double a, double b) { return std::fabs(a - b) <= 0.01; }
} // namespace

const char *Profile_Type_Name(int type) {
    // Indexed directly by the type number, so the order must follow the enumeration. A hex escape
    // swallows every hex digit after it; the one here ends only because 'I' is not a hex digit.
    static const char *const names[18] = {
        "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
        "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
        "U-Profil  ", "W-Profil  ", "Z-Profil  ", "\xABI-Profil ", "Hohlkasten", "Trapez    "};
    if (type < PROFILE_DEFAULT || type > PROFILE_TRAPEZOID) return names[0];
    return names[type];
}

// Leaves a parametric record of the default type with zero dimensions. The manager flag and the
// padded name are set after the memset, which would wipe them.
void Profile_Clear(Profile_Record *p) {
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    Mat_Clear(&p->mat);
    p->manager_present = profile_manager_installed();
    set_name(p, "");
}

// The target is cleared before the source is looked at, so a null source yields an empty record,
// and both arguments must be different records.
void Profile_Copy(const Profile_Record *source, Profile_Record *target) {
    if (!target) return;
    Profile_Clear(target);
    if (!source) return;
    // The flag describes the running system, not the section, so the value set by the clear
    // survives the assignment.
    const int manager = target->manager_present;
    *target = *source;
    target->manager_present = manager;
    Mat_Copy(&source->mat, &target->mat);
}

int Profile_Equal(const Profile_Record *a, const Profile_Record *b) {
    if (!a || !b) return 0;
    if (a->origin != b->origin) return 0;
    if (!Mat_Equals(&a->mat, &b->mat)) return 0;
    // Imported sections are told apart by origin and material alone; their dimensions and names
    // are not compared.
    if (a->origin == PROFILE_ORIGIN_IMPORTED) return 1;
    if (a->type != b->type) return 0;
    if (std::memcmp(a->name, b->name, sizeof a->name) != 0) return 0;
    if (!near(a->h, b->h) || !near(a->t_w, b->t_w) || !near(a->b_o, b->b_o) ||
        !near(a->overhang_top, b->overhang_top) || !near(a->t_o, b->t_o) || !near(a->b_u, b->b_u) ||
        !near(a->overhang_bottom, b->overhang_bottom) || !near(a->t_u, b->t_u))
        return 0;
    if (a->rolled != b->rolled) return 0;
    // Only the junction data in use count: radii when rolled, otherwise throats and penetration
    // flags. Leftover values of the other kind do not make two sections differ.
    if (a->rolled) {
        if (!near(a->r_top, b->r_top) || !near(a->r_bottom, b->r_bottom) || !near(a->r2_top, b->r2_top) ||
            !near(a->r2_bottom, b->r2_bottom))
            return 0;
    } else {
        if (!near(a->a_top, b->a_top) || !near(a->a_bottom, b->a_bottom)) return 0;
        if (a->full_pen_top != b->full_pen_top || a->full_pen_bottom != b->full_pen_bottom) return 0;
    }
    return a->hot_finished == b->hot_finished;
}

// Starts from the junction data, then drops what the shape does not have. Every output that is
// asked for is written, with zeros for no record or an imported one.
void Profile_Root_Sizes(const Profile_Record *p, double *root_top, double *root_bottom, double *toe_top,
                        double *toe_bottom) {
    double rt = 0, rb = 0, tt = 0, tb = 0;
    if (p && p->origin != PROFILE_ORIGIN_IMPORTED) {
        if (p->rolled) {
            rt = p->r_top;
            rb = p->r_bottom;
            tt = p->r2_top;
            tb = p->r2_bottom;
        } else {
            // The leg of a fillet weld is its throat times the root of two: a throat of 5 gives
            // about 7.07. A junction welded through has no fillet, so it takes no room.
            rt = p->full_pen_top ? 0.0 : kSqrt2 * p->a_top;
            rb = p->full_pen_bottom ? 0.0 : kSqrt2 * p->a_bottom;
        }
        switch (p->type) {
        case PROFILE_FLAT: case PROFILE_ROUND: case PROFILE_TUBE:
            rt = rb = tt = tb = 0;
            break;
        // One root remains, and only from rolling: a welded angle or channel gets none.
        case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
            rb = 0;
            if (!p->rolled) rt = 0;
            break;
        case PROFILE_RECTANGLE:
            if (!p->rolled) rt = rb = 0;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            rb = 0;
            break;
        case PROFILE_BOX: case PROFILE_TRAPEZOID:
            rt = rb = 0;
            break;
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            // A root that does not fit on its flange is dropped, not shortened. With web 10, weld
            // leg 7.07 and flange 20, 10 + 14.14 exceeds 20 and the root becomes 0.
            if (p->t_w + 2 * rt > p->b_o) rt = 0;
            if (p->t_w + 2 * rb > p->b_u) rb = 0;
            break;
        default:
            break;
        }
    }
    if (root_top) *root_top = rt;
    if (root_bottom) *root_bottom = rb;
    if (toe_top) *toe_top = tt;
    if (toe_bottom) *toe_bottom = tb;
}

// Angle of the sloping side from the vertical, in radians, negative when the bottom is narrower. A
// trapezoid with widths 100 and 200 and height 50 gives atan(50 / 50), about 0.785.
double Profile_Side_Angle(const Profile_Record *p) {
    if (!p || std::fabs(p->b_u - p->b_o) <= 0.001) return 0.0;
    const double half = (p->b_u - p->b_o) / 2;
    if (p->type == PROFILE_TRAPEZOID) return std::atan(half / p->h);
    // The webs of a box run only between the flanges, so both flange thicknesses come off the
    // height.
    if (p->type == PROFILE_BOX) return std::atan(half / (p->h - p->t_o - p->t_u));
    return 0.0;
}

// The top side is the master and overwrites the bottom. Library and imported sections stay
// untouched.
void Profile_Make_Symmetric(Profile_Record *p) {
    if (!p || p->origin != PROFILE_ORIGIN_PARAMETRIC) return;
    if (i_family(p->type)) {
        p->b_u = p->b_o;
        p->t_u = p->t_o;
        if (p->rolled) {
            p->r_bottom = p->r_top;
            p->r2_bottom = p->r2_top;
        } else {
            p->a_bottom = p->a_top;
        }
    } else if (p->type == PROFILE_BOX) {
        p->b_u = p->b_o;
        p->t_u = p->t_o;
    } else if (p->type == PROFILE_ANGLE || p->type == PROFILE_TRAPEZOID) {
        p->t_o = p->t_w;
        p->t_u = p->t_w;
        if (p->type == PROFILE_ANGLE && p->rolled) p->r2_bottom = p->r2_top;
    }
}

// The family must be given by its representative: type 6 maps to 12, so it matches family 12 but
// not family 6. A type outside the groups stands for itself.
int Profile_Type_Matches(int family, int type) {
    int rep = type;
    if (type == PROFILE_C || type == PROFILE_U)
        rep = PROFILE_U;
    else if (type == PROFILE_RECTANGLE || type == PROFILE_TUBE)
        rep = PROFILE_TUBE;
    else if (type == PROFILE_T || type == PROFILE_HALF_I)
        rep = PROFILE_T;
    else if (type == PROFILE_Z)
        rep = PROFILE_Z;
    else if (type >= PROFILE_I && type <= PROFILE_HALF_I)
        rep = PROFILE_I;
    return rep == family ? 1 : 0;
}

static double thickness_extreme(const Profile_Record *p, bool largest) {
    if (!p || p->origin == PROFILE_ORIGIN_IMPORTED || p->type <= PROFILE_DEFAULT || p->type > PROFILE_TRAPEZOID)
        return 0.0;
    auto pick = [largest](double a, double b) { return largest ? std::fmax(a, b) : std::fmin(a, b); };
    switch (p->type) {
    // A flat bar may be entered either way round, so its smaller dimension is the thickness for
    // both the maximum and the minimum.
    case PROFILE_FLAT: return std::fmin(p->h, p->t_w);
    case PROFILE_ROUND: return p->h;
    case PROFILE_TUBE: return p->t_w;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: case PROFILE_BOX:
        return pick(pick(p->t_w, p->t_o), p->t_u);
    default:
        return pick(p->t_w, p->t_o);
    }
}

double Profile_Max_Thickness(const Profile_Record *p) { return thickness_extreme(p, true); }
double Profile_Min_Thickness(const Profile_Record *p) { return thickness_extreme(p, false); }

double Profile_Trapezoid_Area(double height, double width_1, double width_2) {
    // The slope counts only when the second width is the larger: height 10 with widths 20 and 40
    // gives 300; otherwise the area is height times the first width.
    if (width_2 - width_1 > 0.001) return height * (width_1 + width_2) / 2;
    return height * width_1;
}

// Field order is the file format: additions of later versions stand at the end, where the reader
// stops early for older files. Section values are not stored. A failure midway leaves a partial
// record in the file.
int Profile_Write(FILE *file, Profile_Record *p) {
    if (!file || !p) return 1;
    char name[PROFILE_NAME_LEN + 1];
    Str_Copy_Bounded(name, p->name, sizeof name);
    Str_Pad_Blanks(name, PROFILE_NAME_LEN + 1);  // never an empty token
    // The reader takes the name as one token, so its blanks must not reach the file. Working on a
    // local copy keeps the record's own name unchanged.
    Str_Blank_To_Tilde(name);
    if (std::fprintf(file, " %d\n", PROFILE_FILE_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->origin, p->type, p->h, p->t_w,
                     p->b_o, p->t_o, p->b_u, p->t_u, p->rolled, p->r_top, p->a_top, p->a_bottom) < 0)
        return 1;
    if (std::fprintf(file, " %s\n", name) < 0) return 1;
    if (Mat_Write(file, &p->mat) != 0) return 1;
    if (std::fprintf(file, " %lf %d\n", p->r2_top, p->manager_present) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %d %d\n", p->overhang_top, p->overhang_bottom, p->full_pen_top,
                     p->full_pen_bottom) < 0)
        return 1;
    if (std::fprintf(file, " %d %lf %lf\n", p->hot_finished, p->r_bottom, p->r2_bottom) < 0) return 1;
    return 0;
}

namespace {
// Set once a notice has appeared and never reset, so a file with many affected members shows each
// message a single time.
int shown_new_manager = 0;
int shown_missing_manager = 0;

// 0 when every dimension read is a finite length within range, else 1 (a damaged file).
int dimensions_in_range(const Profile_Record *p) {
    const double lengths[] = {p->h,     p->t_w,      p->b_o,          p->t_o,          p->b_u,      p->t_u,
                              p->r_top, p->a_top,    p->a_bottom,     p->r2_top,       p->r_bottom, p->r2_bottom,
                              p->overhang_top, p->overhang_bottom};
    // The count must match the array above when a length is added.
    return Rec_Values_In_Range(lengths, 14, REC_LIMIT_LENGTH) ? 0 : 1;
}

// Layouts before version 11 hold one radius pair for both flanges, so the bottom takes over the
// top values before the range check.
int bottom_from_top(Profile_Record *p) {
    p->r_bottom = p->r_top;
    p->r2_bottom = p->r2_top;
    return dimensions_in_range(p);
}
} // namespace

// Returns 1 on failure with the record possibly half filled, so it must not be used then. Fields
// newer than the stored version keep the zeros of the clear.
int Profile_Read(FILE *file, Profile_Record *p) {
    if (!file || !p) return 1;
    Profile_Clear(p);
    int version = 0;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, PROFILE_FILE_VERSION, 0)) return 1;
    if (version < 0) version = 0;
    if (std::fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &p->origin, &p->type, &p->h, &p->t_w, &p->b_o,
                    &p->t_o, &p->b_u, &p->t_u, &p->rolled, &p->r_top, &p->a_top, &p->a_bottom) != 12)
        return 1;
    if (version >= 1) {
        char name[PROFILE_NAME_LEN + 1];
        if (File_Read_Token(file, name, sizeof name) < 0) return 1;
        Str_Tilde_To_Blank(name);
        set_name(p, name);
    }
    if (Mat_Read(file, &p->mat) != 0) return 1;
    if (version <= 1) {
        // A library record of these versions is set up anew from the catalogue by its name, with
        // the material just read (a name the catalogue lacks leaves the unknown section "???" and
        // a cleared material). Parametric and imported types above 1 move up by one.
        if (p->origin == PROFILE_ORIGIN_LIBRARY) {
            char name[PROFILE_NAME_LEN + 1];
            Str_Copy_Bounded(name, p->name, sizeof name);
            Str_Trim(name);
            Profile_Set_From_Library(p, name);
        } else if (p->type > 1) {
            p->type += 1;
        }
    }
    if (version >= 3 && std::fscanf(file, "%lf", &p->r2_top) != 1) return 1;
    const int installed = profile_manager_installed();
    // The manager flag is in the file only from version 4 on, so for older records nothing may be
    // scanned here.
    if (version <= 3) {
        p->manager_present = installed;
        if (installed && p->origin == PROFILE_ORIGIN_LIBRARY && !shown_new_manager && !Rec_Quiet_Mode) {
            shown_new_manager = 1;
            PrintMessage("%s", "!! Der neue Profilmanager ist verf\x81gbar !!\n"
                               "Bitte kontrollieren Sie die gew\x84hlten Profile.");
        }
    } else {
        int stored = 0;
        if (std::fscanf(file, "%d", &stored) != 1) return 1;
        if (stored && !installed && p->origin == PROFILE_ORIGIN_LIBRARY) {
            if (!shown_missing_manager && !Rec_Quiet_Mode) {
                shown_missing_manager = 1;
                PrintMessage("%s", "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verf\x81gbar.\n"
                                   "Die betroffenen Profile werden parametrisiert angezeigt.");
            }
            // Happens in quiet mode too; only the message is suppressed. The dimensions just read
            // then describe the section.
            p->origin = PROFILE_ORIGIN_PARAMETRIC;
        }
        p->manager_present = installed;
    }
    // Each early return marks the last field its version holds; reading on would consume the data
    // that follow. Version 7, for example, passes the overhangs and penetration flags, then
    // returns with hot_finished 0.
    if (version <= 4) return bottom_from_top(p);
    if (std::fscanf(file, "%lf%lf", &p->overhang_top, &p->overhang_bottom) != 2) return 1;
    if (version == 5) return bottom_from_top(p);
    if (std::fscanf(file, "%d%d", &p->full_pen_top, &p->full_pen_bottom) != 2) return 1;
    if (version <= 9) return bottom_from_top(p);
    if (std::fscanf(file, "%d", &p->hot_finished) != 1) return 1;
    if (version == 10) return bottom_from_top(p);
    if (std::fscanf(file, "%lf %lf", &p->r_bottom, &p->r2_bottom) != 2) return 1;
    return dimensions_in_range(p);
}
