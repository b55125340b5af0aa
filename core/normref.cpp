// Standards references: the switch that selects the later issue dates of the Eurocode
// references, and the version text of a program folder read from its VERSION file.
#include "normref.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
intptr_t g_ec_edition = 0;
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

const char *NormRef_Read_Version(const char *folder) {
    const char *exec = std::getenv("EXEC");
    if (!exec || !folder) return nullptr;
    std::string path = std::string(exec) + "/" + folder + "/VERSION";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    std::string line;
    read_line(f, line);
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
