// The catch ladder that turns whatever a body raises into a result code.
#pragma once

#include <functional>

#include "morwick/result_codes.h"
#include "runtime/exceptions.hpp"

namespace morw::ex {

/// The extended number with which a device turns down a request that it does not support.
inline constexpr int32_t unsupportedRequestError = 1103;

/// Runs `body` and gives its result, or the result code of what it raised; an empty `body` counts as a standard
/// exception. `facade` logs the failure and stores it as the last error.
template <typename Facade>
int32_t callTranslatingErrors(Facade& facade, const std::function<int32_t()>& body) {
    try {
        return body();
    } catch (const ExtendedError& error) {
        if (error.extendedCode() != unsupportedRequestError) {
            return static_cast<uint8_t>(facade.handleGenericError(error));
        }
        facade.setError(MORWICK_E_NOT_SUPPORTED);
        return MORWICK_E_NOT_SUPPORTED;
    } catch (const Generic& error) {
        return static_cast<uint8_t>(facade.handleGenericError(error));
    } catch (const std::exception& error) {
        return static_cast<uint8_t>(facade.handleStdException(error));
    } catch (...) {
        return static_cast<uint8_t>(facade.handleUnknownException());
    }
}

}  // namespace morw::ex
