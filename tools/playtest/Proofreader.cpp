/*
 * Sorts the texts it is shown by whether they fit, with name and text joined as the key, so that
 * new words under an old name are judged afresh.
 */
#include "playtest/Proofreader.h"

namespace Playtest {

void Proofreader::Read(const Sight& sight) {
  for (const auto& [name, text, fits, fontSize] : sight.texts) {
    const std::string line = name + ": " + text;
    if (fits) {
      fitted_.insert(line);
    } else {
      ++timesUnfit_[line];
    }
  }
}

std::vector<std::string> Proofreader::Misfits() const {
  std::vector<std::string> misfits;
  for (const auto& [line, times] : timesUnfit_) {
    // A single fit clears a line for good, and two sightings without one are not yet enough.
    if (times >= 3 && !fitted_.contains(line)) misfits.push_back(line);
  }
  return misfits;
}

}  // namespace Playtest
