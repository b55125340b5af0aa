// The failing checks of an output list of the bracket, from the failure log the list was written
// under: the lines it marks red as failing, the part of the design and the headings they stand
// under, and the utilisations their checks failed with.
#include "konsole_failures.h"

#include "bracket_record.h"
#include "bracket_record_check.h"
#include "gk_formulas.h"
#include "konsole_report.h"
#include "olist_failures.h"
#include "olist_para.h"
#include "rec_version.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kMark = '\xCE';

std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

bool starts_with(const std::string &s, const char *p) { return s.compare(0, std::strlen(p), p) == 0; }

// A bookmark's text: the guillemets, the heading number and the markup taken out.
std::string heading_text(std::string_view line) {
    std::string t(line);
    if (!t.empty() && t.front() == '\xAE') t.erase(0, 1);
    if (!t.empty() && t.back() == '\xAF') t.pop_back();
    const std::size_t num = t.find(std::string{kMark, '@'});
    if (num != std::string::npos) {
        std::size_t end = num + 2;
        while (end < t.size() && ((t[end] >= '0' && t[end] <= '9') || t[end] == '.')) ++end;
        t.erase(num, end - num);
    }
    return Konsole_Plain_List_Text(t);
}

// "Gk 7: Trägerflansch ..." names the component in words after its number.
std::string without_component_number(const std::string &title) {
    if (!starts_with(title, "Gk ")) return title;
    const std::size_t colon = title.find(": ");
    return colon == std::string::npos ? title : title.substr(colon + 2);
}

// The failing line without its verdict: "nicht ok" and the marks "!!" wherever they stand.
std::string without_verdict(std::string text) {
    for (std::size_t at = text.find("!!"); at != std::string::npos; at = text.find("!!")) {
        std::size_t from = at;
        while (from > 0 && text[from - 1] == ' ') --from;
        text.erase(from, at + 2 - from);
    }
    text = trim(text);
    const char *verdict = "nicht ok";
    const std::size_t n = std::strlen(verdict);
    if (text.size() >= n && text.compare(text.size() - n, n, verdict) == 0) text = trim(text.erase(text.size() - n));
    return text;
}

// "Fehler bei der Berechnung der Grundkomponente(n) 4, 3": the components by their names; so
// "Grundkomponente(n) 4 nach EN 1993-1-8 nicht anwendbar" with key "Grundkomponente(n)" and its
// numbers ending at " nach".
std::string components_in_words(const std::string &text, const char *key = "der Grundkomponente(n)",
                                const char *lead = "von ") {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return text;
    std::string names;
    const std::size_t numbers_end = std::min(text.find(" nach", at), text.size());
    const char *p = text.c_str() + at + std::strlen(key);
    while (p < text.c_str() + numbers_end) {
        char *end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) {
            ++p;
            continue;
        }
        names += (names.empty() ? "" : ", ") + std::string(Gk_Component_Name(int(n), 0));
        p = end;
    }
    return names.empty() ? text : text.substr(0, at) + lead + names + text.substr(numbers_end);
}

bool summary(const std::string &words, const std::string &text) {
    for (const char *s : {"Endergebnis", "Nachweisergebnis", "Ergebnistabelle", "Ausnutzungen"})
        if (starts_with(words, s)) return true;
    return starts_with(text, "Maximale Ausnutzung") || starts_with(text, "Tragf\x84higkeit nicht");
}

// Whether a line states a value ("F_Ed/F_Rd = 1.174 > 1 → Verfahren nicht anwendbar", "f_y,red =
// -44.0 N/mm² ≤ 0"), not only words ("Der Anschluss ist auszusteifen (Stegsteifen)").
bool states_value(const std::string &text) {
    for (std::size_t at = text.find(" = "); at != std::string::npos; at = text.find(" = ", at + 1)) {
        const char c = at + 3 < text.size() ? text[at + 3] : '\0';
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') return true;
    }
    return false;
}

// A check that could not be carried out governs, the line that says its value against its limit
// before one of words only; else the larger utilisation.
bool governs(const Konsole_Failure &a, const Konsole_Failure &b) {
    const bool ea = a.u < 0, eb = b.u < 0;
    if (ea != eb) return ea;
    if (ea) return states_value(a.line) && !states_value(b.line);
    return a.u > b.u;
}

}  // namespace

std::string Konsole_Plain_List_Text(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c != kMark) {
            if (c != '\n' && c != '\r') out += c == '\t' ? ' ' : c;
            continue;
        }
        if (i + 1 >= line.size()) break;
        const char code = line[++i];
        if (code == '{') {
            while (i < line.size() && line[i] != '}') ++i;
        } else if (code == '\\') {
            // an index with nothing in it ("U" with its index left empty) is no index
            if (i + 2 < line.size() && line[i + 1] == kMark && line[i + 2] == 'r')
                i += 2;
            else
                out += '_';
        } else if (code == '/') {
            // a raised full stop is the writers' multiplication sign
            if (i + 3 < line.size() && line[i + 1] == '.' && line[i + 2] == kMark && line[i + 3] == 'r') {
                out += '*';
                i += 3;
            } else {
                out += '^';
            }
        } else if (code == 't') {
            out += ' ';
        }
    }
    // the list sets blanks apart in pairs; one is enough on a page
    std::string single;
    for (char c : out)
        if (!(c == ' ' && !single.empty() && single.back() == ' ')) single += c;
    return trim(single);
}

std::string Konsole_Components_In_Words(const std::string &text) { return components_in_words(text); }

int Konsole_List_Line_At(std::string_view list, long offset) {
    if (offset < 0 || std::size_t(offset) > list.size()) return 0;
    return 1 + int(std::count(list.begin(), list.begin() + offset, '\n'));
}

std::vector<Konsole_Failure> Konsole_Failures_In_Log(const std::vector<OList_Failed_Line> &log, std::string_view list,
                                                     int load_case) {
    std::vector<Konsole_Failure> found;
    for (const OList_Failed_Line &l : log) {
        // the part of the list the line stands in: a side's chapter, or the column web panel's;
        // the input protocol and the end result say it elsewhere
        if (l.side < 0 || l.side > KONSOLE_PLACE_PANEL) continue;
        Konsole_Failure f;
        f.load_case = load_case;
        f.list_line = Konsole_List_Line_At(list, l.offset);
        f.side = l.side == KONSOLE_PLACE_PANEL ? -1 : l.side;
        f.chapter = l.chapter;
        // the check: the heading the line stands under, a load case's heading passed over
        std::string words;
        for (std::size_t k = l.levels.size(); k-- > 0 && words.empty();) {
            const OList_Open_Level &level = l.levels[k];
            if (!level.entry.empty())
                words = heading_text(level.entry);
            else if (k > 0 && !starts_with(heading_text(level.title), "Lk "))
                words = heading_text(level.title);
        }
        if (l.levels.empty()) words = heading_text(l.top_entry);
        // the two fatigue chapters check with the same heading: the chapter says which
        if (f.chapter == KONSOLE_CHECK_FATIGUE_JOINT || f.chapter == KONSOLE_CHECK_FATIGUE_PROFILE) {
            f.load_case = 0;
            words = Konsole_Check_Heading(f.chapter);
            words.erase(words.rfind(" (GZE)"));
        }
        // a check that shares its heading with another names itself in the line above its value:
        // "Interaktion (ohne Platten-/Schubbeulen)" under "Querlastbeulen (GZT)" is the check of
        // the results' interaction, not the buckling under the transverse load
        const std::string above = Konsole_Plain_List_Text(l.above);
        if (!above.empty()) {
            std::string name = above;
            if (name.back() == ':') name.pop_back();
            if (starts_with(name, "Interaktion") && !states_value(name)) words = name;
        }
        std::string text = Konsole_Plain_List_Text(l.text);
        // a line that goes on from the one above ("..., σ_2 = ... → U = 1.172 > 1")
        if (!above.empty() && !l.text.empty() && l.text[0] == ' ' && above.back() == ',') text = above + " " + text;
        text = without_verdict(text);
        if (summary(words, text)) continue;
        if (text.find("der Grundkomponente(n)") != std::string::npos) {
            words = "Berechnung der Grundkomponenten";
            text = components_in_words(text);
        } else if (starts_with(text, "Grundkomponente(n)") && text.find(" nicht anwendbar") != std::string::npos) {
            // components a rule refuses, said after the last component's heading
            words = "Grundkomponenten";
            text = components_in_words(text, "Grundkomponente(n)", "");
        }
        f.check = without_component_number(words);
        f.line = text;
        // the utilisation the check failed with; none for a check that could not be carried out
        f.u = l.u;
        // Each utilisation a check failed with stands on its own line: a total that repeats one
        // under the same heading ("Gesamt: ... U_R = 1.810" after the weld's U = 1.810) once. Of the
        // lines that say a check could not be carried out, one per check: its governing line.
        auto same = std::find_if(found.begin(), found.end(), [&](const Konsole_Failure &g) {
            if (g.side != f.side || g.load_case != f.load_case || g.chapter != f.chapter || g.check != f.check)
                return false;
            if ((g.u < 0) != (f.u < 0)) return false;
            return f.u < 0 || std::fabs(g.u - f.u) < 0.0005;
        });
        if (same == found.end())
            found.push_back(f);
        else if (governs(f, *same))
            *same = f;
    }
    // per side the governing check first; the sides in the order right, left, both
    auto side_rank = [](int side) { return side < 0 ? 2 : side; };
    std::stable_sort(found.begin(), found.end(), [&](const Konsole_Failure &a, const Konsole_Failure &b) {
        if (a.load_case != b.load_case) return a.load_case > b.load_case;  // the ULS case before fatigue
        if (a.side != b.side) return side_rank(a.side) < side_rank(b.side);
        return governs(a, b);
    });
    return found;
}
