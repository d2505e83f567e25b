/*
 * Hands out the run's shared application states by name, so callers compare and set the same
 * objects; the variable for the current state is made from the playing state.
 */
#pragma once

#include "Content/Assets/SharedAsset.h"
#include "Game/Infrastructure/States/ApplicationState.h"

namespace Content::ApplicationStates {

/// Time and sound stand still.
inline Ref<ApplicationState> Pause() {
  return SharedAsset<ApplicationState>("Pause");
}

inline Ref<ApplicationState> Playing() {
  return SharedAsset<ApplicationState>("Playing");
}

inline Ref<ApplicationStateVariable> Current() {
  return SharedAsset<ApplicationStateVariable>("ApplicationState", Playing());
}

}  // namespace Content::ApplicationStates
