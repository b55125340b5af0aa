// Print library: width of a text in the output font (MT_String_Length).
#pragma once

// Printed width of a code page 850 list text, in characters of the list font (DejaVu Sans Mono
// cells; markup pairs behind the byte 0xCE are not counted). A null text gives 0.
double MT_String_Length(const char *text);
