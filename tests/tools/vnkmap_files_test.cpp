// vnkmap's outputs and inputs as a script meets them: the standard streams
// for "-" and /dev/stdout, special files refused, and saves killed at any
// moment leaving the old map or the new one and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "tests/map/file_test_support.h"
#include "tests/support/shell_run.h"

namespace {

// The tool's path comes from the VARNOCK_VNKMAP build definition.
const std::string Vnkmap = VARNOCK_VNKMAP;

class VnkmapFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    TMapCells a, b;
    // The two maps differ (codes i % 64 against i % 211), so a partly written target would match
    // neither file.
    for (int i = 0; i < MapCellCount; ++i) a[i] = uint8_t(i % 64), b[i] = uint8_t(i % 211);
    WriteMapFile(Folder / "a.vnkmap", a, {});
    WriteMapFile(Folder / "b.vnkmap", b, {});
    A = ReadWholeFile(Folder / "a.vnkmap");
    B = ReadWholeFile(Folder / "b.vnkmap");
    ASSERT_EQ(A.size(), 39402u);
    ASSERT_NE(A, B);
  }
  TTempFolder Folder;
  std::string A, B;
};

TEST_F(VnkmapFiles, DashAndDevStdoutWriteStandardOutputAndDashReadsStandardInput) {
  const std::string a = Folder / "a.vnkmap";
  const struct {
    const char* What;
    std::string Command;
  } cases[] = {
      {"copy to -, through a pipe", Vnkmap + " copy " + a + " - | cat"},
      {"copy to /dev/stdout, through a pipe", Vnkmap + " copy " + a + " /dev/stdout | cat"},
      {"copy to /dev/stdout, into a file", Vnkmap + " copy " + a + " /dev/stdout > " + Folder / "out; cat " + Folder / "out"},
      {"copy from - through a pipe", "cat " + a + " | " + Vnkmap + " copy - -"},
      {"copy from - and a file", Vnkmap + " copy - - < " + a},
      {"generate from - zero times", "cat " + a + " | " + Vnkmap + " generate - - --times 0"},
  };
  // Output captures standard error too, so it must equal the map byte for byte with no extra text.
  for (const auto& c : cases) {
    TRun run = RunShell(c.Command);
    EXPECT_EQ(run.Status, 0) << c.What;
    EXPECT_TRUE(run.Output == A) << c.What << ": " << run.Output.size() << " bytes";
  }
  TRun dump = RunShell("cat " + a + " | " + Vnkmap + " dump -");
  EXPECT_EQ(dump.Output, RunShell(Vnkmap + " dump " + a).Output);
  // Run inside the folder, so a file wrongly named "-" would show up in Names. The PNG signature
  // puts "PNG" in bytes 2 to 4, which od shows spaced.
  TRun picture = RunShell("cd " + Folder.Path + " && cat " + a + " | " + Vnkmap + " render - - | head -c 4 | od -An -c");
  EXPECT_NE(picture.Output.find("P   N   G"), std::string::npos) << picture.Output;
  EXPECT_EQ(RunShell("cd " + Folder.Path + " && " + Vnkmap + " copy - - < " + a + " | cmp - " + a).Status, 0);
  // "out" is left by the third copy case.
  EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"a.vnkmap", "b.vnkmap", "out"})) << "no file named -";
}

TEST_F(VnkmapFiles, SpecialFilesAreRefusedAndStayAsTheyAre) {
  // Creating a device node needs privilege, so the test is skipped when mknod fails.
  if (mknod((Folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "this process may not make a device node (needs root)";
  ASSERT_EQ(mkfifo((Folder / "fifo").c_str(), 0666), 0);
  symlink("null", (Folder / "null-link").c_str());
  for (const char* out : {"null", "fifo", "null-link", "null-link.png"}) {
    std::string name = Folder / out;
    bool picture = std::string(out).ends_with(".png");
    // For the .png name the link points at the fifo instead.
    if (picture) symlink("fifo", name.c_str());
    TRun run = RunShell(Vnkmap + (picture ? " render --new " : " copy " + Folder / "a.vnkmap ") + name);
    EXPECT_EQ(run.Status, 1) << out;
    // A render refusal names the file and the reason, while a copy refusal prints a fixed message.
    EXPECT_EQ(run.Output, picture ? "vnkmap: cannot write " + name + ": Permission denied\n" : "File access denied.\n")
        << out;
  }
  struct stat info;
  EXPECT_TRUE(stat((Folder / "null").c_str(), &info) == 0 && S_ISCHR(info.st_mode));
  EXPECT_TRUE(stat((Folder / "fifo").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
  // lstat checks the link itself rather than its target.
  EXPECT_TRUE(lstat((Folder / "null-link").c_str(), &info) == 0 && S_ISLNK(info.st_mode));
}

// Saves killed at random moments, alternating between two maps: the target
// is always one whole map, and no file is left that the next save does not
// clear.
TEST_F(VnkmapFiles, KilledSavesLeaveAWholeMapAndNoFiles) {
  constexpr int Rounds = 200;
  const std::string target = Folder / "m.vnkmap";
  WriteWholeFile(target, A);
  auto start = [&](const std::string& source) {
    pid_t pid = fork();
    if (pid == 0) {
      execl(Vnkmap.c_str(), "vnkmap", "copy", source.c_str(), target.c_str(), nullptr);
      // _exit leaves the child without running the parent's exit handlers if exec fails.
      _exit(127);
    }
    return pid;
  };
  // One whole save sets the range of the moments to kill at.
  auto before = std::chrono::steady_clock::now();
  // This timed save leaves the target holding b.
  waitpid(start(Folder / "b.vnkmap"), nullptr, 0);
  auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);
  // A fixed seed repeats the same kill moments on every run.
  std::mt19937 random(15);
  // Moments run up to one and a half whole saves, so some kills land after the save has finished.
  // With a 2000 µs save, kills land between 0 and 3000 µs.
  std::uniform_int_distribution<long> moment(0, whole.count() * 3 / 2);
  int partial = 0, killed = 0, strays = 0;
  for (int round = 0; round < Rounds; ++round) {
    pid_t pid = start(Folder / (round % 2 ? "a.vnkmap" : "b.vnkmap"));
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    killed += WIFSIGNALED(status);
    std::string now = ReadWholeFile(target);
    // Counts a target that is neither whole map.
    partial += now != A && now != B;
    // Names beyond the three expected are reported as strays, not failed.
    strays += int(Folder.Names().size()) - 3;
  }
  EXPECT_EQ(partial, 0) << "of " << killed << " saves killed";
  std::printf("%d of %d saves killed; %d stray names seen between them\n", killed, Rounds, strays);
  // One uninterrupted save must clear any strays, leaving exactly the three expected names.
  waitpid(start(Folder / "a.vnkmap"), nullptr, 0);
  EXPECT_EQ(ReadWholeFile(target), A);
  EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"a.vnkmap", "b.vnkmap", "m.vnkmap"}));
}

}  // namespace
