// The editing operations, each as a ratio to one memcpy of the grid measured
// in the same run: undo and redo of a Generate step, a flood fill of the
// whole map, the shore of a map half land; and the memory a history of
// 1,000 strokes holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench/ratio_reporter.h"
#include "edit/coast.h"
#include "edit/edit_history.h"
#include "edit/landscape.h"
#include "edit/region_fill.h"

namespace {

void BM_FloorCopyGrid(benchmark::State& state) {
  TMapCells from{}, to{};
  from.fill(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    benchmark::DoNotOptimize(to.data());
    std::memcpy(to.data(), from.data(), sizeof(TMapCells));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorCopyGrid);

// Sand on the upper third: the generator changes some 3,000 cells of it.
TMapCells SandThird() {
  TMapCells map{};
  for (int i = 0; i < MapCellCount / 3; ++i) map[i] = 1;
  return map;
}

void BM_UndoRedoGenerate(benchmark::State& state) {
  TMapCells map = SandThird();
  TEditHistory history;
  TRandom random;
  history.Begin(map);
  GenerateLandscape(map, random);
  history.Commit(map);
  const TMapCells sand = SandThird();
  int changed = 0;
  for (int i = 0; i < MapCellCount; ++i) changed += sand[i] != map[i];
  state.counters["cells"] = changed;
  for (auto _ : state) {
    history.Undo(map);
    history.Redo(map);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UndoRedoGenerate);

void BM_FloodFillWholeMap(benchmark::State& state) {
  TMapCells map{};
  uint8_t code = 0;
  for (auto _ : state) {
    code = uint8_t(code == 0 ? 1 : 0);
    FloodFill(map, 49, 49, code);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFillWholeMap);

// Land on the left half, its edge ragged, water on the right.
TMapCells HalfLand() {
  TMapCells map{};
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < 49 + (y * 7 % 5); ++x) SetCell(map, x, y, 1);
  return map;
}

void BM_CoastHalfLand(benchmark::State& state) {
  const TMapCells start = HalfLand();
  TMapCells map = start;
  // Each run starts from the same map; the copy back is one floor's worth.
  for (auto _ : state) {
    map = start;
    RebuildCoast(map);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CoastHalfLand);

// `per` operations run in each iteration of `measured`.
void PrintRatio(const TRatioReporter& r, const char* what, const char* measured, int per = 1) {
  if (auto ratio = r.Ratio(measured, "BM_FloorCopyGrid"))
    std::printf("%-40s %8.1f x one memcpy of the grid (goal: under 50)\n", what, *ratio / per);
}

// 1,000 strokes of 20 cells each, in rows of the map, as painting leaves them.
void PrintStrokeMemory() {
  TEditHistory history;
  TMapCells map{};
  for (int i = 0; i < 1000; ++i) {
    history.Begin(map);
    int start = (i * 211) % (MapCellCount - 20);
    for (int c = 0; c < 20; ++c) map[start + c] = uint8_t(map[start + c] + 1);
    history.Commit(map);
  }
  std::printf("%-40s %8zu bytes for %zu steps (goal: under 1 MB)\n", "history of 1,000 strokes of 20 cells:",
              history.BytesHeld(), history.UndoCount());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "undo or redo of a Generate step:", "BM_UndoRedoGenerate", 2);
  PrintRatio(reporter, "flood fill of the whole map:", "BM_FloodFillWholeMap");
  PrintRatio(reporter, "shore of a map half land:", "BM_CoastHalfLand");
  PrintStrokeMemory();
  benchmark::Shutdown();
  return 0;
}
