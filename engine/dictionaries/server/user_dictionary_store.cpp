#include "engine/dictionaries/server/user_dictionary_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "dictfile/btree_index.h"
#include "dictfile/dict_entry.h"
#include "dictfile/dict_set.h"
#include "dictfile/entry_file.h"
#include "dictfile/stored_form.h"
#include "dictfile/streams.h"
#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/dictionary_files.h"
#include "engine/dictionaries/server/german_word_forms.h"
#include "engine/dictionaries/server/russian_word_forms.h"
#include "platform/files/run_time_file.h"
#include "platform/files/win_error.h"

namespace engine::dictserver {

namespace {

using mireld::TDictComponent;
using mireld::TDictEntry;

constexpr std::uint8_t kPhraseMark = '*';
// A Russian verb's object case that makes it transitive.
constexpr std::uint8_t kDirectObject = '4';

std::mutex& StoreLock() {
  static std::mutex lock;
  return lock;
}

[[noreturn]] void Fail(HRESULT hr) { throw HResultException(hr); }

// The code of a system error: the store's own codes where the error has a
// meaning for a dictionary, else HRESULT_FROM_WIN32 of the Windows error (a
// number of errno is no Windows code: EIO, 5, would read as "access denied").
HRESULT FromErrno(int error) {
  switch (error) {
    case ENOENT: return kDictionaryMissing;
    case EEXIST: return kDictionaryExists;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case ENOMEM: return E_OUTOFMEMORY;
    default: return static_cast<HRESULT>(0x80070000u | platform::Win32ErrorFromErrno(error));
  }
}

// A system call on `path` failed with `error`: its code, and words that
// name the file and the cause ("cannot write /x/a_dr.dic: Read-only file
// system (EROFS)").
[[noreturn]] void FailFile(const char* action, const std::string& path, int error) {
  throw FileSystemFailure(action, path, error);
}

// ---- files ----

bool Exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) FailFile("read", path, errno);
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      FailFile("read", path, error);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

void SyncFolderOf(const std::string& path) {
  const int fd = ::open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The start of the names of the temporary files of a change of `target`:
// ".<file name>.tavmor-", then the process id, "-", a random number, ".tmp".
std::string TemporaryPrefix(const std::string& target) { return "." + target.substr(target.rfind('/') + 1) + ".tavmor-"; }

bool ProcessGone(pid_t pid) { return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH); }

// Removes what changes of `target` left behind when they were killed: their
// temporary files, whose process has gone (or is this one: its changes run
// one at a time under the store lock and remove their own).
void RemoveLeftovers(const std::string& target) {
  const std::string folder = target.substr(0, target.rfind('/') + 1);
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 4 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0) {
      continue;
    }
    const pid_t pid = static_cast<pid_t>(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
    if (pid == ::getpid() || ProcessGone(pid)) ::unlink((folder + name).c_str());
  }
  ::closedir(dir);
}

// A create is killed between placing the index and the entry file, a delete
// between removing the entry file and the index: either leaves a lone
// index. Without its entry file it is no dictionary, so the dead change is
// finished (a delete) or undone (a create) here, before anything else.
void FinishHalfPair(const DictionaryFile& file) {
  struct stat st{};
  if (::lstat(file.entries.c_str(), &st) != 0 && errno == ENOENT && ::lstat(file.index.c_str(), &st) == 0 &&
      S_ISREG(st.st_mode)) {
    ::unlink(file.index.c_str());
  }
}

// An entry file without its index is never left by a change of ours: it is
// a damaged dictionary, not a missing one (create refuses the name).
void RefuseLoneEntryFile(const DictionaryFile& file) {
  struct stat st{};
  if (::lstat(file.index.c_str(), &st) != 0 && errno == ENOENT && ::lstat(file.entries.c_str(), &st) == 0) {
    Fail(kDictionaryUnreadable);
  }
}

void TidyUp(const DictionaryFile& file) {
  FinishHalfPair(file);
  RemoveLeftovers(file.entries);
  RemoveLeftovers(file.index);
}

// A file beside `target` that only this process knows; removed again unless
// Keep is called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    std::random_device random;
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
      path_ = folder + TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(random()) + ".tmp";
      // It becomes a file of the user's dictionary: the user's alone.
      fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) FailFile("create a file in", folder, errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) FailFile("write", path_, n < 0 ? errno : ENOSPC);
      done += static_cast<std::size_t>(n);
    }
  }
  void Sync() {
    if (::fsync(fd_) != 0) FailFile("write", path_, errno);
    ::close(fd_);
    fd_ = -1;
  }
  // Over whatever `target` holds.
  void RenameOver(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) FailFile("replace", target, errno);
    kept_ = true;
  }
  // Only where nothing is yet.
  void PlaceAt(const std::string& target) {
    if (::link(path_.c_str(), target.c_str()) != 0) FailFile("create", target, errno);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

// The whole-file lock of a dictionary's index, taken as the module takes it:
// shared by readers copying the index, exclusive for a writer, each waiting a
// moment for holders of the other kind. A change holds it exclusive from
// reading the dictionary until the new index is in place, so it neither
// replaces the index under a reader nor starts while one copies it.
class IndexLock {
 public:
  enum Kind { kRead, kWrite };

  IndexLock(const std::string& path, Kind kind) {
    for (int attempt = 0;; ++attempt) {
      if (attempt == kAttempts) Fail(kDictionaryBusy);
      stream_.reset(new mireld::TDiskStream(path, mireld::kModeReadShareAll));
      if (stream_->Status != mireld::kStreamOk) {
        const auto error = static_cast<std::uint16_t>(stream_->ErrorInfo);
        if (error == 2 || error == 3) Fail(kDictionaryMissing);
        Fail(error == 0 ? E_FAIL : static_cast<HRESULT>(0x80070000u | error));
      }
      if (!(kind == kWrite ? stream_->LockForWriting() : stream_->Lock())) Fail(kDictionaryBusy);
      // Another change may have renamed its index over the one locked here
      // while this lock waited: the lock must hold the index now in place.
      if (SameFile(path)) return;
      stream_->Unlock();
    }
  }
  ~IndexLock() { stream_->Unlock(); }
  IndexLock(const IndexLock&) = delete;
  IndexLock& operator=(const IndexLock&) = delete;

 private:
  bool SameFile(const std::string& path) const {
    struct stat held{};
    struct stat named{};
    return ::fstat(platform::FdOfHandle(stream_->File.handle), &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
  }

  // Changes that each replace the index as this one waits; more would be a
  // path that never names the file opened.
  static constexpr int kAttempts = 8;

  std::unique_ptr<mireld::TDiskStream, mireld::StreamDisposer> stream_;
};

// ---- records and module entries ----

std::vector<std::string> RecordWords(const DictServerRecord& record) {
  std::vector<std::string> words;
  const std::size_t count = std::min<std::size_t>(record.bytes[DictServerRecord::kWordCountOffset],
                                                  DictServerRecord::kMaxWords);
  for (std::size_t k = 0; k < count; ++k) {
    const auto word = record.Word(k);
    const auto* text = reinterpret_cast<const char*>(word.data());
    words.emplace_back(text, strnlen(text, DictServerRecord::kWordSize - 1));
  }
  return words;
}

void SetRecordWords(DictServerRecord& record, const std::vector<std::string>& words) {
  const std::size_t count = std::min(words.size(), DictServerRecord::kMaxWords);
  record.bytes[DictServerRecord::kWordCountOffset] = static_cast<std::uint8_t>(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t n = std::min(words[k].size(), DictServerRecord::kWordSize - 1);
    std::memcpy(record.Word(k).data(), words[k].data(), n);
  }
}

DictServerRecord& RussianSide(RecordPair& pair, std::uint8_t direction) {
  return direction == mireld::kGermanSource ? pair.translation : pair.source;
}
const DictServerRecord& RussianSide(const RecordPair& pair, std::uint8_t direction) {
  return direction == mireld::kGermanSource ? pair.translation : pair.source;
}

// The record's code bytes as the codes of a module component.
void CodesToComponent(ConstCodeBytes codes, bool russian, TDictComponent& component) {
  if (russian) {
    for (int k = 1; k <= 6; ++k) component.CodeByte(k) = codes[static_cast<std::size_t>(k - 1)];
    for (int slot = 0; slot < 2; ++slot) {
      const std::size_t at = 6 + 3 * static_cast<std::size_t>(slot);
      const std::size_t length = std::min<std::size_t>(codes[at], 2);
      std::string key;
      for (std::size_t i = 0; i < length; ++i) key += static_cast<char>(codes[at + 1 + i]);
      (slot == 0 ? component.CodeA : component.CodeB) = key;
    }
    return;
  }
  // The German word takes the word class, and a noun its gender.
  const std::uint8_t pos = codes[0];
  component.PosLetter = pos == 's' ? 'a' : pos;
  if (pos == 'n') component.ClassByte = codes[1];
}

void ComponentToCodes(const TDictComponent& component, CodeBytes codes) {
  for (int k = 1; k <= 6; ++k) codes[static_cast<std::size_t>(k - 1)] = component.CodeByte(k);
  for (int slot = 0; slot < 2; ++slot) {
    const auto& key = slot == 0 ? component.CodeA : component.CodeB;
    const std::size_t at = 6 + 3 * static_cast<std::size_t>(slot);
    // The module keeps a one-byte key with a zero byte after it.
    const std::size_t length = key.view().find('\0') == std::string_view::npos ? key.size() : key.view().find('\0');
    codes[at] = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < length; ++i) codes[at + 1 + i] = key.byte(i + 1);
  }
}

bool StorableWords(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  for (const std::string& word : words) {
    if (word.empty()) return false;
  }
  return true;
}

void SetWords(TDictEntry& entry, const std::vector<std::string>& words, std::size_t from) {
  entry.ComponentCount = static_cast<std::uint8_t>(words.size() - from);
  for (std::size_t k = from; k < words.size(); ++k) entry.Component(static_cast<int>(k - from + 1)).Word = words[k];
}

std::string StoredKey(std::string_view headword, std::uint8_t direction) {
  return std::string(mireld::ToStoredForm(platform::String255(headword), direction == mireld::kRussianSource).view());
}

// The module record of one entry, built in `record` (kEntryBufferSize bytes);
// the further stems the index finds it under (stored forms).
std::vector<std::string> BuildModuleRecord(const RecordPair& pair, std::uint8_t direction, std::uint8_t* record) {
  if (!IsWellFormedRecord(pair.source) || !IsWellFormedRecord(pair.translation)) Fail(E_INVALIDARG);
  std::vector<std::string> source = RecordWords(pair.source);
  std::vector<std::string> translation = RecordWords(pair.translation);
  if (!StorableWords(source) || !StorableWords(translation)) Fail(E_INVALIDARG);
  const bool russianSource = direction == mireld::kRussianSource;
  const ConstCodeBytes codes = RussianSide(pair, direction).Codes(0);
  // The module inflects a Russian word from its stem.
  std::vector<std::string>& russian = russianSource ? source : translation;
  if (const auto forms = CurrentRussianWordForms(); forms != nullptr && russian.size() == 1) {
    russian[0] = forms->Stem(russian[0], codes);
  }
  // The German word as the general dictionaries store it.
  const bool transitive = codes[2] == kDirectObject;
  std::vector<std::string> variants;
  TDictComponent german;
  CodesToComponent(codes, false, german);
  std::vector<std::string>& germanWords = russianSource ? translation : source;
  const bool oneGermanWord = StoreGermanWord(germanWords, !russianSource, transitive, german, variants);
  if (oneGermanWord) germanWords.assign(1, std::string(german.Word.view()));

  TDictEntry head;
  head.ComponentCount = 1;
  head.Component(1).Word = source[0];
  if (source.size() == 1) {
    if (russianSource) {
      CodesToComponent(codes, true, head.Component(1));
    } else {
      head.Component(1) = german;
    }
  }
  mireld::TEntryList list = mireld::NewEntryNode(head);
  if (source.size() > 1) {
    mireld::TEntryNode item;
    item.Kind = 1;
    item.Entry.Mark = kPhraseMark;
    SetWords(item.Entry, source, 1);
    CodesToComponent(codes, russianSource, item.Entry.Component(1));
    list.Nodes.push_back(item);
  }
  mireld::TEntryNode target;
  target.Kind = 2;
  target.Entry.Mark = pair.translation.bytes[DictServerRecord::kSemanticOffset];
  SetWords(target.Entry, translation, 0);
  if (russianSource && oneGermanWord) {
    target.Entry.Component(1) = german;
  } else {
    CodesToComponent(codes, !russianSource, target.Entry.Component(1));
  }
  list.Nodes.push_back(target);

  mireld::InitEntryRecord(record, source[0]);
  if (!mireld::PackGroup(record, list, direction)) Fail(E_INVALIDARG);
  std::vector<std::string> keys;
  if (russianSource || !oneGermanWord) return keys;
  const std::string headKey = StoredKey(source[0], direction);
  for (const std::string& variant : variants) {
    std::string key = StoredKey(variant, direction);
    if (key != headKey && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  }
  return keys;
}

RecordPair MakePair(const std::vector<std::string>& source, const TDictComponent& sourceCodes,
                    const TDictEntry& target, std::uint8_t direction) {
  RecordPair pair;
  // A German word shows as it was given.
  const bool germanSource = direction == mireld::kGermanSource;
  std::vector<std::string> sourceWords = source;
  if (germanSource && sourceWords.size() == 1) sourceWords = GivenGermanWords(sourceCodes);
  SetRecordWords(pair.source, sourceWords);
  std::vector<std::string> translation;
  for (int k = 1; k <= target.ComponentCount; ++k) translation.emplace_back(target.Component(k).Word.view());
  if (!germanSource && translation.size() == 1) translation = GivenGermanWords(target.Component(1));
  SetRecordWords(pair.translation, translation);
  if (target.Mark != '*' && target.Mark != '&') {
    pair.translation.bytes[DictServerRecord::kSemanticOffset] = target.Mark;
  }
  const TDictComponent& russian = direction == mireld::kGermanSource ? target.Component(1) : sourceCodes;
  DictServerRecord& russianSide = RussianSide(pair, direction);
  ComponentToCodes(russian, russianSide.Codes(0));
  // An entry shows its Russian word as it was given: the citation form.
  const std::vector<std::string> words = RecordWords(russianSide);
  if (const auto forms = CurrentRussianWordForms(); forms != nullptr && words.size() == 1) {
    SetRecordWords(russianSide, {forms->Citation(words[0], russianSide.Codes(0))});
  }
  return pair;
}

// ---- a dictionary read into memory ----

struct LiveRecord {
  std::uint32_t offset = 0;
  std::string key;  // the stored headword
  std::vector<RecordPair> entries;
  std::optional<std::vector<std::string>> variants;  // further keys, when known
};

struct LoadedDictionary {
  std::vector<std::uint8_t> entryFile;
  std::vector<LiveRecord> records;
};

// The record at `offset`, read and walked with the module's dictionary code.
std::vector<RecordPair> WalkRecord(mireld::TDictSet& set, std::uint32_t offset, std::string& headword) {
  std::vector<RecordPair> pairs;
  if (mireld::ReadEntry(set, offset, 1) != 0) Fail(kDictionaryUnreadable);
  headword.assign(reinterpret_cast<const char*>(set.EntryBuffer + 4), set.EntryBuffer[3]);
  TDictEntry entry;
  TDictEntry target;
  while (mireld::FirstEntryItem(set, entry) == 0) {
    const TDictComponent head = entry.Component(1);
    const std::vector<std::string> headWords{std::string(head.Word.view())};
    while (mireld::NextSubItem(set, target) == 0) pairs.push_back(MakePair(headWords, head, target, set.Direction));
    while (mireld::NextEntryItem(set, entry) == 0) {
      std::vector<std::string> words = headWords;
      for (int k = 2; k <= entry.ComponentCount; ++k) words.emplace_back(entry.Component(k).Word.view());
      const TDictComponent itemCodes = entry.Component(2);
      while (mireld::NextSubItem(set, target) == 0) pairs.push_back(MakePair(words, itemCodes, target, set.Direction));
    }
  }
  return pairs;
}

LoadedDictionary Load(const DictionaryFile& file) {
  if (!Exists(file.entries) || !Exists(file.index)) Fail(kDictionaryMissing);
  LoadedDictionary loaded;
  loaded.entryFile = ReadWholeFile(file.entries);
  mireld::MemoryIndexStore indexPages(ReadWholeFile(file.index));
  mireld::TBTree tree;
  if (!mireld::InitBTree(tree, &indexPages, mireld::IndexLayout::Ndi)) Fail(kDictionaryUnreadable);

  mireld::TDictSet set;
  mireld::InitDictSet(set);
  if (!mireld::AllocateEntryBuffer(set)) Fail(E_OUTOFMEMORY);
  set.Count = 1;
  set.Direction = file.direction;
  auto* stream = new mireld::TDiskStream(file.entries, mireld::kModeReadShareAll);
  set.Slot(1).DicFile = stream;
  struct Close {
    mireld::TDictSet& set;
    ~Close() { mireld::CloseDicFile(set.Slot(1).DicFile); }
  } close{set};
  if (stream->Status != mireld::kStreamOk) Fail(kDictionaryUnreadable);

  try {
    std::size_t offset = 0;
    while (offset < loaded.entryFile.size()) {
      if (offset + 4 > loaded.entryFile.size()) Fail(kDictionaryUnreadable);
      const std::int16_t length = mireld::RecordLength(loaded.entryFile.data() + offset);
      const std::size_t size = static_cast<std::size_t>(length < 0 ? -static_cast<int>(length) : length) + 2;
      const auto at = static_cast<std::uint32_t>(offset);
      offset += size;
      if (length < 0) continue;  // flagged: never found by the module either
      std::string headword;
      std::vector<RecordPair> pairs = WalkRecord(set, at, headword);
      const std::string key = StoredKey(headword, file.direction);
      std::array<std::uint32_t, mireld::kMaxPrefixResults> found{};
      const std::size_t n = mireld::FindPrefixes(tree, key, found);
      bool live = false;
      for (std::size_t i = 0; i < n; ++i) {
        live = live || ((found[i] >> 24) == key.size() && (found[i] & 0xFFFFFF) == at);
      }
      if (live) loaded.records.push_back({at, key, std::move(pairs)});
    }
  } catch (const mireld::IndexPageError&) {
    Fail(kDictionaryUnreadable);
  }
  return loaded;
}

// The stems besides its headword a stored record is found under (a
// plural's, a strong verb's), worked out again from its one entry; none
// when the record was stored otherwise (before its words were coded so),
// whose codes would not read the forms of those stems.
std::vector<std::string> VariantKeys(const LiveRecord& record, std::uint8_t direction,
                                     const std::vector<std::uint8_t>& entryFile) {
  if (direction != mireld::kGermanSource || record.entries.size() != 1) return {};
  std::vector<std::uint8_t> built(mireld::kEntryBufferSize);
  std::vector<std::string> keys;
  try {
    keys = BuildModuleRecord(record.entries[0], direction, built.data());
  } catch (const HResultException&) {
    return {};
  }
  // The same record but for the headword, which the file holds in its
  // stored form.
  const std::size_t size = static_cast<std::size_t>(mireld::RecordLength(built.data())) + 2;
  const std::size_t headEnd = 4 + built[3];
  const std::uint8_t* stored = entryFile.data() + record.offset;
  if (record.offset + size > entryFile.size() || headEnd > size || !std::equal(built.begin(), built.begin() + 4, stored) ||
      !std::equal(built.begin() + static_cast<std::ptrdiff_t>(headEnd), built.begin() + static_cast<std::ptrdiff_t>(size),
                  stored + headEnd)) {
    return {};
  }
  return keys;
}

std::vector<std::uint8_t> BuildIndex(const std::vector<LiveRecord>& records, std::uint8_t direction,
                                     const std::vector<std::uint8_t>& entryFile) {
  mireld::MemoryIndexStore pages(mireld::EmptyIndexImage());
  mireld::TBTree tree;
  if (!mireld::InitBTree(tree, &pages, mireld::IndexLayout::Ndi)) Fail(E_FAIL);
  for (const LiveRecord& record : records) {
    if (!mireld::InsertKey(tree, record.key, record.offset)) Fail(E_INVALIDARG);
    for (const std::string& key : record.variants ? *record.variants : VariantKeys(record, direction, entryFile)) {
      if (!mireld::InsertKey(tree, key, record.offset)) Fail(E_INVALIDARG);
    }
  }
  return pages.Bytes();
}

bool SameWords(const RecordPair& a, const RecordPair& b) {
  return RecordWords(a.source) == RecordWords(b.source) && RecordWords(a.translation) == RecordWords(b.translation);
}

// Removes the old entry from the live records; the other entries of its
// record come back as records of their own.
std::vector<RecordPair> RemoveEntry(std::vector<LiveRecord>& records, const RecordPair& oldEntry) {
  for (bool exact : {true, false}) {
    for (std::size_t r = 0; r < records.size(); ++r) {
      std::vector<RecordPair>& entries = records[r].entries;
      for (std::size_t e = 0; e < entries.size(); ++e) {
        if (exact ? !(entries[e] == oldEntry) : !SameWords(entries[e], oldEntry)) continue;
        std::vector<RecordPair> others = entries;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(e));
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(r));
        return others;
      }
    }
  }
  Fail(kEntryMissing);
}

// A new entry's one Russian word with its stem's keys and class codes, in
// the citation form that reads back from the module record.
RecordPair CompleteRussianWord(const RecordPair& entry, std::uint8_t direction) {
  const auto forms = CurrentRussianWordForms();
  if (forms == nullptr || entry.Empty()) return entry;
  RecordPair completed = entry;
  DictServerRecord& russian = RussianSide(completed, direction);
  if (!IsWellFormedRecord(russian)) return entry;  // refused as such when stored
  std::vector<std::string> words = RecordWords(russian);
  if (words.size() != 1 || words[0].empty()) return entry;
  forms->Complete(words[0], russian.Codes(0), direction == mireld::kRussianSource);
  if (words[0].size() >= DictServerRecord::kWordSize) Fail(E_INVALIDARG);
  std::fill_n(russian.Word(0).data(), DictServerRecord::kWordSize, 0);
  SetRecordWords(russian, words);
  return completed;
}

unsigned char FoldCase(unsigned char c, std::uint8_t direction) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (direction == mireld::kRussianSource) {
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);  // А-Я
    if (c == 0xA8) return 0xB8;                                              // Ё
    return c;
  }
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);  // À-Þ
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                                                          // Ÿ
  return c;
}

}  // namespace

std::string RecordText(const DictServerRecord& record) {
  std::string text;
  for (const std::string& word : RecordWords(record)) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

namespace {

// What identifies a file's content here: changes always come as a new file.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size,
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The last dictionary read: a browse searches one dictionary many times.
struct ReadCache {
  std::string entriesPath;
  FileStamp entries;
  FileStamp index;
  std::vector<RecordPair> pairs;
};

ReadCache& LastRead() {
  static ReadCache cache;
  return cache;
}

}  // namespace

std::vector<RecordPair> ReadEntries(const DictionaryFile& file) {
  std::lock_guard<std::mutex> lock(StoreLock());
  FinishHalfPair(file);
  RefuseLoneEntryFile(file);
  const std::optional<FileStamp> entriesStamp = StampOf(file.entries);
  const std::optional<FileStamp> indexStamp = StampOf(file.index);
  ReadCache& cache = LastRead();
  if (entriesStamp && indexStamp && cache.entriesPath == file.entries && cache.entries == *entriesStamp &&
      cache.index == *indexStamp) {
    return cache.pairs;
  }
  std::vector<RecordPair> entries;
  LoadedDictionary loaded;
  {
    const IndexLock indexLock(file.index, IndexLock::kRead);
    loaded = Load(file);
  }
  for (LiveRecord& record : loaded.records) {
    for (RecordPair& entry : record.entries) entries.push_back(entry);
  }
  if (entriesStamp && indexStamp) cache = {file.entries, *entriesStamp, *indexStamp, entries};
  return entries;
}

void CreateDictionary(const DictionaryFile& file) { CreateDictionary(file, {}); }

void CreateDictionary(const DictionaryFile& file, const std::function<void(PairStep)>& onStep) {
  std::lock_guard<std::mutex> lock(StoreLock());
  TidyUp(file);
  if (Exists(file.entries) || Exists(file.index)) Fail(kDictionaryExists);
  TemporaryFile index(file.index);
  index.Write(mireld::EmptyIndexImage());
  index.Sync();
  TemporaryFile entries(file.entries);
  entries.Sync();
  index.PlaceAt(file.index);
  if (onStep) onStep(PairStep::kIndexPlaced);
  try {
    entries.PlaceAt(file.entries);
  } catch (...) {
    ::unlink(file.index.c_str());
    throw;
  }
  SyncFolderOf(file.entries);
}

void DeleteDictionary(const DictionaryFile& file) { DeleteDictionary(file, {}); }

HResultException FileSystemFailure(const char* action, const std::string& path, int error) {
  const char* name = ::strerrorname_np(error);
  return HResultException(FromErrno(error), std::string("cannot ") + action + " " + path + ": " +
                                                std::strerror(error) + " (" + (name != nullptr ? name : "?") + ")");
}

void TidyUserDictionaries(const std::string& programDirectory, const std::string& userFolder) {
  const std::string folder =
      userFolder.empty() ? programDirectory + std::string(kUserDictionariesFolder) : userFolder;
  std::vector<std::string> indexes;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::string path = it->path().string();
    if (path.size() < 8 || !it->is_regular_file(error)) continue;
    std::string end = path.substr(path.size() - 7);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (end == "_dr.ndi" || end == "_rd.ndi") indexes.push_back(path);
  }
  std::lock_guard<std::mutex> lock(StoreLock());
  for (const std::string& index : indexes) {
    std::string suffix = index.substr(index.size() - 7, 3);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string entries = index.substr(0, index.size() - 7) + suffix + ".dic";
    if (std::optional<DictionaryFile> file = ConfineDictionaryPath(entries, programDirectory, Access::kWrite, userFolder)) {
      TidyUp(*file);
    }
  }
}

void DeleteDictionary(const DictionaryFile& file, const std::function<void(PairStep)>& onStep) {
  std::lock_guard<std::mutex> lock(StoreLock());
  TidyUp(file);
  // The entry file first: without it the engine no longer sees the dictionary.
  if (::unlink(file.entries.c_str()) != 0) FailFile("delete", file.entries, errno);
  if (onStep) onStep(PairStep::kEntriesRemoved);
  if (::unlink(file.index.c_str()) != 0 && errno != ENOENT) FailFile("delete", file.index, errno);
  SyncFolderOf(file.entries);
}

void ReplaceEntry(const DictionaryFile& file, const RecordPair& givenOld, const RecordPair& givenEntry,
                  const std::function<void(ChangeStep)>& onStep) {
  const RecordPair newEntry = CompleteRussianWord(givenEntry, file.direction);
  // The old entry as it was stored (ёрш as ерш); one stored before words
  // were completed, as it is.
  RecordPair oldEntry = givenOld;
  try {
    oldEntry = CompleteRussianWord(givenOld, file.direction);
  } catch (const HResultException&) {
  }
  // The German lexicon is read on its first use, before the index is locked:
  // translations wait for that lock.
  if (file.direction == mireld::kGermanSource || !newEntry.Empty()) CurrentGermanLexicon();
  std::lock_guard<std::mutex> lock(StoreLock());
  TidyUp(file);
  RefuseLoneEntryFile(file);
  const IndexLock indexLock(file.index, IndexLock::kWrite);
  LoadedDictionary loaded = Load(file);
  std::vector<RecordPair> added;
  if (!oldEntry.Empty()) added = RemoveEntry(loaded.records, oldEntry);
  if (!newEntry.Empty()) {
    // The same entry twice would translate no differently and count twice.
    for (const LiveRecord& record : loaded.records) {
      for (const RecordPair& stored : record.entries) {
        if (stored == newEntry) Fail(kEntryExists);
      }
    }
    for (const RecordPair& other : added) {
      if (other == newEntry) Fail(kEntryExists);
    }
    added.push_back(newEntry);
  }

  TemporaryFile entries(file.entries);
  entries.Write(loaded.entryFile);
  entries.Sync();
  if (!added.empty()) {
    {
      mireld::StreamPtr stream(new mireld::TDiskStream(entries.path(), mireld::kModeReadWriteExclusive));
      if (stream->Status != mireld::kStreamOk) Fail(E_FAIL);
      std::vector<std::uint8_t> record(mireld::kEntryBufferSize);
      for (const RecordPair& entry : added) {
        std::vector<std::string> variants = BuildModuleRecord(entry, file.direction, record.data());
        const std::string headword(reinterpret_cast<const char*>(record.data() + 4), record[3]);
        const std::int32_t offset = mireld::AppendDicRecord(stream.get(), record.data(), file.direction);
        if (offset < 0) Fail(stream->ErrorInfo == ERROR_DISK_FULL ? kDiskFull : E_FAIL);
        loaded.records.push_back(
            {static_cast<std::uint32_t>(offset), StoredKey(headword, file.direction), {entry}, std::move(variants)});
      }
    }
    const int fd = ::open(entries.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
      const int error = errno;
      if (fd >= 0) ::close(fd);
      FailFile("write", entries.path(), error);
    }
    ::close(fd);
  }
  TemporaryFile index(file.index);
  index.Write(BuildIndex(loaded.records, file.direction, loaded.entryFile));
  index.Sync();

  if (onStep) onStep(ChangeStep::kTemporaryFilesWritten);
  entries.RenameOver(file.entries);
  if (onStep) onStep(ChangeStep::kEntriesRenamed);
  index.RenameOver(file.index);
  SyncFolderOf(file.entries);
  if (onStep) onStep(ChangeStep::kIndexRenamed);
}

std::vector<RecordPair> EntriesBeginningWith(const std::vector<RecordPair>& entries, const std::string& word,
                                             std::uint8_t direction) {
  std::string folded = word;
  for (char& c : folded) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c), direction));
  std::vector<RecordPair> found;
  for (const RecordPair& entry : entries) {
    std::string text = RecordText(entry.source);
    if (text.size() < folded.size()) continue;
    text.resize(folded.size());
    for (char& c : text) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c), direction));
    if (text == folded) found.push_back(entry);
  }
  return found;
}

}  // namespace engine::dictserver
