// Lays the shipped content (scg/, games/, crv/, ryx/) out in an installation
// folder: run by the build for its demo folder and by `cmake --install`.
// A file already there is replaced only while it is still the file we put
// there, as the folder's record says (config_store/shipped_record.h), so a
// file the player changed is kept. A file the updater installed is kept too
// unless this install brings a newer revision of it (a configuration with a
// higher FILE_REVISION_NUMBER; any other file stays), so that installing the
// same or older sources again does not undo an update.
// Usage: lay_out <folder holding scg/ ...> <installation folder>
#include "config_store/install_folder.h"
#include "config_store/profile_helpers.h"
#include "config_store/shipped_record.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/win_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kContentFolders[] = {"scg", "games", "crv", "ryx"};

// Every file below the content folders of `source`, relative to it, sorted.
std::vector<std::string> ShippedFiles(const fs::path& source) {
  std::vector<std::string> files;
  for (const char* sub : kContentFolders) {
    std::error_code ec;
    if (!fs::is_directory(source / sub, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(source / sub, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), source).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsConfiguration(const std::string& item) {
  return item.rfind("scg/", 0) == 0 && platform::EndsWithNoCase(item, ".scg");
}

// A configuration's revision as the updater reads it: one that is no number counts as 0.
std::string RevisionText(const std::string& file) {
  std::string r = platform::Trim(config_store::ReadIni(file, "VERSION", "FILE_REVISION_NUMBER"));
  return platform::ParseDecimal(r) ? r : "0";
}

// Copies `from` to "<to>.new" and renames that over `to`, so a kill leaves the
// old file or the new one whole (and at worst the ".new" file, which the next
// lay-out removes); 0 or the errno value.
int CopyThroughNew(const std::string& from, const std::string& to) {
  const std::string temp = to + ".new";
  std::error_code ec;
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::permissions(temp, fs::perms(0644), ec);
  if (!ec) {
    int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) ec.assign(errno, std::generic_category());
    if (fd >= 0) ::close(fd);
  }
  if (!ec) fs::rename(temp, to, ec);
  if (!ec) return 0;
  std::error_code ignored;
  fs::remove(temp, ignored);
  return ec.value();
}

void Say(const std::string& text) { std::printf("-- %s\n", text.c_str()); }

int Fail(const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "lay_out: %s\n", text.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lay_out <folder holding scg/ ...> <installation folder>\n");
    return 2;
  }
  // Each line as it is said, beside the install's own output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string source = argv[1], dest = argv[2];
  if (!platform::CreateFolderPath(dest)) return Fail("cannot make the folder " + dest);

  // A pending line of a lay-out that was killed is settled as the record is read.
  config_store::ShippedRecord record = config_store::ShippedRecord::Read(dest);
  const std::vector<std::string> shipped = ShippedFiles(source);

  // What a killed lay-out left half-copied beside a file of ours (the
  // programs' own temporaries are named otherwise).
  std::vector<std::string> known = record.Paths();
  known.insert(known.end(), shipped.begin(), shipped.end());
  for (const std::string& item : known) {
    std::string leftover = dest + "/" + item + ".new";
    if (platform::EntryExists(leftover) && !platform::FolderExists(leftover)) platform::RemoveFile(leftover);
  }

  for (const std::string& item : shipped) {
    const std::string from = source + "/" + item, to = dest + "/" + item;
    std::optional<std::string> ours = platform::FileSha256(from);
    if (!ours) return Fail("cannot read " + from);
    bool copy = false;
    if (!platform::EntryExists(to)) {
      copy = true;
    } else if (std::optional<std::string> present = platform::FileSha256(to); present == ours) {
      record.SetLaid(item, *ours);
    } else if (!present || *present != record.Sum(item)) {
      Say("Keeping " + to + ": changed since it was installed");
    } else if (!record.ByUpdater(item)) {
      copy = true;
    } else if (IsConfiguration(item)) {
      const std::string installed = RevisionText(to), brought = RevisionText(from);
      copy = *platform::ParseDecimal(brought) > *platform::ParseDecimal(installed);
      if (!copy)
        Say("Keeping " + to + ": installed by an update (revision " + installed + "; this install brings revision " +
            brought + ")");
    } else {
      Say("Keeping " + to + ": installed by an update");
    }
    if (!copy) continue;

    // Recorded before the file is put in place, so that a kill at any point
    // leaves a record that is true of the file (see shipped_record.h).
    record.SetPending(item, *ours);
    if (int error = record.Write())
      return Fail(platform::CannotWriteText(config_store::ShippedRecordPath(dest), error));
    int error = platform::CreateFolderPath(platform::FolderPart(to)) ? CopyThroughNew(from, to) : (errno ? errno : EIO);
    if (error) {
      record.SetPending(item, {});
      record.Write();
      return Fail("cannot install " + to + ": " + std::strerror(error));
    }
    record.SetLaid(item, *ours);
  }
  for (const char* sub : kContentFolders)
    if (!platform::CreateFolderPath(dest + "/" + sub)) return Fail("cannot make the folder " + dest + "/" + sub);

  // Files no longer shipped keep their lines: should they come back, a changed copy is still known.
  if (int error = record.Write()) return Fail(platform::CannotWriteText(config_store::ShippedRecordPath(dest), error));
  return 0;
}
