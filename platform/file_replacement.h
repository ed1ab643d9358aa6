#pragma once
// The one way a user's file is replaced: maps and pictures alike. Only a
// regular file is replaced; anything else at the path (a folder, a pipe, a
// socket, a device, after following links) is refused with "access denied"
// before anything is opened for writing.
//
// Atomic where it can be: the new bytes go into a new file in the target's
// folder (see platform/temporary_file.h), and only that complete, flushed file
// is renamed over the target, with the target's mode, owner and group. Until
// then the target keeps its bytes; a failure or a killed save leaves it as it
// was and leaves no file behind.
//
// In place where it must be: where the rename would lose something or cannot
// happen (the target has other hard links, belongs to someone this process
// cannot give a file to, or sits in a folder where no file can be created; a
// disk without room for a second copy; a rename the folder refuses), the new
// bytes are written into the target itself. Room for all of them is reserved
// first, so a full disk fails before the old bytes are touched; then they are
// written, flushed, and the file is cut to their length.
//
// The target's own rules still decide whether the save may start: a missing
// folder, a read-only file or one in use by another reader or writer fail
// Begin as they would fail opening the target for writing.
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/temporary_file.h"

class TFileReplacement {
 public:
  TFileReplacement() = default;
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;
  ~TFileReplacement() { Discard(); }

  // Holds the target (an existing one is locked as a writer would lock it,
  // until the end) and prepares the new file. ErrorSuccess or a Windows error
  // number.
  int Begin(const std::string& fileName);
  // Appends to the new content.
  int Write(const void* bytes, size_t count);
  // Puts the new content in the target's place. On failure as Discard, and
  // the error number is returned.
  int Commit();
  // Throws the new content away and lets the target go, unchanged.
  void Discard();

  // Wait for the disk before the rename, so that a crash leaves either file
  // whole. Only the benchmark turns it off, to measure what it costs.
  bool SyncToDisk = true;
  // Write in place even where the atomic path is open; for the benchmark,
  // which weighs the two paths.
  bool ForceInPlace = false;
  // Whether this save writes into the target itself (known after Begin; a
  // full disk or a refused rename may still turn an atomic save in place).
  bool WritesInPlace() const { return InPlace; }

 private:
  int HoldTarget(const std::string& fileName);
  int StartTemporary();
  bool TakesTargetMode();
  int CommitAtomic();
  int CommitInPlace();
  void GoInPlace();

  std::string Base;                   // the target's name in its folder
  TFileHandle Folder = NoFileHandle;  // the target's folder, for lookups only
  TFileHandle Held = NoFileHandle;    // the existing target, locked
  TTemporaryFile Temp;
  // Everything written, kept for the in-place path: an atomic save may need
  // it when the disk turns out too small for a second copy.
  std::vector<char> Content;
  bool InPlace = false;
};
