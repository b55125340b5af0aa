// German number words, count words, integer lists as text and version tokens. The words are
// built from the smaller routines' static texts, so each routine copies what it uses first.
#include "num_words.h"

#include "mem_track.h"
#include "normref.h"
#include "num_round.h"
#include "plat_cp850.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Stands in for a word when an argument is out of range. Composing routines append it like any
// word, so it can turn up inside a longer text.
const char *const kError = "-Fehler-";

// Cuts a text that is too long for buf and still ends it with a zero byte.
const char *store(char *buf, size_t size, const std::string &s) {
    std::snprintf(buf, size, "%s", s.c_str());
    return buf;
}

// Start of the version token: the last blank searched from the next-to-last character back to
// the second; -1 when there is none.
int token_start(const char *text) {
    // A blank at the very end is passed over, so "Prog 3.5" and "Prog 3.5 " both give 4. Texts
    // shorter than three characters give -1.
    int len = static_cast<int>(std::strlen(text));
    for (int i = len - 2; i >= 1; --i)
        if (text[i] == ' ') return i;
    return -1;
}
} // namespace

// A nonzero flag gives the closing form "eins"; 0 gives "ein", which goes before another part such
// as "hundert". Zero has no word here and yields the error text, so callers leave out zero parts.
const char *Num_Word_Small(int n, int flag) {
    static const char *const kWords[20] = {
        nullptr, "ein", "zwei", "drei", "vier", "f\x81nf", "sechs", "sieben", "acht", "neun", "zehn",
        "elf", "zw\x94lf", "dreizehn", "vierzehn", "f\x81nfzehn", "sechszehn", "siebzehn", "achtzehn",
        "neunzehn"};
    if (n == 1) return flag ? "eins" : "ein";
    if (n < 2 || n > 19) return kError;
    return kWords[n];
}

// Expects the whole number from 20 to 99, not its tens digit.
const char *Num_Word_Tens(int n) {
    static const char *const kTens[10] = {nullptr, nullptr, "zwanzig", "dreissig", "vierzig", "f\x81nfzig",
                                          "sechzig", "siebzig", "achtzig", "neunzig"};
    int t = n / 10;
    if (t < 2 || t > 9) return kError;
    return kTens[t];
}

const char *Num_Word_Below_100(int n, int flag) {
    static char buf[64];
    if (n < 20) return store(buf, sizeof buf, Num_Word_Small(n, flag));
    std::string s;
    int unit = n % 10;
    // German puts the unit first: 21 becomes "ein" + "und" + "zwanzig".
    if (unit != 0) s = std::string(Num_Word_Small(unit, 0)) + "und";
    s += Num_Word_Tens(n);
    return store(buf, sizeof buf, s);
}

const char *Num_Word_Below_1000(int n, int flag) {
    static char buf[96];
    if (n < 100) return store(buf, sizeof buf, Num_Word_Below_100(n, flag));
    std::string s = std::string(Num_Word_Small(n / 100, 0)) + "hundert";
    // The flag matters only to the closing part: 101 gives "einhunderteins" with it and
    // "einhundertein" without.
    if (n % 100 != 0) s += Num_Word_Below_100(n % 100, flag);
    return store(buf, sizeof buf, s);
}

// Gives an empty text for 0, which the larger routines rely on when nothing follows the millions.
const char *Num_Word_Below_Million(unsigned n) {
    static char buf[200];
    std::string s;
    if (n >= 1000) s = std::string(Num_Word_Below_1000(static_cast<int>(n / 1000), 0)) + "tausend";
    if (n % 1000 != 0) s += Num_Word_Below_1000(static_cast<int>(n % 1000), 1);
    return store(buf, sizeof buf, s);
}

const char *Num_Word_Below_Billion(unsigned n) {
    static char buf[300];
    std::string s;
    if (n > 999999) {
        unsigned m = n / 1000000;
        // One million needs its own form, as the general branch would give "ein" and a plural.
        if (m == 1) s = "einemillion";
        else s = std::string(Num_Word_Below_1000(static_cast<int>(m), 0)) + "millionen";
    }
    s += Num_Word_Below_Million(n % 1000000);
    return store(buf, sizeof buf, s);
}

// Peels off the milliards and hands the rest down level by level: 1002003 becomes "einemillion" +
// "zweitausend" + "drei". Zero gives an empty text; Num_Word_Capitalized handles it separately.
const char *Num_Word(unsigned n) {
    static char buf[400];
    std::string s;
    if (n > 999999999u) {
        unsigned g = n / 1000000000u;
        if (g == 1) s = "einemilliarde";
        else s = std::string(Num_Word_Below_100(static_cast<int>(g), 0)) + "milliarden";
    }
    s += Num_Word_Below_Billion(n % 1000000000u);
    return store(buf, sizeof buf, s);
}

const char *Num_Word_Capitalized(unsigned n) {
    static char buf[400];
    if (n == 0) return "Null";
    // The ten highest 32-bit values are refused, which is where -10 to -1 land when converted to
    // unsigned.
    if (n >= 4294967286u) return "Zahl zu gross";
    store(buf, sizeof buf, Num_Word(n));
    if (buf[0] >= 'a' && buf[0] <= 'z') buf[0] = static_cast<char>(buf[0] - 'a' + 'A');
    return buf;
}

const char *Str_Count_Word(int n) {
    static const char *const kWords[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                           "f\x81nf", "sechs", "sieben", "acht", "neun"};
    static char buf[16];
    if (n >= 0 && n <= 9) return kWords[n];
    std::snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

// Shortens values that rise by one into "a bis b" and joins the last item with "und"; {1, 2, 3}
// gives "1 bis 2 und 3". The buffer is resized on each call, so a pointer from an earlier call
// must not be used afterwards.
const char *Int_List_Text(int count, const int *values) {
    static char *buf = nullptr;
    if (count <= 0 || !values) return "";
    long long largest = 0;
    for (int i = 0; i < count; ++i) {
        // Widened first, because the absolute value of the smallest int does not fit an int.
        long long a = std::llabs(static_cast<long long>(values[i]));
        if (a > largest) largest = a;
    }
    int digits = Num_Digit_Count(largest > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(largest));
    // Each value gets its digits plus 10 characters, enough for a sign and a separator, the
    // longest being " bis ".
    long long size = static_cast<long long>(count) * (digits + 10) + 25;
    if (size > 0x7FFFFFFF) size = 0x7FFFFFFF;
    buf = static_cast<char *>(Mem_Realloc_Counted(buf, static_cast<int>(size), 0));
    std::string s;
    int i = 0;
    while (i < count) {
        s += std::to_string(values[i]) + ", ";
        int j = i;
        // the last value of the array never joins a run
        while (j + 1 < count - 1 && static_cast<long long>(values[j + 1]) == static_cast<long long>(values[j]) + 1)
            ++j;
        if (j > i) {
            // Overwrites the ", " just added after the first value of the run.
            s.replace(s.size() - 2, 2, " bis ");
            s += std::to_string(values[j]) + ", ";
        }
        i = j + 1;
    }
    // Every item ends in ", ", so the final one is dropped before the last remaining one becomes "
    // und ".
    s.erase(s.size() - 2);
    size_t last = s.rfind(", ");
    if (last != std::string::npos) s.replace(last, 2, " und ");
    std::snprintf(buf, static_cast<size_t>(size), "%s", s.c_str());
    return buf;
}

void Version_Parse(const char *text, int *first, int *second, char *suffix) {
    int a = 0, b = 0;
    char sfx[5] = {'?', '?', '?', '\0', '\0'};
    if (text) {
        int start = token_start(text);
        if (start >= 0) {
            // number, one separator, number, an optional separator and up to 3 suffix characters
            const char *p = text + start;
            char *end = nullptr;
            long v1 = std::strtol(p, &end, 10);
            // A token that ends after its first number is not accepted, so "Prog 3" leaves both
            // numbers 0.
            if (end != p && *end) {
                a = static_cast<int>(v1);
                p = end + 1;
                long v2 = std::strtol(p, &end, 10);
                if (end != p) {
                    b = static_cast<int>(v2);
                    p = end;
                    if (*p && !std::isalnum(static_cast<unsigned char>(*p)) && *p != ' ') ++p;
                    size_t n = 0;
                    while (p[n] && p[n] != ' ' && p[n] != '\n' && p[n] != '\r' && n < 3) ++n;
                    if (n > 0) {
                        // Clearing the question marks pads a short suffix with zeros, which the
                        // four-byte comparison in Version_Compare depends on.
                        std::memset(sfx, 0, sizeof sfx);
                        std::memcpy(sfx, p, n);
                    }
                }
            }
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    if (suffix) std::memcpy(suffix, sfx, 4);
}

int Version_Compare(const char *a, const char *b) {
    int a1, a2, b1, b2;
    char sa[4], sb[4];
    Version_Parse(a, &a1, &a2, sa);
    Version_Parse(b, &b1, &b2, sb);
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    return std::memcmp(sa, sb, 4);
}

// Remembers the second version number across calls. A null folder, or one whose version text
// cannot be had, returns the remembered value; a text without a version token resets it to 0.
int Version_Of_Program_Folder(const char *folder) {
    static int value = 0;
    if (!folder) return value;
    char *copy = Mem_Strdup_Counted(folder);
    const char *text = NormRef_Read_Version(copy);
    Mem_Free_Counted(&copy);
    if (text) {
        int start = token_start(text);
        int b = 0;
        if (start >= 0) Version_Parse(text, nullptr, &b, nullptr);
        value = b;
    }
    return value;
}
