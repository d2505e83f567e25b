#pragma once

#include <gmock/gmock.h>

#include "Engine/Scene/SceneManager.h"
#include "playtest/Player.h"

/// A test that plays the whole game as that kind of player. It fails on a logged error left uncleared.
template <class Who>
class JourneyOf : public testing::Test, protected Who {
 protected:
  ~JourneyOf() override { Close(); }

  void Launch(Playtest::Options options = {}) {
    Close();
    this->game.emplace(std::move(options));
  }

  static Engine::SceneObject& Root() { return Engine::SceneManager::Instance().ActiveRoot(); }

 private:
  void Close() {
    if (!this->game) return;
    this->game->Quit();
    EXPECT_THAT(this->game->happenings.errors, testing::IsEmpty());
  }
};

using Journey = JourneyOf<Playtest::Player>;
