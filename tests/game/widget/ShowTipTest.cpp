// The network tip: one instance, and the network always counts as available.
#include "view/widget/ShowTip.h"

#include <gtest/gtest.h>

TEST(ShowTip, OneInstanceAndTheNetworkCountsAsUp) {
    EXPECT_EQ(ShowTip::GetInstance(), ShowTip::GetInstance());
    EXPECT_TRUE(ShowTip::GetInstance()->CheckNetOK());
    EXPECT_EQ(ShowTip::GetInstance()->getParent(), nullptr);
}
