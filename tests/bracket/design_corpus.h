// A table of designs that spans what users enter, beside the two bundled examples: column depths
// from IPE 140 to HE 500 B and an HE M column, brackets from IPE 100 to HE 450 A, bracket lengths
// from 80 to 2500 mm, welded and bolted with 1 to 5 rows (5 with all 40 fatigue points), one- and
// two-sided (with brackets of different depths), a haunch, backing plates, the least and the most
// detailed result, a failing design and a fatigue case without a stress range. Each design is an
// edit of an example's record (which the test writes through the record writer as the examples
// are written), so that the checks of a list run over every design of the table alike.
#pragma once

#include "example_components.h"

#include "bracket_record.h"
#include "bracket_record_file.h"
#include "mat_record.h"
#include "profil_link.h"
#include "profil_link_section.h"
#include "str_rec.h"

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace example_components {

// A library profile of the shipped catalogue, as the section page takes it (the catalogue must
// be in DATA: test_support::Shipped_Catalogue).
inline Profile_Record catalogue_section(int type, const char *name) {
    Profile_Record p;
    Profile_Clear(&p);
    p.origin = PROFILE_ORIGIN_LIBRARY;
    p.type = type;
    Profil_Link link;
    p.manager_present = Profil_Link_Init(&link);
    Profil_Link_Find(&link, name);
    Profil_Link_Copy_To_Section(&link, &p);
    Str_Trim(p.name);
    Mat_Init(&p.mat);
    Profile_Build(&p, nullptr, 0, "");
    return p;
}

inline Profile_Record column_of(const char *name) { return catalogue_section(5, name); }
inline Profile_Record bracket_of(const char *name) { return catalogue_section(4, name); }

// Side k on an end plate: the plate the program proposes for the bracket, then, where rows are
// given, the top row `e_o` below the plate's upper edge and the rows `spacings` apart, the plate
// reaching `above` over the bracket and `below` under it.
inline void bolt_side(Konsole_Record *r, int k, std::vector<double> spacings = {}, double e_o = 0, double above = 0,
                      double below = 0) {
    Konsole_Side_Record &s = r->data.side[k];
    s.conn_type = KONSOLE_BOLTED;
    s.shear_plane = 0;
    s.end_plate.t = s.end_plate.b = s.e_o = s.e_2 = 0;
    for (double &p : s.spacing) p = 0;
    Konsole_Start_Bolted_Side(&r->data, k);
    if (e_o <= 0) return;
    s.rows = static_cast<int>(spacings.size()) + 1;
    s.e_o = e_o;
    for (std::size_t i = 0; i < spacings.size(); ++i) s.spacing[i] = spacings[i];
    s.h_p_o = above;
    s.h_p_u = below;
}

// Loads of the first ULS case and the first fatigue case of side k, in kN.
inline void load_side(Konsole_Record *r, int k, double F, double H, double F_fat) {
    for (int i = 0; i < r->uls_count; ++i) set_load(r->uls_cases[i], k, F, H);
    if (r->fatigue_count > 0) set_load(r->fatigue_cases[0], k, F_fat, 0.0);
}

struct Design {
    const char *name;  // also the folder tag of its run
    Example base;
    std::function<void(Konsole_Record *)> edit;
    // labels of its drawings that still stand on a mark (a bolt head, an arrow head), and numbers
    // of its fatigue sketches that still stand nearer another notch point than their own where the
    // points crowd: faults not mended yet, which the test expects to find until they are
    std::vector<std::string> open_marks;
    std::vector<std::string> open_points;
};

// The record r read again, quietly, from the bytes of an input file.
inline void read_record_text(Konsole_Record *r, const std::string &bytes) {
    FILE *f = std::tmpfile();
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    const int quiet = Rec_Quiet_Mode;
    Rec_Quiet_Mode = 1;
    Konsole_Free_Record(r);
    Konsole_Read_Record(f, r);
    Rec_Quiet_Mode = quiet;
    std::fclose(f);
}

// The record of a user's input file (tests/bracket/fixtures/designs/NAME_01.INP) in place of the
// example's; the corpus writes it again with the examples' annex.
inline void read_design_file(Konsole_Record *r, const char *name) {
    std::ifstream in(std::string(BRACKET_SOURCE_DIR) + "/tests/bracket/fixtures/designs/" + name + "_01.INP",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    read_record_text(r, text.str());
}

// The designs of the table. Each edit ends with the record's own derivation, as the pages do
// before the program saves.
inline std::vector<Design> design_corpus() {
    std::vector<Design> t;
    auto add = [&](const char *name, Example base, std::function<void(Konsole_Record *)> edit,
                   std::vector<std::string> open_marks = {}, std::vector<std::string> open_points = {}) {
        t.push_back(Design{name, base,
                           [edit](Konsole_Record *r) {
                               edit(r);
                               Konsole_Derive_And_Check(r);
                           },
                           std::move(open_marks), std::move(open_points)});
    };
    // a bolted bracket with four rows, the plate reaching below the bracket
    add("bolted_4_rows", Example::K001, [](Konsole_Record *r) {
        bolt_side(r, 0, {60, 60, 60}, 50, 0, 40);
        load_side(r, 0, 120, 10, 40);
    });
    // one row at mid-depth of an IPE 240 bracket on an HE 200 B
    add("bolted_1_row", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("HE200B");
        r->data.side[0].bracket = bracket_of("IPE240");
        r->data.side[0].L_k = 200;
        r->data.side[0].a = 150;
        bolt_side(r, 0, {}, 120);
        load_side(r, 0, 30, 0, 10);
    });
    // five rows on a plate of an HE 400 A bracket extended upwards, one row above the bracket
    add("bolted_5_rows_he400a", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("HE400B");
        r->data.side[0].bracket = bracket_of("HE400A");
        bolt_side(r, 0, {110, 75, 75, 75}, 50, 100, 0);
        load_side(r, 0, 250, 20, 60);
    });
    // loads far beyond what the bracket carries
    add("failing", Example::K001, [](Konsole_Record *r) { load_side(r, 0, 900, 150, 250); });
    // a small column with a short small bracket
    add("ipe140_lk80", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("IPE140");
        Konsole_Side_Record &s = r->data.side[0];
        s.bracket = bracket_of("IPE100");
        s.L_k = 80;
        s.a = 50;
        s.weld_top.a = s.weld_bottom.a = 3;
        s.weld_web.a = 3;
        r->data.side[0].stiffener_switch = 0;
        load_side(r, 0, 8, 1, 3);
    });
    // a deep column carrying shallower brackets on both sides
    add("he500b_he280a_he300b", Example::K001, [](Konsole_Record *r) {
        r->data.sides = KONSOLE_SIDES_BOTH;
        r->data.column = column_of("HE500B");
        r->data.side[0].bracket = bracket_of("HE280A");
        r->data.side[1].bracket = bracket_of("HE300B");
        load_side(r, 0, 150, 20, 60);
        load_side(r, 1, 120, 0, 50);
    });
    // a long bracket, the load near its end
    add("lk1500", Example::K001, [](Konsole_Record *r) {
        r->data.side[0].L_k = 1500;
        r->data.side[0].a = 1400;
        load_side(r, 0, 40, 5, 15);
    });
    // two-sided, both bolted: the proposed two rows on the right, five on the left with one below
    // the bracket
    add("two_sided_bolted", Example::K002, [](Konsole_Record *r) {
        bolt_side(r, 0);
        bolt_side(r, 1, {60, 60, 60, 100}, 40, 0, 100);
    });
    // two-sided with an offset between the sides and a haunch on the left
    add("two_sided_haunch", Example::K002, [](Konsole_Record *r) {
        r->data.side[1].conn_type = KONSOLE_WELDED;
        r->data.v = 50;
        Konsole_Side_Record &s = r->data.side[1];
        s.L_k = 400;
        s.a = 300;
        s.alpha_v = 20;
    });
    // the bolted side with backing plates on the column flange
    add("backing_plates", Example::K002, [](Konsole_Record *r) {
        Konsole_Side_Record &s = r->data.side[1];
        s.packing_switch = 1;
        s.packing.t = 10;
    });
    // the example's three rows kept on an IPE 100 bracket, where they do not fit
    add("k002_plate_on_ipe100", Example::K002, [](Konsole_Record *r) {
        Konsole_Side_Record &s = r->data.side[1];
        s.bracket = bracket_of("IPE100");
        s.L_k = 150;
        s.a = 100;
        load_side(r, 1, 10, 0, 4);
    });
    // a fatigue case without a stress range
    add("zero_fatigue_range", Example::K001, [](Konsole_Record *r) { set_load(r->fatigue_cases[0], 0, 0.0, 0.0); });
    // three rows on an IPE 300 bracket at a light HE 240 A column
    add("he240a_ipe300_3_rows", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("HE240A");
        r->data.side[0].bracket = bracket_of("IPE300");
        r->data.side[0].L_k = 400;
        r->data.side[0].a = 300;
        bolt_side(r, 0, {70, 70}, 45);
        load_side(r, 0, 80, 10, 30);
    });
    // two-sided on an HE 320 B: a welded HE 220 B bracket and a bolted HE 200 A with the proposed rows
    add("he320b_two_sided", Example::K002, [](Konsole_Record *r) {
        r->data.column = column_of("HE320B");
        r->data.side[0].bracket = bracket_of("HE220B");
        r->data.side[1].bracket = bracket_of("HE200A");
        r->data.side[0].L_k = 250;
        r->data.side[0].a = 200;
        bolt_side(r, 1);
        load_side(r, 0, 100, 10, 40);
        load_side(r, 1, 60, 0, 20);
    });
    // a haunched IPE 200 bracket, 600 mm long, on an IPE 360 column
    add("ipe360_haunch_lk600", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("IPE360");
        Konsole_Side_Record &s = r->data.side[0];
        s.bracket = bracket_of("IPE200");
        s.L_k = 600;
        s.a = 500;
        s.alpha_v = 15;
        load_side(r, 0, 30, 3, 10);
    });
    // two-sided on an HE 400 B: a welded HE 200 A bracket on the right, a bolted HE 450 A on the
    // left with four rows, the brackets of very different depths
    add("two_sided_depths", Example::K002, [](Konsole_Record *r) {
        r->data.column = column_of("HE400B");
        r->data.side[0].bracket = bracket_of("HE200A");
        r->data.side[1].bracket = bracket_of("HE450A");
        bolt_side(r, 1, {100, 100, 100}, 60);
        load_side(r, 0, 80, 10, 30);
        load_side(r, 1, 250, 0, 80);
    });
    // two-sided, the left bracket on five bolt rows, both sides checked in fatigue at every
    // notch point of the plate
    add("two_sided_5_rows", Example::K002, [](Konsole_Record *r) {
        r->data.column = column_of("HE300B");
        r->data.side[1].bracket = bracket_of("HE400A");
        bolt_side(r, 1, {75, 75, 75, 75}, 55);
        load_side(r, 1, 200, 10, 70);
    });
    // the two-sided example at the least and at the most detailed result
    add("k002_detail_0", Example::K002, [](Konsole_Record *r) { r->print.result_detail = 0; });
    add("k002_detail_2", Example::K002, [](Konsole_Record *r) {
        r->print.result_detail = 2;
        r->print.intermediate_results = 1;
        r->print.extra_information = 1;
    });
    // a bracket 2500 mm long, the load near its end
    add("lk2500", Example::K001, [](Konsole_Record *r) {
        r->data.side[0].L_k = 2500;
        r->data.side[0].a = 2400;
        load_side(r, 0, 25, 2, 8);
    });
    // five rows on an IPE 360 bracket at a light HE 240 A column, 60 mm apart: the bolts' heads
    // crowd the joint's fatigue sketch with its 40 notch points
    add("he240a_ipe360_5_rows", Example::K001, [](Konsole_Record *r) {
        r->data.column = column_of("HE240A");
        r->data.side[0].bracket = bracket_of("IPE360");
        bolt_side(r, 0, {60, 60, 60, 60}, 50);
        load_side(r, 0, 100, 10, 50);
    });
    // a bolted IPE 360 bracket on the proposed rows at an HE 240 A column in S275, backing plates on
    // the column flange: the fatigue sketches number their notch points beside the weld labels
    add("he240a_s275_ipe360_backing", Example::K001, [](Konsole_Record *r) {
        r->steel.grade = 1;
        r->data.column = column_of("HE240A");
        Konsole_Side_Record &s = r->data.side[0];
        s.bracket = bracket_of("IPE360");
        bolt_side(r, 0);
        s.packing_switch = 1;
        s.packing.t = 10;
        load_side(r, 0, 100, 10, 50);
    });
    // a heavy HE 240 M column carrying the example's bracket
    add("he240m_column", Example::K001, [](Konsole_Record *r) { r->data.column = column_of("HE240M"); });
    // designs users entered: two-sided of different depths (R04), a 15° haunch (R05), a short
    // bracket failing in shear (R06), bracket flanges wider than the column's (R09), an S420
    // column (R11), two-sided with both sides bolted and fatigue on both (R13)
    for (const char *name : {"R04", "R05", "R06", "R09", "R11", "R13"})
        add(name, Example::K001, [name](Konsole_Record *r) { read_design_file(r, name); });
    return t;
}

}  // namespace example_components
