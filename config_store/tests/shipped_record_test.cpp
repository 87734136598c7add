// The record of what we put in an installation folder, shared by the install
// step and the updater: records of older installations still read, what is
// written still reads for a reader that knows only the plain lines, and a
// pending line is settled by the file it names.
#include "config_store/shipped_record.h"
#include "platform/file_system.h"
#include "testing/test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using config_store::ShippedRecord;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

std::string Sum(const std::string& bytes) {
  TempFolder folder;
  WriteFile(folder / "f", bytes);
  return platform::FileSha256(folder / "f").value();
}

// The sums as a reader of the plain form sees them (the one every earlier
// install step and updater had): "<sum>  <path>" lines, the rest passed over.
std::map<std::string, std::string> PlainSums(const std::string& text) {
  std::map<std::string, std::string> sums;
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    size_t gap = line.find("  ");
    if (gap == 0 || gap == std::string::npos || gap + 2 == line.size()) continue;
    if (line.find_first_not_of("0123456789abcdef") == gap) sums[line.substr(gap + 2)] = line.substr(0, gap);
  }
  return sums;
}

TEST(ShippedRecord, ReadsOlderRecordsAndWritesWhatOlderReadersStillRead) {
  TempFolder folder;
  const std::string a = Sum("a"), b = Sum("b"), c = Sum("c");
  // As installs and updaters before the updater's mark wrote it, with a line of no shape.
  WriteFile(folder / ".shipped", a + "  scg/a.scg\n" + b + "  games/q3/b.cfg\nnot a line of ours\n");
  ShippedRecord record = ShippedRecord::Read(folder.Path());
  EXPECT_EQ(record.Sum("scg/a.scg"), a);
  EXPECT_EQ(record.Sum("SCG/A.scg"), a);
  EXPECT_EQ(record.Sum("games/q3/b.cfg"), b);
  EXPECT_FALSE(record.ByUpdater("scg/a.scg"));

  record.Set("SCG/A.scg", c);  // the updater installs it: the line keeps its spelling
  record.SetLaid("crv/d.crv", a);
  ASSERT_EQ(record.Write(), 0);
  ShippedRecord again = ShippedRecord::Read(folder.Path());
  EXPECT_EQ(again.Sum("scg/a.scg"), c);
  EXPECT_TRUE(again.ByUpdater("scg/a.scg"));
  EXPECT_FALSE(again.ByUpdater("crv/d.crv"));
  EXPECT_EQ(PlainSums(ReadFile(folder / ".shipped")),
            (std::map<std::string, std::string>{{"scg/a.scg", c}, {"games/q3/b.cfg", b}, {"crv/d.crv", a}}));

  // The install step lays it out again: no longer the updater's.
  again.SetLaid("scg/a.scg", b);
  ASSERT_EQ(again.Write(), 0);
  EXPECT_FALSE(ShippedRecord::Read(folder.Path()).ByUpdater("scg/a.scg"));
}

// The install step records a file as pending before it puts the file in
// place; killed before or after, the record read next names the file's sum.
TEST(ShippedRecord, APendingLineCountsOnlyWhenTheFileHoldsIt) {
  struct Row {
    const char* what;
    const char* recorded;  // nullptr: no line
    bool byUpdater;
    const char* present;  // nullptr: no file
    const char* expected;
    bool expectedByUpdater;
  };
  // clang-format off
  const Row rows[] = {
      {"killed after the file was put in place",  "old", true,  "new",   "new", false},
      {"killed before the file was put in place", "old", true,  "old",   "old", true},
      {"a new file put in place",                 nullptr, false, "new", "new", false},
      {"a new file not put in place",             nullptr, false, nullptr, nullptr, false},
      {"the player changed it since",             "old", false, "mine",  "old", false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    std::string text;
    if (row.recorded) text += Sum(row.recorded) + "  scg/a.scg\n" + (row.byUpdater ? "updated  scg/a.scg\n" : "");
    text += "pending " + Sum("new") + "  scg/a.scg\n";
    WriteFile(folder / ".shipped", text);
    if (row.present) WriteFile(folder / "scg/a.scg", row.present);

    ShippedRecord record = ShippedRecord::Read(folder.Path());
    EXPECT_EQ(record.Sum("scg/a.scg"), row.expected ? Sum(row.expected) : "");
    EXPECT_EQ(record.ByUpdater("scg/a.scg"), row.expectedByUpdater);
    // Settled once read: written back without the pending line.
    record.SetLaid("crv/b.crv", Sum("b"));
    ASSERT_EQ(record.Write(), 0);
    EXPECT_EQ(ReadFile(folder / ".shipped").find("pending"), std::string::npos);
    EXPECT_EQ(ShippedRecord::Read(folder.Path()).Sum("scg/a.scg"), row.expected ? Sum(row.expected) : "");
  }
}

}  // namespace
