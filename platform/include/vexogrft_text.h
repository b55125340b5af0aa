// Print library: width of a text in the output font (MT_String_Length).
#pragma once
