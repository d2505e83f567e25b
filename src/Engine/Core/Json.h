#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Every JSON document of the game. Ordered, so that what is written back keeps the order it was read in.
using Json = nlohmann::ordered_json;

}  // namespace Engine
