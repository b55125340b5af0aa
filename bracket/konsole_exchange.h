// The data-moving buttons of the pages: export and import of the program's own exchange file and
// the export of the checks' models to the sibling programs of the family. A click only sets a
// pending cell; Konsole_Run_Exchange_Actions carries the actions out after the page was rebuilt.
#pragma once

#include <cstdio>

struct Konsole_Record;

// The pending cells (1 = pending) that the page buttons point at.
struct Konsole_Exchange_Cells {
    int export_own;  // "Daten exportieren"
    int import_own;  // "Daten importieren"
    int export_siblings;  // "Daten für Nachweisprogramme exportieren"
};
Konsole_Exchange_Cells *Konsole_Exchange_Pending(void);

// side: -1 general page, 0 right, 1 left. Import, then export of the own exchange file, then (only
// from a connection page) the sibling exports; every cell is cleared whatever was done.
void Konsole_Run_Exchange_Actions(Konsole_Record *r, int side);

// The sibling targets, in the order they are tested and written.
enum { KONSOLE_SIBLING_RIGID = 0, KONSOLE_SIBLING_FATIGUE = 1, KONSOLE_SIBLING_MOREN = 2, KONSOLE_SIBLINGS = 3 };

// 1 when the sibling program of the target is installed: EXEC is set and the program file lies in
// its folder there (folder and file matched without regard to case, with or without ".exe").
int Konsole_Sibling_Installed(int target);
int Konsole_Any_Sibling_Installed(void);

// Writes, for each switched-on check whose sibling program is installed, the check's model into the
// sibling's exchange file in TEMP (whole or not at all, with the active annex block behind it) and
// tells the user. The connection export takes the record's sides, the detail exports the side.
void Konsole_Export_To_Siblings(Konsole_Record *r, int side);

// The content writers of the three targets (0 written). A writer that cannot write the model yet
// (its record writer is not built) fails, and its target is then passed over silently, as if its
// sibling were not installed: no file and no message.
struct Konsole_Sibling_Writers {
    int (*connection)(Konsole_Record *r, int sides, FILE *file, int warn);
    int (*fatigue)(Konsole_Record *r, int side, FILE *file);
    int (*load_introduction)(Konsole_Record *r, int side, FILE *file);
};
// Replaces the writers; null puts back the program's own.
void Konsole_Set_Sibling_Writers(const Konsole_Sibling_Writers *writers);

