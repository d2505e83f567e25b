#pragma once

#include "Content/Vocabulary/Placement.h"
#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Timeline/ActivationTrack.h"
#include "Engine/Timeline/KeyFrameTracks.h"
#include "Engine/Timeline/TimelinePlayer.h"

// Movements start from or return to the position and scale that their target has when they are added, so
// place it first.

namespace Content {

/// An empty timeline, which can play while `host` is active.
Ref<TimelinePlayer> Timeline(SceneObject& host);
/// A timeline that plays by itself each time `host` becomes active.
Ref<TimelinePlayer> Entrance(SceneObject& host);
/// A timeline that plays over and over while `host` is active.
Ref<TimelinePlayer> Loop(SceneObject& host);

/// The object's canvas group, which is added if need be.
Ref<CanvasGroup> Fader(SceneObject& object);

// Steps of a timeline

/// Keeps the target inactive until `time` and active from then on, and the other way round.
void Appear(TimelinePlayer& timeline, SceneObject& target, float time = 0);
void Vanish(TimelinePlayer& timeline, SceneObject& target, float time);
/// Keeps touches from the target until the timeline ends, when a flow that awaits it begins to listen.
void ReachableAtEnd(TimelinePlayer& timeline, SceneObject& target);
/// Keeps touches from the target from now on.
void OutOfReach(TimelinePlayer& timeline, SceneObject& target);
void FadeIn(TimelinePlayer& timeline, SceneObject& target, float start = 0, float seconds = 0.2F);
void FadeOut(TimelinePlayer& timeline, SceneObject& target, float start = 0, float seconds = 0.2F);
/// Grows from nothing, overshoots and settles.
void PopIn(TimelinePlayer& timeline, SceneObject& target, float start = 0, float seconds = 0.35F);
void PopOut(TimelinePlayer& timeline, SceneObject& target, float start = 0, float seconds = 0.2F);
/// Comes from `offset` away and settles.
void SlideIn(TimelinePlayer& timeline, SceneObject& target, Vec2 offset, float start = 0,
             float seconds = 0.45F);
void SlideOut(TimelinePlayer& timeline, SceneObject& target, Vec2 offset, float start = 0,
              float seconds = 0.3F);

// Idle movements, which never end. A button scales itself when pressed, so pulse a parent of it.

void Bob(SceneObject& target, Vec2 reach = {0, 8}, float period = 2);
void Pulse(SceneObject& target, float growth = 0.06F, float period = 1.2F);
void Sway(SceneObject& target, float degrees = 3, float period = 3);
void Spin(SceneObject& target, float period = 20);

}  // namespace Content
