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
  // Whether land touches each grid point (the corners of the cells), as the
  // map was. A water cell's corner is sand when one of the other cells at
  // that point is land, and the cell itself is not, so any of the four will do.
  constexpr int Points = MapSide + 1;
  std::array<uint8_t, Points * Points> landAt{};
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) {
      if (!IsLandCode(GetCell(map, x, y))) continue;
      uint8_t* above = &landAt[y * Points + x];
      above[0] = above[1] = above[Points] = above[Points + 1] = 1;
    }
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) {
      if (!IsShoreCode(GetCell(map, x, y))) continue;
      const uint8_t* corner = &landAt[y * Points + x];
      unsigned corners = 0;
      if (corner[0]) corners |= UpperLeft;
      if (corner[1]) corners |= UpperRight;
      if (corner[Points]) corners |= LowerLeft;
      if (corner[Points + 1]) corners |= LowerRight;
      SetCell(map, x, y, ShorePiece(corners));
    }
}
