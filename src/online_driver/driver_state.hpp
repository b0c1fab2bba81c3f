// The library's process-wide state: the device object, and what is known of the last document and command.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "online_driver/online_fdev.hpp"
#include "quorel/records.h"

namespace quorel {

/// The two fiscal documents, each with totals of its own. The values select those totals in the printer.
enum class Document : int32_t { Receipt = 0, Invoice = 1 };

struct DocumentState {
    /// Which document was begun last. The marks outlive the closing, as `expectedTotal` does, so that the host can
    /// still ask whether the printer recorded it.
    bool receiptOpen = false;
    bool invoiceOpen = false;
    bool compareAmounts = false;
    int64_t startTotal = 0;
    /// The printer's total at the last comparison; nothing when it did not tell.
    std::optional<int64_t> currentTotal = 0;
    int64_t expectedTotal = 0;
    /// A whole document's `total` may be the one before or after the discount, so there a second total agrees too.
    std::optional<int64_t> alternativeTotal;
    StatusRecord gLastStatus{};

    void markOpen(Document document) {
        receiptOpen = document == Document::Receipt;
        invoiceOpen = document == Document::Invoice;
    }
};

inline constinit DocumentState gDocumentState;

/// Keeps the device from being destroyed with the library, which cannot wait for its threads while it is unloaded.
union LastingDevice {
    constexpr LastingDevice() : device() {}
    ~LastingDevice() {}

    std::unique_ptr<OnlineFDev> device;
};

inline constinit LastingDevice lastingDevice;

/// Empty before qrel_init.
inline constexpr std::unique_ptr<OnlineFDev>& gDevice = lastingDevice.device;

/// Back to the state at load.
inline void resetDriverState() {
    gDevice.reset();
    gDocumentState = {};
}

}  // namespace quorel
