#include "render/whole_map.h"

#include <gtest/gtest.h>

#include "render/embedded_assets.h"
#include "tests/support/app_harness.h"
#include "tests/support/view_pictures.h"

namespace {
TPixel Grey(int v) { return TPixel(v) << 16 | TPixel(v) << 8 | TPixel(v); }

TEST(ScaleTilePictures, EachPixelIsTheAreaWeightedMeanOfWhatItCovers) {
  // One tile whose column x is grey 10x; a second one all white.
  TBitmap strip(50, 25);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x) {
      strip.Set(x, y, Grey(10 * x));
      strip.Set(25 + x, y, Grey(255));
    }
  struct TCase {
    int Scale, X;
    TPixel Want;
  };
  const TCase cases[] = {
      {25, 7, Grey(70)},   // full size: the pixels themselves
      {5, 0, Grey(20)},    // columns 0..4: mean 20
      {5, 4, Grey(220)},   // columns 20..24
      {1, 0, Grey(120)},   // the whole tile
      // 12.5 columns a pixel: 0..11 whole and half of 12, (1320 + 120) / 25 = 57.6
      {2, 0, Grey(58)},
      {2, 1, Grey(182)},   // half of 12 and 13..24: (120 + 4440) / 25 = 182.4
      {50, 1, Grey(0)},    // larger: each source pixel twice
      {50, 2, Grey(10)},
  };
  for (const TCase& c : cases) {
    TBitmap scaled = ScaleTilePictures(strip, 25, c.Scale);
    ASSERT_EQ(scaled.Width(), 3 * c.Scale) << c.Scale;  // two pictures and the black one
    ASSERT_EQ(scaled.Height(), c.Scale);
    EXPECT_EQ(scaled.At(c.X, c.Scale - 1), c.Want) << c.Scale << " at " << c.X;
    EXPECT_EQ(scaled.At(c.Scale + c.X, 0), Grey(255)) << c.Scale;
    EXPECT_EQ(scaled.At(2 * c.Scale + c.X, 0), 0u) << c.Scale;
  }
}

TEST(ScaleTilePictures, AStripTooLowForATileGivesOnlyTheBlackPicture) {
  TBitmap scaled = ScaleTilePictures(TBitmap(100, 10, Grey(9)), 25, 5);
  EXPECT_EQ(scaled.Width(), 5);
  EXPECT_EQ(scaled.At(4, 4), 0u);
}

TEST(WholeMapPicture, MatchesAnIndependentCompositionPixelForPixel) {
  TAppHarness h;
  TMapCells map{};
  for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t((i * 13 + i / 99 * 5) % 80);
  const TBitmap strip = LoadEmbeddedPicture("tiles_25x25.bmp");
  for (int scale : {25, 5, 1}) {
    TBitmap got = WholeMapPicture(h.Form().DXDraw1->Surface()->Device, strip, 25, map, scale);
    TBitmap want = ComposeWholeMap(map, strip, scale);
    ASSERT_EQ(got.Width(), 99 * scale);
    ASSERT_EQ(got.Height(), 99 * scale);
    long differing = 0;
    for (int y = 0; y < want.Height(); ++y)
      for (int x = 0; x < want.Width(); ++x) differing += want.At(x, y) != got.At(x, y);
    EXPECT_EQ(differing, 0) << "scale " << scale;
  }
}

// A file manager's thumbnail: whole pixels a cell where they fit, else the
// one-pixel picture shrunk, which keeps its mean colour.
TEST(WholeMapThumbnail, FitsTheSizeAndKeepsWholePixelsACellWhereItCan) {
  TAppHarness h;
  TMapCells map{};
  for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t(i % 97 < 40 ? 1 : i % 64);
  const TBitmap strip = LoadEmbeddedPicture("tiles_25x25.bmp");
  TDirectDraw& device = h.Form().DXDraw1->Surface()->Device;
  auto mean = [](const TBitmap& b, int shift) {
    long sum = 0;
    for (TPixel p : b.Pixels) sum += (p >> shift) & 0xFF;
    return double(sum) / double(b.Pixels.size());
  };
  const TBitmap onePixel = WholeMapPicture(device, strip, 25, map, 1);
  struct TCase {
    int Size, Side, Scale;  // Scale 0: shrunk below a pixel a cell
  } cases[] = {{1, 1, 0}, {64, 64, 0}, {98, 98, 0}, {99, 99, 1}, {128, 99, 1},
               {256, 198, 2}, {512, 495, 5}, {2475, 2475, 25}, {5000, 2475, 25}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Size);
    TBitmap got = WholeMapThumbnail(device, strip, 25, map, c.Size);
    ASSERT_EQ(got.Width(), c.Side);
    ASSERT_EQ(got.Height(), c.Side);
    if (c.Scale) {
      EXPECT_TRUE(got.Pixels == WholeMapPicture(device, strip, 25, map, c.Scale).Pixels);
      continue;
    }
    for (int shift : {0, 8, 16}) EXPECT_NEAR(mean(got, shift), mean(onePixel, shift), 1.0) << shift;
  }
}
}  // namespace
