// The dialog "Bew.fläche Stabstahl": nine bar counts of the diameters 6 to 28 mm in numeric fields
// with step arrows, the area of each and their sum in cm2. The counts and the dialog's place stay
// for the whole run.
#include "bar_helpers.h"

#include "plat_cp850.h"
#include "scr_utils.h"
#include "vexowin.h"

#include <cstdio>

namespace {

const int kFields = 9;  // the 32 mm bar is not offered
double g_counts[kFields];
int g_cx = -1, g_cy = -1;

// A typed count as a whole number; values past any sensible count are held at a million.
int whole_count(double n) {
    if (!(n > -1e6)) return n != n ? 0 : -1000000;
    return n < 1e6 ? (int)n : 1000000;
}

void draw_area(int x, int y, double area) {
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f cm²"_cp, area * 10000);
    GuiKit_Clear_Text_Field(x, y, 11);
    GuiKit_Draw_Text(x, y, text, 0, 1);
}

} // namespace

double *Bar_Dialog_Counts(void) { return g_counts; }

double Bar_Area_Dialog(void) {
    if (g_cx < 0) g_cx = NPIXEL_X / 2, g_cy = NPIXEL_Y / 2;
    int x1 = g_cx - 109, y1 = g_cy - 165, x2 = g_cx + 108, y2 = g_cy + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1);
    int held = pxBuff(-1);
    for (int i = 0; i < kFields; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "\x8C%3d =", (int)(Bar_Diameter(i) * 1000 + 0.5));
        Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * i, label, 0, 2);
    }
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, "\xB2 =", 0, 2);
    for (int i = 0; i < kFields; ++i) {
        int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * i, 2, "%2.0f", &g_counts[i], 1, 10 + i);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int ok = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen"_cp);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(held);

    double result = -1;
    for (;;) {
        double sum = 0;
        for (int i = 0; i < kFields; ++i) {
            double area = Bar_Area(whole_count(g_counts[i]), Bar_Diameter(i));
            draw_area(x1 + 123, y1 + 54 + 25 * i, area);
            sum += area;
        }
        draw_area(x1 + 123, y1 + 283, sum);
        int answer = Edit_Prop_Sheet();
        if (answer == 1) break;
        if (answer == 2) {
            result = sum;
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    g_cx += dx, g_cy += dy;
    Undefine_Prop_Sheet();
    return result;
}
