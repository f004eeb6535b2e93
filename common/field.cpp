/*
 * Reads, shows and paints the number in a text field. Typed and Displayed parse the text anew on
 * each call, and Show writes it with the same decimal separator. A change of the text runs
 * ForgetResult, which drops the tooltip and flags of the last result, so Show and ShowFailure set
 * theirs after setText. Painting goes by the width of the text: one that is too long is shortened,
 * unless the user is working in the field.
 */
#include "common/field.h"

#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "common/fonts.h"
#include "common/numbers/conversion.h"
#include "common/tip.h"

namespace {

const std::string& DecimalSeparator() {
    // Read once and kept, so a change of the system's locale counts only from the next start of
    // the program.
    static const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator;
}

QString Explain(const Failure& failure) {
    switch (failure.cause) {
    case Failure::Cause::DivisionByZero:
        return "Sıfıra bölme yapılamaz.";
    case Failure::Cause::NegativeRoot:
        return "Negatif bir sayının karekökü alınamaz.";
    case Failure::Cause::NotANumber:
        return QString("\"%1\" alanındaki değer bir sayı değil.")
            .arg(QString::fromStdString(failure.field));
    case Failure::Cause::TooLarge:
        return "Değer hesaplanamayacak kadar büyük.";
    }
    Q_UNREACHABLE();
}

/// Drops digits from the end of the mantissa until the number fits, but keeps the first few.
QString Abridge(const QString& number, const QFontMetrics& metrics, int room) {
    constexpr qsizetype kMoreThanAnyFieldShows = 40;
    static const QRegularExpression endsInExponent("[EeDd][-+]?[0-9]{1,3}$");
    const QString exponent = endsInExponent.match(number).captured();
    // For 1,98765432E+20 the exponent takes 4 of 14 characters, so the first try keeps 9:
    // 1,9876543…E+20. Each further pass drops one more, at the furthest down to 1,9…E+20.
    const qsizetype longest = std::min(number.size() - exponent.size() - 1, kMoreThanAnyFieldShows);
    // A minus sign takes a place of its own, so that -1,9 is kept just as 1,9 is.
    const qsizetype shortest = number.startsWith('-') ? 4 : 3;

    QString abridged = number;
    for (qsizetype kept = longest; kept >= shortest && metrics.horizontalAdvance(abridged) > room;
         --kept) {
        abridged = number.left(kept) + u'…' + exponent;
    }
    return abridged;
}

}  // namespace

Field::Field(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, &Field::ForgetResult);
}

Field& Field::Red() {
    SetTextColour(*this, Qt::red);
    return *this;
}

Field& Field::Centred() {
    setAlignment(Qt::AlignCenter);
    return *this;
}

Field& Field::StartingAs(const QString& text) {
    setText(text);
    return *this;
}

Field& Field::ClearedTo(const QString& text) {
    clearedText_ = text;
    return *this;
}

Field& Field::KeptByClear() {
    // An absent text, unlike an empty one, tells Reset to change nothing.
    clearedText_.reset();
    return *this;
}

Field& Field::TabStop(bool isStop) {
    // ClickFocus takes the field out of the Tab order, but a click still enters it to select and
    // copy.
    setFocusPolicy(isStop ? Qt::StrongFocus : Qt::ClickFocus);
    return *this;
}

Field& Field::ReadOnly(bool isReadOnly) {
    setReadOnly(isReadOnly);
    return *this;
}

Number Field::Typed() const {
    return ReadNumber(text().toStdString(), DecimalSeparator());
}

Number Field::Displayed() const {
    // Stricter than Typed: on "12 abc", where Typed gives 12, this fails, as it does on an empty
    // text.
    const std::optional<double> value = ReadDisplayed(text().toStdString(), DecimalSeparator());
    return value ? Number(*value)
                 : Number(Failure{Failure::Cause::NotANumber, accessibleName().toStdString()});
}

void Field::Show(const Number& result, std::optional<Decimals> decimals) {
    if (result.Failed()) {
        ShowFailure(*result.Failed());
        throw CalculationStopped{};
    }
    const Number shown = decimals ? RoundDecimals(result, *decimals) : result;
    setText(QString::fromStdString(NumberText(shown.Value(), DecimalSeparator())));

    // Has to follow setText, whose textChanged signal clears this flag and the tooltip.
    holdsLongResult_ = IsTooLong();
    if (holdsLongResult_) {
        setToolTip(text());
        if (hasFocus()) {
            // With everything selected the field counts as not being read, so the long result is
            // painted abridged despite the focus.
            selectAll();
        }
    }
}

void Field::Reset() {
    if (clearedText_) {
        setText(*clearedText_);
    }
}

QString Field::PaintedText() const {
    return IsAbridged() ? Abridge(text(), fontMetrics(), TextArea().width()) : text();
}

bool Field::event(QEvent* event) {
    // exchange clears the flag, so the tip appears once. The queued call runs after the activation
    // has been handled, which would take down a tip shown here.
    if (event->type() == QEvent::WindowActivate && std::exchange(tipAwaitsActivation_, false)) {
        QMetaObject::invokeMethod(
            this, [this] { ShowTip(*this, toolTip()); }, Qt::QueuedConnection);
    }
    return QLineEdit::event(event);
}

// Entering the field takes a long result whole: ready to be copied, and with its exponent in view.
void Field::focusInEvent(QFocusEvent* event) {
    enteredByClick_ = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    // Coming back from a popup such as the context menu must not replace the user's selection.
    if (holdsLongResult_ && event->reason() != Qt::PopupFocusReason) {
        selectAll();
    }
}

// The click that entered the field has dropped that selection to place the cursor.
void Field::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A selection that the user dragged stays, and later clicks in the field are left alone.
    if (std::exchange(enteredByClick_, false) && holdsLongResult_ && !hasSelectedText()) {
        selectAll();
    }
}

void Field::paintEvent(QPaintEvent* event) {
    if (!IsAbridged()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, option);

    // In the narrowest fields even the shortest form has to be condensed.
    const QString painted = PaintedText();
    const QRect area = TextArea();
    const int advance = fontMetrics().horizontalAdvance(painted);
    painter.translate(area.topLeft());
    // An area 60 wide and a text of 80 give 0.75; the limit of 1 keeps a short text from being
    // stretched.
    painter.scale(std::min(1.0, static_cast<double>(area.width()) / advance), 1);

    const QRect line(0, (area.height() - fontMetrics().height() + 1) / 2, advance,
                     fontMetrics().height());
    if (hasSelectedText()) {
        painter.fillRect(line, palette().highlight());
    }
    painter.setPen(palette().color(hasSelectedText() ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(line, Qt::TextDontClip, painted);
}

void Field::ShowFailure(const Failure& failure) {
    setText("Hata");
    setToolTip(Explain(failure));
    ShowTip(*this, toolTip());
    // After a prompt the window has yet to become active again, which takes any tooltip down.
    tipAwaitsActivation_ = !isActiveWindow();
}

void Field::ForgetResult() {
    // Has to compare before the tooltip is emptied below. A tip on display with another text stays
    // up.
    if (!toolTip().isEmpty() && QToolTip::text() == toolTip()) {
        QToolTip::hideText();
    }
    setToolTip({});
    holdsLongResult_ = false;
    tipAwaitsActivation_ = false;
}

bool Field::IsTooLong() const {
    return fontMetrics().horizontalAdvance(text()) > TextArea().width();
}

bool Field::IsAbridged() const {
    // Whoever types, or moves the cursor through the digits, has to see them as they stand.
    const bool beingRead = hasFocus() && selectedText() != text();
    return !beingRead && IsTooLong();
}

QRect Field::TextArea() const {
    constexpr int kLineEditMargin = 2;  // What QLineEdit keeps free at each end.
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}
