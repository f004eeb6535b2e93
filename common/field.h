#pragma once

#include <QLineEdit>
#include <optional>

#include "common/numbers/number.h"

/// Thrown by a field that was given a failed number, to end the calculation there.
struct CalculationStopped {};

/// The text field of one quantity. Its text is all that it holds.
///
/// A number too long for the field is painted abridged ("1,98…E+20"), so that it cannot be taken
/// for another. A result then has its whole text as a tooltip.
class Field final : public QLineEdit {
    Q_OBJECT

public:
    Field(const QString& name, QWidget* parent);

    // Departures from a plain field, chained where the field is declared.
    Field& Red();
    Field& Centred();
    Field& StartingAs(const QString& text);
    Field& ClearedTo(const QString& text);
    Field& KeptByClear();
    Field& TabStop(bool isStop = true);
    Field& ReadOnly(bool isReadOnly = true);

    /// The number that the text begins with, or 0.
    Number Typed() const;

    /// The text as one number; a failure that names this field if it is anything else.
    Number Displayed() const;

    /// Shows a result. For a failed one it shows "Hata", with the cause in a tooltip, and throws
    /// `CalculationStopped`.
    void Show(const Number& result, std::optional<Decimals> decimals = std::nullopt);

    /// The field's part in the clear button's work.
    void Reset();

    /// What the user sees of the text.
    QString PaintedText() const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowFailure(const Failure& failure);
    void ForgetResult();
    bool IsTooLong() const;
    bool IsAbridged() const;
    QRect TextArea() const;

    std::optional<QString> clearedText_ = QString();
    bool holdsLongResult_ = false;
    bool enteredByClick_ = false;
    bool tipAwaitsActivation_ = false;
};
