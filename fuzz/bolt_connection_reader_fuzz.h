// Body of the bolted connection reader fuzz target: reads arbitrary bytes as a connection record;
// a record that reads must write and read back, and from then on write and read back to the same
// text (the first read completes embedded materials from their grades), and pass the
// category rules and every single resistance without fault. Shared by the libFuzzer entry and
// the corpus replay test.
#pragma once

#include "bolt_connection.h"
#include "rec_version.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bolt_connection_fuzz {

inline int read_bytes(const char *data, size_t size, Bolted_Connection_Record *r) {
    if (size == 0) return 1;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return 1;
    const int rc = BoltChk_Read_Connection(f, r, 0);
    std::fclose(f);
    return rc;
}

inline bool write_text(Bolted_Connection_Record *r, std::string &out) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int rc = BoltChk_Write_Connection(f, r);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return rc == 0;
}

// The rules and every resistance, once without a list and once into a scratch list.
inline void exercise(const Bolted_Connection_Record &read) {
    Safety_Factor_Set s;
    Safety_Clear(&s);
    const double gammas[SAFETY_GAMMA_COUNT] = {1.0, 1.1, 1.25, 1.25, 1.1, 1.0, 1.0, 1.1, 1.1};
    for (int i = 0; i < SAFETY_GAMMA_COUNT; ++i) s.gamma[i] = gammas[i];
    char *buf = nullptr;
    size_t len = 0;
    FILE *list = open_memstream(&buf, &len);
    for (FILE *l : {static_cast<FILE *>(nullptr), list}) {
        Bolted_Connection_Record r = read;
        r.safety = &s;
        BoltChk_Check_Category_Rules(&r, l, 0);
        BoltChk_Shear_Resistance(&r, l, 2);
        BoltChk_Bearing_Resistance(&r, l, 2, 1);
        BoltChk_Bearing_Resistance(&r, l, 1, 2);
        BoltChk_Tension_Resistance(&r, l, 2);
        BoltChk_Punching_Resistance(&r, l, 2);
        BoltChk_Slip_Resistance_Sls(&r, l, 2);
        BoltChk_Slip_Resistance_Uls(&r, l, 1);
        BoltChk_Check_Tapped_Hole(&r.plate2, &r, l, 2);
        BoltChk_Block_Tearing(r.options & BOLTCONN_CENTRIC_GROUP, 1.0, r.A_nt, r.A_nv, 0.0, r.plate1.mat.fy,
                              r.plate1.mat.fu, 1.0, 1.25, l, 2);
        BoltChk_Angle_One_Leg(r.n_row, r.e1, r.p1, r.e2, Bolt_Hole_Diameter(&r.fastener), r.plate1.t, r.A_net_L,
                              r.plate1.mat.fy, r.plate1.mat.fu, 1.25, 0, l, 2);
    }
    if (list) std::fclose(list);
    std::free(buf);
}

}  // namespace bolt_connection_fuzz

// 0 when the input was refused or read back consistently, 1 when a record that was read does not
// survive its own text round trip.
inline int BoltChk_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace bolt_connection_fuzz;
    const Rec_Quiet_Scope quiet;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    Bolted_Connection_Record r;
    int fault = 0;
    if (read_bytes(bytes.data(), bytes.size(), &r) == 0) {
        std::string first, second, third;
        Bolted_Connection_Record again, third_read;
        if (!write_text(&r, first) || read_bytes(first.data(), first.size(), &again) != 0 ||
            !write_text(&again, second) || read_bytes(second.data(), second.size(), &third_read) != 0 ||
            !write_text(&third_read, third) || third != second)
            fault = 1;
        exercise(r);
    }
    return fault;
}
