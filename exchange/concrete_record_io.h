// The file form of the concrete and reinforcing-steel records in the versioned data files:
// concrete record version 1.2, reinforcement record version 1.0; data written before record
// versions existed read as version 0. Kept with the data format the records are written in.
#pragma once

#include "concrete_setters.h"

constexpr double MAT_CONCRETE_RECORD_VERSION = 1.2;
constexpr double MAT_REBAR_RECORD_VERSION = 1.0;

// On the current output file of the data format: 0, or 1 at the first failed write.
[[nodiscard]] int Mat_Write_Concrete(const Concrete_Record *rec);
[[nodiscard]] int Mat_Write_Rebar(const Reinforcement_Record *rec);
// On the current input file: 0, or 1 at the first failed read or for a newer record (the record
// then holds what was read so far).
int Mat_Read_Concrete(Concrete_Record *rec);
int Mat_Read_Rebar(Reinforcement_Record *rec);
