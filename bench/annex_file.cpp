// Loading an annex file that holds every section at its defaults (the EN 1990 and EN 1992 sections
// in full), and activating that annex by name (list of annexes, defaults, EN 1991 tables from the
// three-table definitions and the two-entry value file of the tests, load), with the files in the
// page cache.
#include "annex_active.h"
#include "annex_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// DATA/NAD/Deutschland.NAD written by the annex file writer, the EN 1991 table files of the tests in
// DATA/NAD, and an empty DRAM/NADS.
struct Annex_Folders {
    std::string root;
    Annex_Folders() {
        root = (std::filesystem::temp_directory_path() / "bench_annex_XXXXXX").string();
        if (!mkdtemp(root.data())) std::abort();
        std::filesystem::create_directories(root + "/DATA/NAD");
        std::filesystem::create_directories(root + "/DRAM/NADS");
        setenv("DATA", (root + "/DATA").c_str(), 1);
        setenv("DRAM", (root + "/DRAM").c_str(), 1);
        Nad_Annex_Set set{};
        Nad_Annex_Set_Defaults(&set);
        set.flag = 18;
        std::snprintf(set.name, sizeof set.name, "%s", "Deutschland");
        FILE *f = std::fopen((root + "/DATA/NAD/Deutschland.NAD").c_str(), "w");
        if (!f) std::abort();
        const int written = Nad_File_Write(f, &set);
        if (std::fclose(f) != 0 || written != 1) std::abort();
        const std::string tables = std::string(BRACKET_SOURCE_DIR) + "/tests/annexes/fixtures/ec1/";
        for (const char *name : {"WUSL-Tabs.def", "WUSL-Tabs.val"})
            std::filesystem::copy_file(tables + name, root + "/DATA/NAD/" + name);
    }
    ~Annex_Folders() { std::filesystem::remove_all(root); }
};

void BM_AnnexFileLoad(benchmark::State &state) {
    Annex_Folders folders;
    Nad_Annex_Set set{};
    for (auto _ : state) {
        Nad_Annex_Set_Defaults(&set);
        if (Nad_File_Load(0, "Deutschland", &set) != 1) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(set.ec3.ec3_1.gamma_M1);
    }
}
BENCHMARK(BM_AnnexFileLoad);

void BM_AnnexActivateByName(benchmark::State &state) {
    Annex_Folders folders;
    for (auto _ : state) {
        Nad_Set_Active_By_Name("Deutschland");
        benchmark::DoNotOptimize(Nad_Get_EC3_Block()->ec3_8.gamma_Mu);
        if (!Nad_Get_EC1_Tables()->tables[8] || !Nad_Get_EC1_Tables()->tables[8]->valid)
            state.SkipWithError("no EN 1991 tables");
    }
}
BENCHMARK(BM_AnnexActivateByName);

} // namespace
