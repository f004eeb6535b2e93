#pragma once

#include <QLabel>

#include "common/twips.h"

class QSvgRenderer;

struct DiagramDesign {
    QString file;  ///< In resources/diagrams.
    QString name = "Image1";
    int top = kMargin;
};

/// A screen's technical drawing, in the top-left corner at its own size. It is rendered from its
/// vectors for the display that it is on, and so is sharp at any scaling.
class Diagram final : public QLabel {
    Q_OBJECT

public:
    Diagram(const DiagramDesign& design, QWidget* parent);

    Area Place() const { return place_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    QSvgRenderer* renderer_;
    Area place_;
    QPixmap picture_;
};
