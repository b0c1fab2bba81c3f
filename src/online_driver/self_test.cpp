#include "online_driver/self_test.hpp"

#include <initializer_list>
#include <string>

#include "online_driver/version.hpp"
#include "platform/clock.hpp"
#include "platform/cp1250.hpp"

namespace quorel {
namespace {

constexpr int32_t showText = 2;
constexpr int32_t endShowing = 3;
constexpr platform::Milliseconds showingTime{4000};
constexpr int32_t testPrintoutNumber = 200;

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

template <typename Record>
Record query(OnlineFDev& device, bool (OnlineFDev::*request)(), bool (OnlineFDev::*read)(Record&)) {
    Record record{};
    (device.*request)();
    (device.*read)(record);
    return record;
}

void showVersions(OnlineFDev& device, const PrinterVersion& printer) {
    Code401Record shown{.mode = showText};
    storeText(shown.text, joined({"\f\r\nWersja sterownika: \r\n", driverVersionText,
                                  "\r\nWersja urządzenia: \r\n"_cp1250, printer.name, " ", printer.version, "\r\n"}));
    device.handleCode401(shown);
    platform::sleep(showingTime);
    device.handleCode401({.mode = endShowing});
}

}  // namespace

PrinterVersion queryPrinterVersion(OnlineFDev& device) {
    return query(device, &OnlineFDev::handleCode6, &OnlineFDev::handleCode7);
}

void printSelfTest(OnlineFDev& device) {
    const Code9Record totals = query(device, &OnlineFDev::handleCode8, &OnlineFDev::handleCode9);
    const Code15Record port = query(device, &OnlineFDev::handleCode14, &OnlineFDev::handleCode15);
    const PrinterVersion printer = queryPrinterVersion(device);
    const Code17Record memory = query(device, &OnlineFDev::handleCode16, &OnlineFDev::handleCode17);
    showVersions(device, printer);

    const std::string lines[] = {
        "Wydruk testowy",
        joined({"Wersja sterownika: ", driverVersionText}),
        joined({"Port komunikacyjny: ", port.text}),
        joined({"Nazwa urządzenia: "_cp1250, printer.name}),
        joined({"Wersja: ", printer.version}),
        joined({"Numer unikatowy:  ", totals.uniqueNumber}),
        joined({"Pojemność PM:  "_cp1250, std::to_string(memory.capacity)}),
        joined({"Ilość wolnego miejsca w PM:  "_cp1250, std::to_string(memory.freeSpace)}),
    };
    PrintoutRecord printout{.printoutNumber = testPrintoutNumber};
    device.handleCode600(printout);
    for (const std::string& line : lines) {
        storeText(printout.lines[0], line);
        device.handleCode601(printout);
    }
    device.handleCode602(printout);
}

}  // namespace quorel
