#pragma once
// What the editing additions remember between mouse events.
#include <optional>

#include "edit/tile_objects.h"

struct TMapCell {
  int X, Y;
};

struct TEditingState {
  // The cell the brush last reached in the stroke under way: the next move
  // paints the line from there.
  std::optional<TMapCell> StrokeCell;
  // The press cell of a rectangle being dragged.
  std::optional<TMapCell> RectangleStart;
  // The whole object picked in the palette, and which of its parts lands on
  // the cell under the pointer.
  std::optional<TTileObject> Object;
  int ObjectCode = 0;
};
