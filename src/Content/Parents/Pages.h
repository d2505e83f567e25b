#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Engine/Scene/SceneObject.h"

// The pages of the parents' section.
namespace Content {

inline const Vec2 PageSize{1232, 588};
inline const Vec2 PageColumnSize{560, 520};

void ModePage(SceneObject& page);
void SettingsPage(SceneObject& page);
void AboutPage(SceneObject& page);
void ContactPage(SceneObject& page);

}  // namespace Content
