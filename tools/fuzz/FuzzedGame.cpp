/*
 * Gives the fuzzers their shared ground: the libFuzzer entry point, which hands the raw bytes to
 * Fuzz as a string, a check that throws, and a headless game. The game's settings storage loads
 * nothing and drops what is committed, so no setting reaches a later game through it.
 */
#include "fuzz/FuzzedGame.h"

#include <stdexcept>

#include "Engine/Services/ISettingsStorage.h"
#include "playtest/HeadlessDevice.h"
#include "playtest/TemporaryFolder.h"

using namespace Engine;

namespace {

struct ForgetfulStorage final : ISettingsStorage {
  std::map<std::string, std::string> Load() override { return {}; }
  void Commit(const Changes&) override {}
};

Device FuzzedDevice(Playtest::Options options, Playtest::Happenings& happenings) {
  static const Playtest::TemporaryFolder folder;
  options.data = folder.path;
  Device device = Playtest::HeadlessDevice(options, happenings);
  device.Make<ISettingsStorage, ForgetfulStorage>();
  return device;
}

}  // namespace

void Require(bool kept, const char* promise) {
  // A std::logic_error is a std::exception, so a Require inside a try block that catches those
  // would go unnoticed.
  if (!kept) throw std::logic_error(std::string("Broken: ") + promise);
}

FuzzedGame::FuzzedGame(Playtest::Options options)
    : application_(FuzzedDevice(std::move(options), happenings_)) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz(std::string(data, data + size));
  return 0;
}
