#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_errors.h"

namespace {

std::string BaseOf(const std::string& fileName) {
  size_t slash = fileName.find_last_of('/');
  return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// What may stand at the name, found without opening it for anything: a pipe
// is not opened (that would block) and a device is not opened for writing.
int InspectName(const std::string& fileName, bool& exists, struct stat& info) {
  int fd = open(fileName.c_str(), O_PATH | O_CLOEXEC);
  exists = fd >= 0;
  if (!exists) return errno == ENOENT ? ErrorSuccess : ErrorFromErrno(errno, fileName);
  bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  return regular ? ErrorSuccess : ErrorAccessDenied;
}

bool SameFile(TFileHandle handle, const struct stat& info) {
  struct stat held;
  return fstat(handle, &held) == 0 && held.st_dev == info.st_dev && held.st_ino == info.st_ino;
}

// Failures of the atomic path that writing in place avoids: no file may be
// created in the folder (or none with a longer name), no room for a second
// copy, a rename the folder refuses (sticky folder, a mount on the target).
bool InPlaceAvoids(int error) {
  return error == ErrorAccessDenied || error == ErrorFilenameTooLong || error == ErrorDiskFull ||
         error == ErrorNotSameDevice || error == ErrorBusy;
}

bool HasOtherLinks(TFileHandle handle) {
  struct stat info;
  return fstat(handle, &info) == 0 && info.st_nlink > 1;
}

}  // namespace

int TFileReplacement::Begin(const std::string& fileName) {
  Discard();
  int result = HoldTarget(fileName);
  if (result == ErrorSuccess && Held != NoFileHandle && (ForceInPlace || HasOtherLinks(Held))) GoInPlace();
  if (result == ErrorSuccess && !InPlace) result = StartTemporary();
  if (result != ErrorSuccess) Discard();
  return result;
}

// Finds the folder the new file goes to and, where the target exists, holds
// it: the name with its links followed, so that a link keeps pointing at the
// map.
int TFileReplacement::HoldTarget(const std::string& fileName) {
  bool exists;
  struct stat named;
  int result = InspectName(fileName, exists, named);
  if (result != ErrorSuccess) return result;
  std::string target = FollowLinks(fileName);
  Base = BaseOf(target);
  Folder = open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (Folder < 0) return ErrorFromErrno(errno, target);
  if (!exists) return ErrorSuccess;  // the save will create it
  result = OpenFileForReplacingIn(Folder, Base, Held);
  // The name no longer leads to the file inspected: another program put a
  // file there meanwhile (a save of its own), so this one is in its way.
  if (result == ErrorSuccess && !SameFile(Held, named)) result = ErrorSharingViolation;
  return result;
}

int TFileReplacement::StartTemporary() {
  ClearStaleTemporaries(Folder, Base);
  int result = CreateTemporaryFile(Folder, Base, Temp);
  // A new file that cannot be given the target's owner, group or mode would
  // change them: the target is written in place instead.
  if (result == ErrorSuccess && Held != NoFileHandle && !TakesTargetMode()) GoInPlace();
  if (result != ErrorSuccess && Held != NoFileHandle && InPlaceAvoids(result)) {
    GoInPlace();
    result = ErrorSuccess;
  }
  return result;
}

// Only root may give a file away, and a write by anyone else clears the
// set-ID bits, so this is asked again after the last write.
bool TFileReplacement::TakesTargetMode() {
  return CopyFileMode(Held, Temp.Handle) == ErrorSuccess && SameOwnerAndMode(Held, Temp.Handle);
}

void TFileReplacement::GoInPlace() {
  RemoveTemporaryFile(Folder, Temp);
  InPlace = true;
}

int TFileReplacement::Write(const void* bytes, size_t count) {
  const char* begin = static_cast<const char*>(bytes);
  Content.insert(Content.end(), begin, begin + count);
  if (InPlace) return ErrorSuccess;
  if (Temp.Handle == NoFileHandle) return ErrorInvalidHandle;
  int result = WriteToFile(Temp.Handle, bytes, count);
  // The disk has room for one copy perhaps, not for two.
  if (result == ErrorDiskFull && Held != NoFileHandle) {
    GoInPlace();
    result = ErrorSuccess;
  }
  return result;
}

int TFileReplacement::Commit() {
  if (!InPlace && Held != NoFileHandle && !TakesTargetMode()) GoInPlace();
  int result = InPlace ? ErrorSuccess : CommitAtomic();
  if (result != ErrorSuccess && Held != NoFileHandle && InPlaceAvoids(result)) GoInPlace();
  if (InPlace) result = CommitInPlace();
  Discard();
  return result;
}

int TFileReplacement::CommitAtomic() {
  if (Temp.Handle == NoFileHandle) return ErrorInvalidHandle;
  int result = SyncToDisk ? FlushFileToDisk(Temp.Handle) : ErrorSuccess;
  if (result == ErrorSuccess) result = NameTemporaryFile(Folder, Base, Temp);
  if (result == ErrorSuccess && renameat(Folder, Temp.Name.c_str(), Folder, Base.c_str()) != 0)
    result = ErrorFromErrno(errno, Base);
  if (result != ErrorSuccess) {
    RemoveTemporaryFile(Folder, Temp);
    return result;
  }
  Temp.Name.clear();  // the name is the target's now
  // The file is in place whatever this says; a folder that cannot be flushed
  // must not make a finished save look failed.
  int listing = openat(Folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (SyncToDisk && listing >= 0) FlushFileToDisk(listing);
  if (listing >= 0) close(listing);
  return ErrorSuccess;
}

// A failure here leaves the target holding the new bytes up to the failure
// and its old bytes after them; only an error of the disk itself can come
// after the reservation.
int TFileReplacement::CommitInPlace() {
  int64_t size = int64_t(Content.size());
  struct stat before;
  bool shrinks = fstat(Held, &before) != 0 || before.st_size > size;
  int result = ReserveFileSpace(Held, size);
  if (result == ErrorSuccess && lseek(Held, 0, SEEK_SET) != 0) result = ErrorFromErrno(errno, {});
  if (result == ErrorSuccess) result = WriteToFile(Held, Content.data(), Content.size());
  if (result == ErrorSuccess && SyncToDisk) result = FlushFileToDisk(Held);
  // Cut after the flush: a crash in between leaves the whole new content with
  // old bytes after it, which a reader of the map never reaches.
  if (result == ErrorSuccess && shrinks) result = CutFile(Held, size);
  if (result == ErrorSuccess && shrinks && SyncToDisk) result = FlushFileToDisk(Held);
  return result;
}

void TFileReplacement::Discard() {
  RemoveTemporaryFile(Folder, Temp);
  // Nothing failed to reach the file through these, so closing cannot lose anything.
  if (Held != NoFileHandle) close(Held);
  if (Folder != NoFileHandle) close(Folder);
  Held = Folder = NoFileHandle;
  Content.clear();
  Base.clear();
  InPlace = false;
}
