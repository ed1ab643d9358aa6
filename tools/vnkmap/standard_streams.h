#pragma once
// The standard streams as the files of a command: "-" (or /dev/stdout) as an
// output writes to standard output, "-" (or /dev/stdin) as an input reads
// standard input, pipes and terminals alike, which is what a user typing it
// means. Every other name is a file, saved through the one replacement
// mechanism, which replaces regular files only (and so would refuse these).
#include <string>

#include "map/map_grid.h"
#include "platform/bitmap.h"

bool NamesStandardOutput(const std::string& name);
bool NamesStandardInput(const std::string& name);

// LoadMapFile, or the map read from standard input. Throws as LoadMapFile.
void LoadMapArgument(const std::string& name, TMapCells& grid);
// WriteMapFile, or the map's bytes to standard output. Throws as WriteMapFile.
void WriteMapArgument(const std::string& name, const TMapCells& grid);
// Refuses (EUsage) a picture name whose extension is neither .png nor .bmp:
// such a name must not silently get a PNG. Standard output takes a PNG.
void CheckPictureName(const std::string& name);
// The whole file, or all of standard input. Throws EImageError.
std::string ReadTextArgument(const std::string& name);
// The text replaces the named file whole, or goes to standard output. Throws
// EImageError.
void WriteTextArgument(const std::string& name, const std::string& text);
// SaveImage, or the picture as PNG to standard output. Throws EImageError.
void SavePictureArgument(const TBitmap& picture, const std::string& name);
