// The map view with Ctrl or Shift held: flood fill, replace, pick and the
// rectangle; and the whole objects picked in the palette with Shift.
#include <algorithm>

#include "app/main_form.h"
#include "edit/pointer.h"
#include "edit/region_fill.h"
#include "render/map_view.h"
#include "render/palette.h"

namespace {
constexpr int PaletteCodes = 64;  // codes with a picture, and a palette cell
}

bool TMain::EditingMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Any press ends a rectangle being dragged, as a right press ends a stroke.
  Editing.RectangleStart.reset();
  TShiftState keys = Shift & (ssShift | ssCtrl);
  bool left = Button == mbLeft, right = Button == mbRight;
  bool fill = left && keys == ssCtrl, replace = left && keys == (ssCtrl | ssShift);
  bool rectangle = left && keys == ssShift, pick = right && keys == ssCtrl;
  if (!fill && !replace && !rectangle && !pick) return false;
  // The status texts and the cursor follow as for any press; nothing paints.
  MouseMode = 0;
  DXDraw1MouseMove(Sender, Shift, X, Y);
  if (rectangle) {
    Editing.RectangleStart = TMapCell{CellX, CellY};
    return true;
  }
  if (!IsInsideMap(CellX, CellY, MapSide - 1)) return true;
  uint8_t clicked = GetCell(CellX, CellY);
  if (fill) RecordStep([&] { FloodFill(Map, CellX, CellY, uint8_t(CurrentGround)); });
  if (replace) RecordStep([&] { ReplaceCode(Map, clicked, uint8_t(CurrentGround)); });
  if (!pick) return true;
  CurrentGround = clicked;
  Editing.Object.reset();
  if (TDirectDrawSurface* surface = GroundsDXDraw->Surface()) {
    surface->Fill(0);
    DrawGrounds();
    if (clicked < PaletteCodes)
      DrawPaletteFrame(*surface, {clicked % PaletteColumns, clicked / PaletteColumns}, TileW, TileH);
    GroundsDXDraw->Present();
  }
  return true;
}

void TMain::EditingMouseUp(TMouseButton Button, int X, int Y) {
  if (!Editing.RectangleStart || Button != mbLeft) return;
  TMapCell start = *Editing.RectangleStart;
  Editing.RectangleStart.reset();
  TPointerCell end = LocatePointer(X, Y, ScrollX, ScrollY, TileW, TileH);
  RecordStep([&] { FillRectangle(Map, start.X, start.Y, end.CellX, end.CellY, uint8_t(CurrentGround)); });
}

void TMain::DrawRectanglePreview() {
  TDirectDrawSurface* surface = DXDraw1->Surface();
  if (!Editing.RectangleStart || !surface) return;
  // The outline shows the cells that will be filled: those inside the grid.
  auto clamp = [](int cell) { return std::clamp(cell, 0, MapSide - 1); };
  int left = clamp(std::min(Editing.RectangleStart->X, CellX));
  int right = clamp(std::max(Editing.RectangleStart->X, CellX));
  int top = clamp(std::min(Editing.RectangleStart->Y, CellY));
  int bottom = clamp(std::max(Editing.RectangleStart->Y, CellY));
  DrawCursorRect(*surface, left * TileW - ScrollX, top * TileH - ScrollY, (right - left + 1) * TileW,
                 (bottom - top + 1) * TileH);
}

void TMain::PickObject(TShiftState Shift, int code) {
  Editing.Object.reset();
  if (!(Shift & ssShift)) return;
  Editing.Object = ObjectOfCode(code);
  Editing.ObjectCode = code;
}

void TMain::FramePickedObject() {
  TDirectDrawSurface* surface = GroundsDXDraw->Surface();
  if (!Editing.Object || !surface) return;
  for (int i = 0; i < Editing.Object->PartCount; ++i) {
    int code = Editing.Object->Parts[i].Code;
    DrawPaletteFrame(*surface, {code % PaletteColumns, code / PaletteColumns}, TileW, TileH);
  }
}
