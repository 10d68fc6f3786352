/*
 * Emulates the registry calls on text files, one file per predefined root, with key and value
 * names matched without regard to ASCII case. Reads go through LoadShared, which reads the root's
 * file on every call but reuses the parsed tree while the bytes match. Writes go through Mutate,
 * which takes an exclusive flock on a lock file, loads a private tree, applies one change and
 * replaces the file whole by renaming a temporary file. A handle is a number in a process-wide
 * table that holds a root, a path and an access mask. The predefined roots are recognized by value
 * and never enter the table. A handle names a path, not a loaded key, so each call sees what other
 * processes wrote since the key was opened.
 */
#include "platform/registry/registry.h"
#include "platform/strings/ascii.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// These are the handle values of the predefined roots. IsRoot accepts exactly these three, and
// Resolve gives them full access without a table entry.
constexpr std::uintptr_t kClassesRoot = 0x80000000u;
constexpr std::uintptr_t kCurrentUser = 0x80000001u;
constexpr std::uintptr_t kLocalMachine = 0x80000002u;

// ---------------------------------------------------------------- the tree

struct Value {
  // An empty name is the key's default value, written as @ in the file.
  std::string name;
  DWORD type = REG_NONE;
  // These are the raw value bytes. A DWORD is kept as four bytes in host order.
  std::string data;
};

struct Key {
  std::string name;
  std::vector<Value> values;
  // AddSubkey keeps this order, so enumeration indexes and the written file both follow it.
  std::vector<std::unique_ptr<Key>> subkeys;  // sorted, letter case ignored
};

// Compares after ASCII lowering, as unsigned chars. So "Beta" sorts after "alpha", and bytes above
// 0x7F sort after all ASCII bytes.
bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(platform::AsciiLower(x)) < static_cast<unsigned char>(platform::AsciiLower(y));
  });
}

// A linear scan that returns the first name equal without regard to case.
Key* FindSubkey(Key& key, std::string_view name) {
  for (auto& sub : key.subkeys) {
    if (platform::EqualIgnoringAsciiCase(sub->name, name)) return sub.get();
  }
  return nullptr;
}

// upper_bound puts the new key after every name equal to it ignoring case. Callers check
// FindSubkey first, so they do not create duplicates.
Key* AddSubkey(Key& key, std::string_view name) {
  auto sub = std::make_unique<Key>();
  sub->name = std::string(name);
  auto at = std::upper_bound(key.subkeys.begin(), key.subkeys.end(), name,
                             [](std::string_view n, const std::unique_ptr<Key>& k) { return LessNoCase(n, k->name); });
  return key.subkeys.insert(at, std::move(sub))->get();
}

// An empty path returns the root itself. The first missing component gives null.
Key* FindPath(Key& root, const std::vector<std::string>& path) {
  Key* key = &root;
  for (const std::string& part : path) {
    key = FindSubkey(*key, part);
    if (key == nullptr) return nullptr;
  }
  return key;
}

Value* FindValue(Key& key, std::string_view name) {
  for (Value& v : key.values) {
    if (platform::EqualIgnoringAsciiCase(v.name, name)) return &v;
  }
  return nullptr;
}

// ---------------------------------------------------------- the text file
//
//   [Software\Tavmor\Configuration]
//   "Count"=dword:0000002a
//   "Name"=sz:text%00
//   @=binary:%01%02
//
// Names, paths and data are written byte for byte except that "%", quotes,
// brackets, control characters and DEL are written as %XX.

constexpr std::string_view kHeader = "; tavmor registry 1";

// Each escaped byte becomes % and two upper-case hex digits: a newline becomes %0A and % itself
// becomes %25. Backslashes and other bytes pass through unchanged.
void Escape(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '%' || c == '"' || c == '[' || c == ']') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The result is nullopt when a % is not followed by two hex digits, as in "%4" at the end of the
// text or "%G1". Lower-case hex is accepted.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

struct TypeName {
  DWORD type;
  std::string_view name;
};
// This table is used both ways, from type to name when writing and from name to type when reading.
constexpr TypeName kTypeNames[] = {{REG_NONE, "none"},     {REG_SZ, "sz"},       {REG_EXPAND_SZ, "expand_sz"},
                                   {REG_BINARY, "binary"}, {REG_DWORD, "dword"}, {REG_MULTI_SZ, "multi_sz"}};

// Writes the key's header line, then its values in stored order, then each subkey recursively,
// joining the path with backslashes. The root has the empty path, so the file's first section is
// "[]".
void WriteKey(std::string& out, const Key& key, const std::string& path) {
  out += '[';
  Escape(out, path);
  out += "]\n";
  for (const Value& v : key.values) {
    if (v.name.empty()) {
      out += '@';
    } else {
      out += '"';
      Escape(out, v.name);
      out += '"';
    }
    out += '=';
    // A DWORD of exactly four bytes is written as eight hex digits, so 42 becomes dword:0000002a.
    // A DWORD of any other size goes to the else branch and is written as "type" followed by its
    // decimal number with escaped bytes, so its data survive a round trip.
    if (v.type == REG_DWORD && v.data.size() == 4) {
      std::uint32_t n;
      std::memcpy(&n, v.data.data(), 4);
      char buf[16];
      std::snprintf(buf, sizeof buf, "dword:%08x", n);
      out += buf;
    } else {
      auto known = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                [&](const TypeName& t) { return t.type == v.type; });
      if (known != std::end(kTypeNames) && v.type != REG_DWORD) {
        out += known->name;
      } else {
        out += "type" + std::to_string(v.type);
      }
      out += ':';
      Escape(out, v.data);
    }
    out += '\n';
  }
  for (const auto& sub : key.subkeys) {
    WriteKey(out, *sub, path.empty() ? sub->name : path + "\\" + sub->name);
  }
}

// The header line starts with ';', so Parse skips it as a comment.
std::string Serialize(const Key& root) {
  std::string out(kHeader);
  out += '\n';
  WriteKey(out, root, "");
  return out;
}

// Empty components are dropped, so doubled, leading or trailing backslashes produce no empty
// names, and an empty path gives no parts.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::optional<Value> ParseValue(std::string_view line) {
  Value v;
  std::size_t eq;
  // The default value is written as @=. Any other line is taken as a quoted name, and the value
  // follows the '=' after the closing quote.
  if (line.starts_with("@=")) {
    eq = 1;
  } else {
    // The name ends at the next quote. Escape writes quotes in names as %22, so a written name
    // never holds a bare one.
    std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != '=') return std::nullopt;
    auto name = Unescape(line.substr(1, close - 1));
    if (!name) return std::nullopt;
    v.name = *name;
    eq = close + 1;
  }
  std::string_view rest = line.substr(eq + 1);
  std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view type = rest.substr(0, colon);
  std::string_view payload = rest.substr(colon + 1);
  // The dword payload is read as hex by strtoul. An empty payload or one with trailing non-hex
  // characters is rejected, and "2a" is stored as 42 in four bytes.
  if (type == "dword") {
    char* end = nullptr;
    std::string digits(payload);
    unsigned long n = std::strtoul(digits.c_str(), &end, 16);
    if (digits.empty() || *end != '\0') return std::nullopt;
    auto n32 = static_cast<std::uint32_t>(n);
    v.type = REG_DWORD;
    v.data.assign(reinterpret_cast<const char*>(&n32), 4);
    return v;
  }
  // For the "type" form the digits after "type" give the type number in decimal. Its data are then
  // unescaped like any named type.
  if (type.starts_with("type")) {
    v.type = static_cast<DWORD>(std::strtoul(std::string(type.substr(4)).c_str(), nullptr, 10));
  } else {
    auto known = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                              [&](const TypeName& t) { return t.name == type; });
    if (known == std::end(kTypeNames)) return std::nullopt;
    v.type = known->type;
  }
  auto data = Unescape(payload);
  if (!data) return std::nullopt;
  v.data = *data;
  return v;
}

// A file that does not parse line by line keeps what did; files are only
// ever replaced whole, so this is for hand edits.
void Parse(std::string_view text, Key& root) {
  // current becomes null after an unreadable header, so the value lines under it are ignored until
  // the next good header.
  Key* current = &root;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      std::size_t close = line.rfind(']');
      // The path runs up to the last ']' on the line.
      auto path = close == std::string_view::npos ? std::nullopt : Unescape(line.substr(1, close - 1));
      if (!path) {
        current = nullptr;
        continue;
      }
      current = &root;
      // Every missing component on the path is created, so the values that follow always land in a
      // key. The root's "[]" header makes current the root itself.
      for (const std::string& part : SplitPath(*path)) {
        Key* next = FindSubkey(*current, part);
        current = next ? next : AddSubkey(*current, part);
      }
      continue;
    }
    if (current == nullptr) continue;
    if (auto v = ParseValue(line)) {
      // A later line for the same name, in any case, replaces the earlier value in place.
      if (Value* old = FindValue(*current, v->name)) {
        *old = std::move(*v);
      } else {
        current->values.push_back(std::move(*v));
      }
    }
  }
}

// ------------------------------------------------------------- the files

std::atomic<void (*)()> g_beforeRename{nullptr};

// Every root is the user's own unless TAVMOR_REGISTRY_DIR names a store:
// a program started by the session bus then finds what one started from a
// shell wrote, and nothing needs root.
std::string RootDirectory(std::uintptr_t) {
  // The root argument is not used. All three roots share one directory and differ only in file
  // name.
  if (const char* dir = std::getenv("TAVMOR_REGISTRY_DIR"); dir != nullptr && *dir != '\0') return dir;
  // XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise the directory is under
  // HOME, and with HOME unset the result is /.config/tavmor.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
    return std::string(config) + "/tavmor";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/tavmor";
}

// Returns the empty string for any value that IsRoot rejects.
std::string RootFileName(std::uintptr_t root) {
  switch (root) {
    case kClassesRoot: return "classes.reg";
    case kCurrentUser: return "user.reg";
    case kLocalMachine: return "machine.reg";
    default: return "";
  }
}

bool IsRoot(std::uintptr_t value) { return value == kClassesRoot || value == kCurrentUser || value == kLocalMachine; }

// Creates each prefix of the path in turn and ignores mkdir errors, so existing directories are
// fine and a real failure shows up at the later open. The search starts at index 1, so the leading
// '/' does not produce an empty prefix. For example, "/h/u/t" makes /h, then /h/u, then /h/u/t.
void MakeDirectories(const std::string& dir, mode_t mode) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    std::string prefix = dir.substr(0, slash);
    if (!prefix.empty()) ::mkdir(prefix.c_str(), mode);
    if (slash == std::string::npos) break;
  }
}

// Reads a root's file; `missing` tells a root that was never written.
LONG ReadRootText(std::uintptr_t root, std::string& text, bool& missing) {
  text.clear();
  missing = false;
  std::string path = RootDirectory(root) + "/" + RootFileName(root);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file or a missing directory counts as a root never written, not as an error.
    if (errno != ENOENT && errno != ENOTDIR) return static_cast<LONG>(platform::Win32ErrorFromErrno(errno));
    missing = true;
    return ERROR_SUCCESS;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried. Any other read error closes the file and is
    // converted to a Win32 code.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return static_cast<LONG>(platform::Win32ErrorFromErrno(err));
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ERROR_SUCCESS;
}

// Builds a fresh private tree that Mutate may edit. A missing file gives a tree that holds only
// Software, just as LoadShared does.
LONG Load(std::uintptr_t root, Key& tree) {
  tree = Key{};
  std::string text;
  bool missing = false;
  if (LONG rc = ReadRootText(root, text, missing); rc != ERROR_SUCCESS) return rc;
  if (missing) {
    AddSubkey(tree, "Software");
  } else {
    Parse(text, tree);
  }
  return ERROR_SUCCESS;
}

// Readers share the tree of the last text parsed per root: the file is read
// every time, but parsed again only when its bytes differ.
struct ParsedRoots {
  std::mutex mutex;
  // For each root, this keeps the exact text last parsed and the tree built from it.
  std::unordered_map<std::uintptr_t, std::pair<std::string, std::shared_ptr<Key>>> byRoot;
};

ParsedRoots& Parsed() {
  static ParsedRoots* parsed = new ParsedRoots;  // outlives static destruction
  return *parsed;
}

// The tree is shared: callers only read it.
LONG LoadShared(std::uintptr_t root, std::shared_ptr<Key>& out) {
  std::string text;
  bool missing = false;
  if (LONG rc = ReadRootText(root, text, missing); rc != ERROR_SUCCESS) return rc;
  auto tree = std::make_shared<Key>();
  // A root with no file gets a new tree holding only Software each time, and it is not cached.
  if (missing) {
    AddSubkey(*tree, "Software");
    out = std::move(tree);
    return ERROR_SUCCESS;
  }
  ParsedRoots& parsed = Parsed();
  {
    std::lock_guard lock(parsed.mutex);
    auto it = parsed.byRoot.find(root);
    // The whole file text is compared byte for byte. When it matches, callers share the cached
    // tree and no parse happens.
    if (it != parsed.byRoot.end() && it->second.first == text) {
      out = it->second.second;
      return ERROR_SUCCESS;
    }
  }
  // Parsing runs outside the mutex. Two threads may both parse the same text, and the later store
  // wins, while each keeps a valid tree.
  Parse(text, *tree);
  std::lock_guard lock(parsed.mutex);
  parsed.byRoot[root] = {std::move(text), tree};
  out = std::move(tree);
  return ERROR_SUCCESS;
}

// Loops over partial writes and retries EINTR. A write that returns 0 counts as a failure.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Temporary files left by a writer that died before its rename. Only called
// under the root's lock, when no other writer can be between the two steps.
void RemoveStaleTemporaries(const std::string& dir, const std::string& prefix) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (dirent* entry = ::readdir(d)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) ::unlink((dir + "/" + entry->d_name).c_str());
  }
  ::closedir(d);
}

// Runs `change` on the current tree under the root's exclusive lock and
// writes the result back unless it fails or reports no change.
LONG Mutate(std::uintptr_t root, const std::function<LONG(Key&, bool& changed)>& change) {
  std::string dir = RootDirectory(root);
  std::string file = RootFileName(root);
  // The directory is made 0700 for the current user's root and 0755 for the others. The data file
  // modes below follow the same split.
  MakeDirectories(dir, root == kCurrentUser ? 0700 : 0755);
  std::string lockPath = dir + "/" + file + ".lock";
  // The lock lives on its own file, so replacing the data file by rename does not move the inode
  // that writers lock.
  int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) return static_cast<LONG>(platform::Win32ErrorFromErrno(errno));
  // Blocks until the exclusive lock is granted. Only EINTR leads to a retry.
  while (::flock(lockFd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      int err = errno;
      ::close(lockFd);
      return static_cast<LONG>(platform::Win32ErrorFromErrno(err));
    }
  }
  // Closing releases the lock; the holder closes it also when an exception
  // leaves, so that no writer waits for good on a lock nobody holds.
  struct LockHolder {
    int fd;
    ~LockHolder() {
      if (fd >= 0) ::close(fd);
    }
  } holder{lockFd};
  // finish closes the lock file and sets the fd to -1, so the holder's destructor does not close
  // it a second time.
  auto finish = [&](LONG rc) {
    ::close(std::exchange(holder.fd, -1));
    return rc;
  };
  std::string tempPrefix = file + ".tmp.";
  // This runs only after the lock is held, so any file that matches the prefix was left by a
  // writer that died before its rename.
  RemoveStaleTemporaries(dir, tempPrefix);

  Key tree;
  // Uses Load and not LoadShared, because change edits the tree it is given.
  if (LONG rc = Load(root, tree); rc != ERROR_SUCCESS) return finish(rc);
  bool changed = false;
  // When the change fails or reports nothing changed, no file is written and its code is returned
  // as is.
  if (LONG rc = change(tree, changed); rc != ERROR_SUCCESS || !changed) return finish(rc);

  std::string text = Serialize(tree);  // before the temporary file is open, as it may throw
  std::string temp = dir + "/" + tempPrefix + "XXXXXX";
  // mkostemp replaces the XXXXXX. The temporary file sits in the same directory, so the rename
  // replaces the data file in one step, and readers see the old text or the new, never a part.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return finish(static_cast<LONG>(platform::Win32ErrorFromErrno(errno)));
  ::fchmod(fd, root == kCurrentUser ? 0600 : 0644);
  // The fsync comes before the rename, so the new name never points at data not yet on disk.
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return finish(static_cast<LONG>(platform::Win32ErrorFromErrno(err)));
  }
  ::close(fd);
  // The test hook runs between the finished temporary file and the rename.
  if (auto hook = g_beforeRename.load()) hook();
  if (::rename(temp.c_str(), (dir + "/" + file).c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return finish(static_cast<LONG>(platform::Win32ErrorFromErrno(err)));
  }
  // Syncing the directory makes the rename itself durable. A failure to open or sync it is
  // ignored.
  if (int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return finish(ERROR_SUCCESS);
}

// ------------------------------------------------------------- the handles

struct OpenKey {
  std::uintptr_t root;
  // The path components run from the root to the key. The value from NameChild already includes
  // the parent's path.
  std::vector<std::string> path;
  // The access mask as asked for when the key was opened or created. ResolveFor checks it on each
  // later call.
  REGSAM access;
};

struct HandleTable {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, OpenKey> keys;
  // Ids start at 0x1000 and grow by 8, well below the root values, and closed ids are not given
  // out again.
  std::uintptr_t next = 0x1000;
};

HandleTable& Handles() {
  static HandleTable* table = new HandleTable;  // outlives static destruction
  return *table;
}

// A root value resolves to the root itself with full access. Any other value is looked up in the
// table, and a copy of its entry is returned.
std::optional<OpenKey> Resolve(HKEY key) {
  auto id = reinterpret_cast<std::uintptr_t>(key);
  if (IsRoot(id)) return OpenKey{id, {}, KEY_ALL_ACCESS};
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  auto it = table.keys.find(id);
  if (it == table.keys.end()) return std::nullopt;
  return it->second;
}

HKEY NewHandle(OpenKey key) {
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  std::uintptr_t id = table.next;
  table.next += 8;
  table.keys.emplace(id, std::move(key));
  return reinterpret_cast<HKEY>(id);
}

// Parses a sub-key path below an open key; empty components are refused.
bool ChildPath(const OpenKey& parent, LPCSTR subKey, std::vector<std::string>& out) {
  // Starts from the parent's path. A null or empty subKey names the parent itself, and one
  // trailing backslash is dropped. So "A\B\" adds A and B, while a leading or doubled backslash
  // returns false.
  out = parent.path;
  if (subKey == nullptr || *subKey == '\0') return true;
  std::string_view path(subKey);
  if (path.ends_with('\\')) path.remove_suffix(1);
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find('\\', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty()) return false;
    out.emplace_back(part);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string_view NameOf(LPCSTR name) { return name ? std::string_view(name) : std::string_view(); }

// Reads the tree of the key's root and finds the key in it.
LONG LoadKey(const OpenKey& open, std::shared_ptr<Key>& tree, Key*& key) {
  if (LONG rc = LoadShared(open.root, tree); rc != ERROR_SUCCESS) return rc;
  key = FindPath(*tree, open.path);
  return key ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// The open key behind a handle, when it was opened with `access`.
LONG ResolveFor(HKEY key, REGSAM access, OpenKey& open) {
  auto resolved = Resolve(key);
  if (!resolved) return ERROR_INVALID_HANDLE;
  // Any bit in common between the handle's access and the access asked for is enough.
  if (!(resolved->access & access)) return ERROR_ACCESS_DENIED;
  open = std::move(*resolved);
  return ERROR_SUCCESS;
}

// The key behind a handle opened with `access`, read from its root's tree.
struct ReadKey {
  // Holding the tree keeps found pointing into live memory after LoadShared returns.
  std::shared_ptr<Key> tree;
  Key* found = nullptr;
};
LONG ReadOpenKey(HKEY key, REGSAM access, ReadKey& read) {
  OpenKey open{};
  if (LONG rc = ResolveFor(key, access, open); rc != ERROR_SUCCESS) return rc;
  return LoadKey(open, read.tree, read.found);
}

// Checks the arguments of opening or creating `subKey` below `parent` and
// names the child; *result is cleared first.
LONG NameChild(HKEY parent, LPCSTR subKey, REGSAM access, HKEY* result, OpenKey& open, OpenKey& child) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  auto resolved = Resolve(parent);
  if (!resolved) return ERROR_INVALID_HANDLE;
  open = std::move(*resolved);
  child = OpenKey{open.root, {}, access};
  if (!ChildPath(open, subKey, child.path)) return ERROR_INVALID_PARAMETER;
  return ERROR_SUCCESS;
}

// A null size is allowed only with null data. Otherwise *size is set to the full length before any
// copy. For a 10-byte value with *size 4, *size becomes 10 and the result is ERROR_MORE_DATA with
// nothing copied. With null data only the length is reported.
LONG CopyOut(std::string_view bytes, BYTE* data, DWORD* size) {
  if (size == nullptr) return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
  DWORD room = *size;
  *size = static_cast<DWORD>(bytes.size());
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < bytes.size()) return ERROR_MORE_DATA;
  std::memcpy(data, bytes.data(), bytes.size());
  return ERROR_SUCCESS;
}

// The buffer needs room for the terminating zero. The name "Count" needs a *length of at least 6,
// and on success *length becomes 5. On ERROR_MORE_DATA, *length is left unchanged.
LONG CopyName(std::string_view text, LPSTR name, DWORD* length) {
  if (name == nullptr || length == nullptr) return ERROR_INVALID_PARAMETER;
  if (*length <= text.size()) return ERROR_MORE_DATA;
  std::memcpy(name, text.data(), text.size());
  name[text.size()] = '\0';
  *length = static_cast<DWORD>(text.size());
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

// Only reads the tree. A path that is not there gives ERROR_FILE_NOT_FOUND and no handle.
LONG RegOpenKeyExA(HKEY parent, LPCSTR subKey, DWORD, REGSAM access, HKEY* result) {
  OpenKey open{}, child{};
  if (LONG rc = NameChild(parent, subKey, access, result, open, child); rc != ERROR_SUCCESS) return rc;
  std::shared_ptr<Key> tree;
  Key* key = nullptr;
  if (LONG rc = LoadKey(child, tree, key); rc != ERROR_SUCCESS) {
    return rc == ERROR_KEY_DELETED ? ERROR_FILE_NOT_FOUND : rc;
  }
  *result = NewHandle(std::move(child));
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY parent, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*, HKEY* result,
                     DWORD* disposition) {
  OpenKey open{}, child{};
  if (LONG rc = NameChild(parent, subKey, access, result, open, child); rc != ERROR_SUCCESS) return rc;
  // An existing key needs no write, and so no lock.
  {
    std::shared_ptr<Key> tree;
    Key* existing = nullptr;
    // The fast path: when the key already exists, it is opened without taking the lock or writing.
    if (LoadKey(child, tree, existing) == ERROR_SUCCESS) {
      if (disposition != nullptr) *disposition = REG_OPENED_EXISTING_KEY;
      *result = NewHandle(std::move(child));
      return ERROR_SUCCESS;
    }
  }
  bool created = false;
  LONG rc = Mutate(open.root, [&](Key& tree, bool& changed) -> LONG {
    // The parent is checked again in the freshly loaded tree, because it may have been deleted
    // since the fast path.
    Key* key = FindPath(tree, open.path);
    if (key == nullptr) return ERROR_KEY_DELETED;
    // Without KEY_CREATE_SUB_KEY on the parent, only a child that already exists passes. This is
    // checked again under the lock, because the child may have appeared since the fast path.
    if (child.path.size() > open.path.size() && !(open.access & KEY_CREATE_SUB_KEY)) {
      if (FindPath(tree, child.path) == nullptr) return ERROR_ACCESS_DENIED;
    }
    // Creates each missing component below the parent. created records whether any was new, and
    // changed makes Mutate write the file.
    for (std::size_t i = open.path.size(); i < child.path.size(); ++i) {
      Key* next = FindSubkey(*key, child.path[i]);
      if (next == nullptr) {
        next = AddSubkey(*key, child.path[i]);
        created = changed = true;
      }
      key = next;
    }
    return ERROR_SUCCESS;
  });
  if (rc != ERROR_SUCCESS) return rc;
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(std::move(child));
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  auto id = reinterpret_cast<std::uintptr_t>(key);
  // Closing a root always succeeds. Another value succeeds only once, while it is still in the
  // table.
  if (IsRoot(id)) return ERROR_SUCCESS;
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  return table.keys.erase(id) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  ReadKey read;
  if (LONG rc = ReadOpenKey(key, KEY_QUERY_VALUE, read); rc != ERROR_SUCCESS) return rc;
  Key* found = read.found;
  // A null name matches the default value, whose name is empty.
  Value* value = FindValue(*found, NameOf(name));
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (type != nullptr) *type = value->type;
  return CopyOut(value->data, data, size);
}

LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  OpenKey open{};
  if (LONG rc = ResolveFor(key, KEY_SET_VALUE, open); rc != ERROR_SUCCESS) return rc;
  // Null data is accepted only with size 0, which stores an empty value.
  if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
  std::string bytes(reinterpret_cast<const char*>(data), data ? size : 0);
  return Mutate(open.root, [&](Key& tree, bool& changed) -> LONG {
    Key* found = FindPath(tree, open.path);
    if (found == nullptr) return ERROR_KEY_DELETED;
    // An existing value gets a new type and new data, and keeps the spelling of its name as first
    // stored.
    if (Value* value = FindValue(*found, NameOf(name))) {
      value->type = type;
      value->data = std::move(bytes);
    } else {
      found->values.push_back(Value{std::string(NameOf(name)), type, std::move(bytes)});
    }
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValueA(HKEY key, LPCSTR name) {
  OpenKey open{};
  if (LONG rc = ResolveFor(key, KEY_SET_VALUE, open); rc != ERROR_SUCCESS) return rc;
  return Mutate(open.root, [&](Key& tree, bool& changed) -> LONG {
    Key* found = FindPath(tree, open.path);
    if (found == nullptr) return ERROR_KEY_DELETED;
    auto it = std::find_if(found->values.begin(), found->values.end(),
                           [&](const Value& v) { return platform::EqualIgnoringAsciiCase(v.name, NameOf(name)); });
    // A missing value fails the change, so nothing is written.
    if (it == found->values.end()) return ERROR_FILE_NOT_FOUND;
    found->values.erase(it);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                   DWORD* size) {
  ReadKey read;
  if (LONG rc = ReadOpenKey(key, KEY_QUERY_VALUE, read); rc != ERROR_SUCCESS) return rc;
  Key* found = read.found;
  // Values are indexed in stored order: file order, with new names appended at the end.
  if (index >= found->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& value = found->values[index];
  if (LONG rc = CopyName(value.name, name, nameLength); rc != ERROR_SUCCESS) return rc;
  if (type != nullptr) *type = value.type;
  return CopyOut(value.data, data, size);
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, LPSTR keyClass,
                   DWORD* classLength, void*) {
  ReadKey read;
  if (LONG rc = ReadOpenKey(key, KEY_ENUMERATE_SUB_KEYS, read); rc != ERROR_SUCCESS) return rc;
  Key* found = read.found;
  if (index >= found->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  // Keys have no class, so a class buffer with room gets an empty string.
  if (keyClass != nullptr && classLength != nullptr && *classLength > 0) {
    keyClass[0] = '\0';
    *classLength = 0;
  }
  // Subkeys are enumerated in their case-insensitive sorted order.
  return CopyName(found->subkeys[index]->name, name, nameLength);
}

LONG SHDeleteKeyA(HKEY parent, LPCSTR subKey) {
  auto open = Resolve(parent);
  if (!open) return ERROR_INVALID_HANDLE;
  // An empty subKey is refused, so this call never deletes the parent itself.
  if (subKey == nullptr || *subKey == '\0') return ERROR_INVALID_PARAMETER;
  std::vector<std::string> path;
  if (!ChildPath(*open, subKey, path)) return ERROR_INVALID_PARAMETER;
  return Mutate(open->root, [&](Key& tree, bool& changed) -> LONG {
    // The path has at least one component appended to the parent's. All components but the last
    // find the owner key. Erasing the owner's unique_ptr removes the key with its whole subtree.
    Key* owner = FindPath(tree, std::vector<std::string>(path.begin(), path.end() - 1));
    if (owner == nullptr) return ERROR_FILE_NOT_FOUND;
    auto it = std::find_if(owner->subkeys.begin(), owner->subkeys.end(),
                           [&](const std::unique_ptr<Key>& k) { return platform::EqualIgnoringAsciiCase(k->name, path.back()); });
    if (it == owner->subkeys.end()) return ERROR_FILE_NOT_FOUND;
    owner->subkeys.erase(it);
    changed = true;
    return ERROR_SUCCESS;
  });
}

}  // extern "C"

namespace platform {

// Returns the file behind a predefined root, or an empty string for any other handle.
std::string RegistryRootFile(HKEY root) {
  auto id = reinterpret_cast<std::uintptr_t>(root);
  if (!IsRoot(id)) return "";
  return RootDirectory(id) + "/" + RootFileName(id);
}

// Stores a hook that Mutate calls after the temporary file is written and before the rename.
// Passing null removes it.
void SetRegistryBeforeRenameHook(void (*hook)()) { g_beforeRename = hook; }

}  // namespace platform
