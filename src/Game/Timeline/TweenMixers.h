#pragma once

#include <functional>
#include <type_traits>

#include "Engine/Motion/Ease.h"
#include "Engine/Timeline/ClipTrack.h"
#include "Game/Timeline/TweenSettings.h"

// What the tween tracks share. They differ only in what they write.

namespace Corvel::Infrastructure {

/// Lets every clip of full weight write in turn, so the last one wins. Outside the clips nothing is written.
template <class Target, class Settings, void (*Write)(Target&, const Settings&, float eased)>
class FullWeightTweenMixer final : public TimelineClipMixer<Target, Settings> {
  void Mix(Target& target) override {
    for (const auto& input : this->inputs) {
      if (input.weight < 1) continue;
      Write(target, input.settings, input.settings.tween.EvaluateCurrentCurve(input.progress));
    }
  }
};

template <class Target, class Settings, auto Property>
void WriteBetween(Target& target, const Settings& settings, float eased) {
  const auto value = Lerp(settings.from, settings.to, Clamp01(eased));
  if constexpr (std::is_member_object_pointer_v<decltype(Property)>) {
    target.*Property = value;
  } else {
    std::invoke(Property, target, value);
  }
}

/// Takes a field, or a setter, from the clip's `from` to its `to` and never beyond them.
template <class Target, class Settings, auto Property>
using ValueTweenMixer = FullWeightTweenMixer<Target, Settings, WriteBetween<Target, Settings, Property>>;

enum class ValueSource { CurrentValue, CustomValue };

/// An end that is not given is the value that the target has when playback begins.
template <class T>
struct SinglePropertyTweenSettings {
  struct End {
    End() = default;
    End(T custom) : source(ValueSource::CustomValue), value(custom) {}

    ValueSource source = ValueSource::CurrentValue;
    T value{};
  };

  End from;
  End to;
  TweenSettings tween;
};

/// A clip that is nothing but its settings.
template <class Settings>
using ChangeSinglePropertyClip = TimelineClip<Settings>;

/// What a blended tween does on the first frame after a clip: nothing, or write the clip's end value.
enum class AfterClip { Stay, Land };

/// Adds its clips up by weight; the field's present value makes up for the weight that is missing.
template <class Target, float Target::* Field, AfterClip After>
class BlendedTweenMixer final : public TimelineClipMixer<Target, SinglePropertyTweenSettings<float>> {
 public:
  static constexpr bool Blends = true;

 private:
  void Begin(Target& target) override {
    for (auto& input : this->inputs) {
      for (auto* end : {&input.settings.from, &input.settings.to}) {
        if (end->source == ValueSource::CurrentValue) end->value = target.*Field;
      }
    }
  }

  void Mix(Target& target) override {
    float weights = 0;
    float total = 0;
    for (const auto& input : this->inputs) {
      const auto& [from, to, tween] = input.settings;
      const bool lands = After == AfterClip::Land && input.weight == 0;
      const float weight = lands ? input.previousWeight : input.weight;
      weights += weight;
      total += weight * Lerp(from.value, to.value, lands ? 1 : tween.EvaluateCurrentCurve(input.progress));
    }
    target.*Field = total + target.*Field * (1 - weights);
  }
};

}  // namespace Corvel::Infrastructure
