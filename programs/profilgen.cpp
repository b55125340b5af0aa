// profilgen: builds the rolled-profile catalogue PROFIL from the dimension tables in a folder
// (CSV files with "# family:" and "# code:" lines) and the round-tube series, computing every
// section value from the dimensions. A table of I sections may add two lines: "# also named: P"
// gives every row a second designation P<size> (DIN 1025-1 names the IPN sections I<h>), and
// "# halves: P" adds for every row the tee of its upper half, P<size> (1/2IPE200 from IPE200).
// <size> is the first number in the row's name. A table of family T holds rolled tees with their
// published A, e, I_y and I_z, which the catalogue takes as they stand (take_published). A table of
// I sections or of channels may give the published values of each row after its dimensions; no
// value of the catalogue then lies above the published one (cap_at_published).
//
//     profilgen <folder of the CSV tables> <PROFIL to write>
//
// Exit status 0 when the catalogue was written whole, 1 otherwise (the reason on standard error).
#include "profil.h"
#include "profil_values.h"
#include "wiring.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string &s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, sep)) out.push_back(cur);
    return out;
}

std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool number(const std::string &s, double *out) {
    char *end = nullptr;
    *out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *trim(end).c_str() == '\0';
}

Profil_Catalogue_Record make(const std::string &name, const char *code, char family, const float *values) {
    Profil_Catalogue_Record r{};
    std::memcpy(r.name, name.data(), std::min(name.size(), sizeof r.name));
    std::memcpy(r.values, values, sizeof r.values);
    std::memcpy(r.code, code, 3);
    r.code[3] = family;
    return r;
}

// The first run of digits in a designation: 300 of IPE300 and of HE300B.
std::string size_of(const std::string &name) {
    const size_t a = name.find_first_of("0123456789");
    if (a == std::string::npos) return "";
    return name.substr(a, name.find_first_not_of("0123456789", a) - a);
}

bool fail(const std::string &file, int line, const std::string &why) {
    std::fprintf(stderr, "profilgen: %s:%d: %s\n", file.c_str(), line, why.c_str());
    return false;
}

// The published values of a rolled tee: A in cm2, e (flange top to centroid) in mm, Iy and Iz in
// cm4.
struct Published_Tee {
    double a, e, iy, iz;
};

// A rolled tee (EN 10055) has a tapered web and flange whose slopes its table does not give; the
// tee with parallel faces of the table's dimensions lies above the published values (I_y by 6 to
// 11 %). The catalogue takes the published A, e, I_y and I_z as they stand and the elastic moduli
// from them; the values no table publishes (plastic moduli, I_T, I_w) are the parallel-face tee's
// scaled down by the ratio of the published to the parallel-face value of their axis (a plastic
// modulus falls at least as fast as the second moment when material near the foot goes), and
// never raised above the parallel-face value. false when the published values make no tee.
bool take_published(const Profil_Dimensions &d, const Published_Tee &p, float *v) {
    const double h = d.h / 10, b = d.b / 10, e = p.e / 10;  // cm
    if (!(p.a > 0 && p.iy > 0 && p.iz > 0 && e > 0 && e < h)) return false;
    const double ry = std::min(1.0, p.iy / v[9]), rz = std::min(1.0, p.iz / v[10]), ra = std::min(1.0, p.a / v[4]);
    v[4] = float(p.a);
    v[6] = float(e);
    v[9] = v[13] = float(p.iy);
    v[10] = v[18] = float(p.iz);
    v[14] = float(p.iy / e);
    v[15] = float(p.iy / (h - e));
    v[19] = v[20] = float(p.iz / (b / 2));
    v[16] = v[17] = float(v[16] * ry);
    v[21] = v[22] = float(v[21] * rz);
    v[23] = float(v[23] * std::min({ra, ry, rz}));
    v[24] = float(v[24] * std::min(ry, rz));
    return true;
}

// The published values of an I section or a channel, in the order of its table's columns: A in
// cm2, I_y, I_z, I_T in cm4, I_w in cm6, W_el,y, W_pl,y, W_el,z, W_pl,z in cm3 (a channel's W_el,z
// the smaller one, to its flange tips).
constexpr int kPublished = 9;

// A section whose table gives no radii, or radii derived from another dimension (the American S
// and C shapes: neither fillets nor the rounded flange tips; the M beams: a root radius derived
// from k_des), lies above some of its published values: I_z and I_w where the missing tips count,
// A and I where a derived radius is too large. Each value computed from the dimensions that lies
// above the published one takes the published value, so the catalogue never holds more than the
// section has. An I section is doubly symmetric and a channel symmetric about y, so the principal
// values are those of y and z. A channel's W_el,z to the back of its web is capped at the published
// I_z over the centroid's distance from the back that the published I_z and W_el,z give. false
// when a published value is no positive number or makes no channel.
bool cap_at_published(char family, const Profil_Dimensions &d, const double *p, float *v) {
    for (int k = 0; k < kPublished; ++k)
        if (!(p[k] > 0)) return false;
    auto cap = [](float &value, double published) {
        if (std::fabs(value) > published) value = float(value < 0 ? -published : published);
    };
    const int at[kPublished] = {4, 9, 10, 23, 24, 14, 16, 19, 21};
    for (int k = 0; k < kPublished; ++k) cap(v[at[k]], p[k]);
    cap(v[15], p[5]);  // W_el,y at the other extreme fibre
    if (family == 'U') {
        // values 19 and 20 are the moduli to the two sides; the smaller one is the tips'
        const double back = d.b / 10 - p[2] / p[7];  // cm, the centroid from the back of the web
        if (!(back > 0)) return false;
        float &tips = v[19] <= v[20] ? v[19] : v[20], &web = v[19] <= v[20] ? v[20] : v[19];
        cap(tips, p[7]);
        cap(web, p[2] / back);
    } else {
        cap(v[20], p[7]);  // W_el,z at the other tip
    }
    v[13] = v[9];
    v[18] = v[10];
    v[17] = v[16];
    v[22] = v[21];
    return true;
}

// Reads one table and appends its profiles.
bool read_table(const std::filesystem::path &path, std::vector<Profil_Catalogue_Record> &out) {
    std::ifstream in(path);
    const std::string file = path.filename().string();
    if (!in) return fail(file, 0, "cannot be read");
    char family = 0;
    std::string code, also, halves;
    std::string line;
    bool header = false;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        line = trim(line);
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line.rfind("# family:", 0) == 0) family = trim(line.substr(9))[0];
            if (line.rfind("# code:", 0) == 0) code = trim(line.substr(7));
            if (line.rfind("# also named:", 0) == 0) also = trim(line.substr(13));
            if (line.rfind("# halves:", 0) == 0) halves = trim(line.substr(9));
            continue;
        }
        if (!header) {  // the column names
            header = true;
            continue;
        }
        if (code.size() != 3) return fail(file, n, "no three-character code line");
        const auto f = split(line, ',');
        std::vector<double> x;
        for (size_t i = (family == 'R' ? 0 : 1); i < f.size(); ++i) {
            double v;
            if (family == 'R' && i == 2) break;
            if (!number(trim(f[i]), &v)) return fail(file, n, "not a number: " + f[i]);
            x.push_back(v);
        }
        float values[PROFIL_VALUE_COUNT];
        if (family == 'D' || family == 'U') {
            const bool published = f.size() == 8 + kPublished;
            if (f.size() != 8 && !published)
                return fail(file, n, "expected 8 columns, or 17 with the published values");
            Profil_Dimensions d{family, x[0], x[1], x[2], x[3], x[4], x[5], x[6], 0};
            // where the given flange thickness lies on a tapered flange, from the tip: the
            // American tables (ASTM A6) give the mean thickness of the outstand from the tip to
            // the web's face, the European ones the thickness at a fixed point of the flange
            const bool american = code == "A6M";
            if (family == 'D') d.tf_at = american ? (d.b - d.tw) / 4 : d.b / 4;
            if (family == 'U') d.tf_at = american ? (d.b - d.tw) / 2 : d.h <= 300 ? d.b / 2 : (d.b - d.tw / 2) / 2;
            if (!Profil_Compute_Values(&d, values)) return fail(file, n, "dimensions make no section");
            if (published && !cap_at_published(family, d, &x[7], values))
                return fail(file, n, "published values make no section");
            const std::string name = trim(f[0]);
            out.push_back(make(name, code.c_str(), family, values));
            if ((!also.empty() || !halves.empty()) && (family != 'D' || size_of(name).empty()))
                return fail(file, n, "second names and halves are made of I sections with a size in their name");
            if (!also.empty()) out.push_back(make(also + size_of(name), code.c_str(), family, values));
            if (!halves.empty()) {
                Profil_Dimensions t = d;
                t.family = 'T';
                t.h = d.h / 2;
                if (!Profil_Compute_Values(&t, values)) return fail(file, n, "its half makes no section");
                out.push_back(make(halves + size_of(name), code.c_str(), 'T', values));
            }
        } else if (family == 'T') {
            if (f.size() != 10) return fail(file, n, "expected 10 columns");
            const Published_Tee pub{x[5], x[6], x[7], x[8]};
            Profil_Dimensions d{'T', x[0], x[1], x[2], x[2], x[3], x[4], 0, 0};
            if (!Profil_Compute_Values(&d, values)) return fail(file, n, "dimensions make no section");
            if (!take_published(d, pub, values)) return fail(file, n, "published values make no section");
            out.push_back(make(trim(f[0]), code.c_str(), 'T', values));
        } else if (family == 'L') {
            if (f.size() != 6) return fail(file, n, "expected 6 columns");
            Profil_Dimensions d{'L', x[0], x[1], x[2], x[2], x[3], x[4], 0, 0};
            if (!Profil_Compute_Values(&d, values)) return fail(file, n, "dimensions make no section");
            out.push_back(make(trim(f[0]), code.c_str(), 'L', values));
        } else if (family == 'R') {
            if (f.size() != 3) return fail(file, n, "expected 3 columns");
            for (const std::string &w : split(trim(f[2]), ' ')) {
                double t;
                if (trim(w).empty()) continue;
                if (!number(trim(w), &t)) return fail(file, n, "not a wall: " + w);
                Profil_Dimensions d{'R', x[0], x[1], t, t, 1.5 * t, t, 0, 0};
                if (!Profil_Compute_Values(&d, values)) return fail(file, n, "dimensions make no section");
                char name[64];
                std::snprintf(name, sizeof name, "MSH%gX%gX%.1f", x[0], x[1], t);
                out.push_back(make(name, code.c_str(), 'R', values));
            }
        } else {
            return fail(file, n, "no family line (D, U, T, L or R)");
        }
    }
    return true;
}

// One circular hollow section for each diameter and wall of the round-tube series.
bool add_round_tubes(std::vector<Profil_Catalogue_Record> &out) {
    for (const Profil_Tube_Row &row : Profil_Tube_Series)
        for (int w = row.first; w <= row.last; ++w) {
            const double dia = std::atof(row.diameter), t = std::atof(Profil_Tube_Walls[w]);
            Profil_Dimensions d{'K', dia, dia, t, t, 0, 0, 0, 0};
            float values[PROFIL_VALUE_COUNT];
            if (!Profil_Compute_Values(&d, values)) return fail("round tubes", w, "no section");
            std::string name = "R" + trim(row.diameter) + "X" + trim(Profil_Tube_Walls[w]);
            out.push_back(make(name, "210", 'K', values));
        }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    Wire_Profilgen();
    if (argc != 3) {
        std::fprintf(stderr, "usage: profilgen <folder of the CSV tables> <PROFIL to write>\n");
        return 1;
    }
    std::vector<std::filesystem::path> tables;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(argv[1], ec))
        if (e.path().extension() == ".csv") tables.push_back(e.path());
    if (ec || tables.empty()) {
        std::fprintf(stderr, "profilgen: no tables in %s\n", argv[1]);
        return 1;
    }
    std::sort(tables.begin(), tables.end());
    std::vector<Profil_Catalogue_Record> records;
    for (const auto &t : tables)
        if (!read_table(t, records)) return 1;
    if (!add_round_tubes(records)) return 1;
    if (!Profil_Write_Catalogue(argv[2], records.data(), static_cast<int>(records.size()))) {
        std::fprintf(stderr, "profilgen: %s not written (a name empty, too long or twice, or the file)\n", argv[2]);
        return 1;
    }
    std::printf("profilgen: %zu profiles written to %s\n", records.size(), argv[2]);
    return 0;
}
