// The crane-runway sub-record: rail tables of forms A and F per wear state, the derived section
// values of flat-bar and special rails, normalisation of fixing, bolt distance and size index,
// the sub-record's lines in the detail record file with their older versions, and "Kranbahn".
#include "details_crane.h"

#include "bolt_check.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "profile_geometry.h"
#include "rec_version.h"

#include <cmath>
#include <cstring>

namespace {

// One rail size in one wear state: h_r (mm), A_r (cm²), I_yr, I_zr, I_tr (cm⁴).
struct Rail_Values {
    double h_r, A_r, I_yr, I_zr, I_tr;
};

struct Rail_Size {
    // The size becomes the head width b_k and is also the number printed after the rail name; h is
    // the unworn height.
    double size, b_r, h;
    Rail_Values wear[3]; // none, 12.5 %, 25 %
};

// The row number is the size_index stored in the detail record files, so rows may be appended but
// not reordered. A new row also needs a higher upper index bound in Details_Update_Crane_Rail and
// in Details_A_Rail_Head_Width.
const Rail_Size kFormA[7] = {
    {45, 125, 55, {{55, 28.2, 90, 169, 39.1}, {52.5, 27.1, 78.3, 167, 34.7}, {50.0, 26.0, 67.4, 165, 30.8}}},
    {55, 150, 65, {{65, 40.6, 179, 336, 88.1}, {61.8, 38.8, 155, 332, 77.9}, {58.7, 37.1, 132, 327, 68.5}}},
    {65, 175, 75, {{75, 55.1, 322, 608, 173}, {71.2, 52.7, 276, 599, 152}, {67.5, 50.3, 235, 590, 133}}},
    {75, 200, 85, {{85, 71.8, 536, 1010, 310}, {80.6, 68.5, 459, 995, 271}, {76.2, 65.2, 388, 979, 237}}},
    {100, 200, 95, {{95, 95.1, 870, 1342, 671}, {90.0, 90.0, 744, 1301, 581}, {85.0, 85.1, 629, 1259, 499}}},
    {120, 220, 105, {{105, 128.6, 1382, 2345, 1308}, {99.0, 120.7, 1165, 2258, 1121}, {93.1, 113.6, 973, 2173, 954}}},
    {150, 220, 150, {{150, 193.6, 4413, 3652, 3013}, {143.7, 183.4, 3891, 3475, 2667}, {137.5, 174.5, 3412, 3301, 2359}}},
};

const Rail_Size kFormF[2] = {
    {100, 100, 80, {{80, 73.6, 413, 548, 604}, {75, 68.5, 341, 506, 511}, {70, 63.6, 279, 464, 427}}},
    {120, 120, 80, {{80, 89.5, 498, 971, 907}, {75, 83.5, 412, 899, 765}, {70, 77.6, 336, 827, 637}}},
};

// Wear state of the tables: none, 12.5 %, any other wear 25 %.
int wear_row(int wear) { return wear == 0 ? 0 : wear == 1 ? 1 : 2; }
// No branch yields 0, so Details_Read_Crane can divide by the result to get the nominal height
// back from the worn one.
double wear_factor(int wear) { return wear == 1 ? 0.875 : wear == 2 ? 0.75 : 1.0; }

// Replaces the section values the record held, going from cm² and cm⁴ to mm² and mm⁴. Form A size
// 55 at 25 % wear gives A_r = 37.1 * 100 = 3710 mm² and I_yr = 132 * 10000 = 1320000 mm⁴.
void take_table(Details_Crane_Record *c, const Rail_Size &r) {
    c->b_k = r.size;
    c->b_r = r.b_r;
    c->h = r.h;
    const Rail_Values &v = r.wear[wear_row(c->wear)];
    c->h_r = c->wear == 0 ? r.h : v.h_r;
    c->A_r = v.A_r * 100.0;
    c->I_yr = v.I_yr * 10000.0;
    c->I_zr = v.I_zr * 10000.0;
    c->I_tr = v.I_tr * 10000.0;
}

} // namespace

// The zero fill has to come first, or it would wipe what Mat_Clear, Bolt_Clear and the fixing set.
// The fixing needs its own start value because 0 is not one of its codes, while a zero rail_type
// already means a flat bar.
void Details_Init_Crane(Details_Crane_Record *c) {
    if (!c) return;
    std::memset(static_cast<void *>(c), 0, sizeof *c);
    Mat_Clear(&c->rail_material);
    c->fixing = DETAILS_FIXING_SHEAR_RESISTANT;
    Bolt_Clear(&c->fasteners);
}

// Material and fasteners go through their own copy functions into locals; the struct assignment
// takes the remaining fields. A null pointer or a copy onto itself leaves the target as it is.
void Details_Copy_Crane(const Details_Crane_Record *source, Details_Crane_Record *target) {
    if (!source || !target || source == target) return;
    Material_Record mat;
    Fastener_Record bolts;
    Mat_Copy(&source->rail_material, &mat);
    Bolt_Clear(&bolts);
    Bolt_Copy(&source->fasteners, &bolts);
    *target = *source;
    // Must follow the struct assignment, which would otherwise overwrite the two separately copied
    // parts.
    target->rail_material = mat;
    target->fasteners = bolts;
}

// A repeated call gives the same result, since a flat bar's h_r comes from h and not from the
// previous h_r. Run it again after changing rail type, size, wear or dimensions: the print and the
// load functions read the stored values and do not derive them.
void Details_Update_Crane_Rail(Details_Crane_Record *c) {
    if (!c) return;
    if (c->fixing < 1) c->fixing = 1;
    if (c->fixing > 2) c->fixing = 2;
    if (c->bolt_distance < 0) c->bolt_distance = -c->bolt_distance;
    // A size index outside the tables (also a negative one from a file) takes the nearest size.
    switch (c->rail_type) {
    case DETAILS_RAIL_FLAT: {
        if (c->b_r < 30.0) c->b_r = 30.0;
        c->b_k = c->b_r;
        // Wear takes height only, the width stays. With b_r = 50, h = 30 and wear 2, h_r = 0.75 *
        // 30 = 22.5 mm, A_r = 1125 mm² and I_yr = 50 * 22.5³ / 12 = 47461 mm⁴.
        c->h_r = wear_factor(c->wear) * c->h;
        c->A_r = c->b_r * c->h_r;
        c->I_yr = c->b_r * c->h_r * c->h_r * c->h_r / 12.0;
        c->I_zr = c->b_r * c->b_r * c->b_r * c->h_r / 12.0;
        c->I_tr = Profile_Rect_Torsion_Constant(c->h_r, c->b_r, nullptr);
        break;
    }
    case DETAILS_RAIL_FORM_A:
        // Has to precede the table access: 9 becomes 6 and -1 becomes 0. The corrected index stays
        // in the record and is what a later write stores.
        if (c->size_index > 6) c->size_index = 6;
        if (c->size_index < 0) c->size_index = 0;
        take_table(c, kFormA[c->size_index]);
        break;
    case DETAILS_RAIL_FORM_F:
        if (c->size_index > 1) c->size_index = 1;
        if (c->size_index < 0) c->size_index = 0;
        take_table(c, kFormF[c->size_index]);
        break;
    case DETAILS_RAIL_SPECIAL:
        if (c->b_r < 30.0) c->b_r = 30.0;
        c->b_k = c->b_r;
        // A special rail keeps the area and second moments it was given. Its height is entered as
        // h_r, so no wear factor is applied and h merely follows.
        c->h = c->h_r;
        break;
    default:
        break;
    }
}

// The order of the values is the file format and must match Details_Read_Crane. Crane class, b_k,
// wear and h stand at the end because the reader expects them only from versions 9, 12, 15 and 16
// on.
int Details_Write_Crane(FILE *f, Details_Crane_Record *c) {
    if (!f || !c) return 1;
    if (std::fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf\n", c->rail_type, c->size_index, c->b_r, c->h_r, c->I_yr,
                     c->I_zr, c->I_tr, c->A_r) < 0)
        return 1;
    if (Mat_Write(f, &c->rail_material)) return 1;
    if (std::fprintf(f, " %d %d %lf %lf", c->fixing, c->connection_kind, c->a_w, c->l_w) < 0) return 1;
    if (std::fprintf(f, " %d %lf\n", c->rail_pad, c->bolt_distance) < 0) return 1;
    if (Bolt_Write(f, &c->fasteners)) return 1;
    if (std::fprintf(f, " %d", c->crane_class) < 0) return 1;
    return std::fprintf(f, " %lf %d %lf\n", c->b_k, c->wear, c->h) < 0 ? 1 : 0;
}

// Values that a version lacks keep what the record held on entry, so the caller should initialise
// it first. On a return of 1 the record is partly filled and its section values have not been
// derived.
int Details_Read_Crane(FILE *f, Details_Crane_Record *c, int v) {
    if (!f || !c) return 1;
    if (std::fscanf(f, "%d%d%lf%lf%lf%lf%lf%lf", &c->rail_type, &c->size_index, &c->b_r, &c->h_r, &c->I_yr, &c->I_zr,
                    &c->I_tr, &c->A_r) != 8)
        return 1;
    if (Mat_Read(f, &c->rail_material)) return 1;
    if (std::fscanf(f, "%d%d%lf%lf", &c->fixing, &c->connection_kind, &c->a_w, &c->l_w) != 4) return 1;
    if (v >= 8) {
        if (std::fscanf(f, "%d%lf", &c->rail_pad, &c->bolt_distance) != 2) return 1;
        if (Bolt_Read(f, &c->fasteners)) return 1;
    }
    bool h_read = false;
    // The version test stands before the fscanf so that an older file is not read past its last
    // value, into whatever follows this sub-record.
    if (v >= 9 && std::fscanf(f, "%d", &c->crane_class) != 1) return 1;
    if (v >= 12 && std::fscanf(f, "%lf", &c->b_k) != 1) return 1;
    if (v >= 15 && std::fscanf(f, "%d", &c->wear) != 1) return 1;
    if (v >= 16) {
        if (std::fscanf(f, "%lf", &c->h) != 1) return 1;
        h_read = true;
    }
    // Needs the wear read above. A flat bar stored with h_r = 22.5 and wear 2 gets h = 22.5 / 0.75
    // = 30, from which the update below derives 22.5 again. Forms A and F take h from their table.
    if (!h_read) {
        // Older files stored only the worn height.
        if (c->rail_type == DETAILS_RAIL_FLAT) c->h = c->h_r / wear_factor(c->wear);
        if (c->rail_type == DETAILS_RAIL_SPECIAL) c->h = c->h_r;
    }
    // Kind 0 is also what the web load length asks for, together with a pad, before it uses its
    // larger factor.
    if (c->fixing == DETAILS_FIXING_FLOATING) c->connection_kind = 0;
    Details_Update_Crane_Rail(c);
    return 0;
}

// Prints the stored values without deriving them first. Sentences are put together from fragments,
// so each branch has to leave the line in the state the next fragment expects.
void Details_Print_Crane(Details_Crane_Record *c, int material_flag, FILE *list, int, int extra) {
    if (!c || !list) return;
    const char *P = Rec_Line_Prefix;
    // A hex escape takes in all hex digits that follow it, so a text starting with 0-9 or A-F must
    // not stand directly behind \xCE in the same literal.
    OList_Printf(list, "%s\xCEHKranbahn\n", P);
    OList_Printf(list, "%s", P);
    switch (c->rail_type) {
    case DETAILS_RAIL_FORM_F:
        OList_Printf(list, "F-Kranschiene");
        OList_Printf(list, " %.0lf", Details_F_Rail_Width(c->size_index));
        break;
    case DETAILS_RAIL_SPECIAL: OList_Printf(list, "Sonderform der Kranschiene"); break;
    case DETAILS_RAIL_FORM_A:
        OList_Printf(list, "A-Kranschiene");
        OList_Printf(list, " %.0lf", Details_A_Rail_Head_Width(c->size_index));
        break;
    default: OList_Printf(list, "Flachstahlschiene"); break;
    }
    if (c->fixing == 1) {
        OList_Printf(list, ", schubfest");
    } else if (c->fixing == 2) {
        OList_Printf(list, ", schwimmend");
        OList_Printf(list, "%s", c->connection_kind > 0 ? " mit Kehlnähten"_cp : " mit Klemmen");
    } else {
        // Reached only with a fixing other than 1 or 2, that is, by a record that did not pass
        // through Details_Update_Crane_Rail.
        OList_Printf(list, ", nicht");
    }
    OList_Printf(list, " mit dem Träger verbunden"_cp);
    const bool pad = c->fixing == 2 && c->rail_pad;
    if (pad) OList_Printf(list, ", Kranschienenunterlage");
    // With the flag set the material is left out and the line ends here; otherwise the material
    // continues it, on a new line if the pad text came before.
    if (material_flag) {
        OList_Printf(list, "\n");
    } else {
        if (pad)
            OList_Printf(list, "\n%s", P);
        else
            OList_Printf(list, ", ");
        Mat_Print_Parameters(&c->rail_material, list, 5, extra, "");
    }
    if (c->fixing != 1) {
        OList_Printf(list, "%sKlemmverbindung mit Schrauben: ", P);
        Bolt_Print(&c->fasteners, 0, 6, list, extra);
    } else if (c->connection_kind <= 0) {
        OList_Printf(list, "%sVerbindung mit HV-Schrauben: ", P);
        Bolt_Print(&c->fasteners, 0, 14, list, extra);
    } else {
        OList_Printf(list, "%sVerbindung mit Kehlnähten: "_cp, P);
        OList_Printf(list, "Nahtdicke a\xCE\\w\xCEr = %.1lf mm", c->a_w);
        if (c->connection_kind == 1) {
            OList_Printf(list, " (durchlaufend)");
        } else {
            OList_Printf(list, ", unterbrochene Naht");
            // A segment length up to 0.1 mm counts as not given and is left out.
            if (c->l_w > 0.1) OList_Printf(list, " mit Abschnittslänge l╬\\w╬r = %.1lf mm"_cp, c->l_w);
            if (c->connection_kind == 3) OList_Printf(list, " (versetzt)");
        }
        OList_Printf(list, "\n");
    }
    OList_Printf(list, "%sSchiene: ", P);
    if (c->rail_type != DETAILS_RAIL_FLAT)
        OList_Printf(list, "Kopfbreite b╬\\k╬r = %.1lf mm, Fußbreite b╬\\r╬r = %.1lf mm"_cp, c->b_k, c->b_r);
    else
        OList_Printf(list, "Breite b\xCE\\r\xCEr = %.1lf mm", c->b_r);
    if (c->rail_type != DETAILS_RAIL_SPECIAL) OList_Printf(list, ", Höhe h = %.1lf mm"_cp, c->h);
    if (c->wear > 0) OList_Printf(list, ", %s Abnutzung", c->wear == 1 ? "12.5%" : "25%");
    OList_Printf(list, "\n");
    // Has to be a named object: a temporary would be destroyed at the end of this statement,
    // before the two lines below are printed.
    const OList_Indent in(list);
    OList_Printf(list,
                 "%sHöhe, Querschnittsfläche, Trägheitsmomente der %sSchiene h╬\\r╬r = %.1lf mm, A╬\\r╬r = %.2lf cm²,\n"_cp,
                 P, c->wear > 0 ? "abgenutzten " : "", c->h_r, c->A_r / 100.0);
    OList_Printf(list, "%sI\xCE\\yr\xCEr = %.2lf cm\xCE/4\xCEr, I\xCE\\tr\xCEr = %.2lf cm\xCE/4\xCEr\n", P, c->I_yr / 10000.0,
                 c->I_tr / 10000.0);
}

// The initialisation wipes the record and so comes first; the update comes last because h_r and
// the section values depend on type, width, height and wear set in between.
void Details_Default_Crane(Details_Crane_Record *c) {
    if (!c) return;
    Details_Init_Crane(c);
    Mat_Init(&c->rail_material);
    c->rail_type = DETAILS_RAIL_FLAT;
    c->wear = 2;
    c->b_k = c->b_r = 50.0;
    c->h = 30.0;
    c->fixing = DETAILS_FIXING_SHEAR_RESISTANT;
    c->connection_kind = 1;
    c->a_w = 5.0;
    c->l_w = 60.0;
    c->fasteners.size = 5;
    c->fasteners.bolt_class = 5;
    Bolt_Check_Validity(&c->fasteners, nullptr, 0);
    c->crane_class = 2;
    c->bolt_distance = 25.0;
    Details_Update_Crane_Rail(c);
}

double Details_A_Rail_Head_Width(int index) { return index >= 0 && index <= 6 ? kFormA[index].size : 0.0; }

double Details_F_Rail_Width(int index) { return index >= 0 && index <= 1 ? kFormF[index].size : 0.0; }
