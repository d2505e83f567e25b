#pragma once

#include <string>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Configuration/RemoteConfigRegistry.h"

namespace Corvel::Multiplication {

/// A value that the server may set, under a dotted key. Read it when it is needed or subscribe to it: an
/// answer can arrive at any time.
template <class T>
class RemoteConfigProperty final : public IRemoteConfigProperty {
 public:
  RemoteConfigProperty(std::string configKeyName, T defaultValue);

  const T& Value() const { return property_.Value(); }
  Subscription Subscribe(Observable<T>::Handler handler) const {
    return property_.Subscribe(std::move(handler));
  }
  Observable<T> Observe() const { return property_.Observe(); }

  const std::string& ConfigKeyName() const override { return configKeyName_; }
  std::string ToString() const override;
  void RealodValueFormConfig(TextMap& changes) override;

 private:
  T LoadValueFromConfig() const;

  std::string configKeyName_;
  T defaultValue_;
  ReactiveProperty<T> property_;
  Subscription registration_;
};

using RemoteConfigBooleanProperty = RemoteConfigProperty<bool>;
using RemoteConfigIntProperty = RemoteConfigProperty<int>;
using RemoteConfigStringProperty = RemoteConfigProperty<std::string>;

}  // namespace Corvel::Multiplication
