// Print-control settings ("Ausdrucksteuerung"): which chapters the output list shows, how
// detailed the results are, drawing scale, result tolerance and the remarks printed before the
// calculation; the record and its file form (version 7).
#pragma once

#include <cstdio>

struct Oliprops_Record {
    int graphic;
    int extra_information;
    int safety_factors;
    int input_parameters;
    int annex_parameters;
    int rules;
    int design_values;
    int intermediate_results;
    int sketches;
    int result_detail;          // 0 minimal, 1 standard, 2 detailed, 3 table, 4 governing combination
    int detailed_combination;   // 1 governing in detail, -n combination n, 0 none
    int unnumbered_sections;
    int family_switch;
    double drawing_scale;
    double result_tolerance;    // percent, 0 to 10
    char *remarks;              // owned by the record, or null
};

constexpr int OLIPROPS_VERSION = 7;
// Longest remarks text a file may announce; a longer or negative length refuses the record.
constexpr int OLIPROPS_MAX_REMARKS = 1000000;

void Oliprops_Init(Oliprops_Record *rec);
void Oliprops_Copy(const Oliprops_Record *source, Oliprops_Record *target);
// 0 written, 1 on a missing argument or at the first failed write.
[[nodiscard]] int Oliprops_Write(FILE *file, const Oliprops_Record *rec);
int Oliprops_Read(FILE *file, Oliprops_Record *rec);
