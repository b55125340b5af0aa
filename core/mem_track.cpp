// Allocation wrappers that take the calling site, and the counted allocators with their reserve,
// live-block counter and the stop with "Speicher nicht aussreichend!" when memory runs out.
#include "mem_track.h"

#include "msg_sink.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_msg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int g_reserve = 0;
int g_live = 0;
bool g_stopping = false;

[[noreturn]] void stop() {
    // the message itself needs a small block; a second failure while stopping ends at once
    if (!g_stopping) {
        g_stopping = true;
        int mode = Msg_Get_Sink_Mode();
        Msg_Print("Speicher nicht aussreichend!");
        // collected, suppressed or console messages would leave no trace of why the run ended
        if (mode != 0) {
            std::fputs("Speicher nicht aussreichend!\n", stderr);
            std::fflush(stderr);
        }
    }
    Plat_Remove_Temp_Files();
    std::exit(0);
}

const char *const kFile = "utools/ulmo";
} // namespace

void *Mem_Malloc(const char *, int, const char *, int size) {
    return size < 0 ? nullptr : std::malloc(static_cast<size_t>(size));
}
void *Mem_Calloc(const char *, int, const char *, int count, int size) {
    return count < 0 || size < 0 ? nullptr : std::calloc(static_cast<size_t>(count), static_cast<size_t>(size));
}
void *Mem_Realloc(const char *, int, const char *, void *old, int size) {
    return size < 0 ? nullptr : std::realloc(old, static_cast<size_t>(size));
}
char *Mem_Strdup(const char *, int, const char *, const char *text) { return text ? strdup(text) : nullptr; }
void Mem_Free(const char *, int, const char *, void *block) { std::free(block); }

int Mem_Set_Reserve(int n) { return g_reserve = n < 0 ? 0 : n; }
void Mem_Counted_Reset(void) { g_live = 0; }
int Mem_Counted_Live(void) { return g_live; }

void *Mem_Check_Or_Stop(void *p) {
    if (!p) stop();
    return p;
}

void *Mem_Realloc_Counted(void *old, int size, int zero) {
    long long total = static_cast<long long>(size) + g_reserve;
    void *p = nullptr;
    if (total != 0) {
        if (total < 0 || total > 0x7FFFFFFF) stop();
        p = Mem_Realloc(kFile, 60, "null", old, static_cast<int>(total));
        if (!p) stop();
        if (zero) std::memset(p, 0, static_cast<size_t>(total));
    }
    if (!old) ++g_live;
    return p;
}

void *Mem_Calloc_Counted(int size) { return Mem_Realloc_Counted(nullptr, size, 1); }

double **Mem_Resize_Matrix(double **old, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return nullptr;
    long long total = g_reserve + static_cast<long long>(rows) * static_cast<long long>(sizeof(double *)) +
                      static_cast<long long>(rows) * cols * static_cast<long long>(sizeof(double));
    if (total > 0x7FFFFFFF) stop();
    auto **m = static_cast<double **>(Mem_Realloc(kFile, 110, "null", old, static_cast<int>(total)));
    if (!m) stop();
    if (!old) g_live += 2;
    double *rows0 = reinterpret_cast<double *>(m + rows);
    for (int i = 0; i < rows; ++i) m[i] = rows0 + static_cast<long long>(i) * cols;
    return m;
}

void Mem_Resize_Doubles(int n, double **holder, const double *src) {
    if (!holder) return;
    if (n <= 0) {
        // nothing to hold: the old block is given back, not left behind, and the counter drops by
        // the two its allocation added
        if (*holder) --g_live;
        Mem_Free_Counted(holder);
        return;
    }
    long long total = g_reserve + 8LL * n;
    if (total > 0x7FFFFFFF) stop();
    bool was_null = *holder == nullptr;
    auto *p = static_cast<double *>(Mem_Realloc(kFile, 140, "null", *holder, static_cast<int>(total)));
    if (!p) stop();
    if (was_null) g_live += 2;
    if (src) std::memmove(p, src, sizeof(double) * static_cast<size_t>(n));
    *holder = p;
}

char *Mem_Strdup_Counted(const char *text) {
    ++g_live;
    return Mem_Strdup(kFile, 170, "null", text);
}

void Mem_Free_Counted(void *holder_address) {
    if (!holder_address) return;
    void **h = static_cast<void **>(holder_address);
    if (!*h) return;
    Mem_Free(kFile, 180, "null", *h);
    *h = nullptr;
    --g_live;
}

// The toolkit's stop when memory runs out: a message box in three lines, then the run's
// temporary files are removed and the program ends with status 0.
void Kit_Out_Of_Memory_Stop(void) {
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
    Draw_Message();
    Plat_Remove_Temp_Files();
    std::exit(0);
}
