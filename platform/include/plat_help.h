// The help of the window library: Init_Helpview names a help file, Helpview shows one topic of it.
// The help file is a code page 850 text of our own (docs/help-files.md): "@topic NAME" lines open
// a topic (several in a row give it several names), "@title TEXT" names its window, and the lines
// up to the next topic are its text. Interactive runs show the topic in a help window beside the
// program's window; without a window its text goes to standard output. A missing file or topic
// is said in a message box.
#pragma once

#include <string>
#include <vector>

struct Plat_Help_Topic {
    std::string name;                  // the name it was found under, as the file spells it
    std::string title;                 // "@title", else the name
    std::vector<std::string> lines;    // the text, code page 850, trailing empty lines dropped
};

enum class Plat_Help_Status { Found, No_File, No_Topic };

// The file PATH (its name found case-insensitively in its folder) and in it TOPIC (names compare
// case-insensitively; an empty topic is never found).
Plat_Help_Status Plat_Help_Find(const std::string &path, const std::string &topic, Plat_Help_Topic &out);
// Finds and shows TOPIC of the help file PATH; a missing file or topic gives the message box.
void Plat_Help_Show(const std::string &path, const std::string &topic);
// The path Init_Helpview made of its folder and file name ("" before the first call).
const std::string &Plat_Help_File(void);

// Where a found topic is shown. The interactive back end shows it in its help window and returns
// true; a test may install its own. While it is null, or when it returns false, the topic's text
// goes to standard output.
extern bool (*Plat_Help_Window_Hook)(const Plat_Help_Topic &topic);
