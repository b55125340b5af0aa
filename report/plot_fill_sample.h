// The sample page of the 65 fill patterns as numbered cells, written into an output list or
// shown from a temporary list file of the component.
#pragma once

#include <cstdio>

void Plot_Write_Fill_Sample(FILE *list);
void Plot_Show_Fill_Sample(void);
