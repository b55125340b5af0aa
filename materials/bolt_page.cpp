// Input-page block of one fastener and its unit conversions. The size list is bound to the
// record's size, which is the only truth of what the block shows; each block instance remembers in
// a slot the slot length of a slotted hole, so two fasteners on one page never share it.
#include "bolt_page.h"

#include "annex_set.h"
#include "bolt_check.h"
#include "gfx_colours.h"
#include "mat_page.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The owner is a lookup key: its address is compared, and the record is not read through it. The
// length is kept outside the record because the record stores a slot as the excess over the shank.
// With d 20 and oversize 10 the page shows 30.
struct Bolt_Slot {
    const Fastener_Record *owner;  // the record whose slot length the slot holds
    double slot_length;            // slot value plus shank diameter, as the page shows it
};

// The instance number picks both the slot and the list set of the next block. Bolt_Build_Page
// raises it by one at its end, so a page must be built from a known start number, with its blocks
// in the same order, for each fastener to find its own slot again.
struct Bolt_Page_State {
    int instance = 0;
    Bolt_Slot slots[BOLT_PAGE_INSTANCES] = {};
};

Bolt_Page_State state;

// The label buffers live beside the items made from them and have static storage through the lists
// array, so the texts outlast the build that wrote them.
struct Bolt_Lists {
    SvArea_Choice_Item kind[5];
    char size_labels[BOLT_SIZE_COUNT][8];
    SvArea_Choice_Item size[BOLT_SIZE_COUNT];
    char class_labels[BOLT_CLASS_COUNT][8];
    SvArea_Choice_Item cls[BOLT_CLASS_COUNT];
    char rivet_labels[3][12];
    SvArea_Choice_Item rivet[3];
    char pin_labels[3][24];
    SvArea_Choice_Item pin[3];
    char anchor_labels[4][24];
    SvArea_Choice_Item anchor[4];
};
// one set of lists per block instance: the class colours depend on the fastener's kind
Bolt_Lists lists[BOLT_PAGE_INSTANCES];

// Positions in the class list, not strengths. The order carries meaning: an index of CLASS_A50 or
// above is treated as stainless steel, and a list cut after seven entries holds no stainless
// class. A reordered class table would need these values and the comparisons on them changed
// together.
enum { CLASS_8_8 = 5, CLASS_10_9 = 6, CLASS_A50 = 7, CLASS_A80 = 9 };

// Runs at each build, since the colours depend on the editable flag, the fastener kind, the row
// bits and the annex variant. Grey only marks a class as unsuitable here; the entry stays in the
// list and keeps its index, which is the value stored in the record.
void build_lists(Bolt_Lists &l, const Fastener_Record *f, int editable, int row_bits, int annex_variant) {
    const Screen_Colour_Set &c = Screen_Colours;
    // A block that can't be edited overrides each entry colour with light grey, whatever the rules
    // below have picked.
    auto entry_colour = [&](int colour) { return editable ? colour : c.light_grey; };
    static const char *const kinds[5] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
    for (int i = 0; i < 5; ++i) l.kind[i] = {entry_colour(c.black), kinds[i]};
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        std::snprintf(l.size_labels[i], sizeof l.size_labels[i], "%s", Bolt_Size_Label(i));
        l.size[i] = {entry_colour(i == 7 ? c.grey : c.black), l.size_labels[i]};
    }
    for (int i = 0; i < BOLT_CLASS_COUNT; ++i) {
        std::snprintf(l.class_labels[i], sizeof l.class_labels[i], "%s", Bolt_Class_Label(i));
        int colour;
        // The first matching branch wins, so the HV restriction outranks the fastener kind. Class
        // index 6 is black for an injection bolt but grey for an anchor, whose usable range ends
        // at 8.8.
        if (row_bits & BOLT_ROW_HV_ONLY)
            colour = (i == CLASS_8_8 || i == CLASS_10_9) ? c.black : c.grey;
        else if (f->kind == BOLT_KIND_ANCHOR)
            colour = i <= CLASS_8_8 ? c.black : c.grey;
        else if (f->kind == BOLT_KIND_INJECTION)
            colour = (i == CLASS_8_8 || i == CLASS_10_9) ? c.black : c.grey;
        else if (i >= CLASS_A50)
            colour = c.brown;
        else
            // 4.8, 5.8 and 6.8 are not used under the German annex rules
            colour = (annex_variant != 0 && (i == 1 || i == 3 || i == 4)) ? c.grey : c.black;
        l.cls[i] = {entry_colour(colour), l.class_labels[i]};
    }
    // Index 2 has a fixed text instead of a table label; material_rows tests for that index to
    // open the steel rows. The pin labels are padded to 21 characters, which still fits the
    // 24-byte buffer with its terminator.
    for (int i = 0; i < 3; ++i) {
        std::snprintf(l.rivet_labels[i], sizeof l.rivet_labels[i], "%s", i < 2 ? Bolt_Rivet_Material_Label(i) : "Stahlsorte");
        l.rivet[i] = {entry_colour(c.black), l.rivet_labels[i]};
        std::snprintf(l.pin_labels[i], sizeof l.pin_labels[i], "%-21s", i < 2 ? Bolt_Pin_Material_Label(i) : "Stahlsorte");
        l.pin[i] = {entry_colour(c.black), l.pin_labels[i]};
    }
    // For anchors, indices 0 and 1 are named materials, 2 opens the steel rows and 3 leads on to
    // the bolt classes. strength_rows branches on these same numbers.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(l.anchor_labels[i], sizeof l.anchor_labels[i], "%s",
                      i < 2 ? Bolt_Anchor_Material_Label(i) : i == 2 ? "Stahlsorte" : "Schraubenfestigkeit");
        l.anchor[i] = {entry_colour(c.black), l.anchor_labels[i]};
    }
}

// Keeps the array accesses in bounds: a negative number or one past the end gives the last index.
// The counter in the state is not changed by this.
int clamp_instance(int n) { return n >= 0 && n < BOLT_PAGE_INSTANCES ? n : BOLT_PAGE_INSTANCES - 1; }

// Gives null when no slot belongs to the record, for example before its block was built or after
// the slots were reset. The unit conversions then leave the slot length and the oversize as they
// are. Callers rule out a null record first, because it would match a free slot.
Bolt_Slot *slot_of(const Fastener_Record *f) {
    for (Bolt_Slot &s : state.slots)
        if (s.owner == f) return &s;
    return nullptr;
}

// Kind 0 is the normal clearance and 1 the oversized round hole; the slotted kinds start at 2. For
// these, the record's oversize means slot length minus shank diameter.
bool slotted(const Fastener_Record *f) { return f->hole_kind > 1; }

// Everything one build of the block shares between its steps.
struct Bolt_Build {
    Fastener_Record *f;
    int area, x, row_step, note_step, ignored, editable, bits;
    // Points to the caller's own position, so each step that adds a row moves the place where the
    // next step starts.
    int *y;
    int on;
    // Enable cell shared by the ordinary rows. A row with a further condition takes a cell of its
    // own and hands it over through style().
    int *enable;
    int colour, unit_colour;
    Bolt_Lists *l;
    Bolt_Slot *slot;

    int font() const { return Screen_Colours.font_normal; }
    void caption(int dx, const char *t) const { SvArea_Add_Text(area, x + dx, *y, t, font(), colour, 0); }
    void next() const { *y += row_step; }
    // Without an argument the row follows the block's common cell; with one, that row alone can be
    // locked.
    Page_Row_Style style(int *cell = nullptr) const { return {colour, unit_colour, cell ? cell : enable}; }
    void material_block() const {
        Mat_Build_Page(&f->mat, area, x + 135, y, row_step, note_step, ignored, editable, Screen_Colours.black, 0);
    }
};

// The material row of a rivet or pin: the list, the annex hint for the two named materials, and
// the steel material rows for "Stahlsorte".
void material_rows(Bolt_Build &b, const char *caption, const SvArea_Choice_Item *items, int width, int hint_dx) {
    Fastener_Record *f = b.f;
    b.caption(0, caption);
    // The row is bound directly to the record's choice, and the tests below read the same field to
    // decide which rows follow.
    Page_Add_Choice_Keeping(b.area, b.x + 135, *b.y, items, b.font(), width, 3, &f->material_choice, b.enable);
    if (f->material_choice == 0 || f->material_choice == 1) b.caption(hint_dx, "s. NA-DE");
    b.next();
    if (f->material_choice == 2) b.material_block();
}

void rivet_rows(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    material_rows(b, "Nietwerkstoff", b.l->rivet, 7, 225);
    Page_Value_Row(b.area, {b.x, b.x + 155, b.x + 163, b.x + 215, b.x + 280}, *b.y, b.style(), "Nietlochdurchmesser",
                   "d", "0", &f->d0, "%6.1f", Page_Clamp_Non_Negative, "mm");
    b.next();
}

void pin_rows(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    material_rows(b, "Bolzenwerkstoff", b.l->pin, 22, 355);
    const Page_Row_Columns at{b.x, b.x + 155, b.x + 163, b.x + 215, b.x + 280};
    Page_Value_Row(b.area, at, *b.y, b.style(), "Bolzendurchmesser", "d", nullptr, &f->pin_d, "%6.1f",
                   Page_Clamp_Non_Negative, "mm");
    b.next();
    Page_Value_Row(b.area, at, *b.y, b.style(), "Bolzenlochdurchmesser", "d", "0", &f->d0, "%6.1f",
                   Page_Clamp_Non_Negative, "mm");
    b.next();
    SvArea_Add_Check_Box(b.area, b.x + 20, *b.y, "Bolzen austauschbar", b.font(), b.colour, &f->replaceable_pin,
                         b.enable);
    b.next();
}

// The size comes either from the list or, with own dimensions ticked, from the rows below. Ticking
// the box locks the list and shows the rows; without it the function ends after one row.
void size_rows(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    b.caption(0, "Schraubengröße"_cp);
    int *list_enable = Gfx_Next_Page_Item(b.editable && !f->own_dimensions ? 1 : 0);
    Page_Add_Choice_Keeping(b.area, b.x + 135, *b.y, b.l->size, b.font(), 3, BOLT_SIZE_COUNT, &f->size, list_enable);
    SvArea_Add_Check_Box(b.area, b.x + 225, *b.y, "Vorgabe", b.font(), b.colour, &f->own_dimensions, b.enable);
    b.next();
    if (!f->own_dimensions) return;
    const bool anchor = f->kind == BOLT_KIND_ANCHOR;
    struct Row {
        const char *caption, *symbol, *subscript;
        double *value;
        const char *format, *unit;
        // Offset of the subscript from its symbol: 8 after d or A, 6 after the narrower t.
        int sub_dx;
    };
    // With an oversized hole (kind 1) the clearance is entered in its own row in hole_rows, so the
    // nominal clearance is shown but locked.
    int *clearance_cell = Gfx_Next_Page_Item(b.editable && f->hole_kind != 1 ? 1 : 0);
    // The areas are edited in cm², so the record must already have gone through
    // Bolt_To_Page_Units. A null caption drops a row, which is how an anchor loses the head
    // height.
    const Row rows[] = {
        {"Schaftdurchmesser", "d", nullptr, &f->d, "%6.1f", "mm", 8},
        {"Nennlochspiel", "úd"_cp, nullptr, &f->dd, "%6.1f", "mm", 8},
        {"Bruttofläche (Schaft)"_cp, "A", nullptr, &f->A_shank, "%6.3f", "cm²"_cp, 8},
        {"Spannungsfläche"_cp, "A", "s", &f->A_s, "%6.3f", "cm²"_cp, 8},
        {anchor ? "Schraubenmutter-Schlüsselweite"_cp : "Schraubenkopf-Schlüsselweite"_cp, "d", "s", &f->d_s, "%6.2f",
         "mm", 8},
        {anchor ? "Schraubenmutter-Eckenmaß"_cp : "Schraubenkopf-Eckenmaß"_cp, "d", "e", &f->d_e, "%6.2f", "mm", 8},
        {anchor ? nullptr : "Schraubenkopfhöhe"_cp, "t", "k", &f->t_k, "%6.1f", "mm", 6},
        {"Höhe der Mutter"_cp, "t", "m", &f->t_m, "%6.1f", "mm", 6},
        {"Unterlegscheibe-Durchmesser", "d", "p", &f->d_p, "%6.1f", "mm", 8},
        {"Unterlegscheibe-Blechdicke", "t", "p", &f->t_p, "%6.1f", "mm", 6},
    };
    for (const Row &r : rows) {
        if (!r.caption) continue;
        // The clearance row is recognised by the address of its value, so the table can be
        // reordered without touching this test.
        Page_Row_Style st = b.style(r.value == &f->dd ? clearance_cell : nullptr);
        Page_Value_Row(b.area, {b.x + 20, b.x + 205, b.x + 205 + r.sub_dx, b.x + 240, b.x + 305}, *b.y, st, r.caption,
                       r.symbol, r.subscript, r.value, r.format, Page_Clamp_Length, r.unit);
        b.next();
    }
    if (!anchor) {
        b.caption(20, "Unterlegscheibe");
        SvArea_Add_Radio_Button(b.area, b.x + 190, *b.y, "einseitig", b.font(), b.colour, 1, &f->washers, b.enable);
        SvArea_Add_Radio_Button(b.area, b.x + 270, *b.y, "beidseitig", b.font(), b.colour, 2, &f->washers, b.enable);
        b.next();
    }
    b.next();
}

// Returns false when the class rows and the resin row are skipped.
bool strength_rows(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    const Screen_Colour_Set &c = Screen_Colours;
    // A named material (0 or 1) settles the strength and ends the step with false. A steel grade
    // (2) shows the material rows instead of the classes. Choice 3 falls through to the class rows
    // shared with the other bolts.
    if (f->kind == BOLT_KIND_ANCHOR) {
        b.caption(0, "Ankerwerkstoff");
        Page_Add_Choice_Keeping(b.area, b.x + 135, *b.y, b.l->anchor, b.font(), 14, 4, &f->material_choice, b.enable);
        b.next();
        if (f->material_choice == 2) {
            b.material_block();
            return true;
        }
        if (f->material_choice == 0 || f->material_choice == 1) return false;
    }
    b.caption(0, "Festigkeitsklasse");
    // Seven entries end the list just before CLASS_A50, which leaves out the stainless classes.
    int count = (b.bits & BOLT_ROW_NO_STAINLESS) ? 7 : BOLT_CLASS_COUNT;
    int *list_enable = Gfx_Next_Page_Item(b.editable && !f->own_strengths ? 1 : 0);
    Page_Add_Choice_Keeping(b.area, b.x + 135, *b.y, b.l->cls, b.font(), 3, count, &f->bolt_class, list_enable);
    SvArea_Add_Check_Box(b.area, b.x + 225, *b.y, "Vorgabe", b.font(), b.colour, &f->own_strengths, b.enable);
    if (f->bolt_class >= CLASS_A50) SvArea_Add_Text(b.area, b.x + 295, *b.y, "Edelstahl", c.font_small, c.brown, 0);
    b.next();
    if (f->own_strengths) {
        const Page_Row_Columns at{b.x + 20, b.x + 145, b.x + 151, b.x + 180, b.x + 245};
        Page_Value_Row(b.area, at, *b.y, b.style(), "char. Streckgrenze", "f", "yb", &f->fyb, "%6.1f",
                       Page_Clamp_Absolute, "N/mm²"_cp);
        b.next();
        Page_Value_Row(b.area, at, *b.y, b.style(), "char. Zugfestigkeit", "f", "ub", &f->fub, "%6.1f",
                       Page_Clamp_Absolute, "N/mm²"_cp);
        b.next();
        if (f->kind == BOLT_KIND_BOLT && (b.bits & BOLT_ROW_ELONGATION)) {
            Page_Value_Row(b.area, at, *b.y, b.style(), "Bruchdehnung", "¥"_cp, "ub", &f->A, "%6.1f",
                           Page_Clamp_Non_Negative, "%");
            b.next();
        }
    }
    // Writes to the record, not just to the page: classes below 8.8 are raised to 8.8 and
    // stainless ones become 10.9, so index 2 turns into 5 and index 9 into 6. Own strengths get a
    // floor, for example fyb 500 becomes 640. This has to precede the preload step, whose HV test
    // reads the corrected values.
    if (b.bits & BOLT_ROW_HV_ONLY) {
        if (f->bolt_class < CLASS_8_8) f->bolt_class = CLASS_8_8;
        if (f->bolt_class >= CLASS_A50) f->bolt_class = CLASS_10_9;
        if (f->own_strengths) {
            f->fyb = std::max(f->fyb, 640.0);
            f->fub = std::max(f->fub, 800.0);
        }
        f->large_wrench = 1;
    }
    return true;
}

// HV capability: own strengths above 700.1 N/mm², or the classes 8.8, 10.9 and A80.
bool hv_capable(const Fastener_Record *f) {
    // Own strengths take precedence, and the class index is then ignored. An fub of exactly 700
    // does not qualify.
    if (f->own_strengths) return f->fub > 700.1;
    return f->bolt_class == CLASS_8_8 || f->bolt_class == CLASS_10_9 || f->bolt_class == CLASS_A80;
}

// The note on HV capability one note step below the top of the last row; moves y by the note step.
void hv_note(Bolt_Build &b) {
    const Screen_Colour_Set &c = Screen_Colours;
    Fastener_Record *f = b.f;
    // The last row has already moved y by a full row step, so that step is taken back first. With
    // y 200, row step 25 and note step 15, the note stands at 190 and y ends at 215.
    int note_y = *b.y - b.row_step + b.note_step;
    int colour = b.editable ? c.blue : c.light_grey;
    if (f->own_strengths) {
        SvArea_Add_Text(b.area, b.x + 175, note_y, "f     > 700 N/mm²: HV-Schraube"_cp, c.font_small, colour, 0);
        // The subscript is drawn separately into the gap left after the f in the text above,
        // slightly lower.
        SvArea_Add_Text(b.area, b.x + 181, note_y + 2, "ub", c.font_small, colour, 0);
    } else {
        SvArea_Add_Text(b.area, b.x + 130, note_y,
                        f->bolt_class == CLASS_A80 ? "Edelstahl A80: HV-Schraube" : "FK 8.8 oder 10.9: HV-Schraube",
                        c.font_small, colour, 0);
    }
    *b.y += b.note_step;
}

// The switches of the short variant: an HV set exactly when the class can be one (unless the
// block allows none), never slip-resistant nor fitted. Returns whether the note line is shown.
bool short_preload_rule(Fastener_Record *f, int bits) {
    // Overwrites three switches without looking at their old values, so repeated calls give the
    // same result. Bolt_Apply_End_Plate_Rules uses it too, which keeps a record treated without a
    // page in step with one shown in the short variant.
    const bool hv = !(bits & BOLT_ROW_NO_HV) && hv_capable(f);
    f->large_wrench = hv ? 1 : 0;
    f->slip_resistant = 0;
    f->fitted = 0;
    return hv;
}

void preload_short(Bolt_Build &b) {
    const bool hv = short_preload_rule(b.f, b.bits);
    // Where no HV set is allowed, no note line is reserved either; the switches have been cleared
    // above all the same.
    if (b.bits & BOLT_ROW_NO_HV) return;
    // the note's line is kept whether or not the note shows: the rows below never move
    // when another class is chosen
    if (hv)
        hv_note(b);
    else
        *b.y += b.note_step;
}

// Unlike the short variant, this leaves the wrench width, the fitted bolt and slip resistance to
// the user where the block allows them. The wrench width comes first because the preload state,
// the HV note and the slip row all depend on it.
void preload_full(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    const Screen_Colour_Set &c = Screen_Colours;
    const bool stainless = !f->own_strengths && f->bolt_class >= CLASS_A50;
    // The four smallest list positions, 0 to 3, get no large wrench width. The test precedes the
    // HV-only one, so it wins when both apply.
    if (f->size <= 3 || (b.bits & BOLT_ROW_NO_HV)) {
        f->large_wrench = 0;
    } else if (b.bits & BOLT_ROW_HV_ONLY) {
        f->large_wrench = 1;
    } else {
        SvArea_Add_Radio_Button(b.area, b.x + 20, *b.y, "normale Schlüsselweite"_cp, b.font(), b.colour, 0,
                                &f->large_wrench, b.enable);
        SvArea_Add_Radio_Button(b.area, b.x + 225, *b.y, "große Schlüsselweite"_cp, b.font(), b.colour, 1,
                                &f->large_wrench, b.enable);
        b.next();
    }
    // the state of preloading the switches give, as a note under the wrench width
    const bool slip_capable = f->large_wrench && f->kind == BOLT_KIND_BOLT &&
                              (f->own_strengths ? f->fub > 700.1 : (f->bolt_class == CLASS_8_8 || f->bolt_class == CLASS_10_9));
    // Tested from the weakest state upwards. A80 counts as HV capable but not as slip capable, so
    // with the large wrench width it ends at the plain "vorgespannt".
    const char *state_note = !f->large_wrench                  ? "nicht vorgespannt"
                             : slip_capable && f->slip_resistant ? "kontrolliert voll vorgespannt"
                             : slip_capable                      ? "planmäßig vorgespannt"_cp
                                                                 : "vorgespannt";
    SvArea_Add_Text(b.area, b.x + 20, *b.y, state_note, c.font_small, b.editable ? c.blue : c.light_grey, 0);
    b.next();
    if (f->large_wrench && hv_capable(f)) hv_note(b);
    if (!(b.bits & BOLT_ROW_NO_FITTED) && !stainless && !f->own_dimensions && f->kind != BOLT_KIND_ANCHOR) {
        SvArea_Add_Check_Box(b.area, b.x + 20, *b.y, "Passschraube", b.font(), b.colour, &f->fitted, b.enable);
        b.next();
    }
    if (slip_capable && !(b.bits & BOLT_ROW_NO_SLIP)) {
        SvArea_Add_Check_Box(b.area, b.x + 20, *b.y, "gleitfeste Verbindung", b.font(), b.colour, &f->slip_resistant,
                             b.enable);
        b.next();
        if (f->slip_resistant) {
            Page_Value_Row(b.area, {b.x, b.x + 205, b.x + 211, b.x + 240, b.x + 305}, *b.y, b.style(),
                           "Vorspannkraft je Schraube", "F", "p,C", &f->Fp_C, "%6.1f", Page_Clamp_Non_Negative, "kN");
            SvArea_Add_Text(b.area, b.x + 335, *b.y, "= 0: volle Vorspannung", c.font_small, c.brown, 0);
            b.next();
        }
    } else {
        // Clears the switch whenever its check box is not offered. Otherwise a hidden leftover
        // would still choose the slip-resistant slot buttons in hole_rows.
        f->slip_resistant = 0;
    }
}

// Must follow the preload step, because it reads the fitted and slip-resistant switches which that
// step may change. The countersunk and threaded-hole switches belong to the later step, so a
// change there takes effect here at the next build.
void hole_rows(Bolt_Build &b) {
    Fastener_Record *f = b.f;
    const bool forced = (b.bits & 0x03) && !(b.bits & BOLT_ROW_HOLES);
    // Each of these conditions allows the normal clearance alone, so the kind is reset and no hole
    // row appears.
    if (forced || f->fitted || f->countersunk || f->threaded_hole) {
        f->hole_kind = 0;
        return;
    }
    struct Button {
        const char *label;
        int value;
    };
    // The button value is what goes into hole_kind. Values 2 and 3 are horizontal and vertical
    // slots for ordinary bolts, but short slots for slip-resistant ones, which also get the large
    // slots 4 and 5. Injection bolts and anchors are offered just 0 and 1.
    std::vector<Button> buttons;
    buttons.push_back({"normales Lochspiel", 0});
    buttons.push_back({"übergroßes Loch"_cp, 1});
    if (f->kind == BOLT_KIND_BOLT) {
        if (!f->slip_resistant) {
            buttons.push_back({"Langloch horizontal", 2});
            buttons.push_back({"Langloch vertikal", 3});
        } else {
            buttons.push_back({"kurzes Langloch ç Kraftrichtg."_cp, 2});
            buttons.push_back({"kurzes Langloch å Kraftrichtg."_cp, 3});
            buttons.push_back({"großes Langloch ç Kraftrichtg."_cp, 4});
            buttons.push_back({"großes Langloch å Kraftrichtg."_cp, 5});
        }
    }
    for (const Button &bt : buttons) {
        SvArea_Add_Radio_Button(b.area, b.x + 20, *b.y, bt.label, b.font(), b.colour, bt.value, &f->hole_kind,
                                b.enable);
        b.next();
    }
    const Page_Row_Columns at{b.x + 20, b.x + 205, b.x + 213, b.x + 240, b.x + 305};
    if (f->hole_kind == 1) {
        Page_Value_Row(b.area, at, *b.y, b.style(), "großes Lochspiel"_cp, "úd"_cp, "groß"_cp, &f->oversize, "%6.1f",
                       Page_Clamp_Non_Negative, "mm");
        b.next();
    } else if (slotted(f)) {
        // Bound to the slot, not to the record: an entry reaches the oversize only through
        // Bolt_From_Page_Units.
        Page_Value_Row(b.area, at, *b.y, b.style(), "Lochlänge"_cp, "d", "lang", &b.slot->slot_length, "%6.1f",
                       Page_Clamp_Non_Negative, "mm");
        b.next();
    }
}

void sink_and_thread_rows(Bolt_Build &b, bool hv) {
    Fastener_Record *f = b.f;
    // The lower bound matters: a negative class index must not count as an ordinary class.
    const bool plain_class = f->kind == BOLT_KIND_BOLT && f->bolt_class >= 0 && f->bolt_class < CLASS_A50;
    const Page_Row_Columns at{b.x + 20, b.x + 205, b.x + 211, b.x + 240, b.x + 305};
    if (plain_class && !hv) {
        if (b.bits & BOLT_ROW_END_PLATE) {
            f->countersunk = 0;
        } else {
            SvArea_Add_Check_Box(b.area, b.x + 20, *b.y, "Senkschraube", b.font(), b.colour, &f->countersunk, b.enable);
            b.next();
            if (f->countersunk) {
                Page_Value_Row(b.area, at, *b.y, b.style(), "Senkung des Kopfes", "t", "k,s", &f->tks, "%5.1f",
                               Page_Clamp_Non_Negative, "mm");
                b.next();
                // A bolt screwed into a threaded hole has no nut to sink, so the row is dropped.
                if (!(b.bits & BOLT_ROW_NO_NUT_SINK) && !f->threaded_hole) {
                    Page_Value_Row(b.area, at, *b.y, b.style(), "Senkung der Mutter", "t", "m,s", &f->tms, "%5.1f",
                                   Page_Clamp_Non_Negative, "mm");
                    b.next();
                }
            }
        }
    }
    const bool anchor = f->kind == BOLT_KIND_ANCHOR;
    if (!plain_class && !anchor) return;
    if (!anchor && (b.bits & 0x03)) {
        f->threaded_hole = 0;
        return;
    }
    // One switch and one length serve two purposes: thread engagement for a bolt, embedment depth
    // for an anchor. For the anchor the check box already names the value, so the length row below
    // has no caption.
    SvArea_Add_Check_Box(b.area, b.x + 20, *b.y, anchor ? "Einbindetiefe" : "Bohrloch mit Gewinde", b.font(), b.colour,
                         &f->threaded_hole, b.enable);
    b.next();
    if (f->threaded_hole) {
        Page_Value_Row(b.area, at, *b.y, b.style(), anchor ? nullptr : "Einschraubtiefe", "úe"_cp, nullptr, &f->le,
                       "%6.1f", Page_Clamp_Non_Negative, "mm");
        b.next();
    }
}

}  // namespace

// To be called before the first block of a page is built; the blocks after it count on by
// themselves.
void Bolt_Set_Page_Instance(int n) { state.instance = n; }
int Bolt_Get_Page_Instance(void) { return state.instance; }
// Frees the slots, so the next build of each block takes the slot length from its record again.
void Bolt_Reset_Page_Lists(void) {
    for (Bolt_Slot &s : state.slots) s = {};
}

// Adds the rows from top to bottom and returns the same y pointer, moved past the block. The
// record must be in page units. Building also corrects the record: switches whose rows are not
// offered may be reset. A nonzero general selects the full preload rows, zero the short ones.
int *Bolt_Build_Page(Fastener_Record *f, int area, int x, int *y, int row_step, int note_step, int ignored,
                     int editable, int row_bits, int general) {
    const Nad_EC3_Block *ec3 = Nad_Get_EC3_Block();
    const int instance = clamp_instance(state.instance);
    Bolt_Slot &slot = state.slots[instance];
    // The length is derived only when the slot changes owner. A rebuild for the same record
    // therefore keeps an entry not yet converted back. With oversize 4 and d 16 a new owner starts
    // at 20.
    if (slot.owner != f) {
        slot.owner = f;
        slot.slot_length = f->oversize + f->d;
    }
    Bolt_Lists &l = lists[instance];
    build_lists(l, f, editable, row_bits, ec3 ? ec3->option : 0);

    const Screen_Colour_Set &c = Screen_Colours;
    const int y_start = *y;
    Bolt_Build b{f, area, x, row_step, note_step, ignored, editable, row_bits, y, editable ? 1 : 0, nullptr,
                 editable ? c.black : c.light_grey, editable ? c.grey_160 : c.light_grey, &l, &slot};
    b.enable = Gfx_Next_Page_Item(b.on);

    bool done = false;
    // Either of the two lowest bits fixes the kind to a bolt and drops the kind list.
    if (row_bits & 0x03) {
        f->kind = BOLT_KIND_BOLT;
    } else {
        SvArea_Add_Text(area, x, *y, "Verbindungsmittel", c.font_bold, b.colour, 0);
        // The list gets four of its five entries, so the anchor is not among the kinds offered
        // here.
        Page_Add_Choice_Keeping(area, x + 135, *y, l.kind, b.font(), 14, 4, &f->kind, b.enable);
        b.next();
        if (f->kind == BOLT_KIND_RIVET) {
            rivet_rows(b);
            done = true;
        } else if (f->kind == BOLT_KIND_PIN) {
            pin_rows(b);
            done = true;
        }
    }
    if (!done) {
        if (!(row_bits & BOLT_ROW_NO_SIZE)) size_rows(b);
        bool class_rows = strength_rows(b);
        if (class_rows && f->kind == BOLT_KIND_INJECTION) {
            Page_Value_Row(area, {x, x + 205, x + 213, x + 260, x + 325}, *y, b.style(),
                           "Festigkeit des Injektionsharzes", "f", "b,resin", &f->fb_resin, "%6.1f",
                           Page_Clamp_Absolute, "N/mm²"_cp);
            b.next();
        }
        // An index outside the size table skips the preload step, and its switches keep their
        // values.
        if (f->size >= 0 && f->size < BOLT_SIZE_COUNT) {
            if (general) preload_full(b);
            else preload_short(b);
        }
        hole_rows(b);
        sink_and_thread_rows(b, f->large_wrench != 0);
    }

    *y = std::max(*y, y_start);
    Gfx_Next_Page_Item(b.on);  // the block's closing cell
    // Moves on to the next slot and list set, so a second block on the page does not overwrite
    // this one's.
    ++state.instance;
    return y;
}

// Applies to a record the restrictions the page would enforce for an end plate, without building
// any rows. The preload rule comes first because the countersink test reads the wrench width it
// sets: with an HV set the countersunk switch is left alone.
void Bolt_Apply_End_Plate_Rules(Fastener_Record *f) {
    if (!f) return;
    const int bits = BOLT_ROW_END_PLATE;
    f->kind = BOLT_KIND_BOLT;
    if (f->size >= 0 && f->size < BOLT_SIZE_COUNT) short_preload_rule(f, bits);
    f->hole_kind = 0;
    const bool plain_class = f->bolt_class >= 0 && f->bolt_class < CLASS_A50;
    if (plain_class) {
        if (!f->large_wrench) f->countersunk = 0;
        f->threaded_hole = 0;
    }
}

// Scales the record in place, so it must be paired with exactly one Bolt_From_Page_Units; a second
// call would scale again. An A_s of 245 mm² becomes 2.45 cm², and an Fp_C of 172000 N becomes 172
// kN.
void Bolt_To_Page_Units(Fastener_Record *f) {
    if (!f) return;
    // With own values the lists are locked, and they show the table entry the record names as
    // matching.
    if (f->own_dimensions) f->size = f->matching_size;
    if (f->own_strengths) f->bolt_class = f->matching_class;
    f->A_shank *= 0.01;
    f->A_s *= 0.01;
    f->Fp_C *= 0.001;
    if (slotted(f))
        if (Bolt_Slot *s = slot_of(f)) s->slot_length = f->oversize + f->d;
}

// Undoes the scaling, then lets the validity check complete the record and passes on its result; a
// null record gives 0. The slot length is turned back first, so that the check sees the new
// oversize: a length of 36 with d 20 gives 16.
int Bolt_From_Page_Units(Fastener_Record *f) {
    if (!f) return 0;
    f->A_shank *= 100.0;
    f->A_s *= 100.0;
    f->Fp_C *= 1000.0;
    if (slotted(f))
        if (const Bolt_Slot *s = slot_of(f)) f->oversize = s->slot_length - f->d;
    return Bolt_Check_Validity(f, nullptr, 0);
}

// The lines within a paragraph stand 18 apart, and y moves by the row step plus the extra lines.
// With a row step of 25 the two paragraphs take 43 and 61, so y ends 104 lower.
void Bolt_Add_Four_Bolt_Note(int area, int x, int *y, int row_step, int colour) {
    const int font = Screen_Colours.font_normal;
    SvArea_Add_Text(area, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp, font, colour, 0);
    SvArea_Add_Text(area, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", font, colour, 0);
    *y += row_step + 18;
    SvArea_Add_Text(area, x, *y, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", font, colour,
                    0);
    SvArea_Add_Text(area, x, *y + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen"_cp, font, colour, 0);
    SvArea_Add_Text(area, x, *y + 36, "Randbedingungen durchgeführt."_cp, font, colour, 0);
    *y += row_step + 36;
}
