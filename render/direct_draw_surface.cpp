/*
 * TDirectDrawSurface owns one platform surface and sends its fill, copy, colour key and restore
 * calls to the device's display, keeping each result in LastResult instead of raising. Only device
 * creation, surface sizing and the canvas raise. The canvas is made at the first Canvas() call and
 * reused. It holds a device context from its first drawing call until Release, so each user pairs
 * its drawing with a Release. Pixel reads and writes go straight to the surface's pixels and are
 * skipped on a missing or lost surface or outside its bounds.
 */
#include "render/direct_draw_surface.h"

#include <algorithm>

// A TDirectDraw that was constructed always has a created device: failure leaves no object.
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
  // Both surfaces start at 0: what lands is the part of the source
  // rectangle, moved to (x, y), that lies on both.
  int dx = x - source.Left, dy = y - source.Top;
  // Example: x = -5, y = 0, source {0, 0, 16, 16} gives dx = -5 and the moved rectangle {-5, 0,
  // 11, 16}; the destination clip makes it {0, 0, 11, 16}, so s becomes {5, 0, 16, 16} and the
  // left 5 source columns are dropped.
  TRect to = source.Offset(dx, dy)
                 .Intersect(RectOfSize(0, 0, Surface->Width(), Surface->Height()))
                 .Intersect(RectOfSize(dx, dy, from.Surface->Width(), from.Surface->Height()));
  if (to.IsEmpty()) return;
  TRect s = to.Offset(-dx, -dy);
  TDisplay& display = Device.Display;
  // BltFast is tried only without a clipper. Only its can't-clip answer falls through to Blt; any
  // other result, success or error, ends the draw.
  if (!HasClipper()) {
    LastResult = display.BltFast(*Surface, {to.Left, to.Top}, from.Surface, s, transparent);
    if (LastResult != DDERR_BLTFASTCANTCLIP) return;
  }
  LastResult = display.Blt(*Surface, to, *from.Surface, s, transparent);
}

TDirectDrawSurfaceCanvas& TDirectDrawSurface::Canvas() {
  // Made once per surface, so pen and brush set by one caller remain for the next.
  if (!CanvasObject) CanvasObject = std::make_unique<TDirectDrawSurfaceCanvas>(*this);
  return *CanvasObject;
}

TPixel TDirectDrawSurface::ReadPixel(int x, int y) {
  // A missing or lost surface, or a point outside it, reads as 0.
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
  // it at (0, 0) through the canvas, read it back, and put the old pixel
  // back. Without a device context the canvas raises.
  TPixel old = ReadPixel(0, 0);
  Canvas().DrawPixel(0, 0, color);
  // The canvas is released before the read-back, so no device context is held while pixels are
  // read directly or after the call returns.
  Canvas().Release();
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
  // The first attempt uses the current memory choice. If a video-memory attempt fails, the second
  // attempt asks for system memory, and on success SystemMemory stays true for every later size.
  LastResult = Device.Display.CreateSurface(w, h, SystemMemory, made);
  if (LastResult != DD_OK && !SystemMemory) {
    LastResult = Device.Display.CreateSurface(w, h, true, made);
    if (LastResult == DD_OK) SystemMemory = true;
  }
  if (LastResult != DD_OK) throw EDirectDrawSurfaceError(FormatMessage("%s cannot be made", "Surface"));
  // Assigned only after success, so the old surface is still there when the throw above fires.
  Surface = std::move(made);
  SetColorKey(0);
}

void TDirectDrawSurface::LoadFromPicture(const TBitmap& picture, const TRect& part) {
  // A part with no width or height drops the surface through SetSize, and nothing is copied.
  SetSize(part.Width(), part.Height());
  if (!Surface || Surface->Lost) return;
  Surface->Pixels().CopyFrom(picture, part, {0, 0});
}

void TDirectDrawSurface::SetColorKey(TPixel key) {
  if (Surface) Surface->SetColorKey(key);
}

THResult TDirectDrawSurface::Restore() {
  // Having no surface counts as restored.
  if (!Surface) return DD_OK;
  LastResult = Device.Display.Restore(*Surface);
  return LastResult;
}

void TDirectDrawSurfaceCanvas::TakeDC() {
  // Repeated drawing calls reuse the held bitmap until Release clears it.
  if (Bitmap) return;
  if (!Surface.Platform()) throw EDirectDrawSurfaceError(FormatMessage("%s not made", "IDirectDrawSurface"));
  if (Surface.Device.Display.GetDC(*Surface.Platform(), Bitmap) != DD_OK)
    throw EInvalidOperation("Canvas does not allow drawing");
}

void TDirectDrawSurfaceCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TakeDC();
  // The outline and the fill stay within the rectangle's rows.
  TCanvas canvas(Surface.Platform()->PixelsOfRows(std::min(y1, y2), std::max(y1, y2)));
  // Pen and brush are copied into a new TCanvas on every call, so a change to them takes effect at
  // the next drawing.
  canvas.Pen = Pen;
  canvas.Brush = Brush;
  canvas.Rectangle(x1, y1, x2, y2);
}

void TDirectDrawSurfaceCanvas::DrawPixel(int x, int y, TColor color) {
  TakeDC();
  TCanvas(Surface.Platform()->PixelsOfRows(y, y + 1)).SetPixel(x, y, color);
}

// This only forgets the bitmap pointer; the next drawing call takes the context again.
void TDirectDrawSurfaceCanvas::Release() { Bitmap = nullptr; }
