// The extended partial-internal-forces method over the lines of a thin-walled section: the frame
// around the evaluation routine that the section engine's hook table supplies (inputs, warping
// criterion, result and line records, report, preparation). Without a hook table it yields none.
#include "plastic_methods.h"

#include "plat_cp850.h"
#include "report_out.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr double kTorsionFactor = 4.1666666666666667e-7;  // 1 / 2 400 000

using Out = Report_Out;

// The number field of a line: "  3:   " or, for a line split into parts, "  3b:  ".
void number_field(const Out &out, const TsvEx_Line &l, const char *lead) {
    // A negative sub_index marks an unsplit line. Otherwise the index picks a letter, 0 giving a
    // and 1 giving b. Both formats fill seven columns after the prefix, so the text that follows
    // stays aligned.
    if (l.sub_index < 0)
        out("%s%s%3d:   ", lead, out.pre, l.number);
    else
        out("%s%s%3d%c:  ", lead, out.pre, l.number, static_cast<char>('a' + l.sub_index));
}

// Reads the engine's current section results, so the section must have been built before. The five
// entries are the ones Tsv_Check takes for alpha, y_s, z_s, y_m and z_m.
TsvEx_Geometry current_geometry(int32_t option) {
    const double *r = DWQB_State_Data.result;
    return TsvEx_Geometry{option, 0, r[13], r[1], r[2], r[22], r[23], 100};
}

}  // namespace

void TsvEx_Fresh_Result(TsvEx_Result *result) {
    if (!result) return;
    std::memset(result, 0, sizeof *result);
    // A utilisation of -1 tells a result that was not filled from a real utilisation of 0.
    result->v[TSVEX_U_PL] = -1.0;
}

// Resets the result before checking the arguments, so a return of 0 leaves a fresh result wherever
// one was passed. On those early returns *lines is not touched; a caller that frees the list
// afterwards must start it at null.
int TsvEx_Run(const double *forces, const double *parameters, const TsvEx_Geometry *geometry, TsvEx_Result *result,
              TsvEx_Line_List **lines) {
    TsvEx_Fresh_Result(result);
    if (!forces || !parameters || !result) return 0;
    void *routine = DWQB_Hook_Routine(&parameters[1]);
    if (!routine) return 0;
    // Set before the call, so the flag says that a routine was found, not that it succeeded. The
    // report prints the load factor by TSVEX_VALID instead.
    result->flags |= TSVEX_COMPUTED;
    double input[TSV_FORCE_COUNT];
    // The routine takes its forces through a non-const array, so it gets a copy and the caller's
    // values stay as they are. The geometry is copied too because its option may change below.
    std::memcpy(input, forces, sizeof input);
    TsvEx_Geometry g = geometry ? *geometry : current_geometry(0);
    // An option with bit 0x1 or 0x4 is the caller's own choice and is kept. With neither bit the
    // criterion decides: at length 100 the factor becomes 10000 / 2400000 = 1/240, so bit 0x1 is
    // set once r[8] reaches 240 times r[29]; at length 200 it takes only 60 times.
    if (!(g.option & 0x5)) {
        const double *r = DWQB_State_Data.result;
        if (r[8] * kTorsionFactor * g.length * g.length >= r[29]) g.option |= 0x1;
    }
    return DWQB_Hook_Call(routine, &g, input, const_cast<double *>(parameters), result, lines);
}

// Passes the whole kind_word on as the option, in the layout TsvEx_Prepare writes: unshifted in
// the low 20 bits. Tsv_Check expects its option four bits higher, so the two kinds of model are
// not interchangeable. Without a model the option is 0 and the criterion in TsvEx_Run chooses.
int TsvEx_Check(const double *forces, const double *parameters, const Tsv_Plate_Model *model, TsvEx_Result *result,
                TsvEx_Line_List **lines) {
    const TsvEx_Geometry g = current_geometry(model ? static_cast<int32_t>(model->kind_word) : 0);
    return TsvEx_Run(forces, parameters, &g, result, lines);
}

// Has two independent parts: the line tables need TSVEX_COMPUTED and a line list, the load factor
// needs TSVEX_VALID. A return of 1 means only that stream and result were given, even if neither
// part was printed.
int TsvEx_Report(FILE *stream, const char *prefix, const double *forces, const TsvEx_Result *result,
                 const TsvEx_Line_List *lines) {
    if (!stream || !result) return 0;
    const Out out{stream, prefix ? prefix : ""};
    const double *v = result->v;
    const char *sig = "╠"_cp, *tau = "Í"_cp, *delta = "ú"_cp;
    if ((result->flags & TSVEX_COMPUTED) && lines) {
        // Moments are held in kNcm and printed in kNm, hence 0.01: 1250 is shown as 12.50. Forces
        // need no conversion.
        out("%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n"_cp, out.pre,
            v[TSVEX_MY] * 0.01, v[TSVEX_MZ] * 0.01, v[TSVEX_VY], v[TSVEX_VZ]);
        out("%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n"_cp, out.pre);
        for (int i = 0; i < lines->count; ++i) {
            const TsvEx_Line &l = lines->items[i];
            number_field(out, l, "");
            // A line of kind 1 is a weld and shows only shear forces and torsion here, and only
            // the shear utilisation in the second table.
            if (l.kind == 1)
                out("Schweissnaht:");
            else
                out("N = %.2f,  My = %.2f,  Mz = %.2f,", l.n, l.m_y * 0.01, l.m_z * 0.01);
            out("  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.v_y, l.v_z, l.t * 0.01);
        }
        out("%sAusnutzungen der Linien des Querschnitts\n"_cp, out.pre);
        for (int i = 0; i < lines->count; ++i) {
            const TsvEx_Line &l = lines->items[i];
            number_field(out, l, "");
            if (l.kind == 1)
                out("Schweissnaht:  U╬\\%s╬r = U = %.3f\n"_cp, tau, l.u);
            else
                out("U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n"_cp, sig, l.u_sigma, tau, l.u_tau, l.u);
        }
    }
    if (result->flags & TSVEX_VALID) {
        out("%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n"_cp, out.pre, v[TSVEX_F_PL]);
        if (result->flags & TSVEX_NO_WARPING) {
            // The imbalance is the applied warping moment raised by the load factor, less the
            // bimoment of the result. With 5000, factor 1.2 and 4000 it is 2000 kNcm², printed as
            // 0.200 kNm². Without forces the applied part counts as 0.
            const double m_w = forces ? forces[TSV_MW] : 0.0;
            out("%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n"_cp, out.pre, delta,
                (m_w * v[TSVEX_F_PL] - v[TSVEX_BIMOMENT]) * 0.0001);
            out("%sAusnutzung", out.pre);
            out("%s", " (ohne Verwölbungsgleichgewicht)"_cp);
        } else {
            out("%sAusnutzung", out.pre);
        }
        out(":  U╬\\pl╬r = %.3f\n"_cp, v[TSVEX_U_PL]);
    }
    return 1;
}

// Runs the method under a fixed load just to obtain the line list; the utilisation is discarded.
// Returns 1 once the lines are written, otherwise whatever the run returned, so a nonzero value
// without a stream does not mean that text was written.
int TsvEx_Report_Lines(FILE *stream, const char *prefix) {
    const double forces[TSV_FORCE_COUNT] = {100, 0, 0, 0, 0, 0, 0, 0};
    const double parameters[2] = {23.5, 23.5};
    TsvEx_Result result;
    TsvEx_Line_List *lines = nullptr;
    const int ret = TsvEx_Run(forces, parameters, nullptr, &result, &lines);
    int written = ret;
    if (ret && lines && stream) {
        const Out out{stream, prefix ? prefix : ""};
        out(" %sLinien des Querschnitts:\n", out.pre);
        for (int i = 0; i < lines->count; ++i) {
            const TsvEx_Line &l = lines->items[i];
            number_field(out, l, " ");
            // The direction is held in radians; the factor is 180/pi, so 1.5708 prints as 90.00.
            out("y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = %.2f cm,  %s = %.2f °\n"_cp,
                l.y_s, l.z_s, l.w_s, l.thickness, l.width, "║"_cp, l.direction * 57.29577951308232);
        }
        written = 1;
    }
    // Reached on every path, with null when no list was made, which the free function accepts.
    TsvEx_Lines_Free(lines);
    return written;
}

int TsvEx_Is_Applicable(const Section_Build_Head *head, const Section_Values *values, const char *name) {
    // the same sections as the strain iteration: all but flat and round bars
    return Plo_Is_Applicable(head, values, name);
}

// Returns 5 for a prepared model and 2 for a refusal. The first check returns before the model is
// written; an unsuitable section leaves v[0] and v[1] at 0.
int TsvEx_Prepare(const int *option, const Section_Build_Head *head, const Section_Values *values, const char *name,
                  Tsv_Plate_Model *model) {
    if (!DWQB_State_Data.general_model_switch || !head || !values || !name || !model) return 2;
    model->v[0] = model->v[1] = 0;
    if (!TsvEx_Is_Applicable(head, values, name)) return 2;
    model->v[0] = model->v[1] = 1.0f;
    // The mask drops option bits above the low 20 before TSV_PREPARED is added.
    model->kind_word = (static_cast<uint32_t>(option ? *option : 0) & 0xFFFFF) | TSV_PREPARED;
    return 5;
}

// Creates the list when null is passed and grows it to hold count lines; it does not shrink it or
// change list->count. New items are uninitialised. Growing may move the array, so pointers from
// TsvEx_Lines_Find must not be kept across this call.
TsvEx_Line_List *TsvEx_Lines_Reserve(TsvEx_Line_List *list, int count) {
    const bool created = !list;
    if (created) {
        list = static_cast<TsvEx_Line_List *>(std::calloc(1, sizeof(TsvEx_Line_List)));
        if (!list) return nullptr;
    }
    if (count > list->capacity) {
        void *grown = std::realloc(list->items, sizeof(TsvEx_Line) * static_cast<size_t>(count));
        // On failure realloc leaves the old block valid, so an existing list keeps its items and
        // still belongs to the caller. Only a list created in this call is released.
        if (!grown) {
            if (created) std::free(list);
            return nullptr;
        }
        list->items = static_cast<TsvEx_Line *>(grown);
        list->capacity = count;
    }
    return list;
}

void TsvEx_Lines_Free(TsvEx_Line_List *list) {
    if (!list) return;
    std::free(list->items);
    std::free(list);
}

// Returns the first match, so for a line split into parts under one number it gives the part
// stored first. The pointer refers into the list and must not be freed.
TsvEx_Line *TsvEx_Lines_Find(TsvEx_Line_List *list, int number) {
    if (!list) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].number == number) return &list->items[i];
    return nullptr;
}
