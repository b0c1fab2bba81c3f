// Where the engine writes its log records. The logger belongs to a higher layer, which hands it in.
#pragma once

#include "runtime/logger.hpp"

namespace morw::legacy {

/// Null, as at load, drops every record. A logger must be taken away again before it is destroyed.
void setEngineLogger(out::LoggerInterface* logger);

out::LoggerInterface& engineLogger();

/// The stamp for the next record: the present time.
const DateTime& engineLogNow();

}  // namespace morw::legacy
