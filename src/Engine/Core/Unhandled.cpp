#include "Engine/Core/Unhandled.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeGuard.h"

namespace Engine {

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    std::string text = fmt::format("{}: {}", boost::core::demangle(typeid(known).name()), known.what());
    const auto* outer = dynamic_cast<const std::nested_exception*>(&known);
    if (outer != nullptr && outer->nested_ptr()) text += " ---> " + Describe(outer->nested_ptr());
    return text;
  } catch (...) {
    return "unknown exception";
  }
}

void ReportUnhandled(const std::exception_ptr& error) {
  // A listener that fails while it hears of a failure would otherwise be told of its own, without end.
  static bool reporting = false;
  if (std::exchange(reporting, true)) return;
  const ScopeGuard done([] { reporting = false; });
  Log::Write({LogType::Exception, Describe(error)});
  Log::Unhandled().Emit(error);
}

}  // namespace Engine
