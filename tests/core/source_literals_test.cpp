// Texts live in code page 850 in memory, lists and files; a UTF-8 literal that reaches them without
// its _cp conversion prints as "endg├╝ltig". The program's folders hold no other kind of non-ASCII
// literal, so every string literal with a byte above 127 must be a _cp literal (of adjacent literals
// that are joined, one suffix covers them all). The platform layer, which writes UTF-8 to the
// screen, the console and the PDF, is not scanned.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// A run of adjacent string literals counts as one group. line is where its first literal opens,
// and the two flags gather over all its members, so a suffix on the last one clears them all.
struct Literal_Group {
    int line = 0;
    bool non_ascii = false;
    bool converted = false;
};

// The literal groups of one source text (raw strings included); comments and character literals
// are skipped.
std::vector<Literal_Group> literal_groups(const std::string &s) {
    std::vector<Literal_Group> out;
    Literal_Group cur;
    bool open = false;
    int line = 1;
    // Ends the current group and resets cur for the next. With no group open it stores nothing, so
    // it can be called at each ordinary character.
    auto close = [&] {
        if (open) out.push_back(cur);
        open = false;
        cur = {};
    };
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // Comments leave an open group open: the compiler joins literals across them too. Line
            // breaks inside are still counted, or the reported line numbers would drift.
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) line += s[i++] == '\n';
            i += 2;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
            // The delimiter between the quote and the parenthesis is needed to find the end: for
            // R"x(Länge)x" it is x, so the search is for )x". A plain quote inside the text does
            // not end the literal.
            const size_t paren = s.find('(', i + 2);
            const std::string end = ")" + s.substr(i + 2, paren - i - 2) + "\"";
            const size_t stop = s.find(end, paren);
            // An unterminated raw literal runs to the end of the text, which also ends the outer
            // loop.
            const size_t last = stop == std::string::npos ? n : stop + end.size();
            if (!open) {
                cur.line = line;
                open = true;
            }
            // Backslashes have no meaning here, so every byte is looked at singly; raw text may
            // span lines, hence the count.
            for (size_t k = i; k < last; ++k) {
                line += s[k] == '\n';
                if (static_cast<unsigned char>(s[k]) > 127) cur.non_ascii = true;
            }
            i = last;
            if (s.compare(i, 3, "_cp") == 0) {
                cur.converted = true;
                i += 3;
            }
        } else if (c == '"') {
            if (!open) {
                cur.line = line;
                open = true;
            }
            ++i;
            while (i < n && s[i] != '"' && s[i] != '\n') {
                if (static_cast<unsigned char>(s[i]) > 127) cur.non_ascii = true;
                // A backslash takes the next character with it, so the escaped quotes in
                // "\"Länge\"" do not end the literal early.
                i += s[i] == '\\' ? 2 : 1;
            }
            ++i;
            if (s.compare(i, 3, "_cp") == 0) {
                cur.converted = true;
                i += 3;
            }
        } else if (c == '\'') {
            // An apostrophe between two hex digits separates digits, as in 1'000. Taken as the
            // start of a character literal, it would swallow the rest of the line and hide the
            // text in f("Länge") after it.
            const bool separator = i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) && i + 1 < n &&
                                   std::isxdigit(static_cast<unsigned char>(s[i + 1]));
            close();
            ++i;
            if (!separator) {
                while (i < n && s[i] != '\'' && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
                ++i;
            }
        } else {
            // Any other character, such as a comma, a semicolon or a name, parts two literals: in
            // f("a"); g("Länge"); they form two groups.
            close();
            ++i;
        }
    }
    // A text that ends right after a literal has nothing else to close its group.
    close();
    return out;
}

// Binary mode hands the scanner the bytes as stored. A file that cannot be opened gives an empty
// string and so no groups.
std::string read_all(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(SourceLiterals, ScannerFindsUnconvertedTextsOnly) {
    struct Case {
        const char *source;
        bool flagged;
    };
    // These literals are themselves non-ASCII without the suffix; the scan of the program below
    // leaves out the tests folder and so does not report them.
    const Case cases[] = {
        {"f(\"Tragfähigkeit\");", true},
        {"f(\"Tragfähigkeit\"_cp);", false},
        {"f(\"%sStütze \"\n  \"mit Länge\"_cp);", false},
        {"f(\"%sStütze \"\n  // ü\n  \"mit\"_cp);", false},
        {"f(\"a\"); g(\"Länge\");", true},
        {"// \"Länge\"\nf(\"a\");", false},
        {"/* \"Länge\" */ f(\"a\");", false},
        {"char c = '\"'; f(\"Länge\"_cp);", false},
        {"int k = 1'000; f(\"Länge\");", true},
        {"f(\"\\\"Länge\\\"\"_cp);", false},
        {"f(R\"(Länge \")\");", true},
        {"f(R\"x(Länge)x\"_cp);", false},
    };
    for (const Case &c : cases) {
        bool flagged = false;
        // One unconverted group is enough to flag the source, whatever the other groups hold.
        for (const Literal_Group &g : literal_groups(c.source)) flagged |= g.non_ascii && !g.converted;
        EXPECT_EQ(flagged, c.flagged) << c.source;
    }
}

TEST(SourceLiterals, EveryNonAsciiLiteralOfTheProgramIsConverted) {
    namespace fs = std::filesystem;
    const fs::path root = BRACKET_SOURCE_DIR;
    // Faults are collected as path:line entries and compared once at the end, so a single failure
    // lists them all.
    std::string faults;
    int scanned = 0;
    for (const fs::directory_entry &top : fs::directory_iterator(root)) {
        // Folders are left out by name at the top level only; a nested folder called tests would
        // be scanned. Files lying directly in the root are not scanned.
        const std::string folder = top.path().filename().string();
        if (!top.is_directory() || folder.starts_with(".") || folder.starts_with("build") || folder == "platform" ||
            folder == "tests")
            continue;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++scanned;
            for (const Literal_Group &g : literal_groups(read_all(e.path())))
                if (g.non_ascii && !g.converted)
                    faults += fs::relative(e.path(), root).string() + ":" + std::to_string(g.line) + "\n";
        }
    }
    // Without this count, a root holding no sources would pass, as it yields no faults either.
    EXPECT_GT(scanned, 0) << "no sources under " << root;
    EXPECT_EQ(faults, "") << "literals with non-ASCII characters but without _cp:\n" << faults;
}

}  // namespace BRACKET_TEST_FILE_ID
