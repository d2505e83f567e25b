/*
 * Feeds the input as the rating list inside a remote document, and checks that each level parsed
 * from it survives being written and read again.
 */
#include <nlohmann/json.hpp>

#include "Game/App/Rating/RatingConfig.h"
#include "fuzz/RemoteGame.h"

using namespace Tarnwell::Areas;

void Fuzz(const std::string& input) {
  const nlohmann::json document = {{"RateUs.LevelsToShowRateUsDialog3", input}};
  // The input need not be valid UTF-8, on which dump throws by default; replace writes a
  // substitute character instead.
  RemoteGame game(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Require(game.Fetch(), "any text is accepted as the list");

  std::map<LevelDescriptor, RateUsDialogType> levels;
  try {
    levels = RatingConfig::Instance().LevelsToShowRateUsDialog();
  } catch (const std::exception&) {
    return;  // The game reports a list that it cannot read, and asks for no rating.
  }
  for (const auto& [level, dialog] : levels) {
    Require(LevelDescriptor::Parse(level.ToString()) == level, "a level reads as it is written");
  }
}
