// Comparing rows of pixels answers at the first block that differs; a
// difference anywhere, in any length of row, must still be seen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/compose/pixel_rows.h"

namespace {

TEST(PixelRows, SameRowsAreSameAndOnePixelDifferingAnywhereIsSeen) {
  // Lengths below, at and around the 4- and 16-pixel steps, and a view's row.
  for (int count : {1, 3, 4, 5, 15, 16, 17, 20, 31, 32, 33, 697}) {
    std::vector<TPixel> a(size_t(count) + 8), b;
    for (size_t i = 0; i < a.size(); ++i) a[i] = TPixel(i * 2654435761u);
    b = a;
    // Pixels after the row differ: they are not compared.
    b[size_t(count)] ^= 1;
    EXPECT_TRUE(SamePixelRow(a.data(), b.data(), count)) << count;
    for (int at : {0, count / 2, count - 2, count - 1}) {
      if (at < 0) continue;
      std::vector<TPixel> c = a;
      c[size_t(at)] ^= 0x800000;
      EXPECT_FALSE(SamePixelRow(a.data(), c.data(), count)) << count << " differing at " << at;
    }
  }
}

}  // namespace
