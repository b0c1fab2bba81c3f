#include <stdexcept>

#include "fuzz/morwick/targets.hpp"
#include "runtime/exceptions.hpp"
#include "stx/actions/virt/display_config_text.hpp"

namespace fuzz {

void displayJson(Input input) {
    const std::string text(reinterpret_cast<const char*>(input.data()), input.size());
    try {
        morw::stx::frame::virt::readDisplayConfig(1, text);
    } catch (const std::runtime_error&) {
    } catch (const morw::ex::Generic&) {  // a value that the display's record refuses
    }
}

}  // namespace fuzz
