// The drawings of both example lists keep their labels apart and off the line art, and every
// symbol picture the lists place is drawn (drawing_label_checks.h says what is checked).
#include "drawing_label_checks.h"
#include "example_run.h"

#include <gtest/gtest.h>

namespace BRACKET_TEST_FILE_ID {

using example_components::Example;
using example_components::run_example;

TEST(ExampleDrawingLabels, NoLabelOnAnotherOrOnLineArtAndEveryPictureDrawn) {
    for (Example e : {Example::K001, Example::K002}) {
        const example_components::Example_List l =
            run_example(e, e == Example::K001 ? "labels_k001" : "labels_k002");
        ASSERT_EQ(l.status, 1);
        const char *which = example_components::name(e);
        const example_components::Drawing_Counts n = example_components::expect_clean_drawings(l.oli, which);
        EXPECT_GT(n.drawings, 5) << which;
        EXPECT_GT(n.marks, 20) << which;   // weld triangles and bolts were looked at
        EXPECT_GT(n.inks, 500) << which;   // and the line art
        EXPECT_GT(n.grounds, 0) << which;  // some labels stand on white ground
        EXPECT_GT(n.numbered_points, 20) << which;  // the fatigue sketches' numbers were paired with their dots
    }
}

}  // namespace BRACKET_TEST_FILE_ID
