// The general connection record: initialisation, the defaults of a new connection, the
// attachment of its sub-records before their checks, and its file form (version 1; version 0
// files have no option word and switch on the intermediate results and sketches of the list).
#include "genconn_record.h"

#include <cstdlib>

#include "io_text.h"
#include "rec_version.h"
#include "weld_record.h"

// Leaves all four connections selected with their geometry in the state of the sub-records' own
// initialisers and the loads switched off. GenConn_Default_Record and GenConn_Read_Record both
// start from this state, so a field added to the record needs its starting value here.
void GenConn_Init_Record(General_Connection_Record *r) {
    if (!r) return;
    r->options = 0;
    Safety_Clear(&r->safety);
    r->safety.standardised = 1;
    // Has to follow Safety_Clear, because code_kind is an input of the lookup. For a standardised
    // set GenConn_Print_Report fetches the factors again, so the values stored here hold just
    // until the next report.
    Safety_Get_Annex_Gammas(r->safety.code_kind, r->safety.gamma);
    r->print_material = 0;
    Mat_Clear(&r->material);
    r->reserved = 0;
    r->loads = 0;
    r->bolted_on = r->weld_on = r->tstub_on = r->compression_on = 1;
    BoltChk_Init_Connection(&r->bolted);
    WeldChk_Init_Connection(&r->weld);
    TStub_Init(&r->tstub);
    TStub_Init_Compression(&r->compression);
    r->u_max = 0;
    Oliprops_Init(&r->print);
}

void GenConn_Default_Record(General_Connection_Record *r) {
    if (!r) return;
    // Resets the whole record first; the assignments below then replace what a new connection
    // needs. Safety factors and print settings are not touched again and keep their initial state.
    GenConn_Init_Record(r);
    r->options = 0;
    Rec_Clear_Shared_Options(&r->options);
    r->print_material = 0;
    r->loads = 1;
    r->reserved = 0;
    Mat_Init(&r->material);

    Bolted_Connection_Record &b = r->bolted;
    Bolt_Init(&b.fastener);
    b.plate1.t = 10.0;
    // Reads large_wrench, so Bolt_Init must have filled the fastener before this line.
    b.tension_category = b.fastener.large_wrench ? BOLTCONN_CAT_E : BOLTCONN_CAT_D;
    b.plate2.t = 16.0;
    b.e1 = 50.0;
    b.e1_2 = 40.0;
    b.e2 = 30.0;
    b.p1 = 70.0;
    b.p2 = 80.0;

    Weld_Connection_Record &w = r->weld;
    WeldChk_Init_Weld(&w.weld);
    w.arrangement = WELD_BOTH_SIDES;
    w.options = WELDCON_DIRECTIONAL | WELDCON_ECCENTRIC;
    w.plate1.t = 10.0;
    w.plate2.t = 16.0;

    TStub_Record &t = r->tstub;
    t.rows_individually = 1;
    t.inner_row = 0;
    t.e = 50.0;
    t.e1 = 60.0;
    t.m = 30.0;
    t.m1 = 25.0;
    t.flange.t = 20.0;
    t.flange.l = 140.0;
    Bolt_Init(&t.fastener);

    TStub_Compression_Record &c = r->compression;
    c.plate.t = 20.0;
    c.plate.b = 250.0;
    c.plate.l = 400.0;
    c.c1 = 40.0;
    // A c2 of 0 selects the form without given c2: TStub_Link_Compression then clears both
    // effective sizes, and the sketch draws the whole plate length of 400 with 400 - (40 + 10) =
    // 350 on the far side.
    c.c2 = 0.0;
    c.t_s = 10.0;
    c.b_s = 250.0;
}

void GenConn_Release_Record(General_Connection_Record *r) {
    if (!r) return;
    std::free(r->print.remarks);
    // Clearing the pointer lets the record be released twice or initialised again without freeing
    // the same text a second time.
    r->print.remarks = nullptr;
}

General_Connection_Record *BoltChk_Attach_General_Settings(General_Connection_Record *r) {
    if (!r) return r;
    r->bolted.print_material = r->print_material;
    r->bolted.loads_present = r->loads;
    r->bolted.summary = 1;
    // The pointer leads into r itself. A copy of the whole record would still refer to the factors
    // of the source until it is attached again; the same holds for the other three sub-records.
    r->bolted.safety = &r->safety;
    r->bolted.rupture = 0;
    return r;
}

General_Connection_Record *WeldChk_Attach_General_Settings(General_Connection_Record *r) {
    if (!r) return r;
    r->weld.common_material = r->print_material;
    r->weld.check = r->loads;
    r->weld.summary = 1;
    r->weld.safety = &r->safety;
    return r;
}

General_Connection_Record *TStub_Link_General(General_Connection_Record *r) {
    if (!r) return r;
    TStub_Record &t = r->tstub;
    // The switches have other names in this sub-record: tension_mode receives the material-print
    // switch and tension_flag has the place that summary has in the others.
    t.tension_mode = r->print_material;
    t.loads_given = r->loads;
    t.tension_flag = 1;
    t.safety = &r->safety;
    t.tension_option = 0;
    t.weld_option = 1;
    t.weld_extra = 0;
    return r;
}

General_Connection_Record *TStub_Link_Compression(General_Connection_Record *r) {
    if (!r) return r;
    TStub_Compression_Record &c = r->compression;
    c.summary = 1;
    c.check_mode = r->print_material;
    c.loads_given = r->loads;
    c.safety = &r->safety;
    if (c.c2 > 0.1) {
        // With c1 = 40, t_s = 10, c2 = 40 and a plate width of 250 this gives l_eff = 250 and
        // b_eff = 90.
        c.l_eff = c.plate.b;
        c.b_eff = c.c2 + c.c1 + c.t_s;
    } else {
        c.l_eff = c.b_eff = 0;
    }
    return r;
}

int GenConn_Write_Record(FILE *file, General_Connection_Record *r) {
    if (!file || !r) return 1;
    if (std::fprintf(file, " %d\n", (int)GENCONN_FILE_VERSION) < 0) return 1;
    // The option word stands first, so the reader can take it separately for version 1 and then
    // read the remaining seven numbers alike for both versions. The order here must match
    // GenConn_Read_Record.
    if (std::fprintf(file, " %d %d %d %d %d %d %d %d\n", r->options, r->bolted_on, r->weld_on, r->tstub_on,
                     r->compression_on, r->reserved, r->loads, r->print_material) < 0)
        return 1;
    if (Safety_Write(file, &r->safety)) return 1;
    if (Mat_Write(file, &r->material)) return 1;
    if (BoltChk_Write_Connection(file, &r->bolted)) return 1;
    if (WeldChk_Write_Connection(file, &r->weld)) return 1;
    if (TStub_Write(file, &r->tstub)) return 1;
    if (TStub_Write_Compression(file, &r->compression)) return 1;
    if (Oliprops_Write(file, &r->print)) return 1;
    return 0;
}

int GenConn_Read_Record(FILE *file, General_Connection_Record *r) {
    if (!file || !r) return 1;
    // Overwrites the old content before anything is read. After a failed read the record therefore
    // holds a mixture of initial and file values, not its former state.
    GenConn_Init_Record(r);
    int version;
    if (!Io_Scan_Int_Checked(file, &version)) return 1;
    // A version such as -1 counts as success: the defaults are set and nothing more is taken from
    // the file.
    if (version < 0) {
        GenConn_Default_Record(r);
        return 0;
    }
    if (!Rec_Check_Version(version, GENCONN_FILE_VERSION, 0)) return 1;
    // For version 0 the options keep the 0 set by the initialisation.
    if (version >= 1) {
        if (!Io_Scan_Int_Checked(file, &r->options)) return 1;
        Rec_Clear_Shared_Options(&r->options);
    }
    if (std::fscanf(file, "%d%d%d%d%d%d%d", &r->bolted_on, &r->weld_on, &r->tstub_on, &r->compression_on,
                    &r->reserved, &r->loads, &r->print_material) != 7)
        return 1;
    if (Safety_Read(file, &r->safety)) return 1;
    if (Mat_Read(file, &r->material)) return 1;
    // The bolted reader takes the selection switch as an argument, so the seven switches must be
    // read before it.
    if (BoltChk_Read_Connection(file, &r->bolted, r->bolted_on)) return 1;
    if (WeldChk_Read_Connection(file, &r->weld)) return 1;
    if (TStub_Read(file, &r->tstub)) return 1;
    if (TStub_Read_Compression(file, &r->compression)) return 1;
    if (Oliprops_Read(file, &r->print)) return 1;
    if (version == 0) {
        // Set after Oliprops_Read, which works on the same print record, so that these two
        // switches have the last word.
        r->print.intermediate_results = 1;
        r->print.sketches = 1;
    }
    return 0;
}
