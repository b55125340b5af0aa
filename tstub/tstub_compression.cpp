// The T-stub in compression: initialisation, copy and the file form (version 2; versions 0 and 1
// have no column plate width and no reserved material).
#include "tstub_compression.h"

#include "io_text.h"
#include "rec_version.h"

void TStub_Init_Compression(TStub_Compression_Record *r) {
    if (!r) return;
    Plate_Clear(&r->plate);
    r->beta_j = 2.0 / 3.0;
    r->area_ratio = 1.0;
    r->f_ck = 20.0;
    r->c1 = r->c2 = r->t_s = r->b_s = r->f_c_ed = 0;
    r->check_mode = r->loads_given = r->summary = 0;
    r->safety = nullptr;
    r->l_eff = r->b_eff = 0;
}

void TStub_Copy_Compression(const TStub_Compression_Record *source, TStub_Compression_Record *target) {
    if (!target) return;
    TStub_Init_Compression(target);
    if (!source) return;
    Plate_Copy(&source->plate, &target->plate);
    target->beta_j = source->beta_j;
    target->area_ratio = source->area_ratio;
    target->f_ck = source->f_ck;
    target->c1 = source->c1;
    target->c2 = source->c2;
    target->t_s = source->t_s;
    target->b_s = source->b_s;
    target->f_c_ed = source->f_c_ed;
}

int TStub_Write_Compression(FILE *file, TStub_Compression_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", (int)TSTUB_COMPRESSION_VERSION) < 0) return 1;
    if (Plate_Write(file, &r->plate)) return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->area_ratio, r->f_ck, r->f_c_ed, r->c1,
                     r->c2, r->t_s, r->b_s) < 0)
        return 1;
    // a reserved material, always in its start state
    Material_Record reserved;
    Mat_Clear(&reserved);
    return Mat_Write(file, &reserved) ? 1 : 0;
}

int TStub_Read_Compression(FILE *file, TStub_Compression_Record *r) {
    if (!file || !r) return 1;
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    if (!Rec_Check_Version(version, TSTUB_COMPRESSION_VERSION, 0)) return 1;
    if (Plate_Read(file, &r->plate)) return 1;
    if (std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &r->beta_j, &r->area_ratio, &r->f_ck, &r->f_c_ed, &r->c1, &r->c2,
                    &r->t_s) != 7)
        return 1;
    if (version < 1) {
        r->b_s = r->plate.b;
        r->plate.l = r->t_s + r->c1 + r->c2;
        return 0;
    }
    if (std::fscanf(file, "%lf", &r->b_s) != 1) return 1;
    if (version >= 2) {
        Material_Record scratch;
        Mat_Clear(&scratch);
        if (Mat_Read(file, &scratch)) return 1;
    }
    return 0;
}
