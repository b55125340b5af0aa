// A small input page used by the page tests: labels, a numeric field, a text field, a check box,
// radio buttons, a choice list and a tall content so that both sliders show. The sheet covers
// the screen; the view area starts at screen (10, 30), so content (x, y) is at (10 + x, 30 + y).
#pragma once

#include "elem_context.h"
#include "svarea.h"
#include "vexowin.h"

struct Demo_Record {
    double length = 12.5;
    char name[21] = "Konsole";
    int check = 0;
    int radio = 1;
    int choice = 1;
    int enabled = 1;
    int changes = 0;
};

struct Demo_Page {
    int area = -1;
    int escape = 0;
};

inline const SvArea_Choice_Item kDemoChoices[3] = {
    {Plat_Rgb(0, 0, 0), "geschweisst"}, {Plat_Rgb(0, 0, 160), "geschraubt"}, {Plat_Rgb(160, 0, 0), "ohne"}};

constexpr int kDemoLeft = 10, kDemoTop = 30;

inline Demo_Page demo_open(int w, int h) {
    Demo_Page p;
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "Demo", 10, 1);
    p.escape = Add_Escape_Area_to_PS(kDemoLeft, kDemoTop, w - 27, h - 27, 1, 100);
    Set_Escape_Area_to_MouseMoveEvent(p.escape, 1);
    p.area = SvArea_Create(kDemoLeft, kDemoTop, w - 10, h - 10, 1, 1);
    Activate_Prop_Sheet();
    return p;
}

inline void demo_build(const Demo_Page &p, Demo_Record &r) {
    SvArea_Clear(p.area);
    Elem_Begin_Area(p.area);
    Elem_Heading(20, 20, "Konsole", &r.enabled);
    Elem_Label(20, 50, "L\x84nge [mm]", &r.enabled);
    SvArea_Add_Float_Field(p.area, 150, 50, &r.length, "%8.1f", 0x1000, Plat_Rgb(0, 0, 0), &r.enabled);
    Elem_Label(20, 80, "Name", &r.enabled);
    Elem_Text_Field_Padded(143, 80, r.name, (int)sizeof r.name, 12, &r.enabled);
    SvArea_Add_Check_Box(p.area, 40, 110, "mit Steife", 0x1000, Plat_Rgb(0, 0, 0), &r.check, &r.enabled);
    Elem_Radio(20, 140, "Form A", 1, &r.radio, &r.enabled);
    Elem_Radio(120, 140, "Form B", 2, &r.radio, &r.enabled);
    SvArea_Add_Choice_List(p.area, 150, 170, kDemoChoices, 0x1000, 12, 3, &r.choice, &r.enabled);
    SvArea_Add_Filled_Rect(p.area, 20, 190, 60, 200, Plat_Rgb(200, 0, 0));
    SvArea_Add_Line(p.area, 0, 900, 1200, 900, Plat_Rgb(0, 0, 0));
    SvArea_Apply_Extent(p.area);
}

// One pass of the page cycle: wait in the sheet editor, hand the area's code to the handler.
// Returns the sheet code; rebuilds the page when the handler reports a change.
inline int demo_pass(const Demo_Page &p, Demo_Record &r) {
    int code = Edit_Prop_Sheet();
    if (code == 100 && SvArea_Handle_Event(p.area)) {
        ++r.changes;
        demo_build(p, r);
    }
    return code;
}

inline void demo_close(Demo_Page &p) {
    SvArea_Close(p.area);
    Undefine_Prop_Sheet();
    p.area = -1;
}
