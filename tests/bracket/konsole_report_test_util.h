// Helpers of the output-list tests of the bracket: a record of a new position with its load lists
// and zeroed result rows, loads set in kN and kNm, and the list text a writer produces.
#pragma once

#include "bracket_loads.h"
#include "bracket_record.h"
#include "bracket_record_file.h"

#include "records_test_util.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace konsole_list_test {

using records_test::capture;
using records_test::cp;

// A record with the initial values of a new position; freed with its lists and rows.
struct Record {
    Konsole_Record *r;
    Record() : r(static_cast<Konsole_Record *>(std::calloc(1, sizeof(Konsole_Record)))) { Konsole_Init_Record(r); }
    ~Record() {
        Konsole_Free_Record(r);
        std::free(r);
    }
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;
    Konsole_Record *operator->() { return r; }

    // n ULS cases (n zeroed result rows with them) or fatigue combinations, all loads 0.
    void uls(int n) {
        Konsole_Default_Loads(r, n, 0);
        r->uls_count = n;
        rows(n);
    }
    void fatigue(int n) {
        Konsole_Default_Loads(r, n, 1);
        r->fatigue_count = n;
    }
    void rows(int n) {
        std::free(r->result_rows);
        r->result_rows = static_cast<Konsole_Result_Row *>(std::calloc(n > 0 ? n : 1, sizeof(Konsole_Result_Row)));
        r->result_count = n;
    }
    // Load value k of ULS case i (KLC_ index), in kN or kNm.
    void load(int i, int k, double v, bool moment = false) { r->uls_cases[i].v[k] = v * (moment ? 1e6 : 1e3); }
    // Side k's results of ULS case i.
    Konsole_Side_Result &side(int i, int k) { return r->result_rows[i].side[k]; }
};

inline std::string lines_of(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines) s += l + "\n";
    return s;
}

}  // namespace konsole_list_test
