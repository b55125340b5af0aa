// The drawings of both example lists as the renderer lays them out: no two labels of one drawing
// lie on each other (the connection drawing with its materials and dimensions, the component
// sketches with weld throats and bolt names, the fatigue sketches with their numbered notch
// points), no label lies on a mark of its drawing (the weld triangle on the digit of "a4", "M20"
// on the bolt heads), and every symbol picture the lists place is drawn, none left as a framed
// name.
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

bool inside(const OliBox &outer, const OliBox &inner) {
    return outer.x1 <= inner.x1 && inner.x2 <= outer.x2 && outer.y1 <= inner.y1 && inner.y2 <= outer.y2;
}

void expect_clean_drawings(const std::string &oli, const char *which) {
    const OliLayout lay = OliRender_Layout(OliRender_Read(oli));
    ASSERT_FALSE(lay.pages.empty());
    int drawings = 0, marks = 0;
    for (size_t p = 0; p < lay.pages.size(); ++p) {
        std::map<int, std::vector<const OliOp *>> by_block;
        std::map<int, std::vector<OliOp>> ops_of;
        for (const OliOp &op : lay.pages[p].ops) {
            EXPECT_FALSE(op.kind == OliOpKind::Placeholder && op.text.find(".ocm") != std::string::npos)
                << which << " p" << p + 1 << ": " << op.text;
            if (op.kind == OliOpKind::Text && !op.mono && !op.text.empty() && op.item >= 0)
                by_block[op.item].push_back(&op);
            if (op.item >= 0) ops_of[op.item].push_back(op);
        }
        for (const auto &[item, texts] : by_block) {
            drawings += texts.size() > 1;
            const std::vector<OliBox> marks_here = OliRender_Marks(ops_of[item]);
            marks += static_cast<int>(marks_here.size());
            for (size_t i = 0; i < texts.size(); ++i) {
                const OliBox a = OliRender_Text_Box(*texts[i]);
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(overlap(a, OliRender_Text_Box(*texts[j])))
                        << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" on \""
                        << texts[j]->text << "\"";
                for (const OliBox &m : marks_here)
                    EXPECT_FALSE(overlap(a, m) && !inside(m, a))
                        << which << " p" << p + 1 << " item " << item << ": \"" << texts[i]->text << "\" on a mark at "
                        << m.x1 << " " << m.y1;
            }
        }
    }
    EXPECT_GT(drawings, 5) << which;
    EXPECT_GT(marks, 20) << which;  // weld triangles and bolts were looked at
}

}  // namespace

TEST(ExampleDrawingLabels, NoLabelOnAnotherAndEveryPictureDrawn) {
    for (Example e : {Example::K001, Example::K002}) {
        const example_components::Example_List l =
            run_example(e, e == Example::K001 ? "labels_k001" : "labels_k002");
        ASSERT_EQ(l.status, 1);
        expect_clean_drawings(l.oli, e == Example::K001 ? "K001" : "K002");
    }
}
