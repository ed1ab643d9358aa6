#include "render/overview.h"

#include <algorithm>

#include "controls/theme.h"

TOverview::TOverview(TDirectDraw& device, const TBitmap& tileStrip, int tileSide)
    : PictureStrip(ScaleTilePictures(tileStrip, tileSide, Scale)), Pictures(device), Composed(device) {
  Pictures.LoadFromPicture(PictureStrip, PictureStrip.Bounds());
  Composed.SetSize(Side, Side);
  Shown.fill(-1);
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

// Composing 9801 cells from their pictures on every frame cost far more than
// the normal view's frame; keeping them composed and redrawing only the cells
// whose code changed makes a frame one copy of the composed map.
void TOverview::Refresh(const TMapCells& map) {
  if (Pictures.IsLost() || Composed.IsLost()) {
    Pictures.LoadFromPicture(PictureStrip, PictureStrip.Bounds());
    Composed.SetSize(Side, Side);
    Shown.fill(-1);
  }
  for (int i = 0; i < MapCellCount; ++i) {
    if (Shown[i] == map[i]) continue;
    Shown[i] = map[i];
    DrawScaledCell(Composed, Pictures, map[i], (i % MapSide) * Scale, (i / MapSide) * Scale, Scale);
  }
}

void TOverview::Draw(TDirectDrawSurface& dest, const TMapCells& map, const TMapViewPlace& place) {
  Refresh(map);
  TPoint o = Origin(place.ViewW, place.ViewH);
  // The background only around the map: it is drawn over at once anyway.
  TDirectDrawSurfaceCanvas& canvas = dest.Canvas();
  canvas.Pen = {Theme::ButtonFace, 1};
  canvas.Brush = {Theme::ButtonFace, TBrushStyle::bsSolid};
  canvas.Rectangle(0, 0, place.ViewW, o.Y);
  canvas.Rectangle(0, o.Y + Side, place.ViewW, place.ViewH);
  canvas.Rectangle(0, o.Y, o.X, o.Y + Side);
  canvas.Rectangle(o.X + Side, o.Y, place.ViewW, o.Y + Side);
  canvas.Release();
  dest.Draw(o.X, o.Y, Composed.Bounds(), Composed, false);
  DrawSectorLines(dest, o.X, o.Y, Scale);
  TRect frame = ViewportFrame(place);
  canvas.Pen = {clWhite, 2};
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
  canvas.Release();
}
