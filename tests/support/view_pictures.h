#pragma once
// Map-view and palette pictures composed independently of the drawing code,
// straight from the tile strip and the sector frame, to compare with what
// the editor drew.
#include "map/map_grid.h"
#include "platform/bitmap.h"

struct TExpectedView {
  int ScrollX = 0;
  int ScrollY = 0;
  int CursorX = 0;
  int CursorY = 0;
};

TBitmap ComposeMapView(const TMapCells& map, const TBitmap& strip, const TExpectedView& view);

// The whole map at `scale` pixels a cell (a divisor of 25): each pixel the
// rounded mean of the block of its tile it stands for, black for codes
// without a picture, with the sector outlines in white.
TBitmap ComposeWholeMap(const TMapCells& map, const TBitmap& strip, int scale);
// The overview over a view scrolled to (scrollX, scrollY).
TBitmap ComposeOverview(const TMapCells& map, const TBitmap& strip, int scrollX, int scrollY);
