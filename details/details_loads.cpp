// The two load lists of the detail record: reset and allocation, the copy of one case, the test
// whether a case carries load, the load block of the record file (version 8) with its older
// versions, and the chapter of internal forces per load case in the output list.
#include "details_loads.h"

#include "details_record.h"
#include "mem_track.h"
#include "olist_head.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexogrft_oli.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Frees the old list before allocating, so nothing is carried over and the caller must store the
// returned pointer at once. The memory is zeroed, so new cases have no forces, and the single
// blank name is treated as unnamed when printed. The result is null only for n below 1, provided
// that Kit_Out_Of_Memory_Stop does not return.
Details_Load_Item *alloc_items(Details_Load_Item *old, int n) {
    if (old) Mem_Free("details_loads", __LINE__, "load list", old);
    if (n < 1) return nullptr;
    void *p = Mem_Calloc("details_loads", __LINE__, "load list", n, int(sizeof(Details_Load_Item)));
    if (!p) Kit_Out_Of_Memory_Stop();
    Details_Load_Item *items = static_cast<Details_Load_Item *>(p);
    for (int i = 0; i < n; ++i) std::strcpy(items[i].name, " ");
    return items;
}

// A list's items when it has any (a count below 1 is an empty list).
int count_of(int n, const Details_Load_Item *items) { return items && n > 0 ? n : 0; }

// Decides which cases are tested and printed. With fatigue a case counts even when all its forces
// are zero.
bool item_counts(const Details_Record *d, const Details_Load_Item *item, int in_plane) {
    return d->fatigue || Details_Load_Item_Is_Loaded(item, in_plane);
}

// ---- file block ----

int write_item(FILE *f, Details_Load_Item *item) {
    // The name is written blank padded to 40 characters with '~' for blanks; in memory it keeps
    // at most 40 characters, trimmed.
    Str_Pad_Blanks(item->name, DETAILS_NAME_WRITTEN + 1);
    // The reader takes the name as one whitespace-delimited token, so blanks must be replaced: "LC
    // 1" goes out as "LC~1" followed by tildes for the padding.
    Str_Blank_To_Tilde(item->name);
    const int w = std::fprintf(f, " %s\n", item->name);
    Str_Tilde_To_Blank(item->name);
    Str_Trim(item->name);
    // The result of the write is tested only after the name has been turned back and trimmed, so a
    // failed write does not leave tildes in memory.
    if (w < 0) return 1;
    const double *v = item->f;
    // The forces go out in index order N, V_z, M_y, V_y, M_z, M_x. read_forces relies on this
    // order, as it fetches only the first three for older blocks.
    if (std::fprintf(f, " %lf %lf %lf", v[0], v[1], v[2]) < 0) return 1;
    if (std::fprintf(f, " %lf %lf %lf", v[3], v[4], v[5]) < 0) return 1;
    std::fprintf(f, "\n");
    return 0;
}

// One name token of at most 47 characters; a longer token is a broken file.
bool read_name(FILE *f, char *name) {
    // The width 47 leaves room for the terminating zero in the 48-character name field.
    if (std::fscanf(f, "%47s", name) != 1) return false;
    // A token longer than 47 characters stops in mid-word, so the next character is not whitespace
    // and the read fails. Without this test the rest of the name would be taken for the first
    // force. The end of the file is accepted here; the forces that follow then fail to read.
    const int next = std::fgetc(f);
    if (next != EOF) {
        if (next != ' ' && next != '\n' && next != '\r' && next != '\t' && next != '\f' && next != '\v')
            return false;
        // The separator is put back, which does no harm because the number conversions that follow
        // skip leading whitespace.
        std::ungetc(next, f);
    }
    Str_Tilde_To_Blank(name);
    Str_Trim(name);
    return true;
}

// With `six` false the last three forces are left untouched, so they keep the zeros of the fresh
// allocation.
bool read_forces(FILE *f, double *v, bool six) {
    if (std::fscanf(f, "%lf%lf%lf", &v[0], &v[1], &v[2]) != 3) return false;
    return !six || std::fscanf(f, "%lf%lf%lf", &v[3], &v[4], &v[5]) == 3;
}

// The upper limit is checked before the caller allocates anything. A negative count passes and is
// treated as an empty list later.
bool read_count(FILE *f, int *n) {
    return std::fscanf(f, "%d", n) == 1 && *n <= DETAILS_MAX_LOAD_CASES;
}

// ---- internal-forces chapter ----

enum { COL_N, COL_MY, COL_VZ, COL_MZ, COL_VY, COL_MX, COLS };
// Force index of each column in the order N, M_y, V_z, M_z, V_y, M_x.
const int kForceOf[COLS] = {DLI_N, DLI_M_Y, DLI_V_Z, DLI_M_Z, DLI_V_Y, DLI_M_X};

bool is_moment(int col) { return col == COL_MY || col == COL_MZ || col == COL_MX; }
// Converts Nmm to kNm and N to kN: a moment of 25000000 is shown as 25.00, a force of 12000 as
// 12.00.
double shown_value(int col, double v) { return is_moment(col) ? v * 0.000001 : v * 0.001; }
// A force column is shown above 0.01 kN or kNm.
bool above_limit(int col, double v) { return std::fabs(v) > (is_moment(col) ? 10000.0 : 10.0); }

// With in-plane forces only, moment and shear lose their axis index, as no second axis can be
// confused with them. line_format follows the same rule; symbol_of keeps the index in each case.
const char *heading_of(int col, bool in_plane) {
    if (in_plane) {
        if (col == COL_MY) return "      M\xCE\\Ed\xCEr  ";
        if (col == COL_VZ) return "      V\xCE\\Ed\xCEr  ";
    }
    switch (col) {
    case COL_N: return "      N\xCE\\Ed\xCEr  ";
    case COL_MY: return "     M\xCE\\y,Ed\xCEr ";
    case COL_VZ: return "     V\xCE\\z,Ed\xCEr ";
    case COL_MZ: return "     M\xCE\\z,Ed\xCEr ";
    case COL_VY: return "     V\xCE\\y,Ed\xCEr ";
    default: return "     M\xCE\\x,Ed\xCEr ";
    }
}

const char *symbol_of(int col) {
    switch (col) {
    case COL_N: return "N\xCE\\Ed\xCEr";
    case COL_MY: return "M\xCE\\y,Ed\xCEr";
    case COL_VZ: return "V\xCE\\z,Ed\xCEr";
    case COL_MZ: return "M\xCE\\z,Ed\xCEr";
    case COL_VY: return "V\xCE\\y,Ed\xCEr";
    default: return "M\xCE\\x,Ed\xCEr";
    }
}

// The result is used as a format string by print_lines, which passes exactly a separator string
// and one double. Each variant must therefore keep one %s followed by one %.2lf.
const char *line_format(int col, bool in_plane) {
    if (in_plane) {
        if (col == COL_MY) return "%sM\xCE\\Ed\xCEr = %.2lf kNm";
        if (col == COL_VZ) return "%sV\xCE\\Ed\xCEr = %.2lf kN";
    }
    switch (col) {
    case COL_N: return "%sN\xCE\\Ed\xCEr = %.2lf kN";
    case COL_MY: return "%sM\xCE\\y,Ed\xCEr = %.2lf kNm";
    case COL_VZ: return "%sV\xCE\\z,Ed\xCEr = %.2lf kN";
    case COL_MZ: return "%sM\xCE\\z,Ed\xCEr = %.2lf kNm";
    case COL_VY: return "%sV\xCE\\y,Ed\xCEr = %.2lf kN";
    default: return "%sM\xCE\\x,Ed\xCEr = %.2lf kNm";
    }
}

std::string trimmed(const char *name) {
    // strnlen bounds the read to the name field, so even a name without a terminating zero is not
    // overrun.
    std::string s(name, strnlen(name, DETAILS_LOAD_NAME));
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    // For "  LC 1 " the first non-blank is at 2 and the last at 5, which gives 4 characters, "LC
    // 1".
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Adds the columns the shown items of a list need to `shown`.
void add_columns(const Details_Record *d, const Details_Load_Item *items, int n, bool in_plane, bool shown[COLS]) {
    // This relies on the order of the column enumeration: N, M_y and V_z come first, so stopping
    // at COL_VZ leaves out the out-of-plane forces.
    const int last = in_plane ? COL_VZ : COL_MX;
    for (int i = 0; i < n; ++i) {
        if (!item_counts(d, &items[i], in_plane)) continue;
        // Columns are only ever switched on, so calls for several lists add up in the same array.
        for (int c = 0; c <= last; ++c)
            if (above_limit(c, items[i].f[kForceOf[c]])) shown[c] = true;
    }
}

void print_table(const Details_Record *d, FILE *list, const Details_Load_Item *items, int n, bool in_plane,
                 const bool shown[COLS], bool uls) {
    int cols = 0;
    // Each true entry counts as 1. The table width below grows by 11 per column: three columns
    // give 11 * 3 + 4.5 = 37.5.
    for (int c = 0; c < COLS; ++c) cols += shown[c];
    OList_End_Paragraph(list);
    OLI_setFlags(list, OLI_FLAGS_BREAKABLE);
    std::fprintf(list, uls ? "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n" : "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %.1lf\n",
                 11.0 * cols + 4.5);
    std::fprintf(list, " Lk    ");
    for (int c = 0; c < COLS; ++c)
        if (shown[c]) std::fprintf(list, "%s", heading_of(c, in_plane));
    std::fprintf(list, "\n       ");
    // The unit cells are 11 characters wide, the same as the blank plus ten-character number of
    // the value rows. A change to one needs a change to the other.
    for (int c = 0; c < COLS; ++c)
        if (shown[c]) std::fprintf(list, "%s", is_moment(c) ? "      kNm  " : "      kN   ");
    std::fprintf(list, "\n");
    for (int i = 0; i < n; ++i) {
        if (!item_counts(d, &items[i], in_plane)) continue;
        // The number is the position in the list, not a running count of printed rows, so skipped
        // cases leave gaps and the numbers still match the input.
        std::fprintf(list, " %-4d", i + 1);
        for (int c = 0; c < COLS; ++c)
            if (shown[c]) std::fprintf(list, " %10.2lf", shown_value(c, items[i].f[kForceOf[c]]));
        const std::string name = trimmed(items[i].name);
        if (!name.empty()) std::fprintf(list, "  %s", name.c_str());
        std::fprintf(list, "\n");
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5f);
    OLI_setFlags(list, OLI_FLAGS_KEEP_TOGETHER);
    OList_Set_Paragraph_Style(3);
    OList_Printf(list, "%s", Rec_Line_Prefix);
    std::string caption;
    for (int c = 0; c < COLS; ++c) {
        if (!shown[c]) continue;
        // The comma is set before each symbol but the first, so the caption has no trailing comma.
        if (!caption.empty()) caption += ",";
        caption += symbol_of(c);
    }
    caption += ": Bemessungsgrößen im Querschnitt"_cp;
    OList_Write_List_Item(list, 0, 3, caption.c_str());
    OList_Printf(list, "\n");
    OList_Set_Paragraph_Style(4);
}

void print_lines(const Details_Record *d, FILE *list, const Details_Load_Item *items, int n, bool in_plane,
                 const bool shown[COLS], int per_line) {
    OList_Set_Single_Tab(2, 5.0);
    for (int i = 0; i < n; ++i) {
        if (!item_counts(d, &items[i], in_plane)) continue;
        OList_Printf(list, "%sLk %d", Rec_Line_Prefix, i + 1);
        const std::string name = trimmed(items[i].name);
        if (name.empty()) {
            OList_Printf(list, ":");
        } else {
            // The name ends the first line: written straight into the stream.
            std::fprintf(list, ": \xCEt%s\n", Rec_Verdict_Grey_Text(name.c_str()));
            std::fprintf(list, "%s", Rec_Line_Prefix);
        }
        OList_Printf(list, " \xCEt");
        // Counts the values on the current line, both for the line break and for the separator:
        // the first value of a line gets none.
        int on_line = 0;
        for (int c = 0; c < COLS; ++c) {
            if (!shown[c]) continue;
            // The break comes before a further value, not after a full line, so no empty
            // continuation line appears. With per_line 4 and six columns the lines hold 4 and 2
            // values.
            if (on_line == per_line) {
                OList_Printf(list, "\n%s \xCEt", Rec_Line_Prefix);
                on_line = 0;
            }
            OList_Printf(list, line_format(c, in_plane), on_line ? ", " : "", shown_value(c, items[i].f[kForceOf[c]]));
            ++on_line;
        }
        OList_Printf(list, "\n");
    }
}

// One list in the table form (more than 4 items) or as lines.
void print_list(const Details_Record *d, FILE *list, const Details_Load_Item *items, int n, bool in_plane,
                const bool shown[COLS], bool uls) {
    // n is the full length of the list, including cases that will be skipped, so five cases with
    // one loaded still give a table.
    if (n > 4)
        print_table(d, list, items, n, in_plane, shown, uls);
    else
        print_lines(d, list, items, n, in_plane, shown, uls ? 3 : 4);
}

} // namespace

void Details_Alloc_Load_List2(Details_Record *d, int n) {
    if (!d) return;
    // A negative count is an empty list: nothing downstream sees it as a size.
    if (n < 1) n = 0;
    // Pointer and count are set together, so that a count above 0 has an allocated list behind it.
    d->list2 = alloc_items(d->list2, n);
    d->list2_count = n;
}

void Details_Reset_Loads(Details_Record *d, int n) {
    if (!d) return;
    // Zeroes the stored settings together with the local stress results held in the same
    // structure.
    std::memset(&d->load_settings, 0, sizeof d->load_settings);
    d->unstiffened_forces = 0;
    int n1 = n < 1 ? 1 : n;
    // fatigue and load_introduction are read here to size the lists, so both must be set in the
    // record before the reset.
    if (d->fatigue && n1 < 2) n1 = 2;
    d->list1 = alloc_items(d->list1, n1);
    d->list1_count = n1;
    // The requested n is passed, not the raised n1. For n = 0 with fatigue, list 1 gets two items,
    // while list 2 gets one or none depending on load_introduction.
    Details_Alloc_Load_List2(d, n >= 1 ? n : d->load_introduction ? 1 : 0);
}

void Details_Copy_Load_Item(const Details_Load_Item *source, Details_Load_Item *target) {
    // Copying an item onto itself is skipped because memcpy does not allow overlapping memory.
    if (!source || !target || source == target) return;
    std::memcpy(target->name, source->name, sizeof target->name);
    // Ensures a terminated name even if the source filled the whole field.
    target->name[DETAILS_LOAD_NAME - 1] = '\0';
    std::memcpy(target->f, source->f, sizeof target->f);
}

int Details_Load_Item_Is_Loaded(const Details_Load_Item *item, int in_plane) {
    if (!item) return 0;
    // The first three force indices are N, V_z and M_y, so a loop limit of 3 selects the in-plane
    // forces. Reordering the indices would break this.
    const int n = in_plane ? 3 : DETAILS_LOAD_FORCES;
    for (int i = 0; i < n; ++i)
        if (std::fabs(item->f[i]) > 0.001) return 1;
    return 0;
}

int Details_In_Plane_Only(const Details_Record *d) {
    // Plate buckling alone gives 1. All six forces count only when all_forces is set and
    // buckling_method is 2 as well; all_forces with another method still gives 1. Without plate
    // buckling the result is 0.
    return d && d->plate_buckling && !(d->all_forces && d->buckling.buckling_method == 2) ? 1 : 0;
}

int Details_Has_Loaded_Case(const Details_Record *d) {
    if (!d) return 0;
    const int in_plane = Details_In_Plane_Only(d);
    // count_of guards against a count without a list, so the loops never index a null pointer.
    const int n1 = count_of(d->list1_count, d->list1), n2 = count_of(d->list2_count, d->list2);
    for (int i = 0; i < n1; ++i)
        if (item_counts(d, &d->list1[i], in_plane)) return 1;
    for (int i = 0; i < n2; ++i)
        if (item_counts(d, &d->list2[i], in_plane)) return 1;
    return 0;
}

// The record is not const because writing an item pads and trims its name in place. The order of
// the values is the file format: Details_Read_Loads takes them back in the same sequence, so a new
// value needs a new version and a matching stage there.
int Details_Write_Loads(FILE *f, Details_Record *d) {
    if (!f || !d) return 1;
    const int n1 = count_of(d->list1_count, d->list1), n2 = count_of(d->list2_count, d->list2);
    if (std::fprintf(f, " %d\n", int(DETAILS_LOADS_VERSION)) < 0) return 1;
    if (std::fprintf(f, " %d\n", n1) < 0) return 1;
    for (int i = 0; i < n1; ++i)
        if (write_item(f, &d->list1[i])) return 1;
    const Details_Load_Settings &s = d->load_settings;
    if (std::fprintf(f, " %lf %lf %lf %d %lf %lf %d %lf %d %d %lf\n", s.F_z_sls, s.H_sls, s.a_R, s.lower_flange, s.s_s,
                     s.e_y, d->unstiffened_forces, s.n_y, s.wheel_position, s.reinforced, s.x_e) < 0)
        return 1;
    // The second number is a fixed 0 that the reader fetches and discards; it must stay, or the
    // first name would be read in its place.
    if (std::fprintf(f, " %d %d\n", n2, 0) < 0) return 1;
    for (int i = 0; i < n2; ++i)
        if (write_item(f, &d->list2[i])) return 1;
    return std::fprintf(f, " %lf %lf\n", s.F_z_uls, s.H_uls) < 0 ? 1 : 0;
}

int Details_Read_Loads(FILE *f, Details_Record *d) {
    if (!f || !d) return 1;
    int v = 0, n1 = 0;
    if (std::fscanf(f, "%d", &v) != 1) return 1;
    // The version is checked before the record is touched, and so is the count below, so a failure
    // in either leaves the existing lists as they were.
    if (!Rec_Check_Version(v, DETAILS_LOADS_VERSION, 0)) return 1;
    if (!read_count(f, &n1)) return 1;
    Details_Reset_Loads(d, n1);
    // The reset raises the count; only the items the file announces are read.
    const int read1 = n1 < 0 ? 0 : n1;
    // Blocks before version 5 hold three forces per case; the other three remain zero from the
    // reset.
    for (int i = 0; i < read1; ++i)
        if (!read_name(f, d->list1[i].name) || !read_forces(f, d->list1[i].f, v >= 5)) return 1;
    Details_Load_Settings &s = d->load_settings;
    if (std::fscanf(f, "%lf%lf%lf", &s.F_z_sls, &s.H_sls, &s.a_R) != 3) return 1;
    bool list2_read = false;
    // The loop runs once. Each break leaves at the point where an older block ends, and the
    // settings not read keep the zeros of the reset. For example, version 3 stops after
    // unstiffened_forces, so n_y and the wheel values stay 0.
    do {
        if (v < 1) break;
        if (std::fscanf(f, "%d", &s.lower_flange) != 1) return 1;
        if (v < 2) break;
        if (std::fscanf(f, "%lf", &s.s_s) != 1) return 1;
        // The same place in the file holds different things: versions 2 and 3 store the integer
        // transverse_buckling, version 4 and later the eccentricity e_y as a real number.
        if (v >= 4) {
            if (std::fscanf(f, "%lf", &s.e_y) != 1) return 1;
        } else if (std::fscanf(f, "%d", &d->buckling.transverse_buckling) != 1) {
            return 1;
        }
        if (v < 3) break;
        if (std::fscanf(f, "%d", &d->unstiffened_forces) != 1) return 1;
        if (v < 4) break;
        if (std::fscanf(f, "%lf", &s.n_y) != 1) return 1;
        if (v < 6) break;
        if (std::fscanf(f, "%d%d%lf", &s.wheel_position, &s.reinforced, &s.x_e) != 3) return 1;
        if (v < 7) break;
        int n2 = 0, ignored = 0;
        if (!read_count(f, &n2)) return 1;
        // Reallocates the list the reset has just sized. The loop below runs to list2_count rather
        // than n2, so a negative count reads no items.
        Details_Alloc_Load_List2(d, n2);
        if (std::fscanf(f, "%d", &ignored) != 1) return 1;
        for (int i = 0; i < d->list2_count; ++i)
            if (!read_name(f, d->list2[i].name) || !read_forces(f, d->list2[i].f, true)) return 1;
        list2_read = true;
    } while (false);
    if (!list2_read) {
        // Older blocks held one list: the ULS list of the load introduction is its copy.
        Details_Alloc_Load_List2(d, d->load_introduction ? read1 : 0);
        for (int i = 0; i < d->list2_count && i < d->list1_count; ++i)
            Details_Copy_Load_Item(&d->list1[i], &d->list2[i]);
    }
    // From version 8 the block ends with its own ULS loads. Older blocks have a single pair, which
    // then serves both limit states.
    if (v >= 8) return std::fscanf(f, " %lf %lf", &s.F_z_uls, &s.H_uls) == 2 ? 0 : 1;
    s.F_z_uls = s.F_z_sls;
    s.H_uls = s.H_sls;
    return 0;
}

void Details_Print_Loads(Details_Record *d, FILE *list, int) {
    if (!d || !list) return;
    const Details_Web_Bearing_Record &w = d->web_bearing;
    const int in_plane = Details_In_Plane_Only(d);
    const int n1 = count_of(d->list1_count, d->list1), n2 = count_of(d->list2_count, d->list2);
    // The point load check needs the ULS forces only when the load is not on the lower flange,
    // matching the condition under which the load introduction check runs that step.
    const bool uls_needed = d->load_introduction && (w.uls_check || (w.point_load_check && !d->load_settings.lower_flange));
    // Two or more items count without looking at their forces; only a single item is tested, since
    // the reset can create a blank one by itself.
    const bool list2_loaded = n2 >= 2 || (n2 == 1 && item_counts(d, &d->list2[0], in_plane));
    // This can be true only when one of the three checks needs the forces. With fatigue a single
    // zero case is not empty, because item_counts accepts it.
    const bool list1_empty = (d->plate_buckling || d->fatigue || uls_needed) &&
                             (n1 == 0 || (n1 == 1 && !item_counts(d, &d->list1[0], in_plane)));
    const bool sls = d->load_introduction && w.sls_check;
    // Must come before the sketch, so that a chapter without forces does not leave a picture
    // behind.
    if (sls && !list2_loaded && list1_empty) return;

    if (d->print_control.sketches) {
        const char *picture = d->plate_buckling                      ? "schnittgroessen_b"
                              : d->fatigue || d->load_introduction ? "schnittgroessen_e"
                                                                     : nullptr;
        // The indent is kept so that the margin can be put back after the picture. The vertical
        // position is stored and restored as well, so the text continues beside the sketch and not
        // below it.
        const double indent = OList_Get_Left_Indent();
        OList_End_Paragraph(list);
        OLI_storeYPosition(list, 1);
        OLI_setMarginsCM(list, 1, 14.0f, 0.0f);
        OLI_setYPositionCM(list, 1, -0.5f);
        if (picture) OList_Write_Picture(list, picture, 3.0, 2.5);
        OLI_restoreYPosition(list, 1);
        OLI_setMarginsCM(list, 1, float(indent), 0.0f);
    }

    // Shared by both lists and not cleared in between: a column needed by the ULS list also
    // appears for list 1, even if its values there are 0.00.
    bool shown[COLS] = {};
    if (uls_needed && (!w.sls_check || list2_loaded)) {
        OList_Printf(list, "%sSchnittgrößen im Grenzzustand der Tragfähigkeit (GZT):\n"_cp, Rec_Line_Prefix);
        add_columns(d, d->list2, n2, false, shown);
        print_list(d, list, d->list2, n2, false, shown, true);
    }
    const bool sls_heading = sls && d->load_settings.F_z_sls > 0.001;
    // Plate buckling and fatigue print list 1 even without a serviceability load; only the heading
    // then drops out. Otherwise list 1 is printed only together with that heading.
    if (d->plate_buckling || d->fatigue) {
        if (list1_empty) return;
        if (sls_heading)
            OList_Printf(list, "%sSchnittgrößen im Grenzzustand der Gebrauchstauglichkeit (GZG):\n"_cp, Rec_Line_Prefix);
        add_columns(d, d->list1, n1, in_plane, shown);
        print_list(d, list, d->list1, n1, in_plane, shown, false);
    } else if (sls_heading && !list1_empty) {
        OList_Printf(list, "%sSchnittgrößen im Grenzzustand der Gebrauchstauglichkeit (GZG):\n"_cp, Rec_Line_Prefix);
        // Passing false is consistent here: without plate buckling Details_In_Plane_Only returns
        // 0.
        add_columns(d, d->list1, n1, false, shown);
        print_list(d, list, d->list1, n1, false, shown, false);
    }
}
