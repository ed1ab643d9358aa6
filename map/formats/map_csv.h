#pragma once
// The map as comma separated values: 99 lines of 99 codes in decimal, each
// line ended by LF. Every code 0..255 is kept as it is.
#include <string>
#include <string_view>

#include "map/map_grid.h"

std::string MapToCsv(const TMapCells& grid);

// Strict: exactly 99 lines of 99 whole numbers 0..255 (LF or CR LF, the last
// line end optional). Throws EMapFormatError naming the line and field; `grid`
// is written only when the whole text was read.
void MapFromCsv(std::string_view text, TMapCells& grid);
