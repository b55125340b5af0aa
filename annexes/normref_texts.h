// Names of the standards, keyed by one standard type code (0-35) that every report uses, in a
// short form for running text and a long form for titles, and the reference lines of the
// literature list, with the national annex documents when the German annex is active.
#pragma once

enum { NORMREF_LINES = 10, NORMREF_LINE_LEN = 110 };

// The name of a standard, with its issue when issue is non-zero, in the short form when short_form
// is non-zero; "" for a code without a name. Valid until the next call.
const char *NormRef_Code_Name(int code, int issue, int short_form);
// Fills lines[0..n-1] with the reference lines of a code and returns n (valid until the next call).
// A code above 35 gives one empty line.
int NormRef_Literature_List(int code, const char *lines[NORMREF_LINES]);
