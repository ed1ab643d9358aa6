#pragma once
// A shell command as a script runs it: its exit status and what it printed
// on standard output and standard error together.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct TRun {
  int Status = -1;
  std::string Output;  // standard output and standard error
};

inline TRun RunShell(const std::string& command) {
  TRun run;
  std::FILE* pipe = popen(("timeout 20 sh -c '" + command + "' 2>&1").c_str(), "r");
  if (!pipe) return run;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.Output.append(chunk, n);
  int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
