// Record version check and the coloured verdict texts of the output list, with the
// batch-mode quiet switch, the verdict silence, the EN 1993-1-8 hint flag and the shared option.
#pragma once

#include <cstdint>
#include <cstdio>

extern int Rec_Quiet_Mode;
extern const void *Rec_Verdict_Silence;
extern int Rec_EC3_1_8_Hint_Pending;
extern const void *Rec_Shared_Option;

int Rec_Check_Version(int file_version, int program_version, int import_flag);
void Rec_Clear_Shared_Options(const void *ignored);
const void *Rec_Set_Verdict_Silence(const void *p);
const char *Rec_Markup_Grey(void);
const char *Rec_Markup_Purple(void);
const char *Rec_Markup_Blue(void);
const char *Rec_Markup_Red(void);
const char *Rec_Markup_Colour_End(void);
void Rec_Fill_18_24(const void *ignored, double *a, double *b);

const char *Rec_Verdict_Ok(void);
const char *Rec_Verdict_Not_Ok(void);
const char *Rec_Verdict_EC3_Condition(void);
const char *Rec_Verdict_Red_Marks(void);
const char *Rec_Verdict_Purple_Marks(void);
const char *Rec_Verdict_Ok_Purple(void);
const char *Rec_Verdict_Red_Text(const char *text);
const char *Rec_Verdict_Purple_Text(const char *text);
const char *Rec_Verdict_Grey_Text(const char *text);
const char *Rec_Compare_Sign_Le(double a, double b);
const char *Rec_Compare_Sign_Ge(double a, double b);
const char *Rec_Verdict_Proven(void);
const char *Rec_Verdict_Not_Ensured(void);
const char *Rec_Verdict_Not_Determinable(void);

// The shared line prefix that every report line takes as its first "%s" (nothing changes it, so
// it is empty) and the multiplication sign printed between two factors of a formula (a raised dot).
extern const char *const Rec_Line_Prefix;
extern const char *const Rec_Times_Sign;
// The letters of a slot across the force ("s") and of a slot in the force direction ("p").
extern const char *const Rec_Slot_Letters[2];
