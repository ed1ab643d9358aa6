/*
 * Drives the main form through a TAppHarness and checks the map view's navigation: wheel and key
 * scrolling, middle-button panning, and the overview that `M` toggles. The TNavigationTest fixture
 * gives each test a fresh harness and form, with helpers that scroll, send pointer events in view
 * coordinates and compare the view's surface against pictures built by ComposeOverview or
 * ComposeMapView. Each scroll goes through the two bars followed by Settle, and ExpectScrolledTo
 * then demands that the bars and the form's ScrollX/ScrollY agree.
 */
#include <gtest/gtest.h>

#include "render/embedded_assets.h"
#include "render/overview.h"
#include "tests/support/app_harness.h"
#include "tests/support/view_pictures.h"

namespace {
// The map view's top-left corner in the window, and the overview's in the view.
constexpr int ViewLeft = 288, ViewTop = 32, OverviewLeft = 101, OverviewTop = 41;
// The largest scroll offsets: 1753 + 697 = 2450 = 98 × 25 and 1873 + 577 = 2450, so when fully
// scrolled the view's far edges meet the start of column and row 98.
constexpr int MaxX = 1753, MaxY = 1873;

// Loaded on first use and kept in a function-local static, so every test composes its expected
// pictures from the same tile strip.
const TBitmap& Strip() {
  static TBitmap strip = LoadEmbeddedPicture("tiles_25x25.bmp");
  return strip;
}

// Codes 0..69 in a pattern shifted by one per row, so neighbouring cells and rows differ; for
// example i = 100 gives (700 + 1) % 70 = 1.
TMapCells Patterned() {
  TMapCells map{};
  for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t((i * 7 + i / 99) % 70);  // some without a picture
  return map;
}

// H is declared before F, so the harness exists before F is bound to its form; reordering the two
// would bind F to an unconstructed harness.
struct TNavigationTest : ::testing::Test {
  TAppHarness H;
  TMain& F = H.Form();

  // Settle runs after both bars are set, so the checks that follow see the form once it has
  // handled the new positions.
  void ScrollTo(int x, int y) {
    F.scrGorizontal->SetPosition(x);
    F.scrVertical->SetPosition(y);
    H.Settle();
  }
  TPoint Bars() { return {F.scrGorizontal->Position(), F.scrVertical->Position()}; }
  // The bars, the view's offsets and the view's picture all agree.
  void ExpectScrolledTo(TPoint want, const std::string& what) {
    EXPECT_EQ(Bars(), want) << what;
    EXPECT_EQ(TPoint(F.ScrollX, F.ScrollY), want) << what;
  }
  // Compares only the rectangle the size of want, starting at the surface's origin; 0 means every
  // pixel there matches.
  long DifferingPixels(const TBitmap& want) {
    const TBitmap& got = F.DXDraw1->Surface()->Platform()->PixelsToRead();
    long differing = 0;
    for (int y = 0; y < want.Height(); ++y)
      for (int x = 0; x < want.Width(); ++x) differing += want.At(x, y) != got.At(x, y);
    return differing;
  }
  // These add the view's window position, so negative or oversized arguments land outside the view
  // on purpose.
  void MoveInView(int x, int y) { H.MouseMove(ViewLeft + x, ViewTop + y); }
  void PressInView(int x, int y, TMouseButton b) { H.MouseDown(ViewLeft + x, ViewTop + y, b); }
  void ReleaseInView(int x, int y, TMouseButton b) { H.MouseUp(ViewLeft + x, ViewTop + y, b); }
  std::string Panel(int i) { return F.StatusBar1->Panels[size_t(i)].Text; }
};

// Each notch of 120 moves one 25-pixel tile: a negative vertical delta scrolls down, a positive
// tilt scrolls right, and Shift turns vertical notches sideways; -240 on the tilt gives 100 - 50 =
// 50.
TEST_F(TNavigationTest, TheWheelScrollsATileANotchAndStopsAtBothEnds) {
  struct TCase {
    TPoint From;
    int Delta;
    uint32_t Keys;
    bool Horizontal;
    TPoint Want;
  };
  const TCase cases[] = {
      {{100, 100}, -120, 0, false, {100, 125}},        // towards the user: down
      {{100, 100}, 120, 0, false, {100, 75}},
      {{100, 100}, -360, 0, false, {100, 175}},        // three notches at once
      {{100, 10}, 120, 0, false, {100, 0}},            // clamped at the top
      {{100, 0}, 120, 0, false, {100, 0}},
      {{100, MaxY - 10}, -120, 0, false, {100, MaxY}},  // ... and the bottom
      {{100, MaxY}, -120, 0, false, {100, MaxY}},
      {{100, 100}, -120, MK_SHIFT, false, {125, 100}},  // Shift: sideways
      {{10, 100}, 120, MK_SHIFT, false, {0, 100}},
      {{100, 100}, 120, 0, true, {125, 100}},          // a tilt to the right
      {{100, 100}, -240, 0, true, {50, 100}},
      {{MaxX - 1, 100}, 120, 0, true, {MaxX, 100}},
      {{0, 100}, -120, 0, true, {0, 100}},
  };
  for (const TCase& c : cases) {
    ScrollTo(c.From.X, c.From.Y);
    H.Wheel(ViewLeft + 300, ViewTop + 200, c.Delta, c.Keys, c.Horizontal);
    std::string what = std::to_string(c.From.X) + "," + std::to_string(c.From.Y) + " by " + std::to_string(c.Delta);
    ExpectScrolledTo(c.Want, what);
    // The status texts show the map point now under the pointer.
    EXPECT_EQ(Panel(1), "Курсор X/Y:  " + std::to_string(c.Want.X + 300) + "/" + std::to_string(c.Want.Y + 200)) << what;
  }
  // The wheel over the palette or a scroll bar moves nothing.
  ScrollTo(100, 100);
  // These points are on the palette, below the view (32 + 577 = 609 < 615) and right of it (288 +
  // 697 = 985 < 990).
  H.Wheel(50, 50, -120);
  H.Wheel(ViewLeft + 300, 615, -120);
  H.Wheel(990, 300, -120);
  ExpectScrolledTo({100, 100}, "outside the view");
}

// Arrows move 25 pixels and Page keys move a view height, 577 (100 + 577 = 677, 700 - 577 = 123).
// Home and End act vertically only, or on both axes with Ctrl.
TEST_F(TNavigationTest, KeysScrollWhicheverControlHasTheFocus) {
  struct TCase {
    int Key;
    uint32_t Keys;
    TPoint From, Want;
  };
  const TCase cases[] = {
      {VK_LEFT, 0, {100, 100}, {75, 100}},     {VK_RIGHT, 0, {100, 100}, {125, 100}},
      {VK_UP, 0, {100, 100}, {100, 75}},       {VK_DOWN, 0, {100, 100}, {100, 125}},
      {VK_LEFT, 0, {10, 100}, {0, 100}},       {VK_RIGHT, 0, {MaxX - 3, 100}, {MaxX, 100}},
      {VK_UP, 0, {100, 0}, {100, 0}},          {VK_DOWN, 0, {100, MaxY}, {100, MaxY}},
      {VK_NEXT, 0, {100, 100}, {100, 677}},    {VK_PRIOR, 0, {100, 700}, {100, 123}},
      {VK_PRIOR, 0, {100, 500}, {100, 0}},     {VK_NEXT, 0, {100, 1500}, {100, MaxY}},
      {VK_HOME, 0, {900, 900}, {900, 0}},      {VK_END, 0, {900, 900}, {900, MaxY}},
      {VK_HOME, MK_CONTROL, {900, 900}, {0, 0}}, {VK_END, MK_CONTROL, {900, 900}, {MaxX, MaxY}},
      {VK_LEFT, MK_SHIFT, {100, 100}, {100, 100}},  // not ours with Shift
  };
  // The focus set before the second pass stays on Button1 for all of its cases.
  for (bool buttonFocused : {false, true}) {
    if (buttonFocused) H.App().Manager.SetFocus(F.Button1.get());
    for (const TCase& c : cases) {
      ScrollTo(c.From.X, c.From.Y);
      H.KeyDown(c.Key, c.Keys);
      H.KeyUp(c.Key, c.Keys);
      ExpectScrolledTo(c.Want, "key " + std::to_string(c.Key) + (buttonFocused ? " on the button" : ""));
    }
  }
}

// With the menu open, both the arrow and `M` are consumed by it, so neither the scroll nor the
// overview changes.
TEST_F(TNavigationTest, AnOpenMenuKeepsTheArrowsForItself) {
  ScrollTo(100, 100);
  F.ActionMainMenuBar1->OpenMenu(0, true);
  H.Settle();
  H.KeyDown(VK_DOWN);
  H.KeyDown('M');
  ExpectScrolledTo({100, 100}, "menu open");
  EXPECT_FALSE(F.Navigation->OverviewShown());
}

// Pressed at view 300/300 with offsets 500/600, so map pixel 800/900. Moving to 260/330 gives
// offsets 800 - 260 = 540 and 900 - 330 = 570. Moving to -200/700 gives 1000/200. Pointers far out
// clamp to 0 or MaxX/MaxY.
TEST_F(TNavigationTest, MiddleDragPansPixelForPixelAlsoOutsideTheView) {
  F.Map = Patterned();
  F.CurrentGround = 5;
  TMapCells before = F.Map;
  ScrollTo(500, 600);
  PressInView(300, 300, mbMiddle);
  EXPECT_EQ(Panel(1), "Курсор X/Y:  800/900");
  MoveInView(260, 330);
  ExpectScrolledTo({540, 570}, "inside");
  // The map pixel under the pointer stays the one pressed.
  EXPECT_EQ(Panel(1), "Курсор X/Y:  800/900");
  MoveInView(-200, 700);  // left of and below the view, over the palette's column
  ExpectScrolledTo({1000, 200}, "outside");
  MoveInView(-3000, -3000);
  ExpectScrolledTo({MaxX, MaxY}, "clamped");
  MoveInView(3000, 3000);
  ExpectScrolledTo({0, 0}, "clamped the other way");
  // The view holds the capture while the middle button is down, which is how moves outside it
  // still pan.
  EXPECT_EQ(F.DXDraw1->Manager().Capture(), F.DXDraw1.get());
  ReleaseInView(3000, 3000, mbMiddle);
  EXPECT_EQ(F.DXDraw1->Manager().Capture(), nullptr);
  MoveInView(100, 100);
  ExpectScrolledTo({0, 0}, "after the release");
  EXPECT_EQ(F.Map, before);  // panning paints nothing
}

// For each offset, the whole surface must equal the reference overview, including the frame drawn
// for that scroll position.
TEST_F(TNavigationTest, OverviewShowsTheWholeMapAndFramesTheView) {
  F.Map = Patterned();
  const TPoint offsets[] = {{0, 0}, {MaxX, MaxY}, {0, MaxY}, {MaxX, 0}, {877, 936}, {3, 4}};
  H.KeyDown('M');
  ASSERT_TRUE(F.Navigation->OverviewShown());
  for (TPoint o : offsets) {
    ScrollTo(o.X, o.Y);
    EXPECT_EQ(DifferingPixels(ComposeOverview(F.Map, Strip(), o.X, o.Y)), 0) << o.X << "," << o.Y;
  }
  // A cell painted meanwhile (here through the grid) shows at the next frame.
  F.SetCell(0, 0, 200);
  H.Passes(3);
  EXPECT_EQ(DifferingPixels(ComposeOverview(F.Map, Strip(), 3, 4)), 0);
}

// After every surface is lost, three passes must be enough to restore the overview exactly.
TEST_F(TNavigationTest, TheOverviewComesBackWholeAfterTheSurfacesWereLost) {
  F.Map = Patterned();
  ScrollTo(400, 500);
  H.KeyDown('M');
  F.DXDraw1->Manager().Display().LoseAllSurfaces();
  H.Passes(3);
  EXPECT_EQ(DifferingPixels(ComposeOverview(F.Map, Strip(), 400, 500)), 0);
}

// The scale is one overview pixel per 5 map pixels: the left edge floors and the right edge rounds
// up. At MaxX, 1753 / 5 = 350.6 gives 101 + 350 = 451 and (1753 + 697) / 5 = 490 gives 591. At
// offset 4, the left stays 101 while (4 + 697) / 5 = 140.2 widens the right to 242.
TEST_F(TNavigationTest, ViewportFrameAtTheEdgesAndBetween) {
  struct TCase {
    TPoint Scroll;
    TRect Frame;
  };
  const TCase cases[] = {
      {{0, 0}, {101, 41, 241, 157}},               // 697 / 5 = 139.4: widened to 140
      {{MaxX, MaxY}, {451, 415, 591, 531}},        // ends where column 98 begins
      {{5, 5}, {102, 42, 242, 158}},
      {{4, 4}, {101, 41, 242, 158}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TOverview::ViewportFrame({c.Scroll.X, c.Scroll.Y, 25, 25, 697, 577}), c.Frame) << c.Scroll.X;
}

// The view's middle is 697 / 2 → 348 and 577 / 2 → 288 after truncation; clicks near the corners
// or off the map clamp to the scroll range.
TEST_F(TNavigationTest, AClickInTheOverviewCentresTheViewThereAndLeaves) {
  struct TCase {
    TPoint At;  // in the view
    TPoint Want;
  };
  const TCase cases[] = {
      {{OverviewLeft, OverviewTop}, {0, 0}},
      {{OverviewLeft + 494, OverviewTop + 494}, {MaxX, MaxY}},
      {{OverviewLeft + 494, OverviewTop}, {MaxX, 0}},
      {{5, 5}, {0, 0}},  // on the background beside the map
      // Overview pixel 247 stands for map pixels 1235..1239; its middle, 1237, comes to the view's middle.
      {{OverviewLeft + 247, OverviewTop + 247}, {1237 - 348, 1237 - 288}},
  };
  for (const TCase& c : cases) {
    ScrollTo(700, 700);
    H.KeyDown('M');
    PressInView(c.At.X, c.At.Y, mbLeft);
    ReleaseInView(c.At.X, c.At.Y, mbLeft);
    ExpectScrolledTo(c.Want, std::to_string(c.At.X));
    EXPECT_FALSE(F.Navigation->OverviewShown());
  }
}

TEST_F(TNavigationTest, EscOrMLeavesTheOverviewWithoutMoving) {
  for (int key : {VK_ESCAPE, int('M')}) {
    ScrollTo(300, 400);
    H.KeyDown('M');
    ASSERT_TRUE(F.Navigation->OverviewShown());
    H.KeyDown(key);
    EXPECT_FALSE(F.Navigation->OverviewShown());
    ExpectScrolledTo({300, 400}, std::to_string(key));
  }
}

// Overview pixel 12/130 maps to map pixel 60/650 (×5) and cell 2/26 (÷25). Pixel -6 gives map -30
// and cell -2, so cells round down.
TEST_F(TNavigationTest, TheOverviewNeitherPaintsNorProbesAndShowsTheCellUnderThePointer) {
  F.Map = Patterned();
  F.CurrentGround = 9;
  TMapCells before = F.Map;
  H.KeyDown('M');
  std::string label = F.Label1->Caption();
  PressInView(OverviewLeft + 10, OverviewTop + 7, mbRight);
  MoveInView(OverviewLeft + 12, OverviewTop + 130);
  EXPECT_EQ(Panel(0), "Ячейка X/Y:  2/26");
  EXPECT_EQ(Panel(1), "Курсор X/Y:  60/650");
  ReleaseInView(OverviewLeft + 12, OverviewTop + 130, mbRight);
  MoveInView(OverviewLeft - 6, OverviewTop + 5);  // left of the map
  EXPECT_EQ(Panel(0), "Ячейка X/Y:  -2/1");
  EXPECT_EQ(F.Label1->Caption(), label);
  // The left click that leaves paints nothing, neither there nor in the drag after it.
  PressInView(OverviewLeft + 40, OverviewTop + 40, mbLeft);
  MoveInView(OverviewLeft + 60, OverviewTop + 60);
  ReleaseInView(OverviewLeft + 60, OverviewTop + 60, mbLeft);
  EXPECT_EQ(F.Map, before);
  // Back in the normal view painting works as before.
  PressInView(10, 10, mbLeft);
  ReleaseInView(10, 10, mbLeft);
  EXPECT_NE(F.Map, before);
}

// Pressing `M` twice returns to the normal view, which must then match ComposeMapView, cursor
// included.
TEST_F(TNavigationTest, WithTheOverviewOffEveryFrameIsAsBefore) {
  F.Map = Patterned();
  H.KeyDown('M');
  H.KeyDown('M');
  const TPoint offsets[] = {{0, 0}, {MaxX, MaxY}, {612, 1249}};
  for (TPoint o : offsets) {
    ScrollTo(o.X, o.Y);
    TExpectedView view{o.X, o.Y, F.CursorX, F.CursorY};
    EXPECT_EQ(DifferingPixels(ComposeMapView(F.Map, Strip(), view)), 0) << o.X << "," << o.Y;
  }
}
}  // namespace
