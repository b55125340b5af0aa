// The component's path base and directory, names built as base + suffix (at most 260 characters,
// never cut silently), file operations on such names, and the table of five temporary files that
// are created and opened in one step and deleted when closed.
#include "path_files.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_env.h"

#include <algorithm>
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
int (*Path_Fault_Hook)(const char *step) = nullptr;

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

int g_journal_fd = -1;

bool fault(const char *step) { return Path_Fault_Hook && Path_Fault_Hook(step) != 0; }

// The name of a new file of this run in the folder of `beside`, "" when none can be made.
std::string run_file_name(const std::string &beside) {
    char name[1024];
    if (!Plat_Temp_Name(folder_of(beside).c_str(),
                        (temp_stem() + std::to_string(static_cast<long>(getpid())) + "-").c_str(), name, sizeof name))
        return "";
    return name;
}

// A copy of `path` under a new name, on the disk with the file's mode; "" when it cannot be made.
std::string copy_of(const std::string &path) {
    if (fault("copy")) return "";
    int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return "";
    struct stat st;
    std::string name = fstat(in, &st) == 0 ? run_file_name(path) : "";
    int out = name.empty() ? -1 : open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    bool good = out >= 0;
    char buf[65536];
    while (good) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n <= 0) {
            good = n == 0;
            break;
        }
        for (ssize_t off = 0; good && off < n;) {
            ssize_t w = write(out, buf + off, static_cast<size_t>(n - off));
            good = w > 0;
            off += good ? w : 0;
        }
    }
    good = good && fsync(out) == 0;
    if (out >= 0) good = close(out) == 0 && good;
    close(in);
    if (!good && !name.empty()) unlink(name.c_str());
    return good ? name : "";
}

// A second name of the file that a set replaces, so that it can be put back: a hard link where
// the file system has them, else a copy. "" when neither can be made.
std::string make_backup(const std::string &path) {
    std::string name = run_file_name(path);
    if (!name.empty() && !fault("link") && link(path.c_str(), name.c_str()) == 0) return name;
    return copy_of(path);
}

// A file of the set as the journal names it: its temporary file, its name, its backup ("" when
// it is new) and the identity of its new data.
struct Pair_Entry {
    std::string tmp, final_name, backup;
};

std::string absolute(const std::string &path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

// The journal of a set's replacement: "." + stem + ".bracket-" + pid + ".pair" beside the list.
// Its fields end in a zero byte: "bracket-pair 1", then "L", the list's name and the identity
// (device, inode) of its new data; then per file "F", its name, its backup ("" for none) and the
// identity of its new data. Written and on the disk before the first rename; "" on failure.
std::string journal_name(const std::string &list) {
    return folder_of(list) + "/" + temp_stem() + std::to_string(static_cast<long>(getpid())) + ".pair";
}

bool identity(const std::string &path, std::string &out) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    out = std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":" +
          std::to_string(static_cast<unsigned long long>(st.st_ino));
    return true;
}

std::string write_journal(const char *list_tmp, const char *list, const std::vector<Pair_Entry> &entries) {
    std::string text = std::string("bracket-pair 1") + '\0' + "L" + '\0' + absolute(list) + '\0';
    std::string id;
    if (!identity(list_tmp, id)) return "";
    text += id + '\0';
    for (const Pair_Entry &e : entries) {
        if (!identity(e.tmp, id)) return "";
        text += std::string("F") + '\0' + absolute(e.final_name) + '\0' +
                (e.backup.empty() ? std::string() : absolute(e.backup)) + '\0' + id + '\0';
    }
    const std::string name = journal_name(list);
    if (fault("journal")) return "";
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "";
    // locked while this run works on the pair: a later run leaves it alone (Path_Recover_Pairs)
    (void)flock(fd, LOCK_EX | LOCK_NB);
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(fd) != 0) {
        unlink(name.c_str());
        close(fd);
        return "";
    }
    g_journal_fd = fd;
    sync_file(folder_of(name).c_str(), O_RDONLY | O_DIRECTORY);
    return name;
}

// Ends the run's work on the pair; removes the journal unless keep (a backup that could not be
// put back: the next run tries again).
void close_journal(const std::string &journal, bool keep) {
    if (!journal.empty() && !keep) {
        unlink(journal.c_str());
        sync_file(folder_of(journal).c_str(), O_RDONLY | O_DIRECTORY);
    }
    if (g_journal_fd >= 0) close(g_journal_fd);
    g_journal_fd = -1;
}

// Puts a replaced file back: its backup to its name, or, for a file that was new, removes it.
bool restore(const Pair_Entry &e) {
    if (e.backup.empty()) return std::remove(e.final_name.c_str()) == 0 || errno == ENOENT;
    return !fault("restore") && std::rename(e.backup.c_str(), e.final_name.c_str()) == 0;
}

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
    // Each file that the set replaces first gets a backup (a hard link, else a copy): without one
    // nothing is replaced. A journal beside the list then names the pair's files, the backups and
    // the new files' identities, so that a run stopped between the renames is completed or rolled
    // back by the next (Path_Recover_Pairs). The held files take their places first, the list
    // last: its rename completes the pair.
    std::vector<Pair_Entry> entries;
    bool ok = true;
    for (const Held_File &h : set.held) {
        Pair_Entry e{h.tmp, h.final_name, ""};
        if (access(h.final_name.c_str(), F_OK) == 0) {
            e.backup = make_backup(h.final_name);
            if (e.backup.empty()) {
                g_join_failed = h.final_name;
                ok = false;
            }
        }
        entries.push_back(e);
        if (!ok) break;
    }
    std::string journal;
    if (ok && !entries.empty()) {   // a list alone takes its place in one rename
        journal = write_journal(tmp, final_name, entries);
        if (journal.empty()) {
            g_join_failed = final_name;
            ok = false;
        }
    }
    size_t renamed = 0;
    for (; ok && renamed < entries.size(); ++renamed) {
        const Pair_Entry &e = entries[renamed];
        if (fault("rename") || std::rename(e.tmp.c_str(), e.final_name.c_str()) != 0) {
            g_join_failed = e.final_name;
            ok = false;
            break;
        }
        Plat_Temp_File_Forget(e.tmp.c_str());
    }
    if (ok && (fault("rename list") || !put_in_place(tmp, final_name))) {
        g_join_failed = final_name;
        ok = false;
    }
    if (!ok) {
        // last first: a file replaced twice gets back what it held before the first time
        bool restored = true;
        for (size_t i = renamed; i-- > 0;) restored &= restore(entries[i]);
        for (size_t i = renamed; i < entries.size(); ++i) {
            if (!entries[i].backup.empty()) unlink(entries[i].backup.c_str());
        }
        for (const Held_File &h : set.held) drop(h.tmp);
        drop(tmp);
        // a backup that could not be put back stays, and so does the journal that names it
        close_journal(journal, !restored);
        return 1;
    }
    Plat_Temp_File_Forget(tmp);
    (void)fault("cleanup");  // the pair is replaced: what follows only tidies up
    close_journal(journal, false);
    for (const Pair_Entry &e : entries) {
        if (!e.backup.empty()) unlink(e.backup.c_str());
        sync_file(folder_of(e.final_name).c_str(), O_RDONLY | O_DIRECTORY);
    }
    return 0;
}

const char *Path_Join_Failed_Name(void) { return g_join_failed.c_str(); }

namespace {

// The pid in a name of the stem + pid + tail form, or 0 when the name is not of that form.
long run_of(const std::string &name, const std::string &stem, const char *tail, size_t tail_size) {
    if (name.compare(0, stem.size(), stem) != 0) return 0;
    size_t i = stem.size(), digits = 0;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i, ++digits;
    if (digits == 0 || digits > 9 || i + tail_size != name.size()) return 0;
    if (tail && name.compare(i, tail_size, tail) != 0) return 0;
    return std::strtol(name.c_str() + stem.size(), nullptr, 10);
}

bool run_is_gone(long pid) { return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// The journals of this component's pairs in its folder.
std::vector<std::string> journals_in(const std::string &dir, const std::string &stem) {
    std::vector<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (!d) return out;
    while (dirent *e = readdir(d))
        if (run_of(e->d_name, stem, ".pair", 5) > 0) out.push_back(dir + "/" + e->d_name);
    closedir(d);
    return out;
}

// A journal's fields (see write_journal); false when it is not one.
struct Journal {
    std::string list, list_id;
    std::vector<Pair_Entry> files;
    std::vector<std::string> ids;
};
bool read_journal(int fd, Journal &j) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    std::vector<std::string> f;
    for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        f.push_back(text.substr(start, end - start));
    if (f.size() < 4 || f[0] != "bracket-pair 1" || f[1] != "L" || (f.size() - 4) % 4 != 0) return false;
    j.list = f[2];
    j.list_id = f[3];
    for (size_t i = 4; i < f.size(); i += 4) {
        if (f[i] != "F") return false;
        j.files.push_back({"", f[i + 1], f[i + 2]});
        j.ids.push_back(f[i + 3]);
    }
    return true;
}

// Completes or rolls back the pair of one journal; "" when the journal is not one to act on.
std::string recover(const std::string &path) {
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return "";
    Journal j;
    // a run that holds it still works on the pair (its pid may mean nothing here)
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !read_journal(fd, j)) {
        close(fd);
        return "";
    }
    std::string id;
    bool done = true;
    std::string text;
    if (identity(j.list, id) && id == j.list_id) {
        // the list took its place: the pair was replaced, only the backups are left
        for (const Pair_Entry &e : j.files)
            if (!e.backup.empty()) unlink(e.backup.c_str());
        text = j.list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde abgeschlossen.\n";
    } else {
        for (size_t i = j.files.size(); i-- > 0;) {
            const Pair_Entry &e = j.files[i];
            std::string now;
            const bool replaced = identity(e.final_name, now) && now == j.ids[i];
            if (e.backup.empty()) {
                if (replaced) done &= std::remove(e.final_name.c_str()) == 0;
            } else if (access(e.backup.c_str(), F_OK) == 0) {
                std::string kept;
                // a backup that is a second name of the file still in place is only dropped
                if (!replaced && identity(e.backup, kept) && kept == now)
                    done &= unlink(e.backup.c_str()) == 0;
                else
                    done &= !fault("restore") && std::rename(e.backup.c_str(), e.final_name.c_str()) == 0;
            }
        }
        text = done ? j.list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde "
                               "zurückgenommen; die vorigen Dateien sind wiederhergestellt.\n"_cp
                    : j.list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf kann nicht "
                               "zurückgenommen werden.\n"_cp;
    }
    if (done) unlink(path.c_str());
    close(fd);
    sync_file(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY);
    return text;
}

std::string g_recovered;

}  // namespace

const char *Path_Recover_Pairs(void) {
    g_recovered.clear();
    const std::string dir = g_dir[0] ? std::string(g_dir) : std::string(".");
    const std::string stem = temp_stem();
    if (stem == ".bracket-") return g_recovered.c_str();
    for (const std::string &path : journals_in(dir, stem)) {
        size_t slash = path.find_last_of('/');
        if (run_is_gone(run_of(path.substr(slash + 1), stem, ".pair", 5))) g_recovered += recover(path);
    }
    return g_recovered.c_str();
}

int Path_Remove_Stale_Temps(void) {
    const std::string dir = g_dir[0] ? std::string(g_dir) : std::string(".");
    const std::string stem = temp_stem();
    if (stem == ".bracket-") return 0;   // no component: nothing is ours
    // the backups that a journal still names hold the only copy of a file: they stay
    std::vector<std::string> kept;
    for (const std::string &path : journals_in(dir, stem)) {
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        Journal j;
        if (fd >= 0 && read_journal(fd, j))
            for (const Pair_Entry &e : j.files)
                if (!e.backup.empty()) kept.push_back(e.backup.substr(e.backup.find_last_of('/') + 1));
        if (fd >= 0) close(fd);
    }
    DIR *d = opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (dirent *e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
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
