// Standards references: the edition switches of the references (later Eurocode issues, earlier
// German concrete standards, the fire prestandard), and the version text of a program folder
// read from its VERSION file.
#include "normref.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
intptr_t g_ec_edition = 0;
int g_concrete_edition = 1;
int g_fire_prestandard = 0;
char g_version[256];

// One line without its line end (LF or CR LF); false at the end of the file.
bool read_line(FILE *f, std::string &out) {
    out.clear();
    int c = std::fgetc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        out += static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (!out.empty() && out.back() == '\r') out.pop_back();
    return true;
}
} // namespace

intptr_t NormRef_Set_EC_Edition(intptr_t value) {
    g_ec_edition = value;
    return g_ec_edition;
}

intptr_t NormRef_Get_EC_Edition(void) { return g_ec_edition; }

int NormRef_Set_Concrete_Edition(int value) { return g_concrete_edition = value; }
int NormRef_Get_Concrete_Edition(void) { return g_concrete_edition; }
int NormRef_Set_Fire_Prestandard(int value) { return g_fire_prestandard = value; }
int NormRef_Get_Fire_Prestandard(void) { return g_fire_prestandard; }

const char *NormRef_Read_Version(const char *folder) {
    const char *exec = std::getenv("EXEC");
    if (!exec || !folder) return nullptr;
    std::string path = std::string(exec) + "/" + folder + "/VERSION";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    std::string line;
    if (!read_line(f, line)) {   // an empty file names no version
        std::fclose(f);
        return nullptr;
    }
    if (line.size() > 255) line.resize(255);
    std::memcpy(g_version, line.c_str(), line.size() + 1);
    size_t len = line.size();
    // every '<' of a later line: the two characters behind it overwrite the text's last two
    while (read_line(f, line))
        for (size_t i = 0; i + 2 < line.size(); ++i)
            if (line[i] == '<' && len >= 2) {
                g_version[len - 2] = line[i + 1];
                g_version[len - 1] = line[i + 2];
            }
    std::fclose(f);
    return g_version;
}
