#pragma once

#include <string>
#include <vector>

namespace Engine {

/// How loud each group of sounds is. A group's level, in decibels, adds to those of the groups above it, and
/// is exposed as a parameter: "Music.Volume" for the group "Music". The empty name is the top, always at 0
/// dB; any other name that was not added throws.
class AudioMixer final {
 public:
  static constexpr float Silence = -80;

  static AudioMixer& Instance();

  void AddGroup(const std::string& name, float decibels = 0, const std::string& parent = {});

  float GetFloat(const std::string& parameter) const { return groups_[IndexOf(parameter)].decibels; }
  void SetFloat(const std::string& parameter, float decibels) {
    groups_[IndexOf(parameter)].decibels = decibels;
  }

  /// What the amplitude of the group's sounds is multiplied by.
  float Gain(const std::string& group) const;

  /// Holds every sound where it is. Only a one-shot that starts meanwhile is heard, so that the buttons of a
  /// pause menu sound when they are pressed and not all at once afterwards.
  bool paused = false;

 private:
  struct Group {
    std::string parameter;
    float decibels;
    std::string parent;
  };

  std::size_t IndexOf(const std::string& parameter) const;

  std::vector<Group> groups_;
};

}  // namespace Engine
