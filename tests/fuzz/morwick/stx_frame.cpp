#include "fuzz/morwick/targets.hpp"
#include "stx/link/exceptions.hpp"
#include "stx/link/input_frame.hpp"

namespace fuzz {

void stxFrame(Input input) {
    morw::stx::frame::InputFrame frame(morw::stx::Buffer(input.begin(), input.end()));
    try {
        frame.parse();
    } catch (const morw::ex::Generic&) {
        return;
    }
    // What a client reads of a frame that passed.
    const std::string text(frame.dataRange().begin(), frame.dataRange().end());
    (void)frame.receiverStatus();
    (void)frame.dataTransformation();
    (void)frame.sender();
}

}  // namespace fuzz
