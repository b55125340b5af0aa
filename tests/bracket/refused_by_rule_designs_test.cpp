// Designs that a rule of EN 1993 refuses, each named with its clause in the "Endergebnis" and on the
// results page rather than told as a failed computation: a welded beam flange on an unstiffened
// column flange whose effective width falls short (EN 1993-1-8 4.10(3)), bolts of class 4.6 in a
// fatigue check (EN 1993-1-9 Table 8.1, detail 15), and a lifting load whose introduction the
// transverse-load rules of EN 1993-1-5 do not cover. Each design is an example record changed as
// an engineer would enter it, run in batch as the main job runs it and shown on the results page.
#include "example_run.h"
#include "konsole_page_test_util.h"

#include "bracket_record_check.h"
#include "bolt_check.h"
#include "fastener.h"
#include "konsole_report.h"
#include "shipped_catalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;
using example_components::set_load;

struct Refusal {
    const char *tag;
    Example base;
    std::function<void(Konsole_Record *)> edit;
    const char *final_line;  // the "Endergebnis" line naming the rule (UTF-8, blanks squeezed)
    const char *page_head;   // the results page's reason: heading and verdict (code page 850)
    const char *page_verdict;
};

// K001 on its column without stiffeners, all parts S420 N/NL, without fatigue. The beam flange
// 280 x 13 mm on the column flange of the same size and steel: k = 1, b_eff = t_wc + 2 r + 7 k t_fc
// = 8 + 48 + 91 = 147 mm below (f_yp/f_up) b_p = 420/520 * 280 = 226.2 mm.
void s420_unstiffened(Konsole_Record *r) {
    r->steel.grade = 6;
    r->data.stiffener_switch = 0;
    r->fatigue_check = 0;
}

// K002 whose left end plate is bolted with M20 4.6 without preload: the fatigue check of the joint
// admits no bolt below class 5.6.
void bolts_4_6_in_fatigue(Konsole_Record *r) {
    Fastener_Record &b = r->data.side[1].bolt;
    b.bolt_class = 0;  // 4.6
    b.preloaded = 0;
    r->data.side[1].slip_class = -1;
    Bolt_Check_Validity(&b, nullptr, 0);
}

// K001 with its load carrier's load lifting the bracket, F = -100 kN.
void uplift(Konsole_Record *r) {
    r->fatigue_check = 0;
    set_load(r->uls_cases[0], 0, -100, 0);
}

const Refusal kRefusals[] = {
    {"s420_unstiffened", Example::K001, s420_unstiffened,
     "Anschluss an die Stütze: Stützenflansch ohne Steifen: beff < (fyp/fup)·bp, der Anschluss ist auszusteifen "
     "(EN 1993-1-8, 4.10(3))",
     "Anschluss an die St\x81tze:",
     "St\x81tzenflansch ohne Steifen: b_eff < (f_yp/f_up)*b_p, der Anschluss ist auszusteifen (EN 1993-1-8, 4.10(3)) "
     "!!"},
    {"bolts_4_6_in_fatigue", Example::K002, bolts_4_6_in_fatigue,
     "Ermüdung der Verbindung / des Profils links: Schraubenklasse 4.6 nicht zugelassen (EN 1993-1-9, Tabelle 8.1, "
     "Kerbfall 15)",
     "Anschluss links - Erm\x81"
     "dung der Verbindung Konsole-St\x81tze",
     "Schraubenklasse 4.6 nicht zugelassen (EN 1993-1-9, Tabelle 8.1, Kerbfall 15) !!"},
    {"uplift", Example::K001, uplift,
     "Lasteinleitung in die Konsole: abhebende Last nicht nachgewiesen (EN 1993-1-5, 6: Lasteinleitung nur für "
     "drückende Querlasten)",
     "Lasteinleitung in die Konsole:",
     "abhebende Last nicht nachgewiesen (EN 1993-1-5, 6: Lasteinleitung nur f\x81r dr\x81"
     "ckende Querlasten) !!"},
};

}  // namespace

TEST(RefusedByRuleDesigns, TheEndResultNamesTheRuleThatRefuses) {
    for (const Refusal &c : kRefusals) {
        SCOPED_TRACE(c.tag);
        const example_components::Example_List l = example_components::run_example(c.base, c.tag, c.edit);
        ASSERT_EQ(l.status, 1);
        const std::size_t end = l.text.rfind("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        const std::string verdict = l.text.substr(end);
        EXPECT_NE(verdict.find(c.final_line), std::string::npos) << verdict;
        EXPECT_EQ(verdict.find("Fehler bei der Berechnung"), std::string::npos) << verdict;
        EXPECT_EQ(verdict.find("Nachweis erbracht"), std::string::npos) << verdict;
        EXPECT_NE(verdict.find("Tragfähigkeit nicht gewährleistet"), std::string::npos) << verdict;
    }
}

namespace {
struct Refusal_Page : page_test::Pages {};
}  // namespace

TEST_F(Refusal_Page, TheResultsPageNamesTheRuleThatRefuses) {
    test_support::Shipped_Catalogue catalogue;  // the examples' sections
    const int was_quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    for (const Refusal &c : kRefusals) {
        SCOPED_TRACE(c.tag);
        example_components::Built b(c.base);
        c.edit(b.r);
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(page_test::read_into(example_components::record_file_text(b.r), r), 0);
        Tab_Load_Page_State(r);
        Konsole_Calculate_And_Report(r, nullptr);
        build(7);
        ASSERT_NE(text("Tragf\x84higkeit nicht gew\x84hrleistet (s. Druckliste) !!"), nullptr);
        SvArea_Node *head = text(c.page_head);
        ASSERT_NE(head, nullptr) << c.page_head;
        bool beside = false;
        for (SvArea_Node *n : texts(c.page_verdict))
            beside = beside || (n->y == head->y && n->colour == Screen_Colours.red);
        EXPECT_TRUE(beside) << c.page_verdict;
        for (SvArea_Node *n : nodes(page_test::NODE_TEXT))
            EXPECT_EQ(std::string(n->text).find("Fehler bei der Berechnung"), std::string::npos) << n->text;
    }
    Rec_Quiet_Mode = was_quiet;
}

}  // namespace BRACKET_TEST_FILE_ID
