// The writer of a data section: groups joined by GS, their records by RS, the records' units by US, each item opened
// by its key.
#pragma once

#include <map>
#include <string>

#include "stx/link/buffer.hpp"
#include "stx/link/value_text.hpp"

namespace morw::stx::frame {

/// Collects values by key, in any order, and writes them in ascending key order (upper case before lower case).
///
/// A refused value changes nothing. `ex::StxDataStructure` refuses an item stated twice, and an item under a group or
/// record that has a value of its own. `ex::BadValue` refuses a value that holds a control byte of the protocol: there
/// is no escaping, so it would add items or cut the frame.
class DataBuilder {
public:
    /// `output` must outlive the builder; it is not touched before `build`.
    explicit DataBuilder(Buffer& output) : output_(output) {}

    /// An item without a value is written as its key alone.
    void group(DataDesc group, const ValueText& value = {});
    void record(DataDesc group, DataDesc record, const ValueText& value = {});
    void unit(DataDesc group, DataDesc record, DataDesc unit, const ValueText& value = {});

    /// Replaces the output by the section.
    void build();
    /// Empties the output and forgets every value.
    void clear();

private:
    using Key = signed char;
    using Units = std::map<Key, std::string>;
    using Records = std::map<Key, Units>;

    /// The keys, never written, under which a group and a record keep their own value.
    static constexpr Key FILL_GROUP = 0;
    static constexpr Key FILL_RECORD = 0;

    bool holdsOwnValue(Key group) const;
    const Units* findRecord(Key group, Key record) const;
    void store(DataDesc group, DataDesc record, DataDesc unit, const ValueText& value, const char* method);

    Buffer& output_;
    std::map<Key, Records> groups_;
};

}  // namespace morw::stx::frame
