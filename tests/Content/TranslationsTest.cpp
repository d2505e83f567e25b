/*
 * Compares the translation tables with each other and with the keys that the game uses. One test
 * holds each locale against English; the other gathers keys from the source text and the
 * curriculum and holds English against them. Both cross off what they have matched, so that
 * leftovers show up as errors too.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Content/World/Place.h"
#include "Engine/Core/Device.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Services/Assets.h"
#include "Game/Player/GameMode.h"
#include "Game/Problems/Curriculum.h"
#include "Platform/AssetsFolder.h"
#include "Support/EngineTest.h"

namespace Content {
namespace {

using namespace testing;
using Translations = EngineTest;
using Table = std::map<std::string, std::string>;

Table TableOf(const std::string& code) {
  return Service<Assets>().ReadJson("locales/" + code + ".json").get<Table>();
}

// Returns what the first group captured, so a pattern needs one pair of capturing brackets around
// the wanted part.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// The literals of the game's code that are shaped like a key.
std::set<std::string> KeysInTheCode() {
  const std::regex literal(R"re("([a-z]+\.[a-zA-Z0-9]+)")re");
  // The sources are read as the test runs, so they must lie beside the assets folder.
  const auto sources = std::filesystem::canonical(Platform::AssetsFolder()).parent_path() / "src/Content";
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    std::ifstream file(entry.path());
    for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
      // An included header such as "name.h" would look like a key.
      if (line.find('"') == std::string::npos || line.starts_with("#include")) continue;
      for (const std::string& key : Matches(line, literal)) keys.insert(key);
    }
  }
  // Asset names such as "rewards.json" have the shape of a key as well.
  std::erase_if(keys, [](const std::string& key) { return key.ends_with(".json"); });
  return keys;
}

TEST_F(Translations, EveryLocaleHasTheEnglishKeysPlaceholdersAndTags) {
  // The closing bracket is optional, so an unclosed "{0" is still caught, with the text after it,
  // and differs from the English "{0}".
  const std::regex mark(R"((\{[^}]*\}?|<[^>]*>?))");
  const Table english = TableOf("en");
  for (const Locale& locale : Localization::Instance().AvailableLocales()) {
    SCOPED_TRACE(locale.code);
    Table rest = TableOf(locale.code);
    for (const auto& [key, original] : english) {
      // Indexing adds an empty text for a missing key, so one check covers both missing and empty
      // ones.
      EXPECT_NE(rest[key], "") << key;
      // Word order varies between languages, so the marks may move but not change in number or
      // content.
      EXPECT_THAT(Matches(rest[key], mark), UnorderedElementsAreArray(Matches(original, mark))) << key;
      rest.erase(key);
    }
    // What is left are keys that English lacks.
    EXPECT_THAT(rest, IsEmpty());
  }
}

TEST_F(Translations, EnglishHasJustTheKeysThatTheGameUses) {
  std::set<std::string> used = KeysInTheCode();
  // These are put together as the game runs.
  used.insert({"mode.x10", "mode.x12", "mode.Custom", "beta.text", "interview.text", "promotion.division",
               "promotion.fractions"});
  for (const CurriculumSection& section : Curriculum::For(GameMode::x12).sections) {
    used.insert({PlaceNamed(section.place).Name().key, PlaceNamed(section.place).MonsterName().key});
  }
  // Erasing returns 0 for a key that nothing uses, and leaves behind the used keys that have no
  // text.
  for (const auto& [key, text] : TableOf("en")) EXPECT_TRUE(used.erase(key)) << key << " is not used";
  EXPECT_THAT(used, IsEmpty()) << "These have no English text";
}

}  // namespace
}  // namespace Content
