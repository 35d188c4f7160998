#pragma once

#include <QStyledItemDelegate>

// Draws a station list row as the logo (or the radio) and the name on the left and,
// right-aligned in a quieter colour, what is known of the stream (StationListModel::DetailRole:
// format, bit rate, country), with a star before it for a favourite. The name is cut short
// before it would run into the star or the details; the row's tooltip has it whole.
class StationDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(StationDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The star's colour, for the tests that look for it.
    static QColor starColour();
    // The star of a favourite, drawn in the square rect.
    static void paintStar(QPainter *painter, const QRectF &rect);
};
