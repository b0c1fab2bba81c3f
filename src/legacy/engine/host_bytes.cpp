#include "legacy/engine/host_bytes.hpp"

#include <optional>

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/secret_masks.hpp"

namespace morw::legacy {
namespace {

/// Where the bytes of a frame that may not end whole, from its STX, stop being known to be harmless; none when all
/// are. Those of a frame that may be the rest of a secret stop after the STX. Else the bytes are harmless up to the
/// first command after an FS that is or may become a secret request; a frame with no header end has none.
std::optional<size_t> secretFrom(std::string_view begun, bool mayBeSecretRest) {
    if (mayBeSecretRest) {
        return std::min<size_t>(1, begun.size());
    }
    const size_t headerEnd = begun.find(FS, 1);
    if (headerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<SecretRequest> secret = secretRequestIn(begun.substr(headerEnd + 1), true);
    return secret ? std::optional(headerEnd + 1 + secret->first) : std::nullopt;
}

/// What the host sends as it stands, read as one stream, as the device's reader takes it.
class HostStream {
public:
    std::string show(std::string_view bytes) {
        std::string shown;
        shown.reserve(bytes.size());
        for (const char byte : bytes) {
            if (byte == STX) {
                beginFrame(shown);
            } else if (frame_) {
                addToFrame(byte, shown);
            } else {
                addOutside(byte, shown);
            }
        }
        // What has not ended yet shows only as far as it is known to be harmless.
        if (frame_) {
            showBegun(shown);
        }
        if (letters_) {
            shown.append(letters_->size() - lettersShown_, maskedByte);
            lettersShown_ = letters_->size();
        }
        return shown;
    }

private:
    void beginFrame(std::string& shown) {
        bool mayBeSecretRest = maskLeft_ > 0;
        if (frame_) {
            // The device drops a frame that another begins before it has ended, and the new one may be its rest.
            showBegun(shown);
            mayBeSecretRest = anyMasked();
        }
        releaseLetters(shown);
        frame_.emplace();
        frame_->add(STX);
        mayBeSecretRest_ = mayBeSecretRest;
        shownCount_ = 0;
        restMasked_.reset();
        maskLeft_ = 0;
    }

    void addToFrame(char byte, std::string& shown) {
        const size_t kept = frame_->bytes().size();
        const bool ended = frame_->add(byte);
        if (frame_->bytes().size() == kept) {
            // Longer than any frame that the device takes: the byte is not kept. It is masked as the frame's start is,
            // and else watched as a byte outside frames is.
            showBegun(shown);
            if (!restMasked_) {
                restMasked_ = secretFrom(frame_->bytes(), mayBeSecretRest_).has_value();
            }
            if (ended) {
                releaseLetters(shown);
                shown += byte;
            } else if (*restMasked_) {
                shown += maskedByte;
            } else {
                restMasked_ = watchForMnemonic(byte, shown);
            }
        }
        if (ended) {
            endFrame(shown);
        }
    }

    void endFrame(std::string& shown) {
        const std::string_view bytes = frame_->bytes();
        const bool whole = !frame_->cut() && isWholeFrame(bytes);
        if (whole) {
            shown.append(shownRequest(bytes), shownCount_);
        } else {
            showBegun(shown);
        }
        noteHostFrame(bytes);
        // The rest of a frame that the device would not take may follow it.
        maskLeft_ = !whole && anyMasked() ? FrameAssembler::longestFrame : 0;
        frame_.reset();
    }

    /// Whether the log was given '*' for any byte of the frame begun.
    bool anyMasked() const { return restMasked_.value_or(false) || secretFrom(frame_->bytes(), mayBeSecretRest_); }

    void addOutside(char byte, std::string& shown) {
        if (maskLeft_ > 0) {
            --maskLeft_;
            shown += maskedByte;
        } else if (watchForMnemonic(byte, shown)) {
            maskLeft_ = FrameAssembler::longestFrame;
        }
    }

    /// Shows a byte that no frame keeps, or holds it back while it and the letters before it, after an FS and any FS
    /// or GS bytes that follow it, may still begin a secret exchange's mnemonic. True once they do: then they show as
    /// '*', and so must what follows.
    bool watchForMnemonic(char byte, std::string& shown) {
        if (letters_ && letters_->empty() && boundsCommand(byte)) {
            shown += byte;
            return false;
        }
        if (letters_) {
            std::string letters = *letters_ + byte;
            if (!secretMnemonicBegunBy(letters).empty()) {
                // A secret request that the host sent without its STX, or the rest of one.
                shown.append(letters.size() - lettersShown_, maskedByte);
                letters_.reset();
                return true;
            }
            if (mayBeginSecretRequest(letters)) {
                letters_ = std::move(letters);
                return false;
            }
            releaseLetters(shown);
        }
        shown += byte;
        if (byte == FS) {
            letters_.emplace();
            lettersShown_ = 0;
        }
        return false;
    }

    /// Shows the bytes of the frame begun that have not been shown yet.
    void showBegun(std::string& shown) {
        const std::string_view bytes = frame_->bytes();
        if (shownCount_ < bytes.size()) {
            const std::optional<size_t> secret = secretFrom(bytes, mayBeSecretRest_);
            shown.append(secret ? maskedFrom(bytes, *secret) : std::string(bytes), shownCount_);
            shownCount_ = bytes.size();
        }
    }

    /// Shows the letters held after an FS, which turned out to begin no secret exchange's mnemonic.
    void releaseLetters(std::string& shown) {
        if (letters_) {
            shown.append(*letters_, lettersShown_);
            letters_.reset();
        }
    }

    /// The frame that has begun and not ended, as the device's reader holds it; nothing outside a frame.
    std::optional<FrameAssembler> frame_;
    /// The frame begun may be the rest of a secret request that the device did not take.
    bool mayBeSecretRest_ = false;
    /// How many of its bytes the log has been given, in earlier sends.
    size_t shownCount_ = 0;
    /// Once it runs past the longest frame, whether the bytes that are not kept are masked: from the bound on when its
    /// start is, else from a secret exchange's mnemonic on.
    std::optional<bool> restMasked_;
    /// Outside frames and past the longest frame, the letters after an FS, and after the FS and GS bytes that follow
    /// it, while they may still begin a secret exchange's mnemonic.
    std::optional<std::string> letters_;
    /// How many of them the log has been given, masked, in earlier sends.
    size_t lettersShown_ = 0;
    /// How many more bytes outside frames are masked, as the rest of a secret request.
    size_t maskLeft_ = 0;
};

HostStream hostStream;

}  // namespace

std::string shownHostBytes(std::string_view bytes) {
    return hostStream.show(bytes);
}

void resetHostBytes() {
    hostStream = {};
}

}  // namespace morw::legacy
