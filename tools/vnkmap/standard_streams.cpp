/*
 * Maps each command's file argument either to a standard stream or to a named file. Names matched
 * by NamesStandardInput or NamesStandardOutput use descriptors 0 and 1, and every other name goes
 * to the file loaders and writers. Map, text and picture helpers each decide by the name alone, so
 * callers never test for streams themselves.
 */
#include "tools/vnkmap/standard_streams.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "map/map_file.h"
#include "platform/file_errors.h"
#include "platform/image_io.h"
#include "tools/vnkmap/commands.h"

// "-" matches here and in NamesStandardInput; the caller's direction, reading or writing, decides
// which stream it means.
bool NamesStandardOutput(const std::string& name) {
  return name == "-" || name == "/dev/stdout" || name == "/dev/fd/1" || name == "/proc/self/fd/1";
}

bool NamesStandardInput(const std::string& name) {
  return name == "-" || name == "/dev/stdin" || name == "/dev/fd/0" || name == "/proc/self/fd/0";
}

void LoadMapArgument(const std::string& name, TMapCells& grid) {
  if (NamesStandardInput(name)) return LoadMapStream(STDIN_FILENO, grid);
  LoadMapFile(name, grid, {});
}

void WriteMapArgument(const std::string& name, const TMapCells& grid) {
  if (NamesStandardOutput(name)) return WriteMapStream(STDOUT_FILENO, grid);
  WriteMapFile(name, grid, {});
}

void CheckPictureName(const std::string& name) {
  if (NamesStandardOutput(name)) return;
  // find_last_of("./") takes whichever comes last, so a dot in a directory is ignored:
  // "maps.v2/out" has no extension and is refused, while "out.PNG" becomes ".png" after lowering.
  size_t dot = name.find_last_of("./");
  std::string extension = dot == std::string::npos || name[dot] == '/' ? "" : name.substr(dot);
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (extension != ".png" && extension != ".bmp")
    throw EUsage{"pictures are written as .png or .bmp, not \"" + name + "\""};
}

void SavePictureArgument(const TBitmap& picture, const std::string& name) {
  // Checked before anything is written; for standard output the check passes at once.
  CheckPictureName(name);
  if (!NamesStandardOutput(name)) return SaveImage(picture, name);
  // Standard output always receives PNG bytes, since no name gives an extension.
  std::vector<uint8_t> bytes = EncodePng(picture);
  int result = WriteToFile(STDOUT_FILENO, bytes.data(), bytes.size());
  if (result != ErrorSuccess) throw EImageError("cannot write the standard output: " + FileErrorText(result));
}

std::string ReadTextArgument(const std::string& name) {
  if (!NamesStandardInput(name)) {
    std::vector<uint8_t> bytes = ReadFileBytes(name);
    return std::string(bytes.begin(), bytes.end());
  }
  std::string text;
  char chunk[65536];
  while (true) {
    ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
    // A zero count is end of input and returns everything gathered so far.
    if (count == 0) return text;
    // An EINTR failure is not fatal: nothing is appended and the loop reads again.
    if (count < 0 && errno != EINTR) throw EImageError(std::string("cannot read the standard input: ") + std::strerror(errno));
    if (count > 0) text.append(chunk, size_t(count));
  }
}

void WriteTextArgument(const std::string& name, const std::string& text) {
  if (!NamesStandardOutput(name)) return WriteFileBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  int result = WriteToFile(STDOUT_FILENO, text.data(), text.size());
  if (result != ErrorSuccess) throw EImageError("cannot write the standard output: " + FileErrorText(result));
}
