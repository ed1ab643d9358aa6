#include "edit/stroke_line.h"

#include <cstdlib>

void VisitLineCells(int x0, int y0, int x1, int y1, const std::function<void(int x, int y)>& visit) {
  int stepX = x1 >= x0 ? 1 : -1, stepY = y1 >= y0 ? 1 : -1;
  int dx = x1 - x0, dy = y1 - y0;
  // Twice the signed area between the ideal line and a cell's centre: the
  // next cell is the neighbour that keeps it smaller, a tie going across.
  auto offLine = [&](int x, int y) { return std::abs(long(x - x0) * dy - long(y - y0) * dx); };
  int x = x0, y = y0;
  visit(x, y);
  while (x != x1 || y != y1) {
    bool across = y == y1 || (x != x1 && offLine(x + stepX, y) <= offLine(x, y + stepY));
    if (across)
      x += stepX;
    else
      y += stepY;
    visit(x, y);
  }
}
