#pragma once
// The whole map as the overview draws it, made without a display.
#include "map/map_grid.h"
#include "platform/bitmap.h"

// 99 * scale pixels a side; scale 1..50.
TBitmap HeadlessWholeMap(const TMapCells& map, int scale);
// The same fitted into `size` pixels a side (WholeMapThumbnail).
TBitmap HeadlessThumbnail(const TMapCells& map, int size);
