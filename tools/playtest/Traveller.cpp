#include "playtest/Traveller.h"

#include <algorithm>
#include <set>

#include "Content/Assets/Scenes.h"

namespace Playtest {
namespace {

/// Several times what the longest level takes, mistakes included.
constexpr float PatienceWithAScene = 900;
constexpr int GlancesUntilBored = 50;
/// The point that the koala is walking to cannot be tapped yet.
constexpr float TimeForTheMapToSettle = 2;

/// The furthest first.
std::vector<SeenTarget> MapPoints(const Sight& sight) {
  std::vector<SeenTarget> points = sight.targets;
  std::erase_if(points, [](const SeenTarget& target) { return !target.name.starts_with("Point"); });
  std::ranges::sort(points, std::greater(), [](const SeenTarget& point) { return NumbersIn(point.name); });
  return points;
}

}  // namespace

void Traveller::MoveOn() {
  const Sight sight = game->Look();
  proofreader.Read(sight);
  idleGlances_ = DoTheObvious(sight) ? 0 : idleGlances_ + 1;
  if (idleGlances_ > GlancesUntilBored) TryAnything(sight);
  game->Wait(GlanceTime);
}

void Traveller::LeaveScene() {
  const auto hasLeft = [this, scene = game->Scene()] {
    if (game->Scene() == Content::Scenes::Loading.name) return false;
    if (game->Scene() == scene) MoveOn();
    return game->Scene() != scene && game->Scene() != Content::Scenes::Loading.name;
  };
  WaitUntil("a way out", hasLeft, PatienceWithAScene);
}

std::vector<std::string> Traveller::Faults() const {
  std::vector<std::string> faults = game->happenings.errors;
  for (const std::string& report : game->happenings.reports) {
    // Only a phone has the store's own rating dialog, and the game rightly says so.
    if (!report.ends_with("review flow with: 'NotAvailable'.")) faults.push_back(report);
  }
  return faults;
}

bool Traveller::DoTheObvious(const Sight& sight) {
  if (Asks(sight)) {
    Happens(shareOfMistakes) ? AnswerWrongly() : AnswerRightly();
  } else if (const auto ways = WaysOn(sight); !ways.empty()) {
    game->Tap(AnyOf(ways).pixel);
  } else if (!MapPoints(sight).empty()) {
    StartFurthestLevel();
  } else {
    return false;
  }
  return true;
}

std::vector<SeenTarget> Traveller::WaysOn(const Sight& sight) const {
  static const std::set<std::string> Names{"StartButton", "ProceedButton", "TouchTarget", "OkButton",
                                           "CancelButton"};
  std::vector<SeenTarget> ways;
  for (const SeenTarget& target : sight.targets) {
    // Giving a level up would hide that it cannot be finished.
    if (Names.contains(target.name) || (target.name == "BackButton" && !IsInLevel())) ways.push_back(target);
  }
  return ways;
}

void Traveller::TryAnything(Sight sight) {
  static const std::set<std::string> GivingUp{"PauseButton", "BackButton", "RestartButton"};
  std::erase_if(sight.targets, [](const SeenTarget& target) { return GivingUp.contains(target.name); });
  if (!sight.targets.empty()) game->Tap(AnyOf(sight.targets).pixel);
}

/// Only trying tells an open point from a locked one, which leaves the map as it is.
void Traveller::StartFurthestLevel() {
  game->Wait(TimeForTheMapToSettle);
  for (const SeenTarget& point : MapPoints(game->Look())) {
    if (!CanTap(point.name)) return;
    game->Tap(point.name);
    game->Wait(0.5F);
    if (!CanTap("WardrobeButton")) return;
  }
  if (CanTap("PreviousSectionButton")) game->Tap("PreviousSectionButton");
  game->Wait(1);
}

}  // namespace Playtest
