#include "edit/coast.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The piece for each set of sand corners, as the tile pictures show them.
const std::map<unsigned, uint8_t> PieceOfCorners = {
    {0, 0},
    {UpperRight, 2},
    {UpperLeft, 4},
    {LowerRight, 5},
    {LowerLeft, 13},
    {UpperLeft | LowerLeft, 9},
    {UpperRight | LowerRight, 10},
    {UpperLeft | UpperRight, 11},
    {LowerLeft | LowerRight, 12},
    {UpperLeft | UpperRight | LowerRight, 3},
    {UpperLeft | LowerLeft | LowerRight, 6},
    {UpperRight | LowerLeft | LowerRight, 7},
    {UpperLeft | UpperRight | LowerLeft, 8},
    {UpperLeft | LowerRight, 1},
    {UpperRight | LowerLeft, 1},
    {UpperLeft | UpperRight | LowerLeft | LowerRight, 1},
};

// The eight neighbours as (dx, dy), bit i of a neighbourhood for entry i.
constexpr int Around[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

unsigned CornersOf(unsigned neighbourhood) {
  auto land = [&](int dx, int dy) {
    for (int i = 0; i < 8; ++i)
      if (Around[i][0] == dx && Around[i][1] == dy) return (neighbourhood >> i & 1) != 0;
    return false;
  };
  unsigned corners = 0;
  if (land(-1, -1) || land(0, -1) || land(-1, 0)) corners |= UpperLeft;
  if (land(1, -1) || land(0, -1) || land(1, 0)) corners |= UpperRight;
  if (land(-1, 1) || land(0, 1) || land(-1, 0)) corners |= LowerLeft;
  if (land(1, 1) || land(0, 1) || land(1, 0)) corners |= LowerRight;
  return corners;
}

TEST(Coast, EveryNeighbourhoodOfAWaterOrShoreCellGivesThePieceOfItsSandCorners) {
  // Land of every kind, and the centre of every water and shore kind.
  const uint8_t landCodes[] = {1, 14, 25, 40, 63};
  for (unsigned n = 0; n < 256; ++n) {
    TMapCells map{};
    int x = 40, y = 40;
    SetCell(map, x, y, uint8_t(n % 14 == 1 ? 0 : n % 14));
    for (int i = 0; i < 8; ++i)
      SetCell(map, x + Around[i][0], y + Around[i][1], (n >> i & 1) ? landCodes[(n + i) % 5] : 7);
    RebuildCoast(map);
    EXPECT_EQ(GetCell(map, x, y), PieceOfCorners.at(CornersOf(n))) << "neighbourhood " << n;
    for (int i = 0; i < 8; ++i) {
      if (n >> i & 1) {
        EXPECT_EQ(GetCell(map, x + Around[i][0], y + Around[i][1]), landCodes[(n + i) % 5]);
      }
    }
  }
}

TEST(Coast, LandIsJudgedBeforeTheStepAndOtherCodesStay) {
  // A water cell between two land cells becomes sand, and does not make its
  // own neighbours shore: they see water there.
  TMapCells map{};
  SetCell(map, 10, 10, 1);
  SetCell(map, 12, 10, 1);
  SetCell(map, 20, 20, 64);
  SetCell(map, 21, 20, 200);
  RebuildCoast(map);
  EXPECT_EQ(GetCell(map, 11, 10), 1);
  EXPECT_EQ(GetCell(map, 11, 12), 0);
  EXPECT_EQ(GetCell(map, 11, 11), 11);  // land above at both upper corners
  EXPECT_EQ(GetCell(map, 20, 20), 64);
  EXPECT_EQ(GetCell(map, 21, 20), 200);
  // Codes 64 and up are not land for their neighbours.
  EXPECT_EQ(GetCell(map, 19, 20), 0);
}

TEST(Coast, CellsAtTheGridsEdgeSeeWaterBeyondIt) {
  TMapCells map{};
  SetCell(map, 1, 1, 1);
  SetCell(map, 97, 97, 1);
  RebuildCoast(map);
  EXPECT_EQ(GetCell(map, 0, 0), 5);
  EXPECT_EQ(GetCell(map, 98, 98), 4);
  EXPECT_EQ(GetCell(map, 98, 97), 9);
  // Running it again changes nothing more than the pieces it made count as.
  TMapCells again = map;
  RebuildCoast(again);
  EXPECT_EQ(again, map);
}

}  // namespace
