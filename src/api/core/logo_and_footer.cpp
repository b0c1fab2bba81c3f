#include "api/core/logo_and_footer.hpp"

#include <array>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/logo_upload.hpp"
#include "api/commands/settings.hpp"
#include "api/commands/text_command.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

// Text frames number the footer lines from 1, byte commands from 0.
constexpr int32_t hostLineCount = 3;
constexpr int32_t lastStxLine = 10;
constexpr size_t escLineWidth = 40;

using FooterTexts = std::array<std::string_view, hostLineCount>;
using FooterBuffers = std::array<HostBuffer, hostLineCount>;

/// Empties the first further line that the device lets be written. The host's own lines stand whatever comes of it.
void endFooterSTX(Morwick& facade) {
    for (int32_t line = hostLineCount + 1; line <= lastStxLine; ++line) {
        if (resultOf([&] { writeFooterLinesSTX(facade, line, ""); }) == MORWICK_OK) {
            return;
        }
        // A code left in the error byte would stop the next frame.
        facade.handlePendingError(Gate::Clear);
    }
}

void writeFooterSTX(Morwick& facade, const FooterTexts& lines) {
    for (const std::string_view text : lines) {
        requireFrameSafe(text);
    }
    for (int32_t index = 0; index < hostLineCount; ++index) {
        writeFooterLinesSTX(facade, index + 1, lines[index]);
    }
    endFooterSTX(facade);
}

void writeFooterEsc(const FooterTexts& lines) {
    require(deviceIs(models::haveFooterLines), MORWICK_E_NOT_ON_THIS_MODEL);
    for (int32_t index = 0; index < hostLineCount; ++index) {
        std::string text = convertCStringFromCP1250ToCurrentCodePage(lines[index]);
        text.resize(escLineWidth, ' ');
        runTransfer(esc::writeFooterLine, EscRequest().u8(index).checked(text));
    }
}

void readFooterSTX(Morwick& facade, const FooterBuffers& lines) {
    for (int32_t index = 0; index < hostLineCount; ++index) {
        readFooterLineSTX(facade, index + 1, lines[index]);
    }
}

void readFooterEsc(const FooterBuffers& lines) {
    require(deviceIs(models::haveFooterLines), MORWICK_E_NOT_ON_THIS_MODEL);
    for (int32_t index = 0; index < hostLineCount; ++index) {
        lines[index].writeText(runTransfer(esc::readFooterLine, EscRequest().u8(index)).bytes(2, escLineWidth));
    }
}

}  // namespace

int32_t pWriteLogo(Morwick& facade, const char* path) {
    return runBody(facade, "int32_t pWriteLogo(morw::Morwick&, const char*)", Gate::Clear, [&] {
        requirePointers(path);
        connectIfNeeded(facade);
        if (usesStx()) {
            writeLogoSTX(facade, path);
        } else if (deviceIs(models::takeLogoAsBlocks)) {
            writeLogoEsc(path);
        } else {
            requireNoReceipt();
            writeLogoRows(path);
        }
    });
}

int32_t pWriteFooterLines(Morwick& facade, const char* line1, const char* line2, const char* line3) {
    constexpr std::string_view signature =
        "int32_t pWriteFooterLines(morw::Morwick&, const char*, const char*, const char*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(line1, line2, line3);
        // The other two lines may hold a line feed.
        requirePrintable(line1);
        displayDebugInformation(facade, "Sent to function pWriteFooterLines:\n1.Line1: %s\n2.Line2: %s\n3.Line3: %s\n",
                                line1, line2, line3);
        connectIfNeeded(facade);
        const FooterTexts lines{line1, line2, line3};
        usesStx() ? writeFooterSTX(facade, lines) : writeFooterEsc(lines);
    });
}

int32_t pReadFooterLines(Morwick& facade, char* line1, char* line2, char* line3) {
    return runBody(facade, "int32_t pReadFooterLines(morw::Morwick&, char*, char*, char*)", Gate::Clear, [&] {
        requirePointers(line1, line2, line3);
        connectIfNeeded(facade);
        const FooterBuffers lines{HostBuffer(line1), HostBuffer(line2), HostBuffer(line3)};
        usesStx() ? readFooterSTX(facade, lines) : readFooterEsc(lines);
    });
}

}  // namespace morw::api
