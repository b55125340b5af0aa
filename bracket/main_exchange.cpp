// The program's own exchange file "QV-BRACKET#export.dat" in TEMP (the whole record and the
// annex block, written whole or not at all), the quick list of one load combination (written
// beside the component's list, which stays as it was), and the question before a long list.
#include "main_start.h"

#include "konsole_pages.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "konsole_failures.h"
#include "konsole_report.h"
#include "konsole_results_page.h"
#include "main_names.h"
#include "annex_active.h"
#include "olist_errlist.h"
#include "olist_failures.h"
#include "olist_head.h"
#include "oliprops.h"
#include "page_widgets.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plat_list_view.h"
#include "profil.h"
#include "rec_version.h"
#include "svarea.h"
#include "vexogrft_render.h"
#include "vexowin_env.h"
#include "vexowin_msg.h"
#include "vexowin_types.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

static int g_main_ask_large_output = 1;
static const char *const kExchangeName = "QV-BRACKET#export.dat";

static int main_write_exchange(FILE *file, void *data) {
    if (Konsole_Write_Record(file, static_cast<Konsole_Record *>(data)) != 0) return 1;
    Nad_Write_Active_Block(file);
    return std::ferror(file) ? 1 : 0;
}

void Main_Export_Data(void) {
    Tab_Commit_Page_State(Main_Get_Record());
    const char *temp = NXEGetEnv("TEMP");
    if (!temp) {
        PrintMessage("Die Daten können nicht exportiert werden!"_cp);
        return;
    }
    std::string path = std::string(temp) + "/" + kExchangeName;
    if (Main_Write_File(path.c_str(), main_write_exchange, Main_Get_Record()) != 0) {
        PrintMessage("%s\n%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"_cp,
                     Main_Write_Failure_Lines().c_str());
        return;
    }
    // the box says where the file went: the program that imports it is told that file
    PrintMessage("Die Daten wurden erfolgreich exportiert.\n%s", Path_Name_Text(path.c_str()).c_str());
}

void Main_Import_Data(void) {
    Tab_Commit_Page_State(Main_Get_Record());
    const char *temp = NXEGetEnv("TEMP");
    if (!temp) {
        PrintMessage("Die Daten können nicht importiert werden!"_cp);
        return;
    }
    std::string path = std::string(temp) + "/" + kExchangeName;
    FILE *f = std::fopen(path.c_str(), "r");
    if (f && Main_Input_Stream_Hook) f = Main_Input_Stream_Hook(f);
    if (!f) {
        PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"_cp);
        return;
    }
    Konsole_Import_Mode = 1;
    Konsole_Record *r = Main_Get_Record();
    int rc = Konsole_Read_Record(f, r);
    auto refuse = [r] {
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Daten können nicht gelesen werden!"_cp);
        Fill_Message("Der Datenzustand wird auf");
        Fill_Message("voreingestellte Werte gesetzt!");
        Draw_Message();
        Konsole_Defaults_After_Read_Error(r);
    };
    if (rc == 1) refuse();
    // the annex block follows the record: the import is reported done only when both were read
    if (Main_Activate_Annex(f) != 0 && rc != 1)
        refuse();
    else if (rc != 1)
        PrintMessage("Die Daten wurden erfolgreich importiert.");
    std::fclose(f);
    // the pages show the imported record
    Tab_Load_Page_State(r);
    Tab_Sync_Sides(r);
}

namespace {
// The lists of single combinations written in this run, removed at its end.
std::vector<std::string> g_combination_lists;
}  // namespace

std::string Main_Write_Combination_List(int n, const char *suffix, bool quiet, std::vector<Konsole_Failure> *failures) {
    Konsole_Record *r = Main_Get_Record();
    Oliprops_Record saved{};
    Oliprops_Copy(&r->print, &saved);
    Oliprops_Record &p = r->print;
    p.graphic = p.extra_information = p.safety_factors = p.input_parameters = p.annex_parameters = p.rules = 0;
    p.intermediate_results = p.sketches = 1;
    p.result_detail = 5;
    p.detailed_combination = -n;

    // written under its own name from the start: the component's list is never moved aside
    bool written = false;
    std::vector<OList_Failed_Line> failed;
    {
        const Rec_Quiet_Scope quiet_run(quiet);
        const Konsole_Results_Page_Kept page(r);
        FILE *list = OList_Open_As(suffix, Position_Title.number, Position_Title.title, 1, 6.0, p.unnumbered_sections);
        if (list) {
            const OList_Failure_Log log(list);
            Konsole_Calculate_And_Report(r, list);
            failed = log.lines();
        }
        // a profile the catalogue could not give left the calculation without its values: no
        // list is made of it
        written = list && OList_Close(list, *Profil_Catalogue_Fault() ? 1 : 0) == 0;
    }

    Oliprops_Copy(&saved, &r->print);
    std::free(saved.remarks);
    const char *name = written ? Path_Base_With_Suffix(suffix) : nullptr;
    if (!name) return std::string();
    if (failures) {
        // the log says where each line starts; the list's text gives its line number
        std::ifstream in(name, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        *failures = Konsole_Failures_In_Log(failed, text, n);
    }
    if (std::find(g_combination_lists.begin(), g_combination_lists.end(), suffix) == g_combination_lists.end())
        g_combination_lists.emplace_back(suffix);
    return name;
}

void Main_Calculate_As_Listed(void) {
    Konsole_Record *r = Main_Get_Record();
    Oliprops_Record saved{};
    Oliprops_Copy(&r->print, &saved);
    r->print.graphic = 0;
    const std::string suffix = std::string(Main_File_Number_Suffix()) + "_RS.OLI";
    FILE *list = OList_Open_As(suffix.c_str(), Position_Title.number, Position_Title.title, 1, 6.0,
                               r->print.unnumbered_sections);
    Konsole_Calculate_And_Report(r, list);
    // only its calculation was asked for: the list is not kept
    if (list) OList_Close(list, 1);
    Oliprops_Copy(&saved, &r->print);
    std::free(saved.remarks);
}

void Main_Remove_Combination_Lists(void) {
    for (const std::string &suffix : g_combination_lists) {
        Path_Remove_With_Suffix(suffix.c_str());
        const std::size_t dot = suffix.rfind('.');
        Path_Remove_With_Suffix((suffix.substr(0, dot) + ".pdf").c_str());
    }
    g_combination_lists.clear();
}

void Main_Quick_View_Combination(int n) {
    const std::string quick = std::string(Main_File_Number_Suffix()) + "_QV.OLI";
    // written without the calculation's boxes: the results page that asks for this list got them
    // when its results were computed, and a box brought while the page is built again would only
    // stand on the window after the viewer is closed, taking the user's next clicks
    std::vector<Konsole_Failure> failures;
    const std::string name = Main_Write_Combination_List(n, quick.c_str(), true, &failures);
    if (name.empty()) {
        PrintMessage("%s", Main_List_Failure_Text().c_str());
        return;
    }
    // a combination that fails is shown at the first line of the list that says so
    int first = 0;
    for (const Konsole_Failure &f : failures)
        if (f.list_line > 0 && (first == 0 || f.list_line < first)) first = f.list_line;
    if (first > 0)
        Plat_View_List_At(Main_Identifier(), name.c_str(), first);
    else
        Plat_View_List(Main_Identifier(), name.c_str());
}

static void main_large_output_body(int area, int x, int *y, void *) { Main_Large_Output_Hint_Text(area, x, y); }

int Main_Confirm_Large_Output(void) {
    Konsole_Record *r = Main_Get_Record();
    int mode = r->print.result_detail;
    if (mode == 3 || mode == 4 || mode == 5 || r->uls_count <= 10) return 1;
    int answer = Page_Query_Dialog(1, 390, 115, nullptr, nullptr, main_large_output_body);
    g_main_ask_large_output = 0;
    return answer;
}

int Main_Large_Output_Pending(void) { return g_main_ask_large_output; }
void Main_Reset_Large_Output_Question(void) { g_main_ask_large_output = 1; }

void Main_Large_Output_Hint_Text(int area, int x, int *y) {
    if (!y) return;
    const int brown = Plat_Rgb(128, 64, 0);
    SvArea_Add_Text(area, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", RFONT_NORMAL, brown, 0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                    RFONT_NORMAL | RFONT_BOLD_BIT, brown, 0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", RFONT_NORMAL, brown, 0);
    *y += 18;
    SvArea_Add_Text(area, x, *y, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp, RFONT_NORMAL, brown,
                    0);
    *y += 22;
    SvArea_Add_Text(area, x, *y, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", RFONT_SMALL,
                    Plat_Rgb(130, 130, 130), 0);
}
