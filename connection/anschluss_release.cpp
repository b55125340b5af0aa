// Releases what a connection record owns on the heap: its load cases, the results of the last
// verification and the print remarks; for the records a program keeps for its whole run.
#include "anschluss_services.h"

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "last_set.h"
#include "mem_track.h"

#include <cstdlib>

void Anschluss_Release_Record(Anschluss_Record *record) {
    if (!record) return;
    Last_Free_Cases(&record->loads);
    Anschluss_Release_Results(record);
    std::free(record->print.remarks);
    record->print.remarks = nullptr;
}

void Anschluss_Release_Results(Anschluss_Record *record) {
    if (!record) return;
    if (record->results) Mem_Free("anschluss", __LINE__, "results", record->results);
    record->results = nullptr;
    record->u_max_all = 0.0;
    for (auto &pair : record->stiffness_summary) pair[0] = pair[1] = 0.0;
    record->gov_case = -1;
    record->input_error = 0;
    record->loaded_cases = 0;
}
