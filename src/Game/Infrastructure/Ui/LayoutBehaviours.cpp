/*
 * Evens out font sizes each frame, switches layouts by locale and rebuilds a layout on activation.
 */
#include "Game/Infrastructure/Ui/LayoutBehaviours.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Drawing/Painter.h"

namespace Corvel::Infrastructure {

void MinFontSizeContraint::LateUpdate() {
  // Sizes of 18, 14 and 16 all become 14; with no fields the starting maximum is never written.
  float smallest = std::numeric_limits<float>::max();
  for (const auto& field : textFields) smallest = std::min(smallest, field->FontSize());
  for (const auto& field : textFields) field->style.size = smallest;
}

void DescriptionLayoutSelector::UpdateLaoutFor(const Locale& locale) const {
  const bool isEnglish = locale == englishLocale;
  Log::Info("[DescriptionLayoutSelector]: isEnglishLocaleSelected: {0}, locale: {1}, englishLocale: {2}",
            isEnglish ? "True" : "False", locale.code, englishLocale.code);
  // Both are set each time, so it does not matter which layout was active before.
  englishLayout->SetActive(isEnglish);
  nonEnglishLayout->SetActive(!isEnglish);
}

void ForceRebuildLayout::OnActivate() {
  RebuildLayout(Owner());
}

}  // namespace Corvel::Infrastructure
