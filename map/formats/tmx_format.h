#pragma once
// Tiled's XML map format (.tmx): an orthogonal 99 x 99 map of 25 x 25 tiles,
// one tileset embedded, naming the tile strip `imageName` beside the map, and
// one tile layer in CSV encoding.
#include <string>
#include <string_view>

#include "map/map_grid.h"

std::string MapToTmx(const TMapCells& grid, const std::string& imageName);

// The first tile layer (groups included, in document order), in CSV, base64,
// base64 with zlib or gzip, or the old <tile> elements. Throws
// EMapFormatError naming the line or the attribute; `grid` is written only
// when all of it was read.
void MapFromTmx(std::string_view text, TMapCells& grid);
