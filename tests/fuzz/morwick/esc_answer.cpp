#include "fuzz/morwick/engine_line.hpp"
#include "fuzz/morwick/targets.hpp"
#include "legacy/engine/device_data.hpp"
#include "legacy/engine/esc_executor.hpp"

namespace fuzz {

using namespace morw::legacy;

void escAnswer(Input input) {
    // A command as the library sends one: a code, short answers and a request whose first byte may select a layout.
    InputReader choices(input.first(std::min<size_t>(input.size(), 7)));
    InputReader answers(input.subspan(std::min<size_t>(input.size(), 7)));
    const EngineLine line(answers);

    LegacyDeviceType = choices.byte();
    RetriesEnabled = (choices.byte() & 1) != 0;
    const uint8_t code = choices.byte();
    const size_t firstAnswer = choices.byte() % 48;
    const size_t request = choices.byte() % 8;
    const size_t secondAnswer = choices.byte() % 64;
    LegacyRequestBuffer[1] = choices.byte();
    ExecuteLegacyCommand(code, firstAnswer, request, secondAnswer);
}

}  // namespace fuzz
