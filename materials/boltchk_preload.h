// Design preload of high-strength bolts and its report texts.
#pragma once

#include <cstdio>

double BoltChk_Preload(double fub, double As, double gamma_M7, FILE *list, int detail);
double BoltChk_Preload_Text_Yb(double fyb, double As, FILE *list, int detail);
double BoltChk_Preload_Half_Yb(double fyb, double As, FILE *list, int detail);
