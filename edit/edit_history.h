#pragma once
// The undo history of the map grid. A step is stored as the cells it changed
// (position, code before, code after), or as the two whole grids when that is
// smaller; the oldest steps are dropped once the history holds more than its
// byte limit. Steps are taken by comparing the grid with a copy made when the
// step began, so every kind of edit is recorded the same way.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "map/map_grid.h"

class TEditHistory {
 public:
  static constexpr size_t DefaultByteLimit = 16u << 20;
  explicit TEditHistory(size_t byteLimit = DefaultByteLimit) : ByteLimit(byteLimit) {}

  // Starts a step on `map` as it is now; a step already open is kept open.
  void Begin(const TMapCells& map);
  bool StepOpen() const { return Start.has_value(); }
  // Ends the open step: the cells `map` changed since Begin become one step
  // and the steps that could be redone are dropped. A step that changed
  // nothing is not kept.
  void Commit(const TMapCells& map);

  // Each returns false, changing nothing, when there is no step to take.
  bool Undo(TMapCells& map);
  bool Redo(TMapCells& map);

  size_t UndoCount() const { return Done; }
  size_t RedoCount() const { return Steps.size() - Done; }
  // What the stored steps take in memory, their bookkeeping included.
  size_t BytesHeld() const { return Bytes; }

 private:
  struct TStep {
    // Changed cells; when Index is empty, Before and After hold whole grids.
    std::vector<uint16_t> Index;
    std::vector<uint8_t> Before, After;
    size_t ByteSize() const;
  };
  static TStep Difference(const TMapCells& before, const TMapCells& after);
  static void Apply(const TStep& step, const std::vector<uint8_t>& codes, TMapCells& map);
  void DropRedo();
  void DropOldest();

  size_t ByteLimit;
  std::optional<TMapCells> Start;
  std::deque<TStep> Steps;
  size_t Done = 0;  // steps [0, Done) can be undone, [Done, size) redone
  size_t Bytes = 0;
};
