// The commands that read and write which service a communication interface of an online device runs.
// A service that is ill-formed, in an answer or in a request, is a `std::runtime_error`; but a flag of an answer that
// is no flag, and a code page or protocol of a request that has no name, are `ex::BadValue`.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame::online {

struct YiR_Builder : DataOutputBuilder<type::Interface> {
    void build(const Request& interface) override;
};

using YkR_Builder = YiR_Builder;

/// Reads the kind of service alone.
struct YkR_Parser : DataInputParser<data::InterfaceServices> {
    DataInCPtr parse() override;
};

/// Reads the kind of service and its parameters.
struct YiR_Parser : DataInputParser<data::InterfaceServices> {
    DataInCPtr parse() override;
};

struct YiW_Builder : DataOutputBuilder<data::InterfaceServices> {
    void build(const Request& services) override;
};

}  // namespace morw::stx::frame::online

namespace morw::stx::act::online {

using YkR = Action<"YkR", frame::online::YkR_Builder, frame::online::YkR_Parser>;
using YiR = Action<"YiR", frame::online::YiR_Builder, frame::online::YiR_Parser>;
using YiW = Action<"YiW", frame::online::YiW_Builder>;

}  // namespace morw::stx::act::online
