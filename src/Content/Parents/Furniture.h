#pragma once

#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Dialogs.h"
#include "Engine/Scene/Template.h"
#include "Game/Infrastructure/States/State.h"

// The words that the screens for grown-ups have in common.
namespace Content {

/// A `CancelButton` on the top right corner of a card.
Ref<Button> CloseButton(SceneObject& card);

/// A wide button with an icon before its words.
Ref<Button> MenuButton(SceneObject& parent, std::string name, const std::string& icon, LocalizedString words,
                       Face face = Face::Blue);

/// A dialog with a heading and a few lines of text, below room for a picture at `NoticePicture`.
DialogFrame Notice(SceneObject& root, LocalizedString title, LocalizedString words);
inline const Vec2 NoticePicture{0, 54};

void OpensDialog(Ref<Button> button, Template<ModalDialog> dialog);
/// Opens `dialog` whenever `opening` is raised, such as a double click. Its manager goes on `host`.
void OpensDialog(SceneObject& host, const Event<>& opening, Template<ModalDialog> dialog);

/// A white icon on a coloured disc.
Ref<Image> Emblem(SceneObject& parent, const std::string& icon, float size, Color color = Palette::Blue);

/// One of the alternatives of `machine`, of which the first is shown first.
Ref<State> Alternative(SceneObject& machine, std::string name);

/// A key of the row `tabs` that brings up `page`. The first is on.
Ref<Toggle> Tab(SceneObject& tabs, Ref<State> page, Vec2 size);

}  // namespace Content
