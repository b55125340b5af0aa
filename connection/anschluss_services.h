// The connection record's operations that the bracket program uses: defaults of the record and
// its geometry, the calculation options and program settings, the data check and the writer.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;

// The whole record to its defaults: header, geometry, one load case, print settings. The result
// array and its summary are left to the verification that owns them.
void Anschluss_Init_Record(Anschluss_Record *record);
// The geometry to its defaults; then the data check without a list.
void Anschluss_Init_Geometry(Anschluss_Geometry *geometry);
// The geometry's calculation switches to their defaults unless keep is set.
void Anschluss_Default_Calc_Options(Anschluss_Geometry *geometry, int keep);
// Method and output switches by application and program kind unless keep_settings is set.
void Anschluss_Apply_Program_Settings(Anschluss_Record *record);
// 0 when the connection data are usable; with a list its "Datencheck" messages.
int Anschluss_Check_Data(Anschluss_Geometry *geometry, FILE *list, int a, int b, int c);
// 0 written, 1 at the first failed write (format version 19).
int Anschluss_Write_Record(FILE *file, Anschluss_Record *record);
