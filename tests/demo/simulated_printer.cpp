// Serves a simulated online printer on loopback TCP while a host program runs, and shows what its receipts add up to.
//
//     simulated_printer PROGRAM    serves while "PROGRAM ADDRESS PORT" runs

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "devices/host_program.hpp"
#include "devices/online_printer.hpp"

namespace {

/// Hundredths as the printer prints them: "14,97".
std::string zloty(int64_t hundredths) {
    std::ostringstream text;
    text << (hundredths < 0 ? "-" : "") << std::llabs(hundredths) / 100 << ',' << std::setw(2) << std::setfill('0')
         << std::llabs(hundredths) % 100;
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: simulated_printer PROGRAM\n";
        return EXIT_FAILURE;
    }
    sim::OnlinePrinter printer;
    sim::Server server(printer, sim::Link::Tcp);
    std::cout << "A simulated online printer listens on " << sim::Server::address << ' ' << server.tcpPort() << '.'
              << std::endl;
    const bool succeeded = sim::runHostProgram(argv[1], server);

    std::cout << "Its receipts total " << zloty(printer.receiptTotal()) << " PLN"
              << (printer.hasOpenDocument() ? ", and a document is still open" : "") << ".\n";
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
