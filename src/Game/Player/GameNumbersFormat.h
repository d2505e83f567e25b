/*
 * Names the two digit formats; the settings store these very names.
 */
#pragma once

#include "Engine/Core/EnumName.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

BOOST_DEFINE_ENUM_CLASS(GameNumbersFormat, Normal, EastArabic)

}  // namespace Corvel::Multiplication
