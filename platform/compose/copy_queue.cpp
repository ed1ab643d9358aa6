#include "platform/compose/copy_queue.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/compose/pixel_rows.h"

// Notes the surfaces of a copy as queued to or from, once each.
void TCopyQueue::Enlist(TPlatformSurface& dst, TPlatformSurface& src) {
  TSurfaceRecord &target = dst.Record(), &source = src.Record();
  if (!target.QueuedAsTarget) Targets.push_back(&dst);
  if (!source.QueuedAsSource) Sources.push_back(&src);
  target.QueuedAsTarget = source.QueuedAsSource = true;
}

void TCopyQueue::AddKeyed(TPlatformSurface& dst, TPoint to, const TPlatformSurface& src, const TOpaqueRuns& runs,
                          const TRect& from) {
  const TBitmap& in = src.Raw();
  for (int top = from.Top; top < from.Bottom;) {
    int bottom = std::min(runs.SameUntil(top), from.Bottom);
    for (const TOpaqueRuns::TRun& run : runs.Row(top)) {
      int left = std::max(run.Start, from.Left), right = std::min(run.Start + run.Length, from.Right);
      if (left < right)
        Rows.push_back({in.Row(top) + left, in.Width(), &dst, to.X + left - from.Left, right - left,
                        to.Y + top - from.Top, to.Y + bottom - from.Top});
    }
    top = bottom;
  }
}

void TCopyQueue::CarryOutQueued() {
  for (TPlatformSurface* target : Targets) target->Record().QueuedAsTarget = false;
  for (TPlatformSurface* source : Sources) source->Record().QueuedAsSource = false;
  if (Targets.size() == 1) {
    TSurfaceRecord& record = Targets.front()->Record();
    ComposeInto(*Targets.front(), record, Rows, RepeatsLast(record));
    RememberLast(record);
  } else {
    // No destination is another copy's source (see Add), so each one can
    // be composed on its own.
    Last.Target = 0;
    for (TPlatformSurface* target : Targets) {
      OneTarget.clear();
      std::copy_if(Rows.begin(), Rows.end(), std::back_inserter(OneTarget),
                   [&](const TRowCopy& row) { return row.Dst == target; });
      ComposeInto(*target, target->Record(), OneTarget, false);
    }
  }
  Rows.clear();
  Targets.clear();
  Sources.clear();
}

// The same copies as last time, into the same surface, from sources written
// to by nothing since, give the same pixels: only rows that something else
// wrote over since need landing again. Anything else lands every row.
void TCopyQueue::ComposeInto(TPlatformSurface& target, TSurfaceRecord& record, const TRowCopies& rows,
                             bool repeated) {
  if (repeated) ComposeRows(target, record, rows, record.WrittenTop, record.WrittenBottom);
  else ComposeRows(target, record, rows, 0, INT_MAX);
  // What the composition wrote is what the next identical one would write.
  record.WrittenTop = INT_MAX;
  record.WrittenBottom = INT_MIN;
}

bool TCopyQueue::RepeatsLast(const TSurfaceRecord& target) const {
  if (Last.Target != target.Serial || Last.Sources.size() != Sources.size()) return false;
  for (size_t i = 0; i < Sources.size(); ++i)
    if (Last.Sources[i] != std::pair(Sources[i]->Record().Serial, Sources[i]->Record().Writes)) return false;
  return Rows == Last.Rows;
}

// Keeps the queue's copies (by swapping: a frame's worth is not copied) and
// the sources' write counts.
void TCopyQueue::RememberLast(const TSurfaceRecord& target) {
  Last.Target = target.Serial;
  Last.Rows.swap(Rows);
  Last.Sources.clear();
  for (const TPlatformSurface* source : Sources) Last.Sources.emplace_back(source->Record().Serial, source->Record().Writes);
}

// The copies starting on a row come in queue order; merged with the active
// ones, every row's copies stay in queue order.
void TCopyQueue::Admit(const TRowCopies& rows, uint32_t first) {
  size_t starting = 0;
  for (uint32_t i = first; i != NoRowCopy; i = NextStarting[i]) ++starting;
  Merged.resize(Active.size() + starting);
  auto out = Merged.begin();
  auto active = Active.begin();
  for (uint32_t i = first; i != NoRowCopy; i = NextStarting[i]) {
    while (active != Active.end() && active->Place < i) *out++ = *active++;
    *out++ = TActiveCopy(rows[i], i, RunLength[i]);
  }
  std::copy(active, Active.end(), out);
  Active.swap(Merged);
}

TCopyQueue::TActiveCopy::TActiveCopy(const TRowCopy& row, uint32_t place, uint32_t run)
    : StrideBytes(row.SourceStride * intptr_t(sizeof(TPixel))),
      Left(row.Left),
      Width(row.Width),
      Run(run),
      Bottom(row.Bottom),
      Place(place) {
  // An address, not a pointer: for row 0 it may lie outside the source.
  Origin = reinterpret_cast<intptr_t>(row.Source) - row.Top * StrideBytes;
}

// The columns from the first to the last the active copies land on, and
// whether they leave any between them out.
void TCopyQueue::FindSpan() {
  Spans.clear();
  for (const TActiveCopy& a : Active) Spans.push_back({int(a.Left), int(a.Left + a.Width)});
  std::sort(Spans.begin(), Spans.end());
  Span.Gaps = false;
  Span.Left = Span.Right = Spans.empty() ? 0 : Spans.front().first;
  for (auto [start, end] : Spans) {
    Span.Gaps = Span.Gaps || start > Span.Right;
    Span.Right = std::max(Span.Right, end);
  }
}

TCopyQueue::TCopyQueue() : WideMoves(ProcessorHasWideMoves()) {}

void TCopyQueue::UseWideMoves(bool use) { WideMoves = use && ProcessorHasWideMoves(); }

// A run's copies are side by side in Active: they have the same rows and
// follow one another in the queue, so no other copy comes between them.
// Inlined into both landings, so that the wide one inlines its moves.
template <bool Wide>
[[gnu::always_inline]] inline void TCopyQueue::LandActive(TPixel* line, int y) const {
  for (const TActiveCopy *a = Active.data(), *end = a + Active.size(); a != end;) {
    TPixel* out = line + a->Left;
    if (a->Run == 1) {
      if constexpr (Wide) CopyPixelRowWide(out, a->SourceRow(y), a->Width);
      else CopyPixelRow(out, a->SourceRow(y), a->Width);
      ++a;
      continue;
    }
    for (const TActiveCopy* last = a + a->Run; a != last; ++a, out += TileRowPixels) {
      if constexpr (Wide) CopyTileRowWide(out, a->SourceRow(y));
      else CopyTileRow(out, a->SourceRow(y));
    }
  }
}

void TCopyQueue::LandRow(TPixel* line, int y) const {
  if (WideMoves) LandRowWide(line, y);
  else LandActive<false>(line, y);
}

// Apart, so that only this landing is built for the wide moves.
VARNOCK_WIDE_MOVES void TCopyQueue::LandRowWide(TPixel* line, int y) const { LandActive<true>(line, y); }

// Lands the row beside the real one and copies it over only when it
// differs; answers whether it did.
bool TCopyQueue::LandRowIfChanged(TPixel* line, int y) {
  if (Active.empty()) return false;
  TPixel* beside = Scratch.data();
  size_t bytes = size_t(Span.Right - Span.Left) * sizeof(TPixel);
  // Columns no copy lands on keep what the row has.
  if (Span.Gaps) std::memcpy(beside + Span.Left, line + Span.Left, bytes);
  LandRow(beside, y);
  if (SamePixelRow(beside + Span.Left, line + Span.Left, Span.Right - Span.Left)) return false;
  std::memcpy(line + Span.Left, beside + Span.Left, bytes);
  return true;
}

// Whether `next` continues the run of tile rows `row` is in (see RunLength);
// both land in the destination being composed.
bool TCopyQueue::ContinuesRun(const TRowCopy& row, const TRowCopy& next) {
  return row.Width == TileRowPixels && next.Width == TileRowPixels && next.Left == row.Left + TileRowPixels &&
         next.Top == row.Top && next.Bottom == row.Bottom;
}

// The row copies starting on each row as lists in queue order, and the
// runs; answers the rows from the first copy's top to the last one's bottom.
std::pair<int, int> TCopyQueue::LinkStarts(int height, const TRowCopies& rows) {
  FirstStarting.assign(size_t(height), NoRowCopy);
  NextStarting.resize(rows.size());
  RunLength.resize(rows.size());
  int top = INT_MAX, bottom = INT_MIN;
  for (size_t i = rows.size(); i-- > 0;) {
    const TRowCopy& row = rows[i];
    RunLength[i] = i + 1 < rows.size() && ContinuesRun(row, rows[i + 1]) ? RunLength[i + 1] + 1 : 1;
    NextStarting[i] = FirstStarting[size_t(row.Top)];
    FirstStarting[size_t(row.Top)] = uint32_t(i);
    top = std::min(top, row.Top);
    bottom = std::max(bottom, row.Bottom);
  }
  return {top, bottom};
}

// Row by row from the top: the copies starting on a row join the active
// ones in queue order, every active one lands its row, and those whose
// last row it was leave. Only rows from `landTop` to `landBottom`
// (exclusive) are landed; the rows above are walked to know what lands.
//
// A view redrawn with a few cells changed lands mostly the same pixels:
// landing each row beside it and comparing tells which rows really change,
// so that presenting the view compares only those with the screen. Where
// most rows change anyway, the comparing is left out for a while.
void TCopyQueue::ComposeRows(TPlatformSurface& dst, TSurfaceRecord& record, const TRowCopies& rows, int landTop,
                             int landBottom) {
  ++record.Writes;
  // Keyed copies of nothing but key-coloured pixels, or nothing to land.
  if (rows.empty() || landTop >= landBottom) return;
  TBitmap& out = dst.Raw();
  auto [top, bottom] = LinkStarts(out.Height(), rows);
  landTop = std::max(landTop, top);
  landBottom = std::min(landBottom, bottom);
  if (landTop >= landBottom) return;
  bool compare = record.PlainCompositions == 0;
  if (compare) Scratch.resize(size_t(out.Width()));
  else --record.PlainCompositions;
  int plainFrom = compare ? landBottom : landTop;  // rows from there on land uncompared
  int rowsChanged = 0;
  int leaving = INT_MAX;  // the first row after some active copy's last
  auto activeChanged = [&] {
    leaving = INT_MAX;
    for (const TActiveCopy& a : Active) leaving = std::min(leaving, a.Bottom);
    if (compare) FindSpan();
  };
  Active.clear();
  for (int y = top; y < bottom; ++y) {
    if (uint32_t first = FirstStarting[size_t(y)]; first != NoRowCopy) {
      Admit(rows, first);
      activeChanged();
    }
    if (y >= landTop) {
      if (!compare) {
        LandRow(out.Row(y), y);
      } else if (LandRowIfChanged(out.Row(y), y)) {
        record.RowsWritten[size_t(y)] = 1;
        // Every row so far changed: the view was scrolled, and comparing
        // the rest would only cost.
        if (++rowsChanged == y + 1 - landTop && rowsChanged == ComparedBeforeGivingUp) {
          compare = false;
          plainFrom = y + 1;
        }
      }
    }
    if (y + 1 == landBottom) break;
    if (y + 1 == leaving) {
      std::erase_if(Active, [&](const TActiveCopy& a) { return a.Bottom == leaving; });
      activeChanged();
    }
  }
  if (plainFrom < landBottom) record.Written(plainFrom, landBottom, out.Height());
  // Rows landed uncompared after comparing count as changed.
  bool compared = plainFrom > landTop;
  if (compared && (rowsChanged + landBottom - plainFrom) * 2 > landBottom - landTop)
    record.PlainCompositions = PlainStretch;
}
