#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "Support/Journey.h"
#include "playtest/Pupil.h"
#include "playtest/TemporaryFolder.h"

/// A journey by someone who can do the gate's sum, in a game whose remote configuration the test writes.
class ParentsJourney : public Journey {
 protected:
  void LaunchAtMap(Playtest::Options options = {}, const nlohmann::json& remote = nlohmann::json::object()) {
    const std::string document = folder_.path / "remote.json";
    std::ofstream(document) << remote;
    options.settings["remoteConfigUrl"] = "file://" + document;
    Launch(options);
    WaitForScene("StartPlaying");
    game->Load("map");
    game->Wait(1);
  }

  void PassGate() {
    WaitUntil("the gate", [&] { return CanTap("0"); });
    // The sum is written in the digits of the build's store.
    const std::vector<int> terms = Playtest::NumbersIn(Read("GateQuestion").value());
    const int answer = terms.at(0) + terms.at(1);
    for (const char digit : std::to_string(answer)) game->Tap(std::string(1, digit));
    game->Wait(1);
  }

  void OpenParentsPage(const std::string& tab) {
    Press("ParentsButton");
    PassGate();
    Press(tab);
  }

  /// Presses a button of a dialog, and waits for the dialog to go.
  void Choose(const std::string& button) {
    Press(button);
    game->Wait(0.6F);
  }

  const std::vector<std::string>& Urls() const { return game->happenings.urls; }

 private:
  Playtest::TemporaryFolder folder_;
};
