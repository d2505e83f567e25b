/*
 * Checks how the starting locale is chosen and how content reacts to it. The first test writes a
 * picked code, a store and a device language, runs the selector, and reads the selected locale.
 * The second builds objects once, then changes the locale and the number format and checks writing
 * direction and digits separately.
 */
#include "Content/Vocabulary/Alternatives.h"
#include "Engine/Locale/Localization.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Services/BuildSettings.h"
#include "Engine/Services/SettingsStore.h"
#include "Game/Localization/DeviceLanguageLocaleSelector.h"
#include "Game/Localization/DirectionStates.h"
#include "Game/Player/GameState.h"
#include "Support/EngineTest.h"

using namespace Corvel::Multiplication;

namespace {

using LocaleChoiceTest = EngineTest;

TEST_F(LocaleChoiceTest, APickedLanguageWinsOverTheStoreAndTheStoreOverTheDevice) {
  struct Case {
    std::string picked, store, device, locale;
  };
  // A blank pick counts as none, so " " with device "uk" gives "ru". A pick is matched without
  // regard to case: "ZH-hant" gives "zh-Hant" even in the Arabic store. An unsupported pick such
  // as "tlh" ends on "en". The Chinese store still lets the device decide the script, so "zh-TW"
  // gives "zh-Hant".
  for (const Case& c : std::vector<Case>{{"", "GooglePlay", "pt_BR", "pt"},
                                         {" ", "GooglePlay", "uk", "ru"},
                                         {"", "GooglePlay", "ca", "es"},
                                         {"", "GooglePlay", "zh", "zh-Hans"},
                                         {"", "GooglePlay", "fi", "en"},
                                         {"", "AppStoreChina", "de", "zh-Hans"},
                                         {"", "AppStoreChina", "zh-TW", "zh-Hant"},
                                         {"", "AppStoreArabic", "de", "ar"},
                                         {"ZH-hant", "AppStoreArabic", "ko", "zh-Hant"},
                                         {"tlh", "GooglePlay", "ko", "en"}}) {
    StoredSettings().SetEncryptedString("App.SelectedLocaleCode", c.picked);
    Service<BuildSettings>().Override("store", c.store);
    Slot<Device>().Make<DeviceLanguage>(c.device);
    // The selector has to run after all three inputs are set, and again for each row.
    DeviceLanguageLocaleSelector::InitializeOnLoad();
    EXPECT_EQ(Localization::Instance().SelectedLocale().code, c.locale) << c.store << " " << c.device;
  }
}

TEST_F(LocaleChoiceTest, ContentFollowsTheDirectionAndTheDigits) {
  Content::Alternatives direction;
  Content::Alternatives digits;
  Build([&](SceneObject& object) {
    direction = Content::ByWritingDirection(object);
    digits = Content::ByNumbersFormat(object);
  });
  // Builds a fresh object per call, unlike the two alternatives above, which must follow changes
  // after they were built. A negative x scale means mirrored.
  const auto mirrors = [&](RevertXScaleOption when) {
    return Build([&](SceneObject& o) { o.Add<RevertXScaleInRTLLocale>()->whenToRevert = when; })->scale.x < 0;
  };
  const auto expect = [&](bool fromRight, bool eastArabic) {
    EXPECT_EQ(mirrors(RevertXScaleOption::RTLLocales), fromRight);
    EXPECT_EQ(mirrors(RevertXScaleOption::OnlyForEastArabicNumbers), eastArabic);
    EXPECT_EQ(direction.other->IsActive(), fromRight);
    EXPECT_EQ(digits.other->IsActive(), eastArabic);
  };

  expect(false, false);
  Localization::Instance().SelectLocale({"ar"});
  // Arabic alone turns the direction but not the digits; those also need the EastArabic format.
  expect(true, false);
  GameState::NumbersFormat().SetValue(GameNumbersFormat::EastArabic);
  expect(true, true);
}

}  // namespace
