// The exchange with the cross-section program QV-SECT: settings, the modelling switch and the
// presence of the program and its modeller.
#pragma once

// Turns on the modelling switch and the section engine's general model (profile link set-up).
void QImport_Enable_Modelling(void);
// 1 when EXEC/QV-SECT/FERRASK.EXE and EXEC/QV-SECT/Kantoro.exe are both there and executable.
int QImport_Tools_Present(void);
// 0 while modelling is off; else QImport_Tools_Present, tested once and kept.
int QImport_Program_Present(void);

// Forgets the switches, the kept presence test and the settings (tests).
void QImport_Reset_State(void);
