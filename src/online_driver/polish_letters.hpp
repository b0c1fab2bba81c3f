// The 18 letters that the printer codes differently and that the log shows as they are.
#pragma once

#include <string_view>

#include "platform/cp1250.hpp"

namespace quorel {

constexpr std::string_view polishLetters = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż"_cp1250;

}  // namespace quorel
