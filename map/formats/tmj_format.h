#pragma once
// Tiled's JSON map format (.tmj, or .json): the same content as the XML
// format, the layer data as an array of global tile ids.
#include <string>
#include <string_view>

#include "map/map_grid.h"

std::string MapToTmj(const TMapCells& grid, const std::string& imageName);

// The first tile layer (groups included), its data an array of ids or base64,
// optionally zlib or gzip compressed. Throws EMapFormatError naming the line
// and the field; `grid` is written only when all of it was read.
void MapFromTmj(std::string_view text, TMapCells& grid);
