// What an update does with a configuration, game file or curve the player
// changed: the file is replaced by the new version all the same, but only once
// the player's version is kept beside it, under a name no program reads as
// one of its files, and the player is told where.
#pragma once

#include <string>
#include <vector>

namespace updater {

// A file of the installation whose changed version was kept.
struct KeptCopy {
  std::string file;  // relative to the installation folder ("scg/quake3.scg")
  std::string copy;  // the kept copy's full path
};

struct KeepResult {
  bool ok = true;         // false: no copy could be made, so the file must not be replaced
  std::string copy{};     // the kept copy's full path; empty when nothing needed keeping
  bool made = false;      // the copy was made now (not an earlier copy with the same bytes)
  std::string keptSum{};  // the SHA-256 of the bytes kept
};

// Before the file at `target` is replaced by bytes whose SHA-256 is
// `incomingSum`: when its own sum is neither `recordedSum` (what the folder's
// record says we left there) nor `incomingSum`, the player changed it, and it
// is copied to "<target>.yours", or "<target>.yours-2" and on when that name is
// taken. An earlier kept copy is never written over: one that holds the same
// bytes already is the copy. A missing target, or a link that leads nowhere,
// needs nothing.
KeepResult KeepChangedFile(const std::string& target, const std::string& recordedSum, const std::string& incomingSum);

// After the replacement took `outgoing` (a temporary beside it) out of
// `target`'s place: unless it holds bytes whose sum is one of `unedited`, or is
// a link that leads nowhere, it is kept under the first free copy name, as
// KeepChangedFile names them (an earlier copy with the same bytes is the copy);
// otherwise it is removed.
KeepResult KeepOutgoingFile(const std::string& outgoing, const std::string& target,
                            const std::vector<std::string>& unedited);

// The copies kept and not yet named to the player, in the installation
// folder's record `.yours` (one copy a line, relative to the folder). A copy is
// recorded before its file is replaced, so that a run cut short (a kill, a
// power cut) leaves it for the next run to name.
class UnannouncedCopies {
 public:
  static UnannouncedCopies Read(const std::string& installPath);
  // The copies recorded that are still there, in the order they were kept.
  std::vector<KeptCopy> Present() const;
  // Whether `copy` (a full path inside the folder) is recorded.
  bool Holds(const std::string& copy) const;
  // Records `copy` and writes the record; 0 or the errno value.
  int Add(const std::string& copy);
  // Takes a copy out of the record again; 0 or the errno value.
  int Remove(const std::string& copy);
  // Empties the record, once the player has been told; 0 or the errno value.
  int Clear();

 private:
  int Write() const;
  std::string installPath_;          // ends with "/"
  std::vector<std::string> copies_;  // relative to the folder
};

// The one message that names kept copies; empty when none was kept.
std::string KeptCopiesText(const std::vector<KeptCopy>& kept);

}  // namespace updater
