// vistrola: the desktop program.

#include "app/promain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrola 专业版"));
    vistrola::TfrmProMain window;
    window.showMaximized();
    return app.exec();
}
