/*
 * Tests variables that keep their value in the settings store, and a component that resets one
 * variable when another changes. Stored variables are found by key and not by object, so tests
 * simulate the next run by creating a new asset, often after a restart, and reading its value.
 */
#include "Engine/Services/SettingsStore.h"
#include "Game/Infrastructure/Variables/AssetChoiceSettingsVariable.h"
#include "Game/Infrastructure/Variables/IntegerVariableComponents.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using VariablesTest = EngineTest;

TEST_F(VariablesTest, AChangeIsStoredBeforeItIsHeardAndIsThereInTheNextRun) {
  // A blank key counts as none, so the asset's name makes the key settings_Music.
  const auto music = Asset::Create<SettingsBoolVariable>("Music", true, " ");
  std::vector<std::string> stored;
  const Subscription watching =
      music->Subscribe([&](bool) { stored.push_back(StoredSettings().GetString("settings_Music")); });
  music->Reset();
  music->SetValue(false);
  // The first notification finds nothing stored. At the second, false is already in the store as
  // 0, so listeners can rely on the stored value.
  EXPECT_THAT(stored, testing::ElementsAre("", "0"));

  Asset::Create<SettingsIntegerVariable>("Coins", 5, "Purse")->SetValue(7);
  Restart();
  EXPECT_FALSE(Asset::Create<SettingsBoolVariable>("Music", true)->Value());
  // The key is given explicitly, so the value survives a new asset name.
  EXPECT_EQ(Asset::Create<SettingsIntegerVariable>("Renamed", 5, "Purse")->Value(), 7);
}

TEST_F(VariablesTest, ADateKeepsItsKindAndADamagedOneReadsAsTheEarliest) {
  const auto visit = [] { return Asset::Create<SettingsDateTimeVariable>("Visit", DateTime::MaxValue()); };
  // With nothing stored the earliest date is read, not the initial value given above.
  EXPECT_EQ(visit()->Value(), DateTime());
  int second = 0;
  for (const auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
    // A leap day with seven decimals of a second tests precision. The second goes up each round,
    // so a value left from the round before cannot pass.
    const DateTime written = DateTime::From({2024, 2, 29, 23, 59, ++second, 1'234'567}, kind);
    visit()->SetValue(written);
    Restart();
    EXPECT_EQ(visit()->Value(), written);
    EXPECT_EQ(visit()->Value().kind, kind);
  }
  // Well formed, but February has no 30th day: the value falls back and one error is reported.
  StoredSettings().SetString("settings_Visit", "2024-02-30T00:00:00.0000000Z");
  EXPECT_EQ(visit()->Value(), DateTime());
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(VariablesTest, AChosenAssetIsFoundAgainByItsName) {
  // Creates new assets on each call, so only the name can link a stored choice to an option.
  const auto choiceOf = [](const std::string& first, const std::string& second) {
    const auto initial = Asset::Create<Asset>(first);
    const auto choice = Asset::Create<AssetChoiceSettingsVariable<>>("Hat", initial);
    choice->options = {initial, Asset::Create<Asset>(second)};
    return choice;
  };
  const auto hat = choiceOf("Cap", "Crown");
  EXPECT_EQ(hat->Value()->Name(), "Cap");
  hat->SetValue(hat->options[1]);
  EXPECT_TRUE(storage->Load().contains("settings_Hat"));
  EXPECT_EQ(choiceOf("Cap", "Crown")->Value()->Name(), "Crown");
  // Crown is stored but no longer offered, which gives null and not the initial Cap.
  EXPECT_FALSE(choiceOf("Cap", "Helmet")->Value());
}

TEST_F(VariablesTest, ATargetIsResetOnlyWhileTheResetterIsActive) {
  const auto section = Asset::Create<GlobalIntegerVariable>("Section");
  const auto level = Asset::Create<GlobalIntegerVariable>("Level", 4);
  const auto object = Build([&](SceneObject& root) {
    const auto resetter = root.Add<ResetGlobalIntegerVariable>();
    resetter->source = section;
    resetter->target = level;
  });
  // Building alone resets the target, before the source has changed.
  EXPECT_EQ(level->Value(), 0);
  for (const bool active : {true, false}) {
    object->SetActive(active);
    // Brings the level back to 4, so a 0 afterwards can only come from the resetter.
    level->Reset();
    section->SetValue(section->Value() + 1);
    EXPECT_EQ(level->Value(), active ? 0 : 4);
  }
}

}  // namespace
}  // namespace Corvel::Infrastructure
