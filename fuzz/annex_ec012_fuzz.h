// Body of the fuzz target of the EN 1990, EN 1991 and EN 1992 readers: the first byte chooses the
// reader ('0' an "#EC0" section, '2' an "#EC2" section, '1' the EN 1991 table files: a
// definitions file and a value file separated by a line "=====" ), the rest is its input. What is
// read is written, read and written again: the text must settle after the first rewrite. Shared by
// the libFuzzer entry and the corpus replay test.
#pragma once

#include "annex_ec012.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace annex_ec012_fuzz {

inline FILE *open_bytes(const std::string &bytes) {
    if (bytes.empty()) return nullptr;
    return fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
}

template <class F> std::string written(F fn) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *w = open_memstream(&buf, &len);
    if (!w) return {};
    fn(w);
    std::fclose(w);
    std::string out(buf ? buf : "", len);
    std::free(buf);
    return out;
}

inline std::string ec0_round(const std::string &bytes, int positioned) {
    Nad_EC0_Block b{};
    Nad_EC0_Defaults(&b);
    if (FILE *f = open_bytes(bytes)) {
        Nad_EC0_Read_Block(f, &b, positioned);
        std::fclose(f);
    }
    return written([&](FILE *w) { Nad_EC0_Write_Block(w, &b); });
}

inline int ec0_one(const std::string &bytes) {
    ec0_round(bytes, 0);   // as an entry of the older list file
    const std::string first = ec0_round(bytes, 1), second = ec0_round(first, 1), third = ec0_round(second, 1);
    return third == second ? 0 : 1;
}

inline std::string ec2_round(const std::string &bytes, int *result) {
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    *result = 0;
    if (FILE *f = open_bytes(bytes)) {
        *result = Nad_EC2_Read_Block(f, &b);
        std::fclose(f);
    }
    return written([&](FILE *w) { Nad_EC2_Write_Block(w, &b); });
}

inline int ec2_one(const std::string &bytes) {
    int r1 = 0, r2 = 0, r3 = 0;
    const std::string first = ec2_round(bytes, &r1), second = ec2_round(first, &r2), third = ec2_round(second, &r3);
    if (r1 < -1 || r2 < 0 || r3 < 0) return 1;   // a written section always reads whole
    return third == second ? 0 : 1;
}

// A folder of its own for the table files, made once per process and removed when that process
// ends (not by a child it forked).
inline const std::string &table_folder() {
    static std::string root;
    static const pid_t owner = getpid();
    if (root.empty()) {
        std::string d = (std::filesystem::temp_directory_path() / "ec1fuzz_XXXXXX").string();
        if (!mkdtemp(d.data())) std::abort();
        std::filesystem::create_directories(d + "/NAD");
        root = d;
        std::atexit([] {
            std::error_code ec;
            if (getpid() == owner) std::filesystem::remove_all(root, ec);
        });
    }
    return root;
}

inline void put_file(const std::string &path, const std::string &text) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

inline std::string ec1_values(const Nad_EC1_Tables &t) {
    return written([&](FILE *w) { Nad_EC1_Write_Values(w, &t); });
}

inline int ec1_one(const std::string &bytes) {
    const size_t cut = bytes.find("\n=====\n");
    const std::string definitions = bytes.substr(0, cut);
    const std::string values = cut == std::string::npos ? std::string() : bytes.substr(cut + 7);
    const std::string &root = table_folder();
    put_file(root + "/NAD/WUSL-Tabs.def", definitions);
    put_file(root + "/NAD/WUSL-Tabs.val", values);
    const char *old = std::getenv("DATA");
    const std::string kept = old ? old : "";
    setenv("DATA", root.c_str(), 1);
    Nad_EC1_Tables t{};
    Nad_EC1_Read_Definitions(&t);
    Nad_EC1_Clear_Values(&t);
    Nad_EC1_Defaults(&t);                                                     // the standard entry
    Nad_EC1_Read_Entry((root + "/NAD/WUSL-Tabs.val").c_str(), "", &t);        // every entry
    Nad_EC1_Apply_Option(&t, static_cast<int>(bytes.size() % 2));
    if (old)
        setenv("DATA", kept.c_str(), 1);
    else
        unsetenv("DATA");
    // the written values read back into tables of the same shapes settle after one rewrite
    auto reread = [&](const std::string &text) {
        Nad_EC1_Tables r = t;
        Nad_EC1_Clear_Values(&r);
        if (FILE *f = open_bytes(text)) {
            Nad_EC1_Read_Sections(f, &r);
            std::fclose(f);
        }
        return ec1_values(r);
    };
    const std::string first = ec1_values(t), second = reread(first), third = reread(second);
    return third == second ? 0 : 1;
}

} // namespace annex_ec012_fuzz

// 0 when the input was read consistently, 1 when what was written of it does not settle.
inline int Annex_EC012_Fuzz_One(const uint8_t *data, size_t size) {
    using namespace annex_ec012_fuzz;
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0]) {
    case '0': return ec0_one(bytes);
    case '1': return ec1_one(bytes);
    case '2': return ec2_one(bytes);
    default: return 0;
    }
}
