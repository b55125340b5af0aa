// The component's path base (directory and file stem from the command line), file names built as
// base + suffix under one length rule (260 characters), file operations on such names, and
// temporary files in the environment's TEMP directory.
#pragma once

#include <cstdio>

const char *Path_Set_Component_Base(const char *text);
const char *Path_Get_Component_Base(void);
const char *Path_Get_Component_Dir(void);
char *Path_Build_From_Base(char *buf, const char *suffix, int n);
const char *Path_Base_With_Suffix(const char *suffix);
FILE *Path_Open_With_Suffix(const char *suffix, const char *mode);
int Path_Exists_With_Suffix(const char *suffix);
int Path_Remove_With_Suffix(const char *suffix);
int Path_Copy_With_Suffix(const char *src_suffix, const char *dst_suffix, int flag);
int Path_Rename_With_Suffix(const char *old_suffix, const char *new_suffix);
int Path_Remove_Matching(const char *pattern_suffix);
char *Path_Temp_File_Name(char *buf);
FILE *Temp_File_Open(const char *mode);
int Temp_File_Close(FILE *stream);
