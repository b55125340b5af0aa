// The tables of the EN 1993 annex records: they cover every member of their record, and over every
// value of them the file form reads back what was written, the comparison sees a change, a value
// beyond its range is named, and the shipped annex files are written back byte for byte.
#include "annex_ec3_fields.h"

#include "annex_file.h"
#include "annex_sections.h"
#include "annex_set.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

template <class F> int read_text(const std::string &text, F fn) {
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    int r = fn(f);
    std::fclose(f);
    return r;
}

struct Record {
    const Nad_Record_Fields *fields;
    void *(*values)(Nad_EC3_Block *);
};

const Record kRecords[] = {
    {&Nad_EC3_1_Fields(), [](Nad_EC3_Block *b) -> void * { return &b->ec3_1; }},
    {&Nad_EC3_8_Fields(), [](Nad_EC3_Block *b) -> void * { return &b->ec3_8; }},
};

Nad_EC3_Block defaults() {
    Nad_EC3_Block b;
    Nad_EC3_Defaults(&b);
    return b;
}

size_t element_size(const Nad_Field &f) { return f.kind == NAD_FIELD_REAL ? sizeof(double) : sizeof(int); }

// A value of the field's range other than the one the record holds, with three decimals at most.
double other_value(const Nad_Field &f, double now) {
    if (f.kind == NAD_FIELD_SWITCH) return now == f.range.lo ? f.range.hi : f.range.lo;
    const double hi = std::isfinite(f.range.hi) ? f.range.hi : f.range.lo + 1000.0;
    const double v = std::round((f.range.lo + 0.37 * (hi - f.range.lo)) * 1000.0) / 1000.0;
    return std::fabs(v - now) > 0.01 ? v : std::round((f.range.lo + 0.71 * (hi - f.range.lo)) * 1000.0) / 1000.0;
}

void set_value(void *record, const Nad_Field &f, int i, double v) {
    if (f.kind == NAD_FIELD_REAL)
        *Nad_Field_Real(record, f, i) = v;
    else
        *Nad_Field_Switch(record, f, i) = static_cast<int>(v);
}

std::string element(const Nad_Field &f, int i) { return std::string(f.key) + "[" + std::to_string(i) + "]"; }

// Every member of the record but its layout number is a value of the table: laid end to end in
// the order of the table, the values and the layout number leave no gap but the padding a member's
// alignment makes, and end where the record ends. A member left out of the table leaves a gap.
TEST(NadEc3Fields, TablesCoverEveryMemberOfTheirRecord) {
    for (const Record &rec : kRecords) {
        const Nad_Record_Fields &t = *rec.fields;
        ASSERT_GT(t.count, 0);
        struct Span {
            size_t at, size, align;
            std::string what;
        };
        std::vector<Span> spans{{t.layout_offset, sizeof(int), alignof(int), "layout"}};
        for (int k = 0; k < t.count; ++k) {
            const Nad_Field &f = t.fields[k];
            const size_t align = f.kind == NAD_FIELD_REAL ? alignof(double) : alignof(int);
            spans.push_back({f.offset, element_size(f) * static_cast<size_t>(f.count), align, f.key});
        }
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.at < b.at; });
        size_t end = 0;
        for (const Span &s : spans) {
            const size_t expected = (end + s.align - 1) / s.align * s.align;
            EXPECT_EQ(s.at, expected) << t.title << ": a member before " << s.what << " is not in the table";
            end = s.at + s.size;
        }
        const size_t record_align = alignof(double);
        EXPECT_EQ((end + record_align - 1) / record_align * record_align, t.size)
            << t.title << ": a member after " << spans.back().what << " is not in the table";
        // the table's order is the order of the members and of the file, and each key names one value
        for (int k = 1; k < t.count; ++k) {
            EXPECT_LT(t.fields[k - 1].offset, t.fields[k].offset) << t.fields[k].key;
            EXPECT_LE(t.fields[k - 1].layout, t.fields[k].layout) << t.fields[k].key;
            EXPECT_LE(t.fields[k - 1].line, t.fields[k].line) << t.fields[k].key;
        }
    }
    // the enumerations index the tables
    EXPECT_STREQ(Nad_EC3_1_Fields().fields[NAD_EC3_1_GAMMA_M0].key, "gamma_M0");
    EXPECT_EQ(Nad_EC3_1_Fields().fields[NAD_EC3_1_KC].offset, offsetof(Nad_EC3_1_Values, kc));
    EXPECT_EQ(Nad_EC3_1_Fields().fields[NAD_EC3_1_E0_PLASTIC].offset, offsetof(Nad_EC3_1_Values, e0_plastic));
    EXPECT_EQ(Nad_EC3_1_Fields().count, NAD_EC3_1_FIELDS);
    EXPECT_EQ(Nad_EC3_8_Fields().fields[NAD_EC3_8_GAMMA_MU].offset, offsetof(Nad_EC3_8_Values, gamma_Mu));
    EXPECT_EQ(Nad_EC3_8_Fields().fields[NAD_EC3_8_SHEAR_LAG_NOTE].offset, offsetof(Nad_EC3_8_Values, shear_lag_note));
    EXPECT_EQ(Nad_EC3_8_Fields().count, NAD_EC3_8_FIELDS);
}

// Each value, changed alone within its range: the section written and read back holds it and
// nothing else changed; the comparison sees it; the defaults are in range, and a value beyond its
// range is named by the range check with its range.
TEST(NadEc3Fields, EveryValueRoundTripsComparesAndIsHeldToItsRange) {
    const Nad_EC3_Block base = defaults();
    EXPECT_EQ(Nad_EC3_Range_Fault(&base), "");
    for (const Record &rec : kRecords) {
        const Nad_Record_Fields &t = *rec.fields;
        for (int k = 0; k < t.count; ++k) {
            const Nad_Field &f = t.fields[k];
            for (int i = 0; i < f.count; ++i) {
                const std::string what = std::string(t.title) + " " + element(f, i);
                Nad_EC3_Block changed = base;
                void *values = rec.values(&changed);
                const double v = other_value(f, Nad_Field_Number(values, f, i));
                ASSERT_TRUE(Value_In_Range(f.range, v)) << what;
                set_value(values, f, i, v);
                EXPECT_NE(Nad_EC3_Differs(&changed, &base), 0) << what;
                EXPECT_EQ(Nad_EC3_Range_Fault(&changed), "") << what;
                const std::string text = test_support::written([&](FILE *s) { Nad_EC3_Write_Section(s, &changed); });
                Nad_EC3_Block read{};
                ASSERT_EQ(read_text(text, [&](FILE *s) { return Nad_EC3_Read_Section(s, &read, 1); }), 0) << what;
                EXPECT_EQ(Nad_EC3_Differs(&read, &changed), 0) << what;
                EXPECT_EQ(Nad_Field_Number(rec.values(&read), f, i), v) << what;
                // every other value of both records as it was
                for (const Record &other : kRecords)
                    for (int m = 0; m < other.fields->count; ++m) {
                        const Nad_Field &g = other.fields->fields[m];
                        for (int j = 0; j < g.count; ++j)
                            if (&g != &f || j != i) {
                                EXPECT_EQ(Nad_Field_Number(other.values(&read), g, j),
                                          Nad_Field_Number(other.values(const_cast<Nad_EC3_Block *>(&base)), g, j))
                                    << what << " moved " << element(g, j);
                            }
                    }
                // beyond its range, below and above
                for (const double beyond : {f.range.lo - 1.0, f.range.hi + 1.0}) {
                    if (!std::isfinite(beyond)) continue;
                    Nad_EC3_Block out = base;
                    set_value(rec.values(&out), f, i, beyond);
                    const std::string fault = Nad_EC3_Range_Fault(&out);
                    EXPECT_EQ(fault.find(std::string(t.title) + ": " + f.name), 0u) << what << ": " << fault;
                    EXPECT_NE(fault.find("(zul\x84ssig: " + Value_Range_Text(f.range) + ")"), std::string::npos)
                        << what << ": " << fault;
                }
            }
        }
    }
}

// The EN 1993 section of the shipped annex files read and written again is the same bytes: the
// file form is kept.
TEST(NadEc3Fields, ShippedAnnexFilesWrittenBackByteForByte) {
    for (const char *name : {"Deutschland.NAD", "Standard.NAD"}) {
        std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/data/NAD/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string file = buffer.str();
        Nad_Annex_Set set;
        Nad_Annex_Set_Defaults(&set);
        Nad_File_Status status{};
        ASSERT_EQ(read_text(file, [&](FILE *s) { return Nad_File_Read(s, &set, &status); }), 1) << name;
        EXPECT_STREQ(status.damaged, "") << name;
        EXPECT_EQ(Nad_EC3_Range_Fault(&set.ec3), "") << name;
        const std::string back = test_support::written([&](FILE *s) { EXPECT_EQ(Nad_File_Write(s, &set), 1); });
        // the EN 1993 section, from its keyword to the next one
        auto ec3 = [](const std::string &text) {
            const size_t at = text.find("#EC3\n");
            return at == std::string::npos ? std::string() : text.substr(at, text.find("#EC5\n") - at);
        };
        ASSERT_NE(ec3(file), "") << name;
        EXPECT_EQ(ec3(back), ec3(file)) << name;
    }
}

}  // namespace

}  // namespace BRACKET_TEST_FILE_ID
