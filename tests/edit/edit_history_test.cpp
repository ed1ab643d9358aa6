/*
 * Exercises TEditHistory, which records a step as the grid passed to Begin and the grid passed to
 * Commit, and whose Undo and Redo restore those grids and report false when nothing is left. The
 * tests also cover dropping redo steps after a new step, skipping steps that change nothing, and a
 * byte limit that drops the oldest steps.
 */
#include "edit/edit_history.h"

#include <gtest/gtest.h>

namespace {

// Takes the grid by value and returns a copy with count consecutive indices from `from` set to
// code.
TMapCells Painted(TMapCells map, int from, int count, uint8_t code) {
  for (int i = from; i < from + count; ++i) map[i] = code;
  return map;
}

TEST(EditHistory, UndoAndRedoRestoreTheGridExactly) {
  TEditHistory history;
  TMapCells map{};
  const TMapCells empty = map;
  history.Begin(map);
  map = Painted(map, 10, 5, 1);
  history.Commit(map);
  const TMapCells one = map;
  // A step that changes every cell is stored as two whole grids.
  history.Begin(map);
  for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t(i * 7 + 3);
  history.Commit(map);
  const TMapCells two = map;
  EXPECT_TRUE(history.Undo(map));
  EXPECT_EQ(map, one);
  EXPECT_TRUE(history.Undo(map));
  EXPECT_EQ(map, empty);
  EXPECT_FALSE(history.Undo(map));
  EXPECT_TRUE(history.Redo(map));
  EXPECT_TRUE(history.Redo(map));
  EXPECT_EQ(map, two);
  EXPECT_FALSE(history.Redo(map));
}

TEST(EditHistory, ANewStepAfterUndoingDropsTheRedoSteps) {
  TEditHistory history;
  TMapCells map{};
  for (uint8_t code : {1, 2, 3}) {
    history.Begin(map);
    map = Painted(map, code * 10, 3, code);
    history.Commit(map);
  }
  // Of three steps, two are undone; a new commit drops both of those and leaves the first step
  // plus the new one.
  history.Undo(map);
  history.Undo(map);
  history.Begin(map);
  map = Painted(map, 500, 1, 9);
  history.Commit(map);
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_FALSE(history.Redo(map));
}

TEST(EditHistory, AStepThatChangedNothingIsNotKeptNorDropsRedo) {
  TEditHistory history;
  TMapCells map{};
  history.Begin(map);
  map[0] = 5;
  history.Commit(map);
  history.Undo(map);
  history.Begin(map);
  history.Commit(map);
  EXPECT_EQ(history.UndoCount(), 0u);
  EXPECT_EQ(history.RedoCount(), 1u);
}

// 1000 strokes of 20 cells each must stay under 1 MiB in total, so a small step is held as far
// less than two grids.
TEST(EditHistory, KeepsAThousandStrokesAndDropsTheOldestPastItsByteLimit) {
  TEditHistory history;
  TMapCells map{};
  for (int i = 0; i < 1000; ++i) {
    history.Begin(map);
    map = Painted(map, i % 9000, 20, uint8_t(i % 200 + 1));
    history.Commit(map);
  }
  EXPECT_EQ(history.UndoCount(), 1000u);
  EXPECT_LT(history.BytesHeld(), 1u << 20);

  // Whole-grid steps (an Open each) fill a small limit after a few.
  TEditHistory small(100'000);
  // Incrementing every cell (uint8_t wraps at 256) makes each step a whole-grid change.
  for (int i = 0; i < 20; ++i) {
    small.Begin(map);
    for (uint8_t& cell : map) ++cell;
    small.Commit(map);
  }
  EXPECT_LE(small.BytesHeld(), 100'000u);
  EXPECT_GE(small.UndoCount(), 4u);
  EXPECT_LT(small.UndoCount(), 20u);
  const TMapCells last = map;
  // Each undo takes one increment back off every cell, so after all kept steps are undone, adding
  // RedoCount modulo 256 gives back the last grid.
  while (small.Undo(map)) {
  }
  // What is left undoes to the grid before the oldest kept step.
  for (int i = 0; i < MapCellCount; ++i) EXPECT_EQ(uint8_t(map[i] + small.RedoCount()), last[i]);
}

}  // namespace
