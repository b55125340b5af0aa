// Section descriptors: defaults and setters with the reference on an imported section, the text
// form in the section records' files, plate dimensions to and from the dimension vectors, the
// change of kind, haunch interpolation and the builder's inputs for the section at a position.
#include "section_desc.h"

#include "io_text.h"
#include "profil.h"
#include "qimport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <cstring>

namespace {

// Profile class of each kind 0..12.
const int kKindClass[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// Kind of each profile class 1..13.
const int kClassKind[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// A reference is held, and dropped, only on a section that is still in the store: a section
// freed by a reload of the store is never written through.
bool in_store(const QImport_Section *s) { return s && QImport_Section_Index(s) > 0; }

// Lowers the count at most once for a held reference: the pointer is cleared afterwards, so a
// second call finds null and does nothing. When the section has left the store, just the pointer
// is cleared.
void drop_reference(Section_Descriptor *d) {
    if (in_store(d->imported)) QImport_Add_Reference(d->imported, -1);
    d->imported = nullptr;
}

// Called once the pointer is already in the descriptor. A pointer to a section that has left the
// store is replaced by null, so a copied descriptor does not carry it on.
void add_reference(Section_Descriptor *d) {
    if (in_store(d->imported))
        QImport_Add_Reference(d->imported, 1);
    else
        d->imported = nullptr;
}

// Zeroes the whole descriptor, the imported pointer included, without giving a held reference
// back. The setters therefore call drop_reference first; afterwards the pointer would be lost and
// the count would stay too high.
void defaults(Section_Descriptor *d) {
    std::memset(d, 0, sizeof *d);
    d->material = 5;
    d->option = 110;
    d->series = 5;
    d->position = 32;
    d->record = 311;
    d->flag9 = 7319;
    d->general[0] = 180.0;
    d->general[1] = 1.0;
    std::strcpy(d->name, "IPE300");
}

void interpolate(const Section_Descriptor *d, double x, double *out) {
    for (int i = 0; i < 10; ++i) out[i] = (1 - x) * d->start[i] + x * d->end[i];
}

// Spreads a dimension vector over the ten plate values, whose order is the same for every kind.
// Some are derived, such as q5 as twice q6 for kind 7, and vector_of_plates reads back those that
// carry an original entry. A change here needs the matching change there, or taking and putting
// the plates would alter the section.
void plates_of_vector(int kind, const double *s, Section_Plates *p) {
    double *q = p->q;
    switch (kind) {
    case 7: {
        const double v[10] = {s[3], s[2], s[1], s[0], s[2], 2 * s[4], s[4], s[4], s[0], s[0]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    case 8: {
        const double v[10] = {s[0], s[1], s[3], s[4], s[1], s[2], s[6], s[7], s[4], s[5]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    case 9: {
        const double v[10] = {s[0], s[1], s[2], s[3], s[1], 2 * s[6], s[5], s[6], s[3], s[4]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    case 10: {
        const double v[10] = {s[0], s[0], s[1], s[1], s[0], 0.4 * s[0], 0.2 * s[0], 0.2 * s[0], s[1], s[1]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    case 11: {
        const double v[10] = {10 * s[0], 10 * s[0], s[0], s[0], 10 * s[0], 4 * s[0], 2 * s[0], 2 * s[0], s[0], s[0]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    case 12: {
        const double v[10] = {s[0], s[1], s[6], s[5], s[1], s[2], 0.2 * s[1], 0.2 * s[1], s[4], s[5]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    default: {
        const double v[10] = {s[0], s[1], s[6], s[5], s[1], 0.4 * s[1], 0.2 * s[1], 0.2 * s[1], s[5], s[5]};
        std::memcpy(q, v, sizeof v);
        break;
    }
    }
}

void unknown_plates(Section_Plates *p) {
    const double v[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    std::memcpy(p->q, v, sizeof v);
}

// Starts from the common layout of h, b, t_w and t_f and then corrects it by the first letter of
// the name. A name the catalogue does not know gets the fixed plates of unknown_plates, so callers
// still receive dimensions above zero.
void rolled_plates(const Section_Descriptor *d, Section_Plates *p) {
    float c[PROFIL_VALUE_COUNT];
    if (Profil_Registry_Find(d->name, c, nullptr) <= 0) {
        unknown_plates(p);
        return;
    }
    double *q = p->q;
    const double v[10] = {c[0], c[1], c[2], c[3], c[1], c[1], 2.0 * c[2], 2.0 * c[2], c[3], c[3]};
    std::memcpy(q, v, sizeof v);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for letters outside ASCII.
    char first = static_cast<char>(std::toupper(static_cast<unsigned char>(d->name[0])));
    if (first == 'Z') {
        // The catalogue width spans both flanges, which share the web thickness, so one flange is
        // half of the sum: 11 wide with a web of 1 gives 6.
        q[1] = q[4] = q[5] = (c[1] + static_cast<double>(c[2])) / 2;
    } else if (first == 'F') {
        if (d->turned) {
            // Turning exchanges the roles of c0 and c1. With c0 = 10 and c1 = 1, q0 and q2 are 10
            // and 1 unturned, but 1 and 10 turned, and q6 and q7 follow as twice q2.
            q[0] = c[1], q[1] = q[4] = q[5] = c[2], q[2] = c[0], q[6] = q[7] = 2.0 * c[0];
        } else {
            q[1] = q[4] = q[5] = c[2], q[2] = c[1], q[6] = q[7] = 2.0 * c[1];
        }
    }
}

// The inverse of plates_of_vector for one kind. Just the entries named in a case are written, the
// others keep their old values; kind 12 for instance leaves s3 alone. A rolled section uses the
// layout of kind 0 whatever its kind is.
void vector_of_plates(int kind, bool rolled, const Section_Plates *p, double *s) {
    const double *q = p->q;
    if (rolled) kind = 0;
    switch (kind) {
    case 7:
        s[0] = q[3], s[1] = q[2], s[2] = q[1], s[3] = q[0], s[4] = q[6];
        break;
    case 8:
        s[0] = q[0], s[1] = q[4], s[2] = q[5], s[3] = q[2], s[4] = q[8], s[5] = q[9], s[6] = q[6], s[7] = q[7];
        break;
    case 9:
        s[0] = q[0], s[1] = q[4], s[2] = q[2], s[3] = q[8], s[4] = q[9], s[5] = q[6], s[6] = q[7];
        break;
    case 10:
        s[0] = q[0], s[1] = q[2];
        break;
    case 11:
        s[0] = q[2];
        break;
    case 12:
        // the two flange thicknesses go back where the plates took them from (q8 from s4, q9 from
        // s5), so that taking and putting the plates leaves the flanges as they were
        s[0] = q[0], s[1] = q[4], s[2] = q[5], s[4] = q[8], s[5] = q[9], s[6] = q[2];
        break;
    default:
        s[0] = q[0], s[1] = q[1], s[5] = q[3], s[6] = q[2];
        break;
    }
}

// The series of a rolled kind 0..5 by the stored series.
int series_for_kind(int kind, int stored) {
    // Keeps the stored series when it belongs to the kind and otherwise falls back to one that
    // does. For kind 0 a stored 7 stays 7, while a stored 8, which belongs to kind 1, becomes 5.
    switch (kind) {
    case 0:
        for (int s : {3, 4, 5, 7, 9, 12})
            if (stored == s) return s;
        return 5;
    case 1:
        return 8;
    case 2:
        return stored == 2 || stored == 11 ? stored : 2;
    case 3:
        return stored == 1 ? 1 : 10;
    case 4:
        return 6;
    default:
        return 13;
    }
}

// Reads through a local, so the field keeps its value when no number can be read.
bool read_int(FILE *f, int32_t *v) {
    int x = 0;
    if (!Io_Scan_Int_Checked(f, &x)) return false;
    *v = x;
    return true;
}

} // namespace

int Section_Kind_Class(int kind) { return kind >= 0 && kind <= 12 ? kKindClass[kind] : -1; }

// The two tables are inverse to each other: class 4 gives kind 1, and Section_Kind_Class(1) gives
// 4. A null name or a class outside 1..13 gives -1.
int Section_Kind_From_Name(const char *name) {
    int cls = name ? Profil_Class_Of_Name(name) : 0;
    return cls >= 1 && cls <= 13 ? kClassKind[cls - 1] : -1;
}

int Section_Desc_Init(Section_Descriptor *d) {
    if (!d) return 0;
    defaults(d);
    return 1;
}

// The target's bytes are overwritten without giving back a reference it holds, so such a target
// must be released first. Copying onto itself returns early, because the count would otherwise
// rise without a second holder.
int Section_Desc_Copy(Section_Descriptor *target, const Section_Descriptor *source) {
    if (!target || !source) return 0;
    if (target == source) return 1;
    std::memcpy(target, source, sizeof *target);
    add_reference(target);
    return 1;
}

void Section_Desc_Release(Section_Descriptor *d) {
    if (d) drop_reference(d);
}

// Writes the fields in exactly the order Section_Desc_Read takes them, so both must change
// together. The vectors are printed with six decimals, and finer differences are lost. The
// imported section is stored as its place in the store, with 0 for none.
int Section_Desc_Write(FILE *f, const Section_Descriptor *d) {
    if (!f || !d) return 0;
    std::fprintf(f, "%d %d %d\n", d->kind, d->material, d->option);
    const int32_t ints[10] = {d->parametric, d->series, d->position, d->haunch, d->wall,
                              d->record,     d->flag6,  d->turned,   d->flag8,  d->flag9};
    for (int v : ints) std::fprintf(f, " %d", v);
    std::fprintf(f, "\n");
    for (const double *vec : {d->general, d->start, d->end}) {
        for (int i = 0; i < 10; ++i) std::fprintf(f, " %lf", vec[i]);
        std::fprintf(f, "\n");
    }
    Str_Write_Guillemet(f, d->name);
    std::fprintf(f, "\n");
    int position = in_store(d->imported) ? QImport_Section_Index(d->imported) : 0;
    return std::fprintf(f, "%d\n", position) > 0 ? 1 : 0;
}

// The old reference is dropped before anything is read, so the descriptor must have been
// initialised. A failure returns 0 with the fields read so far already replaced, but with a null
// imported pointer.
int Section_Desc_Read(FILE *f, Section_Descriptor *d) {
    if (!f || !d) return 0;
    drop_reference(d);
    if (!read_int(f, &d->kind) || !read_int(f, &d->material) || !read_int(f, &d->option)) return 0;
    int32_t *ints[10] = {&d->parametric, &d->series, &d->position, &d->haunch, &d->wall,
                         &d->record,     &d->flag6,  &d->turned,   &d->flag8,  &d->flag9};
    for (int32_t *v : ints)
        if (!read_int(f, v)) return 0;
    for (double *vec : {d->general, d->start, d->end})
        for (int i = 0; i < 10; ++i)
            if (std::fscanf(f, " %lf", &vec[i]) != 1) return 0;
    char name[100];
    if (Str_Read_Guillemet(f, name) <= 0) return 0;
    Str_Copy_Fit(name, d->name, SECTION_NAME_SIZE, 0);
    // a name that begins with a zero byte is no name, however many bytes stood between the marks
    if (d->name[0] == '\0') return 0;
    int32_t position = 0;
    if (!read_int(f, &position)) return 0;
    // A place that yields no section fails the read for an imported descriptor alone; other kinds
    // go on without the pointer. An imported one stored with place 0 is read, but Section_Desc_At
    // then returns 0 for it.
    if (position != 0) {
        d->imported = QImport_Section_At(position);
        if (d->imported) QImport_Add_Reference(d->imported, 1);
        else if (d->kind == SECTION_KIND_IMPORTED) return 0;
    }
    return 1;
}

void Section_Desc_Cut_Haunch(Section_Descriptor *d, double a, double b) {
    if (!d || !d->haunch) return;
    const bool from_start = std::fabs(a) <= 1e-6, to_end = std::fabs(b - 1) <= 1e-6;
    if (from_start && to_end) return;
    double va[10], vb[10];
    // Both ends are computed before either is stored, since the second interpolation still needs
    // the uncut start.
    interpolate(d, a, va);
    interpolate(d, b, vb);
    if (!from_start) std::memcpy(d->start, va, sizeof va);
    if (!to_end) std::memcpy(d->end, vb, sizeof vb);
}

// Freezes the section at x: start and end become equal. The haunch flag stays as copied, but
// interpolating between two equal vectors gives the same dimensions at each position.
int Section_Desc_Copy_At(Section_Descriptor *target, const Section_Descriptor *source, double x) {
    if (!Section_Desc_Copy(target, source)) return 0;
    if (source->haunch) interpolate(source, x, target->start);
    std::memcpy(target->end, target->start, sizeof target->end);
    return 1;
}

// Translates the descriptor into one of three requests: imported by a text with its store place,
// rolled by name and record, parametric by dimensions. The values are filled for the last alone,
// and some kinds leave slots unset (kind 6 sets v0 and v2), so the caller must zero them first.
int Section_Desc_At(const Section_Descriptor *d, double x, Section_Build_Head *head, Section_Values *values,
                    char *text) {
    if (!d || !head || !values || !text) return 0;
    double s[10];
    if (d->haunch)
        interpolate(d, x, s);
    else
        std::memcpy(s, d->start, sizeof s);
    head->material = d->material;
    head->record = 0;
    head->profile_class = -1;
    head->reserved = 0;
    if (d->kind == SECTION_KIND_IMPORTED) {
        int position = d->imported ? QImport_Section_Index(d->imported) : 0;
        if (position < 1) return 0;
        // The name starts at the fifth character, after the flag and three more. Place 12 gives
        // four blanks followed by #Q000012.
        std::snprintf(text, SECTION_TEXT_SIZE, "    #Q%06d", position);
        head->profile_class = 99;
        return 1;
    }
    if (!d->parametric) {
        char fitted[SECTION_NAME_SIZE];
        Str_Copy_Fit(d->name, fitted, SECTION_NAME_SIZE, 3 | 4);
        // The first character carries the turned flag. Four characters before a name of at most 35
        // and its terminator fill the 40 bytes exactly.
        std::snprintf(text, SECTION_TEXT_SIZE, "%c   %s", d->turned ? '-' : ' ', fitted);
        head->profile_class = 0;
        head->record = d->record;
        return 1;
    }
    if (d->kind < 0 || d->kind > 12) return 0;
    head->profile_class = kKindClass[d->kind];
    float *v = values->d;
    auto f = [](double x) { return static_cast<float>(x); };
    // The builder's order differs from the stored one, and for kinds 7 to 9 its v6 is twice the
    // entry that plates_of_vector puts in q2. Kind 7 with 1, 0.8, 20, 30, 2 becomes 20, 1, 2, 0,
    // 20, 1, 1.6, 30.
    switch (d->kind) {
    case 6:
        v[0] = f(s[0]), v[2] = f(s[5]);
        break;
    case 7:
        v[0] = f(s[2]), v[1] = f(s[0]), v[2] = f(s[4]), v[3] = 0, v[4] = f(s[2]), v[5] = f(s[0]), v[6] = f(2 * s[1]),
        v[7] = f(s[3]);
        break;
    case 8:
        v[0] = f(s[2]), v[1] = f(s[5]), v[2] = f(s[6]), v[3] = f(s[7]), v[4] = f(s[1]), v[5] = f(s[4]),
        v[6] = f(2 * s[3]), v[7] = f(s[0]);
        break;
    case 9:
        v[0] = f(s[1]), v[1] = f(s[4]), v[2] = f(s[5]), v[3] = f(s[6]), v[4] = f(s[1]), v[5] = f(s[3]),
        v[6] = f(2 * s[2]), v[7] = f(s[0]);
        break;
    case 10:
        v[0] = f(s[0]), v[1] = f(s[1]);
        break;
    case 11:
        v[0] = f(s[0]), v[1] = 0;
        break;
    case 12:
        v[0] = f(s[0]), v[1] = f(s[5]), v[2] = f(s[4]), v[3] = f(s[6]), v[4] = f(s[1]), v[5] = f(s[2]);
        break;
    default:
        v[0] = f(s[0]), v[1] = f(s[1]), v[2] = f(s[6]), v[3] = f(s[5]);
        break;
    }
    return 1;
}

// The defaults are written before the name is copied, so the name must not point into this
// descriptor. With a null name the default profile stays.
int Section_Desc_Set_Rolled(Section_Descriptor *d, int material, int option, const char *name) {
    if (!d) return 0;
    drop_reference(d);
    defaults(d);
    d->kind = 0;
    d->material = material;
    d->option = option;
    if (name) Str_Copy_Fit(name, d->name, SECTION_NAME_SIZE, 0);
    Section_Desc_Fill_From_Catalogue(d);
    return 1;
}

int Section_Desc_Set_Parametric(Section_Descriptor *d, int material, int option, int kind, int haunch,
                                const Section_Plates *start, const Section_Plates *end) {
    if (!d) return 0;
    drop_reference(d);
    defaults(d);
    d->material = material;
    d->option = option;
    d->kind = kind;
    d->parametric = 1;
    // Kind, parametric and haunch must be set before the plates are put, because
    // Section_Desc_Put_Plates chooses the layout by them and decides whether the end plates count.
    d->haunch = haunch ? 1 : 0;
    if (start && end) Section_Desc_Put_Plates(d, start, end);
    return 1;
}

int Section_Desc_Set_Imported(Section_Descriptor *d, int material, int option, QImport_Section *section) {
    if (!d) return 0;
    drop_reference(d);
    defaults(d);
    d->kind = SECTION_KIND_IMPORTED;
    d->material = material;
    d->option = option;
    d->imported = section;
    add_reference(d);
    return 1;
}

// Leaves parametric and imported sections as they are. Otherwise it looks the record up again and
// copies h, b, t_f and t_w into entries 0, 1, 5 and 6, the places where the default layout expects
// them.
int Section_Desc_Fill_From_Catalogue(Section_Descriptor *d) {
    if (!d) return 0;
    if (d->parametric || d->kind == SECTION_KIND_IMPORTED) return 1;
    d->record = Profil_Registry_Find(d->name, nullptr, nullptr);
    Section_Plates start, end;
    Section_Desc_Get_Plates(d, &start, &end);
    d->start[0] = start.q[0], d->start[1] = start.q[1], d->start[5] = start.q[3], d->start[6] = start.q[2];
    std::memcpy(d->end, d->start, sizeof d->end);
    return 1;
}

int Section_Desc_Get_Plates(const Section_Descriptor *d, Section_Plates *start, Section_Plates *end) {
    if (!d || !start || !end) return 0;
    if (d->kind == SECTION_KIND_IMPORTED) {
        unknown_plates(start);
    } else if (!d->parametric) {
        rolled_plates(d, start);
    } else if (d->kind < 0 || d->kind > 12) {
        unknown_plates(start);
    } else {
        plates_of_vector(d->kind, d->start, start);
        if (d->haunch) {
            plates_of_vector(d->kind, d->end, end);
            return 1;
        }
    }
    *end = *start;
    return 1;
}

// The end plates are used for a parametric haunch alone, and not for kind 6, where the end repeats
// the start.
int Section_Desc_Put_Plates(Section_Descriptor *d, const Section_Plates *start, const Section_Plates *end) {
    if (!d || !start || !end) return 0;
    const bool rolled = !d->parametric || d->kind == SECTION_KIND_IMPORTED;
    vector_of_plates(d->kind, rolled, start, d->start);
    if (d->haunch && d->parametric && d->kind != 6)
        vector_of_plates(d->kind, rolled, end, d->end);
    else
        std::memcpy(d->end, d->start, sizeof d->end);
    return 1;
}

int Section_Desc_Set_Kind(int kind, Section_Descriptor *d) {
    if (!d) return 0;
    Section_Plates start, end;
    // The plates are taken while the old kind still applies, which carries the dimensions over. A
    // parametric section of kind 0 with 30, 15, 0.7 and 1 changed to kind 10 gets s0 = 30 and s1 =
    // 0.7.
    Section_Desc_Get_Plates(d, &start, &end);
    if (kind == SECTION_KIND_IMPORTED) {
        d->kind = kind;
        return 1;
    }
    // This position is a mark and no index into a series, so it must not reach the clamping and
    // name lookup below.
    const bool newer = d->position == SECTION_DESC_NEWER_CATALOGUE;
    if (!d->parametric) {
        if (kind >= 0 && kind <= 5) {
            if (!newer) {
                int series = series_for_kind(kind, d->series);
                int count = Profil_Series_Count(series);
                int position = std::max(0, d->position);
                // A position past the end moves to the last profile: 32 in a series of 18 becomes
                // 17. An empty series gives -1 here, which keeps the old name and is stored as 0.
                if (position >= count) position = count - 1;
                char name[PROFIL_NAME_SIZE];
                // a place the catalogue leaves empty gives the unknown name, so the section is
                // reported as unknown instead of keeping a profile of another kind
                Profil_Series_Name(series, position, name);
                if (count > 0) Str_Copy_Fit(name, d->name, SECTION_NAME_SIZE, 0);
                d->series = series;
                d->position = std::max(0, position);
            }
        } else if (kind == 6) {
            if (newer) {
                d->series = 4096;
            } else {
                char name[PROFIL_NAME_SIZE];
                Profil_Find_Round_Tube(std::clamp(static_cast<int>(d->position), 0, PROFIL_TUBE_SERIES - 1),
                                       std::clamp(static_cast<int>(d->wall), 0, PROFIL_TUBE_WALLS - 1), name);
                Str_Copy_Fit(name, d->name, SECTION_NAME_SIZE, 3);
            }
        } else if (kind == 10 && newer) {
            d->series = 4097;
        } else {
            d->parametric = 1;
        }
    }
    // The kind is set before the plates are put because it selects the layout they are written in.
    d->kind = kind;
    if (d->parametric) {
        if (kind == 6) d->haunch = 0;
        Section_Desc_Put_Plates(d, &start, &end);
    } else {
        d->haunch = 0;
        Section_Desc_Fill_From_Catalogue(d);
    }
    return 1;
}

// Returns 1 for a parametric flat or a rolled profile of class 11, else 0 with both dimensions
// zero. The rolled one must also be found under the record held in the descriptor; a differing
// record counts as not flat.
int Section_Desc_Flat_Dims(const Section_Descriptor *d, double x, double *width, double *thickness) {
    double w = 0, t = 0;
    int flat = 0;
    if (d && d->kind != SECTION_KIND_IMPORTED) {
        if (d->parametric && d->kind == 10) {
            double s[10];
            if (d->haunch)
                interpolate(d, x, s);
            else
                std::memcpy(s, d->start, sizeof s);
            w = s[0], t = s[1], flat = 1;
        } else if (!d->parametric && Profil_Class_Of_Name(d->name) == 11) {
            float c[PROFIL_VALUE_COUNT];
            int record = Profil_Registry_Find(d->name, c, nullptr);
            if (record > 0 && record == d->record) w = c[0], t = c[1], flat = 1;
        }
    }
    if (width) *width = w;
    if (thickness) *thickness = t;
    return flat;
}

// The store and the export file are written whole or not at all: a file that cannot be written
// stays as it was, and these return 1 either way.
int Section_Imports_Reload(void) {
    QImport_Load_Sections(-1);
    (void)QImport_Write_Export_File();
    return 1;
}

int Section_Imports_Save(void) {
    // Purging comes before both writes, so the store and the export file are written from the same
    // remaining sections.
    QImport_Purge_Unused();
    (void)QImport_Save_Sections(-1);
    (void)QImport_Write_Export_File();
    return 1;
}

int Section_Desc_Edit_Imported(Section_Descriptor *d) {
    if (!d || d->kind != SECTION_KIND_IMPORTED) return 0;
    QImport_Section *old = in_store(d->imported) ? d->imported : nullptr;
    // The editor works on a copy, so when it returns nothing the descriptor keeps its section and
    // reference.
    QImport_Section *copy = old ? QImport_Copy_Section(old) : nullptr;
    QImport_Section *edited = QImport_Edit_Section(3, copy);
    if (edited) {
        edited = QImport_Merge_Duplicate(edited);
        // The new reference is taken before the old one is dropped: merging may return the section
        // already held, whose count then does not dip in between. The pointer is assigned last
        // because drop_reference clears it.
        QImport_Add_Reference(edited, 1);
        drop_reference(d);
        d->imported = edited;
    }
    QImport_Purge_Unused();
    (void)QImport_Write_Export_File();
    return 1;
}
