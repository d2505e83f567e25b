/*
 * Couples a drop-down box with the component that handles the languages. The choice is stored
 * under the key that `DeviceLanguageLocaleSelector` defines, so both sides must go on using the
 * same one.
 */
#include "Content/Modes/LanguageList.h"

#include "Content/Assets/SharedAsset.h"
#include "Game/Infrastructure/Variables/SettingsVariable.h"
#include "Game/Localization/DeviceLanguageLocaleSelector.h"
#include "Game/Localization/LocaleDropdown.h"

namespace Content {

Ref<Dropdown> LanguageList(SceneObject& parent, Vec2 size) {
  auto box = DropdownBox(parent, "LanguageDropdown", size);
  auto list = box->Owner().Add<LocaleDropdown>();
  list->dropdown = box;
  list->localizationCode =
      SharedAsset<SettingsStringVariable>("LocaleCode", "", DeviceLanguageLocaleSelector::SelectedLocaleKey);
  return box;
}

}  // namespace Content
