// Reading and writing the bracket record as the bracket data file: format version 0, sub-version
// 1, every embedded record by its own writer and reader, the load block and the print control.
// Counts read from the file are bounded, so a damaged file ends as a read error, never overruns.
#include "bracket_record_file.h"

#include "fastener.h"
#include "io_text.h"
#include "bracket_record.h"
#include "bracket_record_check.h"
#include "bracket_record_finite.h"
#include "bracket_loads.h"
#include "mat_record.h"
#include "mem_track.h"
#include "oliprops.h"
#include "path_files.h"
#include "plat_cp850.h"
#include "plate_record.h"
#include "profile_record.h"
#include "rec_version.h"
#include "safety.h"
#include "weld_record.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {
// Points at a string literal, a side's field name or the buffer of g_reason_text, so whatever is
// assigned must outlive the read. It is shared by every read in the process; a new read replaces
// the reason of the one before.
const char *g_reason = "";
std::string g_reason_text;   // a composed reason

// For fprintf, which reports failure as a negative number. It returns 1 from the enclosing
// function, so it only fits functions that use 0 for success; the do-while makes it one statement,
// so it can be the body of an unbraced for.
#define W(expr)                                                                                                        \
    do {                                                                                                               \
        if ((expr) < 0) return 1;                                                                                      \
    } while (0)
// For the writers of embedded records, where any non-zero result, positive or negative, means
// failure.
#define WR(expr)                                                                                                       \
    do {                                                                                                               \
        if ((expr) != 0) return 1;                                                                                     \
    } while (0)

// The order of the values here is the file format: there are no keys, so read_side must scan the
// same values in the same order. A value added on one side only shifts everything behind it.
int write_side(FILE *f, Konsole_Side_Record &s) {
    W(std::fprintf(f, " %d", s.conn_type));
    W(std::fprintf(f, " %lf %lf %lf %lf", s.h_p_o, s.h_p_u, s.e_2, s.e_o));
    // The row count has to precede the spacings, because the reader derives from it how many
    // numbers follow.
    W(std::fprintf(f, " %d %d\n", s.packing_switch, s.rows));
    // n rows have n - 1 gaps, so 4 rows write 3 spacings and 0 or 1 row writes none. The second
    // bound keeps the index inside the array.
    for (int i = 0; i < s.rows - 1 && i < KONSOLE_MAX_SPACINGS; ++i) W(std::fprintf(f, " %lf", s.spacing[i]));
    std::fprintf(f, "\n");
    WR(Profile_Write(f, &s.bracket));
    WR(Plate_Write(f, &s.stiffener));
    W(std::fprintf(f, " %d %lf %lf %lf ", s.stiffener_switch, s.alpha_b, s.alpha_v, s.L_k));
    W(std::fprintf(f, " %lf %lf %lf %lf\n", s.t_w_v, s.b_f_v, s.t_f_v, s.a_v));
    W(std::fprintf(f, " %lf %lf %lf\n", s.a_st_f, s.a_st_w, s.c));
    W(std::fprintf(f, " %d %lf\n", s.rolled_haunch, s.r_v));
    WR(Plate_Write(f, &s.end_plate));
    WR(Plate_Write(f, &s.packing));
    WR(Plate_Write(f, &s.rib));
    WR(Bolt_Write(f, &s.bolt));
    WR(WeldChk_Write_Weld(f, &s.weld_top));
    WR(WeldChk_Write_Weld(f, &s.weld_web));
    WR(WeldChk_Write_Weld(f, &s.weld_bottom));
    WR(Profile_Write(f, &s.carrier));
    W(std::fprintf(f, " %d", s.shear_plane));
    W(std::fprintf(f, " %d", s.slip_class));
    W(std::fprintf(f, " %lf %lf", s.Fp_C, s.contact_share));
    W(std::fprintf(f, " %d %lf", s.rib_switch, s.a_R));
    W(std::fprintf(f, " %d %lf %lf", s.carrier_switch, s.s_s, s.a));
    // h and ribs_included close the side because they came with sub-version 1; read_side skips
    // them for sub-version 0.
    W(std::fprintf(f, " %lf %lf %lf %d\n", s.lambda_sigma, s.lambda_tau, s.h, s.ribs_included));
    return 0;
}

// One read step: the number of values a scan must deliver, else the read fails with the reason.
bool scan_ok(int got, int want, const char *reason) {
    // fscanf returns the number of values converted, or EOF at the end of the file, so both a
    // short and an empty scan fail here. Values converted before the failure stay in the record.
    if (got == want) return true;
    g_reason = reason;
    return false;
}
// A record refused by its own reader: the field, and the value's reason when the reader gave one.
bool rec_ok(int rc, const char *reason) {
    if (rc == 0) return true;
    g_reason = reason;
    // A non-empty refusal means the record's reader could parse the value but rejected it; an
    // empty one means the text itself was unreadable, and the bare field name remains the reason.
    // This relies on Konsole_Read_Record clearing the refusal before it starts.
    if (*Rec_Value_Refusal()) {
        // the value itself with its range, as the window's box names them
        const std::string value = Rec_Refused_Value_Text();
        // Gives "field: refusal (value)", with the bracketed part left out when no value text
        // exists. The string is kept at namespace scope because g_reason then points into it.
        g_reason_text = std::string(reason) + ": " + Rec_Value_Refusal() + (value.empty() ? "" : " (" + value + ")");
        g_reason = g_reason_text.c_str();
    }
    return false;
}

// Reads one side in the order of write_side; k (0 right, 1 left) only selects the field names used
// in error reasons. It stops at the first failure, leaving the later fields at their initial
// values.
bool read_side(FILE *f, Konsole_Side_Record &s, int sub_version, int k) {
    const char *n[KSF_COUNT];
    for (int i = 0; i < KSF_COUNT; ++i) n[i] = Konsole_Side_Field_Name(k, i);
    if (!scan_ok(std::fscanf(f, "%d", &s.conn_type), 1, n[0])) return false;
    if (!scan_ok(std::fscanf(f, "%lf%lf%lf%lf", &s.h_p_o, &s.h_p_u, &s.e_2, &s.e_o), 4, n[1])) return false;
    int rows = 0;
    if (!scan_ok(std::fscanf(f, "%d", &s.packing_switch), 1, n[2])) return false;
    // An unreadable count becomes -1, so that it falls into the same refusal as a count out of
    // bounds.
    if (!Io_Scan_Int_Checked(f, &rows)) rows = -1;
    // The record holds 20 spacings: more than 21 rows (or a negative count) is a damaged file.
    if (rows < 0 || rows > KONSOLE_MAX_ROWS) {
        g_reason = n[3];
        return false;
    }
    // Stored only after the bounds check: the record is derived and checked even after a failed
    // read, and must not carry a count larger than its spacing array. With 21 rows the loop below
    // reads 20 spacings and fills the array exactly.
    s.rows = rows;
    for (int i = 0; i < rows - 1; ++i)
        if (!scan_ok(std::fscanf(f, "%lf", &s.spacing[i]), 1, n[4])) return false;
    if (!rec_ok(Profile_Read(f, &s.bracket), n[5])) return false;
    if (!rec_ok(Plate_Read(f, &s.stiffener), n[6])) return false;
    if (!scan_ok(std::fscanf(f, "%d%lf%lf%lf", &s.stiffener_switch, &s.alpha_b, &s.alpha_v, &s.L_k), 4, n[7]))
        return false;
    if (!scan_ok(std::fscanf(f, "%lf%lf%lf%lf", &s.t_w_v, &s.b_f_v, &s.t_f_v, &s.a_v), 4, n[7])) return false;
    if (!scan_ok(std::fscanf(f, "%lf%lf%lf", &s.a_st_f, &s.a_st_w, &s.c), 3, n[6])) return false;
    if (!scan_ok(std::fscanf(f, "%d%lf", &s.rolled_haunch, &s.r_v), 2, n[7])) return false;
    // a haunch of the old form: only alpha_b given
    if (std::fabs(s.alpha_b) > 0.1 && std::fabs(s.alpha_v) < 0.1 && s.L_k < 0.1) s.alpha_v = s.alpha_b;
    if (!rec_ok(Plate_Read(f, &s.end_plate), n[8])) return false;
    if (!rec_ok(Plate_Read(f, &s.packing), n[8])) return false;
    if (!rec_ok(Plate_Read(f, &s.rib), n[8])) return false;
    if (!rec_ok(Bolt_Read(f, &s.bolt), n[9])) return false;
    if (!rec_ok(WeldChk_Read_Weld(f, &s.weld_top), n[10])) return false;
    if (!rec_ok(WeldChk_Read_Weld(f, &s.weld_web), n[10])) return false;
    if (!rec_ok(WeldChk_Read_Weld(f, &s.weld_bottom), n[10])) return false;
    if (!rec_ok(Profile_Read(f, &s.carrier), n[11])) return false;
    if (!scan_ok(std::fscanf(f, "%d", &s.shear_plane), 1, n[9])) return false;
    if (!scan_ok(std::fscanf(f, "%d", &s.slip_class), 1, n[9])) return false;
    if (!scan_ok(std::fscanf(f, "%lf%lf", &s.Fp_C, &s.contact_share), 2, n[9])) return false;
    if (!scan_ok(std::fscanf(f, "%d%lf", &s.rib_switch, &s.a_R), 2, n[8])) return false;
    if (!scan_ok(std::fscanf(f, "%d%lf%lf", &s.carrier_switch, &s.s_s, &s.a), 3, n[11])) return false;
    if (!scan_ok(std::fscanf(f, "%lf%lf", &s.lambda_sigma, &s.lambda_tau), 2, n[11])) return false;
    // The version test comes first, so for sub-version 0 nothing is scanned and the next side's
    // values are not consumed by mistake; h and ribs_included then keep their initial values.
    if (sub_version > 0 && !scan_ok(std::fscanf(f, "%lf%d", &s.h, &s.ribs_included), 2, n[11])) return false;
    return true;
}

// Steps after the version: 0 when everything was read.
bool read_body(FILE *f, Konsole_Record *r) {
    if (!rec_ok(Safety_Read(f, &r->safety), "Teilsicherheitsbeiwerte")) return false;
    if (!rec_ok(Mat_Read(f, &r->steel), "Stahlsorte")) return false;
    if (!scan_ok(std::fscanf(f, "%d%d%d%d%d%d%d%d%d", &r->uniform_steel_switch, &r->conn_check, &r->section_check,
                             &r->section_method, &r->weld_check, &r->weld_method, &r->intro_check,
                             &r->fatigue_check, &r->separate_window),
                 9, "Nachweisschalter"))
        return false;
    int sub_version = 0;
    if (!scan_ok(Io_Scan_Int_Checked(f, &sub_version), 1, "Unterversion")) return false;
    // Must be settled before the data block is read, since the sub-version decides which values
    // the sides and the block contain.
    if (!Rec_Check_Version(sub_version, KONSOLE_FILE_SUB_VERSION, Konsole_Import_Mode)) {
        g_reason = "Unterversion neuer als das Programm";
        return false;
    }
    Konsole_Data_Block &d = r->data;
    // Gives the fields an older sub-version does not contain a defined value before the file's
    // values are laid over them.
    Konsole_Init_Data_Block(&d);
    if (!scan_ok(std::fscanf(f, "%d%lf%d%d%d", &d.sides, &d.v, &d.end_plate_mode, &d.contact_weld_flag,
                             &d.web_plate_weld_flag),
                 5, "Konsolseiten"))
        return false;
    if (!scan_ok(std::fscanf(f, "%d%d%d%lf", &d.fatigue_concept, &d.consequence_class, &d.gamma_Mf_from_annex,
                             &d.gamma_Mf),
                 4, "Ermüdungseinstellungen"_cp))
        return false;
    if (!rec_ok(Profile_Read(f, &d.column), "Stützenprofil"_cp)) return false;
    if (!rec_ok(Plate_Read(f, &d.web_plate), "Stegblech")) return false;
    if (!rec_ok(Plate_Read(f, &d.stiffener), "Stützensteifen"_cp)) return false;
    if (!scan_ok(std::fscanf(f, "%d%d%d%lf%lf%lf%lf", &d.web_plate_count, &d.stiffener_switch,
                             &d.stiffeners_all_flanges, &d.c_st, &d.a_st_f, &d.a_st_w, &d.a_s),
                 7, "Stützensteifen"_cp))
        return false;
    for (int k = 0; k < 2; ++k)
        if (!read_side(f, d.side[k], sub_version, k)) return false;
    // Stands behind both sides in the file, in the place where Konsole_Write_Record puts it; for
    // sub-version 0 the initial value stays.
    if (sub_version > 0 && !scan_ok(std::fscanf(f, "%d", &d.mean_stress), 1, "Mittelspannungseinfluss"))
        return false;
    // These three were scanned above only to keep the position in the file; whatever it held, the
    // record continues with 1.
    d.end_plate_mode = 1;
    d.contact_weld_flag = 1;
    d.web_plate_weld_flag = 1;
    if (!rec_ok(Konsole_Read_Loads(f, r), "Lastfälle"_cp)) return false;
    if (!rec_ok(Oliprops_Read(f, &r->print), "Ausdrucksteuerung")) return false;
    return true;
}
} // namespace

int Konsole_Write_Record(FILE *f, Konsole_Record *r) {
    if (!f || !r) return 1;
    Konsole_Data_Block &d = r->data;
    // The version goes first because the reader decides from it alone whether to read on, refuse
    // the file or fill in defaults.
    W(std::fprintf(f, " %d\n", KONSOLE_FILE_VERSION));
    WR(Safety_Write(f, &r->safety));
    WR(Mat_Write(f, &r->steel));
    W(std::fprintf(f, " %d %d %d %d %d %d %d %d %d\n", r->uniform_steel_switch, r->conn_check, r->section_check,
                   r->section_method, r->weld_check, r->weld_method, r->intro_check, r->fatigue_check,
                   r->separate_window));
    // The sub-version follows the safety factors, steel and switches, so those parts have the same
    // layout in both sub-versions; only the data block behind it may depend on it.
    W(std::fprintf(f, " %d\n", KONSOLE_FILE_SUB_VERSION));
    W(std::fprintf(f, " %d %lf %d %d %d", d.sides, d.v, d.end_plate_mode, d.contact_weld_flag,
                   d.web_plate_weld_flag));
    W(std::fprintf(f, " %d %d %d %lf\n", d.fatigue_concept, d.consequence_class, d.gamma_Mf_from_annex, d.gamma_Mf));
    WR(Profile_Write(f, &d.column));
    WR(Plate_Write(f, &d.web_plate));
    WR(Plate_Write(f, &d.stiffener));
    W(std::fprintf(f, " %d %d %d %lf %lf %lf %lf\n", d.web_plate_count, d.stiffener_switch, d.stiffeners_all_flanges,
                   d.c_st, d.a_st_f, d.a_st_w, d.a_s));
    for (int k = 0; k < 2; ++k) WR(write_side(f, d.side[k]));
    W(std::fprintf(f, " %d", d.mean_stress));
    WR(Konsole_Write_Loads(f, r));
    WR(Oliprops_Write(f, &r->print));
    return 0;
}

int Konsole_Read_Record(FILE *file, Konsole_Record *record) {
    // Owns a record only when the caller passed none. The deleter releases the blocks inside the
    // record first and then the record itself, on every return path.
    std::unique_ptr<Konsole_Record, void (*)(Konsole_Record *)> scratch(nullptr, [](Konsole_Record *p) {
        Konsole_Free_Record(p);
        delete p;
    });
    Konsole_Record *r = record;
    if (!r) {
        scratch.reset(new Konsole_Record{});
        r = scratch.get();
    }
    g_reason = "";
    // A refusal left over from an earlier read would otherwise be appended by rec_ok to an
    // unrelated field of this one.
    Rec_Set_Value_Refusal("");
    Konsole_Init_Record(r);
    // Error is the starting assumption; only the defaults branch and a complete read with all
    // values in range change it.
    int rc = 1;
    int version = 0;
    // A null file takes the same path as a missing version: result 1, with the record at its
    // initial values.
    if (!file || !Io_Scan_Int_Checked(file, &version)) {
        g_reason = "Formatversion fehlt";
    } else if (version < 0) {
        // A negative version such as -1 asks for defaults; nothing behind it is read.
        Konsole_Init_Record(r);
        Konsole_Default_Data_Block(&r->data);
        Konsole_Default_Loads(r, 1, 0);
        Konsole_Default_Loads(r, 2, 1);
        rc = 2;
    } else if (!Rec_Check_Version(version, KONSOLE_FILE_VERSION, Konsole_Import_Mode)) {
        g_reason = Konsole_Import_Mode ? "Importdatei neuer als das Programm" : "Eingabedatei neuer als das Programm";
    } else if (read_body(file, r)) {
        // NaN, an infinity or a value beyond its range is refused like a value that cannot be read
        if (const char *field = Konsole_Refused_Record_Field(r)) {
            // the value itself with its range, as the window's box names them
            const std::string detail = Konsole_Refused_Value_Detail();
            // The detail is empty when a rule other than the general value range refused the
            // field, for example a partial factor below 0.5; then no brackets are added.
            g_reason_text =
                std::string(field) + ": " + Rec_Value_Refusal() + (detail.empty() ? "" : " (" + detail + ")");
            g_reason = g_reason_text.c_str();
        } else {
            rc = 0;
        }
    }
    // Tested last because it overrides every outcome, including a read that seemed complete and
    // the defaults.
    if (file && std::ferror(file)) {
        // a value cut short by the medium is no fault of the field that was being read
        rc = 1;
        g_reason = Path_Read_Error_Reason();
    }
    Konsole_Derive_Values(r);
    // Runs after failed reads too, so callers get a corrected record in every case. With no list
    // and no boxes it is silent, and its verdict is dropped: inadmissible geometry does not make
    // the read fail.
    Konsole_Data_Check(&r->data, nullptr, 0, 0);
    return rc;
}

// The pointer may lead into a buffer that the next read overwrites, so a caller who needs the text
// longer has to copy it.
const char *Konsole_Read_Error_Reason(void) { return g_reason; }

void Konsole_Free_Record(Konsole_Record *r) {
    if (!r) return;
    // The load lists go back through Mem_Free, the result rows and remarks through std::free. A
    // further block owned by the record needs its release here, ahead of the memset that wipes the
    // pointers.
    if (r->uls_cases) Mem_Free("last_konsole", __LINE__, "null", r->uls_cases);
    if (r->fatigue_cases) Mem_Free("last_konsole", __LINE__, "null", r->fatigue_cases);
    std::free(r->result_rows);
    std::free(r->print.remarks);
    Konsole_Release_Web_Panel(r);
    Konsole_Release_Results_Page(r);
    // Leaves null pointers behind, so a second call finds no load list, rows or remarks to free
    // again.
    std::memset(static_cast<void *>(r), 0, sizeof *r);
}

int Konsole_Fuzz_Read_One(const std::uint8_t *data, std::size_t size) {
    // Empty input is given a one-byte buffer of the stream's own instead of a zero length. The
    // const_cast is needed for the signature only, as the stream is opened for reading.
    FILE *in = fmemopen(size ? const_cast<std::uint8_t *>(data) : nullptr, size ? size : 1, "r");
    if (!in) return 1;
    std::unique_ptr<Konsole_Record> r(new Konsole_Record{});
    int rc = 0;
    {
        // Covers reading and writing back, so that the version check shows no message during the
        // run.
        const Rec_Quiet_Scope quiet;
        rc = Konsole_Read_Record(in, r.get());
        std::fclose(in);
        FILE *out = std::tmpfile();
        if (out) {
            (void)Konsole_Write_Record(out, r.get());  // the run looks for crashes, not for the result
            std::fclose(out);
        }
    }
    // The unique_ptr deletes only the structure, unlike the scratch record in Konsole_Read_Record,
    // so the blocks inside must be released explicitly first.
    Konsole_Free_Record(r.get());
    return rc;
}
