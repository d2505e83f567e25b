/*
 * Creates the game's stored state and hands out references to it. Mode and digit format are
 * reactive properties that write their own changes to the settings, while progress, statistics and
 * custom mode come from their classes' Load. The level plan follows the mode, so setting the mode
 * is enough to replace it.
 */
#include "Game/Player/GameState.h"

#include "Engine/Core/Slots.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Services/SettingsStore.h"
#include "Engine/Text/Digits.h"
#include "Game/Player/CustomModeState.h"
#include "Game/Player/GameMode.h"
#include "Game/Player/GameNumbersFormat.h"
#include "Game/Player/LevelsProgressState.h"
#include "Game/Player/PlayerStatistics.h"
#include "Game/Problems/SectionConfigurationLoader.h"

namespace Corvel::Multiplication {
namespace {

template <class Enum>
struct StoredEnum {
  StoredEnum(const char* key, Enum fallback) : property(StoredSettings().GetEnum(key, fallback)) {
    // Holds the key as a bare pointer, which must stay valid as long as the subscription; the
    // callers here pass string literals.
    subscriptions +=
        property.Subscribe([key](Enum value) { StoredSettings().SetString(key, NameOf(value)); });
  }

  ReactiveProperty<Enum> property;
  // Declared after the property so that it is destroyed first and no handler outlives the value it
  // watches.
  Subscription subscriptions;
};

struct StoredNumbersFormat final : StoredEnum<GameNumbersFormat> {
  StoredNumbersFormat() : StoredEnum("GameState.NumbersFormat", GameNumbersFormat::Normal) {
    subscriptions += property.Subscribe(
        [](GameNumbersFormat format) { SetEastArabicDigits(format == GameNumbersFormat::EastArabic); });
    // The handler holds `this`, so the object must stay in place while the subscription lasts.
    subscriptions += Localization::Instance().selectedLocaleChanged.Subscribe([this](const Locale& locale) {
      // Going through SetValue lets the two subscriptions above store the reset and switch the
      // digits back.
      if (locale.code != "ar") property.SetValue(GameNumbersFormat::Normal);
    });
  }
};

struct PlanOfCurrentMode {
  ReactiveProperty<std::shared_ptr<const ISectionConfiguration>> property;
  // Uses the property, so it has to be declared after it. Each mode is turned into its plan by
  // LoadFor.
  Subscription following =
      property.Follow(GameState::Mode().Observe().Select(SectionConfigurationLoader::LoadFor));
};

}  // namespace

ReactiveProperty<GameNumbersFormat>& GameState::NumbersFormat() {
  return Slot<StoredNumbersFormat>().property;
}

ReactiveProperty<GameMode>& GameState::Mode() {
  // Without a stored mode the game is in x12, the mode whose keys have no prefix.
  return Lazy([] { return StoredEnum("GameState.GameMode", GameMode::x12); }).property;
}

LevelsProgressState& GameState::Progress() {
  return Lazy([] { return LevelsProgressState::Load(); });
}

PlayerStatistics& GameState::Statistics() {
  return Lazy([] { return PlayerStatistics::Load(); });
}

CustomModeState& GameState::CustomModeSettings() {
  return Lazy([] { return CustomModeState::Load(); });
}

const ReactiveProperty<std::shared_ptr<const ISectionConfiguration>>& GameState::SectionsConfiguration() {
  return Slot<PlanOfCurrentMode>().property;
}

bool GameState::UsesEastArabicNumbers() {
  return NumbersFormat().Value() == GameNumbersFormat::EastArabic;
}

bool GameState::IsRTLLanguage() {
  return Localization::Instance().SelectedLocale().IsRightToLeft();
}

}  // namespace Corvel::Multiplication
