// vnkmap: the editor's command-line companion for scripting and checks.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/vnkmap/commands.h"

namespace {
constexpr const char* Usage =
    "usage: vnkmap shot OUT.png|OUT.bmp|-\n"
    "       vnkmap check [--objects] FILE...\n"
    "       vnkmap dump FILE\n"
    "       vnkmap copy IN OUT\n"
    "       vnkmap render FILE|--new OUT.png|OUT.bmp [--scroll X,Y]\n"
    "       vnkmap render FILE|--new OUT.png|OUT.bmp --whole [--scale N]\n"
    "       vnkmap generate IN|--new OUT [--times N]\n"
    "       vnkmap fill IN OUT X Y CODE\n"
    "       vnkmap rect IN OUT X1 Y1 X2 Y2 CODE\n"
    "       vnkmap replace IN OUT FROM TO\n"
    "       vnkmap coast IN OUT\n"
    "       vnkmap export IN OUT|IN... --out-dir DIR [--format csv|tmx|tmj]\n"
    "       vnkmap import IN OUT [--format csv|tmx|tmj]\n"
    "       vnkmap diff A B [--png OUT] [--scale N]\n"
    "       (\"-\" as FILE or IN reads standard input, as OUT writes standard output)\n";
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(Usage, stderr);
    return 2;
  }
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    if (command == "shot") return ShotCommand(args);
    if (command == "check") return CheckCommand(args);
    if (command == "dump") return DumpCommand(args);
    if (command == "copy") return CopyCommand(args);
    if (command == "render") return RenderCommand(args);
    if (command == "generate") return GenerateCommand(args);
    if (command == "fill") return FillCommand(args);
    if (command == "rect") return RectCommand(args);
    if (command == "replace") return ReplaceCommand(args);
    if (command == "coast") return CoastCommand(args);
    if (command == "export") return ExportCommand(args);
    if (command == "import") return ImportCommand(args);
    if (command == "diff") return DiffCommand(args);
  } catch (const EUsage&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vnkmap: %s\n", e.what());
    return 1;
  }
  std::fputs(Usage, stderr);
  return 2;
}
