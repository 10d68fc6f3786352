#include "engine/transport/served_objects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/transport/bus_connection.h"
#include "testkit/private_bus.h"

namespace engine::transport {
namespace {

constexpr const char* kClassPath = "/org/tavmor/Test/Toy";
constexpr const char* kFactory = "org.tavmor.IClassFactory";
constexpr const char* kUnknown = "org.tavmor.IUnknown";

std::atomic<int> g_liveToys{0};

class Toy final : public ServedAdaptor<> {
 public:
  Toy(ObjectServer& server, const std::string& path, std::string owner)
      : ServedAdaptor(server, path, std::move(owner)) {
    ++g_liveToys;
    registerAdaptor();
  }
  ~Toy() override {
    unregisterAdaptor();
    --g_liveToys;
  }
};

// A client: its own connection and loop.
struct Client {
  Client() : connection(OpenSessionBus()), loop(*connection) {}
  std::string Create(const std::string& server) {
    sdbus::ObjectPath path;
    RemoteObject(loop, server, kClassPath).Call(kFactory, "CreateInstance") >> path;
    return path;
  }
  std::unique_ptr<sdbus::IConnection> connection;
  BusLoop loop;
};

HRESULT FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const BusCallError& error) {
    return error.hr();
  }
  return S_OK;
}

class ObjectServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bus_ = new testkit::PrivateBus; }
  static void TearDownTestSuite() {
    delete bus_;
    bus_ = nullptr;
  }

  void SetUp() override {
    ASSERT_FALSE(bus_->address().empty()) << bus_->error();
    connection_ = OpenSessionBus();
    server_.emplace(*connection_, module_);
    module_.SetQuitHandler([this] { quit_ = true; });
    server_->WatchClients();
    server_->ExportClass(kClassPath, [this](const std::string& path, const std::string& owner) -> std::unique_ptr<ServedObject> {
      if (failNext_) throw HResultError(static_cast<HRESULT>(0x80AB0001u));
      return std::make_unique<Toy>(*server_, path, owner);
    });
    name_ = "org.tavmor.Test.Toy" + std::to_string(++serial_);
    server_->GiveNameBackWhenStopping(name_);
    connection_->requestName(name_);
    loop_.emplace(*connection_);
  }
  void TearDown() override {
    loop_.reset();
    server_.reset();
    connection_.reset();
    EXPECT_EQ(g_liveToys.load(), 0);
  }

  static testkit::PrivateBus* bus_;
  static inline int serial_ = 0;
  platform::ServerModule module_;
  std::unique_ptr<sdbus::IConnection> connection_;
  std::optional<ObjectServer> server_;
  std::optional<BusLoop> loop_;
  std::string name_;
  std::atomic<bool> quit_{false};
  bool failNext_ = false;
};

testkit::PrivateBus* ObjectServerTest::bus_ = nullptr;

TEST_F(ObjectServerTest, ObjectsBelongToTheirCreator) {
  Client owner, other;
  const std::string first = owner.Create(name_);
  const std::string second = owner.Create(name_);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(std::string(kClassPath) + "/", 0), 0u);
  EXPECT_EQ(server_->LiveObjects(), 2u);
  EXPECT_EQ(module_.LockCount(), 2);
  EXPECT_TRUE(OffersInterface(owner.loop, name_, first, kUnknown));
  EXPECT_FALSE(OffersInterface(owner.loop, name_, first, "org.tavmor.Nothing"));
  EXPECT_FALSE(OffersInterface(owner.loop, name_, "/nowhere", kUnknown));

  // Someone else may not release it.
  EXPECT_EQ(FailureOf([&] { RemoteObject(other.loop, name_, first).Call(kUnknown, "Release"); }), E_ACCESSDENIED);
  RemoteObject(owner.loop, name_, first).Call(kUnknown, "Release");
  ASSERT_TRUE(testkit::Eventually([&] { return g_liveToys.load() == 1; }));
  EXPECT_EQ(server_->LiveObjects(), 1u);
  // A released object is gone.
  EXPECT_EQ(FailureOf([&] { RemoteObject(owner.loop, name_, first).Call(kUnknown, "Release"); }),
            RPC_E_DISCONNECTED);
  EXPECT_FALSE(quit_.load());
}

TEST_F(ObjectServerTest, AClientLeavingTheBusReleasesItsObjectsAndTheServerQuits) {
  Client stays;
  {
    Client leaves;
    leaves.Create(name_);
    leaves.Create(name_);
  }
  // The server's loop releases the last lock after the objects are gone, so
  // the quit comes a moment later than the count reaching zero.
  ASSERT_TRUE(testkit::Eventually([&] { return server_->LiveObjects() == 0 && g_liveToys.load() == 0; }));
  EXPECT_TRUE(testkit::Eventually([&] { return quit_.load(); }));
  EXPECT_EQ(module_.LockCount(), 0);
  // On its way out the server sends creators elsewhere: the name is free by
  // the time the refusal arrives, so the next request goes to whoever takes
  // it next (here no one), however late the program would give it back.
  EXPECT_EQ(FailureOf([&] { stays.Create(name_); }), CO_E_SERVER_STOPPING);
  EXPECT_EQ(FailureOf([&] { stays.Create(name_); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ObjectServerTest, FailuresTravelAsTheirHResult) {
  Client client;
  failNext_ = true;
  EXPECT_EQ(FailureOf([&] { client.Create(name_); }), static_cast<HRESULT>(0x80AB0001u));
  EXPECT_EQ(server_->LiveObjects(), 0u);
  // Nothing owns the name: no server registered for it.
  EXPECT_EQ(FailureOf([&] { client.Create("org.tavmor.Test.NotThere"); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ObjectServerTest, APeerThatLeftGivesADisconnectAtOnce) {
  Client client;
  std::string uniqueName;
  {
    Client gone;
    uniqueName = gone.connection->getUniqueName();
  }
  EXPECT_EQ(FailureOf([&] { RemoteObject(client.loop, uniqueName, "/x").Call(kUnknown, "Release"); }),
            RPC_E_DISCONNECTED);
}

TEST_F(ObjectServerTest, ACallWaitingWhenItsOwnLoopStopsFails) {
  Client client;
  client.Create(name_);
  client.loop.Stop();
  EXPECT_EQ(FailureOf([&] { client.Create(name_); }), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace engine::transport

namespace engine::transport {
namespace {

TEST_F(ObjectServerTest, AClientHoldsAtMostItsShareOfObjects) {
  Client greedy, other;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < ObjectServer::kObjectsPerClient; ++i) paths.push_back(greedy.Create(name_));
  EXPECT_EQ(FailureOf([&] { greedy.Create(name_); }), E_OUTOFMEMORY);
  EXPECT_EQ(server_->LiveObjects(), ObjectServer::kObjectsPerClient);
  // Others are not held back, and a release makes room again.
  EXPECT_EQ(FailureOf([&] { other.Create(name_); }), S_OK);
  RemoteObject(greedy.loop, name_, paths.back()).Call(kUnknown, "Release");
  EXPECT_EQ(FailureOf([&] { greedy.Create(name_); }), S_OK);
}

// Every client of a session bus is the same user: connecting again gives no
// more than the user's share, and a client that leaves gives its calls'
// share back at once, before its dropped calls have left the queue.
TEST_F(ObjectServerTest, CallsWaitingAreLimitedPerClientAndPerUser) {
  constexpr std::size_t kClients = ObjectServer::kPendingCallsPerUser / ObjectServer::kPendingCallsPerClient + 1;
  std::vector<std::unique_ptr<Client>> clients;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<Client>());
    // The second request reaches the server after the bus told it the user.
    clients.back()->Create(name_);
    clients.back()->Create(name_);
    names.push_back(clients.back()->connection->getUniqueName());
  }
  auto admitted = [&](const std::string& owner, std::vector<PendingCall>& held) {
    try {
      held.push_back(server_->Admit(owner));
      return true;
    } catch (const sdbus::Error& error) {
      EXPECT_EQ(HResultFromErrorName(error.getName()), E_OUTOFMEMORY);
      return false;
    }
  };
  std::vector<PendingCall> held;
  for (std::size_t i = 0; i + 1 < kClients; ++i) {
    for (std::size_t call = 0; call < ObjectServer::kPendingCallsPerClient; ++call) {
      ASSERT_TRUE(admitted(names[i], held)) << "client " << i << " call " << call;
    }
    EXPECT_FALSE(admitted(names[i], held)) << "client " << i;
  }
  // The user's share is used up: the last client is refused its first call.
  EXPECT_FALSE(admitted(names.back(), held));
  held.pop_back();
  EXPECT_TRUE(admitted(names.back(), held));
  EXPECT_FALSE(admitted(names.back(), held));
  // A client that leaves takes its calls off the counts.
  clients.front().reset();
  ASSERT_TRUE(testkit::Eventually([&] { return admitted(names.back(), held); }));
  held.clear();
}

// A server asks for its name through its running loop: it gets a free name
// (and keeps one it owns), and is refused, with the reason, a name another
// program owns, rather than waiting in line for it.
TEST(RequestBusName, TakesOnlyAFreeName) {
  testkit::PrivateBus bus;
  ASSERT_FALSE(bus.address().empty()) << bus.error();
  Client first;
  Client second;
  const std::string name = "org.tavmor.Test.Named";
  struct Case {
    Client& asker;
    bool taken;
  };
  const Case cases[] = {
      {first, true},    // free
      {first, true},    // its own already
      {second, false},  // another's
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(RequestBusName(c.asker.loop, name, why), c.taken) << why;
    EXPECT_EQ(why.empty(), c.taken) << why;
  }
  // The refused program is not in line: when the owner gives the name back,
  // nobody owns it.
  ReleaseBusName(first.loop, name);
  bool owned = true;
  RemoteObject(second.loop, "org.freedesktop.DBus", "/org/freedesktop/DBus")
          .Call("org.freedesktop.DBus", "NameHasOwner", name) >>
      owned;
  EXPECT_FALSE(owned);
}

}  // namespace
}  // namespace engine::transport
