// Archive member extraction: 7za is started directly with an argument vector (no shell), so
// quotes, ';', '$' or blanks in the paths reach it as plain characters; its console output goes to
// 7zprot.txt in TEMP, made under a new name and renamed into place. Also the file-name check of typed names and the
// apostrophe replacement.
#include "archive.h"

#include "vexowin.h"

#include "plat_os.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
// The command of the original form stayed below about 1000 characters; longer ones are refused.
constexpr std::size_t kCommandLimit = 1000;

std::string unix_path(const char *p) {
    std::string s = p ? p : "";
    for (char &c : s)
        if (c == '\\') c = '/';
    return s;
}
std::string join(const std::string &dir, const char *name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}
} // namespace

int Kit_Archive_Command(const char *exec_dir, const char *temp_dir, const char *archive, const char *member,
                        const char *folder, char argv_store[][1024], int *argc, char *protocol, int protocol_size) {
    std::string program = join(unix_path(exec_dir), "7za");
    std::string out = std::string("-o") + unix_path(folder);
    std::string prot = join(unix_path(temp_dir), "7zprot.txt");
    std::string arc = unix_path(archive);
    std::string mem = member ? member : "";
    // length of the command line the tool would have got through the shell
    std::size_t length = program.size() + 3 + arc.size() + 2 + 1 + mem.size() + 1 + out.size() + 2 + 6 + prot.size() + 2;
    if (length > kCommandLimit || (int)prot.size() >= protocol_size) return 5;
    const std::string args[] = {program, "e", "-y", out, "--", arc, mem};
    int n = 0;
    for (const std::string &a : args) {
        std::snprintf(argv_store[n], 1024, "%s", a.c_str());
        ++n;
    }
    *argc = n;
    std::snprintf(protocol, (size_t)protocol_size, "%s", prot.c_str());
    return 0;
}

int Kit_Extract_Archive_Member(const char *archive, const char *member, const char *folder) {
    if (!archive || access(unix_path(archive).c_str(), R_OK) != 0) return 1;
    if (!folder || access(unix_path(folder).c_str(), W_OK) != 0) return 2;
    const char *exec = std::getenv("EXEC");
    if (!exec) return 3;
    const char *temp = std::getenv("TEMP");
    if (!temp) return 4;

    char store[7][1024];
    int argc = 0;
    char protocol[1024];
    if (Kit_Archive_Command(exec, temp, archive, member, folder, store, &argc, protocol, sizeof protocol) != 0) return 5;
    char *argv[8];
    for (int i = 0; i < argc; ++i) argv[i] = store[i];
    argv[argc] = nullptr;

    int cursor = currentMouseCursor();
    setMouseCursor(6);
    // the protocol is written under a new name of its own (never through a link that stands under
    // its name) and takes its place when the tool has ended
    const std::string prot = protocol;
    const std::size_t slash = prot.find_last_of('/');
    const std::string prot_dir = slash == std::string::npos ? std::string(".") : prot.substr(0, slash);
    char tmp[1100];
    FILE *out = Plat_Temp_File_Create(prot_dir.c_str(), ".7zprot-", "w", tmp, sizeof tmp);
    pid_t pid = 0;
    int status = -1;
    if (out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0) {
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }
        posix_spawn_file_actions_destroy(&actions);
        (void)fchmod(fileno(out), static_cast<mode_t>(Plat_New_File_Mode()));
        const bool closed = std::fclose(out) == 0;
        if (!closed || Plat_Replace_File(tmp, protocol) != 0) std::remove(tmp);
        Plat_Temp_File_Forget(tmp);
    }
    setMouseCursor(cursor);
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? 0 : 5;
}

int Kit_Check_File_Name(const char *name, int show_messages) {
    const char *text = nullptr;
    if (!name) name = "";
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        text = "Eine Datei darf weder '.' noch '..' hei\xe1" "en!";
    else if (std::strpbrk(name, "\\/:*?\"<>|"))
        text = "Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!";
    if (!text) return 1;
    if (show_messages) {
        Init_Message();
        Fill_Message(text);
        Draw_Message();
    }
    return 0;
}

const char *Kit_Replace_Apostrophes(const char *text) {
    static char buf[512];
    std::snprintf(buf, sizeof buf, "%s", text ? text : "");
    for (char *p = buf; *p; ++p)
        if (*p == '\'') *p = (char)0xB4;
    return buf;
}
