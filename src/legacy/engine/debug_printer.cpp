#include "legacy/engine/debug_printer.hpp"

#include <fstream>
#include <iostream>
#include <span>
#include <vector>

#include "legacy/engine/number_text.hpp"

namespace morw::legacy {
namespace {

constexpr size_t mostSegments = 18;
constexpr size_t longestSegmentText = 18;
constexpr char plainText = ' ';

struct Segment {
    char kind = plainText;
    int32_t width = 0;
    std::string_view text;
};

Segment takeSegment(std::string_view& format) {
    Segment segment;
    if (format.starts_with('%')) {
        segment.kind = format.size() > 1 ? format[1] : '\0';
        format.remove_prefix(std::min<size_t>(format.size(), 2));
    }
    const bool takesWidth = segment.kind == 'd' || segment.kind == 's';
    for (int32_t digits = 0; takesWidth && digits < 2 && !format.empty() && format[0] >= '0' && format[0] <= '9';
         ++digits) {
        segment.width = segment.width * 10 + (format[0] - '0');
        format.remove_prefix(1);
    }
    const std::string_view text = format.substr(0, format.find('%'));
    format.remove_prefix(text.size());
    segment.text = text.substr(0, longestSegmentText);
    return segment;
}

/// The next argument; one that is missing or of another type reads as zero or empty.
template <typename Value>
Value take(std::span<const DebugArgument>& arguments) {
    if (arguments.empty()) {
        return {};
    }
    const Value* value = std::get_if<Value>(&arguments.front());
    arguments = arguments.subspan(1);
    return value != nullptr ? *value : Value{};
}

struct DebugLine {
    std::string fileName = "debug.txt";
    std::string text = "***DEBUG*";

    void add(const Segment& segment, std::span<const DebugArgument>& arguments) {
        switch (segment.kind) {
            case 'c':
                text += take<char>(arguments);
                break;
            case 'd':
                text += SignedToDecimalText(take<int32_t>(arguments), segment.width);
                break;
            case 's':
                text += take<std::string_view>(arguments);
                break;
            case plainText:
                break;
            case 'F':
                fileName += take<std::string_view>(arguments);
                return;
            default:
                return;
        }
        text += segment.text;
    }

    void write() const {
        std::cout << text << std::flush;
        AppendLineToFile(fileName, text);
    }
};

}  // namespace

int32_t AppendLineToFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::app);
    file << text << '\n';
    file.close();
    return file ? 0 : -1;
}

void DebugPrintf(std::string_view format, std::initializer_list<DebugArgument> arguments) {
    DebugLine line;
    if (format.find('%') == std::string_view::npos) {
        line.text += format;
        line.write();
        return;
    }

    std::vector<Segment> segments;
    while (!format.empty()) {
        segments.push_back(takeSegment(format));
    }
    if (segments.size() > mostSegments) {
        std::cout << "ERROR: funkcji Printf, za duzo parametrow !!!" << std::flush;
        return;
    }
    std::span<const DebugArgument> unused(arguments);
    for (const Segment& segment : segments) {
        line.add(segment, unused);
    }
    line.write();
    std::cin.get();
    std::cout.flush();
    AppendLineToFile(line.fileName, "\n");
}

}  // namespace morw::legacy
