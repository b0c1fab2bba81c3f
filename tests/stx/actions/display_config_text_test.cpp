#include "stx/actions/virt/display_config_text.hpp"

#include "stx/actions/actions_fixture.hpp"

namespace morw::stx::frame::virt {
namespace {

using DisplayConfigText = act::ActionsTest;

std::string written(const std::string& displayType, const std::string& address, int32_t port) {
    return displayConfigText(*entity::DisplayConfig::create(1, displayType, "1", address, port));
}

std::string read(const std::string& text) {
    const auto config = readDisplayConfig(1, text);
    return act::listed(config->type()->value(), config->ver()->value(), config->ipAddr()->value(),
                       config->ipPort()->value());
}

TEST_F(DisplayConfigText, HasAConfOnlyForADisplayWithAnAddress) {
    EXPECT_EQ(written("T", "", 9100), R"({"type":"T","ver":"1"})");
    EXPECT_EQ(written("T", "A", 0), R"({"type":"T","ver":"1","conf":{"ip":"A","port":"0"}})");
    EXPECT_EQ(read(written("T", "A", -1)), "T 1 A -1");
}

TEST_F(DisplayConfigText, EscapesWhatWouldAddMembersAndNothingElse) {
    const std::string hostile = "\",\"ver\":\"9\\\n\x1D";
    EXPECT_EQ(written(hostile, "", 0), R"({"type":"\",\"ver\":\"9\\\n\u001d","ver":"1"})");
    EXPECT_EQ(read(written(hostile, hostile, 1)), hostile + " 1 " + hostile + " 1");
    EXPECT_EQ(written("a/\x7F\xB3", "", 0), "{\"type\":\"a/\x7F\xB3\",\"ver\":\"1\"}");
}

TEST_F(DisplayConfigText, IsReadInAnyFormOfJson) {
    EXPECT_EQ(read(R"( { "ver" : 2, "more": [1], "type": "T" } )"), "T 2  0");
    EXPECT_EQ(read(R"({"type":"T","ver":"1","conf":{"port":9100,"ip":"A"}})"), "T 1 A 9100");
}

TEST_F(DisplayConfigText, IsRefusedWhenMalformedOrIncomplete) {
    for (const char* text : {
             "",
             R"({"type":"T"})",
             R"({"type":"T","ver":"1"}x)",
             "{\"type\":\"\xB3\",\"ver\":\"1\"}",
             R"({"type":"T","ver":"1","conf":"A"})",
             R"({"type":"T","ver":"1","conf":{"ip":"A"}})",
             R"({"type":"T","ver":"1","conf":{"ip":"A","port":"x9"}})",
             R"({"type":"T","ver":"1","conf":{"ip":"A","port":2147483648}})",
         }) {
        EXPECT_THROW(read(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace morw::stx::frame::virt
