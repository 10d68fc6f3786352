/*
 * Tests the per-thread count and model kept by CoInitializeEx and CoUninitialize, and when
 * ThreadMayCallComponents lets a thread in. Each scenario runs on its own joined thread, so it
 * starts with a count of zero. The second test checks that a live multithreaded member admits
 * threads outside any apartment, an apartment-threaded one does not, and the admission ends when
 * the member leaves or its thread ends.
 */
#include "platform/com/apartment.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each case runs on a fresh thread, which starts outside any apartment.
template <class Body>
void OnNewThread(Body body) {
  // Capturing by reference is fine because join returns only after the body has run.
  std::thread([&] { body(); }).join();
}

TEST(Apartment, CountAndModelPerThread) {
  struct Step {
    bool init;  // else uninitialize
    DWORD model;
    HRESULT expected;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"first call, then again", {{true, COINIT_MULTITHREADED, S_OK}, {true, COINIT_MULTITHREADED, S_FALSE}}},
      {"other model refused",
       {{true, COINIT_APARTMENTTHREADED, S_OK},
        {true, COINIT_MULTITHREADED, RPC_E_CHANGED_MODE},
        {true, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE, S_FALSE}}},
      {"refused call is not counted",
       {{true, COINIT_MULTITHREADED, S_OK},
        {true, COINIT_APARTMENTTHREADED, RPC_E_CHANGED_MODE},
        {false, 0, S_OK},
        {true, COINIT_APARTMENTTHREADED, S_OK}}},  // left after one uninitialize: a new model is fine
      {"count of two needs two", 
       {{true, COINIT_MULTITHREADED, S_OK},
        {true, COINIT_MULTITHREADED, S_FALSE},
        {false, 0, S_OK},
        {true, COINIT_APARTMENTTHREADED, RPC_E_CHANGED_MODE},
        {false, 0, S_OK},
        {true, COINIT_APARTMENTTHREADED, S_OK}}},
      {"uninitialize without init does nothing", {{false, 0, S_OK}, {true, COINIT_MULTITHREADED, S_OK}}},
  };
  for (const Case& c : cases) {
    OnNewThread([&] {
      for (const Step& step : c.steps) {
        if (step.init) {
          EXPECT_EQ(CoInitializeEx(nullptr, step.model), step.expected) << c.name;
        } else {
          CoUninitialize();
        }
      }
      // Calls on a count of zero do nothing, so four always bring the thread back outside,
      // whatever the steps left it holding.
      for (int i = 0; i < 4; ++i) CoUninitialize();
    });
  }
  int reserved = 0;
  // A non-null reserved pointer is refused before the thread's record is touched.
  OnNewThread([&] { EXPECT_EQ(CoInitializeEx(&reserved, COINIT_MULTITHREADED), E_INVALIDARG); });
}

TEST(Apartment, ThreadsOutsideAnApartmentJoinALiveMultithreadedOne) {
  OnNewThread([] { EXPECT_FALSE(platform::ThreadMayCallComponents()); });
  OnNewThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_TRUE(platform::ThreadMayCallComponents());
    OnNewThread([] { EXPECT_FALSE(platform::ThreadMayCallComponents()); });  // a single-threaded one takes no one in
    CoUninitialize();
  });
  OnNewThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    OnNewThread([] { EXPECT_TRUE(platform::ThreadMayCallComponents()); });
    CoUninitialize();
    // The only multithreaded member has left, so the shared count is back to zero and new threads
    // are refused again.
    OnNewThread([] { EXPECT_FALSE(platform::ThreadMayCallComponents()); });
  });
  // A member thread that ends without leaving stops counting.
  OnNewThread([] { CoInitializeEx(nullptr, COINIT_MULTITHREADED); });
  // The ended thread's destructor took it out of the shared count, so nothing admits this thread.
  OnNewThread([] { EXPECT_FALSE(platform::ThreadMayCallComponents()); });
}

}  // namespace
