#pragma once

#include <deque>

#include "Engine/Core/Log.h"
#include "Engine/Drawing/CanvasGroup.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// Shows a tester each error of the log for a while, oldest first. It belongs on an object that is kept.
class ReporterErrorNotifier final : public Component {
 public:
  float notificationDurationInSeconds = 15;
  Ref<ScrollView> list;
  /// Lets touches through to the game, unless the list has more rows than it can show.
  Ref<CanvasGroup> listGroup;
  Template<Text> rowTemplate;

  void Notify(const LogEntry& log);

 private:
  void Update() override;
  Task<> RemoveOldestLater();

  std::deque<LogEntry> logs_;
  bool rowsAreStale_ = false;
};

/// Hands the notifier every entry of the log.
class LogViewer final : public Component {
 public:
  Ref<ReporterErrorNotifier> notifier;

 private:
  void Awake() override;
};

}  // namespace Corvel::Multiplication
