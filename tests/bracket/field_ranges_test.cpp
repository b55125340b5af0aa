// The fields of the pages take what the data check takes: for each value whose field once took
// more than the check (a plate of 0 mm, a weld of 0 mm, a stiffener of 1 mm, a damage factor of 0,
// a partial factor of 0.1, an overhang or an edge distance the check then moved), the field takes
// its range's bound and refuses the value just beyond it, keeping the value before; the data
// check (with the record's ranges and the write-back of the pages) takes the bound and refuses or
// changes the value beyond. A range of the field that moves away from the check's fails here.
#include "konsole_page_connection.h"

#include "bracket_record_check.h"
#include "bracket_record_finite.h"
#include "konsole_page_test_util.h"
#include "konsole_test_util.h"
#include "main_test_util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace BRACKET_TEST_FILE_ID {

using namespace page_test;

namespace {

struct FieldRanges : Pages {
    bool told = false;  // a box said what became of the value
    // a click on the field, the typed text ended by Enter, handled by the area
    void type_into(const double *target, const std::string &typed) {
        SvArea_Node *f = field_of(target);
        ASSERT_NE(f, nullptr) << typed;
        click_at(f->x + 5, f->y - 3);
        plat::script_edit(typed.c_str(), 13);
        const std::size_t boxes = plat::headless::boxes().size();
        plat::headless::queue_ok();
        SvArea_Handle_Event(area);
        plat::headless::drop_script();
        told = plat::headless::boxes().size() > boxes;
    }
    // Whether the data check takes v in the cell: the pages written back into the record leave it
    // as it is, the record holds it in range, and the data check finds no input error and leaves
    // it as it is (`moved_only`: a value whose rule moves it, and which may meet another rule that
    // stands between it and the others, is taken when left as it is). The cell gets its value back.
    bool data_check_takes(double *cell, double v, bool moved_only = false) {
        const double was = *cell;
        *cell = v;
        Tab_Commit_Page_State(r);
        Konsole_Derive_Values(r);  // the uniform steel into the parts
        bool takes = *cell == v && Konsole_Refused_Record_Field(r) == nullptr;
        for (int k = 0; k < 2; ++k)
            if (Konsole_Side_Present(r->data, k) && !Konsole_Fatigue_Factor_Error(&r->data, k).empty()) takes = false;
        auto copy = std::make_unique<Konsole_Data_Block>();
        Konsole_Copy_Data_Block(&r->data, copy.get());
        if (Konsole_Data_Check(copy.get(), nullptr, 0, 0) && !moved_only) takes = false;
        const char *at = reinterpret_cast<const char *>(cell), *data = reinterpret_cast<const char *>(&r->data);
        if (at >= data && at < data + sizeof r->data &&
            *reinterpret_cast<const double *>(reinterpret_cast<const char *>(copy.get()) + (at - data)) != v)
            takes = false;
        *cell = was;
        Tab_Load_Page_State(r);
        return takes;
    }
    // the example read afresh, changed, its pages loaded
    void fresh(const std::function<void(Konsole_Record &)> &change) {
        Konsole_Free_Record(r);
        Konsole_Init_Record(r);
        ASSERT_EQ(read_into(example_text(), r), 0);
        r->fatigue_check = 1;
        r->separate_window = 1;
        change(*r);
        Konsole_Derive_And_Check(r);
        Tab_Load_Page_State(r);
    }
};

void bolted(Konsole_Record &r) {
    r.data.side[0].conn_type = KONSOLE_BOLTED;
    Konsole_Start_Bolted_Side(&r.data, 0);
}

// A field with the bound of its range on one side: below it (`low`) or above it. `step`: how far
// beyond. `bound_taken`: the data check takes a value at the bound in the example (a width of
// 0.1 mm is below every flange the plate carries: only the value beyond is probed there).
// `moved_only`: the data check moves a value beyond the bound to it, and a value at the bound may
// meet the rules between the bolts and the welds.
struct Case {
    const char *name;
    int member;
    std::function<void(Konsole_Record &)> change;
    std::function<double *(Konsole_Record &)> cell;
    double bound;
    bool low;
    double step = 0.001;
    bool bound_taken = true;
    bool moved_only = false;
};

std::string typed_text(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

}  // namespace

TEST_F(FieldRanges, EachFieldTakesWhatTheDataCheckTakes) {
    auto none = [](Konsole_Record &) {};
    auto right = [](Konsole_Record &r) -> Konsole_Side_Record & { return r.data.side[0]; };
    auto side_stiffener = [](Konsole_Record &r) {
        r.data.side[0].stiffener_switch = 1;
        r.data.side[0].stiffener.t = 13;
    };
    auto column_stiffener = [](Konsole_Record &r) {
        r.data.stiffener_switch = 1;
        r.data.stiffener.t = 13;
    };
    auto rib = [](Konsole_Record &r) {
        r.data.side[0].rib_switch = 1;
        r.data.side[0].rib.t = 10;
        r.data.side[0].rib.l = r.data.side[0].rib.b = 100;
    };
    auto packing = [](Konsole_Record &r) {
        bolted(r);
        r.data.side[0].packing_switch = 1;
        r.data.side[0].packing.t = 10;
    };
    auto own_factors = [](Konsole_Record &r) { r.safety.standardised = 0; };
    // the column's section given by its dimensions (those of the example's rolled one)
    auto welded_column = [](Konsole_Record &r) {
        r.data.column.origin = PROFILE_ORIGIN_PARAMETRIC;
        r.data.column.rolled = 0;
    };
    auto own_steel = [](Konsole_Record &r) {
        r.uniform_steel_switch = 1;
        r.steel.own_values = 1;
        r.steel.fy1 = r.steel.fy2 = r.steel.fy3 = 235;
        r.steel.fu1 = r.steel.fu2 = r.steel.fu3 = 360;
        r.steel.E = 210000;
        r.steel.beta_w = 0.8;
    };
    auto own_gamma_Mf = [](Konsole_Record &r) {
        r.data.gamma_Mf_from_annex = 0;
        r.data.gamma_Mf = 1.35;
    };
    // the overhang's least value in the field's decimals: -0.8 t_f rounded up to 0.1 mm
    auto least_overhang = [](double t_f) { return std::ceil(-8 * t_f - 1e-6) / 10; };
    auto probe = std::make_unique<Konsole_Record>();
    Konsole_Init_Record(probe.get());
    ASSERT_EQ(read_into(example_text(), probe.get()), 0);
    bolted(*probe);
    Konsole_Derive_And_Check(probe.get());
    const double t_o = probe->data.side[0].bracket.t_o, t_u = probe->data.side[0].bracket.t_u;
    // the edge distance that keeps the washers clear of the bracket's web, (b_p - t_w - d_p) / 2,
    // in the field's decimals
    const Konsole_Side_Record &p = probe->data.side[0];
    const double e_2_max = std::floor((p.end_plate.b - p.bracket.t_w - p.bolt.d_p) * 5 + 1e-6) / 10;
    Konsole_Free_Record(probe.get());

    const Case cases[] = {
        {"end plate t_p from 0.1", 3, bolted, [&](Konsole_Record &r) { return &right(r).end_plate.t; }, 0.1, true},
        {"end plate t_p to 80", 3, bolted, [&](Konsole_Record &r) { return &right(r).end_plate.t; }, 80, false},
        {"end plate b_p from 0.1", 3, bolted, [&](Konsole_Record &r) { return &right(r).end_plate.b; }, 0.1, true,
         0.001, false},
        {"packing t from 0.1", 3, packing, [&](Konsole_Record &r) { return &right(r).packing.t; }, 0.1, true},
        {"packing t to 80", 3, packing, [&](Konsole_Record &r) { return &right(r).packing.t; }, 80, false},
        {"top flange weld a from 0.1", 3, none, [&](Konsole_Record &r) { return &right(r).weld_top.a; }, 0.1, true},
        {"web weld a from 0.1", 3, none, [&](Konsole_Record &r) { return &right(r).weld_web.a; }, 0.1, true},
        {"bottom flange weld a from 0.1", 3, bolted, [&](Konsole_Record &r) { return &right(r).weld_bottom.a; }, 0.1,
         true},
        {"overhang h_p,o from -0.8 t_f,o", 3, bolted, [&](Konsole_Record &r) { return &right(r).h_p_o; },
         least_overhang(t_o), true, 0.1, true, true},
        {"overhang h_p,u from -0.8 t_f,u", 3, bolted, [&](Konsole_Record &r) { return &right(r).h_p_u; },
         least_overhang(t_u), true, 0.1, true, true},
        {"edge distance e_2 to the washers at the web", 3, bolted, [&](Konsole_Record &r) { return &right(r).e_2; },
         e_2_max, false, 0.1, true, true},
        {"damage factor λ_σ from 0.001", 3, none, [&](Konsole_Record &r) { return &right(r).lambda_sigma; }, 0.001,
         true},
        {"damage factor λ_τ from 0.001", 3, none, [&](Konsole_Record &r) { return &right(r).lambda_tau; }, 0.001, true},
        {"damage factor λ_σ to 100", 3, none, [&](Konsole_Record &r) { return &right(r).lambda_sigma; }, 100, false},
        {"column stiffener t_st from 2.5", 2, column_stiffener, [](Konsole_Record &r) { return &r.data.stiffener.t; },
         2.5, true, 0.1},
        {"column stiffener t_st to 80", 2, column_stiffener, [](Konsole_Record &r) { return &r.data.stiffener.t; }, 80,
         false},
        {"bracket stiffener t_st from 2.5", 2, side_stiffener, [&](Konsole_Record &r) { return &right(r).stiffener.t; },
         2.5, true, 0.1},
        {"rib t_R from 0.1", 2, rib, [&](Konsole_Record &r) { return &right(r).rib.t; }, 0.1, true},
        {"rib l_R from 0.1", 2, rib, [&](Konsole_Record &r) { return &right(r).rib.l; }, 0.1, true},
        {"stiffener weld a_st,f to 100000", 2, column_stiffener, [](Konsole_Record &r) { return &r.data.a_st_f; }, 1e5,
         false},
        {"rib weld a_R to 100000", 2, rib, [&](Konsole_Record &r) { return &right(r).a_R; }, 1e5, false},
        {"column web t_w from 0.001", 2, welded_column, [](Konsole_Record &r) { return &r.data.column.t_w; }, 0.001,
         true},
        {"γ_M0 from 0.5", 1, own_factors, [](Konsole_Record &r) { return &r.safety.gamma[SAFETY_M0]; }, 0.5, true},
        {"γ_M1 from 0.5", 1, own_factors, [](Konsole_Record &r) { return &r.safety.gamma[SAFETY_M1]; }, 0.5, true},
        {"γ_M2 to 10", 1, own_factors, [](Konsole_Record &r) { return &r.safety.gamma[SAFETY_M2]; }, 10, false},
        {"own yield strength f_y from 1", 1, own_steel, [](Konsole_Record &r) { return &r.steel.fy1; }, 1, true, 0.1},
        {"own modulus E from 1", 1, own_steel, [](Konsole_Record &r) { return &r.steel.E; }, 1, true, 0.1},
        {"own β_w from 0.01", 1, own_steel, [](Konsole_Record &r) { return &r.steel.beta_w; }, 0.01, true},
        {"own β_w to 1.5", 1, own_steel, [](Konsole_Record &r) { return &r.steel.beta_w; }, 1.5, false},
        {"γ_Mf from 0.5", 1, own_gamma_Mf, [](Konsole_Record &r) { return &r.data.gamma_Mf; }, 0.5, true},
        {"γ_Mf to 100", 1, own_gamma_Mf, [](Konsole_Record &r) { return &r.data.gamma_Mf; }, 100, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double beyond = c.low ? c.bound - c.step : c.bound + c.step;
        fresh(c.change);
        double *cell = c.cell(*r);
        // the data check: the bound taken, the value beyond it not
        if (c.bound_taken) {
            EXPECT_TRUE(data_check_takes(cell, c.bound, c.moved_only)) << "the data check refuses " << c.bound;
        }
        EXPECT_FALSE(data_check_takes(cell, beyond, c.moved_only)) << "the data check takes " << beyond;
        // the field: the value beyond refused with its range, the value before kept; the bound taken
        build(c.member);
        const double before = *cell;
        type_into(cell, typed_text(beyond));
        EXPECT_DOUBLE_EQ(*cell, before) << "the field took " << beyond;
        ASSERT_TRUE(told) << "nothing said of " << beyond;
        const plat::headless::Box_Record &box = plat::headless::boxes().back();
        EXPECT_EQ(box.title, "Eingabe nicht \x81"
                             "bernommen");
        EXPECT_TRUE(std::any_of(box.lines.begin(), box.lines.end(), [](const std::string &l) {
            return l.rfind("Zul\x84ssig: ", 0) == 0;
        })) << "no range said";
        // the refused value as it was typed, never rounded to the field's decimals (where it would
        // read as inside the range)
        const std::string entered = "Eingegeben: " + typed_text(beyond);
        EXPECT_TRUE(std::any_of(box.lines.begin(), box.lines.end(),
                                [&](const std::string &l) { return l == entered || l.rfind(entered + " ", 0) == 0; }))
            << "not said as typed: " << entered;
        build(c.member);
        type_into(cell, typed_text(c.bound));
        EXPECT_DOUBLE_EQ(*cell, c.bound) << "the field refused its bound";
        EXPECT_FALSE(told) << "a box over the bound";
    }
}

}  // namespace BRACKET_TEST_FILE_ID
