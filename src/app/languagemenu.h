#pragma once
// The Help menu's language choice: follow the system, Chinese or English. The choice is written to
// the settings file (kLanguageSetting) and takes effect at the next start; the window says so.

#include <QMenu>

namespace vistrola {

class UiServices;

class TLanguageMenu : public QMenu {
    Q_OBJECT
public:
    TLanguageMenu(UiServices &services, QWidget *parent = nullptr);

private:
    void choose(const QString &value);

    UiServices &services_;
};

} // namespace vistrola
