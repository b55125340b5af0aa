// Register dialogs: a modal property sheet with one or more pages (each a scrollable view area
// filled by a page builder), a register strip that selects the page, the buttons of the dialog
// type, the edit loop with its checks, and the hand-back of scaled and shadowed values. Dialogs
// may nest (opened from a callback) up to five levels.
#pragma once

#include "tab_edit.h"

struct RegDlg_Descriptor {
    int type;
    int element_reserve;
    char title[100];
    int content_height;
    int content_width;
    int top, bottom, left, right;
    int register_height;
    int member_width;
    char header_picture[100];
    char help_topic[52];
    void (*status)(char *text);                  // fills a 200-byte status text
    void (*after_define)(int x1, int y1, int x2, int y2);
    int (*button)(int code);                     // non-zero: handled
    int (*ok_check)(void);                       // non-zero keeps the dialog open after OK
    int (*cancel_check)(void);                   // non-zero keeps the dialog open after cancel
    int (*page_switch_check)(int old_page, int new_page);
    void (*after_edit)(int page);
    void (*close)(void);
    int last_page;
    int preset_exit;
};

struct RegDlg_Page {
    int kind;                 // 1 normal, 0 shown but not selectable, -2 hidden
    char small_label[51];
    char label[53];
    int label_colour;
    int disabled_label_colour;
    int x, y, width, height;
    int hslider, vslider;
    double scroll_x, scroll_y;  // scroll position (fractions) kept from the last closing; -1 none
    int row_size;             // bytes of a row of the page's row table; 0: the page has no table
    int table_width;
    int table_x;
    int table_top;
    TabEdit_Row_Fn row_callback;
    void (*table_callback)(int table);
    void (*builder)(int area, int table);
    int (*page_check)(int table);
};

constexpr int REGDLG_MAX_LEVELS = 5;

RegDlg_Descriptor *RegDlg_Init_Descriptor(RegDlg_Descriptor *d);
void RegDlg_Init_Pages(int n, RegDlg_Page *pages);
// 1 confirmed, 0 cancelled; 0 at once for n < 1 or when five dialogs are already open.
int RegDlg_Run_Register(RegDlg_Descriptor *d, int n, RegDlg_Page *pages);
int RegDlg_Run_Single(RegDlg_Descriptor *d, RegDlg_Page *page);
int RegDlg_Run_Simple(int content_height, int content_width, const char *title, int n, RegDlg_Page *pages,
                      void (*status)(char *text), const char *help_topic);
int RegDlg_Finish_Level(int level);
int RegDlg_Commit_All(void);
int RegDlg_Depth(void);  // number of open dialogs
void RegDlg_Set_Page_Kind(int page, int kind);
int RegDlg_Get_Page_Kind(int page);
void RegDlg_Select_Page(int page);
int RegDlg_Get_Selected_Page(void);
void RegDlg_Set_Table_Shown(int page, int flag);
void RegDlg_Get_Sheet_Origin(int *x, int *y);
void RegDlg_Request_Cancel(void);
void RegDlg_Request_Ok(void);
void RegDlg_Request_Rebuild(void);
void RegDlg_Set_Mouse_To_Button(int value);
void RegDlg_Mouse_To_Button_On(void);
void RegDlg_Mouse_To_Button_Off(void);
// View area of a page of the innermost dialog (-1 none); for tests and callbacks.
int RegDlg_Page_Area(int page);
