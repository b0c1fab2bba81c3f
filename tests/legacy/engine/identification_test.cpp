#include "legacy/engine/identification.hpp"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/model_predicates.hpp"
#include "legacy/engine/parameter_blocks.hpp"

namespace morw::legacy {
namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::IsEmpty;

class IdentificationTest : public EngineTest {
protected:
    void SetUp() override {
        connect();
        device.answer("XTR", "BKasa|C160|D1.02|E2|Fextra|^B|GFPA");
        device.answer("YSR", "SA4;B00020000");
    }

    /// A device that has told its model and firmware, and has refused its parameter block.
    static void assume(uint32_t model, uint8_t version = 2, char variant = 'B') {
        LegacyErrorByte = 0;
        LegacyDeviceData = {};
        LegacyDeviceData.deviceType.fill(model);
        LegacyDeviceData.firmwareVersion.fill(version);
        LegacyDeviceData.firmwareVariant.fill(variant);
        LegacyParamBlockCache[0].failed = true;
    }

    void offerBlock(int count, const std::map<size_t, int>& values) {
        std::string block(129, '\0');
        for (const auto& [index, value] : values) {
            block[index] = static_cast<char>(value);
        }
        esc.exchange(29, 2, bytes({count}) + block);
    }

    DeviceData& data = LegacyDeviceData;
};

TEST_F(IdentificationTest, ReadsAnStxDevicesTypeAndStatus) {
    ASSERT_TRUE(IdentifyLegacyDevice());
    EXPECT_THAT(device.takeRequests(), ElementsAre("XTR|^", "YSR|R4"));
    EXPECT_EQ(std::tuple(LegacyDeviceType, data.firmwareVersion.value, data.firmwareVariant.value),
              std::tuple(160u, 2, 'B'));
    EXPECT_EQ(std::tuple(data.deviceType.text, data.firmwareVersion.text), std::tuple("160", "02"));
    EXPECT_EQ(std::tuple(data.modelName.value, data.firmwareVersionName.value, data.deviceFieldF.value),
              std::tuple("Kasa", "1.02", "extra"));
    EXPECT_TRUE(data.groupIsFP.value && data.groupIsFPA.value && data.statusFlag17.value);

    device.answer("YSR", "SA4;BfffdFFFF");
    for (const auto& [type, flagged] : {std::pair("C149|E1", true), std::pair("C149|E2", false),
                                        std::pair("C150|E1", true), std::pair("C160|E1", false)}) {
        device.answer("XTR", std::string("B|D|F|^A|GFP|") + type);
        ASSERT_TRUE(IdentifyLegacyDevice());
        EXPECT_EQ(data.statusFlag17.value, flagged) << type;
        EXPECT_TRUE(data.groupIsFP.value && !data.groupIsFPA.value);
    }
}

TEST_F(IdentificationTest, AFaultyAnswerKeepsWhatWasReadBeforeIt) {
    device.next("BKasa|C160|D1|E2|Fx|^AB|GFP");
    EXPECT_FALSE(IdentifyLegacyDevice());
    EXPECT_EQ(LegacyErrorByte, 23);
    EXPECT_TRUE(data.deviceFieldF.known && !data.firmwareVariant.known && !data.groupIsFP.known);
    EXPECT_THAT(device.takeRequests(), ElementsAre("XTR|^"));

    const std::pair<const char*, const char*> faults[] = {
        {"XTR", "B|C|D|E2|F|^A|G"}, {"XTR", "B|C1|D|E256|F|^A|G"}, {"XTR", "B|C1|D|E2|F|^A"}, {"YSR", "SA3;B00000000"},
        {"YSR", "SA4;B000000000"},  {"YSR", "SA4;B0000 000"},      {"YSR", "SA4;Bzzzzzzzz"},  {"YSR", "A4;B00000000"}};
    for (const auto& [mnemonic, answer] : faults) {
        LegacyErrorByte = 0;
        device.next(mnemonic, answer);
        EXPECT_FALSE(IdentifyLegacyDevice()) << answer;
        EXPECT_EQ(LegacyErrorByte, 23) << answer;
    }
    EXPECT_FALSE(data.statusFlag17.known);

    LegacyErrorByte = 0;
    device.next(sim::refuse(37));
    EXPECT_FALSE(IdentifyLegacyDevice());
    EXPECT_EQ(LegacyErrorByte, 254);
}

TEST_F(IdentificationTest, InFrameModeNoEscCommandIsSent) {
    LegacyLinkMode = LinkMode::StxFrames;
    device.answer("XTR", "B|C258|D|E2|F|^B|G");
    device.answer("FNR", "BABC1234567890");
    EXPECT_TRUE(ReadLineWidth() && IdentifyFirmwareVariant() && ReadRecordSize() && ReadLegacyUniqueNumber() &&
                ReadLegacyUniqueNumber());
    EXPECT_EQ(std::tuple(data.lineWidth.value, data.recordSize.value, data.uniqueNumber.value),
              std::tuple(40, 64u, "ABC1234567890"));
    EXPECT_THAT(device.takeRequests(), ElementsAre("XTR|^", "YSR|R4", "FNR"));

    EXPECT_FALSE(ReadParameter52());
    EXPECT_EQ(LegacyErrorByte, 25);
    EXPECT_THAT(esc.requests(), IsEmpty());
}

TEST_F(IdentificationTest, OneParameterBlockServesEveryItem) {
    offerBlock(255, {{0, 132}, {1, 3}, {2, 'C'}, {21, 57}, {30, 16}, {31, 1}, {32, 127}, {52, 9}});
    EXPECT_FALSE(ReadCachedParamBlock(1, 48));
    EXPECT_THAT(esc.requests(), IsEmpty());

    EXPECT_TRUE(IdentifyDeviceModel() && IdentifyFirmwareVersion() && IdentifyFirmwareVariant() && ReadLineWidth() &&
                ReadLastRecordNumber() && ReadRecordSize() && ReadParameter52() && ReadParameterFlag48());
    EXPECT_EQ(
        std::tuple(LegacyDeviceType, data.firmwareVersion.value, data.firmwareVariant.value, data.lineWidth.value),
        std::tuple(132u, 3, 'C', 57));
    EXPECT_EQ(std::tuple(data.lastRecordNumber.value, data.recordLastByte.value, data.parameter52.value,
                         data.parameterFlag48.value),
              std::tuple(4096u, 127, 9, true));
    EXPECT_TRUE(ReadCachedParamBlock(0, 127));
    EXPECT_FALSE(ReadCachedParamBlock(0, 128)) << "whatever count the device claims";
    EXPECT_THAT(esc.takeRequests(), ElementsAre(EscRequest{29, bytes({3, 0})}));
}

TEST_F(IdentificationTest, ItemsBeyondAShortBlockTakeTheirUsualValues) {
    offerBlock(30, {{29, 'a'}, {30, 'b'}, {31, 'c'}, {32, 1}, {52, 1}});
    EXPECT_TRUE(ReadLastRecordNumber() && ReadRecordSize() && ReadParameter52());
    EXPECT_EQ(std::tuple(data.lastRecordNumber.value, data.recordLastByte.value, data.parameter52.value),
              std::tuple(2059u, 63, 37));

    std::string text = "earlier";
    EXPECT_FALSE(ReadParamBlockText(0, 29, 31, text));
    EXPECT_EQ(text, "ab");
}

TEST_F(IdentificationTest, ARefusedBlockIsNoErrorAndIsNotRequestedAgain) {
    esc.next(sim::silence());
    EXPECT_FALSE(IdentifyDeviceModel());
    EXPECT_EQ(LegacyErrorByte, 64);

    esc.next(sim::refuse(1));
    esc.answer(254, bytes({151, 4, 'D'}));
    EXPECT_TRUE(IdentifyFirmwareVersion() && IdentifyDeviceModel() && IdentifyFirmwareVariant() && ReadLineWidth());
    EXPECT_EQ(std::tuple(LegacyDeviceType, data.firmwareVersion.value, data.firmwareVariant.value),
              std::tuple(151u, 4, 'D'));
    EXPECT_THAT(esc.takeCodes(), ElementsAre(29, 29, 254));
}

TEST_F(IdentificationTest, AnOldDeviceIsAskedItemByItem) {
    esc.answer(255, bytes({44}));
    esc.answer(91, bytes({0x3F}));
    EXPECT_TRUE(IdentifyDeviceModel() && IdentifyFirmwareVersion() && IdentifyFirmwareVariant());
    EXPECT_EQ(std::tuple(LegacyDeviceType, data.firmwareVersion.value, data.firmwareVariant.text),
              std::tuple(44u, 3, ""));
    EXPECT_THAT(esc.takeCodes(), ElementsAre(29, 254, 255, 254, 91, 254));
    EXPECT_EQ(LegacyErrorByte, 0);
}

TEST_F(IdentificationTest, TheModelGivesTheLineWidth) {
    for (const auto& [model, width] :
         std::map<uint32_t, int>{{36, 0}, {136, 18}, {116, 24}, {157, 24}, {257, 42}, {258, 40}}) {
        assume(model);
        EXPECT_TRUE(ReadLineWidth());
        EXPECT_EQ(data.lineWidth.value, width) << model;
    }
}

TEST_F(IdentificationTest, TheModelGivesTheFormOfTheUniqueNumber) {
    const struct {
        uint32_t model;
        uint8_t version;
        char variant;
        int command;
        size_t answerLength;
        const char* number;
    } cases[] = {
        {60, 1, 'A', 113, 11, "ABC12345678"},       {114, 1, 'A', 113, 11, "ABC12345678"},
        {101, 1, 'A', 113, 12, "ABC123456789"},     {101, 1, 'B', 113, 11, "ABC 12345678"},
        {117, 1, 'A', 113, 11, "ABC 123456"},       {151, 1, 'A', 113, 11, "ABC123456"},
        {132, 3, 'A', 101, 13, "ABC 1234567890"},   {133, 2, 'A', 113, 11, "ABC 12345678"},
        {107, 103, 'A', 101, 13, "ABC 1234567890"}, {107, 102, 'A', 113, 11, "ABC 12345678"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.model);
        assume(test.model, test.version, test.variant);
        esc.answer(test.command, std::string("ABC1234567890", test.answerLength));
        EXPECT_TRUE(ReadLegacyUniqueNumber());
        EXPECT_EQ(data.uniqueNumber.value, test.number);
        EXPECT_THAT(esc.takeCodes(), ElementsAre(test.command));
    }
}

TEST_F(IdentificationTest, ARefusedUniqueNumberMayMeanAnErasedMemory) {
    for (const auto& [state, code] : {std::pair(0x10, 101), std::pair(0xEF, 24)}) {
        assume(60);
        esc.answer(84, bytes({state}));
        EXPECT_FALSE(ReadLegacyUniqueNumber());
        EXPECT_EQ(LegacyErrorByte, code);
    }
}

TEST_F(IdentificationTest, RewritingTheModelRaisesTheVersionOnce) {
    for (const auto& [model, normal, version] :
         {std::tuple(133u, 107u, 105), std::tuple(136u, 102u, 105), std::tuple(107u, 107u, 5)}) {
        assume(model, 5);
        EXPECT_TRUE(NormaliseDeviceType());
        EXPECT_EQ(std::tuple(LegacyDeviceType, data.firmwareVersion.value), std::tuple(normal, version));
    }
    EXPECT_FALSE(IsModelSet28());
    EXPECT_TRUE(ForceDeviceType(107) && ForceDeviceType(107));
    EXPECT_EQ(data.firmwareVersion.value, 105);
    EXPECT_TRUE(IsModelSet28());
}

TEST_F(IdentificationTest, OnlySomeModelsHaveACounterCommand) {
    for (const auto& [model, selected, command] :
         {std::tuple(127u, true, 5), std::tuple(120u, true, 21), std::tuple(121u, false, 21)}) {
        assume(model);
        EXPECT_EQ(SelectReportCounterCommand(), selected);
        EXPECT_EQ(LegacyCounterCommand, command);
    }
}

TEST(ModelPredicates, NameTheirSetsOfModels) {
    using Ranges = std::vector<std::pair<uint32_t, uint32_t>>;
    constexpr uint32_t above = UINT32_MAX;
    const Ranges sets07{{22, 23}, {29, 29}, {32, 32}, {35, 35}, {38, 38}, {100, 101}, {134, 135}, {137, 138}};
    const std::vector<std::pair<bool (*)(), Ranges>> predicates = {
        {IsModelSet01, {{100, above}}},
        {IsModelSet02, {{116, 116}}},
        {IsModelSet03, {{107, 107}, {132, 133}}},
        {IsModelSet04, {{43, 43}, {102, 102}, {136, 136}}},
        {IsModelSet05, {{137, 138}}},
        {IsModelSet06, {{134, 135}, {137, 138}}},
        {IsModelSet07, sets07},
        {IsModelSet08, {{166, 168}}},
        {IsModelSet09, {{140, 142}, {166, 168}}},
        {IsModelSet10, {{121, 122}, {126, 126}, {140, 142}, {166, 168}}},
        {IsModelSet11, {{28, 28}, {31, 31}, {103, 104}, {121, 122}, {126, 126}, {140, 142}, {166, 168}}},
        {IsModelSet12, {{119, 120}}},
        {IsModelSet13, {{39, 39}, {57, 57}}},
        {IsModelSet14, {{109, 110}, {146, 146}}},
        {IsModelSet15, {{39, 39}, {57, 57}, {109, 110}, {146, 146}}},
        {IsModelSet16, {{39, 39}, {57, 57}, {109, 110}, {119, 120}, {146, 146}}},
        {IsModelSet17, {{37, 37}, {61, 61}}},
        {IsExtendedTypeGroup, {{117, 118}, {127, 127}, {151, 153}, {156, 157}}},
        {IsRecoveryCapableDevice, {{151, 153}, {156, 157}}},
        {IsModelSet18, {{116, 116}, {119, 126}, {128, 150}, {154, 155}, {158, above}}},
        {IsModelSet20, {{116, 116}, {121, above}}},
        {IsModelSet21, {{36, 36}}},
        {IsModelSet22, {{108, 108}}},
        {IsModelSet23, {{128, 131}}},
        {IsModelSet24, {{124, 125}}},
        {IsModelSet25, {{44, 44}, {105, 106}}},
        {IsModelSet26, {{106, 106}}},
        {IsModelSet27, {{147, 147}, {163, 163}, {169, 170}, {257, 257}}},
    };
    const auto within = [](const Ranges& ranges, uint32_t model) {
        return std::ranges::any_of(
            ranges, [model](const auto& range) { return range.first <= model && model <= range.second; });
    };
    for (uint32_t model = 0; model <= 300; ++model) {
        LegacyDeviceType = model;
        for (size_t row = 0; row < predicates.size(); ++row) {
            EXPECT_EQ(predicates[row].first(), within(predicates[row].second, model)) << "row " << row << ", " << model;
        }
    }
    LegacyDeviceType = above;
    EXPECT_TRUE(IsModelSet01() && IsModelSet18() && IsModelSet20());

    // Two sets take some models only from a firmware version on.
    const struct {
        uint32_t model;
        uint8_t version;
        bool inSet19;
        bool inSet28;
    } versioned[] = {{100, 3, false, false}, {104, 4, true, false},   {105, 4, false, false}, {107, 2, false, false},
                     {107, 3, true, false},  {107, 102, true, false}, {107, 103, true, true}, {171, 0, false, true},
                     {164, 0, false, true},  {163, 200, false, false}};
    for (const auto& [model, version, inSet19, inSet28] : versioned) {
        LegacyDeviceType = model;
        LegacyDeviceData.firmwareVersion.value = version;
        EXPECT_EQ(std::pair(IsModelSet19(), IsModelSet28()), std::pair(inSet19, inSet28)) << model << "/" << +version;
    }
    resetDeviceData();
}

}  // namespace
}  // namespace morw::legacy
