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

class TCopyQueue;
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

class TDisplay;

// One surface of the display.
class TPlatformSurface {
 public:
  TPlatformSurface() = default;
  TPlatformSurface(const TPlatformSurface&) = delete;
  TPlatformSurface& operator=(const TPlatformSurface&) = delete;
  ~TPlatformSurface();

  int Width() const { return Bitmap.Width(); }
  int Height() const { return Bitmap.Height(); }
  // The pixels, for reading or writing, with every queued copy landed (as
  // a lock of the surface would give them). A reference kept across later
  // copies sees those only after the next call.
  TBitmap& Pixels();
  // The same for reading only.
  const TBitmap& PixelsToRead() {
    CarryOutQueuedCopies();
    return Bitmap;
  }

  bool Primary = false;
  bool VideoMemory = false;
  bool Lost = false;
  TPixel ColorKey() const { return Key; }
  void SetColorKey(TPixel key);
  // Primary surfaces: the window whose visible part a copy may touch.
  TWindow* ClipWindow = nullptr;

  // For copies with the colour key: each row of the surface as runs of
  // pixels that are not the key, made when first needed and dropped when
  // the pixels or the key change.
  struct TRun {
    int Start;
    int Length;
    friend bool operator==(const TRun&, const TRun&) = default;
  };
  const std::vector<std::vector<TRun>>& OpaqueRuns() {
    if (RunsWrites != Writes || RunsKey != Key) MakeOpaqueRuns();
    return Runs;
  }
  // The row after the last one of the rows from `y` on whose runs are
  // those of row `y`: a keyed copy of those rows is a few plain ones.
  int SameRunsUntil(int y) {
    OpaqueRuns();
    return RunsUntil[size_t(y)];
  }
  // Whether no pixel has the key: then a keyed copy is a plain one.
  bool FullyOpaque() {
    OpaqueRuns();
    return AllOpaque;
  }

  // For drawing on rows `top` to `bottom` (exclusive) only: the pixels as
  // Pixels() gives them, with only those rows counted as written.
  TBitmap& PixelsOfRows(int top, int bottom);

 private:
  friend class TDisplay;
  friend class TCopyQueue;
  // Rows `top` to `bottom` may have new pixels: every writer says so here.
  void PixelsChanged(int top = 0, int bottom = INT_MAX);
  void CarryOutQueuedCopies();
  void MakeOpaqueRuns();

  TBitmap Bitmap;
  TPixel Key = 0;
  // The display's queue of copies (none for a surface made elsewhere), and
  // whether queued copies write or read this surface.
  std::shared_ptr<TCopyQueue> Queue;
  bool QueuedAsTarget = false;
  bool QueuedAsSource = false;
  // Queued copies compare what they land with what is there, to count only
  // rows that change as written, unless that rarely pays: then they skip
  // the comparing for this many compositions.
  int PlainCompositions = 0;

  // Presenting an unchanged picture again compares nothing: which rows
  // were written since the surface was last copied to a primary surface,
  // where that copy went, and the framebuffer's count of writes after it.
  uint64_t Serial = 0;  // unique among the display's surfaces
  std::vector<uint8_t> RowsWritten;
  // Every write is counted (the opaque runs below are those of one count),
  // and the rows written since the last composition of queued copies into
  // this surface are kept: composing the same copies of unchanged sources
  // again lands only those rows.
  uint64_t Writes = 1;
  int WrittenTop = 0, WrittenBottom = INT_MAX;
  struct TPresented {
    uint64_t Primary = 0;  // its serial; 0 for none
    TRect From, Target;
    std::vector<TRect> Clip;
    uint64_t Stamp = 0;  // of the framebuffer's writes, after the copy
  } LastPresent;
  std::vector<std::vector<TRun>> Runs;
  std::vector<int> RunsUntil;
  TPixel RunsKey = 0;
  uint64_t RunsWrites = 0;  // the write count they were made at
  bool AllOpaque = false;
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
  void Register(const TPlatformSurfacePtr& surface);
  THResult BltToScreen(TPlatformSurface& dst, const TRect& to, TPlatformSurface& src, const TRect& from, bool keyed);
  THResult CopyWithin(TPlatformSurface& surface, TPoint to, const TRect& from, bool keyed);
  std::vector<std::weak_ptr<TPlatformSurface>> Surfaces;
  // Copies between off-screen surfaces wait here until any pixel is looked at.
  std::shared_ptr<TCopyQueue> Queue;
  uint64_t SurfacesMade = 0;
};

