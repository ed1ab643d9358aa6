#pragma once
// Copies between off-screen surfaces are not carried out when asked for but
// queued, and carried out together the moment anything else looks at or
// changes any surface's pixels. A frame of the map view is some 750 copies
// of 25-pixel-wide tiles: one after the other they write 25 short pieces of
// 25 rows each, all over the picture; together they write the destination
// row by row from left to right, which the memory system handles much
// faster. The result is the same pixel for pixel: within every row the
// copies land in the order they were asked for.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"

class TCopyQueue {
 public:
  // Queues a copy of `from` of `src` to `to` of `dst`, both already clipped;
  // `keyed` leaves out the source's key-coloured pixels. A copy that reads
  // a surface with copies still to land in it, or writes one that queued
  // copies read, first carries out what is queued.
  void Add(TPlatformSurface& dst, TPoint to, TPlatformSurface& src, const TRect& from, bool keyed);
  // Carries out every queued copy; nothing when none is queued.
  void CarryOut() {
    if (!Copies.empty()) CarryOutQueued();
  }
  bool Empty() const { return Copies.empty(); }

 private:
  struct TCopy {
    TPlatformSurface* Dst;
    TPlatformSurface* Src;
    TPoint To;
    TRect From;
    bool Keyed;
  };
  // A plain copy of a rectangle as the destination's rows see it. A keyed
  // copy becomes several: one per opaque run of the source, over the rows
  // that share their runs.
  struct TRowCopy {
    const TPixel* Source;    // its first pixel in the current row
    ptrdiff_t SourceStride;  // pixels from one source row to the next
    int Left, Width;         // in the destination
    int Top, Bottom;
    uint32_t Order;  // the position of the copy it comes from in the queue
  };

  void CarryOutQueued();
  void Compose(TPlatformSurface& dst, const std::vector<TCopy>& copies);
  void AddKeyedRows(TPlatformSurface& src, const TCopy& copy, uint32_t order);
  void ComposeRows(TBitmap& out);
  void Admit(uint32_t first);

  std::vector<TCopy> Copies;
  // Scratch kept between frames so carrying out allocates nothing.
  std::vector<TCopy> OneTarget;
  std::vector<TRowCopy> Rows;
  // The row copies starting on each destination row, as linked lists in
  // queue order: heads by row, and the next of each row copy.
  static constexpr uint32_t NoRowCopy = UINT32_MAX;
  std::vector<uint32_t> FirstStarting;
  std::vector<uint32_t> NextStarting;
  // The row copies landing on the current row, in queue order.
  std::vector<TRowCopy> Active;
  std::vector<TRowCopy> Starting, Merged;
};
