/*
 * Serves the engine's two bus interfaces by forwarding each call to an engine object reached
 * through COM. Each method moves its arguments into a work function, which converts wire strings
 * to BSTR through Text, calls the engine or its browsing interface, and converts the result back.
 * Answering wraps that work with the apartment, the caller-gone scope and the mapping of
 * exceptions to bus errors. Serve always defers the work off the bus loop, while ServeInSession
 * may answer on the loop when the texts are small and the engine is free. The constructor takes
 * the browsing interface before registering, and the destructor unregisters first.
 */
#include "engine/server/program/engine_object.h"

#include <new>
#include <type_traits>

#include "engine/server/engine_lock.h"
#include "engine/server/job_threads.h"
#include "engine/server/program/host_objects.h"
#include "engine/server/translation_engine.h"
#include "engine/transport/bus_errors.h"
#include "engine/transport/wire_text.h"
#include "platform/com/apartment.h"
#include "platform/com/class_objects.h"

namespace engine {

namespace {

using transport::HResultError;

// A failure goes to the host with its code and the words the engine had for
// it.
void Check(HRESULT hr) {
  // Only failure codes throw, so success codes such as S_FALSE pass; the thrown error carries the
  // engine's failure detail to the host.
  if (FAILED(hr)) throw HResultError(hr, TakeFailureDetail());
}

// A text handed to the engine, or received from it.
class Text {
 public:
  Text() = default;
  // The size limit is checked on the wire form before any conversion, and a breach is raised as
  // E_OUTOFMEMORY, like a failed allocation.
  explicit Text(const std::string& wire) {
    if (wire.size() > transport::kLongestWireText) throw HResultError(E_OUTOFMEMORY);
    const std::u16string text = transport::FromWire(wire);
    // A failed allocation throws std::bad_alloc, which Answering turns into E_OUTOFMEMORY. An
    // empty wire string still gets an allocated empty BSTR rather than null.
    value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (value == nullptr) throw std::bad_alloc();
  }
  // SysFreeString does nothing for null, so an output the engine never filled needs no check.
  ~Text() { SysFreeString(value); }
  // Copying is deleted so that each BSTR has one owner and is freed once.
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // An output the engine left null goes out as an empty string, and a result over the wire limit
  // fails as E_OUTOFMEMORY instead of being sent.
  std::string Wire() const {
    std::string wire =
        value == nullptr ? std::string() : transport::ToWire(std::u16string_view(value, SysStringLen(value)));
    if (wire.size() > transport::kLongestWireText) throw HResultError(E_OUTOFMEMORY);
    return wire;
  }

  // Engine outputs are written through &value, so the Text owns whatever the engine allocated.
  BSTR value = nullptr;
};

// A worker joins the multithreaded apartment for the call, as the threads
// that deliver calls to a local server do.
struct CallApartment {
  // Entered and left on the same worker thread, for the length of one call.
  CallApartment() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
  ~CallApartment() { CoUninitialize(); }
};

}  // namespace

EngineObject::EngineObject(transport::ObjectServer& server, const transport::BusLoop& loop, const std::string& path,
                           std::string owner, platform::ComPtr<IZQSTranslationEngine> engine)
    : ServedAdaptor(server, path, std::move(owner)), loop_(loop), engine_(std::move(engine)) {
  IZQSDictionaryBrowsing* browsing = nullptr;
  // A failed query throws before registerAdaptor, so the bus object is never registered without
  // browsing_. Attach takes over the reference QueryInterface returned instead of adding another.
  Check(engine_->QueryInterface(IID_IZQSDictionaryBrowsing, reinterpret_cast<void**>(&browsing)));
  browsing_ = platform::ComPtr<IZQSDictionaryBrowsing>::Attach(browsing);
  // Registered last, once both interface pointers are set, because calls may arrive from this
  // point on.
  registerAdaptor();
}

// Unregisters before the members are released, so no new call reaches the object while it is being
// destroyed.
EngineObject::~EngineObject() { unregisterAdaptor(); }

template <class Result, class Work>
auto EngineObject::Answering(Work work) {
  // The work holds its own copies of both interface pointers, so the engine stays referenced until
  // the work ends, even if this object is destroyed first.
  return [work = std::move(work), engine = engine_, browsing = browsing_](Result& answer) mutable {
    CallApartment apartment;
    // Built inside the work, on the thread that runs it, from whether the bus call has been
    // abandoned.
    CallerGoneScope callerGone(transport::CurrentCallAbandoned());
    IZQSTranslationEngine& translation = *engine.Get();
    IZQSDictionaryBrowsing& dictionaries = *browsing.Get();
    try {
      // Work that returns nothing answers with an empty reply; for any other work, its value is
      // the reply.
      if constexpr (std::is_void_v<decltype(work(translation, dictionaries))>) {
        work(translation, dictionaries);
        answer.returnResults();
      } else {
        answer.returnResults(work(translation, dictionaries));
      }
      return;
    } catch (const sdbus::Error& error) {
      answer.returnError(error);
    } catch (const std::bad_alloc&) {
      answer.returnError(HResultError(E_OUTOFMEMORY));
    } catch (...) {
      answer.returnError(HResultError(E_FAIL));
    }
  };
}

template <class Result, class Work>
void EngineObject::Serve(Result&& result, Work work) {
  // Always answered off the bus loop, through Defer.
  Defer(std::move(result), loop_, Answering<Result>(std::move(work)));
}

template <class Result, class Work>
void EngineObject::ServeInSession(Result&& result, std::size_t textBytes, Work work) {
  // Calls whose texts exceed kLongestCallOnLoop are always deferred, so a long text never holds up
  // the loop.
  if (textBytes > kLongestCallOnLoop) {
    Serve(std::move(result), std::move(work));
    return;
  }
  // Otherwise, EngineTurn::TakeIfFree decides whether the call is answered on the loop at once or
  // deferred as Serve would do.
  AnswerHereOrDefer(std::move(result), loop_, [] { return EngineTurn::TakeIfFree(); },
                    Answering<Result>(std::move(work)));
}

// ---- org.tavmor.IZQSTranslationEngine ----

void EngineObject::Features(sdbus::Result<std::string>&& result, std::string curOptions) {
  // The size is taken before the capture moves curOptions out of the argument.
  const std::size_t bytes = curOptions.size();
  ServeInSession(std::move(result), bytes, [curOptions = std::move(curOptions)](IZQSTranslationEngine& engine, auto&) {
    Text options(curOptions), features;
    Check(engine.Features(options.value, &features.value));
    return features.Wire();
  });
}

void EngineObject::Translate(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath translationSource,
                             sdbus::ObjectPath translationSink) {
  // Jobs always go through Serve and never run on the loop.
  ServeJob(std::move(result), std::move(options), std::move(translationSource), std::move(translationSink),
           &IZQSTranslationEngine::Translate);
}

void EngineObject::TranslateText(sdbus::Result<std::string>&& result, std::string options, std::string source) {
  // Both texts count toward the loop limit, and they are measured before they are moved.
  const std::size_t bytes = options.size() + source.size();
  ServeInSession(std::move(result), bytes, [options = std::move(options), source = std::move(source)](IZQSTranslationEngine& engine,
                                                                                        auto&) {
    Text optionText(options), sourceText(source), translation;
    Check(engine.TranslateText(optionText.value, sourceText.value, &translation.value));
    return translation.Wire();
  });
}

void EngineObject::AlternateWords(sdbus::Result<std::string>&& result, std::string options,
                                  std::string currentTranslation) {
  const std::size_t bytes = options.size() + currentTranslation.size();
  ServeInSession(std::move(result), bytes, [options = std::move(options), current = std::move(currentTranslation)](
                               IZQSTranslationEngine& engine, auto&) {
    Text optionText(options), currentText(current), alternates;
    Check(engine.AlternateWords(optionText.value, currentText.value, &alternates.value));
    return alternates.Wire();
  });
}

void EngineObject::SetAlternateWord(sdbus::Result<std::string>&& result, std::string options,
                                    std::string currentTranslation, std::string alternativeToUse) {
  // All three texts count toward the loop limit.
  const std::size_t bytes = options.size() + currentTranslation.size() + alternativeToUse.size();
  ServeInSession(std::move(result), bytes,
        [options = std::move(options), current = std::move(currentTranslation),
         alternative = std::move(alternativeToUse)](IZQSTranslationEngine& engine, auto&) {
          Text optionText(options), currentText(current), alternativeText(alternative), newTranslation;
          Check(engine.SetAlternateWord(optionText.value, currentText.value, alternativeText.value,
                                        &newTranslation.value));
          return newTranslation.Wire();
        });
}

void EngineObject::ScanSentences(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath translationSource,
                                 sdbus::ObjectPath translationSink) {
  ServeJob(std::move(result), std::move(options), std::move(translationSource), std::move(translationSink),
           &IZQSTranslationEngine::ScanSentences);
}

void EngineObject::ServeJob(sdbus::Result<>&& result, std::string options, sdbus::ObjectPath source,
                            sdbus::ObjectPath sink, JobMethod method) {
  // The loop is captured by pointer, and the owner and object paths by value. The work connects to
  // the host's source and sink only when it runs, and keeps them for the engine call.
  Serve(std::move(result), [loop = &loop_, host = owner(), options = std::move(options),
                            source = std::string(source), sink = std::string(sink),
                            method](IZQSTranslationEngine& engine, auto&) {
    Text optionText(options);
    HostObjects objects = ConnectTranslationObjects(*loop, host, source, sink);
    // method is the engine member the bus call chose, either Translate or ScanSentences.
    Check((engine.*method)(optionText.value, objects.source.Get(), objects.sink.Get()));
  });
}

// ---- org.tavmor.IZQSDictionaryBrowsing ----

void EngineObject::GetDictionaryMetaData(sdbus::Result<std::string>&& result, std::string options) {
  // Browsing calls ignore the translation interface and are always deferred.
  Serve(std::move(result), [options = std::move(options)](auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), out;
    Check(browsing.GetDictionaryMetaData(optionText.value, &out.value));
    return out.Wire();
  });
}

void EngineObject::BrowseDictionary(sdbus::Result<>&& result, std::string options, std::string query,
                                    sdbus::ObjectPath browsingSink) {
  Serve(std::move(result), [loop = &loop_, host = owner(), options = std::move(options), query = std::move(query),
                            sink = std::string(browsingSink)](auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), queryText(query);
    // The host's sink is connected inside the work and held until BrowseDictionary returns.
    const platform::ComPtr<IDispatch> sinkObject = ConnectBrowsingSink(*loop, host, sink);
    Check(browsing.BrowseDictionary(optionText.value, queryText.value, sinkObject.Get()));
  });
}

void EngineObject::GetFieldValues(sdbus::Result<std::string>&& result, std::string options) {
  Serve(std::move(result), [options = std::move(options)](auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), out;
    Check(browsing.GetFieldValues(optionText.value, &out.value));
    return out.Wire();
  });
}

void EngineObject::GetDictionaryInfo(sdbus::Result<std::string>&& result, std::string options) {
  Serve(std::move(result), [options = std::move(options)](auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), out;
    Check(browsing.GetDictionaryInfo(optionText.value, &out.value));
    return out.Wire();
  });
}

void EngineObject::UpdateUserDictionaryEntry(sdbus::Result<std::string>&& result, std::string options,
                                             std::string oldEntry, std::string newEntry) {
  Serve(std::move(result), [options = std::move(options), oldEntry = std::move(oldEntry),
                            newEntry = std::move(newEntry)](auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), oldText(oldEntry), newText(newEntry), out;
    Check(browsing.UpdateUserDictionaryEntry(optionText.value, oldText.value, newText.value, &out.value));
    return out.Wire();
  });
}

void EngineObject::CreateUserDictionary(sdbus::Result<>&& result, std::string options, std::string dictionaryName) {
  Serve(std::move(result), [options = std::move(options), name = std::move(dictionaryName)](
                               auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), nameText(name);
    Check(browsing.CreateUserDictionary(optionText.value, nameText.value));
  });
}

void EngineObject::DeleteUserDictionary(sdbus::Result<>&& result, std::string options, std::string dictionaryName) {
  Serve(std::move(result), [options = std::move(options), name = std::move(dictionaryName)](
                               auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), nameText(name);
    Check(browsing.DeleteUserDictionary(optionText.value, nameText.value));
  });
}

void EngineObject::ExecuteCommand(sdbus::Result<std::string>&& result, std::string options, std::string request) {
  Serve(std::move(result), [options = std::move(options), request = std::move(request)](
                               auto&, IZQSDictionaryBrowsing& browsing) {
    Text optionText(options), requestText(request), out;
    Check(browsing.ExecuteCommand(optionText.value, requestText.value, &out.value));
    return out.Wire();
  });
}

std::unique_ptr<transport::ServedObject> MakeEngineObject(transport::ObjectServer& server,
                                                          const transport::BusLoop& loop, const std::string& path,
                                                          const std::string& owner) {
  IZQSTranslationEngine* engine = nullptr;
  // The engine is created as a local server. A failure throws before any bus object exists, and
  // Attach takes over the created reference.
  Check(CoCreateInstance(TranslationEngineClsid(), nullptr, CLSCTX_LOCAL_SERVER, IID_IZQSTranslationEngine,
                         reinterpret_cast<void**>(&engine)));
  return std::make_unique<EngineObject>(server, loop, path, owner,
                                        platform::ComPtr<IZQSTranslationEngine>::Attach(engine));
}

}  // namespace engine
