/*
 * The desktop implementation of UiServices. Each method builds a Qt dialog on the stack, runs it
 * modally with exec(), and turns Cancel into an empty result or nothing. QtFileFilter converts the
 * pipe-separated filters that openFileNames, saveFileName and saveFileNameUnconfirmed receive, and
 * tells them whether to hide the filter details. openUrlOrTell hands the address to a
 * DesktopOpener created on first use, and its answer arrives through a callback.
 */
#include "widgets/uiservices.h"

#include "widgets/desktopopener.h"
#include "widgets/fontdialog.h"
#include "widgets/photoopendialog.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QUrl>

namespace vistrola {

QString QtFileFilter(const QString &pipeFilter, bool *hideDetails)
{
    // Parts are taken in description/pattern pairs. An odd trailing part has no patterns and is
    // dropped: "A|*.a|B" gives only "A (*.a *.A)".
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    bool hide = false;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QStringList patterns;
        for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Despite the name, the pattern is kept as written, only trimmed. The upper-case copy
            // is added only when it differs, so "*.mp3" gives "*.mp3 *.MP3" while "*.*" appears
            // once.
            const QString lower = p.trimmed();
            if (lower.isEmpty())
                continue;
            patterns << lower;
            if (lower.toUpper() != lower)
                patterns << lower.toUpper();
        }
        // A list that already names both cases, such as "*.tif;*.TIF", keeps each pattern only
        // once.
        patterns.removeDuplicates();
        // A description with a list of its own shows as written; the dialog is told to hide
        // the real list appended after it.
        if (desc.endsWith(QLatin1Char(')')) && desc.contains(QLatin1Char('(')))
            hide = true;
        out << desc + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (hideDetails)
        *hideDetails = hide;
    // Empty input, or input with no complete pair, gives an empty string.
    return out.join(QStringLiteral(";;"));
}

namespace {

// The input dialog behind both input boxes; nothing on Cancel.
std::optional<QString> askText(QWidget *parent, const QString &caption, const QString &prompt, const QString &proposed)
{
    QInputDialog dlg(parent);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(proposed);
    dlg.setOkButtonText(QCoreApplication::translate("Widgets", "确定"));
    dlg.setCancelButtonText(QCoreApplication::translate("Widgets", "取消"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

} // namespace

UiServices::UiServices() = default;
UiServices::~UiServices() = default;

QMessageBox::StandardButton UiServices::message(QWidget *parent, MsgIcon icon, const QString &caption,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                const QString &detail, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::NoIcon: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setStandardButtons(buttons);
    // The program's own names of the buttons, in the program's language.
    const std::pair<QMessageBox::StandardButton, const char *> names[] = {
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("Widgets", "确定")},
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("Widgets", "是(&Y)")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("Widgets", "否(&N)")},
        {QMessageBox::Retry, QT_TRANSLATE_NOOP("Widgets", "重试(&R)")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Widgets", "取消")}};
    // Only the buttons that are actually in the box are renamed. The names are translated here at
    // run time because QT_TRANSLATE_NOOP only marks them for translation.
    for (const auto &[button, name] : names) {
        if (QAbstractButton *b = box.button(button))
            b->setText(QCoreApplication::translate("Widgets", name));
    }
    // A requested default is used only when it is among the offered buttons. Otherwise Yes, then
    // Retry, is chosen; failing both, Qt picks the default.
    if (defaultButton != QMessageBox::NoButton && (buttons & defaultButton))
        box.setDefaultButton(defaultButton);
    else if (buttons & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    else if (buttons & QMessageBox::Retry)
        box.setDefaultButton(QMessageBox::Retry);
    const int r = box.exec();
    // The box closed without any button being clicked, so the answer is Cancel when it was offered
    // and No otherwise.
    if (box.clickedButton() == nullptr)
        return (buttons & QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    // For a box built from standard buttons, exec() returns the clicked button's StandardButton
    // value.
    return QMessageBox::StandardButton(r);
}

QString UiServices::inputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &proposed)
{
    // value_or makes Cancel indistinguishable from pressing OK on the unchanged proposed text.
    return askText(parent, caption, prompt, proposed).value_or(proposed);
}

std::optional<QString> UiServices::inputQuery(QWidget *parent, const QString &caption, const QString &prompt,
                                              const QString &proposed)
{
    return askText(parent, caption, prompt, proposed);
}

QStringList UiServices::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &pipeFilter, bool multiple)
{
    bool hideDetails = false;
    QFileDialog dlg(parent, caption, dir, QtFileFilter(pipeFilter, &hideDetails));
    dlg.setOption(QFileDialog::HideNameFilterDetails, hideDetails);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // The column widths are set only when the widget-based dialog is in use, since FitFileDialog
    // needs its tree view.
    FitFileDialog(dlg, QSize(860, 520));
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

QStringList UiServices::openPhotoFiles(QWidget *parent, const QString &caption, const QString &dir)
{
    TPhotoOpenDialog dlg(parent, caption, dir);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

QString UiServices::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &pipeFilter,
                                 const QString &defaultSuffix)
{
    bool hideDetails = false;
    QFileDialog dlg(parent, caption, dir, QtFileFilter(pipeFilter, &hideDetails));
    dlg.setOption(QFileDialog::HideNameFilterDetails, hideDetails);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(defaultSuffix); // before the overwrite question, so it asks about the real name
    FitFileDialog(dlg, QSize(860, 520));
    // An accepted dialog with no selection is still reported as cancelled.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

QString UiServices::saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &pipeFilter)
{
    bool hideDetails = false;
    QFileDialog dlg(parent, caption, dir, QtFileFilter(pipeFilter, &hideDetails));
    dlg.setOption(QFileDialog::HideNameFilterDetails, hideDetails);
    // No default suffix is set and no overwrite question is asked, so the name comes back as typed
    // and the caller decides what to do about an existing file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

QString UiServices::chooseFolder(QWidget *parent, const QString &caption, const QString &dir)
{
    QFileDialog dlg(parent, caption, dir);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::Directory);
    // Files are hidden, so only folders can be picked.
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

std::optional<TFont> UiServices::chooseFont(QWidget *parent, const TFont &initial)
{
    TFontColorDialog dlg(initial, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.selectedFont();
}

int UiServices::exec(QDialog &dialog)
{
    // The virtual call lets a replacement decide a dialog's outcome without running a modal loop.
    return dialog.exec();
}

bool UiServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void UiServices::openUrlOrTell(QWidget *parent, const QUrl &url, const QString &failedText)
{
    // The opener is made on first use and kept for every later call.
    if (!opener_)
        opener_ = std::make_unique<DesktopOpener>();
    // The parent is held through a QPointer, so an answer arriving after the window has gone finds
    // null rather than a freed widget. The callback also captures this, which owns opener_.
    opener_->open(url, [this, owner = QPointer<QWidget>(parent), failedText](bool ok) {
        if (!ok)
            error(owner, failedText);
    });
}

void UiServices::info(QWidget *parent, const QString &text, const QString &caption)
{
    message(parent, MsgIcon::Information, caption, text, QMessageBox::Ok);
}

void UiServices::error(QWidget *parent, const QString &text, const QString &caption)
{
    message(parent, MsgIcon::Error, caption, text, QMessageBox::Ok);
}

bool UiServices::askYesNo(QWidget *parent, const QString &text, const QString &caption)
{
    // Only Yes gives true. A box closed without a click gives No here, because Cancel is not
    // offered.
    return message(parent, MsgIcon::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace vistrola
