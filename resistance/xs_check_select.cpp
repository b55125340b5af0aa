// Check selection: which checks one call of the cross-section and member check runs, from the
// section's option words, its shape and the code word; the code words of standard records, the
// grade look-ups by code kind and the module settings of the check.
#include "xs_check_select.h"

#include "aluminium_grades.h"
#include "plat_cp850.h"
#include "profil.h"
#include "steel_grades.h"

#include <cmath>
#include <cstring>

namespace {
// Module-wide state: a value set for one check stays in force for later ones until it is set
// again, so a temporary change has to be undone with the value the setter returned.
double g_aluminium_c = 1.2;
int g_din_ec_labels = 0;
int g_build_mode = XSCHECK_BUILD_MODE_NONE;
int g_keep_plastic = 0;
void *g_kept[2] = {nullptr, nullptr};
FILE *g_report = nullptr;

// Only the low 16 bits are the kind; the flag bits above must be masked off before comparing. A
// null code counts as kind 0, DIN 18800.
int code_kind(const XsCheck_Code_Word *code) { return code ? code->word[0] & 0xFFFF : 0; }

// The half of an option word that the code kind reads: EN half for kinds 1 and 2.
uint32_t half(uint32_t word, int kind) { return (kind == 1 || kind == 2) ? word >> 16 : word & 0xFFFF; }

// Takes the low four bits of the plate model's kind word. Only the XSCHECK_TSV method is limited
// to these shapes; XSCHECK_PLO and XSCHECK_TSV_EX skip this test.
bool suits_tsv_shape(int shape) { return shape == 1 || shape == 2 || shape == 3 || shape == 14 || shape == 15; }
}  // namespace

uint32_t XsCheck_Option_Word(const Section_Check_Values *values, int k) {
    if (!values || k < 0 || k > 3) return 0;
    const double v = values->options[k];
    // Written as a negated comparison so that NaN is rejected along with negatives, and the upper
    // bound keeps the cast within 32 bits. A stored 5.1 yields 5.
    if (!(v >= 0) || v >= 4294967296.0) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(v));
}

const char *XsCheck_Profile_Name(const char *name) {
    if (!name) return "";
    // Looks for the terminator before skipping, so a shorter name is never read past its end. A
    // name of exactly four characters yields its own empty tail.
    for (int i = 0; i < 4; ++i)
        if (!name[i]) return "";
    return name + 4;
}

int XsCheck_Catalogue_Count(const Section_Head *head) {
    // Zero for type code 99 keeps imported sections out of the profile class look-up and passes
    // record 0 to the section build.
    if (!head || head->type_code == 99) return 0;
    return head->catalogue_count;
}

uint32_t XsCheck_Select_Checks(const XsCheck_Code_Word *code, const Section_Head *head, const char *name,
                               const Section_Check_Values *values, int spatial) {
    const int kind = code_kind(code);
    const uint32_t w0 = code ? static_cast<uint32_t>(code->word[0]) : 0;
    const uint32_t w1 = code ? static_cast<uint32_t>(code->word[1]) : 0;
    // Each word holds two settings. An elastic word of 0x00070001 reads as 7 (normal, shear,
    // comparison) under kind 1 or 2 and as 1 (normal only) under DIN.
    const uint32_t method = half(XsCheck_Option_Word(values, XSCHECK_OPTION_METHOD), kind);
    const uint32_t slender = half(XsCheck_Option_Word(values, XSCHECK_OPTION_SLENDERNESS), kind);
    const uint32_t elastic = half(XsCheck_Option_Word(values, XSCHECK_OPTION_ELASTIC), kind);
    const uint32_t element = half(XsCheck_Option_Word(values, XSCHECK_OPTION_ELEMENTS), kind);
    const bool en1993 = kind == 1;
    // The elastic checks that replace a plastic method that cannot be used: the comparison stress
    // alone for EN 1993, the whole elastic group for other kinds. The masks below clear these same
    // bits when the method does apply.
    const uint32_t fallback = en1993 ? 0x10u : 0x3FCu;
    const uint32_t method_mask = en1993 ? 0xFFEFFFEFu : 0xFFEFFC03u;
    const uint32_t plastic_mask = en1993 ? 0xFFFFFFEFu : 0xFFFFFC03u;
    const int type_code = head ? head->type_code : 0;
    const int catalogue = XsCheck_Catalogue_Count(head);
    const int cls = catalogue > 0 ? Profil_Class_Of_Name(XsCheck_Profile_Name(name)) : -1;

    uint32_t mode = 0;
    bool selected = false;
    // Sections without a line model get at most the normal stress check, also when only comparison
    // was asked for. Plane calls end here; spatial ones go on to the buckling bits.
    if (type_code < 0) {
        if ((elastic & 0x5) && !(w0 & XSCHECK_CODE_NO_SECTION)) mode = XSCHECK_NORMAL;
        if (!spatial) return mode;
        selected = true;
    } else if (w0 & XSCHECK_CODE_NO_SECTION) {
        // Skips the cross-section choices, leaving mode at 0, but the buckling selection at the
        // end still runs.
        selected = true;
    }
    if (!selected) {
        // Indexed by the method number; 0 and 2 add no bit, and numbers above 5 are ignored. At
        // most one method bit is therefore set when the branches below test them.
        static const uint32_t methods[6] = {0, XSCHECK_INTERACTION, 0, XSCHECK_TSV, XSCHECK_PLO, XSCHECK_TSV_EX};
        if (method >= 1 && method <= 5) mode |= methods[method];
        if (slender) mode |= XSCHECK_SLENDERNESS;
        if (elastic & 1) mode |= XSCHECK_NORMAL;
        if (elastic & 2) mode |= XSCHECK_SHEAR;
        if (elastic & 4) mode |= XSCHECK_COMPARISON;
        if (element & 1) mode |= XSCHECK_EL747;
        if (element & 2) mode |= XSCHECK_EL749;
        if (element & 4) mode |= XSCHECK_EL750;
        if ((w1 & XSCHECK_CODE_FIRE_ALLOWED) && (element & 0x2000)) mode |= XSCHECK_FIRE;

        if (mode & XSCHECK_INTERACTION) {
            const int icase = head ? head->interaction_case : 0;
            // Interaction needs case 1 to 5 and a plane call. For EN 1993 with method 1 and
            // elastic 7, mode is 0x1D; case 3 in plane gives 0x0D, while a spatial call gives
            // 0x1C.
            if (icase >= 1 && icase <= 5 && !spatial)
                mode &= method_mask;
            else
                mode = (mode & ~XSCHECK_INTERACTION) | fallback;
        }
        const uint32_t kind_word = values ? values->plate.kind_word : 0u;
        // The kind word must already carry TSV_PREPARED when the checks are selected; otherwise
        // the plastic methods are swapped for the elastic fallback.
        const bool prepared = (kind_word & TSV_PREPARED) != 0;
        const uint32_t no755 = (element & 0x1000) ? XSCHECK_NO_EL755 : 0u;
        if (mode & XSCHECK_TSV) {
            if (prepared && suits_tsv_shape(kind_word & 0xF))
                mode = (mode & plastic_mask & ~XSCHECK_INTERACTION) | XSCHECK_TSV | no755;
            else
                mode = (mode & ~XSCHECK_TSV) | fallback;
        }
        for (uint32_t bit : {XSCHECK_PLO, XSCHECK_TSV_EX}) {
            if (!(mode & bit)) continue;
            if (prepared)
                mode = (mode & plastic_mask & ~XSCHECK_INTERACTION) | bit | no755;
            else
                mode = (mode & ~bit) | fallback;
        }
        // Runs after the masks, so element checks that survived them bring back normal, shear and
        // comparison: 0x20 becomes 0x33C.
        if (mode & (XSCHECK_EL747 | XSCHECK_EL749 | XSCHECK_EL750)) mode |= 0x31C;
        // Must follow the fallback, since 0x3FC also sets this bit. It stays only for catalogue
        // profiles of class 1; the bits added on the line above remain either way.
        if ((mode & XSCHECK_EL750) && !(catalogue > 0 && cls == 1)) mode &= ~XSCHECK_EL750;
        if (type_code == 11 || type_code == 12 || (catalogue > 0 && (cls == 11 || cls == 12)))
            mode &= ~XSCHECK_SLENDERNESS;
    }
    // Buckling is chosen for EN 1993 only, independently of the cross-section checks. The
    // first-axis flag always removes XSCHECK_BUCKLING_1, but XSCHECK_BUCKLING_2 only in spatial
    // calls.
    if (kind == 1 && !(w0 & XSCHECK_CODE_NO_BUCKLING)) {
        if (element & 0x400) mode |= XSCHECK_BUCKLING_BLOCK;
        if ((element & 0x200) && !(spatial && (w0 & XSCHECK_CODE_NO_FIRST_AXIS))) mode |= XSCHECK_BUCKLING_2;
        if ((element & 0x100) && !(w0 & XSCHECK_CODE_NO_FIRST_AXIS)) mode |= XSCHECK_BUCKLING_1;
    }
    return mode;
}

int32_t XsCheck_Code_Of_Standard(const XsCheck_Standard *s) {
    if (!s) return 0;
    // Flags are counted from 1; one beyond flag_count, or a null array, reads as unset.
    auto flag = [s](int k) { return s->flag_count >= k && s->flags && s->flags[k - 1] != 0; };
    int32_t word = 0;
    switch (s->number) {
    case 211: word = 1 | (flag(1) ? 0x10000 : 0); break;
    case 212: case 213: case 214: word = 1 | 0x10000; break;
    case 261: word = 2 | (flag(1) ? 0x10000 : 0); break;
    case 262: case 264: word = 2 | 0x10000; break;
    // An unlisted number gives 0, the same word as DIN 18800 without flags. As a worked case, 211
    // with flags 1, 0, 1 gives 0x50001.
    default: return 0;
    }
    if (flag(2)) word |= 0x20000;
    if (flag(3)) word |= 0x40000;
    return word;
}

XsCheck_Code_Word XsCheck_Code_Words_Of_Standard(const XsCheck_Standard *s) {
    XsCheck_Code_Word c{};
    c.word[0] = XsCheck_Code_Of_Standard(s);
    // Only number 214 permits the fire check. The low half, the accidental combination, is left at
    // 0.
    c.word[1] = (s && s->number == 214) ? 0x10000 : 0;
    return c;
}

int XsCheck_Grade_Id_Of_Kind(int kind, int grade) { return kind == 1 ? (grade | 0x10000) : grade; }

int XsCheck_Grade_Id_Of_Code(const XsCheck_Code_Word *code, int grade) {
    // Without a code word the grade is taken as EN steel, whereas the check selection treats a
    // null code as DIN.
    return code ? XsCheck_Grade_Id_Of_Kind(code_kind(code), grade) : (grade | 0x10000);
}

double XsCheck_Yield_Strength_Of_Code(const XsCheck_Code_Word *code, int grade, double t_mm) {
    // Without a code word the result is a flat 235, whatever the grade and thickness. Thickness is
    // also ignored for aluminium.
    if (!code) return 235.0;
    if (code_kind(code) == 2) return Grade_Al_Proof_Strength(grade);
    return Grade_Yield_Strength(XsCheck_Grade_Id_Of_Code(code, grade), t_mm);
}

double XsCheck_Elastic_Moduli_Of_Code(const XsCheck_Code_Word *code, int grade, double *G) {
    // These steel values are what a null code returns; with a code, the grade library supplies e
    // and receives g to fill. G may be null if only the return value is wanted.
    double g = 81000.0;
    double e = 210000.0;
    if (code) {
        e = code_kind(code) == 2 ? Grade_Al_Elastic_Moduli(grade, &g)
                                 : Grade_Elastic_Moduli(XsCheck_Grade_Id_Of_Code(code, grade), &g);
    }
    if (G) *G = g;
    return e;
}

const char *XsCheck_Grade_Name_Of_Code(const XsCheck_Code_Word *code, int grade) {
    if (!code) return "?????";
    if (code_kind(code) == 2) return Grade_Al_Designation(grade);
    return Grade_Name_Of(XsCheck_Grade_Id_Of_Code(code, grade));
}

void XsCheck_Set_Section_Kind_Word(const Section_Head *head, Section_Check_Values *values, int32_t word) {
    if (head && values) values->plate.kind_word = word;
}

int32_t XsCheck_Section_Kind_Word(const Section_Head *head, const Section_Check_Values *values) {
    return head && values ? values->plate.kind_word : 0;
}

float *XsCheck_Plastic_Parameters(const Section_Head *head, Section_Check_Values *values) {
    // Points into the caller's values, so writes change the plate model directly and the pointer
    // lasts only as long as values does.
    return head && values ? values->plate.v : nullptr;
}

double XsCheck_Get_Aluminium_C(void) { return g_aluminium_c; }
double XsCheck_Set_Aluminium_C(double c) {
    const double old = g_aluminium_c;
    // Zero, negative and NaN inputs restore the default 1.2.
    g_aluminium_c = c > 0 ? c : 1.2;
    return old;
}

int XsCheck_Set_Din_Ec_Labels(int on) {
    const int old = g_din_ec_labels;
    g_din_ec_labels = on;
    return old;
}
int XsCheck_Get_Din_Ec_Labels(void) { return g_din_ec_labels; }

int XsCheck_Set_Build_Mode(int mode) {
    const int old = g_build_mode;
    // Only a real change invalidates the present build; setting the same mode again leaves it in
    // place.
    if (mode != old) Section_Invalidate_Build();
    g_build_mode = mode;
    return old;
}
int XsCheck_Get_Build_Mode_Override(void) { return g_build_mode; }
int XsCheck_Build_Mode(int type_code, int spatial) {
    // The override wins over both type code and spatial. Its unset marker is 4096, so 0 counts as
    // a real override.
    if (g_build_mode != XSCHECK_BUILD_MODE_NONE) return g_build_mode;
    if (!spatial) return 4;
    return type_code == 12 ? 7 : 1;
}

int XsCheck_Set_Keep_Plastic_Results(int on) {
    const int old = g_keep_plastic;
    g_keep_plastic = on != 0;
    return old;
}
int XsCheck_Get_Keep_Plastic_Results(void) { return g_keep_plastic; }
// Switching off only hides the slots: stored references stay and show again once the switch is
// back on, unless cleared.
void **XsCheck_Kept_Plastic_Results(void) { return g_keep_plastic ? g_kept : nullptr; }
void XsCheck_Keep_Plastic_Result(int slot, void *ref) {
    if (slot >= 0 && slot < 2) g_kept[slot] = ref;
}
// Drops the references without freeing what they point to.
void XsCheck_Clear_Kept_Plastic_Results(void) { g_kept[0] = g_kept[1] = nullptr; }

FILE *XsCheck_Set_Report_Stream(FILE *stream) {
    FILE *old = g_report;
    // The stream is neither opened nor closed here; that stays with the caller, including for the
    // returned old one.
    g_report = stream;
    return old;
}
FILE *XsCheck_Report_Stream(void) { return g_report; }
const char *XsCheck_Indent(void) { return "   "; }

XsCheck_Label_Set XsCheck_Labels(int code_kind) {
    XsCheck_Label_Set l{};
    // The setting gives DIN reports the Eurocode labels; it has no effect on kinds 1 and 2, which
    // use them anyway.
    if (code_kind == 1 || code_kind == 2 || g_din_ec_labels) {
        l.slenderness = "c/t";
        l.shear = "V";
        l.torsion_t = "T╬\\t╬r"_cp;
        l.torsion_w = "T╬\\w╬r"_cp;
        l.bimoment = "B";
    } else {
        l.slenderness = "b/t";
        l.shear = "Q";
        l.torsion_t = "T╬\\p╬r"_cp;
        l.torsion_w = "T╬\\s╬r"_cp;
        l.bimoment = "M╬\\ð╬r"_cp;
    }
    return l;
}

XsCheck_Build_Result XsCheck_Build_Section(const Section_Head *head, const char *name,
                                           const Section_Check_Values *values, int spatial, FILE *source,
                                           FILE *messages) {
    // Error 1 makes built() false, so missing input looks to the caller like a failed build.
    if (!head || !values) return {1};
    Section_Build_Head b{};
    b.material = head->grade;
    b.record = XsCheck_Catalogue_Count(head);
    b.profile_class = head->type_code;
    // The interaction case travels to the section build in the field named reserved, so that field
    // must not be treated as spare.
    b.reserved = head->interaction_case;
    return {Section_Build(&b, name ? name : "", &values->dims, XsCheck_Build_Mode(head->type_code, spatial), source,
                          messages)};
}
