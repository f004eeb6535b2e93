#pragma once

#include <QLabel>

#include "common/fonts.h"
#include "common/twips.h"

struct LabelShape {
    static constexpr int kOneLine = 255;

    double points = kNormalPoints;
    int height = kOneLine;  ///< In twips. The text of a taller label wraps.
};

constexpr LabelShape kSmall{.points = kSmallPoints};
constexpr LabelShape kSmallTwoLines{.points = kSmallPoints, .height = 495};

/// What a label says, and where it has them, its name and an unusual shape.
struct Caption {
    Caption(const char* words) : text(words) {}
    Caption(const char* labelName, const char* words, LabelShape labelShape = {})
        : name(labelName), text(words), shape(labelShape) {}

    QString name;
    QString text;
    LabelShape shape;
};

class Label final : public QLabel {
    Q_OBJECT

public:
    Label(const Caption& caption, QWidget* parent);

    /// Stands the label to the left of a field, from `left` on, so that the two texts line up.
    void PlaceBeside(Area field, int left);

    /// The text without its leader dots, for messages and screen readers.
    QString Words() const;

private:
    int height_;
};
