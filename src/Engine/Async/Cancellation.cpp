/*
 * A source and all copies of its token share one state, whose request is made once and never
 * withdrawn.
 */
#include "Engine/Async/Cancellation.h"

#include "Engine/Reactive/Event.h"

namespace Engine {

struct CancellationToken::State {
  bool requested = false;
  Event<> canceled;
};

bool CancellationToken::IsCancellationRequested() const {
  return state_ && state_->requested;
}

Subscription CancellationToken::Register(const std::function<void()>& handler) const {
  if (state_ && !state_->requested) return state_->canceled.Subscribe(handler);
  if (state_) handler();
  return {};
}

CancellationSource::CancellationSource() {
  token_.state_ = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const {
  // The flag is set before the handlers run, so that a handler registered by one of them is called
  // at once.
  if (!std::exchange(token_.state_->requested, true)) token_.state_->canceled.Emit();
}

}  // namespace Engine
