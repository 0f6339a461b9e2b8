#include "production/burn/burntool.h"

namespace vistrola {

BurnToolRun RunBurnTool(const QString &program, const QString &package, const QStringList &arguments,
                        const QString &folder, const std::function<void(const QString &)> &onLine,
                        const std::function<bool()> &cancelled)
{
    BurnToolRun run;
    ToolProcess tool(program, package);
    tool.setArguments(arguments);
    if (!folder.isEmpty())
        tool.setWorkingDirectory(folder);
    tool.onLine = [&run, &onLine](ToolProcess::Channel, const QString &line) {
        run.lines << line;
        if (onLine)
            onLine(line);
    };
    tool.cancelRequested = cancelled;
    run.result = tool.run();
    return run;
}

QString FirstToolError(const QStringList &lines)
{
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        for (const char *prefix : {"ERROR:", "**ERROR:"})
            if (t.startsWith(QLatin1String(prefix)))
                return t.mid(qsizetype(qstrlen(prefix))).trimmed();
    }
    return {};
}

} // namespace vistrola
