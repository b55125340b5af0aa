// The section descriptor of a member section: the free grades "frei" that carry own material
// values into the grade library, the grade identifier of a material, the translation of a section
// record into the program's one descriptor with its build, and the stresses of a section.
#include "profile_descriptor.h"

#include "qclass.h"
#include "section_build.h"
#include "steel_grades.h"

#include <cmath>
#include <cstring>

namespace {

Section_Descriptor g_descriptor;
bool g_descriptor_ready = false;
int g_slot[2] = {-1, -1};  // free grade slots of material classes 0 and 1

// The option word of the section builder before each build: every supplied value of rolled and
// of parametric sections.
const int kBuildOptions = 0x1E01E;

int slot_number(int mat_class) { return g_slot[mat_class] < 0 ? 0xFFFF : g_slot[mat_class]; }

int free_grade_id(int mat_class) {
    return mat_class == 0 ? 0x18000 + slot_number(0) : 0x8000 + slot_number(1);
}

bool needs_free_grade(const Material_Record *m) {
    if (m->own_values) return m->mat_class >= 0 && m->mat_class <= 2;
    return (m->mat_class == 0 || m->mat_class == 1) && m->grade == MAT_GRADE_COUNT;
}

void fill_values(Steel_Grade_Record *r, const Material_Record *m) {
    r->name = "frei";
    r->E = m->E;
    r->G = m->G;
    r->nu = m->nu;
    r->alpha_T = m->alpha_T * 0.00001;
    r->fy = r->fy_red = m->fy;
    r->fu = m->fu;
    r->weld_factor = m->beta_w;
}

// Enters the material's values as the free grade of its class, so that the grade always carries
// the values of the last material that needed it.
void enter_free_grade(const Material_Record *m) {
    if (!needs_free_grade(m)) return;
    Steel_Grade_Record r;
    if (m->mat_class == 2) {
        // aluminium has no free grade of its own: it refills the registered class-0 entry. Before
        // that entry exists nothing is written - the library's default record, which answers
        // every unknown identifier, is never touched.
        if (g_slot[0] < 0) return;
        r = *Grade_Get_Record(free_grade_id(0));
    } else if (g_slot[m->mat_class] < 0) {
        g_slot[m->mat_class] = m->mat_class == 0 ? PROFILE_FREE_GRADE_CLASS0 : PROFILE_FREE_GRADE_CLASS1;
        std::memset(&r, 0, sizeof r);
        r.t_limit = 40;
        r.t_max = 80;
    } else {
        r = *Grade_Get_Record(free_grade_id(m->mat_class));
    }
    r.id = free_grade_id(m->mat_class == 2 ? 0 : m->mat_class);
    fill_values(&r, m);
    Grade_Add_User(&r);
}

void set_vector(Section_Plates *v, std::initializer_list<std::pair<int, double>> mm) {
    for (const auto &e : mm) v->q[e.first] = e.second * 0.1;
}

} // namespace

int Profile_Descriptor_Vector(const Profile_Record *p, int mode, Section_Plates *v) {
    std::memset(v, 0, sizeof *v);
    const double h = p->h, tw = p->t_w, bo = p->b_o, to = p->t_o, bu = p->b_u, tu = p->t_u;
    switch (p->type) {
    case PROFILE_FLAT:
        // the thin-walled models: a box of half the thickness, or of half the height, whose other
        // wall is 0.001 cm thin
        if (mode == 2) {
            set_vector(v, {{0, h}, {1, tw}, {2, tw / 2}});
            v->q[3] = 0.001;
            return 1;
        }
        if (mode == 3) {
            set_vector(v, {{0, h}, {1, tw}, {3, h / 2}});
            v->q[2] = 0.001;
            return 1;
        }
        set_vector(v, {{0, h}, {2, tw}});
        return 10;
    case PROFILE_ROUND: set_vector(v, {{2, h}}); return 11;
    case PROFILE_ANGLE: set_vector(v, {{0, h}, {1, bo}, {2, tw}, {3, to}}); return 4;
    case PROFILE_C: case PROFILE_U: set_vector(v, {{0, h}, {1, bo}, {2, tw}, {3, to}}); return 2;
    case PROFILE_RECTANGLE: set_vector(v, {{0, h}, {1, bo}, {2, tw}, {3, to}}); return 1;
    case PROFILE_TUBE: set_vector(v, {{0, h}, {1, h}, {2, tw}, {3, tw}}); return 6;
    case PROFILE_T: case PROFILE_HALF_I: set_vector(v, {{0, h}, {1, bo}, {2, tw}, {3, to}}); return 3;
    case PROFILE_Z: set_vector(v, {{0, h}, {1, (bo + tw) / 2}, {2, tw}, {3, to}}); return 5;
    case PROFILE_BOX:
        set_vector(v, {{0, h}, {2, tw}, {4, bo}, {5, bu}, {6, p->overhang_top}, {7, 0}, {8, to}, {9, tu}});
        return 9;
    case PROFILE_TRAPEZOID: set_vector(v, {{0, bo}, {1, h}, {2, to}, {3, tw}}); return 2;
    default: break;
    }
    if (p->type > PROFILE_DEFAULT && p->type <= PROFILE_TRAPEZOID && Profile_Type_Matches(PROFILE_I, p->type)) {
        // exactly equal flanges make a plain I, anything else the I of two flanges
        if (bo == bu && to == tu) {
            set_vector(v, {{0, h}, {1, bo}, {2, tw}, {3, to}});
            return 0;
        }
        set_vector(v, {{0, h}, {2, tw}, {4, bo}, {5, bu}, {8, to}, {9, tu}});
        return 12;
    }
    return -1;
}

namespace {

// The name of a library profile without its blanks.
void trimmed_name(const char *name, char *out, size_t size) {
    size_t n = 0;
    for (const char *c = name; *c && n + 1 < size; ++c)
        if (*c != ' ') out[n++] = *c;
    out[n] = 0;
}

} // namespace

int Profile_Free_Grade_Slot(int mat_class) {
    return mat_class == 0 || mat_class == 1 ? g_slot[mat_class] : -1;
}

int Profile_Grade_Id(const Material_Record *m) {
    if (!m) return -1;
    if (m->mat_class == 0) {
        if (m->own_values || m->grade == MAT_GRADE_COUNT) return free_grade_id(0);
        const int entry = Grade_Map_To_Library(m->grade);
        return entry < 0 ? -1 : 0x10000 + entry;
    }
    if (m->mat_class == 1) {
        if (m->own_values) return free_grade_id(1);
        const int entry = Grade_Map_To_Library(m->grade);
        return entry < 0 ? -1 : entry;
    }
    return -1;
}

Section_Descriptor *Profile_Descriptor(void) {
    if (!g_descriptor_ready) {
        Section_Desc_Init(&g_descriptor);
        g_descriptor_ready = true;
    }
    return &g_descriptor;
}

namespace {
// The record the descriptor was built from last, and the builder's generation after it.
struct Last_Descriptor {
    bool valid = false;
    Profile_Record record;
    int mode = 0;
    long generation = 0;
};
Last_Descriptor &last_descriptor() {
    static Last_Descriptor last;
    return last;
}
} // namespace

Section_Descriptor *Profile_To_Descriptor(const Profile_Record *p, int mode) {
    if (!p) return nullptr;
    enter_free_grade(&p->mat);
    Section_Supplied_Values = kBuildOptions;
    const bool first = !g_descriptor_ready;
    Section_Descriptor *d = Profile_Descriptor();
    // Each profile is built anew (the builder's own key holds the dimensions as floats and not
    // the material); only when nothing was built since this same record was (the builder's
    // generation unchanged) does the builder keep it, as the load cases of a run ask again and
    // again for the same section.
    Last_Descriptor &last = last_descriptor();
    const bool same = QClass_Section_Cache_On() && last.valid && last.mode == mode &&
                      last.generation == Section_Build_Generation() && std::memcmp(&last.record, p, sizeof *p) == 0;
    last.valid = false;
    if (!first && !same) Section_Invalidate_Build();
    const int grade = Profile_Grade_Id(&p->mat);
    if (p->origin == PROFILE_ORIGIN_LIBRARY) {
        char name[PROFILE_NAME_LEN + 1];
        trimmed_name(p->name, name, sizeof name);
        if (!Section_Desc_Set_Rolled(d, grade, 100, name)) return nullptr;
    } else if (p->origin == PROFILE_ORIGIN_PARAMETRIC) {
        Section_Plates v;
        const int kind = Profile_Descriptor_Vector(p, mode, &v);
        if (kind < 0) return nullptr;
        if (!Section_Desc_Set_Parametric(d, grade, 100, kind, 0, &v, &v)) return nullptr;
    } else if (p->origin != PROFILE_ORIGIN_IMPORTED) {
        return nullptr;
    }
    if (!Section_Desc_Values(d, 0.5, nullptr, 2)) return nullptr;
    last.record = *p;
    last.mode = mode;
    last.generation = Section_Build_Generation();
    last.valid = true;
    return d;
}

int Profile_Section_Stresses(const Profile_Record *p, double N, double M_y, double M_z, double V_y, double V_z,
                             double T_t, double T_w, double B, double *sigma_max, double *sigma_min,
                             double *tau_max, int *first) {
    if (sigma_max) *sigma_max = 0;
    if (sigma_min) *sigma_min = 0;
    if (tau_max) *tau_max = 0;
    if (first) *first = 0;
    bool any = false;
    for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (std::fabs(f) >= 0.001) any = true;
    if (!any) return 0;
    if (!Profile_To_Descriptor(p, 0)) return 1;
    const double forces[8] = {N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 10000 * B};
    Section_Line_Model_Stresses(forces);
    const Section_Line_Model &m = Section_Line_Model_Data;
    if (sigma_max) *sigma_max = 10 * m.sigma.greatest;
    if (sigma_min) *sigma_min = 10 * m.sigma.least;
    if (tau_max) *tau_max = 10 * m.tau.largest_abs;
    if (first) *first = m.mode;
    return 0;
}
