/*
 * Builds skeleton animations out of timed mouth cues. The modifier passes its listed lines to a
 * generator bound to the skeleton data, which takes attachments from the matching pose animations,
 * keys them at the cue times and adds the result to that same data.
 */
#include "Game/Animation/LipSync.h"

#include <fmt/core.h>

namespace Corvel::Infrastructure {

Ref<LipSyncAnimationReferenceAsset> LipSyncAnimationReferenceAsset::CreateWith(
    Ref<SkeletonDataAsset> skeletonDataAsset, std::string animationName, AudioClip audioClip) {
  // Has to come before the name is moved from below.
  const auto line = Create<LipSyncAnimationReferenceAsset>(animationName);
  line->skeletonDataAsset = std::move(skeletonDataAsset);
  line->animationName = std::move(animationName);
  line->audioClip = std::move(audioClip);
  return line;
}

void LipSyncAnimationsGenerator::AddAnimationForLipSyncTimeline(
    const LipSyncAnimationReferenceAsset& lipSyncAnimation) const {
  std::map<int, std::vector<AttachmentKeys::Key>> keysBySlot;
  for (const MouthCue& cue : lipSyncAnimation.lipSyncTimeline.mouthCues) {
    const Animation* pose = skeletonData_.FindAnimation(fmt::format("pose_lip_sync_{0}", NameOf(cue.value)));
    if (pose == nullptr) continue;
    for (const AttachmentKeys& keys : pose->slots) {
      // Takes the pose's value at time 0, so a cue at 1.5 s shows that attachment from 1.5 s. Keys
      // are appended in cue order and ascend in time as long as the cues do.
      if (const auto shown = keys.ValueAt(0)) keysBySlot[keys.slot].push_back({cue.start, *shown});
    }
  }

  Animation line{lipSyncAnimation.animationName, lipSyncAnimation.Duration()};
  for (auto& [slot, keys] : keysBySlot) line.slots.push_back({slot, std::move(keys)});
  skeletonData_.AddAnimation(line);
}

void LipSyncSkeletonDataModifier::Apply(SkeletonData& skeletonData) const {
  const LipSyncAnimationsGenerator generator(skeletonData);
  for (const auto& line : lipSyncAnimations) generator.AddAnimationForLipSyncTimeline(*line);
}

}  // namespace Corvel::Infrastructure
