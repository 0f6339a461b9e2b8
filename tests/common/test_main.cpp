// Shared main() of the test programs: a QGuiApplication (fonts and painting need one), or a
// QApplication for the widget tests, on the offscreen platform, and a private, throw-away set of
// XDG folders so tests never touch the user's own settings.

#include <QDir>
#include <QTemporaryDir>
#ifdef VISTROLA_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(dir);
        qputenv(var, QFile::encodeName(dir));
    }
    // The programs the tests start (vistrola-make) speak English, which their tests read; tests of
    // the language choice set the locale themselves.
    qputenv("LANGUAGE", "en");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
