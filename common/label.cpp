/*
 * Makes a label from its caption, stands it beside a field and gives its words without leader
 * dots.
 */
#include "common/label.h"

#include <QRegularExpression>
#include <algorithm>

Label::Label(const Caption& caption, QWidget* parent)
    : QLabel(caption.text, parent), height_(caption.shape.height) {
    setObjectName(caption.name);
    setTextFormat(Qt::PlainText);
    setFont(SansFont(caption.shape.points));
    setWordWrap(height_ > LabelShape::kOneLine);
}

void Label::PlaceBeside(Area field, int left) {
    // A very tall label hangs down rather than reach into the row above.
    const int drop = std::max(Share(field.height - height_, 2), -kMargin);
    setGeometry(Pixels(Area{left, field.top + drop, field.left - left, height_}));
}

QString Label::Words() const {
    // Turns "Hız ......:" into "Hız", while the single dot inside "No. 3" stays.
    static const QRegularExpression leaders(R"([.:> ]+$|\.{2,})");
    return text().replace(leaders, " ").simplified();
}
