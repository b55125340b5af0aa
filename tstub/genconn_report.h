// The report of the general connection.
#pragma once

#include <cstdio>

#include "genconn_record.h"

// Checks every selected connection and, with a list, writes the whole report; leaves the largest
// utilisation of the selected connections in the record (-1 after an error).
void GenConn_Print_Report(General_Connection_Record *r, FILE *list);
// The common result chapter from the largest utilisation in the record and the error indications
// its sub-records' checks left (the report writes it when two or more connections are selected
// and the loads are given).
void GenConn_Print_Result(const General_Connection_Record *r, FILE *list);
