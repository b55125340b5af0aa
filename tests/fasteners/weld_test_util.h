// Helpers of the weld check tests: plates of a fixed grade, a weld connection between two plates
// with the partial factors of the active annex, the national option switched for one test, and
// the list a routine writes.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "annex_set.h"
#include "plate_record.h"
#include "rec_version.h"
#include "records_test_util.h"
#include "safety.h"
#include "weld_check.h"

namespace weld_test {

using records_test::cp;

enum { S235 = 0, S275 = 1, S355 = 2 };

inline Plate_Record plate(int grade, double t) {
    Plate_Record p;
    Plate_Clear(&p);
    p.mat.grade = grade;
    p.t = t;
    Mat_Check_Plausibility(&p.mat, t, nullptr, 0, nullptr);
    return p;
}

// A plate with the engineer's own strengths.
inline Plate_Record own_plate(double t, double fy, double fu, double fu_40, double beta_w) {
    Plate_Record p = plate(S235, t);
    p.mat.own_values = 1;
    p.mat.fy = p.mat.fy1 = p.mat.fy2 = fy;
    p.mat.fu = fu;
    p.mat.fu1 = fu_40;
    p.mat.fu2 = fu;
    p.mat.beta_w = beta_w;
    return p;
}

// A cleared weld with the given kind, throat, length, opening angle and switches.
inline Weld_Record weld(int kind, double a, double l_w, double angle, int full_length = 0, int full_pen = 0,
                        double e = 0) {
    Weld_Record w;
    WeldChk_Clear_Weld(&w);
    w.kind = kind;
    w.a = a;
    w.l_w = l_w;
    w.angle = angle;
    w.full_length = full_length;
    w.full_pen = full_pen;
    w.e = e;
    return w;
}

// The national option of the active annex for the lifetime of the guard.
struct National {
    explicit National(int on) { Nad_Test_Set_Variant(on); }
    ~National() { Nad_Test_Set_Variant(0); }
};

// A weld connection with its own safety-factor set (gamma_M0 1.0, gamma_M2 1.25 of the annex).
struct Connection {
    Weld_Connection_Record r{};
    Safety_Factor_Set s{};
    Connection(int grade = S235, double t1 = 10.0, double t2 = 10.0) {
        WeldChk_Init_Connection(&r);
        r.plate1 = plate(grade, t1);
        r.plate2 = plate(grade, t2);
        Safety_Clear(&s);
        s.standardised = 1;
        s.code_kind = SAFETY_CODE_EC3;
        Safety_Update_From_Annex(&s);
        r.safety = &s;
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    // A fillet weld on both sides at a right angle.
    Connection &fillet(double a, double l_w, int full_length = 1) {
        WeldChk_Clear_Weld(&r.weld);
        r.weld.kind = WELD_FILLET;
        r.weld.a = a;
        r.weld.l_w = l_w;
        r.weld.full_length = full_length;
        return *this;
    }
};

// Runs a record reader on a stream holding the text; returns its result and what it left unread.
template <class F> int read_text_with_rest(const std::string &text, F read, std::string *rest) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    if (!f) return -1;
    const int rc = read(f);
    if (rest) {
        rest->clear();
        int c;
        while ((c = std::fgetc(f)) != EOF) rest->push_back(char(c));
    }
    std::fclose(f);
    return rc;
}

// What a routine writes into a list.
template <class F> std::string list_of(F fn) { return records_test::capture(fn); }

inline bool has(const std::string &out, const char *utf8) { return out.find(cp(utf8)) != std::string::npos; }

// Number of times a text occurs.
inline int count(const std::string &out, const char *utf8) {
    const std::string t = cp(utf8);
    int n = 0;
    for (size_t p = out.find(t); p != std::string::npos; p = out.find(t, p + t.size())) ++n;
    return n;
}

} // namespace weld_test
