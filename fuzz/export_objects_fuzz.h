// Body of the export-format fuzz target: reads arbitrary bytes as a file of export objects, a
// header, result blocks and selector lines, checks the records' invariants, and checks that what
// was read writes out and reads back to the same text. Shared by the libFuzzer entry and the
// corpus replay test; non-zero means a broken record.
#pragma once

#include "io_text.h"
#include "nxe_export.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace export_fuzz {

inline bool set_ok(const NXEExport_Value_Set &s) {
    if (s.ni < 0 || s.nr < 0 || s.nt < 0) return false;
    if ((s.ni == 0) != (s.ints == nullptr) || (s.nr == 0) != (s.reals == nullptr) || (s.nt == 0) != (s.texts == nullptr))
        return false;
    for (int i = 0; i < s.nt; ++i)
        if (s.texts[i] && std::strlen(s.texts[i]) > 99) return false;
    return true;
}

// The object's text form; ok tells whether the writer succeeded.
inline std::string text_of(const NXEExport_Object *o, bool *ok = nullptr) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    if (!f) return {};
    int written = NXEExport_Write_Object(f, o);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    if (ok) *ok = written != 0;
    return s;
}

// What was read writes out, reads back and writes out again to the same bytes. A kind-1 object
// whose payload could not be read cannot be written: nothing to compare then.
inline bool stable(const NXEExport_Object *o) {
    bool ok = false;
    std::string once = text_of(o, &ok);
    if (!ok) return o->ops && !o->payload;
    FILE *f = fmemopen(once.data(), once.size(), "rb");
    if (!f) return true;
    NXEExport_Object *back = NXEExport_Read_Object(f);
    std::fclose(f);
    if (!back) return false;
    bool same = text_of(back) == once;
    NXEExport_Free_Object(back);
    return same;
}

} // namespace export_fuzz

inline int Export_Objects_Fuzz_One(const uint8_t *data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');
    int broken = 0;
    for (int reader = 0; reader < 4; ++reader) {
        FILE *f = fmemopen(bytes.data(), size ? size : 1, "rb");
        if (!f) return 0;
        if (reader == 0) {  // objects one after the other, as the import reads its cuts
            for (int k = 0; k < 64; ++k) {
                NXEExport_Object *o = NXEExport_Read_Object(f);
                if (!o) break;
                const auto *p = static_cast<const NXEExport_Payload *>(o->payload);
                if (!export_fuzz::set_ok(o->values) || (p && !export_fuzz::set_ok(p->values)) || !o->param.name)
                    broken = 1;
                if (!export_fuzz::stable(o)) broken = 1;
                NXEExport_Member_Record m;
                NXEExport_Get_Member_Record(o, &m);
                if (!m.text) broken = 1;
                NXEExport_Free_Object(o);
            }
        } else if (reader == 1) {
            NXEExport_Object *h = NXEExport_Read_Header(f);
            if (h && (h->values.ni != 3 || h->values.nr != 0 || h->values.nt != 6)) broken = 1;
            NXEExport_Free_Object(h);
        } else if (reader == 2) {
            NXEExport_Result_Record r;
            NXEExport_Init_Result(&r);
            for (int k = 0; k < 64 && NXEExport_Read_Result(f, nullptr, &r); ++k) {
                if (!export_fuzz::set_ok(r.values)) broken = 1;
                double out[4];
                const int keys[4] = {0, 6, 24, 99};
                NXEExport_Result_Values_By_Keys(&r, keys, 4, out);
            }
            NXEExport_Clear_Result_Values(&r);
        } else {
            NXEExport_Selector s;
            for (int k = 0; k < 64 && !std::feof(f); ++k)
                if (!NXEExport_Read_Selector(f, &s)) Io_Skip_Line(f);
        }
        std::fclose(f);
    }
    return broken;
}
