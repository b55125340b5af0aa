// The pages of the connection of one side, the load pages with their table editor and the
// exchange actions, as the register drawers and the main loop call them.
#pragma once

struct Konsole_Record;
struct Konsole_Data_Block;

// Connection page of one side; returns the new running y.
int Konsole_Page_Connection(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step, int sub_step,
                            int width, int editable, int separate_window);
// Register members 5 and 6.
void Tab_Draw_ULS_Loads(int area, int left, int top, int right, int bottom);
void Tab_Draw_Fatigue_Loads(int area, int left, int top, int right, int bottom);
// Writes the current load table back into the record and releases it.
void Konsole_Commit_Load_Table(Konsole_Record *r);
// Clicks of members 5 and 6: 0 not the table's, 2 rows changed, -1 an action or another event.
int Konsole_Edit_Load_Table(void);

// Pending cells of the exchange buttons (1 = pending).
struct Konsole_Exchange_Cells {
    int export_own, import_own, export_siblings;
};
Konsole_Exchange_Cells *Konsole_Exchange_Pending(void);
// Runs the pending actions for the page's side (-1 general page, 0 right, 1 left) and clears them.
void Konsole_Run_Exchange_Actions(Konsole_Record *r, int side);
