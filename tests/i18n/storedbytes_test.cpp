// What is stored never depends on the language: the same project saved from an English and from
// a Chinese window is the same file, with the transition names as the program stores them.

#include "../app/fakeservices.h"
#include "common/testutil.h"
#include "fx/fx_effect.h"
#include "model/language.h"
#include "model/projectfile.h"

#include <QAction>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vistrola {
namespace {

TEST(StoredBytes, AProjectSavedInEnglishIsTheSameFileAsInChinese)
{
    QTemporaryDir dir;
    // The project starts with a Chinese album name and the stored transition "淡出". It is saved
    // once, then opened in a window under each language.
    Project source;
    TAlbum *album = source.AddAlbum(QStringLiteral("假期"));
    auto photo = std::make_unique<TPhoto>();
    photo->FileName = test::writePhoto(dir.path(), QStringLiteral("a.jpg"));
    photo->TransitionStyle = QStringLiteral("淡出");
    album->AddPhoto(std::move(photo));
    const QString start = dir.filePath(QStringLiteral("start.vsa"));
    ASSERT_TRUE(SaveProject(source, start).ok());

    // The stored name of cross fade; list items keep it in UserRole and show a translated text.
    const QString crossFade = QStringLiteral("交叉淡入");
    QByteArray saved[2];
    int i = 0;
    for (UiLanguage language : {UiLanguage::English, UiLanguage::Chinese}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        QTranslator translator;
        // The assert fails if either compiled catalogue is missing from TranslationsDir.
        ASSERT_TRUE(translator.load(QStringLiteral("vistrola_") + LanguageCode(language), TranslationsDir()));
        QCoreApplication::installTranslator(&translator);
        {
            test::FakeServices *fake = nullptr;
            auto w = test::makeWindow(fake, start);
            auto *list = test::child<QListWidget>(w.get(), "lsbTransitionStyle");
            // The row is found by its stored value, because the shown text changes with the
            // language.
            int row = -1;
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->data(Qt::UserRole).toString() == crossFade)
                    row = r;
            ASSERT_GE(row, 0);
            EXPECT_EQ(list->item(row)->text(),
                      language == UiLanguage::English ? QStringLiteral("Cross fade") : crossFade);
            list->setCurrentRow(row);
            // Emits the signal a user's click would send, after the row is made current.
            emit list->itemClicked(list->item(row));
            // The fake answers the Save As dialog with this path, so each language saves to its
            // own file.
            fake->saveResult = dir.filePath(QStringLiteral("saved_%1.vsa").arg(LanguageCode(language)));
            test::child<QAction>(w.get(), "actSaveAs")->trigger();
            // Waits until the window is idle so the file is complete before it is read.
            ASSERT_TRUE(test::idle(*w));
            saved[i++] = test::readFile(fake->saveResult);
        }
        // Removed before the next language, so only one translator is installed at a time.
        QCoreApplication::removeTranslator(&translator);
    }
    ASSERT_FALSE(saved[0].isEmpty());
    // Even the file saved from the English window holds both transition names as they are stored,
    // in Chinese.
    EXPECT_TRUE(saved[0].contains(QStringLiteral("TransitionStyle=\"交叉淡入\"").toUtf8()));
    EXPECT_TRUE(saved[0].contains(QStringLiteral("TransitionStyle=\"淡出\"").toUtf8()));
    // The byte-for-byte comparison covers everything else in the file, not only the transition
    // names.
    EXPECT_EQ(saved[0], saved[1]);
}

} // namespace
} // namespace vistrola
