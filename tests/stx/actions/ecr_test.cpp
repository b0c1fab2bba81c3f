#include <typeindex>

#include "stx/actions/actions_fixture.hpp"
#include "stx/actions/ereceipt/ereceipt_actions_set.hpp"
#include "stx/actions/old/old_actions_set.hpp"
#include "stx/actions/virt/virtual_actions_set.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::act {
namespace {

using Holder = ActionsTest;

TEST_F(Holder, ChoosesTheSetByDeviceClass) {
    const std::pair<std::type_index, std::vector<EcrClass>> families[] = {
        {typeid(DefaultActionsSet), {-2, 0, 46, 47, 64}}, {typeid(OldEcrActionsSet), {1, 28}},
        {typeid(OnlineEcrActionsSet), {29, 32, 34, 44}},  {typeid(VirtualEcrActionsSet), {35, 37, 42, 43}},
        {typeid(EReceiptEcrActionsSet), {38, 41, 45}},
    };
    for (const auto& [expected, classes] : families) {
        for (const EcrClass ecrClass : classes) {
            const ActionsSet& chosen = set(ecrClass);
            EXPECT_EQ(std::type_index(typeid(chosen)), expected) << ecrClass;
        }
    }
}

TEST_F(Holder, ResetsToTheDefaultSetUntilTheNextRefresh) {
    set(Virtual, "B17");
    ecr.resetActionsSet();
    EXPECT_THROW(ecr.LPC(), ex::NotSupported);
    ecr.refreshActionsSet();
    EXPECT_EQ(ecr.LPC()->value(), 17);
}

TEST_F(Holder, KeepsNoSetWhenTheTransportIsNotConnected) {
    EXPECT_EQ(thrownBy<ecr::ex::NotConnected>([&] { set(-1); }).code(), 99);
    EXPECT_THROW(ecr.fFM(), ecr::ex::NotConnected);
    EXPECT_THROW(channel.ecrClass(), ecr::ex::NotConnected);
}

TEST_F(Holder, DoesNotKeepTheServiceChannelFromReadingTheLimits) {
    for (const Family family : {Default, Old}) {
        set(family, "JA1;B2;C3;D4;E5;F6;G7;H8");
        EXPECT_EQ(channel.YYR(req::SystemConsts6::create('J'))->headerPostOfficeMaxLen()->value(), 8);
        EXPECT_THAT(transport.sent, testing::ElementsAre("YYR J"));
    }
}

TEST_F(Holder, TheServiceChannelReadsGroupJWhicheverGroupItAsksFor) {
    set(Default, "KA9|JA1;B2;C3;D;E5;F6;G7;H8");
    const auto constants = channel.YYR(req::SystemConsts6::create('K'));
    EXPECT_EQ(constants->headerNameLineNoMaxVal()->value(), 1);
    EXPECT_EQ(constants->headerHouseNoMaxLen()->value(), 0);
    EXPECT_THAT(transport.sent, testing::ElementsAre("YYR K"));

    set(Default, "JA1;B2;C3;D4;E5;F6;G7");
    EXPECT_EQ(thrownBy<ex::StxDataStructure>([&] { channel.YYR(req::SystemConsts6::create('J')); }).code(), 254);
    set(Default, "KA1;B2;C3;D4;E5;F6;G7;H8");
    EXPECT_THROW(channel.YYR(req::SystemConsts6::create('K')), ex::StxDataStructure);
}

}  // namespace
}  // namespace morw::stx::act
