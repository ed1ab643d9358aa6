#pragma once
// What the compositor remembers of each surface of the display, kept by the
// compositor: the surface is pixels, a colour key and flags, and only knows
// where its record is.
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/types.h"

// Each row of a picture as runs of pixels that are not the colour key, for
// copies with the key: made when first needed, remade after the pixels or
// the key change.
class TOpaqueRuns {
 public:
  struct TRun {
    int Start;
    int Length;
    friend bool operator==(const TRun&, const TRun&) = default;
  };
  // The runs of `pixels` with `key` as they were at write count `writes`.
  const TOpaqueRuns& Of(const TBitmap& pixels, TPixel key, uint64_t writes) {
    if (!Made || MadeAt != writes || Key != key) Make(pixels, key, writes);
    return *this;
  }
  const std::vector<TRun>& Row(int y) const { return Runs[size_t(y)]; }
  // The row after the last one of the rows from `y` on whose runs are
  // those of row `y`: a keyed copy of those rows is a few plain ones.
  int SameUntil(int y) const { return Until[size_t(y)]; }
  // Whether no pixel has the key: then a keyed copy is a plain one.
  bool AllOpaque() const { return Opaque; }

 private:
  void Make(const TBitmap& pixels, TPixel key, uint64_t writes);
  std::vector<std::vector<TRun>> Runs;
  std::vector<int> Until;
  TPixel Key = 0;
  uint64_t MadeAt = 0;
  bool Made = false;
  bool Opaque = false;
};

struct TSurfaceRecord {
  TSurfaceRecord(uint64_t serial, int height) : Serial(serial), RowsWritten(size_t(height), 1) {}
  // Rows `top` to `bottom` (exclusive) of a surface `height` rows tall may
  // have new pixels.
  void Written(int top, int bottom, int height);

  uint64_t Serial;  // unique among the display's surfaces, never reused
  // Whether queued copies write or read the surface.
  bool QueuedAsTarget = false;
  bool QueuedAsSource = false;
  // Every write is counted: the opaque runs are those of one count, and a
  // composition repeated from sources with unchanged counts repeats pixels.
  uint64_t Writes = 1;
  // Rows written since the surface was last presented.
  std::vector<uint8_t> RowsWritten;
  // Rows written since the last composition of queued copies into it.
  int WrittenTop = 0, WrittenBottom = INT_MAX;
  // Queued copies into it compare what they land with what is there, to
  // count only rows that change as written, unless that rarely pays: then
  // they skip the comparing for this many compositions.
  int PlainCompositions = 0;
  // Where it was last presented, and the screen's change count after that.
  struct {
    uint64_t Primary = 0;  // the primary surface's serial; 0 for none
    TRect From, Target;
    std::vector<TRect> Clip;
    uint64_t ScreenChanges = 0;
  } LastPresent;
  TOpaqueRuns Runs;
};
