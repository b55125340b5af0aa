// The exchange with the cross-section program QV-SECT: settings, the modelling switch, the
// presence of the program and its modeller, the exchange file that carries one section object to
// and from the program, the program's start (an argument vector, no shell), section models
// written for the program, and the export file of all imported sections.
#pragma once

#include "qimport_store.h"

#include <cstdio>
#include <string>

// Settings, each at most 100 characters; null changes nothing and gives null, else the setting.
const char *QImport_Set_Exchange_Name(const char *text);  // "XPRT.TMP"
const char *QImport_Set_Tag(const char *text);            // "QV-SPACE"
const char *QImport_Set_Store_Suffix(const char *text);   // ".GRQ"
const char *QImport_Set_Export_Name(const char *text);    // "SECT.EIN"
const char *QImport_Store_Suffix(void);
const char *QImport_Export_Name(void);
// The prefix of the component's exchange and store files: the component's folder and the first
// four characters of its file name.
std::string QImport_File_Prefix(void);
std::string QImport_Exchange_File_Name(void);

// Turns on the modelling switch and the section engine's general model (profile link set-up).
void QImport_Enable_Modelling(void);
// 1 when EXEC/QV-SECT/FERRASK.EXE and EXEC/QV-SECT/Kantoro.exe are both there and executable.
int QImport_Tools_Present(void);
// 0 while modelling is off; else QImport_Tools_Present, tested once and kept.
int QImport_Program_Present(void);

// Runs the program on a section (type mask: bit 1 thin-walled, bit 2 solid): the section that
// holds the answer (the given one, or a new one of the store), or null. Only an exchange file the
// program wrote is taken; a missing program is reported at once.
QImport_Section *QImport_Edit_Section(int mask, QImport_Section *section);
// Reads the exchange file into the section (type 0, no name and no text when it is malformed).
void QImport_Read_Exchange_File(QImport_Section *section);
void QImport_Read_Exchange_Stream(FILE *file, QImport_Section *section);
// Overwrites the name in the section and in its text's OBJECT block: 1 when the text's name was
// replaced.
int QImport_Rename_Section(QImport_Section *section, const char *name);

// A section model for the program.
struct QImport_Model_Node {
    int number;
    double y, z;
};
struct QImport_Model_Line {
    int number, node_a, node_b, kind;
    double t_a, t_b, sagitta, angle_a, angle_b, r_a1, r_a2, r_b1, r_b2;
};
struct QImport_Extra_Values {
    int count;
    double v[10];
};
struct QImport_Model {
    const char *name;
    int number;
    int node_count, line_count;
    const QImport_Model_Node *nodes;
    const QImport_Model_Line *lines;
    const QImport_Extra_Values *extra;
};
// A model given through callbacks (each 1 when it delivered the item); extra may be null.
struct QImport_Model_Description {
    const char *name;
    int number;
    int node_count, line_count;
    int (*node)(void *user, int i, QImport_Model_Node *out);
    int (*line)(void *user, int i, QImport_Model_Line *out);
    int (*extra)(void *user, QImport_Extra_Values *out);
    void *user;
};
// Writes the model as the exchange file (the simple form without NEWLINES and extra values) and
// reads it into a new section of the store: the section, or null.
QImport_Section *QImport_Write_Model(const QImport_Model_Description *d);
QImport_Section *QImport_Write_Simple_Model(const QImport_Model_Description *d);
QImport_Section *QImport_Export_Model(const QImport_Model *model);
// The section object text of a model (what the two writers put into the exchange file).
std::string QImport_Model_Text(const QImport_Model_Description *d, bool full);

// The export file of all imported sections (component base + "SECT.EIN"), written whole: 0 when
// written. Open gives the file with the fopen mode.
FILE *QImport_Open_Export_File(const char *mode);
[[nodiscard]] int QImport_Write_Export_File(void);
// The export records of the whole store into an open stream.
void QImport_Write_Export(FILE *file, int tools);

// Forgets the switches, the kept presence test and the settings (tests).
void QImport_Reset_State(void);
