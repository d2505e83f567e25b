#pragma once

#include <cstddef>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Text/Text.h"
#include "Game/Infrastructure/Components/BaseComponent.h"
#include "Game/Problems/MultiplicationProblem.h"

namespace Corvel::Multiplication {

/// Writes the problem line, such as "6 × 7 = ?". The line is empty again whenever the display comes back.
class ProblemsDisplay final : public ReactiveBaseComponent {
 public:
  Ref<Text> display;
  /// Markup that opens the answer, to set it off from the problem.
  std::string answerMarkup;
  Ref<AudioSource> audioSource;
  AudioClip displayDigitAudioClip;
  AudioClip wrongAnswerAudioClip;

  void UpdateDisplay(const MultiplicationProblem& problem, const std::string& value);
  /// Types the line character by character.
  Task<> UpdateDisplayWithAnimation(MultiplicationProblem problem, std::string currentValue);
  Task<> OnWrongAnswerEntered();

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  /// The first `length` bytes of the question and the answer together.
  void Show(const std::string& question, const std::string& answer, std::size_t length);
};

}  // namespace Corvel::Multiplication
