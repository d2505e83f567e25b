#pragma once

#include <string>

#include "playtest/Driver.h"

/// Holds the game still and reads its screen in every language, in windows of 4:3, 21:9, 1:1, 2:3 and 16:9.
/// The test fails for a text that does not fit, is too small to read, stays English or has the wrong digits.
///
/// A game in a language that runs from the right is read in that language alone, as some screens are turned
/// round only when they are built. With PROOFS set to a folder, a picture of each screen is left there.
void ReadInEveryLanguage(Playtest::Driver& game, const std::string& screenName);
