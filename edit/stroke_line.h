#pragma once
// The cells a brush stroke crosses between two pointer cells.
#include <functional>

// Calls `visit` for every cell of the 4-connected line from (x0, y0) to
// (x1, y1), both ends included, in order: each cell shares an edge with the
// one before. A 4-connected line is what a slow drag paints, and its cells
// form one region for the flood fill and one unbroken band of shore or path,
// where an 8-connected line would leave cells touching only at corners.
void VisitLineCells(int x0, int y0, int x1, int y1, const std::function<void(int x, int y)>& visit);
