// Program-wide switches that the connection library and the checks share: which program of the
// family runs the code, the import switch of the readers, and the flags that checks raise for the
// verification to report. The batch-mode quiet switch is Rec_Quiet_Mode (rec_version.h).
#pragma once

// Which program runs the shared connection code: 1 in the bracket program (its value from the
// start), 2 in the drawing viewer for components 153 and 154, 1 for 181, 0 for 165. It selects
// defaults, options, limits and file conversions of the connection library.
extern int Anschluss_Program_Kind;

// Import switch: set for good by the bracket reader's first import of the exchange file, never
// reset. Readers pass it to Rec_Check_Version, which then words a refusal for import data.
extern int Konsole_Import_Mode;

// Set to 1 by the bracket and connection data checks when the validity of the beam-to-column
// method is not ensured (negative lateral bolt distance, T-stub model of the overhang rows);
// cleared by the connection calculation at its start, printed as a purple note and cleared by the
// reports. The connection verification knows it as Nchw_Method_Doubt_Flag: the same int.
extern int Anschluss_Validity_Warning;
extern int &Nchw_Method_Doubt_Flag;

// Set to 1 by the component checks when a weld resistance is lower than the force share the weld
// has to carry; cleared by the connection verification at its start, read by it afterwards.
extern int Rec_Weld_Governs_Flag;
