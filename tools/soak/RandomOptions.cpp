/*
 * Makes up the build, device and save for one sitting out of a seed. RandomOptions writes a remote
 * configuration to the given path, draws the other options, and points the game to that document
 * by its URL. The draws share one stream, so adding, removing or moving one changes what later
 * draws give for the same seed.
 */
#include "soak/RandomOptions.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Services/Assets.h"
#include "Platform/AssetsFolder.h"
#include "playtest/Chance.h"

namespace Soak {
namespace {

using namespace Engine;
using Playtest::AnyOf;

Json AnyRemoteDocument(Random& chance) {
  Json document = {{"BetaTesters.MinLevelToEnableBeta", AnyOf<int>(chance, {101, 1200})},
                   {"InterviewRequest.BetaButton.InterviewLink", "https://example.com/interview"}};
  for (const char* flag : {"Cinematic.CanSkipIntro", "OnboardingVideo.Enabled", "OnboardingVideo.Skippable",
                           "InterviewRequest.BetaButton.IsEnabled"}) {
    document[flag] = chance.Range(0, 2) == 0;
  }
  // The game reports it as a mistake of the server when both games are promoted.
  document[AnyOf<std::string>(chance, {"YdlButton.Enabled", "FhButton.Enabled"})] = chance.Range(0, 2) == 0;
  return document;
}

/// Beside ordinary levels: a fresh install, the finales, and levels that only a damaged save can have.
std::string AnyLevel(Random& chance) {
  const int section = chance.Range(1, 13);
  const std::string ordinary = std::to_string(section) + "." + std::to_string(chance.Range(1, 7));
  // Repeating an entry raises its odds: the ordinary level, such as 3.4 for section 3, holds four
  // of the ten places, and the empty one two.
  return AnyOf<std::string>(chance,
                            {ordinary, ordinary, ordinary, ordinary, "", "", "2.6", "10.7", "12.7", "99.99"});
}

}  // namespace

Playtest::Options RandomOptions(std::uint32_t seed, const std::filesystem::path& remoteDocument) {
  // RandomPlayer seeds its own moves with the same number, so the bits are flipped here to keep
  // the two streams from running alike.
  Random chance(~seed);
  // The unnamed stream closes at the end of this statement, so the document is complete before a
  // game can read it. Its folder must exist already, as a stream creates none.
  std::ofstream(remoteDocument) << AnyRemoteDocument(chance);
  const std::vector<std::string> shipped = Assets(Platform::AssetsFolder()).ReadJson("locales/index.json");
  const std::string language = AnyOf(chance, shipped);
  return {.seed = seed,
          .size = AnyWindowSize(chance),
          .slowness = AnyOf<int>(chance, {1, 1, 2, 6}),
          .language = AnyOf<std::string>(chance, {language, language, language, "en", "ar"}),
          .level = AnyLevel(chance),
          .offline = chance.Range(0, 5) == 0,
          .settings = {{"store", AnyOf<std::string>(chance, {"GooglePlay", "AppStore", "Amazon", "Huawei",
                                                             "Samsung", "OneStore", "AppStoreChina",
                                                             "AppStoreArabic", "AppStoreSchool"})},
                       {"releaseType", AnyOf<std::string>(chance, {"Production", "Production", "Production",
                                                                   "PreRelease", "Staging", "Editor"})},
                       {"remoteConfigUrl", "file://" + remoteDocument.string()}}};
}

// Also used for resizing in mid-play, so a landscape window may turn into the upright 720 by 1280
// and back.
Vec2 AnyWindowSize(Random& chance) {
  return AnyOf<Vec2>(chance, {{1280, 720}, {1024, 768}, {1680, 720}, {640, 360}, {720, 1280}, {2560, 1440}});
}

}  // namespace Soak
