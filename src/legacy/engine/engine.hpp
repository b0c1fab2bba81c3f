// The engine as a whole. Its state is process-wide, one header for each concern.
#pragma once

namespace morw::legacy {

/// Closes the link and puts all of the engine's state back to what it is at load. Only the logger stays.
void resetEngine();

}  // namespace morw::legacy
