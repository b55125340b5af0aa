// Screen drawing: px primitives, colours, raster fonts, screen rectangles, bitmaps.
#pragma once
