#include "legacy/engine/engine.hpp"

#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/device_data.hpp"
#include "legacy/engine/error_table.hpp"
#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/frame.hpp"
#include "legacy/engine/host_bytes.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/mux_link.hpp"
#include "legacy/engine/network_adapter.hpp"
#include "legacy/engine/number_text.hpp"
#include "legacy/engine/parameter_blocks.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "legacy/engine/text_slots.hpp"

namespace morw::legacy {

void resetEngine() {
    resetSerialPorts();
    resetTcpLink();
    resetLinkControl();
    resetLinkSettings();
    NetworkAdapterAddress.clear();
    resetMuxLink();

    resetFrames();
    resetSecretExchanges();
    resetHostBytes();
    resetEscBuffers();
    resetEscExecutor();
    resetErrorCells();
    LegacyErrorMessage.clear();

    resetDeviceData();
    resetParamBlocks();
    resetByteTrace();
    resetServerHooks();
    resetNumberText();
    resetTextSlots();
}

}  // namespace morw::legacy
