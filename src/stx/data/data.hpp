// The root of the STX data model, and the way its objects come into being.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/host_buffer.hpp"

namespace morw::stx::data {

/// Root of every value type, entity, request and response. An object is made by a static `create` function that checks
/// its arguments, is handed around as `ptr`, a shared pointer to a constant, and never changes afterwards.
class Data {
public:
    virtual ~Data() = default;

protected:
    /// Constructors ask for a key that only the data classes can name, so that nobody gets round a `create`.
    struct Key {
        explicit Key() = default;
    };

    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;

    template <typename Self, typename... Arguments>
    static std::shared_ptr<Self> make(Arguments&&... arguments) {
        return std::make_shared<Self>(Key{}, std::forward<Arguments>(arguments)...);
    }
};

/// The optional part of a record that the caller cannot do without. Throws `std::logic_error` when it is absent.
template <typename Part>
const Part& required(const std::optional<Part>& part) {
    if (!part) {
        throw std::logic_error("Attempted to access the value of an uninitialized optional object.");
    }
    return *part;
}

using morw::requiredText;

}  // namespace morw::stx::data
