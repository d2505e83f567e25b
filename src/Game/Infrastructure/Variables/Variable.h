#pragma once

#include <optional>
#include <string>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Math.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Component.h"
#include "Game/Namespaces.h"

namespace Corvel::Infrastructure {

/// A named value that components share. A subscriber gets the current value at once and then every change.
/// `Home` decides how long it lives: an asset for the run, a component with its object.
template <class T, class Home>
class Variable : public Home {
 public:
  explicit Variable(T initialValue = T()) : initialValue_(std::move(initialValue)) {}

  const T& InitialValue() const { return initialValue_; }
  /// Always true: any use, this one too, gives the variable its first value.
  bool HasValue() const {
    Property();
    return property_.has_value();
  }
  const T& Value() const { return Property().Value(); }

  void SetValue(T value) {
    if (value == Value()) return;
    Store(value);
    Property().SetValue(std::move(value));
    AfterChange();
  }

  void Reset() { SetValue(initialValue_); }

  Subscription Subscribe(Observable<T>::Handler handler) const {
    return Property().Subscribe(std::move(handler));
  }
  Observable<T> Observe() const { return Property().Observe(); }

 protected:
  /// The value to begin with, asked for at the first use.
  virtual T Load() const { return initialValue_; }
  /// These two hear of a change before and after the subscribers do.
  virtual void Store(const T& /*value*/) {}
  virtual void AfterChange() {}

 private:
  ReactiveProperty<T>& Property() const { return property_ ? *property_ : property_.emplace(Load()); }

  T initialValue_;
  mutable std::optional<ReactiveProperty<T>> property_;
};

template <class T>
using GlobalVariable = Variable<T, Asset>;
using GlobalBoolVariable = GlobalVariable<bool>;
using GlobalIntegerVariable = GlobalVariable<int>;
using GlobalFloatVariable = GlobalVariable<float>;
using GlobalStringVariable = GlobalVariable<std::string>;
using GlobalDateTimeVariable = GlobalVariable<DateTime>;
using GlobalVectorVariable = GlobalVariable<Vec2>;

template <class T>
using LocalVariable = Variable<T, Component>;
using LocalBoolVariable = LocalVariable<bool>;
using LocalFloatVariable = LocalVariable<float>;

}  // namespace Corvel::Infrastructure
