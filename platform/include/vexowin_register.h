// Registers of a property sheet: a strip of tabs (members) above a framed page; a click on a member
// answers its code from Edit_Prop_Sheet. Member handles are the values Add_Member_to_Register gives.
#pragma once

// A register in the rectangle of the current sheet; the tabs are height pixels high at its top.
// Returns the register handle (1, 2, ...), 0 without a sheet.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int height);
// A tab from x1 to x2 that answers code; flag 1 enabled. Returns the member handle, 0 on error.
int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code);
// Marks the member as the selected tab and draws the register.
void Set_Selected_Register_Member(int member);
// The selected member of a register, 0 when none.
int Selected_Register_Member(int reg);
// Draws the register (frame and tabs) into the screen.
void Draw_Register(int reg);
