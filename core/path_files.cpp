// The component's path base and directory, names built as base + suffix (at most 260 characters,
// never cut silently), file operations on such names, and the table of five temporary files that
// are created and opened in one step and deleted when closed.
#include "path_files.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_env.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

FILE *(*Path_Replace_Stream_Hook)(FILE *stream, const char *final_name) = nullptr;

namespace {

// The name part of the replacement files of this component: "." + the component's file stem (at
// most 200 bytes, so that the name stays within the system's limit) + ".bracket-"; without a
// component, ".bracket-".
std::string temp_stem() {
    std::string stem(g_base, static_cast<size_t>(g_base_len));
    size_t slash = stem.find_last_of("/\\");
    if (slash != std::string::npos) stem.erase(0, slash + 1);
    if (stem.size() > 200) stem.resize(200);
    return stem.empty() ? std::string(".bracket-") : "." + stem + ".bracket-";
}

std::string folder_of(const std::string &name) {
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : name.substr(0, slash == 0 ? 1 : slash);
}

// Flushes a file's data to the disk (through a descriptor of its own: the writer's stream may be
// closed, or not be backed by a descriptor).
bool sync_file(const char *path, int flags) {
    int fd = open(path, flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;   // EINVAL: no syncing here
    close(fd);
    return ok;
}

// A finished temporary file made ready to take its place: on the disk, with the mode of the file
// it replaces.
bool settle(const char *tmp, const char *final_name) {
    struct stat st;
    mode_t mode = stat(final_name, &st) == 0 ? (st.st_mode & 07777) : 0644;
    return sync_file(tmp, O_RDONLY) && chmod(tmp, mode) == 0;
}

// Renames into place and makes the rename itself last (the folder's entry on the disk).
bool put_in_place(const char *tmp, const char *final_name) {
    if (std::rename(tmp, final_name) != 0) return false;
    sync_file(folder_of(final_name).c_str(), O_RDONLY | O_DIRECTORY);
    return true;
}

void drop(const std::string &tmp) {
    std::remove(tmp.c_str());
    Plat_Temp_File_Forget(tmp.c_str());
}

// Files finished while an output list was being written: they wait under their temporary names
// and take their places together with the list, or are dropped with it.
struct Held_File {
    std::string tmp, final_name;
};
struct Joined_Set {
    std::string owner_tmp;            // the list's temporary file
    std::vector<Held_File> held;
    std::string failed;               // the first of them that could not be written
};
std::vector<Joined_Set> g_joins;
std::string g_join_failed;

} // namespace

FILE *Path_Begin_Replace(const char *final_name, char *tmp, int size) {
    if (!final_name || !*final_name || !tmp || size < 1) return nullptr;
    const std::string prefix = temp_stem() + std::to_string(static_cast<long>(getpid())) + "-";
    FILE *f = Plat_Temp_File_Create(folder_of(final_name).c_str(), prefix.c_str(), "w", tmp, size);
    // the lock tells a later run that this file belongs to a live run (Path_Remove_Stale_Temps)
    if (f) (void)flock(fileno(f), LOCK_EX | LOCK_NB);
    if (f && Path_Replace_Stream_Hook) f = Path_Replace_Stream_Hook(f, final_name);
    if (!f) {
        std::remove(tmp);
        Plat_Temp_File_Forget(tmp);
    }
    return f;
}

int Path_End_Replace(FILE *stream, const char *tmp, const char *final_name, int failed) {
    if (!stream || !tmp) return 1;
    bool bad = failed != 0;
    bad |= std::fflush(stream) != 0 || std::ferror(stream);
    bad |= std::fclose(stream) != 0;
    if (!bad) bad = !final_name || !settle(tmp, final_name);
    if (!bad) bad = !put_in_place(tmp, final_name);
    if (bad) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
    return bad ? 1 : 0;
}

void Path_Join_Begin(const char *owner_tmp) {
    if (owner_tmp) g_joins.push_back({owner_tmp, {}, {}});
}

int Path_End_Replace_Joined(const char *tmp, const char *final_name, int failed) {
    if (!tmp) return 1;
    const bool bad = failed != 0 || !final_name || !settle(tmp, final_name);
    if (g_joins.empty()) {
        if (!bad && put_in_place(tmp, final_name)) {
            Plat_Temp_File_Forget(tmp);
            return 0;
        }
        drop(tmp);
        return 1;
    }
    Joined_Set &set = g_joins.back();
    if (bad) {
        drop(tmp);
        if (set.failed.empty()) set.failed = final_name ? final_name : "";
        return 1;
    }
    set.held.push_back({tmp, final_name});
    return 0;
}

int Path_Join_End(FILE *stream, const char *tmp, const char *final_name, int failed) {
    g_join_failed.clear();
    Joined_Set set;
    for (auto it = g_joins.begin(); it != g_joins.end(); ++it)
        if (tmp && it->owner_tmp == tmp) {
            set = std::move(*it);
            g_joins.erase(it);
            break;
        }
    bool bad = failed != 0 || !stream || !tmp || !final_name;
    if (stream) {
        bad |= std::fflush(stream) != 0 || std::ferror(stream);
        bad |= std::fclose(stream) != 0;
    }
    if (!bad) bad = !settle(tmp, final_name);
    if (bad || !set.failed.empty()) {
        g_join_failed = !set.failed.empty() ? set.failed : std::string(final_name ? final_name : "");
        for (const Held_File &h : set.held) drop(h.tmp);
        if (tmp) drop(tmp);
        return 1;
    }
    // The held files first, each with a hard link to the file it replaces, so that a list that
    // then cannot take its place puts them back.
    struct Done {
        std::string final_name, backup;
    };
    std::vector<Done> done;
    bool ok = true;
    for (const Held_File &h : set.held) {
        std::string backup;
        char name[1024];
        if (access(h.final_name.c_str(), F_OK) == 0 &&
            Plat_Temp_Name(folder_of(h.final_name).c_str(),
                           (temp_stem() + std::to_string(static_cast<long>(getpid())) + "-").c_str(), name,
                           sizeof name) &&
            link(h.final_name.c_str(), name) == 0)
            backup = name;
        if (!ok || std::rename(h.tmp.c_str(), h.final_name.c_str()) != 0) {
            if (ok) g_join_failed = h.final_name;
            ok = false;
            if (!backup.empty()) unlink(backup.c_str());
            drop(h.tmp);
            continue;
        }
        Plat_Temp_File_Forget(h.tmp.c_str());
        done.push_back({h.final_name, backup});
    }
    if (ok && !put_in_place(tmp, final_name)) {
        g_join_failed = final_name;
        ok = false;
    }
    if (!ok) {
        drop(tmp);
        for (const Done &d : done) {
            if (!d.backup.empty()) std::rename(d.backup.c_str(), d.final_name.c_str());
            else std::remove(d.final_name.c_str());
        }
        return 1;
    }
    Plat_Temp_File_Forget(tmp);
    for (const Done &d : done) {
        if (!d.backup.empty()) unlink(d.backup.c_str());
        sync_file(folder_of(d.final_name).c_str(), O_RDONLY | O_DIRECTORY);
    }
    return 0;
}

const char *Path_Join_Failed_Name(void) { return g_join_failed.c_str(); }

int Path_Remove_Stale_Temps(void) {
    const std::string dir = g_dir[0] ? std::string(g_dir) : std::string(".");
    const std::string stem = temp_stem();
    if (stem == ".bracket-") return 0;   // no component: nothing is ours
    DIR *d = opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, stem.size(), stem) != 0) continue;
        // stem, the pid of the run that made it, '-', six characters of mkstemp
        size_t i = stem.size(), digits = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i, ++digits;
        if (digits == 0 || digits > 9 || i + 7 != name.size() || name[i] != '-') continue;
        const long pid = std::strtol(name.c_str() + stem.size(), nullptr, 10);
        if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;   // its run lives
        const std::string path = dir + "/" + name;
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        // a run of another process space that holds it still (its pid means nothing here)
        const bool ours = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (ours && unlink(path.c_str()) == 0) ++removed;
        close(fd);
    }
    closedir(d);
    return removed;
}
