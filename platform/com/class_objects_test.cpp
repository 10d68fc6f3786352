/*
 * Tests the class table end to end with a widget factory from the test kit, and CLSIDFromProgID
 * against registry values the test stores. Each ClassObjects test runs inside the multithreaded
 * apartment and ends by checking that no widget is alive, so each created object must be released
 * on every path. The cases cover context matching, single use, the apartment rule, handing an
 * interface to another thread in a stream, and ProgID lookups that must leave GUID_NULL on
 * failure.
 */
#include "platform/com/class_objects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/com/apartment.h"
#include "platform/com/interface_handover.h"
#include "platform/registry/registry.h"
#include "testkit/com_widget.h"
#include "testkit/registry_store.h"
#include "testkit/temp_dir.h"

namespace {

constexpr CLSID kWidget = {0x9A8C449D, 0xF982, 0x4DF3, {0x95, 0x66, 0x57, 0xEC, 0xCB, 0x1F, 0x8E, 0x0E}};
constexpr CLSID kNobody = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

using testkit::WidgetFactory;
// As the checks below use it, it is 1 while a created widget is held and back to 0 once it is
// released.
std::atomic<int>& g_live = testkit::g_live_widgets;

class ClassObjects : public ::testing::Test {
 protected:
  // This membership satisfies ThreadMayCallComponents for every call the test makes on its own
  // thread.
  void SetUp() override { ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK); }
  void TearDown() override {
    CoUninitialize();
    EXPECT_EQ(g_live, 0);
  }
  // A member rather than a heap object: its refs count must fall back to 1 once the table and
  // every caller have let go.
  WidgetFactory factory_;
};

TEST_F(ClassObjects, CreationGoesThroughTheRegisteredFactory) {
  // Non-null on purpose, so the check below shows that a failed call clears it.
  void* object = &factory_;
  EXPECT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IDispatch, &object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);

  DWORD cookie = 0;
  // Registered for CLSCTX_LOCAL_SERVER only: CLSCTX_ALL shares that bit and finds it, while the
  // CLSCTX_INPROC_SERVER case shares none and gets REGDB_E_CLASSNOTREG.
  ASSERT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  EXPECT_EQ(factory_.refs, 2u);  // the table keeps one
  DWORD second = 0;
  EXPECT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_ALL, REGCLS_MULTIPLEUSE, &second), CO_E_OBJISREG);

  struct Case {
    const char* name;
    CLSID clsid;
    DWORD context;
    const IID* iid;
    bool outer;
    HRESULT expected;
  };
  const Case cases[] = {
      {"dispatch", kWidget, CLSCTX_ALL, &IID_IDispatch, false, S_OK},
      {"unknown", kWidget, CLSCTX_LOCAL_SERVER, &IID_IUnknown, false, S_OK},
      {"no such interface", kWidget, CLSCTX_ALL, &IID_IClassFactory, false, E_NOINTERFACE},
      {"aggregation refused", kWidget, CLSCTX_ALL, &IID_IUnknown, true, CLASS_E_NOAGGREGATION},
      {"context not served", kWidget, CLSCTX_INPROC_SERVER, &IID_IUnknown, false, REGDB_E_CLASSNOTREG},
      {"unknown class", kNobody, CLSCTX_ALL, &IID_IUnknown, false, REGDB_E_CLASSNOTREG},
  };
  for (const Case& c : cases) {
    IUnknown* object2 = nullptr;
    HRESULT hr = CoCreateInstance(c.clsid, c.outer ? &factory_ : nullptr, c.context, *c.iid,
                                  reinterpret_cast<void**>(&object2));
    EXPECT_EQ(hr, c.expected) << c.name;
    EXPECT_EQ(object2 != nullptr, hr == S_OK) << c.name;
    if (object2 != nullptr) {
      EXPECT_EQ(g_live, 1) << c.name;
      object2->Release();
    }
    EXPECT_EQ(g_live, 0) << c.name;
  }
  EXPECT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr), E_POINTER);

  IClassFactory* got = nullptr;
  // With no proxies, the pointer handed back is the registered factory itself.
  ASSERT_EQ(CoGetClassObject(kWidget, CLSCTX_ALL, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&got)), S_OK);
  EXPECT_EQ(got, &factory_);
  got->Release();

  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
  // Back to the test's own reference once the table has dropped its one.
  EXPECT_EQ(factory_.refs, 1u);
  EXPECT_EQ(CoRevokeClassObject(cookie), CO_E_OBJNOTREG);
  EXPECT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
}

TEST_F(ClassObjects, SingleUseServesOneRequest) {
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_ALL, REGCLS_SINGLEUSE, &cookie), S_OK);
  IUnknown* object = nullptr;
  ASSERT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object)), S_OK);
  object->Release();
  // The first request spent the single-use registration, so the second reads as not registered.
  EXPECT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&object)),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);

  DWORD unused = 0;
  EXPECT_EQ(CoRegisterClassObject(kWidget, nullptr, CLSCTX_ALL, REGCLS_MULTIPLEUSE, &unused), E_INVALIDARG);
  EXPECT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_ALL, 4, &unused), E_INVALIDARG);  // suspended: not here
}

TEST_F(ClassObjects, CallsNeedAnApartment) {
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_ALL, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  CoUninitialize();  // now no thread of the process is in an apartment
  std::thread([] {
    void* object = nullptr;
    // Outside any apartment, with no multithreaded member alive, the call is refused before the
    // table is searched.
    EXPECT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_NOTINITIALIZED);
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    ASSERT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IUnknown, &object), S_OK);
    static_cast<IUnknown*>(object)->Release();
    CoUninitialize();
  }).join();
  // Rejoining lets TearDown's CoUninitialize leave a membership this thread holds.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
}

TEST_F(ClassObjects, InterfaceHandedToAnotherThread) {
  DWORD cookie = 0;
  ASSERT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_ALL, REGCLS_MULTIPLEUSE, &cookie), S_OK);
  IStream* stream = nullptr;
  std::thread([&] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    IDispatch* made = nullptr;
    ASSERT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&made)), S_OK);
    // The stream takes its own reference, so the widget outlives this thread's Release and its
    // leaving the apartment.
    EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDispatch, made, &stream), S_OK);
    made->Release();
    CoUninitialize();
  }).join();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(g_live, 1);  // the stream holds it
  IDispatch* got = nullptr;
  // The stream is consumed here and its reference passes to the returned pointer, which is used on
  // this thread directly.
  ASSERT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IDispatch, reinterpret_cast<void**>(&got)), S_OK);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->GetTypeInfoCount(nullptr), E_NOTIMPL);
  got->Release();
  EXPECT_EQ(g_live, 0);

  // A null stream (the creating thread failed) and an interface the object lacks.
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(nullptr, IID_IDispatch, reinterpret_cast<void**>(&got)), E_INVALIDARG);
  EXPECT_EQ(got, nullptr);
  IDispatch* made = nullptr;
  ASSERT_EQ(CoCreateInstance(kWidget, nullptr, CLSCTX_ALL, IID_IDispatch, reinterpret_cast<void**>(&made)), S_OK);
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IUnknown, made, &stream), S_OK);
  made->Release();
  IClassFactory* wrong = nullptr;
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IClassFactory, reinterpret_cast<void**>(&wrong)),
            E_NOINTERFACE);
  // The failed request still consumed the stream, and with it the only reference to the widget.
  EXPECT_EQ(g_live, 0);  // released with the stream
  // The factory is no widget, so handing it over changes no live count and returns the same
  // pointer.
  EXPECT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IClassFactory, &factory_, &stream), S_OK);
  EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_IClassFactory, reinterpret_cast<void**>(&wrong)), S_OK);
  EXPECT_EQ(wrong, &factory_);
  wrong->Release();
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
  EXPECT_EQ(factory_.refs, 1u);
}

// ProgIDs are read from the classes root of a private registry store.
class ProgIds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
  }
  // The key's default value, with its terminating NUL.
  static void Store(const std::string& path, const std::string& text, DWORD type = REG_SZ) {
    // The extra byte copies the terminating NUL that a stored string value carries.
    testkit::StoreRegistryValue(HKEY_CLASSES_ROOT, path, nullptr, type, std::string(text.c_str(), text.size() + 1));
  }
  testkit::TempDir dir_{"tavmor-progid"};
  testkit::ScopedEnv env_;
};

TEST_F(ProgIds, ClassIdFromTheClassesRoot) {
  Store("Tavmor.Widget.1\\CLSID", "{9A8C449D-F982-4df3-9566-57ECCB1F8E0E}");
  Store("Tavmor.Widget\\CLSID", "{9a8c449d-f982-4df3-9566-57eccb1f8e0e}");
  Store("Tavmor.Broken\\CLSID", "not a class id");
  // A value of the wrong type is refused whatever it holds.
  Store("Tavmor.Number\\CLSID", "1234", REG_DWORD);
  Store("Tavmor.Empty", "{9A8C449D-F982-4DF3-9566-57ECCB1F8E0E}");  // no CLSID key below it
  // This key exists but is reachable only through a backslash, which the lookup refuses; its class
  // id equals kNobody, so accepting it would fail the check below.
  Store("Outer\\Tavmor.Widget.1\\CLSID", "{12345678-1234-1234-0102-030405060708}");
  struct Case {
    const char16_t* progId;
    HRESULT expected;
  };
  const Case cases[] = {
      {u"Tavmor.Widget.1", S_OK},
      {u"TAVMOR.WIDGET", S_OK},  // key names ignore letter case
      {u"Tavmor.Broken", CO_E_CLASSSTRING},
      {u"Tavmor.Number", CO_E_CLASSSTRING},
      {u"Tavmor.Empty", CO_E_CLASSSTRING},
      {u"Tavmor.Missing", CO_E_CLASSSTRING},
      {u"", CO_E_CLASSSTRING},
      {u"Outer\\Tavmor.Widget.1", CO_E_CLASSSTRING},  // names one key, never a path
      {u"Tavmor.Wídget", CO_E_CLASSSTRING},
  };
  for (const Case& c : cases) {
    // Preset to kNobody so the check below proves each failure writes GUID_NULL.
    CLSID clsid = kNobody;
    std::u16string text(c.progId);
    EXPECT_EQ(CLSIDFromProgID(c.progId, &clsid), c.expected) << std::string(text.begin(), text.end());
    EXPECT_TRUE(IsEqualGUID(clsid, c.expected == S_OK ? kWidget : GUID_NULL));
  }
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(nullptr, &clsid), E_INVALIDARG);
}

}  // namespace
