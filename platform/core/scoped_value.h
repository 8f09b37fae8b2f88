#pragma once
// Gives a variable a value for the lifetime of the guard and restores the value it had before,
// also when the scope is left by an exception:
//
//   ScopedValue typing(typing_, index);  // typing_ == index until the end of the scope

namespace platform {

template <class T>
class ScopedValue {
  public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(variable) { variable_ = value; }
    ~ScopedValue() { variable_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& variable_;
    T saved_;
};

}  // namespace platform
