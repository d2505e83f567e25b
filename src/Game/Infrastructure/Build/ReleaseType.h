#pragma once

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// Whom a build is made for, from its developers to the public.
BOOST_DEFINE_ENUM_CLASS(ReleaseType, Editor, Staging, PreRelease, Production)

namespace ReleaseTypeExtensions {

constexpr bool SupportDevelopmentMode(ReleaseType type) {
  return type != ReleaseType::Production;
}

/// Whether a tester may pick the remote-configuration environment at start.
constexpr bool SupportDevelopmentStatupOptionSelection(ReleaseType type) {
  return type == ReleaseType::Editor || type == ReleaseType::Staging;
}

constexpr bool SupportTestDistribution(ReleaseType type) {
  return type != ReleaseType::Production;
}

}  // namespace ReleaseTypeExtensions
}  // namespace Corvel::Infrastructure
