// vnkmap copy IN OUT: opens IN and saves it as OUT, as the editor would;
// OUT is replaced only by a complete file. "-" as IN reads standard input, as
// OUT writes standard output.
#include "map/map_file.h"
#include "platform/exception.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"

int CopyCommand(const std::vector<std::string>& args) {
  if (args.size() != 2) throw EUsage{};
  try {
    TMapCells grid;
    LoadMapArgument(args[0], grid);
    WriteMapArgument(args[1], grid);
  } catch (const Exception& e) {
    return ReportMapFailure(e);
  }
  return 0;
}
