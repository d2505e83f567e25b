/*
 * Turns the JSON of a skeleton into `SkeletonData`, checking it along the way. `Reader` takes
 * bones, slots, skins and animations in that order, because later parts refer to bones and slots
 * by name and store their indices. The parts share one table of attachment ids, so a slot's
 * set-up, the skins and the keys mean the same attachment by the same number. A `std::exception`
 * on the way leaves as an `AssetError` that names the part being read.
 */
#include "Engine/Skeleton/SkeletonReader.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Throws a `std::invalid_argument`, to which `ReadSkeleton` adds the file and the place. The
// arguments are evaluated even when the check holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
  if (!holds) throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

template <class T>
T Known(const std::map<std::string, T>& choices, const std::string& name, std::string_view kind) {
  Require(choices.contains(name), "there is no {} '{}'", kind, name);
  return choices.at(name);
}

/// The members of an object that may be left out.
auto MembersOf(const Json& parent, const char* key) {
  // Static because the returned range points into it when the key is absent.
  static const Json::object_t none;
  const auto& members = parent.contains(key) ? parent.at(key).get_ref<const Json::object_t&>() : none;
  return std::ranges::subrange(members.begin(), members.end());
}

// Members left out give the identity: no offset, no rotation and a scale of 1.
BonePose ReadPose(const Json& json) {
  return {{json.value("x", 0.F), json.value("y", 0.F)},
          json.value("rotation", 0.F),
          {json.value("scaleX", 1.F), json.value("scaleY", 1.F)}};
}

/// A list of `[time, ...]`.
template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const Json& list, ReadKey readKey) {
  std::vector<Key> keys;
  for (const Json& key : list.get_ref<const Json::array_t&>()) keys.push_back(readKey(key.at(0), key));
  // Equal times pass, and so does an empty list.
  Require(std::ranges::is_sorted(keys, {}, &Key::time), "keys are not in time order");
  return keys;
}

BoneKeys ReadBoneKeys(int bone, const std::string& propertyName, const Json& list) {
  using enum BoneKeys::Property;
  using enum BoneKeys::Easing;
  static const std::map<std::string, BoneKeys::Property> properties{
      {"rotate", Rotate}, {"translate", Translate}, {"scale", Scale}};
  static const std::map<std::string, BoneKeys::Easing> easings{
      {"linear", Linear}, {"smooth", Smooth}, {"in", In}, {"out", Out}, {"step", Step}};

  const auto property = Known(properties, propertyName, "bone property");
  // Where the optional easing stands: a rotation key is `[time, angle, easing]`, the others are
  // `[time, x, y, easing]`. A key without one is linear.
  const std::size_t easingAt = property == Rotate ? 2 : 3;
  // `ReadKeys` accepts an empty list, so this has to be checked here.
  Require(!list.empty(), "'{}' has no keys", propertyName);
  const auto readKey = [&](float time, const Json& key) {
    const Vec2 value{key.at(1).get<float>(), property == Rotate ? 0 : key.at(2).get<float>()};
    const auto easing = key.size() > easingAt ? Known(easings, key.at(easingAt), "easing") : Linear;
    return BoneKeys::Key{time, value, easing};
  };
  return {bone, property, ReadKeys<BoneKeys::Key>(list, readKey)};
}

class Reader final {
 public:
  SkeletonData Read(const Json& json) {
    data_.defaultMix = json.value("defaultMix", 0.F);
    for (const Json& bone : json.at("bones")) AddBone(bone);
    for (const Json& slot : json.at("slots")) AddSlot(slot);
    for (const auto& [name, skin] : MembersOf(json, "skins")) AddSkin(name, skin);
    for (const auto& [name, animation] : MembersOf(json, "animations")) AddAnimation(name, animation);
    // Moves the data out, so a reader serves for one skeleton only.
    return std::move(data_);
  }

  /// What was being read last, for a message.
  const std::string& Place() const { return place_; }

 private:
  void AddBone(const Json& json) {
    BoneData bone{json.at("name"), std::nullopt, ReadPose(json)};
    place_ = fmt::format("bone '{}'", bone.name);
    Require(!data_.FindBone(bone.name), "the name is used twice");
    // The bone itself is not in the list yet, so its parent must be an earlier one.
    // `Skeleton::UpdateWorldTransform` relies on this order.
    if (json.contains("parent")) bone.parent = BoneIndex(json.at("parent"));
    data_.bones.push_back(std::move(bone));
  }

  void AddSlot(const Json& json) {
    const std::string name = json.at("name");
    place_ = fmt::format("slot '{}'", name);
    Require(!data_.FindSlot(name), "the name is used twice");
    // The index that the new slot is about to get, needed beforehand because attachment ids are
    // given per slot.
    const int slot = static_cast<int>(data_.slots.size());
    data_.slots.push_back({name, BoneIndex(json.at("bone")), IdOf(slot, json.value("attachment", Json()))});
  }

  void AddSkin(const std::string& name, const Json& json) {
    place_ = fmt::format("skin '{}'", name);
    const auto skin = std::make_shared<Skin>(name);
    for (const auto& [slot, attachments] : json.items()) {
      for (const auto& [attachment, entry] : attachments.items()) {
        const BonePose pose = ReadPose(entry);
        // The same slot and attachment name give the same id in every skin, so a change of skin
        // leaves the ids in a skeleton's slots valid.
        skin->Set(
            IdOf(SlotIndex(slot), attachment),
            {entry.at("picture").get<std::string>(), Affine::From(pose.position, pose.rotation, pose.scale)});
      }
    }
    data_.skins[name] = skin;
  }

  void AddAnimation(const std::string& name, const Json& json) {
    place_ = fmt::format("animation '{}'", name);
    Animation animation{name, json.at("duration")};
    Require(animation.duration >= 0, "the duration is negative");
    for (const auto& [bone, properties] : MembersOf(json, "bones")) {
      for (const auto& [property, keys] : properties.items()) {
        animation.bones.push_back(ReadBoneKeys(BoneIndex(bone), property, keys));
      }
    }
    for (const auto& [slot, properties] : MembersOf(json, "slots")) {
      animation.slots.push_back(ReadAttachmentKeys(SlotIndex(slot), properties.at("attachment")));
    }
    const auto readEvent = [&](float time, const Json& key) {
      // `TrackEntry::TakeEvents` adds this time to the start of a pass, so one beyond the duration
      // would fall into a later pass.
      Require(time >= 0 && time <= animation.duration, "an event lies outside its duration");
      return SkeletonEvent{time, key.at(1)};
    };
    animation.events = ReadKeys<SkeletonEvent>(json.value("events", Json::array()), readEvent);
    animation.drawOrder = ReadDrawOrderKeys(json.value("drawOrder", Json::array()));
    data_.AddAnimation(animation);
  }

  AttachmentKeys ReadAttachmentKeys(int slot, const Json& list) {
    const auto readKey = [&](float time, const Json& key) {
      return AttachmentKeys::Key{time, IdOf(slot, key.at(1))};
    };
    return {slot, ReadKeys<AttachmentKeys::Key>(list, readKey)};
  }

  std::vector<DrawOrderKey> ReadDrawOrderKeys(const Json& list) const {
    return ReadKeys<DrawOrderKey>(list, [&](float time, const Json& json) {
      DrawOrderKey key{time};
      for (const Json& slot : json.at(1)) key.slotsInFront.push_back(SlotIndex(slot));
      return key;
    });
  }

  int BoneIndex(const std::string& name) const {
    const auto index = data_.FindBone(name);
    Require(index.has_value(), "there is no bone '{}' before it", name);
    return *index;
  }

  int SlotIndex(const std::string& name) const {
    const auto index = data_.FindSlot(name);
    Require(index.has_value(), "there is no slot '{}'", name);
    return *index;
  }

  // Numbers each pair of slot and name from 0, in order of first mention. `try_emplace` keeps an
  // id that exists: if slot 2 with "hat" got 5, later mentions yield 5 again, and the unused
  // number is left for the next new pair. A null name means that the slot shows nothing.
  AttachmentId IdOf(int slot, const Json& name) {
    if (name.is_null()) return NoAttachment;
    const auto unused = static_cast<AttachmentId>(ids_.size());
    return ids_.try_emplace({slot, name.get<std::string>()}, unused).first->second;
  }

  SkeletonData data_;
  std::map<std::pair<int, std::string>, AttachmentId> ids_;
  std::string place_ = "the top level";
};

}  // namespace

SkeletonData ReadSkeleton(std::string_view file, const Json& json) {
  // Outside the `try` so that the handler can still ask it for the place.
  Reader reader;
  try {
    return reader.Read(json);
  } catch (const std::exception& error) {
    throw AssetError(file, fmt::format("at {}: {}", reader.Place(), error.what()));
  }
}

}  // namespace Engine
