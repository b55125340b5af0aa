// Check-data blocks: one tracked header and one zeroed buffer sized by the pair, extra and type
// word counts; the standard-record accessors of a check data set.
#include "xs_check_data.h"

#include "mem_track.h"

#include <climits>

// Builds and frees blocks whose word areas share one zeroed buffer, and reads the standard record
// behind a data set. A missing lookup or type adds no words, and a failed allocation leaves
// nothing behind. The accessors all go through XsCheck_Data_Standard, so a null set acts like a
// set without a standard.
XsCheck_Data_Block *XsCheck_Data_New(int id, int pairs, int extra, XsCheck_Data_Type_Lookup lookup) {
    if (pairs < 0) pairs = 0;
    if (extra < 0) extra = 0;
    const XsCheck_Data_Type *type = lookup ? lookup(id) : nullptr;
    const int type_words = type && type->word_count > 0 ? type->word_count : 0;
    const long long words = 2LL * pairs + extra + type_words;
    // Summed in 64 bits because twice a large pair count can overflow int; the limit also keeps
    // four bytes per word within int.
    if (words > INT_MAX / 4) return nullptr;
    auto *b = static_cast<XsCheck_Data_Block *>(
        Mem_Calloc(__FILE__, __LINE__, "XsCheck_Data_Block", 1, sizeof(XsCheck_Data_Block)));
    if (!b) return nullptr;
    // Asks for at least one word, so that a null result means failure even with zero counts.
    auto *buf = static_cast<int32_t *>(
        Mem_Calloc(__FILE__, __LINE__, "XsCheck_Data_Buffer", static_cast<int>(words > 0 ? words : 1), 4));
    if (!buf) {
        Mem_Free(__FILE__, __LINE__, "XsCheck_Data_Block", b);
        return nullptr;
    }
    b->id = id;
    b->pair_count = pairs;
    b->buffer = buf;
    b->extra_count = extra;
    // With 3 pairs, 2 extra and 4 type words, words starts at 6 and type_words at 8 of 12.
    b->words = buf + 2 * pairs;
    b->type_words = b->words + extra;
    b->type = type;
    b->counter = 0;
    return b;
}

// words and type_words point into buffer and must not be freed themselves.
void XsCheck_Data_Free(XsCheck_Data_Block *b) {
    if (!b) return;
    Mem_Free(__FILE__, __LINE__, "XsCheck_Data_Buffer", b->buffer);
    Mem_Free(__FILE__, __LINE__, "XsCheck_Data_Block", b);
}

const XsCheck_Standard *XsCheck_Data_Standard(const XsCheck_Data_Set *set) { return set ? set->standard : nullptr; }

const void *XsCheck_Data_Standard_Extra(const XsCheck_Data_Set *set) {
    const XsCheck_Standard *s = XsCheck_Data_Standard(set);
    return s ? s->extra : nullptr;
}

int XsCheck_Data_Standard_Number(const XsCheck_Data_Set *set) {
    const XsCheck_Standard *s = XsCheck_Data_Standard(set);
    return s ? s->number : 0;
}

int32_t XsCheck_Code_Of_Check_Data(const XsCheck_Data_Set *set) {
    return XsCheck_Code_Of_Standard(XsCheck_Data_Standard(set));
}

XsCheck_Code_Word XsCheck_Code_Words_Of_Check_Data(const XsCheck_Data_Set *set) {
    return XsCheck_Code_Words_Of_Standard(XsCheck_Data_Standard(set));
}
