// The internal-forces import: the selection tool is started without a shell on the component's
// data file (extracted from the component archive when there is one), and only an answer that
// the tool wrote after this start is read into the process-wide store of cut objects and results.
#include "cut_select.h"

#include "archive.h"
#include "kit_text.h"
#include "plat_cp850.h"
#include "plat_os.h"
#include "tool_start_util.h"
#include "vexowin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Store {
    Tool_Component_Choice *choice = nullptr;  // remembered component
    int valid = 0;
    int cut_count = 0;
    NXEExport_Object *cuts[CUTSEL_MAX_CUTS] = {};
    int per_cut[CUTSEL_MAX_CUTS] = {};
    std::vector<CutSel_Result> records;
    int values_per_record = 0;
};
Store g;

// Longest path handed to the tool or opened here.
constexpr std::size_t kPathMax = 4095;

const char *text_of(const CutSel_Result &r, int k) { return r.text[k]; }

const CutSel_Result *record(int index) {
    if (!g.valid || index < 0 || index >= static_cast<int>(g.records.size())) return nullptr;
    return &g.records[static_cast<std::size_t>(index)];
}

const char *record_text(int index, int k) {
    const CutSel_Result *r = record(index);
    return r ? text_of(*r, k) : nullptr;
}

// Reads a «text»: -1 when it is broken; an empty text leaves *out null, else a heap copy.
int read_text(FILE *file, char **out) {
    *out = nullptr;
    char buf[256];
    int n = Kit_Read_Guillemet_String(file, buf);
    if (n < 0) return -1;
    if (n > 0 && !(*out = static_cast<char *>(std::malloc(static_cast<std::size_t>(n) + 1)))) return -1;
    if (n > 0) std::memcpy(*out, buf, static_cast<std::size_t>(n) + 1);
    return 0;
}

// Reads count floats into a new array (null for 0); false when one is missing. The values are
// gathered first, so a count the file does not hold costs no memory.
bool read_floats(FILE *file, long long count, float **out) {
    *out = nullptr;
    std::vector<float> v;
    for (long long i = 0; i < count; ++i) {
        float f = 0;
        if (std::fscanf(file, "%f", &f) != 1) return false;
        v.push_back(f);
    }
    if (v.empty()) return true;
    *out = static_cast<float *>(std::malloc(v.size() * sizeof(float)));
    if (!*out) return false;
    std::memcpy(*out, v.data(), v.size() * sizeof(float));
    return true;
}

// Reads up to count records (values-per-record floats, number and value, two texts) into the
// store. False at the first broken record; what was read stays until it is freed.
bool read_records(FILE *file, long long count) {
    g.records.reserve(static_cast<std::size_t>(count < 1024 ? count : 1024));
    for (long long i = 0; i < count; ++i) {
        g.records.push_back(CutSel_Result{});
        CutSel_Result &r = g.records.back();
        if (!read_floats(file, g.values_per_record, &r.values)) return false;
        if (std::fscanf(file, "%d%f", &r.number, &r.value) != 2) return false;
        if (read_text(file, &r.text[0]) < 0 || read_text(file, &r.text[1]) < 0) return false;
    }
    return true;
}

// The choice to import from: a given one becomes the remembered one; without one the user is
// asked whether the remembered component is meant, else the component selection is started.
Tool_Component_Choice *component(Tool_Component_Choice *given) {
    if (given) return g.choice = given;
    if (g.choice) {
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        std::string line = std::string("(") + g.choice->name + ")";
        Fill_Message(line.c_str());
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return g.choice;
    }
    Tool_Component_Choice *c = Tool_Select_Component(3);
    if (c) g.choice = c;
    return c;
}

std::string unix_path(const char *p) {
    std::string s = p ? p : "";
    Plat_Path_Normalise(s.data());
    return s;
}

// Runs the tool on the component's data and opens its answer; null when there is none of this
// start. A data file extracted from the archive is removed after the tool has ended.
FILE *run_and_open_answer(Tool_Component_Choice *choice, int p1, int p2, int p3, int p4, int n,
                          const char *const *names) {
    const char *temp = NXEGetEnv("TEMP");
    if (!temp || !*temp) return nullptr;
    std::filesystem::path temp_dir = unix_path(temp);
    std::filesystem::path data, extracted;
    if (choice->archive_flag) {
        if (Kit_Extract_Archive_Member(choice->archive_path, "AAAA.EX2", temp) != 0) return nullptr;
        data = extracted = temp_dir / "AAAA.EX2";
    } else {
        data = unix_path(choice->path) + ".EX2";
    }
    std::filesystem::path answer = temp_dir / "Vantrel.res";
    if (data.native().size() > kPathMax || answer.native().size() > kPathMax) return nullptr;

    // an answer of an earlier run is never taken for this one
    std::remove(answer.c_str());
    timespec start{};
    clock_gettime(CLOCK_REALTIME_COARSE, &start);
    int ran = CutSel_Run_Tool(data.c_str(), p1, p2, p3, p4, n, names);
    if (!extracted.empty()) std::remove(extracted.c_str());
    if (!ran || !Tool_Written_Since(answer.c_str(), start)) return nullptr;
    return std::fopen(answer.c_str(), "rb");
}

} // namespace

int CutSel_Run_Tool(const char *data_file, int p1, int p2, int p3, int p4, int n, const char *const *names) {
    std::vector<std::string> words = {data_file ? data_file : ""};
    for (int p : {p1, p2, p3, p4}) words.push_back(std::to_string(p));
    if (n != 0) words.push_back(std::to_string(n));
    for (int i = 0; i < n && names; ++i) words.push_back(names[i] ? names[i] : "");
    std::vector<const char *> args;
    for (const std::string &w : words) args.push_back(w.c_str());
    args.push_back(nullptr);
    return Tool_Run_And_Wait("Vantrel.exe", args.data(), "NXE - Schnittgr\xF6\xDF" "enauswahl", 26,
                             "Bitte wählen Sie Schnittgrößen aus"_cp, 110);
}

int CutSel_Read_Multi_Answer(FILE *file, int n) {
    CutSel_Free_Results();
    g.valid = 0;
    if (!file || n > CUTSEL_MAX_CUTS) return 0;
    int announced = 0;
    if (!Kit_Find_Keyword_Line("MULTICUT", file, nullptr) || std::fscanf(file, "%d", &announced) != 1 ||
        announced != n || n <= 0)
        return 0;
    g.cut_count = n;
    for (int i = 0; i < n; ++i) {
        NXEExport_Free_Object(g.cuts[i]);
        g.cuts[i] = NXEExport_Read_Object(file);
        if (!g.cuts[i]) return 0;  // a broken cut object: no import
    }
    if (!Kit_Find_Keyword_Line("RESULTS", file, nullptr)) return 0;
    long long count = 0;
    for (int i = 0; i < n; ++i) {
        if (std::fscanf(file, "%d", &g.per_cut[i]) != 1 || g.per_cut[i] < 0) return 0;
        count += g.per_cut[i];
    }
    g.values_per_record = 6 * n;
    if (count <= 0 || count > 0x7fffffff) return 0;
    if (!read_records(file, count)) return 0;
    g.valid = 1;
    return static_cast<int>(g.records.size());
}

int CutSel_Read_Single_Answer(FILE *file) {
    CutSel_Free_Results();
    g.valid = 0;
    if (!file) return 0;
    int version = 0, count = 0, per_record = 0;
    if (std::fscanf(file, " V:%d", &version) != 1) return 0;
    if (std::fscanf(file, "%d%d", &count, &per_record) != 2 || count <= 0 || per_record <= 0) return 0;
    g.values_per_record = per_record;
    if (!read_records(file, count)) return 0;
    g.valid = 1;
    int info = 0;
    if (std::fscanf(file, "%d Info", &info) != 1 || info != count) return count;
    for (CutSel_Result &r : g.records)
        for (int k = 2; k < 7; ++k)
            if (read_text(file, &r.text[k]) < 0) return count;  // the texts read so far stay
    return count;
}

int Import_BeamCutMultiResults0(Tool_Component_Choice *choice, int p1, int p2, int p3, int p4, int n,
                                const char *const *names) {
    CutSel_Free_Results();
    g.valid = 0;
    if (n > CUTSEL_MAX_CUTS) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;  // the store has room for 10 cuts: nothing is started or read
    }
    const char *temp = NXEGetEnv("TEMP");
    if (!temp || !*temp) return 0;
    Tool_Component_Choice *c = component(choice);
    if (!c) return 0;
    FILE *answer = run_and_open_answer(c, p1, p2, p3, p4, n, names);
    if (!answer) return 0;
    int r = CutSel_Read_Multi_Answer(answer, n);
    std::fclose(answer);
    return r;
}

int CutSel_Import_Multi_Ask(int p1, int p2, int p3, int p4, int n, const char *const *names) {
    return Import_BeamCutMultiResults0(nullptr, p1, p2, p3, p4, n, names);
}

int CutSel_Import_Single(Tool_Component_Choice *choice, int p1, int p2, int p3, int p4) {
    CutSel_Free_Results();
    g.valid = 0;
    const char *temp = NXEGetEnv("TEMP");
    if (!temp || !*temp) return 0;
    Tool_Component_Choice *c = component(choice);
    if (!c) return 0;
    FILE *answer = run_and_open_answer(c, p1, p2, p3, p4, 0, nullptr);
    if (!answer) return 0;
    int r = CutSel_Read_Single_Answer(answer);
    std::fclose(answer);
    return r;
}

int CutSel_Import_Single_Ask(int p1, int p2, int p3, int p4) { return CutSel_Import_Single(nullptr, p1, p2, p3, p4); }

int CutSel_Get_Values(int index, float *out) {
    const CutSel_Result *r = record(index);
    if (!r) return 0;
    for (int i = 0; out && r->values && i < g.values_per_record; ++i) out[i] = r->values[i];
    return 1;
}

int CutSel_Get_Id(int index) {
    const CutSel_Result *r = record(index);
    return r ? r->number : 0;
}

float CutSel_Get_Value(int index) {
    const CutSel_Result *r = record(index);
    return r ? r->value : 0.0f;
}

const char *CutSel_Get_Text_1(int index) { return record_text(index, 0); }
const char *CutSel_Get_Text_2(int index) { return record_text(index, 1); }
const char *CutSel_Get_Text_3(int index) { return record_text(index, 2); }
const char *CutSel_Get_Text_4(int index) { return record_text(index, 3); }
const char *CutSel_Get_Text_5(int index) { return record_text(index, 4); }
const char *CutSel_Get_Text_6(int index) { return record_text(index, 5); }
const char *CutSel_Get_Text_7(int index) { return record_text(index, 6); }

NXEExport_Object *CutSel_Get_Cut_Object(int cut) {
    return g.valid && cut >= 0 && cut < g.cut_count ? g.cuts[cut] : nullptr;
}

int CutSel_Get_Cut_Count(int cut) { return g.valid && cut >= 0 && cut < g.cut_count ? g.per_cut[cut] : 0; }

const char *CutSel_Component_Path(void) { return g.choice ? g.choice->path : nullptr; }

void CutSel_Free_Results(void) {
    for (CutSel_Result &r : g.records) {
        std::free(r.values);
        for (char *t : r.text) std::free(t);
    }
    g.records.clear();
    g.records.shrink_to_fit();
}

void CutSel_Free(void) {
    CutSel_Free_Results();
    for (NXEExport_Object *&o : g.cuts) {
        NXEExport_Free_Object(o);
        o = nullptr;
    }
    for (int &k : g.per_cut) k = 0;
    g.values_per_record = 0;
    g.cut_count = 0;
    g.valid = 0;
}
