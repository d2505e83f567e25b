#pragma once

// Each area of the game sees the names of those that it is built on.

namespace Engine {}

/// The framework: variables, states, scene loading, dialogs, timeline tracks and animation.
namespace Corvel::Infrastructure {
using namespace Engine;
}

/// The game itself: problems, player, inventory, analytics, levels and scenes.
namespace Corvel::Multiplication {
using namespace Infrastructure;
}

/// What surrounds it for parents and for the maker.
namespace Corvel::App {
using namespace Multiplication;
}

/// Rating and interview requests.
namespace Tarnwell::Areas {
using namespace Corvel::App;
}
