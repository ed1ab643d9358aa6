/*
 * Checks the surface's rectangle copy, colour key, colour matching, the fallback when surfaces
 * cannot be made, canvas errors on missing or lost surfaces, and filling. Each case builds a fresh
 * TSurfaces fixture and reads pixels back through Platform()->Pixels(). Numbered sources store
 * their own coordinates in every pixel, so a clipped copy can be checked by where each pixel
 * landed.
 */
#include "render/direct_draw_surface.h"

#include <gtest/gtest.h>

#include "tests/support/platform_harness.h"

namespace {

// H must stay declared before Device, because members are built in declaration order and Device's
// initializer reads H.Manager.Display().
struct TSurfaces {
  TPlatformHarness H;
  TDirectDraw Device{H.Manager.Display()};

  // The size is set before the fill, so the fill covers the whole new size.
  std::unique_ptr<TDirectDrawSurface> Make(int w, int h, TPixel fill) {
    auto s = std::make_unique<TDirectDrawSurface>(Device);
    s->SetSize(w, h);
    s->Fill(fill);
    return s;
  }
};

// A source whose pixel (x, y) is 0x010000 * x + y + 1: every pixel tells where it came from.
std::unique_ptr<TDirectDrawSurface> Numbered(TSurfaces& t, int w, int h) {
  // The +1 keeps even pixel (0, 0) non-zero, so every copied pixel stands apart from the black
  // destination. For example, (3, 4) holds 0x030005.
  auto s = t.Make(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->Platform()->Pixels().Set(x, y, TPixel(0x10000 * x + y + 1));
  return s;
}

TEST(RectangleCopy, ClipsAgainstBothSurfacesInItsOrder) {
  struct TCase {
    TPoint To;
    TRect Source;    // what of the 25 x 25 source lands
    TPoint Landing;  // where its top-left lands
  };
  // Tracing the first case: drawn at (-10, -5), source columns 0..9 and rows 0..4 fall off the
  // left and top, so {10, 5, 25, 25} lands at (0, 0), which is 15 x 20 pixels. At (690, 570) only
  // 7 x 7 fit, and at -24 a single column is left.
  const TCase cases[] = {
      {{-10, -5}, {10, 5, 25, 25}, {0, 0}},
      {{690, 570}, {0, 0, 7, 7}, {690, 570}},
      {{0, 0}, {0, 0, 25, 25}, {0, 0}},
      {{-24, 0}, {24, 0, 25, 25}, {0, 0}},
  };
  for (const TCase& c : cases) {
    TSurfaces t;
    auto dest = t.Make(697, 577, 0);
    auto src = Numbered(t, 25, 25);
    dest->Draw(c.To.X, c.To.Y, {0, 0, 25, 25}, *src, false);
    TBitmap& out = dest->Platform()->Pixels();
    // Counting non-zero pixels gives the copied area, since every Numbered pixel is non-zero.
    long copied = 0;
    for (int y = 0; y < 577; ++y)
      for (int x = 0; x < 697; ++x)
        if (out.At(x, y)) ++copied;
    EXPECT_EQ(copied, long(c.Source.Width()) * c.Source.Height()) << c.To.X << "," << c.To.Y;
    EXPECT_EQ(out.At(c.Landing.X, c.Landing.Y), TPixel(0x10000 * c.Source.Left + c.Source.Top + 1));
    // For the bottom-right pixel, 0x10000 * (Right - 1) + (Bottom - 1) + 1 reduces to the Bottom
    // term used here.
    EXPECT_EQ(out.At(c.Landing.X + c.Source.Width() - 1, c.Landing.Y + c.Source.Height() - 1),
              TPixel(0x10000 * (c.Source.Right - 1) + c.Source.Bottom));
  }
}

// Source rectangles reaching past the source's own edges, at places that
// cross the destination's edges too: what lands must be the pixels both
// surfaces have, each where the unclipped copy would have put it.
TEST(RectangleCopy, ClipsSourceRectanglesThatReachPastTheSourceToo) {
  const TRect sources[] = {{-5, -3, 20, 20}, {10, 10, 30, 32}, {-8, 0, 33, 25}, {3, -4, 9, 29}, {0, 0, 25, 25}};
  const TPoint places[] = {{-12, -7}, {0, 0}, {20, 15}, {30, 25}, {-30, -30}, {39, 29}};
  for (const TRect& from : sources)
    for (TPoint to : places) {
      TSurfaces t;
      auto dest = t.Make(40, 30, 0);
      auto src = Numbered(t, 25, 25);
      dest->Draw(to.X, to.Y, from, *src, false);
      const TBitmap& out = dest->Platform()->PixelsToRead();
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          // Maps each destination pixel back to the source pixel an unclipped copy would read
          // there. For example, with from {-5, -3, ...} at (-12, -7), pixel (0, 0) reads (7, 4).
          int sx = x - to.X + from.Left, sy = y - to.Y + from.Top;
          // A pixel lands only if it lies in the requested rectangle and inside the 25 x 25
          // source. The loop bounds already keep it inside the destination.
          bool lands = from.Contains({sx, sy}) && sx >= 0 && sy >= 0 && sx < 25 && sy < 25;
          TPixel expected = lands ? TPixel(0x10000 * sx + sy + 1) : 0;
          ASSERT_EQ(out.At(x, y), expected) << "source " << from.Left << "," << from.Top << " at " << to.X << ","
                                            << to.Y << ": pixel " << x << "," << y;
        }
    }
}

TEST(RectangleCopy, NothingLandsAtOrBeyondTheFarEdgesOrFullyOutside) {
  // (697, 0) and (0, 577) start exactly one past the last column or row, and -25 leaves no width
  // at all.
  const TPoint places[] = {{697, 0}, {0, 577}, {800, 10}, {-25, 0}, {0, -25}, {-100, -100}};
  for (TPoint p : places) {
    TSurfaces t;
    auto dest = t.Make(697, 577, 0);
    // A white source makes any pixel that slipped through show as non-zero.
    auto src = t.Make(25, 25, 0xFFFFFF);
    dest->Draw(p.X, p.Y, {0, 0, 25, 25}, *src, false);
    for (TPixel px : dest->Platform()->Pixels().Pixels) ASSERT_EQ(px, 0u) << p.X << "," << p.Y;
  }
}

TEST(RectangleCopy, TheColourKeyLeavesTheDestinationWhereTheSourceHasIt) {
  TSurfaces t;
  auto dest = t.Make(4, 1, 0x111111);
  auto src = t.Make(4, 1, 0);
  TBitmap& s = src->Platform()->Pixels();
  s.Set(0, 0, 0xFF00FF);
  s.Set(1, 0, 0x00FF00);
  s.Set(2, 0, 0xFF00FF);
  s.Set(3, 0, 0x0000FF);
  // The key is the surface's match of clFuchsia, which the colour-match test shows is the raw
  // 0xFF00FF.
  src->SetColorKey(src->ColorMatch(clFuchsia));
  dest->Draw(0, 0, {0, 0, 4, 1}, *src, true);
  TBitmap& d = dest->Platform()->Pixels();
  EXPECT_EQ(d.Row(0)[0], 0x111111u);
  EXPECT_EQ(d.Row(0)[1], 0x00FF00u);
  EXPECT_EQ(d.Row(0)[2], 0x111111u);
  EXPECT_EQ(d.Row(0)[3], 0x0000FFu);
  // With the last argument false the key is ignored, so the fuchsia pixel is copied too.
  dest->Draw(0, 0, {0, 0, 4, 1}, *src, false);
  EXPECT_EQ(dest->Platform()->Pixels().Row(0)[0], 0xFF00FFu);
}

TEST(SurfaceColourMatch, GivesTheRawValueAndLeavesThePixelAsItWas) {
  TSurfaces t;
  auto s = t.Make(2, 2, 0x123456);
  EXPECT_EQ(s->ColorMatch(clFuchsia), 0xFF00FFu);
  EXPECT_EQ(s->ColorMatch(RGB(1, 2, 3)), 0x010203u);
  EXPECT_EQ(s->Platform()->Pixels().At(0, 0), 0x123456u);
  // A surface never given a size matches every colour to 0.
  TDirectDrawSurface empty(t.Device);
  EXPECT_EQ(empty.ColorMatch(clWhite), 0u);
}

TEST(SurfaceColourMatch, RaisesWithoutADeviceContextAndLeavesThePixel) {
  struct TCase {
    const char* What;
    // A plain function pointer, which the captureless lambdas below convert to.
    void (*Break)(TDisplay& display);
  };
  const TCase cases[] = {
      {"lost", [](TDisplay& d) { d.LoseAllSurfaces(); }},
      {"device contexts failing", [](TDisplay& d) { d.FailDeviceContexts = true; }},
  };
  for (const TCase& c : cases) {
    TSurfaces t;
    auto s = t.Make(2, 2, 0x123456);
    c.Break(t.H.Manager.Display());
    TPixel before = s->Platform()->Pixels().At(0, 0);
    try {
      s->ColorMatch(clFuchsia);
      ADD_FAILURE() << c.What << ": no exception";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message, "Canvas does not allow drawing") << c.What;
    }
    EXPECT_EQ(s->Platform()->Pixels().At(0, 0), before) << c.What;
    // Even after the throw, the canvas must not be left holding a device context.
    EXPECT_FALSE(s->Canvas().HoldsDC()) << c.What;
  }
}

TEST(SurfaceMaking, FallsBackToSystemMemoryAndRaisesWhenBothFail) {
  TSurfaces t;
  // With video surfaces failing, SetSize must fall back to system memory and record that in
  // SystemMemory.
  t.H.Manager.Display().FailVideoSurfaces = true;
  TDirectDrawSurface s(t.Device);
  s.SetSize(10, 10);
  EXPECT_TRUE(s.SystemMemory);
  EXPECT_FALSE(s.InVideoMemory());
  t.H.Manager.Display().FailSystemSurfaces = true;
  TDirectDrawSurface failing(t.Device);
  try {
    failing.SetSize(10, 10);
    FAIL();
  } catch (const EDirectDrawSurfaceError& e) {
    EXPECT_EQ(e.Message, "Surface cannot be made");
  }
  // A zero width drops the platform surface.
  s.SetSize(0, 5);
  EXPECT_EQ(s.Platform(), nullptr);
}

TEST(SurfaceCanvas, RaisesWithoutASurfaceAndOnALostOne) {
  TSurfaces t;
  TDirectDrawSurface none(t.Device);
  try {
    // A surface never sized raises a different error type and message from a lost one.
    none.Canvas().Rectangle(0, 0, 2, 2);
    FAIL();
  } catch (const EDirectDrawSurfaceError& e) {
    EXPECT_EQ(e.Message, "IDirectDrawSurface not made");
  }
  auto s = t.Make(5, 5, 0);
  t.H.Manager.Display().LoseAllSurfaces();
  try {
    s->Canvas().Rectangle(0, 0, 2, 2);
    FAIL();
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message, "Canvas does not allow drawing");
  }
  // Fills and copies on a lost surface do nothing and raise nothing.
  s->Fill(0x00FF00);
  // Instead of throwing, the failure is recorded in LastResult.
  EXPECT_EQ(s->LastResult, DDERR_SURFACELOST);
}

TEST(SurfaceFill, ZeroIsBlack) {
  TSurfaces t;
  auto s = t.Make(3, 3, 0xABCDEF);
  s->Fill(0);
  for (TPixel p : s->Platform()->Pixels().Pixels) EXPECT_EQ(ColorOfPixel(p), clBlack);
}

}  // namespace
