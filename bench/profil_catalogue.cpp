// The profile catalogue on one core: Profil_Find over every name of the generated PROFIL with the
// file in the page cache (target: under 50 microseconds per lookup), and the family geometry of
// HE 280 A with its values through the section engine (target: under 200 microseconds per call).
#include "dwqb.h"
#include "profil.h"
#include "profil_engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> catalogue_names() {
    std::vector<std::string> names;
    FILE *f = std::fopen((std::string(PROFIL_SHIPPED_DATA) + "/PROFIL").c_str(), "rb");
    if (!f) return names;
    unsigned char b[PROFIL_RECORD_SIZE];
    while (std::fread(b, 1, sizeof b, f) == sizeof b) {
        Profil_Catalogue_Record r;
        Profil_Decode_Catalogue_Record(b, &r);
        names.emplace_back(r.name, strnlen(r.name, sizeof r.name));
    }
    std::fclose(f);
    return names;
}

void profil_find_every_name(benchmark::State &state) {
    setenv("DATA", PROFIL_SHIPPED_DATA, 1);
    const auto names = catalogue_names();
    if (names.empty()) {
        state.SkipWithError("no generated catalogue");
        return;
    }
    size_t i = 0, missed = 0;
    for (auto _ : state) {
        if (!Profil_Find(names[i].c_str())) ++missed;
        i = (i + 1) % names.size();
    }
    if (missed) state.SkipWithError("a name was not found");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(profil_find_every_name);

void family_geometry_and_values_he280a(benchmark::State &state) {
    DWQB_State_Data.general_model_switch = 1;
    Profil_Cache_Node he{};
    he.family = 'D';
    he.type_code = 1;
    he.f[0] = 27.0f, he.f[1] = 28.0f, he.f[2] = 0.8f, he.f[3] = 1.3f, he.f[26] = 2.4f;
    double sum = 0;
    for (auto _ : state) {
        Profil_Geometry *g = Profil_Family_Geometry(&he);
        if (Profil_Geometry_Compute(g) != 0) state.SkipWithError("computation failed");
        for (double v : DWQB_State_Data.result) sum += v;
        Profil_Geometry_Free(g);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(family_geometry_and_values_he280a);

}  // namespace
