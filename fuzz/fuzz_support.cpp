#include "fuzz_support.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "base/report.h"
#include "platform/clock.h"
#include "platform/headless.h"

void FuzzInstallHeadless() {
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  // libFuzzer took the stream stderr named at its start, and the sanitizers
  // write to the descriptor: only the game prints through the variable.
  static const bool quiet = [] {
    if (std::FILE* f = std::fopen("/dev/null", "w")) stderr = f;
    return true;
  }();
  (void)quiet;
  host.boxes.clear();
  host.events.clear();
  plat::SetHost(&host);
  plat::SetClock(&clock);
  ForgetShownReports();
}

void FuzzAbsolutePaths(int* argc, char*** argv) {
  char cwd[PATH_MAX + 1];
  if (!::getcwd(cwd, sizeof cwd)) return;
  const auto absolute = [&](const std::string& p) {
    return p.empty() || p[0] == '/' ? p : std::string(cwd) + "/" + p;
  };
  // The flags that name a file or a prefix libFuzzer writes to while it runs.
  static const char* const kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-merge_control_file=",
                                           "-features_dir="};
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  args.assign(*argv, *argv + *argc);
  for (size_t i = 1; i < args.size(); ++i) {
    std::string& a = args[i];
    if (a[0] != '-') {
      a = absolute(a);
      continue;
    }
    for (const std::string flag : kPathFlags)
      if (a.compare(0, flag.size(), flag) == 0) a = flag + absolute(a.substr(flag.size()));
  }
  pointers.clear();
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  // argv[0] as libFuzzer gave it: it keeps its own copy of that one.
  pointers[0] = (*argv)[0];
  *argv = pointers.data();
}
