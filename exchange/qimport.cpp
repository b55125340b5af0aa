// The exchange with the cross-section program QV-SECT: settings and switches, the presence tests,
// the exchange file (written for the program, read back only when the program wrote it), the
// program's blocking start without a shell, and section models written for the program.
#include "qimport.h"

#include "profil_link.h"
#include "tool_start_util.h"

#include "io_text.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "vexowin.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int modelling = 0;
// -1 stands for not tested yet; after the first test it holds 0 or 1, so tools installed or
// removed later go unnoticed until QImport_Reset_State.
int tools_cache = -1;
std::string exchange_name = "XPRT.TMP", tag = "QV-SPACE", store_suffix = ".GRQ", export_name = "SECT.EIN";

// Longer text is cut at 100 characters without notice. The returned pointer reaches into the
// setting itself, so it holds only until that setting is changed or reset.
const char *set(std::string &setting, const char *text) {
    if (!text) return nullptr;
    setting.assign(text, strnlen(text, 100));
    return setting.c_str();
}

void not_available(void) {
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    // Byte DF is the upper half block in code page 850; 21 of them underline the 21 characters of
    // the heading.
    Fill_Message(std::string(21, '\xDF').c_str());
    Fill_Message("Das Programm QV-SECT");
    Fill_Message("ist nicht verfügbar."_cp);
    Draw_Message();
}

void clear(QImport_Section *s) {
    QImport_Set_Section_Text(s, nullptr, 0);
    s->type = 0;
    std::memset(s->name, 0, sizeof s->name);
}

// The modification time is kept with its nanoseconds, so a file rewritten within the same second
// still differs. A missing path, or one that is no regular file, leaves exists false.
struct File_Stamp {
    bool exists = false;
    timespec mtime{};
    long long size = 0;
};
File_Stamp stamp_of(const std::string &path) {
    File_Stamp st;
    struct stat sb{};
    if (stat(path.c_str(), &sb) == 0 && S_ISREG(sb.st_mode)) {
        st.exists = true;
        st.mtime = sb.st_mtim;
        st.size = sb.st_size;
    }
    return st;
}

void append_f(std::string &out, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void append_f(std::string &out, const char *fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // vsnprintf returns the length the full text would have had, so the count is held to the 511
    // characters that fit; one call never appends more.
    if (n > 0) out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// The text is complete before the file is opened, so a callback that fails leaves an earlier
// exchange file untouched. The section is then filled by reading the file back and keeps type 0 if
// the reader refuses it.
QImport_Section *write_model(const QImport_Model_Description *d, bool full) {
    if (!d || d->node_count <= 0 || d->line_count <= 0 || !d->node || !d->line) return nullptr;
    std::string text = QImport_Model_Text(d, full);
    if (text.empty()) return nullptr;
    const std::string path = QImport_Exchange_File_Name();
    FILE *f = Path_Open_Replacing(path.c_str(), "wb");
    if (!f) return nullptr;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first in the condition so that the stream is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) return nullptr;
    QImport_Section *s = QImport_New_Section();
    if (s) QImport_Read_Exchange_File(s);
    return s;
}

// The three adapters below let QImport_Model_Text walk a plain QImport_Model, passed as user. A 0
// from the node or line adapter makes the whole text come out empty.
int node_at(void *user, int i, QImport_Model_Node *out) {
    const QImport_Model *m = static_cast<const QImport_Model *>(user);
    if (i < 0 || i >= m->node_count || !m->nodes) return 0;
    *out = m->nodes[i];
    return 1;
}
int line_at(void *user, int i, QImport_Model_Line *out) {
    const QImport_Model *m = static_cast<const QImport_Model *>(user);
    if (i < 0 || i >= m->line_count || !m->lines) return 0;
    *out = m->lines[i];
    return 1;
}
int extra_of(void *user, QImport_Extra_Values *out) {
    const QImport_Model *m = static_cast<const QImport_Model *>(user);
    if (!m->extra) return 0;
    *out = *m->extra;
    return 1;
}

} // namespace

const char *QImport_Set_Exchange_Name(const char *text) { return set(exchange_name, text); }
const char *QImport_Set_Tag(const char *text) { return set(tag, text); }
const char *QImport_Set_Store_Suffix(const char *text) { return set(store_suffix, text); }
const char *QImport_Set_Export_Name(const char *text) { return set(export_name, text); }
const char *QImport_Store_Suffix(void) { return store_suffix.c_str(); }
const char *QImport_Export_Name(void) { return export_name.c_str(); }

std::string QImport_File_Prefix(void) {
    std::filesystem::path base = Path_Get_Component_Base() ? Path_Get_Component_Base() : "";
    // Only four characters of the file name count: a base of /work/bridge12 gives /work/brid and
    // the exchange file /work/bridXPRT.TMP. Components in one folder whose names begin alike
    // therefore share that file.
    std::string stem = base.filename().string().substr(0, 4);
    return (base.parent_path() / stem).string();
}

std::string QImport_Exchange_File_Name(void) { return QImport_File_Prefix() + exchange_name; }

void QImport_Enable_Modelling(void) {
    modelling = 1;
    // The hook has to be set before this call; one installed afterwards is not told of the switch
    // here.
    if (Profil_Engine_Switch_Hook) Profil_Engine_Switch_Hook(1);
}

int QImport_Tools_Present(void) {
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return 0;
    for (const char *program : {"FERRASK.EXE", "Kantoro.exe"}) {
        std::string path = Tool_Find_In_Subdir(exec, "QV-SECT", program);
        if (access(path.c_str(), X_OK) != 0) return 0;
    }
    return 1;
}

int QImport_Program_Present(void) {
    // With modelling off the cache is left alone, so the test runs at the first call after
    // switching on.
    if (!modelling) return 0;
    if (tools_cache < 0) tools_cache = QImport_Tools_Present();
    return tools_cache;
}

// The order of steps carries the result: remove the old file, write and stamp the question, note
// the time, run the program, then compare. The program's exit code is not consulted; only a
// changed or new file counts as an answer.
QImport_Section *QImport_Edit_Section(int mask, QImport_Section *section) {
    const char *exec = std::getenv("EXEC");
    std::string program = exec && *exec ? Tool_Find_In_Subdir(exec, "QV-SECT", "FERRASK.EXE") : "";
    if (program.empty() || access(program.c_str(), X_OK) != 0) {
        not_available();
        return nullptr;
    }
    const std::string xprt = QImport_Exchange_File_Name();
    const std::string mask_text = std::to_string(mask);
    // Without this a file left by an earlier run could pass for the answer.
    std::remove(xprt.c_str());
    File_Stamp question;
    // The length counts the closing zero, so more than 1 means there is real text. A section of
    // another type is not sent: type 2 under mask 1 gives 0, and the program starts without a
    // question.
    if (section && (section->type & mask) && section->text && section->length > 1) {
        if (FILE *f = Path_Open_Replacing(xprt.c_str(), "wb")) {
            (void)std::fwrite(section->text, 1, section->length - 1, f);
            (void)std::fclose(f);  // a file not written whole is not put in place
        }
        // Stamped after fclose, because only then is the file in place under its name.
        question = stamp_of(xprt);
    }
    timespec start{};
    // Linux commonly stamps files from this same coarse clock. A precise clock may be a tick
    // ahead, and a file written right after the start would then look older than it.
    clock_gettime(CLOCK_REALTIME_COARSE, &start);
    const char *argv[] = {program.c_str(), mask_text.c_str(), xprt.c_str(), tag.c_str(),
                          QImport_Program_Present() == 1 ? "1" : "0", nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    QV-SECT");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10);
    Show_Message();
    int rc = NXESpawnv(0, program.c_str(), argv);
    Quit_Message();
    if (rc == -1) {
        not_available();
        return nullptr;
    }
    // the answer is the exchange file as the program left it: one it wrote, not the question
    const File_Stamp answer = stamp_of(xprt);
    // With a question in place, any change of time or size counts, so an answer of equal length is
    // still recognised by its time. Without one, the file must have been written since the start.
    bool fresh = answer.exists && (question.exists ? answer.mtime.tv_sec != question.mtime.tv_sec ||
                                                         answer.mtime.tv_nsec != question.mtime.tv_nsec ||
                                                         answer.size != question.size
                                                   : Tool_Written_Since(xprt.c_str(), start));
    // No answer gives back the section unchanged, or null if none was given; a new one is created
    // in the store only once there is something to read.
    if (!fresh) return section;
    if (!section) section = QImport_New_Section();
    if (section) QImport_Read_Exchange_File(section);
    return section;
}

void QImport_Read_Exchange_Stream(FILE *f, QImport_Section *s) {
    if (!s) return;
    // Cleared first, with type and name set only at the very end, so every early return leaves
    // type 0 as the sign of failure.
    clear(s);
    if (!f) return;
    int type = 0, a = 0, b = 0;
    char name[100];
    // type 0 is the empty section: a file that calls its object so holds no section to take
    if (!Io_Seek_Keyword_Line(f, "OBJECT", 0) || std::fscanf(f, "%d%d%d", &type, &a, &b) != 3 || type < 1 ||
        Str_Read_Guillemet(f, name) != QIMPORT_NAME_LEN)
        return;
    if (std::fseek(f, 0, SEEK_END) != 0) return;
    long size = std::ftell(f);
    if (size < 0 || size >= QIMPORT_MAX_TEXT) return;
    std::string text(static_cast<size_t>(size), '\0');
    std::rewind(f);
    if (std::fread(text.data(), 1, text.size(), f) != text.size()) return;
    // The whole file is kept as text, not just the OBJECT block. The added 1 counts the closing
    // zero, which QImport_Edit_Section takes off again when writing.
    if (!QImport_Set_Section_Text(s, text.c_str(), static_cast<int>(size) + 1)) return;
    s->type = type;
    std::snprintf(s->name, sizeof s->name, "%.*s", static_cast<int>(sizeof s->name - 1), name);
}

void QImport_Read_Exchange_File(QImport_Section *s) {
    if (!s) return;
    FILE *f = std::fopen(QImport_Exchange_File_Name().c_str(), "rb");
    QImport_Read_Exchange_Stream(f, s);
    if (f) std::fclose(f);
}

int QImport_Rename_Section(QImport_Section *s, const char *name) {
    if (!s) return 0;
    // The section's own name is padded or cut to 24 characters and changes even when the text's
    // name cannot be replaced and 0 is returned.
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name ? name : "");
    if (!QImport_Seek_Block(s, "OBJECT", nullptr)) return 0;
    char *p = const_cast<char *>(QImport_Next_Line());
    if (!p) return 0;
    // AE and AF are the opening and closing guillemets in code page 850; both must stand on this
    // one line.
    char *open = p;
    while (*open && *open != '\n' && static_cast<unsigned char>(*open) != 0xAE) ++open;
    if (static_cast<unsigned char>(*open) != 0xAE) return 0;
    char *close = open + 1;
    while (*close && *close != '\n' && static_cast<unsigned char>(*close) != 0xAF) ++close;
    if (static_cast<unsigned char>(*close) != 0xAF || close == open + 1) return 0;
    const size_t width = static_cast<size_t>(close - open - 1), n = std::strlen(name ? name : "");
    // Overwriting within the existing width keeps the text's length: in a field of 24, a name of 7
    // characters is followed by 17 blanks, and a longer one is cut.
    for (size_t i = 0; i < width; ++i) open[1 + i] = i < n ? name[i] : ' ';
    return 1;
}

// An empty string reports a callback that failed. The node and line callbacks must be set and the
// counts not negative, which write_model checks beforehand.
std::string QImport_Model_Text(const QImport_Model_Description *d, bool full) {
    std::string t;
    // Without a usable number the object line reads 1 1000 1001.
    const int number = d->number < 1 ? 1001 : d->number;
    append_f(t, "\nOBJECT\n%d %d %d", 1, number - 1, number);
    const char *name = d->name ? d->name : CurOb_Basicname();
    if (!name) name = "QImport";
    char padded[32];
    std::snprintf(padded, sizeof padded, "%-24.24s", name);
    t += "\xAE" + std::string(padded) + "\xAF\n";
    append_f(t, "\nNODES %d\n", d->node_count);
    for (int i = 0; i < d->node_count; ++i) {
        QImport_Model_Node n{};
        if (!d->node(d->user, i, &n)) return "";
        append_f(t, "%d %.6lg %.6lg\n", n.number, n.y, n.z);
    }
    // The lines are kept because the full form writes them twice, while the callback is asked once
    // for each.
    std::vector<QImport_Model_Line> lines(d->line_count);
    append_f(t, "\nLINES %d\n", d->line_count);
    for (int i = 0; i < d->line_count; ++i) {
        QImport_Model_Line &l = lines[i];
        if (!d->line(d->user, i, &l)) return "";
        // This block has room for one thickness, so ends of 8 and 12 are written as 10; NEWLINES
        // carries both.
        append_f(t, "%d %d %d %.6lg\n", l.number, l.node_a, l.node_b, (l.t_a + l.t_b) / 2);
    }
    if (!full) return t;
    t += "\nNEWLINES\n";
    for (const QImport_Model_Line &l : lines)
        append_f(t, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", l.number, l.node_a,
                 l.node_b, l.t_a, l.t_b, l.sagitta, l.kind, l.r_a1, l.r_a2, l.r_b1, l.r_b2, l.angle_a, l.angle_b);
    t += " -1\n";
    QImport_Extra_Values x{};
    if (d->extra && d->extra(d->user, &x) && x.count > 0) {
        // Held to the ten places of the array, whatever count the callback reports.
        const int n = x.count > 10 ? 10 : x.count;
        append_f(t, "%d", n);
        for (int i = 0; i < n; ++i) append_f(t, " %.6lg", x.v[i]);
        t += "\n";
    }
    return t;
}

QImport_Section *QImport_Write_Model(const QImport_Model_Description *d) { return write_model(d, true); }
QImport_Section *QImport_Write_Simple_Model(const QImport_Model_Description *d) { return write_model(d, false); }

QImport_Section *QImport_Export_Model(const QImport_Model *m) {
    if (!m) return nullptr;
    // The cast only fits the model into the untyped user pointer; the adapters turn it back to
    // const and just read it.
    QImport_Model_Description d{m->name,  m->number, m->node_count, m->line_count,
                                node_at,  line_at,   m->extra && m->extra->count > 0 ? extra_of : nullptr,
                                const_cast<QImport_Model *>(m)};
    return QImport_Write_Model(&d);
}

// The defaults repeat the initial values at the top and must be changed together with them. The
// engine's switch hook is not called, so the engine is not told that modelling is off.
void QImport_Reset_State(void) {
    modelling = 0;
    tools_cache = -1;
    exchange_name = "XPRT.TMP";
    tag = "QV-SPACE";
    store_suffix = ".GRQ";
    export_name = "SECT.EIN";
}
