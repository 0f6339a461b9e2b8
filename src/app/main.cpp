// vistrola: the desktop program.

#include "widgets/appsetup.h"
#include "app/promain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vistrola::SetUpApplication(app);
    vistrola::TfrmProMain window;
    // Without a window manager "maximised" means nothing; the screen's free area then serves.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // The first argument names a project to open (the desktop passes the file it was opened with).
    window.Start(QApplication::arguments().value(1));
    return app.exec();
}
