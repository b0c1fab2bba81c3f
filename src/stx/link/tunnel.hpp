// The transport that the driver uses: it carries each command in a text frame of the legacy engine, over the
// engine's link.
#pragma once

#include "legacy/engine/frame.hpp"
#include "stx/link/transport.hpp"

namespace morw::ecr::v6 {

/// The engine numbers and logs the frames, and keeps the code of a failure in its error cells. It sends nothing while
/// such a code is pending, so the cells must be cleared between calls.
class Transport : public ecr::Transport {
public:
    /// Replaces the contents of `response`.
    void execute(const stx::Buffer& request, stx::Buffer& response, const std::string& command) override;

    /// Sends the frame and reads its answer. A failure is a `BasicError` with the engine's code, or an `ExtendedError`
    /// when the device gave an error number of its own.
    void exchange(const legacy::TFraMe& request, legacy::TFraMe* answer);

private:
    legacy::TFraMe requestFrame_;
    legacy::TFraMe answerFrame_;
    legacy::TFraMeString requestData_;
};

}  // namespace morw::ecr::v6
