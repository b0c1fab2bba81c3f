// The reader of a data section: finds a group, a record or a unit by its keys and gives its value in the type asked
// for.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "stx/link/buffer.hpp"

namespace morw::stx::frame {

/// What a reader does about an item that is missing.
enum class SignalLack : int32_t { THROW_TVX_EXCEPTION, RETURN_DEFAULT_VALUE };
/// What a reader does about an item that is present without a value.
enum class SignalEmpty : int32_t { THROW_TVX_EXCEPTION, RETURN_DEFAULT_VALUE };

/// The text that the commands' readers give for an item without a value.
inline constexpr const char* emptyDefaultText = "";

/// Refusals are `ex::StxDataStructure` and leave the parser usable. Of two items with the same key the first counts.
class DataParser {
public:
    using CI = Buffer::const_iterator;

    /// The value of one item. Both ends lie at the end of the data for a missing item, and together anywhere else for
    /// an item without a value.
    struct Section {
        CI first;
        CI last;
    };

    /// `data` must outlive the parser. It may be filled later, but must not change after the first lookup.
    /// By default a missing item is an error and one without a value reads as zero or empty.
    explicit DataParser(const Buffer& data, SignalLack signalLack = SignalLack::THROW_TVX_EXCEPTION,
                        SignalEmpty signalEmpty = SignalEmpty::RETURN_DEFAULT_VALUE, Byte defaultByte = 0,
                        char defaultCharacter = 0, int32_t defaultInt = 0, std::string defaultText = emptyDefaultText);

    /// Locates an item. `start` is where the search for the group begins, unless the group was looked up before.
    Section group(DataDesc group, std::optional<CI> start = {});
    Section record(DataDesc group, DataDesc record, std::optional<CI> start = {});
    Section unit(DataDesc group, DataDesc record, DataDesc unit, std::optional<CI> start = {});

    /// False for a section with a value. For a missing or empty one: true, or an exception, as the policies say.
    bool returnDefaultValue(Section section) const;

    /// An item without a value is present.
    bool hasGroup(DataDesc group) { return has({group}); }
    bool hasRecord(DataDesc group, DataDesc record) { return has({group, record}); }
    bool hasUnit(DataDesc group, DataDesc record, DataDesc unit) { return has({group, record, unit}); }

    /// The value as a decimal number; what follows its digits is ignored.
    int32_t groupInt(DataDesc group);
    int32_t recordInt(DataDesc group, DataDesc record);
    int32_t unitInt(DataDesc group, DataDesc record, DataDesc unit);

    /// The low byte of that number. The record and unit forms fail with the exceptions of `std::stoi`.
    Byte groupByte(DataDesc group);
    Byte recordDecimalByte(DataDesc group, DataDesc record) { return decimalByte({group, record}); }
    Byte unitDecimalByte(DataDesc group, DataDesc record, DataDesc unit) { return decimalByte({group, record, unit}); }

    /// The first character of the value.
    char groupFirstByte(DataDesc group) { return firstByte({group}); }
    char recordByte(DataDesc group, DataDesc record) { return firstByte({group, record}); }
    char unitByte(DataDesc group, DataDesc record, DataDesc unit) { return firstByte({group, record, unit}); }

    std::string groupString(DataDesc group) { return text({group}); }
    std::string recordString(DataDesc group, DataDesc record) { return text({group, record}); }
    std::string unitString(DataDesc group, DataDesc record, DataDesc unit) { return text({group, record, unit}); }

    /// The value's bytes. The record and unit forms do not consult `returnDefaultValue`.
    Buffer groupBytes(DataDesc group);
    Buffer recordBytes(DataDesc group, DataDesc record) { return bytes({group, record}); }
    Buffer unitBytes(DataDesc group, DataDesc record, DataDesc unit) { return bytes({group, record, unit}); }

private:
    /// The one to three keys that name an item, the group's first.
    using Path = std::string;

    Section locate(const Path& path, std::optional<CI> start, SignalLack signalLack);
    Section search(const Path& path, Section enclosing, SignalLack signalLack) const;
    Section missing() const { return {data_.end(), data_.end()}; }

    bool has(const Path& path);
    /// The item's text, or nothing where a default stands in for it.
    std::optional<std::string> value(const Path& path);
    std::optional<int32_t> number(const Path& path, const char* method);
    Byte decimalByte(const Path& path);
    char firstByte(const Path& path);
    std::string text(const Path& path);
    Buffer bytes(const Path& path);

    const Buffer& data_;
    std::map<Path, Section> cache_;
    SignalLack signalLack_;
    SignalEmpty signalEmpty_;
    Byte defaultByte_;
    char defaultCharacter_;
    int32_t defaultInt_;
    std::string defaultText_;
};

}  // namespace morw::stx::frame
