// Splice cover-plate sets: clearing, the defaults of the top-flange, web and bottom-flange sets,
// copies, comparison of bolt groups and sets, and the set's record inside the geometry section of
// the connection file.
#include "lasche_set.h"

#include "io_text.h"
#include "rec_version.h"

#include <cmath>
#include <cstring>

namespace {

// Manages the data of a cover-plate set: it clears a set, fills in defaults, copies, compares, and
// writes or reads it as text. The set functions pass plates and fasteners to their own modules and
// handle the bolt groups through the group helpers. Writer and reader must keep the same field
// order, since the values are recognised by position alone. The derived distances are not stored,
// so after reading the plate check has to fill them.
bool near(double a, double b) { return std::fabs(a - b) <= 0.01; }

// The defaults fit the default plates: along the force 30 + 2 * 60 = 150 lies within half of the
// 400 mm length, and across a web plate 30 + 2 * 65 = 160 leaves 30 of 190. Flange groups have one
// bolt per half, hence p_2 = 0.
void init_group(Lasche_Bolt_Group *g, bool web) {
    Bolt_Init(&g->fastener);
    g->n_1 = 3;
    g->n_2 = web ? 3 : 1;
    g->thread_in_shear = 0;
    g->e_1 = 30;
    g->p_1 = 60;
    g->e_2 = web ? 30 : 50;
    g->p_2 = web ? 65 : 0;
    g->e_11 = 0;
    g->e_22 = 0;
}

int write_group(FILE *file, const Lasche_Bolt_Group &g) {
    Fastener_Record f = g.fastener;
    if (Bolt_Write(file, &f)) return 1;
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf\n", g.n_1, g.n_2, g.e_1, g.p_1, g.e_2, g.p_2) < 0) return 1;
    if (std::fprintf(file, " %d\n", g.thread_in_shear) < 0) return 1;
    return 0;
}

// On failure the fields read so far stay overwritten. The writer puts out the thread flag
// unconditionally, so its output needs version 32 or higher here; a lower one would leave the flag
// in the stream for the next read.
int read_group(FILE *file, Lasche_Bolt_Group *g, int version) {
    if (Bolt_Read(file, &g->fastener)) return 1;
    if (!Io_Scan_Int_Checked(file, &g->n_1) || !Io_Scan_Int_Checked(file, &g->n_2)) return 1;
    if (std::fscanf(file, "%lf%lf%lf%lf", &g->e_1, &g->p_1, &g->e_2, &g->p_2) != 4) return 1;
    const double spacings[] = {g->e_1, g->p_1, g->e_2, g->p_2};
    if (!Rec_Values_In_Range(spacings, 4, REC_LIMIT_LENGTH)) return 1;
    if (version >= 32 && !Io_Scan_Int_Checked(file, &g->thread_in_shear)) return 1;
    return 0;
}

} // namespace

void Lasche_Clear_Set(Lasche_Set *set) {
    if (!set) return;
    // The memset must come first, as it would wipe whatever the clear functions set.
    std::memset(set, 0, sizeof *set);
    Plate_Clear(&set->outer);
    Plate_Clear(&set->inner);
    Bolt_Clear(&set->left.fastener);
    Bolt_Clear(&set->right.fastener);
}

void Lasche_Init_Set(Lasche_Set *set, int position) {
    if (!set) return;
    const bool web = position == LASCHE_WEB;
    Lasche_Clear_Set(set);
    set->kind = 1;
    // Set for web sets too; the plate check resets it there.
    set->inner_plates = 1;
    set->outer.t = 8;
    set->outer.b = web ? 190 : 260;
    set->outer.l = 400;
    set->inner.t = 8;
    set->inner.b = 100;
    set->inner.l = 400;
    init_group(&set->left, web);
    init_group(&set->right, web);
}

void Lasche_Copy_Group(const Lasche_Bolt_Group *source, Lasche_Bolt_Group *target) {
    if (!source || !target || source == target) return;
    *target = *source;
    // The assignment carries counts and distances, including the derived ones; the fastener is
    // then copied by its own function.
    Bolt_Copy(&source->fastener, &target->fastener);
}

void Lasche_Copy_Set(const Lasche_Set *source, Lasche_Set *target) {
    if (!source || !target || source == target) return;
    *target = *source;
    Plate_Copy(&source->outer, &target->outer);
    Plate_Copy(&source->inner, &target->inner);
    Lasche_Copy_Group(&source->left, &target->left);
    Lasche_Copy_Group(&source->right, &target->right);
}

// The derived e_11 and e_22 count as well, so groups with equal input differ if only one has been
// through the plate check. A null pointer gives 0, even for two nulls.
int Lasche_Same_Plate(const Lasche_Bolt_Group *a, const Lasche_Bolt_Group *b) {
    if (!a || !b) return 0;
    return a->n_1 == b->n_1 && a->n_2 == b->n_2 && a->thread_in_shear == b->thread_in_shear &&
           Bolt_Equals(&a->fastener, &b->fastener) && near(a->e_1, b->e_1) && near(a->p_1, b->p_1) &&
           near(a->e_2, b->e_2) && near(a->p_2, b->p_2) && near(a->e_11, b->e_11) && near(a->e_22, b->e_22);
}

int Lasche_Equal_Set(const Lasche_Set *a, const Lasche_Set *b) {
    if (!a || !b) return 0;
    return a->kind == b->kind && a->inner_plates == b->inner_plates && Plate_Equals(&a->outer, &b->outer) &&
           Plate_Equals(&a->inner, &b->inner) && Lasche_Same_Plate(&a->left, &b->left) &&
           Lasche_Same_Plate(&a->right, &b->right) && a->chamfered == b->chamfered;
}

int Lasche_Write_Set(FILE *file, const Lasche_Set *set) {
    if (!file || !set) return 1;
    if (std::fprintf(file, " %d %d\n", set->kind, set->inner_plates) < 0) return 1;
    // Plates are written from local copies, leaving the caller's set untouched.
    Plate_Record outer = set->outer, inner = set->inner;
    if (Plate_Write(file, &outer) || Plate_Write(file, &inner)) return 1;
    if (write_group(file, set->left) || write_group(file, set->right)) return 1;
    if (std::fprintf(file, " %d\n", set->chamfered) < 0) return 1;
    return 0;
}

// A failed read leaves the set partly overwritten, so the caller should not use it after a 1.
int Lasche_Read_Set(FILE *file, Lasche_Set *set, int geometry_version) {
    if (!file || !set) return 1;
    if (!Io_Scan_Int_Checked(file, &set->kind) || !Io_Scan_Int_Checked(file, &set->inner_plates)) return 1;
    if (Plate_Read(file, &set->outer) || Plate_Read(file, &set->inner)) return 1;
    if (read_group(file, &set->left, geometry_version) || read_group(file, &set->right, geometry_version)) return 1;
    if (geometry_version >= 30 && !Io_Scan_Int_Checked(file, &set->chamfered)) return 1;
    return 0;
}
