// The section descriptor of a member: a rolled profile of the catalogue, a parametric section
// given by its dimensions (at the member's start and end for a haunch), or a section imported
// from the cross-section program; its setters, text form, haunch interpolation and builder inputs.
#pragma once

#include "qimport_store.h"
#include "section_build.h"

#include <cstdint>
#include <cstdio>

enum {
    SECTION_KIND_IMPORTED = 999,
    SECTION_DESC_NEWER_CATALOGUE = 65536,
};

// Kinds: 0 I and H, 1 rectangular hollow, 2 channel, 3 tee, 4 angle, 5 Z, 6 circular hollow,
// 7 to 9 plate shapes, 10 flat, 11 round bar, 12 I of two flanges, 999 imported. Dimension vectors
// in cm. The ten ints from parametric to flag9 are read and written as one group.
struct Section_Descriptor {
    int32_t kind, material, option;
    int32_t parametric, series, position, haunch, wall, record, flag6, turned, flag8, flag9;
    double general[10];
    double start[10];
    double end[10];
    char name[SECTION_NAME_SIZE];
    QImport_Section *imported;  // kind 999: the descriptor holds one reference on it
};

// Plate dimensions q0 to q9 (for rolled profiles q0 to q3 are h, b, t_w, t_f).
struct Section_Plates {
    double q[10];
};

int Section_Desc_Init(Section_Descriptor *d);
int Section_Desc_Copy(Section_Descriptor *target, const Section_Descriptor *source);
void Section_Desc_Release(Section_Descriptor *d);
int Section_Desc_Read(FILE *file, Section_Descriptor *d);
// 1 when its last line was written, 0 without a stream or descriptor or when it was not.
[[nodiscard]] int Section_Desc_Write(FILE *file, const Section_Descriptor *d);
void Section_Desc_Cut_Haunch(Section_Descriptor *d, double a, double b);
int Section_Desc_Copy_At(Section_Descriptor *target, const Section_Descriptor *source, double x);
// The builder's head, dimensions and section text (SECTION_TEXT_SIZE bytes) for the section at x.
int Section_Desc_At(const Section_Descriptor *d, double x, Section_Build_Head *head, Section_Values *values,
                    char *text);
// Builds the section at x (vector: dy, dz, angle, or null); 1 when built.
int Section_Desc_Values(const Section_Descriptor *d, double x, const double *vector, int mode);
int Section_Desc_Set_Rolled(Section_Descriptor *d, int material, int option, const char *name);
int Section_Desc_Set_Parametric(Section_Descriptor *d, int material, int option, int kind, int haunch,
                                const Section_Plates *start, const Section_Plates *end);
int Section_Desc_Set_Imported(Section_Descriptor *d, int material, int option, QImport_Section *section);
int Section_Desc_Fill_From_Catalogue(Section_Descriptor *d);
int Section_Desc_Get_Plates(const Section_Descriptor *d, Section_Plates *start, Section_Plates *end);
int Section_Desc_Put_Plates(Section_Descriptor *d, const Section_Plates *start, const Section_Plates *end);
int Section_Desc_Set_Kind(int kind, Section_Descriptor *d);
int Section_Desc_Flat_Dims(const Section_Descriptor *d, double x, double *width, double *thickness);
int Section_Kind_From_Name(const char *name);
// The profile class of a descriptor kind (0..12), or -1.
int Section_Kind_Class(int kind);
int Section_Imports_Reload(void);
int Section_Imports_Save(void);
int Section_Desc_Edit_Imported(Section_Descriptor *d);
