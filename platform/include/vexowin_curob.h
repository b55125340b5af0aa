// The running component program as the environment describes it: its application number
// (181 for the bracket program), its program directory and its private data path.
#pragma once

// The component number: set by the program, else PLAT_APPLICATION_NUMBER, else 181.
int CurOb_Application_Number(void);
void CurOb_Set_Application_Number(int number);
// Program directory (EXEC) and private data path (DATA); empty texts when not set.
const char *CurOb_Programpath(void);
const char *CurOb_Privat_Datapath(void);
