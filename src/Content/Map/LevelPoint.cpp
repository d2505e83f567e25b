/*
 * Builds a level's button from two stops on the same spline. One stop lies on the page and carries
 * the button, its number, its star and perhaps the pointing hand. The other lies on the road's
 * object and carries the halo and the flag. Both use the same percentage, so the two halves stay
 * aligned although they have different parents. `Looks` makes the pieces and hands them to the
 * `MapPoint`.
 */
#include "Content/Map/LevelPoint.h"

#include "Content/Assets/Scenes.h"
#include "Content/Assets/Variables.h"
#include "Content/Modes/CustomFactors.h"
#include "Content/Vocabulary/Controls.h"
#include "Content/Vocabulary/Labels.h"
#include "Content/Vocabulary/Motion.h"
#include "Content/Vocabulary/Placement.h"
#include "Content/Vocabulary/Shapes.h"
#include "Content/Vocabulary/Sounds.h"
#include "Engine/Reactive/Operators.h"

namespace Content {
namespace {

Ref<SceneObject> Halo(SceneObject& spot) {
  auto halo = spot.AddChild("Halo");
  Pulse(Sized(Art(halo, "ui/disc", Palette::White.WithAlpha(0.5F)), {124, 124}), 0.2F);
  PopIn(Entrance(halo), halo);
  return halo;
}

Ref<SceneObject> Star(SceneObject& button) {
  auto star = At(Art(button, "ui/star"), {37, 38});
  Sway(star, 8);
  return star->Owner();
}

/// Shows a new player where to begin, for as long as `halo` marks the point as the active one.
void HelpingHand(SceneObject& spot, Ref<SceneObject> halo) {
  auto hand = Named(At(Art(spot, "ui/hand"), {44, -80}), "HelpingHand");
  Bob(hand, {8, -20}, 0.9F);
  // The hand is a child of the page's stop and not of the halo, so it would stay visible without
  // this subscription.
  spot.untilDestroyed += EveryValueChanged([halo] {
                           return halo->ActiveSelf();
                         }).Subscribe([hand](bool isActive) { hand->Owner().SetActive(isActive); });
}

void Looks(MapPoint& point, SceneObject& ground, const CurriculumLevel& level) {
  SceneObject& spot = point.Owner();
  point.activeDecoration = Halo(ground);
  if (level.isFinale) Sway(At(Prop(ground, "ui/flag"), {94, 24}), 3);

  point.button = BareButton(spot, "Point" + std::to_string(level.id.levelId), {100, 100});
  point.activeImage = "ui/point-active";
  point.completedImage = "ui/point-done";
  point.inactiveImage = "ui/point-locked";
  // Reads `inactiveImage`, so that must be set first. The button starts out with the locked
  // picture.
  point.buttonImage = Art(point.button, point.inactiveImage);

  auto number = At(Label(point.button, "Number", {70, 64}, 48), OnFace);
  number->text = std::to_string(level.id.levelId);
  point.label = number;
  point.completedDecoration = Star(point.button);
  // Needs `activeDecoration` from the top of this function, because the hand watches that halo.
  if (level.id == LevelDescriptor{1, 1}) HelpingHand(spot, point.activeDecoration);
}

Ref<SceneObject> Stop(SceneObject& layer, Ref<Spline> road, float percentage) {
  auto onRoad = layer.AddChild("Stop")->Add<SplinePositionConstraint2D>();
  // `road` is this function's own copy of the reference, so moving it leaves the caller's usable
  // for another stop.
  onRoad->spline = std::move(road);
  onRoad->percentage = percentage;
  return onRoad->Owner();
}

}  // namespace

Ref<MapPoint> LevelPoint(SceneObject& page, const CurriculumLevel& level, Ref<Spline> road,
                         float percentage) {
  auto point = Stop(page, road, percentage)->Add<MapPoint>();
  point->levelId = level.id.levelId;
  point->cinematicLevel = level.isFinale;
  point->level = Scenes::Level(level.id.sectionId, level.id.levelId);
  point->sceneLoader = Scenes::Loader();
  point->selectedLevelIndex = Variables::SelectedLevelIndex();
  point->customModeConfigurationDialogTemplate = CustomFactorsDialog();
  point->untilDestroyed += point->refused.Subscribe([] { PlayUiSound("locked"); });
  // `road` serves twice: as the parent of the second stop and as the spline which that stop
  // follows.
  Looks(point, Stop(road, road, percentage), level);
  return point;
}

}  // namespace Content
