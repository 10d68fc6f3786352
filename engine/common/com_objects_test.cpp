/*
 * Tests the object creators against a widget class registered as a local-server class object in
 * this process, with ProgIDs kept in a temporary registry directory. Each case checks one of two
 * outcomes: a returned object, recognized by the factory's type-info count of 7 with exactly one
 * live widget, or the HRESULT that was thrown. After each case it checks that no widget is left
 * alive, and TearDown checks again once the class object is revoked.
 */
#include "engine/common/com_objects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/common/exceptions.h"
#include "platform/registry/registry.h"
#include "testkit/com_widget.h"
#include "testkit/temp_dir.h"

namespace engine {
namespace {

constexpr CLSID kWidget = {0xA3FE5700, 0x776F, 0x41EC, {0x9D, 0x86, 0x56, 0xAB, 0x39, 0xD5, 0xE1, 0xE4}};

using testkit::WidgetFactory;
std::atomic<int>& g_live = testkit::g_live_widgets;

// The server side: a registered factory, ProgIDs in a private store, and the
// calling thread in the multithreaded apartment, as the engine's call
// threads are.
class CreateObject : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ASSERT_EQ(CoRegisterClassObject(kWidget, &factory_, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
    ASSERT_FALSE(dir_.path().empty());
    // Points the registry at the temporary directory, so the ProgID written below stays in this
    // test's private store.
    env_.Set("TAVMOR_REGISTRY_DIR", dir_.path());
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "Tavmor.Widget\\CLSID", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    // kWidget's class id as braced text. This is the value the ProgID resolves to.
    const char text[] = "{A3FE5700-776F-41ec-9D86-56AB39D5E1E4}";
    // sizeof text includes the terminating null, which REG_SZ data carries.
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegCloseKey(key);
  }
  void TearDown() override {
    EXPECT_EQ(CoRevokeClassObject(cookie_), S_OK);
    CoUninitialize();
    EXPECT_EQ(g_live, 0);
  }

  WidgetFactory factory_{7};  // something to tell its objects by
  DWORD cookie_ = 0;
  testkit::TempDir dir_{"tavmor-create-object"};
  testkit::ScopedEnv env_;
};

TEST_F(CreateObject, MadeOnAnotherThreadAndHandedOver) {
  struct Case {
    const char* name;
    std::u16string text;
    bool byProgId;
    bool factoryFails;
    HRESULT thrown;  // S_OK: an object comes back
  };
  // The class-id text case is lower case while the registry holds mixed case, so the string lookup
  // must not depend on case.
  const Case cases[] = {
      {"class id text", u"{a3fe5700-776f-41ec-9d86-56ab39d5e1e4}", false, false, S_OK},
      {"ProgID", u"Tavmor.Widget", true, false, S_OK},
      // The creation's own failure is lost in the hand-over of nothing.
      {"factory fails", u"Tavmor.Widget", true, true, E_INVALIDARG},
      {"class not registered", u"{12345678-1234-1234-0102-030405060708}", false, false, E_INVALIDARG},
      {"ProgID not registered", u"Tavmor.Gadget", true, false, CO_E_CLASSSTRING},
      {"not a class id", u"Tavmor.Widget", false, false, CO_E_CLASSSTRING},
  };
  for (const Case& c : cases) {
    // Set for every case because one factory is shared by the whole loop.
    factory_.fail = c.factoryFails;
    try {
      platform::ComPtr<IDispatch> object =
          c.byProgId ? CreateObjectFromProgID(c.text) : CreateObjectFromCLSIDString(c.text);
      ASSERT_EQ(c.thrown, S_OK) << c.name;
      ASSERT_TRUE(object) << c.name;
      UINT count = 0;
      EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
      EXPECT_EQ(count, 7u) << c.name;
      EXPECT_EQ(g_live, 1) << c.name;
    } catch (const HResultException& e) {
      EXPECT_EQ(e.hr(), c.thrown) << c.name;
    }
    // Runs after success and after a throw alike. Releasing the object at the end of the try block
    // must bring the live count back to 0.
    EXPECT_EQ(g_live, 0) << c.name;
  }
  factory_.fail = false;
  platform::ComPtr<IDispatch> direct = CreateObjectFromCLSID(kWidget);
  EXPECT_TRUE(direct);
}

}  // namespace
}  // namespace engine
