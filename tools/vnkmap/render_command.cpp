// vnkmap render FILE|--new OUT [--scroll X,Y]: one frame of the map view;
// with --whole [--scale N], the whole map at N pixels a cell instead.
#include <cstdio>
#include <stdexcept>

#include "platform/image_io.h"
#include "render/whole_map.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/headless_editor.h"
#include "tools/vnkmap/standard_streams.h"

namespace {
struct TRenderArgs {
  std::string Input;  // empty: an all-water map
  std::string Output;
  int ScrollX = 0;
  int ScrollY = 0;
  bool Whole = false;
  int Scale = 0;  // 0: not given
};

// 50 pixels a cell already makes a picture of 4950 x 4950 (98 MB in memory).
constexpr int LargestScale = 50;
constexpr int DefaultScale = 25;

int ParseScale(const std::string& text) {
  int scale = 0, consumed = 0;
  if (std::sscanf(text.c_str(), "%d%n", &scale, &consumed) != 1 || consumed != int(text.size()) || scale < 1 ||
      scale > LargestScale)
    throw std::runtime_error("--scale takes a whole number of pixels a cell from 1 to " + std::to_string(LargestScale));
  return scale;
}

TRenderArgs ParseRenderArgs(const std::vector<std::string>& args) {
  TRenderArgs parsed;
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scroll") {
      if (i + 1 >= args.size()) throw EUsage{};
      int consumed = 0;
      if (std::sscanf(args[++i].c_str(), "%d,%d%n", &parsed.ScrollX, &parsed.ScrollY, &consumed) != 2 ||
          consumed != int(args[i].size()))
        throw EUsage{};
    } else if (args[i] == "--whole") {
      parsed.Whole = true;
    } else if (args[i] == "--scale") {
      if (i + 1 >= args.size()) throw EUsage{};
      parsed.Scale = ParseScale(args[++i]);
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 2) throw EUsage{};
  if (parsed.Scale && !parsed.Whole) throw EUsage{};
  if (plain[0] != "--new") parsed.Input = plain[0];
  parsed.Output = plain[1];
  CheckPictureName(parsed.Output);
  return parsed;
}
}  // namespace

int RenderCommand(const std::vector<std::string>& args) {
  TRenderArgs parsed = ParseRenderArgs(args);
  THeadlessEditor editor;
  TMain& form = editor.Form();
  if (!parsed.Input.empty()) {
    form.FileOpen1->Dialog.FileName = parsed.Input;
    try {
      // The editor refuses pipes; standard input is loaded here, as Open would load a file.
      if (NamesStandardInput(parsed.Input)) LoadMapArgument(parsed.Input, form.Map);
      else form.FileOpen1Accept(form.FileOpen1.get());
    } catch (const Exception& e) {
      return ReportMapFailure(e);
    }
  }
  if (!form.DXDraw1->Surface()) {
    std::fputs("vnkmap: the map view has no surface\n", stderr);
    return 1;
  }
  if (parsed.Whole) {
    const TBitmap& strip = form.ImageList->Items.Find(form.TileSetName).Picture;
    int scale = parsed.Scale ? parsed.Scale : DefaultScale;
    SavePictureArgument(WholeMapPicture(form.DXDraw1->Surface()->Device, strip, form.TileW, form.Map, scale),
                        parsed.Output);
    return 0;
  }
  // The scroll bars clamp the offsets into their ranges.
  form.scrGorizontal->SetPosition(parsed.ScrollX);
  form.scrVertical->SetPosition(parsed.ScrollY);
  form.DXTimer1Timer(form.DXTimer1.get(), 1);
  SavePictureArgument(form.DXDraw1->Surface()->Platform()->Pixels(), parsed.Output);
  return 0;
}
