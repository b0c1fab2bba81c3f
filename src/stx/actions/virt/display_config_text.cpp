#include "stx/actions/virt/display_config_text.hpp"

#include <sstream>
#include <string_view>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "legacy/engine/number_text.hpp"
#include "runtime/text.hpp"

namespace morw::stx::frame::virt {
namespace {

std::string escaped(char character) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    if (const size_t index = special.find(character); index != std::string_view::npos) {
        return {'\\', letters[index]};
    }
    if (const auto code = static_cast<uint8_t>(character); code < ' ') {
        constexpr size_t codeDigits = 4;
        return "\\u" + alg::toLower(legacy::hexText(code, codeDigits));
    }
    return {character};
}

// Written by hand: the device gets no white space, and a slash as it is.
std::string member(const std::string& name, const std::string& value) {
    std::string text = '"' + name + "\":\"";
    for (const char character : value) {
        text += escaped(character);
    }
    return text + '"';
}

}  // namespace

std::string displayConfigText(const entity::DisplayConfig& config) {
    std::string text = '{' + member("type", config.type()->value()) + ',' + member("ver", config.ver()->value());
    if (const std::string& address = config.ipAddr()->value(); !address.empty()) {
        text += ",\"conf\":{" + member("ip", address) + ',' + member("port", config.ipPort()->toString()) + '}';
    }
    return text + '}';
}

entity::DisplayConfig::ptr readDisplayConfig(int32_t displayNo, const std::string& text) {
    std::istringstream stream(text);
    boost::property_tree::ptree tree;
    boost::property_tree::read_json(stream, tree);

    const auto displayType = tree.get<std::string>("type");
    const auto version = tree.get<std::string>("ver");
    if (tree.count("conf") == 0) {
        return entity::DisplayConfig::create(displayNo, displayType, version, "", 0);
    }
    const auto address = tree.get<std::string>("conf.ip");
    return entity::DisplayConfig::create(displayNo, displayType, version, address, tree.get<int32_t>("conf.port"));
}

}  // namespace morw::stx::frame::virt
