// Canned check results for the bracket's drivers: while a Konsole_Canned_Checks lives, the
// drivers' connection and detail entries hand back the utilisations set here per side and load
// case instead of running the checks, and every call is logged. Unset cases give 0.0 without error.
//
//     konsole_test::Konsole_Canned_Checks canned;
//     canned.connection(0, 0, 0.5, 0.3);  // right side, first ULS case: U_j 0.5, U_j,c 0.3
//     canned.intro(0, 1, 0.8);            // right side, second ULS case: U_l 0.8
//     canned.fatigue(1, 0, 0.95);         // left side, joint fatigue: 0.95
//     Konsole_Calculate_And_Report(r, list);
//     canned.count(konsole_test::CANNED_DETAILS, 0, true);
#pragma once

#include "anschluss_record.h"
#include "anschluss_results.h"
#include "details_record.h"
#include "konsole_checks.h"
#include "mem_track.h"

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

// The results of one connection side in one load case, as the verification leaves them: the
// side's maximum, the column section above and below the node, the bracket section at the column
// face and at the haunch end, the joint under moment and axial force, the six shear-type values,
// welds, stiffeners and ribs.
struct Canned_Connection {
    double u_max = 0.0;
    double column_above = 0.0, column_below = 0.0;
    double beam_face = 0.0, beam_haunch_end = 0.0;
    double beam_face_ct = 0.0, beam_haunch_end_ct = 0.0;  // their U_c/t, c/t against the class limit
    double joint = 0.0;
    double shear[6] = {0, 0, 0, 0, 0, 0};
    double welds = 0.0, stiffeners = 0.0;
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
        e.connection = &Konsole_Canned_Checks::connection_entry;
        e.details = &Konsole_Canned_Checks::details_entry;
        Konsole_Set_Check_Entries(&e);
    }
    ~Konsole_Canned_Checks() {
        Konsole_Set_Check_Entries(nullptr);
        current() = nullptr;
    }
    Konsole_Canned_Checks(const Konsole_Canned_Checks &) = delete;
    Konsole_Canned_Checks &operator=(const Konsole_Canned_Checks &) = delete;

    // Connection side of ULS case i (from 0) by the bracket's columns U_j, U_j,c, U_j,b, U_j,sigma,
    // U_j,tau, U_j,w and U_j,r (each given as the first of the values it combines).
    Konsole_Canned_Checks &connection(int side, int i, double u_j, double u_jc = 0, double u_jb = 0,
                                      double u_jsigma = 0, double u_jtau = 0, double u_jw = 0, double u_jr = 0) {
        Canned_Connection c;
        c.u_max = u_j;
        c.column_above = u_jc;
        c.beam_face = u_jb;
        c.joint = u_jsigma;
        c.shear[0] = u_jtau;
        c.welds = u_jw;
        c.stiffeners = u_jr;
        return connection(side, i, c);
    }
    Konsole_Canned_Checks &connection(int side, int i, const Canned_Connection &c) {
        connection_[{side, i}] = c;
        return *this;
    }
    // The verification's load-case count (default: the record's; at most the record's, as when
    // the verification drops unloaded cases) and its summary value.
    Konsole_Canned_Checks &connection_cases(int n) {
        connection_cases_ = n;
        return *this;
    }
    Konsole_Canned_Checks &connection_summary(int value) {
        connection_summary_ = value;
        return *this;
    }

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
    static int connection_entry(Anschluss_Record *r, FILE *list, int side) {
        Konsole_Canned_Checks *self = current();
        self->calls.push_back({CANNED_CONNECTION, side, -1, 0, list != nullptr});
        if (r->results) Mem_Free("canned", __LINE__, "results", r->results);
        if (self->connection_cases_ >= 1 && self->connection_cases_ < r->loads.count) r->loads.count = self->connection_cases_;
        const int n = r->loads.count < 1 ? 1 : r->loads.count;
        r->results = static_cast<Anschluss_Result_Array *>(
            Mem_Calloc("canned", __LINE__, "results", n, int(sizeof(Anschluss_Result_Array))));
        for (int i = 0; i < n; ++i) {
            auto it = self->connection_.find({side, i});
            if (it == self->connection_.end()) continue;
            const Canned_Connection &c = it->second;
            Anschluss_Side_Result &s = r->results[i].side[side];
            s.u_max = c.u_max;
            s.u_sigma_c = c.column_above;
            s.u_sigma_c2 = c.column_below;
            s.u_sigma_b = c.beam_face;
            s.u_sigma_v = c.beam_haunch_end;
            s.u_sigma_b2 = c.beam_face_ct;
            s.u_sigma_v2 = c.beam_haunch_end_ct;
            s.u_m = c.joint;
            double *shear[6] = {&s.u_wp, &s.u_pl, &s.u_ep, &s.u_cf, &s.u_bw, &s.u_v};
            for (int j = 0; j < 6; ++j) *shear[j] = c.shear[j];
            s.u_sb = c.welds;
            s.u_ss = c.stiffeners;
        }
        return self->connection_summary_;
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
    std::map<std::pair<int, int>, Canned_Connection> connection_;
    int connection_cases_ = -1;
    int connection_summary_ = 0;
};

} // namespace konsole_test
