// Test helper: the PDF tools a reader of the reports checks them with (pdf-overlaps.py,
// pdf-text-on-ink.py, pdf-wraps.py), run on a PDF the renderer wrote. They live in the shared
// folder beside the clone (../shared/tools, read-only in CI), or where BRACKET_PDF_TOOLS names;
// they need python3, poppler-utils and ghostscript (scripts/setup.sh installs them).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

inline const char *const kPdfTools[] = {"pdf-overlaps", "pdf-text-on-ink", "pdf-wraps"};

inline std::string pdf_tools_dir() {
    if (const char *d = std::getenv("BRACKET_PDF_TOOLS"); d && *d) return d;
    return std::string(BRACKET_SOURCE_DIR) + "/../shared/tools";
}

// Why the tools cannot run here ("" when they can): a tool missing, or python3 missing.
inline std::string pdf_tools_missing() {
    const std::string dir = pdf_tools_dir();
    for (const char *t : kPdfTools)
        if (!std::filesystem::exists(dir + "/" + t + ".py"))
            return "the PDF tool " + std::string(t) + ".py is not in " + dir +
                   " (the shared folder beside the clone, or BRACKET_PDF_TOOLS)";
    if (std::system("python3 -c '' >/dev/null 2>&1") != 0) return "python3 does not run";
    return "";
}

// The three tools started on one PDF at once, each writing its report beside it; `finish` waits
// for them and gives one line per tool that found something or failed ("pdf-wraps: 2 broken
// wraps on 2 of 34 pages" with the pages it names).
class Pdf_Tools_Run {
  public:
    explicit Pdf_Tools_Run(const std::string &pdf) : pdf_(pdf) {
        const std::string dir = pdf_tools_dir();
        std::string cmd;
        for (const char *t : kPdfTools)
            cmd += "(python3 '" + dir + "/" + t + ".py' '" + pdf + "' >'" + pdf + "." + t +
                   ".txt' 2>&1; echo \"exit $?\" >>'" + pdf + "." + t + ".txt') & ";
        cmd += "wait";
        pipe_ = popen(cmd.c_str(), "r");
    }
    Pdf_Tools_Run(const Pdf_Tools_Run &) = delete;
    Pdf_Tools_Run &operator=(const Pdf_Tools_Run &) = delete;
    ~Pdf_Tools_Run() {
        if (pipe_) pclose(pipe_);
    }
    std::vector<std::string> finish() {
        std::vector<std::string> found;
        if (!pipe_) return {"the PDF tools did not start"};
        pclose(pipe_);
        pipe_ = nullptr;
        for (const char *t : kPdfTools) {
            const std::string path = pdf_ + "." + t + ".txt";
            std::ifstream in(path);
            std::stringstream s;
            s << in.rdbuf();
            std::remove(path.c_str());
            std::vector<std::string> lines;
            for (std::string l; std::getline(s, l);) lines.push_back(l);
            // the report ends in "N <what> on M of P pages", then the exit status the shell added
            const bool ran = lines.size() >= 2 && lines.back() == "exit 0";
            const std::string summary = lines.size() >= 2 ? lines[lines.size() - 2] : "";
            if (ran && summary.rfind("0 ", 0) == 0 && summary.find(" pages") != std::string::npos) continue;
            std::string report = std::string(t) + ": ";
            for (const std::string &l : lines) report += l + "\n";
            found.push_back(report);
        }
        return found;
    }

  private:
    std::string pdf_;
    FILE *pipe_ = nullptr;
};

}  // namespace test_support
