// The connection page of one bracket side (register members 3 and 4): geometry and load position,
// haunch, welded or bolted connection with end plate, welds and contact share, bolts and bolt
// rows, the load carrier, the damage-equivalence factors and the export to the sibling programs.
#pragma once

struct Konsole_Data_Block;

// Builds the page of side 0 (right) or 1 (left) from x and the running y; returns the new y.
// separate: the connection sketch is shown in the separate viewer window, not on the page.
int Konsole_Page_Connection(Konsole_Data_Block *d, int side, int area, int x, int *y, int row_step, int sub_step,
                            int width, int editable, int separate);

// Value checks of the page's fields (cell: double*); the first five work on the page values of
// the side the page shows. A value that a check would change is refused by its field, which keeps
// the value before and names the range.
// The length, the load distance a and the spreading length s_s are also held where the load stays
// on the bracket (the length no shorter, a and s_s no longer), when some value of the field does.
void Konsole_Check_Bracket_Length(void *cell);  // held to 0..REC_LIMIT_LENGTH; h_v recomputed
void Konsole_Check_Load_Distance(void *cell);   // a: held to 0..REC_LIMIT_LENGTH
void Konsole_Check_Spreading_Length(void *cell);  // s_s: held to 0..REC_LIMIT_LENGTH
void Konsole_Check_Haunch_Height(void *cell);   // held to 0..REC_LIMIT_LENGTH; alpha_v recomputed
void Konsole_Check_Haunch_Angle(void *cell);    // clamped to -85..85; h_v recomputed
void Konsole_Check_Contact_Share(void *cell);   // clamped to 0..75 per cent
void Konsole_Check_Bolt_Rows(void *cell);       // clamped to 1..21 rows
void Konsole_Check_Row_Spacing(void *cell);     // held to 0.1..REC_LIMIT_LENGTH: rows in use never coincide
// The end plate's overhangs (from -0.8 t_f of their flange) and the bolts' edge distance e_2 (to
// the washers at the bracket's web): held to what the data check takes of them.
void Konsole_Check_Overhang_Top(void *cell);
void Konsole_Check_Overhang_Bottom(void *cell);
void Konsole_Check_Edge_Distance(void *cell);

// The load-spreading pictures beside s_s: with the load carrier, or without it.
const char *Konsole_Spreading_Picture(int carrier);
