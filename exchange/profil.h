// The rolled-profile catalogues PROFIL (160-byte records) and ProfilData.bin (200-byte records) in
// DATA, and every lookup built on them: profile record, cached profiles of the newer catalogue,
// catalogue values with a one-entry cache, profile class of a name, registry of profiles in use,
// the round-tube series and the profile series.
#pragma once

#include <cstdint>
#include <cstdio>
#include <sys/types.h>

enum {
    PROFIL_VALUE_COUNT = 35,
    PROFIL_RECORD_SIZE = 160,
    PROFIL_NAME_SIZE = 16,
    PROFIL_DATA_RECORD_SIZE = 200,
    PROFIL_FAMILY_VALUES = 39,
    PROFIL_TUBE_SERIES = 55,
    PROFIL_TUBE_WALLS = 38,
    PROFIL_SERIES_COUNT = 13,
    PROFIL_NEWER_CATALOGUE = 0x10000,
    PROFIL_REGISTRY_ID = 0x20000,
};

// One record of PROFIL as it lies in the file: name (blank-padded or zero-ended), 35 little-endian
// floats in cm units, four code characters (the fourth is the type letter).
struct Profil_Catalogue_Record {
    char name[PROFIL_NAME_SIZE];
    float values[PROFIL_VALUE_COUNT];
    char code[4];
};
// Field by field from and into the 160 bytes of a record.
void Profil_Decode_Catalogue_Record(const unsigned char *bytes, Profil_Catalogue_Record *out);
void Profil_Encode_Catalogue_Record(const Profil_Catalogue_Record *rec, unsigned char *bytes);
// Writes a catalogue whole (temporary file and rename): the records sorted by the byte order of
// their upper-case names. 1 when written; 0 when a name is empty, longer than 15 characters,
// holds a blank or comes twice, or the file cannot be written.
[[nodiscard]] int Profil_Write_Catalogue(const char *path, const Profil_Catalogue_Record *records, int count);

// The profile record of the last successful Profil_Find.
struct Profil_Record {
    char type;
    char name[20];
    float p[27];
};

// A profile of the newer catalogue, read once and kept for the run.
struct Profil_Cache_Node {
    char name[40];   // empty: no name
    char alias[40];  // empty: no alias
    char family;     // D, U, T, L, R, K, Z, E, F, O, or 0 for none
    int type_code;
    int flag7, flag6, flag35, flag02;
    float f[PROFIL_FAMILY_VALUES];
    Profil_Cache_Node *next;
};
// Decodes the 200 bytes of a ProfilData.bin record (names rotated back, f12 and f13 scaled by
// 0.1, family Z's f1 made 2 f1 - f2); next is left null.
void Profil_Decode_Data_Record(const unsigned char *bytes, Profil_Cache_Node *out);

// Which catalogue is in force: the newer one while this hook is set and returns non-zero (the
// program's wiring sets the profile manager's presence test here), else PROFIL.
extern int (*Profil_Newer_Catalogue_Hook)(void);
int Profil_Newer_Catalogue_In_Force(void);

const Profil_Record *Profil_Find(const char *name);
Profil_Cache_Node *Profil_Find_Cached(const char *name);
int Profil_Copy_Values(const char *name, Profil_Record *rec);
int Profil_Registry_Find(const char *name, float *values, char *code);
int Profil_Catalogue_Search(char *key, FILE *file, int count, float *values, char *code);
int Profil_Catalogue_Missing(char *key, FILE *file, int count, float *values, char *code);
// Record count of an open PROFIL: its size over 160, or -1 for a size that is no multiple of 160
// (a damaged catalogue, reported once per run on standard error).
int Profil_Catalogue_Count(FILE *file);
int Profil_Class_Of_Name(const char *name);

// The first fault of PROFIL since the last clear, in the words of a message (code page 850): the
// catalogue a lookup needed was missing, could not be opened, is damaged or failed to read
// ("Profilkatalog /data/PROFIL kann nicht gelesen werden (E/A-Fehler beim Lesen)."); "" when every
// lookup could read it. A lookup that met a fault finds nothing; a calculation that needed the
// catalogue is not to be taken while this is set.
const char *Profil_Catalogue_Fault(void);
void Profil_Catalogue_Fault_Clear(void);
// DATA/PROFIL opened for reading, the fault noted when it cannot be (null then).
FILE *Profil_Open_Catalogue(const char *data);
// Test seam: when set, the catalogue's reads at an offset go through it in place of pread. Null
// in the programs.
extern ssize_t (*Profil_Catalogue_Read_Hook)(int fd, void *buffer, size_t size, off_t at);

// Registry of profiles in use.
int Profil_Registry_Add(const char *name);
int Profil_Registry_Get(const char *name, float *values, int wanted, int *cls);
int Profil_Registry_Get_By_Id(int id, char *name, int name_size, float *values, int wanted, int *cls);
void Profil_Registry_Find_Ref(int *result, float *values, const char *name, const int *length);
void Profil_Registry_Add_Ref(int *id, const char *name, const int *length);
void Profil_Registry_Get_Ref(int *id, float *values, const int *wanted, int *cls, const char *name,
                             const int *length);
void Profil_Registry_Get_By_Id_Ref(int *id, const int *wanted_id, float *values, const int *wanted, int *cls,
                                   char *field, const int *field_length);

// Round tubes: the 55 diameters with their wall ranges, and the 38 wall texts.
struct Profil_Tube_Row {
    const char *diameter;  // right-aligned to 6 characters
    int first, last;       // wall indexes
};
extern const Profil_Tube_Row Profil_Tube_Series[PROFIL_TUBE_SERIES];
extern const char *const Profil_Tube_Walls[PROFIL_TUBE_WALLS];
void Profil_Find_Round_Tube(int series, int wall, char *name);
int Profil_Parse_Round_Tube(const char *name, int *series, int *wall_pos, int *wall);
void Profil_Clamp_Round_Tube(int *series, int *wall, int *wall_pos);
void Profil_Fill_Tube_Diameters(int list, int colour);
void Profil_Fill_Tube_Walls(int series, int list, int colour);

// Profile series 1 to 13: fixed lists of families with a fixed number of places each (series 5:
// 23 places of I sections, 26 of IPE sections, ...), filled with the designations of each family
// in PROFIL by size (nominal depth, width, area; I80 and IPE80 last in series 5, the halves of
// series 1 from 300 mm depth). The number of places of a series, and the designation at a
// position (counted from 0) into name (16 bytes): 1 for a designation; 0 with the unknown name
// "???" for a place the catalogue leaves empty; 0 with an empty name for a series or position
// outside the lists.
int Profil_Series_Count(int series);
int Profil_Series_Name(int series, int position, char *name);

// Forgets the cached lookups, the cached profiles of the newer catalogue and the registry (tests);
// the two halves it is made of.
void Profil_Reset_State(void);
void Profil_Reset_Lookup_Cache(void);
void Profil_Reset_Registry(void);
