#pragma once
// Copies between off-screen surfaces are not carried out when asked for but
// queued, and carried out together the moment anything else looks at or
// changes any surface's pixels. A frame of the map view is some 750 copies
// of 25-pixel-wide tiles: one after the other they write 25 short pieces of
// 25 rows each, all over the picture; together they write the destination
// row by row from left to right, which the memory system handles faster.
// The result is the same pixel for pixel: within every row the copies land
// in the order they were asked for.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/compose/surface_record.h"
#include "platform/display.h"

class TCopyQueue {
 public:
  TCopyQueue();
  // Queues a copy of `from` of `src` to `to` of `dst`, both already clipped;
  // `keyed` leaves out the source's key-coloured pixels. A copy that reads
  // a surface with copies still to land in it, or writes one that queued
  // copies read, first carries out what is queued.
  void Add(TPlatformSurface& dst, TPoint to, TPlatformSurface& src, const TRect& from, bool keyed) {
    // Copies are carried out row by row across the whole queue: that gives
    // the same pixels as one after the other only while no queued copy
    // reads what another one writes.
    TSurfaceRecord &target = dst.Record(), &source = src.Record();
    if (source.QueuedAsTarget || target.QueuedAsSource || Rows.size() >= MaxQueued) [[unlikely]]
      CarryOut();
    if (!target.QueuedAsTarget || !source.QueuedAsSource) [[unlikely]]
      Enlist(dst, src);
    if (keyed && !source.Runs.Of(src.Raw(), src.ColorKey(), source.Writes).AllOpaque()) {
      AddKeyed(dst, to, src, source.Runs, from);
    } else {
      const TBitmap& in = src.Raw();
      Rows.emplace_back(in.Row(from.Top) + from.Left, in.Width(), &dst, to.X, from.Width(), to.Y,
                        to.Y + from.Height());
    }
  }
  // Carries out every queued copy; nothing when none is queued (every
  // queued copy enlists its destination).
  void CarryOut() {
    if (!Targets.empty()) CarryOutQueued();
  }
  // Rows land with 32-byte moves where the processor has them; off, with
  // 16-byte ones. The pixels are the same either way, so copies already
  // queued may land either way.
  void UseWideMoves(bool use);

 private:
  // A plain copy of a rectangle as the destination's rows see it. A keyed
  // copy becomes several: one per opaque run of the source, over the rows
  // that share their runs. They are kept in queue order.
  struct TRowCopy {
    const TPixel* Source;    // its first pixel in the top row
    ptrdiff_t SourceStride;  // pixels from one source row to the next
    TPlatformSurface* Dst;
    int Left, Width;  // in the destination
    int Top, Bottom;
    friend bool operator==(const TRowCopy&, const TRowCopy&) = default;
  };
  using TRowCopies = std::vector<TRowCopy>;

  void Enlist(TPlatformSurface& dst, TPlatformSurface& src);
  void AddKeyed(TPlatformSurface& dst, TPoint to, const TPlatformSurface& src, const TOpaqueRuns& runs,
                const TRect& from);
  void CarryOutQueued();
  void ComposeInto(TPlatformSurface& target, TSurfaceRecord& record, const TRowCopies& rows, bool repeated);
  void ComposeRows(TPlatformSurface& dst, TSurfaceRecord& record, const TRowCopies& rows, int landTop,
                   int landBottom);
  bool RepeatsLast(const TSurfaceRecord& target) const;
  void RememberLast(const TSurfaceRecord& target);
  void Admit(const TRowCopies& rows, uint32_t first);
  void FindSpan();
  void LandRow(TPixel* line, int y) const;
  void LandRowWide(TPixel* line, int y) const;
  template <bool Wide>
  void LandActive(TPixel* line, int y) const;
  bool LandRowIfChanged(TPixel* line, int y);
  std::pair<int, int> LinkStarts(int height, const TRowCopies& rows);
  static bool ContinuesRun(const TRowCopy& row, const TRowCopy& next);

  // Far more than a frame's copies: a caller that never looks at what it
  // copies does not make the queue grow without end.
  static constexpr size_t MaxQueued = 1 << 16;
  // Compositions without comparing after one that changed most rows: about
  // a second of frames while the view is scrolled.
  static constexpr int PlainStretch = 63;
  // Rows of a composition that compares that all changed, after which the
  // rest lands without comparing: more than a paint stroke changes at the
  // top of a view (four rows of tiles).
  static constexpr int ComparedBeforeGivingUp = 100;
  // Whether rows land with CopyPixelRowWide (see UseWideMoves).
  bool WideMoves;
  TRowCopies Rows;
  std::vector<TPlatformSurface*> Targets, Sources;
  // Scratch kept between frames so carrying out allocates nothing.
  TRowCopies OneTarget;
  // The row copies starting on each destination row, as linked lists in
  // queue order: heads by row, and the next of each row copy.
  static constexpr uint32_t NoRowCopy = UINT32_MAX;
  std::vector<uint32_t> FirstStarting;
  std::vector<uint32_t> NextStarting;
  // Tile-wide copies queued one after the other into the same rows, each
  // starting where the one before ends (a band of the map view's tiles),
  // are a run: they join and leave the active copies together, side by
  // side in queue order, and a row lands them without looking at where
  // each goes or how wide it is. A frame's rows are some 17 000 tile rows,
  // so every instruction left out of landing one counts. For each copy:
  // the copies from it to the end of its run (1 for a copy on its own).
  std::vector<uint32_t> RunLength;
  // The row copies landing on the current row, in queue order, with their
  // places among those being composed; rebuilt in Merged when copies join.
  // Landing a row is what a frame spends most of its time on, and it is
  // slowed by every instruction it spends per copy: each one is kept by
  // value (no indirection), with the address its source row would have on
  // destination row 0, so that a row's source is one multiply-add away.
  struct TActiveCopy {
    // Left unset, so that sizing the merge buffer writes nothing.
    TActiveCopy() {}
    TActiveCopy(const TRowCopy& row, uint32_t place, uint32_t run);
    intptr_t Origin;       // address of the source pixel for row 0
    intptr_t StrideBytes;  // from one source row to the next
    intptr_t Left;         // in the destination, in pixels
    int Width;
    uint32_t Run;  // see RunLength
    int Bottom;
    uint32_t Place;
    const TPixel* SourceRow(int y) const { return reinterpret_cast<const TPixel*>(Origin + y * StrideBytes); }
  };
  std::vector<TActiveCopy> Active, Merged;
  // The last composition when it had one destination: an untouched editor
  // queues the same copies of the same pictures frame after frame.
  struct {
    uint64_t Target = 0;  // the destination's serial; 0 for none
    TRowCopies Rows;
    std::vector<std::pair<uint64_t, uint64_t>> Sources;  // serials and write counts
  } Last;
  // A destination row landed beside the real one, to compare.
  std::vector<TPixel> Scratch;
  std::vector<std::pair<int, int>> Spans;
  struct {
    int Left = 0, Right = 0;
    bool Gaps = false;
  } Span;  // see FindSpan
};
