// Descriptors and value sets of the component export format: setting, copying, freeing, and the
// text forms. The reader of a value set takes as many values as the file's counts say and keeps
// the memory it needs in step with what the file really holds.
#include "nxe_param.h"

#include "io_text.h"
#include "text_blocks.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps two owning records, a descriptor and a set of integer, real and text arrays, and moves
// them to and from a text stream. Names and texts are stored as malloc copies made by dup_text, so
// release goes through free, while a descriptor's comment belongs to the text-block functions. A
// value set changes length through NXEExport_Resize_Values, on which reading, copying and
// scattering all rely to keep counts and arrays in step. Clearing, initialising and reading
// overwrite a record without freeing it, so a record already in use must be freed first. Results
// are 1 or 0, and a 0 may leave a partly filled record that still has to be freed.
char *dup_text(const char *text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// Reallocates an array of n elements; n 0 frees it. False when memory runs out (array kept).
template <class T> bool resize_array(T *&array, int old_n, int n) {
    // Equal counts return before realloc, so an empty array stays null and is not asked for with
    // size 0.
    if (n == old_n) return true;
    if (n == 0) {
        std::free(array);
        array = nullptr;
        return true;
    }
    T *p = static_cast<T *>(std::realloc(array, sizeof(T) * static_cast<std::size_t>(n)));
    if (!p) return false;
    // Runs on growth alone: going from 2 to 5 clears places 2 to 4, while a shrink skips the loop.
    // The text array depends on this, because its new places must be null before anything frees
    // them.
    for (int i = old_n; i < n; ++i) p[i] = T{};
    array = p;
    return true;
}

// Writes a text between the guillemet bytes; guillemet bytes and line ends inside it become
// blanks so that the text stays one token.
bool write_text(FILE *file, const char *text) { return Str_Write_Guillemet(file, text ? text : "") == 0; }

} // namespace

// The byte is held in an int, so 0xAE and 0xAF compare as positive values and EOF stays distinct
// from byte 0xFF. End of file also ends a text once it has been opened, and the length so far is
// returned.
int NXEExport_Read_Text(FILE *file, char *buf) {
    buf[0] = '\0';
    int c;
    do c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) {
        // The unexpected byte goes back to the stream, so the next read starts with it; the blanks
        // before it are gone.
        if (c != EOF) std::ungetc(c, file);
        return -1;
    }
    int n = 0;
    while ((c = std::fgetc(file)) != EOF && c != 0xAF)
        if (n < 99) buf[n++] = static_cast<char>(c);  // the rest of an overlong text is dropped
    buf[n] = '\0';
    return n;
}

// ---- descriptors ----

int NXEExport_Clear_Param(NXEExport_Param *param) {
    // Pointers are overwritten and not freed, which makes this fit for a record with unset
    // contents; one that owns a name or comment goes through NXEExport_Free_Param first.
    if (!param) return 0;
    *param = NXEExport_Param{};
    return 1;
}

int NXEExport_Set_Param(int type, int number, int identifier, const char *name, NXEExport_Param *param) {
    if (!param) return 0;
    param->type = type;
    param->number = number;
    param->identifier = identifier;
    std::free(param->name);
    param->name = nullptr;
    // When the copy fails the numbers are already stored and the name is null, so the record can
    // still be freed or written.
    if (name && !(param->name = dup_text(name))) return 0;
    return 1;
}

int NXEExport_Free_Param(NXEExport_Param *param) {
    if (!param) return 0;
    std::free(param->name);
    param->name = nullptr;
    param->comment = TextBlock_Free(param->comment);
    return 1;
}

int NXEExport_Set_Param_Comment(char *text, NXEExport_Param *param) {
    if (!param) return 0;
    TextBlock_Free(param->comment);
    param->comment = text;
    return 1;
}

int NXEExport_Write_Param(FILE *file, const NXEExport_Param *param) {
    if (!file || !param) return 0;
    if (std::fprintf(file, "0x%x %d ", static_cast<unsigned>(param->type), param->number) < 0) return 0;
    if (!write_text(file, param->name)) return 0;
    if (std::fprintf(file, " %d %d\n", param->identifier, param->comment ? 1 : 0) < 0) return 0;
    if (param->comment) {
        TextBlock_Write(file, param->comment);
        if (std::fprintf(file, "#EOC\n") < 0) return 0;
    }
    // The stream's error flag also covers the comment block, whose writing call gives no result
    // that is checked here. The flag is sticky, so an earlier error on the same stream gives 0
    // too.
    return std::ferror(file) ? 0 : 1;
}

int NXEExport_Read_Param(FILE *file, NXEExport_Param *param) {
    if (!file || !param) return 0;
    NXEExport_Clear_Param(param);
    int type = 0, number = 0;
    // The %i conversion takes the base from the prefix, matching the hexadecimal form that is
    // written: "0x1f 4" gives type 31 and number 4.
    if (std::fscanf(file, " %i%d", &type, &number) != 2) return 0;
    char name[200];
    Str_Read_Delimited(file, name, sizeof name, 0xAE, 0xAF);
    int rest[2] = {0, 0};
    Io_Read_Int_Line(file, rest, 2);
    param->type = type;
    param->number = number;
    param->identifier = rest[0];
    if (!(param->name = dup_text(name))) return 0;
    if (rest[1] & 1) {
        param->comment = TextBlock_Read(file);
        if (param->comment && !*param->comment) param->comment = TextBlock_Free(param->comment);  // a broken block
        Io_Seek_Keyword_Line(file, "#EOC", 0);
    }
    return 1;
}

// ---- value sets ----

int NXEExport_Init_Values(NXEExport_Value_Set *set) {
    if (!set) return 0;
    *set = NXEExport_Value_Set{};
    return 1;
}

// Each count is stored right after its own array has changed, so a failure at a later kind leaves
// every count matching its array.
int NXEExport_Resize_Values(NXEExport_Value_Set *set, int ni, int nr, int nt) {
    if (!set) return 0;
    ni = ni < 0 ? 0 : ni;
    nr = nr < 0 ? 0 : nr;
    nt = nt < 0 ? 0 : nt;
    if (!resize_array(set->ints, set->ni, ni)) return 0;
    set->ni = ni;
    if (!resize_array(set->reals, set->nr, nr)) return 0;
    set->nr = nr;
    if (nt != set->nt) {
        // Texts past the new count are freed before the array shrinks, since realloc would drop
        // the only pointers to them. Going from 5 to 3 frees texts 3 and 4.
        for (int i = nt; i < set->nt; ++i) {
            std::free(set->texts[i]);
            set->texts[i] = nullptr;
        }
        if (!resize_array(set->texts, set->nt, nt)) {
            // the texts beyond the new count are gone already
            if (nt < set->nt) set->nt = nt;
            return 0;
        }
        set->nt = nt;
    }
    return 1;
}

int NXEExport_Free_Values(NXEExport_Value_Set *set) {
    if (!set) return 0;
    for (int i = 0; i < set->nt; ++i) std::free(set->texts[i]);
    std::free(set->texts);
    std::free(set->ints);
    std::free(set->reals);
    *set = NXEExport_Value_Set{};
    return 1;
}

// Counts and arrays stay as they are; only the contents are reset, and texts become null, not
// empty.
int NXEExport_Zero_Values(NXEExport_Value_Set *set) {
    if (!set) return 0;
    for (int i = 0; i < set->ni; ++i) set->ints[i] = 0;
    for (int i = 0; i < set->nr; ++i) set->reals[i] = 0.0;
    for (int i = 0; i < set->nt; ++i) {
        std::free(set->texts[i]);
        set->texts[i] = nullptr;
    }
    return 1;
}

int NXEExport_Write_Values(FILE *file, const NXEExport_Value_Set *set) {
    if (!file || !set) return 0;
    // A count is written as 0 when its array is null, so the counts line agrees with the values
    // that follow.
    int ni = set->ints ? set->ni : 0, nr = set->reals ? set->nr : 0, nt = set->texts ? set->nt : 0;
    if (std::fprintf(file, "%d %d %d\n", ni, nr, nt) < 0) return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(file, " %d", set->ints[i]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    if (nr > 0) {
        // Six decimals keep seven significant digits, so a real can change slightly over a write
        // and a read: 1/3 comes back as 0.3333333.
        for (int i = 0; i < nr; ++i)
            if (std::fprintf(file, " %.6e", set->reals[i]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    for (int i = 0; i < nt; ++i)
        if (!write_text(file, set->texts[i]) || std::fputc('\n', file) == EOF) return 0;
    return std::ferror(file) ? 0 : 1;
}

// The file's counts decide how much is read, the wanted counts how much is kept. With ni 3 and a
// file count of 5, five integers are consumed and three kept, which leaves the stream at the
// reals. With ni 5 and a file count of 3, the set gets five places and the last two are 0.
int NXEExport_Read_Values(FILE *file, int ni, int nr, int nt, NXEExport_Value_Set *set, int flags) {
    if (!file || !set) return 0;
    *set = NXEExport_Value_Set{};
    int want[3] = {ni, nr, nt}, in_file[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        // A negative argument means that the file has no count for this kind; it stays empty even
        // when bit 0 of flags is set.
        if (want[k] < 0) {
            want[k] = 0;
            continue;
        }
        if (std::fscanf(file, " %d", &in_file[k]) != 1) return 0;
        if (in_file[k] < 0) in_file[k] = 0;
        if (flags & 1) want[k] = in_file[k];
    }
    // The values are gathered first, so a count far beyond what the file holds costs no memory.
    std::vector<int32_t> ints;
    std::vector<double> reals;
    std::vector<std::string> texts;
    bool ok = true;
    for (int i = 0; ok && i < in_file[0]; ++i) {
        int v = 0;
        if (std::fscanf(file, " %d", &v) != 1) ok = false;
        else if (i < want[0]) ints.push_back(v);
    }
    for (int i = 0; ok && i < in_file[1]; ++i) {
        double v = 0;
        if (std::fscanf(file, " %lf", &v) != 1) ok = false;
        else if (i < want[1]) reals.push_back(v);
    }
    char buf[100];
    for (int i = 0; ok && i < in_file[2]; ++i) {
        if (NXEExport_Read_Text(file, buf) < 0) ok = false;
        else if (i < want[2]) texts.emplace_back(buf);
    }
    // On failure the set keeps what was read.
    if (!ok) {
        // After a failure the set shrinks to what was really read: five integers announced but two
        // present give a count of 2, without zeros posing as values.
        want[0] = want[0] < (int)ints.size() ? want[0] : (int)ints.size();
        want[1] = want[1] < (int)reals.size() ? want[1] : (int)reals.size();
        want[2] = want[2] < (int)texts.size() ? want[2] : (int)texts.size();
    }
    if (!NXEExport_Resize_Values(set, want[0], want[1], want[2])) return 0;
    for (std::size_t i = 0; i < ints.size() && (int)i < set->ni; ++i) set->ints[i] = ints[i];
    for (std::size_t i = 0; i < reals.size() && (int)i < set->nr; ++i) set->reals[i] = reals[i];
    for (std::size_t i = 0; i < texts.size() && (int)i < set->nt; ++i)
        if (!(set->texts[i] = dup_text(texts[i].c_str()))) return 0;
    return ok ? 1 : 0;
}

// Any non-null text counts, even an empty one. A null text is written as an empty pair and read
// back as an empty text, so a set that gave 0 can give 1 after that round trip.
int NXEExport_Values_Nonzero(const NXEExport_Value_Set *set) {
    if (!set) return 0;
    for (int i = 0; i < set->ni; ++i)
        if (set->ints[i] != 0) return 1;
    for (int i = 0; i < set->nr; ++i)
        if (set->reals[i] != 0.0) return 1;
    for (int i = 0; i < set->nt; ++i)
        if (set->texts[i]) return 1;
    return 0;
}

int NXEExport_Copy_Values(NXEExport_Value_Set *target, const NXEExport_Value_Set *source) {
    if (!target) return 0;
    if (target == source) return 1;
    if (!source) return NXEExport_Resize_Values(target, 0, 0, 0);
    // Frees the old texts first; the copy loop overwrites the text pointers and would otherwise
    // lose them.
    NXEExport_Zero_Values(target);
    if (!NXEExport_Resize_Values(target, source->ni, source->nr, source->nt)) return 0;
    for (int i = 0; i < source->ni; ++i) target->ints[i] = source->ints[i];
    for (int i = 0; i < source->nr; ++i) target->reals[i] = source->reals[i];
    int ok = 1;
    for (int i = 0; i < source->nt; ++i)
        if (source->texts[i] && !(target->texts[i] = dup_text(source->texts[i]))) ok = 0;
    return ok;
}

// Defaults apply past the set's count only, so a null text within the count is handed out as null.
// The text pointers hold until the set changes or frees those texts.
int NXEExport_Get_Values(const NXEExport_Value_Set *set, int32_t *ints, const int32_t *int_defaults, int ni,
                         double *reals, const double *real_defaults, int nr, const char **texts,
                         const char *const *text_defaults, int nt) {
    if (!set) return 0;
    for (int i = 0; ints && i < ni; ++i)
        ints[i] = i < set->ni ? set->ints[i] : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; reals && i < nr; ++i)
        reals[i] = i < set->nr ? set->reals[i] : real_defaults ? real_defaults[i] : 0.0;
    for (int i = 0; texts && i < nt; ++i)
        texts[i] = i < set->nt ? set->texts[i] : text_defaults ? text_defaults[i] : "";
    return 1;
}

namespace {
// The count a kind needs: one more than the largest target index, or n without a target list.
int needed(int n, const int *target) {
    // Targets 4, -1 and 1 give 5, the size at which index 4 is valid; negative targets add
    // nothing.
    if (n < 0) n = 0;
    if (!target) return n;
    int need = 0;
    for (int i = 0; i < n; ++i)
        if (target[i] >= 0 && target[i] + 1 > need) need = target[i] + 1;
    return need;
}
int larger(int a, int b) { return a > b ? a : b; }
} // namespace

int NXEExport_Scatter_Values(NXEExport_Value_Set *set, const int32_t *ints, const int *int_source, int ni,
                             const int *int_target, const double *reals, const int *real_source, int nr,
                             const int *real_target, const char *const *texts, const int *text_source, int nt,
                             const int *text_target) {
    if (!set) return 0;
    int want_i = ints ? needed(ni, int_target) : 0, want_r = reals ? needed(nr, real_target) : 0,
        want_t = texts ? needed(nt, text_target) : 0;
    // Taking the larger count means that scattering never shortens the set; places that no target
    // names keep their value, or are 0 or null when new.
    if (!NXEExport_Resize_Values(set, larger(set->ni, want_i), larger(set->nr, want_r), larger(set->nt, want_t)))
        return 0;
    for (int i = 0; ints && i < ni; ++i) {
        // The count ni is the number of source and target pairs, not the length of ints, so the
        // caller must keep the source indices within ints. When two pairs share a target, the
        // later one stays.
        int s = int_source ? int_source[i] : i, t = int_target ? int_target[i] : i;
        if (s >= 0 && t >= 0) set->ints[t] = ints[s];
    }
    for (int i = 0; reals && i < nr; ++i) {
        int s = real_source ? real_source[i] : i, t = real_target ? real_target[i] : i;
        if (s >= 0 && t >= 0) set->reals[t] = reals[s];
    }
    int ok = 1;
    for (int i = 0; texts && i < nt; ++i) {
        int s = text_source ? text_source[i] : i, t = text_target ? text_target[i] : i;
        if (t < 0) continue;
        // The old text goes before the source index is looked at, so a negative source or a null
        // source text leaves the target null, whereas a negative source leaves a number unchanged.
        std::free(set->texts[t]);
        set->texts[t] = nullptr;
        if (s >= 0 && texts[s] && !(set->texts[t] = dup_text(texts[s]))) ok = 0;
    }
    return ok;
}

// An absent place gives 0, which the caller cannot tell from a stored 0.
int NXEExport_Value_Int(const NXEExport_Value_Set *set, int i) {
    return set && set->ints && i >= 0 && i < set->ni ? set->ints[i] : 0;
}

double NXEExport_Value_Double(const NXEExport_Value_Set *set, int i) {
    return set && set->reals && i >= 0 && i < set->nr ? set->reals[i] : 0.0;
}

const char *NXEExport_Value_String(const NXEExport_Value_Set *set, int i) {
    // Static storage keeps the returned empty text valid after the call; the result is borrowed in
    // either case and must not be freed.
    static const char empty[] = "";
    if (!set || !set->texts || i < 0 || i >= set->nt || !set->texts[i]) return empty;
    return set->texts[i];
}
