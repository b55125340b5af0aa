// Fixtures of the column web tests and benchmark: the HE 280 A column of the examples prepared
// into the shear, compression and tension records with user factors gamma_M0 = gamma_M1 = 1.0 and
// gamma_M2 = 1.25, and a text round trip of a record through its writer and reader.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "column_web.h"
#include "olist_listing.h"
#include "rec_version.h"

namespace colweb_test {

// An output list in memory; text() gives the written lines without the paragraph blocks around
// them, each line as the derivation wrote it.
struct Listing : test_support::Listing {
    std::string text() {
        const std::string stream = test_support::Listing::text();
        std::string out;
        size_t at = 0;
        while (at < stream.size()) {
            size_t end = stream.find('\n', at);
            if (end == std::string::npos) end = stream.size();
            if (stream[at] == ' ') out.append(stream, at + 1, end - at - 1).push_back('\n');
            at = end + 1;
        }
        return out;
    }
};

// grade: 0 S235, 1 S275, 2 S355 of the column section.
inline ColWeb_Shear_Record he280a_shear(int grade = 0) {
    ColWeb_Shear_Record r;
    ColWeb_Defaults_Shear(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.section.mat.grade = grade;
    return r;
}

// The end-plate example: t_fb 10.7, a_p 7, s_p 40, beta 1, sigma_com,Ed 0.
inline ColWeb_Compression_Record he280a_compression(int grade = 0) {
    ColWeb_Compression_Record r;
    ColWeb_Defaults_Compression(&r);
    r.standardised = 0;
    r.gamma_M0 = r.gamma_M1 = 1.0;
    r.section.mat.grade = grade;
    r.kind = COLWEB_END_PLATE;
    r.t_fb = 10.7;
    r.a = 7;
    r.s_p = 40;
    r.beta = 1.0;
    r.sigma_com_Ed = 0;
    return r;
}

// Bolted with the effective length 196.25 of the column flange (m 35, e 45).
inline ColWeb_Tension_Record he280a_tension(int grade = 0) {
    ColWeb_Tension_Record r;
    ColWeb_Defaults_Tension(&r);
    r.standardised = 0;
    r.gamma_M0 = 1.0;
    r.section.mat.grade = grade;
    r.kind = 1;
    r.l_eff = 196.25;
    r.beta = 3.0;
    return r;
}

// The record's text, and the text after reading it back into a fresh record.
template <class Record, class Init, class Write, class Read>
inline bool round_trip(Record &r, Init init, Write write, Read read, std::string &first, std::string &second) {
    auto text = [&](Record &x, std::string &out) {
        char *buf = nullptr;
        size_t len = 0;
        FILE *f = open_memstream(&buf, &len);
        const int rc = write(f, &x);
        std::fclose(f);
        out.assign(buf ? buf : "", len);
        std::free(buf);
        return rc == 0;
    };
    if (!text(r, first)) return false;
    Record back;
    init(&back);
    FILE *f = fmemopen(const_cast<char *>(first.data()), first.size(), "r");
    const int rc = read(f, &back);
    std::fclose(f);
    return rc == 0 && text(back, second);
}

// Reads a record from a text, quietly (a refused version shows no message); the reader's result.
template <class Record, class Read> int read_text(const std::string &text, Read read, Record &r) {
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    const int rc = f ? read(f, &r) : 1;
    if (f) std::fclose(f);
    Rec_Quiet_Mode = quiet;
    return rc;
}

// A record text with its version (a single digit) one above.
inline std::string newer_version(std::string text) {
    text[1] = char(text[1] + 1);
    return text;
}

}  // namespace colweb_test
