// Helpers of the connection record tests: a record that frees what it owns, a guard that sets the
// application number and the program kind for one test and restores them, and text searches of
// the report tests.
#pragma once

#include "anschluss_record.h"
#include "anschluss_services.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "plat_headless.h"
#include "program_state.h"
#include "shipped_catalogue.h"
#include "vexowin_curob.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace anschluss_test {

struct Record_Holder {
    std::unique_ptr<Anschluss_Record> r = std::make_unique<Anschluss_Record>();
    Record_Holder() = default;
    Record_Holder(const Record_Holder &) = delete;
    Record_Holder &operator=(const Record_Holder &) = delete;
    ~Record_Holder() {
        Last_Free_Cases(&r->loads);
        std::free(r->print.remarks);
    }
    Anschluss_Record *operator->() { return r.get(); }
    Anschluss_Record *get() { return r.get(); }
};

// Also puts the generated profile catalogue in place, for the presets of new records.
struct Program_Guard {
    test_support::Shipped_Catalogue catalogue;
    int app = CurOb_Application_Number();
    int pk = Anschluss_Program_Kind;
    Program_Guard(int application, int program_kind) {
        CurOb_Set_Application_Number(application);
        Anschluss_Program_Kind = program_kind;
    }
    Program_Guard(const Program_Guard &) = delete;
    Program_Guard &operator=(const Program_Guard &) = delete;
    ~Program_Guard() {
        CurOb_Set_Application_Number(app);
        Anschluss_Program_Kind = pk;
    }
};

// A default geometry of the bracket program (application 181, program kind 1).
inline std::unique_ptr<Anschluss_Geometry> bracket_geometry() {
    Program_Guard guard(181, 1);
    auto g = std::make_unique<Anschluss_Geometry>();
    Anschluss_Init_Geometry(g.get());
    return g;
}

// A UTF-8 text in code page 850, as the list and the boxes hold it.
inline std::string cp(const char *utf8) { return plat::utf8_to_cp850(utf8); }

// Whether a message box shown since the test began held the text (code page 850) on one of its
// lines.
inline bool box_shown(const std::string &text) {
    for (const auto &b : plat::headless::boxes())
        for (const std::string &line : b.lines)
            if (line.find(text) != std::string::npos) return true;
    return false;
}

inline bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

inline size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A report test starts without a paragraph that an earlier test left open and with the default
// paragraph attributes.
inline void fresh_output_list() {
    if (FILE *f = std::fopen("/dev/null", "w")) {
        OList_End_Paragraph(f);
        std::fclose(f);
    }
    OList_Reset_Paragraph_Format();
}

} // namespace anschluss_test
