// One frame of the map view (tiles, sector frames, cursor) over a fixed
// sequence of scroll offsets, against a floor (one memset of the whole back
// surface) and a peer (the same scene composed with SDL's software blits,
// the frame picture colour-keyed with run-length acceleration). Beside it,
// one frame of the overview over the same offsets, as while the keys move
// the frame of the normal view over it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/startup.h"
#include "bench/ratio_reporter.h"
#include "platform/headless_backend.h"
#include "platform/scripted_dialogs.h"
#include "render/embedded_assets.h"

namespace {
constexpr int ViewW = 697, ViewH = 577, Tile = 25, Sector = 350;
constexpr int OffsetCount = 256;

struct TOffset {
  int X, Y;
};

// The same offsets every run: a small linear congruential sequence.
const std::vector<TOffset>& Offsets() {
  static std::vector<TOffset> offsets = [] {
    std::vector<TOffset> list;
    uint32_t state = 12345;
    auto next = [&](int range) {
      state = state * 1103515245u + 12345u;
      return int((state >> 8) % uint32_t(range + 1));
    };
    for (int i = 0; i < OffsetCount; ++i) list.push_back({next(1753), next(1873)});
    return list;
  }();
  return offsets;
}

TMapCells SampleMap() {
  TMapCells map{};
  uint32_t state = 7;
  for (uint8_t& cell : map) {
    state = state * 1664525u + 1013904223u;
    cell = uint8_t((state >> 16) % 64);
  }
  return map;
}

// The editor on the headless backend, past its first idle pass, with the sample map.
struct TShownEditor {
  THeadlessBackend Backend;
  TScriptedDialogs Dialogs;
  TEditor Editor{Backend, Dialogs};
  TMain& Form = *Editor.Form;
  TShownEditor() {
    Form.Show();
    while (Editor.App.IdlePasses < 1) Editor.App.HandleMessage();
    Form.Map = SampleMap();
  }
};

void BM_Frame(benchmark::State& state) {
  TShownEditor shown;
  TMain& form = shown.Form;
  size_t i = 0;
  for (auto _ : state) {
    const TOffset& o = Offsets()[i++ % OffsetCount];
    form.ScrollX = o.X;
    form.ScrollY = o.Y;
    form.CursorX = o.X % ViewW;
    form.CursorY = o.Y % ViewH;
    form.DrawMap();
    form.DrawCursor();
    benchmark::DoNotOptimize(form.DXDraw1->Surface()->Platform()->PixelsToRead().Pixels.data());
  }
}

// The overview is drawn instead of the map and the cursor while it is shown.
void BM_OverviewFrame(benchmark::State& state) {
  TShownEditor shown;
  TMain& form = shown.Form;
  form.Navigation->KeyDown('M', 0);
  size_t i = 0;
  for (auto _ : state) {
    const TOffset& o = Offsets()[i++ % OffsetCount];
    form.ScrollX = o.X;
    form.ScrollY = o.Y;
    form.Navigation->DrawOverview();
    benchmark::DoNotOptimize(form.DXDraw1->Surface()->Platform()->PixelsToRead().Pixels.data());
  }
}

void BM_FloorMemset(benchmark::State& state) {
  std::vector<uint32_t> back(size_t(ViewW) * ViewH);
  int value = 0;
  for (auto _ : state) {
    std::memset(back.data(), value++ & 0xFF, back.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(back.data());
  }
}

SDL_Surface* SurfaceOf(const TBitmap& bitmap) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, bitmap.Row(y), size_t(bitmap.Width()) * 4);
  return s;
}

void BM_PeerSdlBlit(benchmark::State& state) {
  SDL_Surface* strip = SurfaceOf(LoadEmbeddedPicture("tiles_25x25.bmp"));
  SDL_Surface* frame = SurfaceOf(LoadEmbeddedPicture("sector_frame_350x350.bmp"));
  SDL_SetColorKey(frame, SDL_TRUE | SDL_RLEACCEL, 0xFF00FF);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, ViewW, ViewH, 32, SDL_PIXELFORMAT_RGB888);
  TMapCells map = SampleMap();
  size_t i = 0;
  for (auto _ : state) {
    const TOffset& o = Offsets()[i++ % OffsetCount];
    int c = o.X / Tile, a = o.X % Tile, f = o.Y / Tile, d = o.Y % Tile;
    for (int l = 0; (l - 1) * Tile - d < ViewH - Tile; ++l)
      for (int m = 0; (m - 1) * Tile - a < ViewW - Tile; ++m) {
        SDL_Rect from{GetCell(map, c + m, f + l) * Tile, 0, Tile, Tile};
        SDL_Rect to{m * Tile - a, l * Tile - d, Tile, Tile};
        SDL_BlitSurface(strip, &from, back, &to);
      }
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x) {
        SDL_Rect to{x * Sector - o.X, y * Sector - o.Y, Sector, Sector};
        SDL_BlitSurface(frame, nullptr, back, &to);
      }
    int cx = o.X % ViewW, cy = o.Y % ViewH;
    SDL_Rect sides[4] = {{cx, cy, Tile, 2}, {cx, cy + Tile - 2, Tile, 2}, {cx, cy, 2, Tile}, {cx + Tile - 2, cy, 2, Tile}};
    SDL_FillRects(back, sides, 4, 0xFFFFFF);
    benchmark::DoNotOptimize(back->pixels);
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(frame);
  SDL_FreeSurface(strip);
}

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// The fastest repetition is shown too: what each one does when left alone.
BENCHMARK(BM_FloorMemset)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_OverviewFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_PeerSdlBlit)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
}  // namespace

int main(int argc, char** argv) {
  // Repeated and interleaved, so that a busy moment of a shared machine
  // slows all three alike or shows as an outlier the median leaves out.
  // Flags given on the command line come later and win.
  std::vector<char*> args{argv[0]};
  char repetitions[] = "--benchmark_repetitions=9";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.1";
  args.insert(args.end(), {repetitions, interleaving, minTime});
  args.insert(args.end(), argv + 1, argv + argc);
  argc = int(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto floor = reporter.Ratio("BM_Frame", "BM_FloorMemset"), peer = reporter.Ratio("BM_Frame", "BM_PeerSdlBlit");
  if (floor && peer) std::printf("frame: floor ratio %.2f, peer ratio %.2f\n", *floor, *peer);
  auto normal = reporter.Time("BM_Frame"), overview = reporter.Time("BM_OverviewFrame");
  if (normal && overview)
    std::printf("overview frame: %.1f us against the normal frame's %.1f us, ratio %.2f\n", *overview * 1e6,
                *normal * 1e6, *overview / *normal);
  benchmark::Shutdown();
  return 0;
}
