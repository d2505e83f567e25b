#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TextMap.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

class IRemoteConfigProperty {
 public:
  virtual ~IRemoteConfigProperty() = default;

  virtual const std::string& ConfigKeyName() const = 0;
  /// The text of its value.
  virtual std::string ToString() const = 0;
  /// Takes the configuration's value. One that is new is added to `changes`, and subscribers hear of it.
  virtual void RealodValueFormConfig(TextMap& changes) = 0;
};

/// Every remote setting there is, in the order in which they were made.
class RemoteConfigRegistry final {
 public:
  static RemoteConfigRegistry& Instance();

  /// Lists the setting for as long as the subscription is kept.
  Subscription Add(IRemoteConfigProperty& property);
  const std::vector<IRemoteConfigProperty*>& Properties() const { return *properties_; }

  void ReloadValuesForAllSettingsFromConfig(TextMap& changes);

 private:
  using List = std::vector<IRemoteConfigProperty*>;

  std::shared_ptr<List> properties_ = std::make_shared<List>();
};

}  // namespace Corvel::Multiplication
