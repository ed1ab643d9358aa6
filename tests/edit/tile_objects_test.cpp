#include "edit/tile_objects.h"

#include <gtest/gtest.h>

namespace {

TEST(TileObjects, EveryPartOfAnObjectFindsItsWholeObject) {
  for (int code = 0; code < 64; ++code) {
    bool isPart = code >= 28 && code <= 63;
    auto object = ObjectOfCode(code);
    ASSERT_EQ(object.has_value(), isPart) << code;
    if (!object) continue;
    EXPECT_EQ(object->PartCount, code < 40 ? 2 : 4) << code;
  }
  EXPECT_FALSE(ObjectOfCode(64));
  EXPECT_FALSE(ObjectOfCode(-1));
}

TEST(TileObjects, ThePickedPartLandsOnTheCellAndTheOthersAroundIt) {
  struct TCase {
    int Code, X, Y;
    int ExpectX, ExpectY, ExpectCode;  // one other part
  };
  const TCase cases[] = {
      {28, 5, 5, 5, 4, 29},   // lower half of the palm: the upper half above
      {29, 5, 5, 5, 6, 28},   //
      {35, 5, 5, 4, 5, 34},   // right twig: the left one beside it
      {40, 5, 5, 5, 4, 42},   // lower left quarter: upper left above it
      {43, 5, 5, 4, 6, 40},   // upper right quarter: lower left below left
      {61, 5, 5, 4, 4, 62},   //
  };
  for (const TCase& c : cases) {
    TMapCells map{};
    PlaceObject(map, *ObjectOfCode(c.Code), c.Code, c.X, c.Y);
    EXPECT_EQ(GetCell(map, c.X, c.Y), c.Code);
    EXPECT_EQ(GetCell(map, c.ExpectX, c.ExpectY), c.ExpectCode) << c.Code;
  }
}

TEST(TileObjects, PartsOutsideTheGridAreLeftOut) {
  TMapCells map{};
  // The upper left quarter placed on the last cell: only it fits.
  PlaceObject(map, *ObjectOfCode(42), 42, 98, 98);
  int placed = 0;
  for (uint8_t c : map) placed += c != 0;
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(GetCell(map, 98, 98), 42);
  // The lower right quarter at the origin: only it, too.
  TMapCells origin{};
  PlaceObject(origin, *ObjectOfCode(41), 41, 0, 0);
  placed = 0;
  for (uint8_t c : origin) placed += c != 0;
  EXPECT_EQ(placed, 1);
  // The lower palm half on row 0: the upper half would be above the grid.
  TMapCells top{};
  PlaceObject(top, *ObjectOfCode(28), 28, 50, 0);
  EXPECT_EQ(GetCell(top, 50, 0), 28);
  EXPECT_EQ(GetCell(top, 50, 1), 0);
}

}  // namespace
