// The data check's findings of a calculation, kept once in the record, and the calculation's one
// message box that says them with the checks that could not be carried out.
#include "konsole_findings.h"

#include "bracket_record.h"
#include "bracket_record_check.h"
#include "konsole_failures.h"
#include "konsole_report.h"
#include "olist_failures.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profil.h"
#include "rec_version.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

void add(Konsole_Findings &f, int side, int kind, const std::string &text) {
    if (text.empty() || f.count >= KONSOLE_MAX_FINDINGS) return;
    for (int i = 0; i < f.count; ++i)
        if (f.found[i].side == side && f.found[i].kind == kind && text == f.found[i].text) return;
    Konsole_Finding &n = f.found[f.count++];
    n.side = side;
    n.kind = kind;
    std::snprintf(n.text, sizeof n.text, "%s", text.c_str());
}

// The data check of side k once, written into memory under a failure log: whether it refuses the
// input, the lines it marks red as plain text without their marks, and the reasons it doubts the
// method's validity.
int side_findings(const Konsole_Data_Block *d, int k, std::vector<std::string> &marked,
                  std::vector<std::string> &doubts) {
    char *buf = nullptr;
    std::size_t len = 0;
    FILE *mem = open_memstream(&buf, &len);
    if (!mem) return Konsole_Side_Input_Error(d, k, nullptr, 0, &doubts);
    // the data check writes through the list writer: the paragraph of a list being written goes on
    // after it as it was, and so does the EC 3 hint that list has pending
    const OList_Writer_Snapshot writer = OList_Save_Writer();
    const int hint = Rec_EC3_1_8_Hint_Pending;
    OList_End_Paragraph(nullptr);
    std::vector<OList_Failed_Line> lines;
    int error = 0;
    {
        const OList_Failure_Log log(mem);
        error = Konsole_Side_Input_Error(d, k, mem, 1, &doubts);
        OList_End_Paragraph(mem);
        lines = log.lines();
    }
    std::fclose(mem);
    std::free(buf);
    OList_Restore_Writer(writer);
    Rec_EC3_1_8_Hint_Pending = hint;
    for (const OList_Failed_Line &l : lines) {
        // the red marks at the end of a finding say nothing more on a page or in a box
        std::string p = Konsole_Plain_List_Text(l.text);
        while (p.size() >= 2 && p.compare(p.size() - 2, 2, "!!") == 0) p = trim(p.erase(p.size() - 2));
        if (!p.empty()) marked.push_back(p);
    }
    return error;
}

const char *side_name(int k) { return k == 0 ? "Anschluss rechts" : "Anschluss links"; }

}  // namespace

void Konsole_Check_Input(Konsole_Record *r) {
    if (!r) return;
    Konsole_Findings &f = r->findings;
    std::memset(static_cast<void *>(&f), 0, sizeof f);
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(r->data, k)) continue;
        std::vector<std::string> marked, doubts;
        {
            const Konsole_Rule_Findings rules(r, k);
            f.refused[k] = side_findings(&r->data, k, marked, doubts) ? 1 : 0;
        }
        for (const std::string &m : marked) add(f, k, f.refused[k] ? KONSOLE_FINDING_ERROR : KONSOLE_FINDING_CHECK, m);
        // a refused side is not computed: no method is applied to it
        if (!f.refused[k])
            for (const std::string &why : doubts) add(f, k, KONSOLE_FINDING_VALIDITY, why);
    }
    const std::string axes = Konsole_Axes_Offset_Rule(r);
    if (!axes.empty())
        for (int k = 0; k < 2; ++k) {
            if (!Konsole_Side_Present(r->data, k)) continue;
            f.rules[k] = 1;
            add(f, k, KONSOLE_FINDING_EC3_RULE, axes);
        }
}

Konsole_Rule_Findings::Konsole_Rule_Findings(Konsole_Record *r, int k)
    : r_(r), k_(k), previous_(Rec_Hear_EC3_Rules(&Konsole_Rule_Findings::hear, this, &previous_arg_)) {}

Konsole_Rule_Findings::~Konsole_Rule_Findings() { Rec_Hear_EC3_Rules(previous_, previous_arg_, nullptr); }

void Konsole_Rule_Findings::hear(void *self, const char *rule) {
    const auto *me = static_cast<const Konsole_Rule_Findings *>(self);
    if (me->r_) {
        Konsole_Findings &f = me->r_->findings;
        for (int k = 0; k < 2; ++k) {
            if ((me->k_ >= 0 && k != me->k_) || !Konsole_Side_Present(me->r_->data, k)) continue;
            // the side breaks the rule even where its words find no room
            f.rules[k] = 1;
            add(f, k, KONSOLE_FINDING_EC3_RULE, trim(rule ? rule : ""));
        }
    }
    if (me->previous_) me->previous_(me->previous_arg_, rule);
}

std::vector<std::string> Konsole_Side_Findings(const Konsole_Record *r, int k, int kind) {
    std::vector<std::string> texts;
    if (!r) return texts;
    const Konsole_Findings &f = r->findings;
    for (int i = 0; i < f.count && i < KONSOLE_MAX_FINDINGS; ++i)
        if (f.found[i].side == k && f.found[i].kind == kind) texts.emplace_back(f.found[i].text);
    return texts;
}

std::vector<std::string> Konsole_Rule_Reservations(const Konsole_Record *r, int k) {
    if (!r || k < 0 || k > 1) return {};
    std::vector<std::string> rules = Konsole_Side_Findings(r, k, KONSOLE_FINDING_EC3_RULE);
    if (rules.empty()) rules.emplace_back("s. \"EC 3-Bedingung\"");
    return rules;
}

const char *Konsole_Side_Suffix(const Konsole_Record *r, int k) {
    if (!r || r->data.sides != KONSOLE_SIDES_BOTH) return "";
    return k == 0 ? " rechts" : " links";
}

namespace {

// The boxes of the calculation being gathered, each with its side (-1 until one is given); null
// while none is.
struct Gathering {
    std::vector<Plat_Message_Box> boxes;
    std::vector<int> sides;
    std::vector<Plat_Message_Box> *before = nullptr;
};
Gathering *g_gathering = nullptr;

// A gathered box of components that could not be computed: the check's own line names them.
bool components_box(const std::vector<std::string> &lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string &l) { return l.find("Grundkomponente") != std::string::npos; });
}

// A gathered box of a rule that a finding says with its values: the box's first line, without
// its marks, begins a finding.
bool said_by_a_finding(const Konsole_Record *r, const std::vector<std::string> &lines) {
    std::string head = lines.empty() ? std::string() : lines[0];
    while (!head.empty() && (head.back() == '!' || head.back() == ' ')) head.pop_back();
    if (head.empty()) return false;
    for (int i = 0; i < r->findings.count && i < KONSOLE_MAX_FINDINGS; ++i)
        if (std::strncmp(r->findings.found[i].text, head.c_str(), head.size()) == 0) return true;
    return false;
}

// A gathered box's lines in one, each without the marks at its end, the first one leading.
std::string joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines) {
        std::string t = trim(l);
        while (!t.empty() && (t.back() == '!' || t.back() == ' ')) t.pop_back();
        if (!t.empty()) text += (text.empty() ? "" : ": ") + t;
    }
    return text;
}

}  // namespace

std::vector<std::string> Konsole_Calculation_Box_Lines(const Konsole_Record *r,
                                                       const std::vector<Konsole_Gathered_Box> &gathered) {
    std::vector<std::string> lines;
    if (!r) return lines;
    auto say = [&](const std::string &line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    };
    auto say_gathered = [&](int k, const std::string &prefix) {
        for (const Konsole_Gathered_Box &g : gathered) {
            if (g.side != k || components_box(g.lines) || said_by_a_finding(r, g.lines)) continue;
            const std::string text = joined(g.lines);
            if (!text.empty()) say(prefix + text);
        }
    };
    const char *const doubt = "Träger-Stützenanschluss: Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp;
    for (int k = 0; k < 2; ++k) {
        if (!Konsole_Side_Present(r->data, k)) continue;
        // a side whose input is refused computed nothing: its findings are said where the box
        // has to say something else (below), the results page and the list name them always (a
        // record being entered is refused until it is complete, and a box at every step would
        // only be in the way)
        if (r->findings.refused[k]) continue;
        const std::string side = std::string(side_name(k)) + " - ";
        for (const std::string &t : Konsole_Side_Findings(r, k, KONSOLE_FINDING_CHECK)) say(side + "Datencheck: " + t);
        for (const std::string &t : Konsole_Side_Findings(r, k, KONSOLE_FINDING_VALIDITY))
            say(side + doubt + " (" + t + ")");
        say_gathered(k, side);
        for (int c = 0; c < KONSOLE_CHECKS; ++c) {
            const Konsole_Check_Outcome &o = r->outcome[k][c];
            if (o.state != KONSOLE_OUTCOME_NOT_DONE && o.state != KONSOLE_OUTCOME_REFUSED) continue;
            const std::string why = Konsole_Components_In_Words(Konsole_Plain_List_Text(o.why));
            std::string line = side + Konsole_Check_Heading(c) + ": ";
            // a rule that refuses the design says so itself; a check that could not be carried out
            // is not verified
            line += o.state == KONSOLE_OUTCOME_REFUSED ? why : "nicht nachgewiesen (" + why + ")";
            say(line);
        }
    }
    say_gathered(-1, "");
    // what the box says may follow from a side whose input is refused (the other side's column web
    // panel lacks its forces): that side's findings lead
    if (!lines.empty()) {
        std::vector<std::string> refused;
        for (int k = 0; k < 2; ++k)
            if (Konsole_Side_Present(r->data, k) && r->findings.refused[k])
                for (const std::string &t : Konsole_Side_Findings(r, k, KONSOLE_FINDING_ERROR))
                    refused.push_back(std::string(side_name(k)) + " - Fehler in den Eingabedaten: " + t);
        lines.insert(lines.begin(), refused.begin(), refused.end());
    }
    return lines;
}

Konsole_Calculation_Box::Konsole_Calculation_Box(bool on) {
    if (!on || g_gathering) return;
    g_gathering = new Gathering;
    g_gathering->before = Plat_Gather_Message_Boxes(&g_gathering->boxes);
    owner_ = true;
}

Konsole_Calculation_Box::~Konsole_Calculation_Box() {
    if (!owner_) return;
    Plat_Gather_Message_Boxes(g_gathering->before);
    delete g_gathering;
    g_gathering = nullptr;
}

void Konsole_Calculation_Box::show(const Konsole_Record *r) {
    if (!owner_ || !r) return;
    std::vector<Konsole_Gathered_Box> gathered;
    for (std::size_t i = 0; i < g_gathering->boxes.size(); ++i)
        gathered.push_back({i < g_gathering->sides.size() ? g_gathering->sides[i] : -1, g_gathering->boxes[i].lines});
    g_gathering->boxes.clear();
    g_gathering->sides.clear();
    // a profile the catalogue could not give left the calculation without its values: what it
    // found is nothing to go by, the catalogue's fault is what the box says
    const char *catalogue = Profil_Catalogue_Fault();
    const std::vector<std::string> lines =
        *catalogue ? std::vector<std::string>{catalogue} : Konsole_Calculation_Box_Lines(r, gathered);
    if (lines.empty()) return;
    // the calculation's own box is shown, not gathered
    Plat_Gather_Message_Boxes(g_gathering->before);
    Init_Message();
    for (const std::string &l : lines) Fill_Message(l.c_str());
    Draw_Message();
    Plat_Gather_Message_Boxes(&g_gathering->boxes);
}

Konsole_Box_Side::Konsole_Box_Side(int k) : side_(k), first_(g_gathering ? g_gathering->boxes.size() : 0) {}

Konsole_Box_Side::~Konsole_Box_Side() {
    if (!g_gathering) return;
    std::vector<int> &sides = g_gathering->sides;
    sides.resize(g_gathering->boxes.size(), -1);
    for (std::size_t i = first_; i < sides.size(); ++i)
        if (sides[i] < 0) sides[i] = side_;
}
