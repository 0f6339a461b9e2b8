#pragma once
// What the photo editor's four small dialogs share: the Chinese dialog font (宋体 at 12 pixels,
// or the CJK font fontconfig gives for it), a fixed border at least as large as the designed
// client area, and the OK / Cancel buttons.

#include <QSize>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QRadioButton;

namespace vistrola {

// Caption and font; call first.
void BeginEditorDialog(QDialog &dialog, const QString &caption);
// "确定" (the default button) and "取消" (also the Escape key), closing with accept / reject.
QDialogButtonBox *EditorDialogButtons(QDialog &dialog);
// A radio button named `name`, one of `group`, added to `layout`.
QRadioButton *AddDialogRadio(QDialog &dialog, QButtonGroup &group, QBoxLayout &layout, const char *name,
                             const QString &caption);
// Fixes the dialog's size: its layout's size, but never less than `clientSize`; call last.
void EndEditorDialog(QDialog &dialog, QSize clientSize);

} // namespace vistrola
