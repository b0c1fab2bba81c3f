// Answers about the header of printouts.
#pragma once

#include <map>

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::res {

/// yHR_name for one line.
class HeaderNameLine final : public entity::Record<HeaderNameLine> {
public:
    using Record::Record;

    static ptr create(int32_t lineNo, std::string text);

    int32_t lineNo() const { return lineNo_; }
    const std::string& text() const { return text_; }

private:
    int32_t lineNo_ = 0;
    std::string text_;
};

/// yHR_name for the whole header.
class HeaderName final : public entity::Record<HeaderName> {
public:
    using Record::Record;
    /// By line number.
    using Lines = std::map<int32_t, HeaderNameLine::ptr>;

    static ptr create(const Lines& lines);

    /// The highest number of a line that is not empty; 0 when there is none.
    int32_t lastLineNo() const { return lastLineNo_; }
    /// The lines that are not empty, each followed by a line feed.
    const std::string& text() const { return text_; }

private:
    int32_t lastLineNo_ = 0;
    std::string text_;
};

/// YYR: the device's header limits. Any value is taken.
class SystemConsts6 final : public entity::Record<SystemConsts6> {
public:
    using Record::Record;

    static ptr create(int32_t headerNameLineNoMaxVal, int32_t headerNameLineTotalMaxLen, int32_t headerStreetMaxLen,
                      int32_t headerHouseNoMaxLen, int32_t headerPlaceNoMaxLen, int32_t headerPostalCodeMaxLen,
                      int32_t headerLocationMaxLen, int32_t headerPostOfficeMaxLen);
    static ptr create(type::Integer::ptr headerNameLineNoMaxVal, type::Integer::ptr headerNameLineTotalMaxLen,
                      type::Integer::ptr headerStreetMaxLen, type::Integer::ptr headerHouseNoMaxLen,
                      type::Integer::ptr headerPlaceNoMaxLen, type::Integer::ptr headerPostalCodeMaxLen,
                      type::Integer::ptr headerLocationMaxLen, type::Integer::ptr headerPostOfficeMaxLen);

    const type::Integer::ptr& headerNameLineNoMaxVal() const { return headerNameLineNoMaxVal_; }
    const type::Integer::ptr& headerNameLineTotalMaxLen() const { return headerNameLineTotalMaxLen_; }
    const type::Integer::ptr& headerStreetMaxLen() const { return headerStreetMaxLen_; }
    const type::Integer::ptr& headerHouseNoMaxLen() const { return headerHouseNoMaxLen_; }
    const type::Integer::ptr& headerPlaceNoMaxLen() const { return headerPlaceNoMaxLen_; }
    const type::Integer::ptr& headerPostalCodeMaxLen() const { return headerPostalCodeMaxLen_; }
    const type::Integer::ptr& headerLocationMaxLen() const { return headerLocationMaxLen_; }
    const type::Integer::ptr& headerPostOfficeMaxLen() const { return headerPostOfficeMaxLen_; }

private:
    type::Integer::ptr headerNameLineNoMaxVal_;
    type::Integer::ptr headerNameLineTotalMaxLen_;
    type::Integer::ptr headerStreetMaxLen_;
    type::Integer::ptr headerHouseNoMaxLen_;
    type::Integer::ptr headerPlaceNoMaxLen_;
    type::Integer::ptr headerPostalCodeMaxLen_;
    type::Integer::ptr headerLocationMaxLen_;
    type::Integer::ptr headerPostOfficeMaxLen_;
};

}  // namespace morw::stx::data::res
