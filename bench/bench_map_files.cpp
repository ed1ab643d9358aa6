// Saving and loading a whole map, each as a ratio to its floor measured in
// the same run: the same 39402 bytes written or read with one plain system
// call. Every operation here, floors included, opens and closes its file,
// as a save or load must. A save is measured on both of its paths, the
// atomic one (a new file renamed over the old) and the one in place (the old
// file written over), each with how much of it is the wait for the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "map/formats/map_formats.h"
#include "map/map_file.h"
#include "platform/image_io.h"

namespace {

class TBenchFolder {
 public:
  TBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnock-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    Path = pattern;
  }
  ~TBenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  std::string Path;
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

std::string FileName(const char* name) { return Folder().Path + "/" + name; }

TMapCells BenchMap() {
  TMapCells grid;
  for (int i = 0; i < MapCellCount; ++i) grid[i] = uint8_t(i * 37 % 256);
  return grid;
}

// The bytes of a saved map, for the floors to write.
const std::string& MapBytes() {
  static const std::string bytes = [] {
    WriteMapFile(FileName("bytes.vnkmap"), BenchMap(), {});
    std::string all(64 * 1024, '\0');
    int fd = open(FileName("bytes.vnkmap").c_str(), O_RDONLY);
    ssize_t n = read(fd, all.data(), all.size());
    close(fd);
    all.resize(n > 0 ? size_t(n) : 0);
    return all;
  }();
  return bytes;
}

void FloorWrite(benchmark::State& state, bool sync) {
  const std::string& bytes = MapBytes();
  const std::string name = FileName("floor.vnkmap");
  for (auto _ : state) {
    // Written over in place, not truncated: ext4 flushes a file that was
    // truncated and written again when it is closed, and the floor would then
    // wait for the disk even without fsync.
    int fd = open(name.c_str(), O_WRONLY | O_CREAT, 0666);
    if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) state.SkipWithError("write failed");
    if (sync) fsync(fd);
    close(fd);
  }
}

void BM_FloorWrite(benchmark::State& state) { FloorWrite(state, false); }
void BM_FloorWriteSynced(benchmark::State& state) { FloorWrite(state, true); }

void BM_FloorRead(benchmark::State& state) {
  std::vector<char> buffer(64 * 1024);
  const std::string name = FileName("bytes.vnkmap");
  MapBytes();
  for (auto _ : state) {
    int fd = open(name.c_str(), O_RDONLY);
    ssize_t n = read(fd, buffer.data(), buffer.size());
    close(fd);
    if (n != ssize_t(MapBytes().size())) state.SkipWithError("short read");
    benchmark::DoNotOptimize(buffer.data());
  }
}

void Save(benchmark::State& state, bool sync, bool inPlace) {
  const TMapCells grid = BenchMap();
  const std::string name = FileName("save.vnkmap");
  for (auto _ : state) WriteMapFile(name, grid, {}, TWriteOptions{sync, inPlace});
}

void BM_Save(benchmark::State& state) { Save(state, true, false); }
void BM_SaveWithoutSync(benchmark::State& state) { Save(state, false, false); }
void BM_SaveInPlace(benchmark::State& state) { Save(state, true, true); }
void BM_SaveInPlaceWithoutSync(benchmark::State& state) { Save(state, false, true); }

void BM_Load(benchmark::State& state) {
  MapBytes();
  const std::string name = FileName("bytes.vnkmap");
  TMapCells grid;
  for (auto _ : state) {
    LoadMapFile(name, grid, {});
    benchmark::DoNotOptimize(grid.data());
  }
}

// Another tool's file: the map encoded and saved through the one replacement
// mechanism (waiting for the disk, as every save does), and read and decoded.
// Their floors are the plain system calls on a map file's 39402 bytes.
std::string FormatFileName(TMapFormat format) { return FileName("export") + FormatExtension(format); }

void BM_Export(benchmark::State& state, TMapFormat format) {
  const TMapCells grid = BenchMap();
  for (auto _ : state) {
    std::string text = EncodeMap(format, grid, "varnock-tiles.png");
    WriteFileBytes(FormatFileName(format), std::vector<uint8_t>(text.begin(), text.end()));
  }
}

void BM_Import(benchmark::State& state, TMapFormat format) {
  std::string text = EncodeMap(format, BenchMap(), "varnock-tiles.png");
  WriteFileBytes(FormatFileName(format), std::vector<uint8_t>(text.begin(), text.end()));
  TMapCells grid;
  for (auto _ : state) {
    std::vector<uint8_t> bytes = ReadFileBytes(FormatFileName(format));
    DecodeMap(format, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), grid);
    benchmark::DoNotOptimize(grid.data());
  }
}

BENCHMARK(BM_FloorWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorWriteSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWithoutSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlaceWithoutSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Export, csv, TMapFormat::Csv)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Export, tmx, TMapFormat::Tmx)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Export, tmj, TMapFormat::Tmj)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Import, csv, TMapFormat::Csv)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Import, tmx, TMapFormat::Tmx)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Import, tmj, TMapFormat::Tmj)->Unit(benchmark::kMicrosecond);

std::string RatioText(const TRatioReporter& r, const char* measured, const char* floor) {
  auto ratio = r.Ratio(measured, floor);
  char text[32] = "-";
  if (ratio) std::snprintf(text, sizeof text, "%.2f x", *ratio);
  return text;
}

// How much of a save is the wait for the disk: the difference to the same
// save without it.
std::string FlushShareText(const TRatioReporter& r, const char* synced, const char* unsynced) {
  auto slow = r.Time(synced), fast = r.Time(unsynced);
  char text[32] = "-";
  if (slow && fast && *slow > 0) std::snprintf(text, sizeof text, "%.1f %%", 100.0 * (*slow - *fast) / *slow);
  return text;
}

void PrintRow(const char* what, const std::string& atomic, const std::string& inPlace, const char* floor) {
  std::printf("%-36s %12s %12s   %s\n", what, atomic.c_str(), inPlace.c_str(), floor);
}

void PrintSummary(const TRatioReporter& r) {
  PrintRow("", "atomic", "in place", "");
  PrintRow("save, waiting for the disk:", RatioText(r, "BM_Save", "BM_FloorWriteSynced"),
           RatioText(r, "BM_SaveInPlace", "BM_FloorWriteSynced"), "BM_FloorWriteSynced");
  PrintRow("save, not waiting for the disk:", RatioText(r, "BM_SaveWithoutSync", "BM_FloorWrite"),
           RatioText(r, "BM_SaveInPlaceWithoutSync", "BM_FloorWrite"), "BM_FloorWrite");
  PrintRow("share spent waiting for the disk:", FlushShareText(r, "BM_Save", "BM_SaveWithoutSync"),
           FlushShareText(r, "BM_SaveInPlace", "BM_SaveInPlaceWithoutSync"), "");
  PrintRow("load:", RatioText(r, "BM_Load", "BM_FloorRead"), "", "BM_FloorRead");
  std::printf("\n");
  PrintRow("", "export", "import", "floors");
  for (const char* format : {"csv", "tmx", "tmj"}) {
    std::string exportName = std::string("BM_Export/") + format, importName = std::string("BM_Import/") + format;
    PrintRow(format, RatioText(r, exportName.c_str(), "BM_FloorWriteSynced"),
             RatioText(r, importName.c_str(), "BM_FloorRead"), "BM_FloorWriteSynced, BM_FloorRead");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
