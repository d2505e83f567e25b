/*
 * Keeps a remote value in a reactive property: it is loaded at construction, and a reload sets it
 * again only when the loaded value differs.
 */
#include "Game/Configuration/RemoteConfigProperty.h"

#include <algorithm>

#include "Engine/Core/Device.h"
#include "Engine/Services/ICloudServices.h"
#include "Game/Analytics/PropertyText.h"

namespace Corvel::Multiplication {

// The order of the members matters: loading needs the key and the default, and registration comes
// last, when the value is ready.
template <class T>
RemoteConfigProperty<T>::RemoteConfigProperty(std::string configKeyName, T defaultValue)
    : configKeyName_(std::move(configKeyName)),
      defaultValue_(std::move(defaultValue)),
      property_(LoadValueFromConfig()),
      registration_(RemoteConfigRegistry::Instance().Add(*this)) {}

template <class T>
std::string RemoteConfigProperty<T>::ToString() const {
  return PropertyText(Value());
}

template <class T>
void RemoteConfigProperty<T>::RealodValueFormConfig(TextMap& changes) {
  const T fresh = LoadValueFromConfig();
  if (fresh == Value()) return;
  std::string key = configKeyName_;
  // The record of changes uses underscores: "FhButton.Enabled" becomes "FhButton_Enabled".
  std::ranges::replace(key, '.', '_');
  changes.Add(key, PropertyText(fresh));
  property_.SetValue(fresh);
}

template <class T>
T RemoteConfigProperty<T>::LoadValueFromConfig() const {
  return Service<ICloudServices>().Config().Get(configKeyName_, defaultValue_);
}

// The template bodies are visible only here, so another value type needs its own line or it will
// not link.
template class RemoteConfigProperty<bool>;
template class RemoteConfigProperty<int>;
template class RemoteConfigProperty<std::string>;

}  // namespace Corvel::Multiplication
