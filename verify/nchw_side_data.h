// The side data of every load case: each present side copied into its side result, turned so that
// its upper flange is the tension flange, its three welds in that order and the bolt-row model
// (lever arms, spacings, edge distances and row counts) of end-plate and flange-cleat sides.
#pragma once

struct Anschluss_Record;

// Fills the side results of every load case of the record's result array (allocated for its load
// count) before the load cases are computed. tension_zone: the record's rule that a model with
// rows but none in tension still counts its first row in tension and every row in shear (the
// program settings always set it). Writes no text.
void Nchw_Prepare_Side_Data(Anschluss_Record *record, int tension_zone = 1);
// The record's tension-zone rule of the bolt rows (the switch the program settings set and the
// joint resistance reads to count its rows).
int Nchw_Tension_Zone_Switch(const Anschluss_Record *record);
