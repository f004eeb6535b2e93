#include "machining/diagram.h"

#include <QPainter>
#include <QSvgRenderer>

Diagram::Diagram(const DiagramDesign& design, QWidget* parent)
    : QLabel(parent),
      renderer_(new QSvgRenderer(":/diagrams/" + design.file, this)),
      place_{kMargin, design.top, renderer_->defaultSize().width() * kTwipsPerPixel,
             renderer_->defaultSize().height() * kTwipsPerPixel} {
    setObjectName(design.name);
    setAccessibleName("Teknik resim");
    setGeometry(Pixels(place_));
}

void Diagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    renderer_->render(&painter, rect());
}
