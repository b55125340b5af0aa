// Temporary folders of the tests: each made with mkdtemp under testing::TempDir() and recorded;
// a test listener removes the ones a test made when it ends, and the rest go at program end.
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace test_support {
namespace {

std::mutex g_mutex;

void remove_path(const std::string &path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// The paths made so far; removed when the test ends or, outside a test, at exit of the process
// that made them (a death test's child leaves them to its parent).
struct Made {
    std::vector<std::string> in_test, outside;
    pid_t owner = getpid();
    ~Made() {
        if (getpid() != owner) return;
        for (const std::string &p : in_test) remove_path(p);
        for (const std::string &p : outside) remove_path(p);
    }
};
Made &made() {
    static Made m;
    return m;
}

void record(const std::string &path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    (::testing::UnitTest::GetInstance()->current_test_info() ? made().in_test : made().outside).push_back(path);
}

std::string new_dir(const std::string &tag) {
    std::string d = ::testing::TempDir() + tag + "_XXXXXX";
    if (!mkdtemp(d.data())) {
        ADD_FAILURE() << "mkdtemp " << d;
        return d;
    }
    return d;
}

struct Remove_At_Test_End : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override {
        std::vector<std::string> paths;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            paths.swap(made().in_test);
        }
        for (const std::string &p : paths) remove_path(p);
    }
};

const bool g_registered = [] {
    made();  // built before the listener so that it is destroyed after the last test
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remove_At_Test_End);
    return true;
}();

} // namespace

std::string make_temp_dir(const std::string &tag) {
    std::string d = new_dir(tag);
    record(d);
    return d;
}

std::string temp_file_path(const std::string &tag) {
    std::string d = make_temp_dir(tag);
    return d + "/" + tag;
}

Temp_Dir::Temp_Dir(const std::string &tag) : path_(new_dir(tag)) {}
Temp_Dir::~Temp_Dir() { remove_path(path_); }

} // namespace test_support
