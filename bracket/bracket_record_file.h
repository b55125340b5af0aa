// The bracket data file: the whole bracket record as one text record of blank-separated values
// (input file, viewer data file and exchange file), with every embedded record in its own format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct Konsole_Record;

enum { KONSOLE_FILE_VERSION = 0, KONSOLE_FILE_SUB_VERSION = 1 };

// Konsole_Import_Mode: 1 once the exchange file has been imported; the version check then words a
// refusal as one for import data. Never reset.
#include "program_state.h"

// 0 written, 1 at the first failed write.
[[nodiscard]] int Konsole_Write_Record(FILE *file, Konsole_Record *r);
// 0 read, 1 read error or refused version, 2 the file asked for defaults. The record is filled in
// every case (what was read over the initial values, or the defaults) and derived and checked.
// A null record reads into scratch space that is dropped. The reader itself shows no message
// (only the version check does, unless quiet); the caller tells the reason of a read error.
int Konsole_Read_Record(FILE *file, Konsole_Record *r);
// Why the last read returned 1 (code page 850, one line without line end); "" after a good read.
const char *Konsole_Read_Error_Reason(void);

// Frees the heap blocks the record owns (load lists, result rows, remarks) and leaves it zeroed.
void Konsole_Free_Record(Konsole_Record *r);

// Reads any byte sequence as a bracket data file and writes the record back to a scratch stream;
// the body of the reader's fuzz target and of the corpus replay test. Returns the read result.
int Konsole_Fuzz_Read_One(const std::uint8_t *data, std::size_t size);
