#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Turns a scroll view's pages for a child who does not swipe. A button with no page to turn to is off.
class PageButtons final : public Component {
 public:
  Ref<ScrollView> scrollView;
  Ref<Button> previousButton;
  Ref<Button> nextButton;

 private:
  int Page() const { return scrollView->CurrentPage().Value(); }

  void Start() override {
    untilDestroyed += previousButton->clicked.Subscribe([this] { scrollView->GoToPage(Page() - 1); });
    untilDestroyed += nextButton->clicked.Subscribe([this] { scrollView->GoToPage(Page() + 1); });
  }

  void Update() override {
    previousButton->interactable = Page() > 0;
    nextButton->interactable = Page() + 1 < scrollView->PageCount();
  }
};

}  // namespace Corvel::Multiplication
