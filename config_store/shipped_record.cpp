#include "config_store/shipped_record.h"

#include "config_store/install_folder.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/win_path.h"

namespace config_store {

namespace {

constexpr std::string_view kUpdated = "updated  ";
constexpr std::string_view kPending = "pending ";

bool IsSum(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// "<sum>  <path>": false for a line of another shape.
bool SplitSumLine(const std::string& line, std::string& sum, std::string& path) {
  size_t gap = line.find("  ");
  if (gap == std::string::npos || gap + 2 >= line.size() || !IsSum(line.substr(0, gap))) return false;
  sum = line.substr(0, gap);
  path = line.substr(gap + 2);
  return true;
}

}  // namespace

ShippedRecord ShippedRecord::Read(const std::string& programFolder) {
  ShippedRecord record;
  record.path_ = ShippedRecordPath(programFolder);
  record.written_ = platform::ReadFileBytes(record.path_).value_or("");
  // Lines of another shape are not the record's: left out.
  for (const std::string& line : platform::SplitLines(record.written_)) {
    std::string sum, path;
    if (line.rfind(kUpdated, 0) == 0 && line.size() > kUpdated.size())
      record.entries_[line.substr(kUpdated.size())].byUpdater = true;
    else if (line.rfind(kPending, 0) == 0 && SplitSumLine(line.substr(kPending.size()), sum, path))
      record.entries_[path].pending = sum;
    else if (SplitSumLine(line, sum, path))
      record.entries_[path].sum = sum;
  }
  for (auto it = record.entries_.begin(); it != record.entries_.end();) {
    Entry& entry = it->second;
    if (!entry.pending.empty()) {
      // The file as the programs find it, without regard to case.
      if (platform::FileSha256(platform::ResolveNoCase(programFolder, it->first)) == entry.pending) {
        entry.sum = entry.pending;
        entry.byUpdater = false;
      }
      entry.pending.clear();
    }
    it = entry.sum.empty() ? record.entries_.erase(it) : std::next(it);
  }
  return record;
}

ShippedRecord::Entry* ShippedRecord::Find(const std::string& relative) {
  if (auto exact = entries_.find(relative); exact != entries_.end()) return &exact->second;
  for (auto& [path, entry] : entries_)
    if (platform::EqualsNoCase(path, relative)) return &entry;
  return nullptr;
}

const ShippedRecord::Entry* ShippedRecord::Find(const std::string& relative) const {
  return const_cast<ShippedRecord*>(this)->Find(relative);
}

// A line for the same file in other case keeps its spelling, which the install step looks for.
ShippedRecord::Entry& ShippedRecord::At(const std::string& relative) {
  if (Entry* entry = Find(relative)) return *entry;
  return entries_[relative];
}

std::string ShippedRecord::Sum(const std::string& relative) const {
  const Entry* entry = Find(relative);
  return entry ? entry->sum : std::string();
}

bool ShippedRecord::ByUpdater(const std::string& relative) const {
  const Entry* entry = Find(relative);
  return entry && !entry->sum.empty() && entry->byUpdater;
}

std::vector<std::string> ShippedRecord::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : entries_) paths.push_back(path);
  return paths;
}

void ShippedRecord::Set(const std::string& relative, const std::string& sum) {
  Entry& entry = At(relative);
  entry = {sum, true, {}};
}

void ShippedRecord::SetLaid(const std::string& relative, const std::string& sum) {
  Entry& entry = At(relative);
  entry = {sum, false, {}};
}

void ShippedRecord::SetPending(const std::string& relative, const std::string& sum) {
  if (sum.empty()) {
    if (Entry* entry = Find(relative)) entry->pending.clear();
    return;
  }
  At(relative).pending = sum;
}

std::string ShippedRecord::Text() const {
  std::string text;
  for (const auto& [path, entry] : entries_) {
    if (!entry.sum.empty()) {
      text += entry.sum + "  " + path + "\n";
      if (entry.byUpdater) text += std::string(kUpdated) + path + "\n";
    }
    if (!entry.pending.empty()) text += std::string(kPending) + entry.pending + "  " + path + "\n";
  }
  return text;
}

int ShippedRecord::Write() {
  std::string text = Text();
  if (text == written_) return 0;
  if (int error = platform::TryWriteFileAtomic(path_, text)) return error;
  written_ = std::move(text);
  return 0;
}

}  // namespace config_store
