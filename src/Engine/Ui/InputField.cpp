/*
 * Edits one line of text at its end and places the caret after it. Typed and erased input arrives
 * through `Input` and is ignored unless `focus` points here; both go through `SetValue`, which
 * filters the text and restarts the blink. `editing_` remembers that this field asked for the
 * keyboard, so `Update` can end the editing once the focus has moved away.
 */
#include "Engine/Ui/InputField.h"

#include <algorithm>
#include <cmath>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Engine/Async/FrameLoop.h"
#include "Engine/Core/Device.h"
#include "Engine/Services/IScreen.h"
#include "Engine/Ui/Input.h"

namespace Engine {
namespace {

constexpr double BlinkPeriod = 1;

/// The first `limit` code points that are not control characters, as well-formed UTF-8.
std::string Printable(const std::string& text, int limit) {
  const icu::UnicodeString all = icu::UnicodeString::fromUTF8(text);
  icu::UnicodeString kept;
  // Steps by code point, so a surrogate pair is neither split nor counted twice. A limit of zero
  // or less gives an empty string.
  for (int i = 0; i < all.length() && kept.countChar32() < limit; i = all.moveIndex32(i, 1)) {
    if (u_charType(all.char32At(i)) != U_CONTROL_CHAR) kept.append(all.char32At(i));
  }
  std::string bytes;
  return kept.toUTF8String(bytes);
}

}  // namespace

void InputField::SetValue(const std::string& text) {
  lastKeyTime_ = Frames().unscaledTime;
  text_.SetValue(Printable(text, characterLimit));
}

bool InputField::IsFocused() const {
  const Ref<PointerTarget>& focus = Input::Instance().focus;
  return focus && &*focus == this;
}

void InputField::Focus() {
  if (!interactable || !IsRunning()) return;
  editing_ = true;
  lastKeyTime_ = Frames().unscaledTime;
  Input::Instance().focus = *this;
  Service<IScreen>().SetTextInput(true);
}

void InputField::Arrange() {
  label->text = Value();
  SceneObject& line = label->Owner();
  const Rect area = line.Parent()->LocalRect();
  line.anchors = caret->anchors = {};
  line.size = {label->PreferredSize().x, area.Size().y};
  // With an area from -100 to 100 and a caret 2 wide, a text 150 wide ends at 50; one 250 wide
  // ends at 98 and starts at -152, beyond the left edge.
  const float end = std::min(area.min.x + line.size.x, area.max.x - caret->size.x);
  line.position.x = end - line.size.x / 2;
  caret->position.x = end + caret->size.x / 2;
}

void InputField::Awake() {
  label->style.markup = label->style.wrap = false;
  label->keepDigits = true;
  caret->SetActive(false);
  untilDestroyed += text_.Subscribe([this](const std::string& text) {
    if (placeholder) placeholder->SetActive(text.empty());
  });
  untilDestroyed += Input::Instance().typed.Subscribe([this](const std::string& typed) { Type(typed); });
  untilDestroyed += Input::Instance().erased.Subscribe([this] { Erase(); });
}

void InputField::Update() {
  if (!IsFocused() || !interactable) EndEdit();
  const double sinceLastKey = Frames().unscaledTime - lastKeyTime_;
  // Counted from the last key, so the caret shows for the first half second after typing.
  caret->SetActive(editing_ && std::fmod(sinceLastKey, BlinkPeriod) < BlinkPeriod / 2);
}

void InputField::Type(const std::string& typed) {
  if (!IsFocused()) return;
  SetValue(Value() + typed);
  // `SetValue` has already dropped the newline, which is a control character.
  if (typed.ends_with('\n')) EndEdit();
}

void InputField::Erase() {
  // Erasing from "abc" keeps 3 - 1 = 2 code points; on empty text the limit is -1 and the text
  // stays empty.
  if (IsFocused()) SetValue(Printable(Value(), icu::UnicodeString::fromUTF8(Value()).countChar32() - 1));
}

void InputField::EndEdit() {
  if (!std::exchange(editing_, false)) return;
  Ref<PointerTarget>& focus = Input::Instance().focus;
  if (IsFocused()) focus = {};
  // Another field may have taken the keyboard over.
  if (!focus) Service<IScreen>().SetTextInput(false);
}

}  // namespace Engine
