#pragma once

#include <functional>
#include <utility>

namespace chirpo {

/// Adds a step to `ResetPerRunState`.
void OnEachRun(std::function<void()> reset);

/// Gives every `PerRun` its first value again. The engine calls it at launch.
void ResetPerRunState();

/// App state that outlives scenes and starts afresh with each launch, also when one process launches the app twice.
///
///     static inline PerRun<bool> IsShowAdsBefore = false;
template <class T> class PerRun {
public:
    PerRun(T first = T()) : value_(first) {
        OnEachRun([this, first] { value_ = first; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    void operator+=(const T& amount) { value_ += amount; }
    void operator-=(const T& amount) { value_ -= amount; }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

} // namespace chirpo
