#include "engine/server/dictionary_file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/strings/ascii.h"

namespace engine {
namespace {

// What a folder was when it was read.
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
  bool operator==(const FolderStamp& other) const {
    return device == other.device && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

struct FolderListing {
  FolderStamp stamp;
  std::vector<std::string> names;
};

std::mutex g_mutex;
std::map<std::string, FolderListing> g_listings;
std::atomic<unsigned long> g_reads{0};

std::optional<FolderStamp> StampOf(const std::string& folder) {
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0) return std::nullopt;
  return FolderStamp{st.st_dev, st.st_ino, st.st_mtim};
}

// A change time stands for all the folder's changes only once the clock has
// left it behind: two changes within one tick of the file system's clock
// leave the same time, and the second must not hide behind the first.
bool Settled(const FolderStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long ageNs = (static_cast<long long>(now.tv_sec) - stamp.changed.tv_sec) * 1'000'000'000LL +
                          (now.tv_nsec - stamp.changed.tv_nsec);
  return ageNs > 1'000'000'000LL;
}

std::vector<std::string> ReadFolder(const std::string& folder) {
  ++g_reads;
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

// The leaf itself when the folder holds it, else the least (byte-wise) name
// equal to it but for ASCII letter case, else nothing.
std::optional<std::string> FindLeaf(const std::vector<std::string>& names, std::string_view leaf) {
  std::optional<std::string> best;
  for (const std::string& name : names) {
    if (name == leaf) return name;
    if (platform::EqualIgnoringAsciiCase(std::string_view(name), leaf) && (!best || name < *best)) best = name;
  }
  return best;
}

}  // namespace

std::string DictionaryFileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  const std::string_view leaf = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  if (leaf.empty() || leaf == "." || leaf == "..") return path;
  const std::optional<FolderStamp> stamp = StampOf(folder);
  if (!stamp) return path;

  std::vector<std::string> names;
  {
    std::lock_guard lock(g_mutex);
    auto known = g_listings.find(folder);
    if (known != g_listings.end() && known->second.stamp == *stamp) {
      const std::optional<std::string> found = FindLeaf(known->second.names, leaf);
      return found ? path.substr(0, path.size() - leaf.size()) + *found : path;
    }
  }
  names = ReadFolder(folder);
  const std::optional<std::string> found = FindLeaf(names, leaf);
  if (Settled(*stamp)) {
    std::lock_guard lock(g_mutex);
    g_listings[folder] = FolderListing{*stamp, std::move(names)};
  }
  return found ? path.substr(0, path.size() - leaf.size()) + *found : path;
}

unsigned long DictionaryFolderReads() { return g_reads.load(); }

}  // namespace engine
