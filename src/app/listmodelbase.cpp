#include "app/listmodelbase.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

#include <vector>

namespace vistrola {

QIcon FileTypeIcon(const QString &path)
{
    static QHash<QString, QIcon> bySuffix;
    const QFileInfo fi(path);
    const QString suffix = fi.suffix().toLower();
    if (auto it = bySuffix.constFind(suffix); it != bySuffix.constEnd())
        return *it;
    // The icon theme's picture for the MIME type, or for its kind (image, audio); the platform's
    // file icon when the theme has neither.
    static const QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(fi, QMimeDatabase::MatchExtension);
    QIcon icon;
    if (type.isValid() && !type.isDefault()) {
        if (QIcon::hasThemeIcon(type.iconName()))
            icon = QIcon::fromTheme(type.iconName());
        else if (QIcon::hasThemeIcon(type.genericIconName()))
            icon = QIcon::fromTheme(type.genericIconName());
    }
    if (icon.isNull()) {
        static QFileIconProvider provider;
        icon = provider.icon(fi);
    }
    bySuffix.insert(suffix, icon);
    return icon;
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

void ListTableModel::applyOrder(const RowOrder &order)
{
    const int count = rowCount();
    if (order.empty() || int(order.size()) != count)
        return;
    std::vector<bool> seen(size_t(count), false);
    for (int old : order) {
        if (old < 0 || old >= count || seen[size_t(old)])
            return;
        seen[size_t(old)] = true;
    }
    const std::vector<int> newRowOf = InverseOrder(order);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after << index(newRowOf[size_t(i.row())], i.column());
    permuteRows(order);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vistrola
