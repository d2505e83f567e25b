#pragma once

#include "Support/Journey.h"
#include "playtest/Pupil.h"

/// A journey made by a child who knows the tables.
using Child = JourneyOf<Playtest::Pupil>;
