/*
 * Holds the switch for east-Arabic digits and converts text unit by unit, whether or not the
 * switch is on.
 */
#include "Engine/Text/Digits.h"

#include "Engine/Core/Slots.h"

namespace Engine {
namespace {

bool& EastArabicSwitch() {
  return Lazy([] { return false; });
}

}  // namespace

void SetEastArabicDigits(bool on) {
  EastArabicSwitch() = on;
}

bool UsesEastArabicDigits() {
  return EastArabicSwitch();
}

std::u16string WithEastArabicDigits(std::u16string text) {
  constexpr char16_t EastArabicZero = u'\u0660';
  for (char16_t& unit : text) {
    // The ten digits lie in the same order from U+0660 on, so '7' becomes U+0667 and the length
    // stays the same.
    if (unit >= u'0' && unit <= u'9') unit = static_cast<char16_t>(EastArabicZero + (unit - u'0'));
  }
  return text;
}

}  // namespace Engine
