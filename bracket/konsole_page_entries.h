// The connection page of one side as the register drawers call it.
#pragma once

struct Konsole_Data_Block;

// Connection page of one side; returns the new running y.
int Konsole_Page_Connection(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step, int sub_step,
                            int width, int editable, int separate_window);
