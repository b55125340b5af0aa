// Verdict lines of the output list: a whole line with its coloured verdict, written as one
// paragraph (not proven, calculation and data-check errors, red messages, ok, the EN 1993-1-8
// hint once per list, not computed, purple hints).
#include "verdict_lines.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

#include <cstdio>

// Callers' texts go in as %s arguments, not as the format, so a percent sign in them is printed as
// it stands. A null text is replaced by an empty one first, and without a list each writer returns
// 0 and writes nothing. This byte is joined at compile time to the H that opens some of the
// formats.
#define MK "\xCE"

// A null or empty reference drops the ", s. " with it; "Abs. 3" gives "werden, s. Abs. 3" before
// the marks.
int Rec_Line_Not_Proven(FILE *list, const char *reference) {
    if (!list) return 0;
    bool ref = reference && *reference;
    return OList_Printf(list, MK "HDer Nachweis konnte nicht erbracht werden%s%s %s\n", ref ? ", s. " : "",
                        ref ? reference : "", Rec_Verdict_Red_Marks());
}

// The blank before text is written only when there is a text; the marks follow after the colour
// has ended.
static int error_line(FILE *list, const char *what, const char *text) {
    if (!list) return 0;
    bool t = text && *text;
    return OList_Printf(list, MK "H%s%s%s%s%s %s\n", Rec_Markup_Red(), what, t ? " " : "", t ? text : "",
                        Rec_Markup_Colour_End(), Rec_Verdict_Red_Marks());
}

int Rec_Line_Calc_Error(FILE *list, const char *text) { return error_line(list, "Fehler bei der Berechnung", text); }
int Rec_Line_Data_Check_Error(FILE *list, const char *text) { return error_line(list, "Fehler beim Datencheck", text); }

int Rec_Line_Red_Message(FILE *list, const char *text) {
    if (!list) return 0;
    return OList_Printf(list, "%s%s%s %s\n", Rec_Markup_Red(), text ? text : "", Rec_Markup_Colour_End(),
                        Rec_Verdict_Red_Marks());
}

int Rec_Line_Ok(FILE *list, const char *text) {
    if (!list) return 0;
    return OList_Printf(list, "%s  %s\n", text ? text : "", Rec_Verdict_Ok());
}

// The flag is shared, not kept per list: writing the hint to one list silences it for others until
// the flag is raised again. Without a list it stays raised.
int Rec_Line_EC3_1_8_Hint_Once(FILE *list) {
    if (!list || !Rec_EC3_1_8_Hint_Pending) return 0;
    int r = OList_Printf(list, "%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", Rec_Markup_Purple(),
                         Rec_Markup_Colour_End());
    Rec_EC3_1_8_Hint_Pending = 0;
    return r;
}

int Rec_Line_Not_Computed(FILE *list, const char *label) {
    if (!list) return 0;
    bool l = label && *label;
    return OList_Printf(list, "%s%s%s %s\n", l ? label : "", l ? ": " : "", "Berechnung nicht durchgeführt"_cp,
                        Rec_Verdict_Purple_Marks());
}

int Rec_Line_Purple_Hint(FILE *list, const char *text) {
    if (!list) return 0;
    return OList_Printf(list, "%s%s !%s\n", Rec_Markup_Purple(), text ? text : "", Rec_Markup_Colour_End());
}

