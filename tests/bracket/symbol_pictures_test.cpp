// The symbol pictures of the output list: every name a writer of the lists can place has a picture
// of the platform's own, the load tables write no name outside that set, and a picture placed by
// the list writer is laid out as drawing (members, arrows, force names inside its rectangle) where
// a name without a picture keeps its frame.
#include "app_numbers.h"
#include "konsole_report.h"
#include "konsole_report_test_util.h"

#include "anschluss_print.h"
#include "anschluss_work_record.h"
#include "last_set.h"
#include "olist_head.h"
#include "olist_listing.h"
#include "program_state.h"
#include "vexogrft_render.h"
#include "vexogrft_symbols.h"
#include "vexowin_curob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

// Every name the list writers can place:
// - the connection's load table: by kind, side and reference position (_0 at the connection face,
//   _1 at the node);
// - the bracket's load tables: node forces (1) or bracket loads (2), right, left (a) or both (b)
//   sides, ULS (_1) or fatigue (_e);
// - the layer between plates of a component (kos_lasten_0);
// - the strip of design values, one picture per reference position and kind of joint (its
//   suffixes with their own underscore behind "schnittgroessen_");
// - the tables of the load introduction, fatigue and plate-buckling details;
// - the load listing of a bracket's load introduction.
const char *const kWriterNames[] = {
    "kos_lasten_0",   "kos_lasten_1",   "kos_lasten1_0",  "kos_lasten1_1",  "kos_lasten1a_0", "kos_lasten1a_1",
    "kos_lasten1b_0", "kos_lasten1b_1", "kos_lasten2_0",  "kos_lasten2_1",  "kos_lasten2a_0", "kos_lasten2a_1",
    "kos_lasten3_0",  "kos_lasten3_1",  "kos_lasten3a_0", "kos_lasten3a_1",

    "kos_lasten1_e",  "kos_lasten1a_e", "kos_lasten1b_e", "kos_lasten1b_1", "kos_lasten2_e",  "kos_lasten2a_e",
    "kos_lasten2b_e", "kos_lasten2b_1",

    "schnittgroessen__1d", "schnittgroessen__2d", "schnittgroessen__3d", "schnittgroessen__4d", "schnittgroessen__5r",
    "schnittgroessen__52", "schnittgroessen__1k", "schnittgroessen__2k", "schnittgroessen__3k", "schnittgroessen__4r",
    "schnittgroessen__1r", "schnittgroessen__2r", "schnittgroessen__3r", "schnittgroessen__1s", "schnittgroessen__2s",
    "schnittgroessen__3s", "schnittgroessen__4s", "schnittgroessen_1a1", "schnittgroessen_2a1", "schnittgroessen_3a1",
    "schnittgroessen__4a", "schnittgroessen_1a2", "schnittgroessen_2a2", "schnittgroessen_3a2", "schnittgroessen__42",
    "schnittgroessen__12", "schnittgroessen__22", "schnittgroessen__32",

    "schnittgroessen_b", "schnittgroessen_e", "kos_lasteinleitung",
};

// The picture names in a list text.
std::set<std::string> names_in(const std::string &list) {
    std::set<std::string> out;
    static const std::regex ref(R"(%FONT%\\([A-Za-z0-9_]+)\.ocm)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), ref); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1].str());
    return out;
}

bool known(const std::string &name) {
    return std::find_if(std::begin(kWriterNames), std::end(kWriterNames),
                        [&](const char *n) { return name == n; }) != std::end(kWriterNames);
}

}  // namespace

TEST(SymbolPictures, EveryWriterNameHasAPictureInsideItsRectangle) {
    for (const char *name : kWriterNames) {
        const std::string n = name;
        for (const auto &[w, h] : {std::pair{3.0, 2.5}, {4.0, 2.5}, {3.5, 3.5}, {4.5, 3.5}, {1.5, 1.0}}) {
            std::vector<OliOp> ops;
            ASSERT_TRUE(OliRender_Draw_Symbol("%FONT%\\" + n + ".ocm", 14.0, 5.0, w, h, ops)) << n;
            int texts = 0, lines = 0;
            for (const OliOp &op : ops) {
                texts += op.kind == OliOpKind::Text;
                lines += op.kind == OliOpKind::Line;
                if (op.kind == OliOpKind::Text) continue;  // a name may stand out by its own width
                if (op.kind == OliOpKind::Line) {
                    EXPECT_TRUE(std::min(op.x, op.x2) >= 14.0 - 1e-6 && std::max(op.x, op.x2) <= 14.0 + w + 1e-6 &&
                                std::min(op.y, op.y2) >= 5.0 - 1e-6 && std::max(op.y, op.y2) <= 5.0 + h + 1e-6)
                        << n << " " << w << "x" << h;
                }
                for (size_t i = 0; i + 1 < op.pts.size(); i += 2)
                    EXPECT_TRUE(op.pts[i] >= 14.0 - 1e-6 && op.pts[i] <= 14.0 + w + 1e-6 && op.pts[i + 1] >= 5.0 - 1e-6 &&
                                op.pts[i + 1] <= 5.0 + h + 1e-6)
                        << n << " " << w << "x" << h;
            }
            EXPECT_GE(texts, 3) << n;  // the forces are named
            EXPECT_GE(lines, 3) << n;
        }
    }
}

TEST(SymbolPictures, NamesFromFileReferences) {
    struct Case {
        const char *file, *name;
    };
    const Case cases[] = {{"%FONT%\\kos_lasten2_1.ocm", "kos_lasten2_1"}, {"kos_lasten2_1.OCM", "kos_lasten2_1"},
                          {"fonts/schnittgroessen_b.ocm", "schnittgroessen_b"}, {"kos_lasten1_1", "kos_lasten1_1"},
                          {"", ""}};
    for (const Case &c : cases) EXPECT_EQ(OliRender_Symbol_Name(c.file), c.name) << c.file;
    std::vector<OliOp> ops;
    EXPECT_FALSE(OliRender_Draw_Symbol("%FONT%\\UserCommentLogo.ocm", 0, 0, 3, 3, ops));
    EXPECT_FALSE(OliRender_Draw_Symbol("%FONT%\\kos_lasten1_1.ocm", 0, 0, 0, 3, ops));
    EXPECT_TRUE(ops.empty());
}

// The connection's load table over every kind, sub-kind, side and reference position: each
// picture it places is one of the writers' names.
TEST(SymbolPictures, ConnectionLoadTableWritesOnlyDrawnNames) {
    const int app = CurOb_Application_Number(), pk = Anschluss_Program_Kind;
    CurOb_Set_Application_Number(APP_BRACKET);
    Anschluss_Program_Kind = 1;
    std::set<std::string> seen;
    {
        test_support::Work_Record w;
        Anschluss_Record *r = w.r.get();
        r->print.sketches = 1;
        for (int kind = 0; kind <= 3; ++kind)
            for (int sub = 1; sub <= 3; ++sub)
                for (int sides = 0; sides <= 2; ++sides)
                    for (int reference = 0; reference <= 4; ++reference) {
                        r->geometry.kind = kind, r->geometry.sub_kind = sub, r->geometry.sides = sides;
                        Last_Alloc_Cases(&r->loads, 2, reference);
                        Anschluss_Load_Item *items = reference == 1   ? r->loads.cases_axes
                                                     : reference == 2 ? r->loads.cases_normal
                                                                      : r->loads.cases_face;
                        for (int i = 0; i < 2; ++i) items[i].values[1] = -100e6;
                        test_support::Listing l;
                        Last_Print_Table(r, l.f, 1);
                        for (const std::string &n : names_in(l.text())) seen.insert(n);
                    }
    }
    CurOb_Set_Application_Number(app);
    Anschluss_Program_Kind = pk;
    EXPECT_GE(seen.size(), 10u);
    for (const std::string &n : seen) EXPECT_TRUE(known(n)) << n << " is written but has no picture";
}

// The bracket's load tables, ULS and fatigue, for node forces and bracket loads on each side.
TEST(SymbolPictures, BracketLoadTablesWriteOnlyDrawnNames) {
    std::set<std::string> seen;
    for (int node_forces = 0; node_forces <= 1; ++node_forces)
        for (int sides : {KONSOLE_SIDES_RIGHT, KONSOLE_SIDES_LEFT, KONSOLE_SIDES_BOTH})
            for (int fatigue = 0; fatigue <= 1; ++fatigue) {
                konsole_list_test::Record rec;
                rec->data.sides = sides;
                rec->print.sketches = 1;
                rec.uls(2);
                rec.fatigue(2);
                rec->node_forces_given = node_forces;  // after the default loads, which reset it
                for (int i = 0; i < 2; ++i)
                    for (int k = 0; k < KONSOLE_LOAD_VALUES; ++k) {
                        rec.load(i, k, 1.0 + k);
                        rec->fatigue_cases[i].v[k] = (1.0 + k) * 1e3;
                    }
                const std::string text =
                    konsole_list_test::capture([&](FILE *f) { Konsole_Print_Load_Table(rec.r, fatigue, f, 3); });
                for (const std::string &n : names_in(text)) seen.insert(n);
            }
    // ULS: node forces or bracket loads on the right or the left (both sides have no ULS
    // picture); fatigue: each of them and both sides
    const std::set<std::string> expected = {"kos_lasten1_1",  "kos_lasten1a_1", "kos_lasten2_1",  "kos_lasten2a_1",
                                            "kos_lasten1_e",  "kos_lasten1a_e", "kos_lasten1b_e", "kos_lasten2_e",
                                            "kos_lasten2a_e", "kos_lasten2b_e"};
    EXPECT_EQ(seen, expected);
    for (const std::string &n : seen) EXPECT_TRUE(known(n)) << n << " is written but has no picture";
}

// The list writer's picture block, read and laid out: our picture is drawn into the reserved
// rectangle at the right margin, an unknown name keeps its frame.
TEST(SymbolPictures, LaidOutFromTheListWritersBlock) {
    test_support::Listing l;
    OList_Write_Picture(l.f, "kos_lasten2_1", 3.0, 2.5);
    OList_Write_Picture(l.f, "UserCommentLogo", 3.0, 2.5);
    const OliLayout lay = OliRender_Layout(OliRender_Read(l.text()));
    ASSERT_EQ(lay.pages.size(), 1u);
    ASSERT_EQ(lay.blocks.size(), 2u);
    int placeholders = 0;
    std::vector<std::string> names;
    for (const OliOp &op : lay.pages[0].ops) {
        if (op.kind == OliOpKind::Placeholder) {
            ++placeholders;
            EXPECT_EQ(op.item, lay.blocks[1].item);
            EXPECT_EQ(OliRender_Symbol_Name(op.text), "UserCommentLogo");
        }
        if (op.kind == OliOpKind::Text && op.item == lay.blocks[0].item) {
            names.push_back(op.text);
            const OliBlockPlace &b = lay.blocks[0];
            EXPECT_TRUE(op.x > b.x - 0.2 && op.x < b.x + b.w + 0.2 && op.y > b.y && op.y < b.y + b.h + 0.2) << op.text;
        }
    }
    EXPECT_EQ(placeholders, 1);
    for (const char *n : {"F", "H", "N", "V", "M"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

}  // namespace BRACKET_TEST_FILE_ID
