// The real watchpost at -r 1 beside the bare timer (bench_bare_timer), over the
// same seconds: the CPU each uses in a second, from its threads' schedstat,
// once 2,000 idle processes are old, with a watch list of 200 entries. Each run
// has a PID namespace of its own (the bench starts itself again under
// `unshare --pid --fork --mount-proc` when it can), so that only its own
// processes are listed.
//
//   bench_watchpost_floor [runs]     (default 3)
//
// HELIRYX_BENCH_SETTLE (default 150) and HELIRYX_BENCH_SECONDS (default 60)
// set the seconds before and of each measurement. Both the ratio of the means
// and that of the medians are given: a phase where a few seconds cost much
// (the listing once a minute) shows in the one, a tick that costs more every
// second in the other. The phase where the first looks at old processes fall
// is HELIRYX_BENCH_SETTLE=270 HELIRYX_BENCH_SECONDS=120.
// HELIRYX_BENCH_SERIES=1 prints each second. HELIRYX_BENCH_WRAP runs the
// watchpost under a profiler, e.g. "valgrind --tool=callgrind" (its words
// split at spaces); its figures are then the profiler's. HELIRYX_BENCH_BESIDE
// names another watchpost program (an earlier build, say) that runs beside the
// build's own over the same processes and seconds, in an installation of its
// own, so that the two compare under the same load.
#include "testing/test_support.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

constexpr int kIdleProcesses = 2000;

// The CPU time of all of a process's threads so far, in ms.
double CpuMs(int pid) {
  std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  DIR* dir = ::opendir(tasks.c_str());
  if (!dir) return -1;
  while (dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::string stat = ReadFile(tasks + "/" + entry->d_name + "/schedstat");
    ns += std::atof(stat.c_str());  // the first field: time on a CPU
  }
  ::closedir(dir);
  return ns / 1e6;
}

class IdleProcesses {
 public:
  IdleProcesses() {
    if (::pipe(fds_) != 0) std::exit(1);
    for (int i = 0; i < kIdleProcesses; ++i) {
      pid_t pid = ::fork();
      if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(fds_[1]);
        char byte;
        while (::read(fds_[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
      }
      if (pid > 0) children_.push_back(pid);
    }
    ::close(fds_[0]);
  }
  ~IdleProcesses() {
    ::close(fds_[1]);
    for (pid_t child : children_) ::waitpid(child, nullptr, 0);
  }
  IdleProcesses(const IdleProcesses&) = delete;
  IdleProcesses& operator=(const IdleProcesses&) = delete;

 private:
  int fds_[2] = {-1, -1};
  std::vector<pid_t> children_;
};

struct Figures {
  double median, mean, p95, max;
};

Figures Summary(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double sum = 0;
  for (double v : values) sum += v;
  // Nearest rank: the smallest value that at least q of them do not exceed.
  auto at = [&](double q) {
    size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
  };
  return {at(0.5), sum / static_cast<double>(values.size()), at(0.95), values.back()};
}

int Seconds(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::max(1, std::atoi(text)) : fallback;
}

struct Ratios {
  double means = -1, medians = -1;  // watchpost / bare timer
};

// The watchpost's command line: the program itself, or HELIRYX_BENCH_WRAP's words before it.
std::pair<std::string, std::vector<std::string>> MonitorCommand(const std::string& watchpost) {
  std::vector<std::string> words;
  if (const char* wrap = std::getenv("HELIRYX_BENCH_WRAP")) {
    std::string text = wrap;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      if (end > at) words.push_back(text.substr(at, end - at));
      at = end + 1;
    }
  }
  words.push_back(watchpost);
  words.insert(words.end(), {"-r", "1"});
  std::string program = words.front();
  if (program.find('/') == std::string::npos) program = FindOnPath(program);
  return {program, std::vector<std::string>(words.begin() + 1, words.end())};
}

// An installation with a watch list of 200 entries and its watchpost running:
// the build's, or `program` copied in.
struct Monitor {
  explicit Monitor(const std::string& program = "")
      : install(program.empty() ? std::vector<std::string>{"watchpost", "ryxcontrol"}
                                : std::vector<std::string>{"ryxcontrol"}) {
    if (!program.empty()) fs::copy_file(program, install / "watchpost");
    for (int i = 0; i < 200; ++i)
      WriteFile(install / ("scg/other" + std::to_string(i) + ".scg"),
                "[VERSION]\r\nVERSION=6.1\r\n[CONFIGURATION]\r\nHIDE_FILE=FALSE\r\nEXECUTABLE=\"other" +
                    std::to_string(i) + ".exe\"\r\n");
  }
  void Start() {
    auto [program, args] = MonitorCommand(install / "watchpost");
    child.emplace(program, args, install.Environment());
  }
  bool Started() {
    return WaitUntil([&] { return ReadFile(install / "watchpost.ini").find("ACTIVE") != std::string::npos; }, 120000);
  }
  void Stop() {
    RunProgram(install / "watchpost", {"-k"}, install.Environment());
    child->Wait(10000);
  }
  TempInstall install;
  std::optional<ChildProcess> child;
  std::vector<double> ms;  // CPU of each second
};

// One run.
Ratios Run(const std::string& bareTimer) {
  Monitor main;
  std::optional<Monitor> beside;
  if (const char* other = std::getenv("HELIRYX_BENCH_BESIDE")) beside.emplace(other);
  const std::string mailbox = main.install / "watchpost.ini";
  IdleProcesses idle;
  main.Start();
  if (beside) beside->Start();
  ChildProcess bare(bareTimer, {mailbox}, main.install.Environment());
  for (Monitor* m : {&main, beside ? &*beside : nullptr}) {
    if (m && !m->Started()) {
      std::fprintf(stderr, "watchpost did not start: %s\n", m->child->Stderr().c_str());
      return {};
    }
  }
  const int settle = Seconds("HELIRYX_BENCH_SETTLE", 150), seconds = Seconds("HELIRYX_BENCH_SECONDS", 60);
  auto next = std::chrono::steady_clock::now() + std::chrono::seconds(settle);
  std::this_thread::sleep_until(next);
  std::vector<double> bareMs;
  double mainBefore = CpuMs(main.child->Pid()), bareBefore = CpuMs(bare.Pid());
  double besideBefore = beside ? CpuMs(beside->child->Pid()) : 0;
  for (int s = 0; s < seconds; ++s) {
    next += std::chrono::seconds(1);
    std::this_thread::sleep_until(next);
    double m = CpuMs(main.child->Pid()), b = CpuMs(bare.Pid());
    main.ms.push_back(m - mainBefore);
    bareMs.push_back(b - bareBefore);
    mainBefore = m;
    bareBefore = b;
    if (beside) {
      double o = CpuMs(beside->child->Pid());
      beside->ms.push_back(o - besideBefore);
      besideBefore = o;
    }
  }
  for (Monitor* m : {&main, beside ? &*beside : nullptr}) {
    if (m && !m->child->Running()) {
      std::fprintf(stderr, "a watchpost ended during the run: %s\n", m->child->Stderr().c_str());
      return {};
    }
  }
  if (!bare.Running()) {
    std::fprintf(stderr, "the bare timer ended during the run\n");
    return {};
  }
  main.Stop();
  if (beside) beside->Stop();
  bare.Terminate();
  bare.Wait();
  Figures w = Summary(main.ms), f = Summary(bareMs);
  if (std::getenv("HELIRYX_BENCH_SERIES")) {
    for (size_t i = 0; i < main.ms.size(); ++i) {
      std::printf("  second %2zu: watchpost %.3f  bare %.3f", i, main.ms[i], bareMs[i]);
      if (beside) std::printf("  beside %.3f", beside->ms[i]);
      std::printf("\n");
    }
  }
  std::printf("  watchpost -r 1  median %.3f  mean %.3f  p95 %.3f  max %.3f ms CPU a second\n", w.median, w.mean, w.p95,
              w.max);
  std::printf("  bare timer      median %.3f  mean %.3f  p95 %.3f  max %.3f ms CPU a second\n", f.median, f.mean, f.p95,
              f.max);
  std::printf("  ratio           %.2f x (medians)  %.2f x (means)\n", w.median / f.median, w.mean / f.mean);
  if (beside) {
    Figures o = Summary(beside->ms);
    std::printf("  beside          median %.3f  mean %.3f  p95 %.3f  max %.3f ms CPU a second\n", o.median, o.mean,
                o.p95, o.max);
    std::printf("  beside ratio    %.2f x (medians)  %.2f x (means)\n", o.median / f.median, o.mean / f.mean);
  }
  std::fflush(stdout);
  return {w.mean / f.mean, w.median / f.median};
}

}  // namespace

int main(int argc, char** argv) {
  if (::getpid() != 1 && !std::getenv("HELIRYX_BENCH_NAMESPACE")) {
    // Once more in a PID namespace of its own; here if that cannot be had.
    ::setenv("HELIRYX_BENCH_NAMESPACE", "1", 1);
    std::vector<char*> args = {const_cast<char*>("unshare"), const_cast<char*>("--pid"), const_cast<char*>("--fork"),
                               const_cast<char*>("--mount-proc")};
    std::string self = fs::canonical("/proc/self/exe");
    args.push_back(self.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
      ::execvp("unshare", args.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 127) return WEXITSTATUS(status);
    std::fprintf(stderr, "no PID namespace of its own (unshare failed): measuring among this machine's processes\n");
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string bareTimer = fs::canonical("/proc/self/exe").parent_path() / "bench_bare_timer";
  std::printf("%d idle processes (%s), watch list of 200 entries, %d s after their start, over %d s\n", kIdleProcesses,
              ::getpid() == 1 ? "PID namespace of its own" : "among this machine's processes",
              Seconds("HELIRYX_BENCH_SETTLE", 150), Seconds("HELIRYX_BENCH_SECONDS", 60));
  std::vector<double> means, medians;
  for (int run = 1; run <= runs; ++run) {
    std::printf("run %d:\n", run);
    std::fflush(stdout);
    Ratios ratios = Run(bareTimer);
    if (ratios.means < 0) return 1;
    means.push_back(ratios.means);
    medians.push_back(ratios.medians);
  }
  for (auto [name, ratios] : {std::pair("medians", &medians), std::pair("means", &means)}) {
    std::sort(ratios->begin(), ratios->end());
    std::printf("ratio of the %-7s over %d runs: min %.2f  median %.2f  max %.2f\n", name, runs, ratios->front(),
                (*ratios)[ratios->size() / 2], ratios->back());
  }
  return 0;
}
