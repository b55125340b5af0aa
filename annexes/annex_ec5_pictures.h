// The picture strip of the EN 1995 sheet drawn by the program: 376 x 1049 pixels on white, the
// nine picture kinds as bands at the places the sheet takes them from.
#pragma once

// The file of the strip, drawn and stored at the first call ("" when it could not be stored).
const char *Nad_EC5_Picture_Strip(void);
