#pragma once
// How the display's copies, fills and presents are made fast. Nothing here
// changes a pixel's value: every part gives what the plain operation in
// display.cpp describes. The display (display.cpp, with its surfaces) is the
// only caller; what is remembered of a surface is its TSurfaceRecord, kept
// here, and the surface only points at it.
//
// A frame of the map view is some 750 copies of 25-pixel-wide tiles, then
// the cursor, then a present. What makes that fast, with what each saves
// (frame benchmark, map view of 697 x 577, LTO build):
// - Copies between off-screen surfaces are queued and land together, row by
//   row across all of them, when any pixel is next looked at (copy_queue.h):
//   the destination is written in order instead of in 25-row pieces all
//   over it. Landing is 72 % of a frame.
// - Tiles side by side in one band land as a run, without looking at each
//   one's place or width, and a row copy of a tile's width is a few vector
//   moves, 32-byte ones on 32-byte boundaries where the processor has them
//   (pixel_rows.h): unaligned 32-byte moves were 6 us slower a frame.
// - Keyed copies are split once into copies of the source's opaque runs
//   (TOpaqueRuns), remade only when the source's pixels or key change.
// - A composition that repeats the last one from unchanged sources lands
//   only the rows written over since; one that differs lands each row beside
//   the real one and keeps only the rows that change as written, so that the
//   present compares only those with the screen. A view that changed most of
//   its rows (scrolled) stops comparing after 100 rows and for a stretch of
//   compositions: a frame that compares every row took 97 us, now 79 us; 66
//   us without comparing.
// - A present of a picture to the place it was presented before copies
//   only rows written since, as long as nothing else wrote to the screen:
//   an unchanged view costs the screen nothing.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/compose/copy_queue.h"
#include "platform/compose/surface_record.h"

class TPlatformSurface;

// One piece of a clipped copy: `Source` of the source lands at `At`.
struct TCopyPart {
  TPoint At;
  TRect Source;
};

// Where a present goes: the primary surface, the source's rectangle, the
// target on the screen and the clip, all as the display worked them out.
struct TPresentPlace {
  const TPlatformSurface* Primary;
  TRect From, Target;
  const std::vector<TRect>* Clip;
};

class TCompositor {
 public:
  TCompositor();

  // Every surface of the display is enrolled when made and forgotten when
  // it goes (what is queued to or from it lands first).
  TSurfaceRecord& Enrol(const TPlatformSurface& surface);
  void Forget(const TPlatformSurface& surface);
  // Rows `top` to `bottom` (exclusive) of `surface` may have new pixels:
  // every writer that bypasses the operations below says so here.
  void Written(const TPlatformSurface& surface, int top = 0, int bottom = INT_MAX);

  // Queues a copy between off-screen surfaces (see TCopyQueue::Add).
  void Queue(TPlatformSurface& dst, TPoint to, TPlatformSurface& src, const TRect& from, bool keyed) {
    Copies.Add(dst, to, src, from, keyed);
  }
  // Lands every queued copy.
  void Land() { Copies.CarryOut(); }
  void UseWideMoves(bool use) { Copies.UseWideMoves(use); }

  // Copies `parts` of `in` (the pixels of `src`, or a snapshot of them) into
  // `dst` now, leaving out the source's key-coloured pixels when `keyed`.
  void CopyNow(TPlatformSurface& dst, const TPlatformSurface& src, const TBitmap& in,
               const std::vector<TCopyPart>& parts, bool keyed);
  // Copies `parts` of `src` onto `screen`, whose change count before this
  // copy is `screenChanges`; answers the area that changed.
  TRect Present(TBitmap& screen, uint64_t screenChanges, const TPlatformSurface& src, const TPresentPlace& place,
                const std::vector<TCopyPart>& parts, bool keyed);

 private:
  const TOpaqueRuns* KeyedRuns(const TPlatformSurface& src, bool keyed);
  static void CopyPart(TBitmap& out, const TBitmap& in, const TCopyPart& part, const TOpaqueRuns* runs);

  std::unordered_map<const TPlatformSurface*, std::unique_ptr<TSurfaceRecord>> Records;
  uint64_t SurfacesMade = 0;
  TCopyQueue Copies;
};
