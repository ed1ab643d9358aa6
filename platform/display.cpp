/*
 * Surfaces of the display and its device calls, built on a compositor that every surface shares
 * and enrols with on construction and leaves on destruction. Before any path reads or writes
 * pixels, it calls Compositor->Land so that queued copies land first. BltFast checks bounds and
 * then queues a copy between two different surfaces. Blt, ColorFill, GetDC and copies within one
 * surface land what is queued and then work at once. A primary surface draws into its clip
 * window's top-level framebuffer, limited to the visible region, and presents the changed area
 * when the window is native.
 */
#include "platform/display.h"

#include <utility>

#include "platform/compose/compose.h"
#include "platform/window_manager.h"

namespace {
// What a lost surface holds: anything but the picture it had.
constexpr TPixel LostPixel = 0x00C0FFEE;

// The pieces of a copy of `from` to `to` that fall inside `clip` and the
// source's `bounds`: where each lands and what of the source it takes.
std::vector<TCopyPart> ClippedParts(const std::vector<TRect>& clip, const TRect& to, const TRect& from,
                                    const TRect& bounds) {
  std::vector<TCopyPart> parts;
  for (const TRect& part : clip) {
    // Empty clip pieces give no part.
    if (part.IsEmpty()) continue;
    // Each clip piece is moved into source coordinates, cut to the source bounds, then moved back.
    // With `to` at (10,10), `from` at (0,0), piece (5,5)-(20,20) and bounds (0,0)-(100,100):
    // offset gives (-5,-5)-(10,10), the cut gives (0,0)-(10,10), and that lands at (10,10).
    TRect source = part.Offset(from.Left - to.Left, from.Top - to.Top).Intersect(bounds);
    if (!source.IsEmpty())
      parts.push_back({{source.Left - from.Left + to.Left, source.Top - from.Top + to.Top}, source});
  }
  return parts;
}
}  // namespace

TPlatformSurface::TPlatformSurface(TBitmap pixels, std::shared_ptr<TCompositor> compositor)
    : Bitmap(std::move(pixels)), Compositor(std::move(compositor)), CompositorRecord(&Compositor->Enrol(*this)) {}

TPlatformSurface::~TPlatformSurface() { Compositor->Forget(*this); }

const TBitmap& TPlatformSurface::PixelsToRead() {
  Compositor->Land();
  return Bitmap;
}

TBitmap& TPlatformSurface::PixelsOfRows(int top, int bottom) {
  Compositor->Land();
  // Pixels() passes 0 to INT_MAX here, so the whole surface counts as written.
  Compositor->Written(*this, top, bottom);  // the caller may write
  return Bitmap;
}

void TPlatformSurface::SetColorKey(TPixel key) {
  // Setting the same key returns early and leaves queued copies queued.
  if (key == Key) return;
  Compositor->Land();  // queued keyed copies leave out the old key
  Key = key;
}

TDisplay::TDisplay(TWindowManager& manager) : Manager(manager), Compositor(std::make_shared<TCompositor>()) {}

void TDisplay::UseWideMoves(bool use) { Compositor->UseWideMoves(use); }

TPlatformSurfacePtr TDisplay::Make(int width, int height) {
  // Expired entries are pruned on each Make, so the list holds only surfaces that were alive at
  // the last creation.
  std::erase_if(Surfaces, [](const auto& weak) { return weak.expired(); });
  auto surface = std::make_shared<TPlatformSurface>(TBitmap(width, height), Compositor);
  Surfaces.push_back(surface);
  return surface;
}

THResult TDisplay::CreateDevice() { return FailDeviceCreation ? DDERR_NODIRECTDRAWHW : DD_OK; }

THResult TDisplay::CreateSurface(int width, int height, bool systemMemory, TPlatformSurfacePtr& surface) {
  if (systemMemory ? FailSystemSurfaces : FailVideoSurfaces)
    return systemMemory ? DDERR_OUTOFMEMORY : DDERR_OUTOFVIDEOMEMORY;
  surface = Make(width, height);
  surface->VideoMemory = !systemMemory;
  return DD_OK;
}

THResult TDisplay::CreatePrimarySurface(TPlatformSurfacePtr& surface) {
  if (FailPrimarySurfaces) return DDERR_OUTOFVIDEOMEMORY;
  // A primary has an empty bitmap of its own; its pixels are the window's framebuffer.
  surface = Make(0, 0);
  surface->Primary = true;
  surface->VideoMemory = true;
  return DD_OK;
}

THResult TDisplay::SetClipWindow(TPlatformSurface& primary, TWindow* window) {
  if (FailClippers) return DDERR_GENERIC;
  primary.ClipWindow = window;
  return DD_OK;
}

void TDisplay::LoseAllSurfaces() {
  for (const auto& weak : Surfaces)
    if (TPlatformSurfacePtr surface = weak.lock()) {
      surface->Lost = true;
      // Pixels() lands queued copies first, so none of them can land later over the fill.
      surface->Pixels().Fill(surface->Raw().Bounds(), LostPixel);
    }
}

THResult TDisplay::Restore(TPlatformSurface& surface) {
  // A surface that is not lost succeeds even when FailRestore is set.
  if (!surface.Lost) return DD_OK;
  if (FailRestore) return DDERR_GENERIC;
  // Only the flag is cleared; the pixels keep LostPixel until the caller redraws them.
  surface.Lost = false;
  return DD_OK;
}

THResult TDisplay::ColorFill(TPlatformSurface& surface, TPixel value) {
  if (surface.Lost) return DDERR_SURFACELOST;
  Compositor->Land();
  if (!surface.Primary) {
    surface.Pixels().Fill(surface.Raw().Bounds(), value);
    return DD_OK;
  }
  // A missing or destroyed clip window is success with nothing drawn.
  if (!surface.ClipWindow || !Manager.IsWindow(surface.ClipWindow)) return DD_OK;
  TWindow& top = surface.ClipWindow->TopLevel();
  TRegion region = Manager.VisibleRegion(surface.ClipWindow);
  TBitmap& screen = top.Framebuffer();
  for (const TRect& r : region.Rects) screen.Fill(r, value);
  // Only a native top-level window with a non-empty visible region is presented.
  if (top.Native && !region.IsEmpty()) Manager.Backend().Present(top, region.Bounds());
  return DD_OK;
}

THResult TDisplay::BltFast(TPlatformSurface& dst, TPoint to, const TPlatformSurfacePtr& src, const TRect& from,
                           bool keyed) {
  // BltFast never clips: the target must lie inside `dst` and `from` inside `src`, and any primary
  // is refused.
  if (dst.Primary) return DDERR_BLTFASTCANTCLIP;
  if (dst.Lost || src->Lost) return DDERR_SURFACELOST;
  TRect target = RectOfSize(to.X, to.Y, from.Width(), from.Height());
  if (from.IsEmpty() || !dst.Raw().Bounds().Encloses(target) || !src->Raw().Bounds().Encloses(from))
    return DDERR_BLTFASTCANTCLIP;
  // A copy within one surface may overlap itself, so it is not queued.
  if (src.get() == &dst) [[unlikely]]
    return CopyWithin(dst, to, from, keyed);
  // Queued: the pixels land before any of any surface is next looked at.
  Compositor->Queue(dst, to, *src, from, keyed);
  return DD_OK;
}

// Within one surface the rectangles may overlap: copies from the pixels as
// they were before.
THResult TDisplay::CopyWithin(TPlatformSurface& surface, TPoint to, const TRect& from, bool keyed) {
  Compositor->Land();
  // Taken after landing, so the pixels copied from include every queued copy.
  TBitmap before = surface.Raw();
  Compositor->CopyNow(surface, surface, before, {{to, from}}, keyed);
  return DD_OK;
}

THResult TDisplay::Blt(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from, bool keyed) {
  if (dst.Lost || src.Lost) return DDERR_SURFACELOST;
  // Unlike BltFast, Blt lands what is queued and copies at once.
  Compositor->Land();
  if (dst.Primary) return BltToScreen(dst, to, src, from, keyed);
  // The clip is one rectangle: the destination bounds cut to `to`.
  std::vector<TCopyPart> parts = ClippedParts({dst.Raw().Bounds().Intersect(to)}, to, from, src.Raw().Bounds());
  if (&src == &dst) {
    // Overlapping rectangles copy from the pixels as they were before.
    TBitmap before = src.Raw();
    Compositor->CopyNow(dst, src, before, parts, keyed);
  } else {
    Compositor->CopyNow(dst, src, src.Raw(), parts, keyed);
  }
  return DD_OK;
}

// A copy to a primary surface: into the part of the window's framebuffer no
// sibling covers, `to` in screen coordinates.
THResult TDisplay::BltToScreen(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from,
                               bool keyed) {
  if (!dst.ClipWindow || !Manager.IsWindow(dst.ClipWindow)) return DD_OK;
  TWindow& top = dst.ClipWindow->TopLevel();
  TPoint screen = top.ClientToScreen({0, 0});
  // Screen coordinates become framebuffer ones: with the client origin at (100,50), `to`
  // (110,60)-(130,80) becomes (10,10)-(30,30).
  TRect target = to.Offset(-screen.X, -screen.Y);
  TRegion clip = Manager.VisibleRegion(dst.ClipWindow);
  clip.Intersect(target);
  clip.Intersect(std::as_const(top).Framebuffer().Bounds());
  uint64_t changesBefore = top.FramebufferChanges();
  TRect changed = Compositor->Present(top.Framebuffer(), changesBefore, src, {&dst, from, target, &clip.Rects},
                                      ClippedParts(clip.Rects, target, from, src.Raw().Bounds()), keyed);
  // Only the rectangle Present reports as changed goes to the backend.
  if (top.Native && !changed.IsEmpty()) Manager.Backend().Present(top, changed);
  return DD_OK;
}

THResult TDisplay::GetDC(TPlatformSurface& surface, TBitmap*& bitmap) {
  bitmap = nullptr;
  // `bitmap` stays null on every failure, and a primary never gives a device context.
  if (surface.Lost || FailDeviceContexts || surface.Primary) return DDERR_CANTCREATEDC;
  Compositor->Land();
  // Drawing through it counts as writing where the canvas draws
  // (PixelsOfRows), not here.
  bitmap = &surface.Raw();
  return DD_OK;
}

void TDisplay::WaitVerticalBlank() { Manager.Backend().WaitVerticalBlank(); }
