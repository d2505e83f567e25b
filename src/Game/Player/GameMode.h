#pragma once

#include <string>

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"
#include "Game/Problems/Fact.h"

namespace Corvel::Multiplication {

/// The tables up to 10 × 10, those up to 12 × 12, or factors of a parent's choice on the levels of `x12`.
BOOST_DEFINE_ENUM_CLASS(GameMode, x10, x12, Custom)

constexpr int LargestFactorOf(GameMode mode) {
  return mode == GameMode::x10 ? 10 : LargestFactor;
}

/// What sets the stored keys of a mode apart; nothing for the default one.
std::string SettingsPrefixKeyName(GameMode mode);

}  // namespace Corvel::Multiplication
