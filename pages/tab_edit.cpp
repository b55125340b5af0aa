// Row-table editor: 55 tables in a static array, each owning a doubly linked list of row copies,
// a template row and its column markers. Drawing only adds view-area nodes; the view area's event
// handler edits the fields in place and reports clicks on the row buttons through the table's cells.
#include "tab_edit.h"

#include "page_widgets.h"
#include "svarea.h"
#include "vexowin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps tables of row records as linked lists of private copies and lets the user edit, delete,
// duplicate, append, sort and fill them through a view area. A table starts with TabEdit_Create
// and gets its options, markers and rows next; TabEdit_Draw then turns it into view-area nodes and
// hit rectangles that point at the table's own cells. TabEdit_Handle_Event runs the view area's
// handler, finds the cell a click has set, and changes the list or opens the column menu. Menu
// callbacks take no arguments, so the table and marker reach them through globals set just for the
// menu call.
struct Row_Node {
    void *record;
    Row_Node *prev, *next;
};

// A clickable mark over a column. Markers are numbered by their place in this list, so the order
// of adding decides which number a click reports.
struct Column_Marker {
    // Number format that the fill dialog uses for its start value and increment fields.
    char format[36];
    int x, y;
    int word;
    // Byte offset of the column's double within a row record.
    int offset;
    int sortable, fillable;
    Column_Marker *next;
};

// Switch and position of one per-row element or of the append button; dx and dy count from the
// table's left edge and the top of the row or strip.
struct Option {
    int on, dx, dy;
};

// One slot of the static array. It owns its rows, template row and markers, and a handle is just
// the index of the slot.
struct TabEdit_Table {
    int used;
    int area;
    int row_count;
    int row_size;
    // Top of the first row and, below, the left and right edges, all in the view area's content
    // coordinates, so scrolling leaves them unchanged.
    int top_y;
    int x1, x2;
    int row_height;
    // The click cells are zero while nothing is pending. Their addresses go into hit rectangles,
    // so the slot must stay in place while the nodes exist.
    int append_cell;
    // Zero or less means no limit.
    int row_limit;
    Option del, dup, app, num;
    int delete_cell;     // 1-based row number of a clicked delete button
    int duplicate_cell;  // the same for the duplicate button
    TabEdit_Row_Fn row_fn;
    Column_Marker *first_marker, *last_marker;
    int marker_cell;     // 1-based number of a clicked marker
    // Kept outside the list and not counted in row_count; its content is copied into each row
    // added with the append button.
    Row_Node *template_row;
    Row_Node *first, *last;
    // Position of the First_Row/Next_Row walk; null when no walk is running.
    Row_Node *cursor;
};

TabEdit_Table g_tables[TABEDIT_MAX];
bool g_first_use = true;
// Centre of the fill dialog, kept between calls so that it reopens where the user left it;
// negative until its first use.
int g_fill_cx = -1, g_fill_cy = -1;
// Valid only while the marker menu runs; the handler sets both pointers before it and clears them
// afterwards.
TabEdit_Table *g_menu_table = nullptr;
Column_Marker *g_menu_marker = nullptr;
// There is one append strip, so the cell is tested only for being non-zero and carries no row
// number.
constexpr int kAppendTag = 1;

// Turns a handle into its slot, or null if it is out of range or released. The public functions
// start here or at an equal test, so a failed Create's -1 is simply ignored.
TabEdit_Table *table(int h) {
    if (h < 0 || h >= TABEDIT_MAX || !g_tables[h].used) return nullptr;
    return &g_tables[h];
}

// Makes an unlinked node with its own copy of the record, zero-filled if record is null. Returns
// null with nothing left allocated if either allocation fails.
Row_Node *new_node(const TabEdit_Table *t, const void *record) {
    auto *n = static_cast<Row_Node *>(std::calloc(1, sizeof(Row_Node)));
    if (!n) return nullptr;
    // At least one byte is requested, because malloc(0) may return null and that would look like
    // lack of memory.
    n->record = std::malloc((std::size_t)(t->row_size > 0 ? t->row_size : 1));
    if (!n->record) {
        std::free(n);
        return nullptr;
    }
    if (record) std::memcpy(n->record, record, (std::size_t)t->row_size);
    else std::memset(n->record, 0, (std::size_t)t->row_size);
    return n;
}

void free_node(Row_Node *n) {
    if (!n) return;
    std::free(n->record);
    std::free(n);
}

// Links n behind at, or at the head if at is null. Passing t->last therefore appends, and on an
// empty list makes n both first and last. The list takes ownership of n.
void insert_after(TabEdit_Table *t, Row_Node *at, Row_Node *n) {
    n->prev = at;
    n->next = at ? at->next : t->first;
    if (n->next) n->next->prev = n;
    else t->last = n;
    if (at) at->next = n;
    else t->first = n;
    ++t->row_count;
}

// Finds a row by its 1-based number: for 3 it takes two steps from the first. Numbers below 1 or
// past the end give null.
Row_Node *row_at(TabEdit_Table *t, int number) {
    Row_Node *n = t->first;
    for (int i = 1; n && i < number; ++i) n = n->next;
    return number >= 1 ? n : nullptr;
}

// Frees the rows but keeps the template row, markers and options, so the table can be filled
// again.
void remove_rows(TabEdit_Table *t) {
    for (Row_Node *n = t->first; n;) {
        // Read before the node is freed, since n->next is gone afterwards.
        Row_Node *next = n->next;
        free_node(n);
        n = next;
    }
    t->first = t->last = t->cursor = nullptr;
    t->row_count = 0;
}

// Gives direct access to the double at a byte offset. The offset must lie on a real double inside
// row_size; no check is made here.
double &column(Row_Node *n, int offset) {
    return *reinterpret_cast<double *>(static_cast<char *>(n->record) + offset);
}

// ---- the button pictures, drawn from their colour tables ----
const char *picture(int which) {
    static const char *names[5] = {"tab_delete.bmp", "tab_duplicate.bmp", "tab_duplicate_grey.bmp", "tab_append.bmp",
                                   "tab_marker.bmp"};
    static const int sizes[5][2] = {{13, 16}, {17, 16}, {17, 16}, {35, 16}, {27, 16}};
    static const unsigned colours[5][7] = {
        {0x000000, 0xFFFFFF, 0xFFFF00, 0xEFC300, 0xE0A040},
        {0x000000, 0xFFFFFF, 0x0000FF, 0xFF8A8A, 0xBBBBBB, 0xFF0000},
        {0xD0D0D0, 0xF0F0F0, 0x40A0C0, 0x80C0C0, 0xB0B0B0},
        {0x000000, 0xFFFFFF, 0xFF0000},
        {0x000000, 0xFFFFFF, 0x0000FF, 0x008080, 0x808080, 0xC8C8AA, 0x00A0C0}};
    int w = sizes[which][0], h = sizes[which][1];
    const unsigned *c = colours[which];
    std::vector<unsigned> px((std::size_t)w * h, c[1]);
    // Drops pixels outside the bitmap, so the symbol loops below cannot write past px.
    auto put = [&](int x, int y, unsigned v) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[(std::size_t)y * w + x] = v;
    };
    for (int x = 0; x < w; ++x) put(x, 0, c[0]), put(x, h - 1, c[0]);
    for (int y = 0; y < h; ++y) put(0, y, c[0]), put(w - 1, y, c[0]);
    switch (which) {
    case 0:  // a cross
        for (int i = 3; i < 10; ++i) put(i, i + 1, c[4]), put(12 - i, i + 1, c[4]), put(i, i + 2, c[3]);
        break;
    // Both variants share the shapes; the grey one differs in its palette and in taking colour 4
    // for the front sheet.
    case 1:
    case 2:  // two overlapping sheets
        for (int y = 3; y < 10; ++y)
            for (int x = 3; x < 10; ++x) put(x, y, c[2]);
        for (int y = 6; y < 13; ++y)
            for (int x = 7; x < 14; ++x) put(x, y, c[which == 1 ? 3 : 4]);
        break;
    case 3:  // a plus sign
        for (int i = 4; i < 12; ++i) put(17, i, c[2]), put(13 + i - 4, 7, c[2]), put(13 + i - 4, 8, c[2]);
        break;
    // Each line is two pixels shorter than the one above: x runs from 9 to 17 in the first and is
    // just 13 in the fifth.
    default:  // a small arrow down
        for (int i = 0; i < 5; ++i)
            for (int x = 13 - 4 + i; x <= 13 + 4 - i; ++x) put(x, 5 + i, c[2]);
        break;
    }
    return Page_Store_Picture(names[which], w, h, px.data());
}

// ---- the column menu and the fill dialog ----
void sort_ascending() {
    // The public function wants a handle, which is the distance of the slot from the start of the
    // array.
    if (g_menu_table && g_menu_marker)
        TabEdit_Sort_Column((int)(g_menu_table - g_tables), g_menu_marker->offset, 0);
}
void sort_descending() {
    if (g_menu_table && g_menu_marker)
        TabEdit_Sort_Column((int)(g_menu_table - g_tables), g_menu_marker->offset, 1);
}
// Opened from the marker menu as a second menu, so the globals are still set when a direction is
// chosen. The null entry ends the list.
void sort_menu() {
    static const Menue_Item items[] = {{"aufsteigend", "up", sort_ascending},
                                       {"absteigend", "down", sort_descending},
                                       {nullptr, nullptr, nullptr}};
    Menue_Manager(items);
}

// Values behind the dialog's fields. The fields hold pointers into g_fill, so it has to outlive
// each rebuild of the nodes.
struct Fill_State {
    int choice = 1;
    double start = 1.0, increment = 0.0, first = 1, last = 1000;
    // Switch for the two row-number fields: 1 with the row range chosen, -1 with the whole column.
    int rows_on = -1;
};
Fill_State g_fill;

// Keeps first <= last by moving the other end: with last at 5, entering 10 as first makes last 10
// too. fill_last_changed does the same in the other direction.
void fill_first_changed(void *) {
    if (g_fill.last < g_fill.first) g_fill.last = g_fill.first;
}
void fill_last_changed(void *) {
    if (g_fill.first > g_fill.last) g_fill.first = g_fill.last;
}
void fill_choice_changed(void *) {
    g_fill.rows_on = g_fill.choice == 2 ? 1 : -1;
    fill_first_changed(nullptr);
}

// Runs the fill dialog until OK or cancel and applies the values only on OK. It needs the menu
// globals and therefore works only from within the marker menu.
void fill_dialog() {
    if (!g_menu_table || !g_menu_marker) return;
    if (g_fill_cx < 0) g_fill_cx = NPIXEL_X / 2, g_fill_cy = NPIXEL_Y / 2;
    int x1 = g_fill_cx - 163, y1 = g_fill_cy - 119, x2 = g_fill_cx + 163, y2 = g_fill_cy + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The frame check gets the corners by pointer and may shift them, so the centre is taken again
    // from the result.
    g_fill_cx = x1 + 163, g_fill_cy = y1 + 119;
    pxBuff(1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 0, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x1 + 152, y1 + 210, "");
    Add_Single_Button_to_PS(x1 + 285 - 40, y1 + 210, 0, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Clicks in this area come back from Edit_Prop_Sheet as code 6, which the loop passes on to
    // the view area lying on the same rectangle.
    int esc = Add_Escape_Area_to_PS(x1 + 5, y1 + 35, x2 - 5, y1 + 200, 1, 6);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    int area = SvArea_Create(x1 + 5, y1 + 35, x2 - 5, y1 + 200, 0, 0);
    SvArea_Set_Frame_Flag(area, 0);
    msStCu(x1 + 27, y1 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // Every opening starts from the defaults, whole column and rows 1 to 1000, whatever was
    // entered last time.
    g_fill = Fill_State{};
    static int on = 1;
    char fmt[36];
    std::snprintf(fmt, sizeof fmt, "%s", g_menu_marker->format);
    Activate_Prop_Sheet();
    pxBuff(0);
    int result = 0;
    // The nodes are rebuilt on each pass, so a change made by a check function, such as a
    // corrected row number, shows up at once.
    for (bool done = false; !done;) {
        // content coordinates: the sheet's (x, y) less (5, 35)
        SvArea_Clear(area);
        SvArea_Add_Text(area, 16, 25, "anwenden auf", 4096, BLACK_CI, 0);
        SvArea_Add_Radio_Button(area, 105, 26, "gesamte Spalte", 4096, BLACK_CI, 1, &g_fill.choice, &on);
        SvArea_Set_Value_Check(area, fill_choice_changed);
        SvArea_Add_Radio_Button(area, 105, 43, "Zeilenausschnitt", 4096, BLACK_CI, 2, &g_fill.choice, &on);
        SvArea_Set_Value_Check(area, fill_choice_changed);
        SvArea_Add_Text(area, 16, 69, "erste Zeile", 4096, BLACK_CI, 0);
        SvArea_Add_Float_Field(area, 85, 56, &g_fill.first, "%5.0f", 4096, BLACK_CI, &g_fill.rows_on);
        SvArea_Set_Value_Check(area, fill_first_changed);
        SvArea_Add_Text(area, 163, 69, "letzte Zeile", 4096, BLACK_CI, 0);
        SvArea_Add_Float_Field(area, 232, 56, &g_fill.last, "%5.0f", 4096, BLACK_CI, &g_fill.rows_on);
        SvArea_Set_Value_Check(area, fill_last_changed);
        SvArea_Add_Text(area, 16, 106, "Startwert", 4096, BLACK_CI, 0);
        SvArea_Add_Text(area, 17, 118, "(f\x81r erste Zeile)", 4098, BLACK_CI, 0);
        SvArea_Add_Float_Field(area, 192, 98, &g_fill.start, fmt, 4096, BLACK_CI, &on);
        SvArea_Add_Text(area, 16, 138, "Inkrement", 4096, BLACK_CI, 0);
        SvArea_Add_Text(area, 17, 150, "(Zuwachs f\x81r jede weitere Zeile)", 4098, BLACK_CI, 0);
        SvArea_Add_Float_Field(area, 192, 130, &g_fill.increment, fmt, 4096, BLACK_CI, &on);
        SvArea_Apply_Extent(area);
        int code = Edit_Prop_Sheet();
        if (code == 6) SvArea_Handle_Event(area);
        else if (code == PLAT_HELP_BUTTON_CODE) Helpview(Help_Button_Topic());
        else if (code == 1 || code == 2) result = code, done = true;
    }
    // Adds the distance the user dragged the sheet; it has to be asked for before the sheet is
    // undefined.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_fill_cx += dx, g_fill_cy += dy;
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    // Code 1 is the OK button; code 2 ends the loop as well but leaves the column untouched.
    if (result == 1)
        TabEdit_Fill_Column((int)(g_menu_table - g_tables), g_menu_marker->offset, g_fill.choice, g_fill.first,
                            g_fill.last, g_fill.start, g_fill.increment);
}

} // namespace

// Takes the first free slot and resets it, so nothing from an earlier table remains. Returns -1
// when all are in use. A row_fn of null is allowed; Draw then skips the row's own content.
int TabEdit_Create(int area, int top_y, int x1, int x2, int row_height, int row_size, TabEdit_Row_Fn row_fn) {
    if (g_first_use) {
        for (TabEdit_Table &t : g_tables) t.used = 0;
        g_first_use = false;
    }
    for (int h = 0; h < TABEDIT_MAX; ++h) {
        if (g_tables[h].used) continue;
        TabEdit_Table &t = g_tables[h];
        t = TabEdit_Table{};
        t.used = 1, t.area = area, t.top_y = top_y, t.x1 = x1, t.x2 = x2, t.row_height = row_height;
        t.row_size = row_size, t.row_fn = row_fn;
        return h;
    }
    return -1;
}

// Options: 1 delete button, 2 duplicate button, 3 append strip, 4 row numbers. Any other number is
// ignored, and a later call for the same option just moves it.
void TabEdit_Set_Option(int h, int option, int dx, int dy) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    Option *o = option == 1 ? &t->del : option == 2 ? &t->dup : option == 3 ? &t->app : option == 4 ? &t->num : nullptr;
    if (o) *o = Option{1, dx, dy};
}

// The limit works through Draw, which greys the duplicate button and leaves out the append strip
// once it is reached. TabEdit_Append_Row does not look at it.
void TabEdit_Set_Value(int h, int limit) {
    if (TabEdit_Table *t = table(h)) t->row_limit = limit;
}

// Copies the record, so the caller keeps its own. A null record gives a zeroed template on the
// first call and changes nothing later.
void TabEdit_Set_Template_Row(int h, const void *record) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    if (!t->template_row) t->template_row = new_node(t, record);
    else if (record) std::memcpy(t->template_row->record, record, (std::size_t)t->row_size);
}

// Returns the table's copy, not the caller's record. The pointer lasts until that row is removed,
// but sorting may put another row's data behind it.
void *TabEdit_Append_Row(int h, const void *record) {
    TabEdit_Table *t = table(h);
    if (!t) return nullptr;
    Row_Node *n = new_node(t, record);
    if (!n) return nullptr;
    insert_after(t, t->last, n);
    return n->record;
}

void TabEdit_Add_Column_Marker(int h, int x, int y, int word, int flags, const char *format, int offset) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    auto *m = static_cast<Column_Marker *>(std::calloc(1, sizeof(Column_Marker)));
    if (!m) return;
    // Longer formats are cut to 35 characters plus the terminator.
    std::snprintf(m->format, sizeof m->format, "%s", format ? format : "%14.8f");
    m->x = x, m->y = y, m->word = word, m->offset = offset;
    m->sortable = flags & 1, m->fillable = (flags & 2) ? 1 : 0;
    if (t->last_marker) t->last_marker->next = m;
    else t->first_marker = m;
    t->last_marker = m;
}

// Starts a walk over the rows. There is one cursor per table, so nested walks over the same table
// would disturb each other.
void *TabEdit_First_Row(int h) {
    TabEdit_Table *t = table(h);
    if (!t) return nullptr;
    t->cursor = t->first;
    return t->cursor ? t->cursor->record : nullptr;
}

// After the last row the cursor is null, and further calls return null until First_Row is called
// again. Deleting the cursor's row ends the walk as well.
void *TabEdit_Next_Row(int h) {
    TabEdit_Table *t = table(h);
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->record : nullptr;
}

int TabEdit_Row_Count(int h) {
    TabEdit_Table *t = table(h);
    return t ? t->row_count : 0;
}

// Compares addresses, not contents, so record must be a pointer obtained from this table; a
// caller's own copy gives 0.
int TabEdit_Row_Number(int h, const void *record) {
    TabEdit_Table *t = table(h);
    if (!t) return 0;
    int i = 1;
    for (Row_Node *n = t->first; n; n = n->next, ++i)
        if (n->record == record) return i;
    return 0;
}

// Shifts the table and its markers and keeps its width. Nodes already in the view area stay put
// until the next clear and draw.
void TabEdit_Move(int h, int top_y, int x1) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    // The differences must be taken before the old edges are overwritten: moving x1 from 100 to
    // 120 gives 20, which is also added to x2 and each marker.
    int dx = x1 - t->x1, dy = top_y - t->top_y;
    t->x1 = x1, t->x2 += dx, t->top_y = top_y;
    for (Column_Marker *m = t->first_marker; m; m = m->next) m->x += dx, m->y += dy;
}

void TabEdit_Remove_All_Rows(int h) {
    if (TabEdit_Table *t = table(h)) remove_rows(t);
}

// Releases more than the rows: template and markers are freed too and the slot becomes free. The
// handle is dead afterwards, and Create may give the same number to a new table.
void TabEdit_Clear_Rows(int h) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    remove_rows(t);
    free_node(t->template_row);
    for (Column_Marker *m = t->first_marker; m;) {
        Column_Marker *next = m->next;
        std::free(m);
        m = next;
    }
    *t = TabEdit_Table{};
}

void TabEdit_Release_Area_Tables(int area) {
    for (int h = 0; h < TABEDIT_MAX; ++h)
        if (g_tables[h].used && g_tables[h].area == area) TabEdit_Clear_Rows(h);
}

// Adds the nodes for the current state but clears nothing, so the caller has to empty the view
// area first. Row numbers are fixed in the hit rectangles here, which is why the table must be
// drawn again after a row is added or removed.
void TabEdit_Draw(int h) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    int light = Nearest_Color_Index(232, 232, 232), dark = Nearest_Color_Index(130, 130, 130);
    int y = t->top_y, number = 1;
    bool full = t->row_limit > 0 && t->row_count >= t->row_limit;
    for (Row_Node *n = t->first; n; n = n->next, ++number) {
        // The first row's background starts 6 pixels higher, giving the table a margin at the top.
        SvArea_Add_Filled_Rect(t->area, t->x1, n == t->first ? y - 6 : y, t->x2, y + t->row_height, light);
        if (t->row_fn) t->row_fn(1, t->area, t->x1, y, n->record);
        if (t->del.on) {
            int bx = t->x1 + t->del.dx, by = y + t->del.dy;
            SvArea_Add_Picture(t->area, picture(0), bx, by, bx + 14, by + 16, -1);
            // A click stores this row's number in delete_cell, from where the event handler picks
            // it up.
            SvArea_Add_Hit_Rect(t->area, bx, by, bx + 14, by + 16, number, &t->delete_cell);
            SvArea_Set_Hit_Rect_Style(t->area, 18);
            SvArea_Set_Hit_Rect_Label(t->area, "Zeile l\x94schen", 0x41006, BLACK_CI, 0);
        }
        if (t->dup.on) {
            int bx = t->x1 + t->dup.dx, by = y + t->dup.dy;
            // At the limit the grey picture gets no hit rectangle, so a click on it cannot
            // duplicate.
            if (full) {
                SvArea_Add_Picture(t->area, picture(2), bx, by, bx + 18, by + 16, -1);
            } else {
                SvArea_Add_Picture(t->area, picture(1), bx, by, bx + 18, by + 16, -1);
                SvArea_Add_Hit_Rect(t->area, bx, by, bx + 18, by + 16, number, &t->duplicate_cell);
                SvArea_Set_Hit_Rect_Style(t->area, 18);
                SvArea_Set_Hit_Rect_Label(t->area, "Zeile duplizieren", 0x41006, BLACK_CI, 0);
            }
        }
        if (t->num.on) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:", number);
            SvArea_Add_Text(t->area, t->x1 + t->num.dx, y + t->num.dy, text, 4096, dark, 1);
        }
        y += t->row_height;
    }
    // y now stands just below the last row, so the strip follows it, or sits at top_y when the
    // table is empty.
    if (t->app.on && !full) {
        SvArea_Add_Filled_Rect(t->area, t->x1, y, t->x2, y + t->row_height - 5, light);
        int bx = t->x1 + t->app.dx, by = y + t->app.dy;
        SvArea_Add_Picture(t->area, picture(3), bx, by, bx + 35, by + 16, -1);
        SvArea_Add_Hit_Rect(t->area, bx, by, bx + 35, by + 16, kAppendTag, &t->append_cell);
        SvArea_Set_Hit_Rect_Style(t->area, 18);
        SvArea_Set_Hit_Rect_Label(t->area, "neue Zeile anf\x81gen", 0x41006, BLACK_CI, 0);
    }
    int index = 1;
    for (Column_Marker *m = t->first_marker; m; m = m->next, ++index) {
        SvArea_Add_Picture(t->area, picture(4), m->x - 14, m->y - 8, m->x + 14, m->y + 8, -1);
        SvArea_Add_Hit_Rect(t->area, m->x - 14, m->y - 8, m->x + 14, m->y + 8, index, &t->marker_cell);
        SvArea_Set_Hit_Rect_Style(t->area, 18);
    }
}

// Sorts by comparing each row with all later ones and swapping where the order is wrong. Contents
// are swapped, not nodes, so record addresses handed to the row callback stay valid. The time
// grows with the square of the row count.
void TabEdit_Sort_Column(int h, int offset, int descending) {
    TabEdit_Table *t = table(h);
    if (!t || t->row_size <= 0) return;
    void *buf = std::malloc((std::size_t)t->row_size);
    if (!buf) return;
    for (Row_Node *a = t->first; a; a = a->next)
        for (Row_Node *b = a->next; b; b = b->next) {
            double va = column(a, offset), vb = column(b, offset);
            if (descending ? vb > va : vb < va) {
                std::memcpy(buf, a->record, (std::size_t)t->row_size);
                std::memcpy(a->record, b->record, (std::size_t)t->row_size);
                std::memcpy(b->record, buf, (std::size_t)t->row_size);
            }
        }
    std::free(buf);
}

// With choice 2, first 3, last 5, start 10 and increment 2, rows 3, 4 and 5 get 10, 12 and 14.
void TabEdit_Fill_Column(int h, int offset, int choice, double first, double last, double start, double increment) {
    TabEdit_Table *t = table(h);
    if (!t) return;
    int i = 0, number = 1;
    for (Row_Node *n = t->first; n; n = n->next, ++number) {
        if (choice == 2 && (number < first || number > last)) continue;
        column(n, offset) = start + i * increment;
        // Counts filled rows only, so the first row of the range gets exactly the start value.
        ++i;
    }
}

// Handles one user action, plus any run of up and down keys that follows it. A result of 2 means
// the drawn nodes no longer match the list.
int TabEdit_Handle_Event(int h) {
    TabEdit_Table *t = table(h);
    if (!t) return 0;
    if (!M_LEFT) {
        // M_LEFT is tested again because the hover call may change it; with the button down the
        // click is handled below.
        SvArea_Hover(t->area);
        // a key goes on from the cell that kept the keyboard after its edit (Tab, a typed value)
        if (!M_LEFT) return SvArea_Key_To_Field(t->area) ? 1 : 0;
    }
    for (;;) {
        int vw = 0, vh = 0, ox = 0, oy = 0, sx = 0, sy = 0;
        SvArea_Get_View_Size(t->area, &vw, &vh);
        SvArea_Get_Screen_Origin(t->area, &ox, &oy);
        SvArea_Inquire_Scroll(t->area, &sx, &sy);
        // Screen position is content position plus origin less scroll. With top_y 50, origin 100
        // and scroll 30 the rows start at 120, and with markers the accepted area starts 25
        // higher, at 95.
        int left = t->x1 + ox - sx, right = t->x2 + ox - sx;
        int top = t->top_y + oy - sy - (t->first_marker ? 25 : 0);
        // The append strip counts as one more row: 4 rows of 20 pixels plus the strip reach 100
        // pixels below the top.
        int bottom = t->top_y + oy - sy + (t->row_count + (t->app.on ? 1 : 0)) * t->row_height;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) return 0;
        // Cleared first, so that the key read further down can only come from this edit.
        LAST_SHEET_EDIT_KEY = 0;
        if (!SvArea_Handle_Event(t->area)) {
            while (M_LEFT && !getkeymask()) Get_Mouse_Event();
            return 1;
        }
        if (t->delete_cell && t->del.on) {
            Row_Node *n = row_at(t, t->delete_cell);
            // Each cell is cleared before acting on it, otherwise the next event would repeat the
            // click.
            t->delete_cell = 0;
            if (!n) return 1;
            if (n->prev) n->prev->next = n->next;
            else t->first = n->next;
            if (n->next) n->next->prev = n->prev;
            else t->last = n->prev;
            // Must happen before the node is freed, or Next_Row would follow a dangling pointer.
            if (t->cursor == n) t->cursor = nullptr;
            free_node(n);
            --t->row_count;
            return 2;
        }
        if (t->duplicate_cell && t->dup.on) {
            Row_Node *n = row_at(t, t->duplicate_cell);
            t->duplicate_cell = 0;
            Row_Node *copy = n ? new_node(t, n->record) : nullptr;
            if (!copy) return 1;  // no memory: the table stays as it was
            insert_after(t, n, copy);
            return 2;
        }
        if (t->append_cell && t->app.on) {
            t->append_cell = 0;
            // Without a template the new row is all zero bytes.
            Row_Node *copy = new_node(t, t->template_row ? t->template_row->record : nullptr);
            if (!copy) return 1;
            insert_after(t, t->last, copy);
            return 2;
        }
        if (t->marker_cell && t->first_marker) {
            Column_Marker *m = t->first_marker;
            for (int i = 1; m && i < t->marker_cell; ++i) m = m->next;
            t->marker_cell = 0;
            if (m) {
                g_menu_table = t, g_menu_marker = m;
                // Zeroed with one entry more than can be filled, so a null entry always ends the
                // menu.
                Menue_Item items[3] = {};
                int k = 0;
                if (m->sortable) items[k++] = {"Spalte sortieren", "sort", sort_menu};
                if (m->fillable) items[k++] = {"Spalte belegen", "fill", fill_dialog};
                if (k > 0) Menue_Manager(items);
                g_menu_table = nullptr, g_menu_marker = nullptr;
            }
            SvArea_Apply_Extent(t->area);
            // Sorting and filling change record contents but no nodes, so the row list counts as
            // unchanged.
            return 1;
        }
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key != KEY_UP && key != KEY_DOWN) return 1;
        // Up and down act as a click at the same x one row away: the position is moved and the
        // loop runs again. The bounds test above ends this once the position leaves the table.
        M_LEFT = 1;
        M_YPOS += key == KEY_UP ? -t->row_height : t->row_height;
        // Scrolls if the new position is too near the view's edge. With origin 40, view height 280
        // and rows of 20 the lower threshold is 310, so going down from 300 to 320 scrolls.
        bool scroll = key == KEY_UP ? (M_YPOS <= oy + 9 && sy > 0) : (M_YPOS > oy + vh - t->row_height + 10);
        if (scroll) {
            int dx = 0, dy = key == KEY_UP ? -t->row_height : t->row_height;
            SvArea_Scroll_By(t->area, &dx, &dy);
            // Takes back the scrolled distance, so the position stays on the same row: after a
            // full scroll of 20 it returns from 320 to 300.
            M_YPOS -= dy;
            SvArea_Apply_Extent(t->area);
        }
    }
}
