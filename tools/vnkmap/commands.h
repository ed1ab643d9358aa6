#pragma once
// The commands of vnkmap. Each returns the process exit code.
#include <string>
#include <vector>

// Thrown for arguments a command cannot take; main prints what is wrong
// (when it says) and the command's usage, and exits with 2.
struct EUsage {
  std::string Message;
};

int ShotCommand(const std::vector<std::string>& args);
// Map files, loaded as Open loads them and saved as Save saves them; a
// failure prints the editor's error box text on stderr and exits with 1.
int CheckCommand(const std::vector<std::string>& args);
int DumpCommand(const std::vector<std::string>& args);
int CopyCommand(const std::vector<std::string>& args);
// One frame of the map view of a file (or --new) at --scroll X,Y, as a picture;
// with --whole, the whole map at --scale N pixels a cell (25 unless given).
int RenderCommand(const std::vector<std::string>& args);
// The landscape generator run N times on a file (or --new), saved to OUT.
int GenerateCommand(const std::vector<std::string>& args);

// The editor's editing operations on a map file: flood fill from a cell, a
// filled rectangle, one code replaced by another, the shore rebuilt.
int FillCommand(const std::vector<std::string>& args);
int RectCommand(const std::vector<std::string>& args);
int ReplaceCommand(const std::vector<std::string>& args);
int CoastCommand(const std::vector<std::string>& args);

// The whole map fitted into SIZE x SIZE pixels, for file managers.
int ThumbnailCommand(const std::vector<std::string>& args);
// Maps to and from other tools' files: CSV, Tiled's XML and JSON maps.
int ExportCommand(const std::vector<std::string>& args);
int ImportCommand(const std::vector<std::string>& args);
// The cells that differ between two maps; exit 0 equal, 1 different, 2 error.
int DiffCommand(const std::vector<std::string>& args);

class Exception;
// Prints the text the editor's error box would show for `e`; returns 1.
int ReportMapFailure(const Exception& e);
