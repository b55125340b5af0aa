// The running component program as the environment describes it: its application number
// (181 for the bracket program), its program directory and its private data path.
#pragma once

// The component number: set by the program, else PLAT_APPLICATION_NUMBER, else 181.
int CurOb_Application_Number(void);
void CurOb_Set_Application_Number(int number);
// Program directory (EXEC) and private data path (DATA); empty texts when not set.
const char *CurOb_Programpath(void);
const char *CurOb_Privat_Datapath(void);

// The current object of the environment as the export header names it: its identifier
// (PLAT_CUROB_OBJECT_ID, else 0) and six texts from PLAT_CUROB_FILERNAME, PLAT_CUROB_BASICNAME,
// PLAT_CUROB_SUFFIXNAME, PLAT_CUROB_PROGRAMNAME, PLAT_CUROB_PROGRAMSTRING and
// PLAT_CUROB_VERSIONSTRING; null when not set, except the program name, which is then the name of
// the running program.
int CurOb_Object_Id(void);
const char *CurOb_Filername(void);
const char *CurOb_Basicname(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);
