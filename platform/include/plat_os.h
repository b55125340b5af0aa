// Portable replacements of the Windows runtime: clock, temporary files, paths, process start.
#pragma once

#include "plat_cp850.h"
