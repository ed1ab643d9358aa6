#include "platform/compose/compose.h"

#include <algorithm>
#include <cstring>

#include "platform/compose/pixel_rows.h"
#include "platform/display.h"

namespace {
// One row of a keyed copy: only the opaque runs of source row `y` within
// `from` land in destination row `out`.
void CopyKeyedRow(TPixel* out, const TOpaqueRuns& runs, const TBitmap& in, int y, const TRect& from) {
  const TPixel* row = in.Row(y);
  for (const TOpaqueRuns::TRun& run : runs.Row(y)) {
    int left = std::max(run.Start, from.Left), right = std::min(run.Start + run.Length, from.Right);
    if (left < right) CopyPixelRow(out + (left - from.Left), row + left, right - left);
  }
}

// Copies only the rows that differ and answers where they lie: a view that
// is redrawn unchanged on every frame then costs the screen nothing. With
// `written`, rows of the source not written since the screen last got them
// are known to be the same without comparing.
TRect CopyChangedRows(TBitmap& dst, const TBitmap& src, const TCopyPart& part, const uint8_t* written) {
  TRect changed;
  const TRect& from = part.Source;
  size_t bytes = size_t(from.Width()) * sizeof(TPixel);
  for (int y = from.Top; y < from.Bottom; ++y) {
    if (written && !written[y]) continue;
    TPixel* out = dst.Row(y - from.Top + part.At.Y) + part.At.X;
    const TPixel* in = src.Row(y) + from.Left;
    if (std::memcmp(out, in, bytes) == 0) continue;
    std::memcpy(out, in, bytes);
    changed = changed.Union(RectOfSize(part.At.X, y - from.Top + part.At.Y, from.Width(), 1));
  }
  return changed;
}
}  // namespace

TCompositor::TCompositor() = default;

TSurfaceRecord& TCompositor::Enrol(const TPlatformSurface& surface) {
  auto& record = Records[&surface];
  record = std::make_unique<TSurfaceRecord>(++SurfacesMade, surface.Height());
  return *record;
}

void TCompositor::Forget(const TPlatformSurface& surface) {
  if (surface.Record().QueuedAsTarget || surface.Record().QueuedAsSource) Land();
  Records.erase(&surface);
}

void TCompositor::Written(const TPlatformSurface& surface, int top, int bottom) {
  surface.Record().Written(top, bottom, surface.Height());
}

// The opaque runs a keyed copy from `src` goes by; none when it copies as
// a plain one.
const TOpaqueRuns* TCompositor::KeyedRuns(const TPlatformSurface& src, bool keyed) {
  if (!keyed) return nullptr;
  TSurfaceRecord& record = src.Record();
  const TOpaqueRuns& runs = record.Runs.Of(src.Raw(), src.ColorKey(), record.Writes);
  return runs.AllOpaque() ? nullptr : &runs;
}

void TCompositor::CopyPart(TBitmap& out, const TBitmap& in, const TCopyPart& part, const TOpaqueRuns* runs) {
  const TRect& from = part.Source;
  if (runs) {
    for (int y = from.Top; y < from.Bottom; ++y)
      CopyKeyedRow(out.Row(y - from.Top + part.At.Y) + part.At.X, *runs, in, y, from);
    return;
  }
  TPixel* row = out.Row(part.At.Y) + part.At.X;
  const TPixel* source = in.Row(from.Top) + from.Left;
  for (int y = from.Top; y < from.Bottom; ++y, row += out.Width(), source += in.Width())
    CopyPixelRow(row, source, from.Width());
}

void TCompositor::CopyNow(TPlatformSurface& dst, const TPlatformSurface& src, const TBitmap& in,
                          const std::vector<TCopyPart>& parts, bool keyed) {
  // Taken before the first part lands: `in` may be a snapshot of `dst`.
  const TOpaqueRuns* runs = KeyedRuns(src, keyed);
  for (const TCopyPart& part : parts) {
    CopyPart(dst.Raw(), in, part, runs);
    Written(dst, part.At.Y, part.At.Y + part.Source.Height());
  }
}

// A plain copy of a picture to the place it was presented before compares
// only the rows written since, as long as nothing else has written to the
// screen meanwhile.
TRect TCompositor::Present(TBitmap& screen, uint64_t screenChanges, const TPlatformSurface& src,
                           const TPresentPlace& place, const std::vector<TCopyPart>& parts, bool keyed) {
  TSurfaceRecord& record = src.Record();
  auto& last = record.LastPresent;
  uint64_t primary = place.Primary->Record().Serial;
  bool shownBefore = !keyed && last.Primary == primary && last.From == place.From && last.Target == place.Target &&
                     last.Clip == *place.Clip && last.ScreenChanges == screenChanges;
  TRect changed;
  const TOpaqueRuns* runs = KeyedRuns(src, keyed);
  for (const TCopyPart& part : parts) {
    if (keyed) {
      CopyPart(screen, src.Raw(), part, runs);
      changed = changed.Union(RectOfSize(part.At.X, part.At.Y, part.Source.Width(), part.Source.Height()));
    } else {
      changed = changed.Union(
          CopyChangedRows(screen, src.Raw(), part, shownBefore ? record.RowsWritten.data() : nullptr));
    }
  }
  // Kept in place: this runs on every frame, and the clip rarely changes.
  last.Primary = keyed ? 0 : primary;
  last.From = place.From;
  last.Target = place.Target;
  last.Clip = *place.Clip;
  last.ScreenChanges = screenChanges + 1;  // this copy is one change
  if (!keyed) std::fill(record.RowsWritten.begin(), record.RowsWritten.end(), uint8_t(0));
  return changed;
}
