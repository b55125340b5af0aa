// Numeric, choice and material fields of the page-element library. Display factors, int shadows
// and clamps live in three registers of 99 entries tagged with the dialog level that built them;
// the dialog runners hand a level's entries back when it ends. Also the concrete and steel
// choosers and parameter pages and the dialogs for a free definition of the material.
#include "elem_fields.h"

#include "elem_context.h"
#include "model_draw.h"
#include "msg_sink.h"
#include "num_round.h"
#include "regdlg.h"
#include "scr_utils.h"
#include "svarea.h"
#include "vexowin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace {

// Fixed tables: fields hold the addresses of shadow cells, so entries never move.
struct Shadow {
    int level = -1;  // -1 free
    int *target = nullptr;
    // The number field edits this double in place of the int; it is rounded back into *target at
    // the next build or at hand-back.
    double shadow = 0;
};
// Limits for a cell, looked up by its address when Elem_Clamp_Check is called for that cell.
struct Clamp {
    int level = -1;
    double *target = nullptr;
    double lower = 0, upper = 0;
};
// While an entry exists, *target itself holds the scaled display value, not the stored one. Code
// that reads the target during the dialog must allow for that.
struct Factor {
    int level = -1;
    double *target = nullptr;
    double factor = 1;
};
Shadow g_shadows[ELEM_MAX_REGISTER];
Clamp g_clamps[ELEM_MAX_REGISTER];
Factor g_factors[ELEM_MAX_REGISTER];

int g_concrete_page_enable = 1, g_concrete_chooser_enable = 1, g_steel_chooser_enable = 1;
int g_concrete_choice_enable = 1, g_steel_choice_enable = 1, g_steel_page_enable = 1;
// A clicked link label leaves its tag here; the chooser acts on it at its next build.
int g_concrete_link = 0, g_steel_link = 0;

// Item lists handed to choice nodes, kept per area until its display list is emptied.
std::map<int, std::deque<std::vector<SvArea_Choice_Item>>> g_items;

// Returns the first entry with a negative level, or null when the table is full. Level 0 counts as
// in use.
template <class T> T *free_entry(T (&table)[ELEM_MAX_REGISTER]) {
    for (T &e : table)
        if (e.level < 0) return &e;
    return nullptr;
}

int level() { return RegDlg_Depth(); }
Elem_Context &ctx() { return *Elem_Get_Context(); }
long long round_away(double v) { return (long long)(v >= 0 ? v + 0.5 : v - 0.5); }

void register_factor(double *target, double factor) {
    if (!target || factor == 1) return;
    int lv = level();
    // A page is built repeatedly while its dialog runs, and scaling must happen once only. With
    // factor 0.001 a stored 30000 becomes 30; without this check the next build would make it
    // 0.03.
    for (Factor &f : g_factors)
        if (f.level == lv && f.target == target) return;
    Factor *f = free_entry(g_factors);
    if (!f) return;  // register full: the field shows the stored value unscaled
    *f = Factor{lv, target, factor};
    *target *= factor;
}

struct State_Look {
    int colour;
    int *cell;
    bool readonly;
};

// Turns a state into colour and enable cell: 1 or a null pointer is editable, -1 is read-only in a
// lighter colour on a box, and other values are greyed out. The state is read here and the node
// gets a cell of the context, so a state may be a local variable.
State_Look look(const int *state, int colour) {
    int st = state ? *state : 1;
    if (st == 1) return {colour, &ctx().one_cell, false};
    if (st == -1) return {GuiKit_Lighten_Colour(colour, 40), &ctx().zero_cell, true};
    return {Nearest_RGB_Color(198, 195, 198), &ctx().zero_cell, false};
}

void readonly_box(int x1, int y1, int x2, int y2) {
    // The colour is looked up on first use and then kept in the context. The context's fill colour
    // stays changed afterwards.
    if (ctx().readonly_fill < 0) ctx().readonly_fill = Nearest_RGB_Color(220, 220, 220);
    ctx().fill_colour = ctx().readonly_fill;
    MDraw_Filled_Rect(x1, y1, x2, y2);
}

// Returns the horizontal space used, 8 per character plus 15: width 8 and 2 decimals give the
// format "%8.2f" and 79. The last_ values keep the field's box and state in the context.
int add_field(int x, int y, double *target, int width, int decimals, const int *state, int colour) {
    int a = ctx().area;
    if (a < 0 || width <= 0) return 0;
    State_Look l = look(state, colour);
    if (l.readonly) readonly_box(x, y + 5, x + 8 * width + 14, y - 13);
    char fmt[32];
    std::snprintf(fmt, sizeof fmt, "%%%d.%df", width, decimals);
    SvArea_Add_Float_Field(a, x + 7, y, target, fmt, ctx().font & RFONT_STYLE_MASK, l.colour, l.cell);
    ctx().last_x1 = x, ctx().last_x2 = x + 8 * width + 15, ctx().last_y1 = y - 13, ctx().last_y2 = y + 5;
    ctx().last_state = state ? *state : 1;
    return 8 * width + 15;
}

int int_field(int x, int y, int *target, int width, const int *state, bool bounded, int lower, int upper) {
    if (ctx().area < 0 || width <= 0 || !target) return 0;
    // The limits below are applied to the shadow; *target follows when the shadow is next rounded
    // back.
    double *shadow = _Int_Shadow(target);
    if (!shadow) return 0;  // register full: no field
    if (bounded) {
        *shadow = std::max(*shadow, (double)lower);
        *shadow = std::min(*shadow, (double)upper);
    }
    return add_field(x, y, shadow, width, 0, state, ctx().text_colour);
}

void bound_message(const char *name, double bound, int decimals, const char *verb) {
    char value[64], text[400];
    std::snprintf(value, sizeof value, "%.*f", std::clamp(decimals, 0, 12), bound);
    std::snprintf(text, sizeof text, "%s darf den Wert %s nicht %s", name, value, verb);
    // The finished text goes through "%s" so that a percent sign in name is not taken for a
    // format.
    Msg_Hint_In_Mode(0, "%s", text);
}

int unit_label(int x, int y, const char *unit, const int *enable) {
    // 0 tells the callers that no unit was drawn, and they then leave out the gap of 3 before it.
    if (!unit || !*unit) return 0;
    return Elem_Label(x, y, unit, enable);
}

// Records under edit, set by the Mat_ dialogs for the duration of a run, because a page builder
// receives no record.
Concrete_Record *g_concrete_edit = nullptr;
Reinforcement_Record *g_steel_edit = nullptr;

void concrete_page(int area, int) { Elem_Concrete_Parameters(area, 20, 0, g_concrete_edit); }
void steel_page(int area, int) { Elem_Steel_Parameters(area, 20, 15, g_steel_edit); }

int selected_entry(const GradeList_Record *list, int index, int &id, int &flags) {
    GradeList_Get(list, index, &id, &flags);
    return id;
}

} // namespace

// ---- registers ----

double *_Int_Shadow(int *target) {
    if (!target) return nullptr;
    int lv = level();
    for (Shadow &s : g_shadows)
        if (s.level == lv && s.target == target) {
            *target = (int)round_away(s.shadow);
            return &s.shadow;
        }
    Shadow *s = free_entry(g_shadows);
    if (!s) return nullptr;
    *s = Shadow{lv, target, (double)*target};
    return &s->shadow;
}

// Sets int and shadow together so that the next build does not bring back the old value. Without
// an entry nothing is written, not even *target.
void Elem_Set_Int_Shadowed(int *target, int value) {
    for (Shadow &s : g_shadows)
        if (s.level >= 0 && s.target == target) {
            *target = value;
            s.shadow = value;
            return;
        }
}

// Gives the int as last rounded back, not the value being typed in the shadow. -99999999 stands
// for a target without an entry.
int Elem_Get_Int_Shadowed(const int *target) {
    for (const Shadow &s : g_shadows)
        if (s.level >= 0 && s.target == target) return *target;
    return -99999999;
}

// Value check for cells edited as double. It finds the limits by address at the current level, so
// a density of 3000 with limits 500 and 2200 becomes 2200; a cell without an entry is left alone.
void Elem_Clamp_Check(void *cell) {
    double *target = static_cast<double *>(cell);
    int lv = level();
    for (const Clamp &c : g_clamps)
        if (c.level == lv && c.target == target) {
            if (*target < c.lower) *target = c.lower;
            if (*target > c.upper) *target = c.upper;
            return;
        }
}

// Undoes the scaling of register_factor, for example 30 / 0.001 = 30000, and frees the entries.
// The targets must still exist when this runs.
void Elem_Fields_Hand_Back_Factors(int lv) {
    for (Factor &f : g_factors)
        if (f.level == lv) {
            *f.target /= f.factor;
            f = Factor{};
        }
}

// With remove false the ints are brought up to date while the fields stay in use; with true the
// entries are freed as well, and their shadow addresses may be given to other fields.
void Elem_Fields_Hand_Back_Shadows(int lv, bool remove) {
    for (Shadow &s : g_shadows)
        if (s.level == lv) {
            *s.target = (int)round_away(s.shadow);
            if (remove) s = Shadow{};
        }
}

// Frees the entries without writing back, so whatever was typed since the last rounding is
// discarded.
void Elem_Fields_Drop_Shadows(int lv) {
    for (Shadow &s : g_shadows)
        if (s.level == lv) s = Shadow{};
}

void Elem_Fields_Drop_Clamps(int lv) {
    for (Clamp &c : g_clamps)
        if (c.level == lv) c = Clamp{};
}

// which selects the register: 0 shadows, 1 clamps, any other value factors.
int Elem_Fields_Register_Count(int which) {
    int n = 0;
    for (int i = 0; i < ELEM_MAX_REGISTER; ++i)
        n += (which == 0 ? g_shadows[i].level : which == 1 ? g_clamps[i].level : g_factors[i].level) >= 0;
    return n;
}

// ---- numeric fields ----

int Elem_Float_Field(int x, int y, double *target, double factor, int width, int decimals, const int *state) {
    // Tested before the factor is registered, so that a target is not scaled when no field is
    // drawn.
    if (ctx().area < 0 || width <= 0) return 0;
    register_factor(target, factor);
    return add_field(x, y, target, width, decimals, state, ctx().text_colour);
}

int Elem_Float_Field_Prec(int x, int y, double *target, int width, int decimals, const int *state) {
    return add_field(x, y, target, width, decimals, state, ctx().text_colour);
}

int Elem_Float_Field_Coloured(int x, int y, double *target, int width, int decimals, int colour, const int *state) {
    int saved = ctx().text_colour;
    ctx().text_colour = colour;
    int r = add_field(x, y, target, width, decimals, state, colour);
    ctx().text_colour = saved;
    return r;
}

int Elem_Int_Field(int x, int y, int *target, int width, const int *state) {
    return int_field(x, y, target, width, state, false, 0, 0);
}

int Elem_Int_Field_Bounded(int x, int y, int *target, int width, int lower, int upper, const int *state) {
    return int_field(x, y, target, width, state, true, lower, upper);
}

int Elem_Bounded_Field(int x, int y, double *target, double factor, int width, int decimals, double lower,
                       double upper, const char *name, const int *state) {
    int r = Elem_Float_Field(x, y, target, factor, width, decimals, state);
    if (!target) return r;
    // The limits are in display units, because the target has just been scaled. The excess is
    // rounded to the shown decimals first: with an upper limit of 1 and 2 decimals, 1.004 brings
    // no message but is still set to 1.
    if (name) {
        if (Num_Round_Decimals(*target - upper, decimals) > 0) bound_message(name, upper, decimals, "\x81""berschreiten");
        else if (Num_Round_Decimals(*target - lower, decimals) < 0) bound_message(name, lower, decimals, "unterschreiten");
    }
    *target = std::min(std::max(*target, lower), upper);
    return r;
}

// Returns the whole width from x on, gaps included. Without a label the field starts at x itself:
// a field of 79 and a unit of 40 give 79 + 3 + 40 = 122.
int Elem_Labelled_Float_Field(int x, int y, const char *label, double *target, int width, int decimals,
                              const char *unit, const int *state) {
    int fx = x;
    if (label && *label) fx = x + (ctx().area >= 0 ? Elem_Label(x, y, label, state) : 0) + 3;
    int fw = Elem_Float_Field_Prec(fx, y, target, width, decimals, state);
    int uw = unit_label(fx + fw + 3, y, unit, state);
    return fx - x + fw + (uw ? 3 + uw : 0);
}

int Elem_Labelled_Symbol_Field(int x, int y, const char *symbol, const char *index, double *target, double factor,
                               int width, int decimals, const char *unit, const int *state) {
    if (ctx().area < 0) return 0;
    int fx = x + _Symbol_Label(x, y, symbol, index, state) + 3;
    int fw = Elem_Float_Field(fx, y, target, factor, width, decimals, state);
    int uw = unit_label(fx + fw + 3, y, unit, state);
    return fx - x + fw + (uw ? 3 + uw : 0);
}

// Fixed field of width 8, hence the 79 = 8 * 8 + 15 that add_field would return. The enable cell
// goes to the node directly, so it must outlive this call, and a null one shows grey.
int _Density_Field(int x, int y, double *target, int *enable) {
    int a = ctx().area;
    if (a < 0) return 0;
    SvArea_Add_Float_Field(a, x + 7, y, target, "%8.1f", ctx().font & RFONT_STYLE_MASK,
                           enable && *enable ? ctx().text_colour : Nearest_RGB_Color(198, 195, 198), enable);
    int lv = level();
    bool known = false;
    // Pages are rebuilt, so the clamp is registered once per level and target; otherwise each
    // build would use up another entry. If the register is full the field is still shown, but
    // Elem_Clamp_Check finds no limits for it.
    for (const Clamp &c : g_clamps) known = known || (c.level == lv && c.target == target);
    if (!known)
        if (Clamp *c = free_entry(g_clamps)) *c = Clamp{lv, target, 500.0, 2200.0};
    SvArea_Set_Value_Check(a, Elem_Clamp_Check);
    ctx().last_x1 = x, ctx().last_x2 = x + 79, ctx().last_y1 = y - 13, ctx().last_y2 = y + 5;
    ctx().last_state = enable ? *enable : 1;
    return 79;
}

// ---- choice fields ----

int Elem_Choice(int x, int y, const char *first, const int *colours, int stride, int count, int *index,
                const int *state) {
    int a = ctx().area;
    if (a < 0 || count < 1 || stride < 2 || !first) return 0;
    State_Look l = look(state, ctx().text_colour);
    int m = 0;
    for (int i = 0; i < count; ++i) m = std::max(m, Elem_Label_Width(first + (std::size_t)i * stride, ctx().font));
    int g = m / 8;
    if (l.readonly) readonly_box(x, y + 5, x + 8 * g + 32, y - 13);
    SvArea_Record *rec = SvArea_Get_Record(a);
    auto &store = g_items[a];
    // An empty display list means that no node refers to the old item lists any more, so they can
    // go. Clearing them at any other time would leave nodes with dangling pointers.
    if (rec && !rec->first) store.clear();
    std::vector<SvArea_Choice_Item> items((std::size_t)count);
    for (int i = 0; i < count; ++i)
        items[(std::size_t)i] = {colours ? colours[i] : l.colour, first + (std::size_t)i * stride};
    // Stored before its address is handed out. Adding further lists to the deque does not move the
    // items of earlier ones.
    store.push_back(std::move(items));
    SvArea_Add_Choice_List(a, x + 7, y, store.back().data(), ctx().font, g, count, index, l.cell);
    ctx().last_x1 = x, ctx().last_x2 = x + 8 * g + 33, ctx().last_y1 = y - 13, ctx().last_y2 = y + 5;
    ctx().last_state = state ? *state : 1;
    return 8 * g + 33;
}

int Elem_Grade_Choice(int x, int y, const GradeList_Record *list, int *index, const int *state) {
    if (!list) return 0;
    // A separator cannot be the selection, so the index moves up to the nearest entry above: a
    // separator at 5 gives 4 if that is a normal grade. It stops at 0 at the latest, and an index
    // outside the list is left as it is.
    if (index)
        while (*index > 0 && *index < list->count && (list->flags[*index] & GRADE_SEPARATOR)) --*index;
    return Elem_Choice(x, y, list->texts, list->colours, list->stride, list->count, index, state);
}

static int material_choice(int x, int y, const GradeList_Record *list, int *index, const char *title, int *enable) {
    Elem_Set_Colour(BLACK_CI);
    int font = ctx().font;
    // Font bit 0x20000 is meant for the title only. It is taken back before the choice, which
    // measures its texts in the context's font.
    ctx().font = font | 0x20000;
    _Label_Flag(x, y, title, *enable);
    ctx().font = font;
    Elem_Grade_Choice(x + 75, y, list, index, enable);
    return 0;
}

int Elem_Concrete_Choice(int, int x, int y, int, const GradeList_Record *list, int *index) {
    return material_choice(x, y, list, index, "Betong\x81te", &g_concrete_choice_enable);
}

int Elem_Steel_Choice(int, int x, int y, int, const GradeList_Record *list, int *index) {
    return material_choice(x, y, list, index, "Stahlg\x81te", &g_steel_choice_enable);
}

// ---- material pages ----

int Elem_Concrete_Chooser(int area, int x, int y, Concrete_Record *rec, const GradeList_Record *list, int *index) {
    Elem_Heading(x, y, "Betong\x81te", &g_concrete_chooser_enable);
    // The body is placed 75 to the right of the title and goes back by the same 75 for the labels
    // of its extra rows.
    return _Concrete_Chooser_Body(area, x + 75, y, rec, list, index);
}

// Returns the height needed below y for the extra rows, 23 per row, or 183 when the full parameter
// page is shown in place.
int _Concrete_Chooser_Body(int area, int x, int y, Concrete_Record *rec, const GradeList_Record *list, int *index) {
    if (g_concrete_link == ELEM_CONCRETE_LINK_TAG) {
        // Cleared before the dialog runs, so that a build during the dialog does not open it
        // again. The second clearing below drops a click left over from the dialog as well as a
        // foreign tag.
        g_concrete_link = 0;
        Mat_Concrete_Dialog(rec);
    }
    g_concrete_link = 0;
    if (!list || !index) return 0;
    Elem_Grade_Choice(x, y, list, index, &g_concrete_chooser_enable);
    int rows = 0;
    if (*index >= 0 && *index < list->count) {
        int id, flags;
        selected_entry(list, *index, id, flags);
        // The entry with id 20 leads to freely defined parameters: drawn right here outside dialog
        // mode, otherwise reached through a link that opens Mat_Concrete_Dialog at the next build.
        if (id == 20) {
            if (!GradeList_Dialog_Mode()) return Elem_Concrete_Parameters(area, x - 75, y - 34, rec);
            Elem_Set_Colour(Nearest_Color_Index(0, 0, 255));
            Elem_Link_Label(x - 75, y + 23, "-> Betonparameter definieren", ELEM_CONCRETE_LINK_TAG, &g_concrete_link,
                            &g_concrete_chooser_enable);
            Elem_Set_Colour(BLACK_CI);
            return 23;
        }
        if ((flags & GRADE_LIGHTWEIGHT) && rec) {
            Elem_Label(x - 75, y + 23, "Rohdichte", &g_concrete_chooser_enable);
            int w = _Density_Field(x, y + 23, &rec->density, &g_concrete_chooser_enable);
            Elem_Label(x + w + 3, y + 23, "kg/m\xFA", &g_concrete_chooser_enable);
            rows = 23;
            // Without an area only the height matters: 23 for the density row, or 46 with the
            // factor row, the same as the drawing path returns.
            if (Elem_Get_Area() < 0) {
                if (!list->factor_row) return 23;
                Elem_Float_Field(x, y + 46, &rec->alpha, 1, 8, 3, &g_concrete_chooser_enable);
                return 46;
            }
        }
    }
    if (list->factor_row && rec) {
        // The factor row goes below the density row if there is one: rows 23 puts it at y + 46,
        // rows 0 at y + 23.
        int row = y + rows + 23;
        _Symbol_Label(x - 75, row, "\xBA", "c", &g_concrete_chooser_enable);
        Elem_Float_Field(x, row, &rec->alpha, 1, 8, 3, &g_concrete_chooser_enable);
        return row - y;
    }
    return rows;
}

// Works like the concrete chooser, with id 5 as the freely defined steel. Returns 0 for a listed
// grade, 23 with the link and 107 with the parameters in place.
int Elem_Steel_Chooser(int area, int x, int y, Reinforcement_Record *rec, const GradeList_Record *list, int *index) {
    if (g_steel_link == ELEM_STEEL_LINK_TAG) {
        g_steel_link = 0;
        Mat_Steel_Dialog(rec);
    }
    g_steel_link = 0;
    Elem_Set_Colour(BLACK_CI);
    Elem_Heading(x, y, "Stahlg\x81te", &g_steel_chooser_enable);
    if (!list || !index) return 0;
    Elem_Grade_Choice(x + 75, y, list, index, &g_steel_chooser_enable);
    int id, flags;
    selected_entry(list, *index, id, flags);
    if (id != 5) return 0;
    if (!GradeList_Dialog_Mode()) return Elem_Steel_Parameters(area, x, y, rec);
    Elem_Set_Colour(Nearest_Color_Index(0, 0, 255));
    Elem_Link_Label(x, y + 23, "-> Stahlparameter definieren", ELEM_STEEL_LINK_TAG, &g_steel_link,
                    &g_steel_chooser_enable);
    Elem_Set_Colour(BLACK_CI);
    return 23;
}

// Returns the fixed height 183, also for a null record, where nothing is drawn.
int Elem_Concrete_Parameters(int area, int x, int y, Concrete_Record *rec) {
    if (!rec) return 183;
    int *en = &g_concrete_page_enable;
    int fx = x + 75;
    SvArea_Add_Picture(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Nearest_RGB_Color(239, 253, 238));
    Elem_Label(x, y + 57, "Rohdichte", en);
    _Density_Field(fx, y + 57, &rec->density, en);
    Elem_Label(x + 157, y + 57, "kg/m\xFA", en);
    _Symbol_Label(x, y + 80, "\xBA", "c", en);
    Elem_Float_Field(fx, y + 80, &rec->alpha, 1, 8, 3, en);
    _Symbol_Label(x, y + 103, "f", "ck", en);
    // Stored values are a thousand times the shown unit: 30000 appears as 30.00 MN/m². The factor
    // stays in force until the level is handed back.
    int w = Elem_Float_Field(fx, y + 103, &rec->f_ck, 0.001, 8, 2, en);
    Elem_Label(fx + w + 3, y + 103, "MN/m\xFD", en);
    const struct {
        int dy;
        const char *index;
        double *v;
    } strains[2] = {{126, "c2", &rec->eps_c2}, {149, "c2u", &rec->eps_cu2}};
    // The factor -1000 turns a stored -0.002 into 2.000, and the minus sign is drawn as a label in
    // front. Two dashes 3 apart overlap into a longer one.
    for (const auto &s : strains) {
        _Symbol_Label(x, y + s.dy, "\xBE", s.index, en);
        Elem_Label(x + 65, y + s.dy, "-", en);
        Elem_Label(x + 68, y + s.dy, "-", en);
        w = Elem_Float_Field(fx, y + s.dy, s.v, -1000, 8, 3, en);
        Elem_Label(fx + w + 3, y + s.dy, "\x89", en);
    }
    _Symbol_Label(x, y + 172, "n", "c", en);
    Elem_Float_Field(fx, y + 172, &rec->n, 1, 8, 2, en);
    _Symbol_Label(x, y + 207, "E", "cm", en);
    // A local is enough here, since look() reads the state at once and the node gets the context's
    // own cell.
    int readonly = -1;
    Elem_Float_Field(fx, y + 207, &rec->e_cm, 0.001, 8, 1, rec->auto_e ? &readonly : en);
    // Both cells hold display values by now, so f_ck is multiplied back by 1000 for the
    // calculation and the result scaled by 0.001. Done before the e_cm field was registered, the
    // first build would scale the result a second time.
    if (rec->auto_e) rec->e_cm = Mat_Concrete_Modulus(rec->f_ck * 1000) * 0.001;
    // 157 is the label column 75 plus the field width 79 plus the gap 3, in line with the units
    // above.
    int uw = Elem_Label(x + 157, y + 207, "MN/m\xFD", en);
    Elem_Check_Box(x + 157 + Elem_Label_Width("MN/m\xFD", Elem_Get_Font()) + 15, y + 207, "E-Modul automatisch ermitteln",
                   &rec->auto_e, en);
    (void)uw;
    return 183;
}

// Returns the fixed height 107, also for a null record. The table below gives each row its offset,
// symbol, target and display factor.
int Elem_Steel_Parameters(int area, int x, int y, Reinforcement_Record *rec) {
    if (!rec) return 107;
    int *en = &g_steel_page_enable;
    int fx = x + 75;
    SvArea_Add_Picture(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Nearest_RGB_Color(239, 253, 238));
    const struct {
        int dy;
        const char *sym, *index;
        double *v;
        double factor;
        int dec;
        // The factors bring the stored values to the unit shown beside the field: a strain of
        // 0.025 times 1000 reads 25.000, a modulus of 200000000 times 0.001 reads 200000.0.
        const char *unit;
    } rows[4] = {{23, "f", "yk", &rec->f_yk, 0.001, 2, "MN/m\xFD"},
                 {46, "f", "tk", &rec->f_tk, 0.001, 2, "MN/m\xFD"},
                 {69, "\xBE", "su", &rec->eps_uk, 1000, 3, "\x89"},
                 {92, "E", "s", &rec->e_s, 0.001, 1, "MN/m\xFD"}};
    for (const auto &r : rows) {
        _Symbol_Label(x, y + r.dy, r.sym, r.index, en);
        int w = Elem_Float_Field(fx, y + r.dy, r.v, r.factor, 8, r.dec, en);
        Elem_Label(fx + w + 3, y + r.dy, r.unit, en);
    }
    return 107;
}

// Returns the runner's result, or 0 after a cancel or for a null record. The descriptor and page
// are static and are initialised once, while titles, sizes and builder are set again on each call.
int Mat_Concrete_Dialog(Concrete_Record *rec) {
    static RegDlg_Descriptor d;
    static RegDlg_Page page;
    static bool ready = false;
    if (!rec) return 0;
    if (!ready) {
        RegDlg_Init_Descriptor(&d);
        RegDlg_Init_Pages(1, &page);
        ready = true;
    }
    Concrete_Record saved = *rec;  // the user's values, given back on cancel
    // Must follow the saved copy, because it presets the record with the values the page starts
    // from.
    Mat_Set_Concrete_Class(rec, 3, 0, 2200.0);
    d.type = 0;
    std::snprintf(d.title, sizeof d.title, "%s", "Freie Definition des Betons");
    d.content_height = 220, d.content_width = 440;
    std::snprintf(page.label, sizeof page.label, "%s", "Betonparameter");
    page.builder = concrete_page;
    // The outer record is kept and put back, so that a page of an enclosing dialog finds its own
    // record again.
    Concrete_Record *outer = g_concrete_edit;
    g_concrete_edit = rec;
    int r = RegDlg_Run_Single(&d, &page);
    g_concrete_edit = outer;
    // On cancel the whole record is copied back only after the runner has returned, so the
    // division that undoes the display factors cannot touch the restored values.
    if (r) return r;
    *rec = saved;
    return 0;
}

// Same course as Mat_Concrete_Dialog: save, preset, run, and copy the saved record back unless the
// runner returns nonzero.
int Mat_Steel_Dialog(Reinforcement_Record *rec) {
    static RegDlg_Descriptor d;
    static RegDlg_Page page;
    static bool ready = false;
    if (!rec) return 0;
    if (!ready) {
        RegDlg_Init_Descriptor(&d);
        RegDlg_Init_Pages(1, &page);
        ready = true;
    }
    Reinforcement_Record saved = *rec;  // the user's values, given back on cancel
    Mat_Set_Rebar_Steel(rec, 0);
    d.type = 0;
    std::snprintf(d.title, sizeof d.title, "%s", "Freie Definition des Stahls");
    d.content_height = 170, d.content_width = 470;
    std::snprintf(page.label, sizeof page.label, "%s", "Stahlparameter");
    page.builder = steel_page;
    Reinforcement_Record *outer = g_steel_edit;
    g_steel_edit = rec;
    int r = RegDlg_Run_Single(&d, &page);
    g_steel_edit = outer;
    if (r) return r;
    *rec = saved;
    return 0;
}

// Gives code outside this unit access to the pending link. A tag written here makes the chooser
// open its dialog at the next build.
int *Elem_Concrete_Link_Cell(void) { return &g_concrete_link; }
int *Elem_Steel_Link_Cell(void) { return &g_steel_link; }
