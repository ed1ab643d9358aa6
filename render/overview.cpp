#include "render/overview.h"

#include "controls/theme.h"

TOverview::TOverview(TDirectDraw& device, const TBitmap& tileStrip, int tileSide, int viewW, int viewH)
    : PictureStrip(ScaleTilePictures(tileStrip, tileSide, Scale)), Pictures(device), Composed(device) {
  Composed.SetSize(viewW, viewH);
  Remake();
}

TRect TOverview::ViewportFrame(const TMapViewPlace& p) {
  TPoint o = Origin(p.ViewW, p.ViewH);
  // The map pixels a normal view shows, scaled down; a partly covered overview
  // pixel is inside the frame, so the frame never cuts off what is visible.
  auto down = [](int mapPixel, int tile) { return mapPixel * Scale / tile; };
  auto up = [](int mapPixel, int tile) { return (mapPixel * Scale + tile - 1) / tile; };
  return {o.X + down(p.ScrollX, p.TileW), o.Y + down(p.ScrollY, p.TileH),
          o.X + up(p.ScrollX + p.ViewW, p.TileW), o.Y + up(p.ScrollY + p.ViewH, p.TileH)};
}

TPoint TOverview::MapPixelAt(int x, int y, const TMapViewPlace& p) {
  TPoint o = Origin(p.ViewW, p.ViewH);
  return {(x - o.X) * p.TileW / Scale, (y - o.Y) * p.TileH / Scale};
}

void TOverview::Remake() {
  Pictures.LoadFromPicture(PictureStrip, PictureStrip.Bounds());
  Composed.Restore();
  Composed.Fill(Composed.ColorMatch(Theme::ButtonFace));
  Shown.fill(-1);
}

// Composing 9801 cells, the background and the sector lines on every frame
// made an overview frame far slower than a frame of the normal view (filling
// the background alone took two thirds of a normal frame); keeping the view
// composed and redrawing only the cells whose code changed, and then the
// lines over them, makes a frame one copy of it.
void TOverview::Refresh(const TMapCells& map) {
  if (Pictures.IsLost() || Composed.IsLost()) Remake();
  TPoint o = Origin(Composed.Width(), Composed.Height());
  bool changed = false;
  for (int i = 0; i < MapCellCount; ++i) {
    if (Shown[i] == map[i]) continue;
    Shown[i] = map[i];
    changed = true;
    DrawScaledCell(Composed, Pictures, map[i], o.X + (i % MapSide) * Scale, o.Y + (i / MapSide) * Scale, Scale);
  }
  if (changed) DrawSectorLines(Composed, o.X, o.Y, Scale);
}

void TOverview::Draw(TDirectDrawSurface& dest, const TMapCells& map, const TMapViewPlace& place) {
  Refresh(map);
  dest.Draw(0, 0, Composed.Bounds(), Composed, false);
  TRect frame = ViewportFrame(place);
  TDirectDrawSurfaceCanvas& canvas = dest.Canvas();
  canvas.Pen = {clWhite, 2};
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
  canvas.Release();
}
