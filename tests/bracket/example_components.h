// The records of the bundled example components, built in code so that the input files in
// examples/ stay readable and follow the record: K001 (welded HE 280 A bracket on the right of an
// HE 280 A column, fatigue on) and K002 (two-sided, the left side a bolted end plate).
#pragma once

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"
#include "rec_version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace example_components {

enum class Example { K001, K002 };

inline const char *name(Example which) { return which == Example::K001 ? "K001" : "K002"; }

// Loads in kN: F and H of side k in case c of a list.
inline void set_load(Konsole_Load_Case &c, int side, double F, double H) {
    c.v[KLC_SIDE * side + KLC_F] = F * 1e3;
    c.v[KLC_SIDE * side + KLC_H] = H * 1e3;
}

// The right side of both examples: the defaults of a new side are this bracket (HE 280 A, L_k 300,
// transverse stiffener 15 mm with welds 5 and 4 mm, IPE 200 load carrier at a = 245 mm, lambda
// 0.315 and 0.5), welded to the column.
inline void build(Example which, Konsole_Record *r, int uls_cases = 1) {
    Konsole_Init_Record(r);
    Konsole_Default_Data_Block(&r->data);
    r->uniform_steel_switch = 1;
    r->conn_check = 1;
    r->section_check = 1;
    r->weld_check = 1;
    r->intro_check = 1;
    r->fatigue_check = 1;
    Konsole_Data_Block &d = r->data;
    d.fatigue_concept = 0;     // damage tolerant
    d.consequence_class = 1;   // high consequence
    d.gamma_Mf_from_annex = 1;
    if (which == Example::K002) {
        d.sides = KONSOLE_SIDES_BOTH;
        Konsole_Side_Record &left = d.side[1];
        // end plate 20 x 280, 3 rows of 2 M20 10.9 HV: the defaults; the shank in the shear plane
        // (the default), since the fatigue check admits no thread there
        left.conn_type = KONSOLE_BOLTED;
        left.shear_plane = 0;
    }
    Konsole_Default_Loads(r, uls_cases, 0);
    for (int i = 0; i < r->uls_count; ++i) {
        Konsole_Load_Case &c = r->uls_cases[i];
        std::snprintf(c.name, sizeof c.name, "GZT %d", i + 1);
        // the batch benchmark's further cases vary the load a little around the first one
        const double f = 1.0 - 0.5 * static_cast<double>(i % 10) / 10.0;
        set_load(c, 0, 150.0 * f, 20.0 * f);
        if (which == Example::K002) set_load(c, 1, 100.0 * f, 0.0);
    }
    Konsole_Default_Loads(r, 2, 1);
    for (int i = 0; i < r->fatigue_count; ++i)
        std::snprintf(r->fatigue_cases[i].name, sizeof r->fatigue_cases[i].name, "GZE %d", i + 1);
    set_load(r->fatigue_cases[0], 0, 60.0, 0.0);
    if (which == Example::K002) set_load(r->fatigue_cases[0], 1, 60.0, 0.0);
    Konsole_Derive_And_Check(r);
}

// A built record, freed at the end.
struct Built {
    Konsole_Record *r;
    explicit Built(Example which, int uls_cases = 1)
        : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) {
        build(which, r, uls_cases);
    }
    ~Built() {
        Konsole_Free_Record(r);
        std::free(r);
    }
    Built(const Built &) = delete;
    Built &operator=(const Built &) = delete;
};

inline std::string stream_text(FILE *f) {
    std::string text;
    std::rewind(f);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    return text;
}

// The input file as the program saves it: the record, then the block naming the active annex
// ("Deutschland", the shipped default, or the one given).
inline std::string record_file_text(Konsole_Record *r, const char *annex = "Deutschland") {
    FILE *f = std::tmpfile();
    if (!f) return "";
    if (Konsole_Write_Record(f, r) != 0) {
        std::fclose(f);
        return "";
    }
    std::fprintf(f, "\n\nACTIV_NADNAME\n\xAE%s\xAF\n", annex);
    return stream_text(f);
}

// The text read by the bracket's reader (quiet) and written again.
inline std::string read_and_write_again(const std::string &text);

// The input file of an example as the program saves it after reading it: the reader derives the
// materials of the parts from the uniform steel, so the generator's record goes through it once.
inline std::string input_file_text(Example which, int uls_cases = 1) {
    Built b(which, uls_cases);
    return read_and_write_again(record_file_text(b.r));
}

inline std::string read_and_write_again(const std::string &text) {
    Rec_Quiet_Mode = 1;
    FILE *f = std::tmpfile();
    if (!f) return "";
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    Konsole_Record *r = static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)));
    std::string again;
    if (Konsole_Read_Record(f, r) == 0) again = record_file_text(r);
    std::fclose(f);
    Konsole_Free_Record(r);
    std::free(r);
    Rec_Quiet_Mode = 0;
    return again;
}

}  // namespace example_components
