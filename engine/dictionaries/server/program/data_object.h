#pragma once
// A dictionary server object of one client on the bus: the blocks of one
// operation, carried out in order on a worker thread. Failed HRESULTs are
// answered as their D-Bus errors.

#include <memory>
#include <string>

#include "dbus/org.tavmor.IDataObject_adaptor.h"
#include "engine/transport/bus_connection.h"
#include "engine/transport/served_objects.h"

namespace engine::dictserver {

class DataObject final : public transport::ServedAdaptor<org::tavmor::IDataObject_adaptor> {
 public:
  // Dictionaries are looked for below `programDirectory` (ending in "/").
  DataObject(transport::ObjectServer& server, const transport::BusLoop& loop, const std::string& path,
             std::string owner, const std::string& programDirectory);
  ~DataObject() override;

 private:
  struct State;

  void SetData(sdbus::Result<>&& result, std::string format, std::vector<std::uint8_t> block) override;
  void GetData(sdbus::Result<std::vector<std::uint8_t>>&& result, std::string format) override;

  const transport::BusLoop& loop_;
  std::shared_ptr<State> state_;
};

// The program: registers or unregisters itself when asked, else serves until
// its last object has gone. The exit status is 0 on success.
int DictionaryServerMain(int argc, const char* const* argv);

}  // namespace engine::dictserver
