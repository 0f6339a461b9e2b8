/*
 * Factory helpers shared by the pages. Each one builds and configures a single control (a spin
 * box, a tool button or a header label) or recolours an existing widget's palette. Created
 * controls go through named() with the given name, and the tool buttons use 22 pixel icons from
 * ThemeIcon or ActionIcon.
 */
#include "widgets/pagecontrols.h"

#include "widgets/appsetup.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace vistrola {

namespace {

class ButtonSpinBox : public QSpinBox {
public:
    // Making the line edit read-only stops typing, so stepping is the only way to change the
    // value.
    explicit ButtonSpinBox(QWidget *parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

} // namespace

QSpinBox *spinEdit(QWidget *parent, const char *name, int lo, int hi, int value, bool buttonsOnly)
{
    QSpinBox *s = buttonsOnly ? new ButtonSpinBox(parent) : new QSpinBox(parent);
    named(s, name);
    // The range is set before the value, so a value such as 150 in a 0 to 200 range is not clamped
    // by the default 0 to 99 range.
    s->setRange(lo, hi);
    s->setValue(value);
    s->setMinimumWidth(64);
    return s;
}

QToolButton *pageButton(QWidget *parent, const char *name, const QString &text, const QString &icon, int fallback)
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setIcon(ThemeIcon(icon, fallback));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    return b;
}

QToolButton *arrowButton(QWidget *parent, const char *name, const QString &hint, bool up)
{
    auto *b = named(new QToolButton(parent), name);
    // The arrows use ActionIcon, so on Adwaita they get the tinted symbolic shape, with the
    // style's arrow as the fallback.
    b->setIcon(ActionIcon(up ? QStringLiteral("go-up") : QStringLiteral("go-down"), up ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    return b;
}

QLabel *pageHeader(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(4);
    // The selector names the object, so the style applies only to this label, and its colours
    // follow the palette.
    l->setStyleSheet(QStringLiteral("QLabel#lblHeader { background: palette(dark); color: palette(bright-text); font-weight: bold; }"));
    return l;
}

QStringList captionPositions()
{
    // Made at each call: the texts follow the catalogues installed when a page is built.
    return {QCoreApplication::translate("Widgets", "左上"), QCoreApplication::translate("Widgets", "中上"),
            QCoreApplication::translate("Widgets", "右上"), QCoreApplication::translate("Widgets", "左下"),
            QCoreApplication::translate("Widgets", "中下"), QCoreApplication::translate("Widgets", "右下")};
}

void setInputBackground(QWidget *w, bool white)
{
    QPalette p = w->palette();
    const QColor window = w->palette().color(QPalette::Active, QPalette::Window);
    // When `white` is false, the input area takes the window colour and blends with its
    // surroundings.
    const QColor base = white ? QColor(Qt::white) : window;
    for (auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Base, base);
    // Disabled, also through a disabled parent, a box always looks disabled.
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    w->setPalette(p);
}

void showFontSample(QLabel *sample, const TFont &font)
{
    sample->setFont(ToQFont(font));
    QPalette p = sample->palette();
    const QColor color = ToQColor(font.Color);
    p.setColor(QPalette::WindowText, color);
    // A light text colour (lightness above 200, such as white at 255) gets a dark grey background
    // so the sample stays readable; any other colour gets white.
    p.setColor(QPalette::Window, color.lightness() > 200 ? QColor(96, 96, 96) : QColor(Qt::white));
    sample->setPalette(p);
}

} // namespace vistrola
