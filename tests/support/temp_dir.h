// Temporary folders and files of the tests: made under the test temp directory and removed with
// everything in them, so that a test run leaves nothing behind.
#pragma once

#include <string>

namespace test_support {

// A folder named after the tag; removed when the test that made it ends (made outside a test:
// when the test program ends). The path has no trailing slash.
std::string make_temp_dir(const std::string &tag);

// A path for one temporary file named after the tag, removed like the folders above.
std::string temp_file_path(const std::string &tag);

// A folder that lives as long as this object (for a fixture shared by several tests).
class Temp_Dir {
  public:
    explicit Temp_Dir(const std::string &tag);
    ~Temp_Dir();
    Temp_Dir(const Temp_Dir &) = delete;
    Temp_Dir &operator=(const Temp_Dir &) = delete;
    const std::string &path() const { return path_; }

  private:
    std::string path_;
};

} // namespace test_support
