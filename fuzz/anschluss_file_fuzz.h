// Body of the fuzz target of the connection file reader: arbitrary bytes are read quietly by the
// bracket program (application 181, program kind 1); a record that reads must write, and what it
// writes must read again. Shared by the libFuzzer entry and the corpus replay test; non-zero means
// a broken record or round trip.
#pragma once

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "app_numbers.h"
#include "conn_fuzz_streams.h"
#include "program_state.h"
#include "vexowin_curob.h"

#include <cstdlib>
#include <memory>

inline int Anschluss_File_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace connsets_fuzz;
    const int app = CurOb_Application_Number(), kind = Anschluss_Program_Kind;
    CurOb_Set_Application_Number(APP_BRACKET);
    Anschluss_Program_Kind = 1;
    auto rec = std::make_unique<Anschluss_Record>();
    auto back = std::make_unique<Anschluss_Record>();
    const char *bytes = reinterpret_cast<const char *>(data);
    int broken = 0;
    if (with_stream(bytes, size, [&](FILE *f) { return Anschluss_Read_Record(f, rec.get()); }) == 0) {
        std::string text;
        if (!written(text, [&](FILE *f) { return Anschluss_Write_Record(f, rec.get()); })) broken = 1;
        if (!broken &&
            with_stream(text.data(), text.size(), [&](FILE *f) { return Anschluss_Read_Record(f, back.get()); }) != 0)
            broken = 1;
    }
    for (Anschluss_Record *r : {rec.get(), back.get()}) {
        Last_Free_Cases(&r->loads);
        std::free(r->print.remarks);
    }
    CurOb_Set_Application_Number(app);
    Anschluss_Program_Kind = kind;
    return broken;
}
