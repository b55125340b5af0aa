// Allocation wrappers with call-site arguments, and the counted allocators of the tool library
// that add a settable reserve, count live blocks and stop the program when memory runs out.
#pragma once

#include <cstddef>

void *Mem_Malloc(const char *file, int line, const char *name, int size);
void *Mem_Calloc(const char *file, int line, const char *name, int count, int size);
void *Mem_Realloc(const char *file, int line, const char *name, void *old, int size);
char *Mem_Strdup(const char *file, int line, const char *name, const char *text);
void Mem_Free(const char *file, int line, const char *name, void *block);

int Mem_Set_Reserve(int n);
void Mem_Counted_Reset(void);
int Mem_Counted_Live(void);
void *Mem_Check_Or_Stop(void *p);
void *Mem_Realloc_Counted(void *old, int size, int zero);
void *Mem_Calloc_Counted(int size);
double **Mem_Resize_Matrix(double **old, int rows, int cols);
void Mem_Resize_Doubles(int n, double **holder, const double *src);
char *Mem_Strdup_Counted(const char *text);
void Mem_Free_Counted(void *holder_address);

// The toolkit's out-of-memory stop: a message box, the run's temporary files removed, status 0.
[[noreturn]] void Kit_Out_Of_Memory_Stop(void);
