/*
 * Splits a picture's rows into runs of pixels that are not the colour key, for keyed copies, and
 * records the rows of a surface that were written. Make also finds which rows share the same runs;
 * Written counts each write and widens the written range.
 */
#include "platform/compose/surface_record.h"

#include <algorithm>

void TOpaqueRuns::Make(const TBitmap& pixels, TPixel key, uint64_t writes) {
  int width = pixels.Width(), height = pixels.Height();
  Runs.assign(size_t(height), {});
  Opaque = true;
  for (int y = 0; y < height; ++y) {
    const TPixel* row = pixels.Row(y);
    std::vector<TRun>& runs = Runs[size_t(y)];
    for (int x = 0; x < width;) {
      if (row[x] == key) {
        ++x;
        continue;
      }
      int start = x;
      while (x < width && row[x] != key) ++x;
      runs.push_back({start, x - start});
    }
    // A picture is opaque only if each row is one run as wide as the picture.
    Opaque = Opaque && runs.size() == 1 && runs[0].Length == width;
  }
  Until.assign(size_t(height), height);
  // Filled from the bottom up: if rows 1 to 3 share runs, Until[1] is 4.
  for (int y = height - 2; y >= 0; --y)
    Until[size_t(y)] = Runs[size_t(y)] == Runs[size_t(y) + 1] ? Until[size_t(y) + 1] : y + 1;
  Key = key;
  MadeAt = writes;
  Made = true;
}

void TSurfaceRecord::Written(int top, int bottom, int height) {
  // Counted even when the clamped range is empty, so cached runs are remade.
  ++Writes;
  top = std::max(top, 0);
  bottom = std::min(bottom, height);
  if (top >= bottom) return;
  std::fill(RowsWritten.begin() + top, RowsWritten.begin() + bottom, uint8_t(1));
  WrittenTop = std::min(WrittenTop, top);
  WrittenBottom = std::max(WrittenBottom, bottom);
}
