#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace chirpo {

using Callback = std::function<void()>;

/// Calls its handlers in the order they were added.
///
///     lamp.Clicked.Add(&sleep, &SleepSwitch::Toggle);
///     slider.Changed.Add(this, [this](float value) { Volume = value; });
///
/// A handler may leave out the arguments. It dies with its owner, may unsubscribe while it runs, and is first called by
/// the raise after the one during which it was added. An exception in one handler is logged and the rest still run.
template <class... Args> class Signal {
public:
    /// Names one handler, for `Remove`. Zero names none.
    using Token = int;

    /// Adds a method of `owner`, or a function that lasts as long as `owner` does.
    template <class Owner, class F> Token Add(Owner* owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return Insert(owner, [owner, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<F, Owner*, Args...>) (owner->*handler)(args...);
                else (owner->*handler)();
            });
        } else if constexpr (std::is_invocable_v<F, Args...>) {
            return Insert(owner, std::move(handler));
        } else {
            return Insert(owner, [handler](Args...) mutable { handler(); });
        }
    }

    /// Adds a function that lasts as long as the signal does.
    template <class F> Token Add(F handler) { return Add(static_cast<Object*>(nullptr), std::move(handler)); }

    void Remove(Token token) {
        RemoveIf([&](const Slot& slot) { return slot.token == token; });
    }
    void Remove(const Object* owner) {
        RemoveIf([&](const Slot& slot) { return slot.owner.Get() == owner; });
    }
    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }
    bool HasHandlers() const {
        for (const auto& slot : slots_)
            if (slot->IsLive()) return true;
        return false;
    }

    void Raise(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots)
            if (slot->IsLive()) Guarded(slot->owner.Get(), [&] { slot->handler(args...); });
    }

private:
    struct Slot {
        Token token;
        bool owned;
        Ref<const Object> owner;
        std::function<void(Args...)> handler;

        bool IsLive() const { return token != 0 && (!owned || owner); }
    };

    Token Insert(const Object* owner, std::function<void(Args...)> handler) {
        RemoveIf([](const Slot& slot) { return !slot.IsLive(); });
        slots_.push_back(std::make_shared<Slot>(Slot{++lastToken_, owner != nullptr, owner, std::move(handler)}));
        return lastToken_;
    }

    template <class Test> void RemoveIf(Test test) {
        for (const auto& slot : slots_)
            if (test(*slot)) slot->token = 0;
        std::erase_if(slots_, [](const auto& slot) { return slot->token == 0; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    Token lastToken_ = 0;
};

/// A callback that calls a method of `owner` with fixed arguments, and does nothing once `owner` is gone.
///
///     AddButton(screen, "LoadSmallGames:GameMemory", look, Bind(hub, &Hub::LoadSmallGames, "GameMemory"));
template <class Owner, class Method, class... Values> Callback Bind(Owner& owner, Method method, Values... values) {
    return [target = Ref<Owner>(owner), method, values...] {
        if (Owner* alive = target.Get()) Guarded(alive, [&] { std::invoke(method, *alive, values...); });
    };
}

} // namespace chirpo
