// The connection record's operations: clearing, the defaults of a new record by application number
// and program kind, copies of sides and geometries, the calculation defaults, the program settings
// with the material and fastener propagation, the data check and the writer.
#pragma once

#include <cstdio>

struct Anschluss_Record;
struct Anschluss_Geometry;
struct Anschluss_Column;
struct Anschluss_Side;

// The whole record to its defaults: header, geometry, one load case, print settings. The result
// array and its summary are left to the verification that owns them.
void Anschluss_Init_Record(Anschluss_Record *record);
// Frees the record's load cases, the results of its last verification and its print remarks
// (the pointers are left null); for a record that lives to the end of the program.
void Anschluss_Release_Record(Anschluss_Record *record);
// Frees the results of the record's last verification and clears their summary: a record whose
// input was rebuilt holds no results until a verification computes them anew.
void Anschluss_Release_Results(Anschluss_Record *record);
// Header, geometry, load set and print settings cleared to the defaults without the geometry's
// initial values (the geometry stays cleared).
void Anschluss_Clear_Record(Anschluss_Record *record);
// The geometry to its defaults; returns the result of the data check run without a list.
int Anschluss_Init_Geometry(Anschluss_Geometry *geometry);
// Every field of the geometry to its clear value, then the kind rules of the application.
void Anschluss_Clear_Geometry(Anschluss_Geometry *geometry);
// As Anschluss_Clear_Geometry; accepts none.
void Anschluss_Reset_Geometry(Anschluss_Geometry *geometry);
// The connection kind and sides the running application admits (by application number and
// program kind).
void Anschluss_Apply_Application_Kind(Anschluss_Geometry *geometry);
// The calculation switches of the running application, then its kind rules on the geometry.
void Anschluss_Apply_Application_Defaults(Anschluss_Record *record);
void Anschluss_Clear_Column(Anschluss_Column *column);
// The beam part of a side (everything before `connection_type`) cleared.
void Anschluss_Clear_Beam(Anschluss_Side *side);
void Anschluss_Clear_Beam_Checked(Anschluss_Side *side);
// The whole side to its clear values (rows 1, bolts per row 2, distances 10 mm ...).
void Anschluss_Clear_Side(Anschluss_Side *side);
// Clears the target's beam part and copies the source's into it (without the derived block); with
// no source the beam part stays cleared.
void Anschluss_Copy_Beam(const Anschluss_Side *source, Anschluss_Side *target);
// Clears the target and copies beam part and connection part; 0 when either side is missing (the
// target then stays as it was), else 1.
int Anschluss_Copy_Side(const Anschluss_Side *source, Anschluss_Side *target);
void Anschluss_Copy_Side_Unchecked(const Anschluss_Side *source, Anschluss_Side *target);
// Clears the target geometry and copies every block and switch; the sides' derived blocks stay
// cleared.
void Anschluss_Copy_Geometry(const Anschluss_Geometry *source, Anschluss_Geometry *target);
// Whether the optional calculation features are available: always.
int Anschluss_Option_Enabled(void);
// The options a calculation run does not take from the user back to their defaults and the
// automatic dimensions back to 0; nothing when keep is non-zero.
void Anschluss_Default_Calc_Options(Anschluss_Geometry *geometry, int keep);
// Method and output switches by application and program kind unless keep_settings is set, then
// the material and fastener propagation; returns common_fastener.
int Anschluss_Apply_Program_Settings(Anschluss_Record *record);
// The partial factors from the annex when standardised, the common material into every part for
// its thickness and the template fastener into every bolt group; returns common_fastener.
int Anschluss_Propagate_Material(Anschluss_Record *record);

// The data check: normalises the geometry in place and checks it. adjust selects two extra
// normalisations, list and level what is written ("Datencheck", side headings, "ok" lines from
// level 1), boxes a message box for every error. 0 when the connection can be computed, 1 when an
// error was found; 0 for no geometry.
int Anschluss_Check_Data(Anschluss_Geometry *geometry, int adjust, FILE *list, int level, int boxes);
// The connection data file (record version 19, geometry version 52). The writer changes nothing in
// the record; 0 written, 1 at the first failed write.
[[nodiscard]] int Anschluss_Write_Record(FILE *file, Anschluss_Record *record);
// Reads a connection file of any older version into the record (set up anew first), with the
// conversions, notices and questions of older files and the application fixes, and always ends
// with the quiet data check. 0 read; 1 a read error or a refused file; 2 a negative record
// version (the record is then a new record).
int Anschluss_Read_Record(FILE *file, Anschluss_Record *record);
// The beam part of one side as a file of geometry version G holds it; 0 read, 1 a read error.
int Anschluss_Read_Beam(FILE *file, int geometry_version, Anschluss_Side *side);
