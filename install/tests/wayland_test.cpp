// The four programs of one installation folder on a Wayland desktop without an
// X server or a tray (weston, headless): each comes up on Qt's Wayland
// platform, shows what it shows on an X desktop without a tray, and ends when
// told, with the monitor's hand-shake kept.
#include "config_store/profile_helpers.h"
#include "testing/test_support.h"
#include "testing/wayland_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

class Wayland : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string missing = MissingWaylandTool();
    if (!missing.empty()) GTEST_SKIP() << missing << " is missing: the programs are not tried under Wayland";
    weston_ = std::make_unique<WestonSession>();
    ASSERT_TRUE(weston_->Ready()) << weston_->Log();
    WriteFile(install_ / "scg/game.scg",
              "[VERSION]\r\nVERSION=6.1\r\n\r\n[IDENTIFICATION]\r\n"
              "APPLICATION_NAME=\"Wayland Game\"\r\n\r\n[CONFIGURATION]\r\n"
              "HIDE_FILE=FALSE\r\nEXECUTABLE=\"" +
                  GameExeName("WaylandGame") + "\"\r\n");
    env_ = weston_->Environment(install_.Environment());
    env_["HOME"] = home_.Path();
  }

  bool Shows(const std::string& title) const {
    std::vector<std::string> shown = weston_->TopLevels();
    return std::find(shown.begin(), shown.end(), title) != shown.end();
  }
  std::string Mode() const { return config_store::ReadIni(install_ / "watchpost.ini", "APPLICATION", "MODE"); }

  TempInstall install_{{"watchpost", "tunedeck", "fetchling", "pointerly", "ryxcontrol"}};
  ScopedEnv configHome_{"XDG_CONFIG_HOME", install_.ConfigHome()};
  TempFolder home_;
  std::unique_ptr<WestonSession> weston_;
  std::map<std::string, std::string> env_;
};

TEST_F(Wayland, TheMonitorShowsItsWindowWithoutATrayAndTheEditorAndTheUpdaterPauseItWhileTheirsShow) {
  ChildProcess monitor(install_ / "watchpost", {}, env_);
  ASSERT_TRUE(WaitUntil([&] { return Mode() == "ACTIVE" || !monitor.Running(); }) && monitor.Running())
      << monitor.Stderr();
  // No tray on this desktop: the monitor says so, shows its own window and
  // watches on; a second start asks that window up (which weston need not
  // grant) and ends.
  ASSERT_TRUE(WaitUntil([&] {
    return monitor.Stderr().find("No notification area shows the monitor's icon") != std::string::npos;
  })) << monitor.Stderr();
  ASSERT_TRUE(WaitUntil([&] { return Shows("Heliryx 360 Monitor") || !monitor.Running(); }) && monitor.Running())
      << monitor.Stderr();
  RunResult again = RunProgram(install_ / "watchpost", {}, env_);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(monitor.Running());
  EXPECT_TRUE(Shows("Heliryx 360 Monitor"));

  // The editor: its window shows and the monitor pauses until the editor ends.
  ChildProcess editor(install_ / "tunedeck", {"-s"}, env_);
  ASSERT_TRUE(WaitUntil([&] { return Shows("Heliryx 360 Customizer") || !editor.Running(); }) && editor.Running())
      << editor.Stderr();
  EXPECT_EQ(Mode(), "SUSPEND");
  // A second start asks it to the front (which weston need not grant) and ends;
  // the first runs on.
  RunResult second = RunProgram(install_ / "tunedeck", {"-s"}, env_);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_TRUE(editor.Running()) << editor.Stderr();
  editor.Terminate();
  EXPECT_EQ(editor.Wait(), 0) << editor.Stderr();
  EXPECT_EQ(Mode(), "ACTIVE");

  // The updater: its copy in the session's runtime folder shows the wizard and
  // pauses the monitor; ended, it hands the monitor back.
  ChildProcess updater(install_ / "fetchling", {}, env_);
  const std::string copy = weston_->RuntimeFolder() + "/fetchling/fl";
  ASSERT_TRUE(WaitUntil([&] { return Shows("Heliryx 360 Freshline"); })) << updater.Stderr();
  EXPECT_EQ(Mode(), "SUSPEND");
  EXPECT_EQ(updater.Wait(), 0) << updater.Stderr();  // the starter ends once the copy runs
  std::vector<int> copies = ProcessesOf(copy);
  ASSERT_EQ(copies.size(), 1u);
  ::kill(copies[0], SIGTERM);
  EXPECT_TRUE(WaitUntil([&] { return ProcessesOf(copy).empty(); }));
  EXPECT_EQ(Mode(), "ACTIVE");

  EXPECT_EQ(RunProgram(install_ / "watchpost", {"-k"}, env_).exitCode, 0);
  EXPECT_EQ(monitor.Wait(), 0) << monitor.Stderr();
}

TEST_F(Wayland, PointerlyWithoutAControllerShowsItsBoxAndEndsWhenTold) {
  ChildProcess emulator(install_ / "pointerly", {}, env_);
  ASSERT_TRUE(WaitUntil([&] { return Shows("Joystick Input Error") || !emulator.Running(); }) && emulator.Running())
      << emulator.Stderr();
  emulator.Terminate();
  EXPECT_EQ(emulator.Wait(), 0) << emulator.Stderr();
}

}  // namespace
