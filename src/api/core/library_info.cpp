#include "api/core/library_info.hpp"

#include <utility>

#include "api/facade/body.hpp"

namespace morw::api {
namespace {

// Hosts show and compare this text, so it is the same in every build.
constexpr std::string_view versionText = R"(WIN 64-BIT 6.106.3 "" (2025-10-09))";
constexpr std::string_view authorText = "(C) 2025-2026 Morwick developers, support@example.com";

void deliver(std::string_view text, char* out) {
    requirePointers(out);
    HostBuffer(out).writeText(text);
}

}  // namespace

int32_t pDllVersion(Morwick& facade, char* version) {
    constexpr std::string_view signature = "int32_t pDllVersion(morw::Morwick&, char*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        facade.tracePoint(signature, "LIB_STATUS");
        deliver(versionText, version);
    });
}

int32_t pDllVersionPlain(Morwick& facade, char* version) {
    return runBody(facade, "int32_t pDllVersion(char*)", Gate::Clear, [&] { deliver(versionText, version); });
}

int32_t pDllAuthor(Morwick& facade, char* author) {
    return runBody(facade, "int32_t pDllAuthor(morw::Morwick&, char*)", Gate::Clear,
                   [&] { deliver(authorText, author); });
}

int32_t LastError(Morwick& facade) {
    const Trace trace(facade, "int32_t LastError(morw::Morwick&)");
    return static_cast<int32_t>(std::exchange(lastApiError, MORWICK_OK));
}

}  // namespace morw::api
