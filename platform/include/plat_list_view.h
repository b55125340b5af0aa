// Showing and printing an output list to the user of the interactive window. The list is rendered
// to a PDF beside it first (so that the PDF always follows its list). Showing: the desktop viewer
// when one answers, else a viewer window of this layer with the pages as the renderer draws them.
// Printing: lp when a printer is configured, else a message box that names the PDF. Results and
// failures reach the user in message boxes. Without the interactive window these are
// Quick_OLI_View and Quick_OLI_Print. Paths and texts are code page 850.
#pragma once

void Plat_View_List(const char *component_id, const char *oli_file);
void Plat_Print_List(const char *component_id, const char *oli_file);
// Shows the list at one of its lines (1-based line of the list file): the viewer window of this
// layer opens at the page of that line, the line a little below the window's top under a light
// band (a desktop viewer cannot be told a line). Without the interactive window: Quick_OLI_View.
void Plat_View_List_At(const char *component_id, const char *oli_file, int line);

// The viewer window alone: shows the list (title in code page 850) until the user closes it.
// Keys: Page Down / Page Up (or Space / Backspace) turn the page, Home / End go to the first and
// last page, the arrow keys and the wheel scroll, "B" zooms to the window's width, "+" and "-"
// zoom in and out, Esc or the close button close it. False when the list cannot be read or there
// is no interactive window.
bool Plat_List_Window(const char *oli_file, const char *title);
