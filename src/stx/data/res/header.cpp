#include "stx/data/res/header.hpp"

namespace morw::stx::data::res {

HeaderNameLine::ptr HeaderNameLine::create(int32_t lineNo, std::string text) {
    auto record = blank();
    record->lineNo_ = lineNo;
    record->text_ = std::move(text);
    return record;
}

HeaderName::ptr HeaderName::create(const Lines& lines) {
    auto record = blank();
    for (const auto& [lineNo, line] : lines) {
        if (!line->text().empty()) {
            record->lastLineNo_ = lineNo;
            record->text_ += line->text() + '\n';
        }
    }
    return record;
}

SystemConsts6::ptr SystemConsts6::create(int32_t headerNameLineNoMaxVal, int32_t headerNameLineTotalMaxLen,
                                         int32_t headerStreetMaxLen, int32_t headerHouseNoMaxLen,
                                         int32_t headerPlaceNoMaxLen, int32_t headerPostalCodeMaxLen,
                                         int32_t headerLocationMaxLen, int32_t headerPostOfficeMaxLen) {
    return create(type::Integer::create(headerNameLineNoMaxVal), type::Integer::create(headerNameLineTotalMaxLen),
                  type::Integer::create(headerStreetMaxLen), type::Integer::create(headerHouseNoMaxLen),
                  type::Integer::create(headerPlaceNoMaxLen), type::Integer::create(headerPostalCodeMaxLen),
                  type::Integer::create(headerLocationMaxLen), type::Integer::create(headerPostOfficeMaxLen));
}

SystemConsts6::ptr SystemConsts6::create(type::Integer::ptr headerNameLineNoMaxVal,
                                         type::Integer::ptr headerNameLineTotalMaxLen,
                                         type::Integer::ptr headerStreetMaxLen, type::Integer::ptr headerHouseNoMaxLen,
                                         type::Integer::ptr headerPlaceNoMaxLen,
                                         type::Integer::ptr headerPostalCodeMaxLen,
                                         type::Integer::ptr headerLocationMaxLen,
                                         type::Integer::ptr headerPostOfficeMaxLen) {
    auto record = blank();
    record->headerNameLineNoMaxVal_ = std::move(headerNameLineNoMaxVal);
    record->headerNameLineTotalMaxLen_ = std::move(headerNameLineTotalMaxLen);
    record->headerStreetMaxLen_ = std::move(headerStreetMaxLen);
    record->headerHouseNoMaxLen_ = std::move(headerHouseNoMaxLen);
    record->headerPlaceNoMaxLen_ = std::move(headerPlaceNoMaxLen);
    record->headerPostalCodeMaxLen_ = std::move(headerPostalCodeMaxLen);
    record->headerLocationMaxLen_ = std::move(headerLocationMaxLen);
    record->headerPostOfficeMaxLen_ = std::move(headerPostOfficeMaxLen);
    return record;
}

}  // namespace morw::stx::data::res
