// The start of the environment's annex editor annexpad from the annex selection dialog: the
// program folder EXEC, the active annex's name as the only argument, waiting for its end. An
// editor that is not installed gets the tools' "not installed" message at once.
#include "annex_editor_start.h"

#include "annex_selection.h"
#include "tool_start_util.h"

#include "vexowin_env.h"
#include "vexowin_process.h"

#include <string>
#include <vector>

namespace {

void start_annexpad(const char *active_name) {
    const char *exec = NXEGetEnv("EXEC");
    if (!exec) return;
    const std::string path = Tool_Find_Program(exec, "annexpad");
    const char *const args[] = {active_name, nullptr};
    std::vector<const char *> argv = Tool_Argv(path, args);
    if (NXESpawnv(0, path.c_str(), argv.data()) < 0) Tool_Not_Installed("annexpad");
}

} // namespace

void Tool_Register_Annex_Editor(void) { Nad_Set_Editor_Start_Hook(start_annexpad); }
