/*
 * Picks which authored alternative is current, by locale or by store. Both machines search their
 * direct children for an exact match, then for the default, and throw if neither exists. The
 * locale is matched again on each localisation call, the store once at start.
 */
#include "Game/Localization/BoundStates.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Infrastructure/Build/AppBuildSettings.h"

namespace Corvel::Infrastructure {
namespace {

template <class Bound, class Key>
Ref<Bound> SingleState(const SceneObject& machine, Key Bound::* key, const Key& wanted) {
  // The member pointer lets one search serve both kinds of key. No match gives an empty reference,
  // so the caller can try its default; duplicates throw, but only once their key is asked for.
  auto states = machine.GetOnChildren<Bound>();
  std::erase_if(states, [&](const Ref<Bound>& state) { return (*state).*key != wanted; });
  if (states.size() > 1) {
    throw std::logic_error(fmt::format("More than one state of {} matches.", machine.name));
  }
  return states.empty() ? Ref<Bound>() : states.front();
}

[[noreturn]] void LogAndThrow(const std::string& message) {
  // Logged first, so the message is kept even if the exception is caught.
  Log::Error("{}", message);
  throw std::runtime_error(message);
}

}  // namespace

void LocalizationStateMachine::OnLocalize(const Locale& locale) {
  auto state = SingleState(Owner(), &LocalizationState::locale, locale);
  // With states for "en" and "ru" and the default "en", a French locale ends up with "en".
  if (!state && defaultLocale) state = SingleState(Owner(), &LocalizationState::locale, *defaultLocale);
  if (!state) LogAndThrow(fmt::format("Failed to find state for {0} locale. {1}", locale.code, Owner().name));
  state->Set();
}

void StoreSpecificStateMachine::Start() {
  auto state = SingleState(Owner(), &StoreSpecificState::store, AppBuildSettings::Store());
  if (!state) state = SingleState(Owner(), &StoreSpecificState::store, defaultStore);
  if (!state) {
    LogAndThrow(fmt::format("Failed to find state for {0} store. {1}", NameOf(defaultStore), Owner().name));
  }
  state->Set();
}

void StoreSpecificComponent::Start() {
  // An empty list hides the object in every build.
  Owner().SetActive(std::ranges::count(stores, AppBuildSettings::Store()) > 0);
}

}  // namespace Corvel::Infrastructure
