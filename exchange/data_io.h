// Versioned data files: a data version heads the file, every record carries its structure version,
// and each field is read only when the stored record is at least as new as the field (older
// records give the field's default; a newer file is refused). Also the three backup files beside
// a data file and the recovery of a left-over temporary backup.
#pragma once

#include <cstdio>

// Size of a destination of 's' and 't' fields: tokens keep their first 254 characters.
constexpr int DATAIO_TEXT_SIZE = 255;
// Depth of the version stack: the file's data version and 19 nested records.
constexpr int DATAIO_LEVELS = 20;
// Longest blob (bytes).
constexpr int DATAIO_BLOB_MAX = 0x100000;

// ---- reading (on the current input file) ----
// 0 ok, 1 no number, -1 the stored version is -1, 2 the file is newer than the program (after the
// message "Alte Programmversion -> kann Daten nicht lesen!"). Makes file the current input.
int DataIO_Read_File_Version(FILE *file, double program_version);
// Raises the level and reads a record's structure version: 0, 1 (no number, or nested deeper
// than the stack holds) or 2 (newer, after the message).
int DataIO_Push_Record_Version(double program_version);
void DataIO_Pop_Record_Version(void);
double DataIO_Record_Version(void);
void DataIO_Set_Record_Version(double v);
// One field of type 'c' (char), 'd' (double), 'i' (int), 's' or 't' (text of DATAIO_TEXT_SIZE
// bytes). Read when field_version is not above the record's version; otherwise the destination
// gets 0, the default, the rounded default or the empty text. 0 ok, 1 read error or unknown type.
int DataIO_Read_Field(void *destination, int type, double field_version, double dflt);
int DataIO_Read_Text_Field(char *destination, double field_version, const char *dflt);
// Frees *text and reads a blob into a new heap text (null for length 0); an older record gets a
// copy of the default. 1 for a length above DATAIO_BLOB_MAX or a short read (*text null then).
int DataIO_Read_Blob(char **text, double field_version, const char *dflt);
int DataIO_Read_Int_Field(double field_version, double dflt);
int DataIO_Read_Int(void);
int DataIO_Skip_Field(int type, double field_version);
int DataIO_Skip_Field_Current(int type);
long DataIO_Tell(void);
int DataIO_Seek(long position);
// Skips bytes up to blank and comments ('#' to the end of the line); returns the next byte, which
// is put back.
int DataIO_Skip_Blanks(FILE *file);
// 0x8C to blank, a lone blank to the empty text; the new length.
int DataIO_Decode_Text(char *text);
FILE *DataIO_Input_File(void);

// ---- writing (on the current output file; 0 ok, 1 write error) ----
[[nodiscard]] int DataIO_Write_File_Version(FILE *file, double version);
[[nodiscard]] int DataIO_Write_Record_Version(double version);
[[nodiscard]] int DataIO_Write_Field(const void *value, int type);
[[nodiscard]] int DataIO_Write_Placeholder(int type);
[[nodiscard]] int DataIO_Write_Blob(const char *text);
[[nodiscard]] int DataIO_Write_Comment(const char *text);
int DataIO_End_Record(void);
// An empty text becomes one blank, then every blank 0x8C; the new length (text holds at least 2).
int DataIO_Encode_Text(char *text);
FILE *DataIO_Output_File(void);

// ---- backups ----
// Reader and writer of the data: 0 on success.
typedef int (*DataIO_File_Fn)(FILE *file);
void DataIO_Set_Backup_Files(DataIO_File_Fn reader, DataIO_File_Fn writer, const char *folder, const char *base,
                             const char *data_file, const char *second_file);
void DataIO_Set_Backup_Files_In(DataIO_File_Fn reader, DataIO_File_Fn writer, const char *folder, const char *base,
                                const char *data_file, const char *second_file);
void DataIO_Backup_Off(void);
void DataIO_Backup_Disable(void);
void DataIO_Backup_On(void);
int DataIO_Backup_Exists(void);
int DataIO_File_Exists(const char *name);
// Run the writer into the file, written whole or not at all; the writer's result, 1 while the
// switch is off, without a writer or when the file cannot be made.
[[nodiscard]] int DataIO_Write_Data_To(const char *name);
[[nodiscard]] int DataIO_Write_Backup(void);
[[nodiscard]] int DataIO_Write_Calc_Backup(void);
FILE *DataIO_Open_Backup(void);
int DataIO_Read_From(DataIO_File_Fn fn, const char *name);
int DataIO_Read_Backup(DataIO_File_Fn fn);
int DataIO_Read_Calc_Backup(DataIO_File_Fn fn);
int DataIO_Files_Differ(const char *name1, const char *name2);
int DataIO_Files_Differ_2(const char *name1, const char *name2);
int DataIO_Changed_Against(const char *name);
int DataIO_Changed_Against_Backup(void);
int DataIO_Changed_Against_Data(void);
int DataIO_Changed_Against_Calc_Backup(void);
int DataIO_Remove_Backup(void);
int DataIO_Remove_Calc_Backup(void);
int DataIO_Remove_Backups(void);
// Offers to load a temporary backup left by an irregular end; removes the backups in every case.
int DataIO_Recover_Backup(void);
int DataIO_Copy_File(const char *target, const char *source);
int DataIO_Copy_Component_File(const char *target_suffix, const char *source_suffix);
// The names built by DataIO_Set_Backup_Files ("" when not set).
const char *DataIO_Backup_Name(void);
const char *DataIO_Calc_Backup_Name(void);
const char *DataIO_Compare_Name(void);
