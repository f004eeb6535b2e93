#include "common/tip.h"

#include <QToolTip>
#include <QWidget>

void ShowTip(QWidget& widget, const QString& text) {
    // Qt leaves room below the given point for the mouse pointer, about half a control's height.
    const QPoint point(0, widget.height() / 2);
    QToolTip::showText(widget.mapToGlobal(point), text, &widget);
}
