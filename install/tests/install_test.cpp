// The install step and the build, run for real: `cmake --install` of this build
// tree into temporary prefixes, the lay-out on a small fixture, both also
// killed part of the way (by a limit on the size of the files they may write),
// and a configure and build with HOME pointed at an empty folder.
#include "config_store/profile_helpers.h"
#include "config_store/shipped_record.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "testing/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

const std::string kFolderInPrefix = "/lib/heliryx360";
const int kCmakeTimeoutMs = 240000;

std::set<std::string> BuiltPrograms() {
  std::set<std::string> programs;
  std::stringstream list(HELIRYX_PROGRAMS);
  for (std::string p; std::getline(list, p, ',');) programs.insert(p);
  return programs;
}

std::string Describe(const RunResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

// A program's command line run with a limit on the size of any file it
// writes: the kernel kills it (SIGXFSZ) at the first write past the limit.
std::vector<std::string> KilledPast(long bytes, const std::string& program, std::vector<std::string> args) {
  args.insert(args.begin(), {"--fsize=" + std::to_string(bytes), "--core=0", "--", program});
  return args;
}

RunResult Install(const std::string& prefix, const std::string& configHome, long killedPast = 0) {
  std::vector<std::string> args = {"--install", HELIRYX_BUILD_DIR, "--prefix", prefix};
  const std::map<std::string, std::string> env = {{"XDG_CONFIG_HOME", configHome}, {"DESTDIR", ""}};
  if (killedPast) return RunProgram(PRLIMIT, KilledPast(killedPast, HELIRYX_CMAKE, args), env, kCmakeTimeoutMs);
  return RunProgram(HELIRYX_CMAKE, args, env, kCmakeTimeoutMs);
}

std::string AppPathIn(const std::string& configHome) {
  testing_support::ScopedEnv home("XDG_CONFIG_HOME", configHome);
  auto value = platform::Registry::Query(platform::RegistryRoot::LocalMachine, config_store::kKelvaneKey, "AppPath");
  return value ? value->text : "(none)";
}

// The lay-out alone, from a source folder into an installation folder.
RunResult LayOut(const std::string& source, const std::string& dest, long killedPast = 0) {
  if (killedPast) return RunProgram(PRLIMIT, KilledPast(killedPast, HELIRYX_LAY_OUT, {source, dest}));
  return RunProgram(HELIRYX_LAY_OUT, {source, dest});
}

// Whether the folder's record holds the sum of each of `files` as it is now.
void ExpectTheRecordTrue(const std::string& folder, const std::vector<std::string>& files) {
  config_store::ShippedRecord record = config_store::ShippedRecord::Read(folder);
  for (const std::string& file : files)
    EXPECT_EQ(record.Sum(file), platform::FileSha256(folder + "/" + file).value_or("(none)")) << file;
}

std::vector<std::string> FilesNamed(const std::string& folder, const std::string& tail) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      found.push_back(e.path().string());
  }
  return found;
}

// The shipped content as relative paths: what every installation folder must hold.
std::vector<std::string> ShippedFiles() {
  const fs::path source = fs::path(HELIRYX_SOURCE_DIR) / "install";
  std::vector<std::string> files;
  for (const char* sub : {"scg", "games", "crv", "ryx"}) {
    for (const auto& e : fs::recursive_directory_iterator(source / sub)) {
      if (e.is_regular_file()) files.push_back(fs::relative(e.path(), source).string());
    }
  }
  return files;
}

std::string EntryValue(const std::string& entry, const std::string& key) {
  std::stringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "(missing)";
}

// Programs of ours that have a menu entry in the source, built or not.
std::vector<std::string> MenuPrograms() {
  std::vector<std::string> programs;
  for (const auto& e : fs::directory_iterator(fs::path(HELIRYX_SOURCE_DIR) / "install" / "menu")) {
    std::string name = e.path().filename().string();
    const std::string head = "heliryx360-", tail = ".desktop.in";
    if (name.rfind(head, 0) == 0 && name.size() > head.size() + tail.size())
      programs.push_back(name.substr(head.size(), name.size() - head.size() - tail.size()));
  }
  return programs;
}

TEST(Install, LaysOutTheFolderTheMenuEntriesAndAppPath) {
  TempFolder root, config;
  const std::string prefix = root / "a prefix";  // a blank, as a desktop entry must quote it
  const std::string folder = prefix + kFolderInPrefix;
  RunResult r = Install(prefix, config.Path());
  ASSERT_EQ(r.exitCode, 0) << Describe(r);

  for (const std::string& program : BuiltPrograms()) {
    EXPECT_EQ(::access((folder + "/" + program).c_str(), X_OK), 0) << program;
  }
  for (const std::string& file : ShippedFiles()) {
    EXPECT_EQ(ReadFile(folder + "/" + file), ReadFile(std::string(HELIRYX_SOURCE_DIR) + "/install/" + file)) << file;
  }
  EXPECT_EQ(AppPathIn(config.Path()), folder);
  EXPECT_TRUE(fs::is_regular_file(prefix + "/lib/udev/rules.d/60-heliryx360-uinput.rules"));

  // An installed program runs and takes the installed folder as its own.
  RunResult run = RunProgram(folder + "/ryxcontrol", {"--set-defaults"}, {{"XDG_CONFIG_HOME", config.Path()}});
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(fs::exists(folder + "/ryxcontrol.state"));

  ASSERT_FALSE(std::string(DESKTOP_FILE_VALIDATE).empty()) << "desktop-file-validate is missing: run tools/deps.sh";
  const std::set<std::string> built = BuiltPrograms();
  for (const std::string& program : MenuPrograms()) {
    SCOPED_TRACE(program);
    const std::string path = prefix + "/share/applications/heliryx360-" + program + ".desktop";
    // The menu never offers a program that is not there.
    ASSERT_EQ(fs::exists(path), built.count(program) == 1);
    if (!built.count(program)) continue;
    RunResult valid = RunProgram(DESKTOP_FILE_VALIDATE, {path});
    EXPECT_EQ(valid.exitCode, 0) << Describe(valid);
    EXPECT_EQ(valid.out + valid.err, "");
    const std::string entry = ReadFile(path);
    EXPECT_EQ(EntryValue(entry, "TryExec"), folder + "/" + program);
    EXPECT_EQ(EntryValue(entry, "Exec"), "\"" + folder + "/" + program + "\"");
    EXPECT_TRUE(
        fs::is_regular_file(prefix + "/share/icons/hicolor/scalable/apps/" + EntryValue(entry, "Icon") + ".svg"));
  }
}

// Installing again keeps what the player changed and what an update brought:
// the same sources do not put an older revision back.
TEST(Install, AgainOverAnInstallationKeepsThePlayersFilesAndWhatAnUpdateBrought) {
  TempFolder prefix, config;
  const std::string folder = prefix.Path() + kFolderInPrefix;
  RunResult first = Install(prefix.Path(), config.Path());
  ASSERT_EQ(first.exitCode, 0) << Describe(first);

  const std::string settings = "[Games]\r\nCurrent=quake3.scg\r\n";
  const std::string edited = ReadFile(folder + "/scg/halflife.scg") + "; the player's own line\r\n";
  WriteFile(folder + "/tunedeck.ini", settings);
  WriteFile(folder + "/scg/halflife.scg", edited);
  fs::remove(folder + "/crv/smooth.crv");
  WriteFile(folder + "/ryxcontrol", "not a program");
  testing_support::ScopedEnv home("XDG_CONFIG_HOME", config.Path());
  ASSERT_TRUE(platform::Registry::SetString(platform::RegistryRoot::LocalMachine, config_store::kKelvaneKey, "AppPath",
                                            "/somewhere/else"));

  // The updater installs revision 5 of a configuration (3 ships here) and a newer game file, and records both.
  std::string updated = ReadFile(folder + "/scg/quake3.scg");
  const std::string shippedRevision = "FILE_REVISION_NUMBER=3\r\n";
  ASSERT_NE(updated.find(shippedRevision), std::string::npos);
  updated.replace(updated.find(shippedRevision), shippedRevision.size(), "FILE_REVISION_NUMBER=5\r\n");
  const std::string updatedGameFile = "// from an update\r\n";
  config_store::ShippedRecord record = config_store::ShippedRecord::Read(folder);
  for (const auto& [file, bytes] : {std::pair<std::string, std::string>{"scg/quake3.scg", updated},
                                    {"games/quake3/heliryx.cfg", updatedGameFile}}) {
    WriteFile(folder + "/" + file, bytes);
    record.Set(file, platform::FileSha256(folder + "/" + file).value());
  }
  ASSERT_EQ(record.Write(), 0);

  RunResult second = Install(prefix.Path(), config.Path());
  ASSERT_EQ(second.exitCode, 0) << Describe(second);
  EXPECT_EQ(ReadFile(folder + "/tunedeck.ini"), settings);
  EXPECT_EQ(ReadFile(folder + "/scg/halflife.scg"), edited);
  EXPECT_EQ(ReadFile(folder + "/scg/quake3.scg"), updated);
  EXPECT_EQ(ReadFile(folder + "/games/quake3/heliryx.cfg"), updatedGameFile);
  for (const std::string& said :
       {"Keeping " + folder + "/scg/halflife.scg: changed since it was installed\n",
        "Keeping " + folder + "/scg/quake3.scg: installed by an update (revision 5; this install brings revision 3)\n",
        "Keeping " + folder + "/games/quake3/heliryx.cfg: installed by an update\n"})
    EXPECT_NE(second.out.find(said), std::string::npos) << said << Describe(second);
  EXPECT_EQ(ReadFile(folder + "/crv/smooth.crv"),
            ReadFile(std::string(HELIRYX_SOURCE_DIR) + "/install/crv/smooth.crv"));
  EXPECT_EQ(ReadFile(folder + "/ryxcontrol"), ReadFile(std::string(HELIRYX_INSTALL_DIR) + "/ryxcontrol"));
  EXPECT_EQ(AppPathIn(config.Path()), folder);
  ExpectTheRecordTrue(folder, {"scg/quake3.scg", "games/quake3/heliryx.cfg", "crv/smooth.crv"});
  EXPECT_TRUE(config_store::ShippedRecord::Read(folder).ByUpdater("scg/quake3.scg"));
}

// The layout script on a fixture: our files follow the source unless the player changed them.
TEST(Install, LayingOutAgainReplacesOnlyFilesThePlayerLeftAlone) {
  TempFolder source, dest;
  auto layOut = [&] { return LayOut(source.Path(), dest.Path()); };
  WriteFile(source / "scg/same.scg", "ours 1");
  WriteFile(source / "scg/newer.scg", "ours 1");
  WriteFile(source / "scg/edited.scg", "ours 1");
  WriteFile(source / "crv/removed.crv", "ours 1");
  WriteFile(dest / "scg/unknown.scg", "there before any layout");  // no record: may be the player's
  RunResult first = layOut();
  ASSERT_EQ(first.exitCode, 0) << Describe(first);

  WriteFile(source / "scg/newer.scg", "ours 2");
  WriteFile(source / "scg/edited.scg", "ours 2");
  WriteFile(source / "scg/unknown.scg", "ours 2");
  WriteFile(source / "games/added.cfg", "ours 2");
  WriteFile(dest / "scg/edited.scg", "the player's");
  fs::remove(dest / "crv/removed.crv");
  WriteFile(dest / "scg/mine.scg", "the player's own");
  RunResult second = layOut();
  ASSERT_EQ(second.exitCode, 0) << Describe(second);

  const std::map<std::string, std::string> expected = {
      {"scg/same.scg", "ours 1"},
      {"scg/newer.scg", "ours 2"},
      {"scg/edited.scg", "the player's"},
      {"crv/removed.crv", "ours 1"},
      {"scg/unknown.scg", "there before any layout"},
      {"games/added.cfg", "ours 2"},
      {"scg/mine.scg", "the player's own"},
  };
  for (const auto& [file, bytes] : expected) EXPECT_EQ(ReadFile(dest / file), bytes) << file;
  EXPECT_TRUE(fs::is_directory(dest / "ryx"));
}

// A file the updater installed (and recorded, as it does, in the record the
// lay-out reads) stays unless the lay-out brings a newer revision of it.
TEST(Install, LayingOutAgainKeepsWhatTheUpdaterInstalledUnlessItIsANewerRevision) {
  auto scg = [](const std::string& revision, const std::string& tag) {
    return "[VERSION]\r\nFILE_REVISION_NUMBER=" + revision + "\r\n; " + tag + "\r\n";
  };
  auto isScg = [](const std::string& file) { return file.rfind("scg/", 0) == 0; };
  struct Row {
    std::string file;
    const char* update;  // what the updater installs; nullptr: none
    const char* player;  // what the player writes over it then; nullptr: nothing
    std::string laidAgain;
    bool kept;  // the lay-out keeps the file; else it holds laidAgain
  };
  // clang-format off
  const Row rows[] = {
      {"scg/older.scg",      "5", nullptr, scg("3", "ours 2"), true},
      {"scg/same.scg",       "4", nullptr, scg("4", "ours 2"), true},
      {"scg/newer.scg",      "4", nullptr, scg("6", "ours 2"), false},
      // The updater too reads a revision that is no number as 0.
      {"scg/unnumbered.scg", "beta", nullptr, scg("1", "ours 2"), false},
      {"games/q3/a.cfg",     "-", nullptr, "ours 2", true},
      {"scg/tuned.scg",      "5", "the player's", scg("6", "ours 2"), true},
      {"scg/plain.scg",      nullptr, nullptr, scg("3", "ours 2"), false},
  };
  // clang-format on
  TempFolder source, dest;
  for (const Row& row : rows) WriteFile(source / row.file, isScg(row.file) ? scg("3", "ours 1") : "ours 1");
  RunResult first = LayOut(source.Path(), dest.Path());
  ASSERT_EQ(first.exitCode, 0) << Describe(first);

  std::map<std::string, std::string> before;
  config_store::ShippedRecord record = config_store::ShippedRecord::Read(dest.Path());
  for (const Row& row : rows) {
    if (row.update) {
      WriteFile(dest / row.file, isScg(row.file) ? scg(row.update, "update") : "update");
      record.Set(row.file, platform::FileSha256(dest / row.file).value());
    }
    WriteFile(source / row.file, row.laidAgain);
  }
  ASSERT_EQ(record.Write(), 0);
  for (const Row& row : rows) {
    if (row.player) WriteFile(dest / row.file, row.player);
    before[row.file] = ReadFile(dest / row.file);
  }

  RunResult second = LayOut(source.Path(), dest.Path());
  ASSERT_EQ(second.exitCode, 0) << Describe(second);
  record = config_store::ShippedRecord::Read(dest.Path());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(ReadFile(dest / row.file), row.kept ? before[row.file] : row.laidAgain);
    EXPECT_EQ(second.out.find("Keeping " + dest / row.file) != std::string::npos, row.kept) << Describe(second);
    EXPECT_EQ(record.ByUpdater(row.file), row.kept);
  }
  ExpectTheRecordTrue(dest.Path(), {"scg/older.scg", "scg/same.scg", "scg/newer.scg", "games/q3/a.cfg"});
}

// A lay-out killed part of the way leaves a record that is true of every file
// (the updater then keeps no file the player never changed), and what it left
// half-copied is gone after the next.
TEST(Install, ALayOutKilledPartOfTheWayLeavesATrueRecord) {
  const long limit = 64 * 1024;
  const std::string big(2 * limit, 'x');
  TempFolder source, dest;
  auto layOut = [&](long killedPast) { return LayOut(source.Path(), dest.Path(), killedPast); };
  // Laid out in this order: the kill comes at the big one.
  WriteFile(source / "crv/a.crv", "ours 1");
  WriteFile(source / "games/b.cfg", big + "1");
  WriteFile(source / "scg/c.scg", "ours 1");
  RunResult first = layOut(0);
  ASSERT_EQ(first.exitCode, 0) << Describe(first);

  for (const char* file : {"crv/a.crv", "scg/c.scg"}) WriteFile(source / file, "ours 2");
  WriteFile(source / "games/b.cfg", big + "2");
  RunResult killed = layOut(limit);
  ASSERT_NE(killed.exitCode, 0) << Describe(killed);
  EXPECT_EQ(ReadFile(dest / "crv/a.crv"), "ours 2");
  EXPECT_EQ(ReadFile(dest / "games/b.cfg"), big + "1");
  EXPECT_EQ(ReadFile(dest / "scg/c.scg"), "ours 1");
  ASSERT_EQ(FilesNamed(dest.Path(), ".new"), std::vector<std::string>{dest / "games/b.cfg.new"});
  ExpectTheRecordTrue(dest.Path(), {"crv/a.crv", "games/b.cfg", "scg/c.scg"});

  // The next lay-out need not copy games/b.cfg again: what was left of it goes all the same.
  WriteFile(source / "games/b.cfg", big + "1");
  RunResult again = layOut(0);
  ASSERT_EQ(again.exitCode, 0) << Describe(again);
  EXPECT_EQ(ReadFile(dest / "scg/c.scg"), "ours 2");
  EXPECT_EQ(FilesNamed(dest.Path(), ".new"), std::vector<std::string>{});
  ExpectTheRecordTrue(dest.Path(), {"crv/a.crv", "games/b.cfg", "scg/c.scg"});
}

// An install killed while it copies the programs leaves each one whole: the
// one it had or the new one. The next install completes and leaves nothing of it.
TEST(Install, AnInstallKilledWhileItCopiesTheProgramsLeavesEachWhole) {
  TempFolder prefix, config;
  const std::string folder = prefix.Path() + kFolderInPrefix;
  RunResult first = Install(prefix.Path(), config.Path());
  ASSERT_EQ(first.exitCode, 0) << Describe(first);
  // An older installation's programs, each smaller than the limit, the new ones all larger.
  const long limit = 256 * 1024;
  for (const std::string& program : BuiltPrograms()) {
    ASSERT_GT(fs::file_size(std::string(HELIRYX_INSTALL_DIR) + "/" + program), static_cast<uintmax_t>(limit));
    WriteFile(folder + "/" + program, "an older " + program);
  }

  RunResult killed = Install(prefix.Path(), config.Path(), limit);
  ASSERT_NE(killed.exitCode, 0) << Describe(killed);
  for (const std::string& program : BuiltPrograms()) {
    SCOPED_TRACE(program);
    const std::string installed = ReadFile(folder + "/" + program);
    const bool whole =
        installed == "an older " + program || installed == ReadFile(std::string(HELIRYX_INSTALL_DIR) + "/" + program);
    EXPECT_TRUE(whole) << installed.size() << " bytes";
  }

  RunResult again = Install(prefix.Path(), config.Path());
  ASSERT_EQ(again.exitCode, 0) << Describe(again);
  for (const std::string& program : BuiltPrograms())
    EXPECT_TRUE(ReadFile(folder + "/" + program) == ReadFile(std::string(HELIRYX_INSTALL_DIR) + "/" + program))
        << program;
  EXPECT_EQ(FilesNamed(folder, ".new"), std::vector<std::string>{});
}

// Configuring a fresh tree and building this one (all built already, so only
// the steps every build runs) leave HOME and the XDG folders untouched.
TEST(Install, ConfigureAndBuildWriteNothingOutsideTheTree) {
  TempFolder home, fresh;
  const std::map<std::string, std::string> env = {
      {"HOME", home.Path()},           {"XDG_CONFIG_HOME", home.Path()}, {"XDG_DATA_HOME", home.Path()},
      {"XDG_CACHE_HOME", home.Path()}, {"XDG_STATE_HOME", home.Path()},
  };
  RunResult configure =
      RunProgram(HELIRYX_CMAKE,
                 {"-S", HELIRYX_SOURCE_DIR, "-B", fresh / "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"},
                 env, kCmakeTimeoutMs);
  ASSERT_EQ(configure.exitCode, 0) << Describe(configure);
  RunResult build = RunProgram(HELIRYX_CMAKE, {"--build", HELIRYX_BUILD_DIR}, env, kCmakeTimeoutMs);
  ASSERT_EQ(build.exitCode, 0) << Describe(build);

  std::vector<std::string> written;
  for (const auto& e : fs::recursive_directory_iterator(home.Path())) written.push_back(e.path().string());
  EXPECT_EQ(written, std::vector<std::string>{});
}

}  // namespace
