#include "stx/actions/default/readouts.hpp"

#include <string_view>
#include <vector>

#include "stx/link/exceptions.hpp"

namespace morw::stx::frame {

auto FDR_Parser::parse() -> DataInCPtr {
    std::string moment;
    try {
        moment = reader().groupString('I');
        return res::DateTime::create(type::DateMinute::create(moment));
    } catch (const std::exception&) {
        throw ex::BadDataSet(ex::BadDataSet::Values{{"I", {moment, false}}},
                             "virtual morw::stx::frame::DataInputParser<morw::stx::data::res::DateTime>::DataInCPtr "
                             "morw::stx::frame::FDR_Parser::parse()",
                             "catch (...)");
    }
}

auto FTR_Parser::parse() -> DataInCPtr {
    constexpr std::string_view letters = "ABCDEFG";
    constexpr uint32_t trailingValue = 100;
    try {
        std::vector<type::TaxRate::ptr> rates;
        for (const char letter : letters) {
            rates.push_back(type::TaxRate::create(reader().recordString('A', letter)));
        }
        return res::TaxRate::create(int32_t{letters.size()}, rates[0], rates[1], rates[2], rates[3], rates[4], rates[5],
                                    rates[6], trailingValue);
    } catch (const std::exception&) {
        ex::BadDataSet::Values verdicts;
        for (const char letter : letters) {
            const std::string rate = reader().recordString('A', letter);
            verdicts[std::string(1, letter)] = {rate, type::TaxRate::validate(rate)};
        }
        throw ex::BadDataSet(verdicts,
                             "virtual morw::stx::frame::DataInputParser<morw::stx::data::res::TaxRate>::DataInCPtr "
                             "morw::stx::frame::FTR_Parser::parse()",
                             "catch (...) exit");
    }
}

auto xHR_Parser::parse() -> DataInCPtr {
    const auto hardwareId = type::HardwareId::create(reader().groupBytes('A'));
    const auto softwareId = type::SoftwareId::create(reader().groupBytes('B'));
    return res::ECRMetrics::create(hardwareId, softwareId);
}

auto XTR_Parser::parse() -> DataInCPtr {
    const std::string modelName = reader().groupString('B');
    const int32_t modelNo = reader().groupInt('C');
    const std::string firmwareName = reader().groupString('D');
    const int32_t firmwareNo = reader().groupInt('E');
    const std::string group = reader().groupString('G');
    const std::string subgroup = reader().groupString('H');
    const std::string modifiableModelName = reader().groupString('L');
    const std::string modifiableFirmwareName = reader().groupString('M');
    return res::DeviceType::create(modelName, modelNo, firmwareName, firmwareNo, group, subgroup, modifiableModelName,
                                   modifiableFirmwareName);
}

void YAW_Builder::build(const Request& setting) {
    writer().group('a', std::string{setting->bitNumber(), static_cast<char>('0' + setting->bitValue())});
}

auto YAR_Parser::parse() -> DataInCPtr {
    // Each setting is three bytes: the group's key or a separator, the bit's number, its value.
    constexpr size_t settingSize = 3;
    const Buffer& bytes = response();
    std::vector<type::SaleBitSetting::ptr> settings;
    for (size_t at = 0; at + settingSize <= bytes.size(); at += settingSize) {
        settings.push_back(type::SaleBitSetting::create(bytes[at + 1], bytes[at + 2] == '1' ? 1 : 0));
    }
    return res::SaleBitSettings::create(settings);
}

auto YER_Parser::parse() -> DataInCPtr {
    constexpr size_t longestDescription = size_t{1} << 30U;
    return entity::String::create(reader().groupString('U'), "error description", 0, longestDescription);
}

}  // namespace morw::stx::frame
