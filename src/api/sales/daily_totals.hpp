// The day's totalizers and counters. The model, not the protocol, decides how they are asked for.
#pragma once

#include <array>
#include <cstdint>

#include "api/facade/document_state.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

/// The host's outputs for the rates A to G.
using TotalizerOutputs = std::array<uint32_t*, rateCount>;

int32_t pReadDailyTotalizers(Morwick& facade, int32_t set, const TotalizerOutputs& outputs);
int32_t pReadDailyCounters(Morwick& facade, int32_t* first, int32_t* second);

}  // namespace morw::api
