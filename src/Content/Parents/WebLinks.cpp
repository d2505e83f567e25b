/*
 * Makes the buttons for the website and the privacy policy, whose addresses come from named build
 * settings and are read once, when the button is made.
 */
#include "Content/Parents/WebLinks.h"

#include "Content/Parents/Furniture.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/BuildSettings.h"

namespace Content {
namespace {

// Returns the link component instead of the button, so that a caller can set it up further.
Ref<LinkButton> Opens(Ref<Button> button, const std::string& buildSetting) {
  auto link = button->Owner().Add<LinkButton>();
  link->button = button;
  link->link = Service<BuildSettings>().Get(buildSetting);
  return link;
}

}  // namespace

Ref<LinkButton> WebsiteButton(SceneObject& parent) {
  return Opens(MenuButton(parent, "WebsiteButton", "globe", {"contact.website"}, Face::Paper), "websiteUrl");
}

Ref<LinkButton> PrivacyPolicyButton(SceneObject& parent) {
  return Opens(MenuButton(parent, "PrivacyPolicyButton", "lock", {"contact.privacy"}, Face::Paper),
               "privacyPolicyUrl");
}

}  // namespace Content
