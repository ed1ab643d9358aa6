// vnkmap export IN OUT|IN... --out-dir DIR [--format csv|tmx|tmj]: maps for other
// tools. A Tiled map gets the tile strip written beside it, so that Tiled
// shows the tiles; standard output gets the map alone.
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "map/formats/map_formats.h"
#include "map/formats/tiled_map.h"
#include "platform/image_io.h"
#include "render/embedded_assets.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"

namespace {
struct TExportArgs {
  std::vector<std::string> Inputs;
  std::string Output;  // empty with --out-dir
  std::string OutDir;
  std::optional<TMapFormat> Format;
};

TExportArgs ParseExportArgs(const std::vector<std::string>& args) {
  TExportArgs parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out-dir" || args[i] == "--format") {
      if (i + 1 >= args.size()) throw EUsage{};
      if (args[i] == "--out-dir") {
        parsed.OutDir = args[++i];
      } else if (!(parsed.Format = FormatNamed(args[++i]))) {
        throw std::runtime_error("--format takes csv, tmx, tmj or json, not \"" + args[i] + "\"");
      }
    } else {
      parsed.Inputs.push_back(args[i]);
    }
  }
  if (parsed.OutDir.empty()) {
    if (parsed.Inputs.size() != 2) throw EUsage{};
    parsed.Output = parsed.Inputs.back();
    parsed.Inputs.pop_back();
  }
  if (parsed.Inputs.empty()) throw EUsage{};
  return parsed;
}

// The format a named output asks for: --format, else the name's extension.
TMapFormat OutputFormat(const TExportArgs& parsed, const std::string& output) {
  if (parsed.Format) return *parsed.Format;
  if (NamesStandardOutput(output)) throw std::runtime_error("standard output needs --format");
  if (std::optional<TMapFormat> format = FormatOfName(output)) return *format;
  throw std::runtime_error(output + ": the extension names no format (.csv, .tmx, .tmj, .json); give --format");
}

std::string OutDirOutput(const std::string& outDir, const std::string& input, TMapFormat format) {
  std::string stem = NamesStandardInput(input) ? "stdin" : std::filesystem::path(input).stem().string();
  return (std::filesystem::path(outDir) / (stem + FormatExtension(format))).string();
}

void WriteTileStripBeside(const std::string& mapName) {
  std::filesystem::path image = std::filesystem::path(mapName).parent_path() / TileStripFileName;
  SaveImage(LoadEmbeddedPicture("tiles_25x25.bmp"), image.string());
}

void ExportOne(const TExportArgs& parsed, const std::string& input) {
  TMapCells grid;
  LoadMapArgument(input, grid);
  TMapFormat format = OutputFormat(parsed, parsed.Output);
  std::string output = parsed.OutDir.empty() ? parsed.Output : OutDirOutput(parsed.OutDir, input, format);
  // The picture first: a map that arrives names a picture that is there.
  if (format != TMapFormat::Csv && !NamesStandardOutput(output)) WriteTileStripBeside(output);
  WriteTextArgument(output, EncodeMap(format, grid, TileStripFileName));
}
}  // namespace

int ExportCommand(const std::vector<std::string>& args) {
  TExportArgs parsed = ParseExportArgs(args);
  if (!parsed.OutDir.empty() && !parsed.Format) throw std::runtime_error("--out-dir needs --format");
  int status = 0;
  for (const std::string& input : parsed.Inputs) {
    try {
      ExportOne(parsed, input);
    } catch (const std::exception& e) {  // the editor's exceptions and the pictures' alike
      std::fprintf(stderr, "vnkmap: %s: %s\n", input.c_str(), e.what());
      status = 1;
    }
  }
  return status;
}
