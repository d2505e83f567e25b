#pragma once

#include "Game/Namespaces.h"

namespace Corvel::Multiplication::NewInstallationDetector {

/// The bookkeeping of an installation's first run. A failure is logged, and what was done stays done.
void CheckAndUpdateState();

/// Whether this is one of the devices on which the store tries new builds. Never throws.
bool IsGooglePlayTestLab();

}  // namespace Corvel::Multiplication::NewInstallationDetector
