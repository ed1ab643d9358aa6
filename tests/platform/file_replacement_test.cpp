// What a save does to whatever sits at the path: special files are refused
// without blocking, links, owners and modes are kept, the in-place path
// serves where the atomic one cannot, and no save leaves a file behind.
#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <climits>
#include <csignal>
#include <cstdio>

#include "map/in_out_error.h"
#include "platform/file_errors.h"
#include "platform/image_io.h"
#include "tests/map/file_test_support.h"

namespace {

// A child that has not answered by then is stuck: it is killed, and the
// test fails instead of hanging.
constexpr unsigned DeadlineSeconds = 10;

// Replaces `name` with `bytes` through the mechanism; the error number.
int Replace(const std::string& name, const std::string& bytes, bool* inPlace = nullptr) {
  TFileReplacement replacement;
  int result = replacement.Begin(name);
  if (result == ErrorSuccess) result = replacement.Write(bytes.data(), bytes.size());
  if (inPlace) *inPlace = replacement.WritesInPlace();
  if (result == ErrorSuccess) result = replacement.Commit();
  return result;
}

// The same in a child that is killed if it blocks.
std::string ReplaceWithDeadline(const std::string& name, const std::string& bytes) {
  return RunInChild([&] {
    alarm(DeadlineSeconds);
    return std::to_string(Replace(name, bytes));
  });
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info;
}

TMapCells MapOf(uint8_t code) {
  TMapCells grid;
  grid.fill(code);
  return grid;
}

// A socket file bound at `path`; the descriptor, kept open by the caller.
int BindSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::copy(path.begin(), path.end(), address.sun_path);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

class SpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (mknod((Folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
      GTEST_SKIP() << "this process may not make a device node (needs root)";
    ASSERT_EQ(mkfifo((Folder / "fifo").c_str(), 0666), 0);
    Socket = BindSocket(Folder / "socket");
    ASSERT_GE(Socket, 0);
    std::filesystem::create_directory(Folder / "folder");
    for (const char* name : {"null", "fifo", "socket", "folder"})
      symlink(name, (Folder / (std::string("link-to-") + name)).c_str());
    Before = Folder.Names();
  }
  void TearDown() override { close(Socket); }
  // Nothing at any path changed kind, and nothing was added.
  void ExpectNothingChanged() {
    EXPECT_EQ(Folder.Names(), Before);
    EXPECT_TRUE(S_ISCHR(StatOf(Folder / "null").st_mode));
    EXPECT_TRUE(S_ISFIFO(StatOf(Folder / "fifo").st_mode));
    EXPECT_TRUE(S_ISSOCK(StatOf(Folder / "socket").st_mode));
    EXPECT_TRUE(Folder.Names("folder").empty());
    for (const char* name : {"null", "fifo", "socket", "folder"})
      EXPECT_TRUE(S_ISLNK(StatOf(Folder / (std::string("link-to-") + name)).st_mode)) << name;
  }
  TTempFolder Folder;
  std::vector<std::string> Before;
  int Socket = -1;
};

TEST_F(SpecialFiles, AreRefusedAsAccessDeniedWithoutBlocking) {
  for (const char* name : {"null", "fifo", "socket", "folder", "link-to-null", "link-to-fifo", "link-to-socket",
                           "link-to-folder"})
    EXPECT_EQ(ReplaceWithDeadline(Folder / name, "new"), std::to_string(ErrorAccessDenied)) << name;
  ExpectNothingChanged();
}

TEST_F(SpecialFiles, AFifoWithAReaderIsRefusedAndGetsNoBytes) {
  int reader = open((Folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(ReplaceWithDeadline(Folder / "fifo", "new"), std::to_string(ErrorAccessDenied));
  char byte;
  EXPECT_EQ(read(reader, &byte, 1), 0) << "no bytes and no writer ever came";
  close(reader);
  ExpectNothingChanged();
}

TEST_F(SpecialFiles, MapsAndPicturesAreRefusedWithTheMessageOfAccessDenied) {
  for (const char* name : {"null", "link-to-fifo"}) {
    std::string result = RunInChild([&] {
      alarm(DeadlineSeconds);
      try {
        WriteMapFile(Folder / name, MapOf(7), {});
      } catch (const EInOutError& e) {
        return e.Message;
      }
      return std::string("saved");
    });
    EXPECT_EQ(result, "File access denied") << name;
    result = RunInChild([&] {
      alarm(DeadlineSeconds);
      try {
        WriteFileBytes(Folder / name, {1, 2, 3});
      } catch (const EImageError& e) {
        return std::string(e.what());
      }
      return std::string("saved");
    });
    EXPECT_EQ(result, "cannot write " + Folder / name + ": Permission denied") << name;
  }
  ExpectNothingChanged();
}

TEST(FileReplacement, AHardLinkedFileIsWrittenInPlaceSoEveryNameShowsTheNewMap) {
  TTempFolder folder;
  WriteWholeFile(folder / "m.vnkmap", "old");
  ASSERT_EQ(link((folder / "m.vnkmap").c_str(), (folder / "other.vnkmap").c_str()), 0);
  ino_t inode = StatOf(folder / "m.vnkmap").st_ino;
  WriteMapFile(folder / "m.vnkmap", MapOf(9), {});
  EXPECT_EQ(LoadedMap(folder / "other.vnkmap"), MapOf(9));
  EXPECT_EQ(ReadWholeFile(folder / "other.vnkmap").size(), 39402u);
  EXPECT_EQ(StatOf(folder / "m.vnkmap").st_ino, inode);
  EXPECT_EQ(StatOf(folder / "m.vnkmap").st_nlink, 2u);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"m.vnkmap", "other.vnkmap"}));
}

TEST(FileReplacement, RootKeepsTheOwnerGroupAndEveryModeBitOnTheAtomicPath) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TTempFolder folder;
  const std::string name = folder / "m.vnkmap";
  for (mode_t mode : {04755u, 02750u, 01644u, 0600u}) {
    WriteWholeFile(name, "a longer old content than the new one");
    ASSERT_EQ(chown(name.c_str(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_EQ(chmod(name.c_str(), mode), 0);
    ino_t inode = StatOf(name).st_ino;
    bool inPlace = true;
    EXPECT_EQ(Replace(name, "new", &inPlace), ErrorSuccess);
    EXPECT_FALSE(inPlace) << "root can give the new file away";
    struct stat info = StatOf(name);
    EXPECT_NE(info.st_ino, inode);
    EXPECT_EQ(info.st_uid, UnprivilegedId);
    EXPECT_EQ(info.st_gid, UnprivilegedId);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(ReadWholeFile(name), "new");
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"m.vnkmap"});
}

// As an ordinary user: files the rename would take from their owner or
// group, in folders that let the user write them but not replace them.
TEST(FileReplacement, AnOrdinaryUserWritesInPlaceWhatTheRenameWouldTakeAway) {
  if (geteuid() != 0) GTEST_SKIP() << "the files of two users need root to set up";
  TTempFolder folder;
  std::filesystem::create_directory(folder / "sticky");
  chmod((folder / "sticky").c_str(), 01777);
  std::filesystem::create_directory(folder / "closed");
  const struct {
    const char* Name;
    uid_t Owner;
    gid_t Group;
    mode_t Mode;
  } cases[] = {
      {"sticky/roots.vnkmap", 0, 0, 0666},                            // another's file, rename refused
      {"closed/own.vnkmap", UnprivilegedId, UnprivilegedId, 0644},    // no file may be created here
      {"own-root-group.vnkmap", UnprivilegedId, 0, 0664},             // a group the user is not in
      {"setgid.vnkmap", UnprivilegedId, UnprivilegedId, 02775},       // the user's own: renamed
  };
  for (const auto& c : cases) {
    WriteWholeFile(folder / c.Name, "old content, longer than the new");
    chown((folder / c.Name).c_str(), c.Owner, c.Group);
    chmod((folder / c.Name).c_str(), c.Mode);
  }
  chmod((folder / "closed").c_str(), 0555);
  std::string result = RunInChild([&] {
    if (!DropRootIfRoot()) return std::string("could not drop root");
    std::string codes;
    for (const auto& c : cases) {
      bool inPlace = false;
      int code = Replace(folder / c.Name, "new", &inPlace);
      codes += std::to_string(code) + (inPlace ? " in place; " : " renamed; ");
    }
    return codes;
  });
  EXPECT_EQ(result, "0 in place; 0 in place; 0 in place; 0 renamed; ");
  for (const auto& c : cases) {
    struct stat info = StatOf(folder / c.Name);
    EXPECT_EQ(ReadWholeFile(folder / c.Name), "new") << c.Name;
    EXPECT_EQ(info.st_uid, c.Owner) << c.Name;
    EXPECT_EQ(info.st_gid, c.Group) << c.Name;
    EXPECT_EQ(info.st_mode & 07777, c.Mode) << c.Name;
  }
  EXPECT_EQ(folder.Names("sticky"), std::vector<std::string>{"roots.vnkmap"});
  EXPECT_EQ(folder.Names("closed"), std::vector<std::string>{"own.vnkmap"});
}

TEST(FileReplacement, ANameAtThePathLimitIsSaved) {
  TTempFolder folder;
  // Folders of 200 characters down to a path a few bytes short of PATH_MAX,
  // where a longer temporary path would no longer fit.
  std::string path = folder.Path;
  while (path.size() + 1 + 200 + 1 + 20 < PATH_MAX) {
    path += "/" + std::string(200, 'd');
    ASSERT_EQ(mkdir(path.c_str(), 0777), 0);
  }
  std::string name = path + "/" + std::string(PATH_MAX - 1 - path.size() - 1, 'm');
  ASSERT_EQ(name.size(), size_t(PATH_MAX - 1));
  EXPECT_EQ(Replace(name, "first"), ErrorSuccess) << "a new file";
  EXPECT_EQ(Replace(name, "second"), ErrorSuccess) << "over the old one";
  int fd = open(name.c_str(), O_RDONLY);
  char bytes[16] = {};
  ASSERT_GE(fd, 0);
  EXPECT_EQ(read(fd, bytes, sizeof bytes), 6);
  close(fd);
  EXPECT_STREQ(bytes, "second");
}

// The id of a process that has ended.
pid_t DeadProcessId() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST(FileReplacement, LeftoversOfKilledSavesAreClearedAndNothingElse) {
  TTempFolder folder;
  pid_t dead = DeadProcessId();
  const std::string deadName = ".m.vnkmap." + std::to_string(dead) + ".3.tmp";
  const std::string liveName = ".m.vnkmap." + std::to_string(getpid()) + ".900.tmp";
  const std::vector<std::string> kept = {".m.vnkmap." + std::to_string(dead) + ".x.tmp", ".m.vnkmap.tmp",
                                         ".other.vnkmap." + std::to_string(dead) + ".1.tmp", liveName};
  WriteWholeFile(folder / deadName, "left by a killed save");
  for (const std::string& name : kept) WriteWholeFile(folder / name, "not ours to remove");
  WriteWholeFile(folder / "m.vnkmap", "old");
  EXPECT_EQ(Replace(folder / "m.vnkmap", "new"), ErrorSuccess);
  std::vector<std::string> expected = kept;
  expected.push_back("m.vnkmap");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
}

TEST(FileReplacement, AHeldLeftoverOfAnotherNamespaceIsKept) {
  TTempFolder folder;
  pid_t dead = DeadProcessId();
  // A saver whose id means nothing here still holds its file's lock.
  const std::string held = ".m.vnkmap." + std::to_string(dead) + ".1.tmp";
  WriteWholeFile(folder / held, "being written");
  THoldingChild saver(folder / held, OpenFileForReplacing);
  ASSERT_EQ(saver.OpenResult, ErrorSuccess);
  EXPECT_EQ(Replace(folder / "m.vnkmap", "new"), ErrorSuccess);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{held, "m.vnkmap"}));
}

// A disk with room for one map but not for two: the old map is written over.
TEST(FileReplacementSmallDisk, TheInPlacePathSavesWhereTheAtomicOneCannot) {
  if (!CanMountSmallDisk()) GTEST_SKIP() << "this process may not mount a tmpfs (needs root and CAP_SYS_ADMIN)";
  TTempFolder folder;
  std::filesystem::create_directory(folder / "disk");
  std::string result = RunInChild([&] {
    if (!MountSmallDisk(folder / "disk", "64k")) return std::string("mount failed");
    const std::string name = folder / "disk/m.vnkmap";
    WriteMapFile(name, MapOf(1), {});
    ino_t inode = StatOf(name).st_ino;
    std::string outcome = "second copy " + std::to_string(Replace(folder / "disk/copy", ReadWholeFile(name)));
    bool inPlace = false;
    int code = Replace(name, ReadWholeFile(name).replace(3, 1, "2"), &inPlace);
    outcome += ", over the map " + std::to_string(code);
    WriteMapFile(name, MapOf(3), {});
    return outcome + (inPlace ? " in place" : " renamed") + (StatOf(name).st_ino == inode ? ", same file" : "") +
           (LoadedMap(name) == MapOf(3) ? ", new map" : ", old map") + ", files " +
           std::to_string(folder.Names("disk").size());
  });
  EXPECT_EQ(result, "second copy 112, over the map 0 in place, same file, new map, files 1");
}

// Four processes write their own picture to one name over and over while
// this one reads it: every read finds one whole picture, and at the end
// nothing but the picture is left. A writer that finds another one at work
// is refused as the share rules of every file want it (a child's exit code
// counts its other failures).
// Whether a child has ended, without reaping it.
bool HasExited(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

TEST(FileReplacement, ConcurrentPictureWritersLeaveOneWholePicture) {
  TTempFolder folder;
  const std::string out = folder / "out.png";
  constexpr int Writers = 4, Saves = 40;
  std::vector<std::vector<uint8_t>> pictures;
  for (int i = 0; i < Writers; ++i) pictures.push_back(EncodePng(TBitmap(40 + i * 13, 30, TPixel(0x102030 * (i + 1)))));
  SaveImage(TBitmap(1, 1), out);
  std::vector<pid_t> writers;
  for (int i = 0; i < Writers; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      alarm(DeadlineSeconds * 3);
      int failures = 0;
      for (int save = 0; save < Saves; ++save) try {
          WriteFileBytes(out, pictures[size_t(i)]);
        } catch (const EImageError& e) {
          bool expected = std::string(e.what()).find("in use by another process") != std::string::npos;
          if (!expected) std::fprintf(stderr, "writer %d: %s\n", i, e.what());
          failures += !expected;
        }
      _exit(failures);
    }
    writers.push_back(pid);
  }
  int reads = 0, torn = 0;
  for (size_t running = writers.size(); running > 0;) {
    std::vector<uint8_t> bytes = ReadFileBytes(out);
    ++reads;
    bool whole = std::find(pictures.begin(), pictures.end(), bytes) != pictures.end() || bytes.size() < 200;
    torn += !whole;
    running = 0;
    for (pid_t pid : writers) running += kill(pid, 0) == 0 && !HasExited(pid);
  }
  int failures = 0;
  for (pid_t pid : writers) {
    int status = 0;
    waitpid(pid, &status, 0);
    failures += WIFEXITED(status) ? WEXITSTATUS(status) : Saves;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_NE(std::find(pictures.begin(), pictures.end(), ReadFileBytes(out)), pictures.end());
  EXPECT_NO_THROW(LoadImage(out));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.png"});
}

}  // namespace
