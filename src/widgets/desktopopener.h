#pragma once
// Opening documents and web pages with the desktop's default program. The desktop's opener
// (xdg-open) is started for each address and watched: it ends with an error when no program is
// set up for the address, which Qt's own opening would not tell, so the caller can say why
// nothing opened.

#include <QObject>
#include <QString>
#include <functional>

class QUrl;

namespace vistrola {

class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // `program`: the opener, run with the address as its only argument.
    explicit DesktopOpener(QString program = QStringLiteral("xdg-open"), QObject *parent = nullptr);
    ~DesktopOpener() override;

    // Opens `url`; `done` runs later, with false when the opener could not start or gave up.
    // Without the opener Qt's own way is tried ($BROWSER, a portal).
    void open(const QUrl &url, std::function<void(bool ok)> done);

private:
    QString program_;
};

} // namespace vistrola
