// Partial safety factors gamma_M of a component record: the set, its filling from the active
// national annex, copy and comparison, its file record (version 3) and its report lines.
#pragma once

#include <cstdio>

// Positions in Safety_Factor_Set::gamma (the nine connection factors, in file order).
enum {
    SAFETY_M0 = 0,
    SAFETY_M1 = 1,
    SAFETY_M2 = 2,
    SAFETY_M3 = 3,
    SAFETY_M4 = 4,
    SAFETY_M5 = 5,
    SAFETY_M6_SER = 6,
    SAFETY_M7 = 7,
    SAFETY_M3_SER = 8,
    SAFETY_GAMMA_COUNT = 9
};

// Code kinds.
enum { SAFETY_CODE_EC3 = 0, SAFETY_CODE_EC9 = 2 };

struct Safety_Factor_Set {
    int standardised;                   // 1: factors follow the active annex
    double gamma[SAFETY_GAMMA_COUNT];   // gamma_M0, M1, M2, M3, M4, M5, M6,ser, M7, M3,ser
    double gamma_M_ser;
    double gamma_M_fi;
    int code_kind;                      // 0 EN 1993, 2 EN 1999, other: no annex values
};

void Safety_Clear(Safety_Factor_Set *s);
void Safety_Copy(const Safety_Factor_Set *source, Safety_Factor_Set *target);
int Safety_Equals(const Safety_Factor_Set *a, const Safety_Factor_Set *b);
// Fills nine factors (order of Safety_Factor_Set::gamma) from the annex block of the code kind;
// returns that block (Nad_EC3_Block* or Nad_EC9_Block*) or nullptr. gammas may be nullptr.
const void *Safety_Get_Annex_Gammas(int code_kind, double *gammas);
void Safety_Update_From_Annex(Safety_Factor_Set *s);
double Safety_Annex_Gamma_M_Ser(void);
double Safety_Annex_Gamma_M_Fi(void);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Safety_Write(FILE *file, const Safety_Factor_Set *s);
int Safety_Read(FILE *file, Safety_Factor_Set *s);
void Safety_Print(const Safety_Factor_Set *s, FILE *list, int selection);
