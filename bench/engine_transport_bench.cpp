// What the D-Bus transport costs: TranslateText of one sentence, one
// paragraph and 100 KB through an engine server on a private bus, against
// the same call on a TranslationEngine in this process and against the
// module's TranslateMem on a context opened once; plus a call that does no
// work. The calls over the bus also count the server's own CPU time per
// call (server_cpu_us), to set beside the CPU time of TranslateMem and of the
// in-process call (the process's, as the engine works on threads of its own),
// and the times its threads went to sleep or were put aside (server_switches),
// which is what the hand-offs between its threads cost besides the CPU, and
// the share of that CPU time spent in the kernel (server_kernel_share: system
// calls and wake-ups). The in-process call is timed twice: back to back, and
// after its thread has slept as long as the server's thread waits for the
// next call, so that it starts, as the server's call does, on caches that
// other work has taken over meanwhile.
//
// Built twice: engine_transport_bench for German→Russian and
// engine_transport_ru_de_bench for Russian→German (the in-process engine is
// its server library's direction), each with a paragraph of everyday
// sentences of its source language. The one-paragraph figures, server CPU
// per call against the in-process call's, from the build folder:
//   sample-bin/engine_transport_bench --benchmark_filter=Paragraph
//   sample-bin/engine_transport_ru_de_bench --benchmark_filter=Paragraph
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "bench/loaded_module.h"
#include "engine/client/engine_client.h"
#include "engine/server/translation_engine.h"
#include "engine/transport/wire_text.h"
#include "testkit/registered_bus.h"

namespace {

#ifdef TAVMOR_ENGINE_RU_DE
const char* const kServerProgram = "/tavmor-engine-ru-de";
const char* const kServerName = "org.tavmor.Engine.RuDe";
constexpr std::uint8_t kModuleDirection = 1;
const char* const kSentences[] = {"Мужчина сегодня читает книгу.", "Женщина и ребёнок живут в городе.",
                                  "Мой друг покупает новую машину.", "Мы учимся в школе.", "Дом стоит в городе."};
#else
const char* const kServerProgram = "/tavmor-engine-de-ru";
const char* const kServerName = "org.tavmor.Engine.DeRu";
constexpr std::uint8_t kModuleDirection = 0;
const char* const kSentences[] = {"Der Mann liest heute ein Buch.", "Die Frau und das Kind wohnen in der Stadt.",
                                  "Mein Freund kauft ein neues Auto.", "Wir lernen in der Schule.",
                                  "Das Haus steht in der Stadt."};
#endif

const std::string kSentence = kSentences[0];
const std::string kParagraph = [] {
  std::string s;
  for (const char* sentence : kSentences) s += (s.empty() ? "" : " ") + std::string(sentence);
  return s;
}();

// The CPU time of a process so far, all its threads (those that ended too),
// in microseconds: the kernel's own count, not whole clock ticks.
double ProcessCpuMicroseconds(pid_t pid) {
  clockid_t clock{};
  timespec used{};
  if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0) return 0;
  return static_cast<double>(used.tv_sec) * 1e6 + static_cast<double>(used.tv_nsec) / 1e3;
}

// The user and system CPU time of a process so far, in clock ticks: the
// kernel's own split, sampled at the tick, so only the share of many calls
// means anything.
struct CpuTicks {
  double user = 0;
  double system = 0;
};

CpuTicks ProcessCpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command name, which may hold blanks: state is the
  // third field, utime the 14th and stime the 15th.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  CpuTicks ticks;
  for (int i = 3; fields >> field && i <= 15; ++i) {
    if (i == 14) ticks.user = std::stod(field);
    if (i == 15) ticks.system = std::stod(field);
  }
  return ticks;
}

double KernelShare(const CpuTicks& before, const CpuTicks& after) {
  const double user = after.user - before.user;
  const double system = after.system - before.system;
  return user + system > 0 ? system / (user + system) : 0;
}

// Context switches of all the threads of a process so far (those of the
// threads that have ended are lost).
double ProcessContextSwitches(pid_t pid) {
  double switches = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:")) {
        switches += std::stod(line.substr(line.find(':') + 1));
      }
    }
  }
  return switches;
}

// About 100 KB of the source language's sentences, a line break (CR LF, as
// hosts send them) after every fourth.
const std::string& HundredKilobytes() {
  static const std::string text = [] {
    std::string s;
    for (int i = 0; s.size() < 100 * 1024; ++i) {
      s += kSentences[i % 5];
      s += (i % 4 == 3) ? "\r\n" : " ";
    }
    return s;
  }();
  return text;
}

// A private bus with the direction's engine registered, and one engine
// object of a host in this process.
struct BusEngine {
  BusEngine() : bus({std::string(TAVMOR_BIN_DIR) + kServerProgram}) {
    if (!bus.error().empty()) return;
    host.emplace();
    engine.emplace(engine::client::RemoteEngine::Create(*host, kServerName));
  }
  testkit::RegisteredBus bus;
  std::optional<engine::client::HostConnection> host;
  std::optional<engine::client::RemoteEngine> engine;
};

// Made at the first benchmark that needs it and taken down at exit, engine
// object first, then the host, the bus daemon and the server it started.
BusEngine& Bus() {
  static BusEngine bus;
  return bus;
}

pid_t ServerPid(BusEngine& bus) {
  std::uint32_t pid = 0;
  engine::transport::RemoteObject(bus.host->loop(), "org.freedesktop.DBus", "/org/freedesktop/DBus")
          .Call("org.freedesktop.DBus", "GetConnectionUnixProcessID", bus.engine->server()) >>
      pid;
  return static_cast<pid_t>(pid);
}

// The server's CPU time and context switches per call of `call`.
template <class Call>
void CountServer(benchmark::State& state, BusEngine& bus, Call call) {
  const pid_t pid = ServerPid(bus);
  const double cpu = ProcessCpuMicroseconds(pid);
  const double switches = ProcessContextSwitches(pid);
  const CpuTicks ticks = ProcessCpuTicks(pid);
  for (auto _ : state) call();
  const auto calls = static_cast<double>(state.iterations());
  state.counters["server_cpu_us"] = (ProcessCpuMicroseconds(pid) - cpu) / calls;
  state.counters["server_switches"] = (ProcessContextSwitches(pid) - switches) / calls;
  state.counters["server_kernel_share"] = KernelShare(ticks, ProcessCpuTicks(pid));
}

void RunOverBus(benchmark::State& state, const std::string& text) {
  BusEngine& bus = Bus();
  if (!bus.engine) {
    state.SkipWithError("no engine server on a private bus");
    return;
  }
  CountServer(state, bus, [&] { benchmark::DoNotOptimize(bus.engine->TranslateText("", text)); });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// About what a call over the bus leaves the server's thread waiting for the
// next one on this machine, loaded.
constexpr useconds_t kServerWait = 1000;

void RunInProcess(benchmark::State& state, const std::string& text, bool sleepBetweenCalls = false) {
  IZQSTranslationEngine* engine = nullptr;
  if (FAILED(engine::TranslationEngine::CreateInstance(nullptr, IID_IZQSTranslationEngine,
                                                       reinterpret_cast<void**>(&engine)))) {
    state.SkipWithError("no TranslationEngine");
    return;
  }
  const std::u16string wide = engine::transport::FromWire(text);
  BSTR source = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  BSTR options = SysAllocString(u"");
  const double switches = ProcessContextSwitches(::getpid());
  const CpuTicks ticks = ProcessCpuTicks(::getpid());
  for (auto _ : state) {
    if (sleepBetweenCalls) {
      state.PauseTiming();
      ::usleep(kServerWait);
      state.ResumeTiming();
    }
    BSTR translation = nullptr;
    engine->TranslateText(options, source, &translation);
    // The transport converts at the edge; so does a host here.
    benchmark::DoNotOptimize(engine::transport::ToWire(std::u16string_view(translation, SysStringLen(translation))));
    SysFreeString(translation);
  }
  state.counters["process_switches"] =
      (ProcessContextSwitches(::getpid()) - switches) / static_cast<double>(state.iterations());
  state.counters["process_kernel_share"] = KernelShare(ticks, ProcessCpuTicks(::getpid()));
  SysFreeString(source);
  SysFreeString(options);
  engine->Release();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void RunTranslateMem(benchmark::State& state, const std::string& text) {
  const LoadedModule module = LoadedModule::From(TAVMOR_BIN_DIR);
  if (!module.Usable()) {
    state.SkipWithError("libmireld.so not loadable");
    return;
  }
  std::string dictionaries = std::string(TAVMOR_BIN_DIR) + "/DIC/gen_";
  dictionaries.append(2, '\0');
  const int words = static_cast<int>(std::count(text.begin(), text.end(), ' ') + 1);
  module.TimeTranslation(state, kModuleDirection, dictionaries, engine::transport::FromWire(text), words);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A call that does no engine work: what the round trip alone costs.
void BM_EmptyCallOverBus(benchmark::State& state) {
  BusEngine& bus = Bus();
  if (!bus.engine) {
    state.SkipWithError("no engine server on a private bus");
    return;
  }
  CountServer(state, bus, [&] { benchmark::DoNotOptimize(bus.engine->SetAlternateWord("", "", "")); });
}

void BM_SentenceOverBus(benchmark::State& state) { RunOverBus(state, kSentence); }
void BM_ParagraphOverBus(benchmark::State& state) { RunOverBus(state, kParagraph); }
void BM_ParagraphInProcess(benchmark::State& state) { RunInProcess(state, kParagraph); }
void BM_ParagraphInProcessAfterSleep(benchmark::State& state) { RunInProcess(state, kParagraph, true); }
void BM_ParagraphTranslateMem(benchmark::State& state) { RunTranslateMem(state, kParagraph); }
void BM_SentenceInProcess(benchmark::State& state) { RunInProcess(state, kSentence); }
void BM_100KBOverBus(benchmark::State& state) { RunOverBus(state, HundredKilobytes()); }
void BM_100KBInProcess(benchmark::State& state) { RunInProcess(state, HundredKilobytes()); }
void BM_100KBTranslateMem(benchmark::State& state) { RunTranslateMem(state, HundredKilobytes()); }

BENCHMARK(BM_EmptyCallOverBus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SentenceOverBus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SentenceInProcess)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ParagraphOverBus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParagraphInProcess)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ParagraphInProcessAfterSleep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ParagraphTranslateMem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_100KBOverBus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_100KBInProcess)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_100KBTranslateMem)->Unit(benchmark::kMillisecond);

}  // namespace
