// The component's path base and directory, names built as base + suffix (at most 260 characters,
// never cut silently), file operations on such names, and the table of five temporary files that
// are created and opened in one step and deleted when closed.
#include "path_files.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_env.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
char g_base[261];
int g_base_len = 0;
char g_dir[261];
char g_result[261];

struct Temp_Slot {
    FILE *stream = nullptr;
    char name[261] = {};
};
Temp_Slot g_temp[5];

// base + suffix into out (limit characters at most); false when it does not fit.
bool build(std::string &out, const char *suffix, size_t limit = 260) {
    out.assign(g_base, static_cast<size_t>(g_base_len));
    if (suffix) out += suffix;
    return out.size() <= limit;
}

bool is_sep(char c) { return c == '\\' || c == '/'; }
} // namespace

const char *Path_Set_Component_Base(const char *text) {
    std::snprintf(g_base, sizeof g_base, "%s", text ? text : "");
    g_base_len = static_cast<int>(std::strlen(g_base));
    const char *sep = nullptr;
    for (const char *p = g_base; *p; ++p)
        if (is_sep(*p)) sep = p;
    const char *colon = std::strrchr(g_base, ':');
    if (sep) {
        size_t n = static_cast<size_t>(sep - g_base);
        if (n == 0 && *sep == '/') n = 1;   // a base in the root keeps "/"
        std::memcpy(g_dir, g_base, n);
        g_dir[n] = '\0';
    } else if (colon) {
        size_t n = static_cast<size_t>(colon - g_base) + 1;
        std::memcpy(g_dir, g_base, n);
        g_dir[n] = '\0';
    } else if (!getcwd(g_dir, sizeof g_dir)) {
        g_dir[0] = '\0';
    }
    return g_base;
}

const char *Path_Get_Component_Base(void) { return g_base; }
const char *Path_Get_Component_Dir(void) { return g_dir; }

char *Path_Build_From_Base(char *buf, const char *suffix, int n) {
    if (!buf || n < 1) return nullptr;
    std::string name;
    build(name, suffix, static_cast<size_t>(n - 1));
    size_t len = name.size() < static_cast<size_t>(n - 1) ? name.size() : static_cast<size_t>(n - 1);
    std::memcpy(buf, name.data(), len);
    buf[len] = '\0';
    return name.size() <= static_cast<size_t>(n - 1) ? buf : nullptr;
}

const char *Path_Base_With_Suffix(const char *suffix) {
    std::string name;
    bool ok = build(name, suffix);
    std::snprintf(g_result, sizeof g_result, "%s", name.c_str());
    return ok ? g_result : nullptr;
}

FILE *Path_Open_With_Suffix(const char *suffix, const char *mode) {
    std::string name;
    if (!build(name, suffix) || !mode) return nullptr;
    return std::fopen(name.c_str(), mode);
}

FILE *Path_Open_Regular(const char *path, const char **reason) {
    const char *why = nullptr;
    FILE *f = nullptr;
    struct stat st{};
    int fd = path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd < 0) {
        int e = path ? errno : ENOENT;
        if (e == ENOENT) why = path && lstat(path, &st) == 0 ? "Verknüpfung ohne Ziel"_cp : nullptr;
        else if (e == EACCES || e == EPERM) why = "keine Leseberechtigung";
        else if (e == ELOOP) why = "Verknüpfungsschleife"_cp;
        else why = "Datei lässt sich nicht öffnen"_cp;
    } else if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "Verzeichnis statt Datei" : "keine gewöhnliche Datei"_cp;
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || !(f = fdopen(fd, "r"))) {
        why = "Datei lässt sich nicht öffnen"_cp;
    }
    if (!f && fd >= 0) close(fd);
    if (reason) *reason = why;
    return f;
}

const char *Path_Read_Error_Reason(void) { return "E/A-Fehler beim Lesen"; }

int Path_Exists_With_Suffix(const char *suffix) {
    std::string name;
    if (!build(name, suffix)) return 0;
    return access(name.c_str(), F_OK) == 0 ? 1 : 0;
}

int Path_Remove_With_Suffix(const char *suffix) {
    std::string name;
    if (!build(name, suffix)) return 1;
    return std::remove(name.c_str()) == 0 ? 0 : 1;
}

int Path_Copy_With_Suffix(const char *src_suffix, const char *dst_suffix, int flag) {
    std::string src, dst;
    if (!build(src, src_suffix) || !build(dst, dst_suffix)) return 0;
    return NXECopyFile(src.c_str(), dst.c_str(), flag) != 0 ? 1 : 0;
}

int Path_Rename_With_Suffix(const char *old_suffix, const char *new_suffix) {
    std::string from, to;
    if (!build(from, old_suffix) || !build(to, new_suffix)) return 0;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 1 : 0;
}

int Path_Remove_Matching(const char *pattern_suffix) {
    std::string pattern;
    if (!build(pattern, pattern_suffix)) return -1;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (is_sep(pattern[i])) cut = i + 1;
    if (cut == std::string::npos) {
        size_t colon = pattern.find(':');
        cut = colon == std::string::npos ? 0 : colon + 1;
    }
    std::string dir = pattern.substr(0, cut);
    int count = 0;
    DOS_Find d{};
    for (int r = DOSFindFirstFile(pattern.c_str(), &d); r == 0; r = DOSFindNext(&d)) {
        std::string full = dir + d.name;
        if (full.size() > 260) continue;
        Plat_Path_Normalise(full.data());
        // only files that are really gone are counted
        if (std::remove(full.c_str()) == 0) ++count;
    }
    DOSFindClose(&d);
    return count;
}

char *Path_Temp_File_Name(char *buf) {
    if (!buf) return nullptr;
    if (Plat_Temp_Name(NXEGetEnv("TEMP"), "NXE", buf, 261)) return buf;
    if (Plat_Temp_Name(nullptr, "NXE_", buf, 261)) return buf;
    return nullptr;
}

FILE *Temp_File_Open(const char *mode) {
    for (Temp_Slot &s : g_temp) {
        if (s.stream) continue;
        FILE *f = Plat_Temp_File_Create(NXEGetEnv("TEMP"), "NXE", mode, s.name, sizeof s.name);
        if (!f) f = Plat_Temp_File_Create(nullptr, "NXE_", mode, s.name, sizeof s.name);
        s.stream = f;
        return f;
    }
    return nullptr;
}

int Temp_File_Close(FILE *stream) {
    if (!stream) return 0;
    for (Temp_Slot &s : g_temp) {
        if (s.stream != stream) continue;
        int r = std::fclose(stream);
        s.stream = nullptr;
        std::remove(s.name);
        Plat_Temp_File_Forget(s.name);
        return r == 0 ? 1 : 0;
    }
    return 0;
}

FILE *Path_Begin_Replace(const char *final_name, char *tmp, int size) {
    if (!final_name || !*final_name || !tmp || size < 1) return nullptr;
    std::string name = final_name;
    size_t slash = name.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string(".") : name.substr(0, slash == 0 ? 1 : slash);
    return Plat_Temp_File_Create(dir.c_str(), ".bracket-", "w", tmp, size);
}

int Path_End_Replace(FILE *stream, const char *tmp, const char *final_name, int failed) {
    if (!stream || !tmp) return 1;
    bool bad = failed != 0;
    bad |= std::fflush(stream) != 0 || std::ferror(stream);
    bad |= std::fclose(stream) != 0;
    struct stat st;
    mode_t mode = final_name && stat(final_name, &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (!bad) bad = !final_name || chmod(tmp, mode) != 0;
    if (!bad) bad = std::rename(tmp, final_name) != 0;
    if (bad) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
    return bad ? 1 : 0;
}
