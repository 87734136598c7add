#include "testing/wayland_session.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace testing_support {

namespace {

const char kSocket[] = "wayland-heliryx";

}  // namespace

std::string MissingWaylandTool() {
  if (FindOnPath("weston").empty()) return "weston (Debian package weston)";
  if (FindOnPath("weston-debug").empty()) return "weston-debug (Debian package weston)";
  return {};
}

WestonSession::WestonSession() {
  fs::permissions(runtime_.Path(), fs::perms::owner_all);  // as a session's runtime folder is
  // --debug lets weston-debug read the scene graph; --idle-time=0 keeps the
  // shell's lock screen away however slow the test.
  weston_ = std::make_unique<ChildProcess>(
      FindOnPath("weston"),
      std::vector<std::string>{"--backend=headless-backend.so", std::string("--socket=") + kSocket, "--no-config",
                               "--idle-time=0", "--debug", "--log=" + (runtime_ / "weston.log")},
      std::map<std::string, std::string>{
          {"XDG_RUNTIME_DIR", runtime_.Path()}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  WaitUntil([this] { return fs::exists(runtime_ / kSocket) || !weston_->Running(); });
}

WestonSession::~WestonSession() {
  weston_->Terminate();
  weston_->Wait(10000);
}

bool WestonSession::Ready() { return weston_->Running() && fs::exists(runtime_ / kSocket); }

std::string WestonSession::Log() const { return ReadFile(runtime_ / "weston.log"); }

std::map<std::string, std::string> WestonSession::Environment(std::map<std::string, std::string> env) const {
  env["XDG_RUNTIME_DIR"] = runtime_.Path();
  env["WAYLAND_DISPLAY"] = kSocket;
  env["QT_QPA_PLATFORM"] = "wayland";
  env["DISPLAY"] = "";
  env["LSAN_OPTIONS"] = "suppressions=" WAYLAND_SESSION_LSAN_SUPPRESSIONS;
  return env;
}

std::vector<std::string> WestonSession::TopLevels() const {
  // The scene graph lists each view on a line of its own, the layers from the
  // top, e.g. "View 0 (role xdg_toplevel, PID 42, surface ID 7, top-level
  // window 'Pointerly' of pointerly, 0x...):".
  RunResult graph = RunProgram(FindOnPath("weston-debug"), {"scene-graph"},
                               {{"XDG_RUNTIME_DIR", runtime_.Path()}, {"WAYLAND_DISPLAY", kSocket}}, 10000);
  const std::string opening = "top-level window '";
  std::vector<std::string> titles;
  std::istringstream lines(graph.out);
  for (std::string line; std::getline(lines, line);) {
    size_t from = line.find(opening);
    size_t to = line.rfind("' of ");
    if (from == std::string::npos || to == std::string::npos || to < from + opening.size()) continue;
    titles.push_back(line.substr(from + opening.size(), to - from - opening.size()));
  }
  return titles;
}

}  // namespace testing_support
