// The annex file: reader, writer and loader of a whole annex set, the user annex files in
// DRAM/NADS (written whole or not at all), and the one-time move of the older annex list
// DRAM/NADs-EC2.DEF into numbered annex files.
#include "annex_file.h"

#include "annex_ec012.h"
#include "annex_ec3_fields.h"
#include "annex_sections.h"
#include "io_text.h"
#include "kit_text.h"
#include "plat_os.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

Nad_File_Status g_status;

void note_damaged(Nad_File_Status *status, const char *keyword) {
    if (!status) return;
    size_t len = std::strlen(status->damaged);
    std::snprintf(status->damaged + len, sizeof status->damaged - len, "%s%s", len ? " " : "", keyword);
}

// The header name: at most 27 characters fit the set's name field.
void set_name(Nad_Annex_Set *set, const char *name) {
    std::snprintf(set->name, sizeof set->name, "%.*s", NAD_NAME_LEN - 1, name);
}

bool is_dir(const std::string &path) {
    struct stat sb {};
    return stat(path.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

std::string user_file(const char *dram, int number) {
    return std::string(dram) + "/NADS/" + std::to_string(number) + ".NAD";
}

} // namespace

int Nad_File_Write(FILE *f, const Nad_Annex_Set *set) {
    if (!f || !set) return 0;
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", set->flag);
    Str_Write_Guillemet(f, set->name);
    std::fprintf(f, " %d\n", set->option);
    std::fprintf(f, "\n\n#EC0\n");
    Nad_EC0_Write_Block(f, &set->ec0);
    std::fprintf(f, "\n\n#EC2\n");
    Nad_EC2_Write_Block(f, &set->ec2);
    std::fprintf(f, "\n\n#EC3\n");
    Nad_EC3_Write_Section(f, &set->ec3);
    std::fprintf(f, "\n\n#EC5\n");
    Nad_EC5_Write_Section(f, &set->ec5);
    std::fprintf(f, "\n\n#EC6\n");
    Nad_EC6_Write_Section(f, &set->ec6);
    std::fprintf(f, "\n\n#EC9\n");
    Nad_EC9_Write_Section(f, &set->ec9);
    return std::ferror(f) ? 0 : 1;
}

int Nad_File_Write_Whole(const char *path, const Nad_Annex_Set *set) {
    if (!path) return 0;
    const std::string target = path;
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash);
    char tmp[600];
    FILE *f = Plat_Temp_File_Create(dir.c_str(), ".nad", "w", tmp, sizeof tmp);
    if (!f) return 0;
    int ok = Nad_File_Write(f, set);
    if (std::fclose(f) != 0) ok = 0;
    if (ok && std::rename(tmp, path) != 0) ok = 0;
    if (!ok) std::remove(tmp);
    Plat_Temp_File_Forget(tmp);
    return ok;
}

int Nad_File_Read(FILE *f, Nad_Annex_Set *set, Nad_File_Status *status) {
    if (!f || !set) return 0;
    // a read error is noted before the next section's search starts the file again (and clears it)
    bool read_error = false;
    auto failed = [&] {
        read_error |= std::ferror(f) != 0;
        if (read_error && status) status->read_error = 1;
        return read_error;
    };
    int version = 0;
    if (std::fscanf(f, "NAD/Version %d", &version) != 1) {
        failed();
        return 0;
    }
    char name[100] = "";
    if (std::fscanf(f, " %d", &set->flag) == 1 && Str_Read_Guillemet(f, name) > 0) set_name(set, name);
    if (std::fscanf(f, " %d", &set->option) != 1 && !failed()) std::clearerr(f);
    // each section found by its keyword from the start of the file, so their order does not matter
    if (Kit_Find_Keyword_Line("#EC0", f, nullptr) && Nad_EC0_Read_Block(f, &set->ec0, 1) != 0)
        note_damaged(status, "#EC0");
    failed();
    if (Kit_Find_Keyword_Line("#EC2", f, nullptr) && Nad_EC2_Read_Block(f, &set->ec2) < 0)
        note_damaged(status, "#EC2");
    failed();
    if (Kit_Find_Keyword_Line("#EC3", f, nullptr) && Nad_EC3_Read_Section(f, &set->ec3, 1) != 0)
        note_damaged(status, "#EC3");
    failed();
    if (Kit_Find_Keyword_Line("#EC5", f, nullptr) && Nad_EC5_Read_Section(f, &set->ec5, 1) != 0)
        note_damaged(status, "#EC5");
    failed();
    if (Kit_Find_Keyword_Line("#EC6", f, nullptr) && Nad_EC6_Read_Section(f, &set->ec6) != 0)
        note_damaged(status, "#EC6");
    failed();
    if (Kit_Find_Keyword_Line("#EC9", f, nullptr) && Nad_EC9_Read_Section(f, &set->ec9) != 0)
        note_damaged(status, "#EC9");
    // a file the medium would not give whole is not read: its values are not taken at all
    return failed() ? 0 : 1;
}

int Nad_File_Load(int number, const char *name, Nad_Annex_Set *set) {
    g_status = Nad_File_Status{};
    if (!set) return 0;
    std::snprintf(g_status.variable, sizeof g_status.variable, "%s", number > 0 ? "DRAM" : "DATA");
    const char *dir = std::getenv(g_status.variable);
    if (!dir || (number <= 0 && !name)) return 0;
    std::string path = number > 0 ? user_file(dir, number) : std::string(dir) + "/NAD/" + name + ".NAD";
    Plat_Path_Normalise(path.data());
    g_status.named = 1;
    std::snprintf(g_status.path, sizeof g_status.path, "%s", path.c_str());
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return 0;
    g_status.opened = 1;
    if (!Nad_File_Read(f, set, &g_status)) {
        std::fclose(f);
        return 0;
    }
    g_status.version_ok = 1;
    // a value beyond its range is no value of a real annex: the file is refused as a whole
    const std::string fault = Nad_EC3_Range_Fault(&set->ec3);
    if (!fault.empty()) {
        std::snprintf(g_status.out_of_range, sizeof g_status.out_of_range, "%s", fault.c_str());
        std::fclose(f);
        return 0;
    }
    set->user_annex = number > 0 ? 1 : 0;
    Nad_EC1_Load_Entry(number, set->name, &set->ec1);
    Nad_EC1_Apply_Option(&set->ec1, set->option);
    Nad_EC2_Set_Option(&set->ec2, set->option);
    Nad_Block_Set_Option(&set->ec3, set->option);
    Nad_Block_Set_Option(&set->ec5, set->option);
    Nad_Block_Set_Option(&set->ec6, set->option);
    Nad_Block_Set_Option(&set->ec9, set->option);
    std::fclose(f);
    return 1;
}

const Nad_File_Status *Nad_File_Last_Status(void) { return &g_status; }

int Nad_User_File_Save(int number, const Nad_Annex_Set *set) {
    const char *dram = std::getenv("DRAM");
    if (!dram) return 0;
    std::string path = user_file(dram, number);
    Plat_Path_Normalise(path.data());
    if (!set) return std::remove(path.c_str()) == 0 ? 1 : 0;
    return Nad_File_Write_Whole(path.c_str(), set);
}

void Safeguard_Proper_Version(void) {
    // without a user folder there is nothing to move: the run says so where it needs the folder
    const char *dram = std::getenv("DRAM");
    if (!dram) return;
    std::string folder = std::string(dram) + "/NADS";
    Plat_Path_Normalise(folder.data());
    if (is_dir(folder)) return;   // the move was done before
    // The folder is made here, once. One that cannot be made (no user folder, or a file named
    // NADS in its place) or reached afterwards is said in words on standard error.
    const bool made = mkdir(folder.c_str(), 0777) == 0;
    const bool reached = is_dir(folder);
    if (!made || !reached) {
        const std::string line = "Nationaler Anhang: der Ordner " + folder + " kann nicht angelegt werden.\n";
        Plat_Console_Write(stderr, line.c_str());
        return;
    }
    std::string list = std::string(dram) + "/NADs-EC2.DEF";
    Plat_Path_Normalise(list.data());
    FILE *f = std::fopen(list.c_str(), "r");
    if (!f) return;   // a new user starts with an empty folder
    char line[301];
    int n = 1;
    while (std::fgets(line, sizeof line, f)) {
        if (!std::strchr(line, '\n')) {
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {
            }
        }
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        int flag = 0;
        char name[100] = "";
        if (std::fscanf(f, " %d", &flag) != 1) std::clearerr(f);
        Str_Read_Guillemet(f, name);
        Nad_Annex_Set set{};
        Nad_Annex_Set_Defaults(&set);
        // a record without the EN 1992 numbers leaves the stream where it was for the next parts
        const long at = std::ftell(f);
        if (Nad_EC2_Read_Block(f, &set.ec2) < 0) {
            Nad_EC2_Defaults(&set.ec2);
            std::clearerr(f);
            if (at >= 0) std::fseek(f, at, SEEK_SET);
        }
        Nad_EC3_Read_Section(f, &set.ec3, 0);
        Nad_EC5_Read_Section(f, &set.ec5, 0);
        Nad_EC0_Read_Block(f, &set.ec0, 0);
        set.flag = flag;
        set.option = 0;
        set_name(&set, name);
        // A record that cannot be written is skipped: the old list stays in place and still
        // serves the input files of the older form.
        (void)Nad_User_File_Save(n++, &set);
    }
    std::fclose(f);
}
