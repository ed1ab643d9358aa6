#pragma once
// The faults a map can carry without the editor noticing: a part of a
// two-cell or 2 x 2 object whose partner cells do not hold the rest of it,
// and a code without a picture, which draws nothing.
#include <string>
#include <vector>

#include "map/map_grid.h"

struct TMapFault {
  int X, Y;
  int Code;
  std::string Reason;  // "needs 28 at 12 8", "object runs off the map", "no picture"
};

// Every fault, in row order; each cell at most once.
std::vector<TMapFault> FindMapFaults(const TMapCells& map);
