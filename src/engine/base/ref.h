#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace chirpo {

/// Names one object for as long as it lives, and nothing afterwards.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
};

/// Base of everything that a `Ref` can point at or that can own a signal's handler. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    bool IsAlive() const { return id_.IsAlive(); }

    /// Where this object is, for the log.
    virtual std::string Describe() const { return {}; }

protected:
    /// Empties every handle now, though the memory may live on until the frame's end.
    void Expire();

private:
    ObjectId id_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& handle);

/// A checked handle that reads as empty once its target is gone. Keep every pointer that outlives a frame in one.
///
///     Ref<Node> Prop;                     // a field, filled by the scene
///     if (Prop) Prop->SetActive(false);   // optional parts are tested
///
/// Going through an empty handle throws; the engine logs that and goes on with the frame.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), id_(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) ThrowEmptyRef(typeid(Ref));
        return target_;
    }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

/// Logs the exception being handled, with the place of `where`. Call it from a catch block.
void LogException(const Object* where);

/// Runs a callback so that an exception in it is logged and the frame goes on.
template <class F> void Guarded(const Object* where, F&& callback) {
    try {
        callback();
    } catch (...) {
        LogException(where);
    }
}

} // namespace chirpo
