#pragma once

#include <string>

#include "Engine/Application.h"
#include "Game/Namespaces.h"
#include "playtest/Happenings.h"
#include "playtest/Options.h"

/// What each fuzzer defines. An exception that gets out of it is a fault.
void Fuzz(const std::string& input);

/// Throws unless the promise is kept.
void Require(bool kept, const char* promise);

/// An application without scenes, whose settings are never written to disk.
class FuzzedGame final {
 public:
  explicit FuzzedGame(Playtest::Options options = {});

 private:
  Playtest::Happenings happenings_;
  Engine::Application application_;
};
