#pragma once

#include <QPushButton>

/// A push button whose caption wraps at blanks, and which Enter presses while it has the focus.
class Button final : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& name, const QString& caption, QWidget* parent);

    /// The caption as it is painted, with a line feed wherever it wraps.
    QString WrappedCaption() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
