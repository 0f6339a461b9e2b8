// The child process of the kill tests: saves one file over and over, alternating between two
// versions, until it is killed. `savechild project FILE` writes the project file,
// `savechild editor FILE` the editor's picture (the format by the file's extension). It prints
// "saving" once the first save has begun, so the test knows when to start its clock.

#include "editor/editsave.h"
#include "model/projectfile.h"
#include "savework.h"

#include <QGuiApplication>

#include <cstdio>

using namespace vistrola;

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (what == QLatin1String("project")) {
        Project versions[2];
        killtest::MakeProject(versions[0], 0);
        killtest::MakeProject(versions[1], 1);
        std::puts("saving");
        std::fflush(stdout);
        for (int i = 1;; ++i)
            if (!SaveProject(versions[i % 2], path).ok())
                return 1;
    }
    if (what == QLatin1String("editor")) {
        const EditImage versions[2] = {killtest::EditorPicture(0), killtest::EditorPicture(1)};
        std::puts("saving");
        std::fflush(stdout);
        for (int i = 1;; ++i)
            if (!SaveEditImage(path, versions[i % 2]).ok())
                return 1;
    }
    return 2;
}
