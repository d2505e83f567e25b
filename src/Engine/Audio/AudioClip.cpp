/*
 * Checks for the file as the clip is made, so a wrong name throws here and not when played.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Device.h"
#include "Engine/Services/Assets.h"

namespace Engine {

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
  if (!Service<Assets>().Exists(File())) throw AssetError(File(), "there is no such sound");
}

}  // namespace Engine
