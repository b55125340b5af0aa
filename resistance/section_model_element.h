// Element header shared by every object of the general section model: type descriptor, id,
// internal number and reference count, plus the owner mark that keeps an object in one model.
#pragma once

#include <cstdint>
#include <cstdio>

struct XElem_Type {
    const char *name;  // type name printed in dumps
    const char *tag;   // one-letter tag of the text format
    int32_t code;
};

struct XElem_Header {
    const XElem_Type *type;
    int32_t id;
    int32_t number;
    int32_t refs;
    // The model (or the named-material table) that owns the object; none while it is free.
    // Not part of the text format.
    const void *owner;
};

extern const XElem_Type XElem_Type_Model;  // "Querschnitt", "Q", 4
extern const XElem_Type XElem_Type_Group;  // "Querschnittsgruppe", "G", 3
extern const XElem_Type XElem_Type_Edge;   // "Querschnittskante", "E", 2
extern const XElem_Type XElem_Type_Node;   // "Querschnittsknoten", "N", 1
extern const XElem_Type XElem_Type_Curve;  // "Spannungsdehnungslinie", "M", 0

XElem_Header *XElem_Init(XElem_Header *h, const XElem_Type *type, int32_t id, int32_t refs);
XElem_Header *XElem_Copy(XElem_Header *target, const XElem_Header *source);
XElem_Header *XElem_Set_Number(XElem_Header *h, int32_t number);
XElem_Header *XElem_Retain(XElem_Header *h);
XElem_Header *XElem_Release(XElem_Header *h);
int32_t XElem_Ref_Count(const XElem_Header *h);
int32_t XElem_Id(const XElem_Header *h);
int32_t XElem_Number(const XElem_Header *h);
const XElem_Type *XElem_Type_Of(const XElem_Header *h);

// Text format of the header line ("%s %d %d\n": tag, id, number) and its dump line.
int XElem_Read(FILE *f, const XElem_Type *type, XElem_Header *result);
// 1 written, 0 on a missing argument or a failed write.
[[nodiscard]] int XElem_Write(FILE *f, const XElem_Header *h);
void XElem_Dump(FILE *f, const XElem_Header *h);
