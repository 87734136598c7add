#include "updater/kept_copies.h"

#include "config_store/install_folder.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>

namespace updater {

namespace {

// Far more copies of one file than a player would keep: past it, the copy fails.
constexpr int kCopyNames = 1000;
constexpr std::string_view kCopyMark = config_store::kKeptCopyMark;

std::string CopyName(const std::string& target, int n) {
  return target + std::string(kCopyMark) + (n == 1 ? std::string() : "-" + std::to_string(n));
}

}  // namespace

KeepResult KeepChangedFile(const std::string& target, const std::string& recordedSum, const std::string& incomingSum) {
  // A link that leads nowhere holds nothing of the player's.
  if (!platform::EntryExists(target) || platform::IsDanglingLink(target)) return {};
  // A file that cannot be read counts as changed: its copy then fails, and it stays.
  std::optional<std::string> present = platform::FileSha256(target);
  if (present && (*present == recordedSum || *present == incomingSum)) return {};
  for (int n = 1; n <= kCopyNames; ++n) {
    std::string copy = CopyName(target, n);
    if (!platform::EntryExists(copy)) {
      if (!platform::CopyFileAtomic(target, copy, 0644)) return {false, copy};
      return {true, copy, true, present.value_or("")};
    }
    if (present && platform::FileSha256(copy) == present) return {true, copy, false, *present};
  }
  return {false, CopyName(target, kCopyNames + 1)};
}

KeepResult KeepOutgoingFile(const std::string& outgoing, const std::string& target,
                            const std::vector<std::string>& unedited) {
  std::optional<std::string> sum = platform::FileSha256(outgoing);
  bool nothing = platform::IsDanglingLink(outgoing) ||
                 (sum && std::find(unedited.begin(), unedited.end(), *sum) != unedited.end());
  if (nothing) {
    platform::RemoveFile(outgoing);
    return {};
  }
  for (int n = 1; n <= kCopyNames; ++n) {
    std::string copy = CopyName(target, n);
    int error = platform::MoveNoReplace(outgoing, copy);
    if (error == 0) return {true, copy, true, sum.value_or("")};
    if (error == EEXIST) {
      if (sum && platform::FileSha256(copy) == sum) {
        platform::RemoveFile(outgoing);
        return {true, copy, false, *sum};
      }
      continue;
    }
    // Another file system (a link's target elsewhere): copied, then removed.
    if (!platform::EntryExists(copy) && platform::CopyFileAtomic(outgoing, copy, 0644)) {
      platform::RemoveFile(outgoing);
      return {true, copy, true, sum.value_or("")};
    }
    return {false, outgoing};  // left where it is, said by the caller
  }
  return {false, outgoing};
}

UnannouncedCopies UnannouncedCopies::Read(const std::string& installPath) {
  UnannouncedCopies record;
  record.installPath_ = installPath;
  if (!record.installPath_.empty() && record.installPath_.back() != '/') record.installPath_ += '/';
  for (const std::string& line :
       platform::SplitLines(platform::ReadFileBytes(config_store::UnannouncedCopiesPath(installPath)).value_or("")))
    if (line.find(kCopyMark) != std::string::npos &&
        std::find(record.copies_.begin(), record.copies_.end(), line) == record.copies_.end())
      record.copies_.push_back(line);
  return record;
}

std::vector<KeptCopy> UnannouncedCopies::Present() const {
  std::vector<KeptCopy> kept;
  for (const std::string& copy : copies_) {
    const std::string full = installPath_ + copy;
    if (platform::EntryExists(full)) kept.push_back({copy.substr(0, copy.rfind(kCopyMark)), full});
  }
  return kept;
}

bool UnannouncedCopies::Holds(const std::string& copy) const {
  std::string relative = copy.substr(std::min(copy.size(), installPath_.size()));
  return std::find(copies_.begin(), copies_.end(), relative) != copies_.end();
}

int UnannouncedCopies::Add(const std::string& copy) {
  std::string relative = copy.substr(std::min(copy.size(), installPath_.size()));
  if (std::find(copies_.begin(), copies_.end(), relative) != copies_.end()) return 0;
  copies_.push_back(relative);
  return Write();
}

int UnannouncedCopies::Remove(const std::string& copy) {
  std::string relative = copy.substr(std::min(copy.size(), installPath_.size()));
  auto at = std::find(copies_.begin(), copies_.end(), relative);
  if (at == copies_.end()) return 0;
  copies_.erase(at);
  return Write();
}

int UnannouncedCopies::Clear() {
  copies_.clear();
  const std::string path = config_store::UnannouncedCopiesPath(installPath_);
  if (!platform::EntryExists(path) || platform::RemoveFile(path)) return 0;
  return errno;
}

int UnannouncedCopies::Write() const {
  std::string text;
  for (const std::string& copy : copies_) text += copy + "\n";
  return platform::TryWriteFileAtomic(config_store::UnannouncedCopiesPath(installPath_), text);
}

std::string KeptCopiesText(const std::vector<KeptCopy>& kept) {
  if (kept.empty()) return {};
  const size_t shown = 10;
  std::string text = kept.size() == 1 ? "The update replaced a file you had changed; your version is kept:"
                                      : "The update replaced " + std::to_string(kept.size()) +
                                            " files you had changed; your versions are kept:";
  for (size_t i = 0; i < kept.size() && i < shown; ++i) text += "\n" + kept[i].file + " as " + kept[i].copy;
  if (kept.size() > shown) text += "\nand " + std::to_string(kept.size() - shown) + " more beside their files.";
  return text;
}

}  // namespace updater
