#pragma once

#include "Engine/Reactive/Observable.h"
#include "Game/Namespaces.h"

// What a binding does to the values that pass through it.

namespace Corvel::Infrastructure {

inline Observable<bool> DefaultBooleanFilter(const Observable<bool>& values) {
  return values;
}

inline Observable<bool> InvertedBooleanFilter(const Observable<bool>& values) {
  return values.Select(std::logical_not<>());
}

}  // namespace Corvel::Infrastructure
