#pragma once

#include <QStyledItemDelegate>

// Draws a station list row as the name on the left and, right-aligned in a quieter colour,
// what is known of the stream (StationListModel::DetailRole: format, bit rate, country).
// The name is cut short before it would run into the details.
class StationDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(StationDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
