// What an operation that can fail gives back: its value, or the fault that
// stopped it (platform/Fault.h), never both. Result<> is the result of an
// operation that gives nothing but success.
#pragma once

#include "platform/Fault.h"

#include <utility>
#include <variant>

namespace varolis {

// The value of an operation that only succeeds or fails.
struct Done {
    bool operator==(const Done&) const = default;
};

template <typename T = Done, typename E = Fault>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) { }
    Result(E fault) : state_(std::in_place_index<1>, std::move(fault)) { }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The fault; only when !ok().
    const E& fault() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

}  // namespace varolis
