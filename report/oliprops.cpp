// Print-control settings: defaults by application number, copy, and the version-7 text record
// with its older versions. The dialog, its page and the remarks in the output list are in the
// page toolkit (oliprops_page.cpp).
#include "oliprops.h"
#include "app_numbers.h"

#include "io_text.h"
#include "mem_track.h"
#include "rec_version.h"
#include "str_rec.h"
#include "vexowin.h"

#include <cstdlib>
#include <cstring>

namespace {
// Sets, copies, writes and reads one print-control record whose remarks text is owned by the
// record on the heap. Copies of the text come from malloc and are released with free, and a null
// pointer stands for no remarks. Oliprops_Copy starts with Oliprops_Init, which releases the old
// text, so a record must have a null or owned pointer before either is called. Writing uses the
// newest layout, while reading steps through the additions of each version; both return 0 on
// success and 1 on failure.
char *copy_text(const char *s) {
    std::size_t n = std::strlen(s);
    char *c = static_cast<char *>(std::malloc(n + 1));
    if (!c) Kit_Out_Of_Memory_Stop();
    std::memcpy(c, s, n + 1);
    return c;
}
} // namespace

void Oliprops_Init(Oliprops_Record *rec) {
    if (!rec) return;
    std::free(rec->remarks);
    int app = CurOb_Application_Number();
    rec->graphic = 1, rec->extra_information = 0, rec->safety_factors = 1, rec->input_parameters = 1;
    rec->annex_parameters = 0, rec->rules = 1, rec->design_values = 1, rec->intermediate_results = 1;
    rec->sketches = 1, rec->result_detail = 1, rec->detailed_combination = 1, rec->unnumbered_sections = 0;
    rec->family_switch = 0, rec->drawing_scale = 0.0, rec->result_tolerance = 0.0, rec->remarks = nullptr;
    // Every application but these three gets detail level 3 in place of the 1 set above.
    if (app != 150 && app != 152 && app != APP_FATIGUE) rec->result_detail = 3, rec->detailed_combination = 1;
    if (app == 157 || app == 170) rec->family_switch = 1;
}

void Oliprops_Copy(const Oliprops_Record *source, Oliprops_Record *target) {
    if (!source || !target) return;
    Oliprops_Init(target);
    char *keep = target->remarks;
    *target = *source;
    // The assignment has also copied the source's pointer. Putting back the null left by
    // Oliprops_Init keeps two records from freeing one text. Source and target must be different
    // records, because the target is cleared first.
    target->remarks = keep;
    if (source->remarks && *source->remarks) target->remarks = copy_text(source->remarks);
}

int Oliprops_Write(FILE *file, const Oliprops_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", OLIPROPS_VERSION) < 0) return 1;
    if (std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r->graphic, r->extra_information,
                     r->safety_factors, r->input_parameters, r->result_detail, r->drawing_scale, r->annex_parameters,
                     r->rules, r->design_values, r->intermediate_results, r->sketches, r->detailed_combination,
                     r->unnumbered_sections, r->family_switch, r->result_tolerance) < 0)
        return 1;
    int n = r->remarks ? (int)std::strlen(r->remarks) : 0;
    if (std::fprintf(file, " %d", n) < 0) return 1;
    if (n > 0) {
        // The blanks are replaced in a copy, so the record keeps its own text.
        char *t = copy_text(r->remarks);
        Str_Blank_To_Tilde(t);
        int w = std::fprintf(file, " %s", t);
        std::free(t);
        if (w < 0) return 1;
    }
    return std::fprintf(file, "\n") < 0 ? 1 : 0;
}

// Fields that an older version lacks keep the value they had, so defaults must be set beforehand.
// A failure part way leaves the fields read so far changed.
int Oliprops_Read(FILE *file, Oliprops_Record *r) {
    if (!file || !r) return 1;
    int v = 0;
    if (!Io_Scan_Int_Checked(file, &v)) return 1;
    if (!Rec_Check_Version(v, OLIPROPS_VERSION, 0)) return 1;
    if (std::fscanf(file, " %d %d %d %d %d %lf %d %d %d", &r->graphic, &r->extra_information, &r->safety_factors,
                    &r->input_parameters, &r->result_detail, &r->drawing_scale, &r->annex_parameters, &r->rules,
                    &r->design_values) != 9)
        return 1;
    if (v >= 1 && std::fscanf(file, " %d", &r->intermediate_results) != 1) return 1;
    if (v >= 2 && std::fscanf(file, " %d", &r->sketches) != 1) return 1;
    if (v >= 3 && std::fscanf(file, " %d", &r->detailed_combination) != 1) return 1;
    if (v >= 4 && std::fscanf(file, " %d", &r->unnumbered_sections) != 1) return 1;
    if (v >= 6 && std::fscanf(file, " %d", &r->family_switch) != 1) return 1;
    if (v >= 7 && std::fscanf(file, " %lf", &r->result_tolerance) != 1) return 1;
    // The remarks came with version 5 but close the record, so the numbers of versions 6 and 7 are
    // read before them, in the order Oliprops_Write uses.
    if (v >= 5) {
        int n = 0;
        if (!Io_Scan_Int_Checked(file, &n) || n < 0 || n > OLIPROPS_MAX_REMARKS) return 1;
        std::free(r->remarks);
        // Cleared at once, so that a failed read below leaves no pointer to freed memory.
        r->remarks = nullptr;
        if (n > 0) {
            char *t = static_cast<char *>(std::malloc((std::size_t)n + 1));
            if (!t) Kit_Out_Of_Memory_Stop();
            // The fgetc takes the single blank after the length; then exactly n bytes follow.
            if (std::fgetc(file) == EOF || std::fread(t, 1, (std::size_t)n, file) != (std::size_t)n) {
                std::free(t);
                return 1;
            }
            t[n] = '\0';
            Str_Tilde_To_Blank(t);
            r->remarks = t;
        }
    }
    return 0;
}

