// Descriptors and value sets of the component export format: the one-line descriptor of an export
// object (type, number, identifier, name, optional comment) and its lists of integers, reals and
// texts, with their text forms. Texts are code page 850; names and texts stand between the bytes
// 0xAE and 0xAF.
#pragma once

#include <cstdint>
#include <cstdio>

struct NXEExport_Param {
    int32_t type;        // written in hexadecimal
    int32_t number;      // second key (the block number of a block end)
    int32_t identifier;  // identifier within the type
    char *name;          // owned, or null
    char *comment;       // owned multi-line text (text-block form in the file), or null
};

// An array is null exactly when its count is 0; the set owns its arrays and every text in them.
struct NXEExport_Value_Set {
    int32_t ni, nr, nt;
    int32_t *ints;
    double *reals;
    char **texts;  // each may be null
};

// Descriptors: 1 on success, 0 on failure or a null record.
int NXEExport_Clear_Param(NXEExport_Param *param);
int NXEExport_Set_Param(int type, int number, int identifier, const char *name, NXEExport_Param *param);
int NXEExport_Free_Param(NXEExport_Param *param);
// Takes the heap text over (freed with TextBlock_Free) as the new comment.
int NXEExport_Set_Param_Comment(char *text, NXEExport_Param *param);
// "0x%x %d «name» identifier flag", then the comment as a text block and "#EOC" when there is one.
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Param(FILE *file, const NXEExport_Param *param);
// Reads that form into a cleared record (nothing is freed first). Fails when type and number
// cannot be read; a missing identifier and flag read as 0; a name keeps its first 199 characters.
int NXEExport_Read_Param(FILE *file, NXEExport_Param *param);

// Value sets.
int NXEExport_Init_Values(NXEExport_Value_Set *set);
// Negative counts count as 0; places beyond an old count become 0 or null; 0 when memory runs out
// (the kinds not yet changed keep their arrays).
int NXEExport_Resize_Values(NXEExport_Value_Set *set, int ni, int nr, int nt);
int NXEExport_Free_Values(NXEExport_Value_Set *set);
int NXEExport_Zero_Values(NXEExport_Value_Set *set);
// "ni nr nt", a line of " %d" when there are integers, one of " %.6e" when there are reals, then
// each text on a line of its own between the guillemet bytes (an absent text as an empty pair).
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Values(FILE *file, const NXEExport_Value_Set *set);
// Reads a value set into a fresh set. A negative count argument is not read from the file; with
// bit 0 of flags the counts of the file replace the arguments, otherwise values beyond the
// arguments are read and dropped. A text keeps its first 99 characters and is read to its closing
// byte. 0 when a count, a value or a text is missing.
int NXEExport_Read_Values(FILE *file, int ni, int nr, int nt, NXEExport_Value_Set *set, int flags);
int NXEExport_Values_Nonzero(const NXEExport_Value_Set *set);
// Deep copy; a null source empties the target. 0 when a text copy fails.
int NXEExport_Copy_Values(NXEExport_Value_Set *target, const NXEExport_Value_Set *source);
// Copies the first values of each kind whose output array is given (texts as pointers into the
// set); places beyond the set's count come from the defaults, else 0 or the empty text.
int NXEExport_Get_Values(const NXEExport_Value_Set *set, int32_t *ints, const int32_t *int_defaults, int ni,
                         double *reals, const double *real_defaults, int nr, const char **texts,
                         const char *const *text_defaults, int nt);
// Stores values[source[i]] (or values[i]) at place target[i] (or i) of each kind, growing the set
// as needed; negative indices are skipped. Texts are copied; the old text at a target is freed.
int NXEExport_Scatter_Values(NXEExport_Value_Set *set, const int32_t *ints, const int *int_source, int ni,
                             const int *int_target, const double *reals, const int *real_source, int nr,
                             const int *real_target, const char *const *texts, const int *text_source, int nt,
                             const int *text_target);
int NXEExport_Value_Int(const NXEExport_Value_Set *set, int i);
double NXEExport_Value_Double(const NXEExport_Value_Set *set, int i);
// Never null: the empty text when the place is absent.
const char *NXEExport_Value_String(const NXEExport_Value_Set *set, int i);

// Reads one text between the guillemet bytes into buf (100 bytes): blanks skipped, the first 99
// characters kept, the rest read and dropped up to the closing byte. -1 when no opening byte
// follows the blanks, else the length kept.
int NXEExport_Read_Text(FILE *file, char *buf);
