/*
 * Paints a station row, leaving rows with neither detail nor favourite mark to the base class. For
 * the others the widths of detail and star are measured first, as the name gets only what they
 * leave. Painting then goes background, name, star, detail, with star and detail placed from the
 * row's right edge.
 */
#include "app/stationdelegate.h"

#include "directory/stationdirectory.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

QColor StationDelegate::starColour()
{
    return QColor(0xf0, 0xb0, 0x00);
}

void StationDelegate::paintStar(QPainter *painter, const QRectF &rect)
{
    // Five points on the outer circle, five between them on the inner one.
    const QPointF centre = rect.center();
    const qreal outer = rect.width() / 2.0;
    const qreal inner = outer * 0.42;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Steps of 36 degrees from -90, which is straight up as y grows downwards: i = 0 is the
        // top tip, i = 1 the inner corner at -54.
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    // paint() goes on to draw the detail with the same painter, so its state is put back
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(starColour());
    painter->drawPath(star);
    painter->restore();
}

void StationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    const QString detail = index.data(StationListModel::DetailRole).toString();
    const bool favourite = index.data(StationListModel::FavouriteRole).toBool();
    if (detail.isEmpty() && !favourite) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // With an average character 7 wide, a font height of 18 and a detail of 100, gap is 14,
    // detailWidth 114, starSide 16 and starWidth 23. In a row ending at 299 the name ends at 162,
    // the star starts at 169 and the detail at 192.
    const int gap = opt.fontMetrics.averageCharWidth() * 2;
    const int detailWidth = detail.isEmpty() ? 0 : opt.fontMetrics.horizontalAdvance(detail) + gap;
    const int starSide = favourite ? qMax(8, opt.fontMetrics.height() - 2) : 0;
    const int starWidth = favourite ? starSide + gap / 2 : 0;
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();

    // The row's background over its whole width, then the name in what is left.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    QStyleOptionViewItem name(opt);
    name.rect.setRight(opt.rect.right() - detailWidth - starWidth);
    name.textElideMode = Qt::ElideRight;
    style->drawControl(QStyle::CE_ItemViewItem, &name, painter, opt.widget);

    if (favourite) {
        const QRectF starRect(opt.rect.right() - detailWidth - starSide,
                              opt.rect.top() + (opt.rect.height() - starSide) / 2.0, starSide,
                              starSide);
        paintStar(painter, starRect);
    }
    if (detail.isEmpty())
        return;
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    QColor colour = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // Only an unselected row's detail is faded; on the highlight it keeps full strength.
    if (!selected)
        colour.setAlphaF(0.6f);
    painter->setPen(colour);
    const QRect detailRect(opt.rect.right() - detailWidth + gap / 2, opt.rect.top(),
                           detailWidth - gap, opt.rect.height());
    painter->drawText(detailRect, Qt::AlignRight | Qt::AlignVCenter, detail);
    painter->restore();
}
