#pragma once

#include <memory>

#include "Game/Namespaces.h"

namespace Engine {
template <class T>
class ReactiveProperty;
}

namespace Corvel::Multiplication {

enum class GameMode;
enum class GameNumbersFormat;
class CustomModeState;
class ISectionConfiguration;
class LevelsProgressState;
class PlayerStatistics;

/// The game-wide state that is stored between runs. Each member is loaded on first use. Much of the game
/// reads this header, so include the headers of the members that you use yourself.
namespace GameState {

/// Drives the text layer's digits, and returns to `Normal` when a language other than Arabic is chosen.
ReactiveProperty<GameNumbersFormat>& NumbersFormat();
ReactiveProperty<GameMode>& Mode();
LevelsProgressState& Progress();
PlayerStatistics& Statistics();
CustomModeState& CustomModeSettings();
/// The level plan of the current mode.
const ReactiveProperty<std::shared_ptr<const ISectionConfiguration>>& SectionsConfiguration();

bool IsRTLLanguage();
bool UsesEastArabicNumbers();

}  // namespace GameState
}  // namespace Corvel::Multiplication
