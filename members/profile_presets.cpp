// Preset sections of new records and library profiles: the sections taken by name from the
// profile catalogues through a profile link, the section type a profile name stands for, and the
// flat bar made from a plate.
#include "profil_link_section.h"
#include "profile_record.h"
#include "weldline.h"

#include "plate_record.h"
#include "safety.h"

#include "plat_cp850.h"
#include "str_rec.h"

#include <cctype>

namespace {

// The section type of a profile class: the I family and the channels by the name's first letter.
int type_of_class(int cls, const char *name) {
    const int first = std::toupper(static_cast<unsigned char>(name[0]));
    switch (cls) {
    case 1:
        switch (first) {
        case 'H': return 5;
        case 'D': return 7;
        case 'S': return 10;
        case 'W': return 13;
        default: return 4;
        }
    case 2: return first == 'T' ? 11 : 15;
    case 3: return first == 'C' ? 6 : 12;
    case 4: return 8;
    case 5: return 3;
    case 6: return 14;
    case 7: return 9;
    default: return 0;
    }
}

// Fills a cleared record with the catalogue profile of the name: the manager-present flag, the
// catalogue's dimensions and values and its name. Returns the manager-present flag.
int fill_from_catalogue(Profile_Record *p, const char *name, Profil_Link *link) {
    p->manager_present = Profil_Link_Init(link);
    Profil_Link_Find(link, name);
    Profil_Link_Copy_To_Section(link, p);
    return p->manager_present;
}

// A preset library profile: cleared, origin and type set, filled from the catalogue with its
// trimmed name and the default steel, validated silently. An absent profile leaves the zero
// section "???" and the result of its validation.
int preset_library(Profile_Record *p, int type, const char *name) {
    if (!p) return 1;
    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_LIBRARY;
    p->type = type;
    Profil_Link link;
    fill_from_catalogue(p, name, &link);
    Str_Trim(p->name);
    Mat_Init(&p->mat);
    return Profile_Build(p, nullptr, 0, "");
}

// The newer manager's catalogue names its profiles with blanks ("L 120 X 10", "½ IPE200",
// "R 88.9 x 5.0(w)"), PROFIL without them ("L120X10", "1/2IPE200", "R88.9X5.0").
int preset_named(Profile_Record *p, int type, const char *spaced, const char *plain) {
    return preset_library(p, type, Profil_Link_Init(nullptr) ? spaced : plain);
}
int preset_angle(Profile_Record *p, const char *spaced, const char *plain) { return preset_named(p, 3, spaced, plain); }

} // namespace

int Profile_Type_From_Name(const char *name, int *type) {
    if (!name || !type) return 0;
    const int own = type_of_class(Profil_Class_Of_Name(name), name);
    if (!own) return 0;
    if (*type == PROFILE_DEFAULT) {
        *type = own;
        return 1;
    }
    // a set type fits when it belongs to the same class as the name's own type
    switch (own) {
    case 4: case 5: case 7: case 10: case 13: return Profile_Type_Matches(PROFILE_I, *type);
    case 11: case 15: return *type == PROFILE_T || *type == PROFILE_HALF_I;
    case 6: case 12: return *type == PROFILE_C || *type == PROFILE_U;
    default: return *type == own;
    }
}

int Profile_Catalogue_Type_Matches(const Profil_Link *link, int *type) {
    // a link whose last lookup found nothing holds no profile, whatever name it kept
    if (!link || !link->found) return 0;
    char name[sizeof link->name];
    Str_Copy_Bounded(name, link->name, sizeof name);
    Str_Trim(name);
    return Profile_Type_From_Name(name, type);
}

int Profile_Set_From_Library(Profile_Record *p, const char *name) {
    if (!p) return 1;
    Material_Record kept;
    Mat_Copy(&p->mat, &kept);
    char wanted[PROFILE_NAME_LEN + 1];
    Str_Copy_Bounded(wanted, name ? name : "", sizeof wanted);

    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_LIBRARY;
    Profil_Link link;
    const int manager = fill_from_catalogue(p, wanted, &link);
    if (!Profile_Catalogue_Type_Matches(&link, &p->type)) return 1;

    Mat_Copy(&kept, &p->mat);
    // PROFIL keeps the root and toe radii of channels the other way round
    if (!manager && p->type == PROFILE_C && p->r2_top > p->r_top) {
        const double r = p->r_top;
        p->r_top = p->r2_top;
        p->r2_top = r;
    }
    Profile_Build(p, nullptr, 0, "");
    return 0;
}

int Profile_Preset_HE280A(Profile_Record *p) { return preset_library(p, 5, "HE280A"); }
int Profile_Preset_IPE200(Profile_Record *p) { return preset_library(p, 4, "IPE200"); }
int Profile_Preset_L150x100x10(Profile_Record *p) { return preset_angle(p, "L 150 X 100 X 10", "L150X100X10"); }
int Profile_Preset_L120x10(Profile_Record *p) { return preset_angle(p, "L 120 X 10", "L120X10"); }
int Profile_Preset_L100x10(Profile_Record *p) { return preset_angle(p, "L 100 X 10", "L100X10"); }
int Profile_Preset_Half_IPE200(Profile_Record *p) { return preset_named(p, 11, "½ IPE200"_cp, "1/2IPE200"); }
int Profile_Preset_Tube_88x5(Profile_Record *p) { return preset_named(p, 9, "R 88.9 x 5.0(w)", "R88.9X5.0"); }

int Profile_Preset_Flat_100x10(Profile_Record *p) {
    if (!p) return 1;
    Profile_Clear(p);
    Mat_Init(&p->mat);
    p->origin = PROFILE_ORIGIN_PARAMETRIC;
    p->type = PROFILE_FLAT;
    p->h = 100.0;
    p->t_w = 10.0;
    return Profile_Build(p, nullptr, 0, "");
}

int Profile_From_Plate(const Plate_Record *plate, Profile_Record *p) {
    if (!plate || !p) return 1;
    Profile_Clear(p);
    p->origin = PROFILE_ORIGIN_PARAMETRIC;
    p->type = PROFILE_FLAT;
    p->h = plate->b;
    p->t_w = plate->t;
    Mat_Copy(&plate->mat, &p->mat);
    return Profile_Build(p, nullptr, 0, "");
}

// An example weld group: HE400A welded to a 24 mm plate by five welds, under forces that load it in
// every direction. The check and the directional method are switched on, and the welds lose their
// end craters. The result is that of the plate check, which finds the example plate without a width.
int WeldLine_Example_Defaults(WeldLine_Record *r) {
    if (!r) return 1;
    WeldLine_Init(r);
    double gammas[SAFETY_GAMMA_COUNT] = {};
    Safety_Get_Annex_Gammas(SAFETY_CODE_EC3, gammas);
    r->gamma_M2 = gammas[SAFETY_M2];
    r->check_switch = 1;
    r->directional = 1;
    preset_library(&r->section, 5, "HE400A");
    r->plate.t = 24.0;
    Mat_Init(&r->plate.mat);
    const int result = Plate_Check_Dimensions(&r->plate, nullptr, 0, PLATE_SEL_THICKNESS | PLATE_SEL_WIDTH, "");
    r->not_full_length = 1;
    const double throats[5] = {10, 10, 5, 10, 10};
    for (int i = 0; i < 5; ++i) r->a_w[i] = throats[i];
    r->N = -1190000;
    r->M_y = 225000000;
    r->M_z = -26000000;
    r->V_z = -180000;
    r->V_y = 370000;
    return result;
}
