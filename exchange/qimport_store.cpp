// The store of imported sections: the list and its reference counts, duplicates merged, the
// conversion file written whole (temporary file and rename) and read with bounded lengths, the
// housekeeping of store files, and line access to a section's text.
#include "qimport_store.h"
#include "qimport.h"

#include "io_text.h"
#include "path_files.h"
#include "plat_os.h"
#include "vexowin.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

// When set, the stream it returns replaces the opened one for all writes and for the closing step
// of the save.
FILE *(*QImport_Store_Stream_Hook)(FILE *file) = nullptr;

namespace {

// Both are null for an empty list. The list order is also the order of the section indices and of
// the records in the conversion file.
QImport_Section *head = nullptr, *tail = nullptr;
// One reading position shared by all sections: QImport_Seek_Block sets it and QImport_Next_Line
// moves it, so reads of two blocks cannot be interleaved.
const char *cursor = nullptr;

void link_at_end(QImport_Section *s) {
    s->prev = tail;
    s->next = nullptr;
    if (tail) tail->next = s;
    else head = s;
    tail = s;
}

void set_name(QImport_Section *s, const char *name) {
    // Pads or cuts to exactly 24 characters. The store reader rejects a record whose name has
    // another length, and the name comparison relies on equal padding.
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name ? name : "");
}

bool in_list(const QImport_Section *s) {
    for (const QImport_Section *p = head; p; p = p->next)
        if (p == s) return true;
    return false;
}

// The caller has already found the lengths equal, so a's length is valid for both texts.
bool same_text(const QImport_Section *a, const QImport_Section *b) {
    if (a->length <= 0) return true;
    if (!a->text || !b->text) return a->text == b->text;
    return std::memcmp(a->text, b->text, a->length) == 0;
}

// Start of the line after the one at p, or null at the text's end.
const char *after_line(const char *p) {
    // A line break at the very end of the text does not start another line.
    const char *nl = std::strchr(p, '\n');
    return nl && nl[1] ? nl + 1 : nullptr;
}

void failed_save_message(void) {
    Init_Message();
    // The literal is split after the escape because the following f would be read as another hex
    // digit.
    Fill_Message("Datei\xF6" "ffnungsfehler:");
    Fill_Message("Die aus QV-SECT importierten");
    Fill_Message("Querschnitte k\xF6nnen nicht");
    Fill_Message("gesichert werden!");
    Draw_Message();
}

} // namespace

QImport_Section *QImport_New_Section(void) {
    QImport_Section *s = new (std::nothrow) QImport_Section{};
    if (!s) return nullptr;
    set_name(s, "");
    link_at_end(s);
    return s;
}

// length counts the terminator: "abc" is passed with 4, and 3 characters are copied. The old text
// is freed first, so text must not point into it, and a failure leaves the section without text. A
// length below 1 just removes the text and counts as success.
int QImport_Set_Section_Text(QImport_Section *s, const char *text, int length) {
    if (!s) return 0;
    delete[] s->text;
    s->text = nullptr;
    s->length = 0;
    if (!text || length < 1 || length > QIMPORT_MAX_TEXT) return length < 1 ? 1 : 0;
    s->text = new (std::nothrow) char[length];
    if (!s->text) return 0;
    std::memcpy(s->text, text, length - 1);
    s->text[length - 1] = 0;
    s->length = length;
    return 1;
}

// The copy has its own text and starts with no references and no mark. It is linked last, so a
// failed allocation never leaves a half-made section in the list.
QImport_Section *QImport_Copy_Section(const QImport_Section *from) {
    if (!from) return nullptr;
    QImport_Section *s = new (std::nothrow) QImport_Section{};
    if (!s) return nullptr;
    s->type = from->type;
    std::memcpy(s->name, from->name, sizeof s->name);
    if (from->text && from->length > 0) {
        s->text = new (std::nothrow) char[from->length];
        if (!s->text) {
            delete s;
            return nullptr;
        }
        std::memcpy(s->text, from->text, from->length);
        s->length = from->length;
    }
    link_at_end(s);
    return s;
}

void QImport_Free_Section(QImport_Section *s) {
    // A pointer that is not in the list is ignored; the search compares addresses without reading
    // the record.
    if (!s || !in_list(s)) return;
    if (s->prev) s->prev->next = s->next;
    else head = s->next;
    if (s->next) s->next->prev = s->prev;
    else tail = s->prev;
    // The reading position must not outlive the text it points into, so this test comes before the
    // delete.
    if (cursor && s->text && cursor >= s->text && cursor < s->text + s->length) cursor = nullptr;
    delete[] s->text;
    delete s;
}

void QImport_Free_All_Sections(void) {
    while (head) QImport_Free_Section(head);
    cursor = nullptr;
}

void QImport_Purge_Unused(void) {
    for (QImport_Section *s = head; s;) {
        // The successor is fetched first because the section may be freed in the next step.
        QImport_Section *n = s->next;
        if (s->references == 0) QImport_Free_Section(s);
        s = n;
    }
}

// n may be negative. Reaching zero does not free the section; that is left to
// QImport_Purge_Unused.
QImport_Section *QImport_Add_Reference(QImport_Section *s, int n) {
    if (s) s->references += n;
    return s;
}

// References and mark do not count as differences, and two null pointers are equal.
int QImport_Sections_Differ(const QImport_Section *a, const QImport_Section *b) {
    if (!a || !b) return a != b;
    if (a->type != b->type || a->length != b->length || std::strcmp(a->name, b->name) != 0) return 1;
    return same_text(a, b) ? 0 : 1;
}

// The caller must go on with the returned pointer: when an equal section exists, s is freed and
// its references move to the other one.
QImport_Section *QImport_Merge_Duplicate(QImport_Section *s) {
    if (!s) return nullptr;
    for (QImport_Section *o = head; o; o = o->next) {
        if (o == s || QImport_Sections_Differ(o, s)) continue;
        o->references += s->references;
        QImport_Free_Section(s);
        return o;
    }
    return s;
}

int QImport_Section_Type(const QImport_Section *s) { return s ? s->type : 0; }
const char *QImport_Section_Name(const QImport_Section *s) { return s ? s->name : nullptr; }

int QImport_Section_Count(void) {
    int n = 0;
    for (const QImport_Section *p = head; p; p = p->next) ++n;
    return n;
}

// Counts from 1, as QImport_Section_At does; 0 means not in the list.
int QImport_Section_Index(const QImport_Section *s) {
    int i = 1;
    for (const QImport_Section *p = head; p; p = p->next, ++i)
        if (p == s) return i;
    return 0;
}

QImport_Section *QImport_Section_At(int i) {
    if (i < 1) return nullptr;
    QImport_Section *p = head;
    for (int k = 1; p && k < i; ++k) p = p->next;
    return p;
}

// ---- the conversion file

std::string QImport_Store_File_Name(int n) {
    std::string name = QImport_File_Prefix();
    if (n >= 0) name += std::to_string(n);
    return name + QImport_Store_Suffix();
}

int QImport_Save_Sections(int n) {
    const std::string name = QImport_Store_File_Name(n);
    if (!head) {
        std::remove(name.c_str());
        return 1;
    }
    char tmp[4096];
    FILE *f = Path_Begin_Replace(name.c_str(), tmp, sizeof tmp);
    if (!f) {
        failed_save_message();
        return 0;
    }
    if (QImport_Store_Stream_Hook) f = QImport_Store_Stream_Hook(f);
    int failed = std::fprintf(f, "MASSO-SECT-ConversionFile V.1\n") < 0;
    int k = 1;
    for (const QImport_Section *s = head; s && !failed; s = s->next, ++k) {
        // The length is written with the terminator, but the text without it: a length of 120 is
        // followed by 119 bytes. The reader subtracts the same 1.
        failed |= std::fprintf(f, "\n@SYNC%d@\n%d %d \xAE%s\xAF", k, s->type, s->length, s->name) < 0;
        if (s->length > 1 && s->text)
            failed |= std::fwrite(s->text, 1, s->length - 1, f) != static_cast<size_t>(s->length - 1);
        failed |= std::fputc('\n', f) == EOF;
    }
    // The failure flag goes along so that an incomplete temporary file does not replace the
    // existing store.
    if (Path_End_Replace(f, tmp, name.c_str(), failed) != 0) {
        failed_save_message();
        return 0;
    }
    return 1;
}

void QImport_Read_Store(FILE *f) {
    // The old sections go first, even when there is no stream. Sections read before a damaged
    // record stay in the store.
    QImport_Free_All_Sections();
    if (!f) return;
    std::string text;
    for (int k = 1;; ++k) {
        char sync[32];
        // The records must be numbered 1, 2, 3 without a gap, since each pass looks for the next
        // number.
        std::snprintf(sync, sizeof sync, "@SYNC%d@", k);
        if (!Io_Seek_Keyword_Line(f, sync, 0)) return;
        int type = 0, length = 0;
        if (std::fscanf(f, "%d%d", &type, &length) != 2) return;
        char name[100];
        if (Str_Read_Guillemet(f, name) != QIMPORT_NAME_LEN) return;
        // Checked before the buffer is sized, so a damaged length cannot ask for a huge
        // allocation.
        if (length > QIMPORT_MAX_TEXT) return;  // no section of the program is that long
        if (length > 1) {
            text.resize(length - 1);
            if (std::fread(text.data(), 1, text.size(), f) != text.size()) return;  // cut short
        }
        QImport_Section *s = QImport_New_Section();
        if (!s) return;
        s->type = type;
        set_name(s, name);
        if (length >= 1 && !QImport_Set_Section_Text(s, text.c_str(), length)) {
            QImport_Free_Section(s);
            return;
        }
    }
}

void QImport_Load_Sections(int n) {
    QImport_Free_All_Sections();
    // Binary mode keeps the byte counts of the records exact where text mode would convert line
    // ends.
    FILE *f = std::fopen(QImport_Store_File_Name(n).c_str(), "rb");
    if (!f) return;
    QImport_Read_Store(f);
    std::fclose(f);
}

// n must not be negative, since that names the main file itself. The result is 0 when renamed and
// -1 when store n does not exist, in which case the main file is left alone.
int QImport_Commit_Store(int n) {
    const std::string from = QImport_Store_File_Name(n), to = QImport_Store_File_Name(-1);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) return -1;
    // The main file is removed first because rename does not replace an existing file on every
    // platform.
    std::remove(to.c_str());
    return std::rename(from.c_str(), to.c_str());
}

void QImport_Remove_Other_Stores(void) {
    namespace fs = std::filesystem;
    const fs::path keep = QImport_Store_File_Name(-1);
    const std::string stem = fs::path(QImport_File_Prefix()).filename().string();
    const std::string suffix = QImport_Store_Suffix();
    std::error_code ec;
    fs::path dir = keep.parent_path();
    if (dir.empty()) dir = ".";
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test keeps prefix and suffix from overlapping in a short name. What stands
        // between them is not checked, so a name need not have a number there to be removed.
        if (name == keep.filename().string() || name.size() < stem.size() + suffix.size()) continue;
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        fs::remove(it->path(), ec);
    }
}

// ---- line access

int QImport_Seek_Block(const QImport_Section *s, const char *keyword, int *count) {
    if (!s || !s->text || !keyword) return 0;
    const size_t k = std::strlen(keyword);
    // The search starts after the first line break, so a keyword on the first line is not found.
    // The keyword is compared as a prefix, and without a match the reading position stays where it
    // was.
    for (const char *p = std::strchr(s->text, '\n'); p; p = std::strchr(p + 1, '\n')) {
        const char *line = p + 1;
        if (std::strncmp(line, keyword, k) != 0) continue;
        if (count) {
            int v = 0;
            if (std::sscanf(line + k, "%d", &v) == 1) *count = v;
        }
        cursor = after_line(line);
        return 1;
    }
    return 0;
}

// The returned pointer runs on to the end of the whole text, not just of the line, so the caller
// must stop at the line break itself.
const char *QImport_Next_Line(void) {
    if (!cursor || !*cursor) {
        cursor = nullptr;
        return nullptr;
    }
    const char *line = cursor;
    cursor = after_line(line);
    return line;
}

// Moves the shared reading position. The first line after VALUES with the four key characters
// decides, and the search runs to the end of the text, not to the end of the block.
int QImport_Section_Value(const QImport_Section *s, const char *key, double *value) {
    if (!QImport_Seek_Block(s, "VALUES", nullptr) || !key) return 0;
    for (const char *line; (line = QImport_Next_Line());)
        if (std::strncmp(line, key, 4) == 0) return value && std::sscanf(line + 4, "%lf", value) == 1 ? 1 : 0;
    return 0;
}
