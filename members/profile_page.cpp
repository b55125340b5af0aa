// Input-page block of one member section. Each block drawn on a page has a slot of its own (the
// profile link of its library profile, the manager button's cell and its class list); the record
// is the caller's and every node points into it, so a click changes it in place and the page is
// built again, which looks the profile up, matches its type and validates the section anew.
#include "profile_page.h"
#include "app_numbers.h"
#include "profile_pictures.h"

#include "gfx_colours.h"
#include "mat_page.h"
#include "page_rows.h"
#include "page_widgets.h"
#include "plat_cp850.h"
#include "profil_link_section.h"
#include "str_rec.h"
#include "svarea.h"
#include "profil.h"
#include "tool_start_util.h"
#include "vexowin_curob.h"
#include "vexowin_draw.h"
#include "vexowin_env.h"
#include "vexowin_msg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The pick list of catalogue profiles that stands in for the profile manager where it is not
// installed: the families of the catalogue's names that the block allows (the letters before the
// size: HE, IPE, ...), and the names of the family chosen.
struct Pick_List {
    std::string source;  // the catalogue and allowed classes it was read for
    Profile_Family_Lists lists;
    std::vector<SvArea_Choice_Item> family_items, name_items;
    int family = -1, name = -1;              // the choices' cells; -1: none chosen
    bool shown = false;                      // the lists were shown since they were read
    int shown_family = -1, shown_name = -1;  // what the page showed last
    bool family_picked = false;              // a family chosen whose size is not chosen yet
    std::string picked_over;                 // the section's name (as compared) when it was chosen
};

struct Profile_Page_Slot {
    Profil_Link link;
    int button;  // set by the profile manager button
    char texts[PROFILE_PAGE_CLASSES][11];
    SvArea_Choice_Item items[PROFILE_PAGE_CLASSES];
    Pick_List pick;
    // per record the block shows (a page shows several, the column and the brackets): the last
    // catalogue name found for it, which a name typed anew that the catalogue does not hold, or an
    // emptied name, gets back; and the name its field held after the last build, so that a
    // different name there on the next build is one the user typed
    struct Names {
        const Profile_Record *of = nullptr;
        std::string good, shown;
        bool was_shown = false;
    };
    std::vector<Names> names;
    // the record this block showed as a parametric section last: switched back to the catalogue,
    // it takes its catalogue name again without a word (the name was emptied, not by the user)
    const Profile_Record *parametric_of = nullptr;

    Names &names_of(const Profile_Record *p) {
        for (Names &n : names)
            if (n.of == p) return n;
        names.push_back(Names{p, {}, {}, false});
        return names.back();
    }
};

struct Profile_Page_State {
    int setup_done = 0;
    int manager_present = 0;
    int slot_index = 0;
    int message_shown = 0;
    Profile_Page_Slot slots[PROFILE_PAGE_SLOTS] = {};
};

Profile_Page_State state;

const char *class_text(int type) {
    static const char *const texts[PROFILE_PAGE_CLASSES] = {
        "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
        "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
        "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil "_cp, "Hohlkasten", "Trapez    "};
    return texts[type];
}

// The family letter of a class for the profile manager's filter; 0 for none.
char family_letter(int type) {
    static const char letters[PROFILE_PAGE_CLASSES] = {0,   0,   0,   'L', 'D', 'D', 'U', 'D', 'R',
                                                       'K', 'D', 'T', 'U', 'D', 'Z', 'T', 0,   0};
    if (type >= PROFILE_PAGE_CLASSES) return 'D';
    return type < 0 ? 0 : letters[type];
}

bool i_shaped(int type) { return Profile_Type_Matches(PROFILE_I, type) != 0; }

int count_allowed(const int *allowed) {
    int n = 0;
    while (allowed && n < PROFILE_PAGE_CLASSES && allowed[n] >= 0) ++n;
    return n;
}

bool any_class(const int *allowed, int count) { return std::find(allowed, allowed + count, 0) != allowed + count; }

bool listed(const int *allowed, int count, int type) {
    return std::find(allowed, allowed + count, type) != allowed + count;
}

// The filter of the profile manager: every family for a list with 0, else the distinct letters of
// the allowed classes in list order, at most 9.
std::string manager_filter(const int *allowed, int count) {
    if (any_class(allowed, count)) return "ZKULTDR";
    std::string f;
    for (int i = 0; i < count && f.size() < 9; ++i) {
        const char c = family_letter(allowed[i]);
        if (c && f.find(c) == std::string::npos) f += c;
    }
    return f;
}

// The class list of a slot: 16 classes, or all 18 for the programs that edit boxes and trapezoids.
int class_count() {
    const int app = CurOb_Application_Number();
    return app == APP_PLATE_BUCKLING || app == APP_FATIGUE || app == APP_LOAD_INTRODUCTION || app == 180 ? 18 : 16;
}

void fill_class_list(Profile_Page_Slot &s, int editable, const int *allowed, int count) {
    const Screen_Colour_Set &c = Screen_Colours;
    const int app = CurOb_Application_Number();
    const bool colours = editable && count > 0;
    const bool any = any_class(allowed, count);
    for (int t = 0; t < PROFILE_PAGE_CLASSES; ++t) {
        Str_Copy_Bounded(s.texts[t], class_text(t), sizeof s.texts[t]);
        int colour = c.light_grey;
        if (colours && t == 0) {
            colour = c.blue;
        } else if (colours && (any || listed(allowed, count, t))) {
            switch (t) {
            case 1: case 2: case 16: case 17: colour = c.green; break;
            case 3: case 6: case 11: case 12: case 15: colour = app == 156 || app == APP_PLATE_BUCKLING ? c.black : c.brown; break;
            case 8: case 9: case 14: colour = app == 156 ? c.black : c.brown; break;
            default: colour = c.black; break;
            }
        }
        s.items[t].colour = colour;
        s.items[t].text = s.texts[t];
    }
}

void set_blank_name(char *name) {
    name[0] = 0;
    Str_Pad_Blanks(name, PROFILE_NAME_LEN + 1);
}

// Everything a block draws with: view area, columns, steps, colours and the enable state.
struct Block {
    Profile_Record *p;
    int area, x, row, short_step, editable;
    int colour, unit_colour;

    int *cell() const { return Gfx_Next_Page_Item(editable ? 1 : 0); }
    void text(int tx, int ty, const char *t, int font = -1) const {
        SvArea_Add_Text(area, tx, ty, t, font < 0 ? Screen_Colours.font_normal : font, colour, 0);
    }
    void radio(int rx, int ry, const char *label, int value, int *target) const {
        SvArea_Add_Radio_Button(area, rx, ry, label, Screen_Colours.font_normal, colour, value, target, cell());
    }
    // a numeric row: caption, symbol with its subscript, field in mm
    void value_row(int caption_x, int ry, const char *caption, const char *symbol, const char *sub,
                   double *value) const {
        const int sub_dx = std::strchr("hdb", symbol[0]) ? 8 : 6;
        const Page_Row_Columns at{caption_x, x + 165, x + 165 + sub_dx, x + 200, x + 265};
        const Page_Row_Style style{colour, unit_colour, cell()};
        Page_Value_Row(area, at, ry, style, caption, symbol, sub, value, "%6.1f", Page_Clamp_Length, "mm");
    }
    // a dimension row at the label column, one row step
    void dim(int &y, const char *caption, const char *symbol, const char *sub, double *value) const {
        value_row(x + 20, y, caption, symbol, sub, value);
        y += row;
    }
};

// The title of a parametric class.
const char *class_title(int type) {
    switch (type) {
    case PROFILE_FLAT: return "Flachstahl";
    case PROFILE_ROUND: return "Rundeisen";
    case PROFILE_ANGLE: return "L-Profil";
    case PROFILE_C: return "C-Profil";
    case PROFILE_U: return "U-Profil";
    case PROFILE_RECTANGLE: return "Rechteckhohlprofil";
    case PROFILE_TUBE: return "Rohrprofil";
    case PROFILE_T: case PROFILE_HALF_I: return "T-Profil";
    case PROFILE_Z: return "Z-Profil";
    case PROFILE_BOX: return "Hohlkasten";
    case PROFILE_TRAPEZOID: return "Trapezprofil";
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: return "I-Profil";
    default: return "";
    }
}

// The title of the one class a library profile may have.
const char *library_title(int type) {
    switch (type) {
    case PROFILE_ANGLE: return "L-Profil";
    case PROFILE_I: return "I-Profil";
    case PROFILE_RECTANGLE: return "Rechteckrohr";
    case PROFILE_TUBE: return "Kreisrohr";
    case PROFILE_T: return "T-Profil";
    default: return nullptr;
    }
}

// The class title of a block that allows one class: the separator bar and the title.
void title_bar(const Block &b, int &y, const char *title) {
    y -= b.row - 14;
    SvArea_Add_Filled_Rect(b.area, b.x + 20, y - 8, b.x + 175, y + 2, Screen_Colours.sage);
    if (title && *title) b.text(b.x + 25, y, title, Screen_Colours.font_small);
    y += b.short_step;
}

// The dimension rows of a parametric class; fields that share a value with a shown one are set
// from it.
void dimension_rows(const Block &b, int &y, int detailed) {
    Profile_Record *p = b.p;
    const int app = CurOb_Application_Number();
    switch (p->type) {
    case PROFILE_FLAT:
        b.dim(y, "Höhe"_cp, "h", "", &p->h);
        b.dim(y, "Dicke", "t", "", &p->t_w);
        break;
    case PROFILE_ROUND: b.dim(y, "Durchmesser", "d", "", &p->h); break;
    case PROFILE_ANGLE:
        b.dim(y, "Schenkellänge 1"_cp, "l", "1", &p->h);
        if (detailed) {
            b.dim(y, "Schenkeldicke 1", "t", "1", &p->t_w);
            b.dim(y, "Schenkellänge 2"_cp, "l", "2", &p->b_o);
            b.dim(y, "Schenkeldicke 2", "t", "2", &p->t_o);
        } else {
            b.dim(y, "Schenkeldicke", "t", "", &p->t_w);
            b.dim(y, "Schenkellänge 2"_cp, "l", "2", &p->b_o);
            p->t_o = p->t_w;
        }
        break;
    case PROFILE_C:
    case PROFILE_U:
        b.dim(y, "Steghöhe"_cp, "h", "", &p->h);
        if (detailed) b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        b.dim(y, "Schenkellängen"_cp, "l", "", &p->b_o);
        if (detailed) {
            b.dim(y, "Schenkeldicken", "t", "f", &p->t_o);
        } else {
            b.dim(y, "Blechdicke", "t", "", &p->t_o);
            p->t_w = p->t_o;
        }
        break;
    case PROFILE_RECTANGLE:
        b.dim(y, "Profilhöhe"_cp, "h", "", &p->h);
        b.dim(y, "Profilbreite", "b", "", &p->b_o);
        if (detailed) {
            b.dim(y, "Flanschdicke", "t", "f", &p->t_o);
            b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        } else {
            b.dim(y, "Blechdicke", "t", "", &p->t_o);
            p->t_w = p->t_o;
        }
        break;
    case PROFILE_TUBE:
        b.dim(y, "Durchmesser", "d", "", &p->h);
        b.dim(y, "Wanddicke", "t", "", &p->t_w);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        b.dim(y, "Profilhöhe"_cp, "h", "", &p->h);
        b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        b.dim(y, "Flanschbreite", "b", "f", &p->b_o);
        b.dim(y, "Flanschdicke", "t", "f", &p->t_o);
        break;
    case PROFILE_Z:
        b.dim(y, "Steghöhe"_cp, "h", "", &p->h);
        b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        b.dim(y, "Flanschbreite", "b", "", &p->b_o);
        b.dim(y, "Flanschdicken", "t", "f", &p->t_o);
        break;
    case PROFILE_BOX: {
        const bool both = detailed && app == 180;
        b.dim(y, "Profilhöhe"_cp, "h", "", &p->h);
        b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        b.dim(y, "Flanschbreite oben", "b", "fo", &p->b_o);
        if (both) {
            b.dim(y, "Überstand oben"_cp, "b", "üo"_cp, &p->overhang_top);
            b.dim(y, "Flanschdicke oben", "t", "fo", &p->t_o);
        }
        b.dim(y, "Flanschbreite unten", "b", "fu", &p->b_u);
        if (both) {
            b.dim(y, "Überstand unten"_cp, "b", "üu"_cp, &p->overhang_bottom);
            b.dim(y, "Flanschdicke unten", "t", "fu", &p->t_u);
        } else {
            b.dim(y, "Überstand"_cp, "b", "ü"_cp, &p->overhang_top);
            b.dim(y, "Flanschdicke", "t", "f", &p->t_o);
            p->overhang_bottom = p->overhang_top;
            p->t_u = p->t_o;
        }
        break;
    }
    case PROFILE_TRAPEZOID:
        b.dim(y, "Profilhöhe"_cp, "h", "", &p->h);
        if (detailed) b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        b.dim(y, "Flanschbreite", "b", "f", &p->b_o);
        b.dim(y, "Fußbreite"_cp, "b", "", &p->b_u);
        if (detailed) {
            b.dim(y, "Flanschdicke", "t", "f", &p->t_o);
        } else {
            b.dim(y, "Blechdicke", "t", "", &p->t_o);
            p->t_w = p->t_o;
        }
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        b.dim(y, "Profilhöhe"_cp, "h", "", &p->h);
        b.dim(y, "Stegdicke", "t", "w", &p->t_w);
        if (detailed) {
            b.dim(y, "Flanschbreite oben", "b", "fo", &p->b_o);
            b.dim(y, "Flanschdicke oben", "t", "fo", &p->t_o);
            b.dim(y, "Flanschbreite unten", "b", "fu", &p->b_u);
            b.dim(y, "Flanschdicke unten", "t", "fu", &p->t_u);
        } else {
            b.dim(y, "Flanschbreite", "b", "f", &p->b_o);
            b.dim(y, "Flanschdicke", "t", "f", &p->t_o);
            p->b_u = p->b_o;
            p->t_u = p->t_o;
        }
        break;
    default: break;
    }
}

// One weld of a welded junction: fillet weld with its throat, or butt weld welded through.
void weld_pair(const Block &b, int &y, int *full_pen, double *throat, const char *sub, const char *note) {
    b.radio(b.x + 60, y, "Kehlnaht", 0, full_pen);
    if (!*full_pen) b.value_row(b.x + 111, y, ": Dicke", "a", sub, throat);
    y += b.short_step;
    b.radio(b.x + 60, y, "Stumpfnaht", 1, full_pen);
    if (*full_pen) b.text(b.x + 126, y, note);
    y += b.row;
}

// Rolled with root radii, or welded with the throats of its junctions.
void rolled_welded_rows(const Block &b, int &y, int detailed) {
    Profile_Record *p = b.p;
    const int t = p->type;
    b.radio(b.x + 40, y, "gewalztes Profil", 1, &p->rolled);
    y += b.short_step;
    if (p->rolled) {
        b.value_row(b.x + 40, y, "Ausrundungsradius", "r", "", &p->r_top);
        p->r_bottom = p->r_top;
        y += b.row;
        if ((t >= 3 && t <= 8) || (t >= 10 && t <= 14)) {
            b.value_row(b.x + 40, y, nullptr, "r", "2", &p->r2_top);
            p->r2_bottom = p->r2_top;
            y += b.row;
        } else {
            p->r2_top = p->r2_bottom = 0;
        }
    }
    b.radio(b.x + 40, y, "geschweißtes Profil"_cp, 0, &p->rolled);
    y += b.short_step;
    if (p->rolled || t == 3 || t == 6 || t == 8 || t == 12 || t == 14) return;
    if (i_shaped(t) || t == 11 || t == 15) {
        const bool two = detailed && i_shaped(t);
        weld_pair(b, y, &p->full_pen_top, &p->a_top, two ? "o" : "",
                  two ? " (oben durchgeschweißt)"_cp : " (durchgeschweißt)"_cp);
        if (two) {
            weld_pair(b, y, &p->full_pen_bottom, &p->a_bottom, "u", " (unten durchgeschweißt)"_cp);
        } else if (i_shaped(t)) {
            p->a_bottom = p->a_top;
            p->full_pen_bottom = p->full_pen_top;
        }
    } else {
        b.value_row(b.x + 40, y, "Schweißnahtdicke"_cp, "a", "", &p->a_top);
        y += b.row;
    }
}

// Tries the allowed classes in list order on the slot's catalogue profile: at the first match
// the record takes that class and the catalogue's values and name.
bool match_library_type(Profile_Page_Slot &s, Profile_Record *p, const int *allowed, int count) {
    for (int i = 0; i < count; ++i) {
        int type = allowed[i];
        if (Profile_Catalogue_Type_Matches(&s.link, &type)) {
            p->type = type;
            Profil_Link_Copy_To_Section(&s.link, p);
            return true;
        }
    }
    return false;
}

// The catalogue holds the name once its blanks are taken out ("IPE 200" of older files).
bool found_without_blanks(const Profil_Link &link, const char *name) {
    char packed[PROFILE_NAME_LEN + 1];
    Str_Copy_Bounded(packed, name, sizeof packed);
    Str_Remove_Blanks(packed);
    Profil_Link probe = link;
    Profil_Link_Find(&probe, packed);
    return probe.found != 0;
}

// A name the block does not take (emptied, or not in the catalogue): said at once, and the name
// found last stands in the field again (none yet: the field is empty again).
void tell_name_kept(Profile_Record *p, const char *why, const std::string &kept) {
    Init_Message();
    Set_Message_Title("Eingabe nicht übernommen"_cp);
    Fill_Message("Profilname:");
    Fill_Message(why);
    Fill_Message(kept.empty() ? "Das Feld bleibt leer: kein Profil gewählt."_cp
                              : ("Das Feld behält "_cp + kept + ".").c_str());
    Draw_Message();
    Str_Copy_Bounded(p->name, kept.c_str(), sizeof p->name);
    Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
}

// A catalogue profile of a class the block does not allow: the message (once until the manager
// button is pressed again) and the slot's name emptied.
void refuse_library_type(Profile_Page_Slot &s, const Profile_Record *p, const int *allowed, int count,
                         const char *title) {
    if (!state.message_shown) Profile_Show_Type_Message(count, allowed, p->origin, title);
    set_blank_name(s.link.name);
}

// The family of a catalogue name: the letters before its size ("HE" of HE300B, "1/2IPE" of
// 1/2IPE200).
std::string family_of(const std::string &name) {
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] >= '0' && name[i] <= '9' && !(name[i - 1] >= '0' && name[i - 1] <= '9') && name[i - 1] != '/' &&
            name[i - 1] != '.')
            return name.substr(0, i);
    return name;
}

// A name as the catalogue's lookup takes it: without blanks, in capitals ("he 280 a" is HE280A).
std::string compared_name(const char *name) {
    std::string out;
    for (const char *c = name ? name : ""; *c; ++c) {
        if (*c == ' ' || *c == '\t') continue;
        out += (*c >= 'a' && *c <= 'z') ? char(*c - 'a' + 'A') : *c;
    }
    return out;
}

// The catalogue's family of a family that other catalogues and older standards spell otherwise:
// HEA280 is the catalogue's HE280A, HEB, HEM and HEAA the same, and IPBl, IPB and IPBv of DIN 1025
// its HE A, B and M sections.
const char *family_spelled_otherwise(const std::string &family) {
    static const char *const spellings[][2] = {{"HEA", "HE"}, {"HEB", "HE"},  {"HEM", "HE"}, {"HEAA", "HE"},
                                               {"IPB", "HE"}, {"IPBL", "HE"}, {"IPBV", "HE"}};
    for (const auto &s : spellings)
        if (family == s[0]) return s[1];
    return nullptr;
}

// The names of DATA/PROFIL in file order; none without a readable catalogue.
std::vector<std::string> catalogue_names(const std::string &path) {
    std::vector<std::string> names;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return names;
    const int count = Profil_Catalogue_Count(f);
    if (count > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        unsigned char bytes[PROFIL_RECORD_SIZE];
        for (int i = 0; i < count && std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes; ++i) {
            Profil_Catalogue_Record rec;
            Profil_Decode_Catalogue_Record(bytes, &rec);
            std::string name(rec.name, strnlen(rec.name, sizeof rec.name));
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (!name.empty()) names.push_back(name);
        }
    }
    std::fclose(f);
    return names;
}

// Catalogue names compared by size: the digits of a name are read as numbers (with their decimal
// point), so IPE80 comes before IPE100 and HE100B before HE1000A; text between them compares as
// text (HE300A before HE300B before HE300M).
bool smaller_by_size(const std::string &a, const std::string &b) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && (digit(a[ei]) || (a[ei] == '.' && ei + 1 < a.size() && digit(a[ei + 1])))) ++ei;
            while (ej < b.size() && (digit(b[ej]) || (b[ej] == '.' && ej + 1 < b.size() && digit(b[ej + 1])))) ++ej;
            const double x = std::strtod(a.substr(i, ei - i).c_str(), nullptr);
            const double y = std::strtod(b.substr(j, ej - j).c_str(), nullptr);
            if (x != y) return x < y;
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

bool name_allowed(const std::string &name, const int *allowed, int count) {
    if (count == 0) return true;
    for (int i = 0; i < count; ++i) {
        int type = allowed[i];
        if (Profile_Type_From_Name(name.c_str(), &type)) return true;
    }
    return false;
}

// The slot's pick list read (again) when the catalogue or the allowed classes changed.
void load_pick_list(Pick_List &l, const int *allowed, int count) {
    const char *data = NXEGetEnv("DATA");
    std::string source = std::string(data ? data : "") + "/PROFIL|";
    for (int i = 0; i < count; ++i) source += std::to_string(allowed[i]) + ",";
    if (source == l.source) return;
    l = Pick_List{};
    l.source = source;
    if (!data || !*data) return;
    l.lists = Profile_Catalogue_Families((std::string(data) + "/PROFIL").c_str(), allowed, count);
    for (const std::string &f : l.lists.families) l.family_items.push_back({Screen_Colours.black, f.c_str()});
}

bool family_listed(const Pick_List &l, int family) { return family >= 0 && family < int(l.lists.families.size()); }

// The name items of the family chosen.
void fill_name_items(Pick_List &l) {
    l.name_items.clear();
    if (!family_listed(l, l.family)) return;
    for (const std::string &n : l.lists.names[std::size_t(l.family)])
        l.name_items.push_back({Screen_Colours.black, n.c_str()});
}

std::string trimmed_name(const Profile_Record *p) {
    char name[PROFILE_NAME_LEN + 1];
    Str_Copy_Bounded(name, p->name, sizeof name);
    Str_Trim(name);
    return name;
}

// What was picked since the page was built last: a name of the family goes into the section's
// name; a family chosen anew (where the lists showed another or none) only shows its sizes, and
// the name stays until one of them is chosen.
void take_pick(Pick_List &l, Profile_Record *p) {
    if (!l.shown) return;
    if (l.family != l.shown_family && family_listed(l, l.family)) {
        l.family_picked = true;
        l.picked_over = compared_name(trimmed_name(p).c_str());
        return;
    }
    if (l.name == l.shown_name || l.name < 0 || !family_listed(l, l.family) ||
        l.name >= int(l.lists.names[std::size_t(l.family)].size()))
        return;
    const std::string &chosen = l.lists.names[std::size_t(l.family)][std::size_t(l.name)];
    l.family_picked = false;
    Str_Copy_Bounded(p->name, chosen.c_str(), sizeof p->name);
    Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
}

// The choices show the section's name: its family and place; its family alone for a name the
// catalogue does not hold as it stands; no family for a name in none (the page says so beside
// the family list). A family just chosen stays shown, with no size chosen, until the name is one
// of it or the name changes otherwise.
void show_pick(Pick_List &l, const Profile_Record *p) {
    const std::string name = trimmed_name(p);
    const Profile_Family_Place at = Profile_Family_Of_Name(l.lists, name.c_str());
    if (l.family_picked && compared_name(name.c_str()) != l.picked_over) l.family_picked = false;
    if (l.family_picked && at.family == l.family && at.name >= 0) l.family_picked = false;
    if (l.family_picked) {
        l.name = -1;
    } else {
        l.family = at.family;
        l.name = at.name;
    }
    fill_name_items(l);
    l.shown = true;
    l.shown_family = l.family;
    l.shown_name = l.name;
}

// A profile manager is installed: the newer one, or the program of the older one in EXEC.
bool manager_installed() {
    if (state.manager_present) return true;
    const char *exec = NXEGetEnv("EXEC");
    if (!exec || !*exec) return false;
    return access(Tool_Find_Program(exec, "PROFILE").c_str(), X_OK) == 0;
}

// The library part: the profile manager's picture and button, the lookup of the chosen or stored
// name with its class check, and the name field.
void library_part(const Block &b, Profile_Page_Slot &s, int &y, int y_origin, int y_below_origin,
                  const int *allowed, int count, int name_width, int layout, const char *title) {
    Profile_Record *p = b.p;
    const Profile_Record *was_parametric = s.parametric_of;
    s.parametric_of = nullptr;
    int X = b.x;
    if (layout == 1) {
        X = b.x + (name_width == 26 ? 165 : 200);
        y = y_origin - b.row;
    }
    if (count == 1 && allowed[0] != 0) {
        if (const char *t = library_title(allowed[0])) b.text(X + 20, y, t, Screen_Colours.font_small);
        y += 5;
    }
    // the program's own pictures; the manager's key colour lets the area's background show
    SvArea_Add_Picture(b.area, Profile_Manager_Picture(), X + 20, y, X + 75, y + 48,
                       Nearest_RGB_Color(PROFILE_PICTURE_KEY_RGB >> 16, PROFILE_PICTURE_KEY_RGB >> 8 & 255,
                                         PROFILE_PICTURE_KEY_RGB & 255));
    SvArea_Add_Image_Button(b.area, X + 80, y + 12, 50, 24, Profile_Options_Button_Picture(), 0, Screen_Colours.white, 18,
                            "Profilmanager aufrufen", 1, &s.button, b.cell());
    // beside the button a line says how a catalogue profile is named; without an installed
    // profile manager the catalogue's names are picked there from two lists, family and name
    if (b.editable) SvArea_Add_Text(b.area, X + 140, y + 12, "z. B. HE300B, IPE360", Screen_Colours.font_normal, Screen_Colours.grey, 0);
    const bool pick = b.editable && !manager_installed();
    if (pick) {
        load_pick_list(s.pick, allowed, count);
        take_pick(s.pick, p);
    }

    if (s.button) {
        state.message_shown = 0;
        if (state.manager_present) {
            char current[sizeof s.link.name];
            Str_Copy_Bounded(current, s.link.name, sizeof current);
            Str_Trim(current);
            Profil_Set_Default(current);
            Profil_Set_Filter(manager_filter(allowed, count).c_str());
        }
        if (const char *chosen = Profil_Run_Manager(1)) {
            char name[sizeof s.link.name];
            Str_Copy_Bounded(name, chosen, sizeof name);
            Str_Copy_Bounded(s.link.name, name, sizeof s.link.name);
            Str_Pad_Blanks(s.link.name, sizeof s.link.name);
            Profil_Link_Find(&s.link, name);
        }
        s.button = 0;
        if (!match_library_type(s, p, allowed, count)) refuse_library_type(s, p, allowed, count, title);
    } else {
        char name[PROFILE_NAME_LEN + 1];
        Str_Copy_Bounded(name, p->name, sizeof name);
        Str_Trim(name);
        Profile_Page_Slot::Names &known = s.names_of(p);
        const bool known_before = !known.good.empty();
        if (!*name && known_before && b.editable) {
            if (was_parametric == p) {
                Str_Copy_Bounded(p->name, known.good.c_str(), sizeof p->name);
                Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
            } else {
                tell_name_kept(p, "Kein Profilname eingegeben.", known.good);
            }
            Str_Copy_Bounded(name, known.good.c_str(), sizeof name);
        }
        if (*name) {
            Profil_Link_Find(&s.link, name);
            // a name typed with blanks ("HE 300 B") is the catalogue's name without them: taken
            // as that profile, as the catalogue names it, or refused as that profile is
            if (!s.link.found && found_without_blanks(s.link, name)) {
                Str_Remove_Blanks(name);
                Str_Copy_Bounded(p->name, name, sizeof p->name);
                Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
                Profil_Link_Find(&s.link, name);
            }
            if (match_library_type(s, p, allowed, count)) {
                known.good = name;
            } else if (!s.link.found && !found_without_blanks(s.link, name) && b.editable &&
                       (known_before ? known.good != name : known.was_shown && known.shown != name)) {
                // a typed name the catalogue lacks: the field holds the name found last again, or
                // none when none was found for this record yet (a new component)
                const std::string refused = name;
                const std::string kept = known.good;
                tell_name_kept(p, ("Das Profil \xAE" + refused + "\xAF ist im Profilkatalog nicht vorhanden.").c_str(),
                               kept);
                if (known_before) {
                    Profil_Link_Find(&s.link, kept.c_str());
                    match_library_type(s, p, allowed, count);
                } else {
                    set_blank_name(s.link.name);
                }
            } else {
                refuse_library_type(s, p, allowed, count, title);
            }
        }
    }

    if (pick) {
        Pick_List &l = s.pick;
        show_pick(l, p);
        if (!l.lists.families.empty()) {
            Page_Add_Choice_Keeping(b.area, X + 140, y + 38, l.family_items.data(), Screen_Colours.font_normal, 6,
                                    int(l.family_items.size()), &l.family, b.cell());
            // no family chosen: where its sizes would stand, the page says why none is
            if (family_listed(l, l.family))
                Page_Add_Choice_Keeping(b.area, X + 225, y + 38, l.name_items.data(), Screen_Colours.font_normal, 10,
                                        int(l.name_items.size()), &l.name, b.cell());
            else
                SvArea_Add_Text(b.area, X + 225, y + 38, trimmed_name(p).empty() ? "kein Profil" : "keine Familie",
                                Screen_Colours.font_normal, Screen_Colours.grey, 0);
        }
    }
    y = std::max(y + 48 + (layout == 1 ? b.short_step : b.row), y_below_origin);
    b.text(b.x, y, "Profilname");
    // the field's length is the text's length when it is made: the name is kept at full length
    Str_Pad_Blanks(p->name, PROFILE_NAME_LEN + 1);
    {
        char shown[PROFILE_NAME_LEN + 1];
        Str_Copy_Bounded(shown, p->name, sizeof shown);
        Str_Trim(shown);
        Profile_Page_Slot::Names &n = s.names_of(p);
        n.shown = shown, n.was_shown = true;
    }
    SvArea_Add_Text_Field(b.area, b.x + 80, y, p->name, Screen_Colours.font_normal, b.colour,
                          Gfx_Next_Page_Item(b.editable && !state.manager_present ? 1 : 0));
    if (name_width >= 1 && name_width <= PROFILE_NAME_LEN) SvArea_Set_Text_Field_Width(b.area, name_width);
    y += b.row;
}

// The parametric part: the class choice, the dimension rows and the finish of the class.
void parametric_part(const Block &b, Profile_Page_Slot &s, int &y, const int *allowed, int count, int detailed,
                     const char *title) {
    Profile_Record *p = b.p;
    if (count == 1 && allowed[0] != 0) {
        p->type = allowed[0];
    } else {
        b.text(b.x + 20, y, "Profilklasse");
        if (count > 0 && allowed[0] != 0 && !listed(allowed, count, p->type)) {
            // a section with no class yet (a new component) takes the first allowed one without
            // a word: there is nothing the user chose that could be refused
            if (p->type != PROFILE_DEFAULT) {
                state.message_shown = 0;
                Profile_Show_Type_Message(count, allowed, p->origin, title);
            }
            p->type = allowed[0];
        }
        Page_Add_Choice_Keeping(b.area, b.x + 165, y, s.items, Screen_Colours.font_normal, 10, class_count(),
                                &p->type, b.cell());
        y += b.row;
    }
    set_blank_name(p->name);
    s.parametric_of = p;

    const int t = p->type;
    if (count == 1 && allowed[0] != 0) title_bar(b, y, t >= 0 && t < PROFILE_PAGE_CLASSES ? class_title(t) : "");
    dimension_rows(b, y, detailed);
    if (t == 8 || t == 9) {
        b.radio(b.x + 40, y, "kaltgefertigt", 0, &p->hot_finished);
        b.radio(b.x + 160, y, "warmgefertigt", 1, &p->hot_finished);
        y += b.row;
    }
    if (t != 1 && t != 2 && t != 9 && t != 16 && t != 17) rolled_welded_rows(b, y, detailed);
}

} // namespace

Profile_Family_Lists Profile_Catalogue_Families(const char *catalogue, const int *allowed, int count) {
    Profile_Family_Lists l;
    for (const std::string &n : catalogue_names(catalogue ? catalogue : "")) {
        if (!name_allowed(n, allowed, count)) continue;
        const std::string f = family_of(n);
        auto at = std::find(l.families.begin(), l.families.end(), f);
        if (at == l.families.end()) {
            l.families.push_back(f);
            l.names.emplace_back();
            at = l.families.end() - 1;
        }
        l.names[std::size_t(at - l.families.begin())].push_back(n);
    }
    for (std::vector<std::string> &names : l.names) std::stable_sort(names.begin(), names.end(), smaller_by_size);
    return l;
}

Profile_Family_Place Profile_Family_Of_Name(const Profile_Family_Lists &lists, const char *name) {
    Profile_Family_Place at;
    const std::string key = compared_name(name);
    if (key.empty()) return at;
    for (std::size_t f = 0; f < lists.names.size() && f < lists.families.size(); ++f) {
        auto hit = std::find(lists.names[f].begin(), lists.names[f].end(), key);
        if (hit == lists.names[f].end()) continue;
        at.family = int(f);
        at.name = int(hit - lists.names[f].begin());
        return at;
    }
    // not held as it stands: the family its letters name, the catalogue's spelling of it, or none
    // (a name with no size, such as a welded section's own name, names no family)
    std::string letters = key;  // a hyphen between the family's letters (HE-B 300) aside
    letters.erase(std::remove(letters.begin(), letters.end(), '-'), letters.end());
    std::string family = family_of(letters);
    if (family.size() == letters.size()) return at;
    if (const char *spelled = family_spelled_otherwise(family)) family = spelled;
    // the half sign of code page 850, as the newer catalogue writes the half sections (½ IPE200)
    if (static_cast<unsigned char>(family[0]) == 0xAB) family = "1/2" + family.substr(1);
    auto f = std::find(lists.families.begin(), lists.families.end(), family);
    if (f != lists.families.end()) at.family = int(f - lists.families.begin());
    return at;
}

void Profile_Set_Page_Mode(int index) { state.slot_index = index; }
int Profile_Get_Page_Mode(void) { return state.slot_index; }

void Profile_Page_Reset_State(void) { state = Profile_Page_State{}; }

void Profile_Show_Type_Message(int count, const int *allowed, int origin, const char *title) {
    static const int all[] = {4, 5, 7, 10, 13, 3, 12, 6, 11, 15, 9, 8, 14};
    auto piece = [](int type) -> const char * {
        switch (type) {
        case PROFILE_I: return " 'I' ";
        case PROFILE_H: return " 'H' ";
        case PROFILE_DIL: return " 'D' ";
        case PROFILE_S: return " 'S' ";
        case PROFILE_W: return " 'W' ";
        case PROFILE_ANGLE: return " 'L' ";
        case PROFILE_U: return " 'U' ";
        case PROFILE_C: return " 'C' ";
        case PROFILE_T: return " 'T' ";
        case PROFILE_HALF_I: return " 'I/2' ";
        case PROFILE_TUBE: return " 'Kreisrohr' ";
        case PROFILE_RECTANGLE: return " 'Rechteckrohr' ";
        case PROFILE_Z: return " 'Z' ";
        default: return "";
        }
    };
    auto own_line = [](int type) -> const char * {
        switch (type) {
        case PROFILE_FLAT: return " 'Flachstahl' ";
        case PROFILE_ROUND: return " 'Rundstahl' ";
        case PROFILE_BOX: return " 'Hohlkasten' ";
        case PROFILE_TRAPEZOID: return " 'Trapezprofil' ";
        default: return nullptr;
        }
    };
    count = allowed ? std::min(std::max(count, 0), static_cast<int>(PROFILE_PAGE_CLASSES)) : 0;
    Init_Message();
    if (title && *title) Fill_Message(title);
    Fill_Message(origin != 0 ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp
                             : "Gewählter Profiltyp kann nicht berechnet werden"_cp);
    Fill_Message("Bitte wählen Sie ein Profil des Typs"_cp);
    // the class letters, built without a fixed limit (every entry 0 adds all thirteen)
    std::string letters;
    for (int i = 0; i < count; ++i) {
        const int e = allowed[i];
        if (origin == 0) {
            for (int own : {1, 2, 16, 17})
                if (e == own || e == 0) Fill_Message(own_line(own));
        }
        if (e == 0)
            for (int type : all) letters += piece(type);
        else
            letters += piece(e);
    }
    Fill_Message(letters.c_str());
    Draw_Message();
    state.message_shown = 1;
}

int Profile_Edit_Page(Profile_Record *p, int area, int x, int *y, int row_step, int short_step, int width,
                      int editable, const int *allowed, int options, int detailed, int name_width, int layout,
                      const char *title) {
    if (!y) return 0;
    if (!p || state.slot_index < 0 || state.slot_index >= PROFILE_PAGE_SLOTS) return *y;
    if (!state.setup_done) {
        state.setup_done = 1;
        for (Profile_Page_Slot &s : state.slots) {
            state.manager_present = Profil_Link_Init(&s.link);
            s.button = 0;
        }
        p->manager_present = state.manager_present;
    }
    Profile_Page_Slot &s = state.slots[state.slot_index];
    const int count = count_allowed(allowed);
    fill_class_list(s, editable, allowed, count);

    const Screen_Colour_Set &c = Screen_Colours;
    const Block b{p, area, x, row_step, short_step, editable ? 1 : 0, editable ? c.black : c.light_grey,
                  editable ? c.grey_160 : c.light_grey};
    int at = *y;

    const int y_origin = at;
    b.radio(x + 20, at, "Profil aus Profilmanager", 1, &p->origin);
    at += short_step;
    b.radio(x + 20, at, "parametrisiertes Stahlprofil", 0, &p->origin);
    at += row_step;

    if (p->origin == PROFILE_ORIGIN_LIBRARY)
        library_part(b, s, at, y_origin, at, allowed, count, name_width, layout, title);
    else if (p->origin == PROFILE_ORIGIN_PARAMETRIC)
        parametric_part(b, s, at, allowed, count, detailed, title);

    if (options & PROFILE_PAGE_MATERIAL) {
        if (p->origin == PROFILE_ORIGIN_PARAMETRIC) at += row_step - short_step;
        Mat_Build_Page(&p->mat, area, x, &at, row_step, short_step, width, editable, b.colour,
                       (options & PROFILE_PAGE_MATERIAL_ROWS) | 0x40);
    }
    b.cell();
    Profile_Build(p, nullptr, 0, "");
    ++state.slot_index;
    *y = at;
    return at;
}
