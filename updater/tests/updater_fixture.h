// A temporary installation whose registry points at a real update site on
// 127.0.0.1, with every message box recorded.
#pragma once

#include "config_store/profile_helpers.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "testing/test_support.h"
#include "testing/update_site.h"
#include "testing/window_helpers.h"
#include "updater/updater.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace updater;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

inline std::string Body(const std::string& seed, size_t size) {
  std::string body;
  while (body.size() < size) body += seed;
  body.resize(size);
  return body;
}

inline void StampedProgram(const std::string& path, const std::string& version) {
  WriteFile(path, "#!/bin/sh\n# HELIRYX-VERSION:" + version + ";\n");
  fs::permissions(path, fs::perms(0755));
}

// The SHA-256 of the bytes, as sha256sum writes it.
inline std::string Sum(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

inline unsigned FileMode(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& piece) {
  for (const std::string& line : lines)
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

// Whether every other thread of this process sleeps (the update site's
// threads waiting for a connection or a task), so none holds a lock of the
// allocator that a forked child would wait on for good (the sanitizers'
// allocator is not made safe across a fork).
inline bool OtherThreadsAsleep() {
  const std::string self = std::to_string(::gettid());
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == self) continue;
    const std::string stat = testing_support::ReadFile(task.path() / "stat");
    const size_t end = stat.rfind(')');
    if (end == std::string::npos || end + 2 >= stat.size()) continue;  // ended meanwhile
    if (stat[end + 2] != 'S') return false;
  }
  return true;
}

// Runs `body` in a forked copy of this process (the update site keeps serving
// from this one) and returns what it returned; a child that dies returns what
// it had written by then. `status` is the child's wait status.
inline std::string InChild(const std::function<std::string()>& body, int& status) {
  // A thread the site started a moment ago may still be setting itself up.
  status = -1;
  if (!testing_support::WaitUntil(OtherThreadsAsleep)) return "the update site's threads never settled";
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    status = -1;
    return {};
  }
  if (child == 0) {
    ::close(pipe[0]);
    std::string out = body();
    for (size_t done = 0; done < out.size();) {
      ssize_t n = ::write(pipe[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;)
    if (n > 0)
      out.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR)
      break;
  ::close(pipe[0]);
  status = 0;
  ::waitpid(child, &status, 0);
  return out;
}

// The machine counts as connected.
class AlwaysConnected : public ConnectionCheck {
 public:
  bool Connected(const std::string&) override { return true; }
};

class UpdaterRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using platform::Registry;
    using platform::RegistryRoot;
    Registry::SetString(RegistryRoot::LocalMachine, config_store::kKelvaneKey, "AppPath", install.Folder());
    Registry::SetString(RegistryRoot::LocalMachine, config_store::kKelvaneKey, "UpdateServer", site.Base());
  }

  std::unique_ptr<Updater> Start(int killWaitMs = 200) {
    auto updater = std::make_unique<Updater>(UpdaterSettings{temp.Path(), killWaitMs, {}}, connected);
    updater->Form_Load();
    return updater;
  }

  // The update server of the next start (a site serves a path as it was first put).
  void ServeFrom(const UpdateSite& other) {
    platform::Registry::SetString(platform::RegistryRoot::LocalMachine, config_store::kKelvaneKey, "UpdateServer",
                                  other.Base());
  }

  // Checks, then installs when something was found; the last stage.
  int Run(Updater& u) {
    u.cmdCheck_Click();
    if (u.CurrentStage() == 30) u.cmdCheck_Click();
    return u.CurrentStage();
  }

  // The installation's record of the files we put there, as the install step
  // writes it: each of `files` (relative to the folder) as it is now.
  void RecordShipped(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) text += Sum(ReadFile(install / file)) + "  " + file + "\n";
    WriteFile(install / ".shipped", text);
  }

  std::string Ini() const { return install / "watchpost.ini"; }
  std::string Mode() const { return config_store::ReadIni(Ini(), "APPLICATION", "MODE"); }

  AlwaysConnected connected;
  TempInstall install{{}};
  ScopedEnv configHome{"XDG_CONFIG_HOME", install.ConfigHome()};
  TempFolder temp;
  UpdateSite site;
  Answers answers;  // every box, each with its default answer
};

}  // namespace
