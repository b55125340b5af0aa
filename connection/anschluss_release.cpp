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
    if (record->results) Mem_Free("anschluss", __LINE__, "results", record->results);
    record->results = nullptr;
    std::free(record->print.remarks);
    record->print.remarks = nullptr;
}
