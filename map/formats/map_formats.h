#pragma once
// The map files of other tools, chosen by a file name's extension: CSV,
// Tiled's XML map (.tmx) and Tiled's JSON map (.tmj, .json).
#include <optional>
#include <string>
#include <string_view>

#include "map/map_grid.h"

enum class TMapFormat { Csv, Tmx, Tmj };

// By the name's extension, any case; nullopt for any other.
std::optional<TMapFormat> FormatOfName(const std::string& fileName);
// By a format's name: "csv", "tmx", "tmj" or "json".
std::optional<TMapFormat> FormatNamed(const std::string& name);
// By the text's first non-blank character: '<' XML, '{' JSON, else CSV.
TMapFormat FormatOfText(std::string_view text);
const char* FormatExtension(TMapFormat format);

// The map in `format`; the Tiled formats name `imageName` as the tile strip.
std::string EncodeMap(TMapFormat format, const TMapCells& grid, const std::string& imageName);
// Throws EMapFormatError; `grid` is written only when all of it was read.
void DecodeMap(TMapFormat format, std::string_view text, TMapCells& grid);
