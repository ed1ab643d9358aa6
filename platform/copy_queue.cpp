#include "platform/copy_queue.h"

#include <algorithm>
#include <climits>

#include "platform/pixel_rows.h"

void TCopyQueue::AddKeyed(TPlatformSurface& dst, TPoint to, TPlatformSurface& src, const TRect& from) {
  const TBitmap& in = src.Bitmap;
  const auto& runs = src.OpaqueRuns();
  for (int top = from.Top; top < from.Bottom;) {
    int bottom = std::min(src.SameRunsUntil(top), from.Bottom);
    for (const TPlatformSurface::TRun& run : runs[size_t(top)]) {
      int left = std::max(run.Start, from.Left), right = std::min(run.Start + run.Length, from.Right);
      if (left < right)
        Rows.push_back({in.Row(top) + left, in.Width(), &dst, to.X + left - from.Left, right - left,
                        to.Y + top - from.Top, to.Y + bottom - from.Top, Count});
    }
    top = bottom;
  }
}

void TCopyQueue::CarryOutQueued() {
  for (TPlatformSurface* target : Targets) target->QueuedAsTarget = false;
  for (TPlatformSurface* source : Sources) source->QueuedAsSource = false;
  if (Targets.size() == 1) {
    ComposeRows(Targets.front()->Bitmap, Rows);
  } else {
    // No destination is another copy's source (see Add), so each one can
    // be composed on its own.
    for (TPlatformSurface* target : Targets) {
      OneTarget.clear();
      std::copy_if(Rows.begin(), Rows.end(), std::back_inserter(OneTarget),
                   [&](const TRowCopy& row) { return row.Dst == target; });
      ComposeRows(target->Bitmap, OneTarget);
    }
  }
  Rows.clear();
  Targets.clear();
  Sources.clear();
  Count = 0;
}

// The copies starting on a row come in queue order; merged with the active
// ones, every row's copies stay in queue order.
void TCopyQueue::Admit(const std::vector<TRowCopy>& rows, uint32_t first) {
  Starting.clear();
  for (uint32_t i = first; i != NoRowCopy; i = NextStarting[i]) Starting.push_back(rows[i]);
  Merged.clear();
  std::merge(Active.begin(), Active.end(), Starting.begin(), Starting.end(), std::back_inserter(Merged),
             [](const TRowCopy& a, const TRowCopy& b) { return a.Order < b.Order; });
  Active.swap(Merged);
}

// Row by row from the top: the copies starting on a row join the active
// ones in queue order, every active one lands its row, and those whose
// last row it was leave.
void TCopyQueue::ComposeRows(TBitmap& out, const std::vector<TRowCopy>& rows) {
  FirstStarting.assign(size_t(out.Height()), NoRowCopy);
  NextStarting.resize(rows.size());
  int top = INT_MAX, bottom = INT_MIN;
  for (size_t i = rows.size(); i-- > 0;) {
    const TRowCopy& row = rows[i];
    NextStarting[i] = FirstStarting[size_t(row.Top)];
    FirstStarting[size_t(row.Top)] = uint32_t(i);
    top = std::min(top, row.Top);
    bottom = std::max(bottom, row.Bottom);
  }
  Active.clear();
  int leaving = INT_MAX;  // the first row after some active copy's last
  for (int y = top; y < bottom; ++y) {
    if (uint32_t first = FirstStarting[size_t(y)]; first != NoRowCopy) {
      Admit(rows, first);
      for (const TRowCopy& a : Active) leaving = std::min(leaving, a.Bottom);
    }
    TPixel* line = out.Row(y);
    for (const TRowCopy& a : Active) CopyPixelRow(line + a.Left, a.Source + (y - a.Top) * a.SourceStride, a.Width);
    if (y + 1 == leaving) {
      std::erase_if(Active, [&](const TRowCopy& a) { return a.Bottom == leaving; });
      leaving = INT_MAX;
      for (const TRowCopy& a : Active) leaving = std::min(leaving, a.Bottom);
    }
  }
}
