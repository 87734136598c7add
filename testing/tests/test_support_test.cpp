// The test support's own promises, where a fault would show only as another
// test's or bench's files going missing.
#include "testing/test_support.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::string& text) { return ::write(fd, text.data(), text.size()) == ssize_t(text.size()); }

// Enters a PID namespace of its own (with a user namespace where that needs one).
bool EnterPidNamespace() {
  if (::unshare(CLONE_NEWPID) == 0) return true;
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return false;
  auto write = [](const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    bool ok = fd >= 0 && WriteAll(fd, text);
    if (fd >= 0) ::close(fd);
    return ok;
  };
  write("/proc/self/setgroups", "deny");
  return write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1\n") &&
         write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1\n");
}

// As pid 1 of a PID namespace of its own, the way a bench that starts itself
// under unshare runs: makes a temporary folder with a file holding `mark` in
// it and leaves both. The folder's path; none when no namespace could be had.
std::optional<std::string> FolderMadeAsPidOne(const std::string& mark) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (!EnterPidNamespace()) ::_exit(2);
    pid_t first = ::fork();  // the namespace's first process
    if (first == 0) {
      auto* folder = new TempFolder;  // left for the test to find
      WriteFile(*folder / "kept", mark);
      ::_exit(::getpid() == 1 && WriteAll(fds[1], folder->Path()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(first, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  }
  ::close(fds[1]);
  std::string path;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    path.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return path;
}

}  // namespace

TEST(TempFolder, TwoProcessesOfOnePidInTwoNamespacesKeepTheirOwnFolders) {
  std::optional<std::string> first = FolderMadeAsPidOne("first");
  if (!first) GTEST_SKIP() << "no PID namespace of its own to be had here";
  std::optional<std::string> second = FolderMadeAsPidOne("second");
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(ReadFile(*first + "/kept"), "first");  // the second did not clear the first's folder
  std::error_code ec;
  fs::remove_all(*first, ec);
  fs::remove_all(*second, ec);
}
