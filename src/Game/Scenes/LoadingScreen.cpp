/*
 * Activates a random picture, or the one whose index an earlier screen left in a shared slot.
 */
#include "Game/Scenes/LoadingScreen.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/Random.h"

namespace Corvel::Multiplication {

void LoadingScreen::OnActivate() {
  auto& savedIndex = Lazy([] { return std::optional<int>(); });
  const auto images = imagesContainer->Children();
  const int index = savedIndex ? *savedIndex : Service<Random>().Range(0, static_cast<int>(images.size()));
  // Without the flag the slot is emptied, so a kept index serves one more screen and the next
  // draws again.
  savedIndex = preserveShownImageIndex ? std::optional(index) : std::nullopt;
  images.at(index)->SetActive(true);
}

}  // namespace Corvel::Multiplication
