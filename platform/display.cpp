#include "platform/display.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/copy_queue.h"
#include "platform/pixel_rows.h"
#include "platform/window_manager.h"

namespace {
// What a lost surface holds: anything but the picture it had.
constexpr TPixel LostPixel = 0x00C0FFEE;

// One row of a keyed copy: only the source's opaque runs of row `y` of
// `from` land in destination row `out`.
inline void CopyKeyedRow(TPixel* out, TPlatformSurface& src, const TBitmap& in, int y, const TRect& from) {
  const TPixel* row = in.Row(y);
  for (const TPlatformSurface::TRun& run : src.OpaqueRuns()[size_t(y)]) {
    int left = std::max(run.Start, from.Left), right = std::min(run.Start + run.Length, from.Right);
    if (left < right) CopyPixelRow(out + (left - from.Left), row + left, right - left);
  }
}
// Copies `from` of `in`, the pixels of `src` (or a copy of them), to `to` of
// `dst`, both already clipped, leaving out the pixels equal to the source's
// key when `keyed`.
void CopyPixels(TBitmap& dst, TPoint to, TPlatformSurface& src, const TBitmap& in, const TRect& from, bool keyed) {
  if (!keyed || src.FullyOpaque()) {
    TPixel* out = dst.Row(to.Y) + to.X;
    const TPixel* row = in.Row(from.Top) + from.Left;
    for (int y = from.Top; y < from.Bottom; ++y, out += dst.Width(), row += in.Width())
      CopyPixelRow(out, row, from.Width());
    return;
  }
  for (int y = from.Top; y < from.Bottom; ++y)
    CopyKeyedRow(dst.Row(y - from.Top + to.Y) + to.X, src, in, y, from);
}

// Copies only the rows that differ and answers where they lie: a view that
// is redrawn unchanged on every frame then costs the screen nothing. With
// `written`, rows of the source not written since the screen last got them
// are known to be the same without comparing.
TRect CopyChangedRows(TBitmap& dst, TPoint to, const TBitmap& src, const TRect& from, const uint8_t* written) {
  TRect changed;
  size_t bytes = size_t(from.Width()) * sizeof(TPixel);
  for (int y = from.Top; y < from.Bottom; ++y) {
    if (written && !written[y]) continue;
    TPixel* out = dst.Row(y - from.Top + to.Y) + to.X;
    const TPixel* in = src.Row(y) + from.Left;
    if (std::memcmp(out, in, bytes) == 0) continue;
    std::memcpy(out, in, bytes);
    changed = changed.Union(RectOfSize(to.X, y - from.Top + to.Y, from.Width(), 1));
  }
  return changed;
}
}  // namespace

TPlatformSurface::~TPlatformSurface() { CarryOutQueuedCopies(); }

void TPlatformSurface::CarryOutQueuedCopies() {
  if (Queue) Queue->CarryOut();
}

TBitmap& TPlatformSurface::Pixels() {
  CarryOutQueuedCopies();
  PixelsChanged();  // the caller may write
  return Bitmap;
}

TBitmap& TPlatformSurface::PixelsOfRows(int top, int bottom) {
  CarryOutQueuedCopies();
  PixelsChanged(top, bottom);
  return Bitmap;
}

void TPlatformSurface::PixelsChanged(int top, int bottom) {
  ++Writes;
  top = std::max(top, 0);
  bottom = std::min(bottom, Height());
  if (top >= bottom) return;
  std::fill(RowsWritten.begin() + top, RowsWritten.begin() + bottom, uint8_t(1));
  WrittenTop = std::min(WrittenTop, top);
  WrittenBottom = std::max(WrittenBottom, bottom);
}

void TPlatformSurface::SetColorKey(TPixel key) {
  if (key == Key) return;
  CarryOutQueuedCopies();  // queued keyed copies leave out the old key
  Key = key;
}

void TPlatformSurface::MakeOpaqueRuns() {
  Runs.assign(size_t(Height()), {});
  AllOpaque = true;
  for (int y = 0; y < Height(); ++y) {
    const TPixel* row = Bitmap.Row(y);
    std::vector<TRun>& runs = Runs[size_t(y)];
    for (int x = 0; x < Width();) {
      if (row[x] == Key) {
        ++x;
        continue;
      }
      int start = x;
      while (x < Width() && row[x] != Key) ++x;
      runs.push_back({start, x - start});
    }
    AllOpaque = AllOpaque && runs.size() == 1 && runs[0].Length == Width();
  }
  RunsUntil.assign(size_t(Height()), Height());
  for (int y = Height() - 2; y >= 0; --y)
    RunsUntil[size_t(y)] = Runs[size_t(y)] == Runs[size_t(y) + 1] ? RunsUntil[size_t(y) + 1] : y + 1;
  RunsKey = Key;
  RunsWrites = Writes;
}

TDisplay::TDisplay(TWindowManager& manager) : Manager(manager), Queue(std::make_shared<TCopyQueue>()) {}

void TDisplay::UseWideMoves(bool use) { Queue->UseWideMoves(use); }

void TDisplay::Register(const TPlatformSurfacePtr& surface) {
  std::erase_if(Surfaces, [](const auto& weak) { return weak.expired(); });
  surface->Queue = Queue;
  surface->Serial = ++SurfacesMade;
  surface->RowsWritten.assign(size_t(surface->Height()), 1);
  Surfaces.push_back(surface);
}

THResult TDisplay::CreateDevice() { return FailDeviceCreation ? DDERR_NODIRECTDRAWHW : DD_OK; }

THResult TDisplay::CreateSurface(int width, int height, bool systemMemory, TPlatformSurfacePtr& surface) {
  if (systemMemory ? FailSystemSurfaces : FailVideoSurfaces)
    return systemMemory ? DDERR_OUTOFMEMORY : DDERR_OUTOFVIDEOMEMORY;
  surface = std::make_shared<TPlatformSurface>();
  surface->VideoMemory = !systemMemory;
  surface->Bitmap = TBitmap(width, height);
  Register(surface);
  return DD_OK;
}

THResult TDisplay::CreatePrimarySurface(TPlatformSurfacePtr& surface) {
  if (FailPrimarySurfaces) return DDERR_OUTOFVIDEOMEMORY;
  surface = std::make_shared<TPlatformSurface>();
  surface->Primary = true;
  surface->VideoMemory = true;
  Register(surface);
  return DD_OK;
}

THResult TDisplay::SetClipWindow(TPlatformSurface& primary, TWindow* window) {
  if (FailClippers) return DDERR_GENERIC;
  primary.ClipWindow = window;
  return DD_OK;
}

void TDisplay::LoseAllSurfaces() {
  Queue->CarryOut();
  for (const auto& weak : Surfaces)
    if (TPlatformSurfacePtr surface = weak.lock()) {
      surface->Lost = true;
      surface->Bitmap.Fill(surface->Bitmap.Bounds(), LostPixel);
      surface->PixelsChanged();
    }
}

THResult TDisplay::Restore(TPlatformSurface& surface) {
  if (!surface.Lost) return DD_OK;
  if (FailRestore) return DDERR_GENERIC;
  surface.Lost = false;
  return DD_OK;
}

THResult TDisplay::ColorFill(TPlatformSurface& surface, TPixel value) {
  if (surface.Lost) return DDERR_SURFACELOST;
  Queue->CarryOut();
  if (!surface.Primary) {
    surface.Bitmap.Fill(surface.Bitmap.Bounds(), value);
    surface.PixelsChanged();
    return DD_OK;
  }
  if (!surface.ClipWindow || !Manager.IsWindow(surface.ClipWindow)) return DD_OK;
  TWindow& top = surface.ClipWindow->TopLevel();
  TRegion region = Manager.VisibleRegion(surface.ClipWindow);
  for (const TRect& r : region.Rects) top.FramebufferToWrite(r).Fill(r, value);
  if (top.Native && !region.IsEmpty()) Manager.Backend().Present(top, region.Bounds());
  return DD_OK;
}

THResult TDisplay::BltFast(TPlatformSurface& dst, TPoint to, const TPlatformSurfacePtr& src, const TRect& from,
                           bool keyed) {
  if (dst.Primary) return DDERR_BLTFASTCANTCLIP;
  if (dst.Lost || src->Lost) return DDERR_SURFACELOST;
  TRect target = RectOfSize(to.X, to.Y, from.Width(), from.Height());
  if (from.IsEmpty() || !dst.Bitmap.Bounds().Encloses(target) || !src->Bitmap.Bounds().Encloses(from))
    return DDERR_BLTFASTCANTCLIP;
  if (src.get() == &dst) [[unlikely]]
    return CopyWithin(dst, to, from, keyed);
  // The rows count as written when the copy lands.
  Queue->Add(dst, to, *src, from, keyed);
  return DD_OK;
}

// Within one surface the rectangles may overlap: copies from the pixels as
// they were before.
THResult TDisplay::CopyWithin(TPlatformSurface& surface, TPoint to, const TRect& from, bool keyed) {
  Queue->CarryOut();
  TBitmap before = surface.Bitmap;
  CopyPixels(surface.Bitmap, to, surface, before, from, keyed);
  surface.PixelsChanged(to.Y, to.Y + from.Height());
  return DD_OK;
}

THResult TDisplay::Blt(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from, bool keyed) {
  if (dst.Lost || src.Lost) return DDERR_SURFACELOST;
  Queue->CarryOut();
  if (dst.Primary) return BltToScreen(dst, to, src, from, keyed);
  TRegion clip(dst.Bitmap.Bounds());
  clip.Intersect(to);
  for (const TRect& part : clip.Rects) {
    TRect source = part.Offset(from.Left - to.Left, from.Top - to.Top).Intersect(src.Bitmap.Bounds());
    if (source.IsEmpty()) continue;
    TPoint at{source.Left - from.Left + to.Left, source.Top - from.Top + to.Top};
    CopyPixels(dst.Bitmap, at, src, src.Bitmap, source, keyed);
    dst.PixelsChanged(at.Y, at.Y + source.Height());
  }
  return DD_OK;
}

// A copy to a primary surface: into the part of the window's framebuffer no
// sibling covers, `to` in screen coordinates. A plain copy of a picture the
// same place showed before compares only the rows written since, as long as
// nothing else has written over that place meanwhile.
THResult TDisplay::BltToScreen(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from,
                               bool keyed) {
  if (!dst.ClipWindow || !Manager.IsWindow(dst.ClipWindow)) return DD_OK;
  TWindow& top = dst.ClipWindow->TopLevel();
  TPoint screen = top.ClientToScreen({0, 0});
  TRect target = to.Offset(-screen.X, -screen.Y);
  TRegion clip = Manager.VisibleRegion(dst.ClipWindow);
  clip.Intersect(target);
  clip.Intersect(std::as_const(top).Framebuffer().Bounds());
  TPlatformSurface::TPresented& last = src.LastPresent;
  bool shownBefore = !keyed && last.Primary == dst.Serial && last.From == from && last.Target == target &&
                     last.Clip == clip.Rects && !top.FramebufferWrites().WrittenSince(last.Stamp, clip.Bounds());
  TBitmap& pixels = top.FramebufferToWrite(clip.Bounds());
  TRect changed;
  for (const TRect& part : clip.Rects) {
    TRect source = part.Offset(from.Left - target.Left, from.Top - target.Top).Intersect(src.Bitmap.Bounds());
    if (source.IsEmpty()) continue;
    TPoint at{source.Left - from.Left + target.Left, source.Top - from.Top + target.Top};
    if (keyed) {
      CopyPixels(pixels, at, src, src.Bitmap, source, keyed);
      changed = changed.Union(RectOfSize(at.X, at.Y, source.Width(), source.Height()));
    } else {
      changed = changed.Union(
          CopyChangedRows(pixels, at, src.Bitmap, source, shownBefore ? src.RowsWritten.data() : nullptr));
    }
  }
  // Kept in place: this runs on every frame, and the clip rarely changes.
  last.Primary = keyed ? 0 : dst.Serial;
  last.From = from;
  last.Target = target;
  last.Clip = clip.Rects;
  last.Stamp = top.FramebufferWrites().Stamp();
  if (!keyed) std::fill(src.RowsWritten.begin(), src.RowsWritten.end(), uint8_t(0));
  if (top.Native && !changed.IsEmpty()) Manager.Backend().Present(top, changed);
  return DD_OK;
}

THResult TDisplay::GetDC(TPlatformSurface& surface, TBitmap*& bitmap) {
  bitmap = nullptr;
  if (surface.Lost || FailDeviceContexts || surface.Primary) return DDERR_CANTCREATEDC;
  Queue->CarryOut();
  // Drawing through it counts as writing where the canvas draws
  // (PixelsOfRows), not here.
  bitmap = &surface.Bitmap;
  return DD_OK;
}

void TDisplay::WaitVerticalBlank() { Manager.Backend().WaitVerticalBlank(); }
