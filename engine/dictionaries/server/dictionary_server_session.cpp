/*
 * Carries out one client's requests on the dictionary server. SetData and GetData dispatch on the
 * format name, and every handler runs inside Guarded. Guarded turns a thrown HResultException, an
 * allocation failure or any other exception into an HRESULT and keeps the detail text for
 * FailureDetail. Open sets open_ and openPath_ and Close clears them. Search sets results_ and
 * nextResult_, and GetData hands them out batch by batch until the last batch clears them.
 */
#include "engine/dictionaries/server/dictionary_server_session.h"

#include <new>

#include "engine/common/exceptions.h"
#include "engine/dictionaries/server/user_dictionary_store.h"

namespace engine::dictserver {

namespace {

[[noreturn]] void Fail(HRESULT hr) { throw HResultException(hr); }

// Clearing detail first means a success, or a failure without detail, never leaves an earlier
// message behind.
template <class Work>
HRESULT Guarded(std::string& detail, Work work) {
  detail.clear();
  try {
    work();
    return S_OK;
  } catch (const HResultException& error) {
    detail = error.detail();
    return error.hr();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace

DictionaryServerSession::DictionaryServerSession(std::string programDirectory, std::string userFolder)
    : programDirectory_(std::move(programDirectory)), userFolder_(std::move(userFolder)) {}

HRESULT DictionaryServerSession::SetData(std::string_view format, std::span<const std::uint8_t> block) {
  return Guarded(failureDetail_, [&] {
    if (format == kDictServerParamsFormat) {
      const std::optional<CommandBlock> command = DecodeCommandBlock(block);
      // A block that does not decode is refused before any command runs.
      if (!command) Fail(E_INVALIDARG);
      Command(*command);
    } else if (format == kDictServerDataFormat) {
      Replace(block);
    } else {
      Fail(kUnknownFormat);
    }
  });
}

HRESULT DictionaryServerSession::GetData(std::string_view format, std::vector<std::uint8_t>& block) {
  return Guarded(failureDetail_, [&] {
    if (format == kDictServerDataFormat) {
      block = NextBatch();
    } else if (format == kDictServerParamsFormat) {
      if (!open_) Fail(E_UNEXPECTED);
      // The count is read from the files on each request; nothing is cached at Open.
      const std::size_t count = ReadEntries(*open_).size();
      block = *EncodeCommandBlock({0, static_cast<std::int32_t>(count), ""});
    } else {
      Fail(kUnknownFormat);
    }
  });
}

DictionaryFile DictionaryServerSession::Confined(const std::string& path, Access access) const {
  std::optional<DictionaryFile> file = ConfineDictionaryPath(path, programDirectory_, access, userFolder_);
  if (!file) Fail(E_ACCESSDENIED);
  return *file;
}

void DictionaryServerSession::Command(const CommandBlock& command) {
  switch (static_cast<DictServerCommand>(command.command)) {
    case DictServerCommand::kOpen: {
      // Only one dictionary may be open at a time; a second Open before Close is out of turn.
      if (open_) Fail(E_UNEXPECTED);
      DictionaryFile file = Confined(command.text, Access::kRead);
      // The entries are read and discarded so that a missing or unreadable pair fails the Open
      // before open_ is set.
      ReadEntries(file);  // an existing, readable pair
      open_ = std::move(file);
      // The path text is kept exactly as given, so that Close can compare it and Replace can
      // confine it again.
      openPath_ = command.text;
      // Results from an earlier dictionary no longer apply.
      results_.reset();
      return;
    }
    case DictServerCommand::kClose:
      // Close must name the same path text as Open; another spelling of the same file is refused.
      if (!open_ || command.text != openPath_) Fail(E_UNEXPECTED);
      open_.reset();
      openPath_.clear();
      results_.reset();
      return;
    case DictServerCommand::kSearch:
      if (!open_) Fail(E_UNEXPECTED);
      // A new search replaces earlier results and restarts batching at the first one.
      results_ = EntriesBeginningWith(ReadEntries(*open_), command.text, open_->direction);
      nextResult_ = 0;
      return;
    case DictServerCommand::kCreate:
      // Create and Delete are allowed only while nothing is open.
      if (open_) Fail(E_UNEXPECTED);
      CreateDictionary(Confined(command.text, Access::kWrite));
      return;
    case DictServerCommand::kDelete:
      if (open_) Fail(E_UNEXPECTED);
      DeleteDictionary(Confined(command.text, Access::kWrite));
      return;
  }
  Fail(E_INVALIDARG);
}

void DictionaryServerSession::Replace(std::span<const std::uint8_t> block) {
  const std::optional<ReplacementBlock> replacement = DecodeReplacementBlock(block);
  if (!replacement) Fail(E_INVALIDARG);
  // All four records are checked before the open state, so a malformed block gives E_INVALIDARG
  // even with nothing open.
  for (const DictServerRecord* record : {&replacement->oldEntry.source, &replacement->oldEntry.translation,
                                         &replacement->newEntry.source, &replacement->newEntry.translation}) {
    if (!IsWellFormedRecord(*record)) Fail(E_INVALIDARG);
  }
  if (!open_) Fail(E_UNEXPECTED);
  // Only user dictionaries change.
  Confined(openPath_, Access::kWrite);
  // Two empty entries make a no-op that still succeeds.
  if (replacement->oldEntry.Empty() && replacement->newEntry.Empty()) return;
  ReplaceEntry(*open_, replacement->oldEntry, replacement->newEntry);
}

std::vector<std::uint8_t> DictionaryServerSession::NextBatch() {
  if (!results_) Fail(E_UNEXPECTED);
  // For example, 70 results give batches of 32, 32 and 6, and only the third is flagged last. Zero
  // results give one empty batch flagged last.
  const std::size_t count = std::min(kBatchEntries, results_->size() - nextResult_);
  const bool last = nextResult_ + count == results_->size();
  std::vector<std::uint8_t> batch =
      EncodeSearchBatch(std::span(results_->data() + nextResult_, count), last);
  nextResult_ += count;
  // After the last batch a further request is out of turn.
  if (last) results_.reset();
  return batch;
}

}  // namespace engine::dictserver
