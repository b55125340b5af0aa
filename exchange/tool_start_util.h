// Helpers the tool starts share: the program file of a tool in a directory, the tool's name for
// messages, the argument vector with the program path in front, the "not installed" message.
#pragma once

#include <ctime>
#include <string>
#include <vector>

// dir + "/" + the program file as it lies there: ".exe" dropped where only the bare name exists,
// names matched without regard to case; dir + "/" + program when neither is found.
std::string Tool_Find_Program(const char *dir, const char *program);
// The program file name without ".exe" ("PIXSHOW.EXE" -> "PIXSHOW").
std::string Tool_Name_Of(const char *program);
// {path, args..., null}; the vector points into path and args.
std::vector<const char *> Tool_Argv(const std::string &path, const char *const *args);
// "Installationsproblem" / "Das NXE-Werkzeug" / "- <name> -" / "ist nicht installiert!";
// the message box's result.
int Tool_Not_Installed(const char *program);
// True when path is a regular file whose last change is not before the moment given (the file
// system's coarse clock): an answer file that the tool wrote after that moment.
bool Tool_Written_Since(const char *path, const timespec &since);
