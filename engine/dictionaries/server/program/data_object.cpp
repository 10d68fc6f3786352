/*
 * Serves the dictionary server's objects on the D-Bus session bus and holds the program's entry
 * point. Each DataObject owns a shared State, a session behind a mutex. SetData and GetData pass
 * their work to Defer with the bus loop, and each lambda keeps its own copy of the shared pointer,
 * so the state outlives the object if need be. DictionaryServerMain answers information and usage
 * requests and the register and unregister switches; otherwise Serve exports the class, takes the
 * bus name and runs a thread message loop until WM_QUIT. It then releases the name, joins the
 * workers and stops the loop, and drops the loop before the connection it was built on.
 */
#include "engine/dictionaries/server/program/data_object.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/common/special_folders.h"
#include "engine/dictionaries/server/dictionary_server_names.h"
#include "engine/dictionaries/server/dictionary_server_session.h"
#include "engine/dictionaries/server/german_word_forms.h"
#include "engine/dictionaries/server/russian_word_forms.h"
#include "engine/dictionaries/server/user_dictionary_store.h"
#include "engine/server/program/registration.h"
#include "engine/transport/activation_file.h"
#include "engine/transport/bus_errors.h"
#include "platform/com/server_module.h"
#include "platform/files/file_names.h"
#include "platform/threads/threads.h"

namespace engine::dictserver {

namespace {

// A std::string copy of the program name, so that every message can use c_str().
const std::string kProgram(kDictionaryServerProgram);

}  // namespace

// The session of one object; its blocks come one after the other.
struct DataObject::State {
  // User dictionaries are the user's own, in their data folder.
  explicit State(const std::string& programDirectory) : session(programDirectory, GetUserDataFolder()) {}
  // Both deferred lambdas lock this mutex, so the session's calls never overlap, whichever worker
  // runs them.
  std::mutex mutex;
  // Built with the program directory and the user data folder.
  DictionaryServerSession session;
};

// Only a reference to `loop` is kept, so the BusLoop must outlive this object. Serve's factory
// passes *loop, which is only valid once the loop has been emplaced.
DataObject::DataObject(transport::ObjectServer& server, const transport::BusLoop& loop, const std::string& path,
                       std::string owner, const std::string& programDirectory)
    : ServedAdaptor(server, path, std::move(owner)), loop_(loop), state_(std::make_shared<State>(programDirectory)) {
  // This runs in the body, after state_ is made, so a call that arrives once the adaptor is
  // registered finds a session ready.
  registerAdaptor();
}

// Deferred blocks still in flight keep the State alive through their own copy of state_, not
// through this object.
DataObject::~DataObject() { unregisterAdaptor(); }

// `format` and `block` are moved into the lambda because the block runs after this method has
// returned.
void DataObject::SetData(sdbus::Result<>&& result, std::string format, std::vector<std::uint8_t> block) {
  Defer(std::move(result), loop_,
        [format = std::move(format), block = std::move(block), state = state_](sdbus::Result<>& answer) {
          std::lock_guard<std::mutex> lock(state->mutex);
          const HRESULT hr = state->session.SetData(format, block);
          // FailureDetail is read under the same lock as the call, so the detail belongs to this
          // failure and not to a later call.
          if (FAILED(hr)) {
            answer.returnError(transport::HResultError(hr, state->session.FailureDetail()));
          } else {
            answer.returnResults();
          }
        });
}

// The block is filled by the session and sent only on success; a failure sends just the error.
void DataObject::GetData(sdbus::Result<std::vector<std::uint8_t>>&& result, std::string format) {
  Defer(std::move(result), loop_,
        [format = std::move(format), state = state_](sdbus::Result<std::vector<std::uint8_t>>& answer) {
          std::lock_guard<std::mutex> lock(state->mutex);
          std::vector<std::uint8_t> block;
          const HRESULT hr = state->session.GetData(format, block);
          if (FAILED(hr)) {
            answer.returnError(transport::HResultError(hr, state->session.FailureDetail()));
          } else {
            answer.returnResults(block);
          }
        });
}

namespace {

// A function-local static, built on first use; the ObjectServer and the quit handler in Serve
// share this one module.
platform::ServerModule& ProgramModule() {
  static platform::ServerModule module;
  return module;
}

// Turns an HRESULT into an exit status: 0 when it succeeded, otherwise 1 after printing it as
// eight hex digits.
int Report(const char* what, HRESULT hr) {
  if (SUCCEEDED(hr)) return 0;
  std::fprintf(stderr, "%s: %s failed (HRESULT 0x%08X)\n", kProgram.c_str(), what, static_cast<unsigned>(hr));
  return 1;
}

// Reads the /proc/self/exe link to find the running executable for the activation file. On an
// error the error_code overload returns an empty path, so the result is "".
std::string ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

// `mainThread` is the thread whose message queue DictionaryServerMain created; both quit callbacks
// post WM_QUIT to it.
int Serve(DWORD mainThread) {
  std::unique_ptr<sdbus::IConnection> connection;
  try {
    // With no session bus the program exits with 1 before anything is exported.
    connection = transport::OpenSessionBus();
  } catch (const transport::NoBusError& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram.c_str(), error.what());
    return 1;
  }
  const std::string programDirectory = platform::ExecutableDirectory();
  // The lexicons and the paradigm source lie beside the module, as mkdict finds them.
  UseRussianWordFormsFrom(programDirectory);
  UseGermanLexiconFrom(programDirectory);
  // PostThreadMessageA needs a queue on the target thread; the PeekMessageA call in
  // DictionaryServerMain made one.
  ProgramModule().SetQuitHandler([mainThread] { PostThreadMessageA(mainThread, WM_QUIT, 0, 0); });
  HRESULT hr = S_OK;
  // This is optional so the loop can be built only after the name is taken, while the factory
  // below already refers to it.
  std::optional<transport::BusLoop> loop;
  {
    // The server lives in this block, so it is destroyed before the loop and the connection are
    // reset.
    transport::ObjectServer server(*connection, ProgramModule());
    server.WatchClients();
    server.GiveNameBackWhenStopping(std::string(kDictionaryServerBusName));
    server.ExportClass(std::string(kDictionaryServerClassPath), [&](const std::string& path, const std::string& owner) {
      return std::make_unique<DataObject>(server, *loop, path, owner, programDirectory);
    });
    try {
      // If the name is taken, requestName throws. hr becomes CO_E_OBJISREG, nothing is served, and
      // the class is still revoked below.
      connection->requestName(std::string(kDictionaryServerBusName));
    } catch (const sdbus::Error& error) {
      std::fprintf(stderr, "%s: the bus name %s is not free: %s\n", kProgram.c_str(),
                   std::string(kDictionaryServerBusName).c_str(), error.getMessage().c_str());
      hr = CO_E_OBJISREG;
    }
    if (SUCCEEDED(hr)) {
      // The only server now: no change of another runs.
      TidyUserDictionaries(programDirectory, GetUserDataFolder());
      loop.emplace(*connection, [mainThread] { PostThreadMessageA(mainThread, WM_QUIT, 0, 0); });
      MSG message;
      while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
      // The name is released first, then the workers are joined; the loop stops only after that,
      // since each deferred block was handed the loop.
      transport::ReleaseBusName(*loop, std::string(kDictionaryServerBusName));
      server.workers().JoinAll();
      loop->Stop();
    }
    // Reached on both paths, so the class export is withdrawn even when the name was never
    // obtained.
    server.RevokeClass();
  }
  // The loop was built on *connection, so it is reset first.
  loop.reset();
  connection.reset();
  return SUCCEEDED(hr) ? 0 : Report("serving", hr);
}

}  // namespace

// Exit status: 0 for an information answer or success, 2 for a usage slip, 1 for any failure
// Report sees.
int DictionaryServerMain(int argc, const char* const* argv) {
  if (std::optional<std::string> answer = InformationAnswer(
          argc, argv, kProgram,
          "The dictionary server, bus name " + std::string(kDictionaryServerBusName) +
              ": keeps the user dictionaries of both engines.\n")) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  if (std::optional<std::string> slip = UsageSlip(argc, argv, kProgram)) {
    std::fputs(slip->c_str(), stderr);
    return 2;
  }
  const std::string commandLine = JoinCommandLine(argc, argv);
  // Read here because Serve and its quit callbacks need the thread that runs the message loop.
  const DWORD mainThread = GetCurrentThreadId();
  MSG message;
  // A PM_NOREMOVE peek creates this thread's message queue before any handler can post WM_QUIT to
  // it.
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  const std::string busName(kDictionaryServerBusName);
  // Both registration switches return at once; only kNone goes on to serve.
  switch (FindRegistrationSwitch(commandLine)) {
    case RegistrationSwitch::kUnregister:
      return Report("unregistering", transport::RemoveActivationFile(busName));
    case RegistrationSwitch::kRegister: {
      // The message names the activation file's path, so a failed write shows where it was going.
      const std::string file = "writing the activation file " + transport::ActivationFilePath(busName);
      return Report(file.c_str(), transport::WriteActivationFile(busName, ProgramPath()));
    }
    case RegistrationSwitch::kNone:
      break;
  }
  return Serve(mainThread);
}

}  // namespace engine::dictserver
