/*
 * Forks a child that plays the game and writes one Earnings record to a pipe at the end of each
 * frame, while the parent reads the records and keeps the latest. The child never returns from the
 * constructor. The parent can wait for a record, poll for one, or kill the child and drain what
 * the pipe still holds.
 */
#include "soak/Victim.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Content/Assets/Scenes.h"
#include "Engine/Async/FrameLoop.h"
#include "playtest/Traveller.h"

namespace Soak {
namespace {

/// The least that a pipe holds, so that the victim cannot run far ahead of its listener.
constexpr int PipeBytes = 4096;

class Shopper final : public Playtest::Traveller {
 public:
  using Traveller::Traveller;

  void PlayOn() {
    if (CanTap("WardrobeButton") && Happens(0.3F)) Shop();
    MoveOn();
  }

 private:
  void Shop() {
    game->Tap("WardrobeButton");
    game->Wait(1);
    const auto tab = AnyOf<std::string>({"Tab_Bodies", "Tab_Hats", "Tab_Accessories", "Tab_Hammers"});
    for (int round = 0; round < 3; ++round) {
      for (const char* name : {tab.c_str(), "NextItemButton", "BuyOrUseButton"}) {
        if (CanTap(name)) game->Tap(name);
        game->Wait(0.4F);
      }
    }
  }
};

[[noreturn]] void PlayAndTell(const Playtest::Options& options, int pipe) {
  try {
    Shopper shopper(options.seed);
    shopper.game.emplace(options);
    shopper.WaitForScene(Content::Scenes::StartPlaying.name);
    const auto telling = Engine::Frames().endOfFrame.Subscribe([pipe] {
      const Earnings earnings = Earnings::Now();
      if (write(pipe, &earnings, sizeof earnings) < 0) _exit(EXIT_FAILURE);
    });
    const auto& errors = shopper.game->happenings.errors;
    while (errors.empty()) shopper.PlayOn();
    fmt::print(stderr, "{}\n", errors.front());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // Skips the exit handlers and static destructors that fork copied from the parent.
  _exit(EXIT_FAILURE);
}

int Checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

}  // namespace

Victim::Victim(const Playtest::Options& options) {
  int ends[2];
  Checked(pipe(ends));
  Checked(fcntl(ends[0], F_SETPIPE_SZ, PipeBytes));
  process_ = Checked(fork());
  // Each side drops the end it does not use. If the parent kept the write end, read would block
  // after the child's death instead of reporting end of file.
  close(ends[process_ == 0 ? 0 : 1]);
  if (process_ == 0) PlayAndTell(options, ends[1]);
  pipe_ = ends[0];
}

Victim::~Victim() {
  if (process_ != 0) {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }
  close(pipe_);
}

void Victim::AwaitFrame() {
  if (!Hear()) throw std::runtime_error("The game ended before it was killed.");
}

void Victim::Listen() {
  pollfd told{.fd = pipe_, .events = POLLIN};
  // A hang-up also makes poll answer 1, so a dead child with an empty pipe reaches AwaitFrame and
  // throws.
  if (poll(&told, 1, 0) > 0) AwaitFrame();
}

std::optional<Earnings> Victim::Kill() {
  kill(process_, SIGKILL);
  int status = 0;
  // Zeroing process_ keeps the destructor from signalling a pid that is already reaped.
  waitpid(std::exchange(process_, 0), &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("The game ended before it was killed.");
  }
  while (Hear()) continue;
  return told_;
}

bool Victim::Hear() {
  Earnings earnings;
  // At end of file read gives 0, which ends the draining in Kill and leaves the last record in
  // told_.
  if (read(pipe_, &earnings, sizeof earnings) != sizeof earnings) return false;
  told_ = earnings;
  return true;
}

}  // namespace Soak
