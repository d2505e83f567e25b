#pragma once

#include <stdexcept>
#include <string>

#include "Game/Namespaces.h"

namespace Engine {
class BuildSettings;
}

/// A mistyped build setting is found out at start, with its name and value, rather than by a screen that
/// waits for ever later on. Each setting that the game reads has a kind of value that it can use.
namespace Corvel::Infrastructure {

/// Throws `std::invalid_argument` for the first setting that is missing or holds a value of the wrong kind.
void CheckBuildSettings(const BuildSettings& settings);

/// "The build setting 'store' cannot be 'Foo'."
std::invalid_argument UnusableBuildSetting(const std::string& name, const std::string& value);

}  // namespace Corvel::Infrastructure
