/*
 * Tests the translation and scan job threads against scripted fake hosts. Each case builds a
 * ScriptedSource and a RecordingSink, hands them to a job and runs it through RunJob. It then
 * checks what was put, the done flags and how many times NextText was called. The BracketingJob
 * cases drive the shared loop with a predictable processing step. The EngineJobTest cases use the
 * real library at kLibrary, which is unloaded and reloaded around each test so one test's unload
 * or open context never carries into the next.
 */
#include "engine/server/job_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "engine/server/engine_lock.h"
#include "engine/server/fake_host_objects.h"
#include "engine/server/module_binding.h"

namespace engine {
namespace {

// The library every EngineJobTest loads; SetUp, TearDown and the session test reload it by this
// path.
const std::string kLibrary = std::string(TAVMOR_BIN_DIR) + "/libmireld.so";

// Runs a created job the way the engine's methods do.
void RunJob(OLECallThread* job) {
  // The extra reference keeps the job object valid across Start and the wait; the Release at the
  // end gives it back.
  job->AddRef();
  job->Start();
  job->WaitPumpingMessages();
  job->Release();
}

// The loop with a processing step of its own: "<text>", or a failure for
// the text "bad".
class BracketingJob : public EngineTranslationThread {
 public:
  using EngineTranslationThread::EngineTranslationThread;
  // Throwing for "bad" makes processing fail mid-stream: the loop then stops reading, so later
  // texts are never asked for and done reports 0.
  std::u16string ProcessText(const std::u16string& text) override {
    if (text == u"bad") throw StringException("bad text");
    return u"<" + text + u">";
  }
};

TEST(EngineTranslationThreadTest, LoopEndsAtEmptyTextOrSourceFailure) {
  using Script = std::vector<std::optional<std::u16string>>;
  // texts scripts NextText, where nullopt is a failing call and running past the end of the script
  // also fails; failPut is the index of the PutText that fails (-1 for none); nextCalls counts
  // NextText calls.
  struct Case {
    const char* name;
    Script texts;
    int failPut;
    std::vector<std::u16string> puts;
    std::vector<LONG> done;
    std::size_t nextCalls;
  };
  // Traces: for "failure after a text", "a" gives "<a>", the nullopt call fails and the input ends
  // with done 1 after 2 calls, so "b" is never read. For "put fails", the first put fails, done is
  // 0 and only 1 call is made.
  const Case cases[] = {
      {"texts then empty", {u"a", u"b", u""}, -1, {u"<a>", u"<b>"}, {1}, 3},
      {"first text empty", {u""}, -1, {}, {1}, 1},
      {"first call fails", {}, -1, {}, {1}, 1},
      {"failure after a text", {u"a", std::nullopt, u"b"}, -1, {u"<a>"}, {1}, 2},
      {"put fails", {u"a", u"b", u""}, 0, {}, {0}, 1},
      {"processing fails", {u"a", u"bad", u"c", u""}, -1, {u"<a>"}, {0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSource source(c.texts);
    RecordingSink sink(c.failPut);
    RunJob(new BracketingJob(u"", &source, &sink));
    EXPECT_EQ(sink.puts, c.puts);
    EXPECT_EQ(sink.done, c.done);
    EXPECT_EQ(source.calls, c.nextCalls);
    // Every reference the job took has been given back (the job's own one
    // goes just after the done event).
    EXPECT_TRUE(SettlesAtOne(source.refs));
    EXPECT_TRUE(SettlesAtOne(sink.refs));
  }
}

TEST(EngineTranslationThreadTest, ATextTheSourceCouldNotHandOverFailsTheJobAndSaysSo) {
  // E_OUTOFMEMORY is a text too long for the bus: ending the input there
  // would pass the part before it for the whole.
  struct Case {
    const char* name;
    HRESULT failure;
    std::size_t puts;
    LONG done;
  };
  // The nullopt entry fails with `failure`. E_OUTOFMEMORY adds an error put after "<a>" and
  // reports done 0, while E_FAIL just ends the input with done 1; either way exactly two texts are
  // asked for.
  const Case cases[] = {
      {"too long", E_OUTOFMEMORY, 2, 0},
      {"any other failure ends the input", E_FAIL, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSource source({u"a", std::nullopt, u"b"});
    source.failure = c.failure;
    RecordingSink sink;
    RunJob(new BracketingJob(u"", &source, &sink));
    ASSERT_EQ(sink.puts.size(), c.puts);
    EXPECT_EQ(sink.puts[0], u"<a>");
    if (c.puts > 1) {
      // rfind with position 0 matches only at the start, so this is a starts-with check.
      EXPECT_EQ(sink.puts[1].rfind(u"<Errors>", 0), 0u);
      EXPECT_NE(sink.puts[1].find(u"16 MiB"), std::u16string::npos);
    }
    EXPECT_EQ(sink.done, std::vector<LONG>{c.done});
    EXPECT_EQ(source.calls, 2u);
  }
}

// The flag is set inside the scope while the job is constructed, so the job keeps it. The sink
// sets it on the first put, so the job stops before reading "b": one call, one put, done 0.
TEST(EngineTranslationThreadTest, AJobWhoseCallerLeftStopsBeforeItsNextText) {
  std::atomic<bool> gone{false};
  ScriptedSource source({u"a", u"b", u""});
  RecordingSink sink;
  sink.onPut = [&] { gone = true; };
  OLECallThread* job = nullptr;
  {
    CallerGoneScope scope(&gone);
    job = new BracketingJob(u"", &source, &sink);
  }
  // Once the scope has closed, no caller-gone flag is current, so the job holds the only link to
  // `gone`.
  EXPECT_EQ(CallerGoneScope::Current(), nullptr);
  RunJob(job);
  EXPECT_EQ(sink.puts, std::vector<std::u16string>{u"<a>"});
  EXPECT_EQ(sink.done, std::vector<LONG>{0});
  EXPECT_EQ(source.calls, 1u);
}

// offers=false makes a fake refuse its own interface, so the job sees it as absent.
TEST(EngineTranslationThreadTest, MissingInterfaces) {
  {
    // No source: the input is over at once.
    ScriptedSource source({u"a"}, /*offers=*/false);
    RecordingSink sink;
    RunJob(new BracketingJob(u"", &source, &sink));
    EXPECT_EQ(source.calls, 0u);
    EXPECT_EQ(sink.done, std::vector<LONG>{1});
  }
  {
    // No sink: the job fails without any call to tell of it.
    ScriptedSource source({u"a", u""});
    // Without a sink the job still reads one text before it fails.
    RunJob(new BracketingJob(u"", &source, nullptr));
    EXPECT_EQ(source.calls, 1u);
  }
  {
    // A sink that refuses its interface gets no Done call, yet every reference the job took on it
    // is returned.
    RecordingSink sink(-1, /*offers=*/false);
    ScriptedSource source({u"a", u""});
    RunJob(new BracketingJob(u"", &source, &sink));
    EXPECT_TRUE(sink.done.empty());
    EXPECT_TRUE(SettlesAtOne(sink.refs));
  }
}

TEST(SilentExceptionTest, CarriesFlagZero) {
  SilentException e;
  EXPECT_EQ(e.flag(), 0);
  EXPECT_EQ(e.Message(), "Silent Exception");
}

// Unloading first closes any context left open (Unload calls closeContext while openContextKey is
// set), so each test starts from a freshly loaded library with no open context.
class EngineJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
  void TearDown() override {
    TranslationModule().Unload();
    TranslationModule().Load(kLibrary);
  }
};

// The engine is held for each text's translation, never while the host is
// given a result or told the job is done.
TEST_F(EngineJobTest, TranslationJobHoldsTheEngineOnlyWhileItTranslates) {
  ScriptedSource source({u"Das Haus.", u"Der Mann.", u""});
  RecordingSink sink;
  RunJob(new MIRELEngineTranslationThread(u"", &source, &sink));
  ASSERT_EQ(sink.puts.size(), 2u);
  for (const std::u16string& put : sink.puts) {
    // The failure message narrows each UTF-16 unit to a char, which reads correctly only for ASCII
    // text.
    EXPECT_EQ(put.rfind(u"<Translation>", 0), 0u) << std::string(put.begin(), put.end());
  }
  // lockHeldAtPut and sessionOpenAtDone are recorded by the fake sink at the moment of each call.
  EXPECT_FALSE(sink.lockHeldAtPut);
  EXPECT_EQ(sink.done, std::vector<LONG>{1});
  EXPECT_FALSE(sink.sessionOpenAtDone);
  EXPECT_EQ(g_currentSession, nullptr);
}

TEST_F(EngineJobTest, BrokenJobReadsTheNextTextButPutsNothing) {
  ScriptedSource source({u"Das Haus.", u""});
  RecordingSink sink;
  auto* job = new MIRELEngineTranslationThread(u"", &source, &sink);
  // With broken set, ProcessText throws SilentException; the run then reads one text, puts nothing
  // and reports done 0.
  job->broken = true;
  EXPECT_THROW(job->ProcessText(u"x"), SilentException);
  RunJob(job);
  EXPECT_EQ(source.calls, 1u);
  EXPECT_TRUE(sink.puts.empty());
  EXPECT_EQ(sink.done, std::vector<LONG>{0});
}

TEST_F(EngineJobTest, ScanJobHandsOnEverythingCollected) {
  using Script = std::vector<std::optional<std::u16string>>;
  struct Case {
    const char* name;
    Script texts;
    std::size_t puts;
    std::size_t nextCalls;
  };
  // Each text read yields one empty put. For "empty text after a text reads on", "a", "" and "b"
  // give three puts, and the fourth call fails past the script's end; an empty text ends the input
  // only when it comes first.
  const Case cases[] = {
      {"two texts then failure", {u"a", u"b"}, 2, 3},
      {"empty text after a text reads on", {u"a", u"", u"b"}, 3, 4},
      {"first text empty", {u""}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSource source(c.texts);
    RecordingSink sink;
    RunJob(new MirelEngineScanSentencesThread(u"", &source, &sink));
    EXPECT_EQ(sink.puts, std::vector<std::u16string>(c.puts));
    EXPECT_EQ(source.calls, c.nextCalls);
    EXPECT_EQ(sink.done, std::vector<LONG>{1});
  }
  // Called directly, ProcessText returns nothing and reports both units of "ab" as consumed; the
  // run afterwards only has to come back with neither source nor sink.
  auto* scan = new MirelEngineScanSentencesThread(u"", nullptr, nullptr);
  std::size_t consumed = 0;
  EXPECT_EQ(scan->ProcessText(u"ab", consumed), u"");
  EXPECT_EQ(consumed, 2u);
  scan->AddRef();
  scan->Start();  // runs with neither source nor sink
  scan->WaitPumpingMessages();
  scan->Release();
}

TEST_F(EngineJobTest, JobsFailBeforeReadingWhenTheSessionCannotOpen) {
  // With the library gone no session can open, so both jobs fail before their first NextText.
  TranslationModule().Unload();
  {
    ScriptedSource source({u"Das Haus.", u""});
    RecordingSink sink;
    RunJob(new MIRELEngineTranslationThread(u"", &source, &sink));
    EXPECT_EQ(source.calls, 0u);
    EXPECT_EQ(sink.done, std::vector<LONG>{0});
  }
  {
    ScriptedSource source({u"a", u""});
    RecordingSink sink;
    RunJob(new MirelEngineScanSentencesThread(u"", &source, &sink));
    EXPECT_EQ(source.calls, 0u);
    EXPECT_EQ(sink.done, std::vector<LONG>{0});
  }
  EXPECT_EQ(g_currentSession, nullptr);
  // After reloading, a new job gets its session, which shows the failed jobs did not leave the
  // engine locked.
  TranslationModule().Load(kLibrary);
  // The lock is free again: a later job gets its session.
  ScriptedSource source({u"Das Haus.", u""});
  RecordingSink sink;
  RunJob(new MIRELEngineTranslationThread(u"", &source, &sink));
  EXPECT_EQ(sink.done, std::vector<LONG>{1});
}

}  // namespace
}  // namespace engine
