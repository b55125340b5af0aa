// A test fixture for starting the environment's tools: EXEC and TEMP point into a temporary
// folder with a blank in every path, and stub tools are small shell scripts in EXEC.
#pragma once

#include "file_text.h"
#include "temp_dir.h"

#include "plat_headless.h"
#include "plat_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct Stub_Exec_Test : ::testing::Test {
    std::filesystem::path root, exec, temp;

    void SetUp() override {
        plat::script_reset(1024, 768);
        root = test_support::make_temp_dir("tool start");
        exec = root / "ex ec";
        temp = root / "te mp";
        std::filesystem::create_directories(exec);
        std::filesystem::create_directories(temp);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("EXEC");
        unsetenv("TEMP");
    }
    // A stub tool (name may lie in a subfolder of EXEC): a shell script that runs body.
    void stub(const std::string &name, const std::string &body) {
        std::filesystem::path p = exec / name;
        std::filesystem::create_directories(p.parent_path());
        write_file(p, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    }
    // Message box i of the headless log as "title|line|line...".
    std::string box_lines(std::size_t i) {
        const auto &b = plat::headless::boxes();
        if (i >= b.size()) return "(no box)";
        std::string s = b[i].title;
        for (const std::string &l : b[i].lines) s += "|" + l;
        return s;
    }
};
