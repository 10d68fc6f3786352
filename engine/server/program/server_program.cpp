#include "engine/server/program/server_program.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/common/threads.h"
#include "engine/server/direction_settings.h"
#include "engine/server/engine_bus_names.h"
#include "engine/server/exe_module.h"
#include "engine/server/program/dictionary_server_link.h"
#include "engine/server/program/engine_object.h"
#include "engine/server/program/registration.h"
#include "engine/server/translation_engine.h"
#include "engine/transport/activation_file.h"
#include "engine/transport/bus_connection.h"
#include "engine/transport/served_objects.h"
#include "platform/com/apartment.h"
#include "platform/com/class_objects.h"
#include "platform/registry/registry.h"
#include "platform/threads/threads.h"

namespace engine {

namespace {

int Report(const char* what, HRESULT hr) {
  if (SUCCEEDED(hr)) return 0;
  std::fprintf(stderr, "%s: %s failed (HRESULT 0x%08X)\n", std::string(kDirection.programName).c_str(), what,
               static_cast<unsigned>(hr));
  return 1;
}

// Names each part that failed, then the exit status of the whole.
int Report(const char* what, const RegistrationOutcome& outcome) {
  const std::string keys = "the registry keys (in " + platform::RegistryRootFile(HKEY_CLASSES_ROOT) + " and " +
                           platform::RegistryRootFile(HKEY_LOCAL_MACHINE) + ")";
  Report(keys.c_str(), outcome.keys);
  Report("the implemented categories", outcome.categories);
  const std::string file = "the activation file " + transport::ActivationFilePath(std::string(kDirection.busName));
  Report(file.c_str(), outcome.activation);
  Report("the user-dictionary switches", outcome.switches);
  return Report(what, outcome.Result());
}

std::string ProgramPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

void PostQuit(DWORD mainThread) { PostThreadMessageA(mainThread, WM_QUIT, 0, 0); }

// Serves until WM_QUIT: the lock count dropping to 0, or the bus going away.
int Serve(DWORD mainThread) {
  std::unique_ptr<sdbus::IConnection> connection;
  try {
    connection = transport::OpenSessionBus();
  } catch (const transport::NoBusError& error) {
    std::fprintf(stderr, "%s: %s\n", std::string(kDirection.programName).c_str(), error.what());
    return 1;
  }
  // A server the bus starts from an installed activation file was never
  // registered: it turns the user-dictionary switches on as registering
  // would, keeping any the user set. A store it cannot write leaves them as
  // they are.
  EnableUserDictionarySwitches();

  auto* factory = new TranslationEngineFactory;
  factory->AddRef();
  DWORD cookie = 0;
  HRESULT hr =
      CoRegisterClassObject(TranslationEngineClsid(), factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  if (FAILED(hr)) {
    factory->Release();
    return Report("registering the class object", hr);
  }
  ExeModule().SetQuitHandler([mainThread] { PostQuit(mainThread); });

  std::optional<transport::BusLoop> loop;
  {
    transport::ObjectServer server(*connection, ExeModule());
    server.WatchClients();
    server.GiveNameBackWhenStopping(std::string(kDirection.busName));
    server.ExportClass(std::string(kEngineClassPath), [&](const std::string& path, const std::string& owner) {
      return MakeEngineObject(server, *loop, path, owner);
    });
    // Everything a call may need is in place before the name is taken: the
    // bus hands on the calls that started this server as soon as it owns
    // the name, and a first user-dictionary call must find the way to the
    // dictionary server.
    loop.emplace(*connection, [mainThread] { PostQuit(mainThread); });
    SetDictionaryServerFactory(DictionaryServerFactory(*loop));
    std::string why;
    if (!transport::RequestBusName(*loop, std::string(kDirection.busName), why)) {
      std::fprintf(stderr, "%s: the bus name %s is not free: %s\n", std::string(kDirection.programName).c_str(),
                   std::string(kDirection.busName).c_str(), why.c_str());
      hr = CO_E_OBJISREG;
    }
    if (SUCCEEDED(hr)) {
      MSG message;
      while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
      // Revoke: give the name back first, through the running loop, so that
      // a creation request that reached this server meanwhile is still
      // answered (and sent on to the next server); then let the last calls
      // finish and stop the bus.
      transport::ReleaseBusName(*loop, std::string(kDirection.busName));
    }
    server.workers().JoinAll();
    SetDictionaryServerFactory({});
    loop->Stop();
    server.RevokeClass();
  }
  loop.reset();
  CoRevokeClassObject(cookie);
  factory->Release();
  connection.reset();
  return SUCCEEDED(hr) ? 0 : Report("serving", hr);
}

}  // namespace

int ServerMain(int argc, const char* const* argv) {
  const std::string program(kDirection.programName);
  const std::string summary = std::string("The ") + (kDirection.directionByte == 0 ? "German to Russian" : "Russian to German") +
                              " engine server, bus name " + std::string(kDirection.busName) + ".\n";
  if (std::optional<std::string> answer = InformationAnswer(argc, argv, program, summary)) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  if (std::optional<std::string> slip = UsageSlip(argc, argv, program)) {
    std::fputs(slip->c_str(), stderr);
    return 2;
  }
  const std::string commandLine = JoinCommandLine(argc, argv);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const DWORD mainThread = GetCurrentThreadId();
  // The thread's message queue exists from here on, so a quit posted early
  // is not lost.
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);

  int status = 0;
  switch (FindRegistrationSwitch(commandLine)) {
    case RegistrationSwitch::kUnregister:
      status = Report("unregistering", UnregisterServer(kDirection));
      break;
    case RegistrationSwitch::kRegister:
      status = Report("registering", RegisterServer(kDirection, ProgramPath()));
      break;
    case RegistrationSwitch::kNone:
      status = Serve(mainThread);
      break;
  }
  // Every call is over: no worker may outlive main, as the module they ran
  // is unloaded with the statics.
  WorkerPool::Process().Shutdown();
  CoUninitialize();
  return status;
}

}  // namespace engine
