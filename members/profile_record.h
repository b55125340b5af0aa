// Member section record: origin, shape type, dimensions, rolled roots or welds, the section values
// that validation fills, material and name; the small operations on it (clear, copy, compare, root
// sizes, families, thicknesses), its versioned text record, the presets and library profiles.
#pragma once

#include <cstdio>

#include "mat_record.h"
#include "plate_record.h"

enum { PROFILE_ORIGIN_PARAMETRIC = 0, PROFILE_ORIGIN_LIBRARY = 1, PROFILE_ORIGIN_IMPORTED = 2 };
enum { PROFILE_FILE_VERSION = 11, PROFILE_NAME_LEN = 39 };

// Shape types of a member section (`type`), as Profile_Type_Name names them.
enum Profile_Type : int {
    PROFILE_DEFAULT = 0,
    PROFILE_FLAT = 1,        // "Flachstahl"
    PROFILE_ROUND = 2,       // "Rundstahl"
    PROFILE_ANGLE = 3,       // "L-Profil"
    PROFILE_I = 4,           // "I-Profil"
    PROFILE_H = 5,           // "H-Profil"
    PROFILE_C = 6,           // "C-Profil"
    PROFILE_DIL = 7,         // "DIL-Profil"
    PROFILE_RECTANGLE = 8,   // "Rechteck"
    PROFILE_TUBE = 9,        // "Rohr"
    PROFILE_S = 10,          // "S-Profil"
    PROFILE_T = 11,          // "T-Profil"
    PROFILE_U = 12,          // "U-Profil"
    PROFILE_W = 13,          // "W-Profil"
    PROFILE_Z = 14,          // "Z-Profil"
    PROFILE_HALF_I = 15,     // half an I section
    PROFILE_BOX = 16,        // "Hohlkasten"
    PROFILE_TRAPEZOID = 17,  // "Trapez"
};

struct Profile_Record {
    int origin;              // PROFILE_ORIGIN_*
    int type;                // a Profile_Type; I family 4, 5, 7, 10, 13
    double h;                // first dimension (depth, diameter, leg length)
    double t_w;              // second dimension (web, wall or leg thickness)
    double b_o;              // top flange width (third dimension)
    double t_o;              // top flange thickness (fourth dimension)
    double b_u;              // bottom flange width
    double t_u;              // bottom flange thickness
    double overhang_top;     // type 16: top flange overhang beyond each web
    double overhang_bottom;  // type 16: bottom flange overhang beyond each web
    int rolled;              // 1 rolled (radii), 0 welded (throats)
    double r_top;            // root radius at the top junction
    double r_bottom;         // root radius at the bottom junction
    double r2_top;           // toe radius at the top flange tips
    double r2_bottom;        // toe radius at the bottom flange tips
    double a_top;            // fillet weld throat at the top junction
    double a_bottom;         // fillet weld throat at the bottom junction
    int full_pen_top;        // 1: top junction welded through
    int full_pen_bottom;     // 1: bottom junction welded through
    int hot_finished;        // types 8 and 9: 1 hot finished
    // section values, written only by Profile_Build
    double d_w;              // web depth between roots or welds
    double cf_top;           // top flange width without root
    double cf_bottom;        // bottom flange width without root
    double A_vy;
    double A_vz;
    double A;
    double U;
    double y_s;
    double z_s;              // centroid depth below the top edge
    double y_M;
    double z_M;
    double I_y;
    double I_z;
    double I_yz;
    double I_T;
    double I_w;
    double alpha;
    double W_pl_y;
    double W_pl_z;
    int symmetric;
    int manager_present;     // the new profile manager was there when cleared or read
    Material_Record mat;
    char name[PROFILE_NAME_LEN + 1];  // blank padded to 39 characters
};

// Type names, 10 characters blank padded.
const char *Profile_Type_Name(int type);

void Profile_Clear(Profile_Record *p);
void Profile_Copy(const Profile_Record *source, Profile_Record *target);
int Profile_Equal(const Profile_Record *a, const Profile_Record *b);
void Profile_Root_Sizes(const Profile_Record *p, double *root_top, double *root_bottom, double *toe_top,
                        double *toe_bottom);
double Profile_Side_Angle(const Profile_Record *p);
void Profile_Make_Symmetric(Profile_Record *p);
// 1 when the family representative of the type is the given family (4 I, 9 hollow, 11 T, 12 channel).
int Profile_Type_Matches(int family, int type);
double Profile_Max_Thickness(const Profile_Record *p);
double Profile_Min_Thickness(const Profile_Record *p);
double Profile_Trapezoid_Area(double height, double width_1, double width_2);

// Text record, version 11. 0 ok, 1 on a missing argument, a failed write or a read error.
[[nodiscard]] int Profile_Write(FILE *file, Profile_Record *p);
int Profile_Read(FILE *file, Profile_Record *p);

// Presets of new records: each clears the record, sets origin and type, fills it and returns the
// result of a silent Profile_Build. The library profiles come from the profile catalogues with
// their trimmed name and the default steel; a profile the catalogues lack leaves the zero section
// "???" (and the validation's failure). The angles, the half IPE 200 and the tube are looked up by
// the newer catalogue's names ("L 150 X 100 X 10") while the newer profile manager is present,
// else by the names of PROFIL ("L150X100X10").
int Profile_Preset_HE280A(Profile_Record *p);
int Profile_Preset_IPE200(Profile_Record *p);
int Profile_Preset_L150x100x10(Profile_Record *p);
int Profile_Preset_L120x10(Profile_Record *p);
int Profile_Preset_L100x10(Profile_Record *p);
int Profile_Preset_Half_IPE200(Profile_Record *p);  // "½ IPE200" (PROFIL: "1/2IPE200"), type 11
int Profile_Preset_Tube_88x5(Profile_Record *p);    // "R 88.9 x 5.0(w)" (PROFIL: "R88.9X5.0"), type 9
int Profile_Preset_Flat_100x10(Profile_Record *p);  // parametric flat bar 100 x 10, default steel
// Sets the record to the named library profile, keeping its material; 1 for no record or a name
// whose profile family gives no section type (origin 1, type 0, name "???" blank padded for a
// name the catalogues lack), else 0.
int Profile_Set_From_Library(Profile_Record *p, const char *name);
// The section type of a profile name's family. With *type 0 it sets the name's own type (the I
// family and channels by the first letter, T sections 11 for 'T' else 15) and returns 1; with a
// type set, 1 when it belongs to the name's family. 0 for a name without a family.
int Profile_Type_From_Name(const char *name, int *type);
// A parametric flat bar of the plate's width and thickness with its material; the result of a
// silent Profile_Build (1 without plate or record).
int Profile_From_Plate(const Plate_Record *plate, Profile_Record *p);
struct WeldLine_Record;
// Fills a weld line record with an example (HE400A on a 24 mm plate, five welds, forces in every
// direction); returns the result of the plate check.
int WeldLine_Example_Defaults(WeldLine_Record *r);

// Checks a section against the rules of its type, normalises what it can and fills the section
// values; a faulty description is reported with the prefix (list and/or message box, none when
// quiet). 0 when the section is usable (also for no record, an imported record and type 0).
int Profile_Build(Profile_Record *p, FILE *list, int box, const char *prefix);
// The torsion and warping constants (mm^4, mm^6) that a rolled section gets wherever its values are
// computed: a catalogue profile the catalogue's (held_i_t, held_i_w when the record holds them,
// else looked up by its name), any other rolled I or H section the closed form of I_t with its root
// fillets and the flanges' I_w. false for every other section, which keeps the engine's values.
bool Profile_Rolled_Torsion_Values(const Profile_Record *p, double held_i_t, double held_i_w, double *i_t, double *i_w);
// The section block of an input print: heading, dimensions (long_form: worded, else compact),
// junction, with_values: the section values of a fresh validation; options bit 0 the material
// (bits 1 and 2 go to its print). Nothing without a record or a list.
void Profile_Print(Profile_Record *p, FILE *list, int long_form, int with_values, int options);
// The report of a section description that cannot be used ("Fehler bei der Querschnittsbeschreibung"
// with the prefix, into the list and/or a message box); returns 1.
int Profile_Refuse_Description(FILE *list, int box, const char *prefix);
// Library names "HEA200" -> "HE200A", "HEB 300" -> "HE 300B"; other names stay as they are.
void Profile_Normalize_HE_Name(char *name);
// Formula values of a record (mm units), read without changing it: gross area, shear area parallel
// to the web, clear flange width (top non-zero: top flange), second moment about the stored z_s.
double Profile_Gross_Area(const Profile_Record *p);
double Profile_Shear_Area_Z(const Profile_Record *p);
double Profile_Clear_Flange_Width(const Profile_Record *p, int top);
double Profile_Second_Moment_Y(const Profile_Record *p);
// Symmetric trapezoid (height, top width, bottom width not narrower): area, second moment about its
// centroidal axis parallel to the sides, centroid depth below the top, second moment about its axis
// of symmetry. All 0 for a shape without height or top or with a narrower bottom. Outputs may be null.
void Profile_Trapezoid_Values(double *area, double *i_y, double *z_s, double *i_z, double height, double top,
                              double bottom);
// A less the holes; an unequal angle counts with the equal-leg angle of its connected leg
// (second_leg: leg l2 with t2, else l1 with t1).
double Profile_Net_Area(const Profile_Record *p, int second_leg, int holes, double diameter, double thickness);
