// The hooks of the bracket program core that the detail checks call: two at fixed points of the
// data check and the input protocol, and the initialisation and the two evaluation hooks of a
// transverse-load buckling engine. This program carries no such engine: they do no work.
#pragma once

#include <cstdio>

struct Details_Buckling_Hook_Record;

void Konsole_Stub_Details_Step1(void);
void Konsole_Stub_Details_Step2(void);
// Initialisation of the buckling engine; leaves the record untouched.
void Konsole_Stub_Details_Step3(Details_Buckling_Hook_Record *hook);
// Effective cross-section method and reduced-stress method: 0, nothing filled.
int Konsole_Stub_Details_Check1(Details_Buckling_Hook_Record *hook, FILE *list, int level, int sketches, double scale,
                                int extra);
int Konsole_Stub_Details_Check2(Details_Buckling_Hook_Record *hook, FILE *list, int level, int extra);
