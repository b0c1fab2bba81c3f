#include "stx/link/exceptions.hpp"

#include "morwick/result_codes.h"

namespace morw::stx::ex {
namespace {

std::string verdictLine(const std::string& name, const std::string& text, bool correct) {
    return '\t' + name + " = " + text + " >> " + (correct ? "correct" : "wrong") + '\n';
}

}  // namespace

BadValue::BadValue(std::string name, const ValueText& value, const char* where, const std::string& condition)
    : Generic(MORWICK_E_BAD_VALUE, where, condition), valueName_(std::move(name)), valueValue_(value.text()) {}

std::string BadValue::describe() const {
    return method() + "::" + message() + " : \nvalueName  = " + valueName_ + " \nvalueValue = " + valueValue_;
}

BadDataSet::BadDataSet(const char* where, const std::string& message)
    : BadDataSet(MORWICK_E_BAD_VALUE, where, message) {}

BadDataSet::BadDataSet(int32_t code, const char* where, const std::string& message) : Generic(code, where, message) {}

BadDataSet::BadDataSet(BadValues badValues, const char* where, const std::string& message)
    : BadDataSet(where, message) {
    badValues_ = std::move(badValues);
}

BadDataSet::BadDataSet(const Values& values, const char* where, const std::string& message)
    : BadDataSet(where, message) {
    for (const auto& [name, value] : values) {
        add(name, value.first, value.second);
    }
}

void BadDataSet::add(const std::string& name, const ValueText& value, bool correct) {
    values_.try_emplace(name, value.text(), correct);
    if (!correct) {
        badValues_.try_emplace(name, value.text());
    }
}

std::string BadDataSet::describe() const {
    constexpr size_t ruleLength = 61;
    std::string text = std::string(ruleLength, '-') + "\nException : " + method() + "::" + message() + '\n';
    for (const auto& [name, value] : values_) {
        text += verdictLine(name, value.first, value.second);
    }
    if (values_.empty()) {
        text += "BadValues:\n";
        for (const auto& [name, value] : badValues_) {
            text += verdictLine(name, value, false);
        }
    }
    return text;
}

NotSupported::NotSupported(const char* where, const std::string& message)
    : Generic(MORWICK_E_NOT_SUPPORTED, where, message) {}

StxDataStructure::StxDataStructure(const char* method, const std::string& message)
    : StxDataStructure('\0', method, message) {}

StxDataStructure::StxDataStructure(DataDesc group, const char* method, const std::string& message)
    : StxDataStructure(group, '\0', method, message) {}

StxDataStructure::StxDataStructure(DataDesc group, DataDesc record, const char* method, const std::string& message)
    : StxDataStructure(group, record, '\0', method, message) {}

StxDataStructure::StxDataStructure(DataDesc group, DataDesc record, DataDesc unit, const char* method,
                                   const std::string& message)
    : Generic(MORWICK_E_STX, method, message), keys_{group, record, unit} {}

std::string StxDataStructure::describe() const {
    // A key that was not given is 0 and ends the list.
    return method() + "::" + message() + " : Error in STX frame structure : " + keys_.substr(0, keys_.find('\0'));
}

StxFrameStructure::StxFrameStructure(const std::string& text, const char* method, const std::string& detail)
    : Generic(text, MORWICK_E_STX, method, detail) {}

}  // namespace morw::stx::ex
