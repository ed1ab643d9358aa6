// Each failure of a load or a save: its code, and the file afterwards.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "map/in_out_error.h"
#include "map/map_file.h"
#include "platform/files.h"
#include "tests/map/file_test_support.h"

namespace {

// Fourteen bytes, far shorter than a saved map, so ExpectFolderUnchanged would see any save that
// reached this file.
const std::string OldBytes = "   1   2   3\r\n";

// The code a load raises, 0 when it succeeds.
int LoadCode(const std::string& name) {
  try {
    LoadedMap(name);
  } catch (const EInOutError& e) {
    return e.ErrorCode;
  }
  return 0;
}

// Saves a grid of 42s and returns 0 on success, else the code its EInOutError carries.
int SaveCode(const std::string& name) {
  TMapCells grid;
  grid.fill(42);
  try {
    WriteMapFile(name, grid, {});
  } catch (const EInOutError& e) {
    return e.ErrorCode;
  }
  return 0;
}

class MapFileFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    // plain is a regular file for paths that lead through it, and sub is a name that is a folder.
    // ExpectFolderUnchanged later checks that both are still as made here.
    WriteWholeFile(Folder / "old.vnkmap", OldBytes);
    WriteWholeFile(Folder / "plain", "x");
    std::filesystem::create_directory(Folder / "sub");
  }
  // The folder as SetUp made it: nothing created, nothing left behind.
  void ExpectFolderUnchanged() {
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"old.vnkmap", "plain", "sub"}));
    EXPECT_EQ(ReadWholeFile(Folder / "old.vnkmap"), OldBytes);
    EXPECT_TRUE(Folder.Names("sub").empty());
  }
  TTempFolder Folder;
};

// A missing file gives 2. A missing folder on the path, or a path step that is a regular file,
// gives 3. Naming a folder gives 5.
TEST_F(MapFileFailures, LoadingFailsWithTheCodeOfItsCause) {
  const struct {
    const char* What;
    std::string Name;
    int Code;
  } cases[] = {
      {"missing file", Folder / "missing.vnkmap", 2},
      {"missing folder", Folder / "nowhere/m.vnkmap", 3},
      {"path through a regular file", Folder / "plain/m.vnkmap", 3},
      {"a folder's name", Folder / "sub", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadCode(c.Name), c.Code) << c.What;
  ExpectFolderUnchanged();
}

// Saving to a missing file is not a failure, so no case gives 2 here. A 300-character name gives
// 206.
TEST_F(MapFileFailures, SavingFailsWithTheCodeOfItsCauseAndCreatesNothing) {
  const struct {
    const char* What;
    std::string Name;
    int Code;
  } cases[] = {
      {"missing folder", Folder / "nowhere/m.vnkmap", 3},
      {"path through a regular file", Folder / "plain/m.vnkmap", 3},
      {"a folder's name", Folder / "sub", 5},
      {"a name too long", Folder / std::string(300, 'n'), 206},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveCode(c.Name), c.Code) << c.What;
  ExpectFolderUnchanged();
}

// Each holder is tried first from a child process, then through a handle in this process. Both
// make the save fail with 32 and leave the old bytes. Once every holder is gone the same save
// succeeds, so 32 came from the holding alone.
TEST_F(MapFileFailures, AFileInUseCannotBeSavedOver) {
  using TOpen = int (*)(const std::string&, TFileHandle&);
  const std::pair<const char*, TOpen> holders[] = {{"reader", OpenFileForReading}, {"writer", OpenFileForReplacing}};
  for (const auto& [what, open] : holders) {
    {
      THoldingChild child(Folder / "old.vnkmap", open);
      ASSERT_EQ(child.OpenResult, 0) << what;
      EXPECT_EQ(SaveCode(Folder / "old.vnkmap"), 32) << "another process's " << what;
    }
    TFileHandle handle;
    ASSERT_EQ(open(Folder / "old.vnkmap", handle), 0);
    EXPECT_EQ(SaveCode(Folder / "old.vnkmap"), 32) << "a " << what << " in this process";
    CloseFile(handle);
    ExpectFolderUnchanged();
  }
  EXPECT_EQ(SaveCode(Folder / "old.vnkmap"), 0) << "free again";
}

// A file held open by a writer in a child cannot be loaded and gives 32. A file held by a reader
// loads normally.
TEST_F(MapFileFailures, AFileBeingWrittenCannotBeLoadedButOneBeingReadCan) {
  {
    THoldingChild writer(Folder / "old.vnkmap", OpenFileForReplacing);
    EXPECT_EQ(LoadCode(Folder / "old.vnkmap"), 32);
  }
  THoldingChild reader(Folder / "old.vnkmap", OpenFileForReading);
  EXPECT_EQ(LoadCode(Folder / "old.vnkmap"), 0);
  ExpectFolderUnchanged();
}

// 20000 bytes is less than the 39402 a map needs, so the write crosses the limit part way. The
// limit is set inside a child so it does not bind the test process, and the code comes back as
// text.
TEST_F(MapFileFailures, AFileSizeLimitStopsTheSaveAndKeepsTheOldFile) {
  std::string result = RunInChild([&] {
    rlimit limit{20000, 20000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    return std::to_string(SaveCode(Folder / "old.vnkmap"));
  });
  EXPECT_EQ(result, "223");
  EXPECT_EQ(InOutErrorMessage(223), "I/O error 223");
  ExpectFolderUnchanged();
}

// Permission bits bind everyone but root, so these run as an ordinary user.
TEST_F(MapFileFailures, PermissionsDenyAccessWithoutChangingAnything) {
  // The old file is read-only. The sub folder is read-only but holds a writable file. secret has
  // no permission bits at all.
  chmod((Folder / "old.vnkmap").c_str(), 0444);
  WriteWholeFile(Folder / "sub/open.vnkmap", OldBytes);
  chmod((Folder / "sub/open.vnkmap").c_str(), 0666);
  chmod((Folder / "sub").c_str(), 0555);
  WriteWholeFile(Folder / "secret.vnkmap", OldBytes);
  chmod((Folder / "secret.vnkmap").c_str(), 0);
  std::string result = RunInChild([&] {
    if (!DropRootIfRoot()) return std::string("could not drop root");
    return "read-only file " + std::to_string(SaveCode(Folder / "old.vnkmap")) +            //
           ", read-only folder " + std::to_string(SaveCode(Folder / "sub/open.vnkmap")) +  //
           ", new file in it " + std::to_string(SaveCode(Folder / "sub/new.vnkmap")) +     //
           ", unreadable " + std::to_string(LoadCode(Folder / "secret.vnkmap"));
  });
  // A writable file in a folder where no file may be created is written in place.
  EXPECT_EQ(result, "read-only file 5, read-only folder 0, new file in it 5, unreadable 5");
  // The refused save left the read-only file's bytes and its 0444 mode as they were.
  EXPECT_EQ(ReadWholeFile(Folder / "old.vnkmap"), OldBytes);
  EXPECT_EQ(PermissionBits(Folder / "old.vnkmap"), 0444u);
  // The in-place save left no other name in the read-only folder and gave open.vnkmap a whole map
  // of 39402 bytes.
  EXPECT_EQ(Folder.Names("sub"), std::vector<std::string>{"open.vnkmap"});
  EXPECT_EQ(ReadWholeFile(Folder / "sub/open.vnkmap").size(), 39402u);
}

// A full disk and a read-only file system, on a small tmpfs of a child's own.
class MapFileSmallDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipped rather than failed where this process may not mount a tmpfs.
    if (!CanMountSmallDisk()) GTEST_SKIP() << "this process may not mount a tmpfs (needs root and CAP_SYS_ADMIN)";
    std::filesystem::create_directory(Folder / "disk");
  }
  // Runs `body` in a child with a tmpfs of 16 KiB at Folder/disk holding
  // old.vnkmap, and describes what it left.
  std::string OnSmallDisk(const std::function<std::string()>& body) {
    return RunInChild([&] {
      if (!MountSmallDisk(Folder / "disk", "16k")) return std::string("mount failed");
      WriteWholeFile(Folder / "disk/old.vnkmap", OldBytes);
      std::string outcome = body();
      bool whole = ReadWholeFile(Folder / "disk/old.vnkmap") == OldBytes;
      return outcome + (whole ? ", old file whole" : ", old file changed") + ", files " +
             std::to_string(Folder.Names("disk").size());
    });
  }
  TTempFolder Folder;
};

// 16 KiB cannot hold a 39402-byte map, so the save fails with 112. "files 1" shows that no partial
// or temporary file stayed beside old.vnkmap, whether the target existed or not.
TEST_F(MapFileSmallDisk, AFullDiskStopsTheSaveAndKeepsTheOldFile) {
  EXPECT_EQ(OnSmallDisk([&] { return std::to_string(SaveCode(Folder / "disk/old.vnkmap")); }),
            "112, old file whole, files 1");
  EXPECT_EQ(OnSmallDisk([&] { return std::to_string(SaveCode(Folder / "disk/new.vnkmap")); }),
            "112, old file whole, files 1")
      << "a new file is not left half-written either";
}

TEST_F(MapFileSmallDisk, AReadOnlyFileSystemDeniesSavingButNotLoading) {
  std::string result = OnSmallDisk([&] {
    // The remount to read-only happens inside the child after old.vnkmap is written. Both saves
    // then fail with 5, while loading the existing file still works.
    if (mount(nullptr, (Folder / "disk").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return std::string("remount failed");
    return "save " + std::to_string(SaveCode(Folder / "disk/old.vnkmap")) + ", new " +
           std::to_string(SaveCode(Folder / "disk/new.vnkmap")) + ", load " +
           std::to_string(LoadCode(Folder / "disk/old.vnkmap"));
  });
  EXPECT_EQ(result, "save 5, new 5, load 0, old file whole, files 1");
}

}  // namespace
