// Element header of the general section model: the five type descriptors, the header
// operations, and the header line of the text format with its dump line.
#include "section_model_element.h"

#include <cstring>

// Fills, copies and serialises element headers, with the reference count kept as a plain number:
// nothing here frees an object when it drops to 0. The descriptor's tag opens the text line, so a
// line written by XElem_Write is accepted by XElem_Read only under a descriptor with the same tag.
// References and owner stay out of the text, so a header that has been read starts with 0
// references and no owner.
const XElem_Type XElem_Type_Model = {"Querschnitt", "Q", 4};
const XElem_Type XElem_Type_Group = {"Querschnittsgruppe", "G", 3};
const XElem_Type XElem_Type_Edge = {"Querschnittskante", "E", 2};
const XElem_Type XElem_Type_Node = {"Querschnittsknoten", "N", 1};
const XElem_Type XElem_Type_Curve = {"Spannungsdehnungslinie", "M", 0};

XElem_Header *XElem_Init(XElem_Header *h, const XElem_Type *type, int32_t id, int32_t refs) {
    if (!h) return nullptr;
    h->type = type;
    h->id = id;
    h->number = 0;
    h->refs = refs;
    h->owner = nullptr;
    return h;
}

// The owner is left as it was in the target, because a copy does not enter the source's model. The
// reference count does come along.
XElem_Header *XElem_Copy(XElem_Header *target, const XElem_Header *source) {
    if (!target || !source) return target;
    target->type = source->type;
    target->id = source->id;
    target->number = source->number;
    target->refs = source->refs;
    return target;
}

XElem_Header *XElem_Set_Number(XElem_Header *h, int32_t number) {
    if (h) h->number = number;
    return h;
}

XElem_Header *XElem_Retain(XElem_Header *h) {
    if (h) ++h->refs;
    return h;
}

XElem_Header *XElem_Release(XElem_Header *h) {
    if (h) --h->refs;
    return h;
}

int32_t XElem_Ref_Count(const XElem_Header *h) { return h ? h->refs : 0; }
int32_t XElem_Id(const XElem_Header *h) { return h ? h->id : 0; }
int32_t XElem_Number(const XElem_Header *h) { return h ? h->number : 0; }
const XElem_Type *XElem_Type_Of(const XElem_Header *h) { return h ? h->type : nullptr; }

// The result is written only after the tag matches. On a refusal it keeps its old content, but the
// text already scanned is not put back.
int XElem_Read(FILE *f, const XElem_Type *type, XElem_Header *result) {
    if (!f || !type || !result) return 0;
    // Tags are single letters; a longer word cannot match and is refused.
    char tag[8] = {0};
    int id = 0, number = 0;
    if (fscanf(f, " %7s %d %d", tag, &id, &number) != 3) return 0;
    if (std::strcmp(tag, type->tag) != 0) return 0;
    XElem_Init(result, type, id, 0);
    result->number = number;
    return 1;
}

int XElem_Write(FILE *f, const XElem_Header *h) {
    if (!f || !h || !h->type) return 0;
    return fprintf(f, "%s %d %d\n", h->type->tag, h->id, h->number) > 0;
}

void XElem_Dump(FILE *f, const XElem_Header *h) {
    if (!f || !h || !h->type) return;
    fprintf(f, " %s %d (%d, R%d)\n", h->type->name, h->id, h->number, h->refs);
}
