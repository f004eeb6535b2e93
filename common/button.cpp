#include "common/button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

Button::Button(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
}

// Qt's own word wrap would also break after a hyphen.
QString Button::WrappedCaption() const {
    constexpr int kSidePadding = 4;
    const int room = width() - 2 * kSidePadding;

    QStringList words = text().split(' ');
    QStringList lines{words.takeFirst()};
    for (const QString& word : words) {
        const QString longer = lines.last() + ' ' + word;
        if (word.isEmpty() || fontMetrics().size(Qt::TextShowMnemonic, longer).width() <= room) {
            lines.last() = longer;
        } else {
            lines.last() = lines.last().trimmed();
            lines.append(word);
        }
    }
    return lines.join('\n');
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {  // A key held down must not run through the menus.
        click();
    }
}

void Button::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // Marks the button that Enter would press from the start, not only after the first Tab.
    option.state |= QStyle::State_KeyboardFocusChange;

    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         WrappedCaption(), QPalette::ButtonText);
}
