// Designs nobody tried: a seeded generator of bracket designs (column and bracket sections of the
// catalogue, welded and bolted sides, one and two sides, bolt rows, end plates, stiffeners,
// backing plates and loads; haunches and inclined brackets, lengths up to 3000 mm, steels S235 to
// S460, bolts M16 to M30 of 4.6 to 10.9 in up to 5 rows, horizontal loads up to 400 kN, vertical
// loads from 0.1 kN, fatigue off, the list's detail levels 0 to 2; mixed grades, triangular ribs,
// the bracket stiffener's thickness, backing plates of the size given, load carriers of other
// sections, with load ribs or none, the column's own N and M, two ULS load cases and both annexes,
// "Deutschland" and "EC-Standardparameter"), each run in batch as the README's main job runs it,
// and on every design the properties that hold whatever the design:
// - the "Endergebnis" names as max U the largest utilisation the list prints;
// - "Nachweis erbracht" never stands beside a utilisation above 1, nor for an input the data
//   check refused (which the list then names, and the test prints);
// - loads 10 % higher never lower a utilisation;
// - a thinner weld of the same kind, an end plate 3 mm thinner within its thickness band (the
//   load kept in its place), or a stiffener or backing plate taken away never raises a resistance
//   (the thinner parts, at the same loads, never lower a utilisation);
// - no check of the "Endergebnis" reads as not needed while its side carries a load;
// - a one-sided bracket on the column's left gives the utilisations it gives on the right, and
//   beside an unloaded twin of itself the utilisations it gives alone;
// - the input written by the program's record writer and read back gives the same list;
// - each input the checks use, made weaker, moves a value the list prints (kFields names each,
//   and where it may move nothing, when and why).
// Where the standard itself lets a value move the other way, the test says which and why
// (may_rise, may_fall, and where the list is read). BRACKET_PROPERTY_SEED (default 1) and
// BRACKET_PROPERTY_DESIGNS (default 40) choose the designs, so that a longer run looks at
// thousands; a failing design is printed with its seed.
#include "design_corpus.h"
#include "example_run.h"
#include "bolt_check.h"
#include "fastener.h"
#include "mat_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

using example_components::Example;

// splitmix64: the same designs from a seed on every machine and library
struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // a value from lo to hi in steps of step
    double steps(double lo, double hi, double step) {
        return lo + step * below(static_cast<int>(std::lround((hi - lo) / step)) + 1);
    }
    template <class T, std::size_t N> T of(const T (&a)[N]) { return a[below(static_cast<int>(N))]; }
};

struct Side_Design {
    const char *bracket = "HE280A";
    double L_k = 300, a = 245;
    double a_flange = 5, a_web = 4;  // flange and web weld throats
    double thinner_welds = 0;        // mm off each weld that stays of its kind (see apply_side)
    bool bracket_stiffener = true;
    bool bolted = false;
    int rows = 0;  // 0: the rows the program proposes
    double e_o = 0, spacing = 0, above = 0, below = 0;
    double plate_t = 0;                 // 0: the proposed end plate
    double backing_t = 0;               // 0: no backing plate
    double F = 100, H = 0, F_fat = 30;  // kN
    double alpha_b = 0, alpha_v = 0;    // the bracket's angle and its haunch's, degrees
    int bolt_size = -1, bolt_class = -1;  // -1: the proposed M20 10.9
    // mixed grades: the bracket's, and its plates' (end plate, backing plate, stiffener, rib);
    // -1: the design's uniform steel
    int bracket_grade = -1, plate_grade = -1;
    double backing_b = 0, backing_l = 0;              // the backing plate's width and length, 0: the proposed 4 d
    double stiffener_t = 0;                           // the bracket stiffener's thickness, 0: the default 15 mm
    double rib_t = 0, rib_l = 0, rib_b = 0, a_R = 0;  // a triangular rib below the bracket, 0: none
    const char *carrier = nullptr;                    // the load carrier's section, null: the default IPE 200
    bool no_carrier = false;                          // the load over the spreading length s_s instead of a carrier
    bool carrier_ribs = false;                        // the carrier with load ribs, over s_s
    double s_s = 0;                                   // the spreading length, 0: the default 60 mm
    double F2 = 0, H2 = 0;                            // the second ULS case's loads (with two cases), kN
    double lambda_sigma = 0;                          // the damage equivalence factor, 0: the default 0.315
};

struct Design {
    bool two_sided = false;
    const char *column = "HE280A";
    bool column_stiffeners = true;
    Side_Design side[2];
    double load_factor = 1.0;
    int grade = -1;  // the uniform steel, -1: the example's S235
    bool fatigue = true;
    int detail = 1;  // the list's detail level
    bool mirrored = false;  // a one-sided design's bracket on the column's left
    int column_grade = -1;  // mixed grades: the column's and its stiffeners' (-1: uniform)
    bool standard_annex = false;  // the recommended values ("EC-Standardparameter"), else Deutschland
    bool two_cases = false;       // two ULS load cases
    double N_c = 0, M_c = 0;      // the column's own axial force and moment at the node, kN and kNm
    bool twin = false;            // a one-sided design beside an unloaded twin of its bracket
    double column_stiffener_t = 0;  // the column's web stiffeners' thickness, 0: the default 13 mm
};

const char *const kGrades[] = {"S235", "S275", "S355", "S420 N/NL", "S460 N/NL"};
const int kGradeIndex[] = {0, 1, 2, 6, 7};
const char *const kBoltSizes[] = {"M16", "M20", "M22", "M24", "M27", "M30"};
const int kBoltSizeIndex[] = {5, 6, 7, 8, 9, 10};
const char *const kBoltClasses[] = {"4.6", "5.6", "8.8", "10.9"};
const int kBoltClassIndex[] = {0, 2, 5, 6};

std::string describe(const Design &s) {
    std::ostringstream o;
    o << "column " << s.column << (s.column_stiffeners ? " with" : " without") << " web stiffeners, "
      << (s.two_sided ? "two sides" : "one side") << ", loads x" << s.load_factor << ", steel "
      << (s.grade < 0 ? "S235" : kGrades[s.grade]) << (s.fatigue ? ", fatigue on" : ", fatigue off") << ", detail "
      << s.detail << (s.standard_annex ? ", annex EC-Standardparameter" : ", annex Deutschland");
    if (s.column_grade >= 0) o << ", mixed grades: column " << kGrades[s.column_grade];
    if (s.two_cases) o << ", two ULS cases";
    if (s.N_c != 0 || s.M_c != 0) o << ", column N " << s.N_c << " M " << s.M_c;
    for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) {
        const Side_Design &d = s.side[k];
        o << "\n  " << (k == 0 ? "right" : "left") << ": " << d.bracket << " L_k " << d.L_k << " a " << d.a
          << ", welds " << d.a_flange << "/" << d.a_web;
        if (d.alpha_b > 0 || d.alpha_v > 0) o << ", angles " << d.alpha_b << "/" << d.alpha_v;
        if (d.thinner_welds > 0) o << " less " << d.thinner_welds << " of the same kind";
        o << (d.bracket_stiffener ? ", stiffener" : ", no stiffener");
        if (d.bolted) {
            o << ", bolted";
            if (d.bolt_size >= 0) o << " " << kBoltSizes[d.bolt_size] << " " << kBoltClasses[d.bolt_class];
            if (d.rows > 0)
                o << " " << d.rows << " rows e_o " << d.e_o << " p " << d.spacing << " overhangs " << d.above << "/"
                  << d.below;
            else
                o << " (proposed rows)";
            if (d.plate_t > 0) o << ", end plate t " << d.plate_t;
            if (d.backing_t > 0) o << ", backing plate t " << d.backing_t;
        } else {
            o << ", welded";
        }
        if (s.column_grade >= 0) o << ", bracket " << kGrades[d.bracket_grade] << ", plates " << kGrades[d.plate_grade];
        if (d.stiffener_t > 0) o << ", stiffener t " << d.stiffener_t;
        if (d.rib_t > 0) o << ", rib " << d.rib_t << " x " << d.rib_b << " x " << d.rib_l << " a_R " << d.a_R;
        if (d.backing_b > 0) o << ", backing plate " << d.backing_b << " x " << d.backing_l;
        if (d.no_carrier) o << ", no carrier, s_s " << d.s_s;
        if (d.carrier) o << ", carrier " << d.carrier;
        if (d.carrier_ribs) o << ", carrier with ribs, s_s " << d.s_s;
        o << ", F " << d.F << " H " << d.H << " F_fat " << d.F_fat;
        if (s.two_cases) o << ", case 2: F " << d.F2 << " H " << d.H2;
    }
    return o.str();
}

const char *const kColumns[] = {"HE200B", "HE240A", "HE260B", "HE280A", "HE300B", "HE320A", "HE340B",
                                "HE360B", "HE400A", "HE450B", "HE500B", "IPE360", "IPE400", "HE300M"};
const char *const kBrackets[] = {"IPE200", "IPE240", "IPE270", "IPE300", "IPE330", "IPE360",
                                 "HE160A", "HE200A", "HE200B", "HE240A", "HE240B", "HE280A"};

Side_Design generate_side(Random &g) {
    Side_Design s;
    s.bracket = g.of(kBrackets);
    s.L_k = g.steps(150, 800, 50);
    s.a = std::max(50.0, s.L_k - g.steps(20, 150, 10));
    s.a_flange = g.steps(4, 12, 1);
    s.a_web = g.steps(3, 8, 1);
    s.bracket_stiffener = g.chance(50);
    s.bolted = g.chance(50);
    if (s.bolted) {
        if (g.chance(50)) {
            s.rows = 1 + g.below(4);
            s.e_o = g.steps(40, 60, 5);
            s.spacing = g.steps(70, 100, 10);
            s.above = g.chance(30) ? 80 : 0;
            s.below = g.chance(30) ? 40 : 0;
        }
        if (g.chance(60)) s.plate_t = g.steps(20, 35, 5);
        if (g.chance(30)) s.backing_t = g.steps(8, 15, 1);
    }
    s.F = g.steps(20, 200, 10);
    s.H = g.steps(-50, 50, 10);
    s.F_fat = std::round(s.F * g.steps(0.1, 0.5, 0.1));
    return s;
}

// What users enter beyond the designs above, drawn from a stream of its own so that the designs
// above stay as they were: a haunch or an inclined bracket, lengths up to 3000 mm, bolts M16 to
// M30 of 4.6 to 10.9 in up to 5 rows, horizontal loads up to 400 kN, vertical loads from 0.1 kN.
void widen_side(Random &w, Side_Design &s) {
    if (w.chance(20)) {
        s.alpha_v = w.steps(5, 30, 5);
        if (w.chance(40)) s.alpha_b = s.alpha_v;  // inclined: the bracket at its haunch's angle
    }
    if (w.chance(15)) {
        s.L_k = w.steps(800, 3000, 100);
        s.a = s.L_k - w.steps(20, 150, 10);
    }
    if (s.bolted) {
        if (w.chance(50)) {
            s.bolt_size = w.below(6);
            s.bolt_class = w.below(4);
        }
        if (s.rows > 0 && w.chance(25)) s.rows = 5;
    }
    if (w.chance(15)) s.H = w.steps(-400, 400, 50);
    if (w.chance(10)) {
        s.F = w.steps(0.1, 2, 0.1);
        s.F_fat = std::round(s.F * 50) / 100;
    }
}

const char *const kCarriers[] = {"IPE160", "IPE200", "IPE240", "IPE300", "HE200A"};

// What users enter beyond that, from a third stream: mixed grades (the column, each bracket and
// the plates of their own grades), a triangular rib below a bracket that is not haunched, the
// bracket stiffener's thickness, backing plates of a size given, the load carrier's section, a
// carrier with load ribs or no carrier (the load over a spreading length), the column's own
// axial force and moment, a second ULS load case, the annex of the recommended values.
void widen_more(Random &x, Design &s) {
    if (x.chance(30)) {
        s.column_grade = x.below(5);
        for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) {
            s.side[k].bracket_grade = x.below(5);
            s.side[k].plate_grade = x.below(5);
        }
    }
    s.standard_annex = x.chance(40);
    s.two_cases = x.chance(30);
    if (x.chance(25)) {
        s.N_c = x.steps(-1500, 500, 100);
        s.M_c = x.steps(-150, 150, 10);
    }
    for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) {
        Side_Design &d = s.side[k];
        if (x.chance(25)) d.stiffener_t = x.steps(8, 20, 1);
        if (d.alpha_v <= 0 && x.chance(20)) {
            d.rib_t = x.steps(8, 20, 1);
            d.rib_l = x.steps(60, 200, 10);
            d.rib_b = x.chance(50) ? 0 : x.steps(60, 200, 10);
            d.a_R = x.steps(3, 8, 1);
            // on an end plate the rib stands on the plate's overhang below the bracket, which is
            // at least as long as the rib
            if (d.bolted && d.rows > 0) d.below = std::max(d.below, d.rib_l);
            if (d.bolted && d.rows == 0) d.rib_l = 0, d.rib_t = 0;
        }
        if (d.bolted && d.backing_t > 0 && x.chance(50)) {
            d.backing_b = x.steps(60, 250, 10);
            d.backing_l = x.steps(60, 300, 10);
        }
        const int load = x.below(10);
        if (load < 2) {
            d.no_carrier = true;
            d.s_s = x.steps(0, 200, 10);
        } else if (load < 4) {
            d.carrier_ribs = true;
            d.s_s = x.steps(20, 200, 10);
        }
        if (!d.no_carrier && x.chance(40)) d.carrier = x.of(kCarriers);
        d.F2 = std::round(d.F * x.steps(0.2, 1.2, 0.1) * 10) / 10;
        d.H2 = x.steps(-100, 100, 10);
    }
}

Design generate(Random &g, Random &w) {
    Design s;
    s.two_sided = g.chance(30);
    s.column = g.of(kColumns);
    s.column_stiffeners = g.chance(50);
    s.side[0] = generate_side(g);
    if (s.two_sided) s.side[1] = generate_side(g);
    if (w.chance(60)) s.grade = w.below(5);
    s.fatigue = !w.chance(20);
    s.detail = w.below(3);
    for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) widen_side(w, s.side[k]);
    return s;
}

// A grade of the table (kGrades) in a part's material, with the strengths of thickness t.
void grade_into(Material_Record &m, int grade, double t) {
    Material_Record s = m;
    s.mat_class = MAT_CLASS_STEEL;
    s.grade = kGradeIndex[grade];
    s.own_values = 0;
    Mat_Check_Plausibility(&s, t, nullptr, 0, "");
    Mat_Copy_For_Thickness(&s, &m, t);
}

// F and H of side k in each ULS case, the column's N and M in each, and the first fatigue case.
void loads_of_side(Konsole_Record *r, int k, const Side_Design &d, const Design &s) {
    using namespace example_components;
    const double f = s.load_factor;
    for (int i = 0; i < r->uls_count; ++i) {
        Konsole_Load_Case &c = r->uls_cases[i];
        if (i == 0)
            set_load(c, k, d.F * f, d.H * f);
        else
            set_load(c, k, d.F2 * f, d.H2 * f);
    }
    if (r->fatigue_count > 0) set_load(r->fatigue_cases[0], k, d.F_fat * f, 0.0);
}

void apply_side(const Side_Design &d, const Design &s, Konsole_Record *r, int k) {
    using namespace example_components;
    Konsole_Side_Record &side = r->data.side[k];
    side.bracket = bracket_of(d.bracket);
    side.L_k = d.L_k;
    side.a = d.a;
    // A weld as thick as the part it joins is a full penetration butt weld, thinner ones are
    // fillets on both faces: a thinner weld is one of the same kind, as a fillet pair of throat
    // t - 1 on a part t thick is stronger than a butt weld through it and spreads its force wider.
    const auto thinner = [&d](double a, double t) {
        const bool butt = a > t - 0.001;
        const double b = std::max(3.0, a - d.thinner_welds);
        return (b > t - 0.001) == butt ? b : a;
    };
    side.weld_top.a = side.weld_bottom.a = thinner(d.a_flange, side.bracket.t_o);
    side.weld_web.a = thinner(d.a_web, side.bracket.t_w);
    side.stiffener_switch = d.bracket_stiffener ? 1 : 0;
    side.alpha_b = d.alpha_b;
    side.alpha_v = d.alpha_v;
    if (d.bolted) {
        if (d.bolt_size >= 0) {  // before the plate is proposed, which fits the bolts
            Bolt_Init(&side.bolt);
            side.bolt.size = kBoltSizeIndex[d.bolt_size];
            side.bolt.bolt_class = kBoltClassIndex[d.bolt_class];
            Bolt_Check_Validity(&side.bolt, nullptr, 0);
        }
        if (d.rows > 0)
            bolt_side(r, k, std::vector<double>(static_cast<std::size_t>(d.rows - 1), d.spacing), d.e_o, d.above,
                      d.below);
        else
            bolt_side(r, k);
        if (d.plate_t > 0) side.end_plate.t = d.plate_t;
        if (d.backing_t > 0) {
            side.packing_switch = 1;
            side.packing.t = d.backing_t;
            side.packing.b = d.backing_b;
            side.packing.l = d.backing_l;
        }
    } else {
        side.conn_type = KONSOLE_WELDED;
    }
    if (d.stiffener_t > 0) side.stiffener.t = d.stiffener_t;
    if (d.lambda_sigma > 0) side.lambda_sigma = d.lambda_sigma;
    if (d.rib_t > 0) {
        side.rib_switch = 1;
        side.rib.t = d.rib_t;
        side.rib.l = d.rib_l;
        side.rib.b = d.rib_b;
        side.a_R = d.a_R;
    }
    if (d.no_carrier) side.carrier_switch = 0;
    if (d.carrier) side.carrier = bracket_of(d.carrier);
    side.ribs_included = d.carrier_ribs ? 1 : 0;
    if (d.no_carrier || d.carrier_ribs) side.s_s = d.s_s;
    if (s.column_grade >= 0) {
        grade_into(side.bracket.mat, d.bracket_grade, Profile_Max_Thickness(&side.bracket));
        for (Plate_Record *p : {&side.end_plate, &side.packing, &side.stiffener, &side.rib})
            grade_into(p->mat, d.plate_grade, p->t);
        grade_into(side.carrier.mat, d.bracket_grade, Profile_Max_Thickness(&side.carrier));
    }
    loads_of_side(r, k, d, s);
}

void apply(const Design &s, Konsole_Record *r) {
    using namespace example_components;
    r->print.result_tolerance = 0;
    r->print.result_detail = s.detail;
    r->fatigue_check = s.fatigue ? 1 : 0;
    if (s.grade >= 0) {
        r->steel.mat_class = MAT_CLASS_STEEL;
        r->steel.grade = kGradeIndex[s.grade];
    }
    r->data.column = column_of(s.column);
    r->data.stiffener_switch = s.column_stiffeners ? 1 : 0;
    if (s.column_stiffener_t > 0) r->data.stiffener.t = s.column_stiffener_t;
    if (s.two_cases) {
        Konsole_Default_Loads(r, 2, 0);
        for (int i = 0; i < r->uls_count; ++i)
            std::snprintf(r->uls_cases[i].name, sizeof r->uls_cases[i].name, "GZT %d", i + 1);
    }
    if (s.column_grade >= 0) {
        r->uniform_steel_switch = 0;
        grade_into(r->data.column.mat, s.column_grade, Profile_Max_Thickness(&r->data.column));
        grade_into(r->data.stiffener.mat, s.column_grade, r->data.stiffener.t);
        grade_into(r->data.web_plate.mat, s.column_grade, r->data.column.t_w);
    }
    if (s.mirrored) {
        r->data.sides = KONSOLE_SIDES_LEFT;
        load_side(r, 0, 0, 0, 0);
        apply_side(s.side[0], s, r, 1);
    } else if (s.twin) {
        // the bracket twice, the left one unloaded
        r->data.sides = KONSOLE_SIDES_BOTH;
        r->data.v = 0;
        apply_side(s.side[0], s, r, 0);
        Side_Design unloaded = s.side[0];
        unloaded.F = unloaded.H = unloaded.F_fat = unloaded.F2 = unloaded.H2 = 0;
        apply_side(unloaded, s, r, 1);
    } else {
        for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) apply_side(s.side[k], s, r, k);
    }
    // the column's own forces, the same above and below the node (a column that carries them past
    // the bracket); a mirror image turns the moment's sense
    const double M_c = (s.mirrored ? -s.M_c : s.M_c) * s.load_factor * 1e6, N_c = s.N_c * s.load_factor * 1e3;
    for (int i = 0; i < r->uls_count; ++i) {
        double *col = r->uls_cases[i].v + KLC_COLUMN;
        col[0] = col[3] = N_c;
        col[1] = col[4] = M_c;
    }
    Konsole_Derive_And_Check(r);
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// "2.3.1. Ergebnistabelle": numbers with dots, a blank and a word
bool heading(const std::string &l) {
    std::size_t i = 0;
    while (i < l.size() && (std::isdigit(static_cast<unsigned char>(l[i])) || l[i] == '.')) ++i;
    return i > 1 && l[i - 1] == '.' && i + 1 < l.size() && l[i] == ' ' &&
           std::isalpha(static_cast<unsigned char>(l[i + 1]));
}

bool heading_of_chapter(const std::string &l) {
    // "5. Endergebnis": a number, a dot, a blank and a word
    std::size_t i = 0;
    while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) ++i;
    return i > 0 && i + 2 < l.size() && l[i] == '.' && l[i + 1] == ' ' &&
           !std::isdigit(static_cast<unsigned char>(l[i + 2]));
}

struct List_Facts {
    std::vector<std::string> final_lines;  // the chapter "Endergebnis" of the whole list
    std::vector<double> utilisations;      // every "... = x.xxx < 1" outside it
    std::string largest_line;              // the line of the largest of them
    double final_max = -1;                 // its "max U", -1 when it names none
    // each utilisation and each resistance (a value named ..Rd.. in kN or kNm), keyed by where it
    // stands (see facts_of), their numbers blanked, and the count of equal keys before it
    std::map<std::string, double> u_by_key, rd_by_key;
    std::map<std::string, int> short_welds;  // per section, the welds too short to carry load
    int not_carried_out = 0;                 // the lines that say a check or component was not carried out
    bool rib = false;                        // a triangular rib adds to the compression flange's resistance
    // per section (a side's load case), the axial force checked with M and V (above 5 % of
    // N_pl,Rd, or both flanges alike loaded)
    std::map<std::string, int> axial_checks;
    // the fatigue points' detail categories (Δσx,Rd, ΔτRd, Δσz,Rd of the table "Kerbfälle"), keyed
    // by the section the table stands in and the point's number, and the point each utilisation
    // of a fatigue section belongs to
    std::map<std::pair<std::string, int>, std::vector<double>> categories;
    std::map<std::string, int> point_of_u;
    // per load case of a side (the first three headings), the largest moment |M'_d| of the
    // bracket's section at the end plate ("M'd = Md - Vd·tp = 22.00 kNm")
    std::map<std::string, double> face_moment;
    // per T-stub of a component (its section and its group of rows, "Äquivalenter T-Stummelflansch
    // (Schraubengruppe 1):"), the rows whose bolts stretch too far for prying forces ("L_b > L_b* →
    // keine Abstützkräfte")
    std::map<std::string, int> without_prying;
};

// the numbers and comparison signs of a line blanked, for a key that the same line of another
// design's list shares; the numbers that name a component, a bolt row, a weld or a load case
// ("Gk 4", "Reihe 2", "Gruppe 1", "Schraubengruppe 2", "Schraubenreihe 3", "Naht 1", "Lk 1", "Pkt. 3", " 22:",
// the rows of "für 4x2 Schrauben") stay, so that a
// value of one bolt group or fatigue point is never compared with another's
std::string blanked(std::string l) {
    for (const char *sign : {"≤", "≥"})
        for (std::size_t at = l.find(sign); at != std::string::npos; at = l.find(sign))
            l.replace(at, std::strlen(sign), "<");
    std::replace(l.begin(), l.end(), '>', '<');
    std::string k;
    for (std::size_t i = 0; i < l.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(l[i])) != 0;
        const bool label = digit && [&] {
            // a notch point's number at the start of its line (" 22: y = 0.0 mm, ..."), whose
            // lines stand only where the point carries a stress range
            if (k.find_first_not_of(' ') == std::string::npos) {
                std::size_t j = i;
                while (j < l.size() && std::isdigit(static_cast<unsigned char>(l[j]))) ++j;
                if (j < l.size() && l[j] == ':') return true;
            }
            for (const char *name :
                 {"Gk ", "Reihe ", "Gruppe ", "Schraubengruppe ", "Schraubenreihe ", "Naht ", "Lk ", "Pkt. ", "für "}) {
                const std::size_t n = std::strlen(name);
                if (k.size() >= n && k.compare(k.size() - n, n, name) == 0) return true;
            }
            return false;
        }();
        if (label) {
            while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) k += l[i++];
            --i;
        } else if (digit || ((l[i] == '.' || l[i] == '-') && i + 1 < l.size() &&
                             std::isdigit(static_cast<unsigned char>(l[i + 1])))) {
            if (k.empty() || k.back() != '#') k += '#';
        } else {
            k += l[i];
        }
    }
    return k;
}

// "= 0.583 < 1" and the like: the values a line compares against 1
std::vector<std::pair<std::size_t, double>> compared_to_one(const std::string &l) {
    std::vector<std::pair<std::size_t, double>> out;
    for (std::size_t at = l.find("= "); at != std::string::npos; at = l.find("= ", at + 1)) {
        const char *p = l.c_str() + at + 2;
        char *end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p || !(*end == ' ')) continue;
        std::string rest(end);
        // a utilisation named U and judged without the sign ("Δσx,f = 109.2 N/mm² > Δσx,Rd,f =
        // 31.3 N/mm² → UΔσx = 3.487 nicht ok !!")
        const std::size_t name_end = l.find_last_not_of(' ', at == 0 ? 0 : at - 1);
        const std::size_t name_start = name_end == std::string::npos ? 0 : l.rfind(' ', name_end);
        const bool named_u = name_end != std::string::npos &&
                             l.compare(name_start == std::string::npos ? 0 : name_start + 1, 1, "U") == 0;
        if (named_u && (rest == " ok" || rest.rfind(" ok ", 0) == 0 || rest.rfind(" nicht ok", 0) == 0)) {
            out.emplace_back(at, v);
            continue;
        }
        for (const char *sign : {" < 1", " > 1", " = 1", " ≤ 1", " ≥ 1"})
            if (rest.rfind(sign, 0) == 0 && (rest.size() == std::strlen(sign) || rest[std::strlen(sign)] == ' ')) {
                // what follows an arrow is what the method does with the ratio, which is then no
                // utilisation: a reduction factor capped at 1 ("χF = 0.5/λF = 1.067 > 1 → χF =
                // 1.000", EN 1993-1-5 6.4), and the shear bound at full bending that sends the
                // check to the reduction by the bending's actual utilisation ("VEd/Vj,Rd = 1.918 >
                // 1 → Abminderung nach der Ausnutzung der Biegetragfähigkeit"), and a shear above
                // half the plastic shear resistance, which reduces the yield strength for bending
                // ("f = VEd/(0.5·Vpl,Rd) = 1.009 > 1 mit VEd = 170.0 kN → ρ = (f-1)² = 0.000", EN
                // 1993-1-1 6.2.8(3))
                const std::string then = rest.substr(std::strlen(sign));
                if (then.rfind(" → χ", 0) == 0 || then.rfind(" → Abminderung", 0) == 0 ||
                    l.find("fN,f = ") != std::string::npos ||
                    then.find("→ ρ = ") != std::string::npos)
                    break;
                out.emplace_back(at, v);
                break;
            }
    }
    return out;
}

// "Mj,Rd = 110.7 kNm": the values named ..Rd.. in kN or kNm
std::vector<std::pair<std::size_t, double>> resistances(const std::string &l) {
    std::vector<std::pair<std::size_t, double>> out;
    for (std::size_t at = l.find(" = "); at != std::string::npos; at = l.find(" = ", at + 1)) {
        const std::size_t start = l.rfind(' ', at - 1);
        const std::string name =
            l.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
        // a share of a resistance is a limit the list compares with ("5%·Npl,Rd"), no resistance
        if (name.find("Rd") == std::string::npos || name.find('%') != std::string::npos) continue;
        const char *p = l.c_str() + at + 3;
        char *end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) continue;
        const std::string unit(end);
        if (unit.rfind(" kN", 0) == 0) out.emplace_back(at, v);
    }
    return out;
}

List_Facts facts_of(const std::string &text) {
    List_Facts f;
    const std::vector<std::string> lines = lines_of(text);
    std::size_t final_at = lines.size(), final_end = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (heading_of_chapter(lines[i]) && lines[i].find("Endergebnis") != std::string::npos) final_at = i;
    for (std::size_t i = final_at + 1; i < lines.size(); ++i)
        if (heading_of_chapter(lines[i])) {
            final_end = i;
            break;
        }
    std::map<std::string, int> seen_u, seen_rd;
    // A value's key is the path of headings above it (the chapter "Nachweise rechts" or "links"
    // tells the sides apart, "Ermüdung der Verbindung" the connection's fatigue points from the
    // profile's), the label of its block ("Tragfähigkeit je Schraubenreihe (Biegung)",
    // "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):") and its row ("Reihe 2"),
    // the line up to it and, for an indented line, the line it belongs to ("Gk 3: FRd = Ft,wc,Rd
    // ..." above " FEd = 86.5 kN < FRd = 248.9 kN").
    std::vector<std::string> path;
    std::string section, block, group, row, head;
    bool condition_follows = false, bound_follows = false;
    bool category_table = false, rib_credit = false;
    int point = -1;  // the fatigue point the lines stand for
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        if (heading_of_chapter(l) || heading(l)) {
            const std::size_t depth = static_cast<std::size_t>(std::count(l.begin(), l.begin() + l.find(' '), '.'));
            path.resize(depth - 1);
            path.push_back(blanked(l));
            section.clear();
            for (const std::string &h : path) section += h + " | ";
            block.clear();
            group.clear();
            row.clear();
            head.clear();
            category_table = false;
            point = -1;
        } else if (!l.empty() && l[0] != ' ' && l.find(" = ") == std::string::npos &&
                   l.find("!!") == std::string::npos && l.find(" ok") == std::string::npos) {
            bool row_label = false;
            for (const char *label : {"Reihe ", "Gruppe ", "Für eine Gruppe", "Äquivalenter T-Stummel"})
                row_label = row_label || l.rfind(label, 0) == 0;
            (row_label ? row : block) = blanked(l) + " | ";
            // a component's part for a group of rows ("Für eine Gruppe von Schraubenreihen:",
            // "Gruppe von Schraubenreihen, Gruppe 1:", "Äquivalenter T-Stummelflansch
            // (Schraubengruppe 1):") names its rows again ("Reihe 2"): their values stand for the
            // group, never for the rows alone above it
            if (l.rfind("Für eine Gruppe", 0) == 0 || l.rfind("Gruppe von Schraubenreihen", 0) == 0 ||
                l.rfind("Äquivalenter T-Stummel", 0) == 0) {
                group = row;
                row.clear();
            }
        }
        if (!l.empty() && l[0] != ' ') head = blanked(l.substr(0, std::min(l.find(" = "), l.size()))) + " / ";
        const std::string context = section + group + block + row + (!l.empty() && l[0] == ' ' ? head : "");
        if (l.rfind("Kerbfälle", 0) == 0) category_table = true;
        if (category_table) {
            // " 22 0.0 -17.0 71.0 0.0 0.0 am Blech (Obergurt) 8.5(1)", a weld's and a bolt's
            // number marked "°" or "x"
            std::size_t at = 0;
            for (const char *mark : {"°", "x"})
                if (l.compare(0, std::strlen(mark), mark) == 0) at = std::strlen(mark);
            int n = 0;
            double y = 0, z = 0, c[3] = {};
            if (std::sscanf(l.c_str() + at, "%d %lf %lf %lf %lf %lf", &n, &y, &z, &c[0], &c[1], &c[2]) == 6)
                f.categories[{section, n}] = {c[0], c[1], c[2]};
            if (l.find("Nachweis der Schweißnaht") != std::string::npos) category_table = false;
        }
        // "Pkt. 1: y = ..." and " 22: y = ...": the point of this line and of those below it
        // without a number of their own (" Δτf = ...")
        if (section.find("Ermüdung") != std::string::npos) {
            const std::size_t at = l.rfind("Pkt. ", 0) == 0 ? 5 : l.find_first_not_of(' ');
            char *end = nullptr;
            const long n = at == std::string::npos ? 0 : std::strtol(l.c_str() + at, &end, 10);
            if (end && end != l.c_str() + at && std::strncmp(end, ": y", 3) == 0) point = static_cast<int>(n);
        }
        if (const std::size_t m = l.find("M'd = "), kNm = l.find(" kNm");
            m != std::string::npos && kNm > m && kNm != std::string::npos && path.size() >= 3) {
            const double v = std::fabs(std::strtod(l.c_str() + l.rfind("= ", kNm) + 2, nullptr));
            double &at = f.face_moment[path[0] + " | " + path[1] + " | " + path[2] + " | "];
            at = std::max(at, v);
        }
        if (l.find("statisch nicht wirksam") != std::string::npos) ++f.short_welds[section];
        if (!group.empty() && l.find("keine Abstützkräfte") != std::string::npos) ++f.without_prying[section + group];
        if (l.find("Zusatztragfähigkeit durch eine Dreieckrippe") != std::string::npos) f.rib = true;
        if (l.find("> 5%·Npl,Rd") != std::string::npos || l.find(", beide Flansche auf ") != std::string::npos)
            ++f.axial_checks[section];
        // (a fatigue point whose stress range is above 1.5 f_y, EN 1993-1-9 8(1), is not checked:
        // "Δσx,Ed = 354.0 N/mm² > 1.5·fy = 352.5 N/mm² !!")
        for (const char *said :
             {"nicht anwendbar", "nicht ermittelbar", "Fehler bei der Berechnung", "nicht nachgewiesen",
              "überschreitet den zulässigen Wert", "überschritten", "> 1.5·fy"})
            if (l.find(said) != std::string::npos) {
                ++f.not_carried_out;
                break;
            }
        if (i >= final_at && i < final_end) {
            f.final_lines.push_back(l);
            const std::size_t m = l.find("max U = ");
            if (m != std::string::npos && f.final_max < 0) f.final_max = std::strtod(l.c_str() + m + 8, nullptr);
            continue;
        }
        // a ratio that says whether a method applies is no utilisation of the design, nor the
        // ratio of a part's c/t to the limit of its class (EN 1993-1-1 Table 5.2), which says
        // whether the section's elastic check applies
        if (l.find("nicht anwendbar") != std::string::npos) continue;
        // Nor is the check of a welded flange on an unstiffened column flange that its welds carry
        // the flange's own resistance b_p t_p f_yp / gamma_M0 (EN 1993-1-8 4.10(6)): the ratio
        // "FEd/FRd" below the line "Fließbeanspruchbarkeit des Flanschs" compares two resistances,
        // no load enters it, and above 1 the component is not computed at all. A butt weld through
        // the flange meets it by its kind (1.000), and the fillet pair one millimetre thinner,
        // longer by the flange's inner faces, may meet it with less.
        if (l.find("Fließbeanspruchbarkeit des Flanschs") != std::string::npos) condition_follows = true;
        // Nor is the bound of the bolts' shear beside the rows' tension at the joint's full
        // bending resistance ("Abscher-/Lochleibungstragfähigkeit bei 100%-iger Ausnutzung der
        // Biegetragfähigkeit"), where the check at the bending's actual utilisation follows ("bei
        // nur 45.8%-iger Ausnutzung"), which is then the joint's shear utilisation (EN 1993-1-8
        // Table 3.4 with the rows' actual tension); at a bending utilisation of 1 or more the
        // bound is the check.
        if (l.find("bei 100%-iger Ausnutzung der Biegetragfähigkeit") != std::string::npos)
            for (std::size_t j = i + 1; j < std::min(lines.size(), i + 4); ++j)
                bound_follows = bound_follows || lines[j].find("bei nur ") != std::string::npos;
        if (bound_follows && l.find("VEd/Vj,Rd") != std::string::npos) {
            bound_follows = false;
            continue;
        }
        if (condition_follows && l.find("FEd/FRd") != std::string::npos) {
            condition_follows = false;
            continue;
        }
        // Nor are the checks of a triangular rib at the force it may add to the compression flange
        // ("Nachweise für F = 402.22 kN:", the largest its welds and legs allow, no load of the
        // design): they say whether the rib counts, up to the line that adds it ("Zusatztragfähigkeit
        // durch eine Dreieckrippe") or leaves it out ("Dreieckrippe unwirksam"). One above 1 leaves
        // the rib out and stays a failure the list must account for.
        if (l.rfind("Nachweise für F = ", 0) == 0) rib_credit = true;
        if (l.find("Zusatztragfähigkeit durch eine Dreieckrippe") != std::string::npos ||
            l.find("Dreieckrippe unwirksam") != std::string::npos)
            rib_credit = false;
        // a value's key is the line up to it: what follows changes with the value ("ok", "nicht ok")
        for (const auto &[at, u] : compared_to_one(l)) {
            if (rib_credit && u <= 1.001) continue;
            // the class condition "Uc/t = …" is left out, the utilisations beside it on its line
            // (a stress's Uσ) are not
            const std::size_t name_end = l.find_last_not_of(' ', at == 0 ? 0 : at - 1);
            const std::size_t name_start = l.rfind(' ', name_end);
            if (name_end != std::string::npos &&
                l.substr(name_start == std::string::npos ? 0 : name_start + 1, name_end + 1 - (name_start == std::string::npos ? 0 : name_start + 1)) == "Uc/t")
                continue;
            if (f.utilisations.empty() || u > *std::max_element(f.utilisations.begin(), f.utilisations.end()))
                f.largest_line = l;
            f.utilisations.push_back(u);
            // a fatigue point's lines that have no number of their own (" Δτf = ...", " Interaktion
            // Ui = ...") keep the point's, so that one point's value is never compared with the
            // next one's where a point's line drops out
            const std::string key =
                context + (point >= 0 ? "Pkt " + std::to_string(point) + " | " : "") + blanked(l.substr(0, at));
            const std::string indexed = key + "@" + std::to_string(seen_u[key]++);
            f.u_by_key[indexed] = u;
            if (point >= 0) f.point_of_u[indexed] = point;
        }
        for (const auto &[at, rd] : resistances(l)) {
            const std::string key = context + blanked(l.substr(0, at));
            f.rd_by_key[key + "@" + std::to_string(seen_rd[key]++)] = rd;
        }
    }
    return f;
}

struct Run {
    List_Facts facts;
    std::string text;
    bool ran = false;
    bool refused = false;  // the data check refused the input
};

// The record read back from what the program's record writer wrote of it.
void write_and_read_back(Konsole_Record *r, const char *annex) {
    example_components::read_record_text(r, example_components::record_file_text(r, annex));
}

// round_trip: the input written, read back and written again before the program reads it
Run run_design(const Design &s, const char *tag, bool round_trip = false) {
    const Example base = s.two_sided || s.twin ? Example::K002 : Example::K001;
    const char *annex = s.standard_annex ? "EC-Standardparameter" : "Deutschland";
    Run run;
    const example_components::Example_List l = example_components::run_example(
        base, tag,
        [&](Konsole_Record *r) {
            apply(s, r);
            run.refused = Konsole_Derive_And_Check(r) != 0;
            if (round_trip) write_and_read_back(r, annex);
        },
        annex);
    run.ran = l.status == 1;
    run.text = l.text;
    run.facts = facts_of(l.text);
    return run;
}

std::string joined(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines) s += l + "\n";
    return s;
}

// The properties of one list; each broken one is a line of the result.
// A side whose load is light (a vertical load below 2 kN) may need no check: that rule holds on
// the others only (light: the right side's and the left one's; a line that names no side holds
// for both).
std::vector<std::string> broken_in_one_list(const List_Facts &f, const bool (&light)[2]) {
    std::vector<std::string> broken;
    const double largest =
        f.utilisations.empty() ? -1 : *std::max_element(f.utilisations.begin(), f.utilisations.end());
    if (largest >= 0 && std::fabs(largest - f.final_max) > 0.0005) {
        char b[160];
        std::snprintf(b, sizeof b, "the Endergebnis names max U %.3f, the list prints U %.3f: ", f.final_max, largest);
        broken.push_back(b + f.largest_line);
    }
    const std::string final_text = joined(f.final_lines);
    if (final_text.find("Nachweis erbracht") != std::string::npos && (largest > 1.0005 || f.final_max > 1.0005))
        broken.push_back("\"Nachweis erbracht\" beside a U above 1");
    for (const std::string &l : f.final_lines) {
        const bool right = l.find(" rechts") != std::string::npos, left = l.find(" links") != std::string::npos;
        const bool side_light = right != left ? light[right ? 0 : 1] : light[0] && light[1];
        if (!side_light && (l.find("kein Nachweis erforderlich") != std::string::npos ||
                            l.find("vernachlässigbar") != std::string::npos))
            broken.push_back("a loaded side's check reads as not needed: " + l);
    }
    return broken;
}

enum Weakening { LOADS, WELDS, END_PLATE, BACKING_PLATE, BRACKET_STIFFENER, COLUMN_STIFFENERS };

// The name a key ends in: "... | Reihe 2: Fvr,Rd = # · # kN = # kN, Ftr,Rd@0" -> "Ftr,Rd"
std::string name_of(const std::string &key) {
    std::string k = key.substr(0, key.rfind('@'));
    while (!k.empty() && k.back() == ' ') k.pop_back();
    const std::size_t space = k.rfind(' ');
    return space == std::string::npos ? k : k.substr(space + 1);
}

// The values a weakening may raise, as the standard derives them:
// - the rows' tension resistances in the joint's distribution (EN 1993-1-8 6.2.7.2(6) to (9)):
//   the rows are taken in turn from the one farthest from the centre of compression, each given
//   what the groups it belongs to leave after the rows above it, so that a lower row takes more
//   where an upper one weakens. Their sums, N_j,t,Rd = sum F_tr,Rd* and M_j,Rd = sum F_tr,Rd h_r,
//   may rise with it (HE 300 B column, three rows on an IPE 300, end plate 20 -> 17 mm: row 1
//   297.9 -> 256.9 kN, row 3 of the column's group 84.5 -> 153.6 kN, N_j,t,Rd 575.2 -> 591.6
//   kN); the weakened design's distribution holds for the design before as well, whose sum is
//   the lower bound the procedure finds. And a row x above 1.9 F_t,Rd (its bolts govern) limits
//   the rows below to F_tx,Rd h_r/h_x (6.2.7.2(9)), which a row x weakened below it no longer
//   does (HE 280 A, end plate 20 -> 17 mm: F_t1,Rd 352.8 -> 316.7 kN < 1.9 176.4 = 335.2 kN, row
//   2 52.9 -> 262.2 kN, sum at M_j,Rd 405.7 -> 578.9 kN); that limit of a row r, F_tr,Rd =
//   F_tx,Rd h_r/h_x ("Ft2,Rd = 155.4 kN = Ftx,Rd·h2/hx"), follows row x where that rises (HE 400
//   A without column stiffeners: F_t1,Rd 346.8 -> 352.8 kN, F_t2,Rd 155.4 -> 158.1 kN);
// - the shear of a row beside its tension, F_vr,Rd and its sum V_j,Rd (Table 3.4:
//   F_v,Ed/F_v,Rd + F_t,Ed/(1.4 F_t,Rd) <= 1): it rises where the row's tension falls;
// - with thinner welds the beam web in tension, F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / gamma_M0:
//   b_eff,t,wb is the effective length of the end plate's T-stub (6.2.6.8(2)), which grows with
//   m, the bolt's distance to the weld's toe (m = w/2 - t_w/2 - 0.8 a 2^1/2, Figure 6.8);
//   HE 280 A web weld 6 -> 5 mm: m 44.2 -> 45.3 mm, l_eff = 2 pi m 277.8 -> 284.9 mm,
//   F_t,wb,Rd = l_eff 8.0 mm 235 N/mm² = 522.25 -> 535.61 kN;
// - without column stiffeners the column flange in bending: a bolt row beside a stiffener has
//   l_eff,nc = alpha m (Table 6.4, alpha at most 8), an inner row without one 4 m + 1.25 e, the
//   larger where e > 3.2 m on a wide flange; HE 300 B, m 25.4, e 97.5 mm: alpha = 8,
//   l_eff,nc 203.2 -> 223.5 mm, F_T,2,Rd 346.82 -> 361.87 kN (F_T,Rd 352.80 kN by the bolts);
//   and the column's bolt groups: a stiffener ends a group (Table 6.4), so that without it the
//   rows on both of its sides form one group, numbered as the first was, whose resistances
//   (F_t,wc,Rd, F_ep,Rd of "Schraubengruppe 1") are those of more rows (HE 450 B, IPE 330 on 5 rows
//   M16: F_t,wc,Rd of group 1 1037.01 -> 1114.82 kN);
// - with thinner welds or a thinner end plate the column web in transverse compression,
//   F_c,wc,Rd = omega k_wc rho b_eff,c,wc t_wc f_y,wc / gamma_M1 (6.2.6.2(1)): b_eff,c,wc narrows
//   with a_p and s_p, and where the web panel's beta is high and the web slender, omega (Table
//   6.3: omega_2 = 1/(1 + 5.2 (b_eff t_wc/A_vc)²)^1/2) and rho (lambda_p grows with b_eff^1/2)
//   fall faster than b_eff grows; HE 200 B in S460, beta 2, end plate 20 -> 17 mm: b_eff,c
//   209.8 -> 206.8 mm, omega 0.500 -> 0.505, rho 0.928 -> 0.932, F_c,wc,Rd 365.95 -> 366.39 kN;
//   and with it the sum of the compression zone, N_j,c,Rd = sum F_c,Rd*;
// - with thinner flange welds a triangular rib below the bracket: its corner is cut to clear the
//   bracket's flange weld (r_R = r_st), so that a thinner weld leaves the rib longer welds and a
//   larger section (HE 200 B, flange welds 11 -> 10 mm: r_R 23.3 -> 21.2 mm, l_w 126.7 -> 128.8
//   mm, S_w 315.92 -> 321.21 kN, N_c,Rd 238.13 -> 242.12 kN, Delta F_c,f,Rd 124.70 -> 126.92
//   kN), and with it the compression flange's resistance F_c,f,Rd of component 7 where the joint
//   takes it; the rib's checks are made at the share of the force it takes, which grows with its
//   welds, whose utilisations may fall with it; the rib's share of the shear, V_Ed = |V_d| -
//   Delta V_Rd, grows likewise, and the bracket's V_Ed/V_pl,Rd falls with it.
// The blocks of a triangular rib below the bracket flange in compression (component 7).
bool in_rib(const std::string &key) {
    if (key.find("Gk #: Trägerflansch und -steg mit Druckbeanspruchung | ") == std::string::npos &&
        key.find("Gk 7: Trägerflansch und -steg mit Druckbeanspruchung | ") == std::string::npos)
        return false;
    for (const char *block :
         {"| Dreieckrippe | ", "| Zusatztragfähigkeit durch eine Dreieckrippe", "| Querschnitt an der Stütze | ",
          "| Querschnitt am Träger | ", "| Schweißnähte an der Stütze | ", "| Schweißnähte am Träger | "})
        if (key.find(block) != std::string::npos) return true;
    return false;
}

bool may_rise(const std::string &key, Weakening kind, bool rib) {
    const std::string name = name_of(key);
    // the rib's share in the compression flange's resistance and in the shear, and where the
    // joint takes them
    if (kind == WELDS && rib &&
        (((name == "Fc,f,Rd" || key.find("Gk 7: Flansch: FRd") != std::string::npos) &&
          key.find("Gk 7") != std::string::npos) ||
         name == "ΔVRd" || key.find("| #. Biegetragfähigkeit | ") != std::string::npos))
        return true;
    // the resultant of the rows' tension in the distribution of the MNV interaction, the sum of
    // their F_tr,Rd (the list says that these are forces of the distribution, no resistances)
    if (name == "Ft,Rd" && key.find("| resultierende Kräfte (MNV-Interaktion) |") != std::string::npos) return true;
    if (kind == WELDS && in_rib(key)) return true;
    for (const char *n : {"Ftr,Rd", "Ftx,Rd", "Ft#,Rd", "ΣFtr,Rd", "ΣFtr,Rd*", "Nj,t,Rd", "Mj,Rd", "Σ(Ftr,Rd·hr)",
                          "Fvr,Rd", "ΣFvr,Rd", "Vj,Rd"})
        if (name == n) return true;
    if (kind == WELDS && name.rfind("Ft,wb,Rd", 0) == 0) return true;
    if ((kind == WELDS || kind == END_PLATE) &&
        (name.rfind("Fc,w,Rd", 0) == 0 || name == "ΣFc,Rd*" || name == "Nj,c,Rd"))
        return true;
    if (kind == COLUMN_STIFFENERS && key.find("Schraubengruppe") != std::string::npos) return true;
    return kind == COLUMN_STIFFENERS && key.find("Stützenflansch mit Biegung |") != std::string::npos;
}

// The flanges' compression of the M-N-V interaction ("Druckkraft in den Flanschen") is the force the
// distribution at its largest load factor gives them, in balance with the rows' tension, N and V:
// it rises with the rows' tension F_tr,Rd of the same distribution, where that rises as above (HE
// 300 M, HE 240 A on two rows, end plate 20 -> 17 mm: row 1 352.8 -> 316.7 kN, now below 1.9
// F_t,Rd = 335.2 kN, no longer limits row 2 to F_t1,Rd h_2/h_1, 65.2 -> 244.9 kN, and the lower
// flange's F_c,Rd 480.4 -> 623.5 kN, below its components' min(F_c,wc,Rd, F_c,fb,Rd, V_wp,Rd/β)).
bool flange_force_follows_rows(const List_Facts &base, const List_Facts &weak, const std::string &key) {
    const std::string block = "Druckkraft in den Flanschen (MNV-Interaktion) | ";
    const std::size_t at = key.find(block);
    if (at == std::string::npos || name_of(key) != "Fc,Rd") return false;
    const std::string rows = key.substr(0, at) + "Zugkraft je Schraubenreihe (MNV-Interaktion) | ";
    const auto sum = [&rows](const List_Facts &f) {
        double s = 0;
        for (const auto &[k, rd] : f.rd_by_key)
            if (k.rfind(rows, 0) == 0 && name_of(k) == "Ftr,Rd") s += rd;
        return s;
    };
    return sum(weak) > sum(base) + 0.05;
}

// A T-stub's resistance may rise where its bolts' elongation length falls to the limit below which
// prying forces develop (EN 1993-1-8 Table 6.2): L_b is the grip of all the plates the bolts clamp,
// so that a thinner end plate shortens it on the column flange's T-stub too. Without prying the
// flange's modes 1 and 2 give F_T,1-2,Rd = 2 M_pl,1,Rd / m, with prying mode 2 gives F_T,2,Rd =
// (2 M_pl,2,Rd + n ΣF_t,Rd) / (m + n), which lies between 2 M_pl,2,Rd / m and F_T,3,Rd = ΣF_t,Rd
// and so above the former where the bolts are the stronger (HE 200 B, two rows of M20 5.6, end
// plate 25 -> 22 mm: L_b 58.8 -> 55.8 mm against L_b* 56.6 mm, a row's F_T,Rd 166.11 -> 176.40
// kN, the group's 331.90 -> 343.51 kN), and the joint's utilisations fall with it (U_MNV 3.147 ->
// 2.999). Where prying begins so: the T-stub in which it began.
bool prying_began(const List_Facts &base, const List_Facts &weak, const std::string &key) {
    for (const auto &[stub, rows] : base.without_prying) {
        if (key.rfind(stub, 0) != 0) continue;
        const auto w = weak.without_prying.find(stub);
        if ((w == weak.without_prying.end() ? 0 : w->second) < rows) return true;
    }
    return false;
}

bool is_moment_resistance(const std::string &key) {
    const std::string name = name_of(key);
    return name == "Mj,Rd" || name == "Σ(Ftr,Rd·hr)";
}

// The utilisations a weakening or higher loads may lower, as the standard derives them:
// - M_Ed/M_j,Rd where M_j,Rd rose as above;
// - V_Ed/V_j,Rd: V_j,Rd is the sum of the rows' F_vr,Rd beside their tension F_tr,Rd (above),
//   which falls where the compression zone weakens, also under higher loads (the beam flange's
//   M_c,Rd reduced for shear, EN 1993-1-8 6.2.6.7(1) with EN 1993-1-1 6.2.8; IPE 240, V_Ed 180 ->
//   198 kN: F_c,fb,Rd 318.49 -> 271.25 kN, F_tr,Rd 297.4 -> 271.3 kN, V_j,Rd 120.0 -> 136.0 kN,
//   V_Ed/V_j,Rd 1.500 -> 1.456); the row's tension F_tr,Rd stays at or above what it carries;
// - on a weakening (not higher loads) the lever arms of the joint's forces: the column web
//   panel's shear V_wp,Ed = M_d/z - (V_c1 - V_c2)/2, where an end plate's z = z_eq = sum k_eff,r
//   h_r² / sum k_eff,r h_r (6.3.3.1(4)) moves with the rows' stiffness coefficients (k_5 = 0.9
//   l_eff t_p³ / m³), the lower rows' may fall the more (end plate 20 -> 17 mm on an IPE 240: z_eq
//   178.33 -> 178.57 mm, V_wp,Ed 551.80 -> 551.03 kN); on a two-sided joint V_wp,Ed = |M_d,r/z_r -
//   M_d,l/z_l - (V_c1 - V_c2)/2|, the difference of both sides' flange forces, where a side whose
//   lever arm shortens brings a larger force against the other's; and the compression zone's
//   F_c,Ed = M_Ed / z_j + N_Ed with z_j = M_j,Rd / sum F_t,Rd, which grows where the lower rows
//   weaken the more (IPE 360, welds 10/4 -> 9/3 mm: z_j 269.3 -> 279.8 mm);
// - with thinner welds the fatigue points at the welds' toes: their place moves with the weld
//   (the flange weld's toe on the column 169.0 -> 167.6 mm below the top edge), and the stress
//   there with it.
bool may_fall(const std::string &key, Weakening kind, bool moment_resistance_rose, bool rib) {
    const std::string name = name_of(key);
    if (kind == WELDS && (in_rib(key) || (rib && name == "VEd/Vpl,Rd"))) return true;
    if (name == "VEd/Vj,Rd" || (moment_resistance_rose && name == "MEd/Mj,Rd")) return true;
    if (kind == LOADS) return false;
    if (name == "Vc,w,Ed/Vwp,Rd" || key.find("Stützenstegfeld (GZT) |") != std::string::npos) return true;
    if (key.find("Fc,Ed/Fc,Rd") != std::string::npos) return true;
    return kind == WELDS && key.find("(GZE) |") != std::string::npos;
}

// A fatigue point's detail category may rise where a part weakens: the end plate's points at the
// toes of the flange welds are a transverse attachment of length l = t_p + 2^1/2 a (EN 1993-1-9
// Table 8.5, detail 1: 80 up to 50 mm, 71 up to 80 mm, 63 up to 100 mm), which a thinner plate
// shortens (IPE 270, flange welds 12 mm, end plate 35 -> 32 mm: l 52.0 -> 49.0 mm, Δσ_C 71 -> 80
// N/mm², U_Δσx at point 22 0.061 -> 0.055). A utilisation of such a point may fall by the ratio of
// its categories, the interaction U_i = (γ Δσ/Δσ_C)³ + (γ Δτ/Δτ_C)⁵ by its cube; the factor a
// utilisation of the key may fall to, or -1 where no category of its point rose.
double category_bound(const List_Facts &base, const List_Facts &weak, const std::string &key) {
    const auto p = base.point_of_u.find(key);
    if (p == base.point_of_u.end()) return -1;
    double ratio = 1;
    for (const auto &[at, c] : base.categories) {
        if (at.second != p->second || key.rfind(at.first, 0) != 0) continue;
        const auto w = weak.categories.find(at);
        if (w == weak.categories.end()) continue;
        for (std::size_t i = 0; i < c.size() && i < w->second.size(); ++i)
            if (c[i] > 0 && w->second[i] > c[i] + 0.05) ratio = std::min(ratio, c[i] / w->second[i]);
    }
    if (ratio >= 1) return -1;
    return key.find("Interaktion") != std::string::npos ? ratio * ratio * ratio : ratio;
}

// With an end plate 3 mm thinner the bracket is 3 mm longer, its load kept in place: its section at
// the end plate carries M'_d = M_d - V_d t_p, of which the vertical load's part F a grows by F 3 mm
// while a horizontal load's part H e stays; where the two act against each other |M'_d| falls, and
// with it the section's and its welds' utilisations (HE 160 A, F 140 kN, H 400 kN at the upper
// flange: M'_d -22.00 -> -21.58 kNm, U_σ 1.380 -> 1.377).
bool face_moment_fell(const List_Facts &base, const List_Facts &weak, const std::string &key) {
    if (key.find("Querschnittstragfähigkeit im Anschnitt") == std::string::npos &&
        key.find("Schweißnähte am Trägerprofil") == std::string::npos)
        return false;
    for (const auto &[load_case, m] : base.face_moment) {
        if (key.rfind(load_case, 0) != 0) continue;
        const auto w = weak.face_moment.find(load_case);
        return w != weak.face_moment.end() && w->second < m - 0.005;
    }
    return false;
}

// the largest of several utilisations ("Maximale Ausnutzung: max U", "Ausnutzung Teilschnittgrößen
// UGk", "Gesamt: Ausnutzung der Rippen UR")
bool is_largest(const std::string &key) {
    const std::string name = name_of(key);
    return key.find("max U") != std::string::npos || name == "UGk" || name == "UR";
}

// A change that may only weaken the design or raise its loads: no utilisation of a line both
// lists print falls, nor the largest one, and (resistances_too) no resistance rises but those
// the standard lets rise (may_rise). The largest utilisations fall only where one they are the
// largest of may fall:
// - a utilisation of may_fall;
// - a weld too short for its throat to carry load (EN 1993-1-8 4.5.2(2): l_eff < 6 a, "statisch
//   nicht wirksam") carries it once thinner and the weld group it joins is larger: that section's
//   utilisations may fall;
// - a check that the weakening or the loads carry beyond what its method computes is not carried
//   out and has no U (a stress range above 1.5 f_y, EN 1993-1-9 8(1); V_Ed above V_pl,Rd, which
//   leaves the beam flange no bending resistance; thinner flange welds that no longer carry the
//   flange's resistance, 4.10(6));
// - an axial force that the higher loads raise above 5 % of N_pl,Rd ends the joint's bending
//   check, which takes the force into the moment about the compression flange (M_Ed = M_d -
//   N_d z_bu against M_j,Rd, where EN 1993-1-8 6.2.7.1(3) lets it be disregarded), and the force
//   is checked with the moment instead: each flange's own force against its own components
//   ("Nachweis mit Teilschnittgrößen": under a tensile force the compression flange carries less
//   than the tension flange; welded IPE 270, N 50 -> 55 kN at 5 % N_pl,Rd = 53.99 kN: M_Ed/M_j,Rd
//   0.706 -> the flanges' 0.617 and 0.592), or the rows' forces under M, N and V together
//   ("MNV-Interaktion"; bolted IPE 270: 0.456 -> 0.433, below the linear interaction of
//   6.2.7.1(2), M/M_j,Rd + N/N_j,t,Rd = 21.95/58.0 + 55/369.8 = 0.527, which is conservative).
std::vector<std::string> broken_by_weakening(const List_Facts &base, const List_Facts &weak, Weakening kind,
                                             bool utilisations, bool resistances_too) {
    std::vector<std::string> broken;
    char b[400];
    bool moment_resistance_rose = false;
    bool prying_raised = false;  // a T-stub's resistance rose as prying began in it (prying_began)
    if (resistances_too)
        for (const auto &[key, rd] : base.rd_by_key) {
            const auto w = weak.rd_by_key.find(key);
            if (w == weak.rd_by_key.end() || w->second <= rd * 1.0005 + 0.05) continue;
            if (prying_began(base, weak, key)) {
                prying_raised = true;
                continue;
            }
            if (may_rise(key, kind, base.rib) || flange_force_follows_rows(base, weak, key)) {
                moment_resistance_rose = moment_resistance_rose || is_moment_resistance(key);
                continue;
            }
            std::snprintf(b, sizeof b, "Rd %.2f -> %.2f in \"%s\"", rd, w->second, key.c_str());
            broken.push_back(b);
        }
    if (!utilisations) return broken;
    std::vector<std::string> welds_count_anew;  // the sections whose short welds carry load now
    for (const auto &[section, n] : base.short_welds) {
        const auto w = weak.short_welds.find(section);
        if (w == weak.short_welds.end() || w->second < n) welds_count_anew.push_back(section);
    }
    bool largest_may_fall = !welds_count_anew.empty() || weak.not_carried_out > base.not_carried_out ||
                            std::any_of(weak.axial_checks.begin(), weak.axial_checks.end(), [&base](const auto &a) {
                                const auto b = base.axial_checks.find(a.first);
                                return b == base.axial_checks.end() || b->second < a.second;
                            });
    std::vector<std::pair<std::string, double>> largest;  // the falls of the largest ones
    for (const auto &[key, u] : base.u_by_key) {
        const auto w = weak.u_by_key.find(key);
        // below 1 % a utilisation stands on stresses at the list's precision (0.1 N/mm² under
        // loads below 2 kN), where an indented line without a number of its own pairs with another
        // point's when a point's line drops out
        if (w == weak.u_by_key.end() || w->second >= u - 0.0015 || u < 0.01) continue;
        if (kind == END_PLATE && face_moment_fell(base, weak, key)) {
            largest_may_fall = true;
            continue;
        }
        // the joint's checks against the rows' resistances, where a T-stub's rose with prying
        if (prying_raised && key.find("Nachweis der Anschlusstragfähigkeit") != std::string::npos) {
            largest_may_fall = true;
            continue;
        }
        if (const double bound = category_bound(base, weak, key); bound > 0 && w->second >= u * bound - 0.0015) {
            largest_may_fall = true;
            continue;
        }
        if (is_largest(key) && !may_fall(key, kind, moment_resistance_rose, base.rib)) {
            largest.emplace_back(key, w->second);
            continue;
        }
        const std::string &k = key;
        if (may_fall(key, kind, moment_resistance_rose, base.rib) ||
            std::any_of(welds_count_anew.begin(), welds_count_anew.end(),
                        [&k](const std::string &section) { return k.rfind(section, 0) == 0; })) {
            largest_may_fall = true;
            continue;
        }
        std::snprintf(b, sizeof b, "U %.3f -> %.3f in \"%s\"", u, w->second, key.c_str());
        broken.push_back(b);
    }
    if (largest_may_fall) return broken;
    for (const auto &[key, u] : largest) {
        std::snprintf(b, sizeof b, "U %.3f -> %.3f in \"%s\"", base.u_by_key.at(key), u, key.c_str());
        broken.push_back(b);
    }
    if (base.final_max >= 0 && weak.final_max >= 0 && weak.final_max < base.final_max - 0.0015) {
        std::snprintf(b, sizeof b, "max U %.3f -> %.3f", base.final_max, weak.final_max);
        broken.push_back(b);
    }
    return broken;
}

struct Variant {
    std::string what;
    Design design;
    Weakening kind;
    bool utilisations;  // the same parts at higher loads or thinner: no utilisation falls
};

// The weakenings that apply to a design: loads 10 % higher, thinner welds, a thinner end plate in
// the same thickness band, and each stiffener or backing plate taken away.
std::vector<Variant> variants_of(const Design &s) {
    std::vector<Variant> v;
    Design loads = s;
    loads.load_factor = 1.1;
    v.push_back({"loads +10 %", loads, LOADS, true});
    for (int k = 0; k < (s.two_sided ? 2 : 1); ++k) {
        const Side_Design &d = s.side[k];
        const std::string side = k == 0 ? " (right)" : " (left)";
        Design w = s;
        w.side[k].thinner_welds = 1;
        if (d.a_flange > 3 || d.a_web > 3) v.push_back({"welds 1 mm thinner" + side, w, WELDS, true});
        // (not on a haunch: L_k is the haunch's length too, and a longer haunch is deeper at the
        // face)
        if (d.bolted && d.plate_t > 0 && d.alpha_v <= 0) {  // 20 to 35 mm and 3 mm less: within 16 to 40 mm
            // the load acts at a from the end plate's face on the bracket, its moment at the
            // column face is F (a + t_p): the bracket and its load keep their place
            w = s;
            w.side[k].plate_t = d.plate_t - 3;
            w.side[k].L_k = d.L_k + 3;
            w.side[k].a = d.a + 3;
            v.push_back({"end plate 3 mm thinner" + side, w, END_PLATE, true});
        }
        if (d.bolted && d.backing_t > 0) {
            w = s;
            w.side[k].backing_t = 0;
            v.push_back({"backing plate taken away" + side, w, BACKING_PLATE, false});
        }
        if (d.bracket_stiffener) {
            w = s;
            w.side[k].bracket_stiffener = false;
            v.push_back({"bracket stiffener taken away" + side, w, BRACKET_STIFFENER, false});
        }
    }
    if (s.column_stiffeners) {
        Design w = s;
        w.column_stiffeners = false;
        v.push_back({"column web stiffeners taken away", w, COLUMN_STIFFENERS, false});
    }
    return v;
}

// The design of a seed: three streams, each kind of input from the stream it was added with, so
// that what an earlier stream made stays as it was.
// wide: with the kinds of the third stream (widen_more), which earlier seeds' designs lack
Design generated(long design_seed, bool wide = true) {
    Random g{static_cast<std::uint64_t>(design_seed)};
    Random w{~static_cast<std::uint64_t>(design_seed)};
    Random x{static_cast<std::uint64_t>(design_seed) ^ 0xA5A5A5A55A5A5A5Aull};
    Design s = generate(g, w);
    if (wide) widen_more(x, s);
    return s;
}

#if defined(__SANITIZE_ADDRESS__)
#define PROPERTY_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROPERTY_TEST_SANITIZED 1
#endif
#endif
#ifdef PROPERTY_TEST_SANITIZED
// Under the sanitizers a run takes several times as long: the tests that only add runs of the
// same designs (their mirror, twin and read-back, their inputs one by one) take fewer of them.
constexpr long kSanitizedShare = 4;
#else
constexpr long kSanitizedShare = 1;
#endif

long env_number(const char *name, long fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Every property of a design and of each of its weakenings; the faults found.
// The least detailed list leaves out the lines that say why a value may move the other way (a weld
// too short to carry load, an axial force above 5 % of N_pl,Rd): its own properties are checked on
// it, the weakenings on the standard list of the same design.
std::vector<std::string> check_design(const Design &design, const std::string &name) {
    std::vector<std::string> faults;
    const bool light[2] = {design.side[0].F < 2, design.side[design.two_sided ? 1 : 0].F < 2};
    Design s = design;
    if (s.detail == 0) {
        const Run least = run_design(s, (name + "_d0").c_str());
        if (!least.ran) return {"no list was written"};
        for (const std::string &b : broken_in_one_list(least.facts, light)) faults.push_back("detail 0: " + b);
        s.detail = 1;
    }
    const Run base = run_design(s, name.c_str());
    if (!base.ran) return {"no list was written"};
    for (const std::string &b : broken_in_one_list(base.facts, light)) faults.push_back(b);
    // an input the data check refuses (on one side at least) must not pass; what the list says
    // of it is printed, and what it computes of the other side is checked as any list is
    if (base.refused) {
        if (base.text.find("Nachweis erbracht") != std::string::npos)
            faults.push_back("\"Nachweis erbracht\" for an input the data check refused");
        std::string said;
        for (const std::string &l : lines_of(base.text))
            if (l.find("!!") != std::string::npos && said.find(l) == std::string::npos) said += "\n  " + l;
        if (said.empty()) faults.push_back("the data check refused the input without a word in the list");
        std::printf("%s: the data check refused the input:%s\n", name.c_str(), said.c_str());
    }
    const std::vector<Variant> all = variants_of(s);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Variant &v = all[i];
        const Run weak = run_design(v.design, (name + "_w" + std::to_string(i)).c_str());
        if (!weak.ran) {
            faults.push_back(v.what + ": no list was written");
            continue;
        }
        for (const std::string &b : broken_in_one_list(weak.facts, light)) faults.push_back(v.what + ": " + b);
        // a resistance may depend on the loads (a bolt row's shear beside its tension, a flange's
        // bending resistance reduced for shear): resistances only on weakenings
        for (const std::string &b :
             broken_by_weakening(base.facts, weak.facts, v.kind, v.utilisations, v.kind != LOADS))
            faults.push_back(v.what + ": " + b);
    }
    return faults;
}

// The utilisations of `base` that `other` prints otherwise or not at all; `key_of` turns a key of
// `base` into the key the same check has in `other`, and `skip` names the keys not compared.
std::vector<std::string> unequal_utilisations(const std::string &what, const List_Facts &base, const List_Facts &other,
                                              const std::function<std::string(const std::string &)> &key_of,
                                              const std::function<bool(const std::string &)> &skip) {
    std::vector<std::string> faults;
    for (const auto &[key, u] : base.u_by_key) {
        if (skip(key)) continue;
        const auto w = other.u_by_key.find(key_of(key));
        char b[400];
        if (w == other.u_by_key.end()) {
            faults.push_back(what + ": no \"" + key_of(key) + "\"");
        } else if (std::fabs(w->second - u) > 0.0015) {
            std::snprintf(b, sizeof b, "%s: U %.3f -> %.3f in \"%s\"", what.c_str(), u, w->second, key.c_str());
            faults.push_back(b);
        }
    }
    return faults;
}

// The list with its dates and times and its folder names left out: what the same input gives on
// every run.
std::string comparable(const std::string &text, const std::string &tag) {
    std::string out;
    for (const std::string &l : lines_of(text)) {
        if (l.find(tag) != std::string::npos) continue;
        bool dated = false;
        for (std::size_t i = 0; i + 4 < l.size() && !dated; ++i)
            dated = std::isdigit(static_cast<unsigned char>(l[i])) && l[i + 2] == '.' && l[i + 5] == '.' &&
                    std::isdigit(static_cast<unsigned char>(l[i + 1]));
        if (!dated) out += l + "\n";
    }
    return out;
}

// The same design three ways beside itself:
// - the mirror: the bracket on the column's left gives the utilisations it gives on the right;
// - the twin: a two-sided joint whose left bracket is the right one unloaded gives the one-sided
//   joint's utilisations on the right;
// - the round trip: the input written by the program's record writer, read back and written
//   again gives the same list.
std::vector<std::string> check_twins(const Design &design, const std::string &name) {
    std::vector<std::string> faults;
    Design s = design;
    if (s.detail == 0) s.detail = 1;
    const Run base = run_design(s, name.c_str());
    if (!base.ran) return {"no list was written"};
    const Run again = run_design(s, (name + "_r").c_str(), true);
    if (!again.ran)
        faults.push_back("read back: no list was written");
    else if (comparable(again.text, name + "_r") != comparable(base.text, name)) {
        const std::vector<std::string> a = lines_of(comparable(base.text, name)),
                                       b = lines_of(comparable(again.text, name + "_r"));
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        faults.push_back("read back: the list differs from line " + std::to_string(i + 1) + ": \"" +
                         (i < a.size() ? a[i] : "") + "\" -> \"" + (i < b.size() ? b[i] : "") + "\"");
    }
    if (s.two_sided || base.refused) return faults;
    const auto same = [](const std::string &key) { return key; };
    const auto none = [](const std::string &) { return false; };
    Design m = s;
    m.mirrored = true;
    const Run left = run_design(m, (name + "_m").c_str());
    if (!left.ran) faults.push_back("mirrored: no list was written");
    for (const std::string &f : unequal_utilisations("mirrored", base.facts, left.facts, same, none))
        faults.push_back(f);
    if (std::fabs(left.facts.final_max - base.facts.final_max) > 0.0015)
        faults.push_back("mirrored: max U " + std::to_string(base.facts.final_max) + " -> " +
                         std::to_string(left.facts.final_max));
    Design t = s;
    t.twin = true;
    const Run twin = run_design(t, (name + "_t").c_str());
    if (!twin.ran) faults.push_back("twin: no list was written");
    // the one-sided list's chapter "Nachweise" is the two-sided one's "Nachweise rechts"
    const auto right = [](const std::string &key) {
        std::string k = key;
        const std::string from = "Nachweise | ", to = "Nachweise rechts | ";
        const std::size_t at = k.find(from);
        if (at != std::string::npos) k.replace(at, from.size(), to);
        return k;
    };
    // The column web panel of a two-sided joint is checked with both sides' flange forces in a
    // chapter of its own ("Stützenstegfeld (GZT)", one line per load case): the one-sided joint's
    // panel utilisation is that line's U.
    // The largest utilisations of a side are compared through the ones they are the largest of:
    // the one-sided joint's include its panel's.
    const auto panel = [](const std::string &key) {
        return is_largest(key) || key.find("Vc,w,Ed/Vwp,Rd") != std::string::npos ||
               key.find("| Schubkraft im Stützensteg: |") != std::string::npos;
    };
    for (const std::string &f : unequal_utilisations("twin", base.facts, twin.facts, right, panel)) faults.push_back(f);
    std::map<int, double> panel_of_case;  // the two-sided joint's panel U per load case
    for (const std::string &l : lines_of(twin.text)) {
        const std::size_t u = l.find("→ U = ");
        if (l.rfind("Lk ", 0) == 0 && l.find("Vwp,Ed = ") != std::string::npos && u != std::string::npos)
            panel_of_case[std::atoi(l.c_str() + 3)] = std::strtod(l.c_str() + u + std::strlen("→ U = "), nullptr);
    }
    for (const auto &[key, u] : base.facts.u_by_key) {
        if (key.find("Vc,w,Ed/Vwp,Rd") == std::string::npos) continue;
        const std::size_t lk = key.find("#. Lk ");  // the load case's heading, "2.1.1. Lk 1: GZT 1"
        const int n = lk == std::string::npos ? 1 : std::atoi(key.c_str() + lk + 6);
        const auto w = panel_of_case.find(n);
        char b[400];
        if (w == panel_of_case.end())
            std::snprintf(b, sizeof b, "twin: no column web panel of load case %d", n);
        else if (std::fabs(w->second - u) > 0.0015)
            std::snprintf(b, sizeof b, "twin: the column web panel of load case %d U %.3f -> %.3f", n, u, w->second);
        else
            continue;
        faults.push_back(b);
    }
    return faults;
}

// An input the checks take from the user, how it is made weaker on side k (or on the design, for
// the column's and the loads' inputs: a weld or plate thinner, a load larger or farther out, a
// lower grade) and, where the standard lets it move nothing, when and why (still_moves_nothing,
// read on the list before and the design; null: never).
struct Field {
    const char *name;
    bool (*applies)(const Design &, const Side_Design &);
    void (*weaken)(Design &, Side_Design &);
    bool (*may_move_nothing)(const Design &, const Side_Design &, const std::string &list);
};

bool has(const std::string &text, const char *part) { return text.find(part) != std::string::npos; }

// A throat at or above the thickness of the part it joins is a full penetration butt weld, as
// strong as the part: one as thick, 1 mm thinner, is still one (the bracket's flange and web).
bool still_butt(const char *section, bool flange, double a_weakened) {
    test_support::Shipped_Catalogue catalogue;
    const Profile_Record p = example_components::bracket_of(section);
    return a_weakened > (flange ? std::min(p.t_o, p.t_u) : p.t_w) - 0.001;
}

// Whether the joint's weld check counts a weld ("Naht 1: aw = 10.7 mm") at no more than the
// weakened throat: a throat entered above what the check takes for the weld counts at that cap.
bool counted_below(const std::string &list, const char *weld, double a_weakened) {
    for (const std::string &l : lines_of(list)) {
        const std::size_t at = l.find(std::string(weld) + ": aw = ");
        if (at == std::string::npos) continue;
        const double aw = std::strtod(l.c_str() + at + std::strlen(weld) + 7, nullptr);
        if (aw <= a_weakened + 0.05) return true;
    }
    return false;
}

// Where the load stands: on a carrier's web root width (at most 150 mm here) or over the
// spreading length s_s centred at a; a load whose spread reaches past the bracket's end is set
// back to the end by the data check, and further out it stands there still.
double load_spread(const Side_Design &d) { return d.no_carrier || d.carrier_ribs ? d.s_s : 150; }

const Field kFields[] = {
    {"load distance a", [](const Design &, const Side_Design &d) { return d.a + 20 + load_spread(d) / 2 < d.L_k; },
     [](Design &, Side_Design &d) { d.a += 20; }, nullptr},
    {"flange weld throat", [](const Design &, const Side_Design &d) { return d.a_flange > 3; },
     [](Design &, Side_Design &d) { d.a_flange -= 1; },
     [](const Design &, const Side_Design &d, const std::string &list) {
         return still_butt(d.bracket, true, d.a_flange - 1) || counted_below(list, "Naht 1", d.a_flange - 1);
     }},
    {"web weld throat", [](const Design &, const Side_Design &d) { return d.a_web > 3; },
     [](Design &, Side_Design &d) { d.a_web -= 1; },
     [](const Design &, const Side_Design &d, const std::string &list) {
         return still_butt(d.bracket, false, d.a_web - 1) || counted_below(list, "Naht 4", d.a_web - 1);
     }},
    {"bracket stiffener thickness", [](const Design &, const Side_Design &d) { return d.bracket_stiffener; },
     [](Design &, Side_Design &d) { d.stiffener_t = (d.stiffener_t > 0 ? d.stiffener_t : 15) - 3; }, nullptr},
    {"end plate thickness",
     [](const Design &, const Side_Design &d) { return d.bolted && d.plate_t > 0 && d.alpha_v <= 0; },
     [](Design &, Side_Design &d) {
         d.plate_t -= 3;
         d.L_k += 3;
         d.a += 3;
     },
     nullptr},
    {"bolt class",
     [](const Design &, const Side_Design &d) { return d.bolted && d.bolt_size >= 0 && d.bolt_class > 0; },
     [](Design &, Side_Design &d) { d.bolt_class -= 1; }, nullptr},
    // a backing plate too small to reach the column's root radius or beyond the outer tension
    // rows is not counted (EN 1993-1-8 Table 6.4 with 6.2.6.4.1), as the list says
    {"backing plate thickness", [](const Design &, const Side_Design &d) { return d.bolted && d.backing_t > 4; },
     [](Design &, Side_Design &d) { d.backing_t -= 2; },
     [](const Design &, const Side_Design &, const std::string &list) {
         return has(list, "Flanschverstärkung: ") && has(list, "nicht wirksam");
     }},
    {"rib thickness", [](const Design &, const Side_Design &d) { return d.rib_t > 4; },
     [](Design &, Side_Design &d) { d.rib_t -= 2; }, nullptr},
    {"rib weld throat", [](const Design &, const Side_Design &d) { return d.rib_t > 0 && d.a_R > 3; },
     [](Design &, Side_Design &d) { d.a_R -= 1; }, nullptr},
    {"spreading length s_s",
     [](const Design &, const Side_Design &d) { return (d.no_carrier || d.carrier_ribs) && d.s_s >= 20; },
     [](Design &, Side_Design &d) { d.s_s -= 10; }, nullptr},
    {"vertical load F", [](const Design &, const Side_Design &) { return true; },
     [](Design &, Side_Design &d) { d.F *= 1.1; }, nullptr},
    {"horizontal load H", [](const Design &, const Side_Design &d) { return d.H != 0; },
     [](Design &, Side_Design &d) { d.H *= 1.1; }, nullptr},
    {"fatigue load", [](const Design &s, const Side_Design &d) { return s.fatigue && d.F_fat > 0; },
     [](Design &, Side_Design &d) { d.F_fat *= 1.1; }, nullptr},
    // the damage equivalence factor scales the normal stress ranges: where the points checked
    // carry none, it moves nothing
    {"damage equivalence factor", [](const Design &s, const Side_Design &d) { return s.fatigue && d.F_fat > 0; },
     [](Design &, Side_Design &d) { d.lambda_sigma = 0.415; },
     [](const Design &, const Side_Design &, const std::string &list) { return !has(list, "Δσx,f = "); }},
    {"second case's F", [](const Design &s, const Side_Design &d) { return s.two_cases && d.F2 > 0; },
     [](Design &, Side_Design &d) { d.F2 *= 1.1; }, nullptr},
};

const Field kColumnFields[] = {
    {"column stiffener thickness", [](const Design &s, const Side_Design &) { return s.column_stiffeners; },
     [](Design &s, Side_Design &) { s.column_stiffener_t = 10; }, nullptr},
    {"column axial force", [](const Design &s, const Side_Design &) { return s.N_c != 0; },
     [](Design &s, Side_Design &) { s.N_c *= 1.1; }, nullptr},
    {"column moment", [](const Design &s, const Side_Design &) { return s.M_c != 0; },
     [](Design &s, Side_Design &) { s.M_c *= 1.1; }, nullptr},
    {"uniform steel", [](const Design &s, const Side_Design &) { return s.column_grade < 0 && s.grade > 0; },
     [](Design &s, Side_Design &) { s.grade -= 1; }, nullptr},
};

// Whether any utilisation or resistance of the list moved.
bool moved(const List_Facts &a, const List_Facts &b) {
    const auto differ = [](const std::map<std::string, double> &x, const std::map<std::string, double> &y) {
        if (x.size() != y.size()) return true;
        for (const auto &[key, v] : x) {
            const auto w = y.find(key);
            if (w == y.end() || std::fabs(w->second - v) > 1e-9) return true;
        }
        return false;
    };
    return differ(a.u_by_key, b.u_by_key) || differ(a.rd_by_key, b.rd_by_key) ||
           std::fabs(a.final_max - b.final_max) > 1e-9;
}

// Each input of the design that the checks use, made weaker, moves a value the list prints.
std::vector<std::string> check_fields(const Design &design, const std::string &name) {
    std::vector<std::string> faults;
    Design s = design;
    s.detail = 2;  // the most detailed list, which prints the values that do not govern too
    const Run base = run_design(s, name.c_str());
    if (!base.ran) return {"no list was written"};
    if (base.refused) return faults;
    bool not_done = false;
    for (const char *said : {"nicht anwendbar", "nicht nachgewiesen", "nicht durchgeführt", "nicht zugelassen",
                             "Fehler in den Eingabedaten", "Fehler bei der Berechnung", "nicht ermittelbar"})
        not_done = not_done || has(base.text, said);
    int n = 0;
    const auto sweep = [&](const Field &f, int k) {
        Design w = s;
        if (!f.applies(w, w.side[k])) return;
        f.weaken(w, w.side[k]);
        const Run weak = run_design(w, (name + "_f" + std::to_string(n++)).c_str());
        const std::string what = std::string(f.name) + (k == 0 ? " (right)" : " (left)");
        // Beside the field's own reasons, any input may move nothing where the check that takes
        // it was not carried out (the list names it), and on a side whose loads are all light
        // (below 2 kN), whose utilisations stand below the list's precision.
        const bool excused = (f.may_move_nothing && f.may_move_nothing(s, s.side[k], base.text)) || not_done ||
                             (s.side[k].F < 2 && s.side[k].F2 < 2);
        if (!weak.ran)
            faults.push_back(what + ": no list was written");
        else if (!weak.refused && !excused && !moved(base.facts, weak.facts))
            faults.push_back(what + " made weaker moves no value of the list");
    };
    for (int k = 0; k < (s.two_sided ? 2 : 1); ++k)
        for (const Field &f : kFields) sweep(f, k);
    for (const Field &f : kColumnFields) sweep(f, 0);
    return faults;
}

// wide: with the kinds of the third stream (widen_more)
void expect_properties(long design_seed, bool wide = true) {
    const Design s = generated(design_seed, wide);
    const std::vector<std::string> faults = check_design(s, "property_" + std::to_string(design_seed));
    EXPECT_TRUE(faults.empty()) << "BRACKET_PROPERTY_SEED=" << design_seed << "\n"
                                << describe(s) << "\n"
                                << joined(faults);
}

}  // namespace

// On every design and on each of its weakenings, every property above. Found on the way and
// mended: a side that failed its joint check left the column web panel of a two-sided joint to
// the other side's resistance alone (seed 367: a stiffened web's where the stiffeners stood at the
// other bracket's flanges), and a side that could not be completed named a ratio of c/t to its
// class limit as its largest utilisation (seed 254).
TEST(DesignProperties, HoldOnEveryGeneratedDesign) {
    const long seed = env_number("BRACKET_PROPERTY_SEED", 1);
    const long count = env_number("BRACKET_PROPERTY_DESIGNS", 40);
    // each design has a seed of its own, so that a failing one is run again alone with
    // BRACKET_PROPERTY_SEED=<its seed> BRACKET_PROPERTY_DESIGNS=1
    for (long i = 0; i < count; ++i) expect_properties(seed + i);
}

// The designs beyond the range above (made as the generator made them then, without the kinds of
// its third stream) on which a property broke where the standard moves the value the other way,
// each held now by the rule that says why: a fatigue point whose detail category
// rises with a thinner end plate (seeds 144, 222, 248, 264, 442, 1218, 2170; category_bound), and
// the flanges' compression of the M-N-V interaction, which follows the rows' tension where a row
// no longer limits the rows below it or the column flange without stiffeners carries more (seeds
// 277, 413; flange_force_follows_rows); and where the reader paired one fatigue point's line with
// another's, or missed a point left unchecked above 1.5 f_y (seeds 1217, 2104, 2137); and the
// section at a thinner end plate whose moment falls (seed 2294; face_moment_fell), a row's limit by
// the triangle that follows the row above it (seed 1118), and a side with a light load beside a
// loaded one (seeds 2168, 2266).
TEST(DesignProperties, HoldOnTheDesignsFoundBeyondTheRange) {
    for (const long design_seed :
         {144L, 222L, 248L, 264L, 277L, 413L, 442L, 1118L, 1217L, 1218L, 2104L, 2137L, 2168L, 2170L, 2266L, 2294L})
        expect_properties(design_seed, false);
    // with the kinds of the third stream: a triangular rib's checks at the force it may add, which
    // are no utilisations (2531), a component's part for a group of rows, whose values are the
    // group's (4115), and the bearing of an end plate on a column flange of another grade (3226,
    // 3530: the joint's ΣF_b,Rd was the thinner plate's by f_y t where the other bore less)
    for (const long design_seed : {2531L, 3226L, 3530L, 4115L}) expect_properties(design_seed);
}

// The designs of the wider generator beyond the range above on which a property broke where the
// standard moves the value the other way or the reader took a value for what it is not, each held
// now by the rule that says why: a triangular rib's share that grows with thinner flange welds
// (seeds 239, 272, 308, 445, 448; in_rib and may_rise), the rib's checks at the force it may add
// (seeds 158, 169, 243, 966; rib_credit), the axial force above 5 % of N_pl,Rd in one load
// case of two (seed 490), and a T-stub whose resistance rises as a thinner end plate shortens its
// bolts' grip below the length at which prying begins (seed 834; prying_began). Found on the way
// and mended: a haunched section's c/t above its class limit, whose failing line the final
// result took for a utilisation (seeds 2656, 2877: max U 1.899 and 1.410 where the largest
// utilisations were 1.308 and 0.917); the side is now refused by the class rule.
TEST(DesignProperties, HoldOnTheWiderDesignsFoundBeyondTheRange) {
    for (const long design_seed : {158L, 169L, 239L, 243L, 272L, 308L, 445L, 448L, 490L, 834L, 966L, 2656L, 2877L})
        expect_properties(design_seed);
}

// On the first designs of the same seeds (BRACKET_PROPERTY_FIELD_DESIGNS, default 20, 5 under the
// sanitizers, as each input's weakening is a run of its own): each input the checks use moves a
// value when weakened.
TEST(DesignProperties, EveryInputTheChecksUseMovesAValue) {
    const long seed = env_number("BRACKET_PROPERTY_SEED", 1);
    const long count = env_number("BRACKET_PROPERTY_FIELD_DESIGNS", 20 / kSanitizedShare);
    for (long i = 0; i < count; ++i) {
        const long design_seed = seed + i;
        const Design s = generated(design_seed);
        const std::vector<std::string> faults = check_fields(s, "fields_" + std::to_string(design_seed));
        EXPECT_TRUE(faults.empty()) << "BRACKET_PROPERTY_SEED=" << design_seed << "\n"
                                    << describe(s) << "\n"
                                    << joined(faults);
    }
}

// On the same designs (a quarter of them under the sanitizers): the mirror, the unloaded twin and
// the round trip (check_twins).
TEST(DesignProperties, MirrorTwinAndRoundTripGiveTheSameList) {
    const long seed = env_number("BRACKET_PROPERTY_SEED", 1);
    const long count = env_number("BRACKET_PROPERTY_DESIGNS", 40 / kSanitizedShare);
    for (long i = 0; i < count; ++i) {
        const long design_seed = seed + i;
        const Design s = generated(design_seed);
        const std::vector<std::string> faults = check_twins(s, "twins_" + std::to_string(design_seed));
        EXPECT_TRUE(faults.empty()) << "BRACKET_PROPERTY_SEED=" << design_seed << "\n"
                                    << describe(s) << "\n"
                                    << joined(faults);
    }
}

}  // namespace BRACKET_TEST_FILE_ID
