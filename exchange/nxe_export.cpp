// Export objects of the component export format with their text form, the kind-1 payload that
// carries member data, the header and block-end objects, section keywords, result blocks with
// their selectors and quantity tables, and the lookups in object lists.
#include "nxe_export.h"

#include "io_text.h"
#include "text_blocks.h"
#include "vexowin_curob.h"

#include <cstdlib>
#include <cstring>
#include <string>

// ---- objects ----

namespace {

// An object without ops only drops its payload pointer, because that memory belongs to whoever
// created the object. With ops, the kind's own free function releases it.
void free_payload(NXEExport_Object *object) {
    if (object->ops && object->payload) object->ops->free(object->payload, object->ops);
    object->payload = nullptr;
}

// The zeroed memory is what lets a half-built object be released: ops, payload and text are null
// until they are set, so NXEExport_Free_Object can run after a failure at any later step.
NXEExport_Object *new_object() {
    auto *object = static_cast<NXEExport_Object *>(std::calloc(1, sizeof(NXEExport_Object)));
    return object;
}

} // namespace

// Builds an object in the order payload, then descriptor. A kind-1 payload handed in becomes the
// object's own and is released with it, while a null one is replaced by an empty payload. For
// other kinds ops stays null and the kind number itself is not stored.
NXEExport_Object *NXEExport_Create_Object(int type, int number, int identifier, const char *name, int kind,
                                          void *payload) {
    NXEExport_Object *object = new_object();
    if (!object) return nullptr;
    if (kind == 1) {
        object->ops = &NXEExport_Kind1_Ops;
        object->payload = payload ? payload : object->ops->create(object);
        if (!object->payload) {
            // A plain free is enough here, since the descriptor, values and text have not been
            // filled yet.
            std::free(object);
            return nullptr;
        }
    } else {
        object->payload = payload;  // stays the caller's
    }
    if (!NXEExport_Set_Param(type, number, identifier, name, &object->param)) {
        // From here on the object may own a payload, so the full release is needed instead of a
        // plain free.
        NXEExport_Free_Object(object);
        return nullptr;
    }
    return object;
}

void NXEExport_Free_Object(NXEExport_Object *object) {
    if (!object) return;
    free_payload(object);
    NXEExport_Free_Param(&object->param);
    NXEExport_Free_Values(&object->values);
    TextBlock_Free(object->text);
    std::free(object);
}

// Writes an empty line, the descriptor, the kind word, the value set, the optional text with its
// "#NXP_OBJECT_EOC" line, and the payload with its "#NXP_OBJECT_EOD" line. NXEExport_Read_Object
// expects the same order, so both must change together.
int NXEExport_Write_Object(FILE *file, const NXEExport_Object *object) {
    if (!file || !object) return 0;
    if (std::fputc('\n', file) == EOF) return 0;
    if (!NXEExport_Write_Param(file, &object->param)) return 0;
    // The kind comes from ops, so an object created with, say, kind 5 is written as kind 0,
    // without payload or end line.
    int kind = object->ops ? object->ops->kind : 0;
    // The flag shares the word with the kind: kind 1 with a text gives 0x10000000 | 1, written as
    // 268435457. The reader has to strip the flag before it compares the kind.
    if (std::fprintf(file, "%d\n", kind | (object->text ? NXEEXPORT_TEXT_FLAG : 0)) < 0) return 0;
    if (!NXEExport_Write_Values(file, &object->values)) return 0;
    if (object->text) {
        TextBlock_Write(file, object->text);
        if (std::fprintf(file, "#NXP_OBJECT_EOC\n") < 0) return 0;
    }
    if (object->ops && !object->ops->write(file, object->payload, object->ops)) return 0;
    if (kind != 0 && std::fprintf(file, "\n#NXP_OBJECT_EOD\n") < 0) return 0;
    // TextBlock_Write reports nothing back here, so the stream's error state is what reveals a
    // failed text write.
    return std::ferror(file) ? 0 : 1;
}

// Reads what NXEExport_Write_Object wrote. A broken descriptor, kind word or value set gives null;
// a missing text or a broken payload still gives an object, with that pointer null. The caller
// releases the result with NXEExport_Free_Object.
NXEExport_Object *NXEExport_Read_Object(FILE *file) {
    if (!file) return nullptr;
    NXEExport_Object *object = new_object();
    if (!object) return nullptr;
    int kind = 0;
    bool ok = NXEExport_Read_Param(file, &object->param) && std::fscanf(file, " %d", &kind) == 1;
    if (ok) {
        bool has_text = (kind & NXEEXPORT_TEXT_FLAG) != 0;
        kind &= ~NXEEXPORT_TEXT_FLAG;
        ok = NXEExport_Read_Values(file, 0, 0, 0, &object->values, 1) != 0;
        if (ok && has_text) {
            object->text = TextBlock_Read(file);
            if (object->text && !*object->text) object->text = TextBlock_Free(object->text);  // a broken block
            // Moves past the end line of the text even when the text was dropped, so that the
            // payload read starts at the right place.
            Io_Seek_Keyword_Line(file, "#NXP_OBJECT_EOC", 0);
        }
    }
    if (!ok) {
        NXEExport_Free_Object(object);
        return nullptr;
    }
    // Other non-zero kinds keep ops and payload null. Their content is passed over by the search
    // for the end line below.
    if (kind == 1) {
        object->ops = &NXEExport_Kind1_Ops;
        object->payload = object->ops->read(file, object);  // a broken payload leaves none
    }
    // Kind 0 is written without an end line. Searching for one would run on into the objects that
    // follow and lose them.
    if (kind != 0) Io_Seek_Keyword_Line(file, "#NXP_OBJECT_EOD", 0);
    return object;
}

// A null text clears the old one and counts as success. The old text is released before the copy
// is made, so a failed copy returns 0 and leaves the object without text.
int NXEExport_Set_Text(NXEExport_Object *object, const char *text) {
    if (!object) return 0;
    object->text = TextBlock_Free(object->text);
    if (!text) return 1;
    object->text = TextBlock_Copy_Part(text, static_cast<int>(std::strlen(text)));
    return object->text ? 1 : 0;
}

const char *NXEExport_Get_Text(const NXEExport_Object *object) { return object ? object->text : nullptr; }

// ---- header, block end, sections ----

NXEExport_Object *NXEExport_Create_Header(void) {
    // Kind 0 with a null payload: everything the header carries lies in its value set, as three
    // integers and six strings. NXEExport_Read_Header relies on these two counts.
    NXEExport_Object *h = NXEExport_Create_Object(NXEEXPORT_HEADER, 1, 0, "NXEExportObject_Header", 0, nullptr);
    if (!h) return nullptr;
    const char *texts[6] = {CurOb_Filername(),   CurOb_Basicname(),   CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    const int32_t ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    if (!NXEExport_Scatter_Values(&h->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts,
                                  nullptr, 6, nullptr)) {
        NXEExport_Free_Object(h);
        return nullptr;
    }
    return h;
}

// A null header means that one is made from the current CurOb values, written and released again.
// A header passed in stays the caller's.
int NXEExport_Write_Header(FILE *file, const NXEExport_Object *header) {
    if (header) return NXEExport_Write_Object(file, header);
    NXEExport_Object *made = NXEExport_Create_Header();
    if (!made) return 0;
    int ok = NXEExport_Write_Object(file, made);
    NXEExport_Free_Object(made);
    return ok;
}

NXEExport_Object *NXEExport_Read_Header(FILE *file) {
    NXEExport_Object *h = NXEExport_Read_Object(file);
    if (!h) return nullptr;
    // The type check rejects a file position that holds some other object. The resize brings the
    // value set to the counts that NXEExport_Create_Header fills: 3 integers, no reals, 6 strings.
    if (h->param.type != NXEEXPORT_HEADER || !NXEExport_Resize_Values(&h->values, 3, 0, 6)) {
        NXEExport_Free_Object(h);
        return nullptr;
    }
    return h;
}

int NXEExport_Write_Block_End(FILE *file, int number) {
    static NXEExport_Object *block_end = nullptr;  // made once, kept for the run
    // If creation fails the pointer stays null, so the next call tries again.
    if (!block_end) block_end = NXEExport_Create_Object(NXEEXPORT_BLOCK_END, number, -1, "End_Of_NXEExportBlock", 0,
                                                        nullptr);
    if (!block_end) return 0;
    // The kept object still has the number of an earlier call, so it is set anew before each
    // write.
    block_end->param.number = number;
    return NXEExport_Write_Object(file, block_end);
}

const char *NXEExport_Section_Name(int number) {
    static const char *const names[] = {"#NXP_??????", "#NXP_HEADER", "#NXP_EINWNCHW", "#NXP_OBJECTS",
                                        "#NXP_PARAM"};
    return number >= 0 && number <= 4 ? names[number] : names[0];
}

int NXEExport_Write_Section(FILE *file, int number) {
    if (!file) return 0;
    return std::fprintf(file, "\n%s\n", NXEExport_Section_Name(number)) < 0 ? 0 : 1;
}

// Looks for the keyword that NXEExport_Write_Section puts on a line of its own, so writer and
// reader share one name table.
int NXEExport_Seek_Section(FILE *file, int number, int rewind) {
    return Io_Seek_Keyword_Line(file, NXEExport_Section_Name(number), rewind) ? 1 : 0;
}

// ---- kind-1 payload ----

const NXEExport_Kind_Ops NXEExport_Kind1_Ops = {1, NXEExport_Payload_Create, NXEExport_Payload_Free,
                                                NXEExport_Payload_Read, NXEExport_Payload_Write};

void *NXEExport_Payload_Create(NXEExport_Object *object) {
    if (!object) return nullptr;
    return std::calloc(1, sizeof(NXEExport_Payload));  // flag 0, empty values
}

// Writes the flags on one line and the value set only when bit 0 is set. An empty payload is
// therefore just the line "0".
int NXEExport_Payload_Write(FILE *file, void *payload, const NXEExport_Kind_Ops *) {
    auto *p = static_cast<NXEExport_Payload *>(payload);
    if (!file || !p) return 0;
    if (std::fprintf(file, "%d\n", p->flags) < 0) return 0;
    if ((p->flags & 1) && !NXEExport_Write_Values(file, &p->values)) return 0;
    return 1;
}

void *NXEExport_Payload_Read(FILE *file, NXEExport_Object *object) {
    if (!file || !object) return nullptr;
    auto *p = static_cast<NXEExport_Payload *>(NXEExport_Payload_Create(object));
    if (!p) return nullptr;
    // Bit 0 decides whether a value set follows. Without it the values stay as empty as
    // NXEExport_Payload_Create made them.
    if (std::fscanf(file, " %d", &p->flags) != 1 ||
        ((p->flags & 1) && !NXEExport_Read_Values(file, 0, 0, 0, &p->values, 1))) {
        NXEExport_Payload_Free(p, nullptr);
        return nullptr;
    }
    return p;
}

// The ops argument is not used, which is why the read function can pass null when it gives up.
void NXEExport_Payload_Free(void *payload, const NXEExport_Kind_Ops *) {
    auto *p = static_cast<NXEExport_Payload *>(payload);
    if (!p) return;
    NXEExport_Free_Values(&p->values);
    std::free(p);
}

namespace {
// The kind-1 payload of an object, or null.
NXEExport_Payload *payload_of(const NXEExport_Object *object) {
    // Comparing the address of the operations table proves that the payload was made as an
    // NXEExport_Payload, and only then is the cast below valid. Other kinds hold a creator's
    // pointer of unknown type.
    if (!object || object->ops != &NXEExport_Kind1_Ops) return nullptr;
    return static_cast<NXEExport_Payload *>(object->payload);
}
} // namespace

// Fills the record with zeros and an empty text first, then with the stored data if there is any.
// The result 1 means only that the object has a payload: another object type, or a payload with
// bit 0 clear, also returns 1 with the zero record. The text belongs to the payload, so it must
// not be used after the values change or the object is freed.
int NXEExport_Get_Member_Record(const NXEExport_Object *object, NXEExport_Member_Record *record) {
    if (!record) return 0;
    *record = NXEExport_Member_Record{};
    record->text = "";
    if (!object || !object->payload) return 0;
    NXEExport_Payload *p = payload_of(object);
    if (p && object->param.type == NXEEXPORT_MEMBER_CUT && (p->flags & 1))
        NXEExport_Get_Values(&p->values, record->ints, nullptr, 5, record->reals, nullptr, 8, &record->text, nullptr,
                             1);
    // The value set may deliver a null string; callers can count on a non-null text.
    if (!record->text) record->text = "";
    return 1;
}

// Stores the record in the payload and sets bit 0, or with a null record clears the bit and
// overwrites the values with zeros. Bit 0 is what NXEExport_Payload_Write and
// NXEExport_Get_Member_Record go by.
int NXEExport_Put_Member_Record(NXEExport_Object *object, const NXEExport_Member_Record *record) {
    NXEExport_Payload *p = payload_of(object);
    if (!p || object->param.type != NXEEXPORT_MEMBER_CUT) return 0;
    static const int32_t zero_ints[5] = {};
    static const double zero_reals[8] = {};
    const char *no_text[1] = {nullptr};
    if (record) {
        p->flags |= 1;
        // the record's text may point into these values: copy it before it is replaced
        std::string text = record->text ? record->text : "";
        // A null text is passed on as null, not as the empty string that the copy holds in that
        // case.
        const char *texts[1] = {record->text ? text.c_str() : nullptr};
        return NXEExport_Scatter_Values(&p->values, record->ints, nullptr, 5, nullptr, record->reals, nullptr, 8,
                                        nullptr, texts, nullptr, 1, nullptr);
    }
    p->flags &= ~1;
    return NXEExport_Scatter_Values(&p->values, zero_ints, nullptr, 5, nullptr, zero_reals, nullptr, 8, nullptr,
                                    no_text, nullptr, 1, nullptr);
}

// Reads the object's own value set, not the one inside the payload, yet still requires a payload.
// An object without one, such as a header, gives 0 here and the matching defaults in the two
// functions below.
int NXEExport_Object_Int(const NXEExport_Object *object, int type, int i) {
    if (!object || !object->payload || object->param.type != type) return 0;
    return NXEExport_Value_Int(&object->values, i);
}

double NXEExport_Object_Double(const NXEExport_Object *object, int type, int i) {
    if (!object || !object->payload || object->param.type != type) return 0.0;
    return NXEExport_Value_Double(&object->values, i);
}

const char *NXEExport_Object_String(const NXEExport_Object *object, int type, int i) {
    if (!object || !object->payload || object->param.type != type) return "";
    return NXEExport_Value_String(&object->values, i);
}

// Unlike the typed getters above, this needs no payload and accepts two object types.
int NXEExport_Member_Code(const NXEExport_Object *object) {
    if (!object || (object->param.type != NXEEXPORT_MEMBER_CUT && object->param.type != NXEEXPORT_SYSTEM)) return 0;
    return NXEExport_Value_Int(&object->values, 2);
}

// ---- selectors and result blocks ----

int NXEExport_Write_Selector_Keyword(FILE *file) {
    if (!file) return 0;
    return std::fprintf(file, "\n<NXP\n") < 0 ? 0 : 1;
}

int NXEExport_Write_Selector(FILE *file, const NXEExport_Selector *s) {
    if (!file || !s) return 0;
    return std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", s->v[0], s->v[1], s->v[2], s->v[3], s->v[4], s->v[5],
                        s->v[6]) < 0
               ? 0
               : 1;
}

// Accepts short lines: "3|7" followed by a line end gives 3, 7 and five times -1, because all
// places are preset to -1. A failed read leaves the places read so far in the selector.
int NXEExport_Read_Selector(FILE *file, NXEExport_Selector *s) {
    if (!file || !s) return 0;
    for (int32_t &v : s->v) v = -1;
    for (int i = 0; i < 7; ++i) {
        int value = 0;
        char c = 0;
        if (std::fscanf(file, "%d%c", &value, &c) != 2) return 0;
        s->v[i] = value;
        if (c == '\n') return 1;
        // The seventh integer may be followed by any character. The rest of the line is dropped so
        // that the value set behind it starts on a fresh line.
        if (i == 6) {
            Io_Skip_Line(file);
            return 1;
        }
        if (c != '|') return 0;
    }
    return 1;
}

// An index outside 0 to 6 gives 0, which cannot be told from a stored 0.
int NXEExport_Selector_Value(const NXEExport_Selector *s, int i) { return s && i >= 0 && i < 7 ? s->v[i] : 0; }

int NXEExport_Seek_Selector(FILE *file, int rewind) { return Io_Seek_Keyword_Line(file, "<NXP", rewind) ? 1 : 0; }

// Only a -1 in the filter is a wildcard. The filter {5, -1, ...} accepts {5, 2, ...}, but a filter
// with 2 in the second place rejects a selector that holds -1 there. A null filter accepts
// everything.
int NXEExport_Selector_Matches(const NXEExport_Selector *s, const NXEExport_Selector *filter) {
    if (!s) return 0;
    if (!filter) return 1;
    for (int i = 0; i < 7; ++i)
        if (filter->v[i] != -1 && filter->v[i] != s->v[i]) return 0;
    return 1;
}

// Stops at the first part that fails, which can leave an incomplete block in the file. The
// record's table and reserved fields are not written.
int NXEExport_Write_Result(FILE *file, const NXEExport_Result_Record *record) {
    if (!file || !record) return 0;
    return NXEExport_Write_Selector_Keyword(file) && NXEExport_Write_Selector(file, &record->selector) &&
                   NXEExport_Write_Values(file, &record->values)
               ? 1
               : 0;
}

// Seeks from block to block; the values of a block that does not match are passed over by the next
// search for "<NXP". The record must have been initialised, since its old values are freed. On a
// failed search its selector may hold the last block seen, while its values are still the old
// ones.
int NXEExport_Read_Result(FILE *file, const NXEExport_Selector *filter, NXEExport_Result_Record *record) {
    if (!file || !record) return 0;
    for (;;) {
        if (!NXEExport_Seek_Selector(file, 0)) return 0;
        if (!NXEExport_Read_Selector(file, &record->selector)) return 0;
        if (NXEExport_Selector_Matches(&record->selector, filter)) break;
    }
    // Done only after a match, so a search without a hit keeps the previous values.
    NXEExport_Free_Values(&record->values);
    return NXEExport_Read_Values(file, 0, 0, 0, &record->values, 1);
}

void NXEExport_Init_Result_Values(NXEExport_Result_Record *record) {
    if (!record) return;
    // With all places -1 the kind is -1 too, so no quantity table applies until a selector is set
    // or read.
    for (int32_t &v : record->selector.v) v = -1;
    NXEExport_Init_Values(&record->values);
}

void NXEExport_Init_Result(NXEExport_Result_Record *record) {
    if (!record) return;
    NXEExport_Init_Result_Values(record);
    record->reserved[0] = record->reserved[1] = record->reserved[2] = 0;
    record->table = nullptr;
}

// The memory from malloc is raw, so every field has to go through NXEExport_Init_Result. That
// function ignores null, so a failed allocation simply comes back as null.
NXEExport_Result_Record *NXEExport_New_Result(void) {
    auto *r = static_cast<NXEExport_Result_Record *>(std::malloc(sizeof(NXEExport_Result_Record)));
    NXEExport_Init_Result(r);
    return r;
}

int NXEExport_Resize_Result_Values(NXEExport_Result_Record *record, int ni, int nr, int nt) {
    return record ? NXEExport_Resize_Values(&record->values, ni, nr, nt) : 0;
}

int NXEExport_Clear_Result_Values(NXEExport_Result_Record *record) {
    return record ? NXEExport_Free_Values(&record->values) : 0;
}

// Frees the record itself as well, so it fits records from NXEExport_New_Result and not ones on
// the stack or inside other data. The quantity table is left alone.
void NXEExport_Free_Result(NXEExport_Result_Record *record) {
    if (!record) return;
    NXEExport_Free_Values(&record->values);
    std::free(record);
}

int NXEExport_Result_Int(const NXEExport_Result_Record *r, int i) { return r ? NXEExport_Value_Int(&r->values, i) : 0; }
double NXEExport_Result_Double(const NXEExport_Result_Record *r, int i) {
    return r ? NXEExport_Value_Double(&r->values, i) : 0.0;
}
const char *NXEExport_Result_String(const NXEExport_Result_Record *r, int i) {
    return r ? NXEExport_Value_String(&r->values, i) : "";
}

namespace {
// Units: displacements in mm, rotations in the byte 0x89, forces in kN, moments as the table
// states them.
const NXEExport_Quantity_Entry kForces[13] = {
    {"ul", "mm", 0},         {"um", "mm", 1},         {"un", "mm", 2},      {"vl", "\x89", 3},
    {"vm", "\x89", 4},       {"vn", "\x89", 5},       {"N", "kN", 6},       {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},      {"T", "kN/m", 9},        {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
// Row order matters: the row number of a key is the index of its real in a result's value set. Key
// 14 is row 2 here, so it reads real 2. Key 24 sits in row 12 of both tables, which
// NXEExport_Result_Kmod depends on.
const NXEExport_Quantity_Entry kSupports[13] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "\x89", 15}, {"vs", "\x89", 16},
    {"vt", "\x89", 17}, {"APr", "kN", 18},  {"APs", "kN", 19},  {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24}};
const NXEExport_Quantity_Table kForceTable = {2, 13, kForces};
const NXEExport_Quantity_Table kSupportTable = {2, 13, kSupports};

int kind_of(const NXEExport_Result_Record *r) { return r->selector.v[6]; }
} // namespace

// The tables are static, so the returned pointer stays valid and must not be freed. Unknown kinds,
// including the initial -1, give null.
const NXEExport_Quantity_Table *NXEExport_Quantity_Table_Of_Kind(int kind) {
    if (kind == 0 || kind == 2) return &kForceTable;
    if (kind == 1 || kind == 3) return &kSupportTable;
    return nullptr;
}

const NXEExport_Quantity_Table *NXEExport_Result_Quantity_Table(const NXEExport_Result_Record *record) {
    return record ? NXEExport_Quantity_Table_Of_Kind(kind_of(record)) : nullptr;
}

// Turns a key into its row, which is also the place of the real: key 24 gives 12, and key 6 gives
// 6 in the force table but -1 in the support table.
int NXEExport_Quantity_Index(const NXEExport_Quantity_Table *table, int key) {
    if (!table) return -1;
    for (int i = 0; i < table->rows; ++i)
        if (table->row[i].key == key) return i;
    return -1;
}

const NXEExport_Quantity_Entry *NXEExport_Quantity_Row(const NXEExport_Quantity_Table *table, int key) {
    int i = NXEExport_Quantity_Index(table, key);
    return i < 0 ? nullptr : &table->row[i];
}

// Room for n doubles is needed in out. A key that the table lacks gives 0.0 without changing the
// result 1, so callers cannot tell it from a stored zero.
int NXEExport_Result_Values_By_Keys(const NXEExport_Result_Record *record, const int *keys, int n, double *out) {
    if (!record) {
        for (int i = 0; out && i < n; ++i) out[i] = 0.0;
        return 0;
    }
    if (!out) return 0;
    // A table set in the record takes precedence over the one chosen by its kind.
    const NXEExport_Quantity_Table *table = record->table ? record->table : NXEExport_Result_Quantity_Table(record);
    // Reading by position needs no table, so this comes before the table check and also works for
    // unknown kinds.
    if (!keys) {
        for (int i = 0; i < n; ++i) out[i] = NXEExport_Value_Double(&record->values, i);
        return 1;
    }
    if (!table) {
        for (int i = 0; i < n; ++i) out[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        int at = NXEExport_Quantity_Index(table, keys[i]);
        out[i] = at < 0 ? 0.0 : NXEExport_Value_Double(&record->values, at);
    }
    return 1;
}

// Reads real 12, the row of key 24 in both tables, but only for kinds 2 and 3. Kinds 0 and 1 give
// 0.0 although their tables list the row too.
double NXEExport_Result_Kmod(const NXEExport_Result_Record *record) {
    if (!record || (kind_of(record) != 2 && kind_of(record) != 3)) return 0.0;
    return NXEExport_Value_Double(&record->values, 12);
}

int NXEExport_Result_First_Int(const NXEExport_Result_Record *record) {
    if (!record || (kind_of(record) != 2 && kind_of(record) != 3)) return 0;
    return NXEExport_Value_Int(&record->values, 0);
}

// ---- lookups ----

int NXEExport_Match_Type_Id(const void *item, const void *key) {
    // Called by PtrArr_Find for list entries; a null entry counts as no match. The key is a
    // selector whose place 0 is the identifier and place 1 the type, the reverse of the argument
    // order of NXEExport_Find_Type_Id.
    auto *object = static_cast<const NXEExport_Object *>(item);
    auto *k = static_cast<const NXEExport_Selector *>(key);
    return object && k && object->param.identifier == k->v[0] && object->param.type == k->v[1] ? 1 : 0;
}

NXEExport_Object *NXEExport_Find_Type_Id(int type, int identifier, const NXEExport_Container *container) {
    if (!container) return nullptr;
    NXEExport_Selector key = {{identifier, type, -1, -1, -1, -1, -1}};
    return static_cast<NXEExport_Object *>(PtrArr_Find(&container->objects, &key, NXEExport_Match_Type_Id, nullptr));
}

NXEExport_Object *Find_NXEExportParam_Obj(const NXEExport_Selector *key, const NXEExport_Container *container) {
    if (!key) return nullptr;
    NXEExport_Object *found = NXEExport_Find_Type_Id(key->v[1], key->v[0], container);
    // A null container ends up here as well and is reported as not found, whereas a null key
    // returns silently above.
    if (!found) std::printf("Find_NXEExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key->v[1], key->v[0]);
    return found;
}
