#pragma once
// Runs one of the burning tools (cdrdao, vcd-info) to its end through ToolProcess and keeps what
// it printed.

#include "production/tools/toolprocess.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vistrola {

struct BurnToolRun {
    ToolResult result;
    QStringList lines;
};

// `program` from the PATH with `arguments`, in `folder` when given. Every line goes to `onLine`
// as it comes; `cancelled` is polled while the program runs.
BurnToolRun RunBurnTool(const QString &program, const QString &package, const QStringList &arguments,
                        const QString &folder = {}, const std::function<void(const QString &)> &onLine = {},
                        const std::function<bool()> &cancelled = {});

// The first "ERROR: ..." a tool printed, without the prefix; empty when there is none.
QString FirstToolError(const QStringList &lines);

} // namespace vistrola
