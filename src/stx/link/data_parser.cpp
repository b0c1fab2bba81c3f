#include "stx/link/data_parser.hpp"

#include <algorithm>
#include <array>

#include "runtime/numbers.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::frame {
namespace {

using CI = DataParser::CI;

constexpr auto lackRefused = "SignalLack::THROW_TVX_EXCEPTION";
constexpr auto lackRefusedInside = "_signalLack == SignalLack::THROW_TVX_EXCEPTION";
constexpr auto emptyRefused = "SignalEmpty::THROW_TVX_EXCEPTION";

/// Groups, records or units.
struct Level {
    Byte separator;
    const char* method;
    const char* notFound;

    /// An item ends at the separator of its own level and at those of the levels above.
    CI findSeparator(CI first, CI last) const {
        return std::find_if(first, last, [this](Byte byte) { return byte >= GS && byte <= separator; });
    }
};

constexpr std::array<Level, 3> levels{{
    {GS, "morw::stx::frame::DataParser::Section morw::stx::frame::DataParser::group(morw::stx::DataDesc, CI)",
     lackRefused},
    {RS,
     "morw::stx::frame::DataParser::Section morw::stx::frame::DataParser::record(morw::stx::DataDesc, "
     "morw::stx::DataDesc, CI)",
     lackRefusedInside},
    {US,
     "morw::stx::frame::DataParser::Section morw::stx::frame::DataParser::unit(morw::stx::DataDesc, "
     "morw::stx::DataDesc, morw::stx::DataDesc, CI)",
     lackRefusedInside},
}};

const Level& levelOf(const std::string& path) {
    return levels.at(path.size() - 1);
}

ex::StxDataStructure refusal(std::string path, const char* method, const char* reason) {
    path.resize(levels.size());
    return {path[0], path[1], path[2], method, reason};
}

/// The key of the first item of the range that has it, or `last`. Only the first byte of an item is a key.
CI findKey(DataDesc key, const Level& level, CI first, CI last) {
    while (first != last && *first != static_cast<Byte>(key)) {
        first = std::find_if_not(level.findSeparator(first, last), last, isSeparator);
    }
    return first;
}

/// The end of the value that starts at `first`, short of the whole run of separators that follows it.
CI findValueEnd(const Level& level, CI first, CI last) {
    CI end = level.findSeparator(first, last);
    while (end != first && isSeparator(end[-1])) {
        --end;
    }
    return end;
}

}  // namespace

DataParser::DataParser(const Buffer& data, SignalLack signalLack, SignalEmpty signalEmpty, Byte defaultByte,
                       char defaultCharacter, int32_t defaultInt, std::string defaultText)
    : data_(data),
      signalLack_(signalLack),
      signalEmpty_(signalEmpty),
      defaultByte_(defaultByte),
      defaultCharacter_(defaultCharacter),
      defaultInt_(defaultInt),
      defaultText_(std::move(defaultText)) {}

DataParser::Section DataParser::group(DataDesc group, std::optional<CI> start) {
    return locate({group}, start, signalLack_);
}

DataParser::Section DataParser::record(DataDesc group, DataDesc record, std::optional<CI> start) {
    return locate({group, record}, start, signalLack_);
}

DataParser::Section DataParser::unit(DataDesc group, DataDesc record, DataDesc unit, std::optional<CI> start) {
    return locate({group, record, unit}, start, signalLack_);
}

bool DataParser::returnDefaultValue(Section section) const {
    constexpr auto method = "bool morw::stx::frame::DataParser::returnDefaultValue(Section)";
    if (section.first != section.last) {
        return false;
    }
    const bool isMissing = section.first == data_.end();
    if (isMissing && signalLack_ == SignalLack::THROW_TVX_EXCEPTION) {
        throw ex::StxDataStructure(method, lackRefused);
    }
    if (!isMissing && signalEmpty_ == SignalEmpty::THROW_TVX_EXCEPTION) {
        throw ex::StxDataStructure(method, emptyRefused);
    }
    return true;
}

int32_t DataParser::groupInt(DataDesc group) {
    return number({group}, "int morw::stx::frame::DataParser::groupInt(morw::stx::DataDesc)").value_or(defaultInt_);
}

int32_t DataParser::recordInt(DataDesc group, DataDesc record) {
    constexpr auto method = "int morw::stx::frame::DataParser::recordInt(morw::stx::DataDesc, morw::stx::DataDesc)";
    return number({group, record}, method).value_or(defaultInt_);
}

int32_t DataParser::unitInt(DataDesc group, DataDesc record, DataDesc unit) {
    constexpr auto method =
        "int morw::stx::frame::DataParser::unitInt(morw::stx::DataDesc, morw::stx::DataDesc, morw::stx::DataDesc)";
    return number({group, record, unit}, method).value_or(defaultInt_);
}

Byte DataParser::groupByte(DataDesc group) {
    constexpr auto method = "morw::stx::Byte morw::stx::frame::DataParser::groupByte(morw::stx::DataDesc)";
    return static_cast<Byte>(number({group}, method).value_or(defaultByte_));
}

Buffer DataParser::groupBytes(DataDesc group) {
    const std::string text = value({group}).value_or("");
    return {text.begin(), text.end()};
}

DataParser::Section DataParser::locate(const Path& path, std::optional<CI> start, SignalLack signalLack) {
    if (const auto cached = cache_.find(path); cached != cache_.end()) {
        return cached->second;
    }
    Section enclosing{start.value_or(data_.begin()), data_.end()};
    if (path.size() > 1) {
        enclosing = locate(path.substr(0, path.size() - 1), start, signalLack);
        if (enclosing.first == enclosing.last) {
            if (signalLack == SignalLack::THROW_TVX_EXCEPTION) {
                throw refusal(path, levelOf(path).method, lackRefused);
            }
            return missing();
        }
    }
    return cache_.emplace(path, search(path, enclosing, signalLack)).first->second;
}

DataParser::Section DataParser::search(const Path& path, Section enclosing, SignalLack signalLack) const {
    const Level& level = levelOf(path);
    const CI key = findKey(path.back(), level, enclosing.first, enclosing.last);
    if (key == enclosing.last) {
        if (signalLack == SignalLack::THROW_TVX_EXCEPTION) {
            throw refusal(path, level.method, level.notFound);
        }
        return missing();
    }

    // An item without a value is placed at its key: behind the key it could lie at the end, which means "missing".
    const bool isGroup = path.size() == 1;
    const CI value = key + 1;
    if (value == enclosing.last && !isGroup && signalEmpty_ == SignalEmpty::THROW_TVX_EXCEPTION) {
        throw refusal(path, level.method, emptyRefused);
    }
    if (value == enclosing.last || (isGroup && isSeparator(*value))) {
        return {key, key};
    }
    return {value, findValueEnd(level, value, enclosing.last)};
}

bool DataParser::has(const Path& path) {
    return locate(path, {}, SignalLack::RETURN_DEFAULT_VALUE).first != data_.end();
}

std::optional<std::string> DataParser::value(const Path& path) {
    const Section section = locate(path, {}, signalLack_);
    if (returnDefaultValue(section)) {
        return std::nullopt;
    }
    return std::string(section.first, section.last);
}

std::optional<int32_t> DataParser::number(const Path& path, const char* method) {
    const auto digits = value(path);
    if (!digits) {
        return std::nullopt;
    }
    const auto number = alg::leadingInteger(*digits);
    if (!number) {
        throw refusal(path, method, "catch (...)");
    }
    return number;
}

Byte DataParser::decimalByte(const Path& path) {
    const auto digits = value(path);
    return digits ? static_cast<Byte>(std::stoi(*digits)) : defaultByte_;
}

char DataParser::firstByte(const Path& path) {
    const auto characters = value(path);
    return characters ? characters->front() : defaultCharacter_;
}

std::string DataParser::text(const Path& path) {
    return value(path).value_or(defaultText_);
}

Buffer DataParser::bytes(const Path& path) {
    const Section section = locate(path, {}, signalLack_);
    return {section.first, section.last};
}

}  // namespace morw::stx::frame
