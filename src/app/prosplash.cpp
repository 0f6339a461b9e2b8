#include "app/prosplash.h"

#include "widgets/appsetup.h"
#include "model/utilfuncs.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace vistrola {

TfrmProSplash::TfrmProSplash(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    InitUiResources();
    setObjectName(QStringLiteral("frmProSplash"));

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    const QPixmap picture(QStringLiteral(":/vistrola/images/splash.jpg"));
    imgSplash->setPixmap(picture);
    imgSplash->setGeometry(0, 0, picture.width(), picture.height());
    imgSplash->installEventFilter(this);
    setFixedSize(picture.size());

    lblVersion = new QLabel(QStringLiteral("V") + VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setStyleSheet(QStringLiteral("color: #b9d3f3; background: transparent;"));
    lblVersion->adjustSize();
    lblVersion->move(width() - lblVersion->width() - 16, height() - lblVersion->height() - 10);

    timSplash = new QTimer(this);
    timSplash->setObjectName(QStringLiteral("timSplash"));
    timSplash->setSingleShot(true);
    timSplash->setInterval(3000);
    connect(timSplash, &QTimer::timeout, this, &QDialog::accept);
    timSplash->start();
}

bool TfrmProSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgSplash && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vistrola
