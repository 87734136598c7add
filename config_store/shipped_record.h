// The installation folder's record of the files we put there, `.shipped`: the
// SHA-256 of each file as the install step laid it out or the updater last
// installed it, one line "<sum>  <path>" per file in the form of sha256sum,
// the path relative to the folder with "/" ("scg/quake3.scg"), lines sorted by
// path. A file whose bytes still give its recorded sum is as we left it; any
// other was changed by the player (or never came from us) and must not be
// replaced unseen. The install step (install/lay_out.cpp) reads and writes the
// same file through this class.
//
// Two more kinds of line follow a file's line; readers that know only the
// plain form pass over them and still read every sum:
//   "updated  <path>"        the updater installed the file, so a reinstall
//                            from older sources keeps it;
//   "pending <sum>  <path>"  the install step was putting a file with that
//                            sum in place. When the file holds it, that is its
//                            sum (laid by the install step); otherwise the
//                            plain line still is. So the record is true
//                            whenever the install step is killed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace config_store {

class ShippedRecord {
 public:
  // The folder's record; empty when the folder has none (or it cannot be read).
  // A pending line is settled here against the file it names.
  static ShippedRecord Read(const std::string& programFolder);

  // The sum recorded for `relative`, found exactly or else without regard to
  // case (files in the folder match that way); empty when none is recorded.
  std::string Sum(const std::string& relative) const;
  // Whether the updater installed the file as recorded.
  bool ByUpdater(const std::string& relative) const;
  // Every path recorded, in the record's order.
  std::vector<std::string> Paths() const;

  // The updater installed `relative` with `sum`: recorded in place of what was
  // recorded for it (a line for the same path in other case keeps its spelling).
  void Set(const std::string& relative, const std::string& sum);
  // The install step laid `relative` out with `sum` (or found it holding that).
  void SetLaid(const std::string& relative, const std::string& sum);
  // The install step is about to put a file with `sum` at `relative`; an empty
  // sum withdraws that.
  void SetPending(const std::string& relative, const std::string& sum);

  // Writes the record back, replacing the file at once (an unchanged record is
  // left as it is); 0 or the errno value.
  int Write();

 private:
  struct Entry {
    std::string sum;
    bool byUpdater = false;
    std::string pending;
  };
  Entry* Find(const std::string& relative);
  const Entry* Find(const std::string& relative) const;
  Entry& At(const std::string& relative);
  std::string Text() const;

  std::string path_;
  std::string written_;                   // the file's text as read or last written
  std::map<std::string, Entry> entries_;  // by path: the record's order
};

}  // namespace config_store
