#pragma once
// The display device underneath the surface controls: off-screen surfaces of
// XRGB8888 pixels in "video" or "system" memory, primary surfaces that are a
// window's part of its top-level framebuffer (clipped to what no sibling
// covers), colour-keyed copies, colour fills, device contexts, lost surfaces
// and their restore. Results are Windows-style codes: 0 is success.
//
// Every failure the editor has to survive can be switched on here, so that
// tests reach each of those paths.
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/region.h"

class TWindow;
class TWindowManager;

using THResult = int32_t;
constexpr THResult DD_OK = 0;
constexpr THResult DDERR_GENERIC = int32_t(0x80004005);
constexpr THResult DDERR_OUTOFMEMORY = int32_t(0x8007000E);
constexpr THResult DDERR_OUTOFVIDEOMEMORY = int32_t(0x8876017C);
constexpr THResult DDERR_SURFACELOST = int32_t(0x887601C2);
constexpr THResult DDERR_BLTFASTCANTCLIP = int32_t(0x8876023E);
constexpr THResult DDERR_CANTCREATEDC = int32_t(0x88760294);
constexpr THResult DDERR_NODIRECTDRAWHW = int32_t(0x887600FF);

class TCompositor;
struct TSurfaceRecord;

// One surface of the display: pixels, a colour key and flags. The display
// makes it fast to copy through its compositor (platform/compose/), which
// keeps what it remembers of each surface beside it.
class TPlatformSurface {
 public:
  TPlatformSurface(TBitmap pixels, std::shared_ptr<TCompositor> compositor);
  TPlatformSurface(const TPlatformSurface&) = delete;
  TPlatformSurface& operator=(const TPlatformSurface&) = delete;
  ~TPlatformSurface();

  int Width() const { return Bitmap.Width(); }
  int Height() const { return Bitmap.Height(); }
  // The pixels, for reading or writing, with every queued copy landed (as
  // a lock of the surface would give them). A reference kept across later
  // copies sees those only after the next call.
  TBitmap& Pixels() { return PixelsOfRows(0, INT_MAX); }
  // The same for reading only.
  const TBitmap& PixelsToRead();
  // For drawing on rows `top` to `bottom` (exclusive) only: the pixels as
  // Pixels() gives them, with only those rows counted as written.
  TBitmap& PixelsOfRows(int top, int bottom);
  // The pixels as they are, copies still queued not landed and writes not
  // counted: for the display and its compositor only.
  TBitmap& Raw() { return Bitmap; }
  const TBitmap& Raw() const { return Bitmap; }
  // Where the compositor keeps what it remembers of this surface; the
  // surface itself never looks at it.
  TSurfaceRecord& Record() const { return *CompositorRecord; }

  bool Primary = false;
  bool VideoMemory = false;
  bool Lost = false;
  TPixel ColorKey() const { return Key; }
  void SetColorKey(TPixel key);
  // Primary surfaces: the window whose visible part a copy may touch.
  TWindow* ClipWindow = nullptr;

 private:
  TBitmap Bitmap;
  TPixel Key = 0;
  // Shared: a surface may outlive its display.
  std::shared_ptr<TCompositor> Compositor;
  TSurfaceRecord* CompositorRecord;
};

using TPlatformSurfacePtr = std::shared_ptr<TPlatformSurface>;

class TDisplay {
 public:
  explicit TDisplay(TWindowManager& manager);

  // Switches for the failures the editor must survive.
  bool FailDeviceCreation = false;
  bool FailPrimarySurfaces = false;
  bool FailClippers = false;
  bool FailVideoSurfaces = false;
  bool FailSystemSurfaces = false;
  bool FailRestore = false;
  bool FailDeviceContexts = false;
  // Copies land with the processor's 32-byte moves where it has them; tests
  // switch them off to check the 16-byte ones too.
  void UseWideMoves(bool use);

  THResult CreateDevice();
  THResult CreateSurface(int width, int height, bool systemMemory, TPlatformSurfacePtr& surface);
  THResult CreatePrimarySurface(TPlatformSurfacePtr& surface);
  THResult SetClipWindow(TPlatformSurface& primary, TWindow* window);
  // What a display-mode change does: every surface's pixels are gone.
  void LoseAllSurfaces();
  THResult Restore(TPlatformSurface& surface);

  THResult ColorFill(TPlatformSurface& surface, TPixel value);
  // A copy to an off-screen surface; `src` is already clipped to both. It is
  // queued: its pixels land before any of any surface is next looked at.
  THResult BltFast(TPlatformSurface& dst, TPoint to, const TPlatformSurfacePtr& src, const TRect& from, bool keyed);
  // A copy through the destination's clipper; on a primary surface `to` is in
  // screen coordinates.
  THResult Blt(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from, bool keyed);
  // The bitmap a device context draws on, or none when it cannot be had.
  THResult GetDC(TPlatformSurface& surface, TBitmap*& bitmap);
  void WaitVerticalBlank();

  TWindowManager& Manager;

 private:
  TPlatformSurfacePtr Make(int width, int height);
  THResult BltToScreen(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from, bool keyed);
  THResult CopyWithin(TPlatformSurface& surface, TPoint to, const TRect& from, bool keyed);
  std::vector<std::weak_ptr<TPlatformSurface>> Surfaces;
  std::shared_ptr<TCompositor> Compositor;
};

