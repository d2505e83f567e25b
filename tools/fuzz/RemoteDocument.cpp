/*
 * Feeds the raw input as the whole remote document, and checks that a refused one leaves the
 * default configuration in force.
 */
#include "Engine/Services/ICloudServices.h"
#include "Game/App/Rating/RatingConfig.h"
#include "fuzz/RemoteGame.h"

using namespace Engine;

void Fuzz(const std::string& input) {
  RemoteGame game(input);
  Tarnwell::Areas::RatingConfig::Instance();
  if (!game.Fetch()) {
    Require(Service<ICloudServices>().Config().origin == ConfigOrigin::Default,
            "a document is applied whole or not at all");
  }
  game.service.Config().analytics.ConversionLevelsToTrack();
}
