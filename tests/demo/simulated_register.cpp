// Serves a simulated cash register on loopback TCP, and shows the receipts as it recorded them.
//
//     simulated_register stx|esc            serves until Enter is pressed
//     simulated_register stx|esc PROGRAM    serves while "PROGRAM ADDRESS PORT" runs

#include <cstdlib>
#include <iostream>

#include "devices/cash_register.hpp"
#include "devices/host_program.hpp"

namespace {

constexpr int onlineModel = 30;
/// It refuses the driver's first text frame at once, where an older model would let it time out.
constexpr int byteProtocolModel = 46;

}  // namespace

int main(int argc, char** argv) {
    const std::string_view protocol = argc > 1 ? argv[1] : "";
    if (argc > 3 || (protocol != "stx" && protocol != "esc")) {
        std::cerr << "usage: simulated_register stx|esc [PROGRAM]\n";
        return EXIT_FAILURE;
    }
    sim::FiscalDevice device;
    sim::CashRegister sales(device);
    sales.wideRateTotals = true;
    protocol == "stx" ? device.becomeStxModel(onlineModel) : device.becomeEscModel(byteProtocolModel);

    sim::Server server(device, sim::Link::Tcp);
    std::cout << "A simulated cash register (" << protocol << ") listens on " << sim::Server::address << ' '
              << server.tcpPort() << '.' << std::endl;
    bool succeeded = true;
    if (argc == 3) {
        succeeded = sim::runHostProgram(argv[2], server);
    } else {
        std::cout << "Press Enter to stop it." << std::endl;
        std::cin.get();
        server.settle();
    }

    std::cout << "The register has closed " << sales.ledger.closed().size() << " receipt(s) and cancelled "
              << sales.ledger.cancelledCount() << ".\n";
    for (const sim::Receipt& receipt : sales.ledger.closed()) {
        std::cout << receipt;
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
