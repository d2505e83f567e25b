#pragma once

#include <string>

#include "playtest/TemporaryFolder.h"

/// A folder of links to the files on the build's list and to nothing else, from which a test may take a file
/// or in which it may spoil one. A game started on it can open only what the list holds.
class ShippedCopy {
 public:
  ShippedCopy();

  std::string Path() const { return folder_.path.string(); }
  void Remove(const std::string& name) const;
  void Replace(const std::string& name, const std::string& content) const;

 private:
  Playtest::TemporaryFolder folder_;
};
