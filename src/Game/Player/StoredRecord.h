#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Json.h"
#include "Game/Namespaces.h"

namespace Corvel::Multiplication {

/// A JSON object in stored settings. A damaged one never stops the game: its text is kept under the backup
/// key, the fault is reported, and the record starts again from its default.
struct StoredRecord {
  enum class Form { Plain, Encrypted };

  const char* key;
  Form form;

  /// What `T::FromJson` makes of the stored object. It throws to say that the object has the wrong shape.
  template <class T>
  T Load() const {
    T record;
    Read([&record](const Json& json) { record = T::FromJson(json); });
    return record;
  }

  void Save(const Json& json) const;
  void SaveAndFlush(const Json& json) const;

 private:
  void Read(const std::function<void(const Json&)>& accept) const;
};

/// Throws for anything but a whole number of 32 bits, where the JSON library would convert or cut it.
int WholeNumber(const Json& json);
/// The same for an object's member, which may be missing.
int WholeNumberOr(const Json& object, const char* key, int fallback);

}  // namespace Corvel::Multiplication
