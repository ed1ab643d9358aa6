// vnkmap check [--objects] FILE...: whether the editor would open each file
// without a message; with --objects, also every broken object part and every
// code without a picture, one line each, "x y code reason". Exit 1 when any
// file fails or has a fault. With several files each line names its file.
#include <cstdio>

#include "controls/application.h"
#include "edit/object_check.h"
#include "map/map_file.h"
#include "platform/exception.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"

int ReportMapFailure(const Exception& e) {
  std::fprintf(stderr, "%s\n", ErrorBoxText(e.Message).c_str());
  return 1;
}

namespace {
// 0 when the file is sound, else 1; `prefix` starts every line.
int CheckOne(const std::string& name, bool objects, const std::string& prefix) {
  TMapCells grid;
  try {
    LoadMapArgument(name, grid);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), ErrorBoxText(e.Message).c_str());
    return 1;
  }
  std::vector<TMapFault> faults = objects ? FindMapFaults(grid) : std::vector<TMapFault>{};
  for (const TMapFault& fault : faults)
    std::printf("%s%d %d %d %s\n", prefix.c_str(), fault.X, fault.Y, fault.Code, fault.Reason.c_str());
  if (faults.empty()) std::printf("%sOK\n", prefix.c_str());
  return faults.empty() ? 0 : 1;
}
}  // namespace

int CheckCommand(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool objects = false;
  for (const std::string& arg : args) {
    if (arg == "--objects") objects = true;
    else files.push_back(arg);
  }
  if (files.empty()) throw EUsage{};
  int status = 0;
  for (const std::string& file : files) status |= CheckOne(file, objects, files.size() > 1 ? file + ": " : "");
  return status;
}
