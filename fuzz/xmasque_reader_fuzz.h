// Body of the section-model reader fuzz target: reads arbitrary bytes as a model text; a model
// that reads must write, read back and write again to the same text, dump, and prepare and
// integrate without fault. Shared by the libFuzzer entry and the corpus replay test.
#pragma once

#include "section_model.h"
#include "strain.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace xmasque_fuzz {

inline XMasque_Model *read_bytes(const char *data, size_t size) {
    if (size == 0) return nullptr;
    FILE *f = fmemopen(const_cast<char *>(data), size, "r");
    if (!f) return nullptr;
    XMasque_Model *m = XMasque_Read_Model(f);
    std::fclose(f);
    return m;
}

inline bool write_text(const XMasque_Model *m, std::string &out) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return false;
    const int ok = XMasque_Write_Model(f, m);
    std::fclose(f);
    out.assign(buf ? buf : "", len);
    std::free(buf);
    return ok == 1;
}

inline void dump(const XMasque_Model *m) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return;
    XMasque_Dump_Model(f, m);
    std::fclose(f);
    std::free(buf);
}

// Runs the numeric paths over a read model: preparation, hull and limit planes, resultants with
// derivatives, section values, extremes, domain states, sensitivity, utilisation, mean prestrain
// and the split parts of the axial force.
inline void exercise(XMasque_Model *m) {
    const int32_t mode = XSolve_Get_Mode();
    XSolve_Set_Mode(0x10000);
    XMasque_Prepare_Model(m, 0);
    XMasque_Ensure_Hull(m);
    XSolve_Strain_State st;
    for (double t : {0.0, 8.0, 16.0, 24.0, 33.0}) {
        const double req[2] = {0.3, t};
        XMasque_Limit_Strain_Plane(m, req, &st);
        XSolve_Domain_Strain_State(m, req, &st);
    }
    const XSolve_Strain_State states[] = {{0, -1, 0, 0}, {0.7, 0.5, 2.0, 1.0}, {4.0, 3.0, 0.5, 0}};
    XSolve_Result res;
    double values[20], out[6];
    XSolve_Strain_Extremes_Record rec;
    for (const XSolve_Strain_State &s : states) {
        XSolve_Integrate(m, &s, 1.0, &res);
        XSolve_Strain_Extremes(m, &s, &rec);
        XSolve_Strain_Utilisation(m, &s, out);
    }
    XSolve_Section_Values(m, 0xfffffff, 3, values);
    XSolve_Mean_Prestrain(m, 0xfffffff, &st);
    XSolve_Split_Resultants(m, &states[1], 1.0, out);
    const double req[2] = {0.2, 10.0};
    double sens[4];
    XSolve_Domain_Sensitivity(m, req, 0.0, sens);
    XMasque_Set_Mode_Flag(m, 1);  // domain states from the convex hull
    XSolve_Domain_Sensitivity(m, req, 0.0, sens);
    XSolve_Set_Mode(mode);
}

}  // namespace xmasque_fuzz

// 0 when the input was refused or read back consistently, 1 when a model that was read does not
// survive its own text round trip.
inline int XMasque_Reader_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace xmasque_fuzz;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    XMasque_Model *m = read_bytes(bytes.data(), bytes.size());
    if (!m) return 0;
    std::string first, second;
    int fault = 0;
    if (!write_text(m, first)) fault = 1;
    XMasque_Model *again = fault ? nullptr : read_bytes(first.data(), first.size());
    if (!fault && !again) fault = 1;
    if (again) {
        if (!write_text(again, second) || second != first) fault = 1;
        XMasque_Release_Model(again);
    }
    dump(m);
    // Keep the numeric paths to models of a size that runs quickly.
    if (XMasque_Node_Count(m) <= 200 && XMasque_Group_Count(m) <= 50) exercise(m);
    XMasque_Release_Model(m);
    return fault;
}
