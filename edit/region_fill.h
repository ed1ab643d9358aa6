#pragma once
// Filling parts of the map with one code: a connected region, a rectangle,
// and every cell of one code. Cells outside the grid are left out.
#include <cstdint>

#include "map/map_grid.h"

// The 4-connected region of cells holding the code of (x, y) becomes `code`.
// Nothing happens for a cell outside the grid or a region already `code`.
void FloodFill(TMapCells& map, int x, int y, uint8_t code);

// Every cell between the corners (x1, y1) and (x2, y2), both included, in any
// order of the corners, becomes `code`; the part outside the grid is left out.
void FillRectangle(TMapCells& map, int x1, int y1, int x2, int y2, uint8_t code);

// Every cell holding `from` becomes `to`.
void ReplaceCode(TMapCells& map, uint8_t from, uint8_t to);
