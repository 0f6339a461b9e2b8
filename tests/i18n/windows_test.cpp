// Every window under each language shows only texts of that language: an English window holds
// no Chinese character, a Chinese window no English phrase (beyond the names the program itself
// writes in Latin letters: formats, standards, filters, its own name).

#include "../app/fakeservices.h"
#include "../preview/previewfakes.h"
#include "common/fakewriter.h"
#include "common/testutil.h"
#include "app/about.h"
#include "app/languagemenu.h"
#include "app/moveto.h"
#include "app/rearrage.h"
#include "editor/cropform.h"
#include "editor/frmtform.h"
#include "editor/poptform.h"
#include "editor/prophotoeditor.h"
#include "editor/reszform.h"
#include "model/language.h"
#include "model/settings.h"
#include "preview/propreview.h"
#include "production/ui/advancedoptions.h"
#include "production/ui/discmenudialog.h"
#include "production/ui/promakevcd.h"
#include "widgets/fontdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vistrola {
namespace {

// Installs the program's catalogue of a language for the life of the object.
class LanguageScope {
public:
    // Loads the catalogue named "vistrola_" plus the language code from TranslationsDir() and
    // installs it even if loading failed; loaded() lets each test stop on a missing catalogue
    // instead of judging texts of the wrong language.
    explicit LanguageScope(UiLanguage language)
    {
        loaded_ = translator_.load(QStringLiteral("vistrola_") + LanguageCode(language), TranslationsDir());
        QCoreApplication::installTranslator(&translator_);
        // Qt's own texts (the font dialog inside the font and colour dialog) as the program has them.
        if (language == UiLanguage::Chinese && qt_.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
    }
    // Both translators are removed on every exit, so the next language's scope starts from an
    // application with neither installed; removing qt_ when it was never installed does nothing in
    // Qt.
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&translator_);
    }
    bool loaded() const { return loaded_; }

private:
    // The program's own catalogue, installed for every language.
    QTranslator translator_;
    // Qt's catalogue, installed only for Chinese and only when Qt's translation directory holds
    // qtbase_zh_CN.
    QTranslator qt_;
    bool loaded_ = false;
};

// Rich text is reduced to its plain text so that markup such as tag and attribute names is not
// read as English words by looksEnglish; plain strings pass through unchanged.
QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Every text a widget tree shows: titles, labels, buttons, menus and actions, tool tips, list
// and combo entries, column headers, tab names, spin box affixes.
QStringList shownTexts(QWidget *top)
{
    // The window title is collected once here, not per widget.
    QStringList texts{top->windowTitle()};
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // findChildren returns only descendants, so the top widget is added to get its own tips and
    // actions too.
    widgets.prepend(top);
    // Tool and status tips are taken from every widget; the else-if chain then adds the texts of
    // the first matching kind, and a widget of no listed kind adds only its tips and actions.
    for (QWidget *w : widgets) {
        texts << w->toolTip() << w->statusTip();
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << plain(l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *m = qobject_cast<QMenu *>(w))
            texts << m->title();
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            texts << e->placeholderText();
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            texts << s->prefix() << s->suffix() << s->specialValueText();
        else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i) << t->tabToolTip(i);
        } else if (auto *c = qobject_cast<QComboBox *>(w); c && !qobject_cast<QFontComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
        // Header views are checked outside the chain; column titles come from the model's header
        // data along the header's orientation, and a header without a model adds nothing.
        if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model()) {
            for (int i = 0; i < h->count(); ++i)
                texts << h->model()->headerData(i, h->orientation()).toString();
        }
        // Actions added to a widget, such as menu entries, are read here.
        for (QAction *a : w->actions())
            texts << a->text() << a->toolTip() << a->statusTip();
    }
    // Actions owned by the window but added to no widget are caught by this second pass; texts
    // found by both passes are dropped once at the end.
    for (QAction *a : top->findChildren<QAction *>())
        texts << a->text() << a->toolTip() << a->statusTip();
    // Empty strings (unset tips, blank labels) are removed so they are not checked at all.
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

bool hasChinese(const QString &text)
{
    // The classes cover CJK ideographs U+3400–U+9FFF, CJK symbols and punctuation, and full-width
    // forms, so a text holding only full-width punctuation such as "（" also counts as Chinese.
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(han);
}

// English in a Chinese window: a text without Chinese that holds an English word (three or more
// lower-case letters), unless it is one of the names the program writes in Latin letters.
bool looksEnglish(const QString &text)
{
    // Matches a run of letters ending in at least three lower-case letters: "Open file" yields
    // "Open" and "file"; an all-capitals name such as "JPEG" yields nothing, and neither does a
    // single letter such as an album named "A".
    static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z]{3,}"));
    static const QStringList names = {
        QStringLiteral("Vistrola"), QStringLiteral("Listview"), QStringLiteral("Triangle"), QStringLiteral("Hermite"),
        QStringLiteral("Bell"), QStringLiteral("Spline"), QStringLiteral("Lanczos"), QStringLiteral("Mitchell"),
        QStringLiteral("High"), QStringLiteral("Quality"), // "1--High Quality", as the program has it
        QStringLiteral("Floyd"), QStringLiteral("Steinberg"), QStringLiteral("PaintBrush"), QStringLiteral("Portable"),
        QStringLiteral("Pixmap"), QStringLiteral("GreyMap"), QStringLiteral("BitMap"), QStringLiteral("Nero"),
        QStringLiteral("Windows"), QStringLiteral("Targa"), QStringLiteral("WebP"), QStringLiteral("Bug"),
        QStringLiteral("English")}; // the language menu names each language in its own script
    // Any Chinese character makes the whole text pass, so a Chinese label that holds a Latin
    // format name is never flagged.
    if (hasChinese(text))
        return false;
    // Each Latin word must appear whole in names: "1--High Quality" gives "High" and "Quality",
    // both listed, so it passes; one unlisted word is enough to fail.
    for (const auto &m : word.globalMatch(text))
        if (!names.contains(m.captured()))
            return true;
    return false;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(test::FakeServices &, Project &)>;

// One window to build: name labels failures, make builds the window from the case's fake services
// and a project holding one album.
struct WindowCase {
    const char *name;
    WindowMaker make;
};

// Called inside the language loop, so every window is constructed after that language's catalogue
// is installed and takes its texts from it.
std::vector<WindowCase> windows()
{
    return {
        {"main window", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             // The main window builds its own fake services through makeWindow and ignores the
             // ones passed in.
             test::FakeServices *fake = nullptr;
             return test::makeWindow(fake);
         }},
        {"wizard", [](test::FakeServices &f, Project &p) -> std::unique_ptr<QWidget> {
             // A fake writer backend listing two writers; their names contain "/dev/", which the
             // test skips as user data.
             auto writer = std::make_shared<test::FakeDiscWriter>();
             writer->scan = test::FakeDiscWriter::TwoWriters();
             ProMakeOptions options;
             options.writerBackend = writer;
             options.writers = test::FakeDiscWriter::factory(writer);
             auto wizard = std::make_unique<TfrmProMake>(p, f, options);
             // The writers are listed only after a wait; waiting here makes their entries part of
             // the collected texts.
             EXPECT_TRUE(test::waitFor([&] { return wizard->writersListed(); }));
             return wizard;
         }},
        {"disc menu designer", [](test::FakeServices &f, Project &p) -> std::unique_ptr<QWidget> {
             return std::make_unique<TfrmDiscMenu>(p, f);
         }},
        {"advanced options", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             return std::make_unique<TfrmAdvancedOptions>(AdvancedOptions{});
         }},
        {"preview", [](test::FakeServices &f, Project &p) -> std::unique_ptr<QWidget> {
             // Static because services holds only pointers to them, and they must outlive the
             // returned window.
             static test::InstantWorker worker;
             static test::FakeClock clock;
             TPreviewServices services;
             services.clock = &clock;
             services.worker = &worker;
             return std::make_unique<TfrmProPreview>(p, f, std::make_unique<test::FakeMusicPlayer>(), nullptr, services);
         }},
        {"photo editor", [](test::FakeServices &f, Project &) -> std::unique_ptr<QWidget> {
             return std::make_unique<TfrmProPhotoEditor>(f);
         }},
        {"crop", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> { return std::make_unique<TCropForm>(); }},
        {"format conversion", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             return std::make_unique<TFormatConversionForm>();
         }},
        {"print options", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             return std::make_unique<TPrintOptionForm>();
         }},
        {"resize", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> { return std::make_unique<TResizeForm>(); }},
        {"font and colour", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             return std::make_unique<TFontColorDialog>(TFont());
         }},
        {"about", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> { return std::make_unique<TfrmAbout>(); }},
        {"move to", [](test::FakeServices &, Project &) -> std::unique_ptr<QWidget> {
             // Single capital letters match neither check, so these album names never trip either
             // language.
             return std::make_unique<TfrmMoveTo>(QStringList{QStringLiteral("A"), QStringLiteral("B")});
         }},
        {"rearrange albums", [](test::FakeServices &, Project &p) -> std::unique_ptr<QWidget> {
             return std::make_unique<TfrmRearrage>(p);
         }},
    };
}

// Chinese runs first, then English; each scope ends with its loop pass, so the two catalogues are
// never installed together.
TEST(WindowLanguage, EveryWindowShowsOnlyItsLanguage)
{
    for (UiLanguage language : {UiLanguage::Chinese, UiLanguage::English}) {
        LanguageScope scope(language);
        ASSERT_TRUE(scope.loaded()) << LanguageCode(language).toStdString();
        for (const WindowCase &c : windows()) {
            // Names the language and window in every failure from this pass.
            SCOPED_TRACE(LanguageCode(language).toStdString() + " " + c.name);
            test::FakeServices fake;
            // The project gets one album so windows that list albums have an entry to show.
            Project project;
            project.AddAlbum(QStringLiteral("A"));
            std::unique_ptr<QWidget> window = c.make(fake, project);
            ASSERT_TRUE(window);
            for (const QString &text : shownTexts(window.get())) {
                // The language menu's own name for Chinese, and the fake CD writers' names (user data).
                if (text == QStringLiteral("中文（简体）") || text.contains(QStringLiteral("/dev/")))
                    continue;
                // English windows must hold no Chinese character at all; Chinese windows must hold
                // no English word outside the listed names.
                if (language == UiLanguage::English)
                    EXPECT_FALSE(hasChinese(text)) << text.toStdString();
                else
                    EXPECT_FALSE(looksEnglish(text)) << text.toStdString();
            }
        }
    }
}

// F1 opens the help page of the window's language: the Chinese page in a Chinese window, the
// English page (no Chinese in it) in an English one.
TEST(WindowLanguage, HelpOpensThePageOfTheWindowsLanguage)
{
    struct Case {
        UiLanguage language;
        const char *page;
        const char *htmlLanguage;
    };
    // Each case names the page the help action must open and the lang attribute its html element
    // must carry.
    const Case cases[] = {{UiLanguage::Chinese, "help/index.html", "zh-CN"}, {UiLanguage::English, "help/en/index.html", "en"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        LanguageScope scope(c.language);
        ASSERT_TRUE(scope.loaded());
        // The language the program reports follows the installed catalogue.
        EXPECT_EQ(ShownLanguage(), c.language);
        test::FakeServices *fake = nullptr;
        auto window = test::makeWindow(fake);
        // Triggers the window's help action directly rather than pressing F1.
        test::child<QAction>(window.get(), "actHelp")->trigger();
        // Exactly one URL must be opened; on failure the fake's recorded texts are printed to show
        // what happened instead.
        ASSERT_EQ(fake->opened.size(), 1u) << fake->texts().join(QLatin1Char('\n')).toStdString();
        const QString path = fake->opened[0].toLocalFile();
        EXPECT_TRUE(path.endsWith(QLatin1String(c.page))) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(c.htmlLanguage))));
        // The Chinese page must contain Chinese characters and the English page none.
        EXPECT_EQ(hasChinese(html), c.language == UiLanguage::Chinese);
    }
}

// The Help menu's choice is written for the next start, and the user is told so.
TEST(WindowLanguage, TheLanguageMenuWritesTheChoiceForTheNextStart)
{
    test::FakeServices fake;
    TLanguageMenu menu(fake);
    // With no stored choice, the automatic entry starts checked.
    EXPECT_TRUE(test::child<QAction>(&menu, "mniLanguageAuto")->isChecked());
    test::child<QAction>(&menu, "mniLanguageEnglish")->trigger();
    EXPECT_EQ(ReadDesktopSetting(kLanguageSetting), QStringLiteral("en"));
    // The stored "en" wins over a Chinese locale returned by the environment lookup, so the choice
    // governs the next start.
    EXPECT_EQ(ChooseLanguage(ReadDesktopSetting(kLanguageSetting), [](const char *) { return QStringLiteral("zh_CN.UTF-8"); }),
              UiLanguage::English);
    // A change of language shows exactly one message to the user.
    EXPECT_EQ(fake.messages.size(), 1u);
    test::child<QAction>(&menu, "mniLanguageEnglish")->trigger(); // no change, no message
    EXPECT_EQ(fake.messages.size(), 1u);
    test::child<QAction>(&menu, "mniLanguageChinese")->trigger();
    // Chinese is stored as "zh_CN".
    EXPECT_EQ(ReadDesktopSetting(kLanguageSetting), QStringLiteral("zh_CN"));
    // Clears the stored choice so later tests and runs start from the automatic setting.
    WriteDesktopSetting(kLanguageSetting, QString());
}

} // namespace
} // namespace vistrola
