/*
 * Words the error for an unusable reference, with the demangled type and whether it was ever set.
 */
#include "Engine/Scene/Ref.h"

#include <boost/core/demangle.hpp>

namespace Engine {

MissingObjectError::MissingObjectError(const std::type_info& reference, bool wasSet)
    : std::logic_error(boost::core::demangle(reference.name()) +
                       (wasSet ? " was used after its target was destroyed." : " was used but is not set.")) {
}

}  // namespace Engine
