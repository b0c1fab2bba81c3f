// The part of the identification that speaks text frames.
#pragma once

namespace morw::legacy {

/// Fills `uniqueNumber` with the command "FNR".
bool readUniqueNumberFromFrame();

}  // namespace morw::legacy
