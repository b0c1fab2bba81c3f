// The records that commands take and give, under short names.
#pragma once

#include "stx/data/records.hpp"

namespace morw::stx {

namespace entity = data::entity;
namespace req = data::req;
namespace res = data::res;
namespace type = data::type;

}  // namespace morw::stx
