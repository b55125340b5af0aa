// The register pages of the bracket program: the drawers of the seven register members, the
// page-state operations the main loop calls around editing, calculating and saving, and the page
// builders of the general page and the column page.
#pragma once

struct Konsole_Record;
struct Konsole_Data_Block;

// Page state around the record's use: load, commit (write back, check, commit the load table) and
// the synchronisation after a change of members 1 to 6.
void Tab_Load_Page_State(Konsole_Record *r);
void Tab_Commit_Page_State(Konsole_Record *r);
void Tab_Sync_Sides(Konsole_Record *r);
// The record is read anew: the page state holds nothing to write back until it is loaded again.
void Tab_Forget_Page_State(void);

// Drawers of members 1 to 4 (view area, left, top, right, bottom of the page; bottom unused).
void Tab_Draw_General(int area, int left, int top, int right, int bottom);
void Tab_Draw_Column(int area, int left, int top, int right, int bottom);
void Tab_Draw_Right_Connection(int area, int left, int top, int right, int bottom);
void Tab_Draw_Left_Connection(int area, int left, int top, int right, int bottom);
// The results tab: utilisations per load case and side with bars, the governing case and its
// quick-view button; a click on the button shows that combination's list on the next build. Where
// the profile catalogue could not be read (Profil_Catalogue_Fault) the page shows no result of
// the calculation, which lacked the profiles' values, and says the catalogue's fault.
void Tab_Draw_Results(int area);
// After the results tab's calculation: the failing checks of up to three failing load cases,
// found in a list of each case written beside the component's (the page names them with their
// governing lines, each with a button that shows its list at that line). Nothing when the
// results pass or the profile catalogue could not be read. The results are left as the
// calculation without a list leaves them.
void Tab_Find_Failures(Konsole_Record *r);
// The pending cell of the results tab's button (1 after a click, until the next build).
int *Tab_Results_Pending(void);

// The product title on the general page.
extern const char *const Konsole_Product_Title;

// Register member 1: steel, exchange buttons, safety factors, sides, checks and the sketch.
// Returns the new running y (also stored in *y).
int Konsole_Page_General(Konsole_Record *r, int area, int x, int *y, int row_step, int sub_step, int width);

// Register member 2: the column with its reinforcements and each side's bracket section.
int Konsole_Page_Column(Konsole_Data_Block *d, int area, int x, int *y, int row_step, int sub_step, int width,
                        int editable);
int Konsole_Page_Bracket_Section(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step,
                                 int sub_step, int width, int editable);
// The common scale of the section sketches (pixels per mm), from the I-type sections present.
void Konsole_Section_Sketch_Scale(Konsole_Data_Block *d, int width, int height);
double Konsole_Section_Sketch_Scale_Value(void);
// Paint callbacks of the section sketches; user is the bracket data block for the column and the
// side record for a bracket.
void Konsole_Draw_Column_Section(int x1, int y1, int x2, int y2, void *user);
void Konsole_Draw_Bracket_Section(int x1, int y1, int x2, int y2, void *user);
