/*
 * Paints a row in two parts when the model has details for it, and leaves other rows to the base
 * class. The width of the details is measured first, and the name gets the rest.
 */
#include "app/stationdelegate.h"

#include "directory/stationdirectory.h"

#include <QApplication>
#include <QPainter>

void StationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const QString detail = index.data(StationListModel::DetailRole).toString();
    if (detail.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int gap = opt.fontMetrics.averageCharWidth() * 2;
    // With an average character 7 wide, the gap is 14; details 100 wide then reserve 114, and
    // their text starts 7 in, leaving 7 on either side.
    const int detailWidth = opt.fontMetrics.horizontalAdvance(detail) + gap;
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();

    // The row's background over its whole width, then the name in what is left.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    QStyleOptionViewItem name(opt);
    name.rect.setRight(opt.rect.right() - detailWidth);
    style->drawControl(QStyle::CE_ItemViewItem, &name, painter, opt.widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    QColor colour = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Only unselected rows are dimmed; on the highlight the details keep the full text colour.
    if (!selected)
        colour.setAlphaF(0.6f);
    painter->setPen(colour);
    const QRect detailRect(opt.rect.right() - detailWidth + gap / 2, opt.rect.top(),
                           detailWidth - gap, opt.rect.height());
    painter->drawText(detailRect, Qt::AlignRight | Qt::AlignVCenter, detail);
    painter->restore();
}
