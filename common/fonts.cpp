/*
 * Makes the program's bold fonts in pixel sizes, registers substitutes for its font families and
 * recolours the text of widgets.
 */
#include "common/fonts.h"

#include <QWidget>

namespace {

constexpr auto kSansFamily = "MS Sans Serif";
constexpr auto kSerifFamily = "Times New Roman";
constexpr auto kLegendFamily = "Arial";

// kNormalPoints of 9.75 becomes 9.75 * 96 / 72 = 13 pixels, and kSmallPoints of 8.25 becomes 11.
QFont BoldFont(const QString& family, double points) {
    QFont font(family);
    font.setBold(true);
    // A size in points would follow the display's resolution, while the geometry does not.
    font.setPixelSize(qRound(points * 96 / 72));
    return font;
}

}  // namespace

QFont SansFont(double points) {
    return BoldFont(kSansFamily, points);
}

QFont SerifFont(double points) {
    return BoldFont(kSerifFamily, points);
}

void SubstituteMissingFonts() {
    QFont::insertSubstitution(kSansFamily, "Liberation Sans");
    QFont::insertSubstitution(kLegendFamily, "Liberation Sans");
    QFont::insertSubstitution(kSerifFamily, "Liberation Serif");
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    // Line edits draw with Text and labels with WindowText, so both are set.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}
