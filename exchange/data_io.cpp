// Versioned data files: the version stack, field readers and writers with their defaults for older
// records, blobs and comments; the backup files beside a data file, their comparison and the
// recovery question after an irregular end. Every file is written whole or not at all.
#include "data_io.h"

#include "msg_sink.h"
#include "num_round.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "vexowin.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// Set by DataIO_Read_File_Version and DataIO_Write_File_Version and used by the field functions
// from then on. They are not cleared when a file is closed, so fields may only be read or written
// while that file is open.
FILE *g_in = nullptr, *g_out = nullptr;
// Level 0 holds the file's version, the levels above it those of the nested records. The innermost
// one decides which fields the data contain.
double g_versions[DATAIO_LEVELS];
int g_level = 0;  // may pass the stack's depth; only levels inside it are stored

// The empty 't' field as it stands in the file.
const char kEmptyMarker[] = "!\xA7$%&/()=?";
constexpr unsigned char kBlankByte = 0x8C;
constexpr double kVersionEps = 1e-9;

// Past the stack's depth the deepest stored level answers, so the index stays inside the array.
double current_version() { return g_versions[g_level < DATAIO_LEVELS ? g_level : DATAIO_LEVELS - 1]; }

// The tolerance keeps a field of version 1.2 readable in data marked 1.200000 even if the two
// doubles differ in their last bits.
bool field_is_stored(double field_version) { return field_version <= current_version() + kVersionEps; }

// Reads one white-space delimited token after blanks and comments; keeps size - 1 bytes and
// drops the rest of the token. False when the file ends first.
bool read_token(FILE *f, char *buf, int size) {
    buf[0] = '\0';
    if (!f || DataIO_Skip_Blanks(f) == EOF) return false;
    int n = 0, c;
    while ((c = std::fgetc(f)) != EOF && !std::isspace(c))
        if (n < size - 1) buf[n++] = static_cast<char>(c);
    // The delimiter goes back to the stream, so only the token itself is consumed.
    if (c != EOF) std::ungetc(c, f);
    buf[n] = '\0';
    return n > 0;
}

// fscanf passes over white space but not over # comments, so DataIO_Skip_Blanks has to run first.
bool read_double(FILE *f, double *v) { return f && DataIO_Skip_Blanks(f) != EOF && std::fscanf(f, "%lf", v) == 1; }
bool read_int(FILE *f, int *v) { return f && DataIO_Skip_Blanks(f) != EOF && std::fscanf(f, "%d", v) == 1; }

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

// Reads a version number into place level of the stack: 0, 1 (none) or 2 (newer than program).
int read_version(FILE *f, double program_version, int level) {
    double v = 0;
    if (!read_double(f, &v)) return 1;
    // Stored before the checks, so a version that is too new is still what DataIO_Record_Version
    // reports afterwards.
    g_versions[level] = v;
    // Exactly -1 is a result of its own at file level only; in a record it goes on to the
    // comparison like other numbers.
    if (v == -1.0 && level == 0) return -1;
    if (v > program_version + kVersionEps) {
        Msg_Print_In_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

} // namespace

// ---- reading ----

int DataIO_Skip_Blanks(FILE *file) {
    if (!file) return EOF;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF) return EOF;
        if (c == '#') {  // a comment runs to the end of its line (at most 298 bytes of it)
            int n = 0;
            while (n < 298 && (c = std::fgetc(file)) != EOF && c != '\n') ++n;
            continue;
        }
        // Space and all control characters count as blanks. fgetc gives bytes as 0 to 255, so code
        // page characters above 0x7F count as text. The character found is pushed back, and the
        // next read starts with it.
        if (c > 0x20) {
            std::ungetc(c, file);
            return c;
        }
    }
}

// Starts a new input: the version stack falls back to level 0, whatever an earlier file left on
// it. It has to come before any field is read. If no number is found, the version stays 0.
int DataIO_Read_File_Version(FILE *file, double program_version) {
    g_in = file;
    g_level = 0;
    g_versions[0] = 0;
    return read_version(file, program_version, 0);
}

int DataIO_Push_Record_Version(double program_version) {
    // The level rises before anything can fail, so the caller owes one DataIO_Pop_Record_Version
    // after a failed push too. That also holds beyond the stack's depth, where the level is
    // counted but no version is stored.
    ++g_level;
    if (g_level >= DATAIO_LEVELS) return 1;  // nested deeper than the stack holds
    g_versions[g_level] = 0;
    int r = read_version(g_in, program_version, g_level);
    return r < 0 ? 0 : r;
}

void DataIO_Pop_Record_Version(void) {
    // Level 0 belongs to the file and is not popped.
    if (g_level > 0) --g_level;
}

double DataIO_Record_Version(void) { return current_version(); }

void DataIO_Set_Record_Version(double v) {
    if (g_level < DATAIO_LEVELS) g_versions[g_level] = v;
}

// Undoes DataIO_Encode_Text in place; the text never gets longer. An empty text was encoded as one
// blank byte, which becomes " " here and then "". A text of a single blank therefore also comes
// back empty.
int DataIO_Decode_Text(char *text) {
    if (!text) return 0;
    if (std::strcmp(text, kEmptyMarker) == 0) text[0] = '\0';
    for (char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == kBlankByte) *p = ' ';
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    return static_cast<int>(std::strlen(text));
}

// A field newer than the current version takes nothing from the file: numbers get dflt, characters
// and texts are emptied, and the result is 0. For 's' and 't' the destination needs
// DATAIO_TEXT_SIZE bytes.
int DataIO_Read_Field(void *destination, int type, double field_version, double dflt) {
    if (!destination) return 1;
    bool stored = field_is_stored(field_version);
    switch (type) {
    case 'c': {
        char *c = static_cast<char *>(destination);
        if (!stored) return *c = 0, 0;
        int ch = DataIO_Skip_Blanks(g_in);
        if (ch == EOF) return 1;
        *c = static_cast<char>(std::fgetc(g_in));
        return 0;
    }
    case 'd': {
        double *d = static_cast<double *>(destination);
        if (!stored) return *d = dflt, 0;
        return read_double(g_in, d) ? 0 : 1;
    }
    case 'i': {
        int *i = static_cast<int *>(destination);
        if (!stored) return *i = rounded(dflt), 0;
        return read_int(g_in, i) ? 0 : 1;
    }
    case 's':
    case 't': {
        char *t = static_cast<char *>(destination);
        if (!stored) return t[0] = '\0', 0;
        if (!read_token(g_in, t, DATAIO_TEXT_SIZE)) return 1;
        // An 's' token stays as it stands in the file; only 't' has its blanks and the empty
        // marker turned back.
        if (type == 't') DataIO_Decode_Text(t);
        return 0;
    }
    default: return 1;
    }
}

int DataIO_Read_Text_Field(char *destination, double field_version, const char *dflt) {
    if (!destination) return 1;
    // The sign of the version difference decides: data of version 1.1 lack a field of version 1.2
    // (about -0.1), and the default is copied, cut to the destination's size.
    if (Num_Round_Decimals(current_version() - field_version, 2) < 0) {
        std::snprintf(destination, DATAIO_TEXT_SIZE, "%s", dflt ? dflt : "");
        return 0;
    }
    if (!read_token(g_in, destination, DATAIO_TEXT_SIZE)) return 1;
    DataIO_Decode_Text(destination);
    return 0;
}

int DataIO_Read_Blob(char **text, double field_version, const char *dflt) {
    if (!text) return 1;
    // The old text is freed first, so *text must be null or a malloc pointer on entry. Afterwards
    // the caller owns the new one.
    std::free(*text);
    *text = nullptr;
    if (Num_Round_Decimals(current_version() - field_version, 2) < 0) {
        if (dflt) {
            std::size_t n = std::strlen(dflt);
            if ((*text = static_cast<char *>(std::malloc(n + 1)))) std::memcpy(*text, dflt, n + 1);
        }
        return 0;
    }
    int length = 0;
    // The length is checked before it is used for the allocation, so a damaged number cannot ask
    // for more than DATAIO_BLOB_MAX bytes.
    if (!read_int(g_in, &length) || length < 0 || length > DATAIO_BLOB_MAX) return 1;
    // Exactly one byte is dropped, since the text may itself begin with blanks: " ab" is stored as
    // length 3, one separating blank, then the three bytes.
    std::fgetc(g_in);  // the blank after the length
    // A blob of length 0 leaves *text null, so a null and an empty text read back alike.
    if (length == 0) return 0;
    char *buf = static_cast<char *>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (!buf) return 1;
    if (std::fread(buf, 1, static_cast<std::size_t>(length), g_in) != static_cast<std::size_t>(length)) {
        std::free(buf);
        return 1;
    }
    buf[length] = '\0';
    *text = buf;
    return 0;
}

// Returns the value itself, so there is no separate error code: a number that cannot be read gives
// 1.
int DataIO_Read_Int_Field(double field_version, double dflt) {
    if (!field_is_stored(field_version)) return rounded(dflt);
    int v = 0;
    return read_int(g_in, &v) ? v : 1;
}

// Passing the current version makes the field count as stored, so the default 0 is not used.
int DataIO_Read_Int(void) { return DataIO_Read_Int_Field(current_version(), 0); }

int DataIO_Skip_Field(int type, double field_version) {
    union {
        char c;
        double d;
        int i;
    } scalar;
    char text[DATAIO_TEXT_SIZE];
    // The destination is only a dump, but it must fit the type: a token needs the full text
    // buffer, the scalars share the union.
    void *dest = type == 's' || type == 't' ? static_cast<void *>(text) : static_cast<void *>(&scalar);
    return DataIO_Read_Field(dest, type, field_version, 0);
}

int DataIO_Skip_Field_Current(int type) { return DataIO_Skip_Field(type, current_version()); }

long DataIO_Tell(void) { return g_in ? std::ftell(g_in) : -1; }

// fseek also discards a character pushed back with ungetc. The version stack does not move with
// the position, so a caller that goes back over a record version has to restore the level itself.
int DataIO_Seek(long position) { return g_in && std::fseek(g_in, position, SEEK_SET) == 0 ? 0 : 1; }

FILE *DataIO_Input_File(void) { return g_in; }

// ---- writing ----

int DataIO_Encode_Text(char *text) {
    // Works in place and makes an empty text one byte longer, so the buffer needs at least two
    // bytes. Without the replacement a text with blanks would be read back as several tokens.
    if (!text) return 0;
    if (!*text) std::strcpy(text, " ");
    for (char *p = text; *p; ++p)
        if (*p == ' ') *p = static_cast<char>(kBlankByte);
    return static_cast<int>(std::strlen(text));
}

// Makes file the target of all later field writes. Version 1.2 is written as 1.200000, and the
// remark behind it is skipped by the reader as a comment.
int DataIO_Write_File_Version(FILE *file, double version) {
    g_out = file;
    if (!file) return 1;
    return std::fprintf(file, " %lf  # Datenversionsnummer\n", version) < 0 ? 1 : 0;
}

// Writing keeps no version stack; the number only has to stand where the reader calls
// DataIO_Push_Record_Version.
int DataIO_Write_Record_Version(double version) {
    if (!g_out) return 1;
    return std::fprintf(g_out, " %lf # Strukturversionsnummer\n", version) < 0 ? 1 : 0;
}

int DataIO_Write_Field(const void *value, int type) {
    if (!g_out || !value) return 1;
    int r = -1;
    switch (type) {
    case 'c': r = std::fprintf(g_out, " %c ", *static_cast<const char *>(value)); break;
    // %e keeps seven significant digits: 1234.56789 is written as 1.234568e+03, so a value read
    // back can differ slightly from the one in memory.
    case 'd': r = std::fprintf(g_out, " %e ", *static_cast<const double *>(value)); break;
    case 'i': r = std::fprintf(g_out, " %d ", *static_cast<const int *>(value)); break;
    // Written as it is, so the text must not be empty or contain white space, or the fields after
    // it would shift.
    case 's': r = std::fprintf(g_out, " %s ", static_cast<const char *>(value)); break;
    case 't': {
        char text[DATAIO_TEXT_SIZE];
        std::snprintf(text, sizeof text, "%s", static_cast<const char *>(value));  // cut to 254
        // An empty text still needs a token of its own, otherwise the reader would take the next
        // field for it.
        if (!*text) std::snprintf(text, sizeof text, "%s", kEmptyMarker);
        else DataIO_Encode_Text(text);
        r = std::fprintf(g_out, " %s ", text);
        break;
    }
    default: return 1;
    }
    return r < 0 ? 1 : 0;
}

// Fills a field's place so that the fields after it keep their order; a reader can pass over it
// with DataIO_Skip_Field.
int DataIO_Write_Placeholder(int type) {
    const char c = '*';
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c': return DataIO_Write_Field(&c, 'c');
    case 'd': return DataIO_Write_Field(&d, 'd');
    case 'i': return DataIO_Write_Field(&i, 'i');
    case 's':
    case 't': return DataIO_Write_Field("***", type);
    default: return 1;
    }
}

int DataIO_Write_Blob(const char *text) {
    if (!g_out) return 1;
    // The byte count goes first, so the text may hold blanks, line breaks and # signs without
    // being encoded.
    int n = text ? static_cast<int>(std::strlen(text)) : 0;
    if (std::fprintf(g_out, " %d ", n) < 0) return 1;
    if (n > 0 && std::fwrite(text, 1, static_cast<std::size_t>(n), g_out) != static_cast<std::size_t>(n)) return 1;
    return std::fputc('\n', g_out) == EOF ? 1 : 0;
}

// The text must be a single line of at most 297 bytes: with the blank before it, that is the 298
// bytes DataIO_Skip_Blanks drops after a #.
int DataIO_Write_Comment(const char *text) {
    if (!g_out) return 1;
    return std::fprintf(g_out, "# %s\n", text ? text : "") < 0 ? 1 : 0;
}

int DataIO_End_Record(void) { return g_out && std::fputc('\n', g_out) != EOF ? 0 : 1; }

FILE *DataIO_Output_File(void) { return g_out; }

// ---- backups ----

namespace {
// While this is off, data writes fail with 1, comparisons report a difference and the remove
// functions leave the files alone.
bool g_backup_on = true;
DataIO_File_Fn g_reader = nullptr, g_writer = nullptr;
std::string g_data, g_second, g_bak, g_clcbak, g_cmp;

void set_names(DataIO_File_Fn reader, DataIO_File_Fn writer, const std::string &folder, const char *base,
               const std::string &data, const std::string &second) {
    g_reader = reader;
    g_writer = writer;
    // Folder and base are joined without a separator, so the folder must bring its own: "p/" and
    // "x" give "p/x.bak".
    std::string b = folder + (base ? base : "");
    g_bak = b + ".bak";
    g_clcbak = b + ".clcbak";
    g_cmp = b + ".cmp";
    g_data = data;
    g_second = second;
}

bool exists(const std::string &name) {
    struct stat st;
    return !name.empty() && stat(name.c_str(), &st) == 0;
}
} // namespace

void DataIO_Set_Backup_Files(DataIO_File_Fn reader, DataIO_File_Fn writer, const char *folder, const char *base,
                             const char *data_file, const char *second_file) {
    set_names(reader, writer, folder ? folder : "", base, data_file ? data_file : "", second_file ? second_file : "");
}

void DataIO_Set_Backup_Files_In(DataIO_File_Fn reader, DataIO_File_Fn writer, const char *folder, const char *base,
                                const char *data_file, const char *second_file) {
    std::string f = folder ? folder : "";
    // A missing name stays empty instead of becoming the bare folder, which exists() would report
    // as present.
    set_names(reader, writer, f, base, data_file ? f + data_file : "", second_file ? f + second_file : "");
}

void DataIO_Backup_Off(void) { g_backup_on = false; }
void DataIO_Backup_Disable(void) { g_backup_on = false; }
void DataIO_Backup_On(void) { g_backup_on = true; }

int DataIO_Backup_Exists(void) { return exists(g_bak) ? 1 : 0; }
int DataIO_File_Exists(const char *name) { return name && exists(name) ? 1 : 0; }

int DataIO_Write_Data_To(const char *name) {
    if (!g_backup_on || !g_writer || !name || !*name) return 1;
    char tmp[4096];
    FILE *f = Path_Begin_Replace(name, tmp, sizeof tmp);
    if (!f) return 1;
    // The writer must leave f open, because Path_End_Replace still needs it, also after a failure.
    int r = g_writer(f);
    // a writer that failed leaves the earlier file as it was
    if (Path_End_Replace(f, tmp, name, r != 0) != 0 && r == 0) r = 1;
    return r;
}

int DataIO_Write_Backup(void) { return DataIO_Write_Data_To(g_bak.c_str()); }
int DataIO_Write_Calc_Backup(void) { return DataIO_Write_Data_To(g_clcbak.c_str()); }

FILE *DataIO_Open_Backup(void) { return g_bak.empty() ? nullptr : std::fopen(g_bak.c_str(), "rb"); }

// Returns what fn returns, or 1 when the file is missing or cannot be opened. The file is closed
// here, not by fn.
int DataIO_Read_From(DataIO_File_Fn fn, const char *name) {
    if (!fn || !DataIO_File_Exists(name)) return 1;
    FILE *f = std::fopen(name, "rb");
    if (!f) return 1;
    int r = fn(f);
    std::fclose(f);
    return r;
}

int DataIO_Read_Backup(DataIO_File_Fn fn) { return DataIO_Read_From(fn, g_bak.c_str()); }
int DataIO_Read_Calc_Backup(DataIO_File_Fn fn) { return DataIO_Read_From(fn, g_clcbak.c_str()); }

// Whatever prevents the comparison counts as a difference, so 0 is returned only for two files
// read as equal to their ends.
int DataIO_Files_Differ(const char *name1, const char *name2) {
    if (!g_backup_on || !name1 || !name2) return 1;
    FILE *a = std::fopen(name1, "rb");
    FILE *b = std::fopen(name2, "rb");
    int differ = 1;
    if (a && b) {
        int ca, cb;
        do {
            ca = std::fgetc(a);
            // If one file is shorter, its EOF meets a byte of the other and the loop ends with a
            // difference.
            cb = std::fgetc(b);
        } while (ca == cb && ca != EOF);
        differ = ca == cb ? 0 : 1;
    }
    if (a) std::fclose(a);
    if (b) std::fclose(b);
    return differ;
}

int DataIO_Files_Differ_2(const char *name1, const char *name2) { return DataIO_Files_Differ(name1, name2); }

// Compares the data in memory with a file by writing them through the registered writer to the
// .cmp file first. That file stays until DataIO_Remove_Backups.
int DataIO_Changed_Against(const char *name) {
    if (DataIO_Write_Data_To(g_cmp.c_str()) != 0) return 1;
    return DataIO_Files_Differ(g_cmp.c_str(), name);
}

int DataIO_Changed_Against_Backup(void) { return DataIO_Changed_Against(g_bak.c_str()); }
int DataIO_Changed_Against_Data(void) { return DataIO_Changed_Against(g_data.c_str()); }

int DataIO_Changed_Against_Calc_Backup(void) {
    // When a second file is registered but missing, the calculation backup counts as outdated
    // without a comparison.
    if (!g_second.empty() && !exists(g_second)) return 1;
    return DataIO_Changed_Against(g_clcbak.c_str());
}

int DataIO_Remove_Backup(void) {
    if (g_backup_on && !g_bak.empty()) std::remove(g_bak.c_str());
    return 0;
}

int DataIO_Remove_Calc_Backup(void) {
    if (g_backup_on && !g_clcbak.empty()) std::remove(g_clcbak.c_str());
    return 0;
}

int DataIO_Remove_Backups(void) {
    DataIO_Remove_Backup();
    DataIO_Remove_Calc_Backup();
    if (g_backup_on && !g_cmp.empty()) std::remove(g_cmp.c_str());
    return 0;
}

// Call it once the regular data are loaded, because the comparison writes the data in memory. It
// returns 1 when the user chose the backup, even if reading it then failed, and 0 otherwise.
int DataIO_Recover_Backup(void) {
    if (!DataIO_Backup_Exists()) return 0;
    bool ask = true;
    // A backup equal to the loaded data offers nothing to recover, so the question is dropped.
    // With backups switched off no comparison is possible and the user is asked.
    if (g_backup_on) ask = DataIO_Changed_Against_Backup() != 0;
    int result = 0;
    if (ask) {
        int x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
        Define_Prop_Sheet(x - 20, y - 10, x + 20, y + 10, 0, 0, "");
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Set_Message_Symbol(0);
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
        Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
        if (Answer_is_Yes(1)) {
            result = 1;
            FILE *f = g_backup_on ? DataIO_Open_Backup() : nullptr;
            int r = f && g_reader ? g_reader(f) : 1;
            if (f) std::fclose(f);
            if (r != 0) Msg_Error("%s", "Datensatz der temporären Sicherung nicht lesbar"_cp);
        }
    }
    // Reached after either answer and also without a question; the calculation backup and the .cmp
    // file go too.
    DataIO_Remove_Backups();
    return result;
}

int DataIO_Copy_File(const char *target, const char *source) {
    if (!target || !source) return 1;
    FILE *in = std::fopen(source, "rb");
    if (!in) return 1;
    char tmp[4096];
    FILE *out = Path_Begin_Replace(target, tmp, sizeof tmp);
    if (!out) {
        std::fclose(in);
        return 1;
    }
    char buf[8192];
    std::size_t n;
    bool bad = false;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) bad = true;
    // fread returns 0 at the end and on an error alike; without this check a partly read source
    // would count as complete.
    bad |= std::ferror(in) != 0;
    std::fclose(in);
    return Path_End_Replace(out, tmp, target, bad) == 0 ? 0 : 1;
}

int DataIO_Copy_Component_File(const char *target_suffix, const char *source_suffix) {
    static std::string target, source;  // kept: the names of the last copy
    const char *t = Path_Base_With_Suffix(target_suffix);
    // Copied before the next call, so the name survives even if Path_Base_With_Suffix uses its
    // buffer again.
    target = t ? t : "";
    const char *s = Path_Base_With_Suffix(source_suffix);
    source = s ? s : "";
    if (target.empty() || source.empty()) return 1;
    return DataIO_Copy_File(target.c_str(), source.c_str());
}

// The pointer is valid only until the backup names are set again; before the first setting the
// name is empty.
const char *DataIO_Backup_Name(void) { return g_bak.c_str(); }
const char *DataIO_Calc_Backup_Name(void) { return g_clcbak.c_str(); }
const char *DataIO_Compare_Name(void) { return g_cmp.c_str(); }
