/*
 * Builds two stretched objects, each with a `State`, under a host that carries a state machine and
 * the rule that picks between them. Both public functions go through `ChosenBy` and differ only in
 * the rule's class and in which of its fields receive the states.
 */
#include "Content/Vocabulary/Alternatives.h"

#include "Content/Vocabulary/Placement.h"
#include "Game/Infrastructure/States/StateMachine.h"
#include "Game/Localization/DirectionStates.h"

namespace Content {
namespace {

template <class Rule>
Alternatives ChosenBy(SceneObject& parent, Ref<State> Rule::* usual, Ref<State> Rule::* other) {
  SceneObject& host = Stretch(parent.AddChild("Alternatives"));
  auto machine = host.Add<StateMachine>();
  Rule& rule = host.Add<Rule>();
  // The usual state is also the machine's initial one, so there is a choice before the rule first
  // acts.
  machine->initialState = rule.*usual = Stretch(host.AddChild("Usual"))->Add<State>();
  rule.*other = Stretch(host.AddChild("Other"))->Add<State>();
  return {(rule.*usual)->Owner(), (rule.*other)->Owner()};
}

}  // namespace

Alternatives ByWritingDirection(SceneObject& parent) {
  return ChosenBy(parent, &RTLLanguageStateMachine::defaultState, &RTLLanguageStateMachine::RTLState);
}

Alternatives ByNumbersFormat(SceneObject& parent) {
  return ChosenBy(parent, &NumbersFormatStateMachine::normalNumbersState,
                  &NumbersFormatStateMachine::eastArabicNumbersState);
}

}  // namespace Content
