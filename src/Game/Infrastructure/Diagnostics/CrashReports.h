#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

namespace EnableErrorAttachments {

/// Has crash reports carry the latest lines of the log. To be called once, after the first scene has loaded.
void InitializeOnLoad();

}  // namespace EnableErrorAttachments

/// From its start on, every unhandled exception becomes a crash report.
class EnableUnhandledExceptionsReporting final : public Component {
  void Start() override;
};

}  // namespace Corvel::Infrastructure
