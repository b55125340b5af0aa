// Structural material record: the 48 fixed steel grades with their strengths and weld correlation
// factors, the library grade list, the plausibility check that completes a record, its file
// record (version 3) and its report lines.
#include "mat_record.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "aluminium_grades.h"
#include "annex_set.h"
#include "io_text.h"
#include "olist_para.h"
#include "plat_cp850.h"
#include "rec_version.h"
#include "steel_grades.h"
#include "str_rec.h"
#include "value_ranges.h"
#include "vexowin_msg.h"

// Turns a grade index or own values into the strengths, modulus and correlation factor that a
// material record carries. Mat_Check_Plausibility is the centre: Mat_Init and Mat_Read both end in
// it, and it fills the strength pairs of the thickness ranges as well as fy and fu for one
// thickness. Mat_Copy_For_Thickness later picks another range from pairs already filled. The file
// stores neither fy and fu nor the material class, so the class has to be set before reading. The
// report functions only read the record, and the name buffers and page labels are static and
// shared by all callers.
static const int _version = 3;

// Strength groups live only in the table below and are not written to files. Some groups hold
// neighbouring grades: S620 Q/QL/QL1 is in G_S600, S690 Q/QL/QL1 and S700 MC are in G_S650, while
// S450 and the stainless grades have none.
enum { G_NONE, G_S235, G_S275, G_S355, G_S420, G_S460, G_S500, G_S550, G_S600, G_S650 };

// Pair 1 applies up to 40 mm and pair 2 above it, in N/mm². A zero fy2 marks a grade without
// strengths beyond 40 mm, which is how Mat_Thickness_Limit recognises it.
struct Fixed_Grade {
    const char *name;
    double fy1, fu1, fy2, fu2;
    double beta_w;      // EN 1993-1-8 Table 4.1 (by strength group where the table has no row)
    int library;        // entry of steel grade library table 0, -1 none
    int group;
    int weathering;
};

// The index is stored in data files and must not change. The NC grades carry the yield
// strength of their name in the first thickness range (EN 10149-3); the MC and NC grades, for
// which Table 4.1 has no row, take the correlation factor of their strength group.
// Grades above S460 take beta_w = 1.0 of EN 1993-1-12 (S500 and S550 too, which a value below
// 1.0 would overrate); S620 to S700 keep their larger factors, which stay on the safe side.
static const Fixed_Grade _grades[MAT_GRADE_COUNT] = {
    {"S235", 235, 360, 215, 360, 0.8, 5, G_S235, 0},
    {"S275", 275, 430, 255, 410, 0.85, 6, G_S275, 0},
    {"S355", 355, 490, 335, 470, 0.9, 7, G_S355, 0},
    {"S450", 440, 550, 410, 550, 1, 32, G_NONE, 0},
    {"S275 N/NL", 275, 390, 255, 370, 0.85, 8, G_S275, 0},
    {"S355 N/NL", 355, 490, 335, 470, 0.9, 10, G_S355, 0},
    {"S420 N/NL", 420, 520, 390, 520, 1, 33, G_S420, 0},
    {"S460 N/NL", 460, 540, 430, 540, 1, 12, G_S460, 0},
    {"S275 M/ML", 275, 370, 255, 360, 0.85, 9, G_S275, 0},
    {"S355 M/ML", 355, 470, 335, 450, 0.9, 11, G_S355, 0},
    {"S420 M/ML", 420, 520, 390, 500, 1, 34, G_S420, 0},
    {"S460 M/ML", 460, 540, 430, 530, 1, 13, G_S460, 0},
    {"S235 W", 235, 360, 215, 340, 0.8, 5, G_S235, 1},
    {"S355 W", 355, 490, 335, 490, 0.9, 7, G_S355, 1},
    {"S460 Q/QL/QL1", 460, 570, 440, 550, 1, 12, G_S460, 0},
    {"S235 H", 235, 360, 215, 340, 0.8, 5, G_S235, 0},
    {"S275 H", 275, 430, 255, 410, 0.85, 6, G_S275, 0},
    {"S355 H", 355, 510, 335, 490, 0.9, 7, G_S355, 0},
    {"S275 NH/NLH", 275, 390, 255, 370, 0.85, 6, G_S275, 0},
    {"S355 NH/NLH", 355, 490, 335, 470, 0.9, 7, G_S355, 0},
    {"S420 NH/NLH", 420, 540, 390, 520, 1, 33, G_S420, 0},
    {"S460 NH/NLH", 460, 560, 430, 550, 1, 12, G_S460, 0},
    {"S275 MH/MLH", 275, 360, 0, 0, 0.85, 6, G_S275, 0},
    {"S355 MH/MLH", 355, 470, 0, 0, 0.9, 7, G_S355, 0},
    {"S420 MH/MLH", 420, 500, 0, 0, 1, 33, G_S420, 0},
    {"S460 MH/MLH", 460, 530, 0, 0, 1, 12, G_S460, 0},
    {"1.4301", 210, 520, 0, 0, 1, -1, G_NONE, 0},
    {"1.4401", 220, 520, 0, 0, 1, -1, G_NONE, 0},
    {"1.4571", 200, 500, 0, 0, 1, -1, G_NONE, 0},
    {"1.4003", 240, 450, 0, 0, 1, -1, G_NONE, 0},
    {"1.4462", 450, 650, 0, 0, 1, -1, G_NONE, 0},
    {"S500 Q/QL/QL1", 500, 580, 450, 580, 1, -1, G_S500, 0},
    {"S550 Q/QL/QL1", 550, 600, 500, 600, 1, -1, G_S550, 0},
    {"S620 Q/QL/QL1", 620, 700, 560, 660, 1.05, -1, G_S600, 0},
    {"S690 Q/QL/QL1", 690, 770, 630, 710, 1.1, -1, G_S650, 0},
    {"S315 MC", 315, 390, 315, 390, 0.85, 6, G_S275, 0},
    {"S350 MC", 355, 430, 355, 430, 0.9, 7, G_S355, 0},
    {"S420 MC", 420, 480, 420, 480, 1, 33, G_S420, 0},
    {"S460 MC", 460, 520, 460, 520, 1, 12, G_S460, 0},
    {"S500 MC", 500, 550, 500, 550, 1, -1, G_S500, 0},
    {"S550 MC", 550, 600, 550, 600, 1, -1, G_S550, 0},
    {"S600 MC", 600, 650, 600, 650, 1.05, -1, G_S600, 0},
    {"S650 MC", 650, 700, 630, 700, 1.1, -1, G_S650, 0},
    {"S700 MC", 700, 750, 680, 750, 1.1, -1, G_S650, 0},
    {"S260 NC", 260, 370, 260, 370, 0.8, 5, G_S235, 0},
    {"S315 NC", 315, 430, 315, 430, 0.85, 6, G_S275, 0},
    {"S355 NC", 355, 470, 355, 470, 0.9, 7, G_S355, 0},
    {"S420 NC", 420, 530, 420, 530, 1, 33, G_S420, 0},
};

// Library grade list (class 1): the library entry of each position, -1 for the separators.
// Positions 6 and 10 are the S460 grades their labels name.
static const int _position_entry[MAT_LIBRARY_POSITIONS] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
// Filled once by Grade_Init_Page_Labels and not changed afterwards, so pointers into it can be
// kept.
static char _page_labels[MAT_LIBRARY_POSITIONS][16];
static int _page_labels_ready = 0;

// Rotating name buffers, so that up to ten names can stand in one report line.
static char _name_buffers[10][20];
// Index of the buffer the next Grade_Name call will use, wrapping from 9 to 0.
static int _name_next = 0;

// Guards the lookups in the fixed table, so the helpers below accept any index, including the -1
// that the mapping functions return.
static int valid(int index) { return index >= 0 && index < MAT_GRADE_COUNT; }

// Returns a text in a shared buffer that the tenth following call overwrites, so a caller that
// keeps a name must copy it. A nonzero no_name or an unknown index gives an empty text, never
// null, and still uses up one buffer.
const char *Grade_Name(int no_name, int index)
{
    char *buf = _name_buffers[_name_next];
    _name_next = (_name_next + 1) % 10;
    buf[0] = '\0';
    if (no_name || !valid(index)) return buf;
    std::snprintf(buf, sizeof _name_buffers[0], "%s", _grades[index].name);
    Str_Cut_Trailing_Blanks(buf);
    return buf;
}

// Several grades can share a library entry: S235, S235 W and S235 H all give 5. An unknown index
// and a grade without an entry both give -1.
int Grade_Map_To_Library(int index) { return valid(index) ? _grades[index].library : -1; }

// Gives the one grade that stands for a library entry, so going there and back need not return the
// starting index: S235 W (12) maps to entry 5, and entry 5 maps back to S235 (0).
int Grade_Map_From_Library(int entry)
{
    switch (entry) {
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 8: return 4;
    case 9: return 8;
    case 10: return 5;
    case 11: return 9;
    case 12: return 7;
    case 13: return 11;
    case 32: return 3;
    case 33: return 6;
    case 34: return 10;
    default: return -1;
    }
}

// The group comes from the table column, not from the yield strength, and an unknown index falls
// into G_NONE. All group predicates below therefore answer 0 for a bad index.
static int grade_group(int index) { return valid(index) ? _grades[index].group : G_NONE; }
int Grade_Is_S235_Group(int index) { return grade_group(index) == G_S235; }
int Grade_Is_S275_Group(int index) { return grade_group(index) == G_S275; }
int Grade_Is_S355_Group(int index) { return grade_group(index) == G_S355; }
int Grade_Is_S420_Group(int index) { return grade_group(index) == G_S420; }
int Grade_Is_S460_Group(int index) { return grade_group(index) == G_S460; }
int Grade_Is_S500_Group(int index) { return grade_group(index) == G_S500; }
int Grade_Is_S550_Group(int index) { return grade_group(index) == G_S550; }
// True for S620 Q/QL/QL1 as well as S600 MC.
int Grade_Is_S600_Group(int index) { return grade_group(index) == G_S600; }
// Covers S690 Q/QL/QL1, S650 MC and S700 MC.
int Grade_Is_S650_S700_Group(int index) { return grade_group(index) == G_S650; }
int Grade_Is_Weathering(int index) { return valid(index) && _grades[index].weathering; }

// An unknown index yields 0.0, which a caller must not use as a divisor.
double Grade_Beta_W(int index) { return valid(index) ? _grades[index].beta_w : 0.0; }

// Runs its loop only on the first call. Separators have entry -1 and get "---" instead of a
// library name, so no lookup is made with a negative entry.
void Grade_Init_Page_Labels(void)
{
    if (_page_labels_ready) return;
    for (int i = 0; i < MAT_LIBRARY_POSITIONS; ++i) {
        const char *text = _position_entry[i] < 0 ? "---" : Grade_Name_Of(_position_entry[i]);
        std::snprintf(_page_labels[i], sizeof _page_labels[i], "%s", text);
    }
    _page_labels_ready = 1;
}

// Fills the labels on demand, so no separate initialisation is needed. The result must not be
// freed, and a position outside the list gives an empty text.
const char *Grade_Page_Label(int position)
{
    Grade_Init_Page_Labels();
    if (position < 0 || position >= MAT_LIBRARY_POSITIONS) return "";
    return _page_labels[position];
}

// Returns -1 for a separator as well as for a position outside the list; the caller cannot tell
// the two apart.
int Grade_Position_To_Library(int position)
{
    if (position < 0 || position >= MAT_LIBRARY_POSITIONS) return -1;
    return _position_entry[position];
}

int Mat_Always_False(void) { return 0; }
// gamma is a divisor and must not be zero; there is no check here.
double Mat_Design_Value(double f, double gamma) { return f / gamma; }
// Shear strength by the von Mises criterion, f / √3, reduced by the partial factor: f = 355 and
// gamma = 1.0 give about 205.0.
double Mat_Shear_Strength(double f, double gamma) { return f / (std::sqrt(3.0) * gamma); }

// G is E / (2 (1 + nu)), thus 210000 / 2.6 = 80769.23. alpha_T is in units of 10^-5 per kelvin.
static void steel_defaults(Material_Record *m)
{
    m->E = 210000.0;
    m->beta_w = 0.8;
    m->nu = 0.3;
    m->G = 80769.23;
    m->alpha_T = 1.2;
}

// Zeroes the whole record first and sets the defaults last, since the other order would wipe them
// out. The name becomes a full-length run of blanks with its terminator. The strengths stay at
// zero until Mat_Check_Plausibility fills them.
void Mat_Clear(Material_Record *m)
{
    if (!m) return;
    std::memset(m, 0, sizeof *m);
    std::memset(m->name, ' ', MAT_NAME_LEN);
    m->name[MAT_NAME_LEN] = '\0';
    steel_defaults(m);
}

// Clears the record and then lets the plausibility check derive the values of grade index 0.
// Thickness 0 selects the first range, and without list or box nothing is reported.
void Mat_Init(Material_Record *m)
{
    if (!m) return;
    Mat_Clear(m);
    Mat_Check_Plausibility(m, 0.0, nullptr, 0, nullptr);
}

// The target is cleared before the source is read, so the two must be different records. A null
// source leaves a cleared target with the steel defaults.
void Mat_Copy(const Material_Record *source, Material_Record *target)
{
    if (!target) return;
    Mat_Clear(target);
    if (source) {
        *target = *source;
        // Restores the terminator in case the source's name was filled without one.
        target->name[MAT_NAME_LEN] = '\0';
    }
}

// Copies the record and sets fy and fu from the pair for thickness t in mm: 40 takes pair 1, 60
// pair 2, 100 pair 3. The extra 0.001 keeps a computed 40.0000001 in the first range. It relies on
// pairs filled earlier and makes no check; a grade limited to 40 mm has zeros in pairs 2 and 3,
// which Mat_Thickness_Refusal tells beforehand.
void Mat_Copy_For_Thickness(const Material_Record *source, Material_Record *target, double t)
{
    Mat_Copy(source, target);
    if (!target) return;
    if (t < 40.001) {
        target->fy = target->fy1;
        target->fu = target->fu1;
    } else if (t < 80.001) {
        target->fy = target->fy2;
        target->fu = target->fu2;
    } else {
        target->fy = target->fy3;
        target->fu = target->fu3;
    }
}

static const char *const kThicknessRefusal = "%sErzeugnisdicke t = %.1lf mm > %.0lf mm: für die Stahlgüte nicht geregelt"_cp;

// Only a fixed steel grade without own values can have a limit; 1e100 stands for none. S355 MH/MLH
// has fy2 = 0 and so gives 40, while S355 gives 1e100.
double Mat_Thickness_Limit(const Material_Record *m)
{
    if (!m || m->own_values || m->mat_class != MAT_CLASS_STEEL || !valid(m->grade)) return 1e100;
    return _grades[m->grade].fy2 < 1.0 ? 40.0 : 1e100;
}

// Returns 1 when the thickness is beyond the grade's limit: t = 50 against 40 is refused, and
// 40.0004 still passes through the tolerance. The text is written only on refusal and only if a
// buffer is given, so a caller must not read it after a 0.
int Mat_Thickness_Refusal(const Material_Record *m, double t, const char *label, char *text, size_t size)
{
    double limit = Mat_Thickness_Limit(m);
    if (!(std::min(t, 80.0) > limit + 0.0005)) return 0;
    if (text && size) std::snprintf(text, size, kThicknessRefusal, label ? label : "", t, limit);
    return 1;
}

// Below 0.01 (every steel has 0.8 to 1.0) a factor is no correlation factor: the record's six decimals
// would write it as 0, which no reader takes back.
int Mat_Beta_W_Valid(double beta_w) { return Value_In_Range(RANGE_BETA_W, beta_w) ? 1 : 0; }

// Tolerance of 0.01 for any quantity, with 1e-9 added so that rounding does not turn a difference
// of exactly 0.01 into an inequality.
static bool near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; }

// Compares what affects the calculation; the name and the equivalent grade are left out. Two null
// pointers do not count as equal.
int Mat_Equals(const Material_Record *a, const Material_Record *b)
{
    if (!a || !b) return 0;
    if (a->own_values != b->own_values || a->grade != b->grade || a->buckling_b != b->buckling_b ||
        a->mat_class != b->mat_class)
        return 0;
    // The strengths per range, E and beta_w are compared only for own values, since otherwise they
    // follow from class and grade. fy and fu are compared in either case because they also depend
    // on the thickness last used.
    if (a->own_values) {
        if (!near(a->fy1, b->fy1) || !near(a->fu1, b->fu1) || !near(a->fy2, b->fy2) ||
            !near(a->fu2, b->fu2) || !near(a->fy3, b->fy3) || !near(a->fu3, b->fu3) ||
            !near(a->E, b->E) || !near(a->beta_w, b->beta_w))
            return 0;
    }
    return near(a->fy, b->fy) && near(a->fu, b->fu) && near(a->nu, b->nu) && near(a->G, b->G) &&
           near(a->alpha_T, b->alpha_T);
}

// Writes one finding into the list and/or a message box.
static void report_problem(FILE *list, int box, const char *label, const char *list_format, const char *box_format,
                    double a, double b)
{
    if (!label) label = "";
    // The list format receives prefix, label, two numbers and verdict; the box format receives
    // only label and the two numbers. Both go through variable arguments, so each new pair of
    // format texts must keep this order and these types.
    if (list) OList_Printf(list, list_format, Rec_Line_Prefix, label, a, b, Rec_Verdict_Not_Ok());
    if (box) PrintMessage(box_format, label, a, b);
}

// German annex: smaller correlation factors for the S420 and S460 groups.
static double annex_beta_w(int index, double beta_w)
{
    // Applies when the annex block exists and its option is nonzero: S420 N/NL goes from 1 to 0.88
    // and S460 N/NL from 1 to 0.85. Other groups, and an index outside the table, keep the factor
    // passed in.
    const Nad_EC3_Block *b = Nad_Get_EC3_Block();
    if (b && b->option != 0 && valid(index)) {
        if (Grade_Is_S420_Group(index)) return 0.88;
        if (Grade_Is_S460_Group(index)) return 0.85;
    }
    return beta_w;
}

// Completes the record for thickness t in mm and returns 1 if a value was replaced or found
// implausible, else 0. For a grade it overwrites strengths, E and beta_w; for own values it checks
// what the user entered. list and box choose where findings go and may both be off, in which case
// only the result tells of them. A null record gives 0.
int Mat_Check_Plausibility(Material_Record *m, double t, FILE *list, int box, const char *label)
{
    if (!m) return 0;
    int result = 0;
    // Thicknesses above 80 mm use the strength for 80 mm. The refusal below still gets the real t,
    // so its message shows the actual thickness.
    double tt = t < 80.0 ? t : 80.0;
    // The name needs its terminator before the padding at the end of the function looks for the
    // end of the text.
    m->name[MAT_NAME_LEN] = '\0';
    if (!m->own_values) {
        if (m->mat_class == MAT_CLASS_STEEL) {
            // A negative index becomes S235, and only the return value shows that; no message is
            // written.
            if (m->grade < 0) {
                m->grade = 0;
                result = 1;
            }
            if (valid(m->grade)) {
                const Fixed_Grade &g = _grades[m->grade];
                m->fy1 = g.fy1;
                m->fu1 = g.fu1;
                // The table has two pairs, so the third range repeats the second: S355 gets
                // 355/490, then 335/470 twice.
                m->fy2 = m->fy3 = g.fy2;
                m->fu2 = m->fu3 = g.fu2;
                // The boundary agrees with Mat_Copy_For_Thickness, so 40 mm is still in the first
                // range.
                bool second = tt >= 40.001;
                m->fy = second ? g.fy2 : g.fy1;
                m->fu = second ? g.fu2 : g.fu1;
                m->beta_w = annex_beta_w(m->grade, g.beta_w);
                m->E = 210000.0;
                // grades made only up to 40 mm have no strengths beyond: refused, not zero
                if (Mat_Thickness_Refusal(m, t, nullptr, nullptr, 0)) {
                    report_problem(list, box, label, "%s%sErzeugnisdicke t = %.1lf mm > %.0lf mm: für die Stahlgüte nicht geregelt  %s\n"_cp,
                            kThicknessRefusal, t, Mat_Thickness_Limit(m));
                    result = 1;
                }
            }
            m->alpha_T = 1.2;
            m->equivalent = m->grade;
        } else if (m->mat_class == MAT_CLASS_LIBRARY) {
            // Moves a separator to the entry above it, 3 to 2 and 7 to 6, and 11, one past the
            // last entry, to 10. It has to come before the lookup in _position_entry, which would
            // otherwise yield -1 or run past the listed entries.
            if (m->grade == 3 || m->grade == 7 || m->grade == 11) m->grade -= 1;
            if (m->grade < 0 || m->grade > 11) {
                m->grade = 0;
                result = 1;
            }
            int entry = _position_entry[m->grade];
            m->fy = Grade_Yield_Strength(entry, tt);
            const Steel_Grade_Record *r = Grade_Get_Record(entry);
            // The library record has one tensile strength, used for all ranges; only the yield
            // strength depends on the thickness.
            m->fu = m->fu1 = m->fu2 = m->fu3 = r->fu;
            // 1, 41 and 81 mm are sample thicknesses, one inside each of the three ranges.
            m->fy1 = Grade_Yield_Strength(entry, 1);
            m->fy2 = Grade_Yield_Strength(entry, 41);
            m->fy3 = Grade_Yield_Strength(entry, 81);
            // The library's weld factor has the opposite sense of beta_w: take the EN grade's.
            int fixed = Grade_Map_From_Library(entry);
            // Goes from the library entry to its fixed grade, so that class 1 uses the same
            // factors and annex rule as class 0: position 1 has entry 6, which is S275 with 0.85.
            m->beta_w = annex_beta_w(fixed, Grade_Beta_W(fixed));
            m->E = 210000.0;
            m->alpha_T = 1.2;
            m->equivalent = m->grade;
        } else if (m->mat_class == MAT_CLASS_ALUMINIUM) {
            // Aluminium has one pair for every thickness, so t plays no part. The buckling class
            // is also taken from the alloy table and replaces what the record held.
            m->fy1 = m->fy2 = m->fy3 = m->fy = Grade_Al_Proof_Strength(m->grade);
            m->fu1 = m->fu2 = m->fu3 = m->fu = Grade_Al_Tensile_Strength(m->grade);
            m->buckling_b = Grade_Al_Is_Buckling_Class_B(m->grade);
            m->E = 70000.0;
            m->alpha_T = 2.3;
            m->equivalent = m->grade;
        } else {
            m->equivalent = m->grade;
        }
    } else {
        // Own aluminium values use only the first pair, whatever the thickness.
        if (m->mat_class == MAT_CLASS_ALUMINIUM) {
            m->fy = m->fy1;
            m->fu = m->fu1;
            // The three cases exclude each other, so at most one finding is reported. With fo =
            // 200, a tensile strength of 198 is refused, while 199.5 is within 1 N/mm² and is
            // raised to 200 without a message.
            if (m->fy < 1.0) {
                report_problem(list, box, label, "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                        "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, m->fy, 1.0);
                result = 1;
            } else if (m->fu < m->fy - 1.0) {
                report_problem(list, box, label,
                        "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
                        "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, m->fu, m->fy);
                result = 1;
            } else if (m->fu < m->fy) {
                m->fu = m->fy;
            }
            m->equivalent = 0;
        } else {
            bool first = tt < 40.001;
            if (m->grade < 26) {
                m->fy = first ? m->fy1 : m->fy2;
                m->fu = first ? m->fu1 : m->fu2;
            }
            if (m->fy < RANGE_OWN_YIELD_STRENGTH.lo) {
                report_problem(list, box, label, "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                               "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, m->fy, RANGE_OWN_YIELD_STRENGTH.lo);
                result = 1;
            }
            // A tensile strength below yield by more than 0.001 is reported and left as entered. A
            // smaller shortfall is rounding and is lifted to fy, so later code can rely on fu not
            // being below fy in an accepted record.
            if (m->fy - 0.001 > m->fu) {
                report_problem(list, box, label,
                        "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
                        "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, m->fu, m->fy);
                result = 1;
            } else if (m->fu < m->fy) {
                m->fu = m->fy;
            }
            if (m->grade < 26) {
                int best = 0;
                double best_distance = 0;
                // Finds the listed grade whose yield strength in the same thickness range is
                // nearest to fy; on a tie the lower index wins. For example, fy = 300 in the first
                // range is 25 away from S275 and 55 from S355, so equivalent becomes 1.
                for (int i = 0; i < 26; ++i) {
                    double d = std::fabs((first ? _grades[i].fy1 : _grades[i].fy2) - m->fy);
                    if (i == 0 || d < best_distance) {
                        best = i;
                        best_distance = d;
                    }
                }
                m->equivalent = best;
            }
        }
        // Applies to steel and aluminium alike, but only to own values; the grade branches above
        // set E themselves.
        if (m->E < RANGE_OWN_MODULUS.lo) {
            report_problem(list, box, label, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
                           "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, m->E, RANGE_OWN_MODULUS.lo);
            result = 1;
        }
        // Aluminium is exempt, and its branches above leave beta_w untouched. The message prints
        // only the upper bound of the range.
        if (m->mat_class != MAT_CLASS_ALUMINIUM && !Mat_Beta_W_Valid(m->beta_w)) {
            report_problem(list, box, label, "%s%sKorrelationsbeiwert ╗╬\\w╬r = %.2lf nicht in (0; %.1lf]  %s\n"_cp,
                           "%sKorrelationsbeiwert ╗w = %.2lf nicht in (0; %.1lf]"_cp, m->beta_w, RANGE_BETA_W.hi);
            result = 1;
        }
    }
    if (m->mat_class >= MAT_CLASS_STEEL && m->mat_class <= MAT_CLASS_ALUMINIUM) {
        m->nu = 0.3;
        // from E as the writer writes it (six decimals): derived from E as it stands in memory, G
        // would change in its sixth decimal with every save and read
        char written[64];
        std::snprintf(written, sizeof written, "%lf", m->E);
        // The factor is 1 / (2 (1 + nu)) with nu = 0.3, i.e. 1 / 2.6. Changing nu above requires
        // changing it here as well.
        m->G = std::strtod(written, nullptr) * 0.3846153846153846;
    }
    // Leaves the name blank-padded to its full length, as Mat_Clear does, so code that shows it
    // should trim it first.
    Str_Pad_Blanks(m->name, MAT_NAME_LEN + 1);
    return result;
}

// Writes the fields in the exact order Mat_Read expects and returns 0 on success, 1 on a null
// argument or failed output. The material class, fy, fu and equivalent are not written; a new
// field needs a higher version number and a matching branch in Mat_Read.
int Mat_Write(FILE *file, Material_Record *m)
{
    if (!file || !m) return 1;
    if (std::fprintf(file, " %d\n", _version) < 0) return 1;
    // The two zeros keep the places where version 0 files hold their single strength pair;
    // Mat_Read scans them for every version.
    if (std::fprintf(file, " %d %d %lf %lf %lf", m->grade, m->own_values, 0.0, 0.0, m->beta_w) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf", m->E, m->nu, m->G, m->alpha_T) < 0) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", m->fy1, m->fu1, m->fy2, m->fu2, m->fy3, m->fu3) < 0)
        return 1;
    char name[MAT_NAME_LEN + 1];
    // Works on a copy, because the tilde replacement below must not reach the record itself.
    std::snprintf(name, sizeof name, "%s", m->name);
    // An empty name is turned into blanks, and these into tildes, because a name line without a
    // visible character would leave the reader without a token and make it take the next number
    // instead.
    if (!name[0]) Str_Pad_Blanks(name, MAT_NAME_LEN + 1);
    Str_Blank_To_Tilde(name);
    if (std::fprintf(file, " %s\n", name) < 0) return 1;
    if (std::fprintf(file, " %d\n", m->buckling_b) < 0) return 1;
    return 0;
}

// Reads one name token of at most 25 characters; the rest of a longer token is skipped.
static int read_name(FILE *file, char *name)
{
    char buf[MAT_NAME_LEN + 1];
    // %25s stops at white space, which is why the writer stores blanks as tildes. The limit keeps
    // the token within the buffer together with its terminator.
    if (std::fscanf(file, "%25s", buf) != 1) return 1;
    int c;
    // Skips to the next white space, so that the rest of an overlong name is not read as the
    // buckling class. The white space itself is put back.
    while ((c = std::fgetc(file)) != EOF && !std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, file);
    Str_Tilde_To_Blank(buf);
    std::snprintf(name, MAT_NAME_LEN + 1, "%s", buf);
    return 0;
}

// A grade index of the fixed table (steel) or of the library list; an alloy id is not judged here.
static bool grade_known(const Material_Record *m)
{
    // The upper limits differ by class: 47 for the fixed table and 11 for the library list, where
    // the plausibility check turns 11 into 10.
    if (m->mat_class == MAT_CLASS_STEEL) return m->grade >= 0 && m->grade < MAT_GRADE_COUNT;
    if (m->mat_class == MAT_CLASS_LIBRARY) return m->grade >= 0 && m->grade <= 11;
    return true;
}

// Returns 0 when the record was read and accepted, otherwise 1. Fields are scanned directly into
// *m, so after a failure the record may be partly overwritten and should not be used. mat_class
// must already be set, because the grade check and the completion at the end depend on it and the
// file does not supply it.
int Mat_Read(FILE *file, Material_Record *m)
{
    if (!file || !m) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, _version, 0)) return 1;
    double r1, r2;
    if (std::fscanf(file, "%d%d%lf%lf%lf", &m->grade, &m->own_values, &r1, &r2, &m->beta_w) != 5) return 1;
    if (std::fscanf(file, "%lf%lf%lf%lf", &m->E, &m->nu, &m->G, &m->alpha_T) != 4) return 1;
    // The oldest layout has one strength pair, which is spread over all three ranges. In newer
    // layouts r1 and r2 are read but not used as strengths.
    if (version <= 0) {
        m->fy1 = m->fy2 = m->fy3 = r1;
        m->fu1 = m->fu2 = m->fu3 = r2;
    } else {
        if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &m->fy1, &m->fu1, &m->fy2, &m->fu2, &m->fy3, &m->fu3) != 6)
            return 1;
        // Files before version 2 have no name and those before version 3 no buckling class; the
        // record then keeps what it held before the call.
        if (version >= 2 && read_name(file, m->name)) return 1;
        if (version >= 3 && std::fscanf(file, "%d", &m->buckling_b) != 1) return 1;
    }
    // every real within its range, and a grade that the tables know (a damaged file otherwise)
    const double strengths[] = {r1, r2, m->E, m->G, m->fy1, m->fu1, m->fy2, m->fu2, m->fy3, m->fu3};
    const double factors[] = {m->beta_w, m->nu, m->alpha_T};
    // Runs before the grade check and the completion, so no value outside the limits enters a
    // calculation. The count 10 must match the strengths array and 3 the factors array.
    if (!Rec_Values_In_Range(strengths, 10, REC_LIMIT_STRESS) || !Rec_Values_In_Range(factors, 3, REC_LIMIT_FACTOR))
        return 1;
    // With own values the grade does not supply the strengths, so an unknown index is no reason to
    // refuse the file.
    if (!m->own_values && !grade_known(m)) {
        Rec_Set_Value_Refusal("Stahlgüte unbekannt"_cp);
        return 1;
    }
    // an own correlation factor is divided by in every fillet-weld check
    if (m->own_values && m->mat_class != MAT_CLASS_ALUMINIUM && !Mat_Beta_W_Valid(m->beta_w)) return 1;
    // Recomputes the derived values, so a fixed grade takes its strengths from the present table
    // and not from the file. Thickness 0 sets fy and fu for the first range, and findings do not
    // make the read fail.
    Mat_Check_Plausibility(m, 0.0, nullptr, 0, nullptr);
    return 0;
}

// The record's name with blanks trimmed, or an empty text when it is one character or less.
static void trimmed_name(const Material_Record *m, char *out, size_t size)
{
    // The precision limits the read to the length of the name field, so a missing terminator does
    // no harm.
    std::snprintf(out, size, "%.*s", MAT_NAME_LEN, m->name);
    Str_Trim(out);
    if (std::strlen(out) <= 1) out[0] = '\0';
}

// Name of the grade a class-0 or class-1 record stands for.
static const char *steel_grade_name(const Material_Record *m)
{
    // A library position goes through its library entry to the fixed grade: position 5 has entry
    // 10, which is index 5, "S355 N/NL".
    if (m->mat_class == MAT_CLASS_LIBRARY)
        return Grade_Name(0, Grade_Map_From_Library(Grade_Position_To_Library(m->grade)));
    return Grade_Name(0, m->grade);
}

// The MC and NC grades, which EN 1993-1-8 Table 4.1 does not list, take beta_w of their strength
// group; their reports say so.
static bool beta_w_from_group(const Material_Record *m)
{
    // Relies on the table order: index 35 is S315 MC, and all entries from there to the end are MC
    // or NC grades. A grade of another kind added at the end would need a narrower test.
    return m->mat_class == MAT_CLASS_STEEL && !m->own_values && m->grade >= 35 && m->grade < MAT_GRADE_COUNT;
}

// S500 and S550, which EN 1993-1-8 Table 4.1 does not reach, take beta_w = 1.0 of EN 1993-1-12.
static bool beta_w_from_high_strength_rule(const Material_Record *m) {
    // Besides the group, the factor itself is tested, so the report names the standard only when
    // the value printed is really 1.0.
    if (m->mat_class != MAT_CLASS_STEEL || m->own_values || !valid(m->grade)) return false;
    return (Grade_Is_S500_Group(m->grade) || Grade_Is_S550_Group(m->grade)) && std::fabs(m->beta_w - 1.0) < 1e-9;
}

// Shared worker of the two public report functions. The selection bits have the values of the
// page's row bits: 0x02 correlation factor, 0x04 modulus, 0x80 thermal coefficient. index_text is
// appended to the symbols' subscripts, and null counts as empty.
static void print(const Material_Record *m, FILE *list, int selection, int with_parameters,
                   const char *index_text, bool thermal)
{
    if (!m || !list) return;
    if (!index_text) index_text = "";
    char name[MAT_NAME_LEN + 1];
    trimmed_name(m, name, sizeof name);
    if (m->mat_class == MAT_CLASS_STEEL || m->mat_class == MAT_CLASS_LIBRARY) {
        if (m->own_values) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (name[0]) OList_Printf(list, "%s, ", name);
            OList_Printf(list, "Stahlparameter:\n");
        } else {
            OList_Printf(list, "%sStahlgüte %s"_cp, Rec_Line_Prefix, steel_grade_name(m));
            if (name[0]) OList_Printf(list, "  (%s)", name);
            // Only a named grade can stop here with a single line. Own values are printed in full
            // even without with_parameters, since no grade name would stand for them.
            if (!with_parameters) {
                OList_Printf(list, "\n");
                return;
            }
            OList_Printf(list, ", Rechenparameter:");
            OList_Printf(list, "\n");
        }
        // The indent belongs to this object and so covers the lines up to the end of the block; it
        // has to be created after the heading line.
        const OList_Indent in(list);
        OList_Printf(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, index_text, m->fy);
        OList_Printf(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, index_text, m->fu);
        // The bracket behind the factor names its source. The two tests overlap for S500 MC and
        // S550 MC, and the reference to EN 1993-1-12 is tried first, so it wins for them.
        if (selection & 0x02) {
            OList_Printf(list, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf"_cp, Rec_Line_Prefix, index_text,
                         m->beta_w);
            if (beta_w_from_high_strength_rule(m))
                OList_Printf(list, " (EN 1993-1-12)");
            else if (beta_w_from_group(m))
                OList_Printf(list, " (Wert der Festigkeitsgruppe)");
            OList_Printf(list, "\n");
        }
        if (selection & 0x04)
            OList_Printf(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, index_text, m->E);
        if (thermal && (selection & 0x80))
            OList_Printf(list, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp, Rec_Line_Prefix,
                         index_text, m->alpha_T, Rec_Times_Sign);
    } else if (m->mat_class == MAT_CLASS_ALUMINIUM) {
        // Same layout as for steel, with alloy and temper in place of the grade name. The
        // correlation factor and thermal bits have no effect here, and the buckling class is
        // printed whenever the parameters are.
        if (m->own_values) {
            OList_Printf(list, "%s", Rec_Line_Prefix);
            if (name[0]) OList_Printf(list, "%s, ", name);
            OList_Printf(list, "Parameter:\n");
        } else {
            OList_Printf(list, "%sLegierung %s, %s", Rec_Line_Prefix, Grade_Al_Alloy(m->grade), Grade_Al_Temper(m->grade));
            if (name[0]) OList_Printf(list, "  (%s)", name);
            if (!with_parameters) {
                OList_Printf(list, "\n");
                return;
            }
            OList_Printf(list, ", Rechenparameter:");
            OList_Printf(list, "\n");
        }
        const OList_Indent in(list);
        OList_Printf(list, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, m->fy);
        OList_Printf(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, index_text, m->fu);
        if (selection & 0x04)
            OList_Printf(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, Rec_Line_Prefix, index_text, m->E);
        OList_Printf(list, "%sBeulklasse %c\n", Rec_Line_Prefix, m->buckling_b ? 'B' : 'A');
    }
}

// Prints the thermal coefficient when bit 0x80 is set and the record is steel.
void Mat_Print_Parameters(const Material_Record *m, FILE *list, int selection, int with_parameters,
                          const char *index_text)
{
    print(m, list, selection, with_parameters, index_text, true);
}

// Leaves out the thermal coefficient even if the caller's selection contains bit 0x80.
void Mat_Print_Connection_Material(const Material_Record *m, FILE *list, int selection, int with_parameters,
                                   const char *index_text)
{
    print(m, list, selection, with_parameters, index_text, false);
}

// Uses the same record type for concrete, with fy holding the characteristic compressive strength
// that is printed as fck.
void Mat_Print_Concrete(const Material_Record *m, FILE *list, int with_parameters)
{
    if (!m || !list) return;
    char name[MAT_NAME_LEN + 1];
    trimmed_name(m, name, sizeof name);
    OList_Printf(list, "%s", name);
    if (m->own_values) {
        if (name[0]) OList_Printf(list, ", ");
        OList_Printf(list, "Betonparameter:");
    } else {
        // Ends after the name without a line break, so the caller has to finish the line in this
        // case; the other paths end it themselves.
        if (!with_parameters) return;
        OList_Printf(list, ", Rechenparameter:");
    }
    OList_Printf(list, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²"_cp, m->fy);
    OList_Printf(list, "\n");
}
