// Start-up of the bracket program and the operations on the component's files: the command
// line, the environment check, the batch rebuild of the output list, reading the input file,
// the output list, the viewer data file, the import-information backup and the close request.
// Files the program writes are filled under a temporary name and renamed into place.
#include "main_start.h"

#include "konsole_pages.h"

#include "konsole_report.h"
#include "konsole_results_page.h"

#include "io_text.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "bracket_record_file.h"
#include "main_names.h"
#include "annex_active.h"
#include "annex_legacy.h"
#include "olist_errlist.h"
#include "olist_head.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "profil.h"
#include "rec_version.h"
#include "safety.h"
#include "str_rec.h"
#include "tool_start.h"
#include "vexowin_curob.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

static Konsole_Record g_main_record;
static std::string g_main_exec_dir;
static int g_main_read_failed = 0;
static int g_main_input_unreadable = 0;  // the interactive run set defaults for an unreadable file
static std::string g_main_read_reason;   // why the input file could not be read
static bool g_main_position_read = false;  // the position file gave the title

FILE *(*Main_Input_Stream_Hook)(FILE *input) = nullptr;

Konsole_Record *Main_Get_Record(void) { return &g_main_record; }
int Main_Batch_Mode(void) { return Rec_Quiet_Mode; }
const char *Main_Program_Dir(void) { return g_main_exec_dir.c_str(); }
int Main_Input_Read_Failed(void) { return g_main_read_failed; }
int Main_Input_Unreadable(void) { return g_main_input_unreadable; }

int Main_Keep_Unreadable_Input(void) {
    if (!g_main_input_unreadable) return 0;
    // only a file holds data to keep (not a folder or a dangling link in its place)
    const char *base_input = Path_Base_With_Suffix(Main_Input_Suffix());
    struct stat st {};
    if (!base_input || stat(base_input, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    const std::string input = base_input;
    // Each unreadable file gets a name of its own: an earlier copy stays, as it may be the only
    // one of a file that was never read either. The copy is on the disk before the input is
    // written over.
    for (int n = 1; n <= 999; ++n) {
        std::string suffix = std::string(Main_Input_Suffix()) + ".unlesbar";
        if (n > 1) suffix += "." + std::to_string(n);
        const char *copy = Path_Base_With_Suffix(suffix.c_str());
        const int kept = copy ? Path_Copy_To_New(input.c_str(), copy) : 1;
        if (kept == 1) return 1;
        if (kept == 0) {
            g_main_input_unreadable = 0;
            return 0;
        }
    }
    return 1;
}

void Main_Print_Usage(const char *program) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program ? program : "bracket");
    std::fflush(stdout);
}

// One line on standard error (the text in code page 850).
static void main_error_line(const std::string &text) {
    Plat_Console_Write(stderr, (text + "\n").c_str());
}

// The load lists, result rows and remarks of the record set empty before anything reads them.
static void main_empty_record(void) { Konsole_Free_Record(&g_main_record); }

// The read error of the interactive run: the user is told why, and that defaults are set.
static void main_read_error_message(const char *why) {
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!"_cp);
    if (why && *why) Fill_Message(("(" + std::string(why) + ")").c_str());
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

int Main_Read_Input_File(void) {
    Tab_Forget_Page_State();
    // the corrections told after the read are the file's own: one still pending belongs to a
    // record read or checked before it
    (void)Konsole_Take_Corrections();
    g_main_read_failed = 0;
    g_main_input_unreadable = 0;
    g_main_read_reason.clear();
    // a fault of the profile catalogue counts from the read of the component on: the record's
    // sections are looked up here as in every calculation after it
    Profil_Catalogue_Fault_Clear();
    const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
    const char *reason = nullptr;
    FILE *f = name ? Path_Open_Regular(name, &reason) : nullptr;
    if (f && Main_Input_Stream_Hook) f = Main_Input_Stream_Hook(f);
    if (!f && !reason) {
        // only a file that does not exist means a new component
        Konsole_Defaults_New(&g_main_record);
        return Rec_Quiet_Mode;
    }
    // refuses the file for `why`: a quiet run ends here (true); otherwise the user is told and
    // the defaults are set
    auto refuse = [](const char *why) {
        g_main_read_reason = why ? why : "";
        if (Rec_Quiet_Mode) {
            g_main_read_failed = 1;
            return true;
        }
        main_read_error_message(why);
        g_main_input_unreadable = 1;
        Konsole_Defaults_After_Read_Error(&g_main_record);
        return false;
    };
    if (!f) {
        refuse(reason);
        return Rec_Quiet_Mode;
    }
    int rc = Konsole_Read_Record(f, &g_main_record);
    if (rc != 2 && Path_Exists_With_Suffix(Main_Import_Info_Suffix())) {
        std::string src = Path_Base_With_Suffix(Main_Import_Info_Suffix());
        std::string dst = Path_Base_With_Suffix(Main_Import_Backup_Suffix());
        OList_Copy_File(src.c_str(), dst.c_str());
    }
    const bool ended = rc == 1 && refuse(Konsole_Read_Error_Reason());
    // the record was read, the annex block after it was not: the file is refused as a whole
    const int annex = ended ? 0 : Main_Activate_Annex(f);
    if (annex != 0 && rc != 1) refuse(annex == 1 ? Path_Read_Error_Reason() : Main_Annex_Block_Reason());
    std::fclose(f);
    return Rec_Quiet_Mode;
}

const char *Main_Annex_Block_Reason(void) { return "Block ACTIV_NADNAME unvollständig"_cp; }

int Main_Activate_Annex(FILE *file) {
    int failed = 0;
    if (Nad_Legacy_Read_EC2_Annex(file) && !(file && std::ferror(file))) {
        Nad_Set_Active_By_Name(Nad_Legacy_Active_Name());
    } else {
        // the older block's search is repeated from the start: a read error of either counts
        const bool read_error = file && std::ferror(file);
        failed = Nad_Read_Active_From_Input(file);
        if (read_error) failed = 1;
    }
    // The annex block follows the record: factors that follow the annex are refreshed only now, so
    // that the safety table of the list shows the factors the checks divide by.
    Safety_Update_From_Annex(&g_main_record.safety);
    // so are the materials the record derives from the annex (the weld correlation factors of the
    // grades), which the read derived under the annex active before
    Konsole_Derive_Materials(&g_main_record);
    return failed;
}

int Main_Write_Output_List(void) {
    Konsole_Record &r = g_main_record;
    FILE *list = OList_Open(Position_Title.number, Position_Title.title, 1, r.print.graphic ? 16.0 : 6.0,
                            r.print.unnumbered_sections);
    if (!list) return 1;
    if (!Main_Batch_Mode()) Tab_Commit_Page_State(&r);
    {
        const Konsole_Results_Page_Kept page(&r);
        Konsole_Calculate_And_Report(&r, list);
    }
    if (!Main_Batch_Mode()) Tab_Load_Page_State(&r);
    // a profile the catalogue could not give (missing, damaged or failing to read) left the
    // calculation without its values: no list is made of it, the one before stays
    return OList_Close(list, *Profil_Catalogue_Fault() ? 1 : 0);
}

std::string Main_Write_Failure_Lines(void) {
    std::string lines = Path_Name_Text(Path_Write_Failed_Name());
    const char *why = Path_Write_Error_Reason();
    if (why && *why) lines += (lines.empty() ? "(" : "\n(") + std::string(why) + ")";
    return lines;
}

std::string Main_List_Failure_Text(void) {
    if (*Profil_Catalogue_Fault())
        return std::string(Profil_Catalogue_Fault()) + "\nDie Ausgabeliste wird nicht geschrieben.";
    const std::string lines = Main_Write_Failure_Lines();
    return "Die Ausgabeliste kann nicht geschrieben werden!" + (lines.empty() ? "" : "\n" + lines);
}

void Main_Restore_Import_Info(void) {
    Path_Remove_With_Suffix(Main_Import_Info_Suffix());
    // only the copy this user's run made goes back: a link or another user's file under the
    // copy's name is not taken for it
    const char *backup = Path_Base_With_Suffix(Main_Import_Backup_Suffix());
    struct stat st;
    if (backup && lstat(backup, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
        Path_Rename_With_Suffix(Main_Import_Backup_Suffix(), Main_Import_Info_Suffix());
}

static std::string main_component_path(const char *suffix);

void Main_Delete_Temp_Files(void) {
    Path_Remove_With_Suffix(Main_Import_Backup_Suffix());
    Path_Remove_With_Suffix(Main_Viewer_Data_Suffix());
    Plat_Keep_On_Stop(main_component_path(Main_Viewer_Data_Suffix()).c_str());
    Path_Remove_With_Suffix((std::string(Main_File_Number_Suffix()) + "_QV.OLI").c_str());
    Path_Remove_With_Suffix((std::string(Main_File_Number_Suffix()) + "_QV.pdf").c_str());
    Main_Remove_Combination_Lists();
}

int Main_Write_File(const char *path, int (*writer)(FILE *file, void *data), void *data) {
    if (!path || !*path || !writer) return 1;
    char tmp[1024];
    FILE *f = Path_Begin_Replace(path, tmp, sizeof tmp);
    if (!f) return 1;
    return Path_End_Replace(f, tmp, path, writer(f, data));
}

// The full name of the component's file base + suffix ("" when it is too long).
static std::string main_component_path(const char *suffix) {
    const char *target = Path_Base_With_Suffix(suffix);
    if (!target) return "";
    std::string name = target;
    if (name.find('/') == std::string::npos) name = std::string(Path_Get_Component_Dir()) + "/" + name;
    return name;
}

int Main_Write_Component_File(const char *suffix, int (*writer)(FILE *file, void *data), void *data) {
    const std::string name = main_component_path(suffix);
    if (name.empty()) return 1;
    return Main_Write_File(name.c_str(), writer, data);
}

// Writes the viewer data: the whole record, or " 9999" (the viewer ends) when the separate
// window is switched off.
static int main_write_viewer_data(FILE *file, void *data) {
    Konsole_Record *r = static_cast<Konsole_Record *>(data);
    if (r->separate_window) return Konsole_Write_Record(file, r);
    return std::fprintf(file, " 9999\n") < 0;
}

std::string Main_Position_Caption(void) {
    std::string number = Position_Title.number, title = Position_Title.title;
    if (number.find_first_not_of(' ') == std::string::npos) {
        // no position file (a new component): the component's name stands for its number, as
        // the user typed it
        std::string name = Path_Name_Text(Main_Identifier());
        const std::size_t slash = name.find_last_of("/\\");
        number = slash == std::string::npos ? name : name.substr(slash + 1);
    }
    std::string caption = "Position " + number;
    if (title.find_first_not_of(' ') != std::string::npos) caption += ": " + title;
    return caption;
}

std::string Main_Position_Source(void) {
    std::string file = Path_Name_Text(OList_Position_File_Name(Main_Identifier()).c_str());
    const std::size_t slash = file.find_last_of('/');
    if (slash != std::string::npos) file.erase(0, slash + 1);
    return (g_main_position_read ? "Positionsdatei " : "keine Positionsdatei ") + file;
}

void Main_Refresh_Viewer(void) {
    int n = CurOb_Application_Number();
    if (!Main_Batch_Mode()) Tab_Commit_Page_State(&g_main_record);
    const int failed = Main_Write_Component_File(Main_Viewer_Data_Suffix(), main_write_viewer_data, &g_main_record);
    if (!Main_Batch_Mode()) Tab_Load_Page_State(&g_main_record);
    if (failed != 0) return;
    // only this run and its viewer read it: a run stopped by a signal takes it along
    const std::string data = main_component_path(Main_Viewer_Data_Suffix());
    Plat_Keep_On_Stop(data.c_str());  // named once however often it is written
    Plat_Remove_On_Stop(data.c_str());
    // the viewer's own title, so that its window is told apart from the main window's
    char title[256];
    std::snprintf(title, sizeof title, "Skizze %s", Main_Position_Caption().c_str());
    Str_Blank_To_Tilde(title);
    const char *name = Path_Base_With_Suffix(Main_Viewer_Data_Suffix());
    Tool_Show_Sketch_Viewer(name ? name : "", title, n);
}

std::string Main_Edit_Lock_Name(void) {
    const char *name = Path_Base_With_Suffix((std::string(Main_File_Number_Suffix()) + ".LCK").c_str());
    return name ? name : "";
}

// The component as the boxes name it: its name without the folder.
static std::string main_component_text(void) {
    const std::string name = Path_Name_Text(Main_Identifier());
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// "Prozess N des Benutzers U" of a lock's holder.
static std::string main_holder_text(const Path_Edit_Lock &lock) {
    std::string text = "Prozess " + (lock.holder > 0 ? std::to_string(lock.holder) : std::string("?"));
    if (!lock.user.empty()) text += " des Benutzers " + lock.user;
    return text;
}

std::string Main_Edit_Lock_Holder(void) {
    const Path_Edit_Lock lock = Path_Probe_Edit_Lock(Main_Edit_Lock_Name().c_str());
    if (lock.state == Path_Edit_Lock::HELD) return "wird gerade bearbeitet (" + main_holder_text(lock) + ")";
    if (lock.state == Path_Edit_Lock::BLOCKED)
        return "kann nicht auf Bearbeitung geprüft werden ("_cp + Path_Name_Text(Main_Edit_Lock_Name().c_str()) + ": " +
               lock.reason + ")";
    return "";
}

bool Main_Take_Edit_Lock(void) {
    const std::string name = Main_Edit_Lock_Name();
    const Path_Edit_Lock lock = Path_Take_Edit_Lock(name.c_str());
    const std::string component = main_component_text();
    if (lock.state == Path_Edit_Lock::TAKEN) {
        if (lock.holder > 0 && lock.holder != static_cast<long>(getpid())) {
            Init_Message();
            Set_Message_Title("Sperre übernommen"_cp);
            Fill_Message(
                ("Die Sperre von " + component + " stammt von Prozess " + std::to_string(lock.holder) + ",").c_str());
            Fill_Message("der nicht mehr läuft; sie wird übernommen."_cp);
            Draw_Message();
        }
        return true;
    }
    // without write permission in the folder no run of this user can save there either
    if (lock.state == Path_Edit_Lock::FAILED) return true;
    std::string line =
        component + (lock.state == Path_Edit_Lock::HELD ? " wird bereits bearbeitet (" + main_holder_text(lock) + ")."
                                                        : " kann nicht zur Bearbeitung gesperrt werden (" +
                                                              Path_Name_Text(name.c_str()) + ": " + lock.reason + ").");
    main_error_line(line);
    Init_Message();
    Set_Message_Title(lock.state == Path_Edit_Lock::HELD ? "Bauteil wird bearbeitet" : "Bauteil nicht gesperrt");
    Fill_Message(line.c_str());
    Fill_Message("Ein Bauteil wird nur in einem Fenster zugleich bearbeitet:");
    Fill_Message("es wird hier nicht geöffnet."_cp);
    Draw_Message();
    return false;
}

int Main_On_Close_Request(void) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Main_Restore_Import_Info();
    Main_Delete_Temp_Files();
    return 0x8000;
}

// Batch mode: read, write the list, clean up. 1 tells the environment that the list was
// refreshed; when the input file cannot be read, the annex it names is not in force as named (its
// file missing, unreadable or incomplete) or the list cannot be written, the reason goes
// to standard error and the status is 0 ("nothing changed").
static int main_batch(void) {
    // a window that edits the component writes its list itself when it saves, and puts back the
    // list it started with when it quits: a list written now would be undone without a word
    if (const std::string edited = Main_Edit_Lock_Holder(); !edited.empty()) {
        const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
        main_error_line(std::string(name ? name : "") + ": " + edited + "; die Ausgabeliste wird nicht geschrieben.");
        return 0;
    }
    Main_Read_Input_File();
    if (g_main_read_failed) {
        const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
        // the reader stays silent; its reason goes on this one line
        std::string line = std::string(name ? name : "") + ": " + "Die Eingabedaten können nicht gelesen werden!"_cp;
        if (!g_main_read_reason.empty()) line += " (" + g_main_read_reason + ")";
        main_error_line(line);
        Main_Delete_Temp_Files();
        return 0;
    }
    if (Nad_In_Force() != NAD_IN_FORCE_AS_NAMED) {
        // the annex file the input names could not be read whole: no list of other values is
        // written in its name, and the run does not report a refreshed one
        const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
        main_error_line(std::string(name ? name : "") + ": " + Nad_Fallback_Warning() +
                        " Die Ausgabeliste wird nicht geschrieben.");
        Main_Delete_Temp_Files();
        return 0;
    }
    const std::string corrections = Konsole_Take_Corrections();
    if (!corrections.empty()) {
        // a value of the file the data check changed: one line with the file's name
        const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
        std::string line = corrections;
        std::replace(line.begin(), line.end(), '\n', ' ');
        main_error_line(std::string(name ? name : "") + ": " + line);
    }
    char refusal[256];
    if (Konsole_Material_Refusal(&g_main_record.data, refusal, sizeof refusal)) {
        // the checks are not carried out for a part without strengths: the run says why
        const char *name = Path_Base_With_Suffix(Main_Input_Suffix());
        main_error_line(std::string(name ? name : "") + ": " + refusal);
    }
    if (Main_Write_Output_List() != 0) {
        const char *name = Path_Base_With_Suffix(Main_Output_Suffix());
        if (*Profil_Catalogue_Fault()) {
            // the calculation could not read the profiles it needed: nothing of it is written
            main_error_line(std::string(name ? name : "") + ": " + Profil_Catalogue_Fault() +
                            " Die Ausgabeliste wird nicht geschrieben.");
            Main_Delete_Temp_Files();
            return 0;
        }
        // the list stays as it was also when the plot file of its drawing could not be written
        // each with why, as the window's box says it
        const std::string failed = Path_Join_Failed_Name();
        const char *why = Path_Write_Error_Reason();
        const std::string reason = why && *why ? " (" + std::string(why) + ")" : "";
        const bool plot = failed == Main_Plot_File_Name();
        if (plot) main_error_line(failed + ": Die Plotdatei kann nicht geschrieben werden!" + reason);
        main_error_line(std::string(name ? name : "") + ": " + "Die Ausgabeliste kann nicht geschrieben werden!" +
                        (plot ? "" : reason));
        Main_Delete_Temp_Files();
        return 0;
    }
    Main_Delete_Temp_Files();
    return 1;
}

int Main_Run(int argc, char **argv) {
    Rec_Quiet_Mode = 0;
    g_main_read_failed = 0;
    g_main_exec_dir.clear();
    const char *program = argc > 0 && argv[0] ? argv[0] : "bracket";
    if (argc < 5 || !argv[1] || !*argv[1]) {
        // an empty identifier would name files "_NN..." in the working folder
        Main_Print_Usage(program);
        return 0;
    }
    int icon = 0, file_id = 0, pos_id = 0;
    std::sscanf(argv[2], "%d", &icon);
    std::sscanf(argv[3], "%d", &file_id);
    std::sscanf(argv[4], "%d", &pos_id);
    if (argc > 5) {
        char word[16] = "";
        if (std::sscanf(argv[5], "%15s", word) == 1 && std::strcmp(word, "-refresh") == 0) Rec_Quiet_Mode = 1;
    }
    if (Main_Set_Names(argv[1], file_id, pos_id) != 0) {
        main_error_line(std::string(program) + ": Bauteilkennung zu lang (Dateinamen über "_cp +
                         std::to_string(MAIN_PATH_LIMIT) + " Zeichen)");
        Main_Print_Usage(program);
        Rec_Quiet_Mode = 0;
        return 0;
    }
    Path_Set_Component_Base(Main_Identifier());
    // a replacement of the list and its files that a stopped run left half done is completed or
    // rolled back before anything else reads or writes them
    if (const char *recovered = Path_Recover_Pairs(); *recovered) Plat_Console_Write(stderr, recovered);
    g_main_position_read = OList_Read_Position_Title(Main_Identifier()) == 0;
    const char *exec = std::getenv("EXEC");
    if (!exec) {
        Rec_Quiet_Mode = 0;
        return 0;
    }
    // what runs of this component stopped by kill -9 or a power cut left in its folder
    Path_Remove_Stale_Temps();
    g_main_exec_dir = exec;
    Io_Init_Environment_Stdio();
    Init_RFont();  // the batch road measures texts too
    main_empty_record();
    if (Rec_Quiet_Mode) return main_batch();
    const int status = Main_Interactive();
    Path_Release_Edit_Lock();
    return status;
}
