// The scope of one API function.
#pragma once

#include <string_view>

#include "runtime/date_time.hpp"

namespace morw {

class Morwick;

/// While it lives the facade knows which function runs. From trace level up it logs the entry, and at timing level
/// how long the function took.
class Trace {
public:
    /// `name` is the function's signature; it must outlive the trace.
    Trace(Morwick& owner, std::string_view name);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

private:
    DateTime start_;
    Morwick& owner_;
    std::string_view name_;
};

}  // namespace morw
