/*
 * Scans every cell in row order. Codes of 64 and above are reported as having no picture. A code
 * that belongs to a multi-cell object has its object's origin worked out from that part's offset,
 * and every part is then checked in place.
 */
#include "edit/object_check.h"

#include "edit/tile_objects.h"

namespace {
constexpr int CodesWithPictures = 64;

// Why the object part `code` at (x, y) is broken; empty when it is whole.
std::string BrokenPartReason(const TMapCells& map, const TTileObject& object, int code, int x, int y) {
  const TObjectPart* self = nullptr;
  for (int i = 0; i < object.PartCount; ++i)
    if (object.Parts[i].Code == code) self = &object.Parts[i];
  // self is never null here, because ObjectOfCode returned an object holding this code. For
  // Upright(29, 28) with 28 at (12,8), self has Dy 1, so the object starts at (12,7) and 29 is
  // needed there.
  int left = x - self->Dx, top = y - self->Dy;
  for (int i = 0; i < object.PartCount; ++i) {
    const TObjectPart& part = object.Parts[i];
    int px = left + part.Dx, py = top + part.Dy;
    if (px < 0 || py < 0 || px >= MapSide || py >= MapSide) return "object runs off the map";
    // Only the first missing part is reported; the cell itself always matches its own part.
    if (GetCell(map, px, py) != part.Code)
      return "needs " + std::to_string(part.Code) + " at " + std::to_string(px) + " " + std::to_string(py);
  }
  return {};
}
}  // namespace

std::vector<TMapFault> FindMapFaults(const TMapCells& map) {
  std::vector<TMapFault> faults;
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) {
      int code = GetCell(map, x, y);
      // Codes without a picture are never checked as objects as well, so a cell gets at most one
      // fault.
      if (code >= CodesWithPictures) {
        faults.push_back({x, y, code, "no picture"});
      } else if (std::optional<TTileObject> object = ObjectOfCode(code)) {
        std::string reason = BrokenPartReason(map, *object, code, x, y);
        if (!reason.empty()) faults.push_back({x, y, code, reason});
      }
    }
  return faults;
}
