// The print-control dialog ("Ausdrucksteuerung") with its page, the remarks editor behind its
// button, and the remarks written into the output list.
#include "oliprops_page.h"
#include "app_numbers.h"

#include "kit_mem.h"
#include "olist_para.h"
#include "page_widgets.h"
#include "svarea.h"
#include "user_comment.h"
#include "vexowin.h"

#include <cstdlib>
#include <cstring>

namespace {
// Edits an Oliprops_Record in place: the controls are given the addresses of its fields, so input
// lands there directly. The exception is detailed_combination, which is split into g_choice and
// g_combination while the dialog runs and packed again at the end. Oliprops_Dialog rebuilds the
// whole page on each pass of its loop, so controls that depend on other values appear or vanish.
// The remarks button just sets a flag; Oliprops_Page_Sync sees it, runs the editor and asks for
// another rebuild.
int g_pos_x = -1, g_pos_y = -1;   // the dialog's last position (top left)
int g_remarks_button = 0;
int g_line_breaks = 0;
int g_choice = 1;                 // detailed combination: 0 none, 1 governing, 2 by number
double g_combination = 1;
// A double because the input field edits it as a float; field_from_choice cuts it to a whole
// number.
int g_on = 1;

// Unpacks the field: negative is a combination number, so -7 gives choice 2 with number 7; 0 is
// none, positive the governing one. In the last two cases the number entered before is kept.
void choice_from_field(const Oliprops_Record *rec) {
    int d = rec->detailed_combination;
    if (d < 0) g_choice = 2, g_combination = -d;
    else if (d == 0) g_choice = 0;
    else g_choice = 1;
    // Keeps the number usable: anything below 0.1 becomes 1.
    if (g_combination < 0.1) g_combination = 1;
}

void field_from_choice(Oliprops_Record *rec) {
    // The minus sign keeps combination number 1 (stored as -1) apart from the governing choice
    // (stored as 1).
    rec->detailed_combination = g_choice == 1 ? 1 : g_choice == 0 ? 0 : -(int)g_combination;
}

// Breaks every finished line of more than 110 characters at its last blank up to position 110.
int wrap_remarks(char *text) {
    // Works in place by turning blanks into newlines, so the text keeps its length. Returns the
    // number of lines ended by a newline; text after the last newline is neither wrapped nor
    // counted. Running it again changes nothing and gives the same count.
    if (!text) return 0;
    int breaks = 0;
    char *line = text;
    for (char *nl; (nl = std::strchr(line, '\n')) != nullptr; line = nl + 1) {
        // Example: a line of 250 characters whose last usable blanks are at offsets 100 and 205 is
        // cut at both; the remaining 44 characters fit, and the count is 3.
        while (nl - line > 110) {
            char *cut = nullptr;
            for (char *p = line + 109; p >= line; --p)
                if (*p == ' ') {
                    cut = p;
                    break;
                }
            // Without a blank in the first 110 characters the rest of the line stays long and
            // counts once.
            if (!cut) break;
            *cut = '\n';
            ++breaks;
            line = cut + 1;
        }
        ++breaks;
    }
    return breaks;
}
} // namespace

int *Oliprops_Remarks_Button_Cell(void) { return &g_remarks_button; }
int Oliprops_Remarks_Line_Breaks(void) { return g_line_breaks; }

// Signature of a value check: the cell must point at a double. 12.5 becomes 10 and -1 becomes 0.
void Oliprops_Clamp_Tolerance(void *cell) {
    auto *v = static_cast<double *>(cell);
    if (!v) return;
    if (*v < 0) *v = 0;
    if (*v > 10) *v = 10;
}

int Oliprops_Page_Sync(Oliprops_Record *rec) {
    if (!rec) return 0;
    int result = 0;
    if (g_remarks_button) {
        // The record is brought up to date before the editor opens, and the choice is read back
        // afterwards.
        field_from_choice(rec);
        char *answer = Kit_Edit_User_Comment(rec->remarks, "Vorbemerkungen");
        rec->remarks = nullptr;
        // Answers of up to four characters count as no remarks and are freed; a longer one stays
        // in the record, which then holds the allocated text.
        if (answer && std::strlen(answer) > 4) rec->remarks = answer;
        else std::free(answer);
        choice_from_field(rec);
        // Without this reset the editor would open again at the next call.
        g_remarks_button = 0;
        result = 1;
    }
    // Done on each call, as the page shows this count.
    g_line_breaks = wrap_remarks(rec->remarks);
    return result;
}

// Builds the page from nothing according to the application number and the record's current
// values. Both ways out must end with SvArea_Apply_Extent, after the last control is added.
void Oliprops_Page(Oliprops_Record *r, int area) {
    int app = CurOb_Application_Number();
    const int black = BLACK_CI, band = Nearest_RGB_Color(203, 248, 235);
    const int f = 4096;
    SvArea_Clear(area);
    SvArea_Add_Filled_Rect(area, 10, 5, 340, 25, band);
    SvArea_Add_Text(area, 35, 20, "Eingabeprotokoll", 0x11000, black, 0);
    SvArea_Add_Filled_Rect(area, 30, 33, 50, 52, Nearest_RGB_Color(255, 196, 196));
    // The press is stored in the flag that Oliprops_Page_Sync reads.
    Page_Add_Action_Button(area, 55, 47, &g_remarks_button, "Vorbemerkungen", 0);
    char lines[40];
    std::snprintf(lines, sizeof lines, "(%d Zeilen)", g_line_breaks);
    SvArea_Add_Text(area, 175, 47, lines, f, black, 0);
    SvArea_Add_Check_Box(area, 55, 69, "Grafik", f, black, &r->graphic, &g_on);
    if (r->graphic) {
        SvArea_Add_Text(area, 95, 69, "im Ma\xe1stab  1 :", f, black, 0);
        SvArea_Add_Float_Field(area, 195, 69, &r->drawing_scale, "%5.1f", f, black, &g_on);
        // The call names just the area, not a field, so it has to follow the field it belongs to.
        SvArea_Set_Value_Check(area, Page_Clamp_Non_Negative);
    }
    SvArea_Add_Check_Box(area, 55, 91, "Eingabeparameter", f, black, &r->input_parameters, &g_on);
    // The string is split because f is a hexadecimal digit and would lengthen the escape before
    // it; the same holds for the other split labels.
    if (app == 152) SvArea_Add_Check_Box(area, 55, 113, "Bemessungskr\x84" "fte", f, black, &r->design_values, &g_on);
    else SvArea_Add_Check_Box(area, 55, 113, "Materialsicherheitsbeiwerte", f, black, &r->safety_factors, &g_on);
    SvArea_Add_Check_Box(area, 55, 135, "zus\x84tzliche Informationen", f, black, &r->extra_information, &g_on);
    SvArea_Add_Check_Box(area, 55, 157, "Parameter des nationalen Anhangs", f, black, &r->annex_parameters, &g_on);
    SvArea_Add_Check_Box(area, 55, 179, "Vorschriften", f, black, &r->rules, &g_on);
    SvArea_Add_Filled_Rect(area, 10, 196, 340, 216, band);
    SvArea_Add_Text(area, 35, 211, "Ergebnisse", 0x11000, black, 0);
    SvArea_Add_Radio_Button(area, 55, 238, "ausf\x81hrlich", f, black, 2, &r->result_detail, &g_on);
    SvArea_Add_Radio_Button(area, 55, 256, "standard", f, black, 1, &r->result_detail, &g_on);
    SvArea_Add_Radio_Button(area, 55, 274, "minimal", f, black, 0, &r->result_detail, &g_on);
    int y = 297;
    if (app == APP_FATIGUE) SvArea_Add_Radio_Button(area, 55, 292, "ma\xe1gebender Kerbpunkt", f, black, 4, &r->result_detail, &g_on);
    // These two applications end here, without the table choices, sketches and tolerance.
    if (app == 150 || app == 152) {
        SvArea_Add_Check_Box(area, 55, 301, "Abschnittsnummerierung unterdr\x81" "cken", f, black, &r->unnumbered_sections,
                             &g_on);
        SvArea_Apply_Extent(area);
        return;
    }
    // base is the row from which the closing block is placed; the branch below moves it down by
    // what it adds.
    int base = y;
    if (app != APP_FATIGUE) {
        SvArea_Add_Radio_Button(area, 55, 292, "tabellarisch", f, black, 3, &r->result_detail, &g_on);
        if (app == APP_BRACKET)
            SvArea_Add_Text(area, 130, 292, "Erm\x81" "dung: ma\xe1gebender Kerbpunkt", 0x1002, black, 0);
        y = 292;
        // The combination choice belongs to the table output and is shown just for it; its three
        // rows move y from 292 to 346.
        if (r->result_detail == 3) {
            SvArea_Add_Radio_Button(area, 75, 310, "ma\xe1gebende Lastkombination detailliert", f, black, 1, &g_choice,
                                    &g_on);
            SvArea_Add_Radio_Button(area, 75, 328, "Lastkombination detailliert: Nr.", f, black, 2, &g_choice, &g_on);
            if (g_choice == 2) {
                SvArea_Add_Float_Field(area, 265, 328, &g_combination, "%4.0f", f, black, &g_on);
                SvArea_Set_Value_Check(area, Page_Clamp_Min_One);
            }
            SvArea_Add_Radio_Button(area, 75, 346, "keine detaillierte Ausgabe", f, black, 0, &g_choice, &g_on);
            y = 346;
        }
        // Value 4 is also used by the fatigue button above; the two branches exclude each other.
        SvArea_Add_Radio_Button(area, 55, y + 18, "ma\xe1gebende Lastkombination", f, black, 4, &r->result_detail, &g_on);
        if (app == APP_BRACKET) SvArea_Add_Text(area, 229, y + 18, "/ Kerbpunkt", f, black, 0);
        base = y + 23;
        const char *label = nullptr;
        if (app == APP_FRAME_JOINT || app == APP_FRAME_CORNER || app == 155 || app == 157 || app == 158 || app == 168 || app == APP_BRACKET)
            label = "Bemessungsgr\x94\xe1" "en";
        else if (app == 164 || app == 166 || app == 180)
            label = "optimierte Tabelle (FEM-Ergebnisse)";
        if (label) {
            // The same field carries different meanings by application: the label decides what
            // design_values stands for.
            SvArea_Add_Check_Box(area, 55, y + 45, label, f, black, &r->design_values, &g_on);
            // Table output with this box: y = 346 puts the box at 391, the next row at 413 and the
            // tolerance at 484. Without table and box, base is 315.
            base = y + 45;
        }
    }
    SvArea_Add_Check_Box(area, 55, base + 22, "Zwischenergebnisse", f, black, &r->intermediate_results, &g_on);
    SvArea_Add_Check_Box(area, 55, base + 44, "Erl\x84uterungsskizzen", f, black, &r->sketches, &g_on);
    SvArea_Add_Check_Box(area, 55, base + 66, "Abschnittsnummerierung unterdr\x81" "cken", f, black,
                         &r->unnumbered_sections, &g_on);
    SvArea_Add_Text(area, 35, base + 93, "Toleranz im Endergebnis", f, black, 0);
    SvArea_Add_Float_Field(area, 190, base + 93, &r->result_tolerance, "%4.1f", f, black, &g_on);
    SvArea_Set_Value_Check(area, Oliprops_Clamp_Tolerance);
    SvArea_Add_Text(area, 235, base + 93, "%", f, black, 0);
    SvArea_Apply_Extent(area);
}

int Oliprops_Dialog(Oliprops_Record *rec) {
    if (!rec) return 0;
    int x1, y1, x2, y2;
    // A negative x means no stored position: the dialog is centred, at 1920 pixels from 775 to
    // 1144. The other branch keeps the same size of 369 by 584.
    if (g_pos_x < 0) {
        x1 = NPIXEL_X / 2 - 185, x2 = NPIXEL_X / 2 + 184, y1 = NPIXEL_Y / 2 - 292, y2 = NPIXEL_Y / 2 + 292;
    } else {
        x1 = g_pos_x, y1 = g_pos_y, x2 = x1 + 369, y2 = y1 + 584;
    }
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Ausdrucksteuerung", 10, 1);
    int brk = Add_Single_Button_to_PS(x1 + 10, y2 - 29, 0, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 10, y2 - 29, "ec301_ausdruck");
    Add_Single_Button_to_PS(x2 - 70, y2 - 29, 0, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    int area = SvArea_Create(x1 + 10, y1 + 42, x2 - 10, y2 - 45, 0, 0);
    int esc = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 30, y2 - 45, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    Move_Mouse_Cursor_to_Button_of_PS(brk, 0, 0);
    Activate_Prop_Sheet();
    choice_from_field(rec);
    // Run before the first page so that its line count is already right.
    Oliprops_Page_Sync(rec);
    for (;;) {
        Oliprops_Page(rec, area);
        // A result of 1 means the editor ran, so the page just built shows an old line count and
        // is built again.
        if (Oliprops_Page_Sync(rec)) Oliprops_Page(rec, area);
        int code = Edit_Prop_Sheet();
        if (code == 1) SvArea_Handle_Event(area);
        else if (code == PLAT_HELP_BUTTON_CODE) Helpview(Help_Button_Topic());
        else if (code == 8 || code == 9) break;
    }
    int dx = 0, dy = 0;
    // The user may have dragged the dialog, so the shift is added to the start position for the
    // next opening.
    Prop_Sheet_Displacement(&dx, &dy);
    g_pos_x = x1 + dx, g_pos_y = y1 + dy;
    SvArea_Close(area);
    Undefine_Prop_Sheet();
    // Packs the choice into the record; without it a changed combination would be lost.
    field_from_choice(rec);
    return 0;
}

void OList_Write_Remarks(FILE *list, const char *text) {
    // Returns before the heading, so a list without remarks gets no empty section.
    if (!list || !text || !*text) return;
    OList_Printf(list, "%s", "\xce" "HVorbemerkungen\n");
    Kit_Write_User_Comment(list, text);
    OList_Add_Space_Before(0.3);
}
