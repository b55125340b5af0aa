// A core file that reaches up to the bracket program: the layer rule must refuse to compile it.
#include "bracket_record.h"

int layer_probe_upward() { return static_cast<int>(sizeof(Konsole_Record)); }
