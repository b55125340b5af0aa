// Report writers of the check input: the material line, the section with its values, the
// interaction case, the plastic section geometry, the method headings with their parameters, the
// elastic-check heading and the buckling lengths. They read the check's data through a report data
// hook and write to a stream of their own; both start empty, so the writers write nothing until an
// embedding program sets them.
#pragma once

#include "xs_check_select.h"
#include "xs_check_types.h"

#include <cstdio>

// The data hook: for a data id it hands out up to three references and returns non-zero. The
// material line reads first = an XsCheck_Report_Material; the section writers read first = the
// Section_Head, second = the Section_Check_Values and third = the section name.
typedef int (*XsCheck_Report_Hook)(int id, const void **first, const void **second, const void **third);

struct XsCheck_Report_Material {
    int grade;
    double t;  // cm
};

XsCheck_Report_Hook XsCheck_Report_Set_Hook(XsCheck_Report_Hook hook);
// The hook's answer; 0 and the outputs unchanged without a hook.
int XsCheck_Report_Data(int id, const void **first, const void **second, const void **third);
// Sets the hook to none and clears the module's result blocks.
void XsCheck_Report_Reset(void);
FILE *XsCheck_Report_Set_Writer_Stream(FILE *stream);

// Each writer returns the result of its last formatted write (0 when it wrote nothing).
int XsCheck_Report_Material_Line(const XsCheck_Code_Word *code, int data_id);
// Returns the section build's error when the build fails.
int XsCheck_Report_Section(const XsCheck_Code_Word *code, const Section_Head *head, const Section_Check_Values *values,
                           const char *name, int spatial);
int XsCheck_Report_Input(const XsCheck_Code_Word *code, int data_id, int spatial);
int XsCheck_Report_Method(int data_id, const XsCheck_Standard *standard, int spatial);
int XsCheck_Report_Elastic_Head(int data_id, const XsCheck_Standard *standard);
