#pragma once
// The objects of two cells and of 2 x 2 cells, and placing one whole.
#include <array>
#include <cstdint>
#include <optional>

#include "map/map_grid.h"

struct TObjectPart {
  uint8_t Code;
  int Dx, Dy;  // cells right of and below the object's upper left cell
};

struct TTileObject {
  std::array<TObjectPart, 4> Parts;
  int PartCount;
};

// The object `code` is a part of, if any.
std::optional<TTileObject> ObjectOfCode(int code);

// Places `object` so that its part `code` lands on (x, y) and the others
// around it; parts falling outside the grid are left out.
void PlaceObject(TMapCells& map, const TTileObject& object, int code, int x, int y);
