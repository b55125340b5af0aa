// The count of EN 1993-1-8 hints written to lists: a caller that must know whether its checks broke
// a condition of EN 1993-1-8 compares it around them, since the writer of the hint clears the flag
// that the conditions raise.
#pragma once

extern int Rec_EC3_1_8_Hints_Written;
