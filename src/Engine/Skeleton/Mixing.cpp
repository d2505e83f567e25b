/*
 * Combines the entries of one track into bone poses, slot attachments and a draw order. Bones are
 * blended by weight from the newest entry back, while attachments and draw order are written from
 * oldest to newest, so that the last writer wins.
 */
#include "Engine/Skeleton/Mixing.h"

namespace Engine {
namespace {

void AddShare(const BoneKeys& keys, float time, float share, const BonePose& lower, Skeleton& skeleton) {
  const BonePose& setup = skeleton.Data().bones[keys.bone].setup;
  BonePose& pose = skeleton.bones[keys.bone];
  const Vec2 value = keys.ValueAt(time);
  // Keys are relative to the set-up pose: offsets for rotation and position, factors for scale.
  // With a set-up rotation of 0, a key of 30, a lower pose of 10 and a share of 0.5, this adds 10.
  switch (keys.property) {
    using enum BoneKeys::Property;
    case Rotate:
      pose.rotation += share * (setup.rotation + value.x - lower.rotation);
      break;
    case Translate:
      pose.position += share * (setup.position + value - lower.position);
      break;
    case Scale:
      pose.scale += share * (setup.scale * value - lower.scale);
      break;
  }
}

}  // namespace

void MixBones(std::span<const SharedTrackEntry> entries, std::span<const BonePose> lowerTracksPose,
              Skeleton& skeleton) {
  float left = 1;
  for (auto entry = entries.rbegin(); entry != entries.rend() && left > 0; ++entry) {
    // Each entry takes its progress out of what the newer ones left. With 0.25 for the newest and
    // 1 for the one before it, the shares are 0.25 and 0.75, and older entries are skipped.
    const float share = left * (*entry)->MixProgress();
    const float time = (*entry)->AnimationTime();
    for (const BoneKeys& keys : (*entry)->animation.bones) {
      AddShare(keys, time, share, lowerTracksPose[keys.bone], skeleton);
    }
    left -= share;
  }
}

void MixAttachments(std::span<const SharedTrackEntry> entries, Skeleton& skeleton) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!IsWithin(entries[i]->attachmentThreshold, entries, i)) continue;
    const float time = entries[i]->AnimationTime();
    for (const AttachmentKeys& keys : entries[i]->animation.slots) {
      if (const auto attachment = keys.ValueAt(time)) skeleton.slots[keys.slot] = *attachment;
    }
  }
}

void MixDrawOrder(std::span<const SharedTrackEntry> entries, Skeleton& skeleton) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!IsWithin(entries[i]->drawOrderThreshold, entries, i)) continue;
    for (const DrawOrderKey& key : entries[i]->animation.drawOrder) {
      // Each call rebuilds the whole order, so the last key that is due decides alone.
      if (key.time <= entries[i]->AnimationTime()) skeleton.BringToFront(key.slotsInFront);
    }
  }
}

bool IsWithin(float threshold, std::span<const SharedTrackEntry> entries, std::size_t index) {
  return index + 1 == entries.size() || entries[index + 1]->MixProgress() < threshold;
}

}  // namespace Engine
