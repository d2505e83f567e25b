#pragma once

#include "Engine/Locale/LocalizedString.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Keeps the `Text` of its own object in the selected locale. Without a key it leaves the text alone.
class LocalizedText final : public Component {
 public:
  void SetString(LocalizedString string);

 private:
  void OnEnable() override;
  void OnDisable() override { localeChanges_.Clear(); }
  void Write() const;

  LocalizedString string_;
  Subscription localeChanges_;
};

}  // namespace Engine
