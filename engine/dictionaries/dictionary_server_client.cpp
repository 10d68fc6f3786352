/*
 * Carries dictionary commands from the engine to a server object made by a process-wide factory. A
 * request is packed into a command block holding its number and a path or search word, and sent in
 * the parameter format. Entry replacements go as a block of record pairs in the data format, and
 * search results are read back in the data format, batch by batch, until one is marked last.
 * ReplaceEntry, Search and QueryValue each send Open before their work and Close after it.
 */
#include "engine/dictionaries/dictionary_server_client.h"

#include <mutex>

#include "engine/common/code_page_codec.h"
#include "engine/common/exceptions.h"
#include "engine/dictionaries/browsing_documents.h"

namespace engine {

namespace {

// Function-local statics are built on first use, and the language makes that thread-safe, so the
// factory and its lock exist before any caller reaches them.
std::mutex& FactoryLock() {
  static std::mutex lock;
  return lock;
}

DictServerFactory& Factory() {
  static DictServerFactory factory;
  return factory;
}

// An empty entry stays a default pair, which is how ReplaceEntry sends no old or no new entry. The
// unknown-field check runs before the fields are read, so nothing is encoded from such markup.
RecordPair EncodeEntry(std::u16string_view markup, const DirectionSettings& direction) {
  RecordPair pair;
  if (markup.empty()) return pair;
  // A field this engine does not know would be dropped unseen.
  if (!UnknownEntryField(markup, direction).empty()) throw HResultException(E_INVALIDARG);
  DictionaryEntryFields fields;
  fields.ReadFromMarkup(markup, direction);
  fields.EncodeRecords(pair.source, pair.translation, direction);
  return pair;
}

}  // namespace

void SetDictionaryServerFactory(DictServerFactory factory) {
  std::lock_guard<std::mutex> lock(FactoryLock());
  Factory() = std::move(factory);
}

// The factory is copied under the lock and called outside it. A concurrent
// SetDictionaryServerFactory therefore cannot replace it mid-call, and creating the server does
// not hold the lock. An empty factory and one that returns null fail the same way.
DictionaryServerClient::DictionaryServerClient() {
  DictServerFactory factory;
  {
    std::lock_guard<std::mutex> lock(FactoryLock());
    factory = Factory();
  }
  if (!factory) throw HResultException(REGDB_E_CLASSNOTREG);
  server_ = factory();
  if (!server_) throw HResultException(REGDB_E_CLASSNOTREG);
}

// The block's middle field, which QueryValue reads back as the value, is always sent as zero. A
// block that cannot be encoded, such as one with a 256-byte path, is refused before anything
// reaches the server.
void DictionaryServerClient::SendCommand(DictServerCommand command, std::string_view text) {
  const auto block = EncodeCommandBlock({static_cast<std::int32_t>(command), 0, std::string(text)});
  if (!block) throw HResultException(E_INVALIDARG);
  server_->SetData(kDictServerParamsFormat, *block);
}

void DictionaryServerClient::CreateDictionary(const std::string& path, bool allowed) {
  if (allowed) SendCommand(DictServerCommand::kCreate, path);
}

void DictionaryServerClient::DeleteDictionary(const std::string& path, bool allowed) {
  if (allowed) SendCommand(DictServerCommand::kDelete, path);
}

void DictionaryServerClient::ReplaceEntry(const std::string& path, std::u16string_view oldEntry,
                                          std::u16string_view newEntry, const std::function<void(int)>& countChanged,
                                          const DirectionSettings& direction) {
  ReplacementBlock block;
  // Both entries are encoded before Open, so bad markup throws without any command being sent.
  block.oldEntry = EncodeEntry(oldEntry, direction);
  block.newEntry = EncodeEntry(newEntry, direction);
  // Adding gives 1 - 0 = +1, removing gives 0 - 1 = -1, replacing gives 1 - 1 = 0, and two empty
  // entries give 0.
  const int change = (newEntry.empty() ? 0 : 1) - (oldEntry.empty() ? 0 : 1);
  SendCommand(DictServerCommand::kOpen, path);
  // A failure of SetData or of countChanged is held so that Close still goes out, and is rethrown
  // only afterwards. countChanged runs only once SetData has returned.
  std::exception_ptr failure;
  try {
    server_->SetData(kDictServerDataFormat, EncodeReplacementBlock(block));
    if (countChanged) countChanged(change);
  } catch (...) {
    failure = std::current_exception();
  }
  SendCommand(DictServerCommand::kClose, path);
  if (failure) std::rethrow_exception(failure);
}

bool DictionaryServerClient::Search(const std::string& path, const SearchParams& query,
                                    const std::function<void(const DictServerRecord&, const DictServerRecord&)>& hit,
                                    const DirectionSettings& direction) {
  // The word is sent in the source side's code page; for example, Ü becomes the byte 0xDC under
  // code page 1252.
  const std::string word = WideToCodePage(query.text, static_cast<int>(direction.sourceCodePage));
  SendCommand(DictServerCommand::kOpen, path);
  SendCommand(DictServerCommand::kSearch, word);
  // Only a fetch or decode failure sets serverFailed before rethrowing. The outer catch swallows
  // that and also any throw from hit, so a throwing hit still returns true. Open and Search lie
  // outside the try, so their failures reach the caller.
  bool serverFailed = false;
  try {
    std::vector<RecordPair> entries;
    for (bool last = false; !last;) {
      std::vector<std::uint8_t> batch;
      try {
        batch = server_->GetData(kDictServerDataFormat);
        if (!DecodeSearchBatch(batch, entries, last)) throw HResultException(E_INVALIDARG);
      } catch (...) {
        serverFailed = true;
        throw;
      }
      for (const RecordPair& entry : entries) hit(entry.source, entry.translation);
    }
  } catch (...) {
    // The rest of this dictionary is skipped; browsing goes on.
  }
  SendCommand(DictServerCommand::kClose, path);
  return !serverFailed;
}

std::int32_t DictionaryServerClient::QueryValue(const std::string& path) {
  // Open sits inside the outer try, so its failure also returns -1. The inner catch sends Close
  // before rethrowing, so a failed read still closes the dictionary.
  try {
    SendCommand(DictServerCommand::kOpen, path);
    std::int32_t value = -1;
    try {
      const auto block = DecodeCommandBlock(server_->GetData(kDictServerParamsFormat));
      if (!block) throw HResultException(E_INVALIDARG);
      value = block->value;
    } catch (...) {
      SendCommand(DictServerCommand::kClose, path);
      throw;
    }
    SendCommand(DictServerCommand::kClose, path);
    return value;
  } catch (...) {
    return -1;
  }
}

}  // namespace engine
