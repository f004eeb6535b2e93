#include "common/tip.h"

#include <QToolTip>
#include <QWidget>

void ShowTip(QWidget& widget, const QString& text) {
    // Qt leaves room below the given point for the mouse pointer, about half a control's height.
    const QPoint point = widget.mapToGlobal(QPoint(0, widget.height() / 2));
    // A tooltip that is on its way out is kept only if its text changes.
    if (QToolTip::isVisible()) {
        QToolTip::showText(point, text + ' ', &widget);
    }
    QToolTip::showText(point, text, &widget);
}
