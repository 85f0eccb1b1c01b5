#pragma once
// The answer of a JSON read: always a value (the default, or an empty one, when the read failed) and,
// on failure, the error with its JSON path. Nothing is thrown.
//
//   auto id = GetString(bundle, "ID");
//   if (!id) Debug::LogError("links file: {}", id.error().ToString());

#include <optional>
#include <utility>

#include "engine/io/JsonError.h"

namespace engine {

template <class T>
class JsonResult {
  public:
    JsonResult(T value) : value_(std::move(value)) {}
    JsonResult(JsonError error, T fallback = T{}) : value_(std::move(fallback)), error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return value_; }
    T& value() & { return value_; }
    T&& value() && { return std::move(value_); }
    const T& operator*() const& { return value_; }
    const T* operator->() const { return &value_; }

    // Only meaningful when !ok().
    const JsonError& error() const { return *error_; }

  private:
    T value_;
    std::optional<JsonError> error_;
};

}  // namespace engine
