#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/Sight.h"

namespace Playtest {

/// Finds the texts that do not fit at rest. One that slides in from outside the window fits in the end, and
/// one that only flies past is soon gone.
class Proofreader final {
 public:
  void Read(const Sight& sight);
  /// Those that were seen several times and never fitted, as "name: text".
  std::vector<std::string> Misfits() const;

 private:
  std::set<std::string> fitted_;
  std::map<std::string, int> timesUnfit_;
};

}  // namespace Playtest
