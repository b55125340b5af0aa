// Control-word data files: the block reader (rows of numbers with optional row texts under one
// keyword letter), the column reader and writer through a bounded scratch, the circle template,
// the single-line reader and the file chooser dialog.
#include "kw_file.h"

#include "olist_para.h"
#include "plat_cp850.h"
#include "vexowin.h"
#include "num_constants.h"
#include "path_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

double g_scratch[KWFILE_SCRATCH];

bool separator(char c) { return c == ' ' || c == ';'; }

// Converts one token as "%f" does (a comma read as a decimal point); false when it is no number.
bool scan_token(std::string token, double *value) {
    for (char &c : token)
        if (c == ',') c = '.';
    float f = 0;
    if (std::sscanf(token.c_str(), "%f", &f) != 1) return false;
    *value = f;  // single precision, as the files have always been read
    return true;
}

} // namespace

int KwFile_Read_Block(FILE *file, double *values, int n, int stride, int capacity, char *texts, int text_width,
                      int letter, int *count) {
    if (!file || n == 0 || n > 20 || n < 0 || stride < n || !values || !count) return 0;
    if (n >= capacity) {
        *count = 0;
        return 0;
    }
    int rows = 0, row_start = 0, k = 0;
    int current = 0;      // letter of the keyword line the data lines stand under
    bool started = false; // a data line of the wanted keyword has been seen
    char line[256];
    for (;;) {
        long at = std::ftell(file);
        if (!std::fgets(line, sizeof line, file)) break;
        std::size_t len = std::strlen(line);
        while (len > 0 && (line[len - 1] == '\n' || line[len - 1] == '\r')) line[--len] = '\0';
        if (line[0] == '#') {
            if (started) {
                std::fseek(file, at, SEEK_SET);  // the next call reads from this keyword line on
                break;
            }
            current = static_cast<unsigned char>(line[1]);
            continue;
        }
        if (current != letter) continue;
        started = true;
        std::size_t p = 0;
        for (;;) {
            while (p < len && separator(line[p])) ++p;
            if (p >= len) break;
            std::size_t e = p;
            while (e < len && !separator(line[e])) ++e;
            double v = 0;
            if (!scan_token(std::string(line + p, e - p), &v)) {
                *count = rows;
                return rows > 0 ? 1 : 0;
            }
            values[row_start + k] = v;
            p = e;
            if (++k < n) continue;
            k = 0;
            bool text_taken = false;
            if (texts && text_width > 0) {
                while (p < len && separator(line[p])) ++p;
                std::snprintf(texts + static_cast<std::size_t>(rows) * text_width, static_cast<std::size_t>(text_width),
                              "%s", line + p);
                text_taken = true;
            }
            ++rows;
            row_start += stride;
            if (row_start + n > capacity) {
                *count = rows;
                return 1;
            }
            if (text_taken) break;  // the next row starts on the next line
        }
    }
    *count = rows;
    return rows > 0 ? 1 : 0;
}

int KwFile_Read_Columns(double *values, int *count, int n, int stride, int max_rows, char *texts, int text_width,
                        int letter) {
    FILE *file = KwFile_Choose_File(0);
    if (!file) return 1;
    std::rewind(file);
    int r = KwFile_Read_Block(file, values, n, stride, n * max_rows, texts, text_width, letter, count);
    std::fclose(file);
    return r;
}

int KwFile_Read_Column_Arrays(FILE *file, double *c1, double *c2, double *c3, int n, int *rows, int max_rows,
                              int letter) {
    if (!rows || n <= 0 || max_rows < 0 || static_cast<long long>(n) * max_rows > KWFILE_SCRATCH) return 0;
    int r = KwFile_Read_Block(file, g_scratch, n, n, n * max_rows, nullptr, 0, letter, rows);
    for (int i = 0; r && i < *rows; ++i) {
        double *columns[3] = {c1, c2, c3};
        for (int c = 0; c < 3 && c < n; ++c)
            if (columns[c]) columns[c][i] = g_scratch[i * n + c];
    }
    return r;
}

int KwFile_Write_Columns(FILE *file, const double *c1, const double *c2, const double *c3, int n, int rows,
                         const char *keyword) {
    if (!file || n <= 0 || rows < 0 || static_cast<long long>(n) * rows > KWFILE_SCRATCH) return 0;
    const double *columns[3] = {c1, c2, c3};
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < n; ++c) g_scratch[i * n + c] = c < 3 && columns[c] ? columns[c][i] : 0.0;
    if (std::fprintf(file, "#%s\n", keyword ? keyword : "") < 0) return 0;
    for (int i = 0; i < rows; ++i) {
        for (int c = 0; c < n; ++c)
            if (std::fprintf(file, " %f", g_scratch[i * n + c]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    return std::fputc('\n', file) == EOF || std::ferror(file) ? 0 : 1;
}

namespace {
void circle(FILE *f, double rho, int k) {
    for (int i = 0; i < k; ++i) {
        double a = 2.0 * kPi * i / k;
        std::fprintf(f, " %f %f\n", rho * std::cos(a), rho * std::sin(a));
    }
    std::fputc('\n', f);
}
} // namespace

int KwFile_Write_Circle_Template_To(FILE *f, double r, double r_o, double cover, double inner_cover,
                                    int line_reinforcement, int points) {
    if (!f) return 0;
    int k = points < 1 ? 32 : points;
    // the two lines with umlauts are Windows-1252, as the environment's editors show them
    std::fputs("#Kommentar\n"
               " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n"
               " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
               " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines "
               "Leerzeichens,\n"
               " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4" "chsten Steuerwort gelesen.\n"
               "\n",
               f);
    std::fputs("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", f);
    circle(f, r, k);
    std::fputs(line_reinforcement ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                  : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
               f);
    circle(f, r - cover, k);
    if (r_o > 0.01) {
        std::fputs("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", f);
        circle(f, r_o, k);
        std::fputs(line_reinforcement ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                      : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                   f);
        circle(f, r_o + inner_cover, k);
    }
    return std::ferror(f) ? 0 : 1;
}

namespace {
char g_name[261];  // the chooser's file name (code page 850, as shown and typed), kept between calls
bool choose_name(int write_flag);
void cannot_open_message();
std::string disk_name();
} // namespace

int KwFile_Write_Circle_Template(double r, double r_o, double cover, double inner_cover, int line_reinforcement,
                                 int points) {
    if (!choose_name(1)) return 0;
    // written beside the chosen file and put in its place only when complete: a failed write
    // leaves a file of that name as it was
    char tmp[4096];
    const std::string name = disk_name();
    FILE *f = Path_Begin_Replace(name.c_str(), tmp, static_cast<int>(sizeof tmp));
    if (!f) {
        cannot_open_message();
        return 0;
    }
    const int written = KwFile_Write_Circle_Template_To(f, r, r_o, cover, inner_cover, line_reinforcement, points);
    return Path_End_Replace(f, tmp, name.c_str(), written != 1) == 0 ? 1 : 0;
}

const char *KwFile_Read_Line(FILE *file, int *length) {
    static char buf[256];
    int limit = length && *length < 255 ? *length : 255;
    int n = 0, c = 0;
    while (file && n < limit && (c = std::fgetc(file)) != EOF && c != '\n') buf[n++] = static_cast<char>(c);
    while (n > 0 && (buf[n - 1] == ' ' || buf[n - 1] == '\r')) --n;
    buf[n] = '\0';
    if (length) *length = n;
    return buf;
}

void KwFile_Reading_Unavailable(void) {
    Init_Message();
    Fill_Message("Lesen z.Zt. nicht möglich"_cp);
    Draw_Message();
}

// ---- file chooser ----

namespace {
int g_centre_x = -1, g_centre_y = -1;
// Start folder of the environment's file-name dialog: the drive root at first, then the drive and
// folder of the last file chosen there.
char g_browse_dir[261] = "C:\\";
// The file last chosen by browsing as the disk names it, and its text as it went into the name
// field (without trailing blanks, as the field's name is taken)
std::string g_chosen_disk, g_chosen_text;

// The name to open on the disk: the chosen file's own bytes while the field still holds its
// text, else the typed text in the disk's encoding (UTF-8).
std::string disk_name() {
    if (!g_chosen_disk.empty() && g_chosen_text == g_name) return g_chosen_disk;
    return plat::cp850_to_utf8(g_name);
}

// The browse button: the environment's file-name dialog; a chosen name becomes the kept name
// and its folder the next start folder. True when a name was chosen.
bool browse_for_name(int write_flag) {
    char chosen[261] = "";
    std::string on_disk;
    if (!Plat_File_Name_Dialog(write_flag ? 8196 : 4105, "Dateiname", g_browse_dir, "alle Dateien (*.*)", chosen,
                               static_cast<int>(sizeof chosen), &on_disk))
        return false;
    std::snprintf(g_name, sizeof g_name, "%s", chosen);
    g_chosen_disk = on_disk;
    g_chosen_text = g_name;
    g_chosen_text.erase(g_chosen_text.find_last_not_of(' ') + 1);
    const char *slash = std::strrchr(chosen, '/'), *back = std::strrchr(chosen, '\\');
    const char *cut = slash > back ? slash : back;
    if (cut) std::snprintf(g_browse_dir, sizeof g_browse_dir, "%.*s", static_cast<int>(cut - chosen + 1), chosen);
    return true;
}

// The chooser's message for a chosen file that cannot be opened or created. The line holds at
// most 99 characters: a longer name keeps its beginning and its end (the file's own name) with
// "..." in the middle.
void cannot_open_message() {
    constexpr std::size_t kLine = 99;
    const std::string head = "Die Datei: ", tail = " kann nicht geöffnet werden."_cp;
    std::string name = g_name;
    const std::size_t room = kLine - head.size() - tail.size();
    if (name.size() > room) {
        const std::size_t front = (room - 3) / 2;
        name = name.substr(0, front) + "..." + name.substr(name.size() - (room - 3 - front));
    }
    Init_Message();
    Fill_Message((head + name + tail).c_str());
    Draw_Message();
}

// The dialog: true after OK, with the name (trailing blanks stripped) in g_name.
bool choose_name(int write_flag) {
    if (g_centre_x < 0) g_centre_x = NPIXEL_X / 2, g_centre_y = NPIXEL_Y / 2;
    int x1 = g_centre_x - 215, y1 = g_centre_y - 62, x2 = g_centre_x + 215, y2 = g_centre_y + 61;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_centre_x = x1 + 215, g_centre_y = y1 + 62;
    const char *title = OList_Format_Static("DATEI ÖFFNEN ZUM %s"_cp, write_flag ? "SCHREIBEN" : "LESEN");
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    Add_Escape_Area_to_PS(x1 + 12, y1 + 59, x1 + 12 + 45 * 8, y1 + 77, 0, 14);
    Add_Escape_Area_to_PS(x1 + 394, y1 + 59, x1 + 417, y1 + 80, 0, 17);  // over the browse picture
    int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 95, 1, 15, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 394, y1 + 95, 1, 16, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    const char *prompt = "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:";
    pxText(x1 + 11, y1 + 51, prompt, static_cast<int>(std::strlen(prompt)));
    pxDrawTransparentDIB("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, 0, 0, -1, 0, 0);
    auto show_name = [&] {
        pxFgc(Plat_Rgb(255, 255, 255));
        pxRect(x1 + 12, y1 + 59, x1 + 12 + 45 * 8, y1 + 77);
        pxFgc(Plat_Rgb(0, 0, 0));
        pxText(x1 + 14, y1 + 73, g_name, static_cast<int>(std::strlen(g_name)));
    };
    show_name();
    bool ok = false;
    for (bool done = false; !done;) {
        switch (Edit_Prop_Sheet()) {
        case 14:
            Set_Short_Edit_Text_Scrollmode(260);
            Short_Edit_Text(x1 + 12, y1 + 59, g_name, 45, 0);
            break;
        case 15: done = true; break;
        case 16: ok = done = true; break;
        case 17:
            if (browse_for_name(write_flag)) show_name();
            break;
        default: break;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    g_centre_x += dx, g_centre_y += dy;
    Undefine_Prop_Sheet();
    if (!ok) return false;
    std::size_t n = std::strlen(g_name);
    while (n > 0 && g_name[n - 1] == ' ') g_name[--n] = '\0';
    return true;
}
} // namespace

FILE *KwFile_Choose_File(int write_flag) {
    if (!choose_name(write_flag)) return nullptr;
    // a file written goes the journal's way: whole, under a new name renamed into place by fclose
    FILE *f = write_flag ? Path_Open_Replacing(disk_name().c_str(), "w") : std::fopen(disk_name().c_str(), "r");
    if (!f) cannot_open_message();
    return f;
}
