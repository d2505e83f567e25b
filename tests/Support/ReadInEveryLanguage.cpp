/*
 * Reads one screen in a series of languages, at five window sizes each, and reports texts that
 * break the rules on fit, size, digits or translation. One Reading serves the whole run: it first
 * maps English texts to their keys and finds the texts it must rewrite itself, then remembers what
 * it has reported. Game time stands still meanwhile, and the game ends in its own language with
 * its old time scale.
 */
#include "Support/ReadInEveryLanguage.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Device.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Locale/LocalizedString.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/Assets.h"
#include "Engine/Text/Digits.h"
#include "Engine/Text/Text.h"

namespace {

using namespace Engine;

/// In design pixels.
constexpr float SmallestLegibleSize = 14;
/// A cell of the statistics has to hold a date and a time.
constexpr float SmallestSizeInACell = 12;
const Vec2 UsualWindow{1280, 720};

/// Written when they come up, on screens from which no language can be picked.
const std::set<std::string> WrittenOnce{"SpokenLine", "Tip", "Price"};
const std::set<std::string> WithWesternDigits{"contact.version", "Digits", "Typed"};

class Reading final {
 public:
  Reading(Playtest::Driver& game, std::string screenName) : game_(game), screenName_(std::move(screenName)) {
    const Json english = Service<Assets>().ReadJson("locales/en.json");
    // Turns the table round, from text to key. If two keys share an English text, the one read
    // last wins.
    for (const auto& [key, text] : english.items()) keyOfEnglish_[text] = key;
    for (const auto& text : SceneManager::Instance().ActiveRoot().GetAllBelow<Text>(Search::ActiveOnly)) {
      // The key is found by the English wording, so a text that shows another language at this
      // moment is not collected.
      if (WrittenOnce.contains(text->Owner().name) && keyOfEnglish_.contains(text->text)) {
        writtenOnce_.emplace_back(text, keyOfEnglish_[text->text]);
      }
    }
  }

  void In(const Locale& locale) {
    Localization::Instance().SelectLocale(locale);
    // The usual window comes last, so a picture taken after this call has that size.
    for (const Vec2 window :
         {Vec2(1024, 768), Vec2(1680, 720), Vec2(1000, 1000), Vec2(800, 1200), UsualWindow}) {
      game_.Resize(window);
      // These texts do not follow a change of language, so they are written anew before each look.
      for (const auto& [text, key] : writtenOnce_) text->text = LocalizedString{key}.Get();
      for (const auto& text : game_.Look().texts) {
        const std::string fault = FaultOf(text);
        // A wording is remembered only once it has a fault, and is then reported a single time,
        // however many windows or languages it fails in.
        if (fault.empty() || !reported_.insert(text.text).second) continue;
        ADD_FAILURE() << fmt::format("{} in {} at {}x{}: {} \"{}\" {}", screenName_, locale.code, window.x,
                                     window.y, text.name, text.text, fault);
      }
    }
  }

 private:
  std::string FaultOf(const Playtest::SeenText& seen) const {
    if (!seen.fits) return "does not fit";
    const float smallest = seen.name.starts_with("Cell_") ? SmallestSizeInACell : SmallestLegibleSize;
    if (seen.fontSize < smallest) return fmt::format("has shrunk to {:.1f}", seen.fontSize);
    if (UsesEastArabicDigits() && !WithWesternDigits.contains(seen.name) &&
        seen.text.find_first_of("0123456789") != std::string::npos) {
      return "has western digits";
    }
    const auto key = keyOfEnglish_.find(seen.text);
    // An English wording is no fault where the translation is the same: "OK" passes if the
    // language also has "OK" under that key.
    const bool staysEnglish = key != keyOfEnglish_.end() && LocalizedString{key->second}.Get() != seen.text;
    return staysEnglish ? "is still English" : "";
  }

  Playtest::Driver& game_;
  std::string screenName_;
  std::map<std::string, std::string> keyOfEnglish_;
  std::vector<std::pair<Ref<Text>, std::string>> writtenOnce_;
  std::set<std::string> reported_;
};

}  // namespace

void ReadInEveryLanguage(Playtest::Driver& game, const std::string& screenName) {
  const float timeScale = std::exchange(Frames().timeScale, 0);
  const Locale own = Localization::Instance().SelectedLocale();
  // Changing to other languages is left out when the game's own runs from the right.
  const std::vector<Locale> locales =
      own.IsRightToLeft() ? std::vector{own} : Localization::Instance().AvailableLocales();

  Reading reading(game, screenName);
  for (const Locale& locale : locales) {
    reading.In(locale);
    if (const char* folder = std::getenv("PROOFS")) {
      // The suffix keeps pictures of one language in both kinds of digits from overwriting each
      // other.
      const char* digits = UsesEastArabicDigits() ? "-east" : "";
      game.Shot(fmt::format("{}/{}.{}{}.png", folder, screenName, locale.code, digits));
    }
  }
  // The last language read is still selected, so the own one is read again unless it came last.
  // With English as own and a list of English, then French, this goes back to English.
  if (locales.back() != own) reading.In(own);
  Frames().timeScale = timeScale;
}
