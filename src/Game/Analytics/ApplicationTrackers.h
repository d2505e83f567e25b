#pragma once

#include "Engine/Async/Task.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Counts the starts of the game in the stored settings.
namespace ApplicationOpeningTracker {

/// Counts this start. To be called once, after the first scene has loaded.
void InitializeOnLoad();

int NumberOfOpenings();
void SetNumberOfOpenings(int count);

}  // namespace ApplicationOpeningTracker

namespace ApplicationLifetimeTracker {

/// Reports the opening and, from then on, every pause, change of focus and the quit. It also has texts
/// follow the stored numbers format.
Task<> Initialize();

}  // namespace ApplicationLifetimeTracker
}  // namespace Corvel::Multiplication
