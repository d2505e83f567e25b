#include "Game/Configuration/RemoteConfigRegistry.h"

#include "Engine/Core/Slots.h"

namespace Corvel::Multiplication {

RemoteConfigRegistry& RemoteConfigRegistry::Instance() {
  return Slot<RemoteConfigRegistry>();
}

Subscription RemoteConfigRegistry::Add(IRemoteConfigProperty& property) {
  properties_->push_back(&property);
  return Subscription([list = properties_, listed = &property] { std::erase(*list, listed); });
}

void RemoteConfigRegistry::ReloadValuesForAllSettingsFromConfig(TextMap& changes) {
  // By index, because a subscriber may be the first to use, and so to make, another setting.
  for (std::size_t i = 0; i < Properties().size(); ++i) Properties()[i]->RealodValueFormConfig(changes);
}

}  // namespace Corvel::Multiplication
