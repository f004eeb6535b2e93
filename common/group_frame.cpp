/*
 * Paints a group box itself: first the red caption, then a rounded frame whose top line runs at
 * the caption's middle and is cut out there.
 */
#include "common/group_frame.h"

#include <QPainter>

GroupFrame::GroupFrame(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(name);
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kIndent = 5;
    constexpr int kPadding = 3;
    const QRect caption(kIndent, 0, fontMetrics().horizontalAdvance(title()) + 2 * kPadding,
                        fontMetrics().height());

    QPainter painter(this);
    painter.setPen(Qt::red);
    painter.drawText(caption, Qt::AlignCenter, title());

    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    // A caption 16 high puts the line at 8.5; the half pixels centre the pen on a pixel, so that
    // it stays sharp when smoothed.
    const int lineTop = caption.height() / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, lineTop + 0.5, -0.5, -0.5), 2, 2);
}
