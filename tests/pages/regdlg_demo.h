// A two-page register dialog used by the snapshot and window tests: "Allgemein" with a factor
// field and a blue box, "Lasten" with an int field and a red box. The sheet is 436 x 326 pixels;
// relative to its corner the strip runs (8, 41)-(427, 71), the page area starts at (18, 81) and
// the boxes cover content (20, 120)-(80, 150), that is (38, 201)-(98, 231).
#pragma once

#include "elem_context.h"
#include "elem_fields.h"
#include "model_draw.h"
#include "regdlg.h"
#include "vexowin.h"

#include <cstdio>

struct RegDemo_Record {
    double stress = 30000.0;
    int count = 7;
};
inline RegDemo_Record *g_regdemo = nullptr;

inline void regdemo_general(int, int) {
    static int on = 1;
    Elem_Heading(20, 30, "Konsole", &on);
    Elem_Label(20, 70, "f", &on);
    Elem_Float_Field(60, 70, &g_regdemo->stress, 0.001, 8, 2, &on);
    Elem_Set_Fill_Colour(Plat_Rgb(0, 0, 200));
    MDraw_Filled_Rect(20, 120, 80, 150);
}

inline void regdemo_loads(int, int) {
    static int on = 1;
    Elem_Label(20, 70, "Anzahl", &on);
    Elem_Int_Field(80, 70, &g_regdemo->count, 6, &on);
    Elem_Set_Fill_Colour(Plat_Rgb(200, 0, 0));
    MDraw_Filled_Rect(20, 120, 80, 150);
}

struct RegDemo {
    RegDlg_Descriptor d;
    RegDlg_Page pages[2];
    RegDemo() {
        RegDlg_Init_Descriptor(&d);
        d.type = 0;
        std::snprintf(d.title, sizeof d.title, "%s", "Konsole bearbeiten");
        std::snprintf(d.help_topic, sizeof d.help_topic, "%s", "konsole");
        d.content_height = 200;
        d.content_width = 400;
        RegDlg_Init_Pages(2, pages);
        std::snprintf(pages[0].label, sizeof pages[0].label, "%s", "Allgemein");
        std::snprintf(pages[1].label, sizeof pages[1].label, "%s", "Lasten");
        pages[0].builder = regdemo_general;
        pages[1].builder = regdemo_loads;
    }
};

// Points relative to the sheet's corner (RegDlg_Get_Sheet_Origin).
constexpr int kRegDemoBoxX = 68, kRegDemoBoxY = 213;     // inside the page's box
constexpr int kRegDemoTab2X = 238, kRegDemoTab2Y = 58;   // on the second register member
constexpr int kRegDemoOkX = 418, kRegDemoOkY = 303;      // on the OK button
constexpr int kRegDemoTitleX = 118, kRegDemoTitleY = 8;  // in the title bar
constexpr int kRegDemoPageX = 318, kRegDemoPageY = 163;  // an empty spot of the page
