#pragma once
// The language the program's texts are shown in: Simplified Chinese (the texts as written in the
// code) or English (from the translation catalogues). Only what is shown depends on it; project
// files, disc menus and every other stored value are the same in both.

#include <QString>

#include <functional>

class QCoreApplication;

namespace vistrola {

enum class UiLanguage { Chinese, English };

// The key of the language choice in the desktop program's settings file: "auto" (or empty)
// follows the locale, "zh_CN" and "en" pick a language. The command line reads the same value.
inline const QString kLanguageSetting = QStringLiteral("Language");

// Reads one environment variable; empty when it is unset.
using EnvironmentReader = std::function<QString(const char *name)>;

// The language for a settings value and an environment. "zh_CN" and "en" pick their language;
// anything else follows the locale: the first set of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG. A Chinese locale, "C", "POSIX" or no locale at all give Chinese; every
// other locale gives English.
UiLanguage ChooseLanguage(const QString &setting, const EnvironmentReader &environment);

// ChooseLanguage for this process: the settings file's value and the process environment.
UiLanguage CurrentLanguage();

// The language the installed catalogues show the program's texts in: each catalogue translates
// the code "zh_CN" into its own language's code, so with no catalogue (or the Chinese one) the
// texts are Chinese. Whatever follows the texts' language (the help page) asks this.
UiLanguage ShownLanguage();

// The code of a language as catalogues and the settings file name it: "zh_CN" or "en".
QString LanguageCode(UiLanguage language);

// Installs the program's catalogue and Qt's own ones (dialogs, message-box buttons) for the
// language on the application, and makes its locale the default for numbers and names. Call
// once, before any window or text is made. Returns false when the program's catalogue for
// English was not found (the texts then stay Chinese).
bool InstallTranslations(QCoreApplication &app, UiLanguage language);

// The folder the program's catalogues (vistrola_<code>.qm) are read from, ending with "/".
QString TranslationsDir();

} // namespace vistrola
