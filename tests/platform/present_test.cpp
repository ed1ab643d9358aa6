// Presenting a back surface compares only the rows written since the last
// present, as long as nothing else wrote over that part of the window. Here
// ticks that redraw a mostly unchanged picture mix with everything else that
// writes the back surface or the framebuffer, and after every present the
// screen must show the back surface exactly.
#include <gtest/gtest.h>

#include <random>

#include "platform/display.h"
#include "tests/support/platform_harness.h"

namespace {

constexpr int ViewW = 120, Tile = 25;

struct TPresentFixture {
  const int ViewH;
  TPlatformHarness H;
  TDisplay& Display = H.Manager.Display();
  std::unique_ptr<TRecordingWindow> Top = H.MakeTopLevel(RectOfSize(100, 50, 300, 200));
  std::unique_ptr<TRecordingWindow> View = H.MakeChild(Top.get(), RectOfSize(20, 10, ViewW, ViewH));
  // Above the view, shown now and then.
  std::unique_ptr<TRecordingWindow> Sibling = H.MakeChild(Top.get(), RectOfSize(100, 60, 60, 60));
  TPlatformSurfacePtr Primary, Back, Frame;
  std::vector<TPlatformSurfacePtr> Tiles;

  explicit TPresentFixture(int viewH = 90) : ViewH(viewH) {
    Sibling->Background = RGB(10, 200, 30);
    Sibling->SetVisible(false);
    EXPECT_EQ(Display.CreatePrimarySurface(Primary), DD_OK);
    EXPECT_EQ(Display.SetClipWindow(*Primary, View.get()), DD_OK);
    EXPECT_EQ(Display.CreateSurface(ViewW, ViewH, false, Back), DD_OK);
    for (int i = 0; i < 4; ++i) {
      Tiles.emplace_back();
      EXPECT_EQ(Display.CreateSurface(Tile, Tile, false, Tiles.back()), DD_OK);
      TBitmap& pixels = Tiles.back()->Pixels();
      for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) pixels.Set(x, y, TPixel(0x10000 * (i + 1) + 0x100 * y + x));
    }
    // Keyed: a white outline, like the sector frames.
    EXPECT_EQ(Display.CreateSurface(70, 50, false, Frame), DD_OK);
    TBitmap& frame = Frame->Pixels();
    frame.Fill(frame.Bounds(), 0xFF00FF);
    frame.Fill({0, 0, 70, 1}, 0xFFFFFF);
    frame.Fill({0, 49, 70, 50}, 0xFFFFFF);
    frame.Fill({0, 0, 1, 50}, 0xFFFFFF);
    frame.Fill({69, 0, 70, 50}, 0xFFFFFF);
    Frame->SetColorKey(0xFF00FF);
  }

  TRect ScreenRect() const {
    TPoint p = View->ClientToScreen({0, 0});
    return RectOfSize(p.X, p.Y, ViewW, ViewH);
  }

  // A frame of a small map view: tiles clipped at the edges, then a frame.
  void Draw(const std::vector<int>& map, TPoint shift) {
    for (int row = 0; row * Tile - shift.Y < ViewH; ++row)
      for (int col = 0; col * Tile - shift.X < ViewW; ++col) {
        TRect to = RectOfSize(col * Tile - shift.X, row * Tile - shift.Y, Tile, Tile);
        TRect visible = to.Intersect({0, 0, ViewW, ViewH});
        TRect from = visible.Offset(-to.Left, -to.Top);
        int code = map[size_t(row * 6 + col) % map.size()];
        ASSERT_EQ(Display.BltFast(*Back, {visible.Left, visible.Top}, Tiles[size_t(code)], from, false), DD_OK);
      }
    ASSERT_EQ(Display.BltFast(*Back, {30 - shift.X / 2, 20}, Frame, {0, 0, 70 - 15, 50}, true), DD_OK);
  }

  void ExpectScreenShowsBack(const std::string& when) {
    const TBitmap& screen = std::as_const(*Top).Framebuffer();
    const TBitmap& back = Back->PixelsToRead();
    TPoint origin = View->OriginInTopLevel();
    for (const TRect& r : H.Manager.VisibleRegion(View.get()).Rects)
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
          ASSERT_EQ(screen.At(x, y), back.At(x - origin.X, y - origin.Y)) << when << " at " << x << "," << y;
  }
};

TEST(Present, TheScreenShowsTheBackSurfaceWhateverElseWroteOnEitherSide) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    TPresentFixture f;
    std::mt19937 random(seed);
    auto below = [&](int n) { return int(random() % uint32_t(n)); };
    std::vector<int> map(24);
    for (int& code : map) code = below(4);
    TPoint shift{3, 7}, cursor{10, 10};
    for (int step = 0; step < 400; ++step) {
      std::string when = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
      switch (below(24)) {
        case 0: map[size_t(below(24))] = below(4); break;  // one cell painted
        case 1: shift = {below(Tile), below(Tile)}; break;  // scrolled
        case 2: cursor = {below(ViewW), below(f.ViewH)}; break;
        case 3: {  // a window painted over part of the top-level window
          TRect r = RectOfSize(below(300), below(200), 1 + below(80), 1 + below(80));
          f.Top->Framebuffer().Fill(r, TPixel(random()));
          break;
        }
        case 4: f.Top->Framebuffer().Fill(RectOfSize(below(300), below(200), 5, 5), TPixel(random())); break;
        case 5:
          f.Sibling->SetVisible(!f.Sibling->Visible());
          f.H.Pump();
          break;
        case 6: f.Display.ColorFill(*f.Primary, TPixel(random())); break;
        case 7: f.Back->Pixels().Set(below(ViewW), below(f.ViewH), TPixel(random())); break;
        default: break;
      }
      // A tick: the view, the cursor through the rows it covers, the present.
      f.Draw(map, shift);
      f.Back->PixelsOfRows(cursor.Y, cursor.Y + 2).Fill(RectOfSize(cursor.X, cursor.Y, 20, 2).Intersect({0, 0, ViewW, f.ViewH}), 0xFFFFFF);
      ASSERT_EQ(f.Display.Blt(*f.Primary, f.ScreenRect(), *f.Back, {0, 0, ViewW, f.ViewH}, false), DD_OK);
      f.ExpectScreenShowsBack(when);
    }
  }
}

// A view scrolled on every tick changes every row. A composition that
// compares stops comparing once its first rows all changed; the rows it then
// lands uncompared must still reach the screen.
TEST(Present, RowsLandedAfterComparingStoppedReachTheScreen) {
  TPresentFixture f(180);
  std::vector<int> map{0, 1, 2, 3, 1, 2, 0, 3, 2, 0, 1, 3};
  const TPoint shifts[] = {{3, 7}, {11, 2}, {20, 16}};
  for (int tick = 0; tick < 200; ++tick) {
    f.Draw(map, shifts[tick % 3]);
    ASSERT_EQ(f.Display.Blt(*f.Primary, f.ScreenRect(), *f.Back, {0, 0, ViewW, f.ViewH}, false), DD_OK);
    f.ExpectScreenShowsBack("tick " + std::to_string(tick));
  }
}

}  // namespace
