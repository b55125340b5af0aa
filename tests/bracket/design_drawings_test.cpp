// The connection drawing of every design as the renderer lays it out, read as a checker reads it.
#include "design_corpus.h"
#include "example_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

// The column is one member and its name stands once in a drawing: a two-sided drawing named it
// beside both faces, the second name among the other side's welds ("HE240M" over "a5"). Every
// design of the corpus, both examples and a two-sided joint at an HE 240 M column: no drawing holds
// the column's name (as "Parameter der Stütze" gives it) twice along the column.
TEST(DesignDrawings, TheColumnIsNamedOnceInEachDrawing) {
    struct Run {
        const char *name;
        example_components::Example base;
        std::function<void(Konsole_Record *)> edit;
    };
    std::vector<Run> runs = {{"named_k001", example_components::Example::K001, {}},
                             {"named_k002", example_components::Example::K002, {}},
                             {"named_he240m_two_sided", example_components::Example::K002, [](Konsole_Record *r) {
                                  r->data.column = example_components::column_of("HE240M");
                                  Konsole_Derive_And_Check(r);
                              }}};
    for (const example_components::Design &d : example_components::design_corpus())
        runs.push_back({d.name, d.base, d.edit});
    int named = 0;
    for (const Run &r : runs) {
        SCOPED_TRACE(r.name);
        const example_components::Example_List l = example_components::run_example(r.base, r.name, r.edit);
        ASSERT_EQ(l.status, 1);
        const std::string head = "Parameter der Stütze\nProfil ";
        const size_t at = l.text.find(head);
        ASSERT_NE(at, std::string::npos);
        const size_t from = at + head.size();
        const std::string column = l.text.substr(from, l.text.find_first_of(" \n", from) - from);
        ASSERT_FALSE(column.empty());
        const OliLayout lay = OliRender_Layout(OliRender_Read(l.oli));
        for (size_t p = 0; p < lay.pages.size(); ++p) {
            std::map<int, int> along;  // the column's name set upright along it, per drawing
            for (const OliOp &op : lay.pages[p].ops)
                if (op.kind == OliOpKind::Text && !op.mono && op.item >= 0 && op.text == column &&
                    std::fabs(std::sin(op.angle * M_PI / 180.0)) > 0.7)
                    ++along[op.item];
            for (const auto &[item, n] : along) {
                EXPECT_EQ(n, 1) << "p" << p + 1 << ": " << column << " " << n << " times";
                named += n > 0;
            }
        }
    }
    // the column is named in the drawings of every run
    EXPECT_GE(named, static_cast<int>(runs.size()));
}

}  // namespace BRACKET_TEST_FILE_ID
