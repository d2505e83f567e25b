#pragma once

#include "Game/Infrastructure/States/State.h"
#include "Game/Player/GameNumbersFormat.h"

// Scene content that follows the numbers format or the direction of writing.

namespace Corvel::Multiplication {

/// Keeps one of two states of a machine current, by a rule that it asks every frame.
class FollowingStateMachine : public Component {
 private:
  void Start() final { Update(); }
  void Update() final { WantedState()->Set(); }

  virtual Ref<State> WantedState() const = 0;
};

class NumbersFormatStateMachine final : public FollowingStateMachine {
 public:
  Ref<State> normalNumbersState;
  Ref<State> eastArabicNumbersState;

  Ref<State> GetStateForMode(GameNumbersFormat numbersFormat) const;

 private:
  Ref<State> WantedState() const override;
};

class RTLLanguageStateMachine final : public FollowingStateMachine {
 public:
  Ref<State> defaultState;
  Ref<State> RTLState;

  Ref<State> GetStateForMode(bool isRTLLanguage) const { return isRTLLanguage ? RTLState : defaultState; }

 private:
  Ref<State> WantedState() const override;
};

enum class RevertXScaleOption { RTLLocales, OnlyForEastArabicNumbers };

/// Mirrors its object once, when it starts. A later change of language or format shows in the next scene.
class RevertXScaleInRTLLocale final : public Component {
 public:
  RevertXScaleOption whenToRevert = RevertXScaleOption::RTLLocales;

 private:
  void Start() override;
};

}  // namespace Corvel::Multiplication
