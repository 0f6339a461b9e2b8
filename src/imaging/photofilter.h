#pragma once
// The photo open dialog's filter list: exactly the formats the image layer opens.
//
// Windows metafiles (WMF, EMF) are not opened by the image layer, so their two entries are left out
// of the list (and of "所有图像"); every other entry is listed in the dialog's order.

#include <QString>
#include <QStringList>

#include <vector>

namespace vistrola {

struct PhotoFilterEntry {
    QString label;        // e.g. "JPEG 位图 (JPG;JPEG;JPE)"
    QStringList patterns; // e.g. "*.jpg", "*.jpeg", "*.jpe"
};

// The entries in dialog order, "所有图像" first (every pattern of the others, plus *.gif).
std::vector<PhotoFilterEntry> PhotoFileFilterEntries();

// The same as QFileDialog name filters, "label (patterns)". Each pattern is given in lower and
// upper case, since file names are case-sensitive here and cameras write IMG_0001.JPG.
// Use with QFileDialog::HideNameFilterDetails to show just the labels.
QStringList PhotoFileDialogFilters();
// PhotoFileDialogFilters() joined with ";;".
QString PhotoFileDialogFilter();

// True when the file name's extension is one of the patterns of "所有图像" (any case).
bool HasPhotoFileExtension(const QString &fileName);

} // namespace vistrola
