#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// Carries out one line of the playtest language, and answers one line of JSON. See docs/playtest.md.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace Playtest
