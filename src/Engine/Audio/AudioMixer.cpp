/*
 * Finds groups by the parameter made from their name, and multiplies gains up the chain of parents
 * until the empty name ends it.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Slots.h"

namespace Engine {
namespace {

std::string ParameterOf(const std::string& group) {
  return group + ".Volume";
}

}  // namespace

AudioMixer& AudioMixer::Instance() {
  return Slot<AudioMixer>();
}

void AudioMixer::AddGroup(const std::string& name, float decibels, const std::string& parent) {
  groups_.push_back({ParameterOf(name), decibels, parent});
}

float AudioMixer::Gain(const std::string& group) const {
  if (group.empty()) return 1;
  const Group& found = groups_[IndexOf(ParameterOf(group))];
  // Adding decibels means multiplying gains: -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
  // 0.01. At `Silence` or below the result is exactly 0, and the parent is not asked.
  return found.decibels <= Silence ? 0 : std::pow(10.F, found.decibels / 20) * Gain(found.parent);
}

std::size_t AudioMixer::IndexOf(const std::string& parameter) const {
  const auto found = std::ranges::find(groups_, parameter, &Group::parameter);
  if (found == groups_.end()) throw std::invalid_argument("The audio mixer has no parameter " + parameter);
  return found - groups_.begin();
}

}  // namespace Engine
