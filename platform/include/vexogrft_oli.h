// Print library: the OLI_ layout calls that write '#' command lines into an output list,
// table files, text widths and number formatting.
#pragma once
