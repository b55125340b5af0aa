// Canned check results for the bracket's drivers: while a Konsole_Canned_Checks lives, the
// drivers' detail (and connection) entries hand back the utilisations set here per side and load
// case instead of running the checks, and every call is logged. Unset cases give 0.0 without error.
//
//     konsole_test::Konsole_Canned_Checks canned;
//     canned.intro(0, 1, 0.8);            // right side, second ULS case: U_l 0.8
//     canned.fatigue(1, 0, 0.95);         // left side, joint fatigue: 0.95
//     Konsole_Calculate_And_Report(r, list);
//     canned.count(konsole_test::CANNED_DETAILS, 0, true);
#pragma once

#include "details_record.h"
#include "konsole_checks.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace konsole_test {

enum { CANNED_CONNECTION = 0, CANNED_DETAILS = 1 };

// The result of one detail run: the largest utilisation, the error flag and, for the load
// introduction, the partial utilisations (web-root stresses, buckling, interaction, ribs).
struct Canned_Detail {
    double u = 0.0;
    int error = 0;
    double stresses = 0.0, buckling = 0.0, interaction = 0.0, ribs = 0.0;
};

struct Canned_Call {
    int entry;      // CANNED_CONNECTION or CANNED_DETAILS
    int side;
    int purpose;    // KONSOLE_RUN_* for detail runs, -1 for the connection
    int load_case;  // the detail run's case argument; 0 for the connection
    bool with_list;
};

class Konsole_Canned_Checks {
  public:
    Konsole_Canned_Checks() {
        current() = this;
        Konsole_Check_Entries e = *Konsole_Get_Check_Entries();
        e.details = &Konsole_Canned_Checks::details_entry;
        Konsole_Set_Check_Entries(&e);
    }
    ~Konsole_Canned_Checks() {
        Konsole_Set_Check_Entries(nullptr);
        current() = nullptr;
    }
    Konsole_Canned_Checks(const Konsole_Canned_Checks &) = delete;
    Konsole_Canned_Checks &operator=(const Konsole_Canned_Checks &) = delete;

    // Load introduction of ULS case i (from 0) of a side.
    Konsole_Canned_Checks &intro(int side, int i, double u, int error = 0) {
        Canned_Detail c;
        c.u = u;
        c.error = error;
        return intro(side, i, c);
    }
    Konsole_Canned_Checks &intro(int side, int i, const Canned_Detail &c) {
        intro_[{side, i}] = c;
        return *this;
    }
    // One fatigue part (0 joint, 1 bracket profile) of a side.
    Konsole_Canned_Checks &fatigue(int side, int part, double u, int error = 0) {
        Canned_Detail c;
        c.u = u;
        c.error = error;
        fatigue_[{side, part}] = c;
        return *this;
    }

    std::vector<Canned_Call> calls;
    int count(int entry, int side, bool with_list) const {
        int n = 0;
        for (const Canned_Call &c : calls) n += c.entry == entry && c.side == side && c.with_list == with_list;
        return n;
    }

  private:
    static Konsole_Canned_Checks *&current() {
        static Konsole_Canned_Checks *c = nullptr;
        return c;
    }
    static Canned_Detail find(const std::map<std::pair<int, int>, Canned_Detail> &m, int side, int i) {
        auto it = m.find({side, i});
        return it == m.end() ? Canned_Detail{} : it->second;
    }
    static int details_entry(Details_Record *d, FILE *list, int load_case, int side, int purpose) {
        Konsole_Canned_Checks *self = current();
        self->calls.push_back({CANNED_DETAILS, side, purpose, load_case, list != nullptr});
        Canned_Detail c;
        if (purpose == KONSOLE_RUN_LOAD_INTRODUCTION) {
            if (load_case < 0) c = find(self->intro_, side, -load_case - 1);
            if (load_case > 0) c = find(self->intro_, side, load_case - 1);
        } else {
            c = find(self->fatigue_, side, purpose == KONSOLE_RUN_FATIGUE_JOINT ? 0 : 1);
        }
        d->max_utilisation = c.u;
        d->error = c.error;
        d->web_bearing.u_uls = c.stresses;
        d->web_bearing.u_point_load = c.buckling;
        d->web_bearing.u_interaction = c.interaction;
        d->web_bearing.u_ribs = c.ribs;
        return c.error;
    }

    std::map<std::pair<int, int>, Canned_Detail> intro_, fatigue_;
};

} // namespace konsole_test
