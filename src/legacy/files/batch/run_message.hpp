// The message with which a batch run explains its result code.
#pragma once

#include <string>

namespace morw::legacy {

/// The message for `LegacyErrorByte`, in code page 1250: from the comment file or, without one, from the error table,
/// with the details that go with the code. For an STX data error the device is asked for its own description.
/// The extended error and the detail text are cleared unless they belong to the code.
std::string composeRunMessage();

/// The extended error in at least four hexadecimal digits.
std::string extendedErrorDigits();

}  // namespace morw::legacy
