// Run-time services: console diagnostics, timing slots, the idle-callback stack, text
// substitution in files and small file queries. All state lives for the whole run.
#include "runtime_services.h"

#include "path_files.h"
#include "plat_os.h"
#include "vexowin_sheet.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

static void *g_io_log_switch = reinterpret_cast<void *>(1);
static void *g_timing_switch = nullptr;
static long long g_timing_starts[100];
static int g_timing_first_start = 1;
static std::vector<CallSometimes_Fn> g_call_sometimes_stack;
static int g_section_tool_first = 1;
static int g_section_tool_answer = 0;

// Hands the idle callback to the sheet editor (null: none).
static void call_sometimes_install(CallSometimes_Fn fn) { Set_CallSometimesFunc_to_PS(fn); }

void *Io_Set_Log_Switch(void *sw) {
    g_io_log_switch = sw;
    return sw;
}

int Io_Log_Printf(const char *fmt, ...) {
    if (!g_io_log_switch) return 0;
    va_list ap;
    va_start(ap, fmt);
    int r = std::vprintf(fmt, ap);
    va_end(ap);
    std::fflush(stdout);
    return r;
}

void Timing_Enable(void *sw) {
    if (sw) {
        Io_Log_Printf("\n>> Rechenzeitmessung aktiviert\n");
        g_timing_switch = sw;
    } else {
        if (g_timing_switch) Io_Log_Printf("\n>> Rechenzeitmessung deaktiviert\n");
        g_timing_switch = nullptr;
    }
}

void Timing_Start(int slot) {
    if (!g_timing_switch || slot < 0 || slot > 99) return;
    if (g_timing_first_start) {
        g_timing_first_start = 0;
        for (long long &t : g_timing_starts) t = 0;
    }
    g_timing_starts[slot] = Plat_Clock_Ms();
}

void Timing_Stop(int slot, const char *label) {
    if (!g_timing_switch || slot < 0 || slot > 99) return;
    float sec = static_cast<float>(static_cast<double>(Plat_Clock_Ms() - g_timing_starts[slot]) * 0.001);
    if (label) Io_Log_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, sec, label);
    else Io_Log_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, sec);
}

void CallSometimes_Push(CallSometimes_Fn fn) {
    if (g_call_sometimes_stack.size() == g_call_sometimes_stack.capacity())
        g_call_sometimes_stack.reserve(g_call_sometimes_stack.capacity() + 10);
    g_call_sometimes_stack.push_back(fn);
    call_sometimes_install(fn);
}

void CallSometimes_Pop(void) {
    if (!g_call_sometimes_stack.empty()) g_call_sometimes_stack.pop_back();
    call_sometimes_install(g_call_sometimes_stack.empty() ? nullptr : g_call_sometimes_stack.back());
}

void CallSometimes_Suspend(void) { call_sometimes_install(nullptr); }

void CallSometimes_Resume(void) {
    call_sometimes_install(g_call_sometimes_stack.empty() ? nullptr : g_call_sometimes_stack.back());
}

void CallSometimes_Clear(void) {
    g_call_sometimes_stack.clear();
    call_sometimes_install(nullptr);
}

// Reads one whole line (with its line end) into s; false at the end of the file.
static bool ulmo_read_line(FILE *f, std::string &s) {
    s.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        s.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !s.empty();
}

int File_Replace_Text(const char *name, const char *pattern, const char *replacement) {
    if (!name || !pattern || !replacement || !*pattern) return -1;
    FILE *in = std::fopen(name, "r");
    if (!in) return -1;
    // the new text is written under a new name beside the file and renamed into place, so the
    // original is never lost and nothing is written through a link
    char tmp_name[1024];
    FILE *out = Path_Begin_Replace(name, tmp_name, sizeof tmp_name);
    if (!out) {
        std::fclose(in);
        return -1;
    }
    // whole lines are searched, so a pattern is found wherever it stands in a long line
    size_t plen = std::strlen(pattern);
    int count = 0;
    bool write_ok = true;
    std::string line, built;
    while (ulmo_read_line(in, line)) {
        built.clear();
        size_t from = 0, at;
        while ((at = line.find(pattern, from, plen)) != std::string::npos) {
            built.append(line, from, at - from);
            built.append(replacement);
            count++;
            from = at + plen;
        }
        built.append(line, from, std::string::npos);
        if (std::fwrite(built.data(), 1, built.size(), out) != built.size()) write_ok = false;
    }
    bool read_ok = !std::ferror(in);
    std::fclose(in);
    // nothing to change: the original stays untouched
    const int failed = !read_ok || !write_ok || count == 0 ? 1 : 0;
    if (Path_End_Replace(out, tmp_name, name, failed) != 0) return read_ok && write_ok && count == 0 ? 0 : -1;
    return count;
}

int File_Modification_Time(const char *name) {
    struct stat st;
    if (!name || stat(name, &st) != 0) return -1;
    return static_cast<int>(st.st_mtime);
}

int File_Query_Status(const char *name) {
    struct stat st;
    if (!name) return -1;
    return stat(name, &st) == 0 ? 0 : -1;
}

int Tool_Section_Program_Installed(void) {
    if (!g_section_tool_first) return g_section_tool_answer;
    g_section_tool_first = 0;
    const char *exec = std::getenv("EXEC");
    if (!exec) return 0;
    std::string path = std::string(exec) + "/QV-SECT/Tarvo";
    if (access(path.c_str(), F_OK) == 0) g_section_tool_answer = 1;
    return g_section_tool_answer;
}
