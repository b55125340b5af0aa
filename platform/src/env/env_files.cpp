// Environment services: environment variables, the standard I/O table handed over by the program,
// file copy (whole or not at all) and removal, and the DOS-style directory scan.
#include "vexowin_env.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Serves environment variables, file copy and removal and directory scans, and holds the table of
// stdio functions that NXE_STDIO_FCT points at. The rt_ functions fill its variadic slots by
// passing their arguments on as a va_list. A scan starts in one of the DOSFindFirst calls, which
// gather the matches at once; DOSFindNext then hands them out one by one, and DOSFindClose frees
// them.
int rt_fscanf(FILE *f, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfscanf(f, fmt, ap);
    va_end(ap);
    return r;
}
int rt_fprintf(FILE *f, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vfprintf(f, fmt, ap);
    va_end(ap);
    return r;
}
int rt_sscanf(const char *s, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsscanf(s, fmt, ap);
    va_end(ap);
    return r;
}
int rt_sprintf(char *s, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = std::vsprintf(s, fmt, ap);
    va_end(ap);
    return r;
}
template <class F> NXE_Stdio_Entry entry(F f) { return reinterpret_cast<NXE_Stdio_Entry>(f); }

// The leading 18 is the number of entries and must change with them. entry() casts every function
// to one pointer type, so only the position tells the slots apart, and a caller must cast a slot
// back to its real signature.
NXE_Stdio_Table g_runtime_table = {
    18,
    {entry(&std::fopen), entry(&std::fclose), entry(&std::fread), entry(&std::fwrite), entry(&std::ferror),
     entry(&rt_fscanf), entry(&rt_fprintf), entry(&std::fseek), entry(&std::ftell), entry(&std::fsetpos),
     entry(&std::fgetpos), entry(&std::fgets), entry(&std::fgetc), entry(&std::fputs), entry(&std::fputc),
     entry(&std::ungetc), entry(&rt_sscanf), entry(&rt_sprintf)}};

// Heap state of one scan, owned by the priv pointer of the caller's DOS_Find.
struct Find_State {
    std::vector<DOS_Find> found;
    size_t next = 0;
};

std::string normalised(const char *p) {
    std::string s = p ? p : "";
    for (char &c : s) if (c == '\\') c = '/';
    return s;
}

// kind: 1 files, 2 directories, 3 both.
int find_first(const char *pattern, int kind, DOS_Find *d) {
    if (!d) return 1;
    *d = DOS_Find{};
    if (!pattern || !*pattern) return 1;
    std::string pat = normalised(pattern);
    std::string dir = ".", mask = pat;
    size_t slash = pat.rfind('/');
    if (slash != std::string::npos) {
        // For "/a.txt" the slash is at 0 and substr would give an empty folder name, hence the
        // root by hand.
        dir = slash == 0 ? "/" : pat.substr(0, slash);
        mask = pat.substr(slash + 1);
    }
    // To fnmatch "*.*" demands a dot and would miss README; here it means every name, as in DOS.
    bool all = mask == "*.*" || mask == "*";
    DIR *dh = opendir(dir.c_str());
    if (!dh) return 1;
    auto *st = new Find_State;
    while (dirent *e = readdir(dh)) {
        std::string n = e->d_name;
        if (!all && fnmatch(mask.c_str(), n.c_str(), FNM_CASEFOLD) != 0) continue;
        struct stat sb{};
        std::string full = dir + "/" + n;
        // stat follows links, so a link to a folder counts as a folder and a dangling link is left
        // out.
        if (stat(full.c_str(), &sb) != 0) continue;
        bool is_dir = S_ISDIR(sb.st_mode);
        if (is_dir && (n == "." || n == "..")) continue;
        if (is_dir ? !(kind & 2) : !(kind & 1)) continue;
        if (n.size() > 260) continue;
        DOS_Find r{};
        std::memcpy(r.name_buf, n.c_str(), n.size() + 1);
        r.attrib = is_dir ? 0x10 : 0;
        r.size = sb.st_size;
        r.mtime = sb.st_mtime;
        st->found.push_back(r);
    }
    closedir(dh);
    // readdir promises no order; sorting by bytes makes scans repeatable and puts capitals before
    // small letters.
    std::sort(st->found.begin(), st->found.end(),
              [](const DOS_Find &a, const DOS_Find &b) { return std::strcmp(a.name_buf, b.name_buf) < 0; });
    // priv stays set even when nothing matched and the result is 1, so DOSFindClose is needed then
    // too.
    d->priv = st;
    return DOSFindNext(d);
}
} // namespace

NXE_Stdio_Table *NXE_STDIO_FCT = &g_runtime_table;

// The table is not copied and must outlive its use; null brings back the built-in one.
void NXESetStdioFctPtr(void *table) {
    NXE_STDIO_FCT = table ? static_cast<NXE_Stdio_Table *>(table) : &g_runtime_table;
}

const char *NXEGetEnv(const char *name) { return name ? std::getenv(name) : nullptr; }

int NXECopyFile(const char *src, const char *dst, int flag) {
    if (!src || !dst || !*src || !*dst) return 0;
    std::string s = normalised(src), t = normalised(dst);
    if (flag && access(t.c_str(), F_OK) == 0) return 0;
    FILE *in = std::fopen(s.c_str(), "rb");
    if (!in) return 0;
    // The copy grows under a temporary name in the target's own folder, so the final rename stays
    // on one file system and replaces the target in one step.
    std::string tmp = t + ".cpyXXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    FILE *out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0) close(fd), unlink(name.data());
        std::fclose(in);
        return 0;
    }
    char buf[65536];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) { ok = false; break; }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    // Buffered data may fail to reach the disk only at this point, so the close counts as part of
    // the copy.
    if (std::fclose(out) != 0) ok = false;
    struct stat sb{};
    // mkstemp creates the file for its owner alone; the source's permission bits are put on before
    // it appears under its final name.
    if (ok && stat(s.c_str(), &sb) == 0) chmod(name.data(), sb.st_mode & 07777);
    if (ok && std::rename(name.data(), t.c_str()) != 0) ok = false;
    if (!ok) unlink(name.data());
    return ok ? 1 : 0;
}

int NXERemoveFile(const char *path) {
    if (!path) return -1;
    return std::remove(normalised(path).c_str()) == 0 ? 0 : -1;
}

int DOSFindFirstFile(const char *pattern, DOS_Find *d) { return find_first(pattern, 1, d); }
int DOSFindFirstDirectory(const char *pattern, DOS_Find *d) { return find_first(pattern, 2, d); }
int DOSFindFirst(const char *pattern, int attrib, DOS_Find *d) {
    return find_first(pattern, (attrib & 0x10) ? 3 : 1, d);
}

int DOSFindNext(DOS_Find *d) {
    if (!d || !d->priv) return 1;
    auto *st = static_cast<Find_State *>(d->priv);
    // The index stays at the end, so further calls keep returning 1; only name is cleared, the
    // other fields keep the last match.
    if (st->next >= st->found.size()) {
        d->name = nullptr;
        return 1;
    }
    const DOS_Find &r = st->found[st->next++];
    std::memcpy(d->name_buf, r.name_buf, sizeof d->name_buf);
    d->attrib = r.attrib;
    d->size = r.size;
    d->mtime = r.mtime;
    // name points into this same struct, so a plain copy of it would still refer to the original's
    // buffer.
    d->name = d->name_buf;
    return 0;
}

void DOSFindClose(DOS_Find *d) {
    if (!d) return;
    delete static_cast<Find_State *>(d->priv);
    d->priv = nullptr;
    d->name = nullptr;
}
