#include "edit/region_fill.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "edit/pointer.h"

namespace {
// A cell of a run still to be filled.
struct TSeed {
  int X, Y;
};

// Fills the run through (x, y) and returns its first and last column.
std::pair<int, int> FillRun(TMapCells& map, int x, int y, uint8_t from, uint8_t to) {
  uint8_t* row = map.data() + y * MapSide;
  int left = x, right = x;
  while (left > 0 && row[left - 1] == from) --left;
  while (right < MapSide - 1 && row[right + 1] == from) ++right;
  std::fill(row + left, row + right + 1, to);
  return {left, right};
}

// Queues one seed for every run of `from` in row y between the columns.
void SeedRow(const TMapCells& map, int y, int left, int right, uint8_t from, std::vector<TSeed>& seeds) {
  if (y < 0 || y >= MapSide) return;
  const uint8_t* row = map.data() + y * MapSide;
  for (int x = left; x <= right; ++x)
    if (row[x] == from && (x == left || row[x - 1] != from)) seeds.push_back({x, y});
}
}  // namespace

void FloodFill(TMapCells& map, int x, int y, uint8_t code) {
  if (!IsInsideMap(x, y, MapSide - 1)) return;
  uint8_t from = GetCell(map, x, y);
  if (from == code) return;
  // Fills row runs rather than single cells: a whole-map fill walks each
  // row a few times instead of visiting every cell from four sides.
  std::vector<TSeed> seeds{{x, y}};
  while (!seeds.empty()) {
    TSeed seed = seeds.back();
    seeds.pop_back();
    if (GetCell(map, seed.X, seed.Y) != from) continue;
    auto [left, right] = FillRun(map, seed.X, seed.Y, from, code);
    SeedRow(map, seed.Y - 1, left, right, from, seeds);
    SeedRow(map, seed.Y + 1, left, right, from, seeds);
  }
}

void FillRectangle(TMapCells& map, int x1, int y1, int x2, int y2, uint8_t code) {
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), MapSide - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), MapSide - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) SetCell(map, x, y, code);
}

void ReplaceCode(TMapCells& map, uint8_t from, uint8_t to) { std::replace(map.begin(), map.end(), from, to); }
