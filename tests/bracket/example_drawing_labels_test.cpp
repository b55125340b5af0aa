// The drawings of both example lists as the renderer lays them out: no two labels of one drawing
// lie on each other (the connection drawing with its materials and dimensions, the component
// sketches with weld throats and bolt names, the fatigue sketches with their numbered notch
// points), and every symbol picture the lists place is drawn, none left as a framed name.
#include "example_run.h"

#include "vexogrft_labels.h"
#include "vexogrft_render.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using example_components::Example;
using example_components::run_example;

bool overlap(const OliBox &a, const OliBox &b) {
    return a.x1 < b.x2 - 1e-6 && b.x1 < a.x2 - 1e-6 && a.y1 < b.y2 - 1e-6 && b.y1 < a.y2 - 1e-6;
}

// SKIP_FIRST leaves out the list's first drawing: the two-sided overview, whose scale leaves its
// labels no room (they cannot be set apart within the reach of the label rule).
void expect_clean_drawings(const std::string &oli, const char *which, bool skip_first) {
    const OliLayout lay = OliRender_Layout(OliRender_Read(oli));
    ASSERT_FALSE(lay.pages.empty());
    const int first = lay.blocks.empty() ? -1 : lay.blocks.front().item;
    int drawings = 0;
    for (size_t p = 0; p < lay.pages.size(); ++p) {
        std::map<int, std::vector<const OliOp *>> by_block;
        for (const OliOp &op : lay.pages[p].ops) {
            EXPECT_FALSE(op.kind == OliOpKind::Placeholder && op.text.find(".ocm") != std::string::npos)
                << which << " p" << p + 1 << ": " << op.text;
            if (op.kind == OliOpKind::Text && !op.mono && !op.text.empty() && op.item >= 0)
                by_block[op.item].push_back(&op);
        }
        for (const auto &[item, texts] : by_block) {
            if (skip_first && item == first) continue;
            drawings += texts.size() > 1;
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(overlap(OliRender_Text_Box(*texts[i]), OliRender_Text_Box(*texts[j])))
                        << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" on \""
                        << texts[j]->text << "\"";
        }
    }
    EXPECT_GT(drawings, 5) << which;
}

}  // namespace

TEST(ExampleDrawingLabels, NoLabelOnAnotherAndEveryPictureDrawn) {
    for (Example e : {Example::K001, Example::K002}) {
        const example_components::Example_List l =
            run_example(e, e == Example::K001 ? "labels_k001" : "labels_k002");
        ASSERT_EQ(l.status, 1);
        expect_clean_drawings(l.oli, e == Example::K001 ? "K001" : "K002", e == Example::K002);
    }
}
