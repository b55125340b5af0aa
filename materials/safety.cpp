// Partial safety factors: filling from the active annex (EN 1993 or EN 1999 block), copy,
// comparison, the file record (version 3) and the report lines of the output list.
#include "safety.h"

#include <cmath>
#include <cstring>

#include "annex_set.h"
#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"

// Keeps the partial safety factors of a component record: a set takes them from the active annex
// or carries own values, and can be compared, stored and listed. The standardised flag steers
// this: Safety_Update_From_Annex overwrites factors only where it is set. Writer and reader share
// one field order and this number, so a new field belongs at the end of the record, with a higher
// number and a read that depends on it.
static const int _version = 3;

void Safety_Clear(Safety_Factor_Set *s)
{
    if (!s) return;
    std::memset(s, 0, sizeof *s);
}

// The target is zeroed first, so a null source leaves an empty set instead of old values.
void Safety_Copy(const Safety_Factor_Set *source, Safety_Factor_Set *target)
{
    if (!target) return;
    Safety_Clear(target);
    if (source) *target = *source;
}

// Factors count as equal up to 0.01, with 1e-9 on top for rounding: 1.25 and 1.26 match, 1.25 and
// 1.27 do not. The code kind is not compared.
int Safety_Equals(const Safety_Factor_Set *a, const Safety_Factor_Set *b)
{
    if (!a || !b) return 0;
    if (a->standardised != b->standardised) return 0;
    for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i)
        if (std::fabs(a->gamma[i] - b->gamma[i]) > 0.01 + 1e-9) return 0;
    if (std::fabs(a->gamma_M_ser - b->gamma_M_ser) > 0.01 + 1e-9) return 0;
    if (std::fabs(a->gamma_M_fi - b->gamma_M_fi) > 0.01 + 1e-9) return 0;
    return 1;
}

// The block is returned even when g is null, so a caller can ask only whether an annex is there.
// The EN 1999 branch writes M0 and M1 alone; the other seven places keep the caller's values.
const void *Safety_Get_Annex_Gammas(int code_kind, double *g)
{
    if (code_kind == SAFETY_CODE_EC3) {
        const Nad_EC3_Block *b = Nad_Get_EC3_Block();
        if (b && g) {
            g[SAFETY_M0] = b->ec3_1.gamma_M0;
            g[SAFETY_M1] = b->ec3_1.gamma_M1;
            g[SAFETY_M2] = b->ec3_1.gamma_M2;
            g[SAFETY_M3] = b->ec3_8.gamma_M3;
            g[SAFETY_M4] = b->ec3_8.gamma_M4;
            g[SAFETY_M5] = b->ec3_8.gamma_M5;
            g[SAFETY_M6_SER] = b->ec3_8.gamma_M6_ser;
            g[SAFETY_M7] = b->ec3_8.gamma_M7;
            g[SAFETY_M3_SER] = b->ec3_8.gamma_M3_ser;
        }
        return b;
    }
    if (code_kind == SAFETY_CODE_EC9) {
        const Nad_EC9_Block *b = Nad_Get_EC9_Block();
        if (b && g) {
            g[SAFETY_M0] = b->gamma_M0;
            g[SAFETY_M1] = b->gamma_M1;
        }
        return b;
    }
    if (g)
        for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) g[i] = 0.0;
    return nullptr;
}

double Safety_Annex_Gamma_M_Ser(void)
{
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    return b ? b->ec3_8.gamma_M_ser : 0.0;
}

double Safety_Annex_Gamma_M_Fi(void)
{
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    return b ? b->ec3_1.gamma_M_fi : 0.0;
}

// The code kind must be set beforehand, since it picks the block for the nine factors. The last
// two factors come from the EN 1993 block for any kind and become 0 without it.
void Safety_Update_From_Annex(Safety_Factor_Set *s)
{
    if (!s || !s->standardised) return;
    Safety_Get_Annex_Gammas(s->code_kind, s->gamma);
    s->gamma_M_ser = Safety_Annex_Gamma_M_Ser();
    s->gamma_M_fi = Safety_Annex_Gamma_M_Fi();
}

int Safety_Write(FILE *file, const Safety_Factor_Set *s)
{
    if (!file || !s) return 1;
    if (std::fprintf(file, " %d\n", _version) < 0) return 1;
    if (std::fprintf(file, " %d\n", s->standardised) < 0) return 1;
    for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i)
        if (std::fprintf(file, " %lf", s->gamma[i]) < 0) return 1;
    if (std::fprintf(file, " %lf", s->gamma_M_ser) < 0) return 1;
    if (std::fprintf(file, " %lf", s->gamma_M_fi) < 0) return 1;
    // Holds the place of the reserved number that the reader expects from version 3 on.
    if (std::fprintf(file, " %lf", 0.0) < 0) return 1;
    std::fprintf(file, "\n");
    return 0;
}

// Version 0 holds nine factors; versions 1, 2 and 3 each add one number. What an older record
// lacks keeps its value in s and still goes through the range check, so s must be initialised
// before. The code kind is not in the record.
int Safety_Read(FILE *file, Safety_Factor_Set *s)
{
    if (!file || !s) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, _version, 0)) return 1;
    if (std::fscanf(file, "%d", &s->standardised) != 1) return 1;
    for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i)
        if (std::fscanf(file, "%lf", &s->gamma[i]) != 1) return 1;
    if (version >= 1 && std::fscanf(file, "%lf", &s->gamma_M_ser) != 1) return 1;
    if (version >= 2 && std::fscanf(file, "%lf", &s->gamma_M_fi) != 1) return 1;
    double reserved = 0;
    if (version >= 3 && std::fscanf(file, "%lf", &reserved) != 1) return 1;
    // partial factors from 0 to 10 (0: not in use); anything else comes from a damaged file
    double factors[SAFETY_GAMMA_COUNT + 2];
    std::memcpy(factors, s->gamma, sizeof s->gamma);
    factors[SAFETY_GAMMA_COUNT] = s->gamma_M_ser;
    factors[SAFETY_GAMMA_COUNT + 1] = s->gamma_M_fi;
    for (double g : factors) {
        if (!Rec_Value_In_Range(g, REC_LIMIT_GAMMA)) return 1;
        if (g < 0) {
            Rec_Set_Value_Refusal(Rec_Out_Of_Range_Text());
            return 1;
        }
    }
    return Rec_Value_In_Range(reserved, REC_LIMIT_OTHER) ? 0 : 1;
}

void Safety_Print(const Safety_Factor_Set *s, FILE *list, int selection)
{
    if (!s || !list) return;
    struct Row {
        unsigned mask;
        const char *format;
        double value;
    };
    // A row prints when its mask shares a bit with the selection: 0x010 lies in 0x154 and 0x073,
    // so it lists M0 and M2.
    const Row rows[11] = {
        {0x154, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"_cp, s->gamma[SAFETY_M0]},
        {0x008, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"_cp, s->gamma[SAFETY_M1]},
        {0x073, "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n"_cp,
         s->gamma[SAFETY_M2]},
        {0x100, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"_cp, s->gamma[SAFETY_M3]},
        {0x080, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"_cp, s->gamma[SAFETY_M3_SER]},
        {0x020, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"_cp, s->gamma[SAFETY_M4]},
        {0x040, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"_cp, s->gamma[SAFETY_M6_SER]},
        {0x1000, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"_cp, s->gamma[SAFETY_M5]},
        {0x200, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"_cp, s->gamma[SAFETY_M7]},
        {0x400, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"_cp, s->gamma_M_ser},
        {0x800, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"_cp, s->gamma_M_fi},
    };
    if (!s->standardised)
        OList_Printf(list, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp, Rec_Line_Prefix);
    for (int i = 0; i < 11; ++i) {
        // The 7 counts rows, not places in gamma: row 7 is M5, although SAFETY_M7 has the value 7
        // too.
        bool print = selection == 0 ? i != 7 : (rows[i].mask & static_cast<unsigned>(selection)) != 0;
        if (print) OList_Printf(list, rows[i].format, Rec_Line_Prefix, rows[i].value);
    }
}
