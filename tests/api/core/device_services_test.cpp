#include "api/api_fixture.hpp"
#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/files/batch/trace_file.hpp"
#include "morwick/legacy.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DeviceServices : public test::ApiTest {
protected:
    int32_t authorise(const char* receiptId, int32_t amount, const char* currency) {
        return PaymentAuthorizationLPB(receiptId, amount, 200, 300, 4, currency, &first, &second);
    }

    test::TextBuffer<> text;
    int32_t first = -1;
    int32_t second = -1;
};

TEST_F(DeviceServices, StatusGroupIsReadAndLoggedEvenAfterAFailedCall) {
    reload("LogLevel=3\n");
    connectStx(30);
    uint32_t value = 9;
    EXPECT_EQ(ReadStatusBytesSTX(1, nullptr), 225);
    EXPECT_EQ(ReadStatusBytesSTX(7, &value), 214);
    EXPECT_THAT(logText(), HasSubstr("7 / 9"));

    device.statusGroups[5] = 0x80000001;
    EXPECT_EQ(ReadStatusBytesSTX(5, &value), 0);
    EXPECT_EQ(value, 0x80000001);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R5"));
    EXPECT_THAT(logText(), HasSubstr("5 / 2147483649"));

    device.next("YSR", "SB12x45678");
    EXPECT_EQ(ReadStatusBytesSTX(5, &value), 23);
    EXPECT_EQ(LastError(), 23);
    EXPECT_EQ(value, 0x12u) << "the digits before the bad one";
}

TEST_F(DeviceServices, PaymentAmountsGoOutByPosition) {
    connectStx(36);
    device.answer("LPB", "A1500|B7");
    EXPECT_EQ(authorise("R1", 100, "PLN"), 0);
    EXPECT_EQ(std::pair(first, second), std::pair(1500, 7));

    EXPECT_EQ(authorise("", 100, "PLN"), 239);
    EXPECT_EQ(authorise("R1", -1, "PLN"), 239);
    EXPECT_EQ(authorise("R1", 100, "PL"), 239);
    EXPECT_EQ(authorise(nullptr, 100, "PLN"), 255);
    EXPECT_EQ(authorise("R1", 100, nullptr), 255);
    EXPECT_EQ(PaymentAuthorizationLPB("R1", 1, 2, 3, 4, "PLN", &first, nullptr), 225);
    EXPECT_THAT(takeFrames(), ElementsAre("LPB|A2,00|BR1|C1,00|D3,00|EPLN|F0,04"));
}

TEST_F(DeviceServices, PairingCodeReachesTheDeviceButNotTheLog) {
    reload("LogLevel=5\n");
    connectStx(36);
    device.answer("OPU", "Atill-7|B1");
    EXPECT_EQ(PairDevice("1234567890", "QQQQ", text, &first), 0);
    EXPECT_EQ(text.text(), "till-7");
    EXPECT_EQ(first, 1);

    EXPECT_EQ(PairDevice("1234567890", "QQQQQQQQQQQ", text, &first), 239);
    EXPECT_EQ(PairDevice("1234567890", "QQQQ\x1D", text, &first), 239);
    EXPECT_EQ(PairDevice("123456789", "QQQQ", text, &first), 239);
    EXPECT_EQ(PairDevice("1234567890", nullptr, text, &first), 255);
    EXPECT_EQ(PairDevice("1234567890", "QQQQ", nullptr, &first), 225);
    EXPECT_THAT(takeFrames(), ElementsAre("OPU|A1234567890|BQQQQ"));

    std::string log = logText();
    std::erase(log, ' ');
    EXPECT_THAT(log, HasSubstr("B****"));
    EXPECT_THAT(log, Not(HasSubstr("QQQQ")));
    EXPECT_THAT(log, Not(HasSubstr("51515151")));
}

/// A frame that answers `request` with these readable header fields after its number, and these data.
std::string answerTo(const sim::StxRequest& request, std::string_view data, std::string_view header = "|SA") {
    return sim::frame(std::to_string(request.id) + std::string(header), data);
}

/// The frame with one bit of noise on the byte at `offset`.
std::string withNoise(std::string bytes, size_t offset) {
    bytes[offset] ^= 1;
    return bytes;
}

/// A log, the console or the trace with the blanks of the printable rows and the trace's marks taken out.
std::string withoutSpacing(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '|' || c == 'x'; });
    return text;
}

/// The forms in which `secret` could show, in a text taken through `withoutSpacing`: its printable bytes, and its
/// hexadecimal digits in either case.
std::vector<std::string> formsOf(std::string_view secret) {
    std::string printable;
    std::string upper;
    for (const char c : secret) {
        const auto byte = static_cast<unsigned char>(c);
        printable += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : std::string();
        upper += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
    }
    std::string lower = upper;
    std::ranges::transform(lower, lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return {printable, upper, lower};
}

/// Each link, with the log at its default level and at its highest, both on the console too. Each pair is a test of
/// its own, so that the serial line's time-outs, which take their whole time on the other system, spread over shards.
class PairingOverEachLink : public DeviceServices,
                            public testing::WithParamInterface<std::tuple<sim::Link, std::string_view>> {
protected:
    static sim::Link link() { return std::get<0>(GetParam()); }
    static std::string configuration() { return std::string(std::get<1>(GetParam())); }
};
INSTANTIATE_TEST_SUITE_P(Links, PairingOverEachLink,
                         testing::Combine(testing::Values(sim::Link::Tcp, sim::Link::Serial),
                                          testing::Values("LogToConsole=1\n", "LogLevel=5\nLogToConsole=1\n")),
                         [](const auto& info) {
                             return testing::PrintToString(std::get<0>(info.param)) +
                                    (std::get<1>(info.param).starts_with("LogLevel") ? "AtLevel5"
                                                                                     : "AtTheDefaultLevel");
                         });

TEST_P(PairingOverEachLink, LoginThatPairingGivesReachesTheHostButNeitherLogNorConsoleNorTrace) {
    const std::string login = "Żaneta.Login7"_cp1250.data();
    std::string overlong;
    while (overlong.size() <= 100) {
        overlong += login;
    }
    const std::string good = "0|B1|A" + login;
    // All digits, as a group that is known to hold a number would be: the code, and a login that only a list of
    // harmless groups keeps out of the log.
    const std::string code = "9081726354";
    const std::string digitLogin = "7350264819";
    // What a login that the host sends itself holds; a password with a byte inside that a device's reader takes for
    // the start or the end of a frame holds `before` and `after` around it.
    const std::string user = "Kasjer.Ewa3";
    const std::string password = "Tajne#5820";
    const std::string before = "Przed4";
    const std::string after = "Potem6";
    const int32_t timeout = link() == sim::Link::Tcp ? 64 : 21;
    using Reply = sim::Responder<sim::StxRequest, sim::Reply>;
    const auto raw = [](auto bytesOf) {
        return Reply([=](const sim::StxRequest& request) { return sim::raw(bytesOf(request)); });
    };
    const auto answer = [&](std::string data) {
        return raw([=](const sim::StxRequest& request) { return answerTo(request, data); });
    };
    // The pairing's answer with these data, as the device sends it late, before its answer to the next request it
    // gets. It bears the number of the pairing, which the device notes as it takes the request.
    uint32_t pairingId = 0;
    const auto lateAnswer = [&](std::string data) {
        return [=, &pairingId](const sim::StxRequest&) { return sim::frame(std::to_string(pairingId) + "|SA", data); };
    };
    // The device is reached anew as the guide says to after a link error, over the same line.
    const auto connectAgain = [&] { EXPECT_EQ(reconnect(), 0); };
    const auto openPort = [&] { EXPECT_EQ(OpenPort(server->comPort(), 9600, 5, 5), 0); };
    const auto closeAndOpenPort = [&] {
        EXPECT_EQ(ClosePort(), 0);
        openPort();
    };
    // Another register, on a line of its own, is reached and asked something, and then this one again.
    sim::FiscalDevice other;
    other.becomeStxModel(36);
    const std::string otherData = "Rejestr.B42";
    other.answer("ABC", "A" + otherData);
    sim::Server otherServer(other, link());
    const auto visitOther = [&] {
        EXPECT_EQ(connectTo(otherServer), 0);
        otherServer.settle();
        other.clearRecords();
        EXPECT_EQ(TavexSTXCommand("ABC", text), 0);
        EXPECT_EQ(text.text(), sim::section("|A" + otherData));
        otherServer.settle();
        EXPECT_THAT(other.takeRequests(), ElementsAre("ABC"));
        EXPECT_THAT(withoutSpacing(logText()), HasSubstr(otherData)) << "the other register's answer";
        connectAgain();
    };
    // A register over TCP is left with as many logins unanswered as the book keeps on a link, typed or sent as they
    // stand in one send. Over TCP a time-out takes no time.
    sim::FiscalDevice busy;
    busy.becomeStxModel(36);
    sim::Server busyServer(busy, sim::Link::Tcp);
    const auto loginsElsewhere = [&](bool typed) {
        return [&, typed] {
            EXPECT_EQ(connectTo(busyServer), 0);
            std::string logins;
            for (size_t count = 0; count < morw::legacy::mostSecretExchangesDue; ++count) {
                busy.next("OLU", sim::silence());
                if (typed) {
                    EXPECT_EQ(UserLogin(user.c_str(), password.c_str()), 64);
                } else {
                    logins += sim::frame(std::to_string(count + 1), "OLU|A" + user + "|B" + password);
                }
            }
            if (!typed) {
                logins.insert(0, 1, '-');
                EXPECT_TRUE(PoslanoCiagBajtow(reinterpret_cast<unsigned char*>(logins.data()),
                                              static_cast<unsigned>(logins.size() - 1)));
            }
            connectAgain();
        };
    };
    // The same register over TCP, reached through its port plus 65536, which the connection takes as the port.
    const auto connectThroughPortPlus65536 = [&] {
        EXPECT_EQ(CommunicationInit2(sim::Server::address, server->tcpPort() + 65536, 5), 0);
    };
    // The pairing as a host may send it as it stands, with a number of its own, and a request without a secret.
    const std::string pairingRequest = "OPU|A1234567890|B" + code;
    const std::string pairing = sim::frame("77", pairingRequest);
    const std::string harmless = sim::frame("78", "XYZ|A1");
    const size_t codeStart = pairing.find(code);
    const size_t codeEnd = codeStart + code.size();
    const std::string rawLogin = sim::frame("79", "OLU|A" + user + "|B" + password);
    const auto rawLoginWithInside = [&](char inside) {
        return sim::frame("79", "OLU|A" + user + "|B" + before + inside + after);
    };
    // The host put the whole frame at the start of its buffer, whose first byte the export does not send.
    const std::string rawLoginWithoutStx = rawLogin.substr(1);
    const size_t mnemonicStart = rawLoginWithoutStx.find('\x1C') + 1;
    // Each answers the pairing; the request after it gets its usual answer, after what `late` gives. `reopen` reaches
    // the device anew before the next command. After the bytes that the host sends as they stand in `pieces`, the
    // device has had `requests`, and the next command gives `next`: the device answers a frame that it cannot read
    // with a refusal, which that command reads first. A row that is not `overSerial` runs over TCP alone: on the serial
    // line of the other system, each time-out takes its whole time. A row with a `command` sends that readable text
    // with `TavexSTXCommand` in place of the pairing, and the reply answers it.
    struct Case {
        std::string name;
        Reply reply;
        int32_t result;
        std::string hostLogin;
        std::function<std::string(const sim::StxRequest&)> late;
        std::function<void()> reopen = {};
        std::vector<std::string> pieces = {};
        std::vector<std::string> requests = {};
        int32_t next = 0;
        bool overSerial = true;
        std::string command = {};
    };
    std::vector<Case> cases = {
        {"good", answer(good), 0, login, {}},
        {"overlong", answer("0|B1|A" + overlong), 239, {}, {}},
        {"noise on the number", raw([&](const auto& r) { return withNoise(answerTo(r, good), 1); }), 23, {}, {}},
        {"noise on the header end",
         raw([&](const auto& r) { return withNoise(answerTo(r, good), answerTo(r, good).find('\x1C')); }),
         23,
         {},
         {}},
        {"noise on the CRC",
         raw([&](const auto& r) { return withNoise(answerTo(r, good), answerTo(r, good).size() - 2); }),
         23,
         {},
         {}},
        {"no error number", answer("A" + login + "|B1"), 254, {}, {}},
        {"a refusal that quotes it", answer("37|A" + login), 254, {}, {}},
        {"a refusal that quotes the code", answer("37|B" + code), 254, {}, {}},
        {"twice", raw([&](const auto& r) { return answerTo(r, good) + answerTo(r, good); }), 0, login, {}},
        {"of another number",
         raw([&](const auto& r) { return sim::frame(std::to_string(r.id + 7) + "|SA", good); }),
         timeout,
         {},
         {}},
        {"noise, and an STX inside",
         raw([&](const auto& r) { return "\x15\x02" + login + answerTo(r, good); }),
         0,
         login,
         {}},
        {"an ETX inside",
         raw([&](const auto& r) { return answerTo(r, good).insert(answerTo(r, good).find("Login7"), "\x03"); }),
         23,
         {},
         {}},
        {"too long", answer(good + "|C" + std::string(1100, '0')), 23, {}, {}},
        {"begun by the device",
         raw([&](const auto& r) { return answerTo(r, good, "|SA||||P") + answerTo(r, good); }),
         0,
         login,
         {}},
        {"the request's echo",
         raw([&](const auto& r) { return answerTo(r, "OPU|A1234567890|B" + code, "") + answerTo(r, good); }),
         254,
         {},
         {}},
        {"cut short", raw([&](const auto& r) { return answerTo(r, good).substr(0, 20); }), timeout, {}, {}},
        {"silence", sim::silence(), timeout, {}, {}},
        {"after the time-out", sim::silence(), timeout, {}, lateAnswer(good)},
        {"after the time-out, once connected again", sim::silence(), timeout, {}, lateAnswer(good), connectAgain},
        {"after the time-out, once the port is opened again", sim::silence(), timeout, {}, lateAnswer(good), openPort},
        {"after the time-out, once the port is closed and opened",
         sim::silence(),
         timeout,
         {},
         lateAnswer(good),
         closeAndOpenPort},
        {"a login of digits, after the time-out, once the port is opened again",
         sim::silence(),
         timeout,
         {},
         lateAnswer("0|B1|A" + digitLogin),
         openPort},
        {"after the time-out, once another register has answered",
         sim::silence(),
         timeout,
         {},
         lateAnswer(good),
         visitOther},
        {"after the time-out, once a register over TCP has been sent logins as they stand",
         sim::silence(),
         timeout,
         {},
         lateAnswer(good),
         loginsElsewhere(false),
         {},
         {},
         0,
         false},
        {"after the time-out, once a register over TCP has timed out on logins",
         sim::silence(),
         timeout,
         {},
         lateAnswer(good),
         loginsElsewhere(true),
         {},
         {},
         0,
         false},
        {"after the time-out, once connected through the port plus 65536",
         sim::silence(),
         timeout,
         {},
         lateAnswer(good),
         connectThroughPortPlus65536,
         {},
         {},
         0,
         false},
        {"sent as it stands, with a byte after it", answer(good), 0, {}, {}, {}, {pairing + "\r"}, {pairingRequest}},
        {"sent as it stands, in pieces, the code alone in one",
         answer(good),
         0,
         {},
         {},
         {},
         {pairing.substr(0, codeStart), code, pairing.substr(codeEnd)},
         {pairingRequest}},
        {"sent as it stands, after a request without a secret",
         answer(good),
         0,
         {},
         {},
         {},
         {harmless + pairing},
         {"XYZ|A1", pairingRequest}},
        {"sent as it stands, before a request without a secret",
         answer(good),
         0,
         {},
         {},
         {},
         {pairing + harmless},
         {pairingRequest, "XYZ|A1"}},
        // A device reads 7, and a number of its own from one wider than 32 bits, and answers that.
        {"sent as it stands, with a number that is no number",
         answer(good),
         0,
         {},
         {},
         {},
         {sim::frame("7x", pairingRequest)},
         {pairingRequest}},
        {"sent as it stands, with a number wider than 32 bits",
         answer(good),
         0,
         {},
         {},
         {},
         {sim::frame("4294967296", pairingRequest)},
         {pairingRequest}},
        {"a login sent as it stands, without its STX", answer(good), 0, {}, {}, {}, {rawLoginWithoutStx}},
        {"a login sent as it stands, without its STX, the first send ending in the first letters of its mnemonic",
         answer(good),
         0,
         {},
         {},
         {},
         {rawLoginWithoutStx.substr(0, mnemonicStart + 2), rawLoginWithoutStx.substr(mnemonicStart + 2)}},
        {"a login sent as it stands, with an STX inside its password",
         answer(good),
         0,
         {},
         {},
         {},
         {rawLoginWithInside('\x02')},
         {},
         235},
        {"a login sent as it stands, with an ETX inside its password",
         answer(good),
         0,
         {},
         {},
         {},
         {rawLoginWithInside('\x03')},
         {},
         235},
    };
    // A login where a device may read one though the driver's reader would not: after a later FS, past the GS or FS
    // that begins the data, and under a mnemonic that only begins like a login's. What answers it is masked as a
    // login's answer is.
    const std::string loginGroups = "|A" + user + "|B" + password;
    const std::pair<std::string_view, std::string> loginForms[] = {
        {"after a later FS", "XTR\x1COLU" + loginGroups},
        {"after a GS that begins the data", "|OLU" + loginGroups},
        {"after an FS that begins the data", "\x1COLU" + loginGroups},
        {"under a longer mnemonic", "OLUX" + loginGroups},
        {"under the mnemonic and a blank", "OLU " + loginGroups},
    };
    for (const auto& [where, form] : loginForms) {
        cases.push_back({"a login " + std::string(where) + ", sent as a command",
                         answer(good),
                         0,
                         {},
                         {},
                         {},
                         {},
                         {form},
                         0,
                         true,
                         form});
        cases.push_back({"a login " + std::string(where) + ", sent as it stands",
                         answer(good),
                         0,
                         {},
                         {},
                         {},
                         {sim::frame("79", form)},
                         {form}});
    }
    for (const auto& [name, reply, result, hostLogin, late, reopen, pieces, requests, next, overSerial, command] :
         cases) {
        if (!overSerial && link() == sim::Link::Serial) {
            continue;
        }
        SCOPED_TRACE(name);
        reload(configuration());
        connectStx(36, link());
        morw::legacy::TraceFilePath = (home / "trace.txt").string();
        morw::legacy::ByteTraceEnabled = true;
        // The reply of a row that sends no pairing must not be left for the next.
        device.forgetOneShots();
        const auto pairingReply = [&](const sim::StxRequest& request) {
            pairingId = request.id;
            return reply(request);
        };
        command.empty() ? device.next("OPU", pairingReply) : device.next(pairingReply);
        if (late) {
            device.nth(2,
                       [&](const sim::StxRequest& next) { return sim::raw(late(next) + device.standingAnswer(next)); });
        }

        testing::internal::CaptureStdout();
        if (!command.empty()) {
            EXPECT_EQ(TavexSTXCommand(sim::section(command).c_str(), text), result);
        } else if (pieces.empty()) {
            EXPECT_EQ(PairDevice("1234567890", code.c_str(), text, &first), result);
        } else {
            server->takeReceived();
            std::string sent;
            for (std::string piece : pieces) {
                sent += piece;
                piece.insert(0, 1, '-');
                const std::string buffer = piece;
                EXPECT_TRUE(PoslanoCiagBajtow(reinterpret_cast<unsigned char*>(piece.data()),
                                              static_cast<unsigned>(piece.size() - 1)));
                EXPECT_EQ(piece, buffer) << "the host's buffer";
            }
            EXPECT_EQ(server->takeReceived(), sent) << "the bytes on the wire";
        }
        if (!hostLogin.empty()) {
            EXPECT_EQ(text.text(), hostLogin);
            EXPECT_EQ(first, 1);
        }
        EXPECT_THAT(takeFrames(),
                    ElementsAreArray(pieces.empty() && command.empty() ? std::vector{pairingRequest} : requests));
        if (reopen) {
            reopen();
            takeFrames();
        }
        EXPECT_EQ(TavexSTXCommand("ABC", text), next);
        EXPECT_THAT(takeFrames(), ElementsAre("ABC"));
        const std::string console = testing::internal::GetCapturedStdout();
        // What the byte trace holds of the bytes sent since the last byte command, as the next would write it.
        morw::legacy::writeByteTrace();
        const std::string trace = test::readFile(home / "trace.txt");
        EXPECT_THAT(trace, HasSubstr("PC < ")) << "the trace is on";
        std::filesystem::remove(home / "trace.txt");

        // A row that sends no pairing has only the secrets of its login to give away.
        const bool pairs = pieces.empty() || std::ranges::any_of(pieces, [](const std::string& piece) {
                               return piece.find("OPU") != std::string::npos;
                           });
        const auto secrets = pairs ? std::vector<std::string_view>{login, digitLogin, code, user, password}
                                   : std::vector<std::string_view>{user, password, before, after};
        for (const std::string& shown : {logText(), console, trace}) {
            EXPECT_THAT(shown, Not(HasSubstr(login)));
            for (const std::string_view secret : secrets) {
                for (const std::string& form : formsOf(secret)) {
                    EXPECT_THAT(withoutSpacing(shown), Not(HasSubstr(form)));
                }
            }
        }
        if (name == "good") {
            // The answer's rows, with '*' in the place of each byte of the login and of the CRC.
            const std::string stars(login.size() + 4, '*');
            std::string hexStars;
            for (size_t i = 0; i < stars.size(); ++i) {
                hexStars += "2A";
            }
            for (std::string shown : {logText(), console}) {
                std::erase(shown, ' ');
                EXPECT_THAT(shown, HasSubstr("SA0B1A" + stars + "\n"));
                EXPECT_THAT(shown, HasSubstr("1C301D42311D41" + hexStars + "03\n"));
            }
        }
    }
}

TEST_F(DeviceServices, InitialisationAndFiscalMode) {
    connectStx(43);
    device.answer("OMO_S16", "aA2;BWaiting;C40");
    EXPECT_EQ(GetInitializationStatus(&first, text, &second), 0);
    EXPECT_EQ(std::tuple(first, text.text(), second), std::tuple(2, "Waiting", 40));
    EXPECT_EQ(GetInitializationStatus(&first, nullptr, &second), 225);
    EXPECT_EQ(SwitchToFiscalMode(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("OMO_S16|S16", "fFM"));

    device.next("fFM", sim::refuse(1103));
    EXPECT_EQ(SwitchToFiscalMode(), 254);
}

TEST_F(DeviceServices, OtherDevicesLackThoseOfTheVirtualRegisters) {
    connectStx(30);
    EXPECT_EQ(authorise("R1", 100, "PLN"), 240);
    EXPECT_EQ(PairDevice("1234567890", "", text, &first), 240);
    EXPECT_EQ(GetInitializationStatus(&first, text, &second), 240);
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(DeviceServices, RawCommandGoesOutAsWrittenAndLosesTheAnswersFirstCharacter) {
    connectStx(30);
    device.next("ABC", "A1|B2");
    EXPECT_EQ(TavexSTXCommand(sim::section("ABC|Xa;b~c").c_str(), text), 0);
    // The character that goes is the error number 0.
    EXPECT_EQ(text.text(), sim::section("|A1|B2"));
    EXPECT_EQ(TavexSTXCommand("ABC", text), 0);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(TavexSTXCommand(nullptr, text), 255);
    EXPECT_EQ(TavexSTXCommand("ABC", nullptr), 225);
    EXPECT_THAT(takeFrames(), ElementsAre("ABC|Xa;b~c", "ABC"));

    test::TextBuffer<> refused;
    device.next("ABC", sim::refuse(37));
    EXPECT_EQ(TavexSTXCommand("ABC", refused), 254);
    EXPECT_TRUE(refused.untouched());
    EXPECT_EQ(LastError(), 0);
}

TEST_F(DeviceServices, JournalCopiesByTextFrame) {
    connectStx(20);
    device.next("DPC", sim::refuse(37));
    EXPECT_EQ(EJPrintouts(1, 2, 5, 9), 254);
    EXPECT_EQ(EJPrintouts(2, 2, 5, 9), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("DPC|YC2;D2|ZF5;G9", "DPC|YC2;D2|ZH5;I9"));

    connectStx(30);
    EXPECT_EQ(EJPrintouts(3, 1, 5, 9), 0);
    EXPECT_EQ(EJPrintouts(0, 1, 5, 9), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("dPC|YC1;D1|ZA", "dPC|YC1;D1"));
}

TEST_F(DeviceServices, JournalCopiesByByteCommand) {
    esc.exchange(206, [](std::string_view request) {
        return request.size() == (request.starts_with('\2') || request.starts_with('\3') ? 7U : 3U);
    });
    for (const int model : {10, 17}) {
        connectEsc(model);
        EXPECT_EQ(EJPrintouts(0, 0x1234, 5, 9), 0);
        EXPECT_EQ(EJPrintouts(2, 1, 0x0102, 0x10304), 0);
        EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{206, bytes({1, 0x34, 0x12})},
                                                EscRequest{206, bytes({3, 1, 0, 2, 1, 4, 3})}));
    }
    esc.next(206, bytes({108}));
    EXPECT_EQ(EJPrintouts(1, 1, 1, 1), 243);

    connectEsc(9);
    EXPECT_EQ(EJPrintouts(0, 1, 0, 0), 213);
    EXPECT_THAT(takeCodes(), IsEmpty());
}

}  // namespace
