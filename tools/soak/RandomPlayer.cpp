/*
 * Plays the game by moves drawn at random, and throws as soon as a fault has been reported. Play
 * draws a move by weight, Make carries it out and logs it, and RequireNoErrors looks at the faults
 * after each one. Besides blind taps, drags and typing there are moves that borrow the sense of
 * Traveller, so that play gets past problems and menus. The moves draw on one generator, so the
 * order of the draws is part of what a seed stands for.
 */
#include "soak/RandomPlayer.h"

#include <fmt/core.h>

#include "Engine/Drawing/Painter.h"
#include "Engine/Ui/Input.h"
#include "soak/RandomOptions.h"

namespace Soak {
namespace {

using namespace Engine;

constexpr std::size_t MovesRemembered = 25;

}  // namespace

// The order of construction matters: the base brings the generator that the body draws from, and
// folder_ is declared before options_, so the folder exists when remote.json is written into it.
RandomPlayer::RandomPlayer(std::uint32_t seed)
    : Traveller(seed), options_(RandomOptions(seed, folder_.path / "remote.json")) {
  shareOfMistakes = AnyOf<float>({0.05F, 0.15F, 0.3F});
}

void RandomPlayer::Play(double seconds) {
  game.emplace(options_);
  while (game->SecondsPlayed() < seconds) {
    // Noted before the move, which may lead elsewhere; its whole time counts for the scene in
    // which it began.
    const std::string scene = game->Scene();
    const double before = game->SecondsPlayed();
    Make(AnyMove());
    timeSpent[scene] += game->SecondsPlayed() - before;
    RequireNoErrors();
  }
  game->Quit();
  // Quitting can bring up errors of its own, so they are looked for once more.
  RequireNoErrors();
}

std::string RandomPlayer::Setting() const {
  return fmt::format("{}, {}, {}, level {}, {} frames a second", options_.language,
                     options_.settings.at("store"), options_.settings.at("releaseType"),
                     options_.level.empty() ? "1.1" : options_.level, 60 / options_.slowness);
}

const RandomPlayer::Move& RandomPlayer::AnyMove() {
  static const std::vector<Move> Moves{{"tap", 330, &RandomPlayer::TapTarget},
                                       {"double tap", 100, &RandomPlayer::DoubleTap},
                                       {"two taps", 100, &RandomPlayer::TapTwoTargets},
                                       {"stray tap", 60, &RandomPlayer::TapAnywhere},
                                       {"hold", 30, &RandomPlayer::Hold},
                                       {"drag", 60, &RandomPlayer::Drag},
                                       {"dawdle", 60, &RandomPlayer::Dawdle},
                                       {"type", 60, &RandomPlayer::Type},
                                       {"resize", 20, &RandomPlayer::Resize},
                                       {"interrupt", 10, &RandomPlayer::Interrupt},
                                       {"back key", 2, &RandomPlayer::Back},
                                       {"restart", 3, &RandomPlayer::Restart},
                                       {"pass the gate", 100, &RandomPlayer::PassGate},
                                       {"play sensibly", 55, &RandomPlayer::PlaySensibly},
                                       {"leave the scene", 10, &RandomPlayer::LeaveScene}};
  int lots = 0;
  for (const Move& move : Moves) lots += move.weight;
  auto move = Moves.begin();
  // Walks the weights, which add up to 1000. A lot of 450 passes tap (330, leaving 120) and double
  // tap (100, leaving 20), and ends at two taps. The lot must be below the sum, or the walk would
  // run off the list.
  for (int lot = chance_.Range(0, lots); lot >= move->weight; ++move) lot -= move->weight;
  return *move;
}

void RandomPlayer::Make(const Move& move) {
  // The move before may have quit the game, as the back key can.
  if (!game->IsRunning()) game->Restart();
  if (lastMoves_.size() == MovesRemembered) lastMoves_.pop_front();
  // Logged before it is made, so that the move can add its targets to the entry, and a move that
  // throws is in the list as well.
  lastMoves_.push_back(fmt::format("{:.2f} s, {}: {}", game->SecondsPlayed(), game->Scene(), move.name));
  try {
    // What is painted is thrown away; it is the painting itself that is put to the test.
    DrawList frame;
    Paint(frame);
    (this->*move.make)();
    game->Wait(AnyOf<float>({0, 0, 0.1F, 0.3F, 0.6F}));
  } catch (const Playtest::GameHasQuit&) {
    // Quitting is a fair outcome and no fault. The next move starts the game again.
    lastMoves_.back() += " (quits)";
  }
}

void RandomPlayer::RequireNoErrors() const {
  if (const auto faults = Faults(); !faults.empty()) throw std::runtime_error(faults.front());
}

void RandomPlayer::TapTarget() {
  game->Tap(AnyTarget());
}

void RandomPlayer::DoubleTap() {
  const Vec2 pixel = AnyTarget();
  game->Tap(pixel);
  game->Wait(chance_.Between(0, 0.3F));
  game->Tap(pixel);
}

/// The second lands while the game is still busy with the first.
void RandomPlayer::TapTwoTargets() {
  // Both targets are chosen before the first tap, so the second may be gone or covered by the time
  // it is tapped.
  for (const Vec2 pixel : {AnyTarget(), AnyTarget()}) game->Tap(pixel);
}

void RandomPlayer::Hold() {
  const Vec2 pixel = AnyTarget();
  // A drag from a pixel to itself presses and stays there for up to two seconds.
  game->Drag(pixel, pixel, chance_.Between(0, 2));
}

void RandomPlayer::Drag() {
  const Vec2 from = Happens(0.5F) ? AnyTarget() : AnyPixel();
  const Vec2 to = AnyPixel();
  game->Drag(from, to, chance_.Between(0, 0.6F));
}

void RandomPlayer::Type() {
  if (!Input::Instance().focus) return;
  game->Type(AnyOf<std::string>({"kim@example.com", "2147483647", "-1", "7", "<b>", "عربي ", "🐨"}));
}

void RandomPlayer::Resize() {
  // Kept in the options too, because AnyPixel draws its points within this size.
  options_.size = AnyWindowSize(chance_);
  game->Resize(options_.size);
}

void RandomPlayer::PlaySensibly() {
  for (int moves = chance_.Range(1, 40); moves > 0; --moves) MoveOn();
}

/// The gate asks for a sum or for a year of birth.
void RandomPlayer::PassGate() {
  const auto question = Read("GateQuestion");
  if (!question) return;
  game->Wait(0.6F);
  // The gate may have closed or changed its question during the wait, and a number can be typed
  // only while a keypad is there.
  if (Read("GateQuestion") != question || !(CanTap("0") || CanTap("DeleteButton"))) return;
  const std::vector<int> terms = Playtest::NumbersIn(*question);
  // Two numbers in the question make a sum, so 3 and 4 are answered with 7. Any other count is
  // taken for the year of birth.
  TypeNumber(terms.size() == 2 ? terms[0] + terms[1] : 1980);
  game->Wait(1);
}

Vec2 RandomPlayer::AnyPixel() {
  return {chance_.Between(0, options_.size.x), chance_.Between(0, options_.size.y)};
}

// Call it only from within a move: it adds the target's name to the last log entry, which Make has
// put there. With nothing to tap it falls back on any pixel, and logs no name.
Vec2 RandomPlayer::AnyTarget() {
  const auto targets = game->Look().targets;
  if (targets.empty()) return AnyPixel();
  const Playtest::SeenTarget target = AnyOf(targets);
  lastMoves_.back() += " " + target.name;
  return target.pixel;
}

}  // namespace Soak
