// An installation cut short by a kill, raced by the player's save, stopped by a
// link or a full disk: nothing of the player's is lost or left unsaid.
#include "updater/tests/updater_fixture.h"

#include "platform/file_system.h"
#include "platform/text.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

std::string Revision(const std::string& game, int r) {
  return "[VERSION]\r\nFILE_REVISION_NUMBER=" + std::to_string(r) + "\r\n; " + game + "\r\n";
}

// The player's tuning of a revision, as the editor saves it.
std::string Tuned(const std::string& game, int r, const std::string& values) {
  return Revision(game, r) + "SENS_BEG_USER= { " + values + " }\r\n";
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(entry.path().string());
  return files;
}

std::string KeptText(const std::vector<std::pair<std::string, std::string>>& kept) {
  std::string text = kept.size() == 1 ? "Freshline: The update replaced a file you had changed; your version is kept:"
                                      : "Freshline: The update replaced " + std::to_string(kept.size()) +
                                            " files you had changed; your versions are kept:";
  for (const auto& [file, copy] : kept) text += "\n" + file + " as " + copy;
  return text;
}

class InstallMidwayTest : public UpdaterRunTest {
 protected:
  // A site of its own (a site serves a path as first put) that offers
  // configuration files at the revisions given.
  std::unique_ptr<UpdateSite> Offer(const std::vector<std::pair<std::string, int>>& games) {
    auto own = std::make_unique<UpdateSite>();
    std::string list;
    for (const auto& [game, r] : games) {
      list += "CONFIG, " + game + ".scg, " + std::to_string(r) + ", 30, " + game + "\r\n";
      own->Put("/fetchling/scg/" + game + ".scg", Revision(game, r));
    }
    own->Put("/fetchling/ryxupdate.nfo", list);
    ServeFrom(*own);
    return own;
  }

  std::string Scg(const std::string& game) const { return install / ("scg/" + game + ".scg"); }
};

}  // namespace

// A run killed after it kept the player's tuning and replaced the file leaves
// the copy; the next run names it, at once when it has nothing to install, else
// at the end of its installation, and only once. What the killed run fetched
// is gone from its private folder when the next one starts.
TEST_F(InstallMidwayTest, ACopyKeptByAKilledRunIsNamedByTheNextRun) {
  struct Case {
    std::string name;
    int nextQuake;  // the quake revision the next run is offered
    int stage;
  } cases[] = {
      {"nothing to install", 3, 90},
      {"an installation", 4, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* leftover : {"scg/halflife.scg", "scg/halflife.scg.yours", "scg/quake3.scg", ".yours"})
      fs::remove(install / leftover);
    WriteFile(Scg("halflife"), Revision("halflife", 3));
    WriteFile(Scg("quake3"), Revision("quake3", 3));
    RecordShipped({"scg/halflife.scg", "scg/quake3.scg"});
    const std::string tuned = Tuned("halflife", 3, "1/2/3/4/5/6/7");
    WriteFile(Scg("halflife"), tuned);

    auto first = Offer({{"halflife", 4}, {"quake3", 4}});
    int status = 0;
    InChild(
        [&] {
          auto u = Start();
          QObject::connect(u.get(), &Updater::replacing, [&](const std::string& target) {
            if (target == Scg("quake3")) ::raise(SIGKILL);  // halflife is kept and replaced by now
          });
          Run(*u);
          return std::string();
        },
        status);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_EQ(ReadFile(Scg("halflife")), Revision("halflife", 4));
    ASSERT_EQ(ReadFile(Scg("halflife") + ".yours"), tuned);
    ASSERT_EQ(ReadFile(Scg("quake3")), Revision("quake3", 3));
    EXPECT_FALSE(FilesBelow(temp.Path()).empty());

    auto next = Offer({{"halflife", 4}, {"quake3", c.nextQuake}});
    answers.boxes.clear();
    auto u = Start();
    EXPECT_EQ(FilesBelow(temp.Path()), std::vector<std::string>{});
    EXPECT_EQ(Run(*u), c.stage);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{KeptText({{"scg/halflife.scg", Scg("halflife") + ".yours"}})});
    EXPECT_EQ(ReadFile(Scg("quake3")), Revision("quake3", c.nextQuake));

    answers.boxes.clear();
    EXPECT_EQ(Run(*Start()), 90);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{});
  }
}

// The editor saves between the updater's check of a file and its replacement:
// the save comes out of the file's place whole and is kept and named.
TEST_F(InstallMidwayTest, ASaveBetweenTheCheckAndTheReplacementIsKept) {
  const std::string saved = Tuned("halflife", 3, "9/9/9/9/9/9/9"), tuned = Tuned("halflife", 3, "1/2/3/4/5/6/7");
  struct Case {
    std::string name;
    bool tunedBefore;  // the player had changed the file before the check too
    bool linked;       // the installation's file is a link to the player's own
  } cases[] = {
      {"as shipped before", false, false},
      {"tuned before", true, false},
      {"through a link", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempInstall target{{}};
    ScopedEnv home("XDG_CONFIG_HOME", target.ConfigHome());
    platform::Registry::SetString(platform::RegistryRoot::LocalMachine, config_store::kKelvaneKey, "AppPath",
                                  target.Folder());
    const std::string file = target / "scg/halflife.scg", own = target / "mine/halflife.scg";
    WriteFile(c.linked ? own : file, Revision("halflife", 3));
    if (c.linked) {
      MakeFolders(target / "scg");
      fs::create_symlink(own, file);
    }
    WriteFile(target / ".shipped", Sum(Revision("halflife", 3)) + "  scg/halflife.scg\n");
    if (c.tunedBefore) WriteFile(file, tuned);
    auto site = Offer({{"halflife", 4}});
    answers.boxes.clear();
    auto u = Start();
    QObject::connect(u.get(), &Updater::replacing, [&](const std::string& replaced) {
      if (replaced == file) {
        EXPECT_TRUE(platform::WriteFileAtomic(file, saved));
      }
    });
    EXPECT_EQ(Run(*u), 99);

    EXPECT_EQ(ReadFile(file), Revision("halflife", 4));
    EXPECT_EQ(c.linked, fs::is_symlink(file));
    std::vector<std::pair<std::string, std::string>> kept;
    if (c.tunedBefore) kept.push_back({"scg/halflife.scg", file + ".yours"});
    kept.push_back({"scg/halflife.scg", file + (c.tunedBefore ? ".yours-2" : ".yours")});
    if (c.tunedBefore) {
      EXPECT_EQ(ReadFile(kept[0].second), tuned);
    }
    EXPECT_EQ(ReadFile(kept.back().second), saved);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{KeptText(kept)});
    // Nothing else is left beside it.
    EXPECT_EQ(platform::ListEntries(fs::path(platform::RealPath(file)).parent_path()).size(),
              c.linked ? 1u : kept.size() + 1);
  }
}

// A link to nothing where a file is replaced holds nothing of the player's: the
// new file takes its place and the files queued after it are installed.
TEST_F(InstallMidwayTest, ALinkToNothingIsReplacedAndTheInstallationGoesOn) {
  for (std::string to : {"gone.scg", "../gone/halflife.scg"}) {
    SCOPED_TRACE(to);
    fs::remove_all(install / "scg");
    MakeFolders(install / "scg");
    fs::create_symlink(to, Scg("halflife"));
    WriteFile(Scg("quake3"), Revision("quake3", 3));
    RecordShipped({"scg/quake3.scg"});
    auto site = Offer({{"halflife", 4}, {"quake3", 4}});
    answers.boxes.clear();
    EXPECT_EQ(Run(*Start()), 99);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Scg("halflife")), Revision("halflife", 4));
    EXPECT_EQ(ReadFile(Scg("quake3")), Revision("quake3", 4));
    EXPECT_EQ(platform::ListEntries(install / "scg").size(), 2u);
    EXPECT_EQ(Run(*Start()), 90);
    EXPECT_EQ(answers.Texts(), std::vector<std::string>{});
  }
}

// A full disk (here a file-size limit, in a child process) is an error that
// names the file and the cause: for the list, for a download, and for a new
// file whose kept copy fitted, which then stays as it was, its copy unsaid.
TEST_F(InstallMidwayTest, AFileThatCannotBeStoredWholeEndsTheRunWithAnError) {
  const std::string big = Body("; the new revision, longer than the room left\r\n", 6000);
  const std::string tuned = Tuned("halflife", 3, "1/2/3/4/5/6/7");
  constexpr rlim_t kRoom = 2000;
  enum class When { Check, Download, Replace };
  struct Case {
    std::string name;
    When when;       // the room runs out before the check, before the downloads, or before the replacement
    std::string in;  // the file the message names
  } cases[] = {
      {"the list", When::Check, install / "ryxupdate.nfo"},
      {"a download", When::Download, temp / "fetchling-downloads/scg/halflife.scg"},
      {"the new file after its kept copy", When::Replace, Scg("halflife")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(install / "scg");
    fs::remove(install / ".yours");
    WriteFile(Scg("halflife"), Revision("halflife", 3));
    RecordShipped({"scg/halflife.scg"});
    WriteFile(Scg("halflife"), tuned);
    UpdateSite own;
    ServeFrom(own);
    own.Put("/fetchling/ryxupdate.nfo", "CONFIG, halflife.scg, 4, " + std::to_string(big.size()) + ", Half-Life\r\n" +
                                            (c.when == When::Check ? Body("; padding\r\n", 3000) : ""));
    own.Put("/fetchling/scg/halflife.scg", big);
    int status = 0;
    std::string out = InChild(
        [&] {
          auto noRoom = [&] {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails as on a full disk
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = kRoom;
            ::setrlimit(RLIMIT_FSIZE, &limit);
          };
          auto u = Start();
          if (c.when == When::Check) noRoom();
          u->cmdCheck_Click();
          if (u->CurrentStage() == 30) {
            if (c.when == When::Download) noRoom();
            QObject::connect(u.get(), &Updater::replacing, noRoom);
            u->cmdCheck_Click();
          }
          std::string stage = u->Ended() ? "ended" : std::to_string(u->CurrentStage());
          return stage + "\n" + platform::Join(answers.Texts(), "\n");
        },
        status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::vector<std::string> said = platform::SplitLines(out);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said[0], "90");
    EXPECT_NE(said[0], "99");
    EXPECT_TRUE(Contains(said, c.in + ": " + std::strerror(EFBIG))) << out;
    EXPECT_FALSE(Contains(said, "replaced")) << out;
    EXPECT_EQ(ReadFile(Scg("halflife")), tuned);
    EXPECT_FALSE(fs::exists(Scg("halflife") + ".yours"));
  }
}
