// The editing additions driven as a user drives them: Ctrl and Shift with the
// mouse buttons on the map view and the palette, and the editing keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>

#include "app/keys_window.h"
#include "edit/stroke_line.h"
#include "map/map_file.h"
#include "render/embedded_assets.h"
#include "tests/support/app_harness.h"
#include "tests/support/view_pictures.h"

namespace {

constexpr int ViewX = 288, ViewY = 32;
constexpr int PaletteX = 8, PaletteY = 32;
constexpr TPixel Green = 0x00FF00, White = 0xFFFFFF;

// Window coordinates of the middle of a cell, with the view at the origin.
int CellXAt(int column) { return ViewX + column * 25 + 12; }
int CellYAt(int row) { return ViewY + row * 25 + 12; }

struct TEditing : ::testing::Test {
  TAppHarness H;
  TMain& M = H.Form();

  void PickInPalette(int code, uint32_t keys = 0) {
    H.Click(PaletteX + 27 * (code % 10) + 3, PaletteY + 27 * (code / 10) + 3, mbLeft, keys);
  }
  void ClickCell(int column, int row, TMouseButton button = mbLeft, uint32_t keys = 0) {
    H.Click(CellXAt(column), CellYAt(row), button, keys);
  }
  void Key(int key, uint32_t keys = MK_CONTROL) {
    H.KeyDown(key, keys);
    H.KeyUp(key, keys);
  }
  void Undo() { Key('Z'); }
  bool PaletteFramed(int code) {
    return (H.Pixel(PaletteX + 27 * (code % 10) + 1, PaletteY + 27 * (code / 10) + 12) & 0xFFFFFF) == Green;
  }
  int CountOf(uint8_t code) {
    int n = 0;
    for (uint8_t c : M.Map) n += c == code;
    return n;
  }
};

TEST_F(TEditing, AStrokeOfFastMovesPaintsEveryCellOfItsLine) {
  PickInPalette(1);
  const std::pair<int, int> points[] = {{2, 2}, {12, 5}, {3, 9}, {3, 9}, {20, 1}};
  std::set<std::pair<int, int>> line;
  H.MouseDown(CellXAt(points[0].first), CellYAt(points[0].second));
  for (size_t i = 1; i < std::size(points); ++i) {
    H.MouseMove(CellXAt(points[i].first), CellYAt(points[i].second));
    VisitLineCells(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second,
                   [&](int x, int y) { line.insert({x, y}); });
  }
  H.MouseUp(CellXAt(20), CellYAt(1));
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) EXPECT_EQ(M.GetCell(x, y), line.count({x, y}) ? 1 : 0) << x << "," << y;
  // Probing a drag shows only the cells it stops on, as before.
  EXPECT_EQ(M.StatusBar1->Panels[0].Text, "Ячейка X/Y:  20/1");
  // The whole stroke is one step.
  Undo();
  EXPECT_EQ(CountOf(1), 0);
}

TEST_F(TEditing, UndoAndRedoTakeBackEveryKindOfStepInTurn) {
  namespace fs = std::filesystem;
  fs::path file = fs::temp_directory_path() / ("varnock_undo_" + std::to_string(::getpid()) + ".vnkmap");
  TMapCells onDisk{};
  for (int i = 0; i < MapCellCount; ++i) onDisk[i] = uint8_t(i % 3);
  WriteMapFile(file.string(), onDisk, {});

  std::vector<TMapCells> states{M.Map};
  auto done = [&] { states.push_back(M.Map); };
  PickInPalette(1);
  H.MouseDown(CellXAt(1), CellYAt(1));
  H.MouseMove(CellXAt(9), CellYAt(4));
  H.MouseUp(CellXAt(9), CellYAt(4));
  done();
  H.MouseDown(CellXAt(3), CellYAt(6), mbLeft, MK_SHIFT);
  H.MouseMove(CellXAt(10), CellYAt(12), MK_SHIFT);
  H.MouseUp(CellXAt(10), CellYAt(12), mbLeft, MK_SHIFT);
  done();
  PickInPalette(25);
  ClickCell(4, 8, mbLeft, MK_CONTROL);  // the rectangle's sand
  done();
  Key('B');
  done();
  H.Click(8 + 100, 312 + 12);  // Generate
  done();
  PickInPalette(2);
  ClickCell(20, 20, mbLeft, MK_CONTROL | MK_SHIFT);  // every water cell
  done();
  H.Dialogs.FileAnswers.push_back(file.string());
  H.AsHandler([this] { M.FileOpen1->Execute(); });
  H.Settle();
  done();
  H.Backend.OnShow = [this](TWindow& w) { H.Backend.Inject({TInputKind::KeyDown, &w, {}, mbLeft, 'N'}); };
  H.AsHandler([this] { M.Action1->Execute(); });
  H.Backend.OnShow = nullptr;
  H.Settle();
  done();
  fs::remove(file);

  ASSERT_EQ(M.History.UndoCount(), states.size() - 1);
  for (size_t i = 1; i < states.size(); ++i) ASSERT_NE(states[i], states[i - 1]) << "step " << i;
  uint32_t seed = M.Random.RandomSeed;
  for (size_t i = states.size() - 1; i > 0; --i) {
    Undo();
    EXPECT_EQ(M.Map, states[i - 1]) << "undo to " << i - 1;
  }
  Undo();  // nothing more to undo
  EXPECT_EQ(M.Map, states[0]);
  for (size_t i = 1; i < states.size(); ++i) {
    if (i % 2)
      Key('Y');
    else
      Key('Z', MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(M.Map, states[i]) << "redo to " << i;
  }
  // The generator's state is not rewound.
  EXPECT_EQ(M.Random.RandomSeed, seed);
  // A new edit after undoing drops what could be redone.
  Undo();
  Undo();
  PickInPalette(1);
  ClickCell(0, 0);
  TMapCells edited = M.Map;
  ASSERT_NE(edited, states[states.size() - 3]);
  Key('Y');
  EXPECT_EQ(M.Map, edited);
  Undo();
  EXPECT_EQ(M.Map, states[states.size() - 3]);
}

TEST_F(TEditing, TheKeysWorkWhicheverControlHasTheFocus) {
  PickInPalette(1);
  ClickCell(5, 5);
  M.App.Manager.SetFocus(M.Button1.get());
  Undo();
  EXPECT_EQ(M.GetCell(5, 5), 0);
  M.App.Manager.SetFocus(M.scrGorizontal.get());
  Key('Y');
  EXPECT_EQ(M.GetCell(5, 5), 1);
}

TEST_F(TEditing, FillAndReplaceTakeTheClickedCodesRegionOrEveryCellOfIt) {
  for (int x = 0; x < MapSide; ++x) M.SetCell(x, 10, 1);  // splits the water in two
  M.SetCell(98, 98, 1);
  PickInPalette(23);
  ClickCell(0, 0, mbLeft, MK_CONTROL);
  EXPECT_EQ(CountOf(23), 10 * 99);
  EXPECT_EQ(M.GetCell(98, 0), 23);
  EXPECT_EQ(M.GetCell(0, 11), 0);
  EXPECT_EQ(M.MouseMode, 0);
  // The clicked code equal to the brush's: nothing changes, no step.
  size_t steps = M.History.UndoCount();
  ClickCell(3, 3, mbLeft, MK_CONTROL);
  ClickCell(3, 3, mbLeft, MK_CONTROL | MK_SHIFT);
  EXPECT_EQ(M.History.UndoCount(), steps);
  // Replace reaches the sand row and the lone sand cell in the far corner.
  PickInPalette(24);
  ClickCell(7, 10, mbLeft, MK_CONTROL | MK_SHIFT);
  EXPECT_EQ(CountOf(24), 100);
  // At the far corner: the fill runs along the last row and column.
  M.scrVertical->SetPosition(1873);
  M.scrGorizontal->SetPosition(1753);
  H.Settle();
  PickInPalette(14);
  H.Click(ViewX + 680, ViewY + 560, mbLeft, MK_CONTROL);  // map pixel 2433: cell 97, 97
  EXPECT_EQ(CountOf(14), 88 * 99 - 1);
  EXPECT_EQ(M.GetCell(98, 97), 14);
  EXPECT_EQ(M.GetCell(97, 98), 14);
  EXPECT_EQ(M.GetCell(98, 98), 24);
}

TEST_F(TEditing, CtrlRightPicksTheCellsCodeAndMovesThePalettesFrame) {
  M.SetCell(2, 3, 33);
  M.SetCell(4, 3, 70);
  PickInPalette(5);
  EXPECT_TRUE(PaletteFramed(5));
  ClickCell(2, 3, mbRight, MK_CONTROL);
  EXPECT_EQ(M.CurrentGround, 33);
  EXPECT_TRUE(PaletteFramed(33));
  EXPECT_FALSE(PaletteFramed(5));
  EXPECT_EQ(M.Label1->Caption(), "ХХ");  // a pick, not a probe
  ClickCell(4, 3, mbRight, MK_CONTROL);
  EXPECT_EQ(M.CurrentGround, 70);
  for (int code = 0; code < 64; ++code) EXPECT_FALSE(PaletteFramed(code)) << code;
  ClickCell(6, 6);
  EXPECT_EQ(M.GetCell(6, 6), 70);
  // Plain right clicks probe as always.
  ClickCell(2, 3, mbRight);
  EXPECT_EQ(M.Label1->Caption(), "33");
  EXPECT_EQ(M.CurrentGround, 70);
}

TEST_F(TEditing, ShiftDragFillsARectangleAndShowsItsOutlineMeanwhile) {
  PickInPalette(1);
  H.MouseDown(CellXAt(6), CellYAt(4), mbLeft, MK_SHIFT);
  H.MouseMove(CellXAt(2), CellYAt(9), MK_SHIFT);
  EXPECT_EQ(CountOf(1), 0);  // nothing until the release
  const TBitmap& view = M.DXDraw1->Surface()->Platform()->Pixels();
  // The outline runs around cells 2..6 across and 4..9 down.
  EXPECT_EQ(view.At(2 * 25 + 60, 4 * 25) & 0xFFFFFF, White);
  EXPECT_EQ(view.At(2 * 25, 7 * 25 + 3) & 0xFFFFFF, White);
  EXPECT_EQ(view.At(7 * 25 - 1, 7 * 25 + 3) & 0xFFFFFF, White);
  EXPECT_EQ(view.At(2 * 25 + 60, 10 * 25 - 1) & 0xFFFFFF, White);
  H.MouseUp(CellXAt(2), CellYAt(9), mbLeft, MK_SHIFT);
  EXPECT_EQ(CountOf(1), 5 * 6);
  EXPECT_EQ(M.GetCell(2, 9), 1);
  EXPECT_EQ(M.GetCell(6, 4), 1);
  // Afterwards the view shows the map and the cursor only, as before.
  H.Settle();
  TBitmap strip = LoadEmbeddedPicture("tiles_25x25.bmp");
  TBitmap want = ComposeMapView(M.Map, strip, {0, 0, M.CursorX, M.CursorY});
  long differing = 0;
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x) differing += want.At(x, y) != view.At(x, y);
  EXPECT_EQ(differing, 0);
  // A right press ends a rectangle under way without filling it.
  PickInPalette(23);
  H.MouseDown(CellXAt(10), CellYAt(10), mbLeft, MK_SHIFT);
  H.MouseDown(CellXAt(12), CellYAt(12), mbRight);
  H.MouseUp(CellXAt(12), CellYAt(12), mbRight);
  H.MouseUp(CellXAt(12), CellYAt(12), mbLeft, MK_SHIFT);
  EXPECT_EQ(CountOf(23), 0);
}

TEST_F(TEditing, ShiftInThePalettePicksAWholeObjectAndTheViewPlacesIt) {
  PickInPalette(43, MK_SHIFT);  // upper right quarter of the broad tree
  EXPECT_EQ(M.CurrentGround, 43);
  for (int code : {40, 41, 42, 43}) EXPECT_TRUE(PaletteFramed(code)) << code;
  EXPECT_FALSE(PaletteFramed(44));
  ClickCell(5, 5);
  EXPECT_EQ(M.GetCell(4, 5), 42);
  EXPECT_EQ(M.GetCell(5, 5), 43);
  EXPECT_EQ(M.GetCell(4, 6), 40);
  EXPECT_EQ(M.GetCell(5, 6), 41);
  // At the grid's corner the parts beyond it are left out.
  ClickCell(0, 0);
  EXPECT_EQ(M.GetCell(0, 0), 43);
  EXPECT_EQ(M.GetCell(0, 1), 41);
  EXPECT_EQ(CountOf(43), 2);
  // A drag places the object again at each new cell.
  PickInPalette(34, MK_SHIFT);
  H.MouseDown(CellXAt(10), CellYAt(12));
  H.MouseMove(CellXAt(10) + 5, CellYAt(12));
  H.MouseMove(CellXAt(12), CellYAt(12));
  H.MouseMove(CellXAt(14), CellYAt(12));
  H.MouseUp(CellXAt(14), CellYAt(12));
  for (int x = 10; x <= 15; ++x) EXPECT_EQ(M.GetCell(x, 12), x % 2 ? 35 : 34) << x;
  // A plain palette click returns to single tiles.
  PickInPalette(34);
  EXPECT_FALSE(PaletteFramed(35));
  ClickCell(20, 20);
  EXPECT_EQ(M.GetCell(21, 20), 0);
  // Shift on a code that is no object's part picks just that code.
  PickInPalette(15, MK_SHIFT);
  ClickCell(25, 20);
  EXPECT_EQ(CountOf(15), 1);
}

TEST_F(TEditing, CtrlBBuildsTheShoreAroundLandAsOneStep) {
  for (int y = 10; y < 14; ++y)
    for (int x = 10; x < 15; ++x) M.SetCell(x, y, 1);
  M.SetCell(12, 14, 25);
  TMapCells before = M.Map;
  Key('B');
  EXPECT_EQ(M.GetCell(9, 9), 5);
  EXPECT_EQ(M.GetCell(15, 9), 13);
  EXPECT_EQ(M.GetCell(9, 11), 10);
  EXPECT_EQ(M.GetCell(12, 9), 12);
  EXPECT_EQ(M.GetCell(11, 14), 3);  // land at three corners: sand, water at the lower left
  EXPECT_EQ(M.GetCell(12, 14), 25);
  Undo();
  EXPECT_EQ(M.Map, before);
}

TEST_F(TEditing, F1ShowsTheKeysWindowAndEscOrEnterClosesIt) {
  for (int closing : {VK_ESCAPE, VK_RETURN}) {
    std::string caption, ok;
    int lines = 0;
    H.Backend.OnShow = [&](TWindow& w) {
      if (auto* keys = dynamic_cast<TKeysForm*>(&w)) {
        caption = keys->Caption();
        ok = keys->OkButton->Caption();
        lines = int(EditorKeys.size());
      }
      H.Backend.Inject({TInputKind::KeyDown, &w, {}, mbLeft, closing});
    };
    H.KeyDown(0x70);
    H.Backend.OnShow = nullptr;
    EXPECT_EQ(caption, "Varnock");
    EXPECT_EQ(ok, "OK");
    EXPECT_GT(lines, 0);
  }
  // The editor goes on as before.
  ClickCell(1, 1, mbRight);
  EXPECT_EQ(M.Label1->Caption(), "0");
}

TEST_F(TEditing, TheHistoryKeepsAThousandStrokes) {
  PickInPalette(1);
  for (int i = 0; i < 1000; ++i) {
    M.SetCell(i % 25, i / 25 % 20, 0);
    ClickCell(i % 25, i / 25 % 20);
  }
  EXPECT_EQ(M.History.UndoCount(), 1000u);
  EXPECT_LT(M.History.BytesHeld(), 1u << 20);
}

}  // namespace
