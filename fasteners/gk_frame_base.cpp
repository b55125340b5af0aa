// The shared part of the component modules' frame: versions, file version line and formatted
// writes, annex factors, check headings, resistance verdict, partial-factor line and class texts.
#include "gk_frame_base.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "safety.h"

#include <cstdarg>

// A new file version has to be entered here as well as in its module; component 9 carries its 5
// here and in GK9_VERSION.
int Gk_Record_Version(int number) {
    struct Entry {
        int no, version;
    };
    static const Entry table[] = {{4, 19}, {5, 18}, {6, 7},  {7, 6},  {8, 5},  {9, 5},
                                  {10, 6}, {11, 9}, {12, 8}, {15, 2}, {19, 4}, {20, 8}};
    for (const Entry &e : table)
        if (e.no == number) return e.version;
    return 0;
}

int Gk_Write_Version(FILE *file, int version) {
    if (!file) return 1;
    return std::fprintf(file, " %d\n", version) < 0 ? 1 : 0;
}

int Gk_Read_Version(FILE *file, int module_version, int *version) {
    int v = 0;
    if (!file || std::fscanf(file, "%d", &v) != 1) return 1;
    // *version is written only after this test, so the caller's variable is unchanged whenever 1
    // is returned.
    if (!Rec_Check_Version(v, module_version, 0)) return 1;
    if (version) *version = v;
    return 0;
}

int Gk_Resistance_Verdict(FILE *list, double R) {
    // The band between the two limits counts as zero: -0.0005 N prints "= 0" and -5 N prints "<
    // 0". Both return 1, with or without a list.
    if (R < -0.001) {
        if (list) OList_Printf(list, "%s╬HWiderstand < 0 %s\n"_cp, "", Rec_Verdict_Red_Marks());
        return 1;
    }
    if (R < 0.001) {
        if (list) OList_Printf(list, "%s╬HWiderstand = 0 %s\n"_cp, "", Rec_Verdict_Purple_Marks());
        return 1;
    }
    return 0;
}

int Gk_Print_Factor_Line(FILE *list, int standardised, int count, const char *const *names,
                         const double *values) {
    if (!list) return 0;
    // Only the first factor opens the line, so a count of 0 would leave just the closing remark.
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            OList_Printf(list, "%sMaterialsicherheitsbeiwerte:  └╬\\M%s╬r = %.2lf"_cp, "", names[i], values[i]);
        else
            OList_Printf(list, ",  └╬\\M%s╬r = %.2lf"_cp, names[i], values[i]);
    }
    return OList_Printf(list, "%s\n", standardised ? "  (genormt)" : "  (benutzerdefiniert)");
}

const char *Gk_Class_Text(int cls) {
    static const char *const texts[4] = {
        "plastische Momententragfähigkeit, plastische Rotationskapazität"_cp,
        "plastische Momententragfähigkeit, begrenzte Rotationskapazität"_cp,
        "elastische Spannungsverteilung mit Erreichen der Streckgrenze"_cp,
        "örtliches Beulen vor Erreichen der Streckgrenze"_cp,
    };
    // The range test guards the index: class 1 reads texts[0], class 4 texts[3].
    return cls >= 1 && cls <= 4 ? texts[cls - 1] : "";
}

int Gk_Take_Annex_Factors(int standardised, int count, const int *which, double *const *out) {
    if (!standardised || !which || !out) return 0;
    // Starting from zeros gives a defined value to a position that the call below does not fill.
    // The range test on which[i] keeps the reads inside this array.
    double g[SAFETY_GAMMA_COUNT] = {};
    Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, g);
    for (int i = 0; i < count; ++i)
        if (out[i] && which[i] >= 0 && which[i] < SAFETY_GAMMA_COUNT) *out[i] = g[which[i]];
    return 1;
}

void Gk_Print_Heading(FILE *list, int level, const char *title) {
    if (!list || level < 1 || !title) return;
    if (level == 1)
        OList_Printf(list, "%s%s:\n", "", title);
    else
        OList_Printf(list, "%s\xCEH%s\n", "", title);
}

int Gk_Put(FILE *file, const char *format, ...) {
    if (!file) return 1;
    va_list ap;
    va_start(ap, format);
    const int written = std::vfprintf(file, format, ap);
    va_end(ap);
    // Stdio buffers its output, so 0 means that the text was accepted, not that it has reached the
    // disk.
    return written < 0 ? 1 : 0;
}
