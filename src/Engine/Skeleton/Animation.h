#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Skeleton/Skin.h"

namespace Engine {

/// A bone's transform relative to its parent.
struct BonePose {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// The course of one property of one bone.
struct BoneKeys {
  enum class Property { Rotate, Translate, Scale };
  enum class Easing { Linear, Smooth, In, Out, Step };

  struct Key {
    float time;
    /// A rotation is in `x`.
    Vec2 value;
    Easing toNext;
  };

  int bone;
  Property property;
  /// In time order, and never empty.
  std::vector<Key> keys;

  Vec2 ValueAt(float time) const;
};

/// What one slot shows over time.
struct AttachmentKeys {
  struct Key {
    float time;
    AttachmentId attachment;
  };

  int slot;
  std::vector<Key> keys;

  /// Nothing before the first key.
  std::optional<AttachmentId> ValueAt(float time) const;
};

/// From its time on, these slots are drawn over all others, the last one on top.
struct DrawOrderKey {
  float time;
  std::vector<int> slotsInFront;
};

struct SkeletonEvent {
  float time;
  std::string name;
};

/// A keyed movement of a skeleton. It has a say only in the properties that it keys.
struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneKeys> bones{};
  std::vector<AttachmentKeys> slots{};
  std::vector<SkeletonEvent> events{};
  std::vector<DrawOrderKey> drawOrder{};

  /// Keys nothing, so fading to it hands the skeleton back to the lower tracks.
  static const Animation& Empty();
};

}  // namespace Engine
