#include "platform/copy_queue.h"

#include <algorithm>
#include <climits>

#include "platform/pixel_rows.h"

void TCopyQueue::Add(TPlatformSurface& dst, TPoint to, TPlatformSurface& src, const TRect& from, bool keyed) {
  // Copies are carried out row by row across the whole queue: that gives
  // the same pixels as one after the other only while no queued copy reads
  // what another one writes.
  if (src.QueuedAsTarget || dst.QueuedAsSource) CarryOut();
  Copies.push_back({&dst, &src, to, from, keyed});
  dst.QueuedAsTarget = true;
  src.QueuedAsSource = true;
}

void TCopyQueue::CarryOutQueued() {
  for (const TCopy& c : Copies) c.Dst->QueuedAsTarget = c.Src->QueuedAsSource = false;
  TPlatformSurface* first = Copies.front().Dst;
  if (std::all_of(Copies.begin(), Copies.end(), [&](const TCopy& c) { return c.Dst == first; })) {
    Compose(*first, Copies);
  } else {
    // No destination is another copy's source (see Add), so each one can
    // be composed on its own.
    std::vector<TPlatformSurface*> composed;
    for (const TCopy& c : Copies) {
      if (std::find(composed.begin(), composed.end(), c.Dst) != composed.end()) continue;
      composed.push_back(c.Dst);
      OneTarget.clear();
      std::copy_if(Copies.begin(), Copies.end(), std::back_inserter(OneTarget),
                   [&](const TCopy& d) { return d.Dst == c.Dst; });
      Compose(*c.Dst, OneTarget);
    }
  }
  Copies.clear();
}

void TCopyQueue::Compose(TPlatformSurface& dst, const std::vector<TCopy>& copies) {
  Rows.clear();
  for (size_t i = 0; i < copies.size(); ++i) {
    const TCopy& c = copies[i];
    if (c.Keyed && !c.Src->FullyOpaque()) {
      AddKeyedRows(*c.Src, c, uint32_t(i));
      continue;
    }
    const TBitmap& in = c.Src->Bitmap;
    Rows.push_back({in.Row(c.From.Top) + c.From.Left, in.Width(), c.To.X, c.From.Width(), c.To.Y,
                    c.To.Y + c.From.Height(), uint32_t(i)});
  }
  ComposeRows(dst.Bitmap);
}

void TCopyQueue::AddKeyedRows(TPlatformSurface& src, const TCopy& c, uint32_t order) {
  const TBitmap& in = src.Bitmap;
  const auto& runs = src.OpaqueRuns();
  for (int top = c.From.Top; top < c.From.Bottom;) {
    int bottom = std::min(src.SameRunsUntil(top), c.From.Bottom);
    for (const TPlatformSurface::TRun& run : runs[size_t(top)]) {
      int left = std::max(run.Start, c.From.Left), right = std::min(run.Start + run.Length, c.From.Right);
      if (left < right)
        Rows.push_back({in.Row(top) + left, in.Width(), c.To.X + left - c.From.Left, right - left,
                        c.To.Y + top - c.From.Top, c.To.Y + bottom - c.From.Top, order});
    }
    top = bottom;
  }
}

// The copies starting on a row come in queue order; merged with the active
// ones, every row's copies stay in queue order.
void TCopyQueue::Admit(uint32_t first) {
  Starting.clear();
  for (uint32_t i = first; i != NoRowCopy; i = NextStarting[i]) Starting.push_back(Rows[i]);
  Merged.clear();
  std::merge(Active.begin(), Active.end(), Starting.begin(), Starting.end(), std::back_inserter(Merged),
             [](const TRowCopy& a, const TRowCopy& b) { return a.Order < b.Order; });
  Active.swap(Merged);
}

// Row by row from the top: the copies starting on a row join the active
// ones in queue order, every active one lands its row, and those whose
// last row it was leave.
void TCopyQueue::ComposeRows(TBitmap& out) {
  FirstStarting.assign(size_t(out.Height()), NoRowCopy);
  NextStarting.resize(Rows.size());
  int top = INT_MAX, bottom = INT_MIN;
  for (size_t i = Rows.size(); i-- > 0;) {
    const TRowCopy& row = Rows[i];
    NextStarting[i] = FirstStarting[size_t(row.Top)];
    FirstStarting[size_t(row.Top)] = uint32_t(i);
    top = std::min(top, row.Top);
    bottom = std::max(bottom, row.Bottom);
  }
  Active.clear();
  int leaving = INT_MAX;  // the first row after some active copy's last
  for (int y = top; y < bottom; ++y) {
    if (uint32_t first = FirstStarting[size_t(y)]; first != NoRowCopy) {
      Admit(first);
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
