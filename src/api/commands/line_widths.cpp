#include "api/commands/line_widths.hpp"

#include "api/commands/text_command.hpp"

namespace morw::api {
namespace {

constexpr int32_t usualWidth = 42;
/// In a table: the device is asked whatever protocol drives it. A model in no row is asked only on the STX path.
constexpr int32_t alwaysAsked = 0;

constexpr ModelRule<int32_t> lineWidths[] = {
    {{{21, 24}}, 48},
    {{{25, 28}}, 64},
    {{29, 33}, alwaysAsked},
    {{3, 4, {7, 20}, 30, 31, {34, 36}}, usualWidth},
};

constexpr ModelRule<int32_t> oldLineWidths[] = {
    {{{21, 24}}, 48},
    {{{25, 31}, 38}, 64},
    {{33}, alwaysAsked},
    {{3, 4, {7, 20}, {34, 36}}, usualWidth},
};

constexpr ModelRule<int32_t> fixedNameWidths[] = {{{29, 33}, 36}};

/// What a name's line loses to the rest of the item.
constexpr ModelRule<int32_t> nameMargins[] = {{{3, 4, {7, 16}, 35, 36}, 7}, {{{17, 24}, 30, 31, 34}, 6}};
constexpr int32_t usualNameMargin = 10;

template <size_t Rows>
int32_t widthBy(const ModelRule<int32_t> (&table)[Rows], Morwick& facade) {
    const int32_t width = legacy::lookUp(table, modelCode()).value_or(usesStx() ? alwaysAsked : usualWidth);
    return width == alwaysAsked ? static_cast<int32_t>(readHeaderValueSTX(facade)) : width;
}

size_t usable(int64_t width) {
    require(width > 0, MORWICK_E_BAD_ANSWER);
    return static_cast<size_t>(width);
}

}  // namespace

uint32_t readHeaderValueSTX(Morwick& facade) {
    const Answer answer = TextCommand(stxCommandNames::readHeader, {field('n')}).exchange(facade, OnFailure::Record);
    return answer.unrecorded()['n']['C'].number();
}

size_t printoutLineWidth(Morwick& facade) {
    return usable(widthBy(lineWidths, facade));
}

size_t itemNameWidth(Morwick& facade) {
    if (const auto fixed = legacy::lookUp(fixedNameWidths, modelCode())) {
        return usable(*fixed);
    }
    const int32_t margin = legacy::lookUp(nameMargins, modelCode()).value_or(usualNameMargin);
    return usable(static_cast<int64_t>(printoutLineWidth(facade)) - margin);
}

int32_t printoutLineWidthOld(Morwick& facade) {
    int32_t width = -1;
    resultOf([&] { width = widthBy(oldLineWidths, facade); });
    return width;
}

}  // namespace morw::api
