// The progress the work thread writes and the window thread reads.

#include "model/threadedprogress.h"

#include <gtest/gtest.h>

using namespace vistrola;

TEST(ThreadedProgress, StatusTextsReachTheWindowOnce)
{
    ThreadedProgress p;
    QString text;
    EXPECT_FALSE(p.takeStatus(text));
    p.setStatus(QStringLiteral("正在保存方案....."));
    ASSERT_TRUE(p.takeStatus(text));
    EXPECT_EQ(text, QStringLiteral("正在保存方案....."));
    EXPECT_FALSE(p.takeStatus(text));
}
