#include "devices/fiscal_device.hpp"

#include <cstdio>
#include <map>

namespace sim {
namespace {

constexpr uint32_t flagInGroup4 = 1U << 17;

struct StxIdentity {
    int type;
    int version = 1;
    bool pharmacy = false;
    bool flag = false;
};

// clang-format off
const std::map<int, StxIdentity> stxIdentities{
    {15, {150}}, {16, {149}},
    {17, {160}}, {18, {160, 1, false, true}}, {19, {160, 1, true}}, {20, {160, 1, true, true}},
    {21, {159}}, {22, {159, 1, false, true}}, {23, {159, 1, true}}, {24, {159, 1, true, true}},
    {25, {261}}, {26, {261, 1, false, true}}, {27, {261, 1, true}}, {28, {261, 1, true, true}},
    {29, {172}}, {30, {173}}, {31, {175}}, {32, {174}}, {33, {172, 1, true}}, {34, {173, 1, true}},
    {35, {177}}, {36, {178}}, {37, {181}},
    {38, {173, 2}}, {39, {172, 2}}, {40, {175, 2}}, {41, {174, 2}},
    {42, {183}}, {43, {185}}, {44, {279}}, {45, {282}},
};

struct EscIdentity {
    int family;
    /// 0: the device refuses the second question.
    int type = 0;
    int lowestVersion = 1;
};

const std::map<int, EscIdentity> escIdentities{
    {1, {2}}, {2, {17}}, {5, {5}}, {46, {99}},
    {6, {18}}, {7, {18, 1}}, {9, {18, 125}}, {12, {18, 130}}, {19, {18, 160}}, {33, {18, 172}}, {34, {18, 173}},
    {3, {44}}, {4, {44, 1}}, {8, {44, 124}}, {10, {44, 128}}, {11, {44, 129}}, {13, {44, 128, 2}}, {14, {44, 129, 2}},
    {15, {44, 150}}, {16, {44, 149}}, {17, {44, 160}}, {29, {44, 172}}, {30, {44, 173}},
};
// clang-format on

EscAnswer statusByte(const int& status) {
    return [&status](const EscRequest&) { return bytes({status}); };
}

}  // namespace

FiscalDevice::FiscalDevice() {
    teachStatus();
    teachCodePage();
    // The cancel of a new connection finds no receipt.
    esc.answer(35);
    esc.teach(132, {.first = "", .request = 16, .second = ack});
}

void FiscalDevice::teachStatus() {
    answer("YSR", [this](const StxRequest& request) {
        const std::string group = request.group('R');
        char word[9];
        std::snprintf(word, sizeof word, "%08X", statusGroups.at(std::stoul(group)));
        return "SA" + group + ";B" + word;
    });
    esc.answerBare(155, statusByte(fiscalStatus));
    esc.answerBare(148, statusByte(deviceStatus));
    esc.answerBare(149, statusByte(printerStatus));
    esc.answerBare(150, statusByte(serviceStatus));
}

void FiscalDevice::teachCodePage() {
    answer("XHR", [this](const StxRequest& request) {
        return request.data == "w" ? "wA" + codePage : "nC" + std::to_string(lineWidth);
    });
    esc.answer(195, [this](const EscRequest&) { return bytes({codePage == "CP1250" ? 0x08 : 0, 0, 0}); });
    esc.exchange(207, 41, [this](const EscRequest&) {
        return (codePage == "CP852" ? "16" : codePage == "CP1250" ? "17" : "19") + std::string(38, ' ');
    });
}

void FiscalDevice::becomeStxModel(int model) {
    const StxIdentity& identity = stxIdentities.at(model);
    answer("XTR", "BSimulated|C" + std::to_string(identity.type) + "|D1.0|E" + std::to_string(identity.version) +
                      "|F0|^A|G" + (identity.pharmacy ? "FPA" : "FP"));
    statusGroups[4] = identity.flag ? flagInGroup4 : 0;
}

void FiscalDevice::becomeEscModel(int model, std::optional<int> version) {
    const EscIdentity& identity = escIdentities.at(model);
    answer("XTR", model <= 14 ? silence() : refuse(1));
    esc.answer(255, bytes({identity.family}));
    esc.forget(254);
    if (identity.type != 0) {
        esc.answer(254, bytes({identity.type, version.value_or(identity.lowestVersion), 0}));
    }
}

void FiscalDevice::clearRecords() {
    clearRequests();
    esc.clearRequests();
    esc.takeStrayBytes();
}

}  // namespace sim
