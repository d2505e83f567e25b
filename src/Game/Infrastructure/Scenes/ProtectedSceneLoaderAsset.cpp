/*
 * Instantiates a guard, waits for its challenge and passes the target to the wrapped loader only
 * on success.
 */
#include "Game/Infrastructure/Scenes/ProtectedSceneLoaderAsset.h"

#include "Engine/Core/ScopeGuard.h"

namespace Corvel::Infrastructure {

Task<bool> ProtectedSceneLoaderAsset::LoadScene(SceneReference sceneReference) {
  return Own(ChallengeAndLoad(std::move(sceneReference)));
}

Task<bool> ProtectedSceneLoaderAsset::ChallengeAndLoad(SceneReference target) {
  if (guard_) co_return false;
  guard_ = protectedSceneGuardTemplate.Instantiate();
  // Held to the end of the coroutine, so the guard is removed only after a refusal or the finished
  // load.
  const ScopeGuard removeGuard([guard = guard_] {
    if (guard) guard->Owner().Destroy();
  });
  if (!co_await guard_->ChallengeUser(target.name)) co_return false;
  co_return co_await loader->LoadScene(target);
}

}  // namespace Corvel::Infrastructure
