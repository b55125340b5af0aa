// The component selection tool: started with the waiting launch, its answer file read from TEMP.
// A stale answer is deleted before the start and only a file written after the start is read;
// the choice record is emptied before each read, so a broken answer leaves empty fields.
#include "tool_start.h"
#include "tool_start_util.h"

#include "kit_text.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <sys/stat.h>

static Tool_Component_Choice g_tool_choice;

// Reads one «text» into field (size bytes, cut to fit); a token that is no «text» is skipped.
static void tool_read_field(FILE *file, char *field, int size) {
    char buf[256];
    if (Kit_Read_Guillemet_String(file, buf) >= 0) std::snprintf(field, static_cast<std::size_t>(size), "%s", buf);
}

void Tool_Read_Component_Answer(FILE *file, Tool_Component_Choice *c) {
    *c = Tool_Component_Choice{};
    if (!file) return;
    if (std::fscanf(file, "%d", &c->number1) == 1) std::fscanf(file, "%d", &c->number2);
    char *texts[] = {c->name, c->text2, c->last_action, c->path, c->text5, c->text6};
    int sizes[] = {sizeof c->name, sizeof c->text2, sizeof c->last_action, sizeof c->path, sizeof c->text5,
                   sizeof c->text6};
    for (int i = 0; i < 6; ++i) tool_read_field(file, texts[i], sizes[i]);
    int flag = 0;
    if (std::fscanf(file, "%d", &flag) == 1 && flag != 0) {
        c->archive_flag = flag;
        tool_read_field(file, c->archive_path, sizeof c->archive_path);
    }
}

bool Tool_Written_Since(const char *path, const timespec &since) {
    struct stat st{};
    if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_mtim.tv_sec != since.tv_sec) return st.st_mtim.tv_sec > since.tv_sec;
    return st.st_mtim.tv_nsec >= since.tv_nsec;
}

Tool_Component_Choice *Tool_Select_Component(int type) {
    const char *temp = NXEGetEnv("TEMP");
    std::string answer = temp && *temp ? std::string(temp) + "/Morquin.tmp" : "";
    Plat_Path_Normalise(answer.data());
    if (!answer.empty()) std::remove(answer.c_str());
    timespec start{};
    clock_gettime(CLOCK_REALTIME_COARSE, &start);

    char number[16];
    std::snprintf(number, sizeof number, "%d", type);
    const char *args[] = {number, nullptr};
    if (!Tool_Run_And_Wait("Morquin.exe", args, "NXE - Bauteilauswahl", 20, "Bitte wählen Sie ein Bauteil aus"_cp,
                           110))
        return nullptr;
    if (answer.empty()) return nullptr;
    struct stat st{};
    if (stat(answer.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    if (!Tool_Written_Since(answer.c_str(), start)) {  // an old answer that could not be deleted
        std::remove(answer.c_str());
        return nullptr;
    }
    FILE *file = std::fopen(answer.c_str(), "rb");
    if (!file) return nullptr;
    Tool_Read_Component_Answer(file, &g_tool_choice);
    std::fclose(file);
    std::remove(answer.c_str());
    return &g_tool_choice;
}
