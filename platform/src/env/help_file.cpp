// The help file of the window library and the look-up of its topics (format in
// docs/help-files.md), and Plat_Help_Show, which Helpview uses outside tests.
#include "plat_help.h"

#include "plat_cp850.h"
#include "plat_os.h"
#include "vexowin_msg.h"

#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <string>

// Finds one topic in a text help file and shows it. Plat_Help_Show asks Plat_Help_Find for the
// topic and turns a failure into a message. A found topic is offered to the window hook, then to
// the FLTK window where that is built in, and is printed to stdout if neither takes it. Each
// search reads the file from the top, so nothing is cached between calls.
bool (*Plat_Help_Window_Hook)(const Plat_Help_Topic &topic) = nullptr;
#ifdef PLATFORM_WITH_FLTK
bool plat_fltk_show_help(const Plat_Help_Topic &topic);
#endif

namespace {

// The file itself, or the entry of its folder whose name differs only in case.
std::string existing_path(const std::string &path) {
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return path;
    }
    const size_t cut = path.find_last_of('/');
    // A slash at 0 means the root folder; substr(0, 0) would hand opendir an empty name.
    const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    std::string found;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (strcasecmp(e->d_name, name.c_str()) == 0) {
                // If help.txt is asked for and both Help.txt and HELP.TXT exist, whichever readdir
                // returns first is taken.
                found = dir + "/" + e->d_name;
                break;
            }
        closedir(d);
    }
    return found;
}

std::string trimmed(const std::string &s) {
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    // A blank string has no first position, so it is caught before the length is worked out.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The command word of a line ("@topic", "@title", ...) in lower case and the rest, trimmed.
bool command_of(const std::string &line, std::string &word, std::string &rest) {
    // The @ must stand in the first column; an indented "@topic" is ordinary text.
    if (line.empty() || line[0] != '@') return false;
    size_t end = line.find_first_of(" \t");
    word = line.substr(0, end);
    for (char &c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    rest = end == std::string::npos ? std::string() : trimmed(line.substr(end));
    return true;
}

void message(const std::string &first, const std::string &second) {
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message(first.c_str());
    Fill_Message(second.c_str());
    Draw_Message();
}

void to_stdout(const Plat_Help_Topic &t) {
    Plat_Console_Write(stdout, t.title.c_str());
    std::fputc('\n', stdout);
    Plat_Console_Write(stdout, std::string(t.title.size(), '=').c_str());
    std::fputc('\n', stdout);
    for (const std::string &l : t.lines) {
        Plat_Console_Write(stdout, l.c_str());
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

} // namespace

Plat_Help_Status Plat_Help_Find(const std::string &path, const std::string &topic, Plat_Help_Topic &out) {
    out = Plat_Help_Topic{};
    std::string normal = path;
    Plat_Path_Normalise(normal.data());
    const std::string file = existing_path(normal);
    if (file.empty()) return Plat_Help_Status::No_File;
    FILE *f = std::fopen(file.c_str(), "rb");
    if (!f) return Plat_Help_Status::No_File;
    const std::string wanted = trimmed(topic);
    std::string line, word, rest;
    // names is true while the last line read was an @topic line, inside once the wanted topic has
    // been met. Consecutive @topic lines name the same text: with "@topic Print", "@topic Output"
    // and then text, either name finds it, because the second line leaves inside as it is. An
    // @topic line after that text ends the search.
    bool inside = false, names = false;
    while (Plat_Read_Line(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (command_of(line, word, rest)) {
            if (word == "@topic") {
                if (inside && !names) break;  // the next topic ends the one found
                if (!names) inside = false;
                names = true;
                // A blank topic matches nothing, not even an @topic line without a name.
                if (!wanted.empty() && strcasecmp(rest.c_str(), wanted.c_str()) == 0) {
                    inside = true;
                    out.name = rest;
                }
                continue;
            }
            // Any other command ends the run of names as well, so an @rem between two @topic lines
            // makes them separate topics.
            names = false;
            if (inside && word == "@title") out.title = rest;
            continue;  // "@rem" and commands we do not know are left out
        }
        names = false;
        // Blank lines are kept here, as they part paragraphs; those at either end are stripped
        // after the loop.
        if (inside) out.lines.push_back(line);
    }
    std::fclose(f);
    if (!inside) return Plat_Help_Status::No_Topic;
    while (!out.lines.empty() && trimmed(out.lines.back()).empty()) out.lines.pop_back();
    while (!out.lines.empty() && trimmed(out.lines.front()).empty()) out.lines.erase(out.lines.begin());
    // The name in the file's own spelling stands in for a missing or empty title.
    if (out.title.empty()) out.title = out.name;
    return Plat_Help_Status::Found;
}

void Plat_Help_Show(const std::string &path, const std::string &topic) {
    Plat_Help_Topic t;
    switch (Plat_Help_Find(path, topic, t)) {
    case Plat_Help_Status::No_File:
        message("Die Hilfedatei ist nicht vorhanden:", path.empty() ? std::string("(keine)") : path);
        return;
    case Plat_Help_Status::No_Topic:
        message("Zu diesem Thema ist keine Hilfe vorhanden.", "Thema: \xAE" + topic + "\xAF");
        return;
    case Plat_Help_Status::Found: break;
    }
    // A hook that returns false has not shown the topic, and the next way of showing it is tried.
    if (Plat_Help_Window_Hook && Plat_Help_Window_Hook(t)) return;
#ifdef PLATFORM_WITH_FLTK
    if (plat_fltk_show_help(t)) return;
#endif
    to_stdout(t);
}
