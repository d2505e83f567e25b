#pragma once

namespace Corvel::Multiplication::IntegerExtensions {

template <class Action>
void Repeat(int count, Action action) {
  for (int i = 0; i < count; ++i) action();
}

/// For exponents from 0 on. Overflow wraps round.
int IntPower(int x, int pow);

int NumberOfDigits(int number);
bool IsTwoDigitsNumber(int number);
/// True for every number below 1.
bool IsAllDigitsAreUnique(int number);
/// For numbers from 1 on. A leading zero falls away: 40 gives 4.
int SwapFirstWithLastDigits(int number);

}  // namespace Corvel::Multiplication::IntegerExtensions
