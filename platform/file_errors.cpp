#include "platform/file_errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace {

struct TErrnoMapping {
  int Errno;
  int Error;
};

// The one table. ENOENT is not here: it needs the file name (see below).
// EISDIR is "access denied" because Windows refuses to open a folder as a
// file that way; EROFS and EPERM likewise, as the file may not be written.
// Each errno a user can meet has the number Windows gives the same trouble;
// the first row of a number names its meaning for FileErrorText.
constexpr TErrnoMapping ErrnoTable[] = {
    {ENOTDIR, ErrorPathNotFound},        // a file stands where a folder should
    {EMFILE, ErrorTooManyOpenFiles},     // this process has no descriptor left
    {ENFILE, ErrorTooManyOpenFiles},     // the system has none left
    {EACCES, ErrorAccessDenied},
    {EPERM, ErrorAccessDenied},
    {EROFS, ErrorAccessDenied},
    {EISDIR, ErrorAccessDenied},
    {EEXIST, ErrorFileExists},
    {ENOSPC, ErrorDiskFull},
    {EDQUOT, ErrorDiskFull},             // the user's share of the disk is full
    {ENAMETOOLONG, ErrorFilenameTooLong},
    {EFBIG, ErrorFileTooLarge},          // beyond the file-size limit
    {EIO, ErrorIoDevice},                // a failed device, outside reads and writes (files.cpp)
    {ELOOP, ErrorCantResolveFilename},   // a loop of links: the name leads nowhere
    {EBUSY, ErrorBusy},                  // a mount point, a device in use
    {ETXTBSY, ErrorSharingViolation},    // a running program's file: in use
    {EAGAIN, ErrorLockViolation},        // a lease or mandatory lock holds the file
    {ENXIO, ErrorDeviceNotExist},        // a device without its hardware
    {ENODEV, ErrorDeviceNotExist},
    {ENOMEM, ErrorNotEnoughMemory},
    {EXDEV, ErrorNotSameDevice},         // a rename across file systems
    {EOPNOTSUPP, ErrorNotSupported},     // the file system cannot do it
    {ESTALE, ErrorFileInvalid},          // the file went away on the server
    {EMLINK, ErrorTooManyLinks},
    {EBADF, ErrorInvalidHandle},
};

// Texts for numbers that no errno stands for alone.
const char* const SharingViolationText = "The file is in use by another process";

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int ErrorFromErrno(int err, const std::string& fileName) {
  if (err == ENOENT) {
    // An empty name lies in no folder at all.
    if (fileName.empty()) return ErrorPathNotFound;
    return IsFolder(FolderOf(fileName)) ? ErrorFileNotFound : ErrorPathNotFound;
  }
  for (const TErrnoMapping& m : ErrnoTable)
    if (m.Errno == err) return m.Error;
  return ErrorFromErrnoBase + err;
}

std::string SystemErrorText(int error) {
  if (error <= ErrorFromErrnoBase) return {};
  const char* text = strerrordesc_np(error - ErrorFromErrnoBase);
  return text ? text : "Unknown error " + std::to_string(error - ErrorFromErrnoBase);
}

std::string FileErrorText(int error) {
  if (error > ErrorFromErrnoBase) return SystemErrorText(error);
  if (error == ErrorFileNotFound || error == ErrorPathNotFound) return strerrordesc_np(ENOENT);
  if (error == ErrorSharingViolation) return SharingViolationText;
  if (error == ErrorReadFault || error == ErrorWriteFault) return strerrordesc_np(EIO);
  for (const TErrnoMapping& m : ErrnoTable)
    if (m.Error == error) return strerrordesc_np(m.Errno);
  return "Error " + std::to_string(error);
}
