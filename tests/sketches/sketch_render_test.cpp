// The section sketch in a rendered list: the weld check on the line cross-section writes its
// calculation section with the sketch and the weld overlay, and the list renderer draws the
// section's fill in palette slot 5, the centroid's "S" and the weld numbers, and writes the PDF.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "records_test_util.h"
#include "vexogrft_render.h"
#include "weldline_test_util.h"

namespace BRACKET_TEST_FILE_ID {

namespace {

// A symmetric I with its eight principal welds under N and M_y, reported with its section.
std::string weld_check_list() {
    const Profile_Record p = weldline_test::section(4, 200, 6, 100, 8, 100, 8);
    WeldLine_Record r = weldline_test::record(p);
    double l[WELDLINE_SLOTS];
    WeldLine_Default_Welds(&p, l, r.weld_no);
    for (int s = 0; s < 8; ++s) r.a_w[s] = 4.0;
    r.skip_throat_rules = 1;
    r.directional = 1;
    r.check_switch = 1;
    r.N = 50000.0;
    r.M_y = 20e6;
    return records_test::capture([&](FILE *l) { WeldLine_Check(&r, l, 1, 0, 1, 0); });
}

}  // namespace

TEST(SketchRender, WeldCheckSectionIsDrawn) {
    const std::string list = weld_check_list();
    ASSERT_NE(list.find("#SHOWGRAFIC"), std::string::npos);
    const OliDocument doc = OliRender_Read(list);
    ASSERT_FALSE(doc.broken);
    const OliLayout layout = OliRender_Layout(doc);
    ASSERT_FALSE(layout.pages.empty());
    // the section's fill (pattern 34) in slot 5 (125 125 255): one polygon with the 44 corners of the I
    int section_fills = 0, s_labels = 0;
    for (const OliPage &page : layout.pages)
        for (const OliOp &op : page.ops) {
            if (op.kind == OliOpKind::Polygon && op.fill == 34 && op.rgb == 0x7D7DFFu && op.pts.size() == 88) ++section_fills;
            if (op.kind == OliOpKind::Text && op.text == "S") ++s_labels;
        }
    EXPECT_EQ(section_fills, 1);
    EXPECT_EQ(s_labels, 1);
    const std::string text = OliRender_Text(doc);
    EXPECT_NE(text.find("Berechnungsquerschnitt"), std::string::npos);
    const std::string pdf = OliRender_Pdf_Bytes(layout);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
}

}  // namespace BRACKET_TEST_FILE_ID
