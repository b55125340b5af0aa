// Test fixture of the annex tests that depend on the application registry: no environment
// folders, an empty registry and no active annex before and after each test, and a registry with
// one definition file for the running program on request.
#pragma once

#include "annex_active.h"
#include "annex_registry.h"
#include "app_numbers.h"
#include "vexowin_curob.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class Annex_Registry_Test : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("DRAM");
        unsetenv("DATA");
        unsetenv("EXEC");
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
    }
    void TearDown() override {
        unsetenv("EXEC");
        CurOb_Set_Application_Number(0);
        Nad_Registry_Test_Reset();
        Nad_Test_Reset();
        if (!exec.empty()) std::filesystem::remove_all(exec);
        exec.clear();
    }
    // A registry whose one entry, the running program with number app, has this definition.
    void registry(const std::string &definition, int app = APP_BRACKET) {
        if (!exec.empty()) std::filesystem::remove_all(exec);
        exec = test_support::make_temp_dir("nadreg");
        std::filesystem::create_directories(exec + "/p");
        std::ofstream(exec + "/p/APP" + std::to_string(app) + ".DEF") << definition;
        setenv("EXEC", exec.c_str(), 1);
        CurOb_Set_Application_Number(app);
        Nad_Registry_Test_Reset();
    }
    std::string exec;
};
