// The general connection of the connection program: one bolted (riveted, pin) connection, one
// welded plate connection, one T-stub in tension and one in compression, each with its selection
// switch, sharing the safety factors, a steel, the loads switch and the print settings; its
// defaults, the attachment of each sub-record before a check and the file form (version 1).
// It lives beside the T-stub because it embeds both T-stub records.
#pragma once

#include <cstdio>

#include "bolt_connection.h"
#include "mat_record.h"
#include "oliprops.h"
#include "safety.h"
#include "tstub.h"
#include "tstub_compression.h"
#include "weld_connection.h"

enum { GENCONN_FILE_VERSION = 1 };

struct General_Connection_Record {
    int options;                    // edition option of the connection program
    Safety_Factor_Set safety;
    int print_material;             // the sub-records print their material once, separately
    Material_Record material;
    int reserved;                   // stored only
    int loads;                      // the design forces of the sub-records are given
    int bolted_on;
    Bolted_Connection_Record bolted;
    int weld_on;
    Weld_Connection_Record weld;
    int tstub_on;
    TStub_Record tstub;
    int compression_on;
    TStub_Compression_Record compression;
    double u_max;                   // largest utilisation of the selected connections; not stored
    Oliprops_Record print;          // owns its remarks text
};

// The record must start value-initialised (General_Connection_Record r{}) or from an earlier
// initialisation: the print settings own their remarks text, which the initialisation frees.
void GenConn_Init_Record(General_Connection_Record *r);
void GenConn_Default_Record(General_Connection_Record *r);
// Frees what the record owns (the remarks of its print settings).
void GenConn_Release_Record(General_Connection_Record *r);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int GenConn_Write_Record(FILE *file, General_Connection_Record *r);
// 0 read, or the defaults of a new connection for a negative version; 1 on an error.
int GenConn_Read_Record(FILE *file, General_Connection_Record *r);

// Prepare the sub-records for their checks: the material-print and loads switches, the summary
// switch and the reference to the record's safety factors.
General_Connection_Record *BoltChk_Attach_General_Settings(General_Connection_Record *r);
General_Connection_Record *WeldChk_Attach_General_Settings(General_Connection_Record *r);
General_Connection_Record *TStub_Link_General(General_Connection_Record *r);
// Also stores the T-stub length c1 + t_s + c2 and the plate width when c2 is given, else clears both.
General_Connection_Record *TStub_Link_Compression(General_Connection_Record *r);
