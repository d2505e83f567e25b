#pragma once

namespace Engine {

/// How a movement gets from one value to the next. `OutBack` overshoots its end, `InBack` winds up first, and
/// `Step` jumps on arrival.
enum class Ease { Linear, In, Out, InOut, OutBack, InBack, Step };

/// The share of the way covered at `progress`, which counts only from 0 to 1.
float Eased(Ease ease, float progress);

/// Exactly `from` at 0 and exactly `to` at 1; other amounts go between or beyond them.
template <class T>
T Lerp(const T& from, const T& to, float amount) {
  return from == to ? from : from * (1 - amount) + to * amount;
}

}  // namespace Engine
