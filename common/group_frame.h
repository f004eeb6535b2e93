#pragma once

#include <QGroupBox>

/// A group box with a red caption that stands in its top line.
///
/// Some of Qt's styles draw the line below the caption, where it would cross the first control.
class GroupFrame final : public QGroupBox {
    Q_OBJECT

public:
    GroupFrame(const QString& name, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
