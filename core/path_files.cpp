// The component's path base and directory, names built as base + suffix (at most 260 characters,
// never cut silently), file operations on such names, and the table of five temporary files that
// are created and opened in one step and deleted when closed.
#include "path_files.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_env.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <pwd.h>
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

// The last replacement or copy of a file that failed: the file and why, in the words of a box.
std::string g_write_failed;
const char *g_write_reason = "";
void note_write_failure(const std::string &name, const char *reason) {
    g_write_failed = name;
    g_write_reason = reason;
}

// The words of a box for a write that failed with errno e.
const char *write_reason(int e) {
    switch (e) {
    case EACCES:
    case EPERM: return "keine Schreibberechtigung im Verzeichnis";
    case EROFS: return "Dateisystem schreibgeschützt"_cp;
    case ENOSPC:
    case EDQUOT: return "kein Platz auf dem Datenträger"_cp;
    case ENOENT:
    case ENOTDIR: return "Verzeichnis nicht vorhanden";
    case EFBIG: return "Datei zu groß"_cp;
    case EIO: return "E/A-Fehler beim Schreiben";
    case EISDIR: return "Verzeichnis statt Datei";
    default: return "Datei lässt sich nicht schreiben"_cp;
    }
}

// Why a write into a stream failed some calls ago: errno may have been set again since, so only
// what stops writes on the disk is taken from it.
const char *stream_reason(int e) {
    const bool disk = e == ENOSPC || e == EDQUOT || e == EFBIG || e == EIO || e == EROFS;
    return write_reason(disk ? e : 0);
}

// Flushes and closes the stream of a finished file: "" when that and its writer (failed 0)
// succeeded, else why not.
const char *finish_stream(FILE *stream, int failed) {
    const char *reason = "";
    if (std::fflush(stream) != 0)
        reason = write_reason(errno);
    else if (std::ferror(stream))
        reason = stream_reason(errno);
    if (std::fclose(stream) != 0 && !*reason) reason = write_reason(errno);
    if (failed != 0 && !*reason) reason = write_reason(0);
    return reason;
}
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

std::string Path_Name_Text(const char *name) { return plat::path_text(name ? name : ""); }

std::string Path_Name_Prefix(const std::string &name, std::size_t count) {
    if (!plat::utf8_well_formed(name.data(), name.size())) return name.substr(0, count);
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < name.size(); ++n) plat::utf8_next(name.data(), name.size(), end);
    return name.substr(0, end);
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
    if (mode[0] == 'w' || mode[0] == 'a') return Path_Open_Replacing(name.c_str(), mode);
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

namespace {
bool copy_bytes(int in, int out);
std::string folder_of(const std::string &name);
bool sync_file(const char *path, int flags);
}  // namespace

int Path_Copy_To_New(const char *src, const char *dst) {
    if (!src || !dst || !*dst) return 1;
    const int in = open(src, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (in < 0 || fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (in >= 0) close(in);
        note_write_failure(src, "Datei lässt sich nicht öffnen"_cp);
        return 1;
    }
    const int out = open(dst, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const int e = errno;
        close(in);
        if (e != EEXIST) note_write_failure(dst, write_reason(e));
        return e == EEXIST ? -1 : 1;
    }
    errno = 0;
    bool good = fcntl(in, F_SETFL, fcntl(in, F_GETFL) & ~O_NONBLOCK) == 0 && copy_bytes(in, out);
    good = close(out) == 0 && good;
    const int e = errno;
    close(in);
    good = good && sync_file(folder_of(dst).c_str(), O_RDONLY | O_DIRECTORY);
    if (!good) {
        note_write_failure(dst, write_reason(e ? e : errno));
        unlink(dst);
    }
    return good ? 0 : 1;
}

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
// it replaces, or as the file mode mask asks for a new one.
bool settle(const char *tmp, const char *final_name) {
    struct stat st;
    mode_t mode = stat(final_name, &st) == 0 ? (st.st_mode & 07777) : static_cast<mode_t>(Plat_New_File_Mode());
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
    const char *reason = "";          // and why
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

// Copies the rest of in to out and puts out's data on the disk; false when a read, a write or
// the flush failed.
bool copy_bytes(int in, int out) {
    char buf[65536];
    for (;;) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) return false;
        for (ssize_t off = 0; off < n;) {
            const ssize_t w = write(out, buf + off, static_cast<size_t>(n - off));
            if (w <= 0) return false;
            off += w;
        }
    }
    return fsync(out) == 0;
}

// A copy of `path` under a new name, on the disk with the file's mode; "" when it cannot be made.
std::string copy_of(const std::string &path) {
    if (fault("copy")) return "";
    int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return "";
    struct stat st;
    std::string name = fstat(in, &st) == 0 ? run_file_name(path) : "";
    int out = name.empty() ? -1 : open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    bool good = out >= 0 && copy_bytes(in, out);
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

std::string bare_name(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

// The identity of a file's data: device and inode.
struct File_Id {
    unsigned long long dev = 0, ino = 0;
};

std::string id_text(const struct stat &st) {
    return std::to_string(static_cast<unsigned long long>(st.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(st.st_ino));
}

bool identity(const std::string &path, std::string &out) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    out = id_text(st);
    return true;
}

bool parse_id(const std::string &text, File_Id &id) {
    char *end = nullptr;
    errno = 0;
    id.dev = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != ':') return false;
    const char *ino = end + 1;
    id.ino = std::strtoull(ino, &end, 10);
    return errno == 0 && end != ino && *end == '\0';
}

// The journal of a set's replacement: "." + stem + ".bracket-" + pid + ".pair" beside the list.
// Its fields end in a zero byte: "bracket-pair 2", "J" and the identity (device:inode) of the
// journal itself; "L", the list's name and the identity of its new data; per file "F", its name,
// its backup ("" for none) and the identity of its new data; "E" closes it. Every name is a bare
// name in the journal's folder: the journal acts only there, wherever that folder has gone since.
// Written and on the disk before the first rename; "" on failure.
std::string journal_name(const std::string &list) {
    return folder_of(list) + "/" + temp_stem() + std::to_string(static_cast<long>(getpid())) + ".pair";
}

std::string recover_journal(int dir, const std::string &dir_name, const std::string &name);
void clear_copy_leftovers(const std::string &list, const std::vector<Pair_Entry> &entries);

// Creates the journal file, never through a link and never over a file that is there; a journal
// of an earlier run of the same process id (or one of this run that could not be finished) is
// completed or rolled back first.
int create_journal(const std::string &name) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(name.c_str(), flags, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
    const std::string folder = folder_of(name);
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    (void)recover_journal(dir, folder, bare_name(name));
    close(dir);
    return open(name.c_str(), flags, 0600);
}

std::string write_journal(const char *list_tmp, const char *list, const std::vector<Pair_Entry> &entries) {
    const std::string folder = folder_of(list);
    std::string body = std::string("L") + '\0' + bare_name(list) + '\0';
    std::string id;
    if (!identity(list_tmp, id)) return "";
    body += id + '\0';
    for (const Pair_Entry &e : entries) {
        // the journal names files of its own folder only
        if (folder_of(e.final_name) != folder || (!e.backup.empty() && folder_of(e.backup) != folder)) return "";
        if (!identity(e.tmp, id)) return "";
        body += std::string("F") + '\0' + bare_name(e.final_name) + '\0' +
                (e.backup.empty() ? std::string() : bare_name(e.backup)) + '\0' + id + '\0';
    }
    body += std::string("E") + '\0';
    const std::string name = journal_name(list);
    if (fault("journal")) return "";
    int fd = create_journal(name);
    if (fd < 0) return "";
    // locked while this run works on the pair: a later run leaves it alone (Path_Recover_Pairs)
    (void)flock(fd, LOCK_EX | LOCK_NB);
    struct stat self;
    std::string text;
    if (fstat(fd, &self) == 0) text = std::string("bracket-pair 2") + '\0' + "J" + '\0' + id_text(self) + '\0' + body;
    if (text.empty() || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(fd) != 0) {
        unlink(name.c_str());
        close(fd);
        return "";
    }
    g_journal_fd = fd;
    sync_file(folder.c_str(), O_RDONLY | O_DIRECTORY);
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
// The backup gets back the file's mode, which its replacement was given (settle).
bool restore(const Pair_Entry &e) {
    if (e.backup.empty()) return std::remove(e.final_name.c_str()) == 0 || errno == ENOENT;
    struct stat now;
    const bool known = stat(e.final_name.c_str(), &now) == 0;
    if (fault("restore") || std::rename(e.backup.c_str(), e.final_name.c_str()) != 0) return false;
    if (known) (void)chmod(e.final_name.c_str(), now.st_mode & 07777);
    return true;
}

// The stopping signals a program may catch are held back while a set takes its place, so that a
// stop asked for in between (kill, Ctrl+C, a closed terminal) finds the pair whole or rolled back.
struct Held_Signals {
    sigset_t held{}, before{};
    Held_Signals() {
        sigemptyset(&held);
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&held, sig);
        sigprocmask(SIG_BLOCK, &held, &before);
    }
    // whether a stop was asked for meanwhile (it takes its course when the signals are released);
    // a signal the run ignores (SIGHUP under nohup) is held as pending all the same, but is
    // dropped when released and stops nothing
    bool stop_pending() const {
        sigset_t pending;
        if (sigpending(&pending) != 0) return false;
        for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
            if (!sigismember(&pending, sig) || sigismember(&before, sig)) continue;
            struct sigaction action {};
            if (sigaction(sig, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO) &&
                action.sa_handler == SIG_IGN)
                continue;
            return true;
        }
        return false;
    }
    ~Held_Signals() { sigprocmask(SIG_SETMASK, &before, nullptr); }
    Held_Signals(const Held_Signals &) = delete;
    Held_Signals &operator=(const Held_Signals &) = delete;
};

// The last word of a run that is stopped right after a set: whether its list took its place.
void say_before_stop(const Held_Signals &signals, const char *list, bool replaced) {
    if (!signals.stop_pending()) return;
    const std::string line = std::string(list ? list : "") +
                             (replaced ? ": Die Ausgabeliste wurde ersetzt; der Lauf wird abgebrochen.\n"
                                       : ": Die Ausgabeliste wurde nicht ersetzt; der Lauf wird abgebrochen.\n");
    Plat_Console_Write(stderr, line.c_str());
    std::fflush(stderr);  // the stop follows at once
}

} // namespace

namespace {
FILE *begin_replace(const char *final_name, char *tmp, int size, const char *mode) {
    if (!final_name || !*final_name || !tmp || size < 1) return nullptr;
    note_write_failure("", "");
    // a file the user made read-only is left as it is: its writer fails as on a file it cannot open
    if (Plat_File_Read_Only(final_name)) {
        note_write_failure(final_name, "Datei schreibgeschützt"_cp);
        errno = EACCES;
        return nullptr;
    }
    const std::string prefix = temp_stem() + std::to_string(static_cast<long>(getpid())) + "-";
    FILE *f = Plat_Temp_File_Create(folder_of(final_name).c_str(), prefix.c_str(), mode, tmp, size);
    if (!f) note_write_failure(final_name, write_reason(errno));
    // the lock tells a later run that this file belongs to a live run (Path_Remove_Stale_Temps)
    if (f) (void)flock(fileno(f), LOCK_EX | LOCK_NB);
    if (f && Path_Replace_Stream_Hook && !(f = Path_Replace_Stream_Hook(f, final_name)))
        note_write_failure(final_name, write_reason(0));
    if (!f) {
        std::remove(tmp);
        Plat_Temp_File_Forget(tmp);
    }
    return f;
}

// A stream that writes a file the journal's way (Path_Open_Replacing): its writes go to a new
// temporary file, which its close puts in place.
struct Replacing_Stream {
    FILE *inner;
    std::string tmp, final_name;
    bool failed = false;
};

ssize_t replacing_read(void *cookie, char *buf, size_t n) {
    auto *s = static_cast<Replacing_Stream *>(cookie);
    const size_t got = std::fread(buf, 1, n, s->inner);
    return got == 0 && std::ferror(s->inner) ? -1 : static_cast<ssize_t>(got);
}

ssize_t replacing_write(void *cookie, const char *buf, size_t n) {
    auto *s = static_cast<Replacing_Stream *>(cookie);
    const size_t put = std::fwrite(buf, 1, n, s->inner);
    if (put < n) s->failed = true;
    return put == 0 && n > 0 ? -1 : static_cast<ssize_t>(put);
}

int replacing_seek(void *cookie, off64_t *pos, int whence) {
    auto *s = static_cast<Replacing_Stream *>(cookie);
    if (std::fflush(s->inner) != 0 || fseeko(s->inner, *pos, whence) != 0) return -1;
    *pos = ftello(s->inner);
    return *pos < 0 ? -1 : 0;
}

int replacing_close(void *cookie) {
    auto *s = static_cast<Replacing_Stream *>(cookie);
    const int r = Path_End_Replace(s->inner, s->tmp.c_str(), s->final_name.c_str(), s->failed ? 1 : 0);
    delete s;
    return r == 0 ? 0 : -1;
}

// Copies what the file `path` holds to the end of out: only a regular file of its own, never what
// a link names; true when there is no file.
bool copy_present(const char *path, FILE *out) {
    const int in = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return errno == ENOENT;
    struct stat st;
    bool good = fstat(in, &st) == 0 && S_ISREG(st.st_mode);
    char buf[65536];
    while (good) {
        const ssize_t n = read(in, buf, sizeof buf);
        if (n <= 0) {
            good = n == 0;
            break;
        }
        good = std::fwrite(buf, 1, static_cast<size_t>(n), out) == static_cast<size_t>(n);
    }
    close(in);
    return good;
}
}  // namespace

FILE *Path_Begin_Replace(const char *final_name, char *tmp, int size) {
    return begin_replace(final_name, tmp, size, "w");
}

FILE *Path_Open_Replacing(const char *path, const char *mode) {
    if (!path || !*path || !mode || (mode[0] != 'w' && mode[0] != 'a')) return nullptr;
    const bool update = std::strchr(mode, '+') != nullptr;
    char tmp[1024];
    FILE *inner = begin_replace(path, tmp, sizeof tmp, update ? "w+" : "w");
    if (!inner) return nullptr;
    if (mode[0] == 'a' && !copy_present(path, inner)) {
        note_write_failure(path, "Datei lässt sich nicht öffnen"_cp);
        std::fclose(inner);
        drop(tmp);
        errno = EACCES;
        return nullptr;
    }
    auto *s = new Replacing_Stream{inner, tmp, path};
    const cookie_io_functions_t io{replacing_read, replacing_write, replacing_seek, replacing_close};
    FILE *f = fopencookie(s, update ? "w+" : "w", io);
    if (!f) {
        std::fclose(inner);
        drop(tmp);
        delete s;
    }
    return f;
}

int Path_End_Replace(FILE *stream, const char *tmp, const char *final_name, int failed) {
    if (!stream || !tmp) return 1;
    const char *reason = finish_stream(stream, failed);
    if (!*reason && (!final_name || !settle(tmp, final_name) || !put_in_place(tmp, final_name)))
        reason = write_reason(errno);
    const bool bad = *reason != 0;
    if (bad) {
        note_write_failure(final_name ? final_name : "", reason);
        std::remove(tmp);
    }
    Plat_Temp_File_Forget(tmp);
    return bad ? 1 : 0;
}

void Path_Join_Begin(const char *owner_tmp) {
    if (owner_tmp) g_joins.push_back({owner_tmp, {}, {}});
}

int Path_End_Replace_Joined(const char *tmp, const char *final_name, int failed) {
    if (!tmp) return 1;
    // the writer has closed the stream: a write or close that failed has just set errno; a file
    // that could not be begun has its reason already
    const char *reason = failed == 0 ? "" : *tmp ? stream_reason(errno) : g_write_reason;
    if (failed != 0 && !*reason) reason = write_reason(0);
    if (!*reason && (!final_name || !settle(tmp, final_name))) reason = write_reason(errno);
    if (g_joins.empty()) {
        if (!*reason && put_in_place(tmp, final_name)) {
            Plat_Temp_File_Forget(tmp);
            return 0;
        }
        note_write_failure(final_name ? final_name : "", *reason ? reason : write_reason(errno));
        drop(tmp);
        return 1;
    }
    Joined_Set &set = g_joins.back();
    if (*reason) {
        drop(tmp);
        if (set.failed.empty()) {
            set.failed = final_name ? final_name : "";
            set.reason = reason;
        }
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
    const char *reason = stream ? finish_stream(stream, failed) : write_reason(0);
    if (!*reason && (!tmp || !final_name)) reason = write_reason(0);
    if (!*reason && !settle(tmp, final_name)) reason = write_reason(errno);
    if (*reason || !set.failed.empty()) {
        g_join_failed = !set.failed.empty() ? set.failed : std::string(final_name ? final_name : "");
        note_write_failure(g_join_failed, !set.failed.empty() ? set.reason : reason);
        for (const Held_File &h : set.held) drop(h.tmp);
        if (tmp) drop(tmp);
        return 1;
    }
    // Each file that the set replaces first gets a backup (a hard link, else a copy): without one
    // nothing is replaced. A journal beside the list then names the pair's files, the backups and
    // the new files' identities, so that a run stopped between the renames is completed or rolled
    // back by the next (Path_Recover_Pairs). The held files take their places first, the list
    // last: its rename completes the pair. A stop asked for meanwhile waits until it has.
    const Held_Signals signals;
    std::vector<Pair_Entry> entries;
    bool ok = true;
    errno = 0;  // what a step below that fails leaves there says why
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
        errno = 0;
        journal = write_journal(tmp, final_name, entries);
        if (journal.empty()) {
            g_join_failed = final_name;
            ok = false;
        }
    }
    size_t renamed = 0;
    for (; ok && renamed < entries.size(); ++renamed) {
        const Pair_Entry &e = entries[renamed];
        errno = 0;
        if (fault("rename") || std::rename(e.tmp.c_str(), e.final_name.c_str()) != 0) {
            g_join_failed = e.final_name;
            ok = false;
            break;
        }
        Plat_Temp_File_Forget(e.tmp.c_str());
        // the backup, now the old data's only name, is open to no one the journal naming it is
        // not: a run that cannot read the journal cannot take the backup for a stray file either
        struct stat journal_st;
        if (!e.backup.empty() && g_journal_fd >= 0 && fstat(g_journal_fd, &journal_st) == 0)
            (void)chmod(e.backup.c_str(), journal_st.st_mode & 0777);
    }
    if (ok) errno = 0;
    if (ok && (fault("rename list") || !put_in_place(tmp, final_name))) {
        g_join_failed = final_name;
        ok = false;
    }
    if (!ok) {
        note_write_failure(g_join_failed, write_reason(errno));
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
        say_before_stop(signals, final_name, false);
        return 1;
    }
    Plat_Temp_File_Forget(tmp);
    (void)fault("cleanup");  // the pair is replaced: what follows only tidies up
    close_journal(journal, false);
    for (const Pair_Entry &e : entries) {
        if (!e.backup.empty()) unlink(e.backup.c_str());
        sync_file(folder_of(e.final_name).c_str(), O_RDONLY | O_DIRECTORY);
    }
    clear_copy_leftovers(final_name, entries);
    say_before_stop(signals, final_name, true);
    return 0;
}

const char *Path_Join_Failed_Name(void) { return g_join_failed.c_str(); }
const char *Path_Write_Failed_Name(void) { return g_write_failed.c_str(); }
const char *Path_Write_Error_Reason(void) { return g_write_reason; }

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

bool run_is_gone(long pid) {
    // a journal under this process's own id is an earlier process's: this run has none open yet
    if (pid == static_cast<long>(getpid())) return g_journal_fd < 0;
    return pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The journals of this component's pairs in its folder (bare names).
std::vector<std::string> journals_in(const std::string &dir, const std::string &stem) {
    std::vector<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (!d) return out;
    while (dirent *e = readdir(d))
        if (run_of(e->d_name, stem, ".pair", 5) > 0) out.emplace_back(e->d_name);
    closedir(d);
    return out;
}

// A journal's fields (see write_journal), its names bare names of the journal's folder.
struct Journal {
    bool has_self = false;  // journals of the first form do not name their own identity
    File_Id self, list_id;
    std::string list;
    std::vector<Pair_Entry> files;
    std::vector<File_Id> ids;
};
enum class Journal_Kind {
    usable,
    cut,        // ends before its closing field: its run stopped while writing it, before any rename
    foreign,    // not a journal of this component's files: it is left alone
    elsewhere,  // names files of a folder that is not the journal's (the folder was moved or copied)
};

// The component's file stem, a bare name ("K001" for the base /p/K001); "" without a component.
std::string file_stem() {
    const std::string stem = temp_stem();
    return stem == ".bracket-" ? std::string() : stem.substr(1, stem.size() - 1 - std::strlen(".bracket-"));
}

// The names a journal may act on are those of the files a set replaces, in the journal's folder:
// a list of this component (its stem, '_', letters, digits, '_' or '-', ".OLI") and a plot file of
// it (its stem, a number of at least four places, ".SPF"). The input, the position file and every
// other file whose name begins with the stem are never a journal's.
bool stem_then(const std::string &name, const std::string &tail, size_t &from, size_t &to) {
    const std::string stem = file_stem();
    if (stem.empty() || name.size() < stem.size() + tail.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    from = stem.size();
    to = name.size() - tail.size();
    return true;
}

bool list_name(const std::string &name) {
    size_t from = 0, to = 0;
    if (!stem_then(name, ".OLI", from, to) || to < from + 2 || name[from] != '_') return false;
    for (size_t i = from + 1; i < to; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])) && name[i] != '_' && name[i] != '-') return false;
    return true;
}

bool plot_name(const std::string &name) {
    size_t from = 0, to = 0;
    if (!stem_then(name, ".SPF", from, to) || to < from + 4) return false;
    if (name[from] == '-') ++from;
    for (size_t i = from; i < to; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// A backup the journal may act on: a file of the journal's own run (stem, pid, '-', six characters).
bool run_backup(const std::string &name, long pid) {
    const std::string prefix = temp_stem() + std::to_string(pid) + "-";
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find('/') == std::string::npos;
}

// A name of the journal's first form, an absolute path: its bare name when it lies in the
// journal's folder (dir), else "".
std::string bare_in(int dir, const std::string &path, bool &elsewhere) {
    if (path.empty() || path[0] != '/') return path;
    struct stat here, there;
    if (fstat(dir, &here) != 0 || stat(folder_of(path).c_str(), &there) != 0 || here.st_dev != there.st_dev ||
        here.st_ino != there.st_ino)
        elsewhere = true;
    return bare_name(path);
}

Journal_Kind read_journal(int fd, int dir, long pid, Journal &j) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while (text.size() < (1u << 20) && (n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        f.push_back(text.substr(start, end - start));
    static const std::string kMagic2 = std::string("bracket-pair 2") + '\0';
    static const std::string kMagic1 = std::string("bracket-pair 1") + '\0';
    const bool second = text.compare(0, kMagic2.size(), kMagic2) == 0;
    const bool first = text.compare(0, kMagic1.size(), kMagic1) == 0;
    if (!second && !first) {
        // a file cut short before its first field ends is a journal that was never written
        const bool cut = text.size() < kMagic2.size() && kMagic2.compare(0, text.size(), text) == 0;
        return cut ? Journal_Kind::cut : Journal_Kind::foreign;
    }
    size_t i = 1;
    if (second) {
        if (f.size() < 3 || f[1] != "J") return f.size() < 3 ? Journal_Kind::cut : Journal_Kind::foreign;
        if (!parse_id(f[2], j.self)) return Journal_Kind::foreign;
        j.has_self = true;
        i = 3;
        // a journal whose write was cut short lacks its closing field
        if (f.back() != "E" || start != text.size()) return Journal_Kind::cut;
        f.pop_back();
    }
    if (f.size() < i + 3 || f[i] != "L" || (f.size() - i - 3) % 4 != 0) return Journal_Kind::foreign;
    bool elsewhere = false;
    j.list = bare_in(dir, f[i + 1], elsewhere);
    if (!list_name(j.list) || !parse_id(f[i + 2], j.list_id)) return Journal_Kind::foreign;
    for (i += 3; i < f.size(); i += 4) {
        File_Id id;
        if (f[i] != "F" || !parse_id(f[i + 3], id)) return Journal_Kind::foreign;
        Pair_Entry e{"", bare_in(dir, f[i + 1], elsewhere), bare_in(dir, f[i + 2], elsewhere)};
        if (!plot_name(e.final_name) || (!e.backup.empty() && !run_backup(e.backup, pid))) return Journal_Kind::foreign;
        j.files.push_back(e);
        j.ids.push_back(id);
    }
    return elsewhere ? Journal_Kind::elsewhere : Journal_Kind::usable;
}

// Whether two files hold the same bytes.
bool same_content(int dir, const std::string &a, const std::string &b) {
    int fa = openat(dir, a.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int fb = openat(dir, b.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    bool same = fa >= 0 && fb >= 0;
    char ba[8192], bb[8192];
    while (same) {
        const ssize_t na = read(fa, ba, sizeof ba), nb = read(fb, bb, sizeof bb);
        same = na >= 0 && na == nb && std::memcmp(ba, bb, static_cast<size_t>(na)) == 0;
        if (na <= 0) break;
    }
    if (fa >= 0) close(fa);
    if (fb >= 0) close(fb);
    return same;
}

// Completes or rolls back the pair of the journal `name` in the folder dir (its name dir_name);
// returns what it did ("" when the journal is not one to act on). Every file is named relative
// to that folder. A journal that names anything but this component's files in it, or whose files
// are not those it names (its folder was copied, or moved to another file system), stays with the
// backups it names, and the run says so.
std::string recover_journal(int dir, const std::string &dir_name, const std::string &name) {
    const std::string shown = dir_name + "/" + name;
    int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // another user's journal: what it names is not this run's to judge, and stays
        if (errno == EACCES || errno == EPERM)
            return shown + ": Das Protokoll einer abgebrochenen Ersetzung kann nicht gelesen werden (keine "
                           "Leseberechtigung); es wird nicht ausgeführt und bleibt mit den Dateien seines Laufs "
                           "liegen.\n"_cp;
        return "";
    }
    Journal j;
    struct stat self;
    const std::string stem = temp_stem();
    const long pid = run_of(name, stem, ".pair", 5);
    // a run that holds it still works on the pair (its pid may mean nothing here)
    if (fstat(fd, &self) != 0 || !S_ISREG(self.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return "";
    }
    const std::string other_user =
        shown + ": Das Protokoll einer abgebrochenen Ersetzung oder eine Datei, die es nennt, gehört einem "
                "anderen Benutzer; es wird nicht ausgeführt und bleibt liegen.\n"_cp;
    const uid_t user = geteuid();
    if (self.st_uid != user) {
        close(fd);
        return other_user;
    }
    const Journal_Kind kind = read_journal(fd, dir, pid, j);
    if (kind == Journal_Kind::cut) {
        // stopped while writing it: nothing was renamed yet, and the old files stand
        unlinkat(dir, name.c_str(), 0);
        close(fd);
        return "";
    }
    if (kind == Journal_Kind::foreign) {
        close(fd);
        return shown + ": Das Protokoll einer abgebrochenen Ersetzung nennt andere als die Dateien dieses "
                       "Bauteils in seinem Ordner; es wird nicht ausgeführt und bleibt liegen.\n"_cp;
    }
    // the identities stand for the files while the journal is the file it was written as; on a
    // file system mounted elsewhere the device may change, the inodes stay
    const bool moved_away = kind == Journal_Kind::elsewhere || (j.has_self && self.st_ino != j.self.ino);
    const dev_t dev = self.st_dev;
    auto is = [&](const File_Id &id, const struct stat &st) {
        return st.st_ino == id.ino && (j.has_self ? st.st_dev == dev : st.st_dev == id.dev);
    };
    const std::string list = dir_name + "/" + j.list;
    if (moved_away) {
        // Said once: the journal is kept under a name that no run reads again, and the backups it
        // names with it, until the list and its plot files are written anew here (Path_Join_End
        // clears them then).
        const std::string mark = name.substr(0, name.size() - 5) + ".kopie";
        const bool marked = renameat2(dir, name.c_str(), dir, mark.c_str(), RENAME_NOREPLACE) == 0;
        close(fd);
        if (marked) fsync(dir);
        std::string text = list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf kann nicht "
                                  "zurückgenommen werden: die Dateien sind nicht mehr die, die ihr Protokoll nennt "
                                  "(Ordner kopiert oder verschoben)."_cp;
        int backups = 0;
        for (const Pair_Entry &e : j.files)
            if (!e.backup.empty()) {
                text += " Die vorige Datei " + e.final_name + " liegt in " + e.backup + ".";
                ++backups;
            }
        if (marked && backups > 0)
            text += backups == 1 ? " Sie bleibt, bis die Ausgabeliste mit ihrer Plotdatei neu geschrieben ist."
                                 : " Sie bleiben, bis die Ausgabeliste mit ihren Plotdateien neu geschrieben ist.";
        return text + "\n";
    }
    struct stat st;
    auto stat_of = [&](const std::string &file, struct stat &out) {
        return fstatat(dir, file.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0;
    };
    // only the files of the user who runs: a journal never makes one user's run undo, or delete,
    // another's files (a file a later run has written since is not undone, and may be anyone's)
    for (size_t i = 0; i < j.files.size(); ++i) {
        const Pair_Entry &e = j.files[i];
        if ((!e.backup.empty() && stat_of(e.backup, st) && st.st_uid != user) ||
            (stat_of(e.final_name, st) && is(j.ids[i], st) && st.st_uid != user)) {
            close(fd);
            return other_user;
        }
    }
    bool done = true;
    std::string text, later;
    if (stat_of(j.list, st) && is(j.list_id, st)) {
        // the list took its place: the pair was replaced, only the backups are left
        for (const Pair_Entry &e : j.files)
            if (!e.backup.empty()) unlinkat(dir, e.backup.c_str(), 0);
        text = list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde abgeschlossen.\n";
    } else {
        // Each file goes back only while it is still the stopped run's new file; one that a later
        // run has written since stays, and its backup goes.
        bool undone = false;  // whether a file was put back or removed (else nothing had been replaced)
        for (size_t i = j.files.size(); i-- > 0;) {
            const Pair_Entry &e = j.files[i];
            const bool exists = stat_of(e.final_name, st);
            const bool is_new = exists && is(j.ids[i], st);
            undone |= is_new || (!exists && !e.backup.empty());
            struct stat kept;
            const bool has_backup = !e.backup.empty() && stat_of(e.backup, kept);
            if (e.backup.empty()) {
                if (is_new) done &= unlinkat(dir, e.final_name.c_str(), 0) == 0;
            } else if (!has_backup) {
                done &= !is_new;  // the old data are gone: the new file cannot be undone
            } else if (is_new || !exists) {
                // the backup has the journal's mode: the file gets back its own, which the stopped
                // run's file was given (a file deleted since leaves the journal's)
                const bool back = !fault("restore") && renameat(dir, e.backup.c_str(), dir, e.final_name.c_str()) == 0;
                if (back && is_new) (void)fchmodat(dir, e.final_name.c_str(), st.st_mode & 07777, 0);
                done &= back;
            } else {
                // the old file still in place (the backup a second name or a copy of it), or a
                // later run's file
                if ((kept.st_dev != st.st_dev || kept.st_ino != st.st_ino) &&
                    !same_content(dir, e.backup, e.final_name))
                    later += " " + e.final_name;
                done &= unlinkat(dir, e.backup.c_str(), 0) == 0;
            }
        }
        if (!done)
            text = list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf kann nicht "
                          "zurückgenommen werden.\n"_cp;
        else if (!undone && later.empty())
            text = list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde vor ihrem ersten "
                          "Schritt unterbrochen; keine Datei war ersetzt, alle sind unverändert.\n"_cp;
        else if (!later.empty())
            text = list +
                   ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde verworfen; ein "
                   "späterer Lauf hat"_cp +
                   later + " seither ersetzt, das bleibt.\n";
        else
            text = list + ": Die Ersetzung der Ausgabeliste durch einen abgebrochenen Lauf wurde "
                          "zurückgenommen; die vorigen Dateien sind wiederhergestellt.\n"_cp;
    }
    if (done) unlinkat(dir, name.c_str(), 0);
    close(fd);
    fsync(dir);
    return text;
}

// The journals that came with a copied or moved folder were told once and kept with their
// backups (recover_journal). Once the list such a journal names and every plot file it names are
// replaced here, what it kept belongs to files that are gone, and goes with it.
void clear_copy_leftovers(const std::string &list, const std::vector<Pair_Entry> &entries) {
    const std::string dir_name = folder_of(list), stem = temp_stem();
    if (stem == ".bracket-") return;
    const int dir = open(dir_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *d = dir >= 0 ? opendir(dir_name.c_str()) : nullptr;
    if (!d) {
        if (dir >= 0) close(dir);
        return;
    }
    bool cleared = false;
    while (dirent *de = readdir(d)) {
        const std::string name = de->d_name;
        const long pid = run_of(name, stem, ".kopie", 6);
        if (pid <= 0) continue;
        const int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        Journal j;
        bool leftover = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
        if (leftover) {
            const Journal_Kind kind = read_journal(fd, dir, pid, j);
            leftover = (kind == Journal_Kind::usable || kind == Journal_Kind::elsewhere) && j.list == bare_name(list);
        }
        for (const Pair_Entry &e : j.files)
            leftover = leftover && std::any_of(entries.begin(), entries.end(), [&](const Pair_Entry &now) {
                           return bare_name(now.final_name) == e.final_name;
                       });
        if (leftover) {
            for (const Pair_Entry &e : j.files)
                if (!e.backup.empty() && fstatat(dir, e.backup.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    st.st_uid == geteuid())
                    unlinkat(dir, e.backup.c_str(), 0);
            cleared |= unlinkat(dir, name.c_str(), 0) == 0;
        }
        if (fd >= 0) close(fd);
    }
    closedir(d);
    if (cleared) fsync(dir);
    close(dir);
}

std::string g_recovered;

// The folder of the component's files, opened for the *at calls; -1 when it cannot be.
int open_component_dir(std::string &name) {
    name = g_dir[0] ? std::string(g_dir) : std::string(".");
    return open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

const char *Path_Recover_Pairs(void) {
    g_recovered.clear();
    const std::string stem = temp_stem();
    if (stem == ".bracket-") return g_recovered.c_str();
    std::string dir_name;
    const int dir = open_component_dir(dir_name);
    if (dir < 0) return g_recovered.c_str();
    for (const std::string &name : journals_in(dir_name, stem))
        if (run_is_gone(run_of(name, stem, ".pair", 5))) g_recovered += recover_journal(dir, dir_name, name);
    close(dir);
    return g_recovered.c_str();
}

int Path_Remove_Stale_Temps(void) {
    const std::string stem = temp_stem();
    if (stem == ".bracket-") return 0;   // no component: nothing is ours
    std::string dir_name;
    const int dir = open_component_dir(dir_name);
    if (dir < 0) return 0;
    // the backups that a journal still names hold the only copy of a file: they stay; so does
    // every file of a run whose journal lies here but cannot be read or is not one to act on
    std::vector<std::string> kept;
    std::vector<long> kept_runs;
    DIR *scan = opendir(dir_name.c_str());
    while (dirent *e = scan ? readdir(scan) : nullptr) {
        const std::string name = e->d_name;
        long pid = run_of(name, stem, ".pair", 5);
        if (pid <= 0) pid = run_of(name, stem, ".kopie", 6);
        if (pid <= 0) continue;
        int fd = openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        Journal j;
        const Journal_Kind kind = fd >= 0 ? read_journal(fd, dir, pid, j) : Journal_Kind::foreign;
        if (kind == Journal_Kind::usable || kind == Journal_Kind::elsewhere) {
            for (const Pair_Entry &f : j.files)
                if (!f.backup.empty()) kept.push_back(f.backup);
        } else {
            kept_runs.push_back(pid);
        }
        if (fd >= 0) close(fd);
    }
    if (scan) closedir(scan);
    close(dir);
    DIR *d = opendir(dir_name.c_str());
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
        if (std::find(kept_runs.begin(), kept_runs.end(), pid) != kept_runs.end()) continue;
        if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;   // its run lives
        const std::string path = dir_name + "/" + name;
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

namespace {

int g_edit_lock_fd = -1;
pid_t g_edit_lock_pid = 0;  // the process that took the lock (a child forked since holds none)
std::string g_edit_lock_name;
bool g_edit_lock_at_exit = false;

// The process id a lock file names (0 when it names none), read from an open descriptor.
long lock_file_pid(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char *end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

std::string owner_name(uid_t uid) {
    char buf[4096];
    struct passwd pw {};
    struct passwd *found = nullptr;
    if (getpwuid_r(uid, &pw, buf, sizeof buf, &found) == 0 && found) return found->pw_name;
    return std::to_string(static_cast<unsigned long>(uid));
}

// Whether the name still refers to the file open on fd (a run may have taken a stale lock over
// or removed it since it was opened).
bool still_named(int fd, const std::string &name) {
    struct stat open_st {};
    struct stat named {};
    return fstat(fd, &open_st) == 0 && lstat(name.c_str(), &named) == 0 && open_st.st_dev == named.st_dev &&
           open_st.st_ino == named.st_ino;
}

// A new lock file under a temporary name in the lock's folder, with this run's process id, locked;
// its descriptor, or -1 (the name in tmp).
int new_lock_file(const std::string &name, char *tmp, int size) {
    const std::string prefix = temp_stem() + std::to_string(static_cast<long>(getpid())) + "-";
    FILE *f = Plat_Temp_File_Create(folder_of(name).c_str(), prefix.c_str(), "w", tmp, size);
    if (!f) return -1;
    const int fd = dup(fileno(f));
    const std::string text = std::to_string(static_cast<long>(getpid())) + "\n";
    const bool written = std::fputs(text.c_str(), f) >= 0 && std::fclose(f) == 0;
    if (fd < 0 || !written || fcntl(fd, F_SETFD, FD_CLOEXEC) != 0 || fchmod(fd, Plat_New_File_Mode()) != 0 ||
        flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (fd >= 0) close(fd);
        unlink(tmp);
        Plat_Temp_File_Forget(tmp);
        return -1;
    }
    return fd;
}

void hold_edit_lock(int fd, const std::string &name) {
    g_edit_lock_fd = fd;
    g_edit_lock_pid = getpid();
    g_edit_lock_name = name;
    Plat_Remove_On_Stop(name.c_str());
    if (!g_edit_lock_at_exit) {
        std::atexit([] { Path_Release_Edit_Lock(); });
        g_edit_lock_at_exit = true;
    }
}

const char *lock_reason(int err) {
    switch (err) {
    case ELOOP: return "Sperrdatei ist ein Verweis";
    case EACCES:
    case EPERM: return "Sperrdatei nicht lesbar";
    case EISDIR: return "Sperrdatei ist ein Verzeichnis";
    case EINVAL: return "Sperrdatei ist keine Datei";
    default: return "Sperrdatei kann nicht geöffnet werden"_cp;
    }
}

// Opens an existing lock file for locking: a regular file, not through a link; -1 with errno.
int open_lock_file(const std::string &name) {
    const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

Path_Edit_Lock Path_Take_Edit_Lock(const char *name_text) {
    Path_Edit_Lock result;
    // a lock this process still holds (an earlier run of it in the same process) is given up first
    Path_Release_Edit_Lock();
    if (!name_text || !*name_text) {
        result.reason = "kein Name";
        return result;
    }
    const std::string name = name_text;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int old = open_lock_file(name);
        if (old < 0 && errno != ENOENT) {
            result.state = Path_Edit_Lock::BLOCKED;
            result.reason = lock_reason(errno);
            return result;
        }
        if (old >= 0 && flock(old, LOCK_EX | LOCK_NB) != 0) {
            // a live run holds it
            struct stat st {};
            result.state = Path_Edit_Lock::HELD;
            result.holder = lock_file_pid(old);
            if (fstat(old, &st) == 0) result.user = owner_name(st.st_uid);
            close(old);
            return result;
        }
        if (old >= 0 && !still_named(old, name)) {
            // taken over or removed meanwhile: once more from the start
            close(old);
            continue;
        }
        char tmp[1024];
        const int fd = new_lock_file(name, tmp, sizeof tmp);
        if (fd < 0) {
            if (old >= 0) close(old);
            result.reason = write_reason(errno);
            return result;
        }
        // a new lock takes a free name (link fails on any file there); a stale one is replaced in
        // one step while its lock is held, so that no other run takes it in between
        const bool placed = old < 0 ? link(tmp, name.c_str()) == 0 : std::rename(tmp, name.c_str()) == 0;
        const int err = errno;
        if (old < 0 || !placed) unlink(tmp);
        Plat_Temp_File_Forget(tmp);
        const long stale = old >= 0 ? lock_file_pid(old) : 0;
        if (old >= 0) close(old);
        if (!placed) {
            close(fd);
            if (err == EEXIST) continue;  // another run made it first
            result.reason = write_reason(err);
            return result;
        }
        sync_file(folder_of(name).c_str(), O_RDONLY | O_DIRECTORY);
        hold_edit_lock(fd, name);
        result.state = Path_Edit_Lock::TAKEN;
        result.holder = stale;
        return result;
    }
    result.reason = "Sperrdatei wechselt laufend";
    return result;
}

void Path_Release_Edit_Lock(void) {
    if (g_edit_lock_fd < 0) return;
    if (g_edit_lock_pid != getpid()) {
        // a forked child: the lock and its file stay with the process that took them
        close(g_edit_lock_fd);
        g_edit_lock_fd = -1;
        return;
    }
    // only the file this run holds goes (not one that took its name since)
    if (still_named(g_edit_lock_fd, g_edit_lock_name)) unlink(g_edit_lock_name.c_str());
    Plat_Keep_On_Stop(g_edit_lock_name.c_str());
    close(g_edit_lock_fd);
    g_edit_lock_fd = -1;
    g_edit_lock_name.clear();
}

Path_Edit_Lock Path_Probe_Edit_Lock(const char *name) {
    Path_Edit_Lock result;
    result.state = Path_Edit_Lock::TAKEN;
    if (!name || !*name) return result;
    const int fd = open_lock_file(name);
    if (fd < 0 && errno != ENOENT) {
        result.state = Path_Edit_Lock::BLOCKED;
        result.reason = lock_reason(errno);
    }
    if (fd < 0) return result;
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
        struct stat st {};
        result.state = Path_Edit_Lock::HELD;
        result.holder = lock_file_pid(fd);
        if (fstat(fd, &st) == 0) result.user = owner_name(st.st_uid);
    }
    close(fd);
    return result;
}
