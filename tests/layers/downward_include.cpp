// A report file that uses the foundation below it: this must compile.
#include "mem_track.h"
#include "olist_para.h"

int layer_probe_downward() { return 0; }
