// vnkmap: the editor's command-line companion for scripting and checks.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/vnkmap/commands.h"

namespace {

// One entry per subcommand; Run receives only the arguments after the command's name.
struct TCommand {
  const char* Name;
  const char* Synopsis;  // after "vnkmap NAME "
  const char* Summary;
  // UnknownOption checks against this list before Run is called, so an option missing from it is
  // refused with status 2 even if the command would parse it.
  std::vector<std::string> Options;  // every option it takes, "--" included
  int (*Run)(const std::vector<std::string>& args);
};

// The order of this table is the order of the overview that PrintAllUsage prints; FindCommand
// returns the first entry whose name matches.
const TCommand Commands[] = {
    {"check", "[--objects] FILE...",
     "print OK if the editor opens each FILE without a message, else the message; with --objects, also every "
     "broken object part and code without a picture",
     {"--objects"}, CheckCommand},
    {"dump", "FILE", "print the grid as 99 lines of 99 codes", {}, DumpCommand},
    {"copy", "IN OUT", "load IN and save it as OUT, as the editor's Open and Save do", {}, CopyCommand},
    {"generate", "IN|--new OUT [--times N]", "run the landscape generator N times (1) from a fresh start",
     {"--new", "--times"}, GenerateCommand},
    {"fill", "IN OUT X Y CODE", "flood-fill the 4-connected region of cell X,Y's code with CODE", {}, FillCommand},
    {"rect", "IN OUT X1 Y1 X2 Y2 CODE", "fill the rectangle of cells between two corners with CODE", {},
     RectCommand},
    {"replace", "IN OUT FROM TO", "turn every cell holding FROM into TO", {}, ReplaceCommand},
    {"coast", "IN OUT", "rebuild the shore around the land", {}, CoastCommand},
    {"render", "FILE|--new OUT [--scroll X,Y | --whole [--scale N]]",
     "one frame of the map view at map pixel X,Y, or the whole map at N (25) pixels a cell",
     {"--new", "--scroll", "--whole", "--scale"}, RenderCommand},
    {"thumbnail", "IN OUT SIZE", "the whole map fitted into SIZE x SIZE pixels, for file managers", {},
     ThumbnailCommand},
    {"shot", "OUT", "the editor's main window right after start-up", {}, ShotCommand},
    {"export", "IN OUT | IN... --out-dir DIR [--format csv|tmx|tmj]",
     "the map as CSV or as Tiled's TMX or JSON map (by OUT's extension), the tile picture beside it",
     {"--out-dir", "--format"}, ExportCommand},
    {"import", "IN OUT [--format csv|tmx|tmj]", "a CSV, TMX or Tiled JSON map saved as a map file", {"--format"},
     ImportCommand},
    {"diff", "A B [--png OUT [--scale N]]",
     "each cell that differs as x y old new; exit 0 equal, 1 different, 2 error; --png: B with the changes framed",
     {"--png", "--scale"}, DiffCommand},
};

// Printed after the command list in the full usage.
constexpr const char* Notes =
    "\"-\" as FILE or IN reads standard input, as OUT writes standard output.\n"
    "Pictures are PNG, or BMP for a name ending in .bmp; other extensions are refused.\n"
    "Exit status: 0 done, 1 a map or picture could not be read or written, 2 a wrong command line.\n";

void PrintUsage(std::FILE* to, const TCommand& command) {
  std::fprintf(to, "usage: vnkmap %s %s\n  %s\n", command.Name, command.Synopsis, command.Summary);
}

void PrintAllUsage(std::FILE* to) {
  std::fputs("usage: vnkmap COMMAND ARGUMENTS...   (vnkmap COMMAND --help for one command)\n\n", to);
  // "%-9s" pads names to nine columns, the length of "thumbnail", so the synopses line up.
  for (const TCommand& command : Commands) std::fprintf(to, "  %-9s %s\n", command.Name, command.Synopsis);
  std::fputs("\n", to);
  std::fputs(Notes, to);
}

const TCommand* FindCommand(const std::string& name) {
  for (const TCommand& command : Commands)
    if (name == command.Name) return &command;
  return nullptr;
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// An option the command does not know is a mistake, not a file name.
const std::string* UnknownOption(const TCommand& command, const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // Arguments shorter than three characters or not starting with "--" are skipped, so "-" and
    // "--" pass as plain arguments.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) continue;
    bool known = false;
    for (const std::string& option : command.Options) known = known || arg == option;
    if (!known) return &arg;
  }
  return nullptr;
}

int UsageError(const TCommand* command, const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "vnkmap: %s\n", message.c_str());
  if (command) PrintUsage(stderr, *command);
  else PrintAllUsage(stderr);
  return 2;
}

int RunCommand(const TCommand& command, const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (IsHelp(arg)) return PrintUsage(stdout, command), 0;
  // Unknown options are caught before the command runs, so nothing has been read or written yet.
  if (const std::string* option = UnknownOption(command, args))
    return UsageError(&command, "unknown option " + *option);
  try {
    return command.Run(args);
  } catch (const EUsage& usage) {
    return UsageError(&command, usage.Message);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vnkmap: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // With no command at all, the full usage goes to standard error with status 2.
  if (argc < 2) return UsageError(nullptr, "");
  std::string name = argv[1];
  // "help", "--help" and "-h" as the command print the full usage on standard output and succeed.
  if (IsHelp(name) || name == "help") return PrintAllUsage(stdout), 0;
  const TCommand* command = FindCommand(name);
  if (!command) return UsageError(nullptr, "unknown command " + name);
  // argv[2] onwards are passed on, so the command never sees its own name.
  return RunCommand(*command, std::vector<std::string>(argv + 2, argv + argc));
}
