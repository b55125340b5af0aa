// What a profile name says: its class, the round-tube series (diameters with their wall ranges,
// parsing and clamping, the tube of a series and wall in the catalogue) and the profile series
// that group the catalogue's designations by family.
#include "profil.h"

#include "io_text.h"
#include "vexowin_env.h"
#include "vexowin_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

const Profil_Tube_Row Profil_Tube_Series[PROFIL_TUBE_SERIES] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

const char *const Profil_Tube_Walls[PROFIL_TUBE_WALLS] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0", " 4.5",
    " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5", "20.0",
    "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0",
};

namespace {

int upper_char(int c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

int class_of_family(char family) {
    switch (family) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    default: return 0;
    }
}

// Reads every record of DATA/PROFIL in file order and calls fn(name, values) for each, the name
// upper case and cut as every reader cuts it; the count of records, or -1 without a readable
// catalogue.
template <class Fn> int each_catalogue_record(Fn fn) {
    const char *data = NXEGetEnv("DATA");
    if (!data || !*data) return -1;
    std::string path = std::string(data) + "/PROFIL";
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    int count = Profil_Catalogue_Count(f);
    int n = 0;
    if (count > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        unsigned char b[PROFIL_RECORD_SIZE];
        while (n < count && std::fread(b, 1, sizeof b, f) == sizeof b) {
            Profil_Catalogue_Record r;
            Profil_Decode_Catalogue_Record(b, &r);
            char name[PROFIL_NAME_SIZE];
            int k = 0;
            while (k < PROFIL_NAME_SIZE - 1 && b[k] && b[k] != ' ') {
                name[k] = static_cast<char>(upper_char(b[k]));
                ++k;
            }
            name[k] = '\0';
            ++n;
            if (!fn(name, r.values)) break;
        }
    }
    std::fclose(f);
    return n;
}

// The profile series: each a list of families in a fixed order, each family with a fixed number
// of places, so that a position names the same place whatever the catalogue holds (series 5,
// position 32 is IPE300: 23 places of I sections come before the IPE sections). The places of a
// family hold the catalogue's designations of the family by size: nominal depth (the first number
// of the name), then width, then area (mass or wall thickness). The I, IPE and S sections keep
// their sizes below 100 mm depth after the others (I80 after I600, IPE80 after the IPE 750 sizes,
// S75 after S100).
//
// Each family lists a window of its sizes: the series' first and last designations stand at the
// family's first and last places wherever the catalogue holds them. A family's window begins at
// its first designation (`first`) and ends at its last (`last`) where the catalogue holds them;
// sizes outside the window stay in the catalogue and are found by their names, but no place of the
// series names them. More sizes than places: the window keeps the places next to its held end
// (both ends held: the first sizes and the last one). Fewer sizes than places with the last
// designation held: the empty places lie before the last one, never after it.
// A designation of the series that gives the width (C150X51X12.2) also stands for the catalogue's
// name of the same size without it (C150X12.2).
struct Series_Family {
    const char *prefix;  // a designation of the family: the prefix followed by a digit
    int places;
    int min_depth = 0;            // smaller nominal depths are not listed
    bool small_last = false;      // depths below 100 mm after the others
    const char *first = nullptr;  // the size at the family's first place
    const char *last = nullptr;   // the size at the family's last place
};
struct Series_List {
    int families;
    Series_Family family[7];
};
const Series_List series_table[PROFIL_SERIES_COUNT + 1] = {
    {0, {}},
    {5,
     {{"1/2I", 7, 300, false, "1/2I300"},
      {"1/2IPB", 9, 300},
      {"1/2IPBL", 9, 300},
      {"1/2IPBV", 10, 300},
      {"1/2IPE", 8, 300, false, nullptr, "1/2IPE600"}}},
    {1, {{"C", 22, 0, false, "C150X51X12.2"}}},
    {1, {{"DIL", 19}}},
    {5, {{"HD", 66}, {"HE", 96}, {"HL", 4}, {"HP", 23}, {"HX", 5}}},
    {7,
     {{"I", 23, 0, true, "I100"},
      {"IPE", 26, 0, true},
      {"IPEA", 16},
      {"IPEO", 13},
      {"IPER", 15},
      {"IPEV", 5},
      {"IPN", 16, 0, false, nullptr, "IPN550"}}},
    {1, {{"L", 109, 0, false, "L20X3", "L200X24"}}},
    {1, {{"M", 3}}},
    {1, {{"MSH", 390, 0, false, "MSH40X40X2.6"}}},
    {1, {{"S", 6, 0, true, "S100X70X11.5", "S75X60X8.5"}}},
    {2, {{"T", 14}, {"TB", 5}}},
    {1, {{"U", 24, 0, false, nullptr, "U400"}}},
    {1, {{"W", 175, 0, false, "W130X130X23.8"}}},
    {1, {{"Z", 9}}},
};

// The family letter PROFIL gives the profile of this name (the name cut at its first blank, as
// every search of PROFIL cuts it), or 0 when the catalogue does not hold it or cannot be read.
char catalogue_family(const char *name) {
    FILE *f = Profil_Open_Catalogue(NXEGetEnv("DATA"));
    if (!f) return 0;
    char key[64];
    std::snprintf(key, sizeof key, "%s", name);
    float values[PROFIL_VALUE_COUNT];
    char code[5];
    const int hit = Profil_Catalogue_Search(key, f, Profil_Catalogue_Count(f), values, code);
    std::fclose(f);
    return hit > 0 ? code[3] : 0;
}

bool in_family(const char *name, const char *prefix) {
    const size_t n = std::strlen(prefix);
    return std::strncmp(name, prefix, n) == 0 && name[n] >= '0' && name[n] <= '9';
}

}  // namespace

int Profil_Class_Of_Name(const char *name) {
    if (!name) return 0;
    if (Profil_Newer_Catalogue_In_Force()) {
        char key[37];
        Str_Copy_Fit(name, key, sizeof key, 3);
        const Profil_Cache_Node *n = Profil_Find_Cached(key);
        if (n && n->family != 'E') {
            int c = class_of_family(n->family);
            if (c) return c;
        }
    }
    int c0 = upper_char(static_cast<unsigned char>(name[0]));
    int c1 = c0 ? upper_char(static_cast<unsigned char>(name[1])) : 0;
    switch (c0) {
    case '1':
    case 'T':
    case 0xAB:  // ½ in code page 850
        return 2;
    case 'C':
    case 'U': return 3;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M':
        // M names the rectangular hollow sections (MSH...) and the American M beams (M100X8.9),
        // which are I sections: a name M and a digit that PROFIL holds takes the class of its
        // family there (the newer catalogue answered above for the names it holds)
        if (c1 >= '0' && c1 <= '9' && !Profil_Newer_Catalogue_In_Force()) {
            const int held = class_of_family(catalogue_family(name));
            if (held) return held;
        }
        return 4;
    case 'Q': return c1 == 'R' ? 4 : 0;
    case 'R': return c1 == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
    }
}

void Profil_Find_Round_Tube(int series, int wall, char *name) {
    if (!name) return;
    std::strcpy(name, " ??? ");
    if (series < 0 || series >= PROFIL_TUBE_SERIES) return;
    const Profil_Tube_Row &row = Profil_Tube_Series[series];
    if (wall < row.first || wall > row.last) return;
    const double d = std::atof(row.diameter), t = std::atof(Profil_Tube_Walls[wall]);
    // every catalogue name that reads as a round tube is a candidate; others are skipped
    each_catalogue_record([&](const char *n, const float *) {
        float dn, tn;
        if (std::sscanf(n, "R%fX%f", &dn, &tn) != 2) return true;
        if (std::fabs(d - dn) < 0.01 && std::fabs(t - tn) < 0.01) {
            std::snprintf(name, PROFIL_NAME_SIZE, "%s", n);
            return false;
        }
        return true;
    });
}

int Profil_Parse_Round_Tube(const char *name, int *series, int *wall_pos, int *wall) {
    if (series) *series = -1;
    if (wall_pos) *wall_pos = -1;
    if (wall) *wall = -1;
    if (!name || name[0] != 'R') return 0;
    char copy[100];
    std::snprintf(copy, sizeof copy, "%s", name);
    copy[0] = ' ';
    for (char *p = copy; *p; ++p)
        if (*p == 'X') *p = ' ';
    float d, t;
    if (std::sscanf(copy, "%f%f", &d, &t) != 2) return 0;
    for (int s = 0; s < PROFIL_TUBE_SERIES; ++s) {
        if (std::fabs(std::atof(Profil_Tube_Series[s].diameter) - d) >= 0.01) continue;
        if (series) *series = s;
        for (int w = Profil_Tube_Series[s].first; w <= Profil_Tube_Series[s].last; ++w)
            if (std::fabs(std::atof(Profil_Tube_Walls[w]) - t) < 0.01) {
                if (wall) *wall = w;
                if (wall_pos) *wall_pos = w - Profil_Tube_Series[s].first;
                return 1;
            }
        return 0;
    }
    return 0;
}

void Profil_Clamp_Round_Tube(int *series, int *wall, int *wall_pos) {
    if (!series || !wall) return;
    if (*series < 0) *series = 0;
    if (*series >= PROFIL_TUBE_SERIES) *series = PROFIL_TUBE_SERIES - 1;
    const Profil_Tube_Row &row = Profil_Tube_Series[*series];
    if (*wall < row.first) *wall = row.first;
    if (*wall > row.last) *wall = row.last;
    if (wall_pos) *wall_pos = *wall - row.first;
}

void Profil_Fill_Tube_Diameters(int list, int colour) {
    for (const auto &row : Profil_Tube_Series) Fill_Stringlist_of_PS(list, colour, row.diameter);
}

void Profil_Fill_Tube_Walls(int series, int list, int colour) {
    if (series < 0 || series >= PROFIL_TUBE_SERIES) return;
    for (int w = Profil_Tube_Series[series].first; w <= Profil_Tube_Series[series].last; ++w)
        Fill_Stringlist_of_PS(list, colour, Profil_Tube_Walls[w]);
}

int Profil_Series_Count(int series) {
    if (series < 1 || series > PROFIL_SERIES_COUNT) return 0;
    int n = 0;
    for (int k = 0; k < series_table[series].families; ++k) n += series_table[series].family[k].places;
    return n;
}

namespace {

// A name of the form <prefix><depth>X<width>X<mass> without its width (<prefix><depth>X<mass>);
// any other name as it stands.
std::string without_width(const char *name, const char *prefix) {
    const std::string n(name);
    const size_t first = n.find('X', std::strlen(prefix));
    if (first == std::string::npos) return n;
    const size_t second = n.find('X', first + 1);
    if (second == std::string::npos) return n;
    return n.substr(0, first) + n.substr(second);
}

}  // namespace

int Profil_Series_Name(int series, int position, char *name) {
    if (name) name[0] = '\0';
    if (position < 0 || position >= Profil_Series_Count(series)) return 0;
    const Series_List &list = series_table[series];
    int k = 0;
    while (position >= list.family[k].places) position -= list.family[k++].places;
    const Series_Family &family = list.family[k];
    struct Member {
        std::string name;
        int last;  // 1: listed after the others
        double depth, width, area;
    };
    std::vector<Member> members;
    each_catalogue_record([&](const char *n, const float *v) {
        if (!in_family(n, family.prefix)) return true;
        const double depth = std::atof(n + std::strlen(family.prefix));
        if (depth < family.min_depth) return true;
        members.push_back({n, family.small_last && depth < 100 ? 1 : 0, depth, v[1], v[4]});
        return true;
    });
    std::sort(members.begin(), members.end(), [](const Member &a, const Member &b) {
        return std::tie(a.last, a.depth, a.width, a.area, a.name) < std::tie(b.last, b.depth, b.width, b.area, b.name);
    });
    // the window between the family's first and last designation, where the catalogue holds them
    auto at = [&](const char *n) {
        if (!n) return members.end();
        const std::string given(n), short_form = without_width(n, family.prefix);
        return std::find_if(members.begin(), members.end(),
                            [&](const Member &m) { return m.name == given || m.name == short_form; });
    };
    const bool first_held = at(family.first) != members.end();
    if (first_held) members.erase(members.begin(), at(family.first));
    const bool last_held = at(family.last) != members.end();
    if (last_held) members.erase(at(family.last) + 1, members.end());
    // one entry per place; an empty entry is a place the catalogue leaves empty
    const size_t places = static_cast<size_t>(family.places);
    std::vector<const Member *> place;
    for (const Member &m : members) place.push_back(&m);
    if (place.size() > places) {
        if (!last_held) {
            place.resize(places);
        } else if (!first_held) {
            place.erase(place.begin(), place.end() - static_cast<std::ptrdiff_t>(places));
        } else {
            const Member *end = place.back();
            place.resize(places - 1);
            place.push_back(end);
        }
    } else if (last_held) {
        place.insert(place.end() - 1, places - place.size(), nullptr);
    }
    // a place the catalogue leaves empty names no profile: the name of an unknown section
    if (position >= static_cast<int>(place.size()) || !place[static_cast<size_t>(position)]) {
        if (name) std::strcpy(name, "???");
        return 0;
    }
    if (name) std::snprintf(name, PROFIL_NAME_SIZE, "%s", place[static_cast<size_t>(position)]->name.c_str());
    return 1;
}
