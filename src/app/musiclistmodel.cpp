#include "app/musiclistmodel.h"

#include "model/musiclength.h"
#include "model/numeric.h"
#include "model/utilfuncs.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMimeDatabase>

namespace vistrola {

QString MusicRow::path() const
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

bool MusicRow::fromFile(const QString &path, MusicRow &row)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return false;
    row.fileName = fi.fileName();
    row.folder = fi.absolutePath();
    if (!row.folder.endsWith(QLatin1Char('/')))
        row.folder += QLatin1Char('/');
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(fi, QMimeDatabase::MatchExtension);
    row.typeName = type.isValid() && !type.isDefault() ? type.comment() : QString();
    if (row.typeName.isEmpty())
        row.typeName = fi.suffix().toUpper() + QStringLiteral(" 文件");
    row.lengthMs = MeasureLength(path);
    row.bytes = fi.size();
    return true;
}

int MusicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int MusicListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MusicListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MusicRow &r = rows_[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColFile: return r.fileName;
        case ColType: return r.typeName;
        case ColDuration: return TimeText(Round(static_cast<long double>(r.lengthMs) / 1000.0L));
        case ColBytes: {
            QLocale locale;
            locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
            return locale.toString(qlonglong(r.bytes));
        }
        case ColPath: return r.folder;
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == ColFile) {
        static QFileIconProvider provider;
        return provider.icon(QFileInfo(r.path()));
    }
    if (role == Qt::TextAlignmentRole && (index.column() == ColType || index.column() == ColDuration || index.column() == ColBytes))
        return int(Qt::AlignCenter);
    return {};
}

QVariant MusicListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColFile: return QStringLiteral("文件");
    case ColType: return QStringLiteral("类型");
    case ColDuration: return QStringLiteral("持续时间");
    case ColBytes: return QStringLiteral("字节");
    case ColPath: return QStringLiteral("路径");
    default: return {};
    }
}

void MusicListModel::clear()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void MusicListModel::append(std::vector<MusicRow> rows)
{
    if (rows.empty())
        return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (auto &r : rows)
        rows_.push_back(std::move(r));
    endInsertRows();
}

} // namespace vistrola
