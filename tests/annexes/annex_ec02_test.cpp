// The EN 1990 and EN 1992 blocks of an annex set: their defaults, the "#EC0" and "#EC2" sections
// written and read back, every older layout of both sections, the range check, compare and copy,
// and the two sections inside a whole annex file.
#include "annex_ec012.h"

#include "annex_file.h"
#include "normref.h"
#include "stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace BRACKET_TEST_FILE_ID {

namespace {

FILE *open_text(const std::string &text) {
    return fmemopen(const_cast<char *>(text.data()), text.size(), "r");
}

// ---- EN 1990 ----

Nad_EC0_Block ec0_defaults() {
    Nad_EC0_Block b{};
    Nad_EC0_Defaults(&b);
    return b;
}

std::string ec0_written(const Nad_EC0_Block &b) {
    return test_support::written([&](FILE *f) { Nad_EC0_Write_Block(f, &b); });
}

int ec0_read(const std::string &text, Nad_EC0_Block *b, int positioned = 1) {
    FILE *f = open_text(text);
    const int r = Nad_EC0_Read_Block(f, b, positioned);
    std::fclose(f);
    return r;
}

// A section of an older layout with value number n holding 10 + n / 100 (two decimals exactly):
// bridge situations of layout 3 and below carry 14 pairs (no "Fußgängerverkehr"), psi2E only
// from layout 5.
double marked(int n) { return 10 + n / 100.0; }

std::string ec0_layout_text(int layout) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(2);
    for (int n = 1; n <= 56; ++n) o << ' ' << marked(n) << (n % 2 ? "" : "\n");
    for (int j = 0; j < 12; ++j) {
        for (int i = 0; i < 3; ++i) o << ' ' << marked(Nad_EC0_Category(j) + 1 + i);
        o << '\n';
    }
    o << ' ' << layout << '\n';
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 15; ++k) {
            if (layout <= 3 && k == 7) continue;
            const int n = Nad_EC0_Bridge_Gamma(s, k) + 1;
            o << ' ' << marked(n) << ' ' << marked(n + 1) << '\n';
        }
    for (int n = 225; n <= 383; ++n) o << ' ' << marked(n) << ((n - 224) % 3 ? "" : "\n");
    if (layout >= 5)
        for (int j = 0; j < 12; ++j) o << ' ' << marked(Nad_EC0_Category(j) + 4);
    return o.str();
}

TEST(NadEC0, DefaultsWrittenAndReadBack) {
    const Nad_EC0_Block d = ec0_defaults();
    EXPECT_EQ(d.layout, 0);
    // spot values of each group: gamma_G of buildings, psi of "Wohn-, Büroräume", the bridges'
    // "Schienenverkehr Lastgruppe 11 bis 31", the railway markers and the factor a
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Building_Gamma(0, 0)], 1.35);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Building_Gamma(2, 6) + 1], 1.0);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Category(0) + 2], 0.3);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Bridge_Gamma(0, 8)], 1.45);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Bridge_Gamma(3, 4) + 1], 0.0);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Rail(8) + 1], NAD_EC0_MARK_A_EARTH);
    EXPECT_DOUBLE_EQ(d.values[Nad_EC0_Factor_A(2)], 0.60);

    const std::string text = ec0_written(d);
    // 28 + 12 lines, the layout line, 60 + 53 lines and the psi2E line without a line end
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28 + 12 + 1 + 60 + 53);
    EXPECT_EQ(text.rfind(" 1.35 1.00\n 1.50 0.00\n", 0), 0u);
    EXPECT_NE(text.find("\n 5\n 1.35 1.00\n"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    // the three markers of the factor a are written with two decimals
    EXPECT_NE(text.find(" 0.80 -0.10 0.00\n 0.80 -0.10 0.00\n"), std::string::npos);
    EXPECT_NE(text.find(" 0.80 -0.20 0.00\n"), std::string::npos);

    Nad_EC0_Block r{};
    ASSERT_EQ(ec0_read(text, &r), 0);
    EXPECT_EQ(r.layout, 5);
    EXPECT_EQ(Nad_EC0_Compare_Block(&r, &d), 0);
    EXPECT_DOUBLE_EQ(r.values[Nad_EC0_Rail(0) + 1], NAD_EC0_MARK_A);
    EXPECT_DOUBLE_EQ(r.values[Nad_EC0_Rail(8) + 1], NAD_EC0_MARK_A_EARTH);
    EXPECT_EQ(ec0_written(r), text);
}

TEST(NadEC0, OlderLayouts) {
    const Nad_EC0_Block d = ec0_defaults();
    for (int layout : {3, 4, 5}) {
        Nad_EC0_Block b = ec0_defaults();
        ASSERT_EQ(ec0_read(ec0_layout_text(layout), &b), 0) << layout;
        EXPECT_EQ(b.layout, layout);
        for (int s = 0; s < 4; ++s) {
            const int road = Nad_EC0_Bridge_Gamma(s, 6), foot = Nad_EC0_Bridge_Gamma(s, 7);
            if (layout <= 3) {
                // "Fußgängerverkehr" takes the gamma values of "Straßenverkehr"
                EXPECT_DOUBLE_EQ(b.values[foot], b.values[road]) << s;
                EXPECT_DOUBLE_EQ(b.values[foot + 1], b.values[road + 1]) << s;
                EXPECT_DOUBLE_EQ(b.values[road], marked(road + 1));
            } else {
                EXPECT_DOUBLE_EQ(b.values[foot], marked(foot + 1)) << layout << s;
            }
            // the pairs behind the missing one land on their own actions
            const int last = Nad_EC0_Bridge_Gamma(s, 14);
            EXPECT_DOUBLE_EQ(b.values[last + 1], marked(last + 2)) << layout << s;
        }
        EXPECT_DOUBLE_EQ(b.values[382], marked(383)) << layout;
        for (int j = 0; j < 12; ++j) {
            const int e = Nad_EC0_Category(j) + 3;
            EXPECT_DOUBLE_EQ(b.values[e], layout >= 5 ? marked(e + 1) : d.values[e]) << layout << j;
        }
    }
}

TEST(NadEC0, OlderListEntry) {
    // an entry of the older list file: the label line decides how many building groups follow
    const std::string values =
        " 1.11 1.12\n 1.13 1.14\n 1.15 1.16\n 1.17 1.18\n 1.19 1.20\n 1.21 1.22\n 1.23 1.24\n";
    std::string triples;
    for (int j = 0; j < 12; ++j) triples += " 0.11 0.22 0.33\n";
    {
        Nad_EC0_Block b = ec0_defaults();
        const std::string text = " Bemessung\n 17\n Lastfaktoren 0\n" + values + triples;
        EXPECT_EQ(ec0_read(text, &b, 0), 0);
        EXPECT_DOUBLE_EQ(b.values[0], 1.11);
        EXPECT_DOUBLE_EQ(b.values[13], 1.24);
        // the other building situations keep their defaults; the triples follow value 14
        EXPECT_DOUBLE_EQ(b.values[14], 1.00);
        EXPECT_DOUBLE_EQ(b.values[Nad_EC0_Building_Gamma(2, 6)], 1.00);
        EXPECT_DOUBLE_EQ(b.values[Nad_EC0_Category(11) + 2], 0.33);
        EXPECT_EQ(b.layout, 2);   // no layout number: a section of buildings only
    }
    {
        // no label before the next entry: nothing read, the stream back where it stood
        Nad_EC0_Block b = ec0_defaults();
        const std::string text = " 1.5 1.5\n#NAD\n Lastfaktoren\n 9.9\n";
        FILE *f = open_text(text);
        EXPECT_EQ(Nad_EC0_Read_Block(f, &b, 0), 0);
        EXPECT_EQ(std::ftell(f), 0);
        std::fclose(f);
        const Nad_EC0_Block d = ec0_defaults();
        EXPECT_EQ(Nad_EC0_Compare_Block(&b, &d), 0);
    }
}

TEST(NadEC0, CompareCopyAndShortSections) {
    Nad_EC0_Block a = ec0_defaults(), b = ec0_defaults();
    b.layout = 7;
    b.values[200] += 0.00009;
    EXPECT_EQ(Nad_EC0_Compare_Block(&a, &b), 0);
    b.values[200] += 0.00002;
    EXPECT_EQ(Nad_EC0_Compare_Block(&a, &b), 1);
    Nad_EC0_Copy_Block(&a, &b);
    EXPECT_EQ(a.layout, 0);
    EXPECT_EQ(Nad_EC0_Compare_Block(&a, &b), 0);
    // a section that ends inside the bridge values keeps the defaults behind the break
    Nad_EC0_Block s = ec0_defaults();
    EXPECT_EQ(ec0_read(ec0_layout_text(5).substr(0, 900), &s), 1);
    EXPECT_DOUBLE_EQ(s.values[0], marked(1));
    EXPECT_DOUBLE_EQ(s.values[382], 0.60);
}

// ---- EN 1992 ----

Nad_EC2_Block ec2_defaults() {
    Nad_EC2_Block b{};
    Nad_EC2_Defaults(&b);
    return b;
}

std::string ec2_written(const Nad_EC2_Block &b) {
    return test_support::written([&](FILE *f) { Nad_EC2_Write_Block(f, &b); });
}

int ec2_read(const std::string &text, Nad_EC2_Block *b) {
    FILE *f = open_text(text);
    const int r = Nad_EC2_Read_Block(f, b);
    std::fclose(f);
    return r;
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The section of a block as an older layout L writes it: the lines of the newest writer that
// layout L holds (lines 1-7, the layout number, and each later group from its layout on), with
// gamma_M,fi right behind line 11 in layout 19.
std::string ec2_layout_text(const Nad_EC2_Block &b, int layout, bool stop_after_layout = false) {
    const std::vector<std::string> w = lines_of(ec2_written(b));   // w[0] is line 1
    std::string out;
    for (int i = 0; i < 7; ++i) out += w[static_cast<size_t>(i)] + "\n";
    out += " " + std::to_string(layout) + "\n";
    if (stop_after_layout) return out;
    struct Group {
        int from, first_line, last_line;
    } groups[] = {{1, 9, 9},    {2, 10, 10},  {3, 11, 11},  {4, 12, 12},  {5, 13, 13},  {6, 14, 14},
                  {7, 15, 19},  {8, 20, 20},  {9, 21, 21},  {10, 22, 22}, {11, 23, 23}, {12, 24, 24},
                  {15, 25, 26}, {16, 27, 27}, {17, 28, 29}};
    for (const Group &g : groups) {
        if (layout < g.from) return out;
        for (int l = g.first_line; l <= g.last_line; ++l) out += w[static_cast<size_t>(l - 1)] + "\n";
        if (layout == 19 && g.from == 3) out += " 1.700000\n";
    }
    if (layout >= 18) out += w[29].substr(0, w[29].find(' ', 1)) + "\n";
    if (layout >= 20) out += w[29].substr(w[29].find(' ', 1)) + "\n";
    return out;
}

TEST(NadEC2, Defaults) {
    const Nad_EC2_Block b = ec2_defaults();
    EXPECT_EQ(b.layout, 20);
    EXPECT_EQ(b.option, 0);
    const double gc[] = {1.5, 1.5, 1.5, 1.2}, gs[] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(b.gamma_c[i], gc[i]);
        EXPECT_DOUBLE_EQ(b.gamma_s[i], gs[i]);
    }
    EXPECT_DOUBLE_EQ(b.c_rd_c, 0.18);
    EXPECT_DOUBLE_EQ(b.v_min, 0.0525);
    EXPECT_DOUBLE_EQ(b.k1_shear, 0.15);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(b.stress_k[4], 0.65);
    EXPECT_STREQ(b.exposure_names[1], "X0 ");
    EXPECT_STREQ(b.surface_names[3], "sehr glatt");
    EXPECT_STREQ(b.situation_names[3], "au\xE1" "ergew\x94hnlich");
}

TEST(NadEC2, StandardDefaultsPerCode) {
    const Nad_EC2_Block d = ec2_defaults();
    for (int code : {4, 21}) {
        Nad_EC2_Block b{};
        Nad_EC2_Standard_Defaults(code, &b);
        EXPECT_EQ(Nad_EC2_Compare_Block(&b, &d), 0) << code;
        EXPECT_EQ(ec2_written(b), ec2_written(d)) << code;
    }
    const int edition = NormRef_Get_Concrete_Edition();
    struct Case {
        int code, edition;
        double c, mu, nu;
    } cases[] = {{1, 1, 2.4, 1.0, 0.75}, {1, 0, 0.5, 0.9, 0.7}, {0, 1, 2.4, 1.0, 0.75}, {22, 0, 0.5, 0.9, 0.7}};
    for (const Case &c : cases) {
        NormRef_Set_Concrete_Edition(c.edition);
        Nad_EC2_Block b = ec2_defaults();
        b.stress_k[0] = 0.55;   // kept by the second set
        Nad_EC2_Standard_Defaults(c.code, &b);
        EXPECT_STREQ(b.surface_names[0], "verzahnt");
        EXPECT_DOUBLE_EQ(b.joint_c[0], c.c) << c.code << c.edition;
        EXPECT_DOUBLE_EQ(b.joint_mu[0], c.mu) << c.code << c.edition;
        EXPECT_DOUBLE_EQ(b.joint_nu[0], c.nu) << c.code << c.edition;
        EXPECT_DOUBLE_EQ(b.stress_k[0], 0.55);
        EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
        EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
        EXPECT_DOUBLE_EQ(b.crack_k4, 1.0 / 3.6);
        EXPECT_EQ(b.k2_mode, 1);
        EXPECT_EQ(Nad_EC2_Compare_Block(&b, &d), 1);
    }
    NormRef_Set_Concrete_Edition(edition);
}

TEST(NadEC2, DefaultsWrittenAndReadBack) {
    const Nad_EC2_Block d = ec2_defaults();
    const std::string text = ec2_written(d);
    EXPECT_EQ(lines_of(text).size(), 30u);
    EXPECT_EQ(text.rfind(" 2 2 2 2 2 2 2 2 2 1.000000 0.000000", 0), 0u);
    EXPECT_NE(text.find("\n 20\n"), std::string::npos);
    EXPECT_NE(text.find("\n 0.600000  0.450000  0.800000  1.000000 0.650000\n"), std::string::npos);
    Nad_EC2_Block r{};
    EXPECT_EQ(ec2_read(text, &r), 0);
    EXPECT_EQ(r.layout, 20);
    EXPECT_EQ(Nad_EC2_Compare_Block(&r, &d), 0);
    EXPECT_EQ(ec2_written(r), text);
}

// A block whose every value differs from the defaults, so that each read token shows.
Nad_EC2_Block ec2_marked() {
    Nad_EC2_Block b = ec2_defaults();
    b.v_min = 0.035;
    b.nu_shear = 0.55;
    b.nu_torsion = 0.45;
    b.nu_light = 0.44;
    b.nu_light_torsion = 0.33;
    b.reserved_2 = 7;
    b.reserved_1 = 8;
    b.nu1_light = 0.41;
    b.gamma_c_sls = 1.3;
    b.gamma_s_sls = 1.2;
    b.deflection_k[0] = 1.11;
    b.k_p = 1.7;
    b.spare_factor = 0.66;
    b.lambda_c_factor = 0.4;
    b.theta0_inverse = 300;
    b.gamma_m_fi = 1.7;
    b.option = 1;
    b.fire_k = 1.2;
    b.stress_k[0] = 0.5;
    b.stress_k[4] = 0.6;
    b.bridge_gamma_c[3] = 1.4;
    b.r_inf[0] = 0.8;
    b.bridge_k1 = 0.13;
    return b;
}

TEST(NadEC2, OlderLayouts) {
    const Nad_EC2_Block m = ec2_marked(), d = ec2_defaults();
    struct Case {
        int layout;
        int option;   // the option of the block written
    } cases[] = {{0, 0}, {6, 0}, {12, 0}, {13, 0}, {14, 0}, {16, 1}, {19, 0}, {20, 0}};
    for (const Case &c : cases) {
        Nad_EC2_Block src = m;
        src.option = c.option;
        Nad_EC2_Block b{};
        const int L = c.layout;
        EXPECT_GE(ec2_read(ec2_layout_text(src, L), &b), 0) << L;
        EXPECT_EQ(b.layout, L);
        // the first layout is read in every layout
        EXPECT_DOUBLE_EQ(b.nu_shear, 0.55) << L;
        EXPECT_DOUBLE_EQ(b.reserved_2, L == 12 ? 0.0 : 7.0) << L;
        // older files stored v_min without gamma_C and had no torsion values of their own
        EXPECT_DOUBLE_EQ(b.v_min, L < 7 ? 0.035 * 1.5 : 0.035) << L;
        EXPECT_DOUBLE_EQ(b.nu_torsion, L < 7 ? 0.55 : 0.45) << L;
        EXPECT_DOUBLE_EQ(b.nu_light_torsion, L < 7 ? 0.44 : 0.33) << L;
        EXPECT_DOUBLE_EQ(b.nu1_light, L >= 1 ? 0.41 : 0.5) << L;
        EXPECT_DOUBLE_EQ(b.reserved_1, L >= 1 && L != 12 ? 8.0 : 0.0) << L;
        EXPECT_DOUBLE_EQ(b.k_p, L >= 6 ? 1.7 : 1.5) << L;
        EXPECT_DOUBLE_EQ(b.deflection_k[0], L >= 4 ? 1.11 : 1.0) << L;
        EXPECT_DOUBLE_EQ(b.lambda_c_factor, L >= 3 ? 0.4 : 0.5) << L;
        // the serviceability factors: only from layout 14, and never the skipped tokens of 12
        EXPECT_DOUBLE_EQ(b.gamma_c_sls, L >= 14 ? 1.3 : 1.0) << L;
        EXPECT_DOUBLE_EQ(b.spare_factor, L >= 12 ? 0.66 : 0.7) << L;
        EXPECT_DOUBLE_EQ(b.theta0_inverse, L >= 18 ? 300.0 : 200.0) << L;
        EXPECT_DOUBLE_EQ(b.gamma_m_fi, 1.0) << L;
        // the EN 1992-2 values of sections before layout 17
        EXPECT_EQ(b.option, L >= 7 ? c.option : 0) << L;
        if (L < 17 && b.option == 0) {
            EXPECT_DOUBLE_EQ(b.bridge_gamma_c[3], 1.2) << L;
            EXPECT_DOUBLE_EQ(b.r_inf[0], 1.0) << L;
            EXPECT_DOUBLE_EQ(b.r_sup[1], 1.0) << L;
        }
        if (L == 16) {
            EXPECT_DOUBLE_EQ(b.bridge_gamma_c[3], 1.3);
            EXPECT_DOUBLE_EQ(b.r_inf[0], 0.95);
            EXPECT_DOUBLE_EQ(b.r_inf[1], 0.90);
            EXPECT_DOUBLE_EQ(b.stress_k[0], 0.5);   // read, not replaced
            EXPECT_DOUBLE_EQ(b.stress_k[4], 0.6);
            EXPECT_DOUBLE_EQ(b.bridge_k1, 0.13);
        }
        if (L >= 17) {
            EXPECT_DOUBLE_EQ(b.bridge_gamma_c[3], 1.4) << L;
            EXPECT_DOUBLE_EQ(b.r_inf[0], 0.8) << L;
        }
    }
    // a section that ends right behind its layout number: defaults behind it, layout 20
    Nad_EC2_Block b{};
    EXPECT_LT(ec2_read(ec2_layout_text(m, 20, true), &b), 0);
    EXPECT_EQ(b.layout, 20);
    EXPECT_DOUBLE_EQ(b.nu_shear, 0.55);
    EXPECT_DOUBLE_EQ(b.v_min, 0.035);   // no conversion either
    EXPECT_DOUBLE_EQ(b.nu1_light, d.nu1_light);
    EXPECT_DOUBLE_EQ(b.theta0_inverse, 200.0);
}

TEST(NadEC2, LongWordInPlaceOfReserved) {
    // the token behind cot_theta_max of a damaged file: 2000 characters, read without overrun
    std::vector<std::string> w = lines_of(ec2_written(ec2_marked()));
    std::istringstream line4(w[3]);
    std::vector<std::string> tokens;
    for (std::string t; line4 >> t;) tokens.push_back(t);
    tokens[3] = "1" + std::string(1999, '5');
    std::string rebuilt;
    for (const std::string &t : tokens) rebuilt += " " + t;
    w[3] = rebuilt;
    std::string text;
    for (const std::string &l : w) text += l + "\n";
    Nad_EC2_Block b{};
    EXPECT_GE(ec2_read(text, &b), 0);
    EXPECT_GT(b.reserved_2, 1e100);          // the first 511 digits
    EXPECT_DOUBLE_EQ(b.nu1, 0.6);            // the token behind it lands where it belongs
    EXPECT_DOUBLE_EQ(b.theta0_inverse, 300.0);
}

TEST(NadEC2, RangeCheckCompareAndCopy) {
    Nad_EC2_Block b = ec2_defaults();
    b.hsc_class = 4;
    b.fire_steel_class = 2;
    b.reserved_switch = 3;
    b.nu_mode = 0;
    b.lambda_c_mode = 7;
    b.gamma_m_fi = 1.3;
    Nad_EC2_Block counted = b;
    EXPECT_EQ(Nad_EC2_Check_Block(&counted, 0), 4);
    EXPECT_EQ(counted.hsc_class, 4);
    EXPECT_DOUBLE_EQ(counted.gamma_m_fi, 1.0);
    EXPECT_EQ(Nad_EC2_Check_Block(&b, 1), 4);
    EXPECT_EQ(b.hsc_class, 1);
    EXPECT_EQ(b.fire_steel_class, 0);
    EXPECT_EQ(b.reserved_switch, 1);
    EXPECT_EQ(b.nu_mode, 2);
    EXPECT_EQ(b.lambda_c_mode, 7);
    EXPECT_EQ(Nad_EC2_Check_Block(&b, 0), 0);
    // under a German option the two fire factors become 1.0
    Nad_EC2_Block g = ec2_defaults();
    g.option = 1;
    Nad_EC2_Check_Block(&g, 0);
    EXPECT_DOUBLE_EQ(g.fire_k, 1.0);
    EXPECT_DOUBLE_EQ(g.fire_km, 1.0);

    const Nad_EC2_Block d = ec2_defaults();
    struct Diff {
        const char *what;
        void (*change)(Nad_EC2_Block &);
        int differs;
    } diffs[] = {
        {"0.00009 in a real", [](Nad_EC2_Block &x) { x.r_inf[1] += 0.00009; }, 0},
        {"0.00011 in a real", [](Nad_EC2_Block &x) { x.r_inf[1] += 0.00011; }, 1},
        {"first real", [](Nad_EC2_Block &x) { x.c_min_dur[0] += 0.00011; }, 1},
        {"reserved_1", [](Nad_EC2_Block &x) { x.reserved_1 = 5; }, 0},
        {"a name", [](Nad_EC2_Block &x) { x.surface_names[0][0] = 'X'; }, 0},
        {"a mode switch", [](Nad_EC2_Block &x) { x.bridge_nu1_mode = 1; }, 1},
        {"reserved_switch", [](Nad_EC2_Block &x) { x.reserved_switch = 2; }, 1},
        {"option", [](Nad_EC2_Block &x) { x.option = 1; }, 1},
        {"layout 0, otherwise different", [](Nad_EC2_Block &x) { x.layout = 0, x.alpha_cc = 9; }, 0},
    };
    for (const Diff &c : diffs) {
        Nad_EC2_Block x = d;
        c.change(x);
        EXPECT_EQ(Nad_EC2_Compare_Block(&d, &x), c.differs) << c.what;
        EXPECT_EQ(Nad_EC2_Compare_Block(&x, &d), c.differs) << c.what;
    }
    EXPECT_EQ(Nad_EC2_Compare_Block(nullptr, &d), 1);

    Nad_EC2_Block zero{};
    Nad_EC2_Copy_Block(&zero, &d);
    EXPECT_EQ(zero.layout, 0);
    zero.layout = 20;
    EXPECT_EQ(Nad_EC2_Compare_Block(&zero, &d), 0);
    EXPECT_STREQ(zero.situation_names[0], d.situation_names[0]);
}

// ---- both sections inside an annex file ----

TEST(NadEC02, AnnexFileSections) {
    Nad_Annex_Set s{};
    Nad_Annex_Set_Defaults(&s);
    s.option = 1;
    s.ec0.values[Nad_EC0_Foot(3)] = 0.35;
    s.ec2.alpha_cc = 0.85;
    s.ec2.gamma_c[3] = 1.3;
    const std::string text = test_support::written([&](FILE *f) { EXPECT_EQ(Nad_File_Write(f, &s), 1); });
    const size_t ec0 = text.find("\n\n#EC0\n"), ec2 = text.find("\n\n#EC2\n"), ec3 = text.find("\n\n#EC3\n");
    ASSERT_NE(ec0, std::string::npos);
    EXPECT_LT(ec0, ec2);
    EXPECT_LT(ec2, ec3);
    Nad_Annex_Set r{};
    Nad_Annex_Set_Defaults(&r);
    FILE *f = open_text(text);
    Nad_File_Status status{};
    ASSERT_NE(Nad_File_Read(f, &r, &status), 0);
    std::fclose(f);
    EXPECT_STREQ(status.damaged, "");
    EXPECT_EQ(Nad_EC0_Compare_Block(&r.ec0, &s.ec0), 0);
    EXPECT_DOUBLE_EQ(r.ec2.alpha_cc, 0.85);
    EXPECT_EQ(Nad_EC2_Compare_Block(&r.ec2, &s.ec2), 0);
    // a broken "#EC2" section is named in the status, the other sections still read
    std::string broken = text;
    broken.replace(ec2 + 7, 20, " x");
    Nad_Annex_Set b{};
    Nad_Annex_Set_Defaults(&b);
    f = open_text(broken);
    Nad_File_Read(f, &b, &status);
    std::fclose(f);
    EXPECT_STREQ(status.damaged, "#EC2");
    EXPECT_DOUBLE_EQ(b.ec0.values[Nad_EC0_Foot(3)], 0.35);
}

} // namespace

}  // namespace BRACKET_TEST_FILE_ID
