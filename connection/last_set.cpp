// The load set of a connection: allocation of the three case arrays, copies between sets and
// arrays, the loaded-case test, removal of empty cases, and the file form (version 6).
#include "last_set.h"
#include "app_numbers.h"

#include "io_text.h"
#include "mem_track.h"
#include "plat_cp850.h"
#include "program_state.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexowin_curob.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// A failed allocation ends in Kit_Out_Of_Memory_Stop, so the callers use the returned array
// without a null test of their own.
Anschluss_Load_Item *new_cases(int count) {
    void *p = Mem_Calloc(__FILE__, __LINE__, "last cases", count, static_cast<int>(sizeof(Anschluss_Load_Item)));
    if (!p) Kit_Out_Of_Memory_Stop();
    return static_cast<Anschluss_Load_Item *>(p);
}

// Takes the pointer by reference so that the set's own field becomes null and a second release of
// the same array does nothing.
void release(Anschluss_Load_Item *&cases) {
    if (cases) Mem_Free(__FILE__, __LINE__, "last cases", cases);
    cases = nullptr;
}

// Returns a reference to the field itself, so callers can replace the array. An index that is
// neither face nor axes lands on the normal array; callers must check the range first.
Anschluss_Load_Item *&array_at(Anschluss_Load_Set *set, int index) {
    if (index == LAST_ARRAY_FACE) return set->cases_face;
    if (index == LAST_ARRAY_AXES) return set->cases_axes;
    return set->cases_normal;
}

} // namespace

// Releases whatever the set holds before allocating, so the three pointers must be null or come
// from new_cases on entry. Both switches are reset as well: a caller that wants to keep them has
// to set them after this call.
void Last_Alloc_Cases(Anschluss_Load_Set *set, int n, int kind) {
    if (!set) return;
    set->extra_switch = 0;
    set->unhaunched_axis = 0;
    set->kind = kind;
    // A set holds at least one case after allocation: n = 0 or n = -3 both give a single blank
    // one.
    set->count = n > 0 ? n : 1;
    for (int a = 0; a < 3; ++a) {
        Anschluss_Load_Item *&cases = array_at(set, a);
        release(cases);
        cases = new_cases(set->count);
        for (int i = 0; i < set->count; ++i) std::strcpy(cases[i].name, " ");
    }
}

// The count goes to 0 together with the arrays, so loops over the cases do not touch the null
// pointers. Kind and switches stay as they were.
void Last_Free_Cases(Anschluss_Load_Set *set) {
    if (!set) return;
    for (int a = 0; a < 3; ++a) release(array_at(set, a));
    set->count = 0;
}

namespace {

// The array that the set's kind puts in use; null for a kind without one (3, 5 ...).
const Anschluss_Load_Item *cases_in_use(const Anschluss_Load_Set *set) {
    switch (set->kind) {
    case 0:
    case 4: return set->cases_face;
    case 1: return set->cases_axes;
    case 2: return set->cases_normal;
    default: return nullptr;
    }
}

// Must name the same kinds as cases_in_use; Last_Remove_Empty_Cases needs both to tell a kind
// without an array from an array that is not allocated.
bool kind_has_array(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 4; }

// " 0 NAME\n" with the name padded to 40 characters (a longer one of up to 47 kept whole) and its
// blanks written as '~'; the record's own name is not touched.
int write_case(FILE *file, const Anschluss_Load_Item &item) {
    char name[LAST_NAME_SIZE];
    // The bounded length keeps the copy inside the buffer even if the stored name fills its field
    // without a terminator.
    const size_t len = strnlen(item.name, LAST_NAME_SIZE - 1);
    std::memcpy(name, item.name, len);
    name[len] = '\0';
    if (len < 40) Str_Pad_Blanks(name, 41);
    // read_name takes the name as one blank-delimited token, so "Kran 1" has to go out as
    // "Kran~1", with further '~' for the padding.
    Str_Blank_To_Tilde(name);
    if (std::fprintf(file, " %d %s\n", 0, name) < 0) return 1;
    for (int g = 0; g < 4; ++g) {
        const double *v = item.values + 3 * g;
        if (std::fprintf(file, " %lf %lf %lf", v[0], v[1], v[2]) < 0) return 1;
    }
    std::fprintf(file, "\n");
    return 0;
}

// "%d%s": the case number (dropped) and the name, at most 47 characters; a longer token is an
// error. '~' become blanks and the name is trimmed. The item keeps its name on an error.
bool read_name(FILE *file, Anschluss_Load_Item &item) {
    int number;
    if (!Io_Scan_Int_Checked(file, &number)) return false;
    char name[LAST_NAME_SIZE];
    if (std::fscanf(file, "%47s", name) != 1) return false;
    // The scan stops after 47 characters. If the next one is not white space the token was longer,
    // and its rest would otherwise be taken for the first force value.
    const int next = std::fgetc(file);
    if (next != EOF) {
        if (!std::isspace(next)) return false;
        std::ungetc(next, file);
    }
    Str_Tilde_To_Blank(name);
    Str_Trim(name);
    // Copied only after every check has passed, which is what leaves the old name in place on an
    // error.
    std::memcpy(item.name, name, sizeof name);
    return true;
}

// Forces in N and moments in Nmm: finite and within the range of a moment.
bool read_reals(FILE *file, double *values, int n) {
    for (int i = 0; i < n; ++i)
        if (std::fscanf(file, "%lf", &values[i]) != 1 || !Rec_Value_In_Range(values[i], REC_LIMIT_MOMENT)) return false;
    return true;
}

// Files before version 5 held the column-above values in another order.
void shift_column_above(double *v) {
    // The single value kept moves from the first to the third place of the group: 5, 6, 7 at
    // indices 9 to 11 become 0, 0, 5.
    v[11] = v[9];
    v[9] = 0;
    v[10] = 0;
}

} // namespace

void Last_Copy_Set(const Anschluss_Load_Set *source, Anschluss_Load_Set *target) {
    if (!source || !target || source == target) return;
    // Allocation resets the switches, so they are copied after it.
    Last_Alloc_Cases(target, source->count, source->kind);
    target->extra_switch = source->extra_switch;
    target->unhaunched_axis = source->unhaunched_axis;
    // The counts differ when the source is empty: the target then has one case, n is 0, and that
    // case stays blank.
    const int n = source->count < target->count ? source->count : target->count;
    for (int a = 0; a < 3; ++a) {
        const Anschluss_Load_Item *from = array_at(const_cast<Anschluss_Load_Set *>(source), a);
        Anschluss_Load_Item *to = array_at(target, a);
        if (from && n > 0) std::memcpy(to, from, static_cast<size_t>(n) * sizeof *to);
    }
}

void Last_Copy_Between_Arrays(Anschluss_Load_Set *set, int source, int target) {
    // Copying an array onto itself keeps its cases (freeing the target first would lose them).
    if (!set || source == target || target < 0 || target > 2 || set->count <= 0) return;
    Anschluss_Load_Item *&to = array_at(set, target);
    release(to);
    to = new_cases(set->count);
    // A source outside 0 to 2 therefore serves to clear the target array.
    if (source < 0 || source > 2) return;  // zero values, empty names
    const Anschluss_Load_Item *from = array_at(set, source);
    if (from) std::memcpy(to, from, static_cast<size_t>(set->count) * sizeof *to);
}

// Returns 0 on success and 1 on failure. All three arrays are written whatever the kind, in the
// order face, axes, normal that Last_Read_Set expects.
int Last_Write_Set(FILE *file, const Anschluss_Load_Set *set) {
    if (!file || !set) return 1;
    if (std::fprintf(file, " %d\n", LAST_FILE_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d %d %d %d\n", set->kind, set->count, set->extra_switch, set->unhaunched_axis) < 0)
        return 1;
    for (int a = 0; a < 3; ++a) {
        const Anschluss_Load_Item *cases = array_at(const_cast<Anschluss_Load_Set *>(set), a);
        if (set->count > 0 && !cases) return 1;
        for (int i = 0; i < set->count; ++i)
            if (write_case(file, cases[i])) return 1;
    }
    return 0;
}

// Returns 0 on success and 1 on failure. A refusal up to the count check leaves the set untouched;
// a later one leaves it newly allocated and partly filled.
int Last_Read_Set(FILE *file, Anschluss_Load_Set *set) {
    if (!file || !set) return 1;
    const int application = CurOb_Application_Number();
    int v;
    if (!Io_Scan_Int_Checked(file, &v)) return 1;
    if (!Rec_Check_Version(v, LAST_FILE_VERSION, 0)) return 1;
    int kind, count;
    if (!Io_Scan_Int_Checked(file, &kind) || !Io_Scan_Int_Checked(file, &count)) return 1;
    // A damaged count is refused before anything is allocated for it.
    if (count < 0 || count > LAST_MAX_CASES) return 1;
    // Has to come before the switches are read, since it sets them to 0; that 0 is also what files
    // too old to contain a switch end up with.
    Last_Alloc_Cases(set, count, kind);
    if (v > 3 && !Io_Scan_Int_Checked(file, &set->extra_switch)) return 1;
    if (v > 5 && !Io_Scan_Int_Checked(file, &set->unhaunched_axis)) return 1;
    // The switch is still read above, so that the file position is right for the cases that
    // follow.
    if (Anschluss_Program_Kind == 0) set->unhaunched_axis = 0;

    bool old_frame_corner = false;
    for (int a = LAST_ARRAY_FACE; a <= LAST_ARRAY_AXES; ++a) {
        Anschluss_Load_Item *cases = array_at(set, a);
        for (int i = 0; i < set->count; ++i) {
            if (!read_name(file, cases[i]) || !read_reals(file, cases[i].values, LAST_VALUE_COUNT)) return 1;
            if (v < 5) {
                shift_column_above(cases[i].values);
                // Index 5 is the third value of the second group, which the column shift does not
                // touch.
                if (a == LAST_ARRAY_FACE && set->kind == 0 && std::fabs(cases[i].values[5]) > 0.01)
                    old_frame_corner = true;
            }
        }
    }
    // The normal array is read apart from the other two because its record grew with the versions:
    // six values in version 0, nine in version 1, twelve from version 2 on.
    for (int i = 0; i < set->count; ++i) {
        double *val = set->cases_normal[i].values;
        if (!read_name(file, set->cases_normal[i]) || !read_reals(file, val, 3)) return 1;
        if (v < 3) {
            double dropped;
            // Before version 3 four numbers stood here in another order: 10 20 30 40 gives val[4]
            // = 10, val[3] = 20, drops 30 and gives val[5] = 40.
            if (!read_reals(file, &val[4], 1) || !read_reals(file, &val[3], 1) || !read_reals(file, &dropped, 1) ||
                !read_reals(file, &val[5], 1))
                return 1;
        } else if (!read_reals(file, &val[3], 3)) {
            return 1;
        }
        if (v > 0 && !read_reals(file, &val[6], 3)) return 1;
        if (v > 1 && !read_reals(file, &val[9], 3)) return 1;
        if (v < 5) {
            shift_column_above(val);
            if (set->kind == 2 && std::fabs(val[5]) > 0.01) old_frame_corner = true;
        }
    }

    if (application == APP_FRAME_CORNER && old_frame_corner && !Rec_Quiet_Mode)
        PrintMessage("%s", "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene (Stützenflansch) zu beziehen"_cp);
    // Applied after the whole set is read. This application works with the axes array alone, so
    // the kind is forced to 1, the other arrays are zeroed, and of the axes values only the first
    // two groups (indices 0 to 5) remain.
    if (application == APP_CONNECTION) {
        set->kind = 1;
        for (int i = 0; i < set->count; ++i) {
            std::fill(std::begin(set->cases_face[i].values), std::end(set->cases_face[i].values), 0.0);
            std::fill(std::begin(set->cases_normal[i].values), std::end(set->cases_normal[i].values), 0.0);
            std::fill(set->cases_axes[i].values + 6, set->cases_axes[i].values + 12, 0.0);
        }
    } else if (application == APP_THERMAL_SPLICE) {
        for (int a = 0; a < 3; ++a)
            for (int i = 0; i < set->count; ++i) std::fill(array_at(set, a)[i].values + 6, array_at(set, a)[i].values + 12, 0.0);
    }
    return 0;
}

// Looks only at the array the kind puts in use; loads in the other arrays do not count, and a kind
// without an array has no loaded case.
bool Last_Case_Has_Load(const Anschluss_Load_Set *set, int i) {
    if (!set || i < 0 || i >= set->count) return false;
    const Anschluss_Load_Item *cases = cases_in_use(set);
    if (!cases) return false;
    for (double v : cases[i].values)
        if (std::fabs(v) > 0.001) return true;
    return false;
}

// Closes the gaps in place in the array in use, without reallocating; the other two arrays are not
// compacted.
void Last_Remove_Empty_Cases(Anschluss_Load_Set *set) {
    if (!set || set->kind == 3 || set->count <= 0) return;
    Anschluss_Load_Item *cases = const_cast<Anschluss_Load_Item *>(cases_in_use(set));
    // For a kind without an array, such as 5, the loop still runs: each case counts as empty and
    // the count falls to 1.
    if (kind_has_array(set->kind) && !cases) return;
    int i = 0;
    while (i < set->count) {
        if (Last_Case_Has_Load(set, i)) {
            ++i;
            continue;
        }
        // The next case moves into slot i, so i is not advanced. With four cases and i = 1, two
        // items move down and slot 1 is tested again.
        if (cases) std::memmove(cases + i, cases + i + 1, static_cast<size_t>(set->count - i - 1) * sizeof *cases);
        if (--set->count == 0) {
            // The last case is kept even when empty, so the set does not drop below one case here.
            set->count = 1;
            return;
        }
    }
}
