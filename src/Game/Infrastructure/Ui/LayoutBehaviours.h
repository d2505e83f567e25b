#pragma once

#include <vector>

#include "Engine/Locale/Locale.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Infrastructure/Components/LocalizationComponent.h"

// Small components that decide what a panel shows, and how it is laid out.

namespace Corvel::Infrastructure {

/// Caps automatically sized texts at the smallest size that any of them has needed, so that they match.
class MinFontSizeContraint final : public Component {
 public:
  std::vector<Ref<Text>> textFields;

 private:
  void LateUpdate() override;
};

/// Shows one layout in English and another in every other language.
class DescriptionLayoutSelector final : public LocalizationComponent {
 public:
  Ref<SceneObject> englishLayout;
  Ref<SceneObject> nonEnglishLayout;
  Locale englishLocale{"en"};

 private:
  void OnLocalize(const Locale& locale) override { UpdateLaoutFor(locale); }
  void UpdateLaoutFor(const Locale& locale) const;
};

class SceneObjectActivator final : public ReactiveBaseComponent {
 public:
  Ref<SceneObject> objectToActivate;

 private:
  void OnActivate() override { objectToActivate->SetActive(true); }
};

/// Lays its object out at each activation, instead of when it is next drawn.
class ForceRebuildLayout final : public ReactiveBaseComponent {
  void OnActivate() override;
};

/// Marks the object that ticks an entry of a list.
class ItemsListCheckbox final : public Component {};

}  // namespace Corvel::Infrastructure
