// Finding a tool that lies in a subdirectory of the environment's program directory; the
// directory's name is matched without regard to case, as on the environment's own system.
#include "tool_start_util.h"

#include "plat_os.h"

#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>

std::string Tool_Find_In_Subdir(const char *dir, const char *subdir, const char *program) {
    namespace fs = std::filesystem;
    std::string d = dir ? dir : "";
    Plat_Path_Normalise(d.data());
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    std::string sub = subdir ? subdir : "";
    std::error_code ec;
    if (!sub.empty() && sub.find_first_of("/\\") == std::string::npos && !fs::is_directory(fs::path(d) / sub, ec)) {
        for (fs::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (strcasecmp(name.c_str(), sub.c_str()) == 0 && it->is_directory(ec)) {
                sub = name;
                break;
            }
        }
    }
    return Tool_Find_Program((fs::path(d) / sub).string().c_str(), program);
}
