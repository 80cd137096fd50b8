/*
 * Carries either a value or an error message back to the caller, who must test it before
 * dereferencing. Both forms convert implicitly from Failure, so a function can return either
 * outcome directly.
 */
#pragma once
/// A value, or the reason why there is none.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace brambek {

struct Failure {
    std::string message;
};

/// `return value;` or `return Failure{"no such table"};`
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

    // The caller must have checked ok(): under NDEBUG the assert is gone, and reading an empty
    // optional is undefined behaviour.
    T& operator*() { return assert(ok()), *value_; }
    const T& operator*() const { return assert(ok()), *value_; }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T valueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    // Whether this holds a value decides success, so a Failure with an empty message still counts
    // as one.
    std::optional<T> value_;
    std::string error_;
};

/// `return {};` for success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.message)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace brambek
