#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/Infrastructure/Scenes/SceneLoader.h"

/// The game's scenes. Analytics knows the map, the levels and the loading scene by their names.
namespace Content::Scenes {

inline const SceneReference StartUp{"StartUp"};
inline const SceneReference Loading{"LoadingProgressScene"};
inline const SceneReference OnboardingVideo{"OnboardingVideo"};
inline const SceneReference StartPlaying{"StartPlaying"};
inline const SceneReference Intro{"Intro"};
inline const SceneReference Map{"map"};
inline const SceneReference Wardrobe{"Wardrobe"};
inline const SceneReference Album{"Album"};
inline const SceneReference Progress{"Progress"};
inline const SceneReference Parents{"ParentsSection"};

/// Both ids count from 1.
SceneReference Level(int sectionId, int levelId);

Ref<SceneLoader> Loader();
/// Does not linger on the loading scene, which the first scene already looks like.
Ref<SceneLoader> OpeningLoader();

}  // namespace Content::Scenes
