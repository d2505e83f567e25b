#pragma once

#include <string>

namespace Engine {

/// While on, every `Text` but those with `keepDigits` draws 0 to 9 as east-Arabic digits.
void SetEastArabicDigits(bool on);
bool UsesEastArabicDigits();

std::u16string WithEastArabicDigits(std::u16string text);

}  // namespace Engine
