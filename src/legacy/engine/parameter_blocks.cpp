#include "legacy/engine/parameter_blocks.hpp"

#include <algorithm>

#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/link_settings.hpp"

namespace morw::legacy {
namespace {

bool requestBlock(ParamBlock& block) {
    constexpr uint8_t parameterBlockQuery = 3;
    // The acknowledgement, the count, the data and a closing byte.
    constexpr size_t answerLength = 131;

    if (std::ranges::any_of(LegacyParamBlockCache, &ParamBlock::failed)) {
        return false;
    }
    LegacyRequestBuffer[1] = parameterBlockQuery;
    LegacyRequestBuffer[2] = block.number;
    ExecuteLegacyCommand(deviceQueryCommand, 1, 2, answerLength);

    block.cached = !errorPending();
    block.failed = LegacyErrorByte == MORWICK_E_NAK || LegacyErrorByte == code::memoryErased;
    if (block.cached) {
        block.count = LegacyAnswerBuffer[1];
        std::copy_n(&LegacyAnswerBuffer[2], block.data.size(), block.data.begin());
    } else if (block.failed) {
        storeError(MORWICK_OK);
    }
    return block.cached;
}

}  // namespace

std::optional<uint8_t> ReadCachedParamBlock(uint8_t block, uint8_t index) {
    if (LegacyLinkMode == LinkMode::StxFrames) {
        storeError(code::commandUnavailable);
        return std::nullopt;
    }
    const auto record = std::ranges::find(LegacyParamBlockCache, block, &ParamBlock::number);
    if (record == LegacyParamBlockCache.end() || !(record->cached || requestBlock(*record)) || index > record->count ||
        index >= record->data.size()) {
        return std::nullopt;
    }
    return record->data[index];
}

bool ReadParamBlockText(uint8_t block, uint8_t first, uint8_t last, std::string& text) {
    text.clear();
    for (uint32_t index = first; index <= last; ++index) {
        const std::optional<uint8_t> byte = ReadCachedParamBlock(block, static_cast<uint8_t>(index));
        if (!byte) {
            return false;
        }
        if (*byte != 0) {
            text += static_cast<char>(*byte);
        }
    }
    return true;
}

}  // namespace morw::legacy
