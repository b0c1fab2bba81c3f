// The exceptions of the typed STX stack: refused values, unsupported operations, malformed data sections and frames.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "runtime/exceptions.hpp"
#include "stx/link/buffer.hpp"
#include "stx/link/value_text.hpp"

namespace morw::stx::ex {

/// One value failed its check (239).
class BadValue : public morw::ex::Generic {
public:
    /// `where` is the signature of the refusing function, `condition` the test that failed.
    BadValue(std::string name, const ValueText& value, const char* where, const std::string& condition);

    std::string describe() const override;
    std::string valueName() const { return valueName_; }
    std::string valueValue() const { return valueValue_; }

private:
    std::string valueName_;
    std::string valueValue_;
};

/// Values that are checked together failed, or an answer could not be read as a whole (239 unless told otherwise).
class BadDataSet : public morw::ex::Generic {
public:
    /// The text of each value, by name.
    using BadValues = std::map<std::string, std::string>;
    /// The text of each value and whether it was correct, by name.
    using Values = std::map<std::string, std::pair<std::string, bool>>;

    BadDataSet(const char* where, const std::string& message);
    BadDataSet(int32_t code, const char* where, const std::string& message);
    BadDataSet(BadValues badValues, const char* where, const std::string& message);
    BadDataSet(const Values& values, const char* where, const std::string& message);

    /// Lists one more value. The first entry of a name stays.
    void add(const std::string& name, const ValueText& value, bool correct);

    std::string describe() const override;
    BadValues badValues() const { return badValues_; }

private:
    Values values_;
    BadValues badValues_;
};

/// The connected device's family lacks the operation or limit that `message` names (240).
class NotSupported : public morw::ex::Generic {
public:
    NotSupported(const char* where, const std::string& message);
};

/// A fault in a data section (254), with the keys of the item concerned.
class StxDataStructure : public morw::ex::Generic {
public:
    StxDataStructure(const char* method, const std::string& message);
    StxDataStructure(DataDesc group, const char* method, const std::string& message);
    StxDataStructure(DataDesc group, DataDesc record, const char* method, const std::string& message);
    StxDataStructure(DataDesc group, DataDesc record, DataDesc unit, const char* method, const std::string& message);

    std::string describe() const override;

private:
    std::string keys_;
};

/// A fault in a frame (254). `text` becomes the what-text and `detail` the message.
class StxFrameStructure : public morw::ex::Generic {
public:
    StxFrameStructure(const std::string& text, const char* method, const std::string& detail);
};

}  // namespace morw::stx::ex
