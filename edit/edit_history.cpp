/*
 * Begin keeps a copy of the grid; Commit compares that copy with the current grid, drops any redo
 * steps, appends the difference, and trims the oldest steps. Undo and Redo move Done across the
 * step list and write a step's Before or After codes into the grid.
 */
#include "edit/edit_history.h"

namespace {
// A changed cell costs its index and both codes; past this many, two whole
// grids are smaller.
constexpr size_t SparseCellLimit = 2 * MapCellCount / (sizeof(uint16_t) + 2);
}  // namespace

size_t TEditHistory::TStep::ByteSize() const {
  // Capacity is counted, not size, so reserved space counts toward the byte limit too.
  return sizeof(TStep) + Index.capacity() * sizeof(uint16_t) + Before.capacity() + After.capacity();
}

void TEditHistory::Begin(const TMapCells& map) {
  // A nested Begin keeps the earlier copy, so everything until Commit becomes one step.
  if (!Start) Start = map;
}

void TEditHistory::Commit(const TMapCells& map) {
  if (!Start) return;
  TStep step = Difference(*Start, map);
  Start.reset();
  if (step.Before.empty()) return;
  DropRedo();
  Bytes += step.ByteSize();
  Steps.push_back(std::move(step));
  // The new step is the next to undo. The loop below always keeps the newest step, even when it
  // alone exceeds the limit.
  Done = Steps.size();
  while (Bytes > ByteLimit && Steps.size() > 1) DropOldest();
}

TEditHistory::TStep TEditHistory::Difference(const TMapCells& before, const TMapCells& after) {
  TStep step;
  size_t changed = 0;
  // Changes are counted first so the storage form is chosen before anything is allocated.
  for (int i = 0; i < MapCellCount; ++i) changed += before[i] != after[i];
  if (changed == 0) return step;
  if (changed > SparseCellLimit) {
    step.Before.assign(before.begin(), before.end());
    step.After.assign(after.begin(), after.end());
    return step;
  }
  step.Index.reserve(changed);
  step.Before.reserve(changed);
  step.After.reserve(changed);
  for (int i = 0; i < MapCellCount; ++i)
    if (before[i] != after[i]) {
      step.Index.push_back(uint16_t(i));
      step.Before.push_back(before[i]);
      step.After.push_back(after[i]);
    }
  return step;
}

void TEditHistory::Apply(const TStep& step, const std::vector<uint8_t>& codes, TMapCells& map) {
  // An empty Index marks a whole-grid step.
  if (step.Index.empty()) {
    std::copy(codes.begin(), codes.end(), map.begin());
    return;
  }
  for (size_t i = 0; i < step.Index.size(); ++i) map[step.Index[i]] = codes[i];
}

bool TEditHistory::Undo(TMapCells& map) {
  if (Done == 0) return false;
  // Done is lowered before the step is applied, and raised after it in Redo, so it always counts
  // the applied steps.
  --Done;
  Apply(Steps[Done], Steps[Done].Before, map);
  return true;
}

bool TEditHistory::Redo(TMapCells& map) {
  if (Done == Steps.size()) return false;
  Apply(Steps[Done], Steps[Done].After, map);
  ++Done;
  return true;
}

void TEditHistory::DropRedo() {
  while (Steps.size() > Done) {
    Bytes -= Steps.back().ByteSize();
    Steps.pop_back();
  }
}

void TEditHistory::DropOldest() {
  Bytes -= Steps.front().ByteSize();
  Steps.pop_front();
  // Lowering Done keeps it pointing at the same steps after the front is removed.
  --Done;
}
