#pragma once

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// How the child answers: by choosing one of four options, or by typing on the keypad.
BOOST_DEFINE_ENUM_CLASS(InputType, Choice, Input)

constexpr int NumberOfProblemsToGenerate(InputType inputType) {
  return inputType == InputType::Choice ? 8 : 6;
}

}  // namespace Corvel::Multiplication
