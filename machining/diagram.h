#pragma once

#include <QLabel>

#include "common/twips.h"

class QSvgRenderer;

struct DiagramDesign {
    QString file;  ///< In resources/diagrams.
    QString name = "Image1";
    int top = kMargin;
};

/// A screen's technical drawing, in the top-left corner at its own size. It is painted from its
/// vectors, and so is sharp at any display scaling.
class Diagram final : public QLabel {
    Q_OBJECT

public:
    Diagram(const DiagramDesign& design, QWidget* parent);

    Area Place() const { return place_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
    Area place_;
};
