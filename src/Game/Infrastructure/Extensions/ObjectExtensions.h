#pragma once

namespace Corvel::Infrastructure::ObjectExtensions {

/// Fills a field at its first use: `initializationAction` runs only while the accessor finds it empty.
template <class Accessor, class Action>
decltype(auto) GetField(Accessor fieldAccessor, Action initializationAction) {
  if (!fieldAccessor()) initializationAction();
  return fieldAccessor();
}

}  // namespace Corvel::Infrastructure::ObjectExtensions
