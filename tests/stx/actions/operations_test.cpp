// Every operation: the bytes it sends, the record it reads, and the families that accept it.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "stx/actions/actions_fixture.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::act {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Set = const ActionsSet&;

std::string done(const res::EmptyResponse::ptr& response) {
    return response ? "done" : "no record";
}

std::string shown(const entity::ReceiptNumber::ptr& number) {
    return number->isEmpty() ? "none" : listed(number->receiptNo()->value(), number->dailyReportNo()->value());
}

auto taxi(Amount price) {
    return [price](Set s) {
        return done(s.LOR(req::TaxiReceipt::create("WX 12345", "7,5", "2402291200", "2402291230", 15, price, 2)));
    };
}

auto journal(int32_t kind) {
    return [kind](Set s) { return done(s.DPC(std::make_shared<req::PrintoutsRange>(kind, 2, 5, 9))); };
}

auto displayTest(const char* contents, const char* code) {
    return [=](Set s) { return done(s.YDT(req::DisplayTest::create(4, contents, code))); };
}

std::string lastSent(Set s) {
    return shown(s.YJR());
}

std::string status(Set s) {
    return listed(s.LPC()->value());
}

std::string saleBits(Set s) {
    const auto bits = s.YAR();
    return listed(+bits->bit('A'), +bits->bit('B'), +bits->bit('C'));
}

const std::string ride = "LOR C1|aAWX 12345;B7,5;C2402291200;D2402291230;E15|dA";
const std::string hardwareId(64, 'h');
const std::string softwareId(64, '5');

struct Case {
    /// The operation's name; a word after a blank tells overloads apart.
    std::string operation;
    Family family;
    /// Runs the operation and lists the members of its result.
    std::function<std::string(Set)> run;
    /// The requests sent, one a line.
    std::string request;
    std::string answer = "";
    std::string result = "done";
};

const Case cases[] = {
    {"FDR", Default, [](Set s) { return s.FDR()->dateTime()->value(); }, "FDR H1", "I2402291200", "2402291200"},
    {"fFM", Default, [](Set s) { return done(s.fFM()); }, "fFM", "Aignored"},
    {"FTR", Default,
     [](Set s) {
         const auto r = s.FTR();
         return listed(r->count(), r->rateA(), r->rateB(), r->rateC(), r->rateD(), r->rateE(), r->rateF(), r->rateG(),
                       r->trailingValue());
     },
     "FTR", "AA23,00;B8,00;C5;D0,00;E=;F?;G1,5", "7 2300 800 5 0 10000 25500 15 100"},
    {"xHR", Default,
     [](Set s) {
         const auto ids = s.xHR();
         return listed(ids->hardwareId(), ids->softwareId());
     },
     "xHR G", "A" + hardwareId + "|B" + softwareId, hardwareId + " " + softwareId},
    {"XTR", Default,
     [](Set s) {
         const auto d = s.XTR();
         return listed(d->dev_model_name()->value(), d->dev_model_no()->value(), d->dev_firm_ver_name()->value(),
                       d->dev_firm_ver_no()->value(), d->dev_group()->value(), d->dev_subgroup()->value(),
                       d->dev_model_name_modifiable()->value(), d->dev_firm_ver_name_modifiable()->value());
     },
     "XTR", "Ax|Bmodel|C177|Dv1|E3|Ggroup|Hsub|Lown|Mv2", "model 177 v1 3 group sub own v2"},
    {"YAW", Default, [](Set s) { return done(s.YAW(type::SaleBitSetting::create('B', 1))); }, "YAW aB1"},
    {"YAR", Default, saleBits, "YAR a", "aA1;B0;C1", "1 0 1"},
    {"YAR", Default, saleBits, "YAR a", "aA2;B1;B0;C0;D", "0 1 0"},
    {"YLE", Default, [](Set s) { return listed(s.YLE()->value()); }, "YLE", "T1103", "1103"},
    {"YER", Default, [](Set s) { return s.YER(entity::Integer::create(5))->value(); }, "YER T5", "Uno paper",
     "no paper"},

    {"yHR_address", Default,
     [](Set s) {
         const auto a = s.yHR_address();
         return listed(a->postCode()->value(), a->postTown()->value(), a->town()->value(), a->street()->value(),
                       a->houseNo()->value(), a->apartNo()->value());
     },
     "yHR w", "Bftown;g00-950|Chpost|wAcstreet;d12;e3", "00-950 post town street 12 3"},
    {"yHW_address", Default,
     [](Set s) {
         return done(s.yHW_address(entity::HeaderAddress::create("00-950", "post", "town", "street", "12", "")));
     },
     "yHW Bftown;g00-950|Chpost|wAcstreet;d12;e"},
    {"yHR_name line", Default,
     [](Set s) {
         const auto line = s.yHR_name(req::HeaderNameLine::create(3));
         return listed(line->lineNo(), line->text());
     },
     "yHR va3", "va3;bShop", "3 Shop"},
    // The device has no answer for line 2, which ends the name quietly.
    {"yHR_name", Default, [](Set s) { return s.yHR_name()->text(); }, "yHR va1\nyHR va2", "va1;bShop", "Shop\n"},
    {"yHW_name", Default, [](Set s) { return done(s.yHW_name(req::SetHeaderLine::create(2, "Shop"))); },
     "yHW va2;bShop"},

    {"LOR", Default, [](Set s) { return done(s.LOR()); }, "LOR"},
    {"LDS", Default, [](Set s) { return done(s.LDS(req::DiscountOrAdvance::create("off", 5, 2, 0))); },
     "LDS IAA1~B0,05~Doff;C2"},
    {"LDS", Default, [](Set s) { return done(s.LDS(req::DiscountOrAdvance::create("", 1234, 7, 1))); },
     "LDS IAA1~B12,34~D;C7;D"},
    {"LCL", Default, [](Set s) { return done(s.LCL(req::ReceiptSum::create(1250))); }, "LCL RA12,50"},
    {"RRP", Default, [](Set s) { return done(s.RRP(req::RemotePrintoutRequest::create())); }, "RRP I14|J1"},
    {"RRP", Default, [](Set s) { return done(s.RRP(req::RemotePrintoutRequest::create(12, 3))); },
     "RRP I14|J1|OA12;B3"},
    {"RRP", Default, [](Set s) { return done(s.RRP(req::RemotePrintoutRequest::createQr(1, 2))); },
     "RRP I17|J1|OA1;B2"},
    {"RRP", Default, [](Set s) { return done(s.RRP(std::make_shared<req::RemotePrintoutRequest>(13, 8, 9))); },
     "RRP I13|J1|OA8"},
    {"RRP", Default,
     [](Set s) {
         const auto printout = std::make_shared<req::RemotePrintoutRequest>(10);
         printout->byteValue = 65;
         printout->text1 = "from";
         printout->text2 = "to";
         return done(s.RRP(printout));
     },
     "RRP I10|J1|OA65;Bfrom;Cto"},

    {"DPC", Old, journal(1), "DPC YC2;D2|ZF5;G9"},
    {"DPC", Old, journal(3), "DPC YC2;D2|ZA"},
    {"DPC", Old, journal(4), "DPC YC2;D2"},
    {"DPC", Online, journal(2), "dPC YC2;D2|ZH5;I9"},
    {"LOR taxi", Old, taxi(1250), ride + "12,50;B2"},
    {"LOR taxi", Online, taxi(10), ride + ",10;B2"},
    {"LOR taxi", EReceipt, taxi(9), ride + "0,09;B2"},
    {"LOR taxi", Old, taxi(0), ride + "0,00;B2"},
    {"LPC", Old, status, "LPC", "B-3", "-3"},
    {"LPC", Virtual, status, "LPC", "A1|B17", "17"},

    {"VRA", Online,
     [](Set s) {
         const auto m = s.VRA(req::Integer::create(2));
         return listed(m->memoryNo(), m->address1()->value(), m->address2()->value(), m->address3()->value(),
                       m->memoryProtected()->value());
     },
     "VRA N2", "N2|QA00;B1F;CFF;D7", "2 00 1F FF 7"},
    {"VRM", Online,
     [](Set s) {
         const auto request = req::MemoryDump::create(type::Integer::create(1), type::MemoryAddress::create("00FF"));
         return s.VRM(request)->dump()->toString();
     },
     "VRM N1|O00FF", "PCAFE", "CAFE"},
    {"YkR", Online, [](Set s) { return listed(s.YkR(std::make_shared<type::Interface>(2))->serviceKind()); }, "YkR A2",
     "A2|F", "3"},
    {"YiR", Online, [](Set s) { return listed(s.YiR(std::make_shared<type::Interface>(2, 5))->serviceKind()); },
     "YiR A2|B5", "A2|B5|E", "2"},
    {"YiW", Online,
     [](Set s) { return done(s.YiW(data::InterfaceServices::create(std::make_shared<type::Interface>(2), 7, {}))); },
     "YiW A2|C"},

    {"dER", Virtual, [](Set s) { return s.dER(entity::ReceiptNumber::create())->link()->value(); }, "dER", "Alast",
     "last"},
    {"dER", EReceipt, [](Set s) { return s.dER(entity::ReceiptNumber::create(12, 34))->link()->value(); },
     "dER A12|B34", "Alink", "link"},
    {"LCD display", Virtual, [](Set s) { return listed(s.LCD(req::CheckDisplayPresent::create(3))->value()); },
     "LCD Y3", "B9", "0"},
    {"LDD", Virtual, [](Set s) { return done(s.LDD(req::AddDispData::create("x"))); }, "LDD Sx"},
    {"LPB", Virtual,
     [](Set s) {
         const auto paid = s.LPB(req::PaymentAuthorization::create("id7", 100, 200, 300, 400, "PLN"));
         return listed(paid->groupA()->toString(), paid->groupB()->toString());
     },
     "LPB A2,00|Bid7|C1,00|D3,00|EPLN|F4,00", "A1500|B12,50", "15,00 0,12"},
    {"OMO_S16", Virtual,
     [](Set s) {
         const auto state = s.OMO_S16();
         return listed(state->step()->value(), state->description()->value(), state->percent()->value());
     },
     "OMO_S16 S16", "aA2;Bkeys;C40", "2 keys 40"},
    {"OPU", Virtual,
     [](Set s) {
         const auto paired =
             s.OPU(req::PairDevice::create(type::Nip::create("1234567890"), type::OPU_Code::create("c0de")));
         return listed(paired->login()->value(), paired->fiscalise()->value());
     },
     "OPU A1234567890|Bc0de", "Auser|B1", "user 1"},
    {"YDD", Virtual, [](Set s) { return done(s.YDD(req::DeleteDisplay::create(50))); }, "YDD A50"},
    {"YDR", Virtual,
     [](Set s) {
         const auto config = s.YDR(req::GetDisplayConfiguration::create(2));
         return listed(config->displayNo()->value(), config->type()->value());
     },
     "YDR A2", R"(A7|B{"type":"T","ver":"1"})", "7 T"},
    {"YDT", Virtual, displayTest("abc", ""), "YDT A4|Cabc"},
    {"YDT", Virtual, displayTest("", "qr"), "YDT A4|Dqr"},
    {"YDW", Virtual, [](Set s) { return done(s.YDW(entity::DisplayConfig::create(2, "T", "1", "", 9100))); },
     R"(YDW A2|B{"type":"T","ver":"1"})"},
    {"YYR", Virtual,
     [](Set s) {
         const auto c = s.YYR(req::SystemConsts6::create('K'));
         return listed(c->headerNameLineNoMaxVal()->value(), c->headerNameLineTotalMaxLen()->value(),
                       c->headerStreetMaxLen()->value(), c->headerHouseNoMaxLen()->value(),
                       c->headerPlaceNoMaxLen()->value(), c->headerPostalCodeMaxLen()->value(),
                       c->headerLocationMaxLen()->value(), c->headerPostOfficeMaxLen()->value());
     },
     "YYR K", "JA1;B2;C3;D;E5;F6;G7;H8", "1 2 3 0 5 6 7 8"},

    {"dJR", EReceipt,
     [](Set s) {
         const auto part = s.dJR(req::JwsReadRequest::create(17, 3, true));
         return listed(part->partNumber()->value(), part->maxNumber()->value(), part->data());
     },
     "dJR A17|B3|C1", "A1|B4|CeyJ", "1 4 eyJ"},
    {"LCD customer", EReceipt,
     [](Set s) {
         return done(s.LCD(req::EReceiptCustomerData::create("12", 1, "a@b", 0, "c", 7, "", 0, "n", 0, "o", 1)));
     },
     "LCD AA1;B12;C1|AA2;Ba@b;C0|AA3;Bc;C1|AA4;B;C0|AA5;Bn;C0|AA6;Bo;C1"},
    {"LOR e-receipt", EReceipt, [](Set s) { return done(s.LOR(std::make_shared<req::EReceiptParams>(true, false))); },
     "LOR Y0|Z1"},
    {"YJR", EReceipt, lastSent, "YJR A", "AA17;B3", "17 3"},
    {"YJR", EReceipt, lastSent, "YJR A", "AA17;B0", "none"},
    {"YJR", EReceipt, lastSent, "YJR A", "AA;B3", "none"},
};

/// The families that accept each operation. All five accept those that are not listed.
const std::map<std::string, std::set<Family>> acceptedBy = {
    {"DPC", {Old, Online, Virtual, EReceipt}},
    {"LPC", {Old, Online, Virtual, EReceipt}},
    {"LOR taxi", {Old, Online, EReceipt}},
    {"VRA", {Online, Virtual, EReceipt}},
    {"VRM", {Online, Virtual, EReceipt}},
    {"YkR", {Online, Virtual, EReceipt}},
    {"YiR", {Online, Virtual, EReceipt}},
    {"YiW", {Online, Virtual, EReceipt}},
    {"dER", {Virtual, EReceipt}},
    {"LCD display", {Virtual}},
    {"LDD", {Virtual}},
    {"LPB", {Virtual}},
    {"OMO_S16", {Virtual}},
    {"OPU", {Virtual}},
    {"YDD", {Virtual}},
    {"YDR", {Virtual}},
    {"YDT", {Virtual}},
    {"YDW", {Virtual}},
    {"YYR", {Virtual}},
    {"dJR", {EReceipt}},
    {"LCD customer", {EReceipt}},
    {"LOR e-receipt", {EReceipt}},
    {"YJR", {EReceipt}},
};

class Operations : public ActionsTest {
protected:
    std::string requests() const {
        std::string lines;
        for (const std::string& request : transport.sent) {
            lines += (lines.empty() ? "" : "\n") + request;
        }
        return lines;
    }
};

TEST_F(Operations, SendTheirRequestAndReadTheirRecord) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.request);
        EXPECT_EQ(each.run(set(each.family, each.answer)), each.result);
        EXPECT_EQ(requests(), each.request);
    }
}

TEST_F(Operations, RunOnTheirFamiliesAndAreRefusedUnsentOnTheOthers) {
    for (const Case& each : cases) {
        const auto accepting = acceptedBy.find(each.operation);
        for (const Family family : {Default, Old, Online, Virtual, EReceipt}) {
            SCOPED_TRACE(each.operation + " on class " + std::to_string(family));
            if (accepting == acceptedBy.end() || accepting->second.contains(family)) {
                EXPECT_EQ(each.run(set(family, each.answer)), each.result);
            } else {
                EXPECT_THROW(each.run(set(family)), ex::NotSupported);
                EXPECT_THAT(transport.sent, IsEmpty());
            }
        }
    }
}

TEST_F(Operations, AreNamedInTheirRefusal) {
    const ActionsSet bare(&transport);
    for (const Case& each : cases) {
        EXPECT_EQ(thrownBy<ex::NotSupported>([&] { each.run(bare); }).message(),
                  each.operation.substr(0, each.operation.find(' ')));
    }
    EXPECT_EQ(thrownBy<ex::NotSupported>([&] { bare.yHR_name(); }).method(),
              "virtual morw::stx::data::res::HeaderName::ptr morw::stx::act::ActionsSet::yHR_name() const");
    EXPECT_EQ(thrownBy<ex::NotSupported>([&] { bare.YiR({}); }).method(),
              "virtual morw::stx::data::InterfaceServices::ptr "
              "morw::stx::act::ActionsSet::YiR(morw::stx::data::type::Interface::ptr) const");
    EXPECT_EQ(thrownBy<ex::NotSupported>([&] { taxi(1)(set(Virtual)); }).message(), "LOR - taxi");
}

TEST_F(Operations, GiveNoRecordForAnAnswerThatLacksAnItem) {
    const std::set<std::string> tolerant = {"YAR", "LCD display"};
    for (const Case& each : cases) {
        if (each.result == "done" || tolerant.contains(each.operation)) {
            continue;
        }
        // Without its last item, or with none at all when it has just one.
        const size_t lastSeparator = each.answer.find_last_of("|;");
        const std::string cut = each.answer.substr(0, lastSeparator == std::string::npos ? 0 : lastSeparator);
        EXPECT_THROW(each.run(set(each.family, cut)), std::exception) << each.operation;
    }
}

TEST_F(Operations, ReadAnyAnswerOrRefuseItWithADriverError) {
    const std::string alphabet = "|||;;~~aABCDEFGHIJNPQSTUvw0129,-=?{}\":\\\0\xFF"s;
    // These refuse in standard terms: the JSON reader, the service records' rules, and the bit lookup of a setting
    // that the answer lacked.
    const std::set<std::string> refusedInStandardTerms = {"YDR", "YkR", "YiR", "YAR"};
    std::minstd_rand random;
    for (const Case& each : cases) {
        for (int round = 0; round < 300; ++round) {
            std::string answer(random() % 20, ' ');
            std::ranges::generate(answer, [&] { return alphabet[random() % alphabet.size()]; });
            try {
                each.run(set(each.family, answer));
            } catch (const morw::ex::Generic&) {
                continue;
            } catch (const std::exception& other) {
                EXPECT_TRUE(refusedInStandardTerms.contains(each.operation)) << other.what() << " for " << answer;
            }
        }
    }
}

TEST_F(Operations, ReportABadDateOrRateAsABadDataSet) {
    using BadValues = ex::BadDataSet::BadValues;
    EXPECT_EQ(thrownBy<ex::BadDataSet>([&] { set(Default, "I2313011200").FDR(); }).badValues(),
              (BadValues{{"I", "2313011200"}}));
    EXPECT_EQ(thrownBy<ex::BadDataSet>([&] { set(Default, "H1").FDR(); }).badValues(), (BadValues{{"I", ""}}));

    const auto rates = thrownBy<ex::BadDataSet>([&] { set(Default, "AA23,00;B8;Cxy;D0;E=;F?;G").FTR(); });
    EXPECT_EQ(rates.badValues(), (BadValues{{"C", "xy"}, {"G", ""}}));
    EXPECT_THAT(rates.describe(), testing::HasSubstr("catch (...) exit\n\tA = 23,00 >> correct\n"));
    EXPECT_THROW(set(Default, "AAxy;B8;C5;D0;E=;F?").FTR(), ex::StxDataStructure);
}

TEST_F(Operations, HoldAnswersToTheRulesOfTheirRecords) {
    EXPECT_THROW(set(Online, "N1|QA" + std::string(17, '0') + ";B;C;D0").VRA(req::Integer::create(1)), ex::BadValue);
    EXPECT_THROW(set(EReceipt, "AA-1;B3").YJR(), ex::BadValue);
    EXPECT_THROW(set(Virtual, "A-1|B0").LPB(req::PaymentAuthorization::create("1", 0, 0, 0, 0, "PLN")), ex::BadDataSet);
}

TEST_F(Operations, SendNothingOfARequestThatCannotBeWritten) {
    const ActionsSet& device = set(EReceipt);
    EXPECT_THROW(device.RRP(std::make_shared<req::RemotePrintoutRequest>(13)), std::logic_error);
    EXPECT_THROW(device.yHW_name(req::SetHeaderLine::create(1, "Shop\x03")), ex::BadValue);
    EXPECT_THROW(device.LCD(req::EReceiptCustomerData::create("", 0,
                                                              "a@b\x1E"
                                                              "C1",
                                                              0, "", 0, "", 0, "", 0, "", 0)),
                 ex::BadValue);
    EXPECT_THAT(transport.sent, IsEmpty());
}

TEST_F(Operations, TakeThePrintoutDestinationAndTheDisplayFromTheEnvironment) {
    set(Virtual);
    for (const int32_t destination : {1, 2, 0}) {
        environment.setPrintoutDestination(destination);
        ecr.LOR();
    }
    EXPECT_THAT(transport.sent, ElementsAre("LOR Z1", "LOR Z0", "LOR"));

    environment.setDisplayNo(3);
    set(Virtual, "B0").LPC();
    EXPECT_THAT(transport.sent, ElementsAre("LPC Y3"));
    set(Online, "B0").LPC();
    EXPECT_THAT(transport.sent, ElementsAre("LPC"));
    environment.setDisplayNo(std::nullopt);
    set(Virtual, "B0").LPC();
    EXPECT_THAT(transport.sent, ElementsAre("LPC"));
}

}  // namespace
}  // namespace morw::stx::act
