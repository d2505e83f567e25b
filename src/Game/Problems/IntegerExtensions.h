#pragma once

/// The decimal digits of whole numbers.
namespace Corvel::Multiplication::IntegerExtensions {

int NumberOfDigits(int number);
bool IsTwoDigitsNumber(int number);
/// True for every number below 1.
bool IsAllDigitsAreUnique(int number);
/// For numbers from 1 on. A leading zero falls away: 40 gives 4.
int SwapFirstWithLastDigits(int number);

}  // namespace Corvel::Multiplication::IntegerExtensions
