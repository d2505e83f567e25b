/*
 * Runs a fuzzed game whose remote configuration address points to a local file, so that a fetch
 * needs no server. Serving writes the document before the game is built, and Fetch then runs
 * frames until the request ends.
 */
#pragma once

#include <fstream>

#include "Game/Configuration/RemoteConfigService.h"
#include "fuzz/FuzzedGame.h"
#include "playtest/TemporaryFolder.h"

/// A game whose server answers with the given document.
class RemoteGame final {
  using Provider = Corvel::Multiplication::CloudServicesProvider;

  static Playtest::Options Serving(const std::string& document) {
    static const Playtest::TemporaryFolder folder;
    const std::string file = folder.path / "remote.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(file, std::ios::binary) << document;
    return {.settings = {{"remoteConfigUrl", "file://" + file}}};
  }

  FuzzedGame game_;

 public:
  explicit RemoteGame(const std::string& document) : game_(Serving(document)) {}

  /// False if the document is refused.
  bool Fetch() {
    const auto fetch = service.InitializeAndFetchConfig({});
    // Ten frames of 0.1 seconds allow one second of game time.
    for (int frame = 0; frame < 10 && !fetch.IsDone(); ++frame) Engine::Application::Current().RunFrame(0.1F);
    Require(fetch.IsDone(), "a fetch ends");
    try {
      fetch.RethrowError();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // Declared after game_, so it is built once the game exists and destroyed before the game is.
  Corvel::Multiplication::RemoteConfigService service{
      std::make_shared<Provider>("fuzz", Engine::CancellationToken()), {}};
};
