// Window-library calls of the dialogs and the screen drawing kit: register strips with their
// members, the help button, button frames and comments, click-outside codes, vector-text settings,
// user fill patterns and saved screen rectangles. Registers and buttons live on the open sheet.
#pragma once

// ---- registers (tab strips) of the open sheet ----
// A register is drawn over the strip (x1, y1)-(x2, strip_bottom); its members are clickable tabs
// that end Edit_Prop_Sheet with their code; the page frame runs down to (x2, y2).
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int strip_bottom);
// Adds a member from m1 to m2; state 1 selectable, 0 invisible, -1 shown greyed. Returns the
// member handle (register * 1000 + number from 1), 0 on error.
int Add_Member_to_Register(int reg, int m1, int m2, int state, int code);
// Selects the member (its register is known from the handle) and draws the register.
void Set_Selected_Register_Member(int member);
// The handle of the register's selected member, 0 when none.
int Get_Selected_Register_Member(int reg);
// Draws the register (tabs, selected tab open towards the page); called after the sheet shows.
void Draw_Register_of_PS(int reg);
// Drops the register records (the sheet's escape areas go with the sheet).
void Remove_Register_from_PS(int reg);

// ---- buttons ----
// The help button is Add_Help_to_PS of vexowin_extra.h (code PLAT_HELP_BUTTON_CODE).
void Set_Comment_to_Button_PS(int button, const char *text);
const char *Comment_of_Button_PS(int button);  // null when none
void Reset_Button_Frame(int button);
void Change_Action_State_PS(int button, int state);
void Snap_Colored_Layout_of_Single_Button(int button);
void Set_ClickOutsideEvent_to_PS(int code);
void NXESetMinMaxSize(int minw, int minh, int maxw, int maxh);

// ---- drawing settings and saved rectangles ----
void pxSUFA(const unsigned short *rows);  // user fill pattern, 16 rows of 16 bits; fills use it
void pxSFA(int pattern);                  // 0: solid fills again
void pxExpF(double f);                    // vector text expansion
void pxSpac(double s);                    // vector text spacing
void pxChH(double h);                     // vector text character height (pixels)
void pxOrnt(double angle);                // vector text orientation (radians)
void pxQGTX(const char *text, int count, int box[4]);      // extent in the vector text settings
void pxGBTt(int x, int y, const char *text, int count, int align);  // vector text at a point
int pxQSvR(int x1, int y1, int x2, int y2);               // bytes needed to save the rectangle
void pxSvRc(int x1, int y1, int x2, int y2, void *buf);
void pxStRc(int x1, int y1, void *buf);
