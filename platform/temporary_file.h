#pragma once
// The new file of a save, made in the target's folder so that renaming it
// over the target is one step. Where the file system allows, it has no name
// until it is complete (O_TMPFILE): a save killed before then leaves nothing.
// Elsewhere it gets a hidden name, created exclusively and never through a
// link. Either way it carries the writer's lock while its saver lives, which
// tells a later save that a leftover name is no live save's.
#include <string>

#include "platform/files.h"

struct TTemporaryFile {
  TFileHandle Handle = NoFileHandle;  // opened for reading and writing
  std::string Name;                   // empty while the file has no name
};

// `folder` is a descriptor of the target's folder, `base` the target's name in it.
int CreateTemporaryFile(TFileHandle folder, const std::string& base, TTemporaryFile& temp);
// Gives a file without a name a fresh hidden one beside `base`, for the rename.
int NameTemporaryFile(TFileHandle folder, const std::string& base, TTemporaryFile& temp);
// Closes the file and removes its name, if it has one.
void RemoveTemporaryFile(TFileHandle folder, TTemporaryFile& temp);
// Removes the hidden names beside `base` that saves left when they were killed
// between naming and renaming (or, where the folder has no O_TMPFILE, at any
// moment): names of processes that no longer exist, whose file nobody holds.
void ClearStaleTemporaries(TFileHandle folder, const std::string& base);
