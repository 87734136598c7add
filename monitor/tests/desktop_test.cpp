// Run inside a desktop of its own (RunInDesktop, from desktop_session_test.cpp):
// the monitor's window in this process on a real X server, its menu as a
// StatusNotifier host (one there at the start, or one that comes later) and an
// XEmbed tray reach it, the editor that Customize starts, and, with no tray at
// all, the word the monitor says and the menu's own window, which a second
// start brings up.
#include "monitor/main_window.h"

#include "config_store/profile_helpers.h"
#include "monitor/tests/scg_fixture.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "testing/status_notifier_watcher.h"
#include "testing/test_support.h"
#include "testing/window_helpers.h"
#include "testing/x_desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;
using Lines = std::vector<std::string>;

namespace {

class MonitorDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop_.Connected()) GTEST_SKIP() << "no X display: run through RunInDesktop";
    WriteFile(install_ / "scg/game.scg", monitor_test::ScgText());
    platform::SetMsgBoxHandler([this](const platform::MsgBoxRequest& box) {
      boxes_.push_back(box.title + ": " + box.text);
      return platform::DefaultAnswer(box.buttons);
    });
  }
  void TearDown() override { platform::SetMsgBoxHandler(nullptr); }

  // A stand-in program that notes each start in a file beside it.
  void AddProgram(const std::string& name) {
    WriteFile(install_ / name, "#!/bin/sh\necho started >> \"$0.started\"\n");
    ::chmod((install_ / name).c_str(), 0755);
  }
  size_t Starts(const std::string& name) {
    return platform::SplitLines(ReadFile(install_ / (name + ".started"))).size();
  }

  XDesktop desktop_;
  TempInstall install_{{"ryxcontrol"}};
  ScopedEnv configHome_{"XDG_CONFIG_HOME", install_.ConfigHome()};
  Lines boxes_;
};

// The entries of an exported menu: captions, "-" for separators, and a check
// mark's state after the caption ("Suspend [ ]", "Suspend [x]").
Lines Entries(const MenuEntry& menu) {
  Lines entries;
  for (const MenuEntry& e : menu.children) {
    if (e.properties.value("type").toString() == "separator") {
      entries.push_back("-");
      continue;
    }
    std::string entry = e.properties.value("label").toString().toStdString();
    if (e.properties.value("toggle-type").toString() == "checkmark")
      entry += e.properties.value("toggle-state").toInt() == 1 ? " [x]" : " [ ]";
    entries.push_back(entry);
  }
  return entries;
}

int IdOf(const MenuEntry& menu, const std::string& label) {
  for (const MenuEntry& e : menu.children)
    if (e.properties.value("label").toString().toStdString() == label) return e.id;
  return -1;
}

}  // namespace

TEST_F(MonitorDesktop, AStatusNotifierHostGetsTheMenuAndItsEntriesRunTheirHandlers) {
  ChildProcess watcher(STATUS_NOTIFIER_WATCHER, {});
  ASSERT_TRUE(WaitUntil([&] { return watcher.Stdout() == "ready\n" || !watcher.Running(); }) &&
              watcher.Stdout() == "ready\n")
      << watcher.Stderr();
  AddProgram("tunedeck");
  monitor::frmMain w("", install_.Folder());
  w.Form_Load();
  ASSERT_FALSE(w.Ended());
  const std::string registered = "ready\nregistered ";
  ASSERT_TRUE(SpinUntil([&] { return watcher.Stdout().rfind(registered, 0) == 0 && watcher.Stdout().back() == '\n'; }))
      << watcher.Stdout();
  std::string service = watcher.Stdout().substr(registered.size());
  service.pop_back();
  MenuClient host(QString::fromStdString(service));
  EXPECT_NE(host.MenuPath().toStdString(), "/NO_DBUSMENU");
  MenuEntry menu = host.Layout();
  ASSERT_NE(menu.id, -1);
  EXPECT_EQ(Entries(menu), (Lines{"About...", "Customize...", "-", "*BETA* Enable Mouse * BETA* [ ]", "-",
                                  "Web update...", "Startup settings...", "-", "Suspend [ ]", "Exit"}));

  // The host's click on Customize... runs it: the monitor suspends and starts the editor.
  ASSERT_TRUE(host.Click(IdOf(menu, "Customize...")));
  ASSERT_TRUE(SpinUntil([&] { return Starts("tunedeck") == 1; }));
  EXPECT_EQ(w.State().CurrentMode, "SUSPEND");
  EXPECT_EQ(config_store::ReadIni(install_ / "watchpost.ini", "APPLICATION", "MODE"), "SUSPEND");
  // The check mark the handler set is what the host shows next.
  ASSERT_TRUE(SpinUntil([&] { return Entries(host.Layout()).at(8) == "Suspend [x]"; })) << Entries(host.Layout()).at(8);

  // Exit from the host's menu ends the monitor.
  ASSERT_TRUE(host.Click(IdOf(menu, "Exit")));
  ASSERT_TRUE(SpinUntil([&] { return w.Ended(); }));
  EXPECT_EQ(boxes_, Lines{});
}

TEST_F(MonitorDesktop, AnXEmbedTrayOpensTheMenuOnARightClick) {
  ChildProcess tray(FindOnPath("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "request"});
  ASSERT_TRUE(WaitUntil([&] { return desktop_.TrayPresent(); })) << tray.Stderr();
  monitor::frmMain w("", install_.Folder());
  w.Form_Load();
  // Docked, and placed in the tray at the screen's right edge (Qt learns the
  // place a moment after the tray has taken the icon).
  ASSERT_TRUE(SpinUntil([&] { return w.Tray().Docked() && w.Tray().Geometry().x() > 0; }));
  QRect icon = w.Tray().Geometry();
  desktop_.Click(icon.center().x(), icon.center().y(), 3);
  ASSERT_TRUE(SpinUntil([&] { return Menu<QMenu>(w, "mPopupSys")->isVisible(); }));
  Menu<QMenu>(w, "mPopupSys")->hide();
  w.Form_Unload();
}

TEST_F(MonitorDesktop, CustomizeBringsTheEditorUpRestoredInFrontAndFocused) {
  ASSERT_TRUE(WaitUntil([&] { return desktop_.WindowManagerRunning(); })) << "openbox did not start";
  TempInstall install({"ryxcontrol", "tunedeck"}, true);
  ScopedEnv configHome("XDG_CONFIG_HOME", install.ConfigHome());
  monitor::frmMain w("", install.Folder());
  w.Form_Load();
  ASSERT_FALSE(w.Ended());
  Menu<QAction>(w, "mCustomize")->trigger();
  XDesktop::WindowState editor;
  ASSERT_TRUE(SpinUntil(
      [&] {
        editor = desktop_.TopLevel("Heliryx 360 Customizer");
        return editor.viewable && !editor.iconic && editor.active && editor.width > 400;
      },
      60000))
      << "found " << editor.found << ", viewable " << editor.viewable << ", iconic " << editor.iconic << ", active "
      << editor.active << ", " << editor.width << "x" << editor.height;
  EXPECT_EQ(config_store::ReadIni(install / "watchpost.ini", "APPLICATION", "MODE"), "SUSPEND");
  for (int pid : ProcessesOf(install / "tunedeck")) ::kill(pid, SIGTERM);
  EXPECT_TRUE(SpinUntil([&] { return ProcessesOf(install / "tunedeck").empty(); }));
  w.Form_Unload();
}

TEST_F(MonitorDesktop, WithoutATrayTheMonitorSaysSoOnceRunsOnAndDocksWhenOneAppears) {
  TempInstall install({"watchpost", "ryxcontrol"});
  WriteFile(install / "scg/game.scg", monitor_test::ScgText());
  auto env = install.Environment();
  env["QT_QPA_PLATFORM"] = "xcb";
  ChildProcess monitor(install / "watchpost", {"-d"}, env);
  const std::string note = "No notification area shows the monitor's icon";
  ASSERT_TRUE(WaitUntil([&] { return monitor.Stderr().find(note) != std::string::npos; })) << monitor.Stderr();
  EXPECT_NE(monitor.Stderr().find("\"watchpost -k\" ends the monitor."), std::string::npos) << monitor.Stderr();
  EXPECT_NE(monitor.Stdout().find(note), std::string::npos);  // in its log too
  EXPECT_TRUE(monitor.Running());
  EXPECT_EQ(config_store::ReadIni(install / "watchpost.ini", "APPLICATION", "MODE"), "ACTIVE");

  ChildProcess tray(FindOnPath("trayer"), {"--edge", "top"});
  ASSERT_TRUE(WaitUntil([&] { return monitor.Stdout().find("A notification area appeared") != std::string::npos; }))
      << monitor.Stdout();
  RunResult kill = RunProgram(install / "watchpost", {"-k"}, env);
  EXPECT_EQ(kill.exitCode, 0);
  EXPECT_EQ(monitor.Wait(), 0);
  // Said once.
  const std::string err = monitor.Stderr();
  EXPECT_EQ(err.find(note), err.rfind(note)) << err;
}

namespace {

const std::string kWindowTitle = "Heliryx 360 Monitor";

// The menu window's entries top to bottom, a switch with its check mark.
Lines WindowEntries(const monitor::frmMain& w) {
  QList<QAbstractButton*> controls = Ctl<QWidget>(w, "frmMenu")->findChildren<QAbstractButton*>();
  std::sort(controls.begin(), controls.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->y() < b->y(); });
  Lines entries;
  for (QAbstractButton* c : controls)
    entries.push_back(c->text().toStdString() +
                      (qobject_cast<QCheckBox*>(c) ? (c->isChecked() ? " [x]" : " [ ]") : ""));
  return entries;
}

// The menu window is shown restored, in front and focused, within the wait;
// what the window manager showed otherwise.
::testing::AssertionResult BroughtUp(XDesktop& desktop) {
  XDesktop::WindowState window;
  if (SpinUntil([&] {
        window = desktop.TopLevel(kWindowTitle);
        return window.viewable && !window.iconic && window.active;
      }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "viewable " << window.viewable << ", iconic " << window.iconic << ", active "
                                       << window.active;
}

// A second start of the program in `install`: it ends as it always has, having
// asked the running monitor to show its window.
void StartAgain(const TempInstall& install) {
  auto env = install.Environment();
  env["QT_QPA_PLATFORM"] = "xcb";
  ChildProcess second(install / "watchpost", {}, env);
  ASSERT_TRUE(SpinUntil([&] { return !second.Running(); })) << second.Stderr();
  EXPECT_EQ(second.Wait(), 0);
  // (A sanitizer build adds its report below the line.)
  EXPECT_EQ(second.Stderr().rfind("watchpost: Monitor ended: a monitor already runs for this folder\n", 0), 0u)
      << second.Stderr();
}

}  // namespace

TEST_F(MonitorDesktop, WithoutATrayTheMenuIsAWindowThatASecondStartBringsBack) {
  ASSERT_TRUE(WaitUntil([&] { return desktop_.WindowManagerRunning(); })) << "openbox did not start";
  TempInstall install({"ryxcontrol", "watchpost"});
  ScopedEnv configHome("XDG_CONFIG_HOME", install.ConfigHome());
  WriteFile(install / "scg/game.scg", monitor_test::ScgText());
  auto mode = [&] { return config_store::ReadIni(install / "watchpost.ini", "APPLICATION", "MODE"); };
  monitor::frmMain w("", install.Folder());
  w.Form_Load();
  ASSERT_FALSE(w.Ended());
  XDesktop::WindowState window;
  ASSERT_TRUE(SpinUntil(
      [&] {
        window = desktop_.TopLevel(kWindowTitle);
        return window.viewable;
      },
      10000))
      << "found " << window.found;
  EXPECT_EQ(WindowEntries(w), (Lines{"About...", "Customize...", "*BETA* Enable Mouse * BETA* [ ]", "Web update...",
                                     "Startup settings...", "Suspend [ ]", "Exit"}));

  // The player's click on Suspend suspends the monitor, and the window says so; another resumes it.
  auto clickSuspend = [&] {
    QWidget* box = Ctl<QWidget>(w, "chkPopupSuspend");
    // On its check mark, at the left end: a check box takes clicks on its mark and caption only.
    QPoint at = box->mapTo(box->window(), QPoint(box->height() / 2, box->height() / 2));
    window = desktop_.TopLevel(kWindowTitle);
    desktop_.Click(window.x + at.x(), window.y + at.y(), 1);
  };
  auto tip = [&] { return Ctl<QLabel>(w, "lblTip")->text().toStdString(); };
  clickSuspend();
  ASSERT_TRUE(SpinUntil([&] { return mode() == "SUSPEND" && WindowEntries(w).at(5) == "Suspend [x]"; }))
      << mode() << ", " << WindowEntries(w).at(5);
  EXPECT_EQ(tip(), "Heliryx 360 Monitor - Suspended");
  EXPECT_EQ(w.State().CurrentMode, "SUSPEND");
  clickSuspend();
  ASSERT_TRUE(SpinUntil([&] { return mode() == "ACTIVE" && WindowEntries(w).at(5) == "Suspend [ ]"; }))
      << mode() << ", " << WindowEntries(w).at(5);
  EXPECT_EQ(tip(), "Heliryx 360 Monitor");

  // Closed from the window manager, it goes away and the monitor goes on.
  ASSERT_TRUE(desktop_.Close(kWindowTitle));
  ASSERT_TRUE(SpinUntil([&] { return !desktop_.TopLevel(kWindowTitle).viewable; }));
  EXPECT_FALSE(w.Ended());
  EXPECT_TRUE(Ctl<QTimer>(w, "tmrMonitor")->isActive());
  EXPECT_EQ(mode(), "ACTIVE");

  // Starting the monitor again brings it back, in front and focused.
  StartAgain(install);
  ASSERT_TRUE(BroughtUp(desktop_));
  // Minimised, it comes back restored.
  ASSERT_TRUE(desktop_.Iconify(kWindowTitle));
  ASSERT_TRUE(SpinUntil([&] { return desktop_.TopLevel(kWindowTitle).iconic; }));
  StartAgain(install);
  ASSERT_TRUE(BroughtUp(desktop_));
  EXPECT_FALSE(w.Ended());
  EXPECT_EQ(boxes_, Lines{});
  w.Form_Unload();
}

TEST_F(MonitorDesktop, WithATrayASecondStartShowsTheWindowToo) {
  ASSERT_TRUE(WaitUntil([&] { return desktop_.WindowManagerRunning(); })) << "openbox did not start";
  ChildProcess tray(FindOnPath("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "request"});
  ASSERT_TRUE(WaitUntil([&] { return desktop_.TrayPresent(); })) << tray.Stderr();
  TempInstall install({"ryxcontrol", "watchpost"});
  ScopedEnv configHome("XDG_CONFIG_HOME", install.ConfigHome());
  WriteFile(install / "scg/game.scg", monitor_test::ScgText());
  monitor::frmMain w("", install.Folder());
  w.Form_Load();
  ASSERT_TRUE(SpinUntil([&] { return w.Tray().Docked(); }));
  EXPECT_FALSE(desktop_.TopLevel(kWindowTitle).found);

  StartAgain(install);
  ASSERT_TRUE(BroughtUp(desktop_));
  EXPECT_EQ(Ctl<QLabel>(w, "lblTrayNote")->text().toStdString().rfind("The monitor's icon is in the tray", 0), 0u);
  EXPECT_TRUE(w.Tray().Docked());
  w.Form_Unload();
}

TEST_F(MonitorDesktop, AStatusNotifierWatcherThatStartsAfterTheMonitorGetsTheIconAndItsMenu) {
  monitor::frmMain w("", install_.Folder());
  w.Form_Load();
  ASSERT_FALSE(w.Ended());
  ChildProcess watcher(STATUS_NOTIFIER_WATCHER, {});
  const std::string registered = "ready\nregistered ";
  ASSERT_TRUE(SpinUntil([&] { return watcher.Stdout().rfind(registered, 0) == 0 && watcher.Stdout().back() == '\n'; }))
      << watcher.Stdout() << watcher.Stderr();
  std::string service = watcher.Stdout().substr(registered.size());
  service.pop_back();
  MenuClient host(QString::fromStdString(service));
  EXPECT_NE(host.MenuPath().toStdString(), "/NO_DBUSMENU");
  EXPECT_EQ(Entries(host.Layout()), (Lines{"About...", "Customize...", "-", "*BETA* Enable Mouse * BETA* [ ]", "-",
                                           "Web update...", "Startup settings...", "-", "Suspend [ ]", "Exit"}));
  EXPECT_TRUE(SpinUntil([&] { return w.Tray().Docked(); }));
  w.Form_Unload();
}
