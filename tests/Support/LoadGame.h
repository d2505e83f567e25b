#pragma once

/// Composes `Game::Instance()` without the start-up, on the shipped wardrobe and built-in remote settings.
void LoadGame();
