// Records that are one integer or one text.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::entity {

/// One integer. `Self` gives the `className` by which the log knows it.
template <typename Self>
class IntegerRecord : public Record<Self> {
public:
    using typename Record<Self>::ptr;
    using Record<Self>::Record;

    static ptr create(int32_t value) {
        auto record = Record<Self>::blank();
        record->value_ = value;
        return record;
    }

    /// Throws `BadValue`, under the given name, for a value outside `min` to `max`.
    static ptr create(int32_t value, const std::string& name, int32_t min, int32_t max) {
        return create(type::checkedInteger(Self::className, value, name, min, max));
    }

    int32_t value() const { return value_; }

private:
    int32_t value_ = 0;
};

class Integer final : public IntegerRecord<Integer> {
public:
    using IntegerRecord::IntegerRecord;
    static constexpr std::string_view className = "entity::Integer";
};

class String final : public Record<String> {
public:
    using Record::Record;

    /// Throws `BadValue`, under the given name, for a length outside `minLength` to `maxLength` bytes.
    static ptr create(const std::string& value, const std::string& name, size_t minLength, size_t maxLength);

    const std::string& value() const { return value_; }
    size_t size() const { return value_.size(); }

private:
    std::string value_;
};

}  // namespace morw::stx::data::entity
