#include "edit/coast.h"

#include <array>

namespace {
// Indexed by the corner set, UpperLeft the lowest bit.
constexpr std::array<uint8_t, 16> Pieces = {
    0,   // none
    4,   // upper left quarter
    2,   // upper right quarter
    11,  // upper half
    13,  // lower left quarter
    9,   // left half
    1,   // upper right and lower left: opposite
    8,   // all but the lower right
    5,   // lower right quarter
    1,   // upper left and lower right: opposite
    10,  // right half
    3,   // all but the lower left
    12,  // lower half
    6,   // all but the upper right
    7,   // all but the upper left
    1,   // all four
};
}  // namespace

bool IsLandCode(uint8_t code) { return code == 1 || (code >= 14 && code <= 63); }

bool IsShoreCode(uint8_t code) { return code == 0 || (code >= 2 && code <= 13); }

uint8_t ShorePiece(unsigned sandCorners) { return Pieces[sandCorners & 15]; }

void RebuildCoast(TMapCells& map) {
  // Land as it was, with a border of water around the grid, so a corner's
  // three neighbours can be read without bounds checks.
  constexpr int Side = MapSide + 2;
  std::array<uint8_t, Side * Side> land{};
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) land[(y + 1) * Side + x + 1] = IsLandCode(GetCell(map, x, y));
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) {
      if (!IsShoreCode(GetCell(map, x, y))) continue;
      const uint8_t* above = &land[y * Side + x + 1];
      const uint8_t* row = above + Side;
      const uint8_t* below = row + Side;
      unsigned corners = 0;
      if (above[-1] | above[0] | row[-1]) corners |= UpperLeft;
      if (above[0] | above[1] | row[1]) corners |= UpperRight;
      if (below[-1] | below[0] | row[-1]) corners |= LowerLeft;
      if (below[0] | below[1] | row[1]) corners |= LowerRight;
      SetCell(map, x, y, ShorePiece(corners));
    }
}
