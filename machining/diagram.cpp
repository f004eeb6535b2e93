/*
 * Draws an SVG file into a pixmap and paints the label from it, rendering again only when the
 * display's scale changes.
 */
#include "machining/diagram.h"

#include <QPainter>
#include <QSvgRenderer>

// The renderer must stay declared before place_, whose size is read from it. A drawing 200 pixels
// wide gives 3000 twips, which Pixels turns back into 200.
Diagram::Diagram(const DiagramDesign& design, QWidget* parent)
    : QLabel(parent),
      renderer_(new QSvgRenderer(":/diagrams/" + design.file, this)),
      place_{kMargin, design.top, renderer_->defaultSize().width() * kTwipsPerPixel,
             renderer_->defaultSize().height() * kTwipsPerPixel} {
    setObjectName(design.name);
    setAccessibleName("Teknik resim");
    setGeometry(Pixels(place_));
    // Right after the window is shown, in the time that the window manager takes to map it.
    QMetaObject::invokeMethod(this, &Diagram::Render, Qt::QueuedConnection);
}

void Diagram::paintEvent(QPaintEvent* /*event*/) {
    Render();
    QPainter(this).drawPixmap(0, 0, picture_);
}

void Diagram::Render() {
    const qreal scale = devicePixelRatio();
    if (!picture_.isNull() && picture_.devicePixelRatio() == scale) {
        return;
    }
    picture_ = QPixmap(size() * scale);
    // Set before painting, so that rect() in logical pixels fills the pixmap: at scale 2, 200 by
    // 100 covers 400 by 200.
    picture_.setDevicePixelRatio(scale);
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    renderer_->render(&painter, rect());
}
