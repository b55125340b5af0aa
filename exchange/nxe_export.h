// The component export format of the environment: export objects (descriptor, value set, a
// kind-specific payload and an optional text) with their text form, the header and block-end
// objects, section keywords, result blocks keyed by "<NXP" selector lines with their quantity
// tables, and lookups of objects by type and identifier.
#pragma once

#include "nxe_param.h"
#include "ptr_array.h"

#include <cstdint>
#include <cstdio>

struct NXEExport_Object;

// The operations of an object kind that carries a payload (only kind 1 has a table).
struct NXEExport_Kind_Ops {
    int kind;
    void *(*create)(NXEExport_Object *object);
    void (*free)(void *payload, const NXEExport_Kind_Ops *ops);
    void *(*read)(FILE *file, NXEExport_Object *object);
    int (*write)(FILE *file, void *payload, const NXEExport_Kind_Ops *ops);
};

struct NXEExport_Object {
    NXEExport_Param param;
    NXEExport_Value_Set values;
    const NXEExport_Kind_Ops *ops;  // null for kind 0 and kinds without a table
    void *payload;                  // through ops; for other kinds the creator's pointer
    char *text;                     // owned multi-line text, or null
};

// Kind-1 payload: bit 0 of flags set = the member data is present in values.
struct NXEExport_Payload {
    int32_t flags;
    NXEExport_Value_Set values;
};

// Member data of a type-3 object, kept in its kind-1 payload.
struct NXEExport_Member_Record {
    int32_t ints[5];
    double reals[8];
    const char *text;  // points into the payload (the empty text when absent)
};

// Object types.
enum { NXEEXPORT_BLOCK_END = 1, NXEEXPORT_HEADER = 2, NXEEXPORT_MEMBER_CUT = 3, NXEEXPORT_SYSTEM = 4 };

// Object text form flag: the kind word carries it when a text follows the value set.
constexpr int32_t NXEEXPORT_TEXT_FLAG = 0x10000000;

NXEExport_Object *NXEExport_Create_Object(int type, int number, int identifier, const char *name, int kind,
                                          void *payload);
void NXEExport_Free_Object(NXEExport_Object *object);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Object(FILE *file, const NXEExport_Object *object);
// One object of the file; null when the descriptor, the kind word, the value set or the text is
// broken. Kinds other than 0 are read up to their "#NXP_OBJECT_EOD" line.
NXEExport_Object *NXEExport_Read_Object(FILE *file);
int NXEExport_Set_Text(NXEExport_Object *object, const char *text);
const char *NXEExport_Get_Text(const NXEExport_Object *object);

NXEExport_Object *NXEExport_Create_Header(void);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Header(FILE *file, const NXEExport_Object *header);
NXEExport_Object *NXEExport_Read_Header(FILE *file);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Block_End(FILE *file, int number);
const char *NXEExport_Section_Name(int number);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Section(FILE *file, int number);
int NXEExport_Seek_Section(FILE *file, int number, int rewind);

// Kind-1 payload operations.
void *NXEExport_Payload_Create(NXEExport_Object *object);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Payload_Write(FILE *file, void *payload, const NXEExport_Kind_Ops *ops);
void *NXEExport_Payload_Read(FILE *file, NXEExport_Object *object);
void NXEExport_Payload_Free(void *payload, const NXEExport_Kind_Ops *ops);
extern const NXEExport_Kind_Ops NXEExport_Kind1_Ops;

int NXEExport_Get_Member_Record(const NXEExport_Object *object, NXEExport_Member_Record *record);
int NXEExport_Put_Member_Record(NXEExport_Object *object, const NXEExport_Member_Record *record);
int NXEExport_Object_Int(const NXEExport_Object *object, int type, int i);
double NXEExport_Object_Double(const NXEExport_Object *object, int type, int i);
const char *NXEExport_Object_String(const NXEExport_Object *object, int type, int i);
int NXEExport_Member_Code(const NXEExport_Object *object);

// Selectors: seven integers; as a filter -1 matches any value. Place 6 is the result kind.
struct NXEExport_Selector {
    int32_t v[7];
};

struct NXEExport_Quantity_Entry {
    const char *name;
    const char *unit;
    int key;
};
struct NXEExport_Quantity_Table {
    int lead;
    int rows;
    const NXEExport_Quantity_Entry *row;
};

struct NXEExport_Result_Record {
    NXEExport_Selector selector;
    NXEExport_Value_Set values;
    int32_t reserved[3];
    const NXEExport_Quantity_Table *table;  // null: the table of the record's kind
};

// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Selector_Keyword(FILE *file);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Selector(FILE *file, const NXEExport_Selector *selector);
// "%d" and the character after it, joined by '|', ended by a line end; after the seventh integer
// the rest of the line is skipped. 0 for any other character or a missing number.
int NXEExport_Read_Selector(FILE *file, NXEExport_Selector *selector);
int NXEExport_Selector_Value(const NXEExport_Selector *selector, int i);
int NXEExport_Seek_Selector(FILE *file, int rewind);
int NXEExport_Selector_Matches(const NXEExport_Selector *selector, const NXEExport_Selector *filter);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int NXEExport_Write_Result(FILE *file, const NXEExport_Result_Record *record);
// The next result block (from the current position) whose selector matches the filter.
int NXEExport_Read_Result(FILE *file, const NXEExport_Selector *filter, NXEExport_Result_Record *record);
NXEExport_Result_Record *NXEExport_New_Result(void);
void NXEExport_Init_Result(NXEExport_Result_Record *record);
void NXEExport_Init_Result_Values(NXEExport_Result_Record *record);
int NXEExport_Resize_Result_Values(NXEExport_Result_Record *record, int ni, int nr, int nt);
int NXEExport_Clear_Result_Values(NXEExport_Result_Record *record);
void NXEExport_Free_Result(NXEExport_Result_Record *record);
int NXEExport_Result_Int(const NXEExport_Result_Record *record, int i);
double NXEExport_Result_Double(const NXEExport_Result_Record *record, int i);
const char *NXEExport_Result_String(const NXEExport_Result_Record *record, int i);
const NXEExport_Quantity_Table *NXEExport_Quantity_Table_Of_Kind(int kind);
const NXEExport_Quantity_Table *NXEExport_Result_Quantity_Table(const NXEExport_Result_Record *record);
int NXEExport_Quantity_Index(const NXEExport_Quantity_Table *table, int key);
const NXEExport_Quantity_Entry *NXEExport_Quantity_Row(const NXEExport_Quantity_Table *table, int key);
// out[i] = the record's real of quantity keys[i] (or real i without keys); 0 when there is no record,
// no out array, or keys but no table.
int NXEExport_Result_Values_By_Keys(const NXEExport_Result_Record *record, const int *keys, int n, double *out);
double NXEExport_Result_Kmod(const NXEExport_Result_Record *record);
int NXEExport_Result_First_Int(const NXEExport_Result_Record *record);

// Object lists: the container holds the export objects in a pointer array.
struct NXEExport_Container {
    PtrArr_Record objects;
};
// key->v[0] identifier, key->v[1] type. Prints "Find_NXEExportParam_Obj: (type=%d, ID=%d) nicht
// gefunden" on standard output when none matches.
NXEExport_Object *Find_NXEExportParam_Obj(const NXEExport_Selector *key, const NXEExport_Container *container);
NXEExport_Object *NXEExport_Find_Type_Id(int type, int identifier, const NXEExport_Container *container);
int NXEExport_Match_Type_Id(const void *object, const void *key);
