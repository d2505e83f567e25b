#pragma once

#include <exception>

#include "Engine/Core/TextMap.h"
#include "Game/Namespaces.h"

/// The one way to report a failure that must not stop the game:
/// `Exceptions::Report(std::current_exception())`.
namespace Corvel::Infrastructure::Exceptions {

void Report(const std::exception_ptr& exception);
/// This form also sends the latest lines of the log.
void Report(const std::exception_ptr& exception, const TextMap& properties);

}  // namespace Corvel::Infrastructure::Exceptions
