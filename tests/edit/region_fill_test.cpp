/*
 * Tests the grid helpers used for editing: VisitLineCells walks a stroke cell by cell, FloodFill
 * repaints a 4-connected region, FillRectangle fills between two corners clipped to the grid, and
 * ReplaceCode swaps one code everywhere. Ring builds a closed sand outline that the fill tests
 * depend on.
 */
#include "edit/region_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "edit/stroke_line.h"

namespace {

// Collects the cells VisitLineCells reports, in the order it visits them.
std::vector<std::pair<int, int>> Line(int x0, int y0, int x1, int y1) {
  std::vector<std::pair<int, int>> cells;
  VisitLineCells(x0, y0, x1, y1, [&](int x, int y) { cells.push_back({x, y}); });
  return cells;
}

// With edge-sharing steps, a line takes |dx| + |dy| + 1 cells; for example, 0,0 → 3,3 gives 7.
// Every cell must also lie less than one cell from the ideal line.
TEST(StrokeLine, EveryCellSharesAnEdgeWithTheOneBeforeAndTheLineStaysNearTheIdeal) {
  const int ends[][4] = {{0, 0, 0, 0}, {0, 0, 5, 0}, {5, 0, 0, 0}, {0, 0, 0, -4}, {0, 0, 3, 3},
                         {0, 0, -7, 2}, {2, 9, -3, -1}, {-2, -2, 101, 40}, {10, 10, 11, 30}};
  for (auto& e : ends) {
    auto cells = Line(e[0], e[1], e[2], e[3]);
    SCOPED_TRACE(testing::Message() << e[0] << "," << e[1] << " -> " << e[2] << "," << e[3]);
    EXPECT_EQ(cells.front(), std::make_pair(e[0], e[1]));
    EXPECT_EQ(cells.back(), std::make_pair(e[2], e[3]));
    EXPECT_EQ(int(cells.size()), std::abs(e[2] - e[0]) + std::abs(e[3] - e[1]) + 1);
    int dx = e[2] - e[0], dy = e[3] - e[1];
    double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    for (size_t i = 1; i < cells.size(); ++i)
      EXPECT_EQ(std::abs(cells[i].first - cells[i - 1].first) + std::abs(cells[i].second - cells[i - 1].second), 1);
    for (auto [x, y] : cells) {
      // Perpendicular distance from the line through the two ends, from the 2D cross product
      // divided by the length.
      double off = length == 0 ? 0 : std::abs(double(x - e[0]) * dy - double(y - e[1]) * dx) / length;
      EXPECT_LT(off, 1.0) << x << "," << y;
    }
  }
  // A diagonal goes across first, then down.
  EXPECT_EQ(Line(0, 0, 1, 1), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));
}

// Sand on rows and columns 9 and 15, spanning 9..15, encloses a 5 × 5 block of water.
TMapCells Ring() {
  // A ring of sand around (10..14, 10..14), with water inside and outside.
  TMapCells map{};
  for (int i = 9; i <= 15; ++i) {
    SetCell(map, i, 9, 1);
    SetCell(map, i, 15, 1);
    SetCell(map, 9, i, 1);
    SetCell(map, 15, i, 1);
  }
  return map;
}

// Filling from 12/12 reaches only the 25 enclosed cells; the sand stops 4-connected spread, so the
// water outside stays 0.
TEST(FloodFill, FillsTheFourConnectedRegionOnly) {
  TMapCells map = Ring();
  FloodFill(map, 12, 12, 7);
  int sevens = 0;
  for (uint8_t c : map) sevens += c == 7;
  EXPECT_EQ(sevens, 25);
  EXPECT_EQ(GetCell(map, 8, 8), 0);
  // Cells touching only at a corner are not one region.
  TMapCells diagonal{};
  SetCell(diagonal, 0, 0, 3);
  SetCell(diagonal, 1, 1, 3);
  FloodFill(diagonal, 0, 0, 4);
  EXPECT_EQ(GetCell(diagonal, 1, 1), 3);
}

// Odd columns form teeth: columns with x % 4 == 1 leave only the last row open and the others
// leave only row 0 open, so the fill from 0/0 must wind through every gap.
TEST(FloodFill, ReachesEveryEdgeOfTheGridAndWindsThroughAComb) {
  TMapCells map{};
  // Teeth from the top and the bottom in turn: the region zigzags.
  for (int x = 1; x < MapSide; x += 2)
    for (int y = 0; y < MapSide - 1; ++y) SetCell(map, x, x % 4 == 1 ? y : y + 1, 1);
  FloodFill(map, 0, 0, 9);
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) {
      bool tooth = x % 2 == 1 && (x % 4 == 1 ? y < MapSide - 1 : y > 0);
      ASSERT_EQ(GetCell(map, x, y), tooth ? 1 : 9) << x << "," << y;
    }
}

// Refilling with the same code, and seeds at -1/5 and 5/99 just past the grid, must all leave the
// map unchanged.
TEST(FloodFill, TheClickedCodeEqualToTheNewOneOrACellOutsideChangeNothing) {
  TMapCells map = Ring();
  const TMapCells before = map;
  FloodFill(map, 12, 12, 0);
  FloodFill(map, -1, 5, 3);
  FloodFill(map, 5, 99, 3);
  EXPECT_EQ(map, before);
}

// Corners 5/7 and 3/2 give columns 3..5 and rows 2..7, so 3 × 6 = 18 cells. The range 97..120 ×
// -3..1 clips to 97..98 × 0..1, which is 4 cells. The third rectangle's columns all lie left of
// the grid, so nothing is filled.
TEST(FillRectangle, FillsBetweenCornersInAnyOrderAndClipsToTheGrid) {
  TMapCells map{};
  FillRectangle(map, 5, 7, 3, 2, 4);
  int fours = 0;
  for (uint8_t c : map) fours += c == 4;
  EXPECT_EQ(fours, 3 * 6);
  EXPECT_EQ(GetCell(map, 3, 2), 4);
  EXPECT_EQ(GetCell(map, 5, 7), 4);
  TMapCells edge{};
  FillRectangle(edge, 97, -3, 120, 1, 2);
  fours = 0;
  for (uint8_t c : edge) fours += c == 2;
  EXPECT_EQ(fours, 2 * 2);
  EXPECT_EQ(GetCell(edge, 98, 0), 2);
  TMapCells outside{};
  FillRectangle(outside, -5, -5, -1, 200, 2);
  EXPECT_EQ(outside, TMapCells{});
}

// Every fifth cell holds 3 and becomes 200; the codes 0, 1, 2 and 4 stay.
TEST(ReplaceCode, ChangesEveryCellOfOneCodeAndNoOther) {
  TMapCells map{};
  for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t(i % 5);
  ReplaceCode(map, 3, 200);
  for (int i = 0; i < MapCellCount; ++i) EXPECT_EQ(map[i], i % 5 == 3 ? 200 : i % 5);
}

}  // namespace
