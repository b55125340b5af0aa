// The symbol pictures that output lists name by file ("%FONT%\\kos_lasten2_1.ocm"): the load
// schemes of the connection and bracket tables and the sign-convention pictures of the design
// values, drawn by the program itself as lines, areas and texts into the rectangle the list
// reserves for them. A name without a picture of ours stays a framed name (the layout's
// placeholder).
#pragma once

#include "vexogrft_render.h"

#include <string>
#include <string_view>
#include <vector>

// The picture's name in a symbol file reference: folder ("%FONT%\\", "x/") and extension ".ocm"
// (any case) removed; "" for an empty reference.
std::string OliRender_Symbol_Name(std::string_view file);

// Appends the picture named by FILE (a reference as above or a bare name) to OPS, fitted into the
// rectangle X, Y, W, H (cm from the page's top-left) with its proportions kept and centred.
// False, and nothing appended, when the program has no picture of that name or the rectangle is
// empty.
bool OliRender_Draw_Symbol(std::string_view file, double x, double y, double w, double h, std::vector<OliOp> &ops);

// Whether the program draws the picture named by FILE.
bool OliRender_Is_Symbol(std::string_view file);

// Every name the program draws, in a fixed order.
std::vector<std::string> OliRender_Symbol_Names();
