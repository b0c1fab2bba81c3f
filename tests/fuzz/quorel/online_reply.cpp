/*
 * Runs one driver command against a printer whose replies are the input after its first five
 * bytes. Those five give the code, the flags and the size. The driver's state is global, so it is
 * reset on both sides of the exchange.
 */
#include <vector>

#include "fuzz/answering_line.hpp"
#include "fuzz/quorel/targets.hpp"
#include "online_driver/command_table.hpp"
#include "online_driver/driver_state.hpp"
#include "quorel/quorel.h"

namespace fuzz {

namespace {

/// Room for the largest record.
constexpr size_t recordRoom = 300'000;
constexpr int highestCode = 1024;

}  // namespace

void onlineReply(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 5)));
    InputReader answers(input.subspan(std::min<size_t>(input.size(), 5)));
    const int code = (choices.byte() << 8 | choices.byte()) % highestCode;
    const int flags = choices.byte() & (QREL_CHECK_STATUS | QREL_FETCH_ERROR | QREL_COMPARE_AMOUNTS);
    // At most 65535, which is less than the room in `record`.
    const int size = choices.byte() << 8 | choices.byte();
    // Comes before the line is set up, so an unknown code costs no connection.
    if (quorel::findCommand(code) == nullptr) {
        return;
    }

    const AnsweringLine line(answers);
    quorel::resetDriverState();
    qrel_init(0);
    if (qrel_open_tcpip(AnsweringLine::address, line.tcpPort()) == 1) {
        std::vector<char> record(recordRoom);
        qrel_ioctrl(code, record.data(), size, flags);
        StatusRecord status;
        qrel_get_last_error(&status);
    }
    quorel::resetDriverState();
}

}  // namespace fuzz
