/*
 * Keeps settings in a map that outlives a restart of the game: Commit writes or erases keys, and
 * Load returns the result.
 */
#pragma once

#include <stdexcept>

#include "Engine/Services/ISettingsStorage.h"

struct MemorySettingsStorage final : Engine::ISettingsStorage {
  std::map<std::string, std::string> flushed;
  bool diskIsFull = false;

  std::map<std::string, std::string> Load() override { return flushed; }

  void Commit(const Changes& changes) override {
    /* Thrown before the loop, so a failed commit changes nothing. */
    if (diskIsFull) throw std::runtime_error("the disk is full");
    for (const auto& [key, value] : changes) {
      if (value) {
        flushed[key] = *value;
      } else {
        flushed.erase(key);
      }
    }
  }
};
