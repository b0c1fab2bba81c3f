/*
 * Passes configuration entries between the host and the facade, and turns a missing or refused
 * entry into a bad-value code.
 */
#include "api/core/configuration.hpp"

#include <stdexcept>

#include "api/facade/body.hpp"

namespace morw::api {

int32_t ConfigGet(Morwick& facade, const char* name, char* value) {
    return runBody(facade, "int32_t ConfigGet(morw::Morwick&, const char*, char*)", Gate::Clear, [&] {
        requirePointers(value);
        const std::optional<std::string> text = facade.getParameter(ownedText(name));
        // The buffer is written before the check, so a missing entry gives the host an empty text
        // as well as the code.
        HostBuffer(value).writeText(text.value_or(""));
        require(text.has_value(), MORWICK_E_BAD_VALUE);
    });
}

int32_t ConfigSet(Morwick& facade, const char* name, const char* value) {
    return runBody(facade, "int32_t ConfigSet(morw::Morwick&, const char*, const char*)", Gate::None, [&] {
        using Result = env::Config::SetResult;
        const Result result = facade.setParameter(ownedText(name), ownedText(value).c_str());
        require(result != Result::Refused, MORWICK_E_BAD_VALUE);
        // Kept apart from a refusal: the value was acceptable, but it did not reach the file.
        if (result == Result::NotSaved) {
            throw std::runtime_error("the configuration file cannot be written");
        }
    });
}

}  // namespace morw::api
