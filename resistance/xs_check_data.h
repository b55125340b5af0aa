// Check-data blocks of the cross-section check: a header and one zeroed buffer of word pairs,
// extra words and the words of a data type; and the accessors of the standard record that a
// check data set refers to.
#pragma once

#include "xs_check_select.h"

#include <cstdint>

// A data type: its third field is the number of words a block of that type needs.
struct XsCheck_Data_Type {
    int32_t id;
    int32_t flags;
    int32_t word_count;
};
typedef const XsCheck_Data_Type *(*XsCheck_Data_Type_Lookup)(int id);

struct XsCheck_Data_Block {
    int32_t id;
    int32_t pair_count;
    int32_t *buffer;       // pair_count pairs, then extra_count words, then the type's words
    int32_t extra_count;
    int32_t *words;        // behind the pairs
    int32_t *type_words;   // behind the extra words
    const XsCheck_Data_Type *type;
    int32_t counter;
};

// A check data set refers to its standard record.
struct XsCheck_Data_Set {
    const XsCheck_Standard *standard;
};

// Negative counts count as 0; null when an allocation fails.
XsCheck_Data_Block *XsCheck_Data_New(int id, int pairs, int extra, XsCheck_Data_Type_Lookup lookup);
void XsCheck_Data_Free(XsCheck_Data_Block *block);
const XsCheck_Standard *XsCheck_Data_Standard(const XsCheck_Data_Set *set);
const void *XsCheck_Data_Standard_Extra(const XsCheck_Data_Set *set);
int XsCheck_Data_Standard_Number(const XsCheck_Data_Set *set);
int32_t XsCheck_Code_Of_Check_Data(const XsCheck_Data_Set *set);
XsCheck_Code_Word XsCheck_Code_Words_Of_Check_Data(const XsCheck_Data_Set *set);
