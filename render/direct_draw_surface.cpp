#include "render/direct_draw_surface.h"

#include <algorithm>

TDirectDraw::TDirectDraw(TDisplay& display) : Display(display) {
  if (display.CreateDevice() != DD_OK) throw EDirectDrawError(FormatMessage("%s cannot be initialized", "DirectDraw"));
}

void TDirectDrawSurface::Adopt(TPlatformSurfacePtr surface) { Surface = std::move(surface); }

void TDirectDrawSurface::Fill(TPixel value) {
  if (!Surface) return;
  LastResult = Device.Display.ColorFill(*Surface, value);
}

void TDirectDrawSurface::Draw(int x, int y, const TRect& source, TDirectDrawSurface& from, bool transparent) {
  if (!Surface || !from.Surface) return;
  const int destW = Surface->Width(), destH = Surface->Height();
  const int sourceW = from.Surface->Width(), sourceH = from.Surface->Height();
  if (x > destW || y > destH) return;
  // Edges apart rather than rectangles: this runs for every tile of every
  // frame, and rectangles built here were packed into vector registers only
  // to be taken apart again.
  int dLeft = x, dTop = y, dRight = x + source.Width(), dBottom = y + source.Height();
  int sLeft = source.Left, sTop = source.Top, sRight = source.Right, sBottom = source.Bottom;
  // Destination edges first, then the source's, left/top before right/bottom;
  // both surfaces start at 0.
  if (dLeft < 0) { sLeft -= dLeft; dLeft = 0; }
  if (dTop < 0) { sTop -= dTop; dTop = 0; }
  if (sLeft < 0) { dLeft -= sLeft; sLeft = 0; }
  if (sTop < 0) { dTop -= sTop; sTop = 0; }
  if (dRight > destW) { sRight -= dRight - destW; dRight = destW; }
  if (dBottom > destH) { sBottom -= dBottom - destH; dBottom = destH; }
  if (sRight > sourceW) { dRight -= sRight - sourceW; sRight = sourceW; }
  if (sBottom > sourceH) { dBottom -= sBottom - sourceH; sBottom = sourceH; }
  if (dLeft >= dRight || dTop >= dBottom || sLeft >= sRight || sTop >= sBottom) return;
  TRect s{sLeft, sTop, sRight, sBottom};
  TDisplay& display = Device.Display;
  if (!HasClipper()) {
    LastResult = display.BltFast(*Surface, {dLeft, dTop}, from.Surface, s, transparent);
    if (LastResult != DDERR_BLTFASTCANTCLIP) return;
  }
  LastResult = display.Blt(*Surface, {dLeft, dTop, dRight, dBottom}, *from.Surface, s, transparent);
}

TDirectDrawSurfaceCanvas& TDirectDrawSurface::Canvas() {
  if (!CanvasObject) CanvasObject = std::make_unique<TDirectDrawSurfaceCanvas>(*this);
  return *CanvasObject;
}

TPixel TDirectDrawSurface::ReadPixel(int x, int y) {
  if (!Surface || Surface->Lost || !Surface->Pixels().Bounds().Contains({x, y})) return 0;
  return Surface->Pixels().At(x, y);
}

void TDirectDrawSurface::WritePixel(int x, int y, TPixel value) {
  if (!Surface || Surface->Lost || !Surface->Pixels().Bounds().Contains({x, y})) return;
  Surface->Pixels().Set(x, y, value);
}

TPixel TDirectDrawSurface::ColorMatch(TColor color) {
  if (!Surface) return 0;
  // Let the surface itself say what the colour becomes in its format: draw
  // it at (0, 0), read it back, and put the old pixel back.
  TPixel old = ReadPixel(0, 0);
  TBitmap* bitmap = nullptr;
  if (Device.Display.GetDC(*Surface, bitmap) == DD_OK) TCanvas(Surface->Pixels()).SetPixel(0, 0, color);
  TPixel matched = ReadPixel(0, 0);
  WritePixel(0, 0, old);
  return matched;
}

void TDirectDrawSurface::SetSize(int w, int h) {
  if (w <= 0 || h <= 0) {
    Surface.reset();
    return;
  }
  TPlatformSurfacePtr made;
  LastResult = Device.Display.CreateSurface(w, h, SystemMemory, made);
  if (LastResult != DD_OK && !SystemMemory) {
    LastResult = Device.Display.CreateSurface(w, h, true, made);
    if (LastResult == DD_OK) SystemMemory = true;
  }
  if (LastResult != DD_OK) throw EDirectDrawSurfaceError(FormatMessage("%s cannot be made", "Surface"));
  Surface = std::move(made);
  SetColorKey(0);
}

void TDirectDrawSurface::LoadFromPicture(const TBitmap& picture, const TRect& part) {
  SetSize(part.Width(), part.Height());
  if (!Surface || Surface->Lost) return;
  Surface->Pixels().CopyFrom(picture, part, {0, 0});
}

void TDirectDrawSurface::SetColorKey(TPixel key) {
  if (Surface) Surface->SetColorKey(key);
}

THResult TDirectDrawSurface::Restore() {
  if (!Surface) return DD_OK;
  LastResult = Device.Display.Restore(*Surface);
  return LastResult;
}

void TDirectDrawSurfaceCanvas::TakeDC() {
  if (Bitmap) return;
  if (!Surface.Platform()) throw EDirectDrawSurfaceError(FormatMessage("%s not made", "IDirectDrawSurface"));
  if (Surface.Device.Display.GetDC(*Surface.Platform(), Bitmap) != DD_OK)
    throw EInvalidOperation("Canvas does not allow drawing");
}

void TDirectDrawSurfaceCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TakeDC();
  // The outline and the fill stay within the rectangle's rows.
  TCanvas canvas(Surface.Platform()->PixelsOfRows(std::min(y1, y2), std::max(y1, y2)));
  canvas.Pen = Pen;
  canvas.Brush = Brush;
  canvas.Rectangle(x1, y1, x2, y2);
}

void TDirectDrawSurfaceCanvas::Release() { Bitmap = nullptr; }
