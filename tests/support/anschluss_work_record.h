// A connection record for the tests of the joint and the verification: cleared as the bracket
// program clears it, owning its load cases, remarks and result array, which it releases.
#pragma once

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "anschluss_services.h"
#include "last_set.h"
#include "mem_track.h"
#include "program_state.h"

#include <cstdlib>
#include <memory>

namespace test_support {

struct Work_Record {
    std::unique_ptr<Anschluss_Record> r = std::make_unique<Anschluss_Record>();
    explicit Work_Record(bool cleared = true) {
        if (!cleared) return;
        int pk = Anschluss_Program_Kind;
        Anschluss_Program_Kind = 1;
        Anschluss_Clear_Record(r.get());
        Last_Alloc_Cases(&r->loads, 1, 0);
        Anschluss_Program_Kind = pk;
    }
    Work_Record(const Work_Record &) = delete;
    Work_Record &operator=(const Work_Record &) = delete;
    ~Work_Record() {
        Last_Free_Cases(&r->loads);
        std::free(r->print.remarks);
        if (r->results) Mem_Free(__FILE__, __LINE__, "results", r->results);
    }
    // A zero-filled result array for the load cases, as the verification allocates it (for the
    // tests of the layers below it).
    Anschluss_Case_Result *zero_results() {
        if (r->results) Mem_Free(__FILE__, __LINE__, "results", r->results);
        r->results = static_cast<Anschluss_Case_Result *>(
            Mem_Calloc(__FILE__, __LINE__, "results", r->loads.count, int(sizeof(Anschluss_Case_Result))));
        return r->results;
    }
    Anschluss_Record *operator->() { return r.get(); }
    Anschluss_Record *get() { return r.get(); }
};

}  // namespace test_support
