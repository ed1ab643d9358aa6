#include "platform/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/file_errors.h"

namespace {

// Mode of a new file before the umask, as any editor's new file gets.
constexpr mode_t NewFileMode = 0666;
// Hidden names taken by others (live saves) are skipped; so many are tried.
constexpr int NameTries = 100;
// The part of the target's name kept in a hidden name, so that the whole
// name stays within the file system's 255 bytes.
constexpr size_t KeptBaseLength = 200;
constexpr const char* TempSuffix = ".tmp";

std::atomic<unsigned> NameCounter{0};

// ".<name>." : what every hidden name of this target begins with.
std::string HiddenPrefix(const std::string& base) { return "." + base.substr(0, KeptBaseLength) + "."; }

// ".<name>.<pid>.<counter>.tmp": hidden, and never the name of a live save.
std::string HiddenName(const std::string& base) {
  return HiddenPrefix(base) + std::to_string(getpid()) + "." + std::to_string(NameCounter++) + TempSuffix;
}

bool IsFileSystemWithoutTmpfile(int err) { return err == EOPNOTSUPP || err == EISDIR || err == EINVAL; }

int CreateNamed(TFileHandle folder, const std::string& base, TTemporaryFile& temp) {
  for (int i = 0; i < NameTries; ++i) {
    std::string name = HiddenName(base);
    int fd = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode);
    if (fd >= 0) {
      temp.Handle = fd;
      temp.Name = name;
      return ErrorSuccess;
    }
    if (errno != EEXIST && errno != EINTR) return ErrorFromErrno(errno, name);
  }
  return ErrorFileExists;
}

int LinkUnnamed(TFileHandle handle, TFileHandle folder, const std::string& name) {
  // Through /proc any user may link an unnamed file; AT_EMPTY_PATH needs a
  // privilege, so it serves only where /proc is missing.
  std::string self = "/proc/self/fd/" + std::to_string(handle);
  if (linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return errno;
  if (linkat(handle, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno;
}

// The process id inside a hidden name of this target, or 0 if the name is
// not one.
pid_t SaverOf(const std::string& name, const std::string& prefix) {
  size_t suffixLength = std::char_traits<char>::length(TempSuffix);
  if (name.size() <= prefix.size() + suffixLength || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffixLength, suffixLength, TempSuffix) != 0)
    return 0;
  const char* digits = name.c_str() + prefix.size();
  char* end = nullptr;
  long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '.' || pid <= 0) return 0;
  const char* counter = end + 1;
  std::strtoul(counter, &end, 10);
  if (end == counter || std::string(end) != TempSuffix) return 0;
  return pid_t(pid);
}

// A hidden name is stale when its process is gone and nobody holds its file:
// the lock covers a saver in another process namespace, whose id means
// nothing here, and the id covers the moment before a saver takes its lock.
bool IsStale(TFileHandle folder, const std::string& name, pid_t saver) {
  if (kill(saver, 0) == 0 || errno != ESRCH) return false;
  int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  bool stale = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && fcntl(fd, F_OFD_GETLK, &lock) == 0 &&
               lock.l_type == F_UNLCK;
  close(fd);
  return stale;
}

}  // namespace

int CreateTemporaryFile(TFileHandle folder, const std::string& base, TTemporaryFile& temp) {
  IgnoreFileSizeSignal();
  temp = {};
  int fd;
  do fd = openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, NewFileMode);
  while (fd < 0 && errno == EINTR);
  int result = ErrorSuccess;
  if (fd >= 0) temp.Handle = fd;
  else if (IsFileSystemWithoutTmpfile(errno)) result = CreateNamed(folder, base, temp);
  else result = ErrorFromErrno(errno, base);
  if (result == ErrorSuccess) result = LockForWriting(temp.Handle);
  if (result != ErrorSuccess) RemoveTemporaryFile(folder, temp);
  return result;
}

int NameTemporaryFile(TFileHandle folder, const std::string& base, TTemporaryFile& temp) {
  if (!temp.Name.empty()) return ErrorSuccess;
  for (int i = 0; i < NameTries; ++i) {
    std::string name = HiddenName(base);
    int err = LinkUnnamed(temp.Handle, folder, name);
    if (err == 0) {
      temp.Name = name;
      return ErrorSuccess;
    }
    if (err != EEXIST) return ErrorFromErrno(err, name);
  }
  return ErrorFileExists;
}

void RemoveTemporaryFile(TFileHandle folder, TTemporaryFile& temp) {
  if (!temp.Name.empty()) unlinkat(folder, temp.Name.c_str(), 0);
  if (temp.Handle != NoFileHandle) close(temp.Handle);
  temp = {};
}

void ClearStaleTemporaries(TFileHandle folder, const std::string& base) {
  // A folder that may not be listed keeps its leftovers; the save goes on.
  int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = fdopendir(listing);
  if (!dir) {
    close(listing);
    return;
  }
  const std::string prefix = HiddenPrefix(base);
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    pid_t saver = SaverOf(name, prefix);
    if (saver != 0 && IsStale(folder, name, saver)) unlinkat(folder, name.c_str(), 0);
  }
  closedir(dir);
}
