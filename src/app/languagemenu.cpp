#include "app/languagemenu.h"

#include "model/language.h"
#include "model/settings.h"
#include "widgets/uiservices.h"

#include <QActionGroup>

namespace vistrola {

TLanguageMenu::TLanguageMenu(UiServices &services, QWidget *parent)
    : QMenu(tr("语言(&L)"), parent), services_(services)
{
    setObjectName(QStringLiteral("mnuLanguage"));
    auto *group = new QActionGroup(this);
    QString current = ReadDesktopSetting(kLanguageSetting);
    if (current != QLatin1String("zh_CN") && current != QLatin1String("en"))
        current = QStringLiteral("auto");
    // Each language is named in its own script, as language lists usually do, so a user who
    // cannot read the current one still finds theirs.
    const struct {
        const char *objectName;
        QString text;
        QString value;
    } choices[] = {{"mniLanguageAuto", tr("跟随系统"), QStringLiteral("auto")},
                   {"mniLanguageChinese", QStringLiteral("中文（简体）"), QStringLiteral("zh_CN")},
                   {"mniLanguageEnglish", QStringLiteral("English"), QStringLiteral("en")}};
    for (const auto &c : choices) {
        QAction *a = addAction(c.text);
        a->setObjectName(QString::fromLatin1(c.objectName));
        a->setCheckable(true);
        a->setChecked(c.value == current);
        group->addAction(a);
        const QString value = c.value;
        connect(a, &QAction::triggered, this, [this, value] { choose(value); });
    }
}

void TLanguageMenu::choose(const QString &value)
{
    if (ReadDesktopSetting(kLanguageSetting) == value)
        return;
    WriteDesktopSetting(kLanguageSetting, value);
    services_.info(parentWidget(), tr("新的语言将在下次启动本程序时生效。"));
}

} // namespace vistrola
