// Tests of the programs under Wayland run them in a compositor of their own,
// with no X server: weston on its headless backend (no screen, no input
// devices), listening on a socket in a private runtime folder. Its debug
// stream shows which windows it holds, so a test sees a program's window from
// the compositor's side rather than from the program's word.
#pragma once

#include "testing/test_support.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The first program the session needs that is not installed, with the Debian
// package it comes in ("" when none is missing): the test is skipped then.
std::string MissingWaylandTool();

class WestonSession {
 public:
  // Starts weston and waits until its socket is there (or weston has ended).
  WestonSession();
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // True while weston runs with its socket in place.
  bool Ready();
  // What weston logged, to explain a failure.
  std::string Log() const;
  // `env` (a TempInstall's environment, say) for a program under this
  // compositor: Qt's Wayland platform chosen outright, so a missing platform
  // plugin fails rather than falls back, and no X display.
  std::map<std::string, std::string> Environment(std::map<std::string, std::string> env = {}) const;
  // The titles of the top-level windows weston shows, topmost first.
  std::vector<std::string> TopLevels() const;
  // The runtime folder (XDG_RUNTIME_DIR) of the session's programs.
  const std::string& RuntimeFolder() const { return runtime_.Path(); }

 private:
  TempFolder runtime_;
  std::unique_ptr<ChildProcess> weston_;
};

}  // namespace testing_support
