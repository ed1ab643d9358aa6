/*
 * Writes the grid as MapSide lines of comma-joined decimal codes, and reads it back through
 * SplitLines and ParseNumberList with 255 as the largest allowed code.
 */
#include "map/formats/map_csv.h"

#include <vector>

#include "map/formats/format_error.h"
#include "map/formats/number_list.h"

std::string MapToCsv(const TMapCells& grid) {
  std::string text;
  // Reserves up to three digits and a comma per cell plus one LF per line, so the string rarely
  // grows while being filled.
  text.reserve(MapCellCount * 4 + MapSide);
  for (int y = 0; y < MapSide; ++y) {
    for (int x = 0; x < MapSide; ++x) {
      if (x) text += ',';
      text += std::to_string(GetCell(grid, x, y));
    }
    text += '\n';
  }
  return text;
}

void MapFromCsv(std::string_view text, TMapCells& grid) {
  std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() != MapSide)
    throw EMapFormatError("the CSV map has " + std::to_string(lines.size()) + " lines, not " +
                          std::to_string(MapSide));
  // Cells go into a zeroed local copy and reach `grid` only after every line has passed, so a
  // throw leaves the caller's grid as it was.
  TMapCells read{};
  for (int y = 0; y < MapSide; ++y) {
    std::string where = "line " + std::to_string(y + 1);
    std::vector<uint32_t> codes = ParseNumberList(lines[y], where, 255);
    if (codes.size() != MapSide)
      throw EMapFormatError(where + ": " + std::to_string(codes.size()) + " fields, not " + std::to_string(MapSide));
    for (int x = 0; x < MapSide; ++x) SetCell(read, x, y, int(codes[x]));
  }
  grid = read;
}
