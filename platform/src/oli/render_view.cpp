// Viewing and printing an output list on Linux: the list is rendered to a PDF beside it, opened
// with the desktop viewer (xdg-open) when there is a display, and printed with lp when a printer
// exists. Outside programs are started with an argument vector, never through a shell.
#include "plat_cp850.h"
#include "vexogrft_render.h"

#include "vexowin_msg.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// User-facing messages go through the window library (headless: standard error in batch runs,
// logged in tests). Texts are code page 850, like every other message of the program.
void tell(const std::string &cp850) { PrintMessage("%s", cp850.c_str()); }

std::string normalise(const char *p) {
    std::string s = p ? p : "";
    for (char &c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string pdf_beside(const std::string &list) {
    std::size_t slash = list.find_last_of('/');
    std::size_t dot = list.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return list.substr(0, dot) + ".pdf";
    return list + ".pdf";
}

bool headless() {
    const char *m = std::getenv("PLAT_MODE");
    return m && std::strcmp(m, "headless") == 0;
}

bool has_display() {
    const char *d = std::getenv("DISPLAY");
    const char *w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

// Starts a program detached (its own grandchild, so no zombie stays); false when it could not
// be executed.
bool start_detached(const std::vector<std::string> &args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        setsid();
        pid_t gp = fork();
        if (gp != 0) _exit(gp < 0 ? 1 : 0);
        std::vector<char *> argv;
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execvp(argv[0], argv.data());
        int err = errno;
        ssize_t w = write(fds[1], &err, sizeof err);
        (void)w;
        _exit(127);
    }
    close(fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    int err = 0;
    ssize_t n;
    do n = read(fds[0], &err, sizeof err);
    while (n < 0 && errno == EINTR);
    close(fds[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

// Runs a program, waits for it and collects its standard output; -1 when it could not start.
int run_capture(const std::vector<std::string> &args, std::string *out) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (out && out->size() < 65536) out->append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 127 ? -1 : WEXITSTATUS(status);
    return -1;
}

bool printer_exists() {
    std::string out;
    if (run_capture({"lpstat", "-d"}, &out) != 0) return false;
    return out.find("destination:") != std::string::npos && out.find("no system default") == std::string::npos;
}

// Renders the list beside itself; false (after the message) when it cannot be shown.
bool render_beside(const char *oli_file, std::string &pdf) {
    std::string list = normalise(oli_file);
    const std::string shown = plat::path_text(list);
    struct stat st;
    if (list.empty() || stat(list.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        tell("Die Druckliste " + shown + " kann nicht angezeigt werden.");
        return false;
    }
    pdf = pdf_beside(list);
    std::string err;
    if (OliRender_File(list, pdf, &err) != 0) {
        tell("Die Druckliste " + shown + " kann nicht angezeigt werden.");
        return false;
    }
    return true;
}

} // namespace

bool OliRender_Read_File(const std::string &path, OliDocument &doc) {
    doc = OliDocument{};
    // a folder opens as a stream, but has no list to read (and no size to read it into)
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // the whole file in one read where its size is known; a stream of unknown size (a pipe)
    // is read to its end
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0 && in) {
        // into room that is not cleared first (a list runs to megabytes); what a file that grew
        // meanwhile holds beyond it is read on
        const auto room = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
        in.read(room.get(), size);
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        std::string more;
        if (in.gcount() == size) more.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (more.empty())
            doc = OliRender_Read(std::string_view(room.get(), got));
        else
            doc = OliRender_Read(std::string(room.get(), got) + more);
    } else {
        in.clear();
        in.seekg(0, std::ios::beg);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        doc = OliRender_Read(bytes);
    }
    std::size_t cut = path.find_last_of('/');
    doc.folder = cut == std::string::npos ? "." : path.substr(0, cut == 0 ? 1 : cut);
    return true;
}

int OliRender_File(const std::string &in, const std::string &out, std::string *error, std::string *broken, int block) {
    OliDocument doc;
    if (broken) broken->clear();
    if (!OliRender_Read_File(in, doc)) {
        if (error) *error = "kann " + in + " nicht lesen";
        return 1;
    }
    if (broken && doc.broken) *broken = "Zeile " + std::to_string(doc.stop_line) + ": " + doc.stop_reason;
    return OliRender_Document_File(doc, in, out, error, block);
}

namespace {

std::string folder_of(const std::string &path) {
    const std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? "." : path.substr(0, cut == 0 ? 1 : cut);
}

std::string bare_name(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }

bool same_file(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name out (itself, or what a link there names) is the file `st` stands for.
bool names_file(const std::string &out, const struct stat &st) {
    struct stat o;
    return (lstat(out.c_str(), &o) == 0 && same_file(o, st)) || (stat(out.c_str(), &o) == 0 && same_file(o, st));
}

// Why out must not be written for the list in, "" when it may: the output is neither the list
// (by any name or link) nor a file of its component beside it (the input, the position file, the
// plot files), and a name that the component's own position file has is not taken either.
std::string output_refusal(const std::string &in, const std::string &out) {
    struct stat list;
    if (stat(in.c_str(), &list) == 0 && names_file(out, list)) return out + " ist die Liste selbst";
    // the component's names: the list's stem with the input's and the position file's
    // extension, and the plot files, whose names begin with the component's identifier
    const std::string name = bare_name(in);
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::size_t under = stem.find_last_of('_');
    const std::string id = under == std::string::npos ? stem : stem.substr(0, under);
    const std::string folder = folder_of(in);
    const std::string own = " ist eine Datei des Bauteils (Eingabe, Positionsdatei oder Plotdatei)";
    struct stat out_dir, in_dir;
    const bool same_folder =
        stat(folder_of(out).c_str(), &out_dir) == 0 && stat(folder.c_str(), &in_dir) == 0 && same_file(out_dir, in_dir);
    if (same_folder && (bare_name(out) == stem + ".TXT" || bare_name(out) == stem + ".INP")) return out + own;
    std::vector<std::string> files = {folder + "/" + stem + ".INP", folder + "/" + stem + ".TXT"};
    if (DIR *d = opendir(folder.c_str())) {
        while (const dirent *e = readdir(d)) {
            const std::string n = e->d_name;
            std::string ext = n.size() > 4 ? n.substr(n.size() - 4) : "";
            for (char &c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (ext == ".SPF" && n.compare(0, id.size(), id) == 0) files.push_back(folder + "/" + n);
        }
        closedir(d);
    }
    for (const std::string &f : files) {
        struct stat st;
        if (stat(f.c_str(), &st) == 0 && names_file(out, st)) return out + own;
    }
    return "";
}

}  // namespace

int OliRender_Document_File(const OliDocument &doc, const std::string &in, const std::string &out, std::string *error,
                            int block) {
    std::string ext = out.size() >= 4 ? out.substr(out.size() - 4) : "";
    for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // the kind of output follows its name; nothing else is written, and never over the list or
    // a file of its component
    if (ext != ".pdf" && ext != ".png" && ext != ".txt") {
        if (error) *error = out + ": unbekannte Art der Ausgabe (.pdf, .png oder .txt); nichts geschrieben";
        return 2;
    }
    if (const std::string why = output_refusal(in, out); !why.empty()) {
        if (error) *error = why + "; sie bleibt, wie sie war";
        return 2;
    }
    if (block > 0 && ext != ".png") {
        if (error) *error = "--block schreibt nur PNG";
        return 2;
    }
    if (ext == ".pdf") return OliRender_Write_Pdf(OliRender_Layout(doc), out, error) ? 0 : 2;
    if (ext == ".png") {
        const OliLayout layout = OliRender_Layout(doc);
        if (block <= 0) return OliRender_Write_Png(layout, 0, 0, 0, OLI_PAGE_W, OLI_PAGE_H, out, error) ? 0 : 2;
        if (static_cast<std::size_t>(block) > layout.blocks.size()) {
            if (error) *error = in + " hat keinen Grafikblock " + std::to_string(block);
            return 2;
        }
        const OliBlockPlace &b = layout.blocks[static_cast<std::size_t>(block) - 1];
        return OliRender_Write_Png(layout, b.page, b.x, b.y, b.w, b.h, out, error) ? 0 : 2;
    }
    const std::string text = OliRender_Text(doc);
    const bool ok = OliRender_Replace_File(
        out, [&](FILE *f) { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); });
    if (!ok && error) *error = "kann " + out + " nicht schreiben";
    return ok ? 0 : 2;
}

void Quick_OLI_View(const char *component_id, const char *oli_file) {
    std::string id = component_id ? component_id : "";
    if (headless()) {
        tell("OLIVIEW " + id + " " + normalise(oli_file));
        const char *r = std::getenv("PLAT_RENDER_OLI");
        if (!(r && std::strcmp(r, "1") == 0)) return;
    }
    std::string pdf;
    if (!render_beside(oli_file, pdf)) return;
    const std::string &shown = pdf;
    if (headless() || !has_display()) {
        tell("OLIVIEW " + id + " " + shown);
        return;
    }
    if (!start_detached({"xdg-open", pdf})) tell("Die Druckliste wurde als PDF gespeichert: " + plat::path_text(pdf));
}

void Quick_OLI_Print(const char *component_id, const char *oli_file) {
    std::string id = component_id ? component_id : "";
    if (headless()) {
        tell("OLIPRINT " + id + " " + normalise(oli_file));
        const char *r = std::getenv("PLAT_RENDER_OLI");
        if (!(r && std::strcmp(r, "1") == 0)) return;
    }
    std::string pdf;
    if (!render_beside(oli_file, pdf)) return;
    const std::string &shown = pdf;
    if (!headless() && printer_exists()) {
        int rc = run_capture({"lp", "--", pdf}, nullptr);
        tell("OLIPRINT " + id + " " + shown + " -> " + std::to_string(rc));
        if (rc == 0) return;
    }
    tell("Die Druckliste wurde als PDF gespeichert: " + plat::path_text(pdf));
}

int OliRender_Fuzz_One(const std::uint8_t *data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    OliDocument doc = OliRender_Read(bytes);
    OliLayout layout = OliRender_Layout(doc);
    std::string text = OliRender_Text(doc);
    // The PDF of small inputs too: drawing must survive whatever the layout produced.
    if (layout.pages.size() <= 20) OliRender_Pdf_Bytes(layout);
    return static_cast<int>(text.size() & 1);
}

int OliRender_Main(int argc, char **argv) {
    int block = 0;
    if (argc == 5 && std::strcmp(argv[1], "--block") == 0) {
        char *end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        block = end && *end == '\0' && n >= 1 && n <= 100000 ? static_cast<int>(n) : -1;
        argv += 2, argc -= 2;
    }
    if (argc != 3 || block < 0) {
        std::fprintf(stderr, "Aufruf: olirender [--block N] LISTE.OLI AUSGABE.pdf|AUSGABE.png|AUSGABE.txt\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    OliDocument doc;
    if (!OliRender_Read_File(in, doc)) {
        std::fprintf(stderr, "olirender: kann %s nicht lesen\n", in.c_str());
        return 1;
    }
    // what is not a whole list leaves the output as it was: a partial rendering would take the
    // place of a good one without a sign
    if (doc.blocks == 0) {
        std::fprintf(stderr, "olirender: %s ist keine Ausgabeliste; %s bleibt, wie es war\n", in.c_str(), out.c_str());
        return 1;
    }
    if (doc.broken) {
        std::fprintf(stderr, "olirender: %s bricht ab, Zeile %d: %s; %s bleibt, wie es war\n", in.c_str(),
                     doc.stop_line, doc.stop_reason.c_str(), out.c_str());
        return 2;
    }
    std::string error;
    const int rc = OliRender_Document_File(doc, in, out, &error, block);
    if (rc != 0) std::fprintf(stderr, "olirender: %s\n", error.c_str());
    return rc;
}
