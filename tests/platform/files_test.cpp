/*
 * Tests of the file layer's open, read, write and close calls, each of which answers with an error
 * number in the Windows numbering that ErrorFromErrno also yields. A failed open must leave the
 * handle at NoFileHandle and create nothing. Share rules are checked twice: for two opens in this
 * process, and for an open held by another process through THoldingChild. Anything that lowers a
 * resource limit or drops root runs through RunInChild, so the test process keeps its own limits
 * and rights. Devices and pipes are refused at once rather than opened.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>

#include "platform/file_errors.h"
#include "tests/map/file_test_support.h"

namespace {

using TOpenFunction = int (*)(const std::string&, TFileHandle&);

// Returns the open function's error number. A successful open is closed at once, so the next case
// finds the file free; a failed one must not have touched the handle.
int OpenAndClose(TOpenFunction open, const std::string& name) {
  TFileHandle handle = NoFileHandle;
  int result = open(name, handle);
  if (result == ErrorSuccess) CloseFile(handle);
  else EXPECT_EQ(handle, NoFileHandle) << "a failed open leaves nothing open";
  return result;
}

// For ENOENT the name decides the number. A missing file in an existing folder gives
// ErrorFileNotFound, while "nowhere/missing.vnkmap" gives ErrorPathNotFound because its folder is
// absent. A bare name with no folder part counts as a missing file, and an empty name as a missing
// path. An errno with no entry, such as EINVAL, comes back as 0x20000000 plus the errno.
TEST(FileErrors, ErrnoMapsOntoTheWindowsNumbersTheMessagesKeyOn) {
  TTempFolder folder;
  const std::string inFolder = folder / "missing.vnkmap";
  const std::string inMissingFolder = folder / "nowhere/missing.vnkmap";
  const struct {
    int Errno;
    std::string Name;
    int Expected;
  } cases[] = {
      {ENOENT, inFolder, ErrorFileNotFound},          {ENOENT, inMissingFolder, ErrorPathNotFound},
      {ENOENT, "", ErrorPathNotFound},                {ENOENT, "bare-name-here", ErrorFileNotFound},
      {ENOTDIR, inFolder, ErrorPathNotFound},         {EMFILE, inFolder, ErrorTooManyOpenFiles},
      {ENFILE, inFolder, ErrorTooManyOpenFiles},      {EACCES, inFolder, ErrorAccessDenied},
      {EPERM, inFolder, ErrorAccessDenied},           {EROFS, inFolder, ErrorAccessDenied},
      {EISDIR, inFolder, ErrorAccessDenied},          {ENOSPC, inFolder, ErrorDiskFull},
      {EDQUOT, inFolder, ErrorDiskFull},              {EFBIG, inFolder, ErrorFileTooLarge},
      {ENAMETOOLONG, inFolder, ErrorFilenameTooLong}, {EIO, inFolder, ErrorIoDevice},
      {ELOOP, inFolder, ErrorCantResolveFilename},    {EBUSY, inFolder, ErrorBusy},
      {ETXTBSY, inFolder, ErrorSharingViolation},     {EAGAIN, inFolder, ErrorLockViolation},
      {ENXIO, inFolder, ErrorDeviceNotExist},         {EXDEV, inFolder, ErrorNotSameDevice},
      {ESTALE, inFolder, ErrorFileInvalid},           {EINVAL, inFolder, 0x20000000 + EINVAL},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorFromErrno(c.Errno, c.Name), c.Expected) << c.Errno << " " << c.Name;
}

TEST(Files, OpeningFailsWithTheNumberOfItsCause) {
  TTempFolder folder;
  WriteWholeFile(folder / "plain", "x");
  std::filesystem::create_directory(folder / "sub");
  // The single name component is 300 characters long, which the case list expects to fail as
  // ErrorFilenameTooLong.
  const std::string longName = folder / std::string(300, 'n');
  const struct {
    const char* What;
    TOpenFunction Open;
    std::string Name;
    int Expected;
  } cases[] = {
      {"missing file", OpenFileForReading, folder / "missing", ErrorFileNotFound},
      {"missing folder, reading", OpenFileForReading, folder / "nowhere/x", ErrorPathNotFound},
      {"missing folder, writing", OpenFileForWriting, folder / "nowhere/x", ErrorPathNotFound},
      {"through a regular file, reading", OpenFileForReading, folder / "plain/x", ErrorPathNotFound},
      {"through a regular file, writing", OpenFileForWriting, folder / "plain/x", ErrorPathNotFound},
      {"a folder, reading", OpenFileForReading, folder / "sub", ErrorAccessDenied},
      {"a folder, writing", OpenFileForWriting, folder / "sub", ErrorAccessDenied},
      {"a folder, replacing", OpenFileForReplacing, folder / "sub", ErrorAccessDenied},
      {"missing, replacing", OpenFileForReplacing, folder / "missing", ErrorFileNotFound},
      {"existing, new file", CreateNewFile, folder / "plain", ErrorFileExists},
      {"a name too long", OpenFileForReading, longName, ErrorFilenameTooLong},
      {"empty name", OpenFileForReading, "", ErrorPathNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(OpenAndClose(c.Open, c.Name), c.Expected) << c.What;
  EXPECT_EQ(ReadWholeFile(folder / "plain"), "x");
  // Neither the failed writes into a missing folder nor the refused CreateNewFile left a new name
  // behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"plain", "sub"})) << "no failed open creates anything";
}

TEST(Files, WritesReadsAndTruncates) {
  TTempFolder folder;
  const std::string name = folder / "f";
  // The old file, at 50000 bytes, is longer than the 39402 bytes written next, so the result only
  // matches if the open for writing truncates.
  WriteWholeFile(name, std::string(50000, 'o'));
  const std::string bytes(39402, 'n');
  TFileHandle handle;
  ASSERT_EQ(OpenFileForWriting(name, handle), ErrorSuccess);
  EXPECT_EQ(WriteToFile(handle, bytes.data(), int(bytes.size())), ErrorSuccess);
  EXPECT_EQ(FlushFileToDisk(handle), ErrorSuccess);
  EXPECT_EQ(CloseFile(handle), ErrorSuccess);
  EXPECT_EQ(ReadWholeFile(name), bytes) << "the longer old file is truncated";

  ASSERT_EQ(OpenFileForReading(name, handle), ErrorSuccess);
  std::string back;
  char chunk[128];
  // The loop ends on an error or on a read of 0 bytes. The check that follows shows it was the
  // 0-byte read at the end of the file.
  int count;
  while (ReadFromFile(handle, chunk, sizeof chunk, count) == ErrorSuccess && count > 0) back.append(chunk, size_t(count));
  EXPECT_EQ(count, 0) << "0 bytes read at the end";
  EXPECT_EQ(CloseFile(handle), ErrorSuccess);
  EXPECT_EQ(back, bytes);
}

// First holds the file open while Second is tried; Expected is what Second returns.
struct TShareCase {
  const char* What;
  TOpenFunction First;
  TOpenFunction Second;
  int Expected;
};

// Only a reader after a reader is allowed. A writer or a replacer on either side is a sharing
// violation.
const TShareCase ShareCases[] = {
    {"reader, then reader", OpenFileForReading, OpenFileForReading, ErrorSuccess},
    {"reader, then writer", OpenFileForReading, OpenFileForWriting, ErrorSharingViolation},
    {"reader, then replacer", OpenFileForReading, OpenFileForReplacing, ErrorSharingViolation},
    {"writer, then reader", OpenFileForWriting, OpenFileForReading, ErrorSharingViolation},
    {"writer, then writer", OpenFileForWriting, OpenFileForWriting, ErrorSharingViolation},
    {"replacer, then reader", OpenFileForReplacing, OpenFileForReading, ErrorSharingViolation},
};

TEST(Files, TwoOpensInOneProcessKeepTheShareRules) {
  TTempFolder folder;
  const std::string name = folder / "shared";
  for (const TShareCase& c : ShareCases) {
    WriteWholeFile(name, "kept");
    TFileHandle first;
    ASSERT_EQ(c.First(name, first), ErrorSuccess) << c.What;
    // Opening for writing truncates the file to nothing, so the content is written back for the
    // check at 515.
    if (c.First == OpenFileForWriting) WriteToFile(first, "kept", 4);
    EXPECT_EQ(OpenAndClose(c.Second, name), c.Expected) << c.What;
    EXPECT_EQ(ReadWholeFile(name), "kept") << c.What << ": a refused writer truncates nothing";
    CloseFile(first);
    // Once the first handle is closed the same open succeeds, which shows the refusal came from
    // the held handle.
    EXPECT_EQ(OpenAndClose(c.Second, name), ErrorSuccess) << c.What << ": free again once closed";
  }
}

TEST(Files, AnotherProcessHoldingTheFileKeepsTheShareRules) {
  TTempFolder folder;
  const std::string name = folder / "shared";
  for (const TShareCase& c : ShareCases) {
    WriteWholeFile(name, "kept");
    {
      // The child keeps the file open until the holder is destroyed at the end of this block; 533
      // then runs with the file free again.
      THoldingChild holder(name, c.First);
      ASSERT_EQ(holder.OpenResult, ErrorSuccess) << c.What;
      // This puts back the bytes that the holder's truncating open removed.
      if (c.First == OpenFileForWriting) WriteWholeFile(name, "kept");
      EXPECT_EQ(OpenAndClose(c.Second, name), c.Expected) << c.What;
      EXPECT_EQ(ReadWholeFile(name), "kept") << c.What;
    }
    EXPECT_EQ(OpenAndClose(c.Second, name), ErrorSuccess) << c.What << ": free again once the child ends";
  }
}

TEST(Files, RunningOutOfDescriptorsIsTooManyOpenFiles) {
  TTempFolder folder;
  WriteWholeFile(folder / "f", "x");
  // In a child, so the lowered descriptor limit ends with it.
  std::string result = RunInChild([&] {
    rlimit limit{16, 16};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return std::string("setrlimit failed");
    // This opens descriptors until the limit of 16 is reached, so the next open fails for lack of
    // descriptors.
    while (open("/dev/null", O_RDONLY) >= 0) {
    }
    TFileHandle handle;
    return std::to_string(OpenFileForReading(folder / "f", handle));
  });
  EXPECT_EQ(result, std::to_string(ErrorTooManyOpenFiles));
}

// Going past RLIMIT_FSIZE normally raises SIGXFSZ, which ends the process by default. The write
// must instead return ErrorFileTooLarge, after the first 1000 bytes have been written.
TEST(Files, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
  TTempFolder folder;
  std::string result = RunInChild([&] {
    rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    TFileHandle handle;
    if (OpenFileForWriting(folder / "big", handle) != ErrorSuccess) return std::string("open failed");
    std::string bytes(4000, 'b');
    return std::to_string(WriteToFile(handle, bytes.data(), int(bytes.size())));
  });
  EXPECT_EQ(result, std::to_string(ErrorFileTooLarge));
  EXPECT_EQ(std::filesystem::file_size(folder / "big"), 1000u) << "the bytes up to the limit were written";
}

TEST(Files, PermissionBitsDenyAccessToAnOrdinaryUser) {
  TTempFolder folder;
  WriteWholeFile(folder / "secret", "s");
  WriteWholeFile(folder / "readonly", "r");
  chmod((folder / "secret").c_str(), 0);
  chmod((folder / "readonly").c_str(), 0444);
  std::string result = RunInChild([&] {
    // Root ignores permission bits, so the checks need an ordinary user.
    if (!DropRootIfRoot()) return std::string("could not drop root");
    return std::to_string(OpenAndClose(OpenFileForReading, folder / "secret")) + " " +
           std::to_string(OpenAndClose(OpenFileForWriting, folder / "readonly")) + " " +
           std::to_string(OpenAndClose(OpenFileForReading, folder / "readonly"));
  });
  // The first two opens are refused with the same nonzero number; reading the read-only file
  // succeeds with 0.
  EXPECT_EQ(result, "5 5 0");
  // The refused open for writing did not truncate the read-only file.
  EXPECT_EQ(ReadWholeFile(folder / "readonly"), "r");
}

TEST(Files, CopyFileModeCopiesThePermissionBits) {
  TTempFolder folder;
  WriteWholeFile(folder / "from", "");
  WriteWholeFile(folder / "to", "");
  chmod((folder / "from").c_str(), 0640);
  chmod((folder / "to").c_str(), 0666);
  TFileHandle from, to;
  ASSERT_EQ(OpenFileForReading(folder / "from", from), ErrorSuccess);
  ASSERT_EQ(OpenFileForReplacing(folder / "to", to), ErrorSuccess);
  // The mode is copied between two open handles, from 0640 onto a file that was 0666.
  EXPECT_EQ(CopyFileMode(from, to), ErrorSuccess);
  CloseFile(from);
  CloseFile(to);
  EXPECT_EQ(PermissionBits(folder / "to"), 0640u);
}

TEST(Files, FollowLinksFindsTheFileALinkStandsFor) {
  TTempFolder folder;
  std::filesystem::create_directory(folder / "real");
  WriteWholeFile(folder / "real/map", "m");
  symlink("real/map", (folder / "relative").c_str());
  symlink((folder / "relative").c_str(), (folder / "chain").c_str());
  symlink("real/not-yet", (folder / "dangling").c_str());
  symlink("loop-b", (folder / "loop-a").c_str());
  symlink("loop-a", (folder / "loop-b").c_str());
  // A relative link resolves against its own folder, and a chain is followed to its end. A
  // dangling link gives the path it names even though that path is absent. A loop, and a name that
  // does not exist, come back unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {folder / "real/map", folder / "real/map"},
      {folder / "relative", folder / "real/map"},
      {folder / "chain", folder / "real/map"},
      {folder / "dangling", folder / "real/not-yet"},
      {folder / "loop-a", folder / "loop-a"},
      {folder / "missing", folder / "missing"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(FollowLinks(name), expected) << name;
}

}  // namespace

namespace {

// A device or a pipe is no map: naming one must not hang the editor.
TEST(FilesSpecial, DevicesAndPipesAreRefusedAtOnce) {
  // The process id in the name keeps runs of the test apart, and the unlink clears a fifo left by
  // an earlier run.
  std::string fifo = "/tmp/varnock_fifo_" + std::to_string(::getpid()) + ".vnkmap";
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {std::string("/dev/zero"), fifo}) {
    TFileHandle handle = NoFileHandle;
    // Opening a fifo for reading with no writer would normally block, so it must be refused before
    // it blocks; the character device /dev/zero is refused the same way.
    EXPECT_EQ(OpenFileForReading(name, handle), ErrorAccessDenied) << name;
    EXPECT_EQ(handle, NoFileHandle);
  }
  ::unlink(fifo.c_str());
}

}  // namespace
