/*
 * A table of the multi-cell objects, each given as parts with a code and an offset from the
 * object's upper-left cell. ObjectOfCode finds the object that owns a code, and PlaceObject writes
 * all of its parts relative to the part named at the placed cell.
 */
#include "edit/tile_objects.h"

#include "edit/pointer.h"

namespace {
constexpr TTileObject Upright(uint8_t upper, uint8_t lower) { return {{{{upper, 0, 0}, {lower, 0, 1}}}, 2}; }
constexpr TTileObject Lying(uint8_t left, uint8_t right) { return {{{{left, 0, 0}, {right, 1, 0}}}, 2}; }
// The arguments run upper-left, upper-right, lower-left, lower-right.
constexpr TTileObject Square(uint8_t upperLeft, uint8_t upperRight, uint8_t lowerLeft, uint8_t lowerRight) {
  return {{{{upperLeft, 0, 0}, {upperRight, 1, 0}, {lowerLeft, 0, 1}, {lowerRight, 1, 1}}}, 4};
}

constexpr std::array<TTileObject, 12> Objects = {
    Upright(29, 28),       Upright(31, 30),       Upright(33, 32),       Upright(39, 38),
    Lying(34, 35),         Lying(36, 37),         Square(42, 43, 40, 41), Square(46, 47, 44, 45),
    Square(50, 51, 48, 49), Square(54, 55, 52, 53), Square(58, 59, 56, 57), Square(62, 63, 60, 61),
};

// Returns the first part with the code, or null when the object has none.
const TObjectPart* FindPart(const TTileObject& object, int code) {
  for (int i = 0; i < object.PartCount; ++i)
    if (object.Parts[i].Code == code) return &object.Parts[i];
  return nullptr;
}
}  // namespace

// Returns the first object in the table that contains the code, or nothing when no object does.
std::optional<TTileObject> ObjectOfCode(int code) {
  for (const TTileObject& object : Objects)
    if (FindPart(object, code)) return object;
  return std::nullopt;
}

void PlaceObject(TMapCells& map, const TTileObject& object, int code, int x, int y) {
  const TObjectPart* anchor = FindPart(object, code);
  if (!anchor) return;
  for (int i = 0; i < object.PartCount; ++i) {
    const TObjectPart& part = object.Parts[i];
    // The anchor part lands on (x, y). For Square(42, 43, 40, 41) placed by code 41 at (10,10),
    // the anchor offset is (1,1), so 42 goes to (9,9), 43 to (10,9), 40 to (9,10) and 41 to
    // (10,10).
    int cellX = x + part.Dx - anchor->Dx, cellY = y + part.Dy - anchor->Dy;
    // Parts that IsInsideMap rejects are skipped and the rest are still written, so an object at
    // the edge can be placed partly.
    if (IsInsideMap(cellX, cellY, MapSide - 1)) SetCell(map, cellX, cellY, part.Code);
  }
}
