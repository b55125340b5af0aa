// The keyboard focus of the program's own windows. Where no window manager hands it out, the X
// server gives the keys to the window under the pointer, and a window that opens beside the
// pointer (the help, the list viewer) would get none of them; a box drawn in the program's window
// would get none while the pointer rests elsewhere. These calls give the keyboard to the window
// that needs it, as a window manager that focuses new windows does; with a manager they do the
// same and the manager goes on as before.
#pragma once

class Fl_Window;

// A window the program opened takes the keyboard as soon as it is on the screen (a manager may
// map it a while after the request); what had the keyboard before is remembered for its close.
void plat_fltk_focus_opened(Fl_Window *w);
// The window is closed (hidden): where it held the keyboard, the keyboard goes back to the window
// of the program that had it before, or to the window under the pointer where none did.
void plat_fltk_focus_closed(Fl_Window *w);
// The window takes the keyboard now (a box or dialog drawn in it awaits an answer, a click on it),
// unless it has it already. With `from_pointer` false, keys that go to the window under the
// pointer (the pointer on the window clicked) are left so.
void plat_fltk_focus_take(Fl_Window *w, bool from_pointer);
