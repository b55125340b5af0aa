// The "more" kind of push button (beside the OK and break rasters of vexowin_sheet.h): passed as
// the raster of Add_Single_Button_to_PS it makes a small square button showing "...", which
// offers further actions.
#pragma once

extern const void *SYMBOLIC_MORE_RASTER;
