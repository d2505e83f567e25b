/*
 * Checks that scene objects bound to the locale or the store follow its value. The tests build a
 * machine of named children through Alternative, change the selected locale or the overridden
 * store, and read back the name of the current state's owner, the active flag of a bound object,
 * or the font of a text.
 */
#include <gmock/gmock.h>

#include "Engine/Services/BuildSettings.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Localization/BoundStates.h"
#include "Game/Localization/TextFieldFontLocalizer.h"
#include "Support/EngineTest.h"

namespace Corvel::Infrastructure {
namespace {

using testing::Contains;

class BoundStatesTest : public EngineTest {
 protected:
  static void Select(const std::string& code) { Localization::Instance().SelectLocale({code}); }

  template <class Bound>
  static Ref<Bound> Alternative(SceneObject& machine, const std::string& name) {
    const auto child = machine.AddChild(name);
    const auto state = child->Add<State>();
    // The first alternative added creates the machine and becomes its initial state, so the order
    // of the calls matters: a locale machine starts on "de", not on "en".
    if (!machine.Get<StateMachine>()) machine.Add<StateMachine>()->initialState = state;
    return child->Add<Bound>();
  }

  Ref<SceneObject> LocaleMachine(const std::optional<Locale>& defaultLocale) {
    return Build([&](SceneObject& machine) {
      machine.name = "Flags";
      for (const char* code : {"de", "en"}) Alternative<LocalizationState>(machine, code)->locale = {code};
      machine.Add<LocalizationStateMachine>()->defaultLocale = defaultLocale;
    });
  }

  static std::string Shown(const SceneObject& machine) {
    return machine.Get<StateMachine>()->CurrentState()->Owner().name;
  }
};

TEST_F(BoundStatesTest, ALocaleMachineFollowsTheLanguageAndCatchesUpAfterAPause) {
  Select("fr");
  const auto machine = LocaleMachine(Locale{"en"});
  EXPECT_EQ(Shown(machine), "en");
  Select("de");
  EXPECT_EQ(Shown(machine), "de");

  machine->SetActive(false);
  Select("en");
  // A change made while the machine is inactive must not move it; the new locale is picked up on
  // activation.
  EXPECT_EQ(Shown(machine), "de");
  machine->SetActive(true);
  EXPECT_EQ(Shown(machine), "en");
}

TEST_F(BoundStatesTest, ALocaleWithoutAStateOrADefaultIsAnErrorThatKeepsTheState) {
  const auto machine = LocaleMachine(std::nullopt);
  Select("fr");
  EXPECT_THAT(TakeErrors(), Contains("Failed to find state for fr locale. Flags"));
  // The initial state is "de", so "en" is the state entered before the failed switch to "fr".
  EXPECT_EQ(Shown(machine), "en");
}

TEST_F(BoundStatesTest, ContentFollowsTheStore) {
  // No state is built for Samsung, so that row has to end on defaultStore. Amazon is the initial
  // state and is expected in neither row, so a machine that never switched would fail both.
  for (const auto& [store, expected] : {std::pair{"Huawei", "Huawei"}, {"Samsung", "GooglePlay"}}) {
    Service<BuildSettings>().Override("store", store);
    const auto machine = Build([](SceneObject& root) {
      for (const Store each : {Store::Amazon, Store::Huawei, Store::GooglePlay}) {
        Alternative<StoreSpecificState>(root, NameOf(each))->store = each;
      }
      root.Add<StoreSpecificStateMachine>()->defaultStore = Store::GooglePlay;
      root.AddChild("Notice")->Add<StoreSpecificComponent>()->stores = {Store::Huawei};
    });
    EXPECT_EQ(Shown(machine), expected);
    EXPECT_EQ(machine->Find("Notice")->IsActive(), std::string(store) == "Huawei");
  }
}

TEST_F(BoundStatesTest, TheAuthoredFontSurvivesASecondActivationInVietnamese) {
  const auto label = Build([](SceneObject& root) {
    const auto localizer = root.Add<TextFieldFontLocalizer>();
    localizer->textField = root.Add<Text>();
    localizer->fontsRegistry = Asset::Create<FontsRegistry>("Fonts");
  });
  Select("vi");
  label->SetActive(false);
  // The label already has the Vietnamese font when it is activated again. Taking that font for the
  // authored one would leave "en" with nothing to go back to.
  label->SetActive(true);
  EXPECT_EQ(label->Get<Text>()->style.font, Font::Vietnamese());
  Select("en");
  EXPECT_EQ(label->Get<Text>()->style.font, Font::Default());
}

}  // namespace
}  // namespace Corvel::Infrastructure
