/*
 * Pins the text form and the moved-from state of connection parameters, and how a rejected number
 * changes an action's second value.
 */
#include <gtest/gtest.h>

#include "stx/link/connection_params.hpp"
#include "stx/link/request_params.hpp"

namespace morw::data {
namespace {

TEST(ConnectionParams, HaveATextFormAndAMoveEmptiesTheSource) {
    TcpParams source("till.local", 1001, -5);
    const TcpParams moved(std::move(source));
    EXPECT_EQ(moved.toString(), "ipAddr = till.local | port = 1001 | timeout = -5");
    EXPECT_EQ(source.toString(), "ipAddr =  | port = 0 | timeout = 0");  // NOLINT(bugprone-use-after-move)
    // The fourth argument, 4, has no place in the text.
    EXPECT_EQ(UsbParams(3, 9600, 10, 4).toString(), "portNr = 3 | speed = 9600 | timeout = 10");
}

TEST(RequestParams, OnlyAPositiveNumberSetsTheSecondActionValue) {
    ActionParams params;
    EXPECT_EQ(params.first(), -1);
    EXPECT_EQ(params.second(), 0);
    EXPECT_TRUE(params.setSecondIfPositive(1));
    EXPECT_EQ(params.second(), 1);
    // A refused 0 also clears the 1 stored before: the value becomes nullopt, not the initial 0.
    EXPECT_FALSE(params.setSecondIfPositive(0));
    EXPECT_EQ(params.second(), std::nullopt);
}

}  // namespace
}  // namespace morw::data
