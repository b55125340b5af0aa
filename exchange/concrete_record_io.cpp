// Writes and reads the concrete and reinforcing-steel records in the versioned data files. A
// record that starts with a name instead of a version number comes from before record versions.
#include "concrete_record_io.h"

#include "data_io.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// A name cut to the record's field.
void set_name(char *name, const char *text) {
    std::size_t n = strnlen(text, MAT_CONCRETE_NAME_SIZE - 1);
    std::memcpy(name, text, n);
    name[n] = '\0';
}

// Reads a name field into a record's name.
int read_name(char *name, double field_version) {
    char text[DATAIO_TEXT_SIZE + 1];
    if (DataIO_Read_Field(text, 't', field_version, 0) != 0) return 1;
    set_name(name, text);
    return 0;
}

constexpr double kEps = 1e-9;

// Opens a record: a version number is pushed onto the version stack (*pushed, to be popped by
// the caller); data without one are of version 0 and their first token is the name. 0 ok,
// 1 read error or a record newer than program_version.
int open_record(double program_version, char *name, double *version, bool *pushed) {
    *pushed = false;
    *version = 0;
    long at = DataIO_Tell();
    char first[DATAIO_TEXT_SIZE + 1];
    if (DataIO_Read_Field(first, 's', 0.0, 0) != 0) return 1;
    if (!std::isdigit(static_cast<unsigned char>(first[0]))) {
        DataIO_Decode_Text(first);
        set_name(name, first);
        return 0;
    }
    if (DataIO_Seek(at) != 0) return 1;
    *pushed = true;
    if (DataIO_Push_Record_Version(program_version) != 0) return 1;
    *version = DataIO_Record_Version();
    return read_name(name, 0.0);
}

int read_double(double *v) { return DataIO_Read_Field(v, 'd', 0.0, 0); }

int write_double(double v) { return DataIO_Write_Field(&v, 'd'); }

} // namespace

int Mat_Write_Concrete(const Concrete_Record *rec) {
    if (!rec) return 1;
    if (DataIO_Write_Record_Version(MAT_CONCRETE_RECORD_VERSION) || DataIO_Write_Field(rec->name, 't') ||
        write_double(rec->f_ck) || write_double(rec->alpha) || write_double(rec->eps_c2) ||
        write_double(rec->eps_cu2) || write_double(rec->n) || DataIO_Write_Field(&rec->lightweight, 'i') ||
        write_double(rec->density) || write_double(0.0) || DataIO_Write_Field(&rec->auto_e, 'i') ||
        write_double(rec->e_cm))
        return 1;
    return DataIO_End_Record();
}

int Mat_Read_Concrete(Concrete_Record *rec) {
    if (!rec) return 1;
    double version = 0, reserved = 0;
    bool pushed = false;
    int r = open_record(MAT_CONCRETE_RECORD_VERSION, rec->name, &version, &pushed);
    if (r == 0)
        r = read_double(&rec->f_ck) || read_double(&rec->alpha) || read_double(&rec->eps_c2) ||
            read_double(&rec->eps_cu2) || read_double(&rec->n) ||
            DataIO_Read_Field(&rec->lightweight, 'i', 0.0, 0) || read_double(&rec->density);
    if (r == 0) {
        if (!rec->lightweight) rec->density = 2200;
        r = read_double(&reserved);
    }
    if (r == 0) {
        rec->auto_e = 1;
        if (version >= 1.2 - kEps) r = DataIO_Read_Field(&rec->auto_e, 'i', 0.0, 0);
    }
    if (r == 0) {
        if (version >= 1.1 - kEps) {
            r = read_double(&rec->e_cm);
        } else {
            rec->e_cm = Mat_Concrete_Modulus(rec->f_ck);
            if (rec->lightweight) rec->e_cm *= (rec->density / 2200) * (rec->density / 2200);
        }
    }
    if (pushed) DataIO_Pop_Record_Version();
    return r ? 1 : 0;
}

int Mat_Write_Rebar(const Reinforcement_Record *rec) {
    if (!rec) return 1;
    if (DataIO_Write_Record_Version(MAT_REBAR_RECORD_VERSION) || DataIO_Write_Field(rec->name, 't') ||
        write_double(rec->f_yk) || write_double(rec->f_tk) || write_double(rec->eps_uk) || write_double(rec->e_s) ||
        write_double(0.0))
        return 1;
    return DataIO_End_Record();
}

int Mat_Read_Rebar(Reinforcement_Record *rec) {
    if (!rec) return 1;
    double version = 0, reserved = 0;
    bool pushed = false;
    int r = open_record(MAT_REBAR_RECORD_VERSION, rec->name, &version, &pushed);
    if (r == 0)
        r = read_double(&rec->f_yk) || read_double(&rec->f_tk) || read_double(&rec->eps_uk) ||
            read_double(&rec->e_s) || read_double(&reserved);
    if (pushed) DataIO_Pop_Record_Version();
    return r ? 1 : 0;
}
