#pragma once

#include "Engine/Core/Device.h"
#include "playtest/Happenings.h"
#include "playtest/Options.h"

namespace Playtest {

/// The desktop's own storage, analytics and network, with no window and no sound. Events and addresses are
/// noted in `happenings`, and no address is opened.
Engine::Device HeadlessDevice(const Options& options, Happenings& happenings);

}  // namespace Playtest
