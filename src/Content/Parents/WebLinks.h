#pragma once

#include "Content/Vocabulary/Theme.h"
#include "Game/App/Links/LinkButton.h"

// Buttons for the publisher's web pages. Where a child can reach one, give it the gate.
namespace Content {

Ref<LinkButton> WebsiteButton(SceneObject& parent);
Ref<LinkButton> PrivacyPolicyButton(SceneObject& parent);

}  // namespace Content
